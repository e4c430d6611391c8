/*
 * Runs a one-second timer from the opening of the waiting dialog until it is cancelled or
 * destroyed. Both ways out go through StopTimer.
 */
#include "dialogs/ringbuffer/RingbufferFullDlg.h"

#include "dialogs/ringbuffer/RingbufferResources.h"
#include "platform/ui/MessageMap.h"

IMPLEMENT_DYNAMIC(CRingbufferFullDlg, CDialog)

BEGIN_MESSAGE_MAP(CRingbufferFullDlg, CDialog)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_COMMAND(IDC_RL_ALLE, &CRingbufferFullDlg::OnAbbrechen)
END_MESSAGE_MAP()

CRingbufferFullDlg::CRingbufferFullDlg(CWnd* parent) : CDialog(IDD_RINGBUFFER_VOLL, parent) {
    AddRingbufferResources();
}

BOOL CRingbufferFullDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_nTimer = SetTimer(kWarteTimer, 1000, nullptr);
    CenterWindow();
    return TRUE;
}

void CRingbufferFullDlg::StopTimer() {
    // Clearing the number afterwards makes a second call harmless, as cancelling is followed by
    // OnDestroy.
    if (m_nTimer != 0 && m_hWnd != nullptr) {
        KillTimer(m_nTimer);
    }
    m_nTimer = 0;
}

void CRingbufferFullDlg::OnTimer(UINT_PTR) {
    // The ticks keep the dialog's loop turning while the transfer waits.
    Default();
}

void CRingbufferFullDlg::OnDestroy() {
    // Covers an end of the window that does not pass through OnCancel.
    StopTimer();
    CDialog::OnDestroy();
}

void CRingbufferFullDlg::OnAbbrechen() {
    OnCancel();
}

void CRingbufferFullDlg::OnCancel() {
    StopTimer();
    CDialog::OnCancel();
}
