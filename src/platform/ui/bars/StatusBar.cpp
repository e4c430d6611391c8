#include "platform/ui/bars/StatusBar.h"

#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Resources.h"
#include "platform/gdi/TextTypes.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// Space between two panes, and the bar's height above the font's.
constexpr int kPaneGap = 2;
constexpr int kHeightAboveText = 8;
// The layer's own text of the overwrite indicator, for programs without one.
constexpr const char* kOverwriteText = "OVR";

CFont* BarFont() {
    return CFont::FromHandle(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

}  // namespace

CStatusBar::CStatusBar() {
    m_cxLeftBorder = 2;
    m_cxRightBorder = 0;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 0;
}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID) {
    if (!CreateBar(nullptr, dwStyle, CRect(0, 0, 0, 0), pParentWnd, nID)) {
        return FALSE;
    }
    if (m_pDockSite != nullptr) {
        m_pDockSite->RecalcLayout();
    }
    return TRUE;
}

int CStatusBar::TextWidth(LPCTSTR lpszText) {
    if (m_hWnd == nullptr) {
        return 0;
    }
    CClientDC dc(this);
    CFont* old = dc.SelectObject(BarFont());
    const int width = dc.GetTextExtent(CString(lpszText)).cx;
    dc.SelectObject(old);
    return width;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    m_panes.clear();
    if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == nullptr)) {
        return FALSE;
    }
    BOOL allFound = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane;
        pane.id = lpIDArray[i];
        if (pane.id == ID_SEPARATOR) {
            pane.style = SBPS_NOBORDERS;
            pane.cx = GetSystemMetrics(SM_CXSCREEN) / 4;
        } else {
            pane.text = LoadResourceString(pane.id);
            if (pane.text.IsEmpty() && pane.id == ID_INDICATOR_OVR) {
                pane.text = kOverwriteText;
            }
            if (pane.text.IsEmpty()) {
                allFound = FALSE;
            }
            pane.cx = TextWidth(pane.text);
        }
        m_panes.push_back(pane);
    }
    Invalidate();
    return allFound;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].id == nIDFind) {
            return int(i);
        }
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    return ValidIndex(nIndex) ? m_panes[size_t(nIndex)].id : 0;
}

std::vector<std::pair<int, int>> CStatusBar::PaneSpans() const {
    CRect client;
    if (m_hWnd != nullptr) {
        GetClientRect(&client);
    }
    int total = m_cxLeftBorder + m_cxRightBorder;
    int stretch = -1;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        total += m_panes[i].cx + (i > 0 ? kPaneGap : 0);
        if (stretch < 0 && (m_panes[i].style & SBPS_STRETCH) != 0) {
            stretch = int(i);
        }
    }
    const int extra = std::max(0, client.Width() - total);
    std::vector<std::pair<int, int>> spans;
    int x = m_cxLeftBorder;
    for (size_t i = 0; i < m_panes.size(); ++i) {
        const int width = m_panes[i].cx + (int(i) == stretch ? extra : 0);
        spans.emplace_back(x, width);
        x += width + kPaneGap;
    }
    return spans;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    if (lpRect == nullptr) {
        return;
    }
    *lpRect = RECT{0, 0, 0, 0};
    if (!ValidIndex(nIndex)) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    const auto span = PaneSpans()[size_t(nIndex)];
    *lpRect = RECT{span.first, m_cyTopBorder, span.first + span.second,
                   std::max(int(m_cyTopBorder), int(client.bottom - m_cyBottomBorder))};
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    if (!ValidIndex(nIndex)) {
        nID = 0;
        nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& pane = m_panes[size_t(nIndex)];
    nID = pane.id;
    nStyle = pane.style;
    cxWidth = pane.cx;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (!ValidIndex(nIndex)) {
        return;
    }
    Pane& pane = m_panes[size_t(nIndex)];
    pane.id = nID;
    pane.style = nStyle;
    pane.cx = std::max(cxWidth, 0);
    Invalidate();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
    return ValidIndex(nIndex) ? m_panes[size_t(nIndex)].style : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    if (ValidIndex(nIndex) && m_panes[size_t(nIndex)].style != nStyle) {
        m_panes[size_t(nIndex)].style = nStyle;
        Invalidate();
    }
}

CString CStatusBar::GetPaneText(int nIndex) const {
    return ValidIndex(nIndex) ? m_panes[size_t(nIndex)].text : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const {
    rString = GetPaneText(nIndex);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate) {
    if (!ValidIndex(nIndex)) {
        return FALSE;
    }
    const CString text = lpszNewText != nullptr ? CString(lpszNewText) : CString();
    Pane& pane = m_panes[size_t(nIndex)];
    if (pane.text != text) {
        pane.text = text;
        if (bUpdate && m_hWnd != nullptr) {
            CRect rect;
            GetItemRect(nIndex, &rect);
            InvalidateRect(&rect);
        }
    }
    return TRUE;
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    int height = kHeightAboveText;
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(BarFont());
        TEXTMETRIC metrics{};
        dc.GetTextMetrics(&metrics);
        dc.SelectObject(old);
        height += metrics.tmHeight;
    }
    height += m_cyTopBorder + m_cyBottomBorder;
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    size.cy = std::max(int(size.cy), height);
    return size;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = UINT(m_panes.size());
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].id == ID_SEPARATOR) {
            continue;
        }
        state.m_nID = m_panes[i].id;
        state.m_nIndex = UINT(i);
        // Panes without a handler keep their state.
        state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    CFont* old = dc.SelectObject(BarFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[size_t(i)];
        CRect rect;
        GetItemRect(i, &rect);
        if ((pane.style & SBPS_NOBORDERS) == 0) {
            const bool out = (pane.style & SBPS_POPOUT) != 0;
            dc.Draw3dRect(&rect, GetSysColor(out ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW),
                          GetSysColor(out ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT));
        }
        if ((pane.style & SBPS_DISABLED) == 0 && !pane.text.IsEmpty()) {
            CRect text = rect;
            text.DeflateRect(1, 0);
            dc.DrawText(pane.text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    dc.SelectObject(old);
}

// --- CStatusCmdUI ------------------------------------------------------------------------------

void CStatusCmdUI::Enable(BOOL bOn) {
    m_bEnableChanged = TRUE;
    auto* bar = static_cast<CStatusBar*>(m_pOther);
    const UINT style = bar->GetPaneStyle(int(m_nIndex)) & ~SBPS_DISABLED;
    bar->SetPaneStyle(int(m_nIndex), bOn ? style : style | SBPS_DISABLED);
}

void CStatusCmdUI::SetCheck(int nCheck) {
    auto* bar = static_cast<CStatusBar*>(m_pOther);
    const UINT style = bar->GetPaneStyle(int(m_nIndex)) & ~SBPS_POPOUT;
    bar->SetPaneStyle(int(m_nIndex), nCheck != 0 ? style | SBPS_POPOUT : style);
}

void CStatusCmdUI::SetText(LPCTSTR lpszText) {
    static_cast<CStatusBar*>(m_pOther)->SetPaneText(int(m_nIndex), lpszText);
}
