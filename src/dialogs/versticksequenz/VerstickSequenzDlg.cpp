/*
 * Couples a drawing pane, a list of steps and an extent field to one stored profile at a time. The
 * pane owns the points: the list is only a view of them, refilled when the pane reports a change,
 * and saving reads the pane. The kind and the tab index together name the current profile, so each
 * switch saves first, then changes the member, then loads. Selection runs both ways between list
 * and pane, with a flag that stops the list's own updates from going back.
 */
#include "dialogs/versticksequenz/VerstickSequenzDlg.h"

#include <iterator>

#include "dialogs/versticksequenz/VerstickSequenzResources.h"
#include "platform/gdi/Font.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/controls/ControlStyles.h"

IMPLEMENT_DYNAMIC(CVerstickSequenzDlg, CDialog)

BEGIN_MESSAGE_MAP(CVerstickSequenzDlg, CDialog)
ON_COMMAND(IDC_VS_ANSTICKEN, &CVerstickSequenzDlg::OnAnsticken)
ON_COMMAND(IDC_VS_VERSTICKEN, &CVerstickSequenzDlg::OnVersticken)
ON_COMMAND(IDC_VS_EINFUEGEN, &CVerstickSequenzDlg::OnEinfuegen)
ON_COMMAND(IDC_VS_LOESCHEN, &CVerstickSequenzDlg::OnLoeschen)
ON_NOTIFY(TCN_SELCHANGE, IDC_VS_TABS, &CVerstickSequenzDlg::OnTabGewechselt)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_VS_LISTE, &CVerstickSequenzDlg::OnListeGeaendert)
ON_MESSAGE(WM_ZEICHNEN_GEAENDERT, &CVerstickSequenzDlg::OnZeichnenGeaendert)
END_MESSAGE_MAP()

namespace {

constexpr double kMmProEinheit = 0.01;
constexpr DWORD kListenStil = 0x61;  // grid lines, full-row select, one-click activation

}  // namespace

CVerstickSequenzDlg::CVerstickSequenzDlg(CWnd* pParent) : CDialog(IDD_VERSTICK_SEQUENZ, pParent) {
    AddVerstickSequenzResources();
}

void CVerstickSequenzDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VS_TABS, m_Tabs);
    DDX_Control(pDX, IDC_VS_LISTE, m_Liste);
    DDX_Text(pDX, IDC_VS_AUSDEHNUNG, m_nMaxAusdehnung);
    DDX_Radio(pDX, IDC_VS_ANSTICKEN, m_nArt);
}

BOOL CVerstickSequenzDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The base class call has attached m_Tabs and m_Liste through DoDataExchange, so columns and
    // tabs can only be added from here on. The pane must exist before ProfilLaden, which hands it
    // the points.
    SpaltenAnlegen();
    static const char* const kNamen[kProfile] = {"# 1", "# 2", "# 3", "# 4", "# 5",
                                                 "# 6", "# 7", "# 8", "# 9"};
    for (int i = 0; i < kProfile; ++i) {
        m_Tabs.InsertItem(i, kNamen[i]);
    }
    m_Tabs.SetCurSel(m_nProfil);
    ZeichnenAnlegen();
    CVerstickPunktArray referenz;
    CVerstickProfil::SetDefault(referenz);
    m_pZeichnen->SetReferenzPunkte(referenz);
    ProfilLaden();
    EinfuegenZeigen();
    return TRUE;
}

// Column 0 is hidden, the two steps share four tenths each, the unit the rest.
void CVerstickSequenzDlg::SpaltenAnlegen() {
    CRect client;
    m_Liste.GetClientRect(&client);
    // Room for the vertical scroll bar is set aside from the start, so a long list does not push
    // the columns out of view. With v = 200, c is 75 and the unit column gets 50.
    const int v = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
    const int c = (v * 4) / 10 - 5;
    m_Liste.InsertColumn(0, "", LVCFMT_RIGHT, 0);
    m_Liste.InsertColumn(1, "X", LVCFMT_RIGHT, c);
    m_Liste.InsertColumn(2, "Y", LVCFMT_RIGHT, c);
    m_Liste.InsertColumn(3, "", LVCFMT_RIGHT, v - 2 * c);
    m_Liste.SetExtendedStyle(kListenStil);
}

// The pane takes the placeholder button's place and the dialog's font.
void CVerstickSequenzDlg::ZeichnenAnlegen() {
    CWnd* platzhalter = GetDlgItem(IDC_ZEICHNEN_VIEW);
    CRect rahmen;
    // The rectangle comes in screen coordinates, while the pane is placed in the dialog's client
    // area.
    platzhalter->GetWindowRect(&rahmen);
    ScreenToClient(&rahmen);
    m_pZeichnen = new CZeichnenView(this, rahmen);
    LOGFONT lf{};
    if (GetFont() != nullptr) {
        GetFont()->GetLogFont(&lf);
    }
    m_pZeichnen->SetFont(lf);
    // Inserting the pane behind the placeholder gives it that button's position in the tab order
    // as well as on screen.
    m_pZeichnen->SetWindowPos(platzhalter, rahmen.left, rahmen.top, rahmen.Width(), rahmen.Height(),
                              SWP_NOACTIVATE);
    m_pZeichnen->ShowWindow(SW_SHOW);
    platzhalter->ShowWindow(SW_HIDE);
}

void CVerstickSequenzDlg::ProfilLaden() {
    // Profiles are numbered from 1 and tabs from 0, so the first tab is profile 1.
    const CVerstickProfil profil(m_nArt == Versticken, m_nProfil + 1);
    CVerstickPunktArray punkte;
    profil.Load(punkte);
    m_nMaxAusdehnung = profil.GetMaxHoehe();
    // The pane gets the points before the list is filled, because ListeFuellen asks it for the
    // selection.
    m_pZeichnen->SetSequenzPunkte(punkte, m_nArt == Versticken);
    ListeFuellen(punkte);
    SetDlgItemInt(IDC_VS_AUSDEHNUNG, UINT(m_nMaxAusdehnung), TRUE);
    EinfuegenZeigen();
}

// Writes to the profile named by m_nArt and m_nProfil, so it must run while both still describe
// what is on screen.
void CVerstickSequenzDlg::ProfilSpeichern() {
    const CVerstickProfil profil(m_nArt == Versticken, m_nProfil + 1);
    CVerstickPunktArray punkte;
    m_pZeichnen->GetSequenzPunkte(punkte);
    profil.Save(punkte);
    // Taken as typed: an empty field saves 0.
    m_nMaxAusdehnung = int(GetDlgItemInt(IDC_VS_AUSDEHNUNG, nullptr, TRUE));
    profil.SetMaxHoehe(m_nMaxAusdehnung);
}

void CVerstickSequenzDlg::ListeFuellen(const CVerstickPunktArray& punkte) {
    // While this is set, OnListeGeaendert ignores the selection changes made below; otherwise
    // refilling the list would alter the selection in the pane.
    m_bListeFuellen = true;
    for (int i = m_Liste.GetNextItem(-1, LVNI_SELECTED); i >= 0;
         i = m_Liste.GetNextItem(i, LVNI_SELECTED)) {
        m_Liste.SetItemState(i, 0, LVIS_SELECTED);
    }
    const int n = int(punkte.GetSize());
    // Starting from the first point itself makes row 0 read 0.0 and 0.0. Later rows show the step
    // from the point before: (0, 0) followed by (150, -80) gives 1.5 and -0.8. An empty array
    // skips the loop, and all rows are removed.
    CPoint vorher = n > 0 ? punkte[0] : CPoint();
    CString text;
    for (int i = 0; i < n; ++i) {
        // Existing rows are reused and only missing ones added; surplus rows are deleted from the
        // end afterwards.
        if (i >= m_Liste.GetItemCount()) {
            m_Liste.InsertItem(i, "");
        }
        text.Format("%.1f", (punkte[i].x - vorher.x) * kMmProEinheit);
        m_Liste.SetItemText(i, 1, text);
        text.Format("%.1f", (punkte[i].y - vorher.y) * kMmProEinheit);
        m_Liste.SetItemText(i, 2, text);
        m_Liste.SetItemText(i, 3, "mm");
        vorher = punkte[i];
    }
    while (m_Liste.GetItemCount() > n) {
        m_Liste.DeleteItem(m_Liste.GetItemCount() - 1);
    }
    const int gewaehlt = m_pZeichnen->GetSelektion();
    // The pane may have no selection, or an index beyond the points passed in; then no row is
    // selected.
    if (gewaehlt >= 0 && gewaehlt < n) {
        m_Liste.SetItemState(gewaehlt, LVIS_SELECTED, LVIS_SELECTED);
    }
    m_bListeFuellen = false;
}

void CVerstickSequenzDlg::EinfuegenZeigen() {
    CheckDlgButton(IDC_VS_EINFUEGEN, m_pZeichnen->IsEinfuegen() ? BST_CHECKED : BST_UNCHECKED);
}

void CVerstickSequenzDlg::OnAnsticken() {
    ProfilSpeichern();
    m_nArt = Ansticken;
    ProfilLaden();
}

void CVerstickSequenzDlg::OnVersticken() {
    ProfilSpeichern();
    m_nArt = Versticken;
    ProfilLaden();
}

void CVerstickSequenzDlg::OnTabGewechselt(NMHDR*, LRESULT* pResult) {
    ProfilSpeichern();
    // The control already reports the new tab at this point, while m_nProfil still held the old
    // one for the save above.
    m_nProfil = m_Tabs.GetCurSel();
    ProfilLaden();
    *pResult = 0;
}

void CVerstickSequenzDlg::OnEinfuegen() {
    m_pZeichnen->ToggleEinfuegen();
    EinfuegenZeigen();
}

void CVerstickSequenzDlg::OnLoeschen() {
    // The list is left alone here; it is refilled in OnZeichnenGeaendert.
    m_pZeichnen->DeleteSelektion();
}

LRESULT CVerstickSequenzDlg::OnZeichnenGeaendert(WPARAM wParam, LPARAM) {
    // The pointer stays null until the pane's constructor has returned, so a message arriving
    // before that is dropped.
    if (wParam == IDC_ZEICHNEN_VIEW && m_pZeichnen != nullptr) {
        CVerstickPunktArray punkte;
        m_pZeichnen->GetSequenzPunkte(punkte);
        ListeFuellen(punkte);
    }
    return 0;
}

void CVerstickSequenzDlg::OnListeGeaendert(NMHDR* pNMHDR, LRESULT* pResult) {
    const NMLISTVIEW* aenderung = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    // The notification also comes for rows that lose the selection or change their text; only a
    // newly selected row is passed on.
    if (!m_bListeFuellen && (aenderung->uNewState & LVIS_SELECTED) != 0) {
        m_pZeichnen->SetSelektion(aenderung->iItem);
    }
    *pResult = 0;
}

void CVerstickSequenzDlg::OnOK() {
    // The kind follows the radio handlers; the extent is read as typed, so
    // an empty field saves 0 instead of bringing the integer message.
    m_nArt = IsDlgButtonChecked(IDC_VS_VERSTICKEN) == BST_CHECKED ? Versticken : Ansticken;
    // Must follow the line above, since m_nArt decides which of the two profile sets is written.
    ProfilSpeichern();
    EndDialog(IDOK);
}
