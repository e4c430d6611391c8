#include "platform/ui/bars/SizingControlBar.h"

#include "platform/core/Profile.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/PaintDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSizingControlBar, CControlBar)

BEGIN_MESSAGE_MAP(CSizingControlBar, CControlBar)
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_CAPTURECHANGED()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

constexpr int kCloseButtonSize = 10;
// Profile keys of the three sizes.
struct SizeKeys {
    const char* cx;
    const char* cy;
};
constexpr SizeKeys kHorzKeys{"sizeHorzCX", "sizeHorzCY"};
constexpr SizeKeys kVertKeys{"sizeVertCX", "sizeVertCY"};
constexpr SizeKeys kFloatKeys{"sizeFloatCX", "sizeFloatCY"};

CSize AtLeast(CSize size, CSize minimum) {
    return CSize(std::max(size.cx, minimum.cx), std::max(size.cy, minimum.cy));
}

}  // namespace

CSizingControlBar::CSizingControlBar() {
    m_cxLeftBorder = 0;
    m_cxRightBorder = 0;
    m_cyTopBorder = 0;
    m_cyBottomBorder = 0;
}

BOOL CSizingControlBar::Create(LPCTSTR lpszWindowName, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper,
                               UINT nID, DWORD dwStyle) {
    m_szHorz = sizeDefault;
    m_szVert = sizeDefault;
    m_szFloat = sizeDefault;
    m_bHasGripper = bHasGripper;
    if (!CreateBar(nullptr, dwStyle | WS_CLIPCHILDREN, CRect(CPoint(0, 0), sizeDefault), pParentWnd, nID)) {
        return FALSE;
    }
    if (lpszWindowName != nullptr) {
        SetWindowText(lpszWindowName);
    }
    return TRUE;
}

UINT CSizingControlBar::GetResizeEdge() const {
    if (m_pDockBar == nullptr || m_pDockBar->m_bFloating) {
        return 0;
    }
    switch (UINT(m_pDockBar->GetDlgCtrlID())) {
        case AFX_IDW_DOCKBAR_TOP: return HTBOTTOM;
        case AFX_IDW_DOCKBAR_BOTTOM: return HTTOP;
        case AFX_IDW_DOCKBAR_LEFT: return HTRIGHT;
        case AFX_IDW_DOCKBAR_RIGHT: return HTLEFT;
        default: return 0;
    }
}

CRect CSizingControlBar::NonClientMargins() const {
    CRect margins(0, 0, 0, 0);
    const UINT edge = GetResizeEdge();
    if (edge == 0) {
        return margins;
    }
    switch (edge) {
        case HTBOTTOM: margins.bottom += m_nEdgeWidth; break;
        case HTTOP: margins.top += m_nEdgeWidth; break;
        case HTRIGHT: margins.right += m_nEdgeWidth; break;
        default: margins.left += m_nEdgeWidth; break;
    }
    if (m_bHasGripper) {
        (IsHorzDocked() ? margins.left : margins.top) += m_cyGripper;
    }
    return margins;
}

CRect CSizingControlBar::GetCloseButtonRect() const {
    if (!m_bHasGripper || GetResizeEdge() == 0) {
        return CRect();
    }
    const CRect margins = NonClientMargins();
    CRect window;
    GetWindowRect(&window);
    if (IsHorzDocked()) {
        const int x = margins.left - m_cyGripper + 1;
        return CRect(x, margins.top + 1, x + kCloseButtonSize, margins.top + 1 + kCloseButtonSize);
    }
    const int right = window.Width() - margins.right - 1;
    const int y = margins.top - m_cyGripper + 1;
    return CRect(right - kCloseButtonSize, y, right, y + kCloseButtonSize);
}

CRect CSizingControlBar::GetEdgeRect(UINT nHitTest) const {
    if (nHitTest == 0 || nHitTest != GetResizeEdge()) {
        return CRect();
    }
    CRect window;
    GetWindowRect(&window);
    const int w = window.Width();
    const int h = window.Height();
    switch (nHitTest) {
        case HTBOTTOM: return CRect(0, h - m_nEdgeWidth, w, h);
        case HTTOP: return CRect(0, 0, w, m_nEdgeWidth);
        case HTRIGHT: return CRect(w - m_nEdgeWidth, 0, w, h);
        default: return CRect(0, 0, m_nEdgeWidth, h);
    }
}

CSize CSizingControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    if (bStretch) {
        return bHorz ? CSize(32767, m_szHorz.cy) : CSize(m_szVert.cx, 32767);
    }
    return bHorz ? AtLeast(m_szHorz, m_szMinHorz) : AtLeast(m_szVert, m_szMinVert);
}

CSize CSizingControlBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0) {
        return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZDOCK) != 0);
    }
    if ((dwMode & (LM_MRUWIDTH | LM_COMMIT)) == 0 && nLength >= 0) {
        ((dwMode & LM_LENGTHY) != 0 ? m_szFloat.cy : m_szFloat.cx) = nLength;
    }
    m_szFloat = AtLeast(m_szFloat, m_szMinFloat);
    return m_szFloat;
}

void CSizingControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {
    // The close button shows pushed only while the left button is down on it.
    if (m_bClosePushed && (GetCapture() != this)) {
        m_bClosePushed = FALSE;
        SendMessage(WM_NCPAINT);
    }
}

void CSizingControlBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    const CRect margins = NonClientMargins();
    RECT& r = lpncsp->rgrc[0];
    r.left += margins.left;
    r.top += margins.top;
    r.right = std::max(r.left, r.right - margins.right);
    r.bottom = std::max(r.top, r.bottom - margins.bottom);
}

LRESULT CSizingControlBar::OnNcHitTest(CPoint point) {
    if (GetResizeEdge() == 0) {
        return CControlBar::OnNcHitTest(point);
    }
    CRect window;
    GetWindowRect(&window);
    const CPoint local(point.x - window.left, point.y - window.top);
    if (GetEdgeRect(GetResizeEdge()).PtInRect(local)) {
        return LRESULT(GetResizeEdge());
    }
    if (GetCloseButtonRect().PtInRect(local)) {
        return HTCLOSE;
    }
    return HTCLIENT;
}

void CSizingControlBar::NcPaintGripper(CDC* pDC, const CRect& rcClient) {
    if (!m_bHasGripper) {
        return;
    }
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
    if (IsHorzDocked()) {
        const int x = rcClient.left - m_cyGripper + 2;
        const int top = GetCloseButtonRect().bottom + 3;
        pDC->Draw3dRect(x, top, 3, std::max(0, int(rcClient.bottom) - top), light, dark);
        pDC->Draw3dRect(x + 4, top, 3, std::max(0, int(rcClient.bottom) - top), light, dark);
    } else {
        const int y = rcClient.top - m_cyGripper + 2;
        const int right = GetCloseButtonRect().left - 3;
        pDC->Draw3dRect(rcClient.left, y, std::max(0, right - int(rcClient.left)), 3, light, dark);
        pDC->Draw3dRect(rcClient.left, y + 4, std::max(0, right - int(rcClient.left)), 3, light, dark);
    }
}

void CSizingControlBar::OnNcPaint() {
    const UINT edge = GetResizeEdge();
    if (edge == 0) {
        CControlBar::OnNcPaint();
        return;
    }
    CDC* dc = GetWindowDC();
    if (dc == nullptr) {
        return;
    }
    CRect window;
    GetWindowRect(&window);
    const CRect margins = NonClientMargins();
    const CRect client(margins.left, margins.top, window.Width() - margins.right, window.Height() - margins.bottom);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    dc->FillSolidRect(0, 0, window.Width(), client.top, face);
    dc->FillSolidRect(0, client.bottom, window.Width(), window.Height() - client.bottom, face);
    dc->FillSolidRect(0, client.top, client.left, client.Height(), face);
    dc->FillSolidRect(client.right, client.top, window.Width() - client.right, client.Height(), face);
    const CRect edgeRect = GetEdgeRect(edge);
    dc->Draw3dRect(&edgeRect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    NcPaintGripper(dc, client);
    const CRect close = GetCloseButtonRect();
    if (!close.IsRectEmpty()) {
        const COLORREF text = GetSysColor(COLOR_BTNTEXT);
        dc->Draw3dRect(&close, GetSysColor(m_bClosePushed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT),
                       GetSysColor(m_bClosePushed ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
        for (int i = 2; i < close.Width() - 2; ++i) {  // the cross
            dc->SetPixel(close.left + i, close.top + i, text);
            dc->SetPixel(close.right - 1 - i, close.top + i, text);
        }
    }
    ReleaseDC(dc);
}

void CSizingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point) {
    if (nHitTest == HTCLOSE) {
        m_bClosePushed = TRUE;
        SendMessage(WM_NCPAINT);
        return;
    }
    if (!m_bTracking && nHitTest != 0 && nHitTest == GetResizeEdge()) {
        m_bTracking = true;
        m_ptTrackStart = point;
        m_szTrackStart = IsHorzDocked() ? m_szHorz : m_szVert;
        SetCapture();
        return;
    }
    CControlBar::OnNcLButtonDown(nHitTest, point);
}

void CSizingControlBar::OnNcLButtonUp(UINT nHitTest, CPoint point) {
    const bool wasPushed = m_bClosePushed != FALSE;
    m_bClosePushed = FALSE;
    if (nHitTest == HTCLOSE && wasPushed && m_pDockSite != nullptr) {
        m_pDockSite->ShowControlBar(this, FALSE, FALSE);
        return;
    }
    CControlBar::OnNcLButtonUp(nHitTest, point);
}

void CSizingControlBar::OnMouseMove(UINT nFlags, CPoint point) {
    if (!m_bTracking) {
        CControlBar::OnMouseMove(nFlags, point);
        return;
    }
    ClientToScreen(&point);
    const int dx = point.x - m_ptTrackStart.x;
    const int dy = point.y - m_ptTrackStart.y;
    CSize size = m_szTrackStart;
    switch (GetResizeEdge()) {
        case HTBOTTOM: size.cy += dy; break;
        case HTTOP: size.cy -= dy; break;
        case HTRIGHT: size.cx += dx; break;
        case HTLEFT: size.cx -= dx; break;
        default: return;
    }
    // No thicker than the frame's client area leaves room for.
    CRect site;
    if (m_pDockSite != nullptr) {
        m_pDockSite->GetClientRect(&site);
    }
    const bool horz = IsHorzDocked() != FALSE;
    const CSize minimum = horz ? m_szMinHorz : m_szMinVert;
    size.cx = std::clamp(int(size.cx), int(minimum.cx), std::max(int(minimum.cx), site.Width()));
    size.cy = std::clamp(int(size.cy), int(minimum.cy), std::max(int(minimum.cy), site.Height()));
    CSize& target = horz ? m_szHorz : m_szVert;
    if (size.cx != target.cx || size.cy != target.cy) {
        target = size;
        if (m_pDockSite != nullptr) {
            m_pDockSite->RecalcLayout();
        }
    }
}

void CSizingControlBar::StopTracking() {
    if (!m_bTracking) {
        return;
    }
    m_bTracking = false;
    if (GetCapture() == this) {
        ReleaseCapture();
    }
    if (m_pDockSite != nullptr) {
        m_pDockSite->DelayRecalcLayout();
    }
}

void CSizingControlBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bTracking) {
        StopTracking();
        return;
    }
    CControlBar::OnLButtonUp(nFlags, point);
}

void CSizingControlBar::OnRButtonDown(UINT nFlags, CPoint point) {
    if (m_bTracking) {
        StopTracking();
        return;
    }
    CControlBar::OnRButtonDown(nFlags, point);
}

void CSizingControlBar::OnCaptureChanged(CWnd* pWnd) {
    if (m_bTracking && pWnd != this) {
        m_bTracking = false;  // the capture is gone already
        if (m_pDockSite != nullptr) {
            m_pDockSite->DelayRecalcLayout();
        }
    }
    CControlBar::OnCaptureChanged(pWnd);
}

void CSizingControlBar::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    // Docking elsewhere moves the gripper and the edge.
    lpwndpos->flags |= SWP_FRAMECHANGED;
    CControlBar::OnWindowPosChanging(lpwndpos);
}

void CSizingControlBar::OnPaint() {
    CPaintDC dc(this);  // the children paint the content
}

void CSizingControlBar::LoadState(LPCTSTR lpszProfileName) {
    CString section;
    section.Format("%s-SCBar-%d", lpszProfileName, GetDlgCtrlID());
    auto read = [&](const SizeKeys& keys, CSize size, CSize minimum) {
        size.cx = LONG(::GetProfileInt(section, keys.cx, size.cx));
        size.cy = LONG(::GetProfileInt(section, keys.cy, size.cy));
        return AtLeast(size, minimum);
    };
    m_szHorz = read(kHorzKeys, m_szHorz, m_szMinHorz);
    m_szVert = read(kVertKeys, m_szVert, m_szMinVert);
    m_szFloat = read(kFloatKeys, m_szFloat, m_szMinFloat);
    if (m_pDockSite == nullptr) {
        return;
    }
    const UINT dockBarId = ::GetProfileInt(section, "DockBarID", 0xFFFFFFFF);
    const DWORD align = dockBarId == AFX_IDW_DOCKBAR_TOP      ? CBRS_ALIGN_TOP
                        : dockBarId == AFX_IDW_DOCKBAR_BOTTOM ? CBRS_ALIGN_BOTTOM
                        : dockBarId == AFX_IDW_DOCKBAR_LEFT   ? CBRS_ALIGN_LEFT
                        : dockBarId == AFX_IDW_DOCKBAR_RIGHT  ? CBRS_ALIGN_RIGHT
                                                              : 0;
    // Already docked at that side, the bar keeps its place in its row.
    const bool dockedThere = m_pDockBar != nullptr && !m_pDockBar->m_bFloating &&
                             UINT(m_pDockBar->GetDlgCtrlID()) == dockBarId;
    if (dockedThere) {
        // nothing to move
    } else if (align != 0 && (m_dwDockStyle & align) != 0) {
        m_pDockSite->DockControlBar(this, dockBarId);
    } else if (dockBarId == AFX_IDW_DOCKBAR_FLOAT && m_pDockContext != nullptr) {
        const CPoint at(int(::GetProfileInt(section, "FloatXPos", 0)), int(::GetProfileInt(section, "FloatYPos", 0)));
        m_pDockSite->FloatControlBar(this, at, (m_dwStyle & CBRS_ORIENT_HORZ) != 0 ? CBRS_ALIGN_TOP : CBRS_ALIGN_LEFT);
    }
    m_pDockSite->DelayRecalcLayout();
}

void CSizingControlBar::SaveState(LPCTSTR lpszProfileName) {
    CString section;
    section.Format("%s-SCBar-%d", lpszProfileName, GetDlgCtrlID());
    std::vector<std::pair<std::string, std::string>> entries;
    auto add = [&](const char* key, int value) { entries.emplace_back(key, std::to_string(value)); };
    add(kHorzKeys.cx, m_szHorz.cx);
    add(kHorzKeys.cy, m_szHorz.cy);
    add(kVertKeys.cx, m_szVert.cx);
    add(kVertKeys.cy, m_szVert.cy);
    add(kFloatKeys.cx, m_szFloat.cx);
    add(kFloatKeys.cy, m_szFloat.cy);
    add("DockBarID", m_pDockBar != nullptr ? m_pDockBar->GetDlgCtrlID() : 0);
    if (IsFloating()) {
        CRect frame;
        m_pDockBar->GetParent()->GetWindowRect(&frame);
        add("FloatXPos", frame.left);
        add("FloatYPos", frame.top);
    }
    const std::string file = GetProgramProfileName();
    if (!file.empty()) {
        WritePrivateProfileEntries(section, entries, file.c_str());
    }
}

// --- CBarCloseButton ---------------------------------------------------------------------------

void CBarCloseButton::Paint(CDC* pDC) const {
    const CRect rect = GetRect();
    pDC->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    if (m_bPushed || m_bRaised) {
        const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
        const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
        pDC->Draw3dRect(&rect, m_bPushed ? dark : light, m_bPushed ? light : dark);
    }
    // The cross, one pixel lower and further right while pushed.
    const int shift = m_bPushed ? 1 : 0;
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    for (int i = 2; i < kSize - 2; ++i) {
        pDC->SetPixel(rect.left + i + shift, rect.top + i + shift, text);
        pDC->SetPixel(rect.right - 1 - i + shift, rect.top + i + shift, text);
    }
}
