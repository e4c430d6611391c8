// The frame's context help (the main tool bar's question mark): the pointer
// shows the help cursor, and the next left click names what it lands on
// instead of acting on it: a bar button its command's topic, any other
// window its control's topic. Escape or the right button leave the mode
// without help.

#include "app/MainFrame.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/bars/ToolBar.h"

namespace {

// The topic of a left click at the client point of the window.
DWORD_PTR KontexthilfeThema(HWND fenster, CPoint punkt) {
    CWnd* wnd = CWnd::FromHandlePermanent(fenster);
    if (auto* leiste = dynamic_cast<CToolBar*>(wnd)) {
        const int knopf = leiste->HitTest(punkt);
        if (knopf >= 0) {
            UINT id = 0;
            UINT style = 0;
            int bild = 0;
            leiste->GetButtonInfo(knopf, id, style, bild);
            if (id != 0 && (style & TBBS_SEPARATOR) == 0) {
                return HID_BASE_COMMAND + id;
            }
        }
    }
    return HID_BASE_CONTROL + (wnd != nullptr ? DWORD_PTR(UINT(wnd->GetDlgCtrlID())) : 0);
}

}  // namespace

void CMainFrame::OnContextHelp() {
    m_bKontexthilfe = true;
    ::SetCursor(::LoadCursor(nullptr, IDC_HELP));
}

void CMainFrame::BeendeKontexthilfe() {
    m_bKontexthilfe = false;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg) {
    if (m_bKontexthilfe && pMsg != nullptr && BeantworteKontexthilfe(*pMsg)) {
        return TRUE;
    }
    return CMDIFrameWnd::PreTranslateMessage(pMsg);
}

// True when the message belongs to the help mode and goes no further.
bool CMainFrame::BeantworteKontexthilfe(const MSG& msg) {
    switch (msg.message) {
        case WM_MOUSEMOVE:
            ::SetCursor(::LoadCursor(nullptr, IDC_HELP));
            return true;
        case WM_LBUTTONDOWN: {
            const DWORD_PTR thema =
                KontexthilfeThema(msg.hwnd, CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)));
            BeendeKontexthilfe();
            if (CWinApp* app = AfxGetApp()) {
                app->WinHelp(thema, HELP_CONTEXT);
            }
            return true;
        }
        case WM_RBUTTONDOWN:
            BeendeKontexthilfe();
            return true;
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            return true;
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE) {
                BeendeKontexthilfe();
                return true;
            }
            return false;
        default:
            return false;
    }
}
