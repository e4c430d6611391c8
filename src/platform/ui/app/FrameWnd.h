#pragma once
// Frame windows: a window with menu, accelerators and title from one
// resource id, whose client area holds a view (or, for the multi-document
// frame, the client of the child frames). The frame is a station of the
// command routing (active view, the frame, the application) and keeps its
// caption in step with the active document.

#include "platform/ui/Wnd.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/app/Accelerator.h"

#include <vector>

class CCmdUI;
class CControlBar;
class CDockBar;
class CDockState;
class CDocument;
class CView;
struct CCreateContext;

// Frame styles: the caption shows the document's title.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD FWS_PREFIXTITLE = 0x00004000;
// A position or size that PreCreateWindow chooses.
constexpr int CW_USEDEFAULT = int(0x80000000u);

class CFrameWnd : public CWnd {
    DECLARE_DYNCREATE(CFrameWnd)
    DECLARE_MESSAGE_MAP()
public:
    CFrameWnd() = default;
    ~CFrameWnd() override;

    // The default menu (owned) and accelerators (owned) of the frame's
    // resource id, and the base caption (the text before the first "\n" of
    // the id's string).
    HMENU m_hMenuDefault = nullptr;
    HACCEL m_hAccelTable = nullptr;
    CString m_strTitle;
    // The frame's number among the frames of its document (0: the only one).
    int m_nWindow = 0;
    // Menu items without an update handler or command handler are disabled.
    BOOL m_bAutoMenuEnable = TRUE;

    // Creates the window (overlapped, or a child of pParentWnd's client for
    // a child frame; position and size CW_USEDEFAULT for PreCreateWindow) with the resource's menu, accelerators, icon and
    // title; with a context it also makes the view. FALSE when it failed.
    virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CView* GetActiveView() const { return m_pViewActive; }
    void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
    virtual CDocument* GetActiveDocument();
    // The frame the commands go to: this, or the active child frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // The frame around this one, or nullptr for a top-level frame.
    CFrameWnd* GetParentFrame() const;

    // Places the client (the view) into the client area minus the bars.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
    // Shows the frame (nCmdShow -1: normally) and brings it to the front.
    virtual void ActivateFrame(int nCmdShow = -1);
    // The view's OnInitialUpdate, the view active, the frame shown.
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    // Shows the alternative menu (nullptr: the default menu).
    virtual void OnUpdateFrameMenu(HMENU hMenuAlt);
    // Sends the idle command update to the frame's control bars and owned windows.
    void SendIdleUpdate();

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // --- control bars and the message line (bars/FrameDocking.cpp, bars/DockState.cpp) ---
    // Makes the dock bars of the sides in dwDockStyle (CBRS_ALIGN_ bits).
    void EnableDocking(DWORD dwDockStyle);
    // Docks the bar into the dock bar (nDockBarID 0: the first side the
    // bar allows) at the rectangle (screen; nullptr: a new last row).
    void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
    void DockControlBar(CControlBar* pBar, CDockBar* pDockBar, LPCRECT lpRect = nullptr);
    // Floats the bar in a small frame whose top-left is the screen point;
    // dwStyle's CBRS_ALIGN_ bits choose a horizontal or vertical layout.
    void FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle = 0x2000 /* CBRS_ALIGN_TOP */);
    // Shows or hides the bar (a floating bar with its frame) and lays out
    // the frame, at once or at idle time (bDelay).
    void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
    // The frame's bar of the id, docked, floating or free; nullptr when none.
    CControlBar* GetControlBar(UINT nID);
    // Lays the frame out at the next idle time.
    void DelayRecalcLayout(BOOL bNotify = TRUE);
    // The layout of all bars in the program profile under the name, and back.
    void SaveBarState(LPCTSTR lpszProfileName) const;
    void LoadBarState(LPCTSTR lpszProfileName);
    void GetDockState(CDockState& state) const;
    void SetDockState(const CDockState& state);
    // The prompt of a command: the text before the "\n" of its string.
    virtual void GetMessageString(UINT nID, CString& rMessage) const;
    // Pane 0 of the status bar (WM_SETMESSAGESTRING).
    void SetMessageText(LPCTSTR lpszText);
    void SetMessageText(UINT nID);
    CWnd* GetMessageBar();
    // The frame's bars, in the order they were made (dock bars included).
    std::vector<CControlBar*> m_listControlBars;
    // The command whose prompt shows; AFX_IDS_IDLEMESSAGE when none.
    UINT m_nIDTracking = 0;
    // The resource the frame was loaded from: its window's help id is this
    // plus HID_BASE_RESOURCE.
    UINT m_nIDHelp = 0;
    UINT m_nIDLastMessage = 0;

protected:
    // F1 without Ctrl, Shift or Alt: the help key's command (ID_HELP) to the
    // main window. True when the message was that key.
    bool TranslateHelpKey(const MSG& msg);
    // Makes the view of the context in the client area.
    virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
    CWnd* CreateView(CCreateContext* pContext, UINT nID);
    void PostNcDestroy() override;
    // The frame's caption from the document name.
    void UpdateFrameTitleForDocument(LPCTSTR lpszDocName);

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnDestroy();
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnInitMenuPopup(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // wParam a string id (lParam 0) or lParam the text itself.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    // Places the bars along the edges of the client rectangle; what is left.
    CRect RepositionControlBars(const CRect& client);
    void SendIdleUpdateToFloatingBars();
    bool m_bRecalcPending = false;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CView* m_pViewActive = nullptr;
    DWORD m_dwFrameStyle = 0;  // FWS_ flags
    HICON m_hIcon = nullptr;   // the resource's icon, or nullptr

private:
    friend class CView;
    // The view is going: it stops being the active one.
    void ViewGoing(CView* pView);
    friend class CMDIFrameWnd;
    friend class CMDIChildWnd;
    void UpdateMenuItems(HMENU hMenu);
};
