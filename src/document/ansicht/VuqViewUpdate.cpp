// What the design views' update hints share: the area of a list of blocks
// or of a region, and that area handed to the off-screen bitmap.

#include <algorithm>

#include "document/ansicht/VuqView.h"
#include "model/blocks/Baustein.h"
#include "platform/gdi/Region.h"

CRect CVuqView::BloeckeBereich(CObList* bloecke) {
    CRect bereich(0, 0, 0, 0);
    if (bloecke == nullptr) {
        return bereich;
    }
    for (POSITION pos = bloecke->GetHeadPosition(); pos != nullptr;) {
        CRect r;
        GetMarkRect(&r, dynamic_cast<CBaustein*>(bloecke->GetNext(pos)));
        // Only "no block" adds nothing: a flat area still wants its
        // pixels around it drawn.
        if (r.IsRectNull()) {
            continue;
        }
        if (bereich.IsRectNull()) {
            bereich = r;
            continue;
        }
        bereich.left = std::min(bereich.left, r.left);
        bereich.top = std::min(bereich.top, r.top);
        bereich.right = std::max(bereich.right, r.right);
        bereich.bottom = std::max(bereich.bottom, r.bottom);
    }
    return bereich;
}

CRect CVuqView::RegionsBereich(CObject* region) {
    CRect bereich(0, 0, 0, 0);
    auto* rgn = dynamic_cast<CRgn*>(region);
    if (rgn == nullptr) {
        return bereich;
    }
    const int art = rgn->GetRgnBox(&bereich);
    if (art != SIMPLEREGION && art != COMPLEXREGION) {
        return CRect(0, 0, 0, 0);
    }
    bereich.NormalizeRect();
    return bereich;
}

void CVuqView::InvalidateBereich(const CRect& bereich) {
    if (bereich.IsRectNull() || m_hWnd == nullptr) {
        return;
    }
    const CRect client = UpdateRechteck(bereich);
    InvalidateDIB(&client);
}
