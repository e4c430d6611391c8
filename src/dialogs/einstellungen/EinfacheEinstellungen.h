#pragma once
// The small settings dialogs of the program and the design view: each
// reads its values when made, checks their ranges when the controls are
// read (a value outside keeps the dialog open), and stores them in the
// program profile or leaves them to its caller.
//   "AutoScroll"              the automatic scrolling of the views
//   "Freihand Einstellungen"  smoothing, point distance, least duration
//   "Standard"                the standard tie-off and trim limits
// and the profile switch of the open-import dialog.

#include "platform/ui/dialogs/Dialog.h"

constexpr UINT IDD_AUTOSCROLL = 177;
constexpr int IDC_AS_AKTIV = 1605;
constexpr int IDC_AS_GLAETTUNG = 1003;
constexpr int IDC_AS_GESCHWINDIGKEIT = 1747;

constexpr UINT IDD_FREIHAND = 165;
constexpr int IDC_FH_GLAETTUNG = 1733;
constexpr int IDC_FH_PUNKTABSTAND = 1734;
constexpr int IDC_FH_DAUER = 1735;
constexpr int IDC_FH_AKTIV = 1605;

constexpr UINT IDD_STANDARD_PARAMETER = 140;
constexpr int IDC_SP_VERSTECHEN = 1108;
constexpr int IDC_SP_FADENSCHNEIDEN = 1109;

void AddEinfacheEinstellungenResources();

// The caller sets the members from the application before DoModal and
// stores them back after IDOK. The time slider runs from -250 to -10, so
// that "fein" (right) is the short interval: time is minus the interval.
class CAutoScrollDlg : public CDialog {
public:
    explicit CAutoScrollDlg(CWnd* parent = nullptr);

    BOOL m_bAktiv = FALSE;
    int m_nZeit = -50;
    int m_nWeg = 100;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The caller fills the members from the freehand settings and the view's
// freehand switch and stores them after IDOK (FreihandAusDialog). No
// range checks.
class CFreihandDlg : public CDialog {
public:
    explicit CFreihandDlg(CWnd* parent = nullptr);

    double m_fGlaettung = 10.0;
    double m_fPunktabstand = 1.0;
    double m_fDauer = 0.5;  // seconds
    BOOL m_bAktiv = FALSE;

    // The members from the freehand settings (the duration in seconds).
    void AusEinstellungen(bool aktiv);
    // The members into the freehand settings; the duration as whole ms.
    void InEinstellungen() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Both limits shown in millimetres (0.1 to 999.9), kept in 0.1 mm.
class CStandardParameterDlg : public CDialog {
public:
    explicit CStandardParameterDlg(CWnd* parent = nullptr);

    static constexpr double kMin = 0.1;
    static constexpr double kMax = 999.9;

    double m_fVerstechen = 0.5;
    double m_fFadenschneiden = 12.7;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Whether the open-import dialog is to be shown ("OpenImport",
// "NichtMehrAnzeigen" 0): read once and cached; the setter stores the
// inverse in the cache and the profile.
BOOL IsOpenImportDialogShown();
void SetOpenImportDialogShown(BOOL shown);
// The next read goes to the profile again (tests).
void ResetOpenImportDialogShown();
