// The keyboard of a dialog: every key first goes to the focused control's
// WM_GETDLGCODE; what the control does not want, the dialog uses to move
// the focus, press the default button or cancel.

#include "platform/ui/Input.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/dialogs/Dialog.h"

#include <cctype>

namespace {

// With a message the control learns the key, so its answer may differ from key to key; with
// nullptr it is only asked what kind of control it is. No control gives 0, which claims no key at
// all.
UINT DialogCodeOf(HWND control, const MSG* msg) {
    return control != nullptr
               ? UINT(::SendMessage(control, WM_GETDLGCODE, msg != nullptr ? msg->wParam : 0,
                                    reinterpret_cast<LPARAM>(msg)))
               : 0;
}

bool ShiftDown() {
    // The high bit says the key is held; the low bit is only the toggle state.
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

// The mnemonic character of a text ("&Ja" has 'j'), or 0.
char MnemonicOf(const CString& text) {
    const std::string& raw = text.str();
    // Comparing i + 1 with the size ends the loop before a trailing '&' and keeps an empty text
    // from wrapping below zero.
    for (size_t i = 0; i + 1 < raw.size(); ++i) {
        if (raw[i] == '&') {
            if (raw[i + 1] == '&') {
                // "&&" shows a plain ampersand, so both characters are skipped: "A&&B &Cut" gives
                // 'c', not 'b'.
                ++i;
                continue;
            }
            // tolower() needs a non-negative value, and ANSI letters above 0x7F are negative in a
            // signed char.
            return char(std::tolower(static_cast<unsigned char>(raw[i + 1])));
        }
    }
    return 0;
}

}  // namespace

// Sends the command a click would send. A disabled button swallows it, but an id without a control
// still goes out with a null handle, so Escape reaches a dialog that has no Cancel button.
void CDialog::PressButton(int id) {
    CWnd* button = GetDlgItem(id);
    if (button != nullptr && !button->IsWindowEnabled()) {
        return;
    }
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(SafeHwnd(button)));
}

// Takes the first enabled, visible direct child whose text has the mnemonic; later duplicates are
// not reached.
bool CDialog::ChooseByMnemonic(char key) {
    key = char(std::tolower(static_cast<unsigned char>(key)));
    CWnd* focus = CWnd::GetFocus();
    for (HWND child : ui::ChildrenOf(m_hWnd)) {
        CWnd* item = CWnd::FromHandle(child);
        const ui::WindowRecord* r = ui::Lookup(child);
        if (item == nullptr || r == nullptr || (r->style & WS_DISABLED) != 0 || r->widget.isNull() ||
            r->widget->isHidden()) {
            continue;
        }
        CString text;
        item->GetWindowText(text);
        if (MnemonicOf(text) != key) {
            continue;
        }
        // The order of the tests matters: a push button may report DLGC_BUTTON together with its
        // push button code, and would then be focused first instead of just pressed.
        const UINT code = DialogCodeOf(child, nullptr);
        if ((code & DLGC_STATIC) != 0) {
            // A label's mnemonic goes to the control after it.
            GotoDlgCtrl(GetNextDlgTabItem(item));
        } else if ((code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0) {
            PressButton(item->GetDlgCtrlID());
        } else if ((code & DLGC_BUTTON) != 0) {
            GotoDlgCtrl(item);
            item->SendMessage(BM_CLICK);
        } else {
            GotoDlgCtrl(item);
        }
        (void)focus;
        return true;
    }
    return false;
}

bool CDialog::NavigateByKey(LPMSG lpMsg) {
    const HWND control = lpMsg->hwnd;
    const UINT code = DialogCodeOf(control, lpMsg);
    // Returning false hands the key back, so a control that wants all keys gets even Tab and
    // Escape.
    if ((code & DLGC_WANTALLKEYS) != 0) {
        return false;
    }
    CWnd* current = CWnd::FromHandle(control);
    switch (lpMsg->wParam) {
    case VK_TAB:
        if ((code & DLGC_WANTTAB) != 0) {
            return false;
        }
        GotoDlgCtrl(GetNextDlgTabItem(current, ShiftDown() ? TRUE : FALSE));
        return true;
    case VK_RETURN: {
        // A focused push button takes Enter for itself; only from other controls does it go to the
        // default button.
        if ((code & DLGC_DEFPUSHBUTTON) != 0 || (code & DLGC_UNDEFPUSHBUTTON) != 0) {
            PressButton(current->GetDlgCtrlID());
            return true;
        }
        const DWORD def = GetDefID();
        // GetDefID() packs DC_HASDEFID in the high word and the id in the low word; without that
        // mark Enter means IDOK.
        PressButton(HIWORD(def) == DC_HASDEFID ? int(LOWORD(def)) : IDOK);
        return true;
    }
    case VK_ESCAPE:
        PressButton(IDCANCEL);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if ((code & DLGC_WANTARROWS) != 0) {
            return false;
        }
        const BOOL previous = lpMsg->wParam == VK_LEFT || lpMsg->wParam == VK_UP;
        CWnd* next = GetNextDlgGroupItem(current, previous);
        // The group search comes back to the control itself when no other member can be reached.
        // The key still counts as used, so the control does not see it.
        if (next == nullptr || next == current) {
            return true;
        }
        GotoDlgCtrl(next);
        // An automatic radio button is chosen by moving onto it.
        if ((DialogCodeOf(next->m_hWnd, nullptr) & DLGC_RADIOBUTTON) != 0 &&
            (next->GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
            next->SendMessage(BM_CLICK);
        }
        return true;
    }
    default:
        return false;
    }
}

BOOL CDialog::IsDialogMessage(LPMSG lpMsg) {
    if (lpMsg == nullptr || m_hWnd == nullptr || (lpMsg->hwnd != m_hWnd && !IsChild(CWnd::FromHandle(lpMsg->hwnd)))) {
        return FALSE;
    }
    switch (lpMsg->message) {
    case WM_KEYDOWN:
        return NavigateByKey(lpMsg) ? TRUE : FALSE;
    case WM_CHAR: {
        const UINT code = DialogCodeOf(lpMsg->hwnd, lpMsg);
        if ((code & DLGC_WANTALLKEYS) != 0) {
            return FALSE;
        }
        // The characters of the keys the dialog used are not typed.
        if (lpMsg->wParam == '\t') {
            return (code & DLGC_WANTTAB) != 0 ? FALSE : TRUE;
        }
        if (lpMsg->wParam == '\r' || lpMsg->wParam == 0x1B) {
            return TRUE;
        }
        // Without Alt a letter is a mnemonic only where the focused control takes no characters.
        // Space and control characters are left to the control.
        if ((code & DLGC_WANTCHARS) == 0 && lpMsg->wParam > 0x20) {
            return ChooseByMnemonic(char(lpMsg->wParam)) ? TRUE : FALSE;
        }
        return FALSE;
    }
    case WM_SYSCHAR:
        // With Alt held the control's dialog code is not asked, so mnemonics work from an edit
        // field too.
        return ChooseByMnemonic(char(lpMsg->wParam)) ? TRUE : FALSE;
    default:
        return FALSE;
    }
}
