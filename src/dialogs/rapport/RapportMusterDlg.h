#pragma once
// Dialog 821 "Rapportmuster": one repeat pattern's number, name, needle
// count and its sequence as a table of rows (needle patterns and
// repetitions with their running totals), edited in place.

#include "controls/KeyNavEdit.h"
#include "controls/ParaEditBox.h"
#include "dialogs/rapport/RapportFolge.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_RAPPORT_MUSTER = 821;
constexpr int IDC_RM_NAME = 1385;
constexpr int IDC_RM_NUMMER = 1386;
constexpr int IDC_RM_NADELANZAHL = 1387;
constexpr int IDC_RM_FREI = 1388;
constexpr int IDC_RM_NADELN = 1389;
constexpr int IDC_RM_START = 1390;
constexpr int IDC_RM_ANZAHL = 1391;
constexpr int IDC_RM_LISTE = 1103;
constexpr int IDC_RM_NADELMUSTER = 6;
constexpr int IDC_RM_WIEDERHOLUNG = 4;
constexpr int IDC_RM_LOESCHEN = 3;
constexpr int IDC_RM_KOPIEREN = 1048;
constexpr UINT IDS_RM_WIEDERHOLEN_AB = 2232;
constexpr UINT IDS_RM_MAL_INSGESAMT = 2233;
constexpr UINT IDS_RM_UNENDLICH = 2234;
constexpr UINT IDS_RM_ZU_VIELE = 2235;

void AddRapportResources();

class CRapportMusterDlg : public CDialog {
    DECLARE_DYNAMIC(CRapportMusterDlg)
    DECLARE_MESSAGE_MAP()
public:
    // The table takes no more rows through its buttons.
    static constexpr int kMaxSaetze = 100;
    static constexpr WORD kUnbegrenzt = 65535;
    enum EditZelle : int { kKeine = 0, kStart = 1, kAnzahl = 2, kNadeln = 3 };

    explicit CRapportMusterDlg(CWnd* parent = nullptr);

    CString m_strName;
    UINT m_nNummer = 0;
    CString m_strFolge;
    WORD m_nNadelAnzahl = 0;

    const RapportSaetze& GetSaetze() const { return m_Saetze; }
    EditZelle GetEditZelle() const { return m_nEditZelle; }

    class CSatzListe : public CListBox {
    public:
        CRapportMusterDlg* m_pDlg = nullptr;
        void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void OnNadelmuster();
    void OnWiederholung();
    void OnLoeschen();
    void OnKopieren();
    void OnAuswahl();
    void OnDoppelklick();
    void OnNadelAnzahl();
    LRESULT OnBoxEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnBoxVerlassen(WPARAM wParam, LPARAM lParam);
    LRESULT OnBoxTab(WPARAM wParam, LPARAM lParam);
    LRESULT OnNadelnEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnNadelnVerlassen(WPARAM wParam, LPARAM lParam);

    // The items anew from the rows, the end item "999" last; then selects
    // the index.
    void FuelleListe(int auswahl);
    // Counts, free needles and buttons after every change.
    void Aktualisiere();
    void AktualisiereKnoepfe();
    bool IstVoll() const { return int(m_Saetze.size()) >= kMaxSaetze; }
    // Opens the editor of a cell of the selected row; the end item and no
    // selection end the editing state.
    void StarteEdit(EditZelle zelle);
    // Takes the open editor's text into its row.
    void BeendeEdit();
    CWnd* Editor(EditZelle zelle);

    RapportSaetze m_Saetze;
    EditZelle m_nEditZelle = kKeine;
    int m_nEditZeile = -1;
    bool m_bProgrammWahl = false;
    CSatzListe m_Liste;
    CKeyNavEdit m_Nadeln;
    CParaEditBox m_Start;
    CParaEditBox m_Anzahl;
};

// Dialog 211 "Datensatz kopieren": the number of the row to copy.
constexpr UINT IDD_DATENSATZ_KOPIEREN = 211;
constexpr int IDC_DK_SATZ = 1338;

class CDatensatzKopierenDlg : public CDialog {
    DECLARE_DYNAMIC(CDatensatzKopierenDlg)
public:
    explicit CDatensatzKopierenDlg(CWnd* parent = nullptr);
    int m_nSatz = 1;
    int m_nMax = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
