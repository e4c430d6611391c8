/*
 * Implements the child window that holds a design view, two rulers and the corner window between
 * them. PreCreateWindow takes the placement from the profile or fills the parent, OnCreateClient
 * builds the panes, and RecalcLayout arranges them whenever sizes or ruler visibility change.
 * OnClose writes the placement that the next window will read. The rulers come from a maker shared
 * by all frames, which SetFensterbau must install before a frame is created; without it the frame
 * holds just the view. SetLinealMarken feeds both the ruler marks and the position text.
 */
#include "views/frame/EditFrame.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Profile.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/docview/View.h"
#include "shell/helpers/ScreenHelpers.h"

IMPLEMENT_DYNCREATE(CEditFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CEditFrame, CMDIChildWnd)
    ON_WM_CLOSE()
    ON_COMMAND(kCmdLineal, &CEditFrame::OnLineal)
    ON_UPDATE_COMMAND_UI(kCmdLineal, &CEditFrame::OnUpdateLineal)
    ON_UPDATE_COMMAND_UI(kPaneCursorPosition, &CEditFrame::OnUpdatePosition)
END_MESSAGE_MAP()

namespace {

constexpr const char* kEinstellungen = "Einstellungen";
constexpr const char* kChildWindowSize = "ChildWindowSize";
constexpr const char* kChildWindowMaximized = "ChildWindowMaximized";
// Left, top, right and bottom, the order SavePlacement writes, not a width and height.
constexpr const char* kVorgabeGroesse = "0 0 300 300";
// A client area smaller than this is not filled: the default square comes.
constexpr int kKleinsteFuellung = 300;

CEditFrame::Fensterbau g_pFensterbau = nullptr;

}  // namespace

CEditFrame::CEditFrame() = default;

CEditFrame::~CEditFrame() = default;

void CEditFrame::SetFensterbau(Fensterbau bau) {
    g_pFensterbau = bau;
}

bool CEditFrame::IsSichtbar(CWnd* wnd) {
    // Tests the window's own style bit, so a ruler inside a frame that is not on the screen yet
    // already counts as visible and gets its space in the layout.
    return wnd != nullptr && wnd->GetSafeHwnd() != nullptr && (wnd->GetStyle() & WS_VISIBLE) != 0;
}

BOOL CEditFrame::PreCreateWindow(CREATESTRUCT& cs) {
    // The empty default tells a missing entry from a stored one. The fixed default square is used
    // when nothing is stored and the parent cannot be filled.
    const std::string wert = GetProfileString(kEinstellungen, kChildWindowSize, "");
    if (wert.empty() && FuelleClient(cs)) {
        return CMDIChildWnd::PreCreateWindow(cs);
    }
    // Each number is read where the previous one stopped, and kept to what
    // a screen can hold: the profile may say anything.
    int zahlen[4] = {0, 0, 0, 0};
    const char* lesen = wert.empty() ? kVorgabeGroesse : wert.c_str();
    for (int& zahl : zahlen) {
        char* ende = nullptr;
        // If no number can be read, strtoll returns 0 and leaves the end at its start, so the
        // remaining numbers become 0 too.
        zahl = BegrenzteKoordinate(std::strtoll(lesen, &ende, 10));
        lesen = ende;
    }
    cs.x = zahlen[0];
    cs.y = zahlen[1];
    // Edges become a size here: "20 10 820 610" gives position (20, 10), width 800 and height 600.
    cs.cx = zahlen[2] - zahlen[0];
    cs.cy = zahlen[3] - zahlen[1];
    return CMDIChildWnd::PreCreateWindow(cs);
}

// Before any design window was closed there is no size to come back to: the
// first one fills the main window's client area instead of a small square
// in its corner.
bool CEditFrame::FuelleClient(CREATESTRUCT& cs) {
    CWnd* client = cs.hwndParent != nullptr ? CWnd::FromHandle(cs.hwndParent) : nullptr;
    if (client == nullptr || client->GetSafeHwnd() == nullptr) {
        return false;
    }
    CRect r;
    client->GetClientRect(&r);
    // One side below the limit is enough to refuse, and the structure is then left untouched for
    // the caller's default.
    if (r.Width() < kKleinsteFuellung || r.Height() < kKleinsteFuellung) {
        return false;
    }
    cs.x = 0;
    cs.y = 0;
    cs.cx = r.Width();
    cs.cy = r.Height();
    return true;
}

BOOL CEditFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (g_pFensterbau != nullptr) {
        m_pHLineal = g_pFensterbau(this, kIdLinealHorizontal, pContext);
        m_pVLineal = g_pFensterbau(this, kIdLinealVertikal, pContext);
        m_pEck = g_pFensterbau(this, kIdEckfenster, pContext);
        // With a maker installed all three windows are required; FALSE makes the creation of the
        // frame fail.
        if (m_pHLineal == nullptr || m_pVLineal == nullptr || m_pEck == nullptr) {
            return FALSE;
        }
    }
    // A context without a view class gives a frame with no view, which RecalcLayout allows for.
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr) {
        m_pView = dynamic_cast<CView*>(CreateView(pContext, kIdAnsicht));
        if (m_pView == nullptr) {
            return FALSE;
        }
        // FALSE sets the active view without notifying it.
        SetActiveView(m_pView, FALSE);
    }
    return TRUE;
}

void CEditFrame::RecalcLayout(BOOL) {
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    CRect r;
    GetClientRect(&r);
    // A visible ruler takes its thickness from the view's area. This comes first because the ruler
    // lengths below use the reduced rectangle.
    if (IsSichtbar(m_pHLineal)) {
        r.top = kLinealDicke;
    }
    if (IsSichtbar(m_pVLineal)) {
        r.left = kLinealDicke;
    }
    // Hidden rulers are moved as well, so they already have the right size when they are shown.
    if (m_pHLineal != nullptr && m_pHLineal->GetSafeHwnd() != nullptr) {
        m_pHLineal->MoveWindow(kLinealStart, 0, r.Width(), kLinealDicke, TRUE);
    }
    if (m_pVLineal != nullptr && m_pVLineal->GetSafeHwnd() != nullptr) {
        m_pVLineal->MoveWindow(0, kLinealStart, kLinealDicke, r.Height(), TRUE);
    }
    if (m_pEck != nullptr && m_pEck->GetSafeHwnd() != nullptr) {
        m_pEck->MoveWindow(0, 0, kLinealDicke, kLinealDicke, TRUE);
    }
    if (m_pView != nullptr && m_pView->GetSafeHwnd() != nullptr) {
        m_pView->MoveWindow(&r, TRUE);
    }
    InvalidateLineale(3);
}

void CEditFrame::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CMDIChildWnd::OnUpdateFrameTitle(bAddToTitle);
}

void CEditFrame::SavePlacement() {
    WINDOWPLACEMENT placement{};
    // Windows requires the length to be set before the call.
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(&placement)) {
        return;
    }
    // The normal position is the restored one even while the window is maximized, so the size to
    // come back to is not overwritten by the maximized size.
    const RECT& normal = placement.rcNormalPosition;
    // Four numbers of at most 11 characters, three spaces and the terminator need 48 bytes.
    char text[64];
    std::snprintf(text, sizeof(text), "%d %d %d %d", int(normal.left), int(normal.top),
                  int(normal.right), int(normal.bottom));
    WriteProfileString(kEinstellungen, kChildWindowSize, text);
    WriteProfileInt(kEinstellungen, kChildWindowMaximized,
                    placement.showCmd == SW_SHOWMAXIMIZED ? 1 : 0);
}

void CEditFrame::OnClose() {
    // Saved first, because the base class may destroy the window.
    SavePlacement();
    CMDIChildWnd::OnClose();
}

void CEditFrame::SetLinealMarken(int x, int y) {
    if (auto* lineal = dynamic_cast<CLinealFenster*>(m_pHLineal)) {
        lineal->SetMarke(x);
    }
    if (auto* lineal = dynamic_cast<CLinealFenster*>(m_pVLineal)) {
        lineal->SetMarke(y);
    }
    // Kept even when there are no rulers, since OnUpdatePosition shows these values.
    m_nX = x;
    m_nY = y;
}

void CEditFrame::InvalidateLineale(int flags) {
    // Bit 1 stands for the horizontal ruler and bit 2 for the vertical one, so 3 repaints both;
    // hidden rulers are skipped.
    if ((flags & 1) && IsSichtbar(m_pHLineal)) {
        m_pHLineal->Invalidate(TRUE);
    }
    if ((flags & 2) && IsSichtbar(m_pVLineal)) {
        m_pVLineal->Invalidate(TRUE);
    }
}

CWnd* CEditFrame::GetLineal(BOOL horizontal) {
    CWnd* lineal = horizontal ? m_pHLineal : m_pVLineal;
    // A hidden ruler is reported as null, the same as a missing one.
    return IsSichtbar(lineal) ? lineal : nullptr;
}

void CEditFrame::ReplaceMenu(HMENU oldMenu, HMENU newMenu) {
    // Both members may hold the same handle, so each is tested on its own. The old menu is not
    // destroyed here.
    if (m_hMenuDefault == oldMenu) {
        m_hMenuDefault = newMenu;
    }
    if (m_hMenuShared == oldMenu) {
        m_hMenuShared = newMenu;
    }
}

void CEditFrame::OnLineal() {
    for (CWnd* wnd : {m_pHLineal, m_pVLineal, m_pEck}) {
        if (wnd != nullptr && wnd->GetSafeHwnd() != nullptr) {
            // Each window toggles by its own state, and the layout afterwards gives the freed
            // space to the view or takes it back.
            wnd->ShowWindow(IsSichtbar(wnd) ? SW_HIDE : SW_SHOW);
        }
    }
    RecalcLayout(TRUE);
}

void CEditFrame::OnUpdateLineal(CCmdUI* pCmdUI) {
    // The check mark needs both rulers; the corner window does not count.
    pCmdUI->SetCheck(IsSichtbar(m_pHLineal) && IsSichtbar(m_pVLineal) ? 1 : 0);
}

CString CEditFrame::FormatPosition(int x, int y) {
    char text[64];
    // The values are tenths, padded to five characters: 1234 and -56 give "X: 123.4 Y: -5.6" and
    // three trailing blanks.
    std::snprintf(text, sizeof(text), "X: %5.1f Y:%5.1f   ", x / 10.0, y / 10.0);
    return CString(text);
}

void CEditFrame::OnUpdatePosition(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(FormatPosition(m_nX, m_nY));
}

BOOL CEditFrame::IsLinealFenster(HWND wnd) const {
    for (CWnd* fenster : {m_pHLineal, m_pVLineal, m_pEck}) {
        // The null test on wnd matters: a pane whose window does not exist has a null handle and
        // would otherwise match a null argument.
        if (fenster != nullptr && wnd != nullptr && fenster->m_hWnd == wnd) {
            return TRUE;
        }
    }
    return FALSE;
}
