// Circle texts of a template page: a text line whose field is a circle text
// lies on a help line of the drawing-line list, one per such line in page
// order; missing help lines are made, surplus ones stay.

#include <algorithm>

#include "document/EditDoc.h"
#include "document/schablone/SchablonenPara.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "views/schablone/SchabloneView.h"

namespace {

// How a circle text runs on its line: upright letters, anticlockwise, on
// the line (no descriptor value says otherwise).
constexpr int kNichtGedreht = 512;
constexpr int kNichtUhrzeiger = 256;
constexpr int kKreisFlags = kNichtGedreht | kNichtUhrzeiger;
// Without a radius of its own a circle takes half the cell's height.
constexpr int kHalbe = 2;

}  // namespace

void CSchabloneView::PlaceKreislinie(CHelplineBaustein& linie, int cell, int j) {
    CEdit_Doc* doc = GetEditDoc();
    CSchablonenPara* para = doc != nullptr ? doc->GetSchablone() : nullptr;
    if (para == nullptr || j < 0 || j >= CSchablonenPara::kMaxFelder) {
        return;
    }
    const SchablonenFeld& feld = para->m_Felder[size_t(j)];
    const CRect zelle = GetFeldRect(cell);
    const CPoint punkt = doc->GetFeldPunkt(j, feld.ausrichtung);
    const int radius = feld.kreisRadius > 0 ? feld.kreisRadius : std::max(1, std::abs(zelle.Height()) / kHalbe);
    linie.SetCircle(float(zelle.left + punkt.x), float(zelle.top + punkt.y), double(radius));
}

bool CSchabloneView::KreisText(CTextBaustein* line, int cell, int j, KreisLinien& kreise) {
    if (kreise.liste == nullptr) {
        return false;
    }
    CHelplineBaustein* linie = nullptr;
    while (kreise.naechste != nullptr && linie == nullptr) {
        linie = dynamic_cast<CHelplineBaustein*>(kreise.liste->GetNextBaustein(kreise.naechste));
    }
    line->ClearMoved();
    if (linie == nullptr) {
        linie = new CHelplineBaustein;
        kreise.liste->AddTail(linie);
        linie->SetParent(0, int(kreise.liste->GetCount()) - 1);
    }
    PlaceKreislinie(*linie, cell, j);
    if (line->GetHelpline() != linie) {
        line->AttachToHelpline(linie, kKreisFlags, 1.0F, 1.0F, 0.0F, CTextBaustein::kMitteVorgabe);
    }
    line->ArrangeLetters(&Controller(), -1, nullptr, true, j);
    return true;
}
