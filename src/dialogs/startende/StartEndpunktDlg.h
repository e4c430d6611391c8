#pragma once
// Dialog 819 "Start und Endpunkt setzen": where the machine enters a design
// (its first stitch, one of nine positions of its extent, or a free point)
// and leaves it (its last stitch, nine positions, or the start point), the
// end needle, an additional path after the end point, whether the
// connecting stitches are shown, and two sets of defaults in the profile
// ("Save ..." for new designs, "Open ..." for loaded ones).

#include "document/StartEndDialog.h"
#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_START_ENDPUNKT = kStartEndDialogId;
constexpr int IDC_SE_ENDE_ORIGINAL = 1226;
constexpr int IDC_SE_ENDE_ERSTE = 1217;  // 1217 to 1225: positions 1 to 9
constexpr int IDC_SE_ENDE_START = 1227;
constexpr int IDC_SE_START_ORIGINAL = 1229;
constexpr int IDC_SE_START_ERSTE = 1208;  // 1208 to 1216: positions 1 to 9
constexpr int IDC_SE_START_FREI = 1228;
constexpr int IDC_SE_ENDNADEL = 1042;
constexpr int IDC_SE_BEIM_SPEICHERN = 1043;
constexpr int IDC_SE_ZEIGE_STICHE = 1044;
constexpr int IDC_SE_ZUSATZWEG = 1607;
constexpr int IDC_SE_ZUSATZ_X = 1608;
constexpr int IDC_SE_ZUSATZ_Y = 1609;
constexpr int IDC_SE_START_X = 1615;
constexpr int IDC_SE_START_Y = 1618;
constexpr int IDC_SE_NEUE_MUSTER = 1762;
constexpr int IDC_SE_GELADENE_MUSTER = 1328;

// Enters the dialog's template (a language module carries its texts by id).
void AddStartEndResources();

class CStartEndpunktDlg : public CDialog {
    DECLARE_DYNAMIC(CStartEndpunktDlg)
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kFrei = 10;         // start choice: the free point
    static constexpr int kAufStart = 10;     // end choice: back at the start point
    static constexpr double kGrenzeMm = 999.9;

    // Every field from the new-design defaults.
    explicit CStartEndpunktDlg(CWnd* parent = nullptr);

    void SetWerte(const StartEndWerte& werte);
    // The dialog's values into `werte`; TRUE when any of them changed.
    BOOL GetWerte(StartEndWerte& werte) const;

    // Whether the dialog is shown before a design is saved (the inverse of
    // "Save ShowNever", kept once for the process with the document).
    static BOOL IsZeigenBeimSpeichern();
    static void SetZeigenBeimSpeichern(BOOL zeigen);
    // The defaults of new designs from the "Save ..." keys.
    static StartEndWerte LadeNeueMusterVorgaben();

    int m_nEnde = 0;
    int m_nStart = 0;
    int m_bBeimSpeichern = 0;
    int m_bEndNadel = 0;
    int m_bZusatzweg = 0;
    int m_bZeigeStiche = 1;
    double m_dZusatzX = 0;  // mm
    double m_dZusatzY = 0;
    double m_dStartX = 0;
    double m_dStartY = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void AktualisiereFreigabe();
    void OnZusatzweg();
    void OnStartWahl();
    void OnStartWahlBereich(UINT id);
    void OnNeueMuster();
    void OnGeladeneMuster();
    // The values as keys "<prefix> Startpunkt" ... after a data exchange.
    void SpeichereVorgaben(const char* prefix);
};

// Makes dialog 819 the document's dialog before saving.
void InstallStartEndDialog();
