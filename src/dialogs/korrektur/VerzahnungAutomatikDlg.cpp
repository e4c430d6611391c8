#include "dialogs/korrektur/VerzahnungAutomatikDlg.h"

#include "controls/GezeichneteBilder.h"
#include "dialogs/korrektur/KorrekturResources.h"
#include "platform/ui/MessageBox.h"

IMPLEMENT_DYNAMIC(CVerzahnungAutomatikDlg, CDialog)

BEGIN_MESSAGE_MAP(CVerzahnungAutomatikDlg, CDialog)
ON_COMMAND(IDC_VA_BEARBEITEN, &CVerzahnungAutomatikDlg::OnBearbeiten)
ON_COMMAND(IDC_VA_ENTFERNEN, &CVerzahnungAutomatikDlg::OnEntfernen)
END_MESSAGE_MAP()

namespace {

constexpr double kMinUnverzahnt = 0.1;  // mm
constexpr double kMaxUnverzahnt = 1000;
constexpr double kMinGesamt = 0.3;
constexpr double kMaxGesamt = 10000;

}  // namespace

CVerzahnungAutomatikDlg::CVerzahnungAutomatikDlg(CWnd* parent, double dGesamt, double dUnverzahnt, BOOL bAutomatik)
    : CDialog(IDD_VERZAHNUNG_AUTOMATIK, parent), m_bAutomatik(bAutomatik) {
    AddKorrekturResources();
    if (dGesamt > 0) {
        m_dGesamt = dGesamt;
    }
    if (dUnverzahnt > 0) {
        m_dUnverzahnt = dUnverzahnt;
    }
}

BOOL CVerzahnungAutomatikDlg::OnInitDialog() {
    const int bild = IDC_VA_BILD;
    const UINT bildId = IDB_VA_BREITEN;
    ZeigeBilder(this, &bild, &bildId, &m_Bild, 1, STM_SETIMAGE);
    CDialog::OnInitDialog();
    if (!m_bAutomatik) {
        GetDlgItem(IDC_VA_BEARBEITEN)->EnableWindow(FALSE);
        GetDlgItem(IDC_VA_ENTFERNEN)->EnableWindow(FALSE);
    }
    CenterWindow();
    return TRUE;
}

void CVerzahnungAutomatikDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_VA_UNVERZAHNT, m_dUnverzahnt);
    DDV_MinMaxDouble(pDX, m_dUnverzahnt, kMinUnverzahnt, kMaxUnverzahnt);
    DDX_Text(pDX, IDC_VA_GESAMT, m_dGesamt);
    DDV_MinMaxDouble(pDX, m_dGesamt, kMinGesamt, kMaxGesamt);
}

void CVerzahnungAutomatikDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    if (m_dGesamt > m_dUnverzahnt) {
        EndDialog(IDOK);
        return;
    }
    AfxMessageBox(IDS_VA_GESAMT_ZU_KLEIN, MB_OK | MB_ICONEXCLAMATION);
}

void CVerzahnungAutomatikDlg::OnBearbeiten() {
    EndDialog(IDC_VA_BEARBEITEN);
}

void CVerzahnungAutomatikDlg::OnEntfernen() {
    EndDialog(IDC_VA_ENTFERNEN);
}
