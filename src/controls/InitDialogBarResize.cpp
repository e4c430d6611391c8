// Resizing the dialog bar by an edge: across its row the edge changes the
// thickness of the whole row, between two bars it moves length from one to
// the other. Without full-window dragging an inverted tracker shows where
// the edge is until the button is released.

#include "controls/InitDialogBar.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"

namespace {

// The free area of the dock site is kept this much larger than the bar may grow.
constexpr int kFreeAreaMargin = 4;
// The tracker's grey, inverted onto the frame.
constexpr COLORREF kTrackerGrey = RGB(128, 128, 128);

}  // namespace

// Null stands for an edge across the row or for no bar on that side. In a horizontal row A, B, C
// the left edge of B gives A and its right edge gives C. RowBars holds visible bars of this class
// only, so bars of other kinds in the row are passed over.
CInitDialogBar* CInitDialogBar::NeighbourAt(UINT nHitTest) const {
    const BOOL horz = IsDockedHorizontally();
    const bool between = horz ? (nHitTest == HTLEFT || nHitTest == HTRIGHT) : (nHitTest == HTTOP || nHitTest == HTBOTTOM);
    if (!between) {
        return nullptr;
    }
    const std::vector<CInitDialogBar*> row = RowBars();
    const auto at = std::find(row.begin(), row.end(), this);
    if (at == row.end()) {
        return nullptr;
    }
    if (nHitTest == HTLEFT || nHitTest == HTTOP) {
        return at != row.begin() ? *(at - 1) : nullptr;
    }
    return at + 1 != row.end() ? *(at + 1) : nullptr;
}

// What is left of the site's client area once each visible dock bar has taken its strip: 800 by
// 600 with a top bar 30 high and a left bar 100 wide gives 700 by 570. Neither side goes below 0.
CSize CInitDialogBar::FreeDockSiteArea() const {
    if (m_pDockSite == nullptr) {
        return CSize(0, 0);
    }
    CRect free;
    m_pDockSite->GetClientRect(&free);
    for (UINT id : {AFX_IDW_DOCKBAR_TOP, AFX_IDW_DOCKBAR_BOTTOM, AFX_IDW_DOCKBAR_LEFT, AFX_IDW_DOCKBAR_RIGHT}) {
        CWnd* dockBar = m_pDockSite->GetDlgItem(int(id));
        if (dockBar == nullptr || !dockBar->IsWindowVisible()) {
            continue;
        }
        CRect rect;
        dockBar->GetWindowRect(&rect);
        if (id == AFX_IDW_DOCKBAR_TOP || id == AFX_IDW_DOCKBAR_BOTTOM) {
            free.bottom -= rect.Height();
        } else {
            free.right -= rect.Width();
        }
    }
    return CSize(std::max(0, free.Width()), std::max(0, free.Height()));
}

void CInitDialogBar::StartResize(UINT nHitTest) {
    m_nDraggedEdge = nHitTest;
    SetCapture();
    // Painting still pending in the bar and its children is done before the tracker appears; done
    // later it could cover part of the inverted strip, and the second inversion would leave a mark
    // there.
    RedrawWindow(nullptr, nullptr, RDW_ALLCHILDREN | RDW_UPDATENOW);
    const BOOL horz = IsDockedHorizontally();
    m_szStart = DockedSize();
    CRect edge = GetEdgeHitRect(nHitTest);
    CRect window;
    GetWindowRect(&window);
    edge.OffsetRect(window.left, window.top);
    // The drag is measured from the middle of the edge in screen coordinates, so TrackResize must
    // be given screen points too.
    m_ptStart = edge.CenterPoint();
    m_bResizing = TRUE;
    m_szTrackMin = m_szMin;
    // All bars of a row share one thickness, so the largest minimum counts: minima of 20 and 35
    // allow no less than 35.
    for (CInitDialogBar* bar : RowBars()) {
        if (horz) {
            m_szTrackMin.cy = std::max(m_szTrackMin.cy, bar->m_szMin.cy);
        } else {
            m_szTrackMin.cx = std::max(m_szTrackMin.cx, bar->m_szMin.cx);
        }
    }
    if (CInitDialogBar* neighbour = NeighbourAt(nHitTest)) {
        const CSize other = horz ? neighbour->m_szHorz : neighbour->m_szVert;
        // The bar can grow until the neighbour is down to its minimum: 200 beside a neighbour of
        // 150 with a minimum of 60 gives 290.
        m_szTrackMax = m_szStart + other - neighbour->m_szMin;
    } else {
        m_szTrackMax = m_szStart + FreeDockSiteArea() - CSize(kFreeAreaMargin, kFreeAreaMargin);
    }
    DrawResizeTracker();
}

// Each size is worked out from the start size and the whole distance moved, so clamped moves leave
// no error behind. Left and top edges count backwards: from 200, a dx of -30 on the left edge
// gives 230.
void CInitDialogBar::TrackResize(CPoint point) {
    const int dx = point.x - m_ptStart.x;
    const int dy = point.y - m_ptStart.y;
    CSize size = m_szStart;
    switch (m_nDraggedEdge) {
        case HTLEFT: size.cx -= dx; break;
        case HTTOP: size.cy -= dy; break;
        case HTRIGHT: size.cx += dx; break;
        case HTBOTTOM: size.cy += dy; break;
        default: return;
    }
    // std::clamp is undefined when its upper bound is below the lower one; the inner max prevents
    // that and lets the minimum win.
    size.cx = std::clamp(int(size.cx), int(m_szTrackMin.cx), std::max(int(m_szTrackMin.cx), int(m_szTrackMax.cx)));
    size.cy = std::clamp(int(size.cy), int(m_szTrackMin.cy), std::max(int(m_szTrackMin.cy), int(m_szTrackMax.cy)));
    CSize& current = DockedSize();
    if (size == current) {
        return;
    }
    DrawResizeTracker();  // off at the old place
    const BOOL horz = IsDockedHorizontally();
    const CSize change = size - current;
    current = size;
    if (CInitDialogBar* neighbour = NeighbourAt(m_nDraggedEdge)) {
        // The neighbour loses what this bar gains since the last step, so their sum stays the
        // same: 200 and 150 become 230 and 120.
        CSize& other = horz ? neighbour->m_szHorz : neighbour->m_szVert;
        (horz ? other.cx : other.cy) -= horz ? change.cx : change.cy;
    } else {
        for (CInitDialogBar* bar : RowBars()) {
            CSize& other = horz ? bar->m_szHorz : bar->m_szVert;
            (horz ? other.cy : other.cx) = horz ? size.cy : size.cx;
        }
    }
    DrawResizeTracker();  // on at the new place
    if (m_bDragFullWindows && m_pDockSite != nullptr) {
        m_pDockSite->DelayRecalcLayout();
    }
}

void CInitDialogBar::EndResize() {
    // An inverted strip is removed only by inverting it again, and this must happen before a new
    // layout moves the window that TrackerRect measures from.
    if (m_bTrackerShown) {
        DrawResizeTracker();
    }
    m_bResizing = FALSE;
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    if (m_pDockSite != nullptr) {
        m_pDockSite->DelayRecalcLayout();
    }
}

// Needs a dock site, which DrawResizeTracker checks before calling.
CRect CInitDialogBar::TrackerRect() const {
    CRect edge = GetEdgeHitRect(m_nDraggedEdge);
    CRect window;
    GetWindowRect(&window);
    edge.OffsetRect(window.left, window.top);
    // Where the edge is with the size the drag has reached.
    const CSize start = m_szStart;
    const CSize now = IsDockedHorizontally() ? m_szHorz : m_szVert;
    switch (m_nDraggedEdge) {
        case HTLEFT: edge.OffsetRect(start.cx - now.cx, 0); break;
        case HTTOP: edge.OffsetRect(0, start.cy - now.cy); break;
        case HTRIGHT: edge.OffsetRect(now.cx - start.cx, 0); break;
        default: edge.OffsetRect(0, now.cy - start.cy); break;
    }
    CRect site;
    m_pDockSite->GetWindowRect(&site);
    // A window DC has its origin at the window's top left corner, not at that of the client area,
    // so the window rectangle is subtracted.
    edge.OffsetRect(-site.left, -site.top);
    return edge;
}

void CInitDialogBar::DrawResizeTracker() {
    if (m_bDragFullWindows || m_pDockSite == nullptr) {
        return;
    }
    const CRect rect = TrackerRect();
    CWindowDC dc(m_pDockSite);
    CBrush grey(kTrackerGrey);
    CBrush* old = dc.SelectObject(&grey);
    // PATINVERT combines by exclusive or, so a second call with the same rectangle restores the
    // pixels. Each size change therefore needs one call before it and one after.
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    // The brush must be out of the DC before it is destroyed at the end of the scope.
    dc.SelectObject(old);
    m_bTrackerShown = !m_bTrackerShown;
}
