#pragma once
// The needle a stitch object's own stitches leave the machine at. A pass that
// draws the stitches and one that only goes past them (a block outside the
// clip, a hidden needle) both hand this needle on, so that what follows looks
// the same whichever way the pass went.

#include <cstdint>

#include "geometry/SFloatVectArray.h"
#include "model/MaschinenZustand.h"
#include "model/ObjektTyp.h"

// The needle of the last needle change among the stitches that names one;
// 0 when none does. A change without a needle number leaves the needle.
inline int LetzteStichNadel(const CSFloatVectArray& stiche) {
    for (int i = stiche.GetSize() - 1; i >= 0; --i) {
        const uint16_t f = stiche.GetAt(i).kind;
        if ((f & StichFlag::Nadelwechsel) != 0 && (f & StichFlag::NadelMaske) != 0) {
            return f & StichFlag::NadelMaske;
        }
    }
    return 0;
}

// The state after the stitches: their last needle change, if any, in the
// state's own mode (a colour code in colour-code mode).
inline void UebernimmStichNadel(CMaschinenZustand& zustand, const CSFloatVectArray& stiche) {
    if (const int nadel = LetzteStichNadel(stiche); nadel > 0) {
        zustand.SetNadel(nadel);
    }
}
