#pragma once
// Dialog 871 "Parameter" of a running line with special stitches: the
// stitch form (six kinds), its division and the stitch values. Which
// fields apply follows the kind, "Verdeckt" and "Bohnenstich"; fields that
// do not apply are disabled and not checked. The program bar copies the
// element's parameter set in and writes it back on IDOK.

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_SONDERSTICH_PARA = 871;
constexpr int IDC_SP_ART_ERSTE = 1884;  // 1884 to 1889: kinds 1 to 6
constexpr int IDC_SP_ART_LETZTE = 1889;
constexpr int IDC_SP_ART_TEXT = 1890;
constexpr int IDC_SP_ABSTAND = 1867;
constexpr int IDC_SP_OHNE_REST = 1866;
constexpr int IDC_SP_ECKE_ANFAHREN = 1868;
constexpr int IDC_SP_GESPIEGELT = 1874;
constexpr int IDC_SP_MIN_STICHLAENGE = 1871;
constexpr int IDC_SP_HOLSTICHLAENGE = 1872;
constexpr int IDC_SP_STICHWINKEL = 1876;
constexpr int IDC_SP_TOLERANZWINKEL = 1877;
constexpr int IDC_SP_UEBERSTECHWERT = 1869;
constexpr int IDC_SP_VERDECKT = 1873;
constexpr int IDC_SP_ZUGAUSGLEICH = 1117;
constexpr int IDC_SP_MAX_STEPPSTICH = 1870;
constexpr int IDC_SP_BOHNENSTICH = 1057;
constexpr int IDC_SP_BOHNENSTICH_BREITE = 1791;
constexpr int IDC_SP_BOHNENSTICH_LAGEN = 1894;
constexpr int IDC_SP_ZWISCHENSTICHANZAHL = 1899;
constexpr int IDC_SP_KEIN_ZWISCHENSTICH = 1058;
constexpr int IDC_SP_EINMAL_UEBERSTECHEN = 1059;
constexpr int IDC_SP_ANDERES_BAND_ZURUECK = 1060;
constexpr int IDC_SP_MEHR_STICHE = 1875;

// Enters the dialog's template (a language module carries its texts by id).
void AddSonderstichResources();

class CSonderstichParaDlg : public CDialog {
    DECLARE_DYNAMIC(CSonderstichParaDlg)
    DECLARE_MESSAGE_MAP()
public:
    // The special stitch forms, as stored in the parameter set.
    enum Art : int {
        kZweiPunktReihe = 1,
        kDreiPunktReihe = 2,
        kYStich = 3,
        kIStich = 4,
        kEStich = 5,
        kVStich = 6,
    };

    explicit CSonderstichParaDlg(CWnd* parent = nullptr);

    int m_nArt = kZweiPunktReihe;
    double m_dAbstand = 0.0;  // mm
    int m_bOhneRest = 1;
    int m_bEckeAnfahren = 1;
    int m_bGespiegelt = 0;
    double m_dMinStichLaenge = 1.0;
    double m_dHolstichLaenge = 3.0;
    int m_nStichwinkel = 120;  // degrees
    int m_nToleranzwinkel = 0;
    double m_dUeberstechwert = 0.6;
    int m_bVerdeckt = 0;
    double m_dZugausgleich = 0.5;
    double m_dMaxSteppstichLaenge = 3.0;
    int m_bBohnenstich = 0;
    double m_dBohnenstichBreite = 0.0;
    int m_nBohnenstichLagen = 3;
    int m_nZwischenstichanzahl = 1;
    int m_bKeinZwischenstich = 0;
    int m_bEinmalUeberstechen = 0;
    int m_bAnderesBandZurueck = 0;
    int m_nMehrStiche = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Enables the fields the kind and the two check boxes call for and
    // names the kind.
    void AktualisiereFelder();
    void OnArt(UINT id);
    void OnVerdeckt();
    void OnBohnenstich();
};
