#pragma once
// The small caption-less palettes that a parameter bar opens below one of
// its buttons. A thread mouse hook watches for the next press anywhere
// else and closes the palette; the press itself goes on to its window.
// Only one palette is watched at a time.

#include "bars/BasisToolBar.h"

// Run-time class: that of CBasisToolBar.
class CFlyoutToolBar : public CBasisToolBar {
    DECLARE_MESSAGE_MAP()
public:
    // wParam of the button release the hook posts to the watched palette.
    static constexpr WPARAM kOutsideClick = 0x1000;

    CFlyoutToolBar() = default;
    ~CFlyoutToolBar() override;

    // Floating far off screen without a caption; the bars pass the main
    // window (a frame) and AFX_IDW_TOOLBAR. FALSE when it cannot float.
    BOOL Create(CWnd* pParent, UINT nID);
    BOOL SetButtonsAndColumns(const UINT* ids, int count, BYTE columns);
    void MoveTo(int x, int y);
    CFrameWnd* GetFloatingFrame() const;
    void ShowFlyout(int nCmdShow);
    void StartClickWatch();
    void StopClickWatch();
    bool IsClosed() const { return m_bClosed != 0; }

    // Opens a palette below the owner's button (above it when it would
    // reach below the desktop) with the owner's bitmap, one column and
    // the buttons' images, replacing the previous one; null when any step
    // fails (nothing is shown then).
    static CFlyoutToolBar* Open(CFlyoutToolBar*& current, CWnd* pMainWnd, CBasisToolBar& owner,
                                UINT dropDownId, const UINT* ids, const int* images, int count);
    // The same with a bitmap of its own and several columns; the palette's
    // left edge stands under the first button of the owner's group that
    // ends with the drop-down button (one per column).
    static CFlyoutToolBar* Open(CFlyoutToolBar*& current, CWnd* pMainWnd, CBasisToolBar& owner,
                                UINT dropDownId, const UINT* ids, const int* images, int count,
                                UINT bitmapId, BYTE columns);

protected:
    void OnLButtonUp(UINT nFlags, CPoint point);

    BYTE m_bClosed = 0;
};

// Tests: the hook removed and no palette watched.
void ResetFlyoutToolBarForTests();
// Tests: the palette the hook watches, null when none.
HWND GetWatchedFlyoutForTests();
