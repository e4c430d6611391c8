/*
 * Runs a frame window from loading its resources to ending the program. LoadFrame creates the
 * window, which leads through OnCreate and OnCreateClient to the view, and InitialUpdateFrame then
 * activates and shows it. m_pViewActive is the state most parts share: it decides the document in
 * the caption, the first stop of a command, where the focus goes and what closing has to ask. The
 * same routing in OnCmdMsg serves commands and the update requests for menu items. The frame
 * deletes itself once its window is gone.
 */
#include "platform/ui/app/FrameWnd.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/Document.h"
#include "platform/ui/docview/View.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_INITMENUPOPUP, &CFrameWnd::OnInitMenuPopup)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageString)
END_MESSAGE_MAP()

namespace {

// The class name frames are made with unless they choose their own.
constexpr const char* kFrameClassName = "AfxFrameOrView";
// Where and how large a top-level frame starts unless it says otherwise.
constexpr RECT kDefaultFrameRect = {50, 50, 690, 530};
// Commands from here on belong to the window system, never to the routing.
constexpr UINT kFirstSystemCommand = 0xF000;

}  // namespace

CFrameWnd::~CFrameWnd() {
    // Both handles are owned by the frame; the menu can be destroyed here because OnDestroy has
    // already detached it from the window.
    if (m_hMenuDefault != nullptr) {
        ::DestroyMenu(m_hMenuDefault);
    }
    if (m_hAccelTable != nullptr) {
        ::DestroyAcceleratorTable(m_hAccelTable);
    }
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    const CString strings = LoadResourceString(nIDResource);
    // The string can hold several parts separated by newlines, of which the caption is the first:
    // "Editor\nText" gives "Editor", and a string without a newline is used whole.
    const int end = strings.Find('\n');
    m_strTitle = end >= 0 ? strings.Left(end) : strings;
    const bool child = (dwDefaultStyle & WS_CHILD) != 0;
    m_nIDHelp = nIDResource;
    HMENU menu = child ? nullptr : ::LoadMenu(nullptr, MAKEINTRESOURCE(nIDResource));
    // The two FWS_ bits steer the caption code alone. They are taken out of the real window style
    // and kept in m_dwFrameStyle, where UpdateFrameTitleForDocument looks for them.
    const DWORD style = dwDefaultStyle & ~(FWS_ADDTOTITLE | FWS_PREFIXTITLE);
    m_dwFrameStyle = dwDefaultStyle & (FWS_ADDTOTITLE | FWS_PREFIXTITLE);
    m_hIcon = LoadIcon(nullptr, MAKEINTRESOURCE(nIDResource));
    HWND parent = SafeHwnd(pParentWnd);
    // OnCreate, and with it the making of the view, runs inside this call. If it fails after the
    // window existed, PostNcDestroy may already have deleted this frame, so the failure path
    // touches nothing but the local menu handle.
    if (!CreateEx(0, nullptr, m_strTitle, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, parent, 0, pContext)) {
        if (menu != nullptr) {
            ::DestroyMenu(menu);
        }
        return FALSE;
    }
    m_hMenuDefault = menu;
    if (menu != nullptr) {
        ::SetMenu(m_hWnd, menu);
    }
    if (!child && m_hAccelTable == nullptr) {
        m_hAccelTable = LoadAccelerators(nullptr, MAKEINTRESOURCE(nIDResource));
    }
    // With a context the caption waits for InitialUpdateFrame, since the view is not yet the
    // active one and the document's title could not be found.
    if (pContext == nullptr) {
        OnUpdateFrameTitle(TRUE);
    }
    return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (cs.lpszClass == nullptr) {
        cs.lpszClass = kFrameClassName;
    }
    // The x value decides for y too, and cx for cy, so a default in y or cy alone is not replaced.
    // The default size comes out as 690 - 50 by 530 - 50, that is 640 by 480.
    if (cs.x == CW_USEDEFAULT) {
        cs.x = kDefaultFrameRect.left;
        cs.y = kDefaultFrameRect.top;
    }
    if (cs.cx == CW_USEDEFAULT) {
        cs.cx = kDefaultFrameRect.right - kDefaultFrameRect.left;
        cs.cy = kDefaultFrameRect.bottom - kDefaultFrameRect.top;
    }
    return CWnd::PreCreateWindow(cs);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
    if (CWnd::OnCreate(lpcs) == -1) {
        return -1;
    }
    SetWindowClassName(m_hWnd, lpcs->lpszClass);
    // This is the pContext that LoadFrame gave to CreateEx; null means a frame without a view,
    // which OnCreateClient accepts.
    auto* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (!OnCreateClient(lpcs, context)) {
        // Returning -1 from WM_CREATE makes the creation of the window fail, so a frame whose view
        // could not be made does not stay behind empty.
        return -1;
    }
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr) {
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr ? TRUE : FALSE;
    }
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CWnd*>(object);
    // Covers both a class that yields no object and one whose object is not a window; deleting a
    // null pointer does nothing.
    if (view == nullptr) {
        delete object;
        return nullptr;
    }
    RECT client;
    GetClientRect(&client);
    if (!view->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, nID, pContext)) {
        // A window that never came into being leaves its object to us.
        if (view->m_hWnd == nullptr && !IsWindow(view->m_hWnd)) {
            delete view;
        }
        return nullptr;
    }
    return view;
}

void CFrameWnd::PostNcDestroy() {
    // Frames must therefore be made with new, and nobody may use the pointer after the window has
    // been destroyed.
    delete this;
}

CFrameWnd* CFrameWnd::GetParentFrame() const {
    for (CWnd* wnd = GetParent(); wnd != nullptr; wnd = wnd->GetParent()) {
        if (auto* frame = dynamic_cast<CFrameWnd*>(wnd)) {
            return frame;
        }
    }
    return nullptr;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
    CView* old = m_pViewActive;
    if (old == pViewNew) {
        return;
    }
    // The member changes before either view is told, so a handler that asks for the active view
    // already gets the new one. The old view hears of it first, then the new one.
    m_pViewActive = pViewNew;
    if (bNotify) {
        if (old != nullptr) {
            old->OnActivateView(FALSE, pViewNew, old);
        }
        if (pViewNew != nullptr) {
            pViewNew->OnActivateView(TRUE, pViewNew, old);
        }
    }
}

void CFrameWnd::ViewGoing(CView* pView) {
    // Without this the routing, the focus and the caption would go on using a deleted view.
    if (m_pViewActive == pView) {
        m_pViewActive = nullptr;
    }
}

CDocument* CFrameWnd::GetActiveDocument() {
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (m_hWnd == nullptr) {
        return;
    }
    // A layout done now settles a delayed one too, so the next idle update does not repeat it.
    m_bRecalcPending = false;
    RECT client;
    GetClientRect(&client);
    // The bars take their strips from the edges first and the view's pane gets the rest; the other
    // order would leave the view beneath the bars.
    const CRect rest = RepositionControlBars(client);
    if (CWnd* pane = GetDlgItem(int(AFX_IDW_PANE_FIRST))) {
        pane->MoveWindow(&rest);
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc != nullptr) {
        UpdateFrameTitleForDocument(doc->GetTitle());
    } else {
        UpdateFrameTitleForDocument(nullptr);
    }
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName) {
    if ((m_dwFrameStyle & FWS_ADDTOTITLE) == 0 || m_hWnd == nullptr) {
        return;
    }
    CString text;
    if (lpszDocName != nullptr && *lpszDocName != '\0') {
        CString doc(lpszDocName);
        // With the base caption "Editor", document "Notes" and frame number 2, the result is
        // "Notes:2 - Editor" under FWS_PREFIXTITLE and "Editor - Notes:2" without it. Number 0
        // adds nothing.
        if (m_nWindow > 0) {
            CString number;
            number.Format(":%d", m_nWindow);
            doc += number;
        }
        if ((m_dwFrameStyle & FWS_PREFIXTITLE) != 0) {
            text = doc + " - " + m_strTitle;
        } else {
            text = m_strTitle;
            if (!text.IsEmpty()) {
                text += " - ";
            }
            text += doc;
        }
    } else {
        text = m_strTitle;
    }
    CString current;
    GetWindowText(current);
    // Setting an equal caption again would only cause needless messages and repainting.
    if (current != text) {
        SetWindowText(text);
    }
}

void CFrameWnd::ActivateFrame(int nCmdShow) {
    if (nCmdShow == -1) {
        nCmdShow = IsIconic() ? SW_RESTORE : SW_SHOW;
    }
    ShowWindow(nCmdShow);
    BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible) {
    // The view is made active silently here, because its activation is announced at the end, once
    // it has its initial update and the frame is visible.
    if (m_pViewActive == nullptr) {
        if (auto* view = dynamic_cast<CView*>(GetDlgItem(int(AFX_IDW_PANE_FIRST)))) {
            SetActiveView(view, FALSE);
        }
    }
    if (bMakeVisible) {
        for (HWND child : ui::ChildrenOf(m_hWnd)) {
            if (auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(child))) {
                view->OnInitialUpdate();
            }
        }
    }
    if (pDoc != nullptr) {
        // Comes before the caption is built, because the caption contains the frame's number among
        // the document's frames.
        pDoc->UpdateFrameCounts();
    }
    OnUpdateFrameTitle(TRUE);
    if (bMakeVisible) {
        ActivateFrame();
        if (m_pViewActive != nullptr) {
            // Old and new view are the same here: this makes up for the notification that
            // SetActiveView was told to leave out.
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
        }
    }
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    HMENU menu = hMenuAlt != nullptr ? hMenuAlt : m_hMenuDefault;
    if (::GetMenu(m_hWnd) != menu) {
        ::SetMenu(m_hWnd, menu);
        ::DrawMenuBar(m_hWnd);
    }
}

void CFrameWnd::SendIdleUpdate() {
    for (HWND child : ui::ChildrenOf(m_hWnd)) {
        if (child != m_hWnd) {
            ::SendMessage(child, WM_IDLEUPDATECMDUI, TRUE, 0);
        }
    }
    SendIdleUpdateToFloatingBars();
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    // The first station that handles the command ends the walk, so a view can override its frame,
    // and the frame the application.
    if (CView* view = m_pViewActive; view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    // A frame inside another one leaves the application to the outermost frame.
    if (GetParentFrame() == nullptr) {
        if (CWinApp* app = AfxGetApp(); app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    // A menu item or accelerator of a command that became disabled since the
    // menu was shown does nothing.
    if (lParam == 0 && (code == 0 || code == 1) && id < kFirstSystemCommand) {
        CTestCmdUI state;
        state.m_nID = id;
        OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
        // When no handler answers, m_bEnabled keeps its initial TRUE and the command goes on.
        // Returning TRUE for a disabled one reports it as dealt with.
        if (!state.m_bEnabled) {
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // TRUE keeps the message from being dispatched. The accelerators come before the help key, so
    // a table entry for F1 wins.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable != nullptr &&
        ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg)) {
        return TRUE;
    }
    if (TranslateHelpKey(*pMsg)) {
        return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

bool CFrameWnd::TranslateHelpKey(const MSG& msg) {
    // F1 alone is the help key unless a key table gave it a command first.
    auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_F1 || down(int(VK_CONTROL)) || down(int(VK_SHIFT)) ||
        down(int(VK_MENU))) {
        return false;
    }
    CWnd* ziel = AfxGetMainWnd();
    if (ziel == nullptr || ziel->GetSafeHwnd() == nullptr) {
        ziel = this;
    }
    // Sent with a zero lParam, like a menu command, so a main frame first checks in OnCommand
    // whether help is enabled.
    ziel->SendMessage(WM_COMMAND, ID_HELP, 0);
    return true;
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A minimised window has no useful client area, and a layout would squeeze the view to
    // nothing.
    if (nType != SIZE_MINIMIZED) {
        RecalcLayout();
    }
}

void CFrameWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    if (doc != nullptr && !doc->CanCloseFrame(this)) {
        return;
    }
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        // All documents are asked before the first is closed, so a refusal leaves the program as
        // it was.
        if (!app->SaveAllModified()) {
            return;
        }
        app->CloseAllDocuments(FALSE);
        DestroyWindow();
        return;
    }
    if (doc != nullptr && doc->m_bAutoDelete) {
        // The document goes only with its last frame. With views in two frames, closing one
        // destroys just that frame; when the views are all in this one, the document closes.
        bool otherFrame = false;
        POSITION pos = doc->GetFirstViewPosition();
        while (pos != nullptr) {
            CView* view = doc->GetNextView(pos);
            if (view != nullptr && view->GetParentFrame() != this) {
                otherFrame = true;
            }
        }
        if (!otherFrame) {
            doc->OnCloseDocument();  // destroys this frame too
            // The frame object may be deleted by now, so nothing after the call may use it.
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    CWinApp* app = AfxGetApp();
    if (app != nullptr && app->m_pMainWnd == this) {
        // The help window belongs to the program's session: it goes with it.
        app->WinHelp(0, HELP_QUIT);
        // Cleared while the window is still being destroyed, so no later code finds a dying main
        // window; the quit message then ends the message loop.
        app->m_pMainWnd = nullptr;
        if (ui::MainWindow() == m_hWnd) {
            ui::SetMainWindow(nullptr);
        }
        PostQuitMessage(0);
    }
    // Windows destroys a menu that is still attached to a window being destroyed. The default menu
    // belongs to this object, whose destructor would then destroy it a second time.
    if (::GetMenu(m_hWnd) != nullptr) {
        ::SetMenu(m_hWnd, nullptr);
    }
    CWnd::OnDestroy();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
    if (m_pViewActive != nullptr) {
        m_pViewActive->SetFocus();
    } else {
        CWnd::OnSetFocus(pOldWnd);
    }
}

void CFrameWnd::UpdateMenuItems(HMENU hMenu) {
    const int count = ::GetMenuItemCount(hMenu);
    CCmdUI state;
    state.m_pMenu = CMenu::FromHandle(hMenu);
    // GetMenuItemCount returns -1 on failure; the maximum turns that into 0, and the loop below
    // does not run.
    state.m_nIndexMax = UINT(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const UINT id = ::GetMenuItemID(hMenu, i);
        if (id == 0 || id == 0xFFFFFFFFu || id >= kFirstSystemCommand) {
            continue;  // separators, popups and window-system commands
        }
        state.m_nIndex = UINT(i);
        state.m_nID = id;
        state.m_pSubMenu = nullptr;
        // Starting at the frame makes the request take the same path as the command itself: active
        // view, frame, application.
        state.DoUpdate(this, m_bAutoMenuEnable);
    }
}

LRESULT CFrameWnd::OnInitMenuPopup(WPARAM wParam, LPARAM) {
    UpdateMenuItems(reinterpret_cast<HMENU>(wParam));
    return 0;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    // The delayed layout is done before the bars get their idle update.
    if (m_bRecalcPending) {
        RecalcLayout();
    }
    SendIdleUpdate();
    return 0;
}
