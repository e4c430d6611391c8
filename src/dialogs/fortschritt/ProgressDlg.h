#pragma once
// The progress dialog: starts one or several workers, keeps its owner
// disabled while they run in a modal loop, and shows a bar, the current
// item (for example the letter being computed), an animation or an icon
// and, when asked, the elapsed and remaining time. "Stop" keeps what is
// done, "Abbrechen" drops it; neither closes the dialog: the workers see
// the cleared continue flag and end, and the timer then ends the loop.

#include "controls/LabelCtrl.h"
#include "model/Progress.h"
#include "platform/core/PtrArray.h"
#include "platform/ui/controls/AnimateCtrl.h"
#include "platform/ui/controls/RangeControls.h"
#include "platform/ui/controls/Static.h"
#include "platform/ui/dialogs/Dialog.h"
#include "platform/ui/threads/WinThread.h"

constexpr UINT IDD_PROGRESS = 286;
constexpr int IDC_PROGRESS_LABEL = 1328;
constexpr int IDC_PROGRESS_BAR = 1649;
constexpr int IDC_PROGRESS_ICON = 1716;
constexpr int IDC_PROGRESS_ANIMATION = 1717;
constexpr int IDC_PROGRESS_TIME = 1757;
// The timer that looks after the workers once a second.
constexpr UINT_PTR kProgressTimer = 286;
constexpr UINT kProgressTimerMillis = 1000;
// Our progress animation (a frame strip of its own bitmap).
constexpr UINT IDR_PROGRESS_ANIMATION = 248;
constexpr UINT IDB_PROGRESS_ANIMATION = 248;

class CProgressDlg : public CDialog, public CProgressAnzeige {
    DECLARE_DYNAMIC(CProgressDlg)
    DECLARE_MESSAGE_MAP()
public:
    CProgressDlg(CWnd* owner, CString title);
    CProgressDlg(CWnd* owner, UINT titleId);
    ~CProgressDlg() override;

    void SetText(CString text);
    void SetWideText(bool wide);
    void SetIcon(int id);
    void SetAnimation(int id);
    void SetRange(int lo, int hi);
    void EnableTimes(bool on);

    BOOL RunWorker(AFX_THREADPROC fn, void* param, int (*cancel)());
    BOOL RunWorkers(AFX_THREADPROC fn, CPtrArray* items, int (*cancel)());
    bool IsRunning() const;

    HWND GetProgressWindow() const override { return m_hWnd; }
    void SetBarRange(int lo, int hi) override { SetRange(lo, hi); }
    void GetBarRange(int& lo, int& hi) const override;
    void SetBarPos(int pos) override;

    // Set by "Stop" (keep what is done), cleared by "Abbrechen"; read by
    // the caller after the run, and by workers while it runs.
    std::atomic<BYTE> m_bStop{0};
    BYTE m_bTimes = 0;
    DWORD m_dwStartTime = 0;

    CLabelCtrl m_label;
    CAnimateCtrl m_animation;
    CStatic m_icon;
    CProgressCtrl m_bar;

protected:
    BOOL OnInitDialog() override;
    // "Stop" (1) and "Abbrechen" (2).
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnProgress(WPARAM wParam, LPARAM lParam);
    // The drawing context's progress: the position in percent.
    LRESULT OnSetPos(WPARAM wParam, LPARAM lParam);

private:
    CWnd* m_pOwner;
    CString m_strTitle;
    CWinThread* m_pThread = nullptr;
    CWinThread** m_pThreads = nullptr;
    int m_nThreads = 0;
    int (*m_pCancel)() = nullptr;
    int m_nIconId = 0;
    int m_nAnimationId = 0;
    bool m_bWide = false;

    void CreateAndShow();
    // Notes the start, resumes the created workers and runs the loop.
    BOOL RunModal(int (*cancel)());
    void DeleteWorkers();
    void Cancel(BYTE stop);
    void ShowIcon();
    void ShowAnimation();
    void UpdateTimes();
};

// The time text after a position change: empty for position 0, else
// "pos / total (elapsed / remaining)" with h:mm:ss. The remaining time is
// 0 once the position has passed the range.
CString ProgressTimeText(int pos, int lo, int hi, DWORD elapsedMillis);
// The label text of one character code: with a wide label its low then high
// byte (one UTF-16 unit); else a double-byte character above 255, one byte
// below.
CString ProgressCharText(WORD code, bool wide);

// The dialog template and the animation; done by the dialog itself.
void AddProgressResources();
