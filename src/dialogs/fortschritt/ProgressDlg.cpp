#include "dialogs/fortschritt/ProgressDlg.h"

#include "model/ProgrammHilfen.h"
#include "platform/core/Tick.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/WinApp.h"
#include "shell/welcome/WelcomeWnd.h"

#include <QWidget>

#include <cmath>
#include <cstdio>

namespace {

constexpr int kAnimationFrames = 8;
constexpr int kAnimationSize = 32;
constexpr UINT kAnimationFrameMillis = 125;

// One dot going round: frame n has it at n eighths of a turn.
COLORREF AnimationPixel(int x, int y) {
    const int frame = x / kAnimationSize;
    const double angle = frame * 2.0 * 3.14159265358979 / kAnimationFrames;
    const double cx = 16.0 + 10.0 * std::cos(angle);
    const double cy = 16.0 + 10.0 * std::sin(angle);
    const double dx = (x % kAnimationSize) + 0.5 - cx;
    const double dy = y + 0.5 - cy;
    if (dx * dx + dy * dy <= 16.0) {
        return RGB(0, 64, 192);
    }
    const double rx = (x % kAnimationSize) + 0.5 - 16.0;
    const double ry = y + 0.5 - 16.0;
    const double r = std::sqrt(rx * rx + ry * ry);
    return (r > 9.0 && r < 11.0) ? RGB(176, 176, 176) : RGB(255, 255, 255);
}

}  // namespace

void AddProgressResources() {
    // Entered whenever missing, not once per process: a test may have
    // dropped the templates since.
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    if (ui::FindDialogResource(program, IDD_PROGRESS) != nullptr) {
        return;
    }
    // No caption of its own: the caller's title goes there.
    ui::AddDialogResource(program, IDD_PROGRESS,
                          {"",
                           WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                           0,
                           0,
                           170,
                           103,
                           "MS Sans Serif",
                           8,
                           {{IDC_PROGRESS_LABEL, "STATIC", SS_LEFT, "", 7, 7, 120, 12},
                            {IDC_PROGRESS_ICON, "STATIC", SS_ICON, "", 135, 7, 28, 28},
                            {IDC_PROGRESS_ANIMATION, "SysAnimate32", ACS_CENTER | ACS_TRANSPARENT, "",
                             135, 7, 28, 28},
                            {IDC_PROGRESS_BAR, PROGRESS_CLASS, WS_BORDER, "", 7, 42, 156, 12},
                            {IDC_PROGRESS_TIME, "STATIC", SS_LEFT, "", 7, 60, 156, 10},
                            {IDOK, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Stop", 7, 82, 60, 14},
                            {IDCANCEL, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Abbrechen", 103, 82, 60,
                             14}}});
    const std::vector<uint8_t> strip =
        MakePackedDib24(kAnimationSize * kAnimationFrames, kAnimationSize, AnimationPixel);
    gdi::AddBitmapResource(program, IDB_PROGRESS_ANIMATION, strip.data(), strip.size());
    ui::AddAnimationResource(program, IDR_PROGRESS_ANIMATION, IDB_PROGRESS_ANIMATION, kAnimationFrames,
                             kAnimationFrameMillis);
}

CString ProgressTimeText(int pos, int lo, int hi, DWORD elapsedMillis) {
    if (pos <= 0) {
        return CString();
    }
    const unsigned e = unsigned((uint64_t(elapsedMillis) + 500) / 1000);
    const int total = hi - lo;
    // Past the range (a step too many, or a shifted phase) nothing remains;
    // the unsigned difference would wrap to a huge time.
    const unsigned left = total > pos ? unsigned(total - pos) : 0u;
    const unsigned r = unsigned(uint64_t(left) * e / unsigned(pos));
    char text[96];
    std::snprintf(text, sizeof text, "%d / %d (%02u:%02u:%02u / %02u:%02u:%02u)", pos, total, e / 3600,
                  (e / 60) % 60, e % 60, r / 3600, (r / 60) % 60, r % 60);
    return CString(text);
}

CString ProgressCharText(WORD code, bool wide) {
    if (wide) {
        const char units[2] = {char(code & 0xFF), char(code >> 8)};
        return CString(units, 2);
    }
    if (code > 255) {
        const char bytes[2] = {char(code >> 8), char(code & 0xFF)};
        return CString(bytes, 2);
    }
    const char single = char(code);
    return CString(&single, 1);
}

IMPLEMENT_DYNAMIC(CProgressDlg, CDialog)

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
ON_WM_TIMER()
ON_MESSAGE(WM_PROGRESS, &CProgressDlg::OnProgress)
ON_MESSAGE(PBM_SETPOS, &CProgressDlg::OnSetPos)
END_MESSAGE_MAP()

CProgressDlg::CProgressDlg(CWnd* owner, CString title)
    : CDialog(IDD_PROGRESS, owner), m_pOwner(owner), m_strTitle(std::move(title)) {
    CreateAndShow();
}

CProgressDlg::CProgressDlg(CWnd* owner, UINT titleId)
    : CDialog(IDD_PROGRESS, owner), m_pOwner(owner), m_strTitle(LoadResString(titleId)) {
    CreateAndShow();
}

void CProgressDlg::CreateAndShow() {
    AddProgressResources();
    SetCurrentProgressDlg(this);
    if (Create(IDD_PROGRESS, m_pOwner)) {
        ShowWindow(SW_SHOW);
        CenterWindow(m_pOwner);
    }
}

CProgressDlg::~CProgressDlg() {
    DeleteWorkers();
    if (GetCurrentProgressDlg() == this) {
        SetCurrentProgressDlg(nullptr);
    }
    if (m_hWnd != nullptr) {
        DestroyWindow();
    }
}

BOOL CProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_label.SubclassDlgItem(IDC_PROGRESS_LABEL, this);
    m_icon.SubclassDlgItem(IDC_PROGRESS_ICON, this);
    m_animation.SubclassDlgItem(IDC_PROGRESS_ANIMATION, this);
    m_bar.SubclassDlgItem(IDC_PROGRESS_BAR, this);
    SetWindowText(m_strTitle);
    m_bar.SetStep(1);
    m_label.SetUtf16Text(m_bWide ? 1 : 0);
    m_label.SetText(CString());
    ShowIcon();
    ShowAnimation();
    return TRUE;
}

void CProgressDlg::SetText(CString text) {
    if (m_label.m_hWnd != nullptr) {
        m_label.SetText(text);
    }
}

void CProgressDlg::SetWideText(bool wide) {
    m_bWide = wide;
    if (m_label.m_hWnd != nullptr) {
        m_label.SetUtf16Text(wide ? 1 : 0);
    }
}

void CProgressDlg::SetIcon(int id) {
    m_nIconId = id;
    if (m_icon.m_hWnd != nullptr) {
        ShowIcon();
    }
}

void CProgressDlg::SetAnimation(int id) {
    m_nAnimationId = id;
    if (m_animation.m_hWnd != nullptr) {
        ShowAnimation();
    }
}

void CProgressDlg::ShowIcon() {
    if (m_nIconId == 0) {
        m_icon.ShowWindow(SW_HIDE);
        return;
    }
    m_icon.SetIcon(::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(UINT(m_nIconId))));
    m_icon.ShowWindow(SW_SHOW);
}

void CProgressDlg::ShowAnimation() {
    if (m_nAnimationId == 0 || !m_animation.Open(UINT(m_nAnimationId))) {
        m_animation.Stop();
        m_animation.ShowWindow(SW_HIDE);
        return;
    }
    m_animation.Play(0, 0xFFFF, UINT(-1));
    m_animation.ShowWindow(SW_SHOW);
}

void CProgressDlg::SetRange(int lo, int hi) {
    if (m_bar.m_hWnd != nullptr) {
        m_bar.SetRange32(lo, hi);
    }
}

void CProgressDlg::GetBarRange(int& lo, int& hi) const {
    lo = 0;
    hi = 0;
    if (m_bar.m_hWnd != nullptr) {
        m_bar.GetRange(lo, hi);
    }
}

void CProgressDlg::SetBarPos(int pos) {
    if (m_bar.m_hWnd != nullptr) {
        m_bar.SetPos(pos);
    }
}

void CProgressDlg::EnableTimes(bool on) {
    m_bTimes = on ? 1 : 0;
}

BOOL CProgressDlg::RunWorker(AFX_THREADPROC fn, void* param, int (*cancel)()) {
    m_dwStartTime = GetTickCount();
    m_pThread = AfxBeginThread(fn, param, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (m_pThread != nullptr) {
        m_pThread->m_bAutoDelete = FALSE;
        m_pThread->ResumeThread();
    }
    return RunModal(cancel);
}

BOOL CProgressDlg::RunWorkers(AFX_THREADPROC fn, CPtrArray* items, int (*cancel)()) {
    m_dwStartTime = GetTickCount();
    const int count = items != nullptr ? int(items->GetSize()) : 0;
    m_pThreads = new CWinThread*[size_t(count > 0 ? count : 1)]();
    m_nThreads = count;
    for (int i = 0; i < count; ++i) {
        CWinThread* worker = AfxBeginThread(fn, items->GetAt(i), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        if (worker != nullptr) {
            worker->m_bAutoDelete = FALSE;
            worker->ResumeThread();
        }
        m_pThreads[i] = worker;
    }
    return RunModal(cancel);
}

BOOL CProgressDlg::RunModal(int (*cancel)()) {
    SetTimer(kProgressTimer, kProgressTimerMillis, nullptr);
    m_pCancel = cancel;
    if (m_pOwner != nullptr) {
        m_pOwner->EnableWindow(FALSE);
        // Qt disables the windows of a disabled owner; the dialog's buttons
        // must stay usable.
        if (QWidget* widget = GetWidget(); widget != nullptr) {
            widget->setEnabled(true);
        }
    }
    CWinApp* app = AfxGetApp();
    if (app != nullptr) {
        app->EnableModeless(FALSE);
    }
    RunModalLoop();
    if (app != nullptr) {
        app->EnableModeless(TRUE);
    }
    if (m_pOwner != nullptr) {
        m_pOwner->EnableWindow(TRUE);
    }
    return TRUE;
}

bool CProgressDlg::IsRunning() const {
    const auto running = [](CWinThread* worker) {
        DWORD code = 0;
        return worker != nullptr && GetExitCodeThread(worker->m_hThread, &code) && code == STILL_ACTIVE;
    };
    if (running(m_pThread)) {
        return true;
    }
    for (int i = 0; i < m_nThreads; ++i) {
        if (running(m_pThreads[i])) {
            return true;
        }
    }
    return false;
}

void CProgressDlg::DeleteWorkers() {
    // A worker the loop was left without (the dialog deleted early) still
    // holds its parameter: it is let finish first.
    const auto finish = [](CWinThread* worker) {
        if (worker != nullptr) {
            WaitForSingleObject(worker->m_hThread, INFINITE);
            delete worker;
        }
    };
    finish(m_pThread);
    m_pThread = nullptr;
    for (int i = 0; i < m_nThreads; ++i) {
        finish(m_pThreads[i]);
    }
    delete[] m_pThreads;
    m_pThreads = nullptr;
    m_nThreads = 0;
}

void CProgressDlg::OnTimer(UINT_PTR) {
    if (IsRunning()) {
        return;
    }
    KillTimer(kProgressTimer);
    DeleteWorkers();
    EndModalLoop(0);
}

void CProgressDlg::Cancel(BYTE stop) {
    m_bContinue = 0;
    m_bStop = stop;
    if (m_pCancel != nullptr) {
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
        m_pCancel();
    }
}

void CProgressDlg::OnOK() {
    Cancel(1);
}

void CProgressDlg::OnCancel() {
    Cancel(0);
}

LRESULT CProgressDlg::OnProgress(WPARAM wParam, LPARAM lParam) {
    switch (wParam) {
        case kProgressPos:
            m_bar.SetPos(int(lParam));
            UpdateTimes();
            break;
        case kProgressStep:
            m_bar.StepIt();
            UpdateTimes();
            break;
        case kProgressChar:
            m_label.SetText(ProgressCharText(WORD(lParam), m_bWide));
            break;
        default:
            break;
    }
    return 0;
}

LRESULT CProgressDlg::OnSetPos(WPARAM wParam, LPARAM) {
    const int previous = m_bar.GetPos();
    m_bar.SetPos(int(wParam));
    UpdateTimes();
    return LRESULT(previous);
}

void CProgressDlg::UpdateTimes() {
    if (m_bTimes == 0) {
        return;
    }
    int lo = 0;
    int hi = 0;
    m_bar.GetRange(lo, hi);
    SetDlgItemText(IDC_PROGRESS_TIME, ProgressTimeText(m_bar.GetPos(), lo, hi, GetTickCount() - m_dwStartTime));
}
