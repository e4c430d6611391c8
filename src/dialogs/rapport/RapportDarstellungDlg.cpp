#include "dialogs/rapport/RapportDarstellungDlg.h"

#include "dialogs/rapport/RapportMusterDlg.h"
#include "platform/core/Profile.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/WndMessages.h"
#include "shell/helpers/ScreenHelpers.h"
#include "shell/shell/BasisApp.h"

IMPLEMENT_DYNAMIC(CRapportDarstellungDlg, CDialog)

BEGIN_MESSAGE_MAP(CRapportDarstellungDlg, CDialog)
ON_WM_DESTROY()
ON_WM_ACTIVATE()
END_MESSAGE_MAP()

namespace {

constexpr char kRot[] = "RapportfarbeRGBR";
constexpr char kGruen[] = "RapportfarbeRGBG";
constexpr char kBlau[] = "RapportfarbeRGBB";
constexpr char kUni[] = "RapportUni";
constexpr char kNadelanzahl[] = "Nadelanzahl";
constexpr char kBeidseitig[] = "Beidseitig";
constexpr char kKopfanzahl[] = "Kopfanzahl";
constexpr char kPositionX[] = "PositionX";
constexpr char kPositionY[] = "PositionY";
constexpr int kGrau = 127;

int Lies(const char* key, int vorgabe) {
    return int(GetProfileInt(CRapportDarstellungDlg::kSektion, key, vorgabe));
}

void Schreibe(const char* key, int wert) {
    WriteProfileInt(CRapportDarstellungDlg::kSektion, key, wert);
}

CBasisApp* Anwendung() {
    return dynamic_cast<CBasisApp*>(AfxGetApp());
}

}  // namespace

CRapportDarstellungDlg::CRapportDarstellungDlg(CWnd* parentView, BOOL nadelModus) {
    AddRapportResources();
    m_Farbe = RGB(Lies(kRot, kGrau) & 0xFF, Lies(kGruen, kGrau) & 0xFF, Lies(kBlau, kGrau) & 0xFF);
    m_bEinfarbig = Lies(kUni, 1) != 0 ? 1 : 0;
    m_nNadelModus = nadelModus ? 1 : 0;
    if (nadelModus) {
        m_nAnzahl = Lies(kNadelanzahl, 1);
        m_bBeidseitig = Lies(kBeidseitig, 0) != 0 ? 1 : 0;
        m_strLabel = LoadResourceString(IDS_RD_NADELANZAHL);
    } else {
        m_nAnzahl = Lies(kKopfanzahl, 1);
        m_bBeidseitig = 0;
        m_strLabel = LoadResourceString(IDS_RD_KOPFANZAHL);
    }
    if (Create(IDD_RAPPORT_DARSTELLUNG, parentView)) {
        ShowWindow(SW_SHOW);
    }
}

BOOL CRapportDarstellungDlg::OnInitDialog() {
    m_FarbKnopf.SubclassDlgItem(IDC_RD_FARBE, this);
    CDialog::OnInitDialog();
    GetDlgItem(IDC_RD_BEIDSEITIG)->ShowWindow(m_nNadelModus != 0 ? SW_SHOW : SW_HIDE);
    MoveWindowOnScreen(this, Lies(kPositionX, 0), Lies(kPositionY, 0), true);
    return TRUE;
}

void CRapportDarstellungDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) {
        m_Farbe = m_FarbKnopf.GetColour();
    } else {
        m_FarbKnopf.SetColour(m_Farbe);
    }
    DDX_Text(pDX, IDC_RD_ANZAHL, m_nAnzahl);
    DDX_Text(pDX, IDC_RD_LABEL, m_strLabel);
    DDX_Check(pDX, IDC_RD_BEIDSEITIG, m_bBeidseitig);
    DDX_Check(pDX, IDC_RD_EINFARBIG, m_bEinfarbig);
}

void CRapportDarstellungDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    if (m_nNadelModus != 0) {
        Schreibe(kNadelanzahl, m_nAnzahl);
        Schreibe(kBeidseitig, m_bBeidseitig != 0 ? 1 : 0);
    } else {
        Schreibe(kKopfanzahl, m_nAnzahl);
    }
    Schreibe(kUni, m_bEinfarbig != 0 ? 1 : 0);
    Schreibe(kRot, GetRValue(m_Farbe));
    Schreibe(kGruen, GetGValue(m_Farbe));
    Schreibe(kBlau, GetBValue(m_Farbe));
    if (m_pParentWnd != nullptr) {
        m_pParentWnd->PostMessage(WM_COMMAND, ID_RAPPORT_NEUZEICHNEN, 0);
    }
}

void CRapportDarstellungDlg::OnCancel() {
    if (m_pParentWnd != nullptr) {
        m_pParentWnd->PostMessage(WM_COMMAND, ID_RAPPORTDARSTELLUNG, 0);
    }
}

void CRapportDarstellungDlg::OnDestroy() {
    CRect fenster;
    GetWindowRect(&fenster);
    Schreibe(kPositionX, fenster.left);
    Schreibe(kPositionY, fenster.top);
    if (CBasisApp* app = Anwendung(); app != nullptr && app->GetCurrentModeless() == m_hWnd) {
        app->SetCurrentModeless(nullptr);
    }
    CDialog::OnDestroy();
}

void CRapportDarstellungDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CDialog::OnActivate(nState, pWndOther, bMinimized);
    CBasisApp* app = Anwendung();
    if (app == nullptr) {
        return;
    }
    if (nState != WA_INACTIVE) {
        app->SetCurrentModeless(m_hWnd);
    } else if (app->GetCurrentModeless() == m_hWnd) {
        app->SetCurrentModeless(nullptr);
    }
}
