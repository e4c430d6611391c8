// Window objects, the handle table, creation and destruction order, styles
// and positioning.

#include "UiTestSupport.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/WindowTable.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

namespace {

// Records creation and destruction in one shared journal.
struct Journal {
    // Parent and child write to the same list, which makes the order between the two windows
    // visible.
    std::vector<std::string> lines;
};

// Writes its creation and destruction messages to a journal before the base class handles them,
// and can refuse its own creation. Other messages pass through unrecorded, so tests can compare
// the whole list exactly.
class JournalWnd : public CWnd {
public:
    // The journal is kept by reference and must outlive the window, so tests declare it first.
    JournalWnd(Journal& journal, std::string name, bool failCreate = false)
        : m_journal(journal), m_name(std::move(name)), m_failCreate(failCreate) {}
    bool postNcDestroyCalled = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_NCCREATE:
            m_journal.lines.push_back(m_name + " nccreate");
            break;
        case WM_NCCALCSIZE:
            m_journal.lines.push_back(m_name + " nccalcsize");
            break;
        case WM_CREATE:
            m_journal.lines.push_back(m_name + " create");
            if (m_failCreate) {
                // Answering -1 to WM_CREATE makes the creation fail. The base class doesn't see
                // the message in that case.
                return -1;
            }
            break;
        case WM_DESTROY:
            m_journal.lines.push_back(m_name + " destroy");
            break;
        case WM_NCDESTROY:
            m_journal.lines.push_back(m_name + " ncdestroy");
            break;
        default:
            break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // The last call a window object gets. It doesn't delete the object, because these windows live
    // on the test's stack and are still read afterwards.
    void PostNcDestroy() override {
        postNcDestroyCalled = true;
        m_journal.lines.push_back(m_name + " postncdestroy");
    }

private:
    Journal& m_journal;
    std::string m_name;
    bool m_failCreate;
};

using WindowTest = UiTest;

TEST_F(WindowTest, CreationSendsItsMessagesInOrderAndIssuesALiveHandle) {
    Journal journal;
    JournalWnd wnd(journal, "w");
    ASSERT_TRUE(CreateTopLevel(wnd, 10, 10, 100, 80));
    EXPECT_TRUE(IsWindow(wnd.m_hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
    // The frame is calculated before WM_CREATE, so a handler for that message can already rely on
    // the client area.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"w nccreate", "w nccalcsize", "w create"}));
    EXPECT_TRUE(wnd.IsWindowVisible());
}

TEST_F(WindowTest, CreateAnsweredMinusOneFailsAndEndsTheObject) {
    Journal journal;
    JournalWnd wnd(journal, "w", true);
    EXPECT_FALSE(CreateTopLevel(wnd, 0, 0, 50, 50));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    // A refused creation still runs the object's final cleanup call, and no entry stays in the
    // window table.
    EXPECT_TRUE(wnd.postNcDestroyCalled);
    EXPECT_TRUE(ui::AllWindows().empty());
}

TEST_F(WindowTest, DestroyGoesDownWithDestroyAndUpWithNcDestroy) {
    Journal journal;
    JournalWnd parent(journal, "parent");
    JournalWnd child(journal, "child");
    ASSERT_TRUE(CreateTopLevel(parent, 0, 0, 200, 200));
    ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 60), &parent, 7));
    // Kept aside because destruction sets the child's m_hWnd to null.
    const HWND childHandle = child.m_hWnd;
    // Drops the lines from creation, so that the comparison below starts with the first destroy.
    journal.lines.clear();
    EXPECT_TRUE(parent.DestroyWindow());
    // WM_DESTROY reaches the parent while its child still exists. The child is then finished
    // completely before the parent gets its WM_NCDESTROY.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"parent destroy", "child destroy", "child ncdestroy",
                                        "child postncdestroy", "parent ncdestroy",
                                        "parent postncdestroy"}));
    EXPECT_EQ(parent.m_hWnd, nullptr);
    EXPECT_EQ(child.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(childHandle));
    // A dead handle gives null and not a new temporary wrapper.
    EXPECT_EQ(CWnd::FromHandle(childHandle), nullptr);
}

TEST_F(WindowTest, WindowWithoutObjectGetsATemporaryWrapper) {
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent, 0, 0, 100, 100));
    auto* edit = new QWidget;
    // Gives a plain Qt widget a window handle without any CWnd attached, the way a stock control
    // would have one.
    const HWND control = ui::CreateWidgetWindow(edit, 0, WS_CHILD | WS_VISIBLE, RECT{5, 5, 50, 25},
                                                parent.m_hWnd, 1001, nullptr);
    ASSERT_NE(control, nullptr);
    // The permanent lookup doesn't make wrappers; FromHandle below makes one on demand.
    EXPECT_EQ(CWnd::FromHandlePermanent(control), nullptr);
    CWnd* temporary = CWnd::FromHandle(control);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, control);
    // The same wrapper comes back for the same handle, so pointers to it can be compared.
    EXPECT_EQ(parent.GetDlgItem(1001), temporary);
    EXPECT_EQ(temporary->GetParent(), &parent);

    CWnd subclass;
    // The handle now belongs to a permanent object, and lookups answer that one in place of the
    // temporary wrapper.
    EXPECT_TRUE(subclass.SubclassWindow(control));
    EXPECT_EQ(CWnd::FromHandle(control), &subclass);
    EXPECT_FALSE(CWnd().SubclassWindow(control));  // it has its object
}

TEST_F(WindowTest, ChildGeometryIsInTheParentsClientArea) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(WS_EX_CLIENTEDGE, nullptr, "p", WS_POPUP | WS_BORDER | WS_VISIBLE,
                                100, 50, 300, 200, nullptr, 0));
    CRect client;
    parent.GetClientRect(&client);
    // One pixel of border and two of client edge on every side.
    EXPECT_EQ(client, CRect(0, 0, 294, 194));
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 20, 60, 50), &parent, 1));
    CRect window;
    child.GetWindowRect(&window);
    // Parent corner, frame and child offset add up: 100 + 3 + 10 = 113 and 50 + 3 + 20 = 73. The
    // size stays 50 by 30.
    EXPECT_EQ(window, CRect(113, 73, 163, 103));
    CPoint p(0, 0);
    child.ClientToScreen(&p);
    // The child has no frame, so its client origin is the corner of its window.
    EXPECT_EQ(p, CPoint(113, 73));
    child.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(0, 0));
}

// Forbids moves the way an embedded main frame does.
class PinnedWnd : public CWnd {
    DECLARE_MESSAGE_MAP()
protected:
    void OnWindowPosChanging(WINDOWPOS* pos) {
        CWnd::OnWindowPosChanging(pos);
        // The structure is passed in and read back by the caller, so a flag set here changes the
        // move. It is added after the base handler, which therefore can't reset it.
        pos->flags |= SWP_NOMOVE;
    }
};
BEGIN_MESSAGE_MAP(PinnedWnd, CWnd)
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

TEST_F(WindowTest, WindowPosChangingMayForbidTheMove) {
    PinnedWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 40, 30, 100, 100));
    wnd.MoveWindow(200, 200, 150, 120);
    CRect rect;
    wnd.GetWindowRect(&rect);
    // Only the position is held. The new size still applies: 40 + 150 = 190 and 30 + 120 = 150.
    EXPECT_EQ(rect, CRect(40, 30, 190, 150));
}

TEST_F(WindowTest, ModifyStyleReportsChangeAndRecomputesTheFrame) {
    CWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 100, 100));
    EXPECT_FALSE(wnd.ModifyStyle(0, WS_POPUP));  // already has it
    // SWP_FRAMECHANGED has the frame recalculated. Without it, the new border would not have to
    // show in the client area, which loses one pixel per side here.
    EXPECT_TRUE(wnd.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED));
    EXPECT_NE(wnd.GetStyle() & WS_BORDER, 0u);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 98, 98));
    EXPECT_TRUE(wnd.ModifyStyleEx(0, WS_EX_TOPMOST));
    EXPECT_NE(wnd.GetExStyle() & WS_EX_TOPMOST, 0u);
}

TEST_F(WindowTest, DisabledWindowRefusesEnableTwiceAndReportsItsState) {
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "w", WS_POPUP | WS_DISABLED, 0, 0, 10, 10, nullptr, 0));
    EXPECT_FALSE(wnd.IsWindowEnabled());
    EXPECT_TRUE(wnd.EnableWindow(TRUE));  // it was disabled
    EXPECT_TRUE(wnd.IsWindowEnabled());
    // The answer is the earlier state, not success: FALSE means the window was not disabled
    // before.
    EXPECT_FALSE(wnd.EnableWindow(TRUE));
}

TEST_F(WindowTest, PlacementRoundTripsTheNormalRectangle) {
    CWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 10, 20, 100, 80));
    WINDOWPLACEMENT placement{};
    ASSERT_TRUE(wnd.GetWindowPlacement(&placement));
    EXPECT_EQ(placement.showCmd, UINT(SW_SHOWNORMAL));
    // The rectangle holds edges and not sizes: 10 + 100 = 110 and 20 + 80 = 100.
    EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(10, 20, 110, 100));
    placement.rcNormalPosition = RECT{30, 40, 230, 140};
    // The structure from the read is used again, so the show command stays the same and only the
    // rectangle changes.
    ASSERT_TRUE(wnd.SetWindowPlacement(&placement));
    CRect rect;
    wnd.GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(30, 40, 230, 140));
}

TEST_F(WindowTest, WindowTextRoundTrips) {
    CWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    wnd.SetWindowText("Stickmuster");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_STREQ(text, "Stickmuster");
    // The length leaves out the terminating zero.
    EXPECT_EQ(wnd.GetWindowTextLength(), 11);
}

TEST_F(WindowTest, AWindowKeepsItsIconsAndShowsTheBigOne) {
    const HINSTANCE module = gdi::ModuleHandle("Fenstersymbole");
    // All four pixels of a 2 by 2 icon are equal, so a single pixel tells which icon is shown.
    const uint32_t rot[4] = {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u};
    const uint32_t blau[4] = {0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu};
    ASSERT_TRUE(gdi::AddIconResource(module, {601, 2, 2, {0, 0}, rot}));
    ASSERT_TRUE(gdi::AddIconResource(module, {602, 2, 2, {0, 0}, blau}));
    HICON klein = LoadIcon(module, MAKEINTRESOURCE(601));
    HICON gross = LoadIcon(module, MAKEINTRESOURCE(602));
    CWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    QWidget* widget = ui::Lookup(wnd.m_hWnd)->widget;
    EXPECT_TRUE(widget->windowIcon().isNull());
    // Reads the icon from the widget at each call and masks off alpha, leaving plain RGB to
    // compare.
    const auto farbe = [&] {
        return widget->windowIcon().pixmap(2, 2).toImage().pixel(0, 0) & 0xFFFFFFu;
    };
    // The small icon is shown while there is no big one.
    EXPECT_EQ(wnd.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(klein)), 0);
    EXPECT_EQ(farbe(), 0xFF0000u);
    EXPECT_EQ(wnd.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(gross)), 0);
    EXPECT_EQ(farbe(), 0x0000FFu);
    // Each kind answers its previous icon; without icons the widget has none.
    EXPECT_EQ(wnd.SendMessage(WM_SETICON, ICON_BIG, 0), reinterpret_cast<LRESULT>(gross));
    EXPECT_EQ(farbe(), 0xFF0000u);
    EXPECT_EQ(wnd.SendMessage(WM_SETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(klein));
    EXPECT_TRUE(widget->windowIcon().isNull());
    // 7 is neither of the two kinds used above: the icon is not taken and the answer is 0.
    EXPECT_EQ(wnd.SendMessage(WM_SETICON, 7, reinterpret_cast<LPARAM>(gross)), 0);
    EXPECT_TRUE(widget->windowIcon().isNull());
    // The window goes before the icons that were handed to it.
    wnd.DestroyWindow();
    DestroyIcon(klein);
    DestroyIcon(gross);
}

// One point and the hit code it must give. The point counts from the corner of the window with its
// frame, not from the client area.
struct HitCase {
    const char* name;
    POINT at;  // in the window
    int expected;
};

TEST_F(WindowTest, ChildFrameAnswersItsHitTestCodes) {
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent, 0, 0, 400, 300));
    CWnd bar;
    ASSERT_TRUE(bar.Create(nullptr, "Leiste",
                           WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VSCROLL,
                           CRect(50, 40, 250, 190), &parent, 3));
    CRect client;
    // Leaves 175 by 123. In window coordinates the client area spans x 4 to 179 and y 23 to 146,
    // and the scroll bar takes x 179 to 196.
    bar.GetClientRect(&client);
    // Four pixels of sizing frame, a 19-pixel caption, a 17-pixel bar.
    EXPECT_EQ(client, CRect(0, 0, 200 - 8 - 17, 150 - 8 - 19));
    // The same x = 185 is the close box at y = 12, inside the caption, and the scroll bar at y =
    // 80. The point (1, 148) lies on both the left and the bottom frame, so it must answer the
    // corner and not one edge.
    const HitCase cases[] = {
        {"client", {100, 80}, HTCLIENT},   {"caption", {60, 10}, HTCAPTION},
        {"close box", {185, 12}, HTCLOSE}, {"scroll bar", {185, 80}, HTVSCROLL},
        {"left edge", {1, 80}, HTLEFT},    {"right edge", {198, 80}, HTRIGHT},
        {"top edge", {80, 1}, HTTOP},      {"bottom edge", {80, 148}, HTBOTTOM},
        {"corner", {1, 148}, HTBOTTOMLEFT}, {"outside", {-5, 80}, HTNOWHERE},
    };
    CRect window;
    bar.GetWindowRect(&window);
    for (const HitCase& c : cases) {
        // WM_NCHITTEST takes screen coordinates, so the window's corner at (50, 40) is added:
        // (100, 80) becomes (150, 120). Sending it straight to the window lets it answer for a
        // point outside itself too.
        const LRESULT code = bar.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(window.left + c.at.x, window.top + c.at.y));
        EXPECT_EQ(code, c.expected) << c.name;
    }
}

}  // namespace
