/*
 * Paints a block list scaled into the preview's client area. ContentRect fits the extent with its
 * proportions kept and applies the base class's zoom and pan; OnPaint turns that rectangle into a
 * GDI mapping and lets the list draw itself in its own coordinates.
 */
#include "bars/kivo/BausteinPreview.h"

#include "model/DarstellungsKontext.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/PaintDC.h"

#include <cmath>

BEGIN_MESSAGE_MAP(CBausteinPreview, CPicturePreview)
ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// The display-mode bits the blocks are drawn with in the wizard's previews
// (on top of the default drawing context's).
constexpr DWORD kPreviewFlags = 0x1020000;

int Rund(double v) {
    return int(std::lround(v));
}

}  // namespace

BOOL CBausteinPreview::HasPicture() const {
    return m_pList != nullptr && !m_pList->IsEmpty();
}

CRect CBausteinPreview::ContentRect(int w, int h) const {
    const int cx = m_Extent.x;
    const int cy = m_Extent.y;
    if (cx <= 0 || cy <= 0 || w <= 0 || h <= 0) {
        return CRect();
    }
    const double a = double(cy) / cx;
    const double r = double(h) / w;
    CRect fitted;
    // The content is relatively taller than the client, so the height limits. Extent 100 x 200 in
    // a client of 100 x 100 gives a = 2, r = 1 and the rectangle 25, 0, 75, 100.
    if (a > r) {
        const int left = Rund((w - h / a) / 2);
        fitted.SetRect(left, 0, left + Rund(h / a), h);
    } else {
        const int top = Rund((h - w * a) / 2);
        fitted.SetRect(0, top, w, top + Rund(w * a));
    }
    double zoom = 1.0;
    CPoint offset;
    GetView(zoom, offset);
    const int zw = int(fitted.Width() * zoom);
    const int zh = int(fitted.Height() * zoom);
    // Grows evenly on both sides, which keeps the centre in place; a zoom below 1 gives negative
    // amounts and shrinks. Zoom 2 turns 25, 0, 75, 100 into 0, -50, 100, 150.
    fitted.InflateRect((zw - fitted.Width()) / 2, (zh - fitted.Height()) / 2);
    fitted.OffsetRect(offset);
    return fitted;
}

void CBausteinPreview::OnPaint() {
    CRect client;
    GetClientRect(&client);
    const CRect rect = ContentRect(client.Width(), client.Height());
    // Without blocks the plain preview paints its empty face.
    if (!HasPicture()) {
        // Called before a CPaintDC exists here, since its BeginPaint would already clear the
        // update region the base class paints.
        CPicturePreview::OnPaint();
        return;
    }
    CPaintDC dc(this);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    // Without a content extent there is nothing to fit the blocks into.
    if (rect.IsRectEmpty()) {
        ValidateRect(nullptr);
        return;
    }
    dc.IntersectClipRect(&client);
    const int saved = dc.SaveDC();
    // The mode comes first, as the extents are ignored in the fixed mapping modes.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetViewportExt(rect.Width(), rect.Height());
    // The negative height makes logical y grow upwards: y = 0 falls on the rectangle's top and y =
    // -m_Extent.y on its bottom.
    dc.SetWindowExt(m_Extent.x, -m_Extent.y);
    dc.SetViewportOrg(rect.left, rect.top);
    dc.SetWindowOrg(0, 0);
    CDarstellungsKontext kontext;
    kontext.m_dwFlags |= kPreviewFlags;
    m_pList->Draw(&dc, &kontext);
    dc.RestoreDC(saved);
    ValidateRect(nullptr);
}
