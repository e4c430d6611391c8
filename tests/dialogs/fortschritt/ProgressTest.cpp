// The progress displays: the dialog's workers, buttons, time text and
// characters, the status-bar bar with its "X", and which display the
// worker-facing functions reach.

#include "../../controls/ControlTestSupport.h"
#include "../../controls/DialogBilder.h"

#include "dialogs/fortschritt/ProgressDlg.h"
#include "model/StatusProgress.h"
#include "platform/core/Tick.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/bars/StatusBar.h"
#include "vuzevedur/Vuzevedur.h"

#include <QElapsedTimer>

#include <type_traits>

namespace {

// Sets up a real frame window with a two-pane status bar and drives both progress displays inside
// it. The worker functions such as ReportProgress, StepProgress and SetProgressRange take no
// display argument; they reach whatever displays exist at the time, and constructing a
// CProgressDlg is enough to make it one. That makes the displays shared state between tests, so
// the fixture removes them after each test. The run tests start StepWorker on Job records, block
// in RunWorkers or RunWorker while the modal loop handles messages, and then read the results back
// from the jobs' atomics.
class ProgressTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // As in MFC, a frame window is made with new and ended with DestroyWindow, which is why
        // TearDown has no delete.
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->CreateEx(0, nullptr, "Quillet", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 800, 600,
                                    nullptr, 0));
        ASSERT_TRUE(status.Create(frame));
        const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_OVR};
        status.SetIndicators(panes, 2);
        UINT id = 0;
        UINT style = 0;
        int width = 0;
        // SetPaneInfo sets ID, style and width together, so the current ID and width are read
        // first and handed back with the new style. Stretching gives pane 0 the width that the
        // ID_INDICATOR_OVR pane leaves over.
        status.GetPaneInfo(0, id, style, width);
        status.SetPaneInfo(0, id, SBPS_STRETCH, width);
        frame->RecalcLayout();
        // CreateStatusProgress is given a style and no window, so the main window has to be
        // registered before a test calls it.
        ui::SetMainWindow(frame->m_hWnd);
    }
    void TearDown() override {
        // The displays go before the frame that holds them. One left behind would also answer the
        // next test's worker functions, and the test that expects a stop without a display would
        // see TRUE.
        DestroyStatusProgress();
        SetCurrentProgressDlg(nullptr);
        frame->DestroyWindow();
        ControlTest::TearDown();
    }
    CFrameWnd* frame = nullptr;
    CStatusBar status;
};

// A worker of the run tests: a number of steps, or until it is stopped.
struct Job {
    // With untilStopped set, steps stays 0 and the second half of the loop condition in StepWorker
    // keeps the worker going.
    int steps = 0;
    bool untilStopped = false;
    // Set on the worker's thread when StepProgress answers stop, and read by the test after the
    // run; a worker that finishes its steps leaves it false.
    std::atomic<bool> sawCancel{false};
    std::atomic<DWORD> endTick{0};
};

// Thread function for RunWorker and RunWorkers. The parameter is a Job that stays owned by the
// test, so it must outlive the run.
UINT StepWorker(LPVOID param) {
    auto* job = static_cast<Job*>(param);
    // A worker that runs until stopped still gives up after a while, so a
    // broken cancel fails the test instead of hanging it.
    for (int i = 0; i < job->steps || (job->untilStopped && i < 2000); ++i) {
        if (!StepProgress()) {
            job->sawCancel = true;
            break;
        }
        // The pause lets several workers overlap and gives a cancel time to arrive: 2000 rounds of
        // 2 ms make at least 4 seconds for a job that waits to be stopped.
        Sleep(2);
    }
    // Taken after the loop, so both ways out, finished and cancelled, leave an end time.
    job->endTick = GetTickCount();
    return 0;
}

// At namespace scope because CountCancel has no parameter through which a test could pass its own
// counter; the test using it sets it back to 0 first.
std::atomic<int> g_cancelCalls{0};
int CountCancel() {
    ++g_cancelCalls;
    return 0;
}

// 0.999 of 100 is 99.9 and must show as 99: rounding would show a full bar before the work is
// done.
TEST_F(ProgressTest, ReportProgressTruncatesTheFractionToAPercentPosition) {
    CProgressDlg dlg(frame, CString("Alphabet"));
    dlg.SetRange(0, 100);
    EXPECT_TRUE(ReportProgress(0.999f));
    // The position reaches the bar through the dialog's message queue, so the queue is emptied
    // before the bar is read.
    Pump();
    EXPECT_EQ(dlg.m_bar.GetPos(), 99);
    // The vectorising library takes it as its callback as it is.
    const VuzevedurProgress callback = &ReportProgress;
    EXPECT_TRUE(callback(0.5f));
    Pump();
    EXPECT_EQ(dlg.m_bar.GetPos(), 50);
}

TEST_F(ProgressTest, WithBothDisplaysPositionsGoToTheDialogAndStepsToTheStatusBar) {
    CStatusProgress* bar = CreateStatusProgress(0);
    ASSERT_NE(bar, nullptr);
    CProgressDlg dlg(frame, CString("Alphabet"));
    dlg.SetRange(0, 100);
    EXPECT_TRUE(ReportProgress(0.25f));
    EXPECT_TRUE(StepProgress());
    Pump();
    // 0.25 of 100 gives 25. Had the step gone to the dialog as well it would read 26, and the
    // status bar counts that one step from 0.
    EXPECT_EQ(dlg.m_bar.GetPos(), 25);
    EXPECT_EQ(bar->GetPos(), 1);
    // The range goes to both displays, unlike positions and steps. No Pump follows, so it must be
    // in force when the call returns.
    SetProgressRange(0, 50);
    int lo = 0;
    int hi = 0;
    bar->GetRange(lo, hi);
    EXPECT_EQ(hi, 50);
    dlg.m_bar.GetRange(lo, hi);
    EXPECT_EQ(hi, 50);
}

TEST_F(ProgressTest, WithoutADisplayTheWorkerFunctionsAnswerStop) {
    // The answer without a display is the same as after a cancel, so a worker whose display has
    // gone ends its loop.
    EXPECT_FALSE(ReportProgress(0.5f));
    EXPECT_FALSE(StepProgress());
    SetProgressRange(0, 10);  // nothing to set, nothing breaks
    StartProgressPhase(100);
}

TEST_F(ProgressTest, PhasesContinueTheStatusBarFromTheirOffset) {
    CStatusProgress* bar = CreateStatusProgress(0);
    ASSERT_NE(bar, nullptr);
    int lo = 0;
    int hi = 0;
    bar->GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 300);
    // Moving the range from 0..300 to -100..200 leaves position 0 a third of the way along. The
    // new phase can count from 0 again while the bar goes on from where 100 steps would have
    // brought it.
    StartProgressPhase(100);
    bar->GetRange(lo, hi);
    EXPECT_EQ(lo, -100);
    EXPECT_EQ(hi, 200);
    EXPECT_EQ(bar->GetPos(), 0);
}

TEST_F(ProgressTest, TheStatusBarProgressFillsTheRightHalfOfPaneZeroWithItsButton) {
    CStatusProgress* bar = CreateStatusProgress(PBS_SMOOTH);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(CreateStatusProgress(0), bar);  // a second one is the first
    EXPECT_EQ(GetStatusProgress(), bar);
    CRect pane;
    status.GetItemRect(0, &pane);
    CRect barRect;
    bar->GetWindowRect(&barRect);
    // GetItemRect answers in the status bar's client coordinates and GetWindowRect in screen
    // coordinates, so the latter are converted before comparing.
    status.ScreenToClient(&barRect);
    // Integer division decides odd widths: a pane 401 wide gives the bar's half 200 pixels. The
    // last pane.Height() pixels of it are kept free for the square button.
    EXPECT_EQ(barRect.left, pane.right - pane.Width() / 2);
    EXPECT_EQ(barRect.right, pane.right - pane.Height());
    CRect button;
    bar->m_pButton->GetWindowRect(&button);
    status.ScreenToClient(&button);
    EXPECT_EQ(button.Width(), pane.Height());
    EXPECT_EQ(button.right, pane.right);
    CString text;
    bar->m_pButton->GetWindowText(text);
    EXPECT_EQ(text, CString("X"));
    QImage bild = Aufnahme(status.m_hWnd);
    bild.save(Bild("status_progress.png"));
    EXPECT_TRUE(DestroyStatusProgress());
    EXPECT_EQ(GetStatusProgress(), nullptr);
    // The first call removed the display, so a repeated one finds nothing and reports that with
    // FALSE instead of failing.
    EXPECT_FALSE(DestroyStatusProgress());
}

TEST_F(ProgressTest, TheXButtonClearsTheContinueFlagAndCallsTheCallback) {
    CStatusProgress* bar = CreateStatusProgress(0);
    ASSERT_NE(bar, nullptr);
    // A static local can be used by the lambda without a capture. It keeps its value when the test
    // is repeated in one process, hence the reset on the next line.
    static int calls = 0;
    calls = 0;
    bar->m_pCancel = [](CStatusProgress*) { return ++calls; };
    // Shows that the continue flag was set before the click, so the FALSE at the end comes from
    // the button.
    EXPECT_TRUE(StepProgress());
    ::SendMessage(bar->m_pButton->m_hWnd, BM_CLICK, 0, 0);
    Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(StepProgress());
}

TEST_F(ProgressTest, TimeTextCases) {
    struct Case {
        const char* name;
        int pos;
        int lo;
        int hi;
        DWORD elapsed;
        const char* text;
    };
    // Elapsed milliseconds are rounded to seconds before the remaining time is worked out. 9500 ms
    // becomes 10 s, and 10 * 75 / 25 gives 30 s; the raw value would give 28.5 s. At position 0
    // there is no rate to divide by, so the text is empty.
    const Case cases[] = {
        {"position 0 shows nothing", 0, 0, 100, 30000, ""},
        {"half after 30 s", 50, 0, 100, 30000, "50 / 100 (00:00:30 / 00:00:30)"},
        {"elapsed rounds to the second", 25, 0, 100, 9500, "25 / 100 (00:00:10 / 00:00:30)"},
        {"hours and minutes", 1, 0, 2, 3723000, "1 / 2 (01:02:03 / 01:02:03)"},
        {"at the end nothing remains", 100, 0, 100, 5000, "100 / 100 (00:00:05 / 00:00:00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProgressTimeText(c.pos, c.lo, c.hi, c.elapsed), CString(c.text));
    }
}

TEST_F(ProgressTest, RemainingTimeDoesNotWrapOnceThePositionPassesTheRange) {
    // At 120 of 100 the steps left are -20, which over 60 s at 120 steps would be -10 s. In
    // unsigned arithmetic that turns into a huge time, so the text has to stop at zero.
    EXPECT_EQ(ProgressTimeText(120, 0, 100, 60000), CString("120 / 100 (00:01:00 / 00:00:00)"));
}

TEST_F(ProgressTest, TheDialogShowsHalfAfterThirtySecondsTwice) {
    CProgressDlg dlg(frame, CString("Alphabet"));
    dlg.SetRange(0, 100);
    dlg.EnableTimes(true);
    // Moves the start back instead of waiting half a minute. DWORD subtraction wraps, so the
    // difference is 30000 even shortly after the tick counter started.
    dlg.m_dwStartTime = GetTickCount() - 30000;
    // Sent, not posted, so the text is already up to date on the next line.
    dlg.SendMessage(WM_PROGRESS, kProgressPos, 50);
    CString text;
    dlg.GetDlgItemText(IDC_PROGRESS_TIME, text);
    EXPECT_EQ(text, CString("50 / 100 (00:00:30 / 00:00:30)"));
}

TEST_F(ProgressTest, CharacterCases) {
    struct Case {
        const char* name;
        WORD code;
        bool wide;
        // A std::string with an explicit length of 2, because the bytes of 0x00C4 end in a zero
        // that a C string would drop.
        std::string bytes;
    };
    const Case cases[] = {
        {"single byte", 0x41, false, "A"},
        {"double byte, high first", 0x8140, false, std::string("\x81\x40", 2)},
        {"wide, low first", 0x00C4, true, std::string("\xC4\x00", 2)},
        {"wide above 255", 0x0416, true, std::string("\x16\x04", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A narrow code above 255 is written high byte first, 0x8140 as 81 40. A wide one is two
        // bytes with the low byte first, even when the high byte is 0.
        EXPECT_EQ(ProgressCharText(c.code, c.wide).str(), c.bytes);
    }
    CProgressDlg dlg(frame, CString("Alphabet"));
    EXPECT_TRUE(PostProgressChar(&dlg, 'K'));
    Pump();
    CString label;
    dlg.m_label.GetWindowText(label);
    EXPECT_EQ(label, CString("K"));
}

TEST_F(ProgressTest, StopWithoutACallbackKeepsBothButtonsAndTheDialog) {
    CProgressDlg dlg(frame, CString("Alphabet"));
    ::SendMessage(dlg.GetDlgItem(IDOK)->m_hWnd, BM_CLICK, 0, 0);
    Pump();
    EXPECT_TRUE(::IsWindowEnabled(dlg.GetDlgItem(IDOK)->m_hWnd));
    EXPECT_TRUE(::IsWindowEnabled(dlg.GetDlgItem(IDCANCEL)->m_hWnd));
    EXPECT_TRUE(dlg.IsWindowVisible());
    // The IDOK click leaves 1 here and the later IDCANCEL click 0, so the value tells which of the
    // two buttons was pressed last.
    EXPECT_EQ(dlg.m_bStop.load(), 1);
    EXPECT_FALSE(dlg.GetContinue());
    ::SendMessage(dlg.GetDlgItem(IDCANCEL)->m_hWnd, BM_CLICK, 0, 0);
    EXPECT_EQ(dlg.m_bStop.load(), 0);
}

TEST_F(ProgressTest, ContinueAndStopFlagsAreAtomic) {
    // Workers read them while the user-interface thread writes them.
    static_assert(std::is_same_v<decltype(CProgressAnzeige::m_bContinue), std::atomic<BYTE>>);
    static_assert(std::is_same_v<decltype(CProgressDlg::m_bStop), std::atomic<BYTE>>);
    static_assert(std::atomic<BYTE>::is_always_lock_free);
}

TEST_F(ProgressTest, FourWorkersPostingStepsEndTheLoopWithinASecondOfTheLast) {
    CProgressDlg dlg(frame, CString("Alphabet"));
    // The upper end is the sum of the steps of all four workers. A step lost between threads would
    // leave the bar below 160.
    dlg.SetRange(0, 4 * 40);
    Job jobs[4];
    CPtrArray items;
    for (Job& job : jobs) {
        job.steps = 40;
        // The array holds plain pointers into jobs, one for each worker, so jobs must stay in
        // place until RunWorkers returns.
        items.Add(&job);
    }
    ui::ModalScript script(6000);
    // The expected loop is announced before RunWorkers, which does not return until the loop has
    // ended.
    script.Then({ui::ModalKind::ModalLoop, "", nullptr, false, 0});
    EXPECT_TRUE(dlg.RunWorkers(StepWorker, &items, nullptr));
    const DWORD ended = GetTickCount();
    EXPECT_FALSE(dlg.IsRunning());
    EXPECT_TRUE(::IsWindowEnabled(frame->m_hWnd));
    // Steps still queued when the loop ended are handled here, before the position is read.
    Pump();
    EXPECT_EQ(dlg.m_bar.GetPos(), 160);
    DWORD last = 0;
    for (const Job& job : jobs) {
        EXPECT_FALSE(job.sawCancel.load());
        last = std::max(last, job.endTick.load());
    }
    // The subtraction is unsigned, so a return before the last worker's end would wrap to a huge
    // number and fail too. The limit is one second plus 100 ms of leeway.
    EXPECT_LE(ended - last, 1100u);
}

TEST_F(ProgressTest, ACancelIsSeenByEveryWorker) {
    CProgressDlg dlg(frame, CString("Alphabet"));
    Job jobs[4];
    CPtrArray items;
    for (Job& job : jobs) {
        job.untilStopped = true;
        items.Add(&job);
    }
    g_cancelCalls = 0;
    ui::ModalScript script(6000);
    script.Then({ui::ModalKind::ModalLoop, "", nullptr, false, 0});
    // The user presses "Abbrechen" once the loop runs.
    dlg.GetDlgItem(IDCANCEL)->PostMessage(BM_CLICK);
    // The click posted above waits in the queue until the loop reads it. A sent click would have
    // been handled before the workers had started.
    EXPECT_TRUE(dlg.RunWorkers(StepWorker, &items, CountCancel));
    // Four workers see the stop, but the callback belongs to the button press and runs once.
    EXPECT_EQ(g_cancelCalls.load(), 1);
    EXPECT_FALSE(::IsWindowEnabled(dlg.GetDlgItem(IDOK)->m_hWnd));
    for (const Job& job : jobs) {
        EXPECT_TRUE(job.sawCancel.load());
    }
    EXPECT_EQ(dlg.m_bStop.load(), 0);
}

TEST_F(ProgressTest, OneWorkerRunsBehindTheDialogAndThePictureShowsItsParts) {
    CProgressDlg dlg(frame, CString("Alphabet berechnen"));
    dlg.SetAnimation(IDR_PROGRESS_ANIMATION);
    // Twice the job's 20 steps, so the bar in the saved picture ends half full.
    dlg.SetRange(0, 40);
    dlg.EnableTimes(true);
    dlg.SetText(CString("Buchstabe A"));
    Job job;
    job.steps = 20;
    ui::ModalScript script(6000);
    script.Then({ui::ModalKind::ModalLoop, "", nullptr, false, 0});
    EXPECT_TRUE(dlg.RunWorker(StepWorker, &job, nullptr));
    Pump();
    EXPECT_EQ(dlg.m_bar.GetPos(), 20);
    EXPECT_TRUE(dlg.m_animation.IsWindowVisible());
    EXPECT_FALSE(dlg.m_icon.IsWindowVisible());
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, CString("Alphabet berechnen"));
    CString time;
    dlg.GetDlgItemText(IDC_PROGRESS_TIME, time);
    // The times behind the first seven characters depend on how fast the run was, so they are not
    // compared.
    EXPECT_EQ(time.Left(7), CString("20 / 40"));
    Aufnahme(dlg.m_hWnd).save(Bild("progress_dialog.png"));
    dlg.SetAnimation(0);
    EXPECT_FALSE(dlg.m_animation.IsWindowVisible());
}

}  // namespace
