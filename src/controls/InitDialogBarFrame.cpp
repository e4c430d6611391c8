// The non-client area of the resizable dialog bar: a border, the gripper
// band with the close button on the side away from the frame's inside, and
// resize edges towards the inside and between the bars of a row.

#include "controls/InitDialogBar.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"

namespace {

// The gripper's bands: thickness, gap between them and gap to the close button.
constexpr int kBand = 3;
constexpr int kBandGap = 3;

}  // namespace

void CInitDialogBar::OnNcCalcSize(NCCALCSIZE_PARAMS* params) {
    CRect rect(params->rgrc[0]);
    const CRect window = rect;
    rect.DeflateRect(kBorder, kBorder);
    m_dwEdges &= ShowEdges;
    switch (m_nDockBarID) {
        case AFX_IDW_DOCKBAR_TOP:
            m_dwEdges |= EdgeBottom;
            rect.left += m_nGripperSize;
            break;
        case AFX_IDW_DOCKBAR_BOTTOM:
            m_dwEdges |= EdgeTop;
            rect.left += m_nGripperSize;
            break;
        case AFX_IDW_DOCKBAR_LEFT:
            m_dwEdges |= EdgeRight;
            rect.top += m_nGripperSize;
            break;
        case AFX_IDW_DOCKBAR_RIGHT:
            m_dwEdges |= EdgeLeft;
            rect.top += m_nGripperSize;
            break;
        default:
            break;
    }
    if (IsDocked()) {
        const std::vector<CInitDialogBar*> row = RowBars();
        const auto at = std::find(row.begin(), row.end(), this);
        if (at != row.end()) {
            const BOOL horz = IsDockedHorizontally();
            if (at != row.begin()) {
                m_dwEdges |= horz ? EdgeLeft : EdgeTop;
            }
            if (at + 1 != row.end()) {
                m_dwEdges |= horz ? EdgeRight : EdgeBottom;
            }
        }
    }
    if ((m_dwEdges & ShowEdges) != 0) {
        rect.left += (m_dwEdges & EdgeLeft) != 0 ? m_nEdgeWidth : 0;
        rect.top += (m_dwEdges & EdgeTop) != 0 ? m_nEdgeWidth : 0;
        rect.right -= (m_dwEdges & EdgeRight) != 0 ? m_nEdgeWidth : 0;
        rect.bottom -= (m_dwEdges & EdgeBottom) != 0 ? m_nEdgeWidth : 0;
    }
    rect.right = std::max(rect.left, rect.right);
    rect.bottom = std::max(rect.top, rect.bottom);
    const CPoint close = IsDockedHorizontally() ? CPoint(rect.left - m_nGripperSize - 1, rect.top - 1)
                                                : CPoint(rect.right - 11, rect.top - m_nGripperSize - 1);
    m_closeButton.m_ptOrg = CPoint(close.x - window.left, close.y - window.top);
    params->rgrc[0] = rect;
}

CRect CInitDialogBar::GetEdgeHitRect(UINT nHitTest) const {
    const DWORD bit = nHitTest == HTLEFT    ? DWORD(EdgeLeft)
                      : nHitTest == HTRIGHT ? EdgeRight
                      : nHitTest == HTTOP   ? EdgeTop
                      : nHitTest == HTBOTTOM ? EdgeBottom
                                             : DWORD(0);
    if (bit == 0 || (m_dwEdges & bit) == 0) {
        return CRect();
    }
    CRect window;
    GetWindowRect(&window);
    const int w = window.Width();
    const int h = window.Height();
    CRect edge;
    switch (nHitTest) {
        case HTLEFT: edge = CRect(0, 0, m_nEdgeWidth, h); break;
        case HTRIGHT: edge = CRect(w - m_nEdgeWidth, 0, w, h); break;
        case HTTOP: edge = CRect(0, 0, w, m_nEdgeWidth); break;
        default: edge = CRect(0, h - m_nEdgeWidth, w, h); break;
    }
    if ((m_dwEdges & ShowEdges) != 0) {
        edge.InflateRect(1, 1);
    }
    // Edges between the bars of a row reach further along their side.
    const bool betweenBars = IsDockedHorizontally() ? (nHitTest == HTLEFT || nHitTest == HTRIGHT)
                                                    : (nHitTest == HTTOP || nHitTest == HTBOTTOM);
    if (IsDocked() && betweenBars) {
        if (nHitTest == HTLEFT || nHitTest == HTRIGHT) {
            edge.InflateRect(0, m_nEdgeWidth);
        } else {
            edge.InflateRect(m_nEdgeWidth, 0);
        }
    }
    return edge;
}

LRESULT CInitDialogBar::OnNcHitTest(CPoint point) {
    if (!IsDocked()) {
        return CDialogBar::WindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
    }
    CRect window;
    GetWindowRect(&window);
    const CPoint local(point.x - window.left, point.y - window.top);
    for (UINT edge : {UINT(HTLEFT), UINT(HTTOP), UINT(HTRIGHT), UINT(HTBOTTOM)}) {
        if (GetEdgeHitRect(edge).PtInRect(local)) {
            return LRESULT(edge);
        }
    }
    if (m_closeButton.GetRect().PtInRect(local)) {
        return HTCLOSE;
    }
    return HTCLIENT;
}

void CInitDialogBar::OnNcPaint() {
    CDC* dc = GetWindowDC();
    if (dc == nullptr) {
        return;
    }
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
    const CRect whole(0, 0, window.Width(), window.Height());
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    dc->FillSolidRect(whole.left, whole.top, whole.Width(), client.top, face);
    dc->FillSolidRect(whole.left, client.bottom, whole.Width(), whole.bottom - client.bottom, face);
    dc->FillSolidRect(whole.left, client.top, client.left, client.Height(), face);
    dc->FillSolidRect(client.right, client.top, whole.right - client.right, client.Height(), face);
    if ((m_dwEdges & ShowEdges) != 0) {
        for (UINT edge : {UINT(HTLEFT), UINT(HTTOP), UINT(HTRIGHT), UINT(HTBOTTOM)}) {
            CRect rect = GetEdgeHitRect(edge);
            if (!rect.IsRectEmpty()) {
                rect.IntersectRect(&rect, &whole);
                dc->Draw3dRect(&rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
            }
        }
    }
    if (IsDocked() && m_nGripperSize > 0) {
        PaintGripper(dc);
    }
    ReleaseDC(dc);
}

void CInitDialogBar::PaintGripper(CDC* pDC) {
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    client.OffsetRect(-window.left, -window.top);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    const CRect close = m_closeButton.GetRect();
    if (IsDockedHorizontally()) {
        // Upright bands beside the client area, from below the close button.
        const int left = client.left - m_nGripperSize + 2;
        const int top = close.bottom + kBandGap;
        const int height = std::max(0, int(client.bottom) - top);
        pDC->Draw3dRect(left, top, kBand, height, light, dark);
        pDC->Draw3dRect(left + kBand + kBandGap, top, kBand, height, light, dark);
    } else {
        // Lying bands above the client area, up to the close button.
        const int top = client.top - m_nGripperSize + 2;
        const int width = std::max(0, int(close.left) - kBandGap - int(client.left));
        pDC->Draw3dRect(client.left, top, width, kBand, light, dark);
        pDC->Draw3dRect(client.left, top + kBand + kBandGap, width, kBand, light, dark);
    }
    m_closeButton.Paint(pDC);
}
