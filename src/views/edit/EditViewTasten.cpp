// The design view's keys and timers: each goes to the tool of the current
// mode, the arrows with Shift as a move by the repeat count first.

#include "views/edit/EditView.h"

#include "model/EingabeKontext.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "views/basis/MausWerkzeug.h"

namespace {

// The previous-state bit of a key message's flags: an auto-repeat.
constexpr UINT kWiederholung = 0x4000;

// Reads the key's state at the moment of the call, not at the time the message was queued. The
// mask keeps only the "is down" bit.
bool ShiftGehalten() {
    return (::GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}

}  // namespace

// Shared by press and release of Shift and Ctrl, so that the cursor and the element under input
// are refreshed on both.
void CEdit_View::ModifikatorGeaendert() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->SetCursor(this);
    }
    if (CEingabeKontext* kontext = GetEingabeKontext()) {
        kontext->InvalidateElement();
    }
}

void CEdit_View::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    // The stitch-out window takes its keys first.
    if (m_pStickAblauf && m_pStickAblauf->HandleKey(nChar)) {
        return;
    }
    CMausWerkzeug* tool = GetCurrentTool();
    if (tool == nullptr) {
        CVuqView::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // Windows can fold several repeats into one message: Shift+Left with a count of 3 becomes one
    // move by (-3, 0). The plain arrow calls below run once whatever the count is.
    const float n = float(nRepCnt);
    switch (nChar) {
    case VK_SHIFT:
    case VK_CONTROL:
        // A held key keeps sending messages; only the first one passes, otherwise the element
        // would be invalidated over and over.
        if ((nFlags & kWiederholung) == 0 && !IsZeichnungsModus(false)) {
            ModifikatorGeaendert();
        }
        return;
    case VK_PRIOR:
        tool->OnPageUp(this);
        return;
    case VK_NEXT:
        tool->OnPageDown(this);
        return;
    case VK_HOME:
        // Home and End share the tool's left and right methods with the arrows; the TRUE flag
        // tells them apart.
        tool->OnKeyLeft(this, TRUE);
        return;
    case VK_END:
        tool->OnKeyRight(this, TRUE);
        return;
    case VK_LEFT:
        // Nudge is tried only with Shift held. If the tool declines it by returning false, the key
        // acts as a plain arrow.
        if (!ShiftGehalten() || !tool->Nudge(this, CFloatVect(-n, 0))) {
            tool->OnKeyLeft(this, FALSE);
        }
        return;
    case VK_RIGHT:
        if (!ShiftGehalten() || !tool->Nudge(this, CFloatVect(n, 0))) {
            tool->OnKeyRight(this, FALSE);
        }
        return;
    case VK_UP:
        // Up is positive y here, so the Down key passes -n.
        if (!ShiftGehalten() || !tool->Nudge(this, CFloatVect(0, n))) {
            tool->OnKeyUp(this, 0);
        }
        return;
    case VK_DOWN:
        if (!ShiftGehalten() || !tool->Nudge(this, CFloatVect(0, -n))) {
            tool->OnKeyDown(this, 0);
        }
        return;
    case VK_DELETE:
        tool->Delete(this, FALSE);
        return;
    default:
        CVuqView::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
}

// Needs no repeat test, since a release is reported once. The base class gets every release, while
// OnKeyDown keeps Shift and Ctrl to itself when there is a tool.
void CEdit_View::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if ((nChar == VK_SHIFT || nChar == VK_CONTROL) && !IsZeichnungsModus(false)) {
        ModifikatorGeaendert();
    }
    CVuqView::OnKeyUp(nChar, nRepCnt, nFlags);
}

// The base class sees a character only if there is no tool or the tool did not take it.
void CEdit_View::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CMausWerkzeug* tool = GetCurrentTool();
    if (tool == nullptr || !tool->OnChar(this, nChar)) {
        CVuqView::OnChar(nChar, nRepCnt, nFlags);
    }
}

LRESULT CEdit_View::OnImeChar(WPARAM wParam, LPARAM /*lParam*/) {
    // Single-byte characters come back as WM_CHAR from the default handling.
    if ((wParam & 0xFF00) == 0) {
        return Default();
    }
    // A character with a high byte goes to the tool whole, in one call. Returning 0 without the
    // default handling keeps it from arriving a second time through OnChar.
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->OnChar(this, UINT(wParam));
    }
    return 0;
}

void CEdit_View::OnLoeschen() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Delete(this, FALSE);
    }
}

void CEdit_View::AktualisiereStichliste() {
    // An element under input of another kind than raw stitches has no
    // stitches to list yet.
    CEingabeKontext* kontext = GetEingabeKontext();
    // Raw stitch input (kEingabeManuell) does not count as pending here, so its list is refreshed
    // while the element is still being entered.
    const bool inEingabe = kontext != nullptr && kontext->GetCurrentObject() != nullptr &&
                           kontext->GetEingabeArtFeld() != kEingabeManuell;
    if (!inEingabe) {
        MeldeStichliste();
    }
    // The bars are told even when the stitch list was skipped.
    if (const RahmenMelder& melder = GetRahmenMelder(); melder.leisten != nullptr) {
        melder.leisten();
    }
}

void CEdit_View::OnTimer(UINT_PTR nIDEvent) {
    // This timer fires once: it is killed and its id cleared after the update. An id of 0 means
    // none is pending.
    if (m_nHinweisTimer != 0 && nIDEvent == m_nHinweisTimer) {
        AktualisiereStichliste();
        KillTimer(m_nHinweisTimer);
        m_nHinweisTimer = 0;
        return;
    }
    // GetFocus returns null when no window of this thread has the focus, so the view does not take
    // it from a sibling window.
    if (::GetFocus() == nullptr) {
        SetFocus();
    }
    CMausWerkzeug* tool = GetCurrentTool();
    if (nIDEvent == kAutoScrollTimerId && tool != nullptr) {
        tool->OnAutoScrollTimer(this);
    } else if (nIDEvent != 0 && nIDEvent == GetTimerA() && tool != nullptr) {
        // The test against 0 keeps an unset tool timer from matching. Without a tool, both kinds
        // of timer end up in the base class.
        tool->OnToolTimer(this);
    } else {
        CVuqView::OnTimer(nIDEvent);
    }
}
