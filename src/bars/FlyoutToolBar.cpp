/*
 * Shows a small palette of buttons at a parameter bar's button and closes it at the next click.
 * Open deletes the previous palette, builds a new floating one, places it and starts the click
 * watch. The hook then posts a marked button release for presses elsewhere, and OnLButtonUp, which
 * also gets the real clicks, hides the palette and sets m_bClosed. The palette does not delete
 * itself: its owner does so once IsClosed is true, or through the next Open. One hook and one
 * watched palette are shared by the whole program.
 */
#include "bars/FlyoutToolBar.h"

#include "bars/BarPlacement.h"

#include "platform/ui/Hooks.h"
#include "platform/ui/SystemMetrics.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CFlyoutToolBar, CBasisToolBar)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

constexpr int kFlyoutBorder = 1;
// Where a palette waits until it is moved below its button.
constexpr int kParkedAt = 16000;
// Tool tips, fly-by, fixed size, several bars per frame and the bars' own bit.
constexpr DWORD kFlyoutBarStyle =
    CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_FIXED | CBRS_FLOAT_MULTI | CBRS_FLOATING;

// The one click watch of the program.
HHOOK g_hook = nullptr;
HWND g_watched = nullptr;
const CFlyoutToolBar* g_watchedFlyout = nullptr;

LRESULT FlyoutMouseHook(int nCode, WPARAM wParam, LPARAM lParam) {
    if (nCode >= 0 &&
        (wParam == WM_LBUTTONDOWN || wParam == WM_RBUTTONDOWN || wParam == WM_MBUTTONDOWN)) {
        const auto* record = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
        // A press on the palette itself is left to its own release. For others the message is only
        // posted, so closing happens after the hook has returned, and the press goes on through
        // CallNextHookEx.
        if (record != nullptr && record->hwnd != g_watched && g_watched != nullptr) {
            ::PostMessage(g_watched, WM_LBUTTONUP, CFlyoutToolBar::kOutsideClick, LPARAM(-1));
        }
    }
    return CallNextHookEx(g_hook, nCode, wParam, lParam);
}

}  // namespace

void ResetFlyoutToolBarForTests() {
    if (g_hook != nullptr) {
        UnhookWindowsHookEx(g_hook);
    }
    g_hook = nullptr;
    g_watched = nullptr;
    g_watchedFlyout = nullptr;
}

HWND GetWatchedFlyoutForTests() {
    return g_watched;
}

CFlyoutToolBar::~CFlyoutToolBar() {
    // Only the watched palette may remove the hook here; the end of another one must not stop that
    // watch.
    if (g_hook != nullptr && g_watchedFlyout == this) {
        StopClickWatch();
    }
}

BOOL CFlyoutToolBar::Create(CWnd* pParent, UINT nID) {
    auto* frame = dynamic_cast<CFrameWnd*>(pParent);
    if (frame == nullptr || !CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, nID)) {
        return FALSE;
    }
    SetBorders(kFlyoutBorder, kFlyoutBorder, kFlyoutBorder, kFlyoutBorder);
    SetBarStyle(GetBarStyle() | kFlyoutBarStyle);
    EnableDocking(0);
    frame->FloatControlBar(this, CPoint(kParkedAt, kParkedAt), CBRS_ALIGN_TOP);
    CFrameWnd* floating = GetFloatingFrame();
    if (floating == nullptr) {
        return FALSE;
    }
    // The floating frame exists only after FloatControlBar, so the caption cannot be removed
    // earlier.
    floating->ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    return TRUE;
}

BOOL CFlyoutToolBar::SetButtonsAndColumns(const UINT* ids, int count, BYTE columns) {
    if (!SetButtons(ids, count)) {
        return FALSE;
    }
    if (columns != 0) {
        SetColumns(columns);
    }
    return TRUE;
}

void CFlyoutToolBar::MoveTo(int x, int y) {
    if (CFrameWnd* frame = GetFloatingFrame()) {
        frame->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

CFrameWnd* CFlyoutToolBar::GetFloatingFrame() const {
    return IsFloating() ? GetDockingFrame() : nullptr;
}

void CFlyoutToolBar::ShowFlyout(int nCmdShow) {
    ShowBarWindow(*this, nCmdShow, false);
}

void CFlyoutToolBar::StartClickWatch() {
    if (g_hook != nullptr) {
        return;  // the installed hook stays with the palette it watches
    }
    g_watched = m_hWnd;
    g_watchedFlyout = this;
    g_hook = SetWindowsHookEx(WH_MOUSE, &FlyoutMouseHook, nullptr, GetCurrentThreadId());
}

void CFlyoutToolBar::StopClickWatch() {
    if (g_hook != nullptr) {
        UnhookWindowsHookEx(g_hook);
    }
    g_hook = nullptr;
    g_watched = nullptr;
    g_watchedFlyout = nullptr;
}

void CFlyoutToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
    if (nFlags != kOutsideClick) {
        // A click on the palette: its button's command runs.
        CBasisToolBar::OnLButtonUp(nFlags, point);
    } else if (g_watchedFlyout == this) {
        StopClickWatch();
    }
    ShowFlyout(SW_HIDE);
    m_bClosed = 1;
}

CFlyoutToolBar* CFlyoutToolBar::Open(CFlyoutToolBar*& current, CWnd* pMainWnd, CBasisToolBar& owner,
                                     UINT dropDownId, const UINT* ids, const int* images,
                                     int count) {
    return Open(current, pMainWnd, owner, dropDownId, ids, images, count, owner.GetButtonBitmapId(), 1);
}

CFlyoutToolBar* CFlyoutToolBar::Open(CFlyoutToolBar*& current, CWnd* pMainWnd, CBasisToolBar& owner,
                                     UINT dropDownId, const UINT* ids, const int* images, int count,
                                     UINT bitmapId, BYTE columns) {
    // The old palette must go first: its destructor removes the hook, and while a hook is
    // installed StartClickWatch returns without watching the new palette.
    delete current;
    current = nullptr;
    if (ids == nullptr || images == nullptr || count <= 0 || columns == 0) {
        return nullptr;
    }
    current = new CFlyoutToolBar;
    CFlyoutToolBar* flyout = current;
    bool made = flyout->Create(pMainWnd, AFX_IDW_TOOLBAR) &&
                flyout->LoadButtonBitmap(bitmapId) &&
                flyout->SetButtonsAndColumns(ids, count, columns);
    const int dropDown = owner.CommandToIndex(dropDownId);
    made = made && dropDown >= 0;
    // Index of the first button of the group that ends with the drop-down button: at index 4 with
    // 3 columns it is 4 + 1 - 3 = 2. Near the bar's start it is held at 0.
    const int button = std::max(dropDown + 1 - int(columns), 0);
    if (!made) {
        delete flyout;
        current = nullptr;
        return nullptr;
    }
    for (int i = 0; i < count; ++i) {
        flyout->SetButtonInfo(i, ids[i], ids[i] == 0 ? TBBS_SEPARATOR : TBBS_BUTTON, images[i]);
    }
    flyout->SetColumns(columns);

    CRect item;
    owner.GetItemRect(button, &item);
    owner.ClientToScreen(&item);
    CRect frame;
    flyout->GetFloatingFrame()->GetWindowRect(&frame);
    int y = item.bottom;
    // Near the bottom of the desktop the palette opens upwards and ends at the button's top.
    if (y + frame.Height() > GetSystemMetrics(SM_CYSCREEN)) {
        // Bottom minus height is the button's top. On a screen 1080 pixels high, with the button
        // from 1026 to 1050 and a palette 100 high, 1150 is too far down, so y becomes 1050 - 24 -
        // 100 = 926.
        y = item.bottom - item.Height() - frame.Height();
    }
    flyout->MoveTo(item.left, y);
    flyout->StartClickWatch();
    return flyout;
}
