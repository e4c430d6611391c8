/*
 * Reads a control bar's place into a plain record, puts it back later, and shows or hides a bar
 * together with its floating frame. The work splits on whether the bar floats: position and
 * visibility then go through the frame, otherwise through the bar itself and its dock site.
 */
#include "bars/BarPlacement.h"

CFrameWnd* GetFloatingFrameOf(const CControlBar& bar) {
    if (!bar.IsFloating()) {
        return nullptr;
    }
    return bar.GetDockingFrame();
}

BarPlacement CaptureBarPlacement(const CControlBar& bar) {
    BarPlacement placement;
    CRect rect;
    if (CFrameWnd* frame = GetFloatingFrameOf(bar)) {
        frame->GetWindowRect(&rect);
    } else {
        bar.GetWindowRect(&rect);
    }
    placement.x = rect.left;
    placement.y = rect.top;
    placement.cx = rect.Width();
    placement.cy = rect.Height();
    // The record borrows the dock bar: the pointer must still be valid when ApplyBarPlacement
    // hands it to the dock site.
    if (!bar.IsFloating() && bar.m_pDockBar != nullptr) {
        placement.bDocked = 1;
        placement.pDockBar = bar.m_pDockBar;
    }
    return placement;
}

void ApplyBarPlacement(CControlBar& bar, const BarPlacement& placement) {
    CFrameWnd* site = bar.m_pDockSite;
    if (site == nullptr) {
        return;
    }
    // The record decides here, not the bar's present state, so a docked record also brings a
    // floating bar back into its dock bar.
    if (placement.bDocked != 0) {
        const CRect rect(placement.x, placement.y, placement.x + placement.cx,
                         placement.y + placement.cy);
        site->DockControlBar(&bar, placement.pDockBar, &rect);
        return;
    }
    if (CFrameWnd* frame = GetFloatingFrameOf(bar)) {
        frame->SetWindowPos(nullptr, placement.x, placement.y, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    site->FloatControlBar(&bar, CPoint(placement.x, placement.y), CBRS_ALIGN_TOP);
}

void ShowBarWindow(CControlBar& bar, int nCmdShow, bool recalcDocked) {
    if (CFrameWnd* frame = GetFloatingFrameOf(bar)) {
        // ShowWindow returns the visibility from before the call, which tells a bar shown again
        // from one that was visible already.
        const BOOL wasVisible = bar.ShowWindow(nCmdShow);
        if (nCmdShow != SW_HIDE && !wasVisible) {
            frame->RecalcLayout(TRUE);
        }
        frame->ShowWindow(nCmdShow);
        return;
    }
    bar.ShowWindow(nCmdShow);
    if (recalcDocked && bar.m_pDockSite != nullptr) {
        bar.m_pDockSite->RecalcLayout(TRUE);
    }
}
