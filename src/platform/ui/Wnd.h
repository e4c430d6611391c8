#pragma once
// Windows: each CWnd wraps one Qt widget and is reached through a window
// handle from this layer's window table. Messages carry the Win32 numbers and
// reach the handlers of the class's message table (WindowProc -> table ->
// Default/DefWindowProc). Geometry is absolute, in pixels: a child's
// position is in its parent's client coordinates, a top-level window's on
// the screen. Everything here belongs to the user-interface thread, except
// PostMessage, which any thread may call.

#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowStyles.h"

class CDC;
class CFont;
class CRgn;
class CScrollBar;
class QWidget;
struct TOOLINFO;

// RunModalLoop flags.
constexpr DWORD MLF_NOIDLEMSG = 0x0001;
constexpr DWORD MLF_NOKICKIDLE = 0x0002;
constexpr DWORD MLF_SHOWONIDLE = 0x0004;

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
    DECLARE_MESSAGE_MAP()
public:
    CWnd();
    // Destroys the window when it still exists.
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;

    // --- handles ------------------------------------------------------------
    // The object of a live window: its permanent object, else a temporary
    // wrapper that lives until the window is destroyed or DeleteTempMap runs.
    // nullptr for a handle that is not live.
    static CWnd* FromHandle(HWND hWnd);
    // The permanent object only, or nullptr.
    static CWnd* FromHandlePermanent(HWND hWnd);
    // Deletes the temporary wrappers (at idle time).
    static void DeleteTempMap();
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // Makes this object the permanent object of a window that has none
    // (a control made from a template). FALSE when it has one or is not live.
    BOOL SubclassWindow(HWND hWnd);
    // The window loses its permanent object; the handle.
    HWND UnsubclassWindow();
    // The widget this window wraps, for the layers built on this one.
    QWidget* GetWidget() const;

    // --- creation -------------------------------------------------------------
    // lpszClassName names a class registered by the layer or nullptr for a
    // plain window. Styles: WS_CHILD (needs a parent), WS_POPUP, overlapped,
    // WS_BORDER, WS_CAPTION, WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX,
    // WS_MAXIMIZEBOX, WS_VISIBLE, WS_DISABLED, WS_HSCROLL, WS_VSCROLL;
    // WS_EX_TOPMOST, WS_EX_CLIENTEDGE. Sends WM_NCCREATE, WM_NCCALCSIZE and
    // WM_CREATE (an answer of -1 destroys the window and fails).
    virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        const RECT& rect, CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  int x, int y, int nWidth, int nHeight, HWND hWndParent, UINT nIDorMenu,
                  LPVOID lpParam = nullptr);
    BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
    // Sends WM_DESTROY (parent before children) and WM_NCDESTROY (children
    // first), then calls PostNcDestroy. FALSE when there is no window.
    virtual BOOL DestroyWindow();

    // --- messages ---------------------------------------------------------------
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Offered every queued and input message for this window and its
    // children before it is dispatched; TRUE consumes it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The table search; TRUE when a handler took the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // The window's own processing: for a window wrapping a Qt control, the
    // control's Qt handling of the input that made the message.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProc of the message being handled.
    LRESULT Default();
    // WM_COMMAND: reflects a control's notification to the control, then
    // routes the command through OnCmdMsg. TRUE when handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: reflects, then the table's ON_NOTIFY entries.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification of this control reflected by its parent: the table's
    // reflection entries. TRUE when one handled it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // --- styles and relations ----------------------------------------------------------
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Sends WM_STYLECHANGING/WM_STYLECHANGED; nFlags (SWP_ flags) given
    // also recomputes the frame by SetWindowPos. FALSE when nothing changed.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    // The first child with the id, or nullptr.
    CWnd* GetDlgItem(int nID) const;
    // The parent of a child window, the owner of a top-level window.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    CWnd* GetTopLevelParent() const;
    // GW_CHILD, GW_HWNDNEXT, GW_HWNDPREV, GW_HWNDFIRST, GW_HWNDLAST, GW_OWNER.
    CWnd* GetWindow(UINT nCmd) const;
    BOOL IsChild(const CWnd* pWnd) const;
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    // The font a control draws its text with (WM_SETFONT); the object is not
    // owned by the window and must outlive it. GetFont: nullptr for none.
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // --- geometry -----------------------------------------------------------------
    void GetWindowRect(LPRECT lpRect) const;  // screen
    void GetClientRect(LPRECT lpRect) const;  // (0, 0, width, height)
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    // Sends WM_WINDOWPOSCHANGING (whose handlers may add SWP_NOMOVE or
    // SWP_NOSIZE), applies, then sends WM_WINDOWPOSCHANGED, WM_MOVE and
    // WM_SIZE for what changed. pWndInsertAfter: nullptr (top) or
    // &CWnd::wndTop, wndBottom, wndTopMost, wndNoTopMost.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL ShowWindow(int nCmdShow);  // whether it was visible before
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);  // whether it was disabled before
    BOOL IsWindowEnabled() const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);
    void BringWindowToTop();
    BOOL SetForegroundWindow();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    // The owned window the user met last: the active window when this one
    // owns it, else the newest visible owned window, else this window.
    CWnd* GetLastActivePopup() const;
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // --- focus, capture, timers -----------------------------------------------------------
    CWnd* SetFocus();  // the window that had the focus
    static CWnd* GetFocus();
    CWnd* SetCapture();  // the window that had the capture
    static CWnd* GetCapture();
    // Any id; a second SetTimer with the same id replaces the first. At most
    // one WM_TIMER per timer waits in the queue. The id, 0 on failure.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // --- painting (client coordinates) ------------------------------------------------------
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);  // nullptr: the client area
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void ValidateRgn(CRgn* pRgn);
    // Sends WM_PAINT at once when the update region is not empty.
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // The bounding box of the update region; FALSE when it is empty.
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    int GetUpdateRgn(CRgn* pRgn, BOOL bErase = FALSE);
    // Contexts on the window's back buffer that show at once on release.
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    // The context of WM_PAINT, clipped to the update region, which it
    // empties; erases first (WM_ERASEBKGND) when the region asks for it.
    CDC* BeginPaint(PAINTSTRUCT* lpPaint);
    void EndPaint(const PAINTSTRUCT* lpPaint);

    // --- scroll bars of the window (SB_HORZ, SB_VERT) --------------------------------------
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    int GetScrollPos(int nBar) const;
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    // The largest position: max - max(page - 1, 0).
    int GetScrollLimit(int nBar);

    // --- modal loops and boxes ------------------------------------------------------------------
    // Runs a nested loop until EndModalLoop; offers itself to the modal hook
    // first (see ModalHook.h). The result given to EndModalLoop.
    int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);
    // A message box owned by this window (see MessageBox.h).
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = 0);

    static CWnd* WindowFromPoint(POINT point);

    // --- dialog items and controls (dialogs/DlgItems.cpp) ------------------------------------
    // Centres on the owner (or the given window), else on the work area.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    // The next (previous) visible, enabled WS_TABSTOP control after pWndCtl,
    // wrapping; pWndCtl nullptr starts at the first control.
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    // The next (previous) control of pWndCtl's WS_GROUP group, wrapping inside it.
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    void SetDlgItemText(int nID, LPCTSTR lpszString);
    int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    // Checks nIDCheckButton and unchecks the other buttons of the id range.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Makes this object the permanent object of the parent's control nID.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    // --- tool tips (bars/ToolTips.cpp) ---------------------------------------------------------------
    // Shows tool tips for the tools OnToolHitTest reports while the mouse rests on them.
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    // The tool under a client point: fills pTI and answers its id, -1 for
    // none. The base reports the child control under the point (uId its
    // handle, TTF_IDISHWND, the text asked for with TTN_NEEDTEXT).
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const;
    // Offers a mouse message to the window's tool tips (updates the tip
    // of the tool under the mouse); FALSE, the message is never consumed.
    BOOL FilterToolTipMessage(MSG* pMsg);

protected:
    // Handlers of the control messages a parent gets; each does the default
    // processing (owner drawing and comparing go to the control's object).
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDrawItem(int nIDCtl, struct DRAWITEMSTRUCT* lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, struct MEASUREITEMSTRUCT* lpMeasureItemStruct);
    int OnCompareItem(int nIDCtl, struct COMPAREITEMSTRUCT* lpCompareItemStruct);
    UINT OnGetDlgCode();

    // Called after WM_NCDESTROY, when the handle is gone; classes that are
    // made with new and own themselves delete themselves here.
    virtual void PostNcDestroy();
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Creates the window around a Qt widget (controls): the widget belongs
    // to the window from then on, this object becomes its permanent object.
    BOOL CreateFromWidget(QWidget* widget, DWORD dwExStyle, DWORD dwStyle, const RECT& rect,
                          CWnd* pParentWnd, UINT nID);

    // --- handlers: each does the default processing -------------------------------------------
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnNcDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnClose();
    void OnTimer(UINT_PTR nIDEvent);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnNcPaint();
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonUp(UINT nHitTest, CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    void OnNcRButtonDown(UINT nHitTest, CPoint point);
    void OnNcRButtonUp(UINT nHitTest, CPoint point);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnCaptureChanged(CWnd* pWnd);
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    void OnEnable(BOOL bEnable);
    void OnCancelMode();

private:
    friend struct WndAccess;
    int m_nModalResult = 0;
    bool m_bModalRunning = false;
    class QEventLoop* m_pModalLoop = nullptr;
};

// A window of the scroll-bar control class (controls/RangeControls.cpp).
class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetScrollPos() const;
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    int GetScrollLimit();
};

// The handle of a window object that may be nullptr (then nullptr).
inline HWND SafeHwnd(const CWnd* wnd) {
    return wnd != nullptr ? wnd->m_hWnd : nullptr;
}

// --- window functions by handle ------------------------------------------------------------------
BOOL IsWindow(HWND hWnd);
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Any thread. Messages to one window run first in, first out. FALSE, and
// the message is dropped, for a window that is not live (a null window
// posts to the thread: WM_QUIT and registered broadcasts aside, dropped).
BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int nExitCode);
// Whether a posted message in the range (both 0: any) waits for the window
// (nullptr: any window), copied to lpMsg when given; PM_REMOVE also takes it
// from the queue. Long paint loops ask this to stop early for a waiting key.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
BOOL DestroyWindow(HWND hWnd);
LRESULT DefWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND hWnd);
HWND GetFocus();
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsWindowEnabled(HWND hWnd);
BOOL IsWindowVisible(HWND hWnd);
// The control class a window was made of ("BUTTON", "EDIT" ...), copied
// into the buffer; the length, 0 for plain windows and dead handles.
int GetClassName(HWND hWnd, LPSTR lpClassName, int nMaxCount);
BOOL ShowWindow(HWND hWnd, int nCmdShow);
HWND GetParent(HWND hWnd);
HWND WindowFromPoint(POINT point);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint);
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase);
BOOL UpdateWindow(HWND hWnd);
namespace ui {
// UpdateWindow, then the window's picture on the screen at once: a window
// shown while the program is still busy (no event loop runs) waits at most
// waitMs for the display to map it and is painted there, where it would
// otherwise stay empty until the loop runs. Only the display's own events
// are handled meanwhile, no input. False when it is not on the screen.
bool PresentNow(HWND hWnd, int waitMs);
}  // namespace ui
LONG GetWindowLong(HWND hWnd, int nIndex);
// GWLP_WNDPROC: a procedure put in front of the window's own handling
// (subclassing by procedure). Without one the window answers the layer's
// standard procedure, which hands messages to the window's object or its
// default procedure; CallWindowProc passes a message on to a kept one.
LONG_PTR GetWindowLongPtr(HWND hWnd, int nIndex);
LONG_PTR SetWindowLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
LRESULT CallWindowProc(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
DWORD GetMessagePos();
DWORD GetMessageTime();

#include "platform/ui/WndMessages.h"
