#include "dialogs/bearbeiten/SaeubernDlg.h"

#include <cstdio>
#include <cstdlib>

#include "controls/Zehntelmillimeter.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/app/WinApp.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

using namespace koordinatensaeubern;

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kSchalter = BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr double kZehntel = 10.0;
constexpr double kHundertstel = 100.0;
constexpr double kMaxMindestabstand = 999.0;
constexpr double kMinStichdistanz = 1.0;
constexpr double kMaxStichdistanz = 255.0;

// A length kept in 0.1 mm, shown and checked in millimetres.
void DDX_Zehntelmillimeter(CDataExchange* pDX, int id, int& zehntel, double maxMillimeter) {
    CString text;
    if (!pDX->m_bSaveAndValidate) {
        text.Format("%.1f", zehntel / kZehntel);
    }
    DDX_Text(pDX, id, text);
    if (!pDX->m_bSaveAndValidate) {
        return;
    }
    const double mm = std::atof(text);
    zehntel = ZehntelAusMm(mm);
    DDV_MinMaxDouble(pDX, mm, 0.0, maxMillimeter);
}

void Check(CDataExchange* pDX, int id, BOOL& value) {
    int v = value ? 1 : 0;
    DDX_Check(pDX, id, v);
    value = v != 0 ? TRUE : FALSE;
}

}  // namespace

void AddSaeubernResources() {
    const HINSTANCE program = gdi::ModuleHandle(gdi::kProgramModule);
    ui::AddDialogResource(program, IDD_SAEUBERN,
                          {"Saeubern",
                           kModal,
                           0,
                           0,
                           170,
                           48,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "von:", 8, 10, 20, 8},
                            {IDC_SB_VON, "EDIT", kEdit, "", 30, 8, 40, 12},
                            {-1, "STATIC", SS_LEFT, "bis:", 8, 28, 20, 8},
                            {IDC_SB_BIS, "EDIT", kEdit, "", 30, 26, 40, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 74, 10, 14, 8},
                            {-1, "STATIC", SS_LEFT, "mm", 74, 28, 14, 8},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 112, 6, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 112, 24, 50, 14}}});
    ui::AddDialogResource(program, IDD_KOORDINATEN_SAEUBERN,
                          {"Koordinaten s\xE4ubern",
                           kModal,
                           0,
                           0,
                           190,
                           108,
                           "MS Sans Serif",
                           8,
                           {{IDC_KS_OPTIMIEREN, "BUTTON", kSchalter, "Punkte optimieren", 8, 8, 100, 10},
                            {IDC_KS_MINDESTABSTAND, "BUTTON", kSchalter, "Mindestabstand", 8, 24, 70, 10},
                            {IDC_KS_MINDESTABSTAND_WERT, "EDIT", kEdit, "", 82, 22, 34, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 120, 24, 14, 8},
                            {IDC_KS_ECKEN, "BUTTON", kSchalter, "Ecken entfernen", 8, 40, 100, 10},
                            {IDC_KS_KURVE, "BUTTON", kSchalter, "Umwandeln in Kurve", 8, 56, 100, 10},
                            {IDC_KS_GERADE, "BUTTON", kSchalter, "Umwandeln in Gerade", 8, 72, 100, 10},
                            {IDC_KS_STICHDISTANZ, "BUTTON", kSchalter, "Stichdistanz", 8, 88, 70, 10},
                            {IDC_KS_STICHDISTANZ_WERT, "EDIT", kEdit, "", 82, 86, 34, 12},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 132, 6, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 132, 24, 50, 14}}});
}

// ---- Saeubern

CSaeubernDlg::CSaeubernDlg(CWnd* parent) : CDialog(IDD_SAEUBERN, parent) {
    AddSaeubernResources();
}

BOOL CSaeubernDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CSaeubernDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Zehntelmillimeter(pDX, IDC_SB_BIS, m_nBis, kMaxMillimeter);
    DDX_Zehntelmillimeter(pDX, IDC_SB_VON, m_nVon, kMaxMillimeter);
}

// ---- Koordinaten säubern

BEGIN_MESSAGE_MAP(CKoordinatenSaeubernDlg, CDialog)
ON_COMMAND_RANGE(IDC_KS_MINDESTABSTAND, IDC_KS_GERADE, &CKoordinatenSaeubernDlg::OnSchalter)
ON_COMMAND_RANGE(IDC_KS_STICHDISTANZ, IDC_KS_STICHDISTANZ, &CKoordinatenSaeubernDlg::OnSchalter)
END_MESSAGE_MAP()

CKoordinatenSaeubernDlg::CKoordinatenSaeubernDlg(CWnd* parent) : CDialog(IDD_KOORDINATEN_SAEUBERN, parent) {
    AddSaeubernResources();
}

WORD CKoordinatenSaeubernDlg::GetResult(short& mindestabstand, short& stichdistanz) const {
    WORD flags = 0;
    flags |= m_bEcken ? kEckenEntfernen : 0;
    flags |= m_bGerade ? kGerade : 0;
    flags |= m_bKurve ? kKurve : 0;
    flags |= m_bMindestabstand ? kMindestabstand : 0;
    flags |= m_bStichdistanz ? kStichdistanz : 0;
    flags |= m_bOptimieren ? kOptimieren : 0;
    mindestabstand = short(ZehntelAusMm(m_fMindestabstand));
    stichdistanz = short(m_fStichdistanz * kHundertstel);
    return flags;
}

BOOL CKoordinatenSaeubernDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const int zeigen = m_bStichdistanzModus ? SW_SHOW : SW_HIDE;
    GetDlgItem(IDC_KS_STICHDISTANZ)->ShowWindow(zeigen);
    GetDlgItem(IDC_KS_STICHDISTANZ_WERT)->ShowWindow(zeigen);
    CenterWindow();
    return TRUE;
}

void CKoordinatenSaeubernDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    Check(pDX, IDC_KS_OPTIMIEREN, m_bOptimieren);
    Check(pDX, IDC_KS_MINDESTABSTAND, m_bMindestabstand);
    DDX_Text(pDX, IDC_KS_MINDESTABSTAND_WERT, m_fMindestabstand);
    if (m_bMindestabstand) {
        DDV_MinMaxDouble(pDX, m_fMindestabstand, 0.0, kMaxMindestabstand);
    }
    Check(pDX, IDC_KS_ECKEN, m_bEcken);
    Check(pDX, IDC_KS_KURVE, m_bKurve);
    Check(pDX, IDC_KS_GERADE, m_bGerade);
    Check(pDX, IDC_KS_STICHDISTANZ, m_bStichdistanz);
    DDX_Text(pDX, IDC_KS_STICHDISTANZ_WERT, m_fStichdistanz);
    if (m_bStichdistanz && m_bStichdistanzModus) {
        DDV_MinMaxDouble(pDX, m_fStichdistanz, kMinStichdistanz, kMaxStichdistanz);
    }
    if (pDX->m_bSaveAndValidate) {
        return;
    }
    GetDlgItem(IDC_KS_MINDESTABSTAND_WERT)->EnableWindow(m_bMindestabstand);
    GetDlgItem(IDC_KS_STICHDISTANZ_WERT)->EnableWindow(m_bStichdistanz);
    if (!m_bStichdistanzModus) {
        // The line cleaning names itself as its menu item does.
        CWnd* main = AfxGetMainWnd();
        const HMENU menu = main != nullptr ? ::GetMenu(main->m_hWnd) : nullptr;
        char text[128] = "";
        if (menu != nullptr && ::GetMenuString(menu, ID_LINIEN_SAEUBERN, text, sizeof text, MF_BYCOMMAND) > 0) {
            SetWindowText(text);
        }
    }
}

// Curve and straight exclude each other; the two switches with a value
// enable their edits.
void CKoordinatenSaeubernDlg::OnSchalter(UINT id) {
    const bool an = IsDlgButtonChecked(int(id)) == BST_CHECKED;
    switch (id) {
        case IDC_KS_KURVE:
            if (an) {
                CheckDlgButton(IDC_KS_GERADE, BST_UNCHECKED);
            }
            break;
        case IDC_KS_GERADE:
            if (an) {
                CheckDlgButton(IDC_KS_KURVE, BST_UNCHECKED);
            }
            break;
        case IDC_KS_MINDESTABSTAND:
            GetDlgItem(IDC_KS_MINDESTABSTAND_WERT)->EnableWindow(an);
            break;
        case IDC_KS_STICHDISTANZ:
            GetDlgItem(IDC_KS_STICHDISTANZ_WERT)->EnableWindow(an);
            break;
        default:
            break;
    }
}
