#pragma once
// The multiple-document frame and its child frames. The main frame's
// client area holds the client window, in which the child frames (one per
// view of a document) live; one child is active at a time. The frame shows
// the active child's shared menu (its template's), else its own.

#include "platform/ui/app/FrameWnd.h"

#include <vector>

class CMDIChildWnd;

// MDITile: side by side, or one above the other.
constexpr int MDITILE_VERTICAL = 0;
constexpr int MDITILE_HORIZONTAL = 1;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd)
    DECLARE_MESSAGE_MAP()
public:
    CMDIFrameWnd() = default;
    ~CMDIFrameWnd() override;

    // The client window of the child frames.
    CWnd m_wndMDIClient;
    HWND m_hWndMDIClient = nullptr;

    // The active child frame (and whether it is maximised), or nullptr.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    // Maximised, a child frame fills the client with its client area; its
    // caption and borders lie outside, its buttons are in the menu bar.
    void MDIMaximize(CWnd* pWnd);
    void MDIRestore(CWnd* pWnd);
    // Minimised, a child frame is a caption in the row at the client's bottom.
    void MDIMinimize(CWnd* pWnd);
    // The child frames that are not minimised: overlapping a step apart,
    // or tiled (MDITILE_VERTICAL: side by side; MDITILE_HORIZONTAL: one
    // above the other); the minimised ones in their row.
    void MDICascade();
    void MDITile(int nType = 0);
    void MDIIconArrange();
    // The child frames, oldest first.
    std::vector<CMDIChildWnd*> GetChildFrames() const;

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    // The active child's accelerators (its template's) first, then the
    // child windows' own key (Ctrl+F4 closes the active one), then the frame's.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    // Ctrl+F4: the active child frame gets the close of its system menu.
    bool TranslateChildSystemKey(const MSG& msg);
    // A further frame on the active document.
    void OnWindowNew();
    void OnUpdateWindowNew(CCmdUI* pCmdUI);
    // Cascading, tiling and arranging: enabled while there is a child frame.
    void OnWindowArrange();
    void OnWindowCascade();
    void OnWindowTileHorz();
    void OnWindowTileVert();
    void OnUpdateWindowArrange(CCmdUI* pCmdUI);

private:
    friend class CMDIChildWnd;
    void ChildGoing(CMDIChildWnd* pChild);
    // The rectangle of a maximised child in the client window.
    CRect MaximizedRect(CMDIChildWnd& child) const;
    // The menu bar's child buttons for the active child when it is maximised.
    void UpdateChildButtons();
    CMDIChildWnd* m_pActiveChild = nullptr;
};

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)
    DECLARE_MESSAGE_MAP()
public:
    CMDIChildWnd() = default;
    ~CMDIChildWnd() override;

    // The template's menu and accelerators (not owned).
    HMENU m_hMenuShared = nullptr;
    void SetHandles(HMENU hMenu, HACCEL hAccel);

    // pParentWnd is the multi-document frame (nullptr: the main window).
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    // A first showing becomes maximised when the active child is.
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;
    void OnUpdateFrameMenu(HMENU hMenuAlt) override;

    // Key messages are the multi-document frame's to translate.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The next child frame becomes the active one.
    void OnDestroy();
    // Maximising, minimising and restoring go through the multi-document frame.
    LRESULT OnSysCommandMessage(WPARAM wParam, LPARAM lParam);
    // A click anywhere in it makes the child frame the active one.
    LRESULT OnMouseActivateMessage(WPARAM wParam, LPARAM lParam);
    // Where the frame's class left CW_USEDEFAULT: cascaded in the client,
    // two thirds of its size.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
