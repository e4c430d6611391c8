#include "dialogs/stichlaenge/StichlaengenDlg.h"

#include "controls/Zehntelmillimeter.h"
#include "dialogs/stichlaenge/StichlaengenResources.h"
#include "model/ProgrammHilfen.h"
#include "platform/core/Profile.h"

IMPLEMENT_DYNAMIC(CStichlaengeDlg, CDialog)
IMPLEMENT_DYNAMIC(CMaximalerStichDlg, CStichlaengeDlg)
IMPLEMENT_DYNAMIC(CSticheAusblendenDlg, CStichlaengeDlg)
IMPLEMENT_DYNAMIC(CMinimalerStichDlg, CStichlaengeDlg)

namespace {

constexpr char kSektion[] = "Einstellungen";
constexpr char kMaximalerStich[] = "MaximalerStich";
constexpr char kSticheAusblendenAb[] = "SticheAusblendenAb";
constexpr int kMaximalerStichVorgabe = 127;
constexpr int kSticheAusblendenAbVorgabe = 9999;
constexpr double kMinMm = 0.1;
constexpr double kMaxGestricheltMm = 999.9;
constexpr double kMaxAusblendenMm = 9999.9;
constexpr double kMaxMinimalMm = 25.5;  // the design keeps it in one byte of 0.1 mm

}  // namespace

CStichlaengeDlg::CStichlaengeDlg(UINT idd, CWnd* parent, int edit, double maxMm)
    : CDialog(idd, parent), m_nEdit(edit), m_dMaxMm(maxMm) {
    AddStichlaengenResources();
}

BOOL CStichlaengeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CStichlaengeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Zehntel(pDX, m_nEdit, m_nWert, kMinMm, m_dMaxMm);
}

CMaximalerStichDlg::CMaximalerStichDlg(CWnd* parent)
    : CStichlaengeDlg(IDD_MAXIMALER_STICH, parent, IDC_SL_WERT, kMaxGestricheltMm) {
    m_nWert = int(GetProfileInt(kSektion, kMaximalerStich, kMaximalerStichVorgabe));
}

void CMaximalerStichDlg::OnOK() {
    if (UpdateData(TRUE)) {
        WriteProfileInt(kSektion, kMaximalerStich, m_nWert);
        EndDialog(IDOK);
    }
}

CSticheAusblendenDlg::CSticheAusblendenDlg(CWnd* parent)
    : CStichlaengeDlg(IDD_STICHE_AUSBLENDEN, parent, IDC_SL_WERT, kMaxAusblendenMm) {
    m_nWert = int(GetProfileInt(kSektion, kSticheAusblendenAb, kSticheAusblendenAbVorgabe));
}

void CSticheAusblendenDlg::OnOK() {
    if (UpdateData(TRUE)) {
        WriteProfileInt(kSektion, kSticheAusblendenAb, m_nWert);
        EndDialog(IDOK);
    }
}

CMinimalerStichDlg::CMinimalerStichDlg(CWnd* parent)
    : CStichlaengeDlg(IDD_MINIMALER_STICH, parent, IDC_SL_MINIMAL_WERT, kMaxMinimalMm) {
    m_nWert = GetMinimalerStichEinstellung();
}

void CMinimalerStichDlg::OnOK() {
    if (UpdateData(TRUE)) {
        SetMinimalerStichEinstellung(m_nWert);
        EndDialog(IDOK);
    }
}
