#pragma once
// What the document tests of texts on help lines share: a straight help line
// and an empty text laid along it.

#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"

namespace texte_test {

// An open straight help line from (0, 0) to (laenge, 0).
inline CHelplineBaustein* Gerade(float laenge) {
    auto* line = new CHelplineBaustein;
    CSFloatVectArray punkte;
    punkte.Add(CSFloatVect(CFloatVect(0, 0), kArtGerade));
    punkte.Add(CSFloatVect(CFloatVect(laenge, 0), kArtGerade));
    line->SetPolyline(punkte);
    return line;
}

// A text of one empty line on the help line, its middle at 700.
inline CTextBaustein* TextAuf(CHelplineBaustein* line) {
    auto* text = new CTextBaustein;
    text->GetChildren().AddTail(new CZeile);
    text->AttachToHelpline(line, 0, 1.0F, 1.0F, 0.0F, 700.0F);
    return text;
}

}  // namespace texte_test
