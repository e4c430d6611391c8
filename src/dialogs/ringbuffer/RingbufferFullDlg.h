#pragma once
// Dialog 258: "Ringbuffer ist voll!", shown while a transfer waits for a
// free slot; "Abbrechen" gives up the wait.
#include "platform/ui/dialogs/Dialog.h"

class CRingbufferFullDlg : public CDialog {
    DECLARE_DYNAMIC(CRingbufferFullDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr UINT_PTR kWarteTimer = 1;

    explicit CRingbufferFullDlg(CWnd* parent);
    bool HasTimer() const { return m_nTimer != 0; }

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    void OnAbbrechen();
    void StopTimer();

    UINT_PTR m_nTimer = 0;
};
