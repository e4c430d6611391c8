#pragma once
// Frame windows: a window with menu, accelerators and title from one
// resource id, whose client area holds a view (or, for the multi-document
// frame, the client of the child frames). The frame is a station of the
// command routing (active view, the frame, the application) and keeps its
// caption in step with the active document.

#include "platform/ui/Wnd.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/app/Accelerator.h"

class CCmdUI;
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

protected:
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
