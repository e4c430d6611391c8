#pragma once
// The status-bar progress: a bar in the right half of the main frame's
// first status pane with a small "X" button beside it that cancels. The
// design views hand it to their drawing context while they render, and the
// tracing of a picture runs its three phases of 100 on its range 0 to 300.

#include "model/Progress.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/RangeControls.h"
#include "platform/ui/threads/WinThread.h"

#include <memory>

class CStatusProgress : public CProgressCtrl, public CProgressAnzeige {
    DECLARE_DYNAMIC(CStatusProgress)
    DECLARE_MESSAGE_MAP()
public:
    CStatusProgress();
    ~CStatusProgress() override;

    // Runs fn(arg) on a worker and a modal loop on the bar until the worker
    // has returned; its result.
    int RunFunction(int (*fn)(void*), void* arg, int (*cancel)(CStatusProgress*));

    HWND GetProgressWindow() const override { return m_hWnd; }
    void SetBarRange(int lo, int hi) override { SetRange32(lo, hi); }
    void GetBarRange(int& lo, int& hi) const override { GetRange(lo, hi); }
    void SetBarPos(int pos) override { SetPos(pos); }

    int (*m_pCancel)(CStatusProgress*) = nullptr;
    CButton* m_pButton = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnFunctionDone(WPARAM wParam, LPARAM lParam);

private:
    CWinThread* m_pThread = nullptr;
    int (*m_pFunction)(void*) = nullptr;
    void* m_pArgument = nullptr;

    static UINT RunOnWorker(LPVOID param);
};

// Control ids of the bar and of its button on the status bar.
constexpr UINT IDC_STATUS_PROGRESS = 1;
constexpr UINT IDC_STATUS_PROGRESS_CANCEL = 3;

// Created once in pane 0 of the main frame's status bar (range 0 to 300);
// the existing one on a second call; null when there is no status bar or
// creation fails.
CStatusProgress* CreateStatusProgress(DWORD style);
CStatusProgress* GetStatusProgress();
BOOL DestroyStatusProgress();
