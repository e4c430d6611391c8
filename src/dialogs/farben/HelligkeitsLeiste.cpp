/*
 * Paints a brightness gradient with a marker beside it and keeps m_nWert in step with what is on
 * the screen. To move the marker, it is wiped at the old value, the value is changed, and it is
 * drawn again; changing m_nWert without the wipe would leave the old triangle standing. Marker
 * works from m_client, which its callers refresh first.
 */
#include "dialogs/farben/HelligkeitsLeiste.h"

#include <algorithm>

#include "common/Farbmodell.h"
#include "dialogs/farben/FarbBox.h"
#include "dialogs/farben/FarbNachrichten.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/PaintDC.h"

BEGIN_MESSAGE_MAP(CHelligkeitsLeiste, CStatic)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_NCHITTEST()
END_MESSAGE_MAP()

namespace {

constexpr int kMarkerHalb = 7;  // half height of the triangle

void Linie(CDC* pDC, int x0, int y0, int x1, int y1) {
    pDC->MoveTo(x0, y0);
    pDC->LineTo(x1, y1);
}

}  // namespace

void CHelligkeitsLeiste::SetValue(int value) {
    MarkerMitClientDC(false);
    m_nWert = value;
    MarkerMitClientDC(true);
}

void CHelligkeitsLeiste::SetHueSat(int hue, int saturation) {
    m_nHue = hue;
    m_nSat = saturation;
    if (m_hWnd != nullptr) {
        Invalidate(TRUE);
    }
}

void CHelligkeitsLeiste::MarkerMitClientDC(bool zeichnen) {
    if (m_hWnd == nullptr) {
        // Without a window nothing is drawn, but the value is still clamped as Marker would do it:
        // SetValue(300) stores 255.
        m_nWert = zeichnen ? std::clamp(m_nWert, 0, 255) : m_nWert;
        return;
    }
    GetClientRect(&m_client);
    CClientDC dc(this);
    Marker(&dc, zeichnen);
}

void CHelligkeitsLeiste::Marker(CDC* pDC, bool zeichnen) {
    m_nWert = std::clamp(m_nWert, 0, 255);
    const int half = m_client.Width() / 2;
    const int x0 = half + 1;
    const int x1 = half + 8;
    // On a bar 128 high, value 127 gives row 128 * 128 / 256 = 64.
    const int y = MarkerY(m_nWert, m_client.bottom);
    // Wiping draws every line in the dialog's background.
    const COLORREF hinten = ::GetSysColor(COLOR_3DFACE);
    // Wiping has to repeat exactly the lines of the drawing, so both share this code and differ
    // only in the pens.
    CPen umriss(PS_SOLID, 1, zeichnen ? RGB(0, 0, 0) : hinten);
    CPen licht(PS_SOLID, 1, zeichnen ? RGB(255, 255, 255) : hinten);
    CPen schatten(PS_SOLID, 1, zeichnen ? RGB(128, 128, 128) : hinten);

    CPen* alt = pDC->SelectObject(&umriss);
    const POINT dreieck[4] = {{x0, y}, {x1, y - kMarkerHalb}, {x1, y + kMarkerHalb}, {x0, y}};
    pDC->Polyline(dreieck, 4);
    pDC->SelectObject(&licht);
    Linie(pDC, x0 + 1, y, x1, y - 6);
    Linie(pDC, x0 + 2, y, x1 - 1, y - 4);
    pDC->SelectObject(&schatten);
    pDC->MoveTo(x0 + 2, y + 1);
    pDC->LineTo(x1 - 1, y + 5);
    pDC->LineTo(x1 - 1, y - 5);
    Linie(pDC, x1 - 2, y - 2, x1 - 2, y + 4);
    pDC->SelectObject(alt);
}

void CHelligkeitsLeiste::OnPaint() {
    CPaintDC dc(this);
    GetClientRect(&m_client);
    const int half = m_client.Width() / 2;
    const int bottom = m_client.bottom;
    Marker(&dc, false);
    CRect rahmen(m_client.left - 1, m_client.top - 1, half, bottom);
    ZeichneEtchedFrame(&dc, rahmen);
    if (bottom > 0) {
        CRect band(m_client.left + 1, m_client.top + 1, half - 1, m_client.top + 1 + kBand);
        // With bottom = 128 the bands start at 1, 5 and so on up to 125, their values falling from
        // 253 to 5.
        while (band.top < bottom - 1) {
            CRect sichtbar;
            sichtbar.IntersectRect(&band, &m_client);
            const BYTE v = BYTE(255 - band.top * 256 / bottom);
            dc.FillSolidRect(&sichtbar, CHSV(BYTE(m_nHue), BYTE(m_nSat), v).ToRGB());
            band.OffsetRect(0, kBand);
        }
    }
    Marker(&dc, true);
}

void CHelligkeitsLeiste::MausWert(CPoint point) {
    GetClientRect(&m_client);
    CClientDC dc(this);
    Marker(&dc, false);
    const int bottom = m_client.bottom > 0 ? m_client.bottom : 1;
    // Can leave 0 to 255 when the point lies outside; the Marker call below clamps it before the
    // parent gets it.
    m_nWert = 255 - point.y * 256 / bottom;
    Marker(&dc, true);
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(UM_HELLIGKEIT, 0, LPARAM(m_nWert));
    }
}

void CHelligkeitsLeiste::OnLButtonDown(UINT nFlags, CPoint point) {
    if ((nFlags & MK_LBUTTON) == 0) {
        Default();
        return;
    }
    MausWert(point);
}

void CHelligkeitsLeiste::OnMouseMove(UINT nFlags, CPoint point) {
    if ((nFlags & MK_LBUTTON) == 0) {
        Default();
        return;
    }
    MausWert(point);
}

// MK_LBUTTON is already clear when the button goes up, so the check of the other handlers would
// drop this last value.
void CHelligkeitsLeiste::OnLButtonUp(UINT, CPoint point) { MausWert(point); }

LRESULT CHelligkeitsLeiste::OnNcHitTest(CPoint) { return HTCLIENT; }
