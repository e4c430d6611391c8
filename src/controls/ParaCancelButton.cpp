#include "controls/ParaCancelButton.h"

#include "controls/ParaEditCheck.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"

namespace {

// Posted to the button itself on the release: the focus goes back once the
// click has reached the button. Given back at once, it would leave the
// pressed button before the release does, and a button that loses the focus
// while pressed forgets the press, so the click would never come.
constexpr UINT kFokusZurueck = WM_APP + 0x1C2;

}  // namespace

LRESULT CParaCancelButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_LBUTTONDOWN:
            m_bSavedCheck = IsParaEditCheck();
            ClearParaEditCheck();
            paraedit::g_bCancelMouseDown = TRUE;
            m_bMouseHeld = TRUE;
            break;
        case WM_SETFOCUS:
            if (m_bSavedCheck && paraedit::g_bCancelMouseDown) {
                SetParaEditCheck();
            }
            paraedit::g_hCancelPrevFocus = reinterpret_cast<HWND>(wParam);
            paraedit::g_bCancelMouseDown = FALSE;
            break;
        case WM_LBUTTONUP: {
            const LRESULT result = CButton::WindowProc(message, wParam, lParam);
            m_bMouseHeld = FALSE;
            PostMessage(kFokusZurueck);
            return result;
        }
        case kFokusZurueck:
            if (paraedit::g_hCancelPrevFocus != nullptr &&
                ::IsWindow(paraedit::g_hCancelPrevFocus)) {
                ::SetFocus(paraedit::g_hCancelPrevFocus);
            }
            return 0;
        case WM_KEYDOWN: {
            if (m_bMouseHeld) {
                if (CWnd* parent = GetParent(); parent != nullptr) {
                    parent->SendMessage(WM_COMMAND, IDCANCEL, 0);
                }
            }
            const LRESULT result = CButton::WindowProc(message, wParam, lParam);
            if (wParam == VK_TAB && m_hWnd != nullptr) {
                if (CWnd* parent = GetParent(); parent != nullptr) {
                    if (CWnd* item = parent->GetNextDlgTabItem(this, GetKeyState(VK_SHIFT) < 0);
                        item != nullptr) {
                        item->SetFocus();
                    }
                }
            }
            return result;
        }
        case WM_GETDLGCODE:
            return DLGC_WANTALLKEYS;
        default:
            break;
    }
    return CButton::WindowProc(message, wParam, lParam);
}
