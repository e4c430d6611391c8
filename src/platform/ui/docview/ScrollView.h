#pragma once
// A view larger than its window: the window's scroll bars move it. Sizes
// and positions are in logical units of MM_TEXT (pixels) and use the full
// 32-bit range: thumb positions are read from the scroll bar, not from the
// 16-bit position of the scroll messages.

#include "platform/ui/docview/View.h"

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
    DECLARE_MESSAGE_MAP()
public:
    // Page and line default to a tenth of the total and of the page.
    static const SIZE sizeDefault;

    // Only MM_TEXT is known; other modes leave the sizes as they are.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalLog; }
    // The top-left point shown, logical and device (equal in MM_TEXT).
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    // Scrolls so that the point (clamped to the range) is the top-left one.
    void ScrollToPosition(POINT pt);

    // The viewport origin is minus the scroll position.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

protected:
    CScrollView() = default;
    // Scrolls by a scroll-bar code; FALSE when nothing moved.
    BOOL OnScroll(int nBar, UINT nSBCode);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnSize(UINT nType, int cx, int cy);
    // Fits the scroll bars to the window and the total size.
    void UpdateBars();

    int m_nMapMode = 0;
    CSize m_totalLog{0, 0};
    CSize m_pageDev{0, 0};
    CSize m_lineDev{0, 0};

private:
    void ScrollToDevicePosition(POINT ptDev);
};
