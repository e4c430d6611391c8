#pragma once
// Dialog 244: the list of machines (number, name, folder), the current
// target and the settings of the selected machine (type, naming, cleaning,
// rotation), and the two switches of the machine link. In settings mode the
// list is edited and rewritten at OK; in selection mode the user only picks
// the target. Each change of the selected row's settings is saved at once.
#include "dialogs/ringbuffer/PoolListe.h"
#include "document/maschine/RingbufferPfad.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/Dialog.h"

class CPoolSelectDlg : public CDialog {
    DECLARE_DYNAMIC(CPoolSelectDlg)
    DECLARE_MESSAGE_MAP()
public:
    CPoolSelectDlg(CWnd* parent, bool selectionMode);
    // Whether OK changed the current target's folder.
    bool IsChanged() const { return m_bChanged; }

    // A folder for the target type: it exists, and a ring buffer's ends in
    // "\MUSTER". A folder found missing stays invalid until another is checked.
    bool PruefeOrdner(const CString& folder, int type);
    // The machine INI beside a folder ending in "MUSTER": that part replaced
    // by "Kesto.INI" in the upper-cased path.
    static CString MaschinenIni(const CString& folder);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void FuelleListe();
    void AktiviereZeile(int row);
    // Shows the dialog's record in the controls.
    void ZeigeEinstellungen();
    // The selected row's entry in the profile, with the row's folder and name.
    void SpeichereZeile();
    void Speichere();
    int ZeileEinfuegen(int at, int number);
    void OnZeileAnhaengen();
    bool OrdnerWaehlen(int row);
    // After a folder cell was edited.
    void OrdnerGeaendert(int row);
    void OnTaste(WORD key);
    void OnSuchen();
    void OnRingbuffer();
    void OnPfad();
    void OnFormat();
    void OnNameAuto();
    void OnSaeubern();
    void OnLaenge();
    void OnDrehen(UINT id);
    LRESULT OnZeileAnhaengenMessage(WPARAM, LPARAM);

    const bool m_bAuswahl;
    bool m_bEingebettet = false;
    bool m_bChanged = false;
    bool m_bFuellen = false;
    bool m_bZeigen = false;
    CPoolListe m_Liste;
    CComboBox m_Format;
    CRingbufferPfad m_Pfad;     // the selected row's entry
    CRingbufferPfad m_Aktuell;  // the current target when the dialog opened
    int m_nZeile = -1;
    CString m_strGeprueft;
    bool m_bGeprueftFehlt = false;
};
