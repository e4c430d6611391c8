#include "dialogs/layout/GitterDlg.h"

#include <cstdlib>
#include <string>

#include "controls/ControlNotices.h"
#include "dialogs/layout/HilfslinienDlg.h"
#include "shell/helpers/StringHelpers.h"

IMPLEMENT_DYNAMIC(CGitterDlg, CDialog)

BEGIN_MESSAGE_MAP(CGitterDlg, CDialog)
ON_COMMAND(IDC_GI_RAPPORT, &CGitterDlg::OnRapport)
ON_MESSAGE(UM_CTRL_ENTER, &CGitterDlg::OnEingabeFertig)
END_MESSAGE_MAP()

namespace {

constexpr double kMinimum = 0.1;
constexpr double kMaximum = 999.99;

}  // namespace

CGitterDlg::CGitterDlg(CWnd* parent) : CDialog(IDD_GITTER, parent) {
    AddLayoutResources();
}

CString CGitterDlg::AbstandText(int32_t abstand) {
    CString text;
    FormatString(text, "%d.%02d", abstand / 100, abstand % 100);
    return text;
}

int32_t CGitterDlg::AbstandAusText(const char* text) {
    const std::string s = text != nullptr ? text : "";
    const size_t punkt = s.find('.');
    const int32_t ganz = std::atoi(s.substr(0, punkt).c_str()) * 100;
    if (punkt == std::string::npos) {
        return ganz;
    }
    int32_t bruch = 0;
    int32_t stelle = 10;
    for (size_t i = punkt + 1; i < s.size() && i <= punkt + 2 && s[i] >= '0' && s[i] <= '9'; ++i) {
        bruch += (s[i] - '0') * stelle;
        stelle /= 10;
    }
    return ganz + bruch;
}

void CGitterDlg::SetzeRapport(int maschinenArt, int32_t kopfabstand) {
    switch (maschinenArt) {
        case 1:
            m_nRapport = kopfabstand;
            m_bRapportVertikal = 0;
            break;
        case 2:
            m_nRapport = kZustandsRapport;
            m_bRapportVertikal = 1;
            break;
        default:
            m_nRapport = 0;
            m_bRapportVertikal = 0;
            break;
    }
}

BOOL CGitterDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_Horizontal.SubclassDlgItem(IDC_GI_H_ABSTAND, this);
    m_Vertikal.SubclassDlgItem(IDC_GI_V_ABSTAND, this);
    m_Horizontal.SetParams(3, 2, kMinimum, kMaximum, FALSE, TRUE);
    m_Vertikal.SetParams(3, 2, kMinimum, kMaximum, FALSE, TRUE);
    m_Abbrechen.SubclassDlgItem(IDCANCEL, this);
    m_Horizontal.SetWindowText(AbstandText(m_Gitter.horizontal));
    m_Vertikal.SetWindowText(AbstandText(m_Gitter.vertikal));
    CheckDlgButton(IDC_GI_ANZEIGEN, m_Gitter.anzeigen == 1 ? BST_CHECKED : BST_UNCHECKED);
    const int form = m_Gitter.form == kGitterKreuze ? IDC_GI_KREUZE
                     : m_Gitter.form == kGitterLinien ? IDC_GI_LINIEN
                                                      : IDC_GI_PUNKTE;
    CheckDlgButton(form, BST_CHECKED);
    CheckDlgButton(IDC_GI_RAPPORT, RapportAn() ? BST_CHECKED : BST_UNCHECKED);
    AktualisiereFreigabe();
    return TRUE;
}

void CGitterDlg::AktualisiereFreigabe() {
    auto freigabe = [this](int label, int edit, BOOL an) {
        GetDlgItem(label)->EnableWindow(an);
        GetDlgItem(edit)->EnableWindow(an);
    };
    if (m_nRapport == 0) {
        GetDlgItem(IDC_GI_RAPPORT)->EnableWindow(FALSE);
        freigabe(IDC_GI_H_LABEL, IDC_GI_H_ABSTAND, TRUE);
        freigabe(IDC_GI_V_LABEL, IDC_GI_V_ABSTAND, TRUE);
        return;
    }
    // The record keeps its own distances; the edits only show the repeat.
    if (RapportAn()) {
        freigabe(IDC_GI_H_LABEL, IDC_GI_H_ABSTAND, FALSE);
        m_Horizontal.SetWindowText(AbstandText(m_nRapport));
        if (m_bRapportVertikal != 0) {
            m_Vertikal.SetWindowText(AbstandText(m_nRapport));
        }
        freigabe(IDC_GI_V_LABEL, IDC_GI_V_ABSTAND, m_bRapportVertikal == 0);
        return;
    }
    freigabe(IDC_GI_H_LABEL, IDC_GI_H_ABSTAND, TRUE);
    freigabe(IDC_GI_V_LABEL, IDC_GI_V_ABSTAND, TRUE);
    m_Horizontal.SetWindowText(AbstandText(m_Gitter.horizontal));
    if (m_bRapportVertikal != 0) {
        m_Vertikal.SetWindowText(AbstandText(m_Gitter.vertikal));
    }
}

void CGitterDlg::OnRapport() {
    if (m_nRapport == 0) {
        return;
    }
    m_Gitter.rapport = IsDlgButtonChecked(IDC_GI_RAPPORT) == BST_CHECKED ? 1 : 0;
    AktualisiereFreigabe();
}

LRESULT CGitterDlg::OnEingabeFertig(WPARAM wParam, LPARAM) {
    FokusNachEingabe(this, wParam);
    return 0;
}

void CGitterDlg::OnOK() {
    if (m_nRapport != 0) {
        m_Gitter.rapport = IsDlgButtonChecked(IDC_GI_RAPPORT) == BST_CHECKED ? 1 : 0;
    }
    CString text;
    if (!RapportAn()) {
        m_Horizontal.GetWindowText(text);
        m_Gitter.horizontal = AbstandAusText(text);
    }
    if (!(RapportAn() && m_bRapportVertikal != 0)) {
        m_Vertikal.GetWindowText(text);
        m_Gitter.vertikal = AbstandAusText(text);
    }
    m_Gitter.anzeigen = IsDlgButtonChecked(IDC_GI_ANZEIGEN) == BST_CHECKED ? 1 : 0;
    m_Gitter.form = IsDlgButtonChecked(IDC_GI_KREUZE) == BST_CHECKED   ? kGitterKreuze
                    : IsDlgButtonChecked(IDC_GI_LINIEN) == BST_CHECKED ? kGitterLinien
                                                                       : kGitterPunkte;
    CDialog::OnOK();
}
