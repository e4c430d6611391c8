// The template view's keys, characters, caret timer and clipboard commands:
// the view only forwards them to the current tool (the monogram text tool
// types, moves the caret and blinks it).

#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"
#include "views/edit/EditView.h"
#include "views/schablone/SchabloneView.h"

namespace {

// The previous-state bit of a key message's flags: an auto-repeat.
constexpr UINT kSchabloneTasteWiederholung = 0x4000;

}  // namespace

// Runs on both the press and the release of Shift or Ctrl, so the cursor can follow the key's
// state. The rubber band is refreshed even when there is no tool.
void CSchabloneView::ModifikatorGeaendert() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->SetCursor(this);
    }
    RefreshGummiband();
}

// Nothing is passed on to the base class here, unlike in OnKeyUp and OnChar. Keys without a case
// are left alone, as typed text arrives through OnChar.
void CSchabloneView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT nFlags) {
    CMausWerkzeug* tool = GetCurrentTool();
    if (tool == nullptr) {
        return;
    }
    switch (nChar) {
    case VK_SHIFT:
    case VK_CONTROL:
        // Held down, the key repeats: the tool hears of it once.
        if ((nFlags & kSchabloneTasteWiederholung) == 0) {
            ModifikatorGeaendert();
        }
        break;
    case VK_LEFT:
        tool->OnKeyLeft(this, FALSE);
        break;
    // Home and End share the handlers of the arrow keys; TRUE is what tells them apart.
    case VK_HOME:
        tool->OnKeyLeft(this, TRUE);
        break;
    case VK_RIGHT:
        tool->OnKeyRight(this, FALSE);
        break;
    case VK_END:
        tool->OnKeyRight(this, TRUE);
        break;
    case VK_UP:
        tool->OnKeyUp(this, 0);
        break;
    case VK_DOWN:
        tool->OnKeyDown(this, 0);
        break;
    case VK_PRIOR:
        tool->OnPageUp(this);
        break;
    case VK_NEXT:
        tool->OnPageDown(this);
        break;
    case VK_DELETE:
        tool->Delete(this, FALSE);
        break;
    default:
        break;
    }
}

void CSchabloneView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar == VK_SHIFT || nChar == VK_CONTROL) {
        ModifikatorGeaendert();
    }
    CVuqView::OnKeyUp(nChar, nRepCnt, nFlags);
}

// The base class gets the character only if there is no tool or the tool returns false for it.
void CSchabloneView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CMausWerkzeug* tool = GetCurrentTool();
    if (tool == nullptr || !tool->OnChar(this, nChar)) {
        CVuqView::OnChar(nChar, nRepCnt, nFlags);
    }
}

// A wParam of 0x82A0 goes to the tool as one code, and returning 0 without DefWindowProc keeps it
// from being split into two WM_CHAR messages. With 0x0041 the high byte is zero, so DefWindowProc
// makes a WM_CHAR of it, which reaches OnChar.
LRESULT CSchabloneView::OnImeChar(WPARAM wParam, LPARAM lParam) {
    // A double-byte character (a lead byte in the high byte) is typed as one.
    if ((wParam & 0xFF00) != 0) {
        if (CMausWerkzeug* tool = GetCurrentTool()) {
            tool->OnChar(this, UINT(wParam));
        }
        return 0;
    }
    return DefWindowProc(WM_IME_CHAR, wParam, lParam);
}

// A 0 in m_nCaretTimer means that no timer runs, so repeated calls start just one. If SetTimer
// fails it returns 0, and a later call tries again.
void CSchabloneView::StartCaretTimer() {
    if (m_nCaretTimer == 0 && m_hWnd != nullptr) {
        m_nCaretTimer = SetTimer(kCaretTimerId, kCaretTakt);
    }
}

void CSchabloneView::KillCaretTimer() {
    if (m_nCaretTimer != 0) {
        KillTimer(m_nCaretTimer);
        m_nCaretTimer = 0;
    }
}

// The caret tick ends here even without a tool; other timers go to the base class.
void CSchabloneView::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kCaretTimerId) {
        if (CMausWerkzeug* tool = GetCurrentTool()) {
            tool->OnToolTimer(this);
        }
        return;
    }
    CVuqView::OnTimer(nIDEvent);
}

void CSchabloneView::OnAusschneiden() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Delete(this, TRUE);
    }
}

// Without a tool the command is disabled; otherwise the tool's CanCut decides.
void CSchabloneView::OnUpdateAusschneiden(CCmdUI* pCmdUI) {
    CMausWerkzeug* tool = GetCurrentTool();
    pCmdUI->Enable(tool != nullptr && tool->CanCut(this));
}

void CSchabloneView::OnKopieren() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Copy(this);
    }
}

void CSchabloneView::OnUpdateKopieren(CCmdUI* pCmdUI) {
    CMausWerkzeug* tool = GetCurrentTool();
    pCmdUI->Enable(tool != nullptr && tool->CanCopy(this));
}

void CSchabloneView::OnEinfuegen() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Paste(this, FALSE);
    }
}

void CSchabloneView::OnUpdateEinfuegen(CCmdUI* pCmdUI) {
    CMausWerkzeug* tool = GetCurrentTool();
    pCmdUI->Enable(tool != nullptr && tool->CanPaste(this));
}

// The same call as for the Delete key; cutting differs from it only by passing TRUE.
void CSchabloneView::OnLoeschen() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Delete(this, FALSE);
    }
}
