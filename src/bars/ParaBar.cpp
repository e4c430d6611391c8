/*
 * Turns notices from the edit boxes into commands for the main window and holds one saved
 * placement for switching bars. Each notice brings the control id in wParam and goes through
 * ForwardToMainWindow; Escape and Enter then move the focus to the active view, after the command
 * has been handled. SaveBarPosition fills m_position, which RestoreBarPosition later applies to
 * whichever bar it is given.
 */
#include "bars/ParaBar.h"

#include "controls/ControlNotices.h"
#include "platform/ui/app/WinApp.h"
#include "views/ActiveView.h"

// The run-time class names the class library's tool bar as its base.
IMPLEMENT_DYNAMIC(CParaBar, CToolBar)

BEGIN_MESSAGE_MAP(CParaBar, CBasisToolBar)
    ON_MESSAGE(UM_CTRL_ESCAPE, &CParaBar::OnEditEscape)
    ON_MESSAGE(UM_CTRL_ENTER, &CParaBar::OnEditEnter)
    ON_MESSAGE(UM_CTRL_FOCUS_LOST, &CParaBar::OnEditFocusLost)
    ON_MESSAGE(UM_TAB_STEP, &CParaBar::OnEditTabStep)
END_MESSAGE_MAP()

BOOL CParaBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (m_hWnd == nullptr || !IsWindowVisible()) {
        return FALSE;
    }
    return CBasisToolBar::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CParaBar::AddControl(CWnd*) {}

bool CParaBar::SetSlotWidth(UINT nID, int width) {
    // For a separator the class library keeps the width in the field that holds a button's image,
    // so one routine serves both setters.
    return SetSlotImage(nID, width);
}

BOOL CParaBar::SetButtonImage(UINT nID, int nImage) {
    return SetSlotImage(nID, nImage) ? TRUE : FALSE;
}

bool CParaBar::SetSlotImage(UINT nID, int image) {
    const int index = CommandToIndex(nID);
    if (index < 0) {
        return false;
    }
    UINT id = 0;
    UINT style = 0;
    int current = 0;
    GetButtonInfo(index, id, style, current);
    if (current != image) {
        SetButtonInfo(index, id, style, image);
    }
    return true;
}

// The main window routes the command to the handler of the control's id;
// the notification code says whether the value was confirmed, cancelled or
// left.
void CParaBar::ForwardToMainWindow(UINT message, WPARAM controlId) {
    if (GetParent() == nullptr) {
        return;
    }
    if (CWnd* main = AfxGetMainWnd()) {
        // The low word carries the control id and the high word the notice, like a control's own
        // notification; lParam is the bar's window, not the box's.
        main->SendMessage(WM_COMMAND, MAKEWPARAM(LOWORD(controlId), WORD(message)),
                          reinterpret_cast<LPARAM>(m_hWnd));
    }
}

LRESULT CParaBar::OnEditEscape(WPARAM wParam, LPARAM) {
    ForwardToMainWindow(UM_CTRL_ESCAPE, wParam);
    SetFocusToActiveView();
    return 0;
}

LRESULT CParaBar::OnEditEnter(WPARAM wParam, LPARAM) {
    ForwardToMainWindow(UM_CTRL_ENTER, wParam);
    SetFocusToActiveView();
    return 0;
}

// The focus is left alone here: it is already moving to another window, and setting it would pull
// it back from there.
LRESULT CParaBar::OnEditFocusLost(WPARAM wParam, LPARAM) {
    ForwardToMainWindow(UM_CTRL_FOCUS_LOST, wParam);
    return 0;
}

LRESULT CParaBar::OnEditTabStep(WPARAM wParam, LPARAM) {
    ForwardToMainWindow(UM_TAB_STEP, wParam);
    return 0;
}

void CParaBar::ShowBar(CControlBar* pBar, int nCmdShow) {
    if (pBar != nullptr) {
        ShowBarWindow(*pBar, nCmdShow, false);
    }
}

void CParaBar::SaveBarPosition(CControlBar* pBar) {
    // Reset comes first so that a null bar clears the earlier placement instead of keeping it.
    m_position.Reset();
    if (pBar != nullptr) {
        m_position = CaptureBarPlacement(*pBar);
    }
}

void CParaBar::RestoreBarPosition(CControlBar* pBar) {
    if (pBar != nullptr) {
        ApplyBarPlacement(*pBar, m_position);
    }
}
