// What the design views' update hints share: the area of a list of blocks
// or of a region, that area handed to the off-screen bitmap, and the
// rescale of hint 5.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/EditDoc.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/gdi/Region.h"
#include "views/basis/EditRahmen.h"
#include "views/basis/VuqView.h"

namespace {

// Design units per centimetre.
constexpr double kEinheitenProCm = 100.0;
// Both rulers (bit 0 horizontal, bit 1 vertical).
constexpr int kBeideLineale = 3;

// One source shared by all views; GetMaxExtent reports (0, 0) while it is null.
CVuqView::MaxExtentQuelle g_MaxExtentQuelle = nullptr;

}  // namespace

// Turns a hint into an area to redraw, or into a full rescale; other hints do nothing. An object
// of the wrong type becomes null in the cast.
void CVuqView::NimmHinweis(LPARAM hint, CObject* object) {
    switch (hint) {
    case kHinweisEinBaustein: {
        CRect bereich;
        GetMarkRect(&bereich, dynamic_cast<CBaustein*>(object));
        InvalidateBereich(bereich);
        return;
    }
    case kHinweisAuswahl:
        // Only a missing object stands for the view's own selection; an object that is not a list
        // yields the null area, and nothing is redrawn.
        InvalidateBereich(BloeckeBereich(object == nullptr ? GetHinweisAuswahl() : dynamic_cast<CObList*>(object)));
        return;
    case kHinweisRechteck:
        InvalidateBereich(RegionsBereich(object));
        return;
    case kHinweisAusdehnung:
        Umskalieren(object);
        return;
    default:
        return;
    }
}

// The block's bounds are shifted by its origin, rounded to whole units: bounds (0, 0, 20, 5) with
// origin (10.5, -3.4) give (11, -3, 31, 2). The block must not be null.
CRect CVuqView::PlatzRechteck(CBaustein* block) {
    CRect r;
    block->GetBoundRect(r);
    const CFloatVect origin = block->GetOrigin();
    r.OffsetRect(int(std::lround(origin.x)), int(std::lround(origin.y)));
    return r;
}

// Here top is the smaller y and bottom the larger, so r must already be ordered that way. It must
// also hold a real area, since a null rectangle would pull in the point (0, 0).
void CVuqView::Vereinige(CRect& r, const CFloatVect& p) {
    const int x = int(std::lround(p.x));
    const int y = int(std::lround(p.y));
    r.left = std::min<int>(r.left, x);
    r.right = std::max<int>(r.right, x);
    r.top = std::min<int>(r.top, y);
    r.bottom = std::max<int>(r.bottom, y);
}

// Extends the area to the next block's start and the previous block's end, so it spans the gaps to
// both neighbours. A missing neighbour, or one that is not a data block, adds nothing.
void CVuqView::VereinigeNachbarn(CRect& r, CBaustein* block) {
    CBausteinList* liste = GetStickreihenfolge();
    if (liste == nullptr) {
        return;
    }
    if (auto* naechster = dynamic_cast<CDatenBaustein*>(liste->GetNextAfter(block))) {
        CFloatVect p;
        naechster->GetStartPoint(p);
        Vereinige(r, p);
    }
    if (auto* voriger = dynamic_cast<CDatenBaustein*>(liste->GetPrevBefore(block))) {
        CFloatVect p;
        voriger->GetEndPoint(p);
        Vereinige(r, p);
    }
}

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
        // The first area replaces the null start value; joining the two would stretch the result
        // to the origin.
        if (bereich.IsRectNull()) {
            bereich = r;
            continue;
        }
        // Joined by hand because UnionRect ignores a rectangle without width or height, such as
        // that of a level line.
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
    // An empty region or a failed call ends as the null rectangle, which InvalidateBereich skips.
    if (art != SIMPLEREGION && art != COMPLEXREGION) {
        return CRect(0, 0, 0, 0);
    }
    bereich.NormalizeRect();
    return bereich;
}

void CVuqView::InvalidateBereich(const CRect& bereich) {
    // Tests for null, not empty, so a flat area passes and gets its pixel margin from
    // UpdateRechteck: client pixels (100, 50, 200, 80) become (94, 24, 226, 86).
    if (bereich.IsRectNull() || m_hWnd == nullptr) {
        return;
    }
    const CRect client = UpdateRechteck(bereich);
    InvalidateDIB(&client);
}

void CVuqView::SetMaxExtentQuelle(MaxExtentQuelle quelle) {
    g_MaxExtentQuelle = quelle;
}

void CVuqView::GetMaxExtent(CSize* out) {
    *out = CSize(0, 0);
    if (g_MaxExtentQuelle != nullptr) {
        g_MaxExtentQuelle(out);
    }
}

CSize CVuqView::GetScrollAusdehnung() {
    CRect design;
    GetDesignRect(&design);
    // The sides may come out negative, depending on which way y runs in the rectangle; the scroll
    // area needs plain lengths.
    return CSize(std::abs(design.Width()), std::abs(design.Height()));
}

void CVuqView::Umskalieren(CObject* hint) {
    VorUmskalieren();
    if (auto* nullpunkt = dynamic_cast<CEdit_Doc::NullpunktHinweis*>(hint)) {
        UebernimmHinweisPunkt(nullpunkt->offset);
    }
    if (CEdit_Doc* doc = GetEditDoc()) {
        SetBackgroundColor(doc->GetHintergrundfarbe(IsRealistischeAnzeige()));
    }
    // A lowered maximum (a new calibration) brings a view zoomed beyond it
    // down to it before its scroll area is measured.
    if (m_fZoom > GetMaxZoom()) {
        LimitZoom();
    }
    // Colour and zoom limit are brought up to date even without a window; the rest needs a client
    // area, so NachUmskalieren is not reached either.
    if (m_hWnd == nullptr) {
        return;
    }
    const CSize ausdehnung = GetScrollAusdehnung();
    const CSize kalibrierung = GetCalibration();
    const double z = GetZoomFactor();
    // Design units to pixels: 1000 units (100 mm) at 38 pixels per 10 mm and zoom 2 give 38 * 1000
    // * 2 / 100 = 760. An empty design still gets one pixel.
    const CSize gesamt(std::max(1, int(kalibrierung.cx * double(ausdehnung.cx) * z / kEinheitenProCm)),
                       std::max(1, int(kalibrierung.cy * double(ausdehnung.cy) * z / kEinheitenProCm)));
    CRect client;
    GetClientRect(&client);
    SetScrollSizes(MM_TEXT, gesamt, CSize(std::max(1, client.Width() / 2), std::max(1, client.Height() / 2)),
                   kalibrierung);
    // The same design origin lies at another pixel position after a zoom change, so it is limited
    // to the design and scrolled to again, once the new sizes are set.
    SetOrigin(m_ptOrigin);
    // The rulers' scales follow the zoom and the origin.
    if (CEditRahmen* rahmen = GetEditRahmen()) {
        rahmen->InvalidateLineale(kBeideLineale);
    }
    InvalidateDIB(nullptr);
    NachUmskalieren();
}
