/*
 * Fills the part of the control that needs painting with the stored colour, then draws the
 * two-tone frame on top when that part touches an edge.
 */
#include "dialogs/farben/FarbBox.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"

BEGIN_MESSAGE_MAP(CFarbBox, CStatic)
ON_WM_PAINT()
END_MESSAGE_MAP()

void ZeichneEtchedFrame(CDC* pDC, const RECT& rect) {
    CBrush grau(RGB(128, 128, 128));
    CBrush weiss(RGB(255, 255, 255));
    CRect r(rect);
    pDC->FrameRect(&r, &grau);
    // With a box from 0 to 20, the white right and bottom lines fall on pixel 20, outside the
    // client area, and are clipped.
    r.OffsetRect(1, 1);
    pDC->FrameRect(&r, &weiss);
}

void CFarbBox::SetColor(COLORREF colour) {
    m_crFarbe = colour;
    if (m_hWnd != nullptr) {
        Invalidate(TRUE);
    }
}

void CFarbBox::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CRect update(dc.m_ps.rcPaint);
    dc.FillSolidRect(&update, m_crFarbe);
    // A repaint inside the box leaves the frame alone.
    if (client.left == update.left || client.right == update.right || client.top == update.top ||
        client.bottom == update.bottom) {
        ZeichneEtchedFrame(&dc, client);
    }
    ValidateRect(nullptr);
}
