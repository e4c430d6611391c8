/*
 * Turns keys, focus changes and hovering in an edit into messages to its parent. WindowProc sorts
 * the input: Tab, Up and Down go to Navigate, Enter and Escape straight to the parent, and other
 * characters through the optional filter to the base edit. Focus and cursor messages share one
 * remembered control id, so a field is not reported as entered again until another field is
 * entered or a focus loss clears the id.
 */
#include "controls/KeyNavEdit.h"

#include "controls/ControlNotices.h"
#include "platform/ui/Input.h"

namespace {

// The last field reported as entered (0: none), shared by all fields.
UINT g_nLastEntered = 0;

}  // namespace

void CKeyNavEdit::ResetForTests() {
    g_nLastEntered = 0;
}

void CKeyNavEdit::SendParent(UINT message, LPARAM lParam) {
    if (CWnd* parent = GetParent(); parent != nullptr) {
        parent->SendMessage(message, message == UM_CTRL_LEFT ? 0 : WPARAM(GetDlgCtrlID()), lParam);
    }
}

void CKeyNavEdit::ReportEntered() {
    if (UINT(GetDlgCtrlID()) != g_nLastEntered) {
        // Stored before sending: SendMessage returns only after the parent has handled it, and
        // messages arriving meanwhile must not report the same field again.
        g_nLastEntered = UINT(GetDlgCtrlID());
        SendParent(UM_CTRL_ENTERED);
    }
}

void CKeyNavEdit::Navigate(BOOL previous) {
    CWnd* parent = GetParent();
    if (parent == nullptr) {
        return;
    }
    // The target is looked up before the parent is asked, so it reflects the focus as it was at
    // the key press.
    CWnd* item = parent->GetNextDlgTabItem(CWnd::GetFocus(), previous);
    if (!m_bOwnNavigation) {
        SendParent(UM_NAVIGATE, previous ? 1 : 0);
        // The parent may take over the moving while it handles the request.
        if (!m_bOwnNavigation) {
            return;
        }
    }
    if (item != nullptr) {
        item->SetFocus();
    }
}

LRESULT CKeyNavEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETDLGCODE:
            // Without this the dialog manager would keep Tab, Enter and Escape for itself, and the
            // cases below would not see them.
            return DLGC_WANTALLKEYS;
        case WM_CHAR:
            switch (wParam) {
                case '\t':
                    Navigate(GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE);
                    return 0;
                case '\r':
                    SendParent(UM_NAV_ENTER);
                    return 0;
                case 0x1B:
                    SendParent(UM_CTRL_ESCAPE);
                    return 0;
                default:
                    // Control characters such as backspace reach the filter as well, so it must
                    // let them in for editing to work.
                    if (m_bFilterFirst && m_pFilter != nullptr &&
                        !m_pFilter(UINT(wParam), UINT(lParam & 0xFFFF), UINT(lParam >> 16), this)) {
                        return 0;
                    }
                    break;
            }
            break;
        case WM_KEYDOWN:
            if (wParam == VK_UP || wParam == VK_DOWN) {
                Navigate(wParam == VK_UP ? TRUE : FALSE);
                return 0;
            }
            break;
        case WM_SETFOCUS: {
            ReportEntered();
            const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
            if (m_bSelectAllOnFocus) {
                SetSel(0, -1);
            }
            SendParent(UM_NAV_FOCUS_GAINED, LPARAM(wParam));
            return result;
        }
        case WM_KILLFOCUS: {
            g_nLastEntered = 0;
            // Sent before the base edit handles the loss, with 0 in place of the control id;
            // UM_NAV_FOCUS_LOST follows afterwards with the id.
            SendParent(UM_CTRL_LEFT);
            const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
            SendParent(UM_NAV_FOCUS_LOST, LPARAM(wParam));
            return result;
        }
        case WM_SETCURSOR:
            ReportEntered();
            break;
        default:
            break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}
