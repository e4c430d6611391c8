#pragma once
// Dialog 109 "Kopfselektion": the global head-selection list (kept in
// "GlobalKopfSelekt.bin") above the design's local list; the user copies
// records between them, edits them in place and picks the local record a
// head-selection function refers to.
//
// The caller copies the design's list into m_Lokal and sets m_nNummer and
// m_bKopfschaltung before DoModal, and copies m_Lokal back unless DoModal
// returned IDCANCEL. Results: IDOK use m_nNummer; kEndeEntfernen remove the
// head switching; kEndeAlleKoepfe all heads on (parameter 0); kEndeSchliessen
// keep the parameter; IDCANCEL nothing changes. A global file that cannot be
// read is reported when DoModal is called, which then returns -1 without
// showing the dialog.

#include "dialogs/kopfselektion/KoepfeHeaderCtrl.h"
#include "dialogs/kopfselektion/KopfSelektionListe.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_KOPFSELEKTION = 109;
constexpr int IDC_KS_LOKAL = 1004;
constexpr int IDC_KS_GLOBAL = 1005;
constexpr int IDC_KS_IN_LOKAL = 3;
constexpr int IDC_KS_IN_GLOBAL = 4;
constexpr int IDC_KS_ENTFERNEN = 5;
constexpr int IDC_KS_ALLE_KOEPFE = 6;
constexpr int IDC_KS_SCHLIESSEN = 1188;
constexpr UINT IDS_KS_BEZEICHNUNG = 1610;
constexpr UINT IDS_KS_NUMMER = 1611;
constexpr UINT IDS_KS_KOEPFE = 1612;

void AddKopfSelektionResources();

class CKopfSelektionDlg : public CDialog {
    DECLARE_DYNAMIC(CKopfSelektionDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr INT_PTR kEndeEntfernen = IDC_KS_ENTFERNEN;
    static constexpr INT_PTR kEndeAlleKoepfe = IDC_KS_ALLE_KOEPFE;
    static constexpr INT_PTR kEndeSchliessen = IDC_KS_SCHLIESSEN;

    // Reads the global list from the program folder.
    explicit CKopfSelektionDlg(CWnd* parent = nullptr);
    INT_PTR DoModal() override;
    // FALSE when the global file could not be read.
    BOOL IsGeladen() const { return m_bGeladen; }

    CKopfSelektionArray m_Global;
    CKopfSelektionArray m_Lokal;
    int m_nNummer = 0;
    int m_bKopfschaltung = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void EinrichtenListe(CKopfSelektionListe& liste, CKoepfeHeaderCtrl& koepfe);
    // Copies the single selected row of one list to the end of the other.
    void Uebernehmen(CKopfSelektionListe& von, CKopfSelektionListe& nach, bool nurMitKoepfen);
    void OnInLokal();
    void OnInGlobal();
    void OnAlleKoepfe();
    void OnEntfernen();
    void OnSchliessen();
    void OnLokalDoppelklick();
    // Data exchange, then the end whatever the exchange gave.
    void BeendeMit(INT_PTR ergebnis);

    CKopfSelektionListe m_GlobalListe;
    CKopfSelektionListe m_LokalListe;
    CKoepfeHeaderCtrl m_GlobalKoepfe;
    CKoepfeHeaderCtrl m_LokalKoepfe;
    BOOL m_bGeladen = TRUE;
    CString m_strLadefehler;
};
