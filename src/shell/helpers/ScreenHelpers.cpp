#include "shell/helpers/ScreenHelpers.h"

#include <algorithm>

#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

namespace {

// Weighted brightness below this is dark (the weights sum to 100).
constexpr int kDunkelGrenze = 11001;

}  // namespace

CPoint ClampIntoArea(const CSize& size, int x, int y, const CRect& area) {
    x = std::max(x, int(area.left));
    y = std::max(y, int(area.top));
    if (x + size.cx > area.right) {
        x = area.right - size.cx;
    }
    if (y + size.cy > area.bottom) {
        y = area.bottom - size.cy;
    }
    return CPoint(x, y);
}

int BegrenzteKoordinate(long long wert) {
    // Far beyond any screen, far below the overflow of int.
    constexpr long long kWeitDraussen = 1 << 24;
    return int(std::clamp(wert, -kWeitDraussen, kWeitDraussen));
}

CRect GetScreensUnion() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return CRect(left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                 top + GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

BOOL MoveWindowOnScreen(CWnd* wnd, int x, int y, bool clamp) {
    if (wnd == nullptr) {
        return FALSE;
    }
    if (clamp) {
        CRect rect;
        wnd->GetWindowRect(&rect);
        const CPoint p = ClampIntoArea(rect.Size(), x, y, GetScreensUnion());
        x = p.x;
        y = p.y;
    }
    return wnd->SetWindowPos(&CWnd::wndTop, x, y, 0, 0, SWP_NOSIZE);
}

COLORREF GetContrastColor(COLORREF colour) {
    const int helligkeit =
        30 * GetRValue(colour) + 59 * GetGValue(colour) + 11 * GetBValue(colour);
    return helligkeit < kDunkelGrenze ? RGB(255, 255, 255) : RGB(0, 0, 0);
}
