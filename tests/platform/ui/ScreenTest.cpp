// Screen metrics, monitors, cursors and the wait cursor.

#include "UiTestSupport.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/SystemMetrics.h"

#include <QCursor>
#include <QProcess>
#include <QWidget>
#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

namespace {

using ScreenTest = UiTest;

TEST_F(ScreenTest, ScreenMetricsComeFromThePrimaryScreen) {
    // The size is asked from Qt at run time, because the display differs between machines. The
    // bar, caption and frame sizes below are fixed numbers on any screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.width());
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.height());
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    // An index with no metric behind it answers 0.
    EXPECT_EQ(GetSystemMetrics(12345), 0);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    // At most the screen's width, since panels may take space from the work area.
    EXPECT_LE(work.right - work.left, screen.width());
    BOOL full = FALSE;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETDRAGFULLWINDOWS, 0, &full, 0));
    EXPECT_TRUE(full);
}

// Callback for EnumDisplayMonitors. The data value carries a pointer to the caller's CRect, which
// grows to enclose each monitor in turn.
BOOL Collect(HMONITOR monitor, HDC, LPRECT rect, LPARAM data) {
    auto* all = reinterpret_cast<CRect*>(data);
    // UnionRect ignores an empty rectangle, so callers can start from (0, 0, 0, 0) without pulling
    // the origin into the result.
    all->UnionRect(all, rect);
    MONITORINFO info{sizeof(MONITORINFO), {}, {}, 0};
    // A FALSE here stops the enumeration, so a monitor without information doesn't go unnoticed.
    return GetMonitorInfo(monitor, &info);
}

TEST_F(ScreenTest, MonitorUnionIsTheVirtualScreen) {
    CRect all(0, 0, 0, 0);
    ASSERT_TRUE(EnumDisplayMonitors(nullptr, nullptr, &Collect, reinterpret_cast<LPARAM>(&all)));
    // The metrics give a corner and a size, while CRect wants right and bottom, hence the sums.
    EXPECT_EQ(all, CRect(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                         GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                         GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)));
    MONITORINFO info{sizeof(MONITORINFO), {}, {}, 0};
    ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(POINT{1, 1}, MONITOR_DEFAULTTONEAREST), &info));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    // MONITOR_DEFAULTTONULL is what allows a null answer; with the nearest option a far point
    // would still find a monitor.
    EXPECT_EQ(MonitorFromPoint(POINT{-100000, -100000}, MONITOR_DEFAULTTONULL), nullptr);
}

TEST_F(ScreenTest, TestScreensStandForQtsUntilTheyAreDropped) {
    // Each entry is a monitor rectangle followed by its work area. The first entry acts as the
    // primary screen, and the second lies to its left at negative x.
    SetScreensForTests({{RECT{0, 0, 800, 600}, RECT{0, 0, 800, 560}},
                        {RECT{-1024, 0, 0, 768}, RECT{-1024, 0, 0, 768}}});
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), -1024);
    // From -1024 to 800 makes 1824; the height is that of the taller screen, 768.
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1824);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 768);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(CRect(work), CRect(0, 0, 800, 560));
    CRect all(0, 0, 0, 0);
    EnumDisplayMonitors(nullptr, nullptr, Collect, reinterpret_cast<LPARAM>(&all));
    EXPECT_EQ(all, CRect(-1024, 0, 800, 768));
    MONITORINFO info{sizeof(MONITORINFO), {}, {}, 0};
    ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(POINT{-10, 10}, MONITOR_DEFAULTTONULL), &info));
    EXPECT_EQ(CRect(info.rcMonitor), CRect(-1024, 0, 0, 768));
    EXPECT_EQ(info.dwFlags, 0u);
    // An empty list hands the metrics back to Qt's screens.
    SetScreensForTests({});
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), QGuiApplication::primaryScreen()->geometry().width());
}

TEST_F(ScreenTest, SystemCursorsNeedNoModule) {
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    ASSERT_NE(arrow, nullptr);
    // Loading a system cursor twice gives the same handle, so handles can be compared.
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), arrow);
    EXPECT_NE(LoadCursor(nullptr, IDC_CROSS), arrow);
    EXPECT_EQ(ui::ToQCursor(LoadCursor(nullptr, IDC_HAND)).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ui::ToQCursor(LoadCursor(nullptr, IDC_WAIT)).shape(), Qt::WaitCursor);
    // SetCursor answers the cursor it replaces, and none has been set so far in this test.
    EXPECT_EQ(SetCursor(arrow), nullptr);
    EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(ScreenTest, ResourceCursorKeepsItsHotSpot) {
    static const uint32_t pixels[4 * 4] = {};
    HINSTANCE module = gdi::ModuleHandle("CursorTest");
    // The hot spot (3, 1) has different coordinates, so swapped axes would show up.
    ASSERT_TRUE(gdi::AddCursorResource(module, IconResource{500, 4, 4, POINT{3, 1}, pixels}));
    const HCURSOR cursor = LoadCursor(module, MAKEINTRESOURCE(500));
    ASSERT_NE(cursor, nullptr);
    const QCursor q = ui::ToQCursor(cursor);
    EXPECT_EQ(q.shape(), Qt::BitmapCursor);
    EXPECT_EQ(q.hotSpot(), QPoint(3, 1));
    DestroyCursor(cursor);
}

TEST_F(ScreenTest, WaitCursorNests) {
    {
        CWaitCursor outer;
        EXPECT_EQ(ui::WaitCursorCount(), 1);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CWaitCursor inner;
            EXPECT_EQ(ui::WaitCursorCount(), 2);
        }
        // The inner object has ended, but the outer one still holds the wait cursor. Only the last
        // one to end removes the override.
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(ui::WaitCursorCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    CCmdTarget target;
    target.EndWaitCursor();  // an unmatched end does not go below zero
    EXPECT_EQ(ui::WaitCursorCount(), 0);
}

TEST_F(ScreenTest, WindowFromPointFindsTheWindowUnderIt) {
    CWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 300, 200, 50, 40));
    EXPECT_EQ(CWnd::WindowFromPoint(POINT{310, 210}), &wnd);
    // Ten pixels left of and above the window's corner at (300, 200).
    EXPECT_EQ(CWnd::WindowFromPoint(POINT{290, 190}), nullptr);
}

}  // namespace

// A frame's place read and set again, as each start and exit of the
// program does, stays where it was; a place on no screen comes onto one.
TEST_F(ScreenTest, AWindowPlacementRoundTripsAndComesBackOntoTheScreen) {
    CWnd frame;
    ASSERT_TRUE(CreateTopLevel(frame, 60, 70, 500, 400, WS_OVERLAPPEDWINDOW));
    QCoreApplication::processEvents();
    WINDOWPLACEMENT first{};
    first.length = sizeof first;
    ASSERT_TRUE(frame.GetWindowPlacement(&first));
    // A slip of one pixel per round would add up to twenty here, where a single round could hide
    // it.
    for (int round = 0; round < 20; ++round) {
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        frame.GetWindowPlacement(&placement);
        frame.SetWindowPlacement(&placement);
        QCoreApplication::processEvents();
    }
    WINDOWPLACEMENT last{};
    last.length = sizeof last;
    frame.GetWindowPlacement(&last);
    EXPECT_EQ(CRect(last.rcNormalPosition), CRect(first.rcNormalPosition));

    // The work area starts at y = 30, below the screen's top, so the cases can tell the two apart.
    SetScreensForTests({{RECT{0, 0, 1024, 768}, RECT{0, 30, 1024, 740}}});
    struct Case {
        RECT stored;
        RECT placed;
    };
    // The size is kept and only the position moves. Case one is 600 wide, so its right edge goes
    // to 1024 and its left to 424. Case two is 400 high and moves from top -200 to 30, ending at
    // 430. Case three still has 124 pixels of its width on the screen and stays put.
    for (const Case& c : {Case{{3000, 50, 3600, 450}, {424, 50, 1024, 450}},     // a screen that went
                          Case{{100, -200, 600, 200}, {100, 30, 600, 430}},      // the caption above the top
                          Case{{900, 100, 1300, 400}, {900, 100, 1300, 400}}}) {  // partly off, caption on
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        placement.showCmd = SW_SHOWNORMAL;
        placement.rcNormalPosition = c.stored;
        frame.SetWindowPlacement(&placement);
        CRect rect;
        frame.GetWindowRect(&rect);
        EXPECT_EQ(rect, CRect(c.placed)) << c.stored.left << "," << c.stored.top;
    }
    // Drops the made-up screen so that Qt's screens count again.
    SetScreensForTests({});
}

// Under X with a window manager (twm, started here when it is installed),
// whose frame lies around the window: the placement read and set again, as
// each start and exit of the program does, stays where it was.
TEST_F(ScreenTest, UnderXWithAWindowManagerThePlacementStaysOverTwentyRounds) {
    const char* manager = "/usr/bin/twm";
    if (QGuiApplication::platformName() != "xcb" || !std::filesystem::exists(manager)) {
        GTEST_SKIP() << "needs an X display and twm";
    }
    QProcess wm;
    wm.start(manager, {});
    ASSERT_TRUE(wm.waitForStarted(2000));
    // Gives the manager time to take over the display or to give up. X accepts one window manager
    // at a time, so it exits if another is running, which the state check below catches.
    Pump(1000);
    if (wm.state() != QProcess::Running) {
        GTEST_SKIP() << "twm did not start: " << wm.readAllStandardError().toStdString();
    }
    {
        // Placed while hidden and shown by the placement, as the program's
        // main window starts: the frame stands where it was placed.
        CWnd frame;
        // Created without WS_VISIBLE, so the window first appears through the placement's
        // SW_SHOWNORMAL.
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "test", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, 0));
        WINDOWPLACEMENT start{};
        start.length = sizeof start;
        start.showCmd = SW_SHOWNORMAL;
        start.rcNormalPosition = RECT{100, 120, 600, 520};
        frame.SetWindowPlacement(&start);
        QWidget* widget = frame.GetWidget();
        // The manager adds its frame some time after the window is shown. Until then both
        // geometries are equal, and the position check would say nothing about the frame.
        ASSERT_TRUE(WaitUntil([&] { return widget->frameGeometry() != widget->geometry(); }, 3000))
            << "the window manager put no frame around the window";
        // In Qt, pos() of a top-level widget includes the frame, so this is the frame's corner and
        // not that of the client area.
        EXPECT_TRUE(WaitUntil([&] { return widget->pos() == QPoint(100, 120); }, 1500))
            << widget->pos().x() << "," << widget->pos().y();
        WINDOWPLACEMENT first{};
        first.length = sizeof first;
        frame.GetWindowPlacement(&first);
        for (int round = 0; round < 20; ++round) {
            WINDOWPLACEMENT placement{};
            placement.length = sizeof placement;
            frame.GetWindowPlacement(&placement);
            frame.SetWindowPlacement(&placement);
            Pump(40);  // the window manager's answer
        }
        WINDOWPLACEMENT last{};
        last.length = sizeof last;
        frame.GetWindowPlacement(&last);
        EXPECT_EQ(CRect(last.rcNormalPosition), CRect(first.rcNormalPosition));
        // Comparing first with last finds drift; this comparison finds a constant offset that both
        // readings would share.
        EXPECT_EQ(CRect(first.rcNormalPosition).TopLeft(), CPoint(100, 120));
    }
    // The window is destroyed at the end of the block above, before its manager goes. If an ASSERT
    // leaves the test early, the QProcess destructor ends the process.
    wm.kill();
    wm.waitForFinished(2000);
}
