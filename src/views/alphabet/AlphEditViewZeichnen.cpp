// The alphabet editor's picture: the template picture, the letter with its
// construction and, with the preview on, its stitches, and the frame lines;
// a frame drag is previewed over the bitmap.
#include <algorithm>
#include <cmath>

#include "document/alphabet/AlphEditDoc.h"
#include "model/DarstellungsKontext.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "views/alphabet/AlphEditView.h"
#include "views/basis/DesignPalette.h"
#include "views/basis/MausWerkzeug.h"

namespace {

// The frame's colours: metric lines, the content box, a drag's preview.
constexpr COLORREF kAlphGrundlinienFarbe = RGB(0, 0, 255);
constexpr COLORREF kAlphBreitenFarbe = RGB(255, 0, 0);
constexpr COLORREF kAlphBoxFarbe = RGB(128, 128, 128);
constexpr COLORREF kAlphZiehFarbe = RGB(255, 0, 255);
// The letter's area is drawn on the design area's grey.
constexpr COLORREF kAlphFlaeche = RGB(0xC0, 0xC0, 0xC0);
// The area around a letter: as much again as its frame, at least this much.
constexpr int kAlphMindestRand = 200;
// The area without a letter.
constexpr int kAlphLeererRand = 500;
// Display modes of the flag word: stitches, or the construction alone.
constexpr DWORD kAlphAnzeigeStiche = 0x80;
// Contains the bit of kAlphAnzeigeStiche too, so that bit alone does not tell the two modes apart.
constexpr DWORD kAlphAnzeigeKoordinaten = 0xC0;

// The lines of a frame (design units).
struct AlphRahmenLinien {
    // Design coordinates with the letter's position already added. They are not sorted: rechts may
    // be smaller than links.
    double links = 0, rechts = 0, unten = 0, oben = 0;
};

void AlphLinie(CDC* dc, double x1, double y1, double x2, double y2) {
    // Rounds to the nearest unit, where a plain cast would cut towards zero: -2.7 becomes -3, not
    // -2.
    dc->MoveTo(int(std::lround(x1)), int(std::lround(y1)));
    dc->LineTo(int(std::lround(x2)), int(std::lround(y2)));
}

// The metric lines reach a frame's size beyond the frame on each side.
void AlphZeichneLinien(CDC* dc, const AlphRahmenLinien& r, COLORREF waagrecht, COLORREF senkrecht) {
    // A frame from 0 to 100 gets horizontal lines from -100 to 200. The minimum of 10 keeps the
    // lines visible when the frame has no width or height.
    const double w = std::max(std::fabs(r.rechts - r.links), 10.0);
    const double h = std::max(std::fabs(r.oben - r.unten), 10.0);
    // Width 0 gives a line one pixel wide at any zoom.
    CPen stiftW(PS_SOLID, 0, waagrecht);
    CPen stiftS(PS_SOLID, 0, senkrecht);
    CPen* alt = dc->SelectObject(&stiftW);
    AlphLinie(dc, r.links - w, r.unten, r.rechts + w, r.unten);
    AlphLinie(dc, r.links - w, r.oben, r.rechts + w, r.oben);
    dc->SelectObject(&stiftS);
    AlphLinie(dc, r.links, r.unten - h, r.links, r.oben + h);
    AlphLinie(dc, r.rechts, r.unten - h, r.rechts, r.oben + h);
    // The old pen must be back in the DC before the two local pens are destroyed, as a selected
    // pen cannot be deleted.
    dc->SelectObject(alt);
}

}  // namespace

DWORD CAlphEditView::GetDisplayFlags() const {
    // The drawing flags are the same in both modes; only the display mode depends on the stitch
    // preview.
    return DarstellungsFlag::Zeichnen | DarstellungsFlag::Konstruktion | DarstellungsFlag::Kurvig |
           (m_bStichvorschau ? kAlphAnzeigeStiche : kAlphAnzeigeKoordinaten);
}

void CAlphEditView::SetStichvorschau(BOOL on) {
    m_bStichvorschau = on ? TRUE : FALSE;
    BroadcastUpdate(this, kHinweisAlles, nullptr);
}

// The letter's stitches anew from its contours.
void CAlphEditView::NeuBerechnen() {
    CDatenBaustein* block = GetBuchstabenBlock();
    if (block == nullptr) {
        return;
    }
    for (int n = 0; n < 2; ++n) {
        if (COutlineObject* flaeche = Flaeche(n)) {
            // The mark is taken away before the calculation, so that stitches from older contours
            // do not count as current. Either of the two areas may be missing and is then skipped.
            flaeche->SetCalculated(FALSE);
            flaeche->CalcStiche(block, 1, CFloatVect());
        }
    }
    BroadcastUpdate(this, kHinweisAlles, nullptr);
}

void CAlphEditView::OnDraw(CDC* dc) {
    CAlphEditDoc* doc = GetDocument();
    if (doc == nullptr) {
        return;
    }
    CDarstellungsKontext kontext;
    kontext.m_dwFlags = GetDisplayFlags();
    const CDesignPalette palette(dc, *doc);
    // Lets the gaps of dotted pens show what lies beneath. The old mode is put back at the end.
    const int alterModus = dc->SetBkMode(TRANSPARENT);
    CRect clip;
    dc->GetClipBox(&clip);
    // With y running upwards the clip box can come with its top above its bottom in value; it is
    // sorted before the context passes it on.
    clip.NormalizeRect();
    kontext.m_ClipRect = clip;
    {
        CRect flaeche = clip;
        // One unit more on each side, so that rounding in the conversion to pixels leaves no
        // unfilled edge.
        flaeche.InflateRect(1, 1);
        // Must happen while the design mapping still holds; after the switch to MM_TEXT the same
        // numbers would be taken as pixels.
        dc->LPtoDP(&flaeche);
        flaeche.NormalizeRect();
        const int gespeichert = dc->SaveDC();
        dc->SetMapMode(MM_TEXT);
        dc->SetWindowOrg(0, 0);
        dc->SetViewportOrg(0, 0);
        dc->FillSolidRect(&flaeche, kAlphFlaeche);
        // Brings back the design mapping, on which all drawing below depends.
        dc->RestoreDC(gespeichert);
    }
    // Drawn before the letter, so that the letter's lines lie on top of the picture.
    if (CBausteinList* bilder = GetVorlagebilder(); m_bBilderAnzeigen && bilder != nullptr && !bilder->IsEmpty()) {
        bilder->Draw(dc, &kontext);
    }
    // Stitches are calculated only when the preview needs them and the list is not yet calculated,
    // so a repaint normally does not calculate again.
    if (m_bStichvorschau) {
        if (CBausteinList* folge = GetStickreihenfolge(); folge != nullptr && !folge->IsCalculated()) {
            folge->CalcStitches(0, nullptr, nullptr);
        }
    }
    // Drawn with the preview off as well; the flags in the context choose between stitches and
    // construction.
    if (CBausteinList* folge = GetStickreihenfolge(); folge != nullptr && !folge->IsEmpty()) {
        folge->Draw(dc, &kontext);
    }
    DrawRahmen(dc);
    dc->SetBkMode(alterModus);
}

// The letter's frame and content with room around them, so that the letter
// can be scrolled to and its lines dragged outwards.
void CAlphEditView::GetDesignRect(CRect* rect) {
    CAlphEditDoc* doc = GetDocument();
    AktuellerBuchstabe* b = doc != nullptr ? doc->GetAktuellerBuchstabe() : nullptr;
    if (b == nullptr) {
        *rect = CRect(-kAlphLeererRand, -kAlphLeererRand, kAlphLeererRand, kAlphLeererRand);
        return;
    }
    const CFloatVect p = b->GetPosition();
    CFloatRect box;
    // Widths and heights are relative to the letter's position. They are taken by min and max
    // because a line can be dragged past its opposite.
    double links = p.x + std::min(b->GetVorbreite(), b->GetNachbreite());
    double rechts = p.x + std::max(b->GetVorbreite(), b->GetNachbreite());
    double unten = p.y + std::min(b->GetGrundlinie(), b->GetOberlaenge());
    double oben = p.y + std::max(b->GetGrundlinie(), b->GetOberlaenge());
    // The content can only widen the rectangle, so parts that stick out of the frame stay
    // reachable by scrolling.
    if (InhaltsBox(box)) {
        links = std::min(links, double(std::min(box.Left(), box.Right())));
        rechts = std::max(rechts, double(std::max(box.Left(), box.Right())));
        unten = std::min(unten, double(std::min(box.Top(), box.Bottom())));
        oben = std::max(oben, double(std::max(box.Top(), box.Bottom())));
    }
    // The larger side sets the margin for both directions. A frame from 0 to 100 across and 0 to
    // 300 up gets 300 and becomes -300 to 400 by -300 to 600; one of 100 by 100 gets the minimum
    // of 200.
    const int rand = std::max(kAlphMindestRand, int(std::max(rechts - links, oben - unten)));
    *rect = CRect(int(std::floor(links)) - rand, int(std::floor(unten)) - rand,
                  int(std::ceil(rechts)) + rand, int(std::ceil(oben)) + rand);
}

bool CAlphEditView::InhaltsBox(CFloatRect& box) const {
    CDatenBaustein* block = GetBuchstabenBlock();
    COutlineObject* flaeche = Flaeche(0);
    // The first area must have content, even if the second has some. On false the box is left
    // untouched, so callers must test the result before they read it.
    if (block == nullptr || flaeche == nullptr || flaeche->IsEmpty()) {
        return false;
    }
    CFloatVect mini = flaeche->GetExtentMin();
    CFloatVect maxi = flaeche->GetExtentMax();
    // The second area is optional and only extends the box; an empty one is left out so its extent
    // does not count.
    if (COutlineObject* zweite = Flaeche(1); zweite != nullptr && !zweite->IsEmpty()) {
        mini = CFloatVect(std::min(mini.x, zweite->GetExtentMin().x), std::min(mini.y, zweite->GetExtentMin().y));
        maxi = CFloatVect(std::max(maxi.x, zweite->GetExtentMax().x), std::max(maxi.y, zweite->GetExtentMax().y));
    }
    // Extents are relative to the block: a left edge of 10 in a block at 50 lies at 60 in the
    // design.
    const CFloatVect o = block->GetOrigin();
    box = CFloatRect(mini.x + o.x, mini.y + o.y, maxi.x + o.x, maxi.y + o.y);
    return true;
}

void CAlphEditView::DrawRahmen(CDC* dc) {
    CAlphEditDoc* doc = GetDocument();
    AktuellerBuchstabe* b = doc != nullptr ? doc->GetAktuellerBuchstabe() : nullptr;
    if (b == nullptr) {
        return;
    }
    const CFloatVect p = b->GetPosition();
    // The lines are added to the letter's position anew on each drawing, so they follow a changed
    // letter without any stored state.
    AlphRahmenLinien r{p.x + b->GetVorbreite(), p.x + b->GetNachbreite(), p.y + b->GetGrundlinie(),
                       p.y + b->GetOberlaenge()};
    AlphZeichneLinien(dc, r, kAlphGrundlinienFarbe, kAlphBreitenFarbe);
    CFloatRect box;
    if (InhaltsBox(box)) {
        CPen stift(PS_DOT, 0, kAlphBoxFarbe);
        CPen* alt = dc->SelectObject(&stift);
        AlphLinie(dc, box.Left(), box.Top(), box.Right(), box.Top());
        AlphLinie(dc, box.Right(), box.Top(), box.Right(), box.Bottom());
        AlphLinie(dc, box.Right(), box.Bottom(), box.Left(), box.Bottom());
        AlphLinie(dc, box.Left(), box.Bottom(), box.Left(), box.Top());
        dc->SelectObject(alt);
    }
}

void CAlphEditView::DrawFrameDrag(CDC* dc) {
    CAlphEditDoc* doc = GetDocument();
    AktuellerBuchstabe* b = doc != nullptr ? doc->GetAktuellerBuchstabe() : nullptr;
    // Nothing is drawn unless DragFrame has stored a handle; DropFrame takes it back.
    if (b == nullptr || m_nZiehCode == kGriffKeiner) {
        return;
    }
    const CFloatVect p = b->GetPosition();
    // A local copy of the frame, moved by the offset for the preview alone. The letter keeps its
    // values until the drop runs its command.
    AlphRahmenLinien r{p.x + b->GetVorbreite(), p.x + b->GetNachbreite(), p.y + b->GetGrundlinie(),
                       p.y + b->GetOberlaenge()};
    CFloatRect box;
    const bool mitBox = InhaltsBox(box);
    // Without content the box starts as the frame itself, so there is still something to draw.
    double boxL = mitBox ? box.Left() : r.links;
    double boxR = mitBox ? box.Right() : r.rechts;
    double boxU = mitBox ? std::min(box.Top(), box.Bottom()) : r.unten;
    double boxO = mitBox ? std::max(box.Top(), box.Bottom()) : r.oben;
    const double dx = m_ZiehWeg.x;
    const double dy = m_ZiehWeg.y;
    // The metric handles move one frame line and leave the box alone; the stretch and distort
    // handles move one box edge and leave the frame alone. With the base line at -10 and an offset
    // of -5 the preview shows it at -15.
    switch (m_nZiehCode) {
        case kGriffBuchstabe:
            // Moving the whole letter shifts all four lines and the box by the same offset, so no
            // size changes.
            r = {r.links + dx, r.rechts + dx, r.unten + dy, r.oben + dy};
            boxL += dx, boxR += dx, boxU += dy, boxO += dy;
            break;
        case kGriffGrundlinie: r.unten += dy; break;
        case kGriffOberlaenge: r.oben += dy; break;
        case kGriffVorbreite: r.links += dx; break;
        case kGriffNachbreite: r.rechts += dx; break;
        case kGriffGrundlinieStrecken: boxU += dy; break;
        case kGriffOberlaengeStrecken: boxO += dy; break;
        case kGriffObenVerzerren: boxO += dy; break;
        case kGriffUntenVerzerren: boxU += dy; break;
        case kGriffLinksVerzerren: boxL += dx; break;
        case kGriffRechtsVerzerren: boxR += dx; break;
        default: break;
    }
    AlphZeichneLinien(dc, r, kAlphZiehFarbe, kAlphZiehFarbe);
    CPen stift(PS_DOT, 0, kAlphZiehFarbe);
    CPen* alt = dc->SelectObject(&stift);
    AlphLinie(dc, boxL, boxU, boxR, boxU);
    AlphLinie(dc, boxR, boxU, boxR, boxO);
    AlphLinie(dc, boxR, boxO, boxL, boxO);
    AlphLinie(dc, boxL, boxO, boxL, boxU);
    dc->SelectObject(alt);
}

// The tool draws its previews (a frame drag, a dragged picture) over the
// bitmap; without one the view draws a pending frame drag itself.
void CAlphEditView::PaintUeberBild(CDC* dc) {
    // Saved before OnPrepareDC changes the mapping, so the caller gets the DC back as it was.
    const int gespeichert = dc->SaveDC();
    OnPrepareDC(dc);
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        DrawFrameDrag(dc);
        // The tool draws after the frame drag, and so on top of it.
        tool->Draw(this, dc);
    } else {
        DrawFrameDrag(dc);
    }
    dc->RestoreDC(gespeichert);
}

void CAlphEditView::SetBilderAnzeigen(BOOL on) {
    m_bBilderAnzeigen = on ? TRUE : FALSE;
    BroadcastUpdate(this, kHinweisAusdehnung, nullptr);
}

void CAlphEditView::ZeigePunktInDerMitte() {
    CEingabeKontext* k = m_pKontext.get();
    // Needs a current element and a window, because the point comes from the one and the visible
    // size from the other.
    if (k->GetBlock() == nullptr || k->GetCurrentObject() == nullptr || m_hWnd == nullptr) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    // The two client corners in design units give the visible size at the present zoom. The
    // difference is taken without its sign, since y may run the other way.
    const CFloatVect a = ClientToDesign(CFloatVect(0, 0));
    const CFloatVect b = ClientToDesign(CFloatVect(float(client.Width()), float(client.Height())));
    const double halbB = std::round(std::fabs(b.x - a.x) / 2.0);
    const double halbH = std::round(std::fabs(b.y - a.y) / 2.0);
    // The stitch is relative to its block, so the block's origin is added to get its place in the
    // design.
    const CFloatVect p = k->GetCurrentObject()->GetAktuellerStich(k) + k->GetBlock()->GetOrigin();
    // The origin is the upper left corner, and y grows upwards: half the width is subtracted, half
    // the height added. With 400 by 300 visible and the point at (100, 50) the origin becomes
    // (-100, 200).
    SetOrigin(CPoint(int(std::lround(p.x - halbB)), int(std::lround(p.y + halbH))));
    Invalidate(FALSE);
    // Paints at once instead of waiting for the next paint message.
    UpdateWindow();
}

// ---- updates and activation -------------------------------------------------

void CAlphEditView::OnInitialUpdate() {
    KontextNeu();
    // Sent directly to NimmHinweis, the same place where OnUpdate sends this hint, after the
    // context has been renewed.
    NimmHinweis(kHinweisAusdehnung, nullptr);
    MeldeZeichen();
}

void CAlphEditView::OnUpdate(CView* /*pSender*/, LPARAM lHint, CObject* pHint) {
    switch (lHint) {
        case kHinweisAlles:
        case kHinweisAllesAusserFokus:
            // These two hints need only a repaint, so the extent is not worked out again.
            if (m_hWnd != nullptr) {
                Invalidate(FALSE);
            }
            return;
        // A change that concerns the list alone does not touch this view.
        case kHinweisListe:
            return;
        default:
            NimmHinweis(lHint, pHint);
            return;
    }
}

void CAlphEditView::OnAfterCommand() {
    if (CAlphEditDoc* doc = GetDocument()) {
        // Sets the mark that GeheZuZeichen reads through IsBuchstabeGeaendert before it asks. It
        // is set before MeldeZeichen, so the report already finds the letter changed.
        doc->SetBuchstabeGeaendert(TRUE);
    }
    MeldeZeichen();
}
