/*
 * Answers the Windows queries for system sizes, the work area and monitors from Qt's screens and
 * fixed classic measurements. Bildschirme builds the screen list afresh for each query, or returns
 * the list set by SetScreensForTests. The primary screen comes first in it, and monitor handles
 * are positions in that list, so a handle holds only as long as the set of screens does.
 */
#include "platform/ui/SystemMetrics.h"

#include "platform/ui/Wnd.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

namespace {

// The part sizes of the classic window look at 96 dots per inch.
constexpr int kScrollBar = 17;
constexpr int kCaption = 19;
constexpr int kSmallCaption = 15;
constexpr int kMenu = 19;
constexpr int kBorder = 1;
constexpr int kDialogFrame = 3;
constexpr int kSizingFrame = 4;
constexpr int kEdge = 2;
constexpr int kIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kDoubleClickArea = 4;

// One screen as the functions below see it: its rectangle and its work
// area, in virtual-screen coordinates.
struct Bildschirm {
    QRect geometry;
    QRect available;
};

// Empty means that Qt's real screens are used.
std::vector<Bildschirm>& TestBildschirme() {
    static std::vector<Bildschirm> screens;
    return screens;
}

// The screens in Qt's order, the primary first; the tests' screens while set.
std::vector<Bildschirm> Bildschirme() {
    if (!TestBildschirme().empty()) {
        return TestBildschirme();
    }
    std::vector<Bildschirm> screens;
    // Without an application there are no screens to ask for; callers must cope with an empty
    // list.
    if (QGuiApplication::instance() == nullptr) {
        return screens;
    }
    QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        const Bildschirm b{screen->geometry(), screen->availableGeometry()};
        if (screen == primary) {
            // Index 0 must be the primary: Primaer, GetMonitorInfo and the default monitor rely on
            // it. Screens A, B, C with B primary become B, A, C.
            screens.insert(screens.begin(), b);
        } else {
            screens.push_back(b);
        }
    }
    return screens;
}

Bildschirm Primaer() {
    const auto screens = Bildschirme();
    return screens.empty() ? Bildschirm{QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768)} : screens.front();
}

QRect PrimaryGeometry() {
    return Primaer().geometry;
}

QRect VirtualGeometry() {
    QRect all;
    for (const Bildschirm& screen : Bildschirme()) {
        all |= screen.geometry;
    }
    return all.isEmpty() ? PrimaryGeometry() : all;
}

// RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
// itself. A width of 1024 from 0 has right() 1023 but must give 1024, hence left plus width.
RECT ToRect(const QRect& r) {
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The reverse of ToRect: a right edge of 1024 becomes the last pixel 1023, and the width is 1024
// again.
QRect FromRect(const RECT& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// Monitor handles are the screen's index plus one.
HMONITOR MonitorHandle(int index) {
    // The one added keeps the first screen's handle from being null, which means no monitor.
    return reinterpret_cast<HMONITOR>(uintptr_t(index + 1));
}

int IndexOf(HMONITOR monitor, size_t count) {
    // Signed, so that a null handle becomes -1 and is refused. With two screens, handle 2 gives
    // index 1, and handle 3 gives index 2, which is out of range.
    const auto index = qsizetype(reinterpret_cast<uintptr_t>(monitor)) - 1;
    return index >= 0 && size_t(index) < count ? int(index) : -1;
}

}  // namespace

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED:
        return PrimaryGeometry().width();
    case SM_CYSCREEN:
    case SM_CYMAXIMIZED:
        return PrimaryGeometry().height();
    case SM_CYFULLSCREEN:
        // The height left under a caption: 768 - 19 = 749 on a screen 768 high.
        return PrimaryGeometry().height() - kCaption;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return kScrollBar;
    case SM_CYCAPTION:
    case SM_CXSIZE:
    case SM_CYSIZE:
        return kCaption;
    case SM_CYSMCAPTION:
        return kSmallCaption;
    case SM_CYMENU:
        return kMenu;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kSizingFrame;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kEdge;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return kIcon;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return kSmallIcon;
    case SM_CXMIN:
        return 112;
    case SM_CYMIN:
        return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return kDoubleClickArea;
    case SM_CXDRAG:
    case SM_CYDRAG:
        // The style hints are read only once an application exists; before that the fixed distance
        // serves.
        return QGuiApplication::instance() != nullptr
                   ? QGuiApplication::styleHints()->startDragDistance()
                   : kDoubleClickArea;
    case SM_XVIRTUALSCREEN:
        // Negative when a screen lies to the left of the primary one.
        return VirtualGeometry().left();
    case SM_YVIRTUALSCREEN:
        return VirtualGeometry().top();
    case SM_CXVIRTUALSCREEN:
        return VirtualGeometry().width();
    case SM_CYVIRTUALSCREEN:
        return VirtualGeometry().height();
    case SM_CMONITORS:
        // At least one, to agree with the size Primaer reports when the list is empty.
        return std::max<int>(1, int(Bildschirme().size()));
    default:
        return 0;
    }
}

// The action decides what pvParam must point to: a RECT for the work area, a BOOL for the drag
// setting. Other actions leave it untouched and return FALSE.
BOOL SystemParametersInfo(UINT uiAction, UINT, LPVOID pvParam, UINT) {
    if (pvParam == nullptr) {
        return FALSE;
    }
    switch (uiAction) {
    case SPI_GETWORKAREA:
        *static_cast<RECT*>(pvParam) = ToRect(Primaer().available);
        return TRUE;
    case SPI_GETDRAGFULLWINDOWS:
        *static_cast<BOOL*>(pvParam) = TRUE;
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL EnumDisplayMonitors(HDC, LPCRECT lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData) {
    if (lpfnEnum == nullptr) {
        return FALSE;
    }
    const auto screens = Bildschirme();
    for (int i = 0; i < int(screens.size()); ++i) {
        QRect area = screens[size_t(i)].geometry;
        if (lprcClip != nullptr) {
            // The callback gets only the part of the screen inside the clip rectangle, and a
            // screen wholly outside is skipped. The handle still comes from the position in the
            // full list, so skipping does not shift it.
            area &= QRect(QPoint(lprcClip->left, lprcClip->top),
                          QPoint(lprcClip->right - 1, lprcClip->bottom - 1));
            if (area.isEmpty()) {
                continue;
            }
        }
        RECT rect = ToRect(area);
        if (!lpfnEnum(MonitorHandle(i), nullptr, &rect, dwData)) {
            // A callback returning FALSE ends the walk, but the result is still TRUE.
            break;
        }
    }
    return TRUE;
}

BOOL GetMonitorInfo(HMONITOR hMonitor, LPMONITORINFO lpmi) {
    const auto screens = Bildschirme();
    const int index = IndexOf(hMonitor, screens.size());
    if (index < 0 || lpmi == nullptr) {
        return FALSE;
    }
    lpmi->rcMonitor = ToRect(screens[size_t(index)].geometry);
    lpmi->rcWork = ToRect(screens[size_t(index)].available);
    lpmi->dwFlags = index == 0 ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

HMONITOR MonitorFromPoint(POINT pt, DWORD dwFlags) {
    const auto screens = Bildschirme();
    int nearest = -1;
    int best = 0;
    for (int i = 0; i < int(screens.size()); ++i) {
        const QRect g = screens[size_t(i)].geometry;
        if (g.contains(pt.x, pt.y)) {
            return MonitorHandle(i);
        }
        // Distance to the screen along each axis, 0 within its span. For a screen 1024 by 768 at
        // the origin, the point (1100, 800) gives dx = 1100 - 1023 = 77 and dy = 800 - 767 = 33,
        // so 110 in all.
        const int dx = std::max({g.left() - pt.x, 0, pt.x - g.right()});
        const int dy = std::max({g.top() - pt.y, 0, pt.y - g.bottom()});
        // The strict comparison leaves a tie with the earlier screen, and so with the primary if
        // it is one of them.
        if (nearest < 0 || dx + dy < best) {
            nearest = i;
            best = dx + dy;
        }
    }
    if (dwFlags == MONITOR_DEFAULTTONULL || screens.empty()) {
        return nullptr;
    }
    return dwFlags == MONITOR_DEFAULTTONEAREST ? MonitorHandle(nearest) : MonitorHandle(0);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD dwFlags) {
    RECT rect;
    if (!GetWindowRect(hwnd, &rect)) {
        return dwFlags == MONITOR_DEFAULTTONULL ? nullptr : MonitorHandle(0);
    }
    // The window's centre decides, not the larger overlap: one from x = 900 to 1300 is looked up
    // at 1100.
    return MonitorFromPoint(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2},
                            dwFlags);
}

// Replaces the whole list, so an empty vector brings Qt's screens back. The first entry counts as
// the primary.
void SetScreensForTests(const std::vector<TestScreen>& screens) {
    TestBildschirme().clear();
    for (const TestScreen& screen : screens) {
        TestBildschirme().push_back({FromRect(screen.monitor), FromRect(screen.work)});
    }
}
