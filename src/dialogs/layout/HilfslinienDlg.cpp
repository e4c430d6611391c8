#include "dialogs/layout/HilfslinienDlg.h"

#include <cstdlib>
#include <string>

#include "controls/ControlNotices.h"
#include "platform/core/Profile.h"
#include "shell/helpers/StringHelpers.h"

IMPLEMENT_DYNAMIC(CHilfslinienDlg, CDialog)

BEGIN_MESSAGE_MAP(CHilfslinienDlg, CDialog)
ON_COMMAND(IDC_HL_HINZUFUEGEN, &CHilfslinienDlg::OnHinzufuegen)
ON_COMMAND(IDC_HL_VERSCHIEBEN, &CHilfslinienDlg::OnVerschieben)
ON_COMMAND(IDC_HL_LOESCHEN, &CHilfslinienDlg::OnLoeschen)
ON_COMMAND(IDC_HL_ALLE_LOESCHEN, &CHilfslinienDlg::OnAlleLoeschen)
ON_COMMAND(IDC_HL_HORIZONTAL, &CHilfslinienDlg::OnHorizontal)
ON_COMMAND(IDC_HL_VERTIKAL, &CHilfslinienDlg::OnVertikal)
ON_COMMAND(IDC_HL_STANDARD, &CHilfslinienDlg::OnStandard)
ON_CONTROL(LBN_SELCHANGE, IDC_HL_LISTE, &CHilfslinienDlg::OnAuswahl)
ON_CONTROL(EN_CHANGE, IDC_HL_POSITION, &CHilfslinienDlg::OnEditAenderung)
ON_MESSAGE(UM_CTRL_ENTER, &CHilfslinienDlg::OnEingabeFertig)
END_MESSAGE_MAP()

namespace {

constexpr int kEditMax = 20;
constexpr double kGrenze = 9999.9;

CString Zeile(const CIntArray& positionen) {
    CString text;
    FormatString(text, "%d", positionen.GetSize());
    for (int i = 0; i < positionen.GetSize(); ++i) {
        AppendFormat(text, " %d", positionen.GetAt(i));
    }
    return text;
}

}  // namespace

CHilfslinienDlg::CHilfslinienDlg(CWnd* parent) : CDialog(IDD_HILFSLINIEN, parent) {
    AddLayoutResources();
}

CString CHilfslinienDlg::PositionText(int position) {
    CString text;
    const char* vorzeichen = position < 0 && position > -10 ? "-" : "";
    FormatString(text, "%s%d.%d", vorzeichen, position / 10, std::abs(position % 10));
    return text;
}

int CHilfslinienDlg::PositionAusText(const char* text) {
    const std::string s = text != nullptr ? text : "";
    const size_t punkt = s.find('.');
    if (punkt == std::string::npos) {
        return std::atoi(s.c_str()) * 10;
    }
    // A point without a digit after it counts as ".0".
    const char zehntel = punkt + 1 < s.size() && s[punkt + 1] >= '0' && s[punkt + 1] <= '9' ? s[punkt + 1] : '0';
    return std::atoi((s.substr(0, punkt) + zehntel).c_str());
}

void CHilfslinienDlg::Sortiere(CIntArray& positionen) {
    bool getauscht = true;
    while (getauscht) {
        getauscht = false;
        for (int i = 0; i + 1 < positionen.GetSize(); ++i) {
            if (positionen.GetAt(i) > positionen.GetAt(i + 1)) {
                const int tausch = positionen.GetAt(i);
                positionen.SetAt(i, positionen.GetAt(i + 1));
                positionen.SetAt(i + 1, tausch);
                getauscht = true;
            }
        }
    }
}

BOOL CHilfslinienDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_Position.SubclassDlgItem(IDC_HL_POSITION, this);
    m_Position.SetParams(4, 1, -kGrenze, kGrenze, FALSE, TRUE);
    m_Abbrechen.SubclassDlgItem(IDCANCEL, this);
    m_Liste.SubclassDlgItem(IDC_HL_LISTE, this);
    CheckRadioButton(IDC_HL_HORIZONTAL, IDC_HL_VERTIKAL, IDC_HL_HORIZONTAL);
    m_bHorizontal = 1;
    Sortiere(m_Horizontal);
    Sortiere(m_Vertikal);
    FuelleListe(false);
    ZeigeErsten();
    GetDlgItem(IDC_HL_HINZUFUEGEN)->EnableWindow(FALSE);
    GetDlgItem(IDC_HL_VERSCHIEBEN)->EnableWindow(FALSE);
    CheckDlgButton(IDC_HL_ANZEIGEN, m_bAnzeigen != 0 ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CHilfslinienDlg::FuelleListe(bool sortieren) {
    m_Liste.ResetContent();
    CIntArray& aktuell = Aktuell();
    if (sortieren) {
        Sortiere(aktuell);
    }
    for (int i = 0; i < aktuell.GetSize(); ++i) {
        m_Liste.AddString(PositionText(aktuell.GetAt(i)));
    }
}

void CHilfslinienDlg::EnableLoeschen(BOOL aktiv) {
    GetDlgItem(IDC_HL_LOESCHEN)->EnableWindow(aktiv);
    GetDlgItem(IDC_HL_ALLE_LOESCHEN)->EnableWindow(aktiv);
}

void CHilfslinienDlg::ZeigeErsten() {
    if (Aktuell().GetSize() == 0) {
        m_Position.SetWindowText("");
        EnableLoeschen(FALSE);
        return;
    }
    m_Position.SetWindowText(PositionText(Aktuell().GetAt(0)));
    m_Liste.SetCurSel(0);
    EnableLoeschen(TRUE);
}

CString CHilfslinienDlg::EditText() const {
    CString text;
    m_Position.GetWindowText(text);
    return text.Left(kEditMax);
}

void CHilfslinienDlg::OnHinzufuegen() {
    if (!m_Position.GetModify()) {
        return;
    }
    m_Position.SetModify(FALSE);
    const CString text = EditText();
    const int position = PositionAusText(text);
    if (Aktuell().Contains(position)) {
        return;
    }
    Aktuell().Add(position);
    FuelleListe(true);
    m_Liste.SetCurSel(m_Liste.FindString(-1, PositionText(position)));
    EnableLoeschen(TRUE);
}

void CHilfslinienDlg::OnVerschieben() {
    if (!m_Position.GetModify()) {
        return;
    }
    m_Position.SetModify(FALSE);
    const int neu = PositionAusText(EditText());
    const int auswahl = m_Liste.GetCurSel();
    if (auswahl < 0) {
        return;
    }
    CString alterText;
    m_Liste.GetText(auswahl, alterText);
    const int alt = PositionAusText(alterText);
    CIntArray& aktuell = Aktuell();
    // A position later in the list than the moved one counts too: no
    // duplicates.
    if (aktuell.Contains(neu)) {
        return;
    }
    int ersetzt = 0;
    for (int i = 0; i < aktuell.GetSize(); ++i) {
        if (aktuell.GetAt(i) == alt) {
            aktuell.SetAt(i, neu);
            ersetzt = i;
            break;
        }
    }
    FuelleListe(true);
    m_Liste.SetCurSel(ersetzt);
}

void CHilfslinienDlg::OnLoeschen() {
    const int auswahl = m_Liste.GetCurSel();
    if (auswahl < 0) {
        return;
    }
    m_Liste.DeleteString(UINT(auswahl));
    m_Liste.SetCurSel(0);
    Aktuell().RemoveAt(auswahl);
    ZeigeErsten();
}

void CHilfslinienDlg::OnAlleLoeschen() {
    m_Liste.ResetContent();
    m_Position.SetWindowText("");
    for (int id = IDC_HL_HINZUFUEGEN; id <= IDC_HL_ALLE_LOESCHEN; ++id) {
        GetDlgItem(id)->EnableWindow(FALSE);
    }
    Aktuell().RemoveAll();
}

void CHilfslinienDlg::WaehleListe(int horizontal) {
    if (m_bHorizontal == horizontal) {
        return;
    }
    m_bHorizontal = horizontal;
    FuelleListe(false);
    ZeigeErsten();
    GetDlgItem(IDC_HL_HINZUFUEGEN)->EnableWindow(FALSE);
    GetDlgItem(IDC_HL_VERSCHIEBEN)->EnableWindow(FALSE);
}

void CHilfslinienDlg::OnHorizontal() {
    WaehleListe(1);
}

void CHilfslinienDlg::OnVertikal() {
    WaehleListe(0);
}

void CHilfslinienDlg::OnAuswahl() {
    const int auswahl = m_Liste.GetCurSel();
    if (auswahl >= 0) {
        CString text;
        m_Liste.GetText(auswahl, text);
        m_Position.SetWindowText(text);
    }
}

void CHilfslinienDlg::OnEditAenderung() {
    const bool text = !EditText().IsEmpty();
    GetDlgItem(IDC_HL_HINZUFUEGEN)->EnableWindow(text);
    GetDlgItem(IDC_HL_VERSCHIEBEN)->EnableWindow(text && Aktuell().GetSize() > 0);
}

void FokusNachEingabe(CDialog* dlg, WPARAM boxId) {
    CWnd* box = dlg->GetDlgItem(int(boxId));
    if (box != nullptr) {
        box->SetFocus();
        dlg->NextDlgCtrl();
    }
}

LRESULT CHilfslinienDlg::OnEingabeFertig(WPARAM wParam, LPARAM) {
    FokusNachEingabe(this, wParam);
    return 0;
}

void CHilfslinienDlg::OnStandard() {
    WriteProfileString(kSektion, "HorLines", Zeile(m_Horizontal));
    WriteProfileString(kSektion, "VerLines", Zeile(m_Vertikal));
}

void CHilfslinienDlg::OnOK() {
    m_bAnzeigen = IsDlgButtonChecked(IDC_HL_ANZEIGEN) == BST_CHECKED ? 1 : 0;
    WriteProfileString(kSektion, "Show", m_bAnzeigen != 0 ? "1" : "0");
    CDialog::OnOK();
}
