/*
 * Shows progress in the main frame's status bar and runs a function on a worker thread while the
 * user interface stays responsive. CreateStatusProgress builds the bar and its cancel button and
 * publishes the bar in one process-wide pointer, which DestroyStatusProgress takes back before it
 * frees both. During RunFunction the worker posts messages to the bar, whose modal loop handles
 * them until the done message ends it. Cancelling only clears the continue flag, so the running
 * function has to read that flag and return by itself.
 */
#include "model/StatusProgress.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/bars/StatusBar.h"

namespace {

// The worker of RunFunction tells the bar that the function has returned.
constexpr UINT WM_STATUS_PROGRESS_DONE = WM_USER + 120;
constexpr int kStatusRangeHi = 300;

std::atomic<CStatusProgress*> g_pStatusProgress{nullptr};

// The "X" beside the bar: its click goes to the bar as command 3.
class CStatusProgressButton : public CButton {
    DECLARE_MESSAGE_MAP()
public:
    explicit CStatusProgressButton(CStatusProgress* bar) : m_pBar(bar) {}

protected:
    // The button's parent is the status bar, so the click is caught by reflection and passed on to
    // the progress bar. SendMessage returns only after OnCommand has cleared the continue flag.
    void OnClicked() { m_pBar->SendMessage(WM_COMMAND, WPARAM(IDC_STATUS_PROGRESS_CANCEL)); }

private:
    CStatusProgress* m_pBar;
};

BEGIN_MESSAGE_MAP(CStatusProgressButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, &CStatusProgressButton::OnClicked)
END_MESSAGE_MAP()

// The program's main window is its application's; a window named as the
// main one without an application object (tests of the bar alone) serves too.
CStatusBar* MainStatusBar() {
    CWnd* main = AfxGetMainWnd();
    if (main == nullptr || main->GetSafeHwnd() == nullptr) {
        main = CWnd::FromHandle(ui::MainWindow());
    }
    // The cast yields null for a null window as well, so the one check below covers both no main
    // window and one that is not a frame.
    auto* frame = dynamic_cast<CFrameWnd*>(main);
    if (frame == nullptr) {
        return nullptr;
    }
    return dynamic_cast<CStatusBar*>(frame->GetControlBar(AFX_IDW_STATUS_BAR));
}

}  // namespace

IMPLEMENT_DYNAMIC(CStatusProgress, CProgressCtrl)

BEGIN_MESSAGE_MAP(CStatusProgress, CProgressCtrl)
ON_MESSAGE(WM_PROGRESS, &CStatusProgress::OnProgress)
ON_MESSAGE(WM_STATUS_PROGRESS_DONE, &CStatusProgress::OnFunctionDone)
END_MESSAGE_MAP()

CStatusProgress::CStatusProgress() = default;

// A worker reads this bar's members, so destruction waits for it, without a time limit.
CStatusProgress::~CStatusProgress() {
    if (m_pThread != nullptr) {
        WaitForSingleObject(m_pThread->m_hThread, INFINITE);
        delete m_pThread;
    }
}

BOOL CStatusProgress::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(DWORD(wParam)) != IDC_STATUS_PROGRESS_CANCEL) {
        return CProgressCtrl::OnCommand(wParam, lParam);
    }
    // The callback is optional, runs while the continue flag is still set, and its result is
    // ignored.
    if (m_pCancel != nullptr) {
        m_pCancel(this);
    }
    m_bContinue = 0;
    return TRUE;
}

LRESULT CStatusProgress::OnProgress(WPARAM wParam, LPARAM lParam) {
    if (wParam == kProgressPos) {
        SetPos(int(lParam));
    } else if (wParam == kProgressStep) {
        StepIt();
    }
    return 0;
}

// Runs on the worker thread. The result travels as the wParam of the done message, and
// OnFunctionDone casts it back to int, so -1 arrives as -1.
UINT CStatusProgress::RunOnWorker(LPVOID param) {
    auto* bar = static_cast<CStatusProgress*>(param);
    const int result = bar->m_pFunction(bar->m_pArgument);
    ::PostMessage(bar->m_hWnd, WM_STATUS_PROGRESS_DONE, WPARAM(result));
    return UINT(result);
}

LRESULT CStatusProgress::OnFunctionDone(WPARAM wParam, LPARAM) {
    EndModalLoop(int(wParam));
    return 0;
}

int CStatusProgress::RunFunction(int (*fn)(void*), void* arg, int (*cancel)(CStatusProgress*)) {
    // A non-null m_pThread marks a run in progress, so a nested call returns 0, as does a failed
    // thread start; callers cannot tell these from a function that returned 0.
    if (fn == nullptr || m_pThread != nullptr) {
        return 0;
    }
    m_pFunction = fn;
    m_pArgument = arg;
    // Started suspended so that auto-delete is off and the cancel callback is set before the
    // function can run. With auto-delete on, the thread object could be gone before the wait below
    // uses its handle.
    m_pThread = AfxBeginThread(RunOnWorker, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (m_pThread == nullptr) {
        return 0;
    }
    m_pThread->m_bAutoDelete = FALSE;
    m_pCancel = cancel;
    m_pThread->ResumeThread();
    const int result = RunModalLoop();
    // The loop may have been ended from outside: the function still owns
    // its argument until it returns.
    WaitForSingleObject(m_pThread->m_hThread, INFINITE);
    delete m_pThread;
    m_pThread = nullptr;
    return result;
}

CStatusProgress* CreateStatusProgress(DWORD style) {
    if (CStatusProgress* existing = g_pStatusProgress.load()) {
        return existing;
    }
    CStatusBar* statusBar = MainStatusBar();
    if (statusBar == nullptr || statusBar->m_hWnd == nullptr) {
        return nullptr;
    }
    CRect pane;
    statusBar->GetItemRect(0, &pane);
    const int height = pane.Height();
    // The button is a square as wide as the pane is high, and the bar takes the rest of the right
    // half. A pane from 0 to 200 and 20 high gives a bar from 100 to 180 and a button from 180 to
    // 200.
    const CRect barRect(pane.right - pane.Width() / 2, pane.top, pane.right - height, pane.bottom);
    const CRect buttonRect(pane.right - height, pane.top, pane.right, pane.bottom);
    auto bar = std::make_unique<CStatusProgress>();
    if (!bar->Create(style | WS_CHILD | WS_VISIBLE, barRect, statusBar, IDC_STATUS_PROGRESS)) {
        return nullptr;
    }
    bar->SetRange32(0, kStatusRangeHi);
    bar->SetStep(1);
    auto button = std::make_unique<CStatusProgressButton>(bar.get());
    if (!button->Create("X", WS_CHILD | WS_VISIBLE, buttonRect, statusBar, IDC_STATUS_PROGRESS_CANCEL)) {
        bar->DestroyWindow();
        return nullptr;
    }
    bar->m_pButton = button.release();
    // Published only once both windows exist, so a failed creation leaves the pointer null and a
    // later call can try again.
    g_pStatusProgress = bar.get();
    return bar.release();
}

CStatusProgress* GetStatusProgress() {
    return g_pStatusProgress.load();
}

BOOL DestroyStatusProgress() {
    // Taking the pointer out first makes GetStatusProgress return null during the teardown and a
    // second call return FALSE.
    CStatusProgress* bar = g_pStatusProgress.exchange(nullptr);
    if (bar == nullptr) {
        return FALSE;
    }
    if (bar->m_pButton != nullptr) {
        bar->m_pButton->DestroyWindow();
        delete bar->m_pButton;
        bar->m_pButton = nullptr;
    }
    bar->DestroyWindow();
    delete bar;
    return TRUE;
}
