#pragma once
// Blocks for the design document's tests: data blocks of raw stitches.

#include <initializer_list>

#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace design_test {

// A data block of raw stitches at `start`, then at the points relative to
// it, with the number; an empty block at `start` without points.
inline CDatenBaustein* Block(CFloatVect start, std::initializer_list<CFloatVect> stiche,
                             short nummer = -1) {
    CDatenBaustein* block = nullptr;
    if (stiche.size() == 0) {
        block = new CDatenBaustein();
        block->SetOrigin(start);
    } else {
        auto* object = new CStichObject(kObjektStich);
        object->SetStartpunkt(CFloatVect(0, 0));
        object->GetStiche().Add(CSFloatVect(0, 0, 0));
        for (const CFloatVect& s : stiche) {
            object->GetStiche().Add(CSFloatVect(s.x, s.y, 0));
        }
        object->UpdateExtent(0);
        block = new CDatenBaustein(object, start);
    }
    block->RecalcExtents();
    block->SetNumber(nummer);
    return block;
}

}  // namespace design_test
