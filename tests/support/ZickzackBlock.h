#pragma once
// A stitch block for the drawing tests: 40 zigzag stitches over 60 by 40
// units, stitched with the needle on as a calculated object keeps it (a
// block a pass goes past without drawing hands that on), placed in a grid
// of blocks so many to a row.

#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

inline CDatenBaustein* ZickzackBlock(int nummer, int jeReihe) {
    auto* object = new CStichObject(kObjektStich);
    object->SetStartpunkt(CFloatVect(0, 0));
    for (int k = 0; k < 40; ++k) {
        object->GetStiche().Add(CSFloatVect(float(k) * 1.5F, k % 2 == 0 ? 0.0F : 40.0F, 0));
    }
    object->SetModeBits(1);
    object->UpdateExtent(0);
    auto* block = new CDatenBaustein(
        object, CFloatVect(float(nummer % jeReihe) * 75, float(nummer / jeReihe) * 55));
    block->RecalcExtents();
    block->SetNumber(short(nummer));
    return block;
}
