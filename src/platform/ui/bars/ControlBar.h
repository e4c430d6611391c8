#pragma once
// Control bars: windows along the edges of a frame (tool bars, the status
// bar, dialog bars, resizable bars). A bar that may dock lives in one of the
// frame's four dock bars, which hold their bars in rows, or floats alone in
// a small frame of its own. Each bar tells the layout how large it wants to
// be (CalcFixedLayout, CalcDynamicLayout with the LM_ mode bits); the frame
// places the dock bars and free bars along its edges and the view in what
// is left (CFrameWnd::RecalcLayout). At idle time every bar updates its
// buttons or panes through CCmdUI.

#include "platform/ui/Wnd.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/FrameWnd.h"

#include <vector>

// Bar styles (the low word; CBRS_GRIPPER above it).
constexpr DWORD CBRS_FLOATING = 0x0001;       // may float (the bars' own bit)
constexpr DWORD CBRS_SIZE_FIXED = 0x0002;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD CBRS_HIDE_INPLACE = 0x0008;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_FLOAT_MULTI = 0x0040;
constexpr DWORD CBRS_BORDER_3D = 0x0080;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_BORDER_ANY = 0x0F00;
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_ALL = 0x0040FFFF;
constexpr DWORD CBRS_NOALIGN = 0;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;

// Layout mode bits of CalcDynamicLayout.
constexpr DWORD LM_STRETCH = 0x01;    // as long as the dock bar
constexpr DWORD LM_HORZ = 0x02;       // horizontal, else vertical
constexpr DWORD LM_MRUWIDTH = 0x04;   // the remembered floating width
constexpr DWORD LM_HORZDOCK = 0x08;   // docked at the top or bottom
constexpr DWORD LM_VERTDOCK = 0x10;   // docked at the left or right
constexpr DWORD LM_LENGTHY = 0x20;    // nLength is a height, not a width
constexpr DWORD LM_COMMIT = 0x40;     // remember the size (floating width)

// Window ids of the frame's bars.
constexpr UINT AFX_IDW_TOOLBAR = 0xE800;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;
constexpr UINT AFX_IDW_DOCKBAR_TOP = 0xE81B;
constexpr UINT AFX_IDW_DOCKBAR_LEFT = 0xE81C;
constexpr UINT AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
constexpr UINT AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;
constexpr UINT AFX_IDW_DOCKBAR_FLOAT = 0xE81F;

// Posted to a floating frame whose bar left it (a message of this layer's own).
constexpr UINT kDestroyEmptyFrame = 0x036F;

class CDockBar;
class CDockContext;
class CMiniDockFrameWnd;

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
    DECLARE_MESSAGE_MAP()
public:
    CControlBar();
    ~CControlBar() override;

    // --- style and borders ----------------------------------------------------
    DWORD GetBarStyle() const { return m_dwStyle; }
    // Keeps CBRS_ALL bits; a change of alignment re-lays the bar out.
    void SetBarStyle(DWORD dwStyle);
    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    void SetBorders(LPCRECT lpRect);
    CRect GetBorders() const;

    // --- docking ------------------------------------------------------------------
    // The sides (CBRS_ALIGN_ bits) the bar may dock at; 0: it only floats.
    // Makes the dock context the first time.
    void EnableDocking(DWORD dwDockStyle);
    BOOL IsFloating() const;
    BOOL IsHorzDocked() const;
    BOOL IsVertDocked() const;
    // The frame the bar's dock bar belongs to: the dock site while docked,
    // its small frame while floating; nullptr before it is placed.
    CFrameWnd* GetDockingFrame() const;
    BOOL IsVisible() const;
    virtual BOOL IsDockBar() const { return FALSE; }

    // The size the bar wants: the full length of its side when stretched,
    // else its own; horizontal or vertical.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    // The size for a length (-1: the bar's own) and LM_ mode; the base
    // answers CalcFixedLayout.
    virtual CSize CalcDynamicLayout(int nLength, DWORD dwMode);
    // Updates the bar's items through CCmdUI routed to pTarget (the frame).
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    // The client rectangle less the borders.
    void CalcInsideRect(CRect& rect, BOOL bHorz) const;

    DWORD m_dwStyle = 0;       // CBRS_ bits
    DWORD m_dwDockStyle = 0;   // CBRS_ALIGN_ bits it may dock at
    CFrameWnd* m_pDockSite = nullptr;
    CDockBar* m_pDockBar = nullptr;
    CDockContext* m_pDockContext = nullptr;  // owned
    // The width a floating bar lays itself out for (32767: one row).
    int m_nMRUWidth = 32767;
    BOOL m_bAutoDelete = FALSE;
    int m_cxLeftBorder = 6;
    int m_cxRightBorder = 6;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;

protected:
    // The bar's own window, with the frame as its dock site and owner.
    BOOL CreateBar(LPCTSTR lpszClassName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID);
    void PostNcDestroy() override;
    LRESULT OnIdleUpdateCmdUIMessage(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnDestroy();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    BOOL OnEraseBkgnd(CDC* pDC);

private:
    friend class CDockBar;
    friend class CFrameWnd;
};

// Dragging a bar to another place and the double-click toggle between
// docked and floating, with where it was docked and floated last.
class CDockContext {
public:
    explicit CDockContext(CControlBar* pBar) : m_pBar(pBar) {}
    virtual ~CDockContext() = default;

    // Starts dragging at a screen point: the bar takes the mouse; the drag
    // ends at the button's release (EndDrag) or by CancelDrag.
    virtual void StartDrag(CPoint pt);
    // Drops the bar at the screen point: into the dock bar under it that
    // the bar may dock at, else floating there.
    void EndDrag(CPoint pt);
    void CancelDrag();
    BOOL IsDragging() const { return m_bDragging; }
    // Docked: floats where it floated last; floating: docks where it was docked last.
    virtual void ToggleDocking();

    CControlBar* m_pBar;
    UINT m_uMRUDockID = 0;
    CRect m_rectMRUDockPos;
    DWORD m_dwMRUFloatStyle = CBRS_ALIGN_TOP;
    CPoint m_ptMRUFloatPos{0, 0};

private:
    bool m_bDragging = false;
    CPoint m_ptStart{0, 0};
};

// One side's holder of docked bars, in rows; a floating bar's small frame
// has one too. The rows are kept as the bar list with nullptr between rows.
class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
    DECLARE_MESSAGE_MAP()
public:
    explicit CDockBar(BOOL bFloating = FALSE) : m_bFloating(bFloating) {}

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);
    BOOL IsDockBar() const override { return TRUE; }
    // Docks the bar into the row its rectangle (screen) touches, at the
    // rectangle's position along the row; a rectangle beyond the rows, or
    // nullptr, starts a new row at the end.
    void DockControlBar(CControlBar* pBar, LPCRECT lpRect = nullptr);
    // Docks the bar just before pOld, in its row, whether pOld shows or not
    // (a bar that is to replace it); at the end when pOld is not here.
    void DockInPlaceOf(CControlBar* pBar, const CControlBar* pOld);
    // FALSE when the bar was not here.
    BOOL RemoveControlBar(CControlBar* pBar);
    // The bars of the row that holds pBar, in order (empty when not here).
    std::vector<CControlBar*> GetRowOf(const CControlBar* pBar) const;
    // Starts a new row with pBar just after its row (nothing when it is alone).
    void MoveToOwnRow(CControlBar* pBar);
    // Moves pBar into the row of pAfter, just after it (both docked here).
    void JoinRow(CControlBar* pBar, CControlBar* pAfter);
    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    BOOL IsHorz() const;

    // The thickness the rows need for a side of the given length; lays the
    // bars out inside the dock bar when bCommit.
    CSize LayoutRows(int nLength, BOOL bCommit);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    BOOL m_bFloating;
    // The bars with nullptr between rows.
    std::vector<CControlBar*> m_arrBars;
    // The rectangle the frame last gave the dock bar (its client coordinates).
    CRect m_rectLayout;

private:
    // Makes the bar one of this dock bar's (child, aligned to its side).
    void TakeIn(CControlBar* pBar);
    // One layout pass over the given rows.
    CSize LayoutRowsOf(const std::vector<CControlBar*>& rows, int nLength, BOOL bCommit);
};

// The small frame a floating bar lives in, owned by the dock site.
class CMiniDockFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMiniDockFrameWnd)
    DECLARE_MESSAGE_MAP()
public:
    CMiniDockFrameWnd();
    BOOL Create(CWnd* pParent, DWORD dwBarStyle);
    // Sizes the frame around its bar.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    CControlBar* GetBar() const;

    CDockBar m_wndDockBar{TRUE};

protected:
    LRESULT OnDestroyWhenEmpty(WPARAM wParam, LPARAM lParam);
    void OnClose();
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
};
