/*
 * Shows the small corner window from which the user drags a new zero point into the design view.
 * Pressing the button captures the mouse, moves update the ruler marks, and releasing outside the
 * window hands the point to the active CVuqView. DesignPunkt does the conversion for both moving
 * and releasing, using the active view's current mapping.
 */
#include "views/lineal/EckWnd.h"

#include <cmath>

#include "geometry/FloatVect.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/basis/VuqView.h"
#include "views/lineal/LinealBar.h"

namespace {

constexpr COLORREF kHintergrund = 0xC0C0C0;
constexpr COLORREF kKreuz = 0x000000;

}  // namespace

BEGIN_MESSAGE_MAP(CEckWnd, CWnd)
ON_WM_PAINT()
ON_WM_SETCURSOR()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BOOL CEckWnd::Create(CPoint topLeft, CWnd* parent, UINT id) {
    m_hCursor = LoadCursor(nullptr, IDC_CROSS);
    return CWnd::Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE,
                        CRect(topLeft.x, topLeft.y, topLeft.x + kGroesse, topLeft.y + kGroesse),
                        parent, id);
}

// The zero-point picture: a cross-hair over a small circle.
void CEckWnd::OnPaint() {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(&r, kHintergrund);
    CPen pen(PS_SOLID, 0, kKreuz);
    CPen* alt = dc.SelectObject(&pen);
    const CPoint m = r.CenterPoint();
    dc.MoveTo(r.left + 2, m.y);
    dc.LineTo(r.right - 2, m.y);
    dc.MoveTo(m.x, r.top + 2);
    dc.LineTo(m.x, r.bottom - 2);
    // The empty brush keeps the circle from covering the cross-hair already drawn.
    dc.SelectStockObject(NULL_BRUSH);
    // Ellipse leaves out the right and bottom edge, so + 5 against - 4 makes the circle symmetric
    // about the centre.
    dc.Ellipse(m.x - 4, m.y - 4, m.x + 5, m.y + 5);
    dc.SelectObject(alt);
}

BOOL CEckWnd::OnSetCursor(CWnd* /*pWnd*/, UINT /*nHitTest*/, UINT /*message*/) {
    if (m_hCursor != nullptr) {
        ::SetCursor(m_hCursor);
    }
    // TRUE ends the processing, so the cursor set here is not replaced by a default one.
    return TRUE;
}

// Converts a point from this window's client area to design coordinates. It returns false and
// leaves out untouched when the parent is no frame, no view is active or the mapping has a zero
// extent.
bool CEckWnd::DesignPunkt(CPoint point, CFloatVect* out) const {
    auto* frame = dynamic_cast<CFrameWnd*>(GetParent());
    CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    if (view == nullptr || view->GetSafeHwnd() == nullptr) {
        return false;
    }
    CRect r;
    GetClientRect(&r);
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    const CPoint wo = dc.GetWindowOrg();
    const CPoint vo = dc.GetViewportOrg();
    const CSize we = dc.GetWindowExt();
    const CSize ve = dc.GetViewportExt();
    if (ve.cx == 0 || ve.cy == 0) {
        return false;
    }
    // Subtracting the window's own size takes the view's origin to be at this window's lower right
    // corner. For a width of 20, x = 120 is view pixel 100; with viewport origin 0, window origin
    // 50 and extents 10 to 1 that becomes 100 * 10 / 1 + 50 = 1050.
    const double x = point.x - r.Width();
    const double y = point.y - r.Height();
    *out = CFloatVect(float((x - vo.x) * we.cx / ve.cx + wo.x),
                      float((y - vo.y) * we.cy / ve.cy + wo.y));
    return true;
}

void CEckWnd::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/) {
    // Without the capture, moves and the release over the view would not arrive here.
    SetCapture();
}

void CEckWnd::OnMouseMove(UINT /*nFlags*/, CPoint point) {
    CFloatVect p;
    // No button state is checked, so the marks also follow the mouse when it merely crosses this
    // window.
    if (DesignPunkt(point, &p)) {
        SetLinealMarken(GetParent(), p);
    }
}

void CEckWnd::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
    ::ReleaseCapture();
    CRect r;
    GetClientRect(&r);
    CFloatVect p;
    // A release inside the window counts as a plain click and leaves the zero point alone.
    if (r.PtInRect(point) || !DesignPunkt(point, &p)) {
        return;
    }
    auto* frame = dynamic_cast<CFrameWnd*>(GetParent());
    // DesignPunkt has succeeded by now, so the parent is a frame with an active view; only that
    // view's class is still open.
    if (auto* vuq = dynamic_cast<CVuqView*>(frame->GetActiveView())) {
        vuq->SetNullpunkt(CPoint(int(std::lround(p.x)), int(std::lround(p.y))));
    }
}

// The releases belonging to a double-click fall inside the window and so set no zero point; only
// the ruler command goes to the parent.
void CEckWnd::OnLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) {
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(WM_COMMAND, ID_LINEAL);
    }
}
