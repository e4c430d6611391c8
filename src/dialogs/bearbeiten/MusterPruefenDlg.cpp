#include "dialogs/bearbeiten/MusterPruefenDlg.h"

#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr const char* kSektion = "Schiffli";
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kZahl = ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP;
// The machine knows the fast run after needle on only as off or 2.
constexpr int kSchnellgangEinWert = 2;

}  // namespace

void AddMusterPruefenResources() {
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_MUSTER_PRUEFEN,
                          {"Muster pr\xFC" "fen",
                           kModal,
                           0,
                           0,
                           230,
                           104,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_CENTER, "Keine Fehler bei Musterpr\xFC" "fung gefunden!", 8, 8, 214, 8},
                            {-1, "STATIC", SS_CENTER, "VOMAG Pr\xFC" "fung durchf\xFC" "hren?", 8, 20, 214, 8},
                            {-1, "STATIC", SS_LEFT, "Stichzahl f\xFC" "r Rapport: (5-127)", 8, 38, 160, 8},
                            {IDC_MP_RAPPORTZAHL, "EDIT", kZahl, "", 176, 36, 40, 12},
                            {-1, "STATIC", SS_LEFT, "Schnellgang ein nach Nadel aus: (0-255)", 8, 54, 160, 8},
                            {IDC_MP_SCHNELLGANG_AUS, "EDIT", kZahl, "", 176, 52, 40, 12},
                            {-1, "STATIC", SS_LEFT, "Schnellgang ein nach Nadel ein: (0,2)", 8, 70, 160, 8},
                            {IDC_MP_SCHNELLGANG_EIN, "EDIT", kZahl, "", 176, 68, 40, 12},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "ja", 60, 86, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "nein", 120, 86, 50, 14}}});
}

CMusterPruefenDlg::CMusterPruefenDlg(CWnd* parent) : CDialog(IDD_MUSTER_PRUEFEN, parent) {
    AddMusterPruefenResources();
    m_nRapportzahl = int(GetProfileInt(kSektion, "Rapportzahl", 5));
    m_nSchnellgangAus = int(GetProfileInt(kSektion, "Schnellgangzahl1", 2));
    m_nSchnellgangEin = int(GetProfileInt(kSektion, "Schnellgangzahl2", 2));
}

BOOL CMusterPruefenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CMusterPruefenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MP_RAPPORTZAHL, m_nRapportzahl);
    DDV_MinMaxInt(pDX, m_nRapportzahl, 5, 127);
    DDX_Text(pDX, IDC_MP_SCHNELLGANG_AUS, m_nSchnellgangAus);
    DDV_MinMaxInt(pDX, m_nSchnellgangAus, 0, 255);
    DDX_Text(pDX, IDC_MP_SCHNELLGANG_EIN, m_nSchnellgangEin);
    DDV_MinMaxInt(pDX, m_nSchnellgangEin, 0, 2);
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
        if (m_nSchnellgangEin == 1) {
            m_nSchnellgangEin = kSchnellgangEinWert;
        }
        WriteProfileInt(kSektion, "Rapportzahl", m_nRapportzahl);
        WriteProfileInt(kSektion, "Schnellgangzahl1", m_nSchnellgangAus);
        WriteProfileInt(kSektion, "Schnellgangzahl2", m_nSchnellgangEin);
    }
}
