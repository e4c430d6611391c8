#pragma once
// The needle a stitch object's own stitches leave the machine at. A pass that
// draws the stitches and one that only goes past them (a block outside the
// clip, a hidden needle) both hand this needle on, so that what follows looks
// the same whichever way the pass went.

#include <cstdint>

#include "model/MaschinenZustand.h"
#include "model/ObjektTyp.h"
#include "model/StichObject.h"

// The needle of the last needle change among the stitches that names one;
// 0 when none does. A change without a needle number leaves the needle. The
// object counts its function stitches: without any, nothing is searched, so
// that passing plain stitches costs nothing per stitch.
inline int LetzteStichNadel(const CStichObject& object) {
    if (object.GetFunktionsAnzahl() == 0) {
        return 0;
    }
    const CSFloatVectArray& stiche = object.GetStiche();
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
inline void UebernimmStichNadel(CMaschinenZustand& zustand, const CStichObject& object) {
    if (const int nadel = LetzteStichNadel(object); nadel > 0) {
        zustand.SetNadel(nadel);
    }
}
