// The template view's updates: each hint becomes the smallest area of the
// off-screen bitmap to draw again, hint 5 rescales the page, and the first
// update readies the view for typing.

#include <algorithm>
#include <cmath>

#include "document/EditDoc.h"
#include "document/ansicht/EditRahmen.h"
#include "document/ansicht/SchabloneView.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "platform/gdi/Region.h"

namespace {

// Around a changed area: every side, and once more to the right and up
// (the cell numbers and marks drawn beside points).
constexpr int kUpdateRand = 6;
// Pixels, like the margin above: both are added after the area has been converted to window
// coordinates.
constexpr int kUpdateZusatz = 20;
// Design units per centimetre.
constexpr double kEinheitenProCm = 100.0;
// A block's mark area grows by a fifth of its size.
constexpr int kMarkTeiler = 5;
// The tool that OnInitialUpdate makes current in a new template view.
constexpr int kTextWerkzeug = 32838;
// Both rulers redrawn.
constexpr int kBeideLineale = 3;

// One source shared by all template views; while it is null, OnInitialUpdate skips the lookup.
CSchabloneView::SchablonenQuelle g_SchablonenQuelle = nullptr;

// Grows the rectangle just enough to take in the point, rounded to whole units. With r from (0, 0)
// to (10, 10), the point (12.6, -3.4) rounds to (13, -3), so right becomes 13 and top -3 while
// left and bottom stay.
void Vereinige(CRect& r, const CFloatVect& p) {
    const int x = int(std::lround(p.x));
    const int y = int(std::lround(p.y));
    r.left = std::min<int>(r.left, x);
    r.right = std::max<int>(r.right, x);
    r.top = std::min<int>(r.top, y);
    r.bottom = std::max<int>(r.bottom, y);
}

}  // namespace

// Null is accepted and turns the lookup off again.
void CSchabloneView::SetSchablonenQuelle(SchablonenQuelle quelle) {
    g_SchablonenQuelle = quelle;
}

// Gives the area, in design units, that must be redrawn when the block changes. No block leaves
// the all-zero rectangle, which OnUpdate takes as nothing to draw.
void CSchabloneView::GetMarkRect(CRect* rect, CBaustein* block) {
    *rect = CRect(0, 0, 0, 0);
    if (block == nullptr) {
        return;
    }
    CRect r;
    block->GetBoundRect(r);
    const CFloatVect origin = block->GetOrigin();
    // The bounds are relative to the block's origin, so they are moved there before points in
    // design coordinates are merged in.
    r.OffsetRect(int(std::lround(origin.x)), int(std::lround(origin.y)));
    // The stitch lines to the neighbours in the stitch order change with a leaf.
    CBausteinList* liste = GetStickreihenfolge();
    // A group is left out here: its area is its own bounds plus the margin.
    if (dynamic_cast<CGruppe*>(block) == nullptr && liste != nullptr) {
        if (auto* naechster = dynamic_cast<CDatenBaustein*>(liste->GetNextAfter(block))) {
            CFloatVect p;
            naechster->GetStartPoint(p);
            Vereinige(r, p);
        }
        // The line from the previous block begins at that block's end point, while the line to the
        // next block ends at that one's start point; hence the different calls.
        if (auto* voriger = dynamic_cast<CDatenBaustein*>(liste->GetPrevBefore(block))) {
            CFloatVect p;
            voriger->GetEndPoint(p);
            Vereinige(r, p);
        }
    }
    r.NormalizeRect();
    // Integer division: an area of 100 by 52 grows by 20 at the left and right and by 10 at the
    // top and bottom, giving 140 by 72. A side shorter than 5 units gets no margin here;
    // UpdateRechteck still adds its pixels.
    const int dx = r.Width() / kMarkTeiler;
    const int dy = r.Height() / kMarkTeiler;
    r.InflateRect(dx, dy);
    *rect = r;
}

// Converts a design area to the window area to redraw. Corners mapped to (100, 100) and (200, 150)
// give left 94, top 74, right 226 and bottom 156.
CRect CSchabloneView::UpdateRechteck(const CRect& design) {
    const CPoint a = CDIBSectionView::LogicalToClient(CPoint(design.left, design.top));
    const CPoint b = CDIBSectionView::LogicalToClient(CPoint(design.right, design.bottom));
    CRect r(a, b);
    // The mapping can swap the corners, and inflating a rectangle with swapped edges would shrink
    // it, so this comes first.
    r.NormalizeRect();
    r.InflateRect(kUpdateRand, kUpdateRand);
    r.right += kUpdateZusatz;
    r.top -= kUpdateZusatz;
    return r;
}

// Cases that leave the switch with break have put an area in design units into bereich, and the
// common end converts and invalidates it. Cases that return have either done their own redraw or
// have nothing to draw.
void CSchabloneView::OnUpdate(CView* /*pSender*/, LPARAM lHint, CObject* pHint) {
    CRect bereich(0, 0, 0, 0);
    switch (lHint) {
    case kHinweisAlles:
        if (m_hWnd != nullptr) {
            // FALSE keeps the background from being erased, and UpdateWindow paints at once
            // instead of waiting for the message queue.
            Invalidate(FALSE);
            UpdateWindow();
        }
        return;
    case kHinweisAllesAusserFokus:
        if (m_hWnd != nullptr && CWnd::GetFocus() != this) {
            Invalidate(FALSE);
            UpdateWindow();
        }
        return;
    case kHinweisEinBaustein:
        GetMarkRect(&bereich, dynamic_cast<CBaustein*>(pHint));
        break;
    case kHinweisAuswahl: {
        auto* liste = dynamic_cast<CObList*>(pHint);
        if (liste == nullptr) {
            return;
        }
        for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
            CRect r;
            GetMarkRect(&r, dynamic_cast<CBaustein*>(liste->GetNext(pos)));
            if (r.IsRectEmpty()) {
                continue;
            }
            if (bereich.IsRectEmpty()) {
                bereich = r;
            } else {
                bereich.UnionRect(&bereich, &r);
            }
        }
        break;
    }
    case kHinweisRechteck: {
        auto* region = dynamic_cast<CRgn*>(pHint);
        if (region == nullptr) {
            return;
        }
        const int art = region->GetRgnBox(&bereich);
        // An empty region or a failed call has no usable box, so nothing is redrawn.
        if (art != SIMPLEREGION && art != COMPLEXREGION) {
            return;
        }
        bereich.NormalizeRect();
        break;
    }
    case kHinweisAusdehnung: {
        // Without an origin in the hint the view keeps its present one and only rescales.
        auto* punkt = dynamic_cast<CEdit_Doc::NullpunktHinweis*>(pHint);
        Umskalieren(punkt == nullptr ? nullptr : &punkt->offset);
        return;
    }
    default:
        return;
    }
    // Tests for all zeros, not for emptiness, so a flat area such as a horizontal line is still
    // redrawn with its pixel margin.
    if (bereich.IsRectNull() || m_hWnd == nullptr) {
        return;
    }
    const CRect client = UpdateRechteck(bereich);
    InvalidateDIB(&client);
}

// Brings origin, background, scroll range and rulers into line with the document. Origin and
// background are taken over even without a window; everything after that needs one.
void CSchabloneView::Umskalieren(const CPoint* origin) {
    if (origin != nullptr) {
        m_ptOrigin = *origin;
        RefreshGummiband();
    }
    if (CEdit_Doc* doc = GetEditDoc()) {
        SetBackgroundColor(doc->GetHintergrundfarbe());
    }
    if (m_hWnd == nullptr) {
        return;
    }
    CRect design;
    GetDesignRect(&design);
    const CSize kalibrierung = GetCalibration();
    const double z = GetZoomFactor();
    // Page size in pixels: with a calibration of 40 pixels per centimetre, a width of 500 units
    // and zoom 2 it is 40 * 500 * 2 / 100 = 400. The absolute value allows for a design rectangle
    // with swapped edges, and the lower limit of 1 keeps an empty design from giving a zero size.
    const CSize gesamt(std::max(1, int(kalibrierung.cx * std::abs(design.Width()) * z / kEinheitenProCm)),
                       std::max(1, int(kalibrierung.cy * std::abs(design.Height()) * z / kEinheitenProCm)));
    CRect client;
    GetClientRect(&client);
    SetScrollSizes(MM_TEXT, gesamt, CSize(std::max(1, client.Width() / 2), std::max(1, client.Height() / 2)),
                   kalibrierung);
    SetOrigin(m_ptOrigin);
    if (CEditRahmen* rahmen = GetEditRahmen()) {
        rahmen->InvalidateLineale(kBeideLineale);
    }
    InvalidateDIB(nullptr);
}

// Returns 0 both without a document and for a template kind not listed.
int CSchabloneView::GetSeitenIcon() const {
    CEdit_Doc* doc = GetEditDoc();
    switch (doc != nullptr ? doc->GetSchablonenArt() : 0) {
    case 1:
        return kIconBaendchen;
    case 2:
        return kIconBordure;
    case 3:
        return kIconEinzelmotiv;
    default:
        return 0;
    }
}

// The template is settled first, because the text controller and the scaling that follow work on
// the document's state.
void CSchabloneView::OnInitialUpdate() {
    CEdit_Doc* doc = GetEditDoc();
    // The descriptor the new-template command left waits for this view.
    if (doc != nullptr && !doc->HasSchablone() && g_SchablonenQuelle != nullptr) {
        // The source hands over ownership, and null means nothing is waiting. The descriptor is
        // destroyed at the end of this block. A document that already has a template never asks
        // the source, so its own is kept.
        if (std::unique_ptr<CSchablonenPara> wartend = g_SchablonenQuelle()) {
            doc->SetSchablone(*wartend);
        }
    }
    SetToolCmd(kTextWerkzeug);
    GetTextController().Resync(true);
    // Called directly to run Umskalieren for this view alone; the null hint leaves the origin as
    // it is.
    OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
    if (ParaBarMelder melder = GetParaBarMelder()) {
        melder(m_nToolCmd);
    }
}
