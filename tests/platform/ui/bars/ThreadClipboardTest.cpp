/*
 * Exercises worker threads and the clipboard. Workers post their steps to a window on the test's
 * thread, which alone touches the progress bar; its timer polls the exit codes and leaves the
 * modal loop when they have all finished. The worker tests also fix who deletes a thread object
 * and when its handle dies. The clipboard tests put text in through the Windows calls or Qt and
 * read it back through the other or both, which checks the conversion between code page 1252 and
 * Unicode and the rule that access needs an open clipboard.
 */
#include "../UiTestSupport.h"
#include "platform/gdi/CodePage.h"
#include "platform/ui/clipboard/Clipboard.h"
#include "platform/ui/controls/RangeControls.h"
#include "platform/ui/threads/WinThread.h"

#include <QClipboard>
#include <QGuiApplication>

#include <atomic>
#include <cstring>
#include <string>

namespace {

// --- worker threads -----------------------------------------------------------------------------

constexpr UINT kProgressMessage = WM_USER + 119;  // 1143
constexpr int kStepsPerWorker = 25;
constexpr int kWorkers = 4;

// The job lives on the test's stack, so a worker has to be finished or deleted before the test
// returns. The flag is atomic because the worker writes it and the test's thread reads it.
struct Job {
    HWND target = nullptr;
    UINT code = 0;
    std::atomic<bool> ran{false};
};

// The value returned becomes the thread's exit code. It must not be 259, STILL_ACTIVE, which would
// look like a thread still running.
UINT PostSteps(LPVOID param) {
    auto* job = static_cast<Job*>(param);
    job->ran = true;
    for (int i = 0; i < kStepsPerWorker; ++i) {
        ::PostMessage(job->target, kProgressMessage, 2, 0);
    }
    return job->code;
}

// A progress window: counts the steps on its bar; its timer ends the modal
// loop once no worker is running any more.
class ProgressWnd : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    std::vector<CWinThread*> workers;
    CProgressCtrl bar;
    int steps = 0;
    int timerTicksWhileRunning = 0;

    LRESULT OnProgress(WPARAM wParam, LPARAM) {
        if (wParam == 2) {
            bar.StepIt();
            ++steps;
        }
        return 0;
    }
    void OnTimer(UINT_PTR) {
        // One running worker is enough to wait for the next tick.
        for (CWinThread* worker : workers) {
            DWORD code = 0;
            if (GetExitCodeThread(worker->m_hThread, &code) && code == STILL_ACTIVE) {
                ++timerTicksWhileRunning;
                return;
            }
        }
        EndModalLoop(0);
    }
};

BEGIN_MESSAGE_MAP(ProgressWnd, CWnd)
    ON_MESSAGE(kProgressMessage, &ProgressWnd::OnProgress)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class WorkerTest : public UiTest {};

TEST_F(WorkerTest, FourSuspendedWorkersPostEveryStepAndTheLoopEndsAfterTheLast) {
    ProgressWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, 10, 10, 200, 80));
    ASSERT_TRUE(wnd.bar.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 195, 25), &wnd, 1649));
    wnd.bar.SetRange32(0, kWorkers * kStepsPerWorker);
    wnd.bar.SetStep(1);
    Job jobs[kWorkers];
    for (int i = 0; i < kWorkers; ++i) {
        jobs[i].target = wnd.m_hWnd;
        jobs[i].code = UINT(100 + i);
        // Started suspended so that m_bAutoDelete can be cleared before the function runs;
        // otherwise the object could delete itself, and its handle with it, while the timer still
        // asks for it.
        CWinThread* worker = AfxBeginThread(PostSteps, &jobs[i], THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        ASSERT_NE(worker, nullptr);
        worker->m_bAutoDelete = FALSE;
        EXPECT_TRUE(worker->SetThreadPriority(THREAD_PRIORITY_BELOW_NORMAL));
        wnd.workers.push_back(worker);
    }
    for (CWinThread* worker : wnd.workers) {
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeThread(worker->m_hThread, &code));
        EXPECT_EQ(code, STILL_ACTIVE);  // suspended: nothing ran yet
        // ResumeThread returns the suspend count from before the call, 1 for a thread suspended
        // once.
        EXPECT_EQ(worker->ResumeThread(), 1u);
    }
    wnd.SetTimer(286, 1000, nullptr);
    // The script's watchdog ends a loop that never ends, and fails the test.
    ui::ModalScript script(5000);
    script.Then({ui::ModalKind::ModalLoop, "", nullptr, false, 0});
    const int answer = wnd.RunModalLoop();
    EXPECT_EQ(answer, 0) << "steps " << wnd.steps << " ticks " << wnd.timerTicksWhileRunning << " queued "
                         << ui::QueuedMessageCount() << " seen " << script.Seen().size();
    EXPECT_EQ(script.Remaining(), 0u);
    // The loop ends by exit codes, not by step count, so step messages may still be queued; they
    // are delivered before counting 4 x 25 = 100.
    Pump();
    EXPECT_EQ(wnd.steps, kWorkers * kStepsPerWorker);
    EXPECT_EQ(wnd.bar.GetPos(), kWorkers * kStepsPerWorker);
    for (int i = 0; i < kWorkers; ++i) {
        DWORD code = 0;
        EXPECT_TRUE(GetExitCodeThread(wnd.workers[size_t(i)]->m_hThread, &code));
        EXPECT_EQ(code, DWORD(100 + i));
        EXPECT_EQ(WaitForSingleObject(wnd.workers[size_t(i)]->m_hThread, 0), WAIT_OBJECT_0);
        // Auto-delete is off, so the test deletes the objects, after the last use of their
        // handles.
        delete wnd.workers[size_t(i)];
    }
}

TEST_F(WorkerTest, ASuspendedWorkerWaitsAndADeletedOneNeverRuns) {
    Job job;
    job.code = 7;
    CWinThread* worker = AfxBeginThread(PostSteps, &job, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(WaitForSingleObject(worker->m_hThread, 50), WAIT_TIMEOUT);
    EXPECT_EQ(GetThreadPriority(worker->m_hThread), THREAD_PRIORITY_NORMAL);
    const HANDLE handle = worker->m_hThread;
    delete worker;
    Sleep(20);
    EXPECT_FALSE(job.ran);
    DWORD code = 0;
    EXPECT_FALSE(GetExitCodeThread(handle, &code));  // the handle went with its object
    EXPECT_EQ(WaitForSingleObject(handle, 0), WAIT_FAILED);
}

TEST_F(WorkerTest, AnAutoDeletingWorkerRemovesItselfWhenItsFunctionReturns) {
    Job job;
    job.code = 3;
    CWinThread* worker = AfxBeginThread(PostSteps, &job);
    ASSERT_NE(worker, nullptr);
    const HANDLE handle = worker->m_hThread;
    DWORD code = 0;
    // The call fails once the object has deleted itself and its handle is gone; up to 2000 ms are
    // allowed for that.
    EXPECT_TRUE(WaitUntil([&] { return !GetExitCodeThread(handle, &code); }, 2000));
    EXPECT_TRUE(job.ran);
    EXPECT_EQ(AfxBeginThread(nullptr, nullptr), nullptr);
    SYSTEM_INFO info{};
    GetSystemInfo(&info);
    EXPECT_GE(info.dwNumberOfProcessors, 1u);
}

// --- clipboard -------------------------------------------------------------------------------------

class ClipboardTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(CreateTopLevel(m_wnd, 0, 0, 50, 50));
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        // An assertion that fails midway can leave the clipboard open; when it is closed already,
        // the call just returns false.
        CloseClipboard();
        UiTest::TearDown();
    }
    // The block belongs to the caller until SetClipboardData accepts it.
    HGLOBAL Block(const void* bytes, size_t size) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        std::memcpy(GlobalLock(block), bytes, size);
        GlobalUnlock(block);
        return block;
    }
    CWnd m_wnd;
};

TEST_F(ClipboardTest, AnUmlautRoundTripsThroughBothTextFormats) {
    struct Case {
        const char* name;
        UINT format;
        std::vector<uint8_t> bytes;
    };
    // The umlaut has the value 0xE4 in both: one byte and a zero byte as text, or two
    // little-endian 16-bit units, E4 00 and 00 00.
    const Case cases[] = {
        {"CF_TEXT in code page 1252", CF_TEXT, {0xE4, 0x00}},
        {"CF_UNICODETEXT", CF_UNICODETEXT, {0xE4, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenClipboard(m_wnd.m_hWnd));
        EXPECT_FALSE(OpenClipboard(m_wnd.m_hWnd));  // open already
        EXPECT_TRUE(EmptyClipboard());
        HGLOBAL block = Block(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(SetClipboardData(c.format, block), block);
        EXPECT_TRUE(CloseClipboard());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(QChar(0xE4)));

        // One format was stored, both are offered: the other is converted.
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
        ASSERT_TRUE(OpenClipboard(m_wnd.m_hWnd));
        HANDLE text = GetClipboardData(CF_TEXT);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "\xE4");
        HANDLE wide = GetClipboardData(CF_UNICODETEXT);
        ASSERT_NE(wide, nullptr);
        ASSERT_GE(GlobalSize(wide), 4u);
        const auto* units = static_cast<const uint8_t*>(GlobalLock(wide));
        EXPECT_EQ(units[0], 0xE4);
        EXPECT_EQ(units[1], 0x00);
        EXPECT_EQ(units[2], 0x00);
        EXPECT_TRUE(CloseClipboard());
    }
}

TEST_F(ClipboardTest, AnotherProgramsTextComesWithTheLocaleOfItsCodePage) {
    // UTF-8 in, code page 1252 out: C3 BC becomes FC and C3 9F becomes DF. The literal is split
    // because the hex escape would otherwise take in the e.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e"));
    ASSERT_TRUE(OpenClipboard(m_wnd.m_hWnd));
    HANDLE text = GetClipboardData(CF_TEXT);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(text)), "Gr\xFC\xDF" "e");
    HANDLE locale = GetClipboardData(CF_LOCALE);
    ASSERT_NE(locale, nullptr);
    ASSERT_GE(GlobalSize(locale), 4u);
    LCID lcid = 0;
    // The block holds a 4-byte locale id; its default ANSI code page tells a reader how to decode
    // the CF_TEXT bytes.
    std::memcpy(&lcid, GlobalLock(locale), sizeof lcid);
    char codePage[10] = {};
    EXPECT_GT(GetLocaleInfoA(lcid, LOCALE_IDEFAULTANSICODEPAGE, codePage, sizeof codePage), 0);
    EXPECT_STREQ(codePage, "1252");
    EXPECT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, NothingChangesWhileTheClipboardIsClosedAndEmptyingDropsTheText) {
    HGLOBAL block = Block("x", 2);
    // A refused block is not taken over, so the test frees it below.
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);  // not open: still ours
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_EQ(GlobalLock(block), nullptr);  // freed
    // 2^40 bytes: a request beyond reach ends in null.
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, size_t(1) << 40), nullptr);

    QGuiApplication::clipboard()->setText("abc");
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    ASSERT_TRUE(OpenClipboard(m_wnd.m_hWnd));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_TRUE(CloseClipboard());
    // Emptying reaches Qt's clipboard too, so text set there is gone on both sides.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

}  // namespace
