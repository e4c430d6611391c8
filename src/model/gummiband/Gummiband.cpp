/*
 * Keeps the free end, up to four further points and an optionally attached element context, and
 * turns them into pixels on a view. Changing methods bracket their work with two Invalidate calls,
 * so the first covers the old picture and the second the new one. Both rely on GetBoundRect, which
 * has to follow the same show and hide conditions as Draw. Draw caches the device context's
 * mapping first, lets the element paint in that mapping, then switches to plain pixels and places
 * lines, arrowhead and cross through ZuPixel. Colour, cross size and the thick-line setting are
 * shared by all bands of the process.
 */
#include "model/gummiband/Gummiband.h"

#include <algorithm>
#include <cmath>

#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/gummiband/GummibandFarbe.h"
#include "model/gummiband/GummibandView.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/docview/View.h"

namespace {

constexpr const char* kEinstellungen = "Einstellungen";
constexpr const char* kAutomatikDick = "AutomatikDick";
constexpr int kAutomatikDickVorgabe = 1;

// The element's drawing context: what the band keeps of the view's display
// flags, the two it always adds, and the thick-line bit of "AutomatikDick".
constexpr DWORD kElementFlagsBehalten = 0x060FF900;
// Both bits lie inside kElementFlagsBehalten, so they survive the mask applied after they are
// added. The thick-line bit does not, which is why ZeichneElement sets it after masking.
constexpr DWORD kElementFlagsDazu = 0x100 | 0x1000;
constexpr DWORD kElementDick = 0x400000;
// The element's draw mode words: with the lines kept, and a full draw.
constexpr int kElementZeichnen = 0x0005;
constexpr int kElementLinienBehalten = 0x2000;
constexpr int kElementTeilweise = 0x1000;

constexpr int kLinienBreite = 2;

int g_nKreuzGroesse = CGummiband::kKreuzGroesseVorgabe;
int g_nAutomatikDick = -1;  // -1: not read yet

// One pixel wide and high because UnionRect ignores empty rectangles; a bare point would vanish
// from the bounds.
CRect EinheitsRect(const CPoint& p) {
    return CRect(p.x, p.y, p.x + 1, p.y + 1);
}

void Vereinige(CRect& r, const CRect& dazu) {
    if (dazu.IsRectEmpty()) {
        return;
    }
    CRect summe;
    summe.UnionRect(&r, &dazu);
    r = summe;
}

}  // namespace

// ---- process-wide values

void CGummiband::SetKreuzGroesse(int pixel) {
    g_nKreuzGroesse = pixel;
}

int CGummiband::GetKreuzGroesse() {
    return g_nKreuzGroesse;
}

// The first call reads the profile and reduces the value to 0 or 1, so the cache can never hold -1
// again by reading. A stored 7 becomes 1.
BOOL CGummiband::GetAutomatikDick() {
    if (g_nAutomatikDick == -1) {
        g_nAutomatikDick =
            GetProfileInt(kEinstellungen, kAutomatikDick, kAutomatikDickVorgabe) != 0;
    }
    return g_nAutomatikDick != 0 ? TRUE : FALSE;
}

void CGummiband::SetAutomatikDick(BOOL dick) {
    g_nAutomatikDick = dick != FALSE ? 1 : 0;
    WriteProfileInt(kEinstellungen, kAutomatikDick, g_nAutomatikDick);
}

void CGummiband::ResetProzessWerte() {
    g_nKreuzGroesse = kKreuzGroesseVorgabe;
    g_nAutomatikDick = -1;
    SetGummibandFarbe(RGB(0, 0, 0));
}

// ---- the view

void CGummiband::SetView(CView* view) {
    m_pView = view;
    // Either cast may give null, and a null view gives null for both. The rest of the class tests
    // each pointer before use and falls back to plain CView behaviour.
    m_pEingabeView = dynamic_cast<CEingabeView*>(view);
    m_pBandView = dynamic_cast<CGummibandView*>(view);
    if (m_pBandView != nullptr) {
        SetGummibandFarbe(m_pBandView->GetKontrastFarbe());
    }
}

// ---- points

void CGummiband::Reset() {
    Neustart(CFloatVect(), 0);
    // Neustart writes only the free end and slot 0, so slots 1 to 4 are cleared here.
    for (CFloatVect& p : m_aPunkte) {
        p = CFloatVect();
    }
    m_bLinienMitElement = 0;
    m_bZustand = 0;
}

// Further points are dropped by the count alone; their old coordinates stay in the array until
// overwritten. The element pointer and m_bLinienMitElement are left to the caller, as is
// invalidating before and after.
void CGummiband::Neustart(const CFloatVect& punkt, int pfeil) {
    m_ptFrei = punkt;
    m_aPunkte[0] = punkt;
    m_nAnzahl = 0;
    m_nPfeil = int8_t(pfeil);
    m_nVerbinden = 0;
    m_nMarkiert = 0;
    m_bKreuzAus = 0;
}

void CGummiband::RestartAtCursor() {
    Invalidate();
    Neustart(m_pBandView != nullptr ? m_pBandView->GetCursorPoint() : CFloatVect(), -1);
    // Forgotten after the first Invalidate, which still needs the element to cover its old
    // rectangle, and before the second, which no longer should.
    m_pEingabe = nullptr;
    Invalidate();
}

void CGummiband::RestartAt(const CFloatVect& punkt) {
    Invalidate();
    Neustart(punkt, 0);
    m_pEingabe = nullptr;
    m_bLinienMitElement = 0;
    Invalidate();
}

void CGummiband::RestartKeepLines(const CFloatVect& punkt) {
    Invalidate();
    Neustart(punkt, 0);
    m_bLinienMitElement = 1;
    Invalidate();
}

void CGummiband::TakeFreeEndFrom(const CGummiband& andere) {
    m_ptFrei = andere.m_ptFrei;
    m_aPunkte[0] = andere.m_ptFrei;
}

// The start point in slot 0 stays put, so GetStartpunkt still tells where the band began. Without
// redraw nothing is invalidated and repainting is up to the caller.
void CGummiband::SetFreeEnd(const CFloatVect& punkt, CDC*, BOOL redraw) {
    if (redraw) {
        Invalidate();
    }
    m_ptFrei = punkt;
    if (redraw) {
        Invalidate();
    }
}

void CGummiband::MoveBy(const CFloatVect& d) {
    Invalidate();
    m_ptFrei += d;
    // Unused slots move too, which has no effect because they are written before the count reaches
    // them.
    for (CFloatVect& p : m_aPunkte) {
        p += d;
    }
    Invalidate();
}

void CGummiband::HideCross() {
    Invalidate();
    m_bKreuzAus = 1;
    Invalidate();
}

BOOL CGummiband::AddPoint(const CFloatVect& punkt, BOOL mark) {
    if (m_nAnzahl >= kMaxPunkte) {
        return FALSE;
    }
    Invalidate();
    // Slot 0 belongs to the start point, so the count is raised before it serves as index. With
    // two points present, the new one goes into slot 3 and count and arrow both become 3.
    m_aPunkte[++m_nAnzahl] = punkt;
    m_nPfeil = m_nAnzahl;
    if (mark) {
        m_nMarkiert = m_nAnzahl;
    }
    Invalidate();
    return TRUE;
}

BOOL CGummiband::AppendPoint(const CFloatVect& punkt) {
    if (m_nAnzahl >= kMaxPunkte) {
        return FALSE;
    }
    Invalidate();
    m_aPunkte[++m_nAnzahl] = punkt;
    // A value of -1 matches no point index, so the lines of all unmarked points run to the free
    // end, and ZeichneLinien adds the line between points 1 and 2 once both exist.
    m_nVerbinden = -1;
    Invalidate();
    return TRUE;
}

BOOL CGummiband::InsertPoint(const CFloatVect& punkt, BOOL mark) {
    if (m_nAnzahl >= kMaxPunkte) {
        return FALSE;
    }
    Invalidate();
    // Runs from the top down so that no point is overwritten before it has been copied. The count
    // is at most 3 here, so the highest slot written is 4.
    for (int k = m_nAnzahl; k >= 1; --k) {
        m_aPunkte[k + 1] = m_aPunkte[k];
    }
    m_aPunkte[1] = punkt;
    ++m_nAnzahl;
    // The marks are indices and have to follow their points: a mark on point 2 becomes 3. The
    // values 0 and -1 name no point and stay.
    if (m_nMarkiert > 0) {
        ++m_nMarkiert;
    }
    if (m_nVerbinden > 0) {
        ++m_nVerbinden;
    }
    // A visible arrow ends up on the last point. With A and B present and the arrow at 2,
    // inserting P gives P, A, B and arrow 3, still at B.
    m_nPfeil = m_nPfeil > 0 ? m_nAnzahl : 0;
    if (mark) {
        m_nVerbinden = 1;
    }
    Invalidate();
    return TRUE;
}

// Index 0 yields the free end and not the start point stored in slot 0. On FALSE the output is
// left untouched.
BOOL CGummiband::GetPoint(CFloatVect* out, int i) const {
    if (i < 0 || i > m_nAnzahl) {
        return FALSE;
    }
    *out = i == 0 ? m_ptFrei : m_aPunkte[i];
    return TRUE;
}

// ---- the element

BOOL CGummiband::IsAltGedrueckt() const {
    if (m_pEingabeView != nullptr) {
        return m_pEingabeView->IsAltGedrueckt();
    }
    return (GetAsyncKeyState(VK_MENU) & 0x8000) != 0 ? TRUE : FALSE;
}

BOOL CGummiband::HatElement() const {
    return m_pEingabe != nullptr && m_pEingabe->GetCurrentObject() != nullptr ? TRUE : FALSE;
}

// The element counts as active while the context inserts through the band,
// or while the view's rubber-band mode is on with the insert mode as Ctrl
// makes it.
BOOL CGummiband::IsElementAktiv(const CEingabeKontext* kontext) {
    if (kontext->m_bGummibandEinfuegen != 0) {
        return TRUE;
    }
    return kontext->IsGummibandModus() && kontext->IsEinfuegen() ? TRUE : FALSE;
}

void CGummiband::AttachElement(CEingabeKontext* context, BOOL kreuzAus) {
    if (context == nullptr) {
        return;
    }
    CFloatVect punkt;
    context->GetPunkt(punkt);
    // m_bZustand is the state at the last draw, so a changed insert state passes this test until
    // the element has been redrawn. Without the early return, repeated calls at one spot would
    // repaint each time.
    if (context == m_pEingabe && punkt == m_ptFrei && IsElementAktiv(context) == m_bZustand) {
        return;
    }
    Invalidate();
    m_pEingabe = context;
    m_bLinienMitElement = 0;
    m_nPfeil = 0;
    m_bKreuzAus = IsAltGedrueckt() ? 1 : (kreuzAus != FALSE ? 1 : 0);
    m_ptFrei = punkt;
    m_aPunkte[0] = punkt;
    Invalidate();
}

// ---- drawing

BOOL CGummiband::ZeigtLinien() const {
    if (m_pBandView == nullptr || m_pBandView->GetGummibandAnsicht() == kAnsichtAndere) {
        return FALSE;
    }
    return m_pBandView->ZeigtGummibandLinien();
}

// Has to run before Draw switches to MM_TEXT, since ZuPixel keeps using these values afterwards
// and also between paints. A zero window extent is replaced by 1:1 to keep ZuPixel from dividing
// by zero.
void CGummiband::MerkeAbbildung(CDC* dc) {
    m_bAbbildung = 1;
    m_WindowOrg = dc->GetWindowOrg();
    m_ViewportOrg = dc->GetViewportOrg();
    m_WindowExt = dc->GetWindowExt();
    m_ViewportExt = dc->GetViewportExt();
    if (m_WindowExt.cx == 0 || m_WindowExt.cy == 0) {
        m_WindowExt = CSize(1, 1);
        m_ViewportExt = CSize(1, 1);
    }
}

CPoint CGummiband::ZuPixel(const CFloatVect& p) const {
    // Before its first draw the band is shown nowhere yet; its first
    // rectangle must still be where the view will draw it.
    if (!m_bAbbildung && m_pEingabeView != nullptr) {
        const CRect r = m_pEingabeView->LogicalToClient(CFloatRect(p.x, p.y, p.x, p.y));
        return CPoint(r.left, r.top);
    }
    // With window origin 100, window extent 200, viewport extent 50 and viewport origin 10, x =
    // 300 gives (300 - 100) * 50 / 200 + 10 = 60.
    const double x =
        (double(p.x) - m_WindowOrg.x) * m_ViewportExt.cx / m_WindowExt.cx + m_ViewportOrg.x;
    const double y =
        (double(p.y) - m_WindowOrg.y) * m_ViewportExt.cy / m_WindowExt.cy + m_ViewportOrg.y;
    return CPoint(int(std::lround(x)), int(std::lround(y)));
}

CFloatVect CGummiband::Mitte() const {
    return CFloatVect((m_ptFrei.x + m_aPunkte[1].x) / 2, (m_ptFrei.y + m_aPunkte[1].y) / 2);
}

CFloatVect CGummiband::LinienEnde(int i) const {
    return i == m_nMarkiert || i == m_nVerbinden ? Mitte() : m_ptFrei;
}

CFloatVect CGummiband::LinienAnfang(int i) const {
    return i == m_nMarkiert || i == m_nVerbinden ? Mitte() : m_aPunkte[i];
}

void CGummiband::ZeichneElement(CDC* dc, UINT flags) {
    CEingabeKontext* kontext = m_pEingabe;
    CDataObject* element = kontext->GetCurrentObject();
    if (m_pBandView != nullptr && m_pBandView->GetGummibandAnsicht() != kAnsichtAndere &&
        m_pEingabeView != nullptr) {
        kontext->m_dwFlags = m_pEingabeView->GetDisplayFlags();
    }
    kontext->m_dwFlags = (kontext->m_dwFlags | kElementFlagsDazu) & kElementFlagsBehalten;
    if (GetAutomatikDick()) {
        kontext->m_dwFlags |= kElementDick;
    }
    const BOOL aktiv = IsElementAktiv(kontext);
    // A change of the active state since the last draw, or Alt held, forces mode 1, the full draw.
    // Otherwise the low byte of flags decides.
    int modus = aktiv == m_bZustand ? int(flags & 0xFF) : 1;
    if (IsAltGedrueckt()) {
        modus = 1;
    }
    m_bZustand = aktiv;
    // With flags 0x0102, an unchanged state, no Alt and no kept lines, the word is 0x0005 | 0x0100
    // | 0x1000 = 0x1105.
    int wort = kElementZeichnen | int(flags & 0xFF00);
    if (m_bLinienMitElement) {
        wort |= kElementLinienBehalten;
    }
    if (modus != 1) {
        wort |= kElementTeilweise;
    }
    // Cleared so that bounds left from an earlier draw are not taken for this one's; if it stays
    // clear, m_ElementRect remains empty.
    kontext->m_bBoundsValid = 0;
    // The design's paint walks the stitch order with the same context and
    // leaves its pen where the walk ended; the element stands in its block.
    const CFloatVect stift = kontext->m_Position;
    if (kontext->GetBlock() != nullptr) {
        kontext->m_Position = kontext->GetBlock()->GetOrigin();
    }
    element->DrawKonstruktion(dc, kontext, wort, m_ptFrei);
    kontext->m_Position = stift;
    m_ElementRect = CRect();
    if (kontext->m_bBoundsValid) {
        const CRect& b = kontext->m_Bounds;
        m_ElementRect = CRect(ZuPixel(CFloatVect(float(b.left), float(b.top))),
                              ZuPixel(CFloatVect(float(b.right), float(b.bottom))));
        // A mapping with a negative extent swaps the edges, and a swapped rectangle would count as
        // empty.
        m_ElementRect.NormalizeRect();
    }
}

void CGummiband::ZeichneLinien(CDC* dc) const {
    for (int i = 1; i <= m_nAnzahl; ++i) {
        dc->MoveTo(ZuPixel(m_aPunkte[i]));
        dc->LineTo(ZuPixel(LinienEnde(i)));
    }
    if (m_nVerbinden == -1 && m_nAnzahl >= 2) {
        dc->MoveTo(ZuPixel(LinienAnfang(1)));
        dc->LineTo(ZuPixel(LinienAnfang(2)));
    }
}

// Needs m_nPfeil between 1 and m_nAnzahl, which Draw checks beforehand.
void CGummiband::ZeichnePfeil(CDC* dc) const {
    const CPoint spitze = ZuPixel(m_aPunkte[m_nPfeil]);
    const CPoint von = ZuPixel(m_nPfeil == m_nMarkiert ? Mitte() : m_ptFrei);
    double dx = von.x - spitze.x;
    double dy = von.y - spitze.y;
    const double laenge = std::hypot(dx, dy);
    // A tip on the free end has no direction: no arrowhead rather than one
    // from a zero vector.
    if (laenge < 1.0) {
        return;
    }
    // The direction vector is cut to the head's length; a shorter line keeps its own. From tip (0,
    // 0) towards (30, 40) it becomes (6, 8), the sideways offset is (-2.4, 1.8), and before
    // rounding the corners are (3.6, 9.8) and (8.4, 6.2) with the notch at (4.5, 6).
    if (laenge > kPfeilLaenge) {
        dx = dx * kPfeilLaenge / laenge;
        dy = dy * kPfeilLaenge / laenge;
    }
    const double nx = -dy / std::hypot(dx, dy) * kPfeilHalbeBreite;
    const double ny = dx / std::hypot(dx, dy) * kPfeilHalbeBreite;
    auto punkt = [&](double x, double y) {
        return POINT{int(std::lround(spitze.x + x)), int(std::lround(spitze.y + y))};
    };
    const POINT kopf[4] = {punkt(0, 0), punkt(dx + nx, dy + ny), punkt(dx * 0.75, dy * 0.75),
                           punkt(dx - nx, dy - ny)};
    CBrush pinsel(GetGummibandFarbe());
    CBrush* alterPinsel = dc->SelectObject(&pinsel);
    dc->Polygon(kopf, 4);
    dc->SelectObject(alterPinsel);
}

void CGummiband::ZeichneKreuz(CDC* dc, const CFloatVect& mitte) const {
    const CPoint p = ZuPixel(mitte);
    dc->MoveTo(p.x, p.y - g_nKreuzGroesse);
    // LineTo leaves out its end pixel, so one more makes both arms equally long.
    dc->LineTo(p.x, p.y + g_nKreuzGroesse + 1);
    dc->MoveTo(p.x - g_nKreuzGroesse, p.y);
    dc->LineTo(p.x + g_nKreuzGroesse + 1, p.y);
}

void CGummiband::Draw(CDC* dc, UINT flags) {
    if (dc == nullptr) {
        return;
    }
    MerkeAbbildung(dc);
    const BOOL element = HatElement();
    CRect vorher = m_ElementRect;
    m_ElementRect = CRect();
    // The element draws itself with the view's mapping; the band then draws
    // in pixels.
    if (element) {
        ZeichneElement(dc, flags);
        // Drawn for the first time since it was attached, or grown: the
        // paint that drew it need not have covered all of it.
        vorher.InflateRect(kInvalidierRand, kInvalidierRand);
        CRect beide;
        beide.UnionRect(&vorher, &m_ElementRect);
        // Only a rectangle reaching beyond the inflated old one asks for another paint. An element
        // that keeps its size therefore does not cause endless repainting.
        if (!m_ElementRect.IsRectEmpty() && beide != vorher) {
            InvalidiereRechteck(m_ElementRect);
        }
    }
    const int gespeichert = dc->SaveDC();
    dc->SetMapMode(MM_TEXT);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
    CPen breit(PS_SOLID, kLinienBreite, GetGummibandFarbe());
    CPen* alterStift = dc->SelectObject(&breit);
    if (element) {
        if (m_nPfeil >= 0 && !m_bKreuzAus) {
            ZeichneKreuz(dc, m_ptFrei);
        }
    }
    if (!element || m_bLinienMitElement) {
        if (ZeigtLinien()) {
            ZeichneLinien(dc);
        }
        CPen duenn(PS_SOLID, 1, GetGummibandFarbe());
        dc->SelectObject(&duenn);
        if (m_nPfeil > 0 && m_nPfeil <= m_nAnzahl) {
            ZeichnePfeil(dc);
        }
        // The thin pen is destroyed at the end of this block and must not be selected in the
        // context by then.
        dc->SelectObject(&breit);
        if (m_nPfeil >= 0 && !m_bKreuzAus && !element) {
            ZeichneKreuz(dc, m_ptFrei);
        }
    }
    dc->SelectObject(alterStift);
    dc->RestoreDC(gespeichert);
}

void CGummiband::GetBoundRect(CRect* out) const {
    CRect r = EinheitsRect(ZuPixel(m_ptFrei));
    const BOOL element = HatElement();
    if (!element || m_bLinienMitElement) {
        const BOOL linien = ZeigtLinien();
        for (int i = 1; i <= m_nAnzahl; ++i) {
            // The arrow's point counts even when lines are hidden, because Draw shows the
            // arrowhead regardless of ZeigtLinien.
            if (linien || i == m_nPfeil) {
                Vereinige(r, EinheitsRect(ZuPixel(m_aPunkte[i])));
            }
            if (linien && (i == m_nMarkiert || i == m_nVerbinden)) {
                Vereinige(r, EinheitsRect(ZuPixel(Mitte())));
            }
        }
    }
    if (element) {
        // This is the rectangle of the last draw; an element that has since grown is caught by the
        // extra invalidation in Draw.
        Vereinige(r, m_ElementRect);
    }
    if (m_nPfeil >= 0 && !m_bKreuzAus) {
        // The cross's arms are pixels whatever the zoom.
        const CPoint f = ZuPixel(m_ptFrei);
        Vereinige(r, CRect(f.x - g_nKreuzGroesse, f.y - g_nKreuzGroesse, f.x + g_nKreuzGroesse,
                           f.y + g_nKreuzGroesse));
    }
    r.NormalizeRect();
    *out = r;
}

void CGummiband::Invalidate() {
    if (m_pView == nullptr) {
        return;
    }
    CRect r;
    GetBoundRect(&r);
    InvalidiereRechteck(r);
}

void CGummiband::InvalidiereRechteck(CRect r) {
    // Tested before inflating, because an empty rectangle would otherwise grow into a real one 20
    // pixels wide.
    if (m_pView == nullptr || r.IsRectEmpty()) {
        return;
    }
    r.InflateRect(kInvalidierRand, kInvalidierRand);
    if (m_pEingabeView != nullptr) {
        m_pEingabeView->InvalidateRect(r);
    } else {
        m_pView->InvalidateRect(&r, FALSE);
    }
}
