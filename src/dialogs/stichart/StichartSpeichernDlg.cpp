/*
 * Asks for the name and group of a stitch type and maintains the types already in that group. Fill
 * reads the library into m_Namen, m_Parameter and the controls, and Save writes the two lists
 * back. Delete, rename and drag change the lists, then call Save and Fill, so they reach the
 * library at once and Cancel does not undo them. The name and group themselves go back to the
 * caller through ZeigeStichartSpeichern, and only after IDOK.
 */
#include "dialogs/stichart/StichartSpeichernDlg.h"

#include "controls/ControlNotices.h"
#include "dialogs/stichart/StichartGruppeDlg.h"
#include "dialogs/stichart/StichartResources.h"
#include "dialogs/stichart/UmbenennenDlg.h"
#include "parameters/StichartBibliothek.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"

BEGIN_MESSAGE_MAP(CStichartSpeichernDlg, CDialog)
ON_CONTROL(CBN_SELENDOK, IDC_SS_GRUPPE, &CStichartSpeichernDlg::OnGruppe)
ON_COMMAND(IDC_ST_LOESCHEN, &CStichartSpeichernDlg::OnLoeschen)
ON_COMMAND(IDC_ST_UMBENENNEN, &CStichartSpeichernDlg::OnUmbenennen)
ON_COMMAND(IDC_SS_BEARBEITEN, &CStichartSpeichernDlg::OnBearbeiten)
ON_MESSAGE(WM_VKEYTOITEM, &CStichartSpeichernDlg::OnTaste)
ON_MESSAGE(UM_DRAGSORT_MOVED, &CStichartSpeichernDlg::OnVerschoben)
END_MESSAGE_MAP()

namespace {

// The name part of the entries.
constexpr const char* kTrenner = ":";
// WM_VKEYTOITEM: the key was handled, the list does nothing more.
constexpr LRESULT kTasteErledigt = -2;

}  // namespace

// The two numberings are crossed: kFlaechen (0) becomes library kind 1 and kLinien (1) becomes 0,
// so m_nArt must not be handed to the library unconverted.
int StichartBibliotheksArt(int art) {
    // The library's kind 0 is the line types; any other is an area kind.
    return art == CStichartSpeichernDlg::kLinien ? 0 : 1;
}

bool StichartFlaechen(int art) {
    return art != CStichartSpeichernDlg::kLinien;
}

CStichartSpeichernDlg::CStichartSpeichernDlg(CWnd* parent)
    : CDialog(IDD_STICHART_SPEICHERN, parent) {
    AddStichartResources();
}

void CStichartSpeichernDlg::Fill() {
    CStringList gruppen;
    LoadStichartGruppen(gruppen, StichartFlaechen(m_nArt), true, nullptr);
    m_GruppenBox.ResetContent();
    for (POSITION pos = gruppen.GetHeadPosition(); pos != nullptr;) {
        m_GruppenBox.AddString(gruppen.GetNext(pos));
    }
    // No group is chosen unless the current one is listed (the combo of the
    // window layer takes its first item by itself).
    m_GruppenBox.SetCurSel(-1);
    m_GruppenBox.SelectByName(kTrenner, m_Gruppe);
    LoadStichartListe(m_Namen, m_Gruppe, StichartBibliotheksArt(m_nArt), &m_Parameter, nullptr);
    m_Liste.ResetContent();
    // Names and parameters are walked in parallel. Each row keeps a pointer to its string inside
    // m_Parameter, or null if there are fewer parameters than names. These pointers hold only
    // while the list's strings stay in place, so a change to m_Parameter must be followed by Fill.
    POSITION para = m_Parameter.GetHeadPosition();
    for (POSITION pos = m_Namen.GetHeadPosition(); pos != nullptr;) {
        const int index = m_Liste.AddString(m_Namen.GetNext(pos));
        m_Liste.SetItemDataPtr(index, para != nullptr ? &m_Parameter.GetNext(para) : nullptr);
    }
}

// Writes under the present m_Gruppe, so the lists must still be those of that group; after a
// change of m_Gruppe, Fill has to come first.
void CStichartSpeichernDlg::Save() {
    SaveStichartListe(m_Namen, m_Gruppe, StichartBibliotheksArt(m_nArt), m_Parameter, nullptr);
}

void CStichartSpeichernDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SS_GRUPPE, m_GruppenBox);
    DDX_Control(pDX, IDC_SS_LISTE, m_Liste);
    DDX_Text(pDX, IDC_SS_NAME, m_Name);
    DDV_MaxChars(pDX, m_Name, kStichartNameMax);
    // Filling needs the two controls that the DDX_Control calls above attach, and it must not run
    // when saving, where it would reload the lists.
    if (!pDX->m_bSaveAndValidate) {
        Fill();
    }
}

BOOL CStichartSpeichernDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    m_Liste.EnableDragging(TRUE);
    return TRUE;
}

void CStichartSpeichernDlg::OnGruppe() {
    CString name;
    // If no group is selected, m_Gruppe stays as it is and the same group is simply read again.
    if (m_GruppenBox.GetSelectedName(kTrenner, name)) {
        m_Gruppe = name;
    }
    Fill();
}

void CStichartSpeichernDlg::OnLoeschen() {
    const std::vector<int> selection = m_Liste.GetSelection();
    if (selection.empty()) {
        return;
    }
    // Name and parameter are removed at the same index, from the back, so that the two lists stay
    // matched and the indices still to come stay valid.
    for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
        if (POSITION pos = m_Namen.FindIndex(*it); pos != nullptr) {
            m_Namen.RemoveAt(pos);
        }
        if (POSITION pos = m_Parameter.FindIndex(*it); pos != nullptr) {
            m_Parameter.RemoveAt(pos);
        }
    }
    Save();
    Fill();
}

void CStichartSpeichernDlg::Auswaehlen(const std::vector<int>& selection) {
    for (int index : selection) {
        m_Liste.SetSel(index, TRUE);
    }
}

void CStichartSpeichernDlg::OnUmbenennen() {
    const std::vector<int> selection = m_Liste.GetSelection();
    if (UmbenennenEintraege(this, selection, m_Namen)) {
        Save();
        Fill();
    }
    // Fill has emptied the list box and with it the selection; the row numbers still fit, since
    // renaming keeps the order.
    Auswaehlen(selection);
}

void CStichartSpeichernDlg::OnBearbeiten() {
    // The group dialog loads its own copy from the library, so the current lists must be stored
    // before it opens. Afterwards Fill picks up whatever it has written.
    Save();
    CStichartGruppeDlg dlg(this);
    dlg.m_nArt = m_nArt;
    dlg.DoModal();
    Fill();
}

LRESULT CStichartSpeichernDlg::OnTaste(WPARAM wParam, LPARAM) {
    if (LOWORD(wParam) != VK_DELETE) {
        // In reply to WM_VKEYTOITEM, -1 asks the list box for its default action, so keys other
        // than Delete work as usual.
        return -1;
    }
    OnLoeschen();
    return kTasteErledigt;
}

LRESULT CStichartSpeichernDlg::OnVerschoben(WPARAM wParam, LPARAM lParam) {
    if (wParam != WPARAM(IDC_SS_LISTE) || lParam != 0) {
        return 0;
    }
    const std::vector<int> selection = m_Liste.GetSelection();
    // The list's order is the new order; the item data still point at the
    // parameter strings of the old lists.
    CStringList namen;
    CStringList parameter;
    // With rows A, B, C and parameters a, b, c, dragging C to the top gives C, A, B, and the item
    // data then supply c, a, b.
    for (int i = 0; i < m_Liste.GetCount(); ++i) {
        CString text;
        m_Liste.GetText(i, text);
        namen.AddTail(text);
        const auto* para = static_cast<const CString*>(m_Liste.GetItemDataPtr(i));
        parameter.AddTail(para != nullptr ? *para : CString());
    }
    // The old lists may be emptied only now, after the last parameter has been copied through its
    // pointer. Fill then sets new pointers.
    m_Namen.RemoveAll();
    m_Namen.AddTail(&namen);
    m_Parameter.RemoveAll();
    m_Parameter.AddTail(&parameter);
    Save();
    Fill();
    Auswaehlen(selection);
    return 0;
}

namespace {

bool ZeigeStichartSpeichern(StichartNamensAbfrage& abfrage) {
    CStichartSpeichernDlg dlg;
    dlg.m_nArt = abfrage.linien ? CStichartSpeichernDlg::kLinien : CStichartSpeichernDlg::kFlaechen;
    dlg.m_Name = abfrage.name;
    dlg.m_Gruppe = abfrage.gruppe;
    if (dlg.DoModal() != IDOK) {
        return false;
    }
    abfrage.name = dlg.m_Name;
    abfrage.gruppe = dlg.m_Gruppe;
    return true;
}

}  // namespace

void InstallStichartSpeichernDialog() {
    SetStichartNamensDialog(&ZeigeStichartSpeichern);
}
