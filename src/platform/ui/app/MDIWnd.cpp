#include "platform/ui/app/MDIWnd.h"

#include "platform/ui/WindowTable.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/Document.h"
#include "platform/ui/docview/View.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &CMDIFrameWnd::OnUpdateWindowNew)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The class name of the client window of the child frames.
constexpr const char* kMdiClientClassName = "MDICLIENT";
// Each new child frame starts this far right of and below the previous one.
constexpr int kCascadeStep = 20;
// Cascading starts over after this many steps.
constexpr int kCascadeSteps = 8;

}  // namespace

// --- the multi-document frame ------------------------------------------------------------------

CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
    RECT client;
    GetClientRect(&client);
    if (!m_wndMDIClient.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, client,
                                 this, AFX_IDW_PANE_FIRST)) {
        return FALSE;
    }
    m_hWndMDIClient = m_wndMDIClient.m_hWnd;
    SetWindowClassName(m_hWndMDIClient, kMdiClientClassName);
    return TRUE;
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildFrames() const {
    std::vector<CMDIChildWnd*> children;
    if (!IsWindow(m_hWndMDIClient)) {
        return children;
    }
    for (HWND child : ui::ChildrenOf(m_hWndMDIClient)) {
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(child))) {
            children.push_back(frame);
        }
    }
    return children;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    const std::vector<CMDIChildWnd*> children = GetChildFrames();
    CMDIChildWnd* active =
        std::find(children.begin(), children.end(), m_pActiveChild) != children.end() ? m_pActiveChild
                                                                                     : nullptr;
    if (pbMaximized != nullptr) {
        *pbMaximized = active != nullptr && active->IsZoomed();
    }
    return active;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    auto* child = dynamic_cast<CMDIChildWnd*>(pWndActivate);
    if (child == nullptr || child->GetParent() != &m_wndMDIClient) {
        return;
    }
    CMDIChildWnd* old = MDIGetActive();
    m_pActiveChild = child;
    child->BringWindowToTop();
    if (old != child) {
        if (old != nullptr && old->m_pViewActive != nullptr) {
            old->m_pViewActive->OnActivateView(FALSE, child->m_pViewActive, old->m_pViewActive);
        }
        if (child->m_pViewActive != nullptr) {
            child->m_pViewActive->OnActivateView(TRUE, child->m_pViewActive,
                                                 old != nullptr ? old->m_pViewActive : nullptr);
        }
    }
    OnUpdateFrameMenu(child->m_hMenuShared);
    OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd) {
    auto* child = dynamic_cast<CMDIChildWnd*>(pWnd);
    if (child == nullptr || child->GetParent() != &m_wndMDIClient) {
        return;
    }
    if (ui::WindowRecord* r = ui::Lookup(child->m_hWnd); r != nullptr && !r->zoomed) {
        r->normalRect = ui::WindowRectInParent(*r);  // what the placement reports while maximised
    }
    child->ShowWindow(SW_SHOWMAXIMIZED);
    RECT client;
    m_wndMDIClient.GetClientRect(&client);
    child->MoveWindow(&client);
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd) {
    auto* child = dynamic_cast<CMDIChildWnd*>(pWnd);
    if (child == nullptr || child->GetParent() != &m_wndMDIClient || !child->IsZoomed()) {
        return;
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    child->GetWindowPlacement(&placement);
    child->ShowWindow(SW_RESTORE);
    child->MoveWindow(&placement.rcNormalPosition);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument() {
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify) {
    CFrameWnd::RecalcLayout(bNotify);
    if (!IsWindow(m_hWndMDIClient)) {
        return;
    }
    RECT client;
    m_wndMDIClient.GetClientRect(&client);
    for (CMDIChildWnd* child : GetChildFrames()) {
        if (child->IsZoomed()) {
            child->MoveWindow(&client);
        }
    }
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CMDIChildWnd* child = MDIGetActive();
    CDocument* doc = child != nullptr ? child->GetActiveDocument() : nullptr;
    UpdateFrameTitleForDocument(bAddToTitle && doc != nullptr ? static_cast<LPCTSTR>(doc->GetTitle())
                                                              : nullptr);
}

void CMDIFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    CFrameWnd::OnUpdateFrameMenu(hMenuAlt);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
    if (CMDIChildWnd* child = MDIGetActive();
        child != nullptr && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) {
        return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        if (CMDIChildWnd* child = MDIGetActive(); child != nullptr && child->m_hAccelTable != nullptr &&
                                                  ::TranslateAccelerator(m_hWnd, child->m_hAccelTable, pMsg)) {
            return TRUE;
        }
        if (m_hAccelTable != nullptr && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg)) {
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CMDIFrameWnd::OnWindowNew() {
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active != nullptr ? active->GetActiveDocument() : nullptr;
    CDocTemplate* docTemplate = doc != nullptr ? doc->GetDocTemplate() : nullptr;
    if (docTemplate == nullptr) {
        return;
    }
    if (CFrameWnd* frame = docTemplate->CreateNewFrame(doc, active)) {
        docTemplate->InitialUpdateFrame(frame, doc);
    }
}

void CMDIFrameWnd::OnUpdateWindowNew(CCmdUI* pCmdUI) {
    CMDIChildWnd* active = MDIGetActive();
    CDocument* doc = active != nullptr ? active->GetActiveDocument() : nullptr;
    pCmdUI->Enable(doc != nullptr && doc->GetDocTemplate() != nullptr);
}

void CMDIFrameWnd::ChildGoing(CMDIChildWnd* pChild) {
    if (m_pActiveChild != pChild) {
        return;
    }
    m_pActiveChild = nullptr;
    // The most recent other child frame takes over.
    std::vector<CMDIChildWnd*> children = GetChildFrames();
    children.erase(std::remove(children.begin(), children.end(), pChild), children.end());
    if (!children.empty()) {
        MDIActivate(children.back());
    } else {
        OnUpdateFrameMenu(nullptr);
        OnUpdateFrameTitle(TRUE);
    }
}

// --- child frames ------------------------------------------------------------------------------

CMDIChildWnd::~CMDIChildWnd() {
    // The template owns the shared menu and accelerators.
    m_hAccelTable = nullptr;
}

void CMDIChildWnd::SetHandles(HMENU hMenu, HACCEL hAccel) {
    m_hMenuShared = hMenu;
    m_hAccelTable = hAccel;
    if (CMDIFrameWnd* frame = GetMDIFrame(); frame != nullptr && frame->MDIGetActive() == this) {
        frame->OnUpdateFrameMenu(hMenu);
    }
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
    auto* frame = dynamic_cast<CMDIFrameWnd*>(pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd());
    if (frame == nullptr || !IsWindow(frame->m_hWndMDIClient)) {
        return FALSE;
    }
    // Menu and accelerators come from the template (SetHandles), not from the id.
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle | WS_CHILD, &frame->m_wndMDIClient, pContext);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    CWnd* client = GetParent();
    return client != nullptr ? dynamic_cast<CMDIFrameWnd*>(client->GetParent()) : nullptr;
}

void CMDIChildWnd::MDIActivate() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) {
        frame->MDIActivate(this);
    }
}

void CMDIChildWnd::MDIMaximize() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) {
        frame->MDIMaximize(this);
    }
}

void CMDIChildWnd::MDIRestore() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) {
        frame->MDIRestore(this);
    }
}

void CMDIChildWnd::ActivateFrame(int nCmdShow) {
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame == nullptr) {
        return;
    }
    BOOL activeMaximized = FALSE;
    CMDIChildWnd* active = frame->MDIGetActive(&activeMaximized);
    if (nCmdShow == -1) {
        nCmdShow = !IsWindowVisible() && active != nullptr && active != this && activeMaximized
                       ? SW_SHOWMAXIMIZED
                       : SW_SHOW;
    }
    if (nCmdShow == SW_SHOWMAXIMIZED || nCmdShow == SW_MAXIMIZE) {
        frame->MDIMaximize(this);
    } else if (nCmdShow == SW_RESTORE && IsZoomed()) {
        frame->MDIRestore(this);
    } else {
        ShowWindow(nCmdShow);
    }
    frame->MDIActivate(this);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && m_hWnd != nullptr) {
        CString text = doc != nullptr ? doc->GetTitle() : m_strTitle;
        if (m_nWindow > 0) {
            text.AppendFormat(":%d", m_nWindow);
        }
        CString current;
        GetWindowText(current);
        if (current != text) {
            SetWindowText(text);
        }
    }
    if (CMDIFrameWnd* frame = GetMDIFrame()) {
        frame->OnUpdateFrameTitle(bAddToTitle);
    }
}

void CMDIChildWnd::OnUpdateFrameMenu(HMENU hMenuAlt) {
    if (CMDIFrameWnd* frame = GetMDIFrame()) {
        frame->OnUpdateFrameMenu(hMenuAlt != nullptr ? hMenuAlt : m_hMenuShared);
    }
}

void CMDIChildWnd::OnDestroy() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) {
        frame->ChildGoing(this);
    }
    CFrameWnd::OnDestroy();
}

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
    CWnd* client = CWnd::FromHandlePermanent(cs.hwndParent);
    if (client != nullptr) {
        RECT area;
        client->GetClientRect(&area);
        const int step = int(ui::ChildrenOf(cs.hwndParent).size()) % kCascadeSteps;
        if (cs.x == CW_USEDEFAULT) {
            cs.x = step * kCascadeStep;
            cs.y = step * kCascadeStep;
        }
        if (cs.cx == CW_USEDEFAULT) {
            cs.cx = std::max(1, (area.right - area.left) * 2 / 3);
            cs.cy = std::max(1, (area.bottom - area.top) * 2 / 3);
        }
    }
    return CFrameWnd::PreCreateWindow(cs);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST) {
        return FALSE;
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}
