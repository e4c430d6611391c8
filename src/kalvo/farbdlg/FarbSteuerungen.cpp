/*
 * Runs a colour editor's mouse controls, its colour sample and a number edit that holds its value
 * in a range. Field and bar share one mouse path: the button and move handlers end in the virtual
 * Maus, which turns the point into values of 0..255, moves the marker and sends the parent a
 * message. SetPosition and the bar's SetWert move the marker without that message, so a dialog can
 * call them while it answers one. Markers are drawn straight on the window, so the old one has to
 * be dealt with while the old value is still stored.
 */
#include "kalvo/farbdlg/FarbSteuerungen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/Farbmodell.h"
#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"

namespace {

constexpr int kBlock = 4;          // the field is computed in blocks of this size
constexpr int kBand = 4;           // the bar's colour bands
constexpr int kKreuzLuecke = 3;    // gap of the cross-hair's arms around the point
constexpr int kKreuzArm = 8;       // where the arms end
constexpr int kKreuzAlt = 9;       // the old cross-hair's square, left and up
constexpr int kKreuzAltEnde = 11;  // and right and down
constexpr int kHellAbfall = 100;   // value lost from the field's top to its bottom
constexpr int kZeigerTiefe = 7;
constexpr int kZeigerHalbeHoehe = 7;
constexpr COLORREF kGrau = RGB(128, 128, 128);
constexpr COLORREF kWeiss = RGB(255, 255, 255);
constexpr COLORREF kSchwarz = RGB(0, 0, 0);

int Byte(int v) {
    return std::clamp(v, 0, 255);
}

// The bar's part of the control: its left two thirds.
int BalkenBreite(int breite) {
    // A width of 30 gives a bar of 20. The pointer spans the columns bar + 1 to bar + 8, so the
    // remaining third needs nine pixels to show it whole.
    return breite * 2 / 3;
}

}  // namespace

namespace farbdlg {

// White is drawn second and wins where the frames cross. On 10 x 10 pixels grey takes columns 0
// and 8 and white 1 and 9, because FrameRect leaves out the right and bottom edge.
void ZeichneRahmen(CDC& dc, const CRect& rect) {
    CBrush grau(kGrau);
    CBrush weiss(kWeiss);
    CRect r(rect.left, rect.top, rect.right - 1, rect.bottom - 1);
    dc.FrameRect(&r, &grau);
    r.OffsetRect(1, 1);
    dc.FrameRect(&r, &weiss);
}

}  // namespace farbdlg

// --- CFarbZiehFlaeche -----------------------------------------------------------

BEGIN_MESSAGE_MAP(CFarbZiehFlaeche, CStatic)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

void CFarbZiehFlaeche::OnMouseMove(UINT nFlags, CPoint point) {
    Maus(nFlags, point);
}

void CFarbZiehFlaeche::OnLButtonDown(UINT nFlags, CPoint point) {
    // The flag is set here so that a press counts as held whatever flags came with it.
    Maus(nFlags | MK_LBUTTON, point);
}

void CFarbZiehFlaeche::OnLButtonUp(UINT nFlags, CPoint point) {
    // On release the flags no longer hold the left button, so Maus falls through to the standard
    // handling.
    Maus(nFlags, point);
}

LRESULT CFarbZiehFlaeche::OnNcHitTest(CPoint) {
    // A static without SS_NOTIFY answers HTTRANSPARENT, and the mouse would then go to the window
    // beneath.
    return HTCLIENT;
}

// --- CFarbFeld -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFarbFeld, CFarbZiehFlaeche)
ON_WM_PAINT()
END_MESSAGE_MAP()

CFarbFeld::CFarbFeld() = default;

// Members die in reverse order, the bitmap before its memory DC, and GDI does not delete a bitmap
// that is still selected. The old one therefore goes back in first.
CFarbFeld::~CFarbFeld() {
    if (m_pSpeicher != nullptr && m_pAltesBild != nullptr) {
        m_pSpeicher->SelectObject(m_pAltesBild);
    }
}

CSize CFarbFeld::Groesse() const {
    CRect rect;
    GetClientRect(&rect);
    return rect.Size();
}

// In a field of 200 x 200 the point (100, 50) gives hue 128 and saturation 255 - 64 = 191. At x =
// 200 the result 256 is cut to 255. On false x and y stay untouched.
bool CFarbFeld::PositionAus(CPoint punkt, CSize groesse, int& x, int& y) {
    if (groesse.cx <= 0 || groesse.cy <= 0) {
        return false;
    }
    // A drag beyond the field keeps the edge's value, as the bar does.
    x = Byte(punkt.x * 256 / groesse.cx);
    y = Byte(255 - punkt.y * 256 / groesse.cy);
    return true;
}

void CFarbFeld::ErzeugeBild(CDC& dc, CSize groesse) {
    m_pSpeicher = std::make_unique<CDC>();
    m_pSpeicher->CreateCompatibleDC(&dc);
    // Made compatible with the window's DC: a fresh memory DC holds a monochrome bitmap, and one
    // made from it would have no colours.
    m_Bild.CreateCompatibleBitmap(&dc, groesse.cx, groesse.cy);
    m_pAltesBild = m_pSpeicher->SelectObject(&m_Bild);
    for (int y = 0; y < groesse.cy; y += kBlock) {
        for (int x = 0; x < groesse.cx; x += kBlock) {
            // A block takes the colour of its upper left corner. At y = 100 of 200 the saturation
            // is 255 - 128 = 127 and the value 255 - 50 = 205, so the field darkens downwards as
            // well as fading.
            const CHSV hsv(BYTE(Byte(x * 256 / groesse.cx)), BYTE(Byte(255 - y * 256 / groesse.cy)),
                           BYTE(Byte(255 - y * kHellAbfall / groesse.cy)));
            m_pSpeicher->FillSolidRect(x, y, kBlock, kBlock, hsv.ToRGB());
        }
    }
}

void CFarbFeld::OnPaint() {
    // Built before the size test, because it validates the window; returning without it would
    // bring WM_PAINT again and again.
    CPaintDC dc(this);
    const CSize groesse = Groesse();
    if (groesse.cx <= 0 || groesse.cy <= 0) {
        return;
    }
    if (m_pSpeicher == nullptr) {
        ErzeugeBild(dc, groesse);
    }
    // The copy wipes whatever was drawn on the field, so frame and cross-hair have to follow it.
    dc.BitBlt(0, 0, groesse.cx, groesse.cy, m_pSpeicher.get(), 0, 0, SRCCOPY);
    farbdlg::ZeichneRahmen(dc, CRect(CPoint(0, 0), groesse));
    ZeichneKreuz(dc);
}

void CFarbFeld::ZeichneKreuz(CDC& dc) const {
    const CSize g = Groesse();
    if (g.cx <= 0 || g.cy <= 0) {
        return;
    }
    // The way back from PositionAus, apart from rounding: hue 128 in a width of 200 is column 100,
    // saturation 191 in a height of 200 is row 50.
    const int px = m_x * g.cx / 256;
    const int py = (255 - m_y) * g.cy / 256;
    CPen stift(PS_SOLID, 1, kSchwarz);
    CPen* alt = dc.SelectObject(&stift);
    const auto innen = [&](int x, int y) {
        return x >= 1 && x <= g.cx - 1 && y >= 1 && y <= g.cy - 1;
    };
    // Each arm from 3 to 8 pixels off the point, cut at the frame.
    const int richtung[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // An arm that would start outside the frame is left out, a longer one is shortened. At px = 2
    // the left arm would start at -1 and is skipped, while the right one runs from 5 towards 10.
    for (const auto& r : richtung) {
        const int sx = px + r[0] * kKreuzLuecke;
        const int sy = py + r[1] * kKreuzLuecke;
        if (!innen(sx, sy)) {
            continue;
        }
        const int ex = std::clamp(px + r[0] * kKreuzArm, 1, g.cx - 1);
        const int ey = std::clamp(py + r[1] * kKreuzArm, 1, g.cy - 1);
        dc.MoveTo(sx, sy);
        dc.LineTo(ex, ey);
    }
    // The pen must leave the DC before it is destroyed at the end of the method.
    dc.SelectObject(alt);
}

// Only marks the old square for repainting; OnPaint later restores it from the bitmap. It reads
// m_x and m_y, so it has to run before they change.
void CFarbFeld::LoescheKreuz() {
    const CSize g = Groesse();
    if (g.cx <= 0 || g.cy <= 0) {
        return;
    }
    const int px = m_x * g.cx / 256;
    const int py = (255 - m_y) * g.cy / 256;
    const CRect alt(px - kKreuzAlt, py - kKreuzAlt, px + kKreuzAltEnde, py + kKreuzAltEnde);
    InvalidateRect(&alt, FALSE);
}

// The new cross-hair appears at once, the old one goes with the next WM_PAINT. That paint draws
// the cross-hair at the new position again, so nothing is lost where the two squares overlap.
// Without a window only the numbers are kept.
void CFarbFeld::SetPosition(int x, int y) {
    if (m_hWnd != nullptr) {
        LoescheKreuz();
    }
    m_x = x;
    m_y = y;
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        ZeichneKreuz(dc);
    }
}

void CFarbFeld::Maus(UINT nFlags, CPoint point) {
    int x = 0;
    int y = 0;
    if ((nFlags & MK_LBUTTON) == 0 || !PositionAus(point, Groesse(), x, y)) {
        Default();
        return;
    }
    SetPosition(x, y);
    // The position is already stored, so the dialog can also read it with GetX and GetY. Hue is
    // the low word, saturation the high word.
    GetParent()->SendMessage(UM_FARBFELD, 0, LPARAM(MAKELONG(WORD(x), WORD(y))));
}

// --- CHelligkeitsBalken ----------------------------------------------------------

BEGIN_MESSAGE_MAP(CHelligkeitsBalken, CFarbZiehFlaeche)
ON_WM_PAINT()
END_MESSAGE_MAP()

bool CHelligkeitsBalken::WertAus(int y, int hoehe, int& wert) {
    if (hoehe <= 0) {
        return false;
    }
    // The top is the brightest: in a bar 128 high, y = 32 gives 255 - 64 = 191.
    wert = Byte(255 - y * 256 / hoehe);
    return true;
}

void CHelligkeitsBalken::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    if (rect.Width() <= 0 || rect.Height() <= 0) {
        return;
    }
    const int bb = BalkenBreite(rect.Width());
    // ZeichneZeiger erases by drawing in this same colour, so the two must stay equal.
    dc.FillSolidRect(bb, 0, rect.Width() - bb, rect.Height(), GetSysColor(COLOR_MENU));
    farbdlg::ZeichneRahmen(dc, CRect(0, 0, bb, rect.Height()));
    for (int y = 1; y < rect.Height(); y += kBand) {
        const CHSV hsv(BYTE(m_hue), BYTE(m_saettigung), BYTE(Byte(255 - y * 256 / rect.Height())));
        // The bands cover the frame's inner lines and leave its outer ones. The last band is cut
        // above the bottom row: in a height of 100 the one at y = 97 is 2 rows high.
        dc.FillSolidRect(1, y, bb - 2, std::min(kBand, rect.Height() - 1 - y), hsv.ToRGB());
    }
    ZeichneZeiger(dc, false);
}

void CHelligkeitsBalken::ZeichneZeiger(CDC& dc, bool loeschen) const {
    CRect rect;
    GetClientRect(&rect);
    if (rect.Height() <= 0) {
        return;
    }
    // With a width of 30, a height of 200 and the value 191 the tip is at (21, 50) and the corners
    // at (28, 43) and (28, 57).
    const CPoint spitze(BalkenBreite(rect.Width()) + 1, (255 - m_wert) * rect.Height() / 256);
    const CPoint oben(spitze.x + kZeigerTiefe, spitze.y - kZeigerHalbeHoehe);
    const CPoint unten(spitze.x + kZeigerTiefe, spitze.y + kZeigerHalbeHoehe);
    const COLORREF grund = GetSysColor(COLOR_MENU);
    CPen schwarz(PS_SOLID, 1, loeschen ? grund : kSchwarz);
    CPen hell(PS_SOLID, 1, loeschen ? grund : kWeiss);
    CPen dunkel(PS_SOLID, 1, loeschen ? grund : kGrau);
    CPen* alt = dc.SelectObject(&schwarz);
    const POINT umriss[4] = {spitze, oben, unten, spitze};
    dc.Polyline(umriss, 4);
    // The light edge inside the upper side, the shadow inside the lower one.
    dc.SelectObject(&hell);
    dc.MoveTo(spitze.x + 2, spitze.y);
    dc.LineTo(oben.x - 1, oben.y + 2);
    dc.SelectObject(&dunkel);
    dc.MoveTo(spitze.x + 2, spitze.y + 1);
    dc.LineTo(unten.x - 1, unten.y - 1);
    dc.SelectObject(alt);
}

void CHelligkeitsBalken::SetWert(int wert) {
    if (m_hWnd == nullptr) {
        m_wert = Byte(wert);
        return;
    }
    CClientDC dc(this);
    // Erasing hits the old lines only while m_wert still has the old value.
    ZeichneZeiger(dc, true);
    m_wert = Byte(wert);
    ZeichneZeiger(dc, false);
}

void CHelligkeitsBalken::SetFarbe(int hue, int saettigung) {
    m_hue = Byte(hue);
    m_saettigung = Byte(saettigung);
    if (m_hWnd != nullptr) {
        // Both values enter the colour of each band, so here the whole bar is repainted and not
        // just the pointer.
        Invalidate(FALSE);
    }
}

void CHelligkeitsBalken::Maus(UINT nFlags, CPoint point) {
    CRect rect;
    GetClientRect(&rect);
    int wert = 0;
    if ((nFlags & MK_LBUTTON) == 0 || !WertAus(point.y, rect.Height(), wert)) {
        Default();
        return;
    }
    // Only the height counts, so a press beside the bar on the pointer's side sets the value too.
    SetWert(wert);
    GetParent()->SendMessage(UM_HELLIGKEIT, 0, LPARAM(m_wert));
}

// --- CFarbProbe ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFarbProbe, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CFarbProbe::SetFarbe(COLORREF farbe) {
    m_farbe = farbe;
    if (m_hWnd != nullptr) {
        Invalidate(FALSE);
    }
}

void CFarbProbe::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, m_farbe);
    const CRect& teil = dc.m_ps.rcPaint;
    // Painting is clipped to the invalid part, so the frame is drawn again only when that part
    // reaches an edge. The Invalidate in SetFarbe covers the whole control and takes this branch.
    if (teil.left <= rect.left || teil.top <= rect.top || teil.right >= rect.right ||
        teil.bottom >= rect.bottom) {
        farbdlg::ZeichneRahmen(dc, rect);
    }
}

// --- CZahlEdit -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CZahlEdit, CEdit)
ON_WM_CHAR()
END_MESSAGE_MAP()

void CZahlEdit::SetBereich(int minimum, int maximum) {
    m_min = minimum;
    m_max = maximum;
}

int CZahlEdit::Wert() const {
    CString text;
    GetWindowText(text);
    // An empty text counts as 0.
    return std::atoi(text);
}

void CZahlEdit::SetWert(int wert) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", wert);
    SetWindowText(text);
}

void CZahlEdit::OnChar(UINT nChar, UINT, UINT) {
    if ((nChar >= '0' && nChar <= '9') || nChar == '\b') {
        // Typed here rather than by the standard handling, so that the
        // range applies to the text the character made.
        int start = 0;
        int ende = 0;
        GetSel(start, ende);
        // Without a selection backspace first selects the character before the caret, which the
        // empty replacement then removes; at the start of the text nothing happens.
        if (nChar == '\b' && start == ende && start > 0) {
            SetSel(start - 1, ende);
        }
        const char zeichen[2] = {char(nChar), 0};
        ReplaceSel(nChar == '\b' ? "" : zeichen, TRUE);
        const int wert = Wert();
        // With a range of 0..255, typing 9 after "25" makes 259 and the edit shows 255. An edit
        // emptied by backspace stays empty when the minimum is 0.
        if (wert < m_min) {
            SetWert(m_min);
        } else if (wert > m_max) {
            SetWert(m_max);
        }
    } else if (nChar == '+') {
        const int wert = Wert();
        // A value at or beyond the limit lands on the limit.
        SetWert(wert < m_max ? wert + 1 : m_max);
    } else if (nChar == '-') {
        const int wert = Wert();
        SetWert(wert > m_min ? wert - 1 : m_min);
    } else if (nChar == ' ') {
        // Sent and not posted, so the parent has handled it, and may have moved the focus, before
        // this returns.
        GetParent()->SendMessage(WM_CHAR, '\r', LPARAM(m_hWnd));
    }
}
