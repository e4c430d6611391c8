#pragma once
// The resizable bar kit: a control bar with its own sizes for horizontal
// docking (top, bottom), vertical docking (left, right) and floating, each
// kept at least at its minimum. Docked, its non-client area holds a gripper
// band with a close button (hit-test code HTCLOSE; releasing the button on
// it hides the bar) and a resize edge towards the frame's inside, which the
// user drags to make the bar thicker or thinner. Its sizes and its place
// are saved in the program profile under a name, in the section
// "<name>-SCBar-<bar id>".

#include "platform/ui/bars/ControlBar.h"

class CSizingControlBar : public CControlBar {
    DECLARE_DYNAMIC(CSizingControlBar)
    DECLARE_MESSAGE_MAP()
public:
    CSizingControlBar();

    // dwStyle: window styles and CBRS_ bits; all three sizes start as sizeDefault.
    virtual BOOL Create(LPCTSTR lpszWindowName, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper,
                        UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP);

    // Sizes loaded below the minimum become the minimum; the bar docks at
    // the side it was saved at (when it may) or floats where it floated.
    virtual void LoadState(LPCTSTR lpszProfileName);
    virtual void SaveState(LPCTSTR lpszProfileName);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // Window coordinates of the close button and of a resize edge
    // (HTLEFT, HTTOP, HTRIGHT, HTBOTTOM); empty when there is none.
    CRect GetCloseButtonRect() const;
    CRect GetEdgeRect(UINT nHitTest) const;
    // The edge that resizes the bar where it is docked (0 floating).
    UINT GetResizeEdge() const;
    BOOL IsTracking() const { return m_bTracking; }

    CSize m_szHorz;
    CSize m_szVert;
    CSize m_szFloat;
    CSize m_szMinHorz{33, 32};
    CSize m_szMinVert{33, 32};
    CSize m_szMinFloat{37, 32};
    BOOL m_bHasGripper = TRUE;
    int m_cyGripper = 12;
    int m_nEdgeWidth = 5;
    BOOL m_bClosePushed = FALSE;  // the left button is down on the close button

protected:
    // The gripper band's drawing (window DC, window coordinates); derived
    // bars draw their caption here.
    virtual void NcPaintGripper(CDC* pDC, const CRect& rcClient);

    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcPaint();
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonUp(UINT nHitTest, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnPaint();

private:
    bool m_bTracking = false;
    CPoint m_ptTrackStart{0, 0};
    CSize m_szTrackStart;
    // The non-client margins where the bar is now.
    CRect NonClientMargins() const;
    void StopTracking();
};

// --- the close button of a gripper band, for bars that lay out and paint
// their own non-client area: a 10-pixel cross at a place in window
// coordinates, drawn pushed (sunken), raised or flat.
class CBarCloseButton {
public:
    static constexpr int kSize = 10;
    CPoint m_ptOrg{0, 0};  // the top-left corner, window coordinates
    BOOL m_bPushed = FALSE;
    BOOL m_bRaised = FALSE;

    CRect GetRect() const { return CRect(m_ptOrg, CSize(kSize, kSize)); }
    // Draws on a window DC; the frame only when pushed or raised.
    void Paint(CDC* pDC) const;
};
