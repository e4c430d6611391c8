/*
 * Keeps a painted colour field in a cached bitmap, draws a cross-hair over it and turns mouse
 * positions into hue and saturation. OnPaint calls BildMalen only when there is no bitmap yet or
 * the client size has changed. Both mouse handlers go through PunktWaehlen, which stores the
 * values before it sends them to the parent.
 */
#include "dialogs/farben/FarbFeld.h"

#include <algorithm>

#include "common/Farbmodell.h"
#include "dialogs/farben/FarbBox.h"
#include "dialogs/farben/FarbNachrichten.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/PaintDC.h"

BEGIN_MESSAGE_MAP(CFarbFeld, CStatic)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_NCHITTEST()
END_MESSAGE_MAP()


COLORREF CFarbFeld::ZellFarbe(int x, int y, int width, int height) {
    // On a 200 by 200 field, (100, 100) gives hue 128, saturation 127 and value 50 ^ 255 = 205.
    const int hue = x * 256 / width;
    const int sat = 255 - y * 256 / height;
    // The value deliberately uses the XOR, giving the field its light top.
    const int value = (y * 100 / height) ^ 255;
    return CHSV(BYTE(hue), BYTE(sat), BYTE(value)).ToRGB();
}

void CFarbFeld::SetHueSat(int hue, int saturation) {
    // Called before and after the change, so that both the old and the new cross-hair area are
    // repainted.
    CursorUngueltig();
    m_nHue = hue;
    m_nSat = saturation;
    CursorUngueltig();
}

// Reverses the scaling of PunktWaehlen. Both divisions truncate: x = 33 on a width of 200 gives
// hue 42, which comes back as 32.
CPoint CFarbFeld::CursorPunkt() const {
    CRect client;
    GetClientRect(&client);
    return CPoint(m_nHue * client.Width() / 256, (255 - m_nSat) * client.Height() / 256);
}

void CFarbFeld::CursorUngueltig() {
    if (m_hWnd == nullptr) {
        return;
    }
    const CPoint p = CursorPunkt();
    const CRect reach(p.x - kVorher, p.y - kVorher, p.x + kNachher, p.y + kNachher);
    InvalidateRect(&reach, FALSE);
}

void CFarbFeld::BildMalen(CDC* pDC, int width, int height) {
    CDC speicher;
    speicher.CreateCompatibleDC(pDC);
    m_bild.DeleteObject();
    m_bild.CreateCompatibleBitmap(pDC, width, height);
    CBitmap* alt = speicher.SelectObject(&m_bild);
    for (int y = 0; y < height; y += kZelle) {
        for (int x = 0; x < width; x += kZelle) {
            speicher.FillSolidRect(x, y, kZelle, kZelle, ZellFarbe(x, y, width, height));
        }
    }
    ZeichneEtchedFrame(&speicher, CRect(0, 0, width, height));
    // A bitmap can be selected into only one device context at a time, so it is released here for
    // OnPaint.
    speicher.SelectObject(alt);
    m_bildGroesse = CSize(width, height);
}

void CFarbFeld::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0) {
        return;
    }
    if (m_bild.GetSafeHandle() == nullptr || m_bildGroesse != client.Size()) {
        BildMalen(&dc, client.Width(), client.Height());
    }
    CDC speicher;
    speicher.CreateCompatibleDC(&dc);
    CBitmap* alt = speicher.SelectObject(&m_bild);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &speicher, 0, 0, SRCCOPY);
    speicher.SelectObject(alt);

    // The cross-hair, its four arms clipped to the field.
    const CPoint p = CursorPunkt();
    CPen schwarz(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* altPen = dc.SelectObject(&schwarz);
    dc.IntersectClipRect(&client);
    // LineTo leaves out its end pixel: the left arm covers p.x - 8 to p.x - 4, the right one p.x +
    // 4 to p.x + 8.
    dc.MoveTo(p.x - kArm, p.y);
    dc.LineTo(p.x - kLuecke, p.y);
    dc.MoveTo(p.x + kLuecke + 1, p.y);
    dc.LineTo(p.x + kArm + 1, p.y);
    dc.MoveTo(p.x, p.y - kArm);
    dc.LineTo(p.x, p.y - kLuecke);
    dc.MoveTo(p.x, p.y + kLuecke + 1);
    dc.LineTo(p.x, p.y + kArm + 1);
    dc.SelectObject(altPen);
}

void CFarbFeld::PunktWaehlen(CPoint point) {
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0) {
        return;
    }
    // Outside the field during a drag the values stay at their ends.
    const int hue = std::clamp(point.x * 256 / client.Width(), 0, 255);
    const int sat = std::clamp(255 - point.y * 256 / client.Height(), 0, 255);
    SetHueSat(hue, sat);
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(UM_FARBFELD, WPARAM(GetDlgCtrlID()), MAKELPARAM(hue, sat));
    }
}

void CFarbFeld::OnLButtonDown(UINT nFlags, CPoint point) {
    if ((nFlags & MK_LBUTTON) == 0) {
        Default();
        return;
    }
    PunktWaehlen(point);
}

void CFarbFeld::OnMouseMove(UINT nFlags, CPoint point) {
    if ((nFlags & MK_LBUTTON) == 0) {
        Default();
        return;
    }
    PunktWaehlen(point);
}

// A static control normally answers HTTRANSPARENT, which would pass the mouse on to the parent.
LRESULT CFarbFeld::OnNcHitTest(CPoint) { return HTCLIENT; }
