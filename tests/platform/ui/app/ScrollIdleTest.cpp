/*
 * Covers two things: the scroll view's arithmetic, and the message loop with its idle passes,
 * start and end. The scroll tests share a view with a total size of 100000 by 80000 and drive it
 * by direct calls, window messages and Qt wheel events, reading the position back each time. The
 * idle tests run on the application of AppTest; one enters the real loop, which has to be ended by
 * a quit message. The last test looks at window class names and recorded help calls.
 */
#include "AppTestSupport.h"

#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"

#include <QTimer>
#include <QWheelEvent>

namespace apptest {
namespace {

// OnDraw is pure virtual in CView and so needs a body, though nothing is drawn here. The using
// line makes the protected OnScroll callable from the tests, and the dynamic creation macros let
// the fixture create the view from its runtime class.
class BigView : public CScrollView {
    DECLARE_DYNCREATE(BigView)
public:
    void OnDraw(CDC*) override {}
    using CScrollView::OnScroll;
};
IMPLEMENT_DYNCREATE(BigView, CScrollView)

class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(CreateTopLevel(m_parent, 0, 0, 420, 320));
        // The view must come from the heap because it deletes itself when its window is destroyed;
        // the fixture must not delete it.
        m_view = static_cast<BigView*>(RUNTIME_CLASS(BigView)->CreateObject());
        ASSERT_TRUE(m_view->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL,
                                     CRect(0, 0, 400, 300), &m_parent, AFX_IDW_PANE_FIRST));
        // Page and line sizes are left to their defaults, a tenth of the total and a tenth of
        // that: 10000 by 8000 for a page, 1000 by 800 for a line. The numbers expected below rest
        // on this.
        m_view->SetScrollSizes(MM_TEXT, CSize(100000, 80000));
    }
    CWnd m_parent;
    BigView* m_view = nullptr;  // deletes itself with its window
};

TEST_F(ScrollViewTest, ScrollsBeyondSixteenBitsWithTheViewportFollowing) {
    EXPECT_EQ(m_view->GetTotalSize(), CSize(100000, 80000));
    // 70000 is above 65535, so a position cut to sixteen bits on its way would come back as 4464.
    m_view->ScrollToPosition(CPoint(70000, 50000));
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(70000, 50000));
    EXPECT_EQ(m_view->GetScrollPos(SB_HORZ), 70000);
    CClientDC dc(m_view);
    m_view->OnPrepareDC(&dc);
    // The viewport origin is the negated scroll position, which brings the logical point (70000,
    // 50000) to the window's top left corner.
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(-70000, -50000));

    // A page down moves by the page; the end stops at total minus the window.
    EXPECT_TRUE(m_view->OnScroll(SB_VERT, SB_PAGEDOWN));
    EXPECT_EQ(m_view->GetScrollPosition().y, 50000 + 8000);
    EXPECT_TRUE(m_view->OnScroll(SB_HORZ, SB_BOTTOM));
    RECT client;
    m_view->GetClientRect(&client);
    EXPECT_EQ(m_view->GetScrollPosition().x, 100000 - client.right);
    // OnScroll returns FALSE when the position did not change.
    EXPECT_FALSE(m_view->OnScroll(SB_HORZ, SB_LINEDOWN));  // already at the end
    // Both coordinates are limited separately: -5 becomes 0, and the far too large y becomes the
    // total height minus the window's.
    m_view->ScrollToPosition(CPoint(-5, 1 << 30));
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(0, 80000 - client.bottom));
}

TEST_F(ScrollViewTest, TheWheelScrollsLinesWhenTheViewLeavesItAlone) {
    m_view->ScrollToPosition(CPoint(0, 1000));
    // The wheel's turn is in the high word; a negative value scrolls down.
    m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    // Three lines of a hundredth of the total each.
    EXPECT_EQ(m_view->GetScrollPosition().y, 1000 + 3 * 800);
    // Two notches up would be 6 * 800 = 4800, more than the 3400 reached above.
    m_view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 2 * WHEEL_DELTA), 0);
    EXPECT_EQ(m_view->GetScrollPosition().y, 0);  // stops at the top
}

TEST_F(ScrollViewTest, AWheelTurnedOverTheViewScrollsItDownOrWithShiftSideways) {
    m_view->ScrollToPosition(CPoint(1000, 1000));
    QWidget* widget = m_view->GetWidget();
    const QPoint inside(50, 50);
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        // The turn is passed as the vertical angle in both rounds, so it is the Shift key alone
        // that sends the second one sideways. sendEvent handles the event before it returns, so no
        // Pump is needed.
        QWheelEvent wheel(inside, widget->mapToGlobal(inside), QPoint(), QPoint(0, -WHEEL_DELTA), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
    }
    // The plain wheel went down three lines, the shifted one right.
    EXPECT_EQ(m_view->GetScrollPosition(), CPoint(1000 + 3 * 1000, 1000 + 3 * 800));
    // The thumbs stand where the view is.
    EXPECT_EQ(m_view->GetScrollPos(SB_HORZ), 4000);
    EXPECT_EQ(m_view->GetScrollPos(SB_VERT), 3400);
}

using IdleTest = AppTest;

TEST_F(IdleTest, OnIdleCountsUpAndStartsOverAfterInput) {
    LogWnd target;
    ASSERT_TRUE(CreateTopLevel(target, 0, 0, 50, 50));
    Pump();  // what earlier work left in the queue is not part of this test
    target.log.clear();
    // The current pass is already in idleCounts when this runs. At the third entry (count 2) a
    // message is posted, which makes the loop start over at 0; at the sixth, again count 2, the
    // loop is told to quit with 7.
    m_app->onIdle = [&](LONG count) -> BOOL {
        const size_t calls = m_app->idleCounts.size();
        if (calls == 3) {
            target.PostMessage(WM_USER + 1);
        } else if (calls == 6) {
            PostQuitMessage(7);
        }
        // TRUE asks for another pass with the next count; FALSE lets the loop wait for a message,
        // so each round has the counts 0, 1 and 2.
        return count < 2;
    };
    // Nothing may block; the guard keeps the watchdog from ending a later test's loop.
    QObject watchdogGuard;
    QTimer::singleShot(3000, &watchdogGuard, [] { PostQuitMessage(-1); });
    const int code = m_app->Run();
    // A result of -1 would mean that the loop hung and the timer ended it.
    EXPECT_EQ(code, 7);
    EXPECT_EQ(m_app->idleCounts, (std::vector<LONG>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(target.Logged(), std::vector<UINT>{WM_USER + 1});
}

TEST_F(IdleTest, TheFirstIdlePassUpdatesTheCommandsOfTheMainWindowAndItsOwnedWindows) {
    class Counter : public CWnd {
    public:
        int updates = 0;

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            // The comparison adds 1 for the update message and 0 for others, and the message still
            // goes on to CWnd.
            updates += message == WM_IDLEUPDATECMDUI;
            return CWnd::WindowProc(message, wParam, lParam);
        }
    };
    Counter owned;
    // WS_POPUP makes this an owned window and not a child, so an update passed down only to the
    // main window's children would miss it. The bar below is a real child.
    ASSERT_TRUE(owned.CreateEx(0, nullptr, "owned", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, m_main->m_hWnd, 0));
    Counter bar;
    ASSERT_TRUE(bar.CreateEx(0, nullptr, "bar", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, m_main->m_hWnd, 1));
    // The qualified call goes past any override in the test's application. Pass 0 sends the
    // updates and asks for more; pass 1 has nothing left to do and must not send them again.
    EXPECT_TRUE(m_app->CWinApp::OnIdle(0));
    EXPECT_EQ(owned.updates, 1);
    EXPECT_EQ(bar.updates, 1);
    EXPECT_FALSE(m_app->CWinApp::OnIdle(1));
    EXPECT_EQ(owned.updates, 1);
}

TEST_F(IdleTest, AfxWinMainRunsExitInstanceAloneWhenTheStartFails) {
    class Failing : public CWinApp {
    public:
        int exits = 0;
        BOOL InitInstance() override { return FALSE; }
        int ExitInstance() override {
            ++exits;
            return 3;
        }
    };
    {
        // Constructing an application object makes it the one AfxGetApp returns, even though m_app
        // still exists; the destructor leaves null behind and does not bring m_app back.
        Failing app;
        EXPECT_EQ(AfxGetApp(), &app);
        // InitInstance fails, so the result of ExitInstance becomes the program's result and the
        // message loop is not entered.
        EXPECT_EQ(AfxWinMain(), 3);
        EXPECT_EQ(app.exits, 1);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    m_app.reset();
}

TEST_F(IdleTest, WindowClassNamesFindTheirWindows) {
    EXPECT_EQ(FindWindow("AfxFrameOrView", nullptr), m_main->m_hWnd);
    EXPECT_EQ(FindWindow(nullptr, "Vuq Quillet"), m_main->m_hWnd);
    EXPECT_EQ(FindWindow("Ved_Azuruvu8Rurudir", nullptr), nullptr);
    SetWindowClassName(m_main->m_hWnd, "Ved_Azuruvu8Rurudir");
    // Class names are compared without regard to case.
    EXPECT_EQ(FindWindow("ved_azuruvu8rurudir", nullptr), m_main->m_hWnd);
    const LPCTSTR a = AfxRegisterWndClass(CS_DBLCLKS);
    // This compares pointers: registering the same style again returns the same string. The next
    // check compares the characters, so a different style must get a different name and leave the
    // first one intact.
    EXPECT_EQ(AfxRegisterWndClass(CS_DBLCLKS), a);
    EXPECT_STRNE(AfxRegisterWndClass(0), a);
    m_app->WinHelp(42, HELP_CONTEXT);
    // The help call is recorded with its data, so the test can read it back.
    ASSERT_EQ(m_app->GetHelpCalls().size(), 1u);
    EXPECT_EQ(m_app->GetHelpCalls()[0].data, 42u);
}

}  // namespace
}  // namespace apptest
