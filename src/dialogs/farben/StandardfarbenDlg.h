#pragma once
// "Standardfarben übernehmen": each needle the design uses ("Musterfarben")
// is mapped onto an entry of a standard needle-colour table file
// ("Standardfarben"), by a double click on the standard colour or by its
// number typed over the design row. The opener renumbers the design's
// needles and takes over the standard table.
//
// The display library has a standard-colour dialog of the same name in its
// own module; this one is the program's.

#include <cstdint>

#include "common/kopfabschnitt/KopfAbschnitt.h"
#include "model/funktionen/NadelStopListe.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_STANDARDFARBEN = 245;
constexpr int IDC_SF_MUSTER = 1611;
constexpr int IDC_SF_LADEN = 1979;
constexpr int IDC_SF_STANDARD = 1980;
constexpr int IDC_SF_DATEI = 1981;
constexpr int IDC_SF_EDIT = 1982;
constexpr int IDC_SF_BEARBEITEN = 1983;

void AddStandardfarbenResources();

// One needle colour as the tables hold it.
struct NadelFarbe {
    uint16_t nummer = 0;
    char buchstabe = ' ';
    BYTE rot = 0;
    BYTE gruen = 0;
    BYTE blau = 0;
};

// Reads a needle-colour table file over the two blocks; the entries read.
using FarbTabellenLeser = int (*)(KopfFarbe* basis, KopfFarbeEx* erweitert, const char* pfad);
// The table editor: 1 when confirmed, the chosen file in the buffer (at
// most 259 characters). The display library's StandardfarbenAuswahlEx by
// default.
using FarbTabellenEditor = int (*)(int sprache, HWND owner, char* pfad);

class CStandardfarbenDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kEintraege = 100;  // entry k at index k - 1
    static constexpr int kMaxStandard = 99;
    static constexpr int kZeilenHoehe = 17;
    static constexpr int kEditLaenge = 6;

    explicit CStandardfarbenDlg(CWnd* parent = nullptr);

    // The table reader and editor the dialog uses (the display library's
    // by default; tests give their own).
    static void SetTabellenLeser(FarbTabellenLeser leser);
    static void SetStandardfarbenAuswahl(FarbTabellenEditor auswahl);

    // The design's colours, also the standard ones until a table is read.
    void SetMusterFarben(const NadelFarbe farben[kEintraege]);
    CNadelStopListe& GetZuordnung() { return m_Zuordnung; }
    // The first standard-count records; the count.
    int GetStandardFarben(NadelFarbe farben[kEintraege]) const;
    int GetStandardAnzahl() const { return m_nStandardAnzahl; }
    const CString& GetStandardDatei() const { return m_strStandardDatei; }
    // Reads a table; an unreadable one leaves the colours but shows its name.
    void TabelleLesen(const CString& pfad);
    bool IstEditOffen() const { return m_bEditieren != 0; }
    // Row text of an entry: "N 3\tA 0012\t10/20/30".
    static CString ZeilenText(int eintrag, const NadelFarbe& farbe);
    // The colour at the end of a row text (missing parts give 0).
    static COLORREF TextFarbe(const CString& text);

    CEdit m_edit;
    CListBox m_standard;
    CListBox m_muster;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnLaden();
    void OnBearbeiten();
    void OnStandardDoppelklick();
    void OnMusterDoppelklick();
    void OnEditFokusWeg();
    LRESULT OnVKeyToItem(WPARAM wParam, LPARAM lParam);
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);

private:
    CString m_strStandardDatei;
    CNadelStopListe m_Zuordnung;
    NadelFarbe m_Muster[kEintraege];
    NadelFarbe m_Standard[kEintraege];
    int m_nStandardAnzahl = kMaxStandard;
    int m_bEditieren = 0;
    int m_nEditZeile = -1;

    void MusterFuellen();
    void StandardFuellen();
    void EditOeffnen(char ersteZiffer);
    void EditBeenden();
    void Zuweisen(int zeile, int eintrag);
    void NeueTabelle(const CString& pfad);
};
