/*
 * Holds three small dialogs for stitch data: offset and rotation of duplicates, percentages for
 * adjusting distances, and the division of stitches. Lengths and angles are edited with decimals
 * but stored as whole tenths, so the code converts on the way in and out. The duplicate dialog
 * keeps its values in the profile between uses, while the other two only fill their members for
 * the caller. Check boxes and radio buttons decide which edits are enabled and which values are
 * tested.
 */
#include "dialogs/transform/StichdatenDlg.h"

#include <cmath>

#include "dialogs/transform/DehnenDrehenDlg.h"
#include "platform/core/Profile.h"

IMPLEMENT_DYNAMIC(CDuplizierVerschiebungDlg, CDialog)
IMPLEMENT_DYNAMIC(CDistanzAnpassungDlg, CDialog)
IMPLEMENT_DYNAMIC(CStichteilungDlg, CDialog)

BEGIN_MESSAGE_MAP(CDistanzAnpassungDlg, CDialog)
ON_COMMAND(IDC_DA_RHYTHMUS, &CDistanzAnpassungDlg::OnRhythmus)
ON_COMMAND(IDC_DA_IRREGULAER, &CDistanzAnpassungDlg::OnIrregulaer)
ON_CONTROL(EN_CHANGE, IDC_DA_STEPPSTICH, &CDistanzAnpassungDlg::OnSteppstich)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CStichteilungDlg, CDialog)
ON_COMMAND_RANGE(IDC_ST_KEINE, IDC_ST_EINFACH, &CStichteilungDlg::OnArt)
END_MESSAGE_MAP()

namespace {

constexpr char kSektion[] = "Einstellungen";
constexpr double kZehntel = 10;
constexpr double kMaxVerschiebung = 999.9;
constexpr double kMaxDrehung = 360;
constexpr int kMinProzent = 20;
constexpr int kMaxProzent = 500;
constexpr int kMaxRhythmus = 8;
constexpr int kSteppstichKopie = 4;  // characters the satin distance follows
constexpr double kMinLaengeMm = 1;
constexpr double kMaxLaengeMm = 255;

}  // namespace

CDuplizierVerschiebungDlg::CDuplizierVerschiebungDlg(CWnd* parent) : CDialog(IDD_DUPLIZIER_VERSCHIEBUNG, parent) {
    AddTransformResources();
    m_nVerschiebungX = int16_t(GetProfileInt(kSektion, "VerschiebungX", 0));
    m_nVerschiebungY = int16_t(GetProfileInt(kSektion, "VerschiebungY", 0));
    m_dHorizontal = m_nVerschiebungX / kZehntel;
    m_dVertikal = m_nVerschiebungY / kZehntel;
    // The cast to int comes before the division so that a negative angle, stored as -455 for
    // -45.5, keeps its sign.
    m_dDrehung = int(GetProfileInt(kSektion, "Drehwinkel", 0)) / kZehntel;
}

BOOL CDuplizierVerschiebungDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CDuplizierVerschiebungDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DV_HORIZONTAL, m_dHorizontal);
    DDV_MinMaxDouble(pDX, m_dHorizontal, -kMaxVerschiebung, kMaxVerschiebung);
    DDX_Text(pDX, IDC_DV_VERTIKAL, m_dVertikal);
    DDV_MinMaxDouble(pDX, m_dVertikal, -kMaxVerschiebung, kMaxVerschiebung);
    DDX_Text(pDX, IDC_DV_DREHWINKEL, m_dDrehung);
    DDV_MinMaxDouble(pDX, m_dDrehung, -kMaxDrehung, kMaxDrehung);
}

void CDuplizierVerschiebungDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // Rounding rather than cutting absorbs the small errors of decimal fractions. The limit of
    // 999.9 gives at most 9999 tenths, which fits into int16_t.
    m_nVerschiebungX = int16_t(std::lround(m_dHorizontal * kZehntel));
    m_nVerschiebungY = int16_t(std::lround(m_dVertikal * kZehntel));
    WriteProfileInt(kSektion, "VerschiebungX", m_nVerschiebungX);
    WriteProfileInt(kSektion, "VerschiebungY", m_nVerschiebungY);
    WriteProfileInt(kSektion, "Drehwinkel", int(std::lround(m_dDrehung * kZehntel)));
    EndDialog(IDOK);
}

CDistanzAnpassungDlg::CDistanzAnpassungDlg(CWnd* parent) : CDialog(IDD_DISTANZ_ANPASSUNG, parent) {
    AddTransformResources();
}

BOOL CDistanzAnpassungDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CDistanzAnpassungDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // This edit has to be exchanged before the satin one. When loading, filling it can trigger
    // OnSteppstich, which copies its text into the satin edit; the next exchange then puts the
    // satin value back.
    DDX_Text(pDX, IDC_DA_STEPPSTICH, m_nSteppstichDistanz);
    DDV_MinMaxInt(pDX, m_nSteppstichDistanz, kMinProzent, kMaxProzent);
    DDX_Text(pDX, IDC_DA_PLATTSTICH, m_nPlattstichDistanz);
    DDV_MinMaxInt(pDX, m_nPlattstichDistanz, kMinProzent, kMaxProzent);
    DDX_Text(pDX, IDC_DA_STICHLAENGE, m_nSteppstichLaenge);
    DDV_MinMaxInt(pDX, m_nSteppstichLaenge, kMinProzent, kMaxProzent);
    DDX_Text(pDX, IDC_DA_STEPPLINIE, m_nStepplinieLaenge);
    DDV_MinMaxInt(pDX, m_nStepplinieLaenge, kMinProzent, kMaxProzent);
    if (!pDX->m_bSaveAndValidate) {
        // One number holds three states: 1 to 8 is a rhythm, kIrregulaer is irregular, and
        // anything else leaves both boxes unchecked. Without a rhythm the disabled edit shows 1 as
        // a starting value.
        const bool rhythmus = m_nRhythmus >= 1 && m_nRhythmus <= kMaxRhythmus;
        CheckDlgButton(IDC_DA_RHYTHMUS, rhythmus ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_DA_IRREGULAER, m_nRhythmus == kIrregulaer ? BST_CHECKED : BST_UNCHECKED);
        int wert = rhythmus ? m_nRhythmus : 1;
        DDX_Text(pDX, IDC_DA_RHYTHMUS_WERT, wert);
        GetDlgItem(IDC_DA_RHYTHMUS_WERT)->EnableWindow(rhythmus);
        return;
    }
    // The rhythm edit is read only when its box is checked, so leftover text in the disabled edit
    // cannot block the dialog. After a failed exchange m_nRhythmus keeps its old value.
    if (IsDlgButtonChecked(IDC_DA_RHYTHMUS) == BST_CHECKED) {
        int wert = 0;
        DDX_Text(pDX, IDC_DA_RHYTHMUS_WERT, wert);
        DDV_MinMaxInt(pDX, wert, 1, kMaxRhythmus);
        if (!pDX->Failed()) {
            m_nRhythmus = wert;
        }
    } else {
        m_nRhythmus = IsDlgButtonChecked(IDC_DA_IRREGULAER) == BST_CHECKED ? kIrregulaer : 0;
    }
}

void CDistanzAnpassungDlg::OnRhythmus() {
    const BOOL an = IsDlgButtonChecked(IDC_DA_RHYTHMUS) == BST_CHECKED;
    GetDlgItem(IDC_DA_RHYTHMUS_WERT)->EnableWindow(an);
    if (an) {
        // The two boxes exclude each other, yet both may be off. CheckDlgButton sends no click
        // notification, so the handlers do not set each other off.
        CheckDlgButton(IDC_DA_IRREGULAER, BST_UNCHECKED);
    }
}

void CDistanzAnpassungDlg::OnIrregulaer() {
    if (IsDlgButtonChecked(IDC_DA_IRREGULAER) == BST_CHECKED) {
        CheckDlgButton(IDC_DA_RHYTHMUS, BST_UNCHECKED);
        GetDlgItem(IDC_DA_RHYTHMUS_WERT)->EnableWindow(FALSE);
    }
}

void CDistanzAnpassungDlg::OnSteppstich() {
    CString text;
    GetDlgItemText(IDC_DA_STEPPSTICH, text);
    // The copying goes one way: a satin value entered by hand lasts until the first edit changes
    // again.
    SetDlgItemText(IDC_DA_PLATTSTICH, text.Left(kSteppstichKopie));
}

CStichteilungDlg::CStichteilungDlg(CWnd* parent) : CDialog(IDD_STICHTEILUNG, parent) {
    AddTransformResources();
}

BOOL CStichteilungDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    AktualisiereFreigabe();
    return TRUE;
}

void CStichteilungDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_ST_KEINE, m_nArt);
    double laenge = m_nLaenge / kZehntel;
    double minimum = m_nMinimum / kZehntel;
    DDX_Text(pDX, IDC_ST_LAENGE, laenge);
    // DDX_Radio has already refreshed m_nArt, so the tests fit the kind just chosen. A length
    // matters for each kind but kKeine, the minimum just for kIrregulaer; values of unused edits
    // are not range-checked.
    if (pDX->m_bSaveAndValidate && m_nArt != kKeine) {
        DDV_MinMaxDouble(pDX, laenge, kMinLaengeMm, kMaxLaengeMm);
    }
    DDX_Text(pDX, IDC_ST_MINIMUM, minimum);
    if (pDX->m_bSaveAndValidate && m_nArt == kIrregulaer) {
        DDV_MinMaxDouble(pDX, minimum, kMinLaengeMm, kMaxLaengeMm);
    }
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
        // Cuts to whole tenths, so 2.39 gives 23. The tiny addition, signed like the value, keeps
        // a product that falls just short of 23 from becoming 22.
        m_nLaenge = int(std::trunc(laenge * kZehntel + (laenge >= 0 ? 1e-9 : -1e-9)));
        m_nMinimum = int(std::trunc(minimum * kZehntel + (minimum >= 0 ? 1e-9 : -1e-9)));
    }
}

void CStichteilungDlg::AktualisiereFreigabe() {
    GetDlgItem(IDC_ST_LAENGE)->EnableWindow(m_nArt != kKeine);
    GetDlgItem(IDC_ST_MINIMUM)->EnableWindow(m_nArt == kIrregulaer);
}

void CStichteilungDlg::OnArt(UINT) {
    // The result can be ignored, because the radio buttons are read before any length is tested:
    // m_nArt is current even if a length is refused.
    UpdateData(TRUE);
    AktualisiereFreigabe();
}
