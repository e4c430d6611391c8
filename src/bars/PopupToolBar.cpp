/*
 * Runs tool bars that float from the start, parked off screen until PopupAt moves and shows them.
 * CreateFloating has to succeed first. m_ptPopup remembers the opening point, with (0, 0) meaning
 * not popped up, and all popups share one hide handler.
 */
#include "bars/DockToolBar.h"

BEGIN_MESSAGE_MAP(CPopupToolBar, CDockToolBar)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// Where a popup waits until it pops up: beyond any screen.
constexpr int kParkedAt = 15000;
constexpr int kPopupBorder = 2;
// Tool tips, fly-by and fixed size, and the bars' own floating bit.
constexpr DWORD kPopupBarStyle = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_FIXED | CBRS_FLOATING;

CPopupToolBar::HidePopupsHandler g_hidePopups = nullptr;

}  // namespace

void ResetPopupToolBarForTests() {
    g_hidePopups = nullptr;
}

void CPopupToolBar::SetHidePopupsHandler(HidePopupsHandler handler) {
    g_hidePopups = handler;
}

BOOL CPopupToolBar::CreateFloating(CFrameWnd* pParent, UINT nID) {
    if (pParent == nullptr || !CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, nID)) {
        return FALSE;
    }
    SetBorders(kPopupBorder, kPopupBorder, kPopupBorder, kPopupBorder);
    SetBarStyle(GetBarStyle() | kPopupBarStyle);
    // No side is allowed for docking, so the bar stays floating when dragged.
    EnableDocking(0);
    pParent->FloatControlBar(this, CPoint(kParkedAt, kParkedAt), CBRS_ALIGN_TOP);
    m_bDockedBorders = 1;
    return TRUE;
}

void CPopupToolBar::PopupAt(int x, int y) {
    FloatAt(x, y);
    m_ptPopup = CPoint(x, y);
    ShowBar(SW_SHOW);
    RecalcFloatingFrame();
}

void CPopupToolBar::HidePopup() {
    if (m_placement.HasPosition()) {
        ApplyPlacement(m_placement);
    }
    // Back to the "not popped up" mark, so that IsMovedByUser answers false while the bar is
    // hidden.
    m_ptPopup = CPoint(0, 0);
    ShowBar(SW_HIDE);
}

bool CPopupToolBar::IsMovedByUser() const {
    if (m_ptPopup == CPoint(0, 0)) {
        return false;
    }
    CRect rect;
    // While floating, the bar sits inside a frame window, and that frame is what a drag moves:
    // opened at (300, 200) and now at (320, 200) counts as moved.
    if (CFrameWnd* frame = GetFloatingFrameOf(*this)) {
        frame->GetWindowRect(&rect);
    } else {
        GetWindowRect(&rect);
    }
    return rect.TopLeft() != m_ptPopup;
}

void CPopupToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
    // The base class finishes the release before the handler runs, which happens wherever on the
    // bar the button was let go.
    CDockToolBar::OnLButtonUp(nFlags, point);
    if (g_hidePopups != nullptr) {
        g_hidePopups();
    }
}
