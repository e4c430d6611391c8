#pragma once
// A dialog bar that docks at any side and is resized by dragging its inner
// edges. It keeps a size each for horizontal docking, vertical docking and
// floating; bars of this kind docked in one row share the row's length;
// docked, its non-client area holds a gripper band with a close button.
// The three sizes live in the program profile ("<name>-SCBar-<bar id>").
// All bars of this kind are listed process-wide (user-interface thread).

#include "platform/ui/bars/DialogBar.h"
#include "platform/ui/bars/SizingControlBar.h"

#include <vector>

class CDC;

class CInitDialogBar : public CDialogBar {
    DECLARE_DYNAMIC(CInitDialogBar)
public:
    // Bits of the edge flags.
    enum EdgeFlags : DWORD {
        EdgeLeft = 1,
        EdgeRight = 2,
        EdgeTop = 4,
        EdgeBottom = 8,
        ShowEdges = 16,  // the edges get a band and a 3-D frame of their own
    };
    static constexpr int kGripperSize = 12;
    static constexpr int kBorder = 5;
    static constexpr int kLargestSize = 32767;

    CInitDialogBar();
    ~CInitDialogBar() override;

    // Keeps the style's bar bits, makes the bar from the template, gives
    // it its gripper, fills the controls (InitControls) and shows it.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) override;
    BOOL DestroyWindow() override;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // The three sizes in the profile section "<name>-SCBar-<bar id>"; loaded
    // sizes are kept between the minimum and 32767.
    virtual void LoadSizes(LPCTSTR lpszProfileName);
    virtual void SaveSizes(LPCTSTR lpszProfileName);
    // Fills the controls from the bar's data; FALSE fails the creation.
    virtual BOOL InitControls();
    // Resizing by an edge (HTLEFT, HTRIGHT, HTTOP, HTBOTTOM).
    virtual void StartResize(UINT nHitTest);
    virtual void EndResize();
    virtual void TrackResize(CPoint point);  // screen coordinates
    // Inverts the dragged edge at its current place (not while the content follows).
    virtual void DrawResizeTracker();
    virtual void PaintGripper(CDC* pDC);
    // Places the row's bars edge to edge.
    virtual void ArrangeRow();
    // Shares the row's length (horizontal: width, else height) among the
    // row's bars of this kind; FALSE when this bar had to go to a row of
    // its own or the row could not be shared.
    BOOL ShareRowSpace(int nLength, BOOL bHorz);

    // The bars of this kind that exist, in the order they were made.
    static const std::vector<CInitDialogBar*>& GetBars();
    static void ResetBarsForTests();

    BOOL IsDockedHorizontally() const;
    BOOL IsDockedVertically() const;
    BOOL IsDocked() const { return IsDockedHorizontally() || IsDockedVertically(); }
    BOOL IsResizing() const { return m_bResizing; }
    BOOL IsTrackerShown() const { return m_bTrackerShown; }
    // The visible bars of this kind in this bar's dock row, in row order.
    std::vector<CInitDialogBar*> RowBars() const;
    // Window coordinates of an edge's hit area (empty when the edge is not set).
    CRect GetEdgeHitRect(UINT nHitTest) const;

    CSize m_szHorz{200, 200};
    CSize m_szVert{200, 200};
    CSize m_szFloat{200, 200};
    DWORD m_dwEdges = 0;
    UINT m_nDraggedEdge = 0;
    CSize m_szMin{33, 32};
    CSize m_szTrackMin;
    CSize m_szTrackMax;
    CSize m_szStart;
    CPoint m_ptStart{0, 0};
    BOOL m_bResizing = FALSE;
    BOOL m_bKeepSize = FALSE;
    BOOL m_bParentSizing = FALSE;
    BOOL m_bDragFullWindows = FALSE;
    UINT m_nDockBarID = 0;
    int m_nEdgeWidth = 5;
    int m_nGripperSize = 0;
    CBarCloseButton m_closeButton;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int OnCreateBar(const CREATESTRUCT* cs);
    void OnNcCalcSize(NCCALCSIZE_PARAMS* params);
    void OnNcPaint();
    LRESULT OnNcHitTest(CPoint point);
    void OnWindowPosChanging(WINDOWPOS* pos);
    void ForgetBar();
    // The size this bar has where it is docked now.
    CSize& DockedSize();
    // The free client area of the dock site, as the view would get it.
    CSize FreeDockSiteArea() const;
    CRect TrackerRect() const;  // dock site window coordinates
    // Which bar an edge lies towards in the row (nullptr: none, the edge
    // runs across the row).
    CInitDialogBar* NeighbourAt(UINT nHitTest) const;
    bool m_bTrackerShown = false;
};
