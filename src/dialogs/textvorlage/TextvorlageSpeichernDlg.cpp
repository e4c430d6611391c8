// The text template dialogs.

#include "dialogs/textvorlage/TextvorlageSpeichernDlg.h"

#include <vector>

#include "dialogs/textvorlage/TextVorlagenKatalog.h"
#include "model/blocks/text/TextController.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "shell/helpers/FileNames.h"
#include "shell/helpers/StringHelpers.h"

// Runs the dialogs that save, delete and rename text templates and choose the standard one.
// Deleting, renaming and setting the standard act on the catalogue at once, while saving only ends
// the dialog with IDC_TV_SPEICHERN and is carried out by FuehreTextvorlageSpeichern. The list box
// is the working state: its selected indices are turned back into template names by removing the
// standard marker, and FuelleListe rebuilds it after a change. The width and display settings are
// stored during the data exchange.
IMPLEMENT_DYNAMIC(CTextvorlageUmbenennenDlg, CDialog)
IMPLEMENT_DYNAMIC(CTextvorlageSpeichernDlg, CDialog)

BEGIN_MESSAGE_MAP(CTextvorlageSpeichernDlg, CDialog)
ON_COMMAND(IDC_TV_SPEICHERN, &CTextvorlageSpeichernDlg::OnSpeichern)
ON_COMMAND(IDC_TV_SCHLIESSEN, &CTextvorlageSpeichernDlg::OnSchliessen)
ON_COMMAND(IDC_TV_LOESCHEN, &CTextvorlageSpeichernDlg::OnLoeschen)
ON_COMMAND(IDC_TV_UMBENENNEN, &CTextvorlageSpeichernDlg::OnUmbenennen)
ON_COMMAND(IDC_TV_STANDARD, &CTextvorlageSpeichernDlg::OnStandard)
ON_CONTROL(LBN_DBLCLK, IDC_TV_LISTE, &CTextvorlageSpeichernDlg::OnDoppelklick)
END_MESSAGE_MAP()

namespace {

// The string with the template's name put in.
CString Text(UINT id, const CString& name) {
    // The loaded string serves as the format, so each id passed here has to name a text with
    // exactly one %s.
    CString out;
    FormatString(out, LPCSTR(LoadResourceString(id)), LPCSTR(name));
    return out;
}

// Strips spaces only; tabs and spaces inside the name stay.
void OhneRandBlanks(CString& s) {
    s.TrimLeft(' ');
    s.TrimRight(' ');
}

}  // namespace

// ---- 865 ----------------------------------------------------------------------

CTextvorlageUmbenennenDlg::CTextvorlageUmbenennenDlg(CWnd* parent)
    : CDialog(IDD_TEXTVORLAGE_UMBENENNEN, parent) {
    AddTextvorlageResources();
}

void CTextvorlageUmbenennenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TV_ALTER_NAME, m_strAlt);
    DDX_Text(pDX, IDC_TV_NEUER_NAME, m_strNeu);
    if (pDX->m_bSaveAndValidate) {
        // Trimming happens while reading, so OnOK already compares the trimmed name: "Brief "
        // typed over "Brief" counts as unchanged.
        OhneRandBlanks(m_strNeu);
    }
}

void CTextvorlageUmbenennenDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // The unchanged name is let through although it exists, because it is the template being
    // renamed. The caller then sees both names equal and does nothing.
    if (m_strNeu != m_strAlt && TextVorlageExists(m_strNeu)) {
        AfxMessageBox(Text(IDS_TV_UMBENENNEN_BELEGT, m_strNeu), MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDOK);
}

// ---- 864 ----------------------------------------------------------------------

CTextvorlageSpeichernDlg::CTextvorlageSpeichernDlg(CWnd* parent)
    : CDialog(IDD_TEXTVORLAGE_SPEICHERN, parent),
      m_nVorlagenBreite(GetFormatvorlageBreite()),
      m_nSchriftBreite(GetSchriftartBreite()),
      m_bAnzeigen(IsFormatvorlageVerwenden() ? 1 : 0) {
    AddTextvorlageResources();
}

BOOL CTextvorlageSpeichernDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Liste.SubclassDlgItem(IDC_TV_LISTE, this);
    CString knopf;
    GetDlgItemText(IDC_TV_STANDARD, knopf);
    // The marker is built from the button's own caption, giving "  [Standard]", and has to be
    // ready before FuelleListe, which appends it to the standard template's entry.
    m_strMarker = CString("  [") + knopf + "]";
    FuelleListe();
    return TRUE;
}

void CTextvorlageSpeichernDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TV_BREITE_VORLAGE, m_nVorlagenBreite);
    DDV_MinMaxInt(pDX, m_nVorlagenBreite, kTvBreiteMin, kTvBreiteMax);
    DDX_Text(pDX, IDC_TV_BREITE_SCHRIFT, m_nSchriftBreite);
    DDV_MinMaxInt(pDX, m_nSchriftBreite, kTvBreiteMin, kTvBreiteMax);
    DDX_Text(pDX, IDC_TV_NAME, m_strName);
    DDX_Check(pDX, IDC_TV_ANZEIGEN, m_bAnzeigen);
    if (pDX->m_bSaveAndValidate) {
        // Each setter writes only a changed value; every one is asked.
        const bool a = SetFormatvorlageBreite(m_nVorlagenBreite);
        const bool b = SetSchriftartBreite(m_nSchriftBreite);
        const bool c = SetFormatvorlageVerwenden(m_bAnzeigen != 0);
        // The flag is only ever set here, never cleared, so a later exchange that finds nothing
        // new does not hide an earlier change. FuehreTextvorlageSpeichern returns it to its
        // caller.
        if (a || b || c) {
            m_bEinstellungenGeaendert = 1;
        }
    }
}

// Rebuilds the whole list from the catalogue. This drops the selection and makes indices taken
// earlier worthless, so handlers call it after their loops.
void CTextvorlageSpeichernDlg::FuelleListe() {
    CStringList names;
    GetTextVorlagenNamen(names);
    const CString standard = GetStandardVorlage();
    m_Liste.ResetContent();
    for (POSITION pos = names.GetHeadPosition(); pos != nullptr;) {
        const CString name = names.GetNext(pos);
        m_Liste.AddString(name == standard ? name + m_strMarker : name);
    }
}

// Reverses what FuelleListe does to the standard entry: "Brief  [Standard]" gives "Brief". The
// catalogue functions need this plain name.
CString CTextvorlageSpeichernDlg::EintragsName(int index) const {
    CString text;
    m_Liste.GetText(index, text);
    if (!m_strMarker.IsEmpty()) {
        text.Replace(m_strMarker, "");
    }
    return text;
}

std::vector<int> CTextvorlageSpeichernDlg::Ausgewaehlte() const {
    // The count can be negative, as LB_ERR is -1, so it is raised to 0 before it sizes the vector.
    // An empty result means that nothing is selected.
    const int n = m_Liste.GetSelCount();
    std::vector<int> indizes(size_t(n > 0 ? n : 0));
    if (n > 0) {
        m_Liste.GetSelItems(n, indizes.data());
    }
    return indizes;
}

void CTextvorlageSpeichernDlg::OnSpeichern() {
    if (!UpdateData(TRUE) || m_strName.IsEmpty()) {
        return;
    }
    OhneRandBlanks(m_strName);
    unsigned pos = 0;
    int next = 0;
    // Both tests have to pass. The range in pos and next goes to EM_SETSEL to mark part of the
    // name, and the dialog stays open for another try.
    if (!IsValidFileName(m_strName, &pos, &next) || !IsTextVorlagenName(m_strName)) {
        AfxMessageBox(IDS_TV_UNGUELTIG);
        if (CWnd* edit = GetDlgItem(IDC_TV_NAME)) {
            ::SendMessage(edit->m_hWnd, EM_SETSEL, WPARAM(pos), LPARAM(next));
            GotoDlgCtrl(edit);
        }
        return;
    }
    if (TextVorlageExists(m_strName) &&
        AfxMessageBox(Text(IDS_TV_UEBERSCHREIBEN, m_strName), MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    // Nothing is written to the catalogue here; the return code tells FuehreTextvorlageSpeichern
    // to save under m_strName.
    EndDialog(IDC_TV_SPEICHERN);
}

void CTextvorlageSpeichernDlg::OnSchliessen() {
    // Closing reads the fields too, so changed widths and the display setting are stored, and a
    // refused entry keeps the dialog open.
    if (UpdateData(TRUE)) {
        EndDialog(IDC_TV_SCHLIESSEN);
    }
}

void CTextvorlageSpeichernDlg::OnLoeschen() {
    const std::vector<int> indizes = Ausgewaehlte();
    bool geloescht = false;
    // The entries stay in the list box until the loop is over, so the collected indices keep
    // matching their names. Each template is confirmed separately, and a No skips just that one.
    for (auto it = indizes.rbegin(); it != indizes.rend(); ++it) {
        const CString name = EintragsName(*it);
        if (AfxMessageBox(Text(IDS_TV_LOESCHEN, name), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            DeleteTextVorlage(name);
            geloescht = true;
        }
    }
    if (geloescht) {
        FuelleListe();
    }
}

void CTextvorlageSpeichernDlg::OnUmbenennen() {
    const std::vector<int> indizes = Ausgewaehlte();
    CTextvorlageUmbenennenDlg dlg(this);
    bool umbenannt = false;
    for (int index : indizes) {
        const CString name = EintragsName(index);
        // One dialog object serves all selected entries, so both names are set afresh before each
        // DoModal.
        dlg.m_strAlt = name;
        dlg.m_strNeu = name;
        if (dlg.DoModal() != IDOK || dlg.m_strNeu == name || !RenameTextVorlage(name, dlg.m_strNeu)) {
            continue;
        }
        umbenannt = true;
        // The standard template is remembered by name and has to follow the rename, or it would go
        // on naming a template that no longer exists.
        if (GetStandardVorlage() == name) {
            SetStandardVorlage(dlg.m_strNeu);
        }
    }
    if (umbenannt) {
        FuelleListe();
    }
}

void CTextvorlageSpeichernDlg::OnStandard() {
    const std::vector<int> indizes = Ausgewaehlte();
    // There can be one standard template, so an empty or multiple selection is ignored.
    if (indizes.size() != 1) {
        return;
    }
    SetStandardVorlage(EintragsName(indizes.front()));
    FuelleListe();
}

void CTextvorlageSpeichernDlg::OnDoppelklick() {
    const int index = m_Liste.GetCaretIndex();
    if (index < 0) {
        return;
    }
    // Clicks toggle entries in this kind of list, so the double-clicked entry may end up
    // unselected. Clearing all entries and selecting the caret entry gives a definite state that
    // matches the name edit.
    for (int i = 0; i < m_Liste.GetCount(); ++i) {
        m_Liste.SetSel(i, FALSE);
    }
    m_Liste.SetSel(index, TRUE);
    SetDlgItemText(IDC_TV_NAME, EintragsName(index));
}

// ---- the command -------------------------------------------------------------------

bool FuehreTextvorlageSpeichern(CTextController& controller, CWnd* parent) {
    CTextvorlageSpeichernDlg dlg(parent);
    controller.GetVorlagenName(dlg.m_strName);
    if (dlg.DoModal() == IDC_TV_SPEICHERN) {
        controller.PrepareParaSaetze();
        CTextVorlage vorlage(controller.GetVorlage());
        // The controller takes over the template, with its new name, only after saving succeeded;
        // otherwise it keeps its old one.
        if (vorlage.Speichern(dlg.m_strName)) {
            vorlage.m_sName = dlg.m_strName;
            controller.SetVorlage(vorlage);
        }
    }
    // Runs whatever button ended the dialog, because deletions and renames have already taken
    // effect by then.
    SetTextVorlagenGeaendert();
    return dlg.m_bEinstellungenGeaendert != 0;
}
