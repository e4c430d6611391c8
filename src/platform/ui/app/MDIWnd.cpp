#include "platform/ui/app/MDIWnd.h"

#include "platform/ui/Input.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/MenuBar.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/docview/DocTemplate.h"
#include "platform/ui/docview/Document.h"
#include "platform/ui/docview/View.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_COMMAND(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_NEW, &CMDIFrameWnd::OnUpdateWindowNew)
    ON_COMMAND(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnWindowArrange)
    ON_COMMAND(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnWindowCascade)
    ON_COMMAND(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnWindowTileHorz)
    ON_COMMAND(ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnWindowTileVert)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, &CMDIFrameWnd::OnUpdateWindowArrange)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, &CMDIFrameWnd::OnUpdateWindowArrange)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::OnUpdateWindowArrange)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, &CMDIFrameWnd::OnUpdateWindowArrange)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SYSCOMMAND, &CMDIChildWnd::OnSysCommandMessage)
    ON_MESSAGE(WM_MOUSEACTIVATE, &CMDIChildWnd::OnMouseActivateMessage)
END_MESSAGE_MAP()

namespace {

// The class name of the client window of the child frames.
constexpr const char* kMdiClientClassName = "MDICLIENT";
// Each new child frame starts this far right of and below the previous one.
constexpr int kCascadeStep = 20;
// Cascading starts over after this many steps.
constexpr int kCascadeSteps = 8;
// The dark grey behind the child frames.
constexpr COLORREF kMdiClientColour = RGB(128, 128, 128);
// How wide a minimised child frame's caption is.
constexpr int kMinimizedWidth = 160;

// The child frames arrangements work on: the visible ones, minimised or not.
std::vector<CMDIChildWnd*> ArrangedChildren(const std::vector<CMDIChildWnd*>& children, bool iconic) {
    std::vector<CMDIChildWnd*> chosen;
    for (CMDIChildWnd* child : children) {
        if (child->IsWindowVisible() && (child->IsIconic() != FALSE) == iconic) {
            chosen.push_back(child);
        }
    }
    return chosen;
}

// The height of a minimised child frame: its caption and borders.
int MinimizedHeight(const CMDIChildWnd& child) {
    const ui::WindowRecord* r = ui::Lookup(child.m_hWnd);
    return r != nullptr ? r->frame.top() + r->frame.bottom() : GetSystemMetrics(SM_CYCAPTION);
}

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
    if (ui::WindowRecord* r = ui::Lookup(m_hWndMDIClient)) {
        r->background = kMdiClientColour;
    }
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
    // Only the active child frame's caption is drawn as active.
    for (CMDIChildWnd* other : GetChildFrames()) {
        if (ui::WindowRecord* r = ui::Lookup(other->m_hWnd); r != nullptr && r->inactiveCaption != (other != child)) {
            r->inactiveCaption = other != child;
            r->framePending = true;
            ui::Present(*r);
        }
    }
    // Among maximised child frames, the active one stays maximised.
    if (old != nullptr && old != child && old->IsZoomed() && !child->IsZoomed() && !child->IsIconic()) {
        MDIMaximize(child);
    }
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
    UpdateChildButtons();
}

CRect CMDIFrameWnd::MaximizedRect(CMDIChildWnd& child) const {
    CRect rect;
    m_wndMDIClient.GetClientRect(&rect);
    if (const ui::WindowRecord* r = ui::Lookup(child.m_hWnd)) {
        rect.left -= r->frame.left();
        rect.top -= r->frame.top();
        rect.right += r->frame.right();
        rect.bottom += r->frame.bottom();
    }
    return rect;
}

void CMDIFrameWnd::UpdateChildButtons() {
    BOOL maximized = FALSE;
    CMDIChildWnd* active = MDIGetActive(&maximized);
    ui::SetMenuBarChildButtons(m_hWnd, active != nullptr && maximized ? active->m_hWnd : nullptr);
}

void CMDIFrameWnd::MDIMaximize(CWnd* pWnd) {
    auto* child = dynamic_cast<CMDIChildWnd*>(pWnd);
    if (child == nullptr || child->GetParent() != &m_wndMDIClient) {
        return;
    }
    for (CMDIChildWnd* other : GetChildFrames()) {
        if (other != child && other->IsZoomed()) {
            MDIRestore(other);
        }
    }
    if (ui::WindowRecord* r = ui::Lookup(child->m_hWnd); r != nullptr && !r->zoomed && !r->iconic) {
        r->normalRect = ui::WindowRectInParent(*r);  // what the placement reports while maximised
    }
    child->ShowWindow(SW_SHOWMAXIMIZED);
    const CRect rect = MaximizedRect(*child);
    child->MoveWindow(&rect);
    UpdateChildButtons();
}

void CMDIFrameWnd::MDIRestore(CWnd* pWnd) {
    auto* child = dynamic_cast<CMDIChildWnd*>(pWnd);
    if (child == nullptr || child->GetParent() != &m_wndMDIClient || (!child->IsZoomed() && !child->IsIconic())) {
        return;
    }
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    child->GetWindowPlacement(&placement);
    child->ShowWindow(SW_RESTORE);
    child->MoveWindow(&placement.rcNormalPosition);
    MDIIconArrange();
    UpdateChildButtons();
}

void CMDIFrameWnd::MDIMinimize(CWnd* pWnd) {
    auto* child = dynamic_cast<CMDIChildWnd*>(pWnd);
    if (child == nullptr || child->GetParent() != &m_wndMDIClient || child->IsIconic()) {
        return;
    }
    child->ShowWindow(SW_MINIMIZE);
    if (ui::WindowRecord* r = ui::Lookup(child->m_hWnd)) {
        r->zoomed = false;  // the placement keeps the rectangle it had before it was maximised
    }
    MDIIconArrange();
    UpdateChildButtons();
}

void CMDIFrameWnd::MDIIconArrange() {
    CRect client;
    m_wndMDIClient.GetClientRect(&client);
    int x = 0;
    int bottom = client.bottom;
    for (CMDIChildWnd* child : ArrangedChildren(GetChildFrames(), true)) {
        const int height = MinimizedHeight(*child);
        if (x > 0 && x + kMinimizedWidth > client.right) {
            x = 0;
            bottom -= height;
        }
        child->MoveWindow(x, bottom - height, kMinimizedWidth, height);
        x += kMinimizedWidth;
    }
}

void CMDIFrameWnd::MDICascade() {
    for (CMDIChildWnd* child : GetChildFrames()) {
        if (child->IsZoomed()) {
            MDIRestore(child);
        }
    }
    std::vector<CMDIChildWnd*> children = ArrangedChildren(GetChildFrames(), false);
    // The active frame ends on top.
    if (auto it = std::find(children.begin(), children.end(), MDIGetActive()); it != children.end()) {
        std::rotate(it, it + 1, children.end());
    }
    CRect client;
    m_wndMDIClient.GetClientRect(&client);
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    const int steps = std::min(int(children.size()), kCascadeSteps) - 1;
    const int width = std::max(client.Width() - step * steps, client.Width() / 2);
    const int height = std::max(client.Height() - step * steps, client.Height() / 2);
    for (size_t i = 0; i < children.size(); ++i) {
        const int at = int(i % size_t(kCascadeSteps)) * step;
        children[i]->SetWindowPos(&CWnd::wndTop, at, at, width, height, SWP_NOACTIVATE);
    }
    MDIIconArrange();
}

void CMDIFrameWnd::MDITile(int nType) {
    for (CMDIChildWnd* child : GetChildFrames()) {
        if (child->IsZoomed()) {
            MDIRestore(child);
        }
    }
    const std::vector<CMDIChildWnd*> all = GetChildFrames();
    const std::vector<CMDIChildWnd*> children = ArrangedChildren(all, false);
    const std::vector<CMDIChildWnd*> icons = ArrangedChildren(all, true);
    if (children.empty()) {
        return;
    }
    CRect client;
    m_wndMDIClient.GetClientRect(&client);
    if (!icons.empty()) {
        client.bottom = std::max(client.top + 1, client.bottom - MinimizedHeight(*icons.front()));
    }
    // Up to three frames in one line; more in a near-square grid whose last
    // lines take the extra frames.
    const int n = int(children.size());
    const int lines = n <= 3 ? n : int(std::ceil(std::sqrt(double(n))));
    const bool sideBySide = nType != MDITILE_HORIZONTAL;
    size_t next = 0;
    for (int line = 0; line < lines; ++line) {
        const int inLine = n / lines + (line >= lines - n % lines ? 1 : 0);
        for (int k = 0; k < inLine && next < children.size(); ++k, ++next) {
            const int across = sideBySide ? client.Width() : client.Height();
            const int along = sideBySide ? client.Height() : client.Width();
            const int a0 = across * line / lines;
            const int a1 = across * (line + 1) / lines;
            const int b0 = along * k / inLine;
            const int b1 = along * (k + 1) / inLine;
            const CRect rect = sideBySide ? CRect(client.left + a0, client.top + b0, client.left + a1, client.top + b1)
                                          : CRect(client.left + b0, client.top + a0, client.left + b1, client.top + a1);
            children[next]->MoveWindow(&rect);
        }
    }
    MDIIconArrange();
}

void CMDIFrameWnd::OnWindowArrange() {
    MDIIconArrange();
}

void CMDIFrameWnd::OnWindowCascade() {
    MDICascade();
}

void CMDIFrameWnd::OnWindowTileHorz() {
    MDITile(MDITILE_HORIZONTAL);
}

void CMDIFrameWnd::OnWindowTileVert() {
    MDITile(MDITILE_VERTICAL);
}

void CMDIFrameWnd::OnUpdateWindowArrange(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!GetChildFrames().empty());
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
    for (CMDIChildWnd* child : GetChildFrames()) {
        if (child->IsZoomed()) {
            const CRect rect = MaximizedRect(*child);
            child->MoveWindow(&rect);
        }
    }
    MDIIconArrange();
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
        if (TranslateChildSystemKey(*pMsg)) {
            return TRUE;
        }
        if (m_hAccelTable != nullptr && ::TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg)) {
            return TRUE;
        }
        if (TranslateHelpKey(*pMsg)) {
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

bool CMDIFrameWnd::TranslateChildSystemKey(const MSG& msg) {
    // Ctrl+F4 is the active child window's close, ahead of the frame's own
    // keys (its F4 stays the frame's).
    auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_F1 + 3 || !down(int(VK_CONTROL)) ||
        down(int(VK_SHIFT)) || down(int(VK_MENU))) {
        return false;
    }
    CMDIChildWnd* child = MDIGetActive();
    if (child == nullptr || child->GetSafeHwnd() == nullptr) {
        return false;
    }
    child->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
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
        UpdateChildButtons();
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

LRESULT CMDIChildWnd::OnSysCommandMessage(WPARAM wParam, LPARAM) {
    CMDIFrameWnd* frame = GetMDIFrame();
    const UINT command = UINT(wParam) & 0xFFF0;
    if (frame == nullptr || (command != SC_MAXIMIZE && command != SC_MINIMIZE && command != SC_RESTORE)) {
        return Default();
    }
    if (command == SC_MAXIMIZE) {
        frame->MDIMaximize(this);
    } else if (command == SC_MINIMIZE) {
        frame->MDIMinimize(this);
    } else {
        frame->MDIRestore(this);
    }
    if (command != SC_MINIMIZE && GetSafeHwnd() != nullptr) {
        MDIActivate();
    }
    return 0;
}

LRESULT CMDIChildWnd::OnMouseActivateMessage(WPARAM, LPARAM) {
    if (CMDIFrameWnd* frame = GetMDIFrame(); frame != nullptr && frame->MDIGetActive() != this) {
        MDIActivate();
    }
    return Default();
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
