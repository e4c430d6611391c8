#pragma once
// Dialog 274: the designs waiting in the ring buffer (slot order from the
// read index) or in the machine path, refilled every second; one or all of
// them are deleted after a question.
#include "document/maschine/RingbufVerwaltung.h"
#include "platform/ui/controls/ListCtrl.h"
#include "platform/ui/dialogs/Dialog.h"

class CRingbufferListDlg : public CDialog {
    DECLARE_DYNAMIC(CRingbufferListDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr UINT_PTR kListenTimer = 1;

    CRingbufferListDlg(CWnd* parent, CRingbufVerwaltung* manager);
    // Brings the rows up to date with the manager.
    void Fuellen();

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;

private:
    void FuelleDateien();
    void FuelleRing();
    void OnTimer(UINT_PTR id);
    void OnLoeschen();
    void OnAlleLoeschen();
    bool Frage(int count);
    void Sperren(bool gesperrt);
    void Melde(int result);
    void Weiter();

    CRingbufVerwaltung* m_pManager;
    CListCtrl m_Liste;
    int m_nLetzterLeseIndex = -1;
    int m_nLetzterSchreibIndex = -1;
    UINT_PTR m_nTimer = 0;
};
