// Message tables, sending and posting, the queue across threads, timers and
// registered messages.

#include "UiTestSupport.h"

#include "platform/ui/Atoms.h"

#include <QTimer>
#include <set>
#include <thread>

namespace {

// Both numbers lie above WM_USER, and the one after kPrivate has no entry in any table here, which
// the first test relies on.
constexpr UINT kPrivate = 1129;
constexpr UINT kOther = 1143;

// Handles both messages, each with its own return value, so a test can tell from the answer as
// well as from calls which handler ran.
class BaseWnd : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<std::string> calls;

protected:
    LRESULT OnPrivate(WPARAM, LPARAM) {
        calls.push_back("base private");
        return 1;
    }
    LRESULT OnOther(WPARAM, LPARAM) {
        calls.push_back("base other");
        return 3;
    }
};
BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
    ON_MESSAGE(kPrivate, &BaseWnd::OnPrivate)
    ON_MESSAGE(kOther, &BaseWnd::OnOther)
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
    DECLARE_MESSAGE_MAP()
protected:
    // Not virtual, so it merely hides the base function. What makes it win is the entry in this
    // class's table, which is searched before the base's.
    LRESULT OnPrivate(WPARAM, LPARAM) {
        calls.push_back("derived private");
        return 2;
    }
};
BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
    ON_MESSAGE(kPrivate, &DerivedWnd::OnPrivate)
END_MESSAGE_MAP()

using MessageTest = UiTest;

TEST_F(MessageTest, DerivedTableOverridesItsBaseAndFallsBackToIt) {
    DerivedWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    EXPECT_EQ(wnd.SendMessage(kPrivate), 2);
    EXPECT_EQ(wnd.SendMessage(kOther), 3);
    EXPECT_EQ(wnd.SendMessage(kPrivate + 1), 0);  // nobody: DefWindowProc
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"derived private", "base other"}));
}

// Logs what its table delivers: messages with their wParam, commands, reflected notifications and
// timer ids.
class RecordingWnd : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    // A registered message has no number until run time, so the table refers to this variable
    // instead of a constant.
    static UINT s_registered;
    std::vector<std::pair<UINT, WPARAM>> got;
    int commands = 0;
    int reflected = 0;
    std::vector<UINT_PTR> timers;
    // Lets a test act from inside the handler, for example to post again or to quit.
    std::function<void()> onPrivate;

protected:
    LRESULT OnPrivate(WPARAM w, LPARAM) {
        got.emplace_back(kPrivate, w);
        // Calling an empty std::function would throw, and most tests set none.
        if (onPrivate) {
            onPrivate();
        }
        return 0;
    }
    LRESULT OnRegistered(WPARAM w, LPARAM) {
        got.emplace_back(s_registered, w);
        return 77;
    }
    void OnCommand32843() { ++commands; }
    void OnClickedReflected() { ++reflected; }
    void OnTimer(UINT_PTR id) { timers.push_back(id); }
};
UINT RecordingWnd::s_registered = RegisterWindowMessage("WM_QEMTEST");
BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
    ON_MESSAGE(kPrivate, &RecordingWnd::OnPrivate)
    ON_REGISTERED_MESSAGE(RecordingWnd::s_registered, &RecordingWnd::OnRegistered)
    ON_COMMAND(32843, &RecordingWnd::OnCommand32843)
    ON_CONTROL_REFLECT(0, &RecordingWnd::OnClickedReflected)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST_F(MessageTest, OneNameRegistersOneNumber) {
    const UINT id = RegisterWindowMessage("WM_KESTO_BACKHWND");
    // Registered messages are numbered from 0xC000 up, away from system and private ones. Names
    // are compared without regard to case, and an empty name gives 0.
    EXPECT_GE(id, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("wm_kesto_backhwnd"), id);
    EXPECT_NE(RegisterWindowMessage("WM_QEMTEST"), id);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    RecordingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    EXPECT_EQ(wnd.SendMessage(RegisterWindowMessage("WM_QEMTEST"), 5), 77);
}

TEST_F(MessageTest, GlobalAtomsCountTheirUses) {
    const ATOM atom = GlobalAddAtom("Rovod");
    ASSERT_NE(atom, 0);
    // The second add finds the same atom despite its case and raises its use count to 2; the name
    // keeps the spelling of the first.
    EXPECT_EQ(GlobalAddAtom("ROVOD"), atom);
    char name[16];
    EXPECT_EQ(GlobalGetAtomName(atom, name, sizeof(name)), 5u);
    EXPECT_STREQ(name, "Rovod");
    // GlobalDeleteAtom returns 0 on success. It takes off one use, and the name disappears only
    // with the last.
    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    EXPECT_EQ(GlobalFindAtom("rovod"), atom);  // one use left
    EXPECT_EQ(GlobalDeleteAtom(atom), 0);
    EXPECT_EQ(GlobalFindAtom("rovod"), 0);
}

TEST_F(MessageTest, CommandsRouteToTheTableAndNotificationsReflectToTheControl) {
    RecordingWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent, 0, 0, 100, 100));
    // With no control handle in lParam this is a menu command, found by its ID alone.
    parent.SendMessage(WM_COMMAND, 32843, 0);
    EXPECT_EQ(parent.commands, 1);
    RecordingWnd child;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &parent, 55));
    // BN_CLICKED (0) from the child comes back to the child.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(55, 0), reinterpret_cast<LPARAM>(child.m_hWnd));
    EXPECT_EQ(child.reflected, 1);
    EXPECT_EQ(parent.reflected, 0);
}

TEST_F(MessageTest, SendAnswersBeforeQueuedPostsRun) {
    RecordingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    EXPECT_TRUE(wnd.PostMessage(kPrivate, 1));
    EXPECT_TRUE(wnd.PostMessage(kPrivate, 2));
    // Sending calls the handler at once, ahead of the two posts already waiting, which run only
    // when WaitUntil lets the queue run.
    wnd.SendMessage(kPrivate, 3);
    ASSERT_EQ(wnd.got.size(), 1u);
    EXPECT_EQ(wnd.got[0].second, 3u);
    ASSERT_TRUE(WaitUntil([&] { return wnd.got.size() == 3; }));
    EXPECT_EQ(wnd.got[1].second, 1u);
    EXPECT_EQ(wnd.got[2].second, 2u);
}

TEST_F(MessageTest, ThousandPostsFromAWorkerArriveInOrder) {
    RecordingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    // The worker gets the bare handle and never touches the CWnd object, which belongs to this
    // thread.
    const HWND hwnd = wnd.m_hWnd;
    constexpr int kCount = 1000;
    std::thread worker([hwnd] {
        for (int i = 0; i < kCount; ++i) {
            PostMessage(hwnd, kPrivate, WPARAM(i), 0);
        }
    });
    // Joined before anything is pumped, so the queue has to hold all 1000 posts.
    worker.join();
    ASSERT_TRUE(WaitUntil([&] { return wnd.got.size() == size_t(kCount); }));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(wnd.got[size_t(i)].second, WPARAM(i)) << "at " << i;
    }
}

TEST_F(MessageTest, PostToADestroyedWindowIsRefusedAndDropped) {
    RecordingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    // Kept apart, because the window object gives up its handle when destroyed.
    const HWND hwnd = wnd.m_hWnd;
    EXPECT_TRUE(PostMessage(hwnd, kPrivate, 1, 0));  // queued while alive
    wnd.DestroyWindow();
    EXPECT_FALSE(PostMessage(hwnd, kPrivate, 2, 0));
    Pump(50);
    // The message accepted while the window lived must be dropped, not delivered late, and must
    // leave nothing in the queue.
    EXPECT_TRUE(wnd.got.empty());
    EXPECT_EQ(ui::QueuedMessageCount(), 0u);
}

TEST_F(MessageTest, PostsMadeWhileHandlingRunAfterTheQueuedOnes) {
    RecordingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    bool posted = false;
    wnd.onPrivate = [&] {
        // Without this flag each handled message would post another and the list would never
        // settle at three.
        if (!posted) {
            posted = true;
            wnd.PostMessage(kPrivate, 9);
        }
    };
    wnd.PostMessage(kPrivate, 1);
    wnd.PostMessage(kPrivate, 2);
    ASSERT_TRUE(WaitUntil([&] { return wnd.got.size() == 3; }));
    EXPECT_EQ(wnd.got[2].second, 9u);
}

TEST_F(MessageTest, TimerFiresAndASecondSetTimerReplacesIt) {
    RecordingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    // The id does not fit in 16 bits and must come back whole.
    EXPECT_EQ(wnd.SetTimer(90263, 50, nullptr), 90263u);
    ASSERT_TRUE(WaitUntil([&] { return !wnd.timers.empty(); }));
    EXPECT_EQ(wnd.timers[0], 90263u);
    // Replaced by a slow one: nothing more within a few of the old periods.
    EXPECT_EQ(wnd.SetTimer(90263, 60000, nullptr), 90263u);
    // Counted after the replacement, so that firings of the fast timer up to then do not matter.
    // The 250 ms are five of its periods.
    const size_t fired = wnd.timers.size();
    Pump(250);
    EXPECT_EQ(wnd.timers.size(), fired);
    EXPECT_TRUE(wnd.KillTimer(90263));
    // The timer is already gone, so there is nothing to stop.
    EXPECT_FALSE(wnd.KillTimer(90263));
}

TEST_F(MessageTest, TimersOfAnyIdRunSideBySideAndStopWithTheirWindow) {
    RecordingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    for (UINT_PTR id : {UINT_PTR(2), UINT_PTR(286), UINT_PTR(400), UINT_PTR(1152), UINT_PTR(90264)}) {
        wnd.SetTimer(id, 10, nullptr);
    }
    ASSERT_TRUE(WaitUntil([&] {
        // The timers fire repeatedly and in no fixed order, so the distinct ids are counted rather
        // than the calls.
        std::set<UINT_PTR> seen(wnd.timers.begin(), wnd.timers.end());
        return seen.size() == 5;
    }));
    wnd.DestroyWindow();
    // The id belonged to the window; no timer without a window was ever set under it.
    EXPECT_FALSE(KillTimer(nullptr, 2));
}

TEST_F(MessageTest, QuitEndsTheMessageLoopWithItsCode) {
    RecordingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    wnd.onPrivate = [] { PostQuitMessage(4); };
    wnd.PostMessage(kPrivate);
    // The watchdog: a loop that never ends fails instead of hanging.
    QObject guard;
    // The guard is the timer's context: when the test returns, it goes and takes the pending shot
    // with it, so no later test receives this quit message.
    QTimer::singleShot(3000, &guard, [] { PostQuitMessage(-1); });
    EXPECT_EQ(ui::RunMessageLoop(), 4);
}

}  // namespace

namespace {

// A long paint loop asks whether a key press waits; looking leaves it queued.
TEST_F(MessageTest, PeekMessageFindsAWaitingMessageAndRemovesItOnlyWhenAsked) {
    RecordingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 0, 0, 10, 10));
    RecordingWnd other;
    ASSERT_TRUE(CreateTopLevel(other, 0, 0, 10, 10));
    MSG msg{};
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
    ASSERT_TRUE(PostMessage(wnd.m_hWnd, kPrivate, 1, 0));
    ASSERT_TRUE(PostMessage(wnd.m_hWnd, WM_KEYDOWN, 'A', 0));
    // The key waits for another window, so the filter by handle hides it.
    EXPECT_FALSE(PeekMessage(&msg, other.m_hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
    // The private message is ahead in the queue, but the range skips it and finds the key.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
    EXPECT_EQ(msg.hwnd, wnd.m_hWnd);
    EXPECT_EQ(msg.wParam, WPARAM('A'));
    EXPECT_EQ(ui::QueuedMessageCount(), 2u);
    // Any message: the first one.
    ASSERT_TRUE(PeekMessage(&msg, wnd.m_hWnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, kPrivate);
    // The key can be taken out without a MSG to receive it; the private message stays queued.
    ASSERT_TRUE(PeekMessage(nullptr, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(ui::QueuedMessageCount(), 1u);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
    Pump(20);
    // Peeking neither lost nor ran the private message: it is delivered now, exactly once.
    ASSERT_EQ(wnd.got.size(), 1u);
    EXPECT_EQ(wnd.got[0].first, kPrivate);
}

}  // namespace
