/*
 * The scroll position lives in the window's scroll bars, not in a field: GetDeviceScrollPosition
 * reads it there and OnPrepareDC turns it into the viewport origin for painting. Scroll-bar
 * messages, the wheel and callers all move the view through ScrollToDevicePosition, which clamps,
 * stores and repaints. UpdateBars refits ranges and pages when the total or the window size
 * changes. Until SetScrollSizes has accepted a mode, m_nMapMode is 0, and UpdateBars and
 * OnPrepareDC leave bars and context alone.
 */
#include "platform/ui/docview/ScrollView.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_SIZE()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {

// Default page and line: this part of the total and of the page.
constexpr int kDefaultPageDivisor = 10;
constexpr int kDefaultLineDivisor = 10;
// Lines scrolled per notch of the wheel.
constexpr int kWheelLines = 3;

int BarOf(UINT message) {
    return message == WM_HSCROLL ? SB_HORZ : SB_VERT;
}

}  // namespace

// A refused call changes nothing. Zeros in page and line are filled in for each axis on its own,
// so a caller may give one and leave the other to the default.
void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine) {
    if (nMapMode != MM_TEXT || sizeTotal.cx < 0 || sizeTotal.cy < 0) {
        return;
    }
    m_nMapMode = nMapMode;
    m_totalLog = CSize(sizeTotal.cx, sizeTotal.cy);
    m_pageDev = CSize(sizePage.cx, sizePage.cy);
    m_lineDev = CSize(sizeLine.cx, sizeLine.cy);
    if (m_pageDev.cx == 0) {
        m_pageDev.cx = m_totalLog.cx / kDefaultPageDivisor;
    }
    if (m_pageDev.cy == 0) {
        m_pageDev.cy = m_totalLog.cy / kDefaultPageDivisor;
    }
    if (m_lineDev.cx == 0) {
        m_lineDev.cx = std::max(1, m_pageDev.cx / kDefaultLineDivisor);
    }
    if (m_lineDev.cy == 0) {
        m_lineDev.cy = std::max(1, m_pageDev.cy / kDefaultLineDivisor);
    }
    // Without a window only the sizes are kept; a later OnSize fits the bars to them.
    if (m_hWnd != nullptr) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

CPoint CScrollView::GetDeviceScrollPosition() const {
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const {
    return GetDeviceScrollPosition();  // MM_TEXT: logical is device
}

void CScrollView::ScrollToPosition(POINT pt) {
    ScrollToDevicePosition(pt);
}

void CScrollView::ScrollToDevicePosition(POINT ptDev) {
    RECT client;
    GetClientRect(&client);
    // The last position puts the end of the total at the window's edge: 1000 in a client width of
    // 300 allows 0 to 700. A total that fits allows only 0.
    const int maxX = std::max(0, m_totalLog.cx - (client.right - client.left));
    const int maxY = std::max(0, m_totalLog.cy - (client.bottom - client.top));
    const int x = std::clamp(int(ptDev.x), 0, maxX);
    const int y = std::clamp(int(ptDev.y), 0, maxY);
    const CPoint old = GetDeviceScrollPosition();
    // Scrolling against an end stops here, without a repaint.
    if (x == old.x && y == old.y) {
        return;
    }
    SetScrollPos(SB_HORZ, x);
    SetScrollPos(SB_VERT, y);
    // Nothing is shifted on the screen; the whole client area is drawn again from the new origin.
    Invalidate(TRUE);
}

void CScrollView::UpdateBars() {
    if (m_hWnd == nullptr || m_nMapMode == 0) {
        return;
    }
    RECT client;
    GetClientRect(&client);
    const CPoint position = GetDeviceScrollPosition();
    const int sizes[2] = {m_totalLog.cx, m_totalLog.cy};
    const int pages[2] = {client.right - client.left, client.bottom - client.top};
    const int positions[2] = {position.x, position.y};
    // SB_HORZ is 0 and SB_VERT is 1, so the bar also serves as the index into the three arrays.
    for (int bar = SB_HORZ; bar <= SB_VERT; ++bar) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        // nMax is inclusive: a total of 1000 is the range 0 to 999. With a page of 300 the bar
        // then ends at 999 - 300 + 1 = 700, the same limit ScrollToDevicePosition uses.
        info.nMax = std::max(0, sizes[bar] - 1);
        info.nPage = UINT(std::max(0, pages[bar]));
        // A window that grew may leave the old position too far on: at 700 of 1000, growing from
        // 300 to 500 pulls it back to 500.
        info.nPos = std::clamp(positions[bar], 0, std::max(0, sizes[bar] - pages[bar]));
        SetScrollInfo(bar, &info, TRUE);
        ShowScrollBar(UINT(bar), sizes[bar] > pages[bar]);
    }
}

BOOL CScrollView::OnScroll(int nBar, UINT nSBCode) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    if (!GetScrollInfo(nBar, &info, SIF_ALL)) {
        return FALSE;
    }
    const int line = nBar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    const int page = nBar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    // The limit is taken back from the bar's inclusive range: 999 - (300 - 1) = 700. A page of 0
    // takes nothing off.
    const int limit = std::max(0, info.nMax - std::max(int(info.nPage) - 1, 0));
    int pos = info.nPos;
    switch (nSBCode) {
    case SB_TOP:
        pos = 0;
        break;
    case SB_BOTTOM:
        pos = limit;
        break;
    case SB_LINEUP:
        pos -= line;
        break;
    case SB_LINEDOWN:
        pos += line;
        break;
    case SB_PAGEUP:
        pos -= page;
        break;
    case SB_PAGEDOWN:
        pos += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        pos = info.nTrackPos;  // the full position, not the 16 bits of the message
        break;
    default:
        return FALSE;
    }
    pos = std::clamp(pos, 0, limit);
    if (pos == info.nPos) {
        return FALSE;
    }
    // ScrollToDevicePosition sets both axes, so the other one is passed on with its present value.
    CPoint target = GetDeviceScrollPosition();
    (nBar == SB_HORZ ? target.x : target.y) = pos;
    ScrollToDevicePosition(target);
    return TRUE;
}

void CScrollView::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    // A non-null pScrollBar means a scroll-bar control sent the message, not the window's own bar.
    if (pScrollBar == nullptr) {
        OnScroll(BarOf(WM_HSCROLL), nSBCode);
    }
}

void CScrollView::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar) {
    if (pScrollBar == nullptr) {
        OnScroll(BarOf(WM_VSCROLL), nSBCode);
    }
}

BOOL CScrollView::OnMouseWheel(UINT nFlags, short zDelta, CPoint) {
    // An axis counts only while its bar is in the window's style; ShowScrollBar in UpdateBars is
    // what shows or hides it.
    const bool horizontal = m_totalLog.cx > 0 && (GetStyle() & WS_HSCROLL) != 0;
    // With Shift the wheel turns the view sideways.
    const bool vertical =
        m_totalLog.cy > 0 && (GetStyle() & WS_VSCROLL) != 0 && !((nFlags & MK_SHIFT) != 0 && horizontal);
    if (!vertical && !horizontal) {
        return FALSE;
    }
    // Turning towards the user is negative: a delta of -240 is -2 notches, which with a line of 10
    // moves the target 2 * 3 * 10 = 60 down.
    const int notches = zDelta / WHEEL_DELTA;
    CPoint target = GetDeviceScrollPosition();
    if (vertical) {
        target.y -= notches * kWheelLines * m_lineDev.cy;
    } else {
        target.x -= notches * kWheelLines * m_lineDev.cx;
    }
    // The target may be clamped back to where the view already was, so the answer comes from
    // comparing real positions.
    const CPoint before = GetDeviceScrollPosition();
    ScrollToDevicePosition(target);
    const CPoint after = GetDeviceScrollPosition();
    return after.x != before.x || after.y != before.y;
}

void CScrollView::OnSize(UINT nType, int cx, int cy) {
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    CView::OnPrepareDC(pDC, pInfo);
    if (pDC == nullptr || m_nMapMode == 0) {
        return;
    }
    pDC->SetMapMode(m_nMapMode);
    // At position (0, 200) the origin becomes (0, -200), so logical row 200 lands on the window's
    // top row and OnDraw can use unscrolled coordinates.
    const CPoint position = GetDeviceScrollPosition();
    pDC->SetViewportOrg(-position.x, -position.y);
}
