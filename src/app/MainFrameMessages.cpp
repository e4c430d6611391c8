// The main frame's messages, its timer, the commands it handles itself and
// the storing of its placement and bar layout when it closes.

#include "app/MainFrame.h"
#include "shell/handshake/QemHandshake.h"
#include "views/ActiveView.h"
#include "views/alphabet/AlphEditView.h"

#include "app/ProgrammResourcen.h"
#include "app/QuilletApp.h"
#include "dialogs/ringbuffer/RingbufferWnd.h"
#include "dialogs/ringbuffer/RingbufferWnd.h"
#include "platform/core/Profile.h"
#include "platform/ui/Atoms.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/bars/DockState.h"
#include "views/basis/VuqView.h"

namespace {

// The registered numbers the message table answers (0 until the first
// frame registers them).
UINT s_kestoBackHwnd = 0;
UINT s_openFileMessage = 0;
UINT s_requestMessage = 0;
// The machine-control program's window, once it announced itself.
HWND s_maschinenFenster = nullptr;

constexpr LRESULT kKestoAntwort = 100;
constexpr int kMaxDateiname = 259;
constexpr int kBarSektionen = 100;

}  // namespace

UINT GetKestoBackHwndMessage() {
    return s_kestoBackHwnd;
}

void ResetMaschinenFenster() {
    s_maschinenFenster = nullptr;
}

HWND CMainFrame::GetMaschinenFenster() const {
    return s_maschinenFenster;
}

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_MESSAGE(WM_SYSCOLORCHANGE, &CMainFrame::OnSysColorChangeMessage)
    ON_MESSAGE(WM_SETMESSAGESTRING, &CMainFrame::OnSetMessageString)
    ON_MESSAGE(WM_APP + 2, &CMainFrame::OnAppHook)
    ON_MESSAGE(WM_RINGBUFFER_GEAENDERT, &CMainFrame::OnRingbufferGeaendert)
    ON_MESSAGE(CMainFrame::kAlphabetBarZeigen, &CMainFrame::OnAlphabetBarZeigen)
    ON_REGISTERED_MESSAGE(s_kestoBackHwnd, &CMainFrame::OnKestoBackHwnd)
    ON_REGISTERED_MESSAGE(s_openFileMessage, &CMainFrame::OnOpenFileMessage)
    ON_REGISTERED_MESSAGE(s_requestMessage, &CMainFrame::OnRequestMessage)
    ON_COMMAND(ID_DRUCKER, &CMainFrame::OnDrucker)
    ON_UPDATE_COMMAND_UI(ID_DRUCKER, &CMainFrame::OnUpdateAlwaysDisabled)
    ON_COMMAND(ID_RINGBUFFER, &CMainFrame::OnRingbufferEinstellung)
    ON_UPDATE_COMMAND_UI(ID_RINGBUFFER, &CMainFrame::OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_KESTO_MEMORY, &CMainFrame::OnRingbufferSpeichern)
    ON_UPDATE_COMMAND_UI(ID_KESTO_MEMORY, &CMainFrame::OnUpdateAnMaschine)
    ON_COMMAND(ID_RINGBUFFER_SPEICHERN, &CMainFrame::OnRingbufferSpeichern)
    ON_UPDATE_COMMAND_UI(ID_RINGBUFFER_SPEICHERN, &CMainFrame::OnUpdateAnMaschine)
    ON_COMMAND(ID_STICKEN, &CMainFrame::OnSticken)
    ON_UPDATE_COMMAND_UI(ID_STICKEN, &CMainFrame::OnUpdateAnMaschine)
    ON_COMMAND(ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CMainFrame::OnUpdateViewToolBar)
    ON_COMMAND(ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CMainFrame::OnUpdateViewStatusBar)
    ON_COMMAND(ID_LAYOUT_PARAMETER, &CMainFrame::OnLayoutParameter)
    ON_UPDATE_COMMAND_UI(ID_LAYOUT_PARAMETER, &CMainFrame::OnUpdateLayoutParameter)
    ON_COMMAND(ID_GROSSE_BUTTONS, &CMainFrame::OnGrosseButtons)
    ON_UPDATE_COMMAND_UI(ID_GROSSE_BUTTONS, &CMainFrame::OnUpdateGrosseButtons)
    ON_COMMAND(ID_CONTEXT_HELP, &CMainFrame::OnContextHelp)
    ON_COMMAND(ID_SCHNELLSTART, &CMainFrame::OnSchnellstart)
    ON_UPDATE_COMMAND_UI(ID_SCHNELLSTART, &CMainFrame::OnUpdateAlwaysEnabled)
    ON_COMMAND(ID_TASTATUR, &CMainFrame::OnTastatur)
    ON_COMMAND(ID_MONITOR_SKALIERUNG, &CMainFrame::OnMonitorSkalierung)
    ON_COMMAND(ID_UNDO_SCHRITTE, &CMainFrame::OnUndoSchritte)
    ON_COMMAND(ID_IMPORTDIALOG_ANZEIGEN, &CMainFrame::OnImportdialogAnzeigen)
    ON_UPDATE_COMMAND_UI(ID_IMPORTDIALOG_ANZEIGEN, &CMainFrame::OnUpdateImportdialogAnzeigen)
    ON_COMMAND(CMainFrame::kCmdStichanzeige, &CMainFrame::OnStichanzeige)
    ON_UPDATE_COMMAND_UI(CMainFrame::kCmdStichanzeige, &CMainFrame::OnUpdateStichanzeige)
    ON_UPDATE_COMMAND_UI_RANGE(ID_PANE_POSITION, ID_PANE_GROESSE, &CMainFrame::OnUpdateLeererStatus)
END_MESSAGE_MAP()

bool CMainFrame::RegisterFrameMessages() {
    m_bAuftragsModus = GetProfileInt("Pelmark", "AuftragsModus", 0) == 1;
    s_openFileMessage = GetOpenFileMessage();
    // In the job request mode the machine-control program's message is not
    // taken; the job request's is.
    if (m_bAuftragsModus) {
        s_requestMessage = RegisterWindowMessage(kAuftragsNachricht);
        return s_requestMessage != 0 && s_openFileMessage != 0;
    }
    s_kestoBackHwnd = RegisterWindowMessage("WM_KESTO_BACKHWND");
    return s_kestoBackHwnd != 0 && s_openFileMessage != 0;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    // The current mode's parameter bar has the first word on every command.
    if (m_pParaBar != nullptr && m_pParaBar->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// Beside the machine-control program the frame stays where it is: the
// handshake is asked anew at every move.
void CMainFrame::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    CMDIFrameWnd::OnWindowPosChanging(lpwndpos);
    if (lpwndpos != nullptr && QemHandshake()) {
        lpwndpos->flags |= SWP_NOSIZE | SWP_NOMOVE;
    }
}

void CMainFrame::OnClose() {
    if (IsWindowVisible()) {
        StoreWindowState();
    }
    SaveFilmStripState();
    SaveStichanzeigeState();
    KillTimer(kRahmenTimer);
    CMDIFrameWnd::OnClose();
}

void CMainFrame::StoreWindowState() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(&placement);
    const RECT& r = placement.rcNormalPosition;
    CString size;
    size.Format("%d %d %d %d", int(r.left), int(r.top), int(r.right), int(r.bottom));
    WriteProfileString(kEinstellungen, "MainWindowSize", size);
    WriteProfileString(kEinstellungen, "MainWindowMaximized", IsZoomed() ? "1" : "0");
    WriteProfileInt(kEinstellungen, "StichanzeigeSichtbar", m_bStichanzeigeSichtbar ? 1 : 0);
    WriteProfileInt(kEinstellungen, "FilmSichtbar", m_bFilmSichtbar ? 1 : 0);
    RetractPopupPalettes();
    WriteProfileInt(kEinstellungen, "GrosseToolbarButtons", CBasisToolBar::IsLargeButtons() ? 1 : 0);
}

BOOL CMainFrame::DestroyWindow() {
    CloseSuchen();
    SchliesseRingbufferFenster();
    const CQuilletApp* app = GetQuilletApp();
    if (m_bCreated && (app == nullptr || !app->IsStartAborted())) {
        SaveDockLayout();
    }
    m_instanzServer.Schliesse();
    return CMDIFrameWnd::DestroyWindow();
}

// Entries of bars that no longer exist must not outlive this save.
void CMainFrame::SaveDockLayout() {
    CDockState state;
    GetDockState(state);
    for (int i = 0; i < kBarSektionen; ++i) {
        CString section;
        section.Format("%s-Bar%d", kControlbars, i);
        WriteProfileString(section, nullptr, nullptr);
    }
    state.SaveState(kControlbars);
}

void CMainFrame::OnDestroy() {
    if (s_maschinenFenster != nullptr && ::IsWindow(s_maschinenFenster)) {
        if (CWnd* popup = CWnd::FromHandle(s_maschinenFenster)->GetLastActivePopup()) {
            popup->SetActiveWindow();
        }
    }
    CPopupToolBar::SetHidePopupsHandler(nullptr);
    CMDIFrameWnd::OnDestroy();
    BeendeAutomation();
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kRahmenTimer) {
        if (CQuilletApp* app = GetQuilletApp()) {
            app->PostPendingOpenFile();
        }
    }
    Default();
}

LRESULT CMainFrame::OnSysColorChangeMessage(WPARAM, LPARAM) {
    return 0;
}

void CMainFrame::OnSetFocus(CWnd* pOldWnd) {
    if (CView* view = GetActiveDesignView()) {
        view->SetFocus();
        return;
    }
    CMDIFrameWnd::OnSetFocus(pOldWnd);
}

LRESULT CMainFrame::OnSetMessageString(WPARAM wParam, LPARAM lParam) {
    // The mouse tool of the active design view may replace the idle prompt
    // by its own (a string id) or by a text of its own (id 0).
    if (wParam == AFX_IDS_IDLEMESSAGE && lParam == 0) {
        if (auto* view = dynamic_cast<CVuqView*>(GetActiveDesignView())) {
            UINT id = AFX_IDS_IDLEMESSAGE;
            LPCSTR text = nullptr;
            view->GetIdleMessage(&id, &text);
            if (id == 0 && text != nullptr) {
                return CMDIFrameWnd::OnSetMessageString(AFX_IDS_IDLEMESSAGE, LPARAM(text));
            }
            return CMDIFrameWnd::OnSetMessageString(WPARAM(id), 0);
        }
    }
    return CMDIFrameWnd::OnSetMessageString(wParam, lParam);
}

LRESULT CMainFrame::OnKestoBackHwnd(WPARAM wParam, LPARAM) {
    s_maschinenFenster = reinterpret_cast<HWND>(wParam);
    return kKestoAntwort;
}

LRESULT CMainFrame::OnOpenFileMessage(WPARAM, LPARAM lParam) {
    const ATOM atom = ATOM(LOWORD(DWORD(lParam)));
    char name[kMaxDateiname + 1] = {};
    GlobalGetAtomName(atom, name, int(sizeof(name)));
    GlobalDeleteAtom(atom);
    if (CQuilletApp* app = GetQuilletApp()) {
        app->OpenFileByName(name);
    }
    return 0;
}

// The application's hook for this message is empty.
LRESULT CMainFrame::OnAppHook(WPARAM, LPARAM) {
    return 0;
}

LRESULT CMainFrame::OnAlphabetBarZeigen(WPARAM, LPARAM) {
    if (GetActiveAlphEditView() == nullptr) {
        return 0;
    }
    SwitchParaBar(kWerkzeugAlphabet, 0, -1, -1);
    // The bars of the row floated away and back for a moment and took the
    // window's activation with them: without it the views ignore the mouse.
    SetActiveWindow();
    SetFocusToActiveView();
    return 0;
}

void CMainFrame::OnUpdateAlwaysDisabled(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}

void CMainFrame::OnViewToolBar() {
    ShowControlBar(&m_wndToolBar, !m_wndToolBar.IsVisible(), FALSE);
    RecalcLayout();
}

void CMainFrame::OnUpdateViewToolBar(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_wndToolBar.IsVisible() ? 1 : 0);
}

void CMainFrame::OnViewStatusBar() {
    ShowControlBar(&m_wndStatusBar, !m_wndStatusBar.IsVisible(), FALSE);
    RecalcLayout();
}

void CMainFrame::OnUpdateViewStatusBar(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_wndStatusBar.IsVisible() ? 1 : 0);
}

UINT CMainFrame::GetRequestMessage() {
    return s_requestMessage;
}

// A job request: the atom's name (at most 255 characters) is the path of
// the request file; the job's result code is the message's result.
LRESULT CMainFrame::OnRequestMessage(WPARAM, LPARAM lParam) {
    CQuilletApp* app = GetQuilletApp();
    if (!m_bAuftragsModus || app == nullptr) {
        return 0;
    }
    char pfad[kAuftragsMaxPfad + 1] = {};
    if (GlobalGetAtomName(ATOM(lParam), pfad, int(sizeof(pfad))) == 0) {
        return 0;
    }
    return app->RunJobFile(pfad);
}
