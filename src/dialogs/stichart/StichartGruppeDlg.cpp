/*
 * Edits the group list in memory and writes it back as a whole. OnInitDialog loads the groups
 * together with the stitch types of each one; insert, delete and rename change these copies, and
 * OnOK stores the groups and then each group's types under its current name. A row of the list
 * box, an entry of m_Gruppen and the elements of m_Namen and m_Parameter belong together by index,
 * so a change to one must be made to all.
 */
#include "dialogs/stichart/StichartGruppeDlg.h"

#include "dialogs/stichart/StichartResources.h"
#include "dialogs/stichart/StichartSpeichernDlg.h"
#include "dialogs/stichart/UmbenennenDlg.h"
#include "parameters/StichartBibliothek.h"
#include "platform/ui/dialogs/DataExchange.h"

BEGIN_MESSAGE_MAP(CStichartGruppeDlg, CDialog)
ON_COMMAND(IDC_SG_EINFUEGEN, &CStichartGruppeDlg::OnEinfuegen)
ON_COMMAND(IDC_ST_LOESCHEN, &CStichartGruppeDlg::OnLoeschen)
ON_COMMAND(IDC_ST_UMBENENNEN, &CStichartGruppeDlg::OnUmbenennen)
END_MESSAGE_MAP()

CStichartGruppeDlg::CStichartGruppeDlg(CWnd* parent) : CDialog(IDD_STICHART_GRUPPE, parent) {
    AddStichartResources();
}

void CStichartGruppeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SG_LISTE, m_Liste);
    DDX_Text(pDX, IDC_SG_NAME, m_NeuerName);
}

BOOL CStichartGruppeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const int art = StichartBibliotheksArt(m_nArt);
    LoadStichartGruppen(m_Gruppen, StichartFlaechen(m_nArt), true, nullptr);
    m_Liste.ResetContent();
    m_Namen.clear();
    m_Parameter.clear();
    for (POSITION pos = m_Gruppen.GetHeadPosition(); pos != nullptr;) {
        const CString& gruppe = m_Gruppen.GetNext(pos);
        m_Liste.AddString(gruppe);
        auto namen = std::make_unique<CStringList>();
        auto parameter = std::make_unique<CStringList>();
        // The types are loaded by the name the group has now. From here on they are tied to it by
        // index, so that a renamed group still finds its own types in OnOK.
        LoadStichartListe(*namen, OhneStichartPrefix(gruppe), art, parameter.get(), nullptr);
        m_Namen.push_back(std::move(namen));
        m_Parameter.push_back(std::move(parameter));
    }
    CenterWindow();
    return TRUE;
}

void CStichartGruppeDlg::ListeFuellen() {
    m_Liste.ResetContent();
    for (POSITION pos = m_Gruppen.GetHeadPosition(); pos != nullptr;) {
        m_Liste.AddString(m_Gruppen.GetNext(pos));
    }
}

void CStichartGruppeDlg::OnEinfuegen() {
    if (!UpdateData(TRUE) || m_NeuerName.IsEmpty()) {
        return;
    }
    for (POSITION pos = m_Gruppen.GetHeadPosition(); pos != nullptr;) {
        // Names are compared without their keys; a name that is already present is ignored without
        // a message.
        if (OhneStichartPrefix(m_Gruppen.GetNext(pos)) == m_NeuerName) {
            return;
        }
    }
    const CString eintrag = StichartPrefix(int(m_Gruppen.GetCount()) + 1) + m_NeuerName;
    m_Gruppen.AddTail(eintrag);
    // A new group gets empty lists rather than null pointers, because OnOK dereferences both
    // elements for each group.
    m_Namen.push_back(std::make_unique<CStringList>());
    m_Parameter.push_back(std::make_unique<CStringList>());
    m_Liste.AddString(eintrag);
}

void CStichartGruppeDlg::OnLoeschen() {
    const std::vector<int> selection = m_Liste.GetSelection();
    if (selection.empty()) {
        return;
    }
    // Deleting from the back keeps the remaining indices valid, given that the selection is in
    // ascending order: with rows 1 and 3 selected, removing row 1 first would move row 3 to 2.
    for (auto it = selection.rbegin(); it != selection.rend(); ++it) {
        const POSITION pos = m_Gruppen.FindIndex(*it);
        if (pos == nullptr || size_t(*it) >= m_Namen.size()) {
            continue;
        }
        m_Gruppen.RemoveAt(pos);
        m_Namen.erase(m_Namen.begin() + *it);
        m_Parameter.erase(m_Parameter.begin() + *it);
    }
    ListeFuellen();
}

void CStichartGruppeDlg::OnUmbenennen() {
    const std::vector<int> selection = m_Liste.GetSelection();
    if (UmbenennenEintraege(this, selection, m_Gruppen)) {
        ListeFuellen();
    }
    // Refilling the list drops its selection, so the same rows are selected again; renaming does
    // not move entries.
    for (int index : selection) {
        m_Liste.SetSel(index, TRUE);
    }
}

void CStichartGruppeDlg::OnOK() {
    const bool flaechen = StichartFlaechen(m_nArt);
    const int art = StichartBibliotheksArt(m_nArt);
    SaveStichartGruppen(m_Gruppen, flaechen, nullptr);
    size_t i = 0;
    // GetNext in the body advances pos while the loop header advances i, which keeps group and
    // lists in step.
    for (POSITION pos = m_Gruppen.GetHeadPosition(); pos != nullptr && i < m_Namen.size(); ++i) {
        SaveStichartListe(*m_Namen[i], OhneStichartPrefix(m_Gruppen.GetNext(pos)), art,
                          *m_Parameter[i], nullptr);
    }
    CDialog::OnOK();
}

void CStichartGruppeDlg::PostNcDestroy() {
    m_Namen.clear();
    m_Parameter.clear();
    CDialog::PostNcDestroy();
}
