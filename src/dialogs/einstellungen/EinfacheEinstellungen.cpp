/*
 * Builds the templates of three small dialogs in code and moves their values between controls,
 * members, settings and profile. Each constructor registers the templates; DoModal then leads
 * through OnInitDialog into DoDataExchange, which runs once to fill the controls and again to read
 * them on OK. The AutoScroll and Freihand dialogs leave storing to their caller, while the
 * standard limits are stored inside the exchange itself. The open-import switch at the end is a
 * cached profile number shared by three free functions.
 */
#include "dialogs/einstellungen/EinfacheEinstellungen.h"

#include "controls/Zehntelmillimeter.h"
#include "model/FreihandEinstellungen.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// No ES_NUMBER here: these fields take decimals such as 0.5, and that style would refuse the
// separator.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kSchieber = TBS_AUTOTICKS | TBS_HORZ | WS_TABSTOP;

// The time slider: intervals 10 to 250 ms, as their negatives.
constexpr int kZeitMin = -250;
constexpr int kZeitMax = -10;
// Between -250 and -10 lie 24 steps of 10; a page moves two of them.
constexpr int kZeitSchritt = 10;
constexpr int kZeitSeite = 20;
constexpr int kWegMin = 50;
constexpr int kWegMax = 500;
// 18 steps lead from 50 to 500, so the last one ends exactly on the maximum.
constexpr int kWegSchritt = 25;
constexpr int kWegSeite = 50;
constexpr double kMillisekundenProSekunde = 1000.0;
// The limits are kept in 0.1 mm.
constexpr double kZehntel = 10.0;

// OK is the default button.
DialogItemTemplate Knopf(int id, const char* text, short x, short y) {
    return {id, "BUTTON", DWORD((id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP), text, x, y, 50, 14};
}

// The limits go in before the position, because a trackbar clamps a position to its current range,
// which starts out as 0 to 100: -50 sent first would end up as 0. The range messages pass FALSE
// and leave the redraw to TBM_SETPOS.
void Schieber(CWnd* dlg, int id, int min, int max, int tick, int line, int page, int pos) {
    // Min and max apart: the time slider's range is negative.
    dlg->SendDlgItemMessage(id, TBM_SETRANGEMIN, FALSE, LPARAM(min));
    dlg->SendDlgItemMessage(id, TBM_SETRANGEMAX, FALSE, LPARAM(max));
    dlg->SendDlgItemMessage(id, TBM_SETTICFREQ, WPARAM(tick), 0);
    dlg->SendDlgItemMessage(id, TBM_SETLINESIZE, 0, LPARAM(line));
    dlg->SendDlgItemMessage(id, TBM_SETPAGESIZE, 0, LPARAM(page));
    dlg->SendDlgItemMessage(id, TBM_SETPOS, TRUE, LPARAM(pos));
}

// -1 means not read yet, 0 show the dialog, 1 do not show it. The sense is that of the profile
// entry, the opposite of what the functions below take and return.
int s_nOpenImportNichtMehr = -1;

}  // namespace

// Registers all three templates at once, whichever dialog asks. Every constructor in this file
// calls it, so a template is there before DoModal can look for it, and the same ids are added
// again with each dialog made.
void AddEinfacheEinstellungenResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    ui::AddDialogResource(program, IDD_AUTOSCROLL,
                          {"AutoScroll",
                           kModal,
                           0,
                           0,
                           200,
                           110,
                           "MS Sans Serif",
                           8,
                           {{IDC_AS_AKTIV, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "AutoScroll aktivieren", 8, 8, 100, 10},
                            {-1, "BUTTON", BS_GROUPBOX, "Gl\xE4ttung", 8, 24, 126, 36},
                            {IDC_AS_GLAETTUNG, TRACKBAR_CLASS, kSchieber, "", 14, 34, 114, 14},
                            {-1, "STATIC", SS_LEFT, "grob", 14, 49, 30, 8},
                            {-1, "STATIC", SS_RIGHT, "fein", 98, 49, 30, 8},
                            {-1, "BUTTON", BS_GROUPBOX, "Geschwindigkeit", 8, 64, 126, 36},
                            {IDC_AS_GESCHWINDIGKEIT, TRACKBAR_CLASS, kSchieber, "", 14, 74, 114, 14},
                            {-1, "STATIC", SS_LEFT, "langsam", 14, 89, 40, 8},
                            {-1, "STATIC", SS_RIGHT, "schnell", 88, 89, 40, 8},
                            Knopf(IDOK, "OK", 142, 8),
                            Knopf(IDCANCEL, "Abbrechen", 142, 26)}});
    ui::AddDialogResource(program, IDD_FREIHAND,
                          {"Freihand Einstellungen",
                           kModal,
                           0,
                           0,
                           196,
                           76,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Kurvengl\xE4ttung:", 8, 10, 64, 8},
                            {IDC_FH_GLAETTUNG, "EDIT", kEdit, "", 76, 8, 40, 12},
                            {-1, "STATIC", SS_LEFT, "Min. Punktabstand:", 8, 26, 64, 8},
                            {IDC_FH_PUNKTABSTAND, "EDIT", kEdit, "", 76, 24, 40, 12},
                            {-1, "STATIC", SS_LEFT, "Min. Zeichendauer", 8, 42, 64, 8},
                            {IDC_FH_DAUER, "EDIT", kEdit, "", 76, 40, 40, 12},
                            {-1, "STATIC", SS_LEFT, "sek.", 120, 42, 16, 8},
                            {IDC_FH_AKTIV, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "aktiv", 8, 58, 60, 10},
                            Knopf(IDOK, "OK", 140, 8),
                            Knopf(IDCANCEL, "Abbrechen", 140, 26)}});
    // Each label stands directly before its edit: the mnemonic of a static text moves the focus to
    // the next control that can take it, so Alt+V reaches the first field and Alt+F the second.
    // Keep the pairs together when adding items.
    ui::AddDialogResource(program, IDD_STANDARD_PARAMETER,
                          {"Standard",
                           kModal,
                           0,
                           0,
                           186,
                           48,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "&Verstechen ab ..", 8, 10, 64, 8},
                            {IDC_SP_VERSTECHEN, "EDIT", kEdit, "", 76, 8, 40, 12},
                            {-1, "STATIC", SS_LEFT, "&Fadenschn. ab ..", 8, 28, 64, 8},
                            {IDC_SP_FADENSCHNEIDEN, "EDIT", kEdit, "", 76, 26, 40, 12},
                            Knopf(IDOK, "OK", 128, 6),
                            Knopf(IDCANCEL, "Abbrechen", 128, 24)}});
}

// ---- AutoScroll

CAutoScrollDlg::CAutoScrollDlg(CWnd* parent) : CDialog(IDD_AUTOSCROLL, parent) {
    AddEinfacheEinstellungenResources();
}

// The ranges first: the data exchange of the base then places the
// sliders within them.
BOOL CAutoScrollDlg::OnInitDialog() {
    Schieber(this, IDC_AS_GLAETTUNG, kZeitMin, kZeitMax, kZeitSchritt, kZeitSchritt, kZeitSeite, m_nZeit);
    Schieber(this, IDC_AS_GESCHWINDIGKEIT, kWegMin, kWegMax, kWegSchritt, kWegSchritt, kWegSeite, m_nWeg);
    return CDialog::OnInitDialog();
}

void CAutoScrollDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The detour through a local leaves the member as exactly TRUE or FALSE, in both directions of
    // the exchange.
    int aktiv = m_bAktiv ? 1 : 0;
    DDX_Check(pDX, IDC_AS_AKTIV, aktiv);
    m_bAktiv = aktiv != 0 ? TRUE : FALSE;
    // No range check follows, since a slider cannot leave the limits set in OnInitDialog.
    DDX_Slider(pDX, IDC_AS_GESCHWINDIGKEIT, m_nWeg);
    DDX_Slider(pDX, IDC_AS_GLAETTUNG, m_nZeit);
}

// ---- Freihand

CFreihandDlg::CFreihandDlg(CWnd* parent) : CDialog(IDD_FREIHAND, parent) {
    AddEinfacheEinstellungenResources();
}

void CFreihandDlg::AusEinstellungen(bool aktiv) {
    m_fGlaettung = GetFreihandKurvenglaettung();
    m_fPunktabstand = GetFreihandPunktabstand();
    // The divisor is a double, so 500 ms becomes 0.5 s and not 0.
    m_fDauer = GetFreihandMindestdauer() / kMillisekundenProSekunde;
    m_bAktiv = aktiv ? TRUE : FALSE;
}

void CFreihandDlg::InEinstellungen() const {
    SetFreihandKurvenglaettung(m_fGlaettung);
    SetFreihandPunktabstand(m_fPunktabstand);
    // The cast cuts off what is left below a millisecond: 0.5 s gives 500, and 0.5005 s gives 500
    // as well.
    SetFreihandMindestdauer(int(m_fDauer * kMillisekundenProSekunde));
    SetFreihandmodus(m_bAktiv != FALSE);
}

void CFreihandDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FH_GLAETTUNG, m_fGlaettung);
    DDX_Text(pDX, IDC_FH_PUNKTABSTAND, m_fPunktabstand);
    DDX_Text(pDX, IDC_FH_DAUER, m_fDauer);
    int aktiv = m_bAktiv ? 1 : 0;
    DDX_Check(pDX, IDC_FH_AKTIV, aktiv);
    m_bAktiv = aktiv != 0 ? TRUE : FALSE;
}

// ---- Standard

CStandardParameterDlg::CStandardParameterDlg(CWnd* parent) : CDialog(IDD_STANDARD_PARAMETER, parent) {
    AddEinfacheEinstellungenResources();
    // Replaces the initial values of the header with the current settings; a stored 127 shows as
    // 12.7 mm.
    m_fVerstechen = GetTieOffLimitSetting() / kZehntel;
    m_fFadenschneiden = GetTrimLimitSetting() / kZehntel;
}

void CStandardParameterDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SP_VERSTECHEN, m_fVerstechen);
    // Each check follows the transfer of its own field, so that it judges the number just read and
    // a message refers to the right control.
    DDV_MinMaxDouble(pDX, m_fVerstechen, kMin, kMax);
    DDX_Text(pDX, IDC_SP_FADENSCHNEIDEN, m_fFadenschneiden);
    DDV_MinMaxDouble(pDX, m_fFadenschneiden, kMin, kMax);
    // Stores only when reading, and only after both fields have passed: with 0.5 in the first
    // field and 1000 in the second, neither limit changes. Filling the controls also comes through
    // this method and must not write.
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
        SetTieOffLimit(ZehntelAusMm(m_fVerstechen));
        SetTrimLimit(ZehntelAusMm(m_fFadenschneiden));
    }
}

// ---- the open-import switch

BOOL IsOpenImportDialogShown() {
    // Only the first call reads the profile. A missing entry counts as 0, so the dialog is shown
    // until somebody switches it off.
    if (s_nOpenImportNichtMehr < 0) {
        s_nOpenImportNichtMehr = int(GetProfileInt("OpenImport", "NichtMehrAnzeigen", 0));
    }
    return s_nOpenImportNichtMehr == 0 ? TRUE : FALSE;
}

void SetOpenImportDialogShown(BOOL shown) {
    // The cache is set together with the profile, so the next query sees the new state without
    // reading again.
    s_nOpenImportNichtMehr = shown ? 0 : 1;
    WriteProfileInt("OpenImport", "NichtMehrAnzeigen", s_nOpenImportNichtMehr);
}

void ResetOpenImportDialogShown() {
    s_nOpenImportNichtMehr = -1;
}
