// The stencil file's layout.

#include "document/StencilDatei.h"

#include <algorithm>
#include <cstdint>

#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Archive.h"

namespace {

// Writes four bytes, x before y; coordinates outside the signed 16-bit range do not survive the
// cast.
void SchreibePunkt(CArchive& ar, int x, int y) {
    ar << int16_t(x) << int16_t(y);
}

CPoint LiesPunkt(CArchive& ar) {
    int16_t x = 0;
    int16_t y = 0;
    // The variable types select the 16-bit reads that match SchreibePunkt; wider variables would
    // shift every later field.
    ar >> x >> y;
    return CPoint(x, y);
}

}  // namespace

void StencilDatei::BerechneBox() {
    // Starting from the sorted corners gives a valid box even when there are no points.
    box.SetRect(std::min(ecke1.x, ecke2.x), std::min(ecke1.y, ecke2.y), std::max(ecke1.x, ecke2.x),
                std::max(ecke1.y, ecke2.y));
    for (int i = 0; i < punkte.GetSize(); ++i) {
        const CSVect& p = punkte.GetAt(i);
        box.left = std::min<LONG>(box.left, p.x);
        box.top = std::min<LONG>(box.top, p.y);
        box.right = std::max<LONG>(box.right, p.x);
        box.bottom = std::max<LONG>(box.bottom, p.y);
    }
}

// Storing writes the box as it stands, so BerechneBox has to run beforehand whenever corners or
// points have changed.
void StencilDatei::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        SchreibePunkt(ar, box.left, box.top);
        SchreibePunkt(ar, box.right, box.bottom);
        SchreibePunkt(ar, ecke1.x, ecke1.y);
        SchreibePunkt(ar, ecke2.x, ecke2.y);
    } else {
        // Read in separate statements because the order in which function arguments are evaluated
        // is not fixed, while the file order is.
        const CPoint klein = LiesPunkt(ar);
        const CPoint gross = LiesPunkt(ar);
        box.SetRect(klein.x, klein.y, gross.x, gross.y);
        ecke1 = LiesPunkt(ar);
        ecke2 = LiesPunkt(ar);
    }
    punkte.Serialize(ar);
}

int StencilDatei::BaueLinien(CBausteinList& ziel) const {
    // With six points and marks on indices 2 and 4, the result is two lines of three and two
    // points; index 5 is dropped.
    int linien = 0;
    CSFloatVectArray linie;
    for (int i = 0; i < punkte.GetSize(); ++i) {
        CSFloatVect punkt(punkte.GetAt(i));
        const bool ende = (punkt.kind & kStencilLinienEnde) != 0;
        // Clears the mark in the copy only: 0x0201 becomes 0x0001, and the stored points keep
        // theirs, so the method can run again.
        punkt.kind = WORD(punkt.kind & ~kStencilLinienEnde);
        linie.Add(punkt);
        if (ende) {
            auto* neu = new CHelplineBaustein;
            neu->SetPolyline(linie);
            neu->ResetTransform();
            // The new object is handed over to the list; nothing here deletes it.
            ziel.AddTail(neu);
            ++linien;
            linie.RemoveAll();
        }
    }
    return linien;
}
