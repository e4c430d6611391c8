/*
 * Runs the modeless settings dialog of the realistic view. The constructor loads the settings from
 * the profile, DoDataExchange shows and checks them, and OnOK writes them back. The dialog never
 * draws or closes by itself: it posts commands to its parent, which redraws or takes the dialog
 * down. The window position is kept in the same profile section as the settings, read when the
 * window opens and written when it is destroyed.
 */
#include "dialogs/verimo/VerimoEinstellungDlg.h"

#include <cmath>

#include "controls/FensterImBereich.h"
#include "controls/Zehntelmillimeter.h"
#include "platform/core/Profile.h"
#include "platform/ui/WndMessages.h"
#include "shell/helpers/ScreenHelpers.h"

IMPLEMENT_DYNAMIC(CVerimoEinstellungDlg, CDialog)

BEGIN_MESSAGE_MAP(CVerimoEinstellungDlg, CDialog)
ON_COMMAND(IDC_VE_STICHE_AB, &CVerimoEinstellungDlg::OnSticheAb)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr char kStrichdicke[] = "Strichdicke";
constexpr char kHelligkeit[] = "Helligkeit";
constexpr char kWinkel[] = "BeleuchtungWinkel";
constexpr char kLichtquelle[] = "BeleuchtungEin";
// The keys keep the spelling stored profiles have.
constexpr char kAusblendenAktiv[] = "AublendenAktiv";
constexpr char kAusblendenAb[] = "AublendenAb";
constexpr char kFadenschneiden[] = "Fadenschneiden";

// The line width is stored in thousandths of a millimetre.
constexpr double kTausendstel = 0.001;
// Limits in millimetres as typed, not in the stored unit: 0.01 mm goes to the profile as 10.
constexpr double kMinStrichdicke = 0.01;
constexpr double kMaxStrichdicke = 9.9;
constexpr int kMaxHelligkeit = 200;
constexpr int kMaxWinkel = 360;
constexpr double kMinAusblendenMm = 0.1;
constexpr double kMaxAusblendenMm = 9999.9;

int Lies(const char* key, int vorgabe) {
    return int(GetProfileInt(CVerimoEinstellungDlg::kSektion, key, vorgabe));
}

void Schreibe(const char* key, int wert) {
    WriteProfileInt(CVerimoEinstellungDlg::kSektion, key, wert);
}

// × 1000, truncated, without losing the last thousandth that a typed value
// has to the binary fraction (0.35 × 1000 = 349.99...).
int TausendstelAusMm(double mm) {
    // The small addend lifts only values that miss a whole number by a hair: 349.9999999999
    // becomes 350, while 0.1234 mm gives 123.4 and is still cut to 123. It takes the sign of the
    // value because trunc cuts towards zero.
    constexpr double kRundung = 1e-9;
    return int(std::trunc(mm * 1000 + (mm >= 0 ? kRundung : -kRundung)));
}

}  // namespace

CVerimoEinstellungDlg::CVerimoEinstellungDlg() : CDialog(IDD_VERIMO_EINSTELLUNG) {
    // The template must be entered before Create looks it up by number.
    AddVerimoResources();
    m_dStrichdicke = Lies(kStrichdicke, 100) * kTausendstel;
    m_nHelligkeit = Lies(kHelligkeit, 100);
    m_nWinkel = Lies(kWinkel, 90);
    m_bLichtquelle = Lies(kLichtquelle, 0) != 0 ? 1 : 0;
    m_bAusblendenAktiv = Lies(kAusblendenAktiv, 1) != 0 ? 1 : 0;
    m_nAusblendenAb = Lies(kAusblendenAb, 127);
    m_bFadenschneiden = Lies(kFadenschneiden, 1) != 0 ? 1 : 0;
}

BOOL CVerimoEinstellungDlg::Create(CWnd* parentView) {
    return CDialog::Create(IDD_VERIMO_EINSTELLUNG, parentView);
}

BOOL CVerimoEinstellungDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CPoint position = LiesFensterPosition(kSektion);
    MoveWindowOnScreen(this, position.x, position.y, true);
    return TRUE;
}

void CVerimoEinstellungDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VE_STRICHDICKE, m_dStrichdicke);
    // Each range check directly follows the transfer of its own field, since a failed check puts
    // the focus back on the control transferred last.
    DDV_MinMaxDouble(pDX, m_dStrichdicke, kMinStrichdicke, kMaxStrichdicke);
    DDX_Text(pDX, IDC_VE_HELLIGKEIT, m_nHelligkeit);
    DDV_MinMaxInt(pDX, m_nHelligkeit, 0, kMaxHelligkeit);
    DDX_Text(pDX, IDC_VE_WINKEL, m_nWinkel);
    DDV_MinMaxInt(pDX, m_nWinkel, 0, kMaxWinkel);
    DDX_Check(pDX, IDC_VE_LICHTQUELLE, m_bLichtquelle);
    DDX_Check(pDX, IDC_VE_STICHE_AB, m_bAusblendenAktiv);
    // The member counts tenths while the limits are in millimetres: 127 stands for 12.7 mm.
    DDX_Zehntel(pDX, IDC_VE_AUSBLENDEN_AB, m_nAusblendenAb, kMinAusblendenMm, kMaxAusblendenMm);
    DDX_Check(pDX, IDC_VE_FADENSCHNEIDEN, m_bFadenschneiden);
    if (!pDX->m_bSaveAndValidate) {
        // The check box has to be filled first, because OnSticheAb reads its state from the
        // control and not from the member.
        OnSticheAb();
    }
}

void CVerimoEinstellungDlg::OnSticheAb() {
    // A disabled field keeps its length, which OnOK still stores, so it is there again when the
    // box is ticked.
    GetDlgItem(IDC_VE_AUSBLENDEN_AB)
        ->EnableWindow(IsDlgButtonChecked(IDC_VE_STICHE_AB) == BST_CHECKED);
}

// "Zuweisen": the dialog stays open; the view redraws even when nothing
// could be stored.
void CVerimoEinstellungDlg::OnOK() {
    // One rejected field makes UpdateData fail, and then none of the settings is written. The base
    // OnOK is not called, as it would end the dialog.
    if (UpdateData(TRUE)) {
        Schreibe(kStrichdicke, TausendstelAusMm(m_dStrichdicke));
        Schreibe(kHelligkeit, m_nHelligkeit);
        Schreibe(kWinkel, m_nWinkel);
        Schreibe(kLichtquelle, m_bLichtquelle);
        Schreibe(kAusblendenAktiv, m_bAusblendenAktiv);
        Schreibe(kAusblendenAb, m_nAusblendenAb);
        Schreibe(kFadenschneiden, m_bFadenschneiden);
    }
    Sende(ID_VERIMO_NEUZEICHNEN);
}

// "Beenden": the view switches its realistic view off and removes the dialog.
void CVerimoEinstellungDlg::OnCancel() {
    Sende(ID_VERIMO);
}

void CVerimoEinstellungDlg::Sende(UINT befehl) {
    if (m_pParentWnd != nullptr) {
        // Posted, not sent: the parent acts after the current handler has returned, so the dialog
        // is not destroyed in the middle of its own OnCancel.
        m_pParentWnd->PostMessage(WM_COMMAND, befehl, 0);
    }
}

void CVerimoEinstellungDlg::OnDestroy() {
    // Has to happen while the window still exists and can report its rectangle.
    SchreibeFensterPosition(*this, kSektion);
    CDialog::OnDestroy();
}
