#include "controls/InitDialogBar.h"

#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/Input.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/SystemMetrics.h"

#include <algorithm>
#include <string>

IMPLEMENT_DYNAMIC(CInitDialogBar, CDialogBar)

namespace {

// The system's notice that a setting changed (full-window dragging among them).
constexpr UINT kSettingChange = 0x001A;
// The creation size is widened by this much for the sizes and the minimum.
constexpr int kCreationWidening = 10;

// The bars that exist (user-interface thread).
std::vector<CInitDialogBar*>& Bars() {
    static std::vector<CInitDialogBar*> bars;
    return bars;
}

struct SizeKeys {
    const char* cx;
    const char* cy;
};
constexpr SizeKeys kHorzKeys{"sizeHorzCX", "sizeHorzCY"};
constexpr SizeKeys kVertKeys{"sizeVertCX", "sizeVertCY"};
constexpr SizeKeys kFloatKeys{"sizeFloatCX", "sizeFloatCY"};

CString SectionOf(LPCTSTR lpszProfileName, int id) {
    CString section;
    section.Format("%s-SCBar-%d", lpszProfileName != nullptr ? lpszProfileName : "", id);
    return section;
}

BOOL ReadDragFullWindows() {
    BOOL full = FALSE;
    return SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &full, 0) && full ? TRUE : FALSE;
}

}  // namespace

CInitDialogBar::CInitDialogBar() = default;

CInitDialogBar::~CInitDialogBar() {
    ForgetBar();
}

const std::vector<CInitDialogBar*>& CInitDialogBar::GetBars() {
    return Bars();
}

void CInitDialogBar::ResetBarsForTests() {
    Bars().clear();
}

void CInitDialogBar::ForgetBar() {
    std::vector<CInitDialogBar*>& bars = Bars();
    bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
}

BOOL CInitDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
    m_dwStyle = nStyle & CBRS_ALL;
    if (!CDialogBar::Create(pParentWnd, nIDTemplate, nStyle, nID)) {
        return FALSE;
    }
    m_nGripperSize = kGripperSize;
    if (!InitControls()) {
        DestroyWindow();
        return FALSE;
    }
    ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CInitDialogBar::DestroyWindow() {
    ForgetBar();
    return CDialogBar::DestroyWindow();
}

BOOL CInitDialogBar::InitControls() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CInitDialogBar::IsDockedHorizontally() const {
    return m_nDockBarID == AFX_IDW_DOCKBAR_TOP || m_nDockBarID == AFX_IDW_DOCKBAR_BOTTOM ? TRUE : FALSE;
}

BOOL CInitDialogBar::IsDockedVertically() const {
    return m_nDockBarID == AFX_IDW_DOCKBAR_LEFT || m_nDockBarID == AFX_IDW_DOCKBAR_RIGHT ? TRUE : FALSE;
}

CSize& CInitDialogBar::DockedSize() {
    return IsDockedHorizontally() ? m_szHorz : m_szVert;
}

// --- sizes in the profile ----------------------------------------------------------------------

void CInitDialogBar::LoadSizes(LPCTSTR lpszProfileName) {
    const CString section = SectionOf(lpszProfileName, GetDlgCtrlID());
    // A damaged profile must not give the bar a negative or absurd size.
    auto read = [&](const SizeKeys& keys, CSize& size) {
        const int cx = int(::GetProfileInt(section, keys.cx, size.cx));
        const int cy = int(::GetProfileInt(section, keys.cy, size.cy));
        size.cx = std::clamp(cx, int(m_szMin.cx), std::max(int(m_szMin.cx), kLargestSize));
        size.cy = std::clamp(cy, int(m_szMin.cy), std::max(int(m_szMin.cy), kLargestSize));
    };
    read(kHorzKeys, m_szHorz);
    read(kVertKeys, m_szVert);
    read(kFloatKeys, m_szFloat);
}

void CInitDialogBar::SaveSizes(LPCTSTR lpszProfileName) {
    const CString section = SectionOf(lpszProfileName, GetDlgCtrlID());
    const std::pair<const SizeKeys*, CSize> sizes[] = {
        {&kHorzKeys, m_szHorz}, {&kVertKeys, m_szVert}, {&kFloatKeys, m_szFloat}};
    for (const auto& [keys, size] : sizes) {
        ::WriteProfileInt(section, keys->cx, size.cx);
        ::WriteProfileInt(section, keys->cy, size.cy);
    }
}

// --- layout ---------------------------------------------------------------------------------------

CSize CInitDialogBar::CalcDynamicLayout(int nLength, DWORD dwMode) {
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0) {
        if (nLength == -1) {
            m_bParentSizing = TRUE;
        }
        return CControlBar::CalcDynamicLayout(nLength, dwMode);
    }
    if ((dwMode & (LM_MRUWIDTH | LM_COMMIT)) == 0) {
        ((dwMode & LM_LENGTHY) != 0 ? m_szFloat.cy : m_szFloat.cx) = nLength;
    }
    m_szFloat.cx = std::max(m_szFloat.cx, m_szMin.cx);
    m_szFloat.cy = std::max(m_szFloat.cy, m_szMin.cy);
    return m_szFloat;
}

CSize CInitDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    if (bStretch) {
        return bHorz ? CSize(kLargestSize, m_szHorz.cy) : CSize(m_szVert.cx, kLargestSize);
    }
    if (m_pDockBar != nullptr && IsVisible() && IsDocked() && m_bParentSizing) {
        const std::vector<CInitDialogBar*> row = RowBars();
        if (!row.empty() && row.front() == this) {
            CRect layout = m_pDockBar->m_rectLayout;
            if (layout.IsRectEmpty() && m_pDockSite != nullptr) {
                m_pDockSite->GetClientRect(&layout);
            }
            const BOOL horz = IsDockedHorizontally();
            const int length = horz ? layout.Width() + 2 : layout.Height() - 2;
            if (ShareRowSpace(length, horz)) {
                ArrangeRow();
            }
        }
    }
    m_bParentSizing = FALSE;
    const CSize size = bHorz ? m_szHorz : m_szVert;
    return CSize(std::max(size.cx, m_szMin.cx), std::max(size.cy, m_szMin.cy));
}

void CInitDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CDialogBar::OnUpdateCmdUI(pTarget, bDisableIfNoHndler);
    if (!IsDocked()) {
        return;
    }
    CPoint cursor;
    GetCursorPos(&cursor);
    const bool over = OnNcHitTest(cursor) == HTCLOSE;
    const BOOL pushed = over && GetKeyState(VK_LBUTTON) < 0 ? TRUE : FALSE;
    const BOOL raised = over && !pushed ? TRUE : FALSE;
    if (pushed != m_closeButton.m_bPushed || raised != m_closeButton.m_bRaised) {
        m_closeButton.m_bPushed = pushed;
        m_closeButton.m_bRaised = raised;
        SendMessage(WM_NCPAINT);
    }
}

// --- messages ---------------------------------------------------------------------------------------

int CInitDialogBar::OnCreateBar(const CREATESTRUCT* cs) {
    m_bDragFullWindows = ReadDragFullWindows();
    const CSize size(cs->cx + kCreationWidening, cs->cy);
    m_szHorz = size;
    m_szVert = size;
    m_szFloat = size;
    m_szMin = size;
    Bars().push_back(this);
    return 0;
}

void CInitDialogBar::OnWindowPosChanging(WINDOWPOS* pos) {
    // Docking elsewhere moves the gripper and the edges.
    pos->flags |= SWP_FRAMECHANGED;
    CDialogBar::WindowProc(WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(pos));
    CWnd* parent = GetParent();
    m_nDockBarID = parent != nullptr ? UINT(parent->GetDlgCtrlID()) : 0;
    if (IsDocked() && (pos->flags & SWP_SHOWWINDOW) != 0) {
        m_bKeepSize = TRUE;
    }
}

LRESULT CInitDialogBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const CPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
        case WM_CREATE: {
            const LRESULT result = CDialogBar::WindowProc(message, wParam, lParam);
            if (result == -1) {
                return result;
            }
            return OnCreateBar(reinterpret_cast<const CREATESTRUCT*>(lParam));
        }
        case WM_DESTROY:
            // Also when the frame takes the bar down with it.
            ForgetBar();
            break;
        case kSettingChange:
            m_bDragFullWindows = ReadDragFullWindows();
            break;
        case WM_PAINT: {
            CPaintDC dc(this);  // the controls paint the content
            return 0;
        }
        case WM_ERASEBKGND:
            // The bar's background is the button face, like its non-client area.
            if (CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam)); dc != nullptr) {
                CRect client;
                GetClientRect(&client);
                dc->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
            }
            return TRUE;
        case WM_WINDOWPOSCHANGING:
            OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
            return 0;
        case WM_NCCALCSIZE:
            OnNcCalcSize(reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
            return 0;
        case WM_NCPAINT:
            OnNcPaint();
            return 0;
        case WM_NCHITTEST:
            return OnNcHitTest(screen);
        case WM_NCLBUTTONDOWN:
            if (!IsDocked()) {
                break;
            }
            if (!m_bResizing && (wParam == HTLEFT || wParam == HTRIGHT || wParam == HTTOP || wParam == HTBOTTOM)) {
                StartResize(UINT(wParam));
            }
            return 0;
        case WM_NCLBUTTONUP:
            if (wParam == HTCLOSE && m_pDockSite != nullptr) {
                m_pDockSite->ShowControlBar(this, FALSE, FALSE);
                return 0;
            }
            break;
        case WM_MOUSEMOVE:
            if (m_bResizing) {
                CPoint point(screen);
                ClientToScreen(&point);
                TrackResize(point);
                return 0;
            }
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
            if (m_bResizing) {
                EndResize();
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
            if (m_bResizing && reinterpret_cast<HWND>(lParam) != m_hWnd) {
                EndResize();
            }
            break;
        default:
            break;
    }
    return CDialogBar::WindowProc(message, wParam, lParam);
}
