#pragma once
// Blocks for the design document's tests: data blocks of raw stitches.

#include <initializer_list>

#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"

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

// An open straight drawing line from (0, 0) to (length, 0).
inline CHelplineBaustein* Linie(float laenge) {
    auto* linie = new CHelplineBaustein;
    CSFloatVectArray punkte;
    punkte.Add(CSFloatVect(CFloatVect(0, 0), kArtGerade));
    punkte.Add(CSFloatVect(CFloatVect(laenge, 0), kArtGerade));
    linie->SetPolyline(punkte);
    return linie;
}

// A text block of one empty line laid along the drawing line, which must
// know its place in its list.
inline CTextBaustein* TextAuf(CHelplineBaustein* linie) {
    auto* text = new CTextBaustein;
    text->GetChildren().AddTail(new CZeile);
    text->AttachToHelpline(linie, 0x0100, 1.0F, 1.0F, 0.0F, 100.0F);
    return text;
}

}  // namespace design_test
