#include "dialogs/bearbeiten/LaserAutomatikDlg.h"

#include "controls/Zehntelmillimeter.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr const char* kSektion = "Einstellungen";
constexpr const char* kSchluessel = "LaserAutomatikLaenge";
constexpr int kVorgabe = 250;
constexpr double kZehntel = 10.0;

}  // namespace

void AddLaserAutomatikResources() {
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_LASER_AUTOMATIK,
                          {"Laserautomatik",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                           0,
                           0,
                           210,
                           44,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Stichl\xE4nge f\xFCr Laserstrahl aus:", 8, 10, 110, 8},
                            {IDC_LA_LAENGE, "EDIT", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, "", 120, 8, 30, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 152, 10, 12, 8},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 8, 26, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 64, 26, 50, 14}}});
}

CLaserAutomatikDlg::CLaserAutomatikDlg(CWnd* parent) : CDialog(IDD_LASER_AUTOMATIK, parent) {
    AddLaserAutomatikResources();
    m_fLaenge = int(GetProfileInt(kSektion, kSchluessel, kVorgabe)) / kZehntel;
}

int CLaserAutomatikDlg::GetLaenge() const {
    return ZehntelAusMm(m_fLaenge);
}

void CLaserAutomatikDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LA_LAENGE, m_fLaenge);
    DDV_MinMaxDouble(pDX, m_fLaenge, kMin, kMax);
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
        WriteProfileInt(kSektion, kSchluessel, GetLaenge());
    }
}
