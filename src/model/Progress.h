#pragma once
// Progress of long computations as the workers reach it. Two displays may
// exist at once: the progress dialog (dialogs/fortschritt) and the
// status-bar progress (StatusProgress.h). Workers only post message 1143 to
// a display and read its continue flag; they never touch its windows.
// `ReportProgress` has the signature of the vectorising library's progress
// callback, so it is handed to that library as it is.

#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

#include <atomic>

class CWnd;

// Posted to a display: wParam 0 one character (lParam, 16 bits; dialog
// only), 1 a new position (lParam), 2 one step.
constexpr UINT WM_PROGRESS = WM_USER + 119;
constexpr WPARAM kProgressChar = 0;
constexpr WPARAM kProgressPos = 1;
constexpr WPARAM kProgressStep = 2;

// What the worker-facing functions need of a display. The continue flag is
// written by the user-interface thread and read by the workers, hence
// atomic.
class CProgressAnzeige {
public:
    virtual ~CProgressAnzeige() = default;
    // The window message 1143 goes to.
    virtual HWND GetProgressWindow() const = 0;
    virtual void SetBarRange(int lo, int hi) = 0;
    virtual void GetBarRange(int& lo, int& hi) const = 0;
    virtual void SetBarPos(int pos) = 0;
    bool GetContinue() const { return m_bContinue.load() != 0; }

    std::atomic<BYTE> m_bContinue{1};
};

// The current progress dialog (null: none); the dialog sets itself on
// construction and clears itself when it goes.
void SetCurrentProgressDlg(CProgressAnzeige* dialog);
CProgressAnzeige* GetCurrentProgressDlg();

// Position fraction x 100 (truncated) to the dialog, else to the status-bar
// progress; that display's continue flag; false without a display.
bool ReportProgress(float fraction);
// One step to the status-bar progress, else to the dialog; its continue
// flag; false without a display.
bool StepProgress();
// The range of each display that exists.
void SetProgressRange(int lo, int hi);
// Each display's range shifted down by offset and its position 0, so the
// following positions 0, 1, ... continue the bar from offset.
void StartProgressPhase(int offset);

bool PostProgressStep(CWnd* dialog);
bool PostProgressChar(CWnd* dialog, WORD character);
bool PostProgressPos(CWnd* dialog, int position);
