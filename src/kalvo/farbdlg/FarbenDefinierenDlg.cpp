/*
 * Edits a named colour table: entries are inserted, deleted, recoloured from the editor and
 * renumbered in place. These changes touch only the list, and SetzeGeaendert keeps the changed
 * flag and the save button in step. Speichere is the way to the file for the save button, for the
 * question before another table is chosen and for the question on OK; it clears the flag only
 * after success. While m_bEditiert is set, the number edit lies over row m_item, and its loss of
 * focus writes the number back.
 */
#include "kalvo/farbdlg/FarbenDefinierenDlg.h"

#include <algorithm>
#include <cctype>

#include "common/Farbmodell.h"
#include "kalvo/farbdlg/FarbDlgTexte.h"
#include "kalvo/farben/FarbTabelle.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"

namespace {

constexpr int kZeilen = 20;        // the table's items: 1/20 of its height
constexpr int kNummerBreite = 35;  // the in-place number edit
constexpr int kNummerZeichen = 4;
constexpr int kMaxNummer = 9999;
constexpr BYTE kGrau = 128;  // the editor's start: value 128, no hue

bool Gleich(const CString& a, const CString& b) {
    return a.CompareNoCase(b) == 0;
}

char Gross(char c) {
    // The cast keeps letters above 127, such as umlauts, from reaching toupper as negative
    // numbers, for which it is undefined.
    return char(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

BEGIN_MESSAGE_MAP(CFarbenDefinierenDlg, CFarbEditorDlg)
ON_COMMAND(IDC_FD_EINFUEGEN, &CFarbenDefinierenDlg::OnEinfuegen)
ON_COMMAND(IDC_FD_LOESCHEN, &CFarbenDefinierenDlg::OnLoeschen)
ON_COMMAND(IDC_FD_NEU, &CFarbenDefinierenDlg::OnNeu)
ON_COMMAND(IDC_FD_EINTRAGEN, &CFarbenDefinierenDlg::OnEintragen)
ON_COMMAND(IDC_FD_SPEICHERN, &CFarbenDefinierenDlg::OnSpeichern)
ON_CONTROL(CBN_SELCHANGE, IDC_FD_NAME, &CFarbenDefinierenDlg::OnNameGewaehlt)
ON_CONTROL(CBN_EDITCHANGE, IDC_FD_NAME, &CFarbenDefinierenDlg::OnNameGetippt)
ON_CONTROL(LBN_DBLCLK, IDC_FD_TABELLE, &CFarbenDefinierenDlg::OnTabelleDoppelklick)
ON_CONTROL(EN_KILLFOCUS, IDC_FD_NUMMER, &CFarbenDefinierenDlg::OnNummerVerlassen)
ON_MESSAGE(WM_CHARTOITEM, &CFarbenDefinierenDlg::OnCharToItem)
ON_WM_CHAR()
END_MESSAGE_MAP()

CFarbenDefinierenDlg::CFarbenDefinierenDlg(UINT vorlage, CWnd* parent)
    : CFarbEditorDlg(vorlage, parent), m_sprache(int(vorlage) - int(IDD_FARBEN_DEFINIEREN)) {
    farbdlg::AddResources();
}

CString CFarbenDefinierenDlg::Titel() const {
    CString titel;
    GetWindowText(titel);
    return titel;
}

int CFarbenDefinierenDlg::Frage(UINT text, UINT typ) {
    return MessageBox(farbdlg::Text(text, m_sprache), Titel(), typ);
}

BOOL CFarbenDefinierenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    farbdlg::ZentriereAufSchirm(*this);
    m_Namen.SubclassDlgItem(IDC_FD_NAME, this);
    m_Tabelle.SubclassDlgItem(IDC_FD_TABELLE, this);
    m_Nummer.SubclassDlgItem(IDC_FD_NUMMER, this);
    m_Nummer.SetBereich(0, kMaxNummer);
    m_Editor.Verbinde(this);
    FuelleNamen();
    // The names must be in the box by now: without a preset name its first entry is opened. With
    // no tables at all the name stays empty.
    if (m_strName.IsEmpty() && m_Namen.GetCount() > 0) {
        m_Namen.GetLBText(0, m_strName);
    }
    m_Namen.SetWindowText(m_strName);
    LadeTabelle();
    m_Editor.Setze(CHSV(0, 0, kGrau).ToRGB());
    // Passes the flag its own value, just to bring the save button in line with it.
    SetzeGeaendert(m_bGeaendert);
    return TRUE;
}

void CFarbenDefinierenDlg::FuelleNamen() {
    farbdlg::FuelleTabellenNamen(m_Namen);
}

void CFarbenDefinierenDlg::LadeTabelle() {
    // A copy, because loading normalises the name in place and m_strName is to keep the form shown
    // in the box.
    CString name = m_strName;
    m_Tabelle.LadeTabelle(name);
    m_Tabelle.Layout(kZeilen);
    m_Tabelle.SetCurSel(0);
}

void CFarbenDefinierenDlg::SetzeGeaendert(bool geaendert) {
    m_bGeaendert = geaendert;
    GetDlgItem(IDC_FD_SPEICHERN)->EnableWindow(geaendert ? TRUE : FALSE);
}

void CFarbenDefinierenDlg::NeuerEintrag(int position) {
    // InsertString puts the row exactly at the position and does not sort; the index it returns is
    // the one to use from here on.
    const int i = m_Tabelle.InsertString(position, "0000");
    m_Tabelle.SetItemData(i, m_Editor.HsvFarbe());
    m_Tabelle.SetCurSel(i);
    SetzeGeaendert(true);
}

void CFarbenDefinierenDlg::OnEinfuegen() {
    const int i = m_Tabelle.GetCurSel();
    // Behind the selected row, or first when none is selected.
    NeuerEintrag(i < 0 ? 0 : i + 1);
}

void CFarbenDefinierenDlg::OnLoeschen() {
    const int i = m_Tabelle.GetCurSel();
    if (i < 0) {
        return;
    }
    m_Tabelle.DeleteString(UINT(i));
    // The selection moves to the entry that followed. After deleting row 9 of 10 it is min(9, 8) =
    // 8, and in an emptied list -1, which means no selection.
    m_Tabelle.SetCurSel(std::min(i, m_Tabelle.GetCount() - 1));
    SetzeGeaendert(true);
}

void CFarbenDefinierenDlg::OnNeu() {
    m_Tabelle.ResetContent();
    NeuerEintrag(0);
}

void CFarbenDefinierenDlg::OnEintragen() {
    m_Tabelle.SetzeFarbe(m_Editor.HsvFarbe());
    SetzeGeaendert(true);
}

void CFarbenDefinierenDlg::OnTabelleDoppelklick() {
    BeginneNummer();
}

void CFarbenDefinierenDlg::BeginneNummer() {
    const int i = m_Tabelle.GetCurSel();
    if (i < 0) {
        return;
    }
    CRect item;
    m_Tabelle.GetItemRect(i, &item);
    // The edit ends at the middle of the item: for an item from 0 to 100 it covers 15 to 50.
    const int x = item.left + item.Width() / 2 - kNummerBreite;
    CRect ort(x, item.top + 1, x + kNummerBreite, item.top + 1 + item.Height());
    // The edit is placed in the dialog's coordinates, the item's rectangle is in the list's.
    m_Tabelle.MapWindowPoints(this, &ort);
    CString text;
    m_Tabelle.GetText(i, text);
    m_item = i;
    m_Nummer.MoveWindow(&ort);
    m_Nummer.ShowWindow(SW_SHOW);
    m_Nummer.EnableWindow(TRUE);
    m_Nummer.LimitText(kNummerZeichen);
    // Without this flag BeendeNummer does nothing, so it is set before the edit gets the focus it
    // may lose again.
    m_bEditiert = true;
    m_Nummer.SetFocus();
    m_Nummer.SetWindowText(text);
    m_Nummer.SetSel(0, -1);
    // No row is selected while the number is typed; BeendeNummer finds the row through m_item and
    // selects it again.
    m_Tabelle.SetCurSel(-1);
}

void CFarbenDefinierenDlg::OnNummerVerlassen() {
    BeendeNummer();
}

void CFarbenDefinierenDlg::BeendeNummer() {
    if (!m_bEditiert) {
        return;
    }
    // Cleared first: hiding the edit can take its focus and call this method again, which then
    // returns at once.
    m_bEditiert = false;
    if (m_item >= 0 && m_item < m_Tabelle.GetCount()) {
        CString text;
        m_Nummer.GetWindowText(text);
        // A list box cannot change an item's text, so the row is deleted and inserted anew. Its
        // colour is fetched before, as it goes with the row.
        const DWORD_PTR farbe = m_Tabelle.GetItemData(m_item);
        m_Tabelle.DeleteString(UINT(m_item));
        m_Tabelle.InsertString(m_item, text);
        m_Tabelle.SetItemData(m_item, farbe);
        m_Tabelle.SetCurSel(m_item);
        SetzeGeaendert(true);
    }
    m_Nummer.ShowWindow(SW_HIDE);
    m_Nummer.EnableWindow(FALSE);
}

// The answer -2 tells the list that the key is dealt with, -1 leaves it to the list's standard
// handling. Keys of other lists get -1.
LRESULT CFarbenDefinierenDlg::OnCharToItem(WPARAM wParam, LPARAM lParam) {
    if (HWND(lParam) != m_Tabelle.m_hWnd) {
        return -1;
    }
    const UINT zeichen = LOWORD(DWORD(wParam));
    if (zeichen == ' ') {
        BeginneNummer();
        return -2;
    }
    if (zeichen == 'C' || zeichen == 'c') {
        if (m_Tabelle.GetCurSel() >= 0) {
            m_Editor.Setze(m_Tabelle.GetFarbe());
        }
        return -2;
    }
    return -1;
}

// The number edit reports Enter (its blank) here.
void CFarbenDefinierenDlg::OnChar(UINT nChar, UINT, UINT) {
    if (nChar == '\r' && m_bEditiert) {
        // Moving the focus is enough: the edit's EN_KILLFOCUS leads through OnNummerVerlassen to
        // BeendeNummer.
        m_Tabelle.SetFocus();
    }
}

void CFarbenDefinierenDlg::OnNameGewaehlt() {
    const int i = m_Namen.GetCurSel();
    if (i < 0) {
        return;
    }
    CString neu;
    m_Namen.GetLBText(i, neu);
    if (Gleich(neu, m_strName)) {
        return;  // the table shown already: nothing to ask or load
    }
    if (m_bGeaendert) {
        const int antwort = Frage(IDS_FARB_SPEICHERN_FRAGE, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (antwort == IDCANCEL) {
            m_Namen.SetWindowText(m_strName);
            return;
        }
        if (antwort == IDYES) {
            // Speichere reads the name from the box, so the old name goes back in for the saving
            // and the new one follows only after success. If saving fails, the old table stays
            // open with its changes. The answer No goes straight on to loading and drops them.
            m_Namen.SetWindowText(m_strName);
            if (!Speichere()) {
                return;
            }
            m_Namen.SetWindowText(neu);
        }
    }
    m_strName = neu;
    LadeTabelle();
    SetzeGeaendert(false);
}

// Runs with each change of the typed text. A name without a table leaves the entries standing, so
// they can be saved under a new name, and the flag is set to allow that.
void CFarbenDefinierenDlg::OnNameGetippt() {
    m_Namen.GetWindowText(m_strName);
    LadeTabelle();
    SetzeGeaendert(true);
}

bool CFarbenDefinierenDlg::Speichere() {
    m_Namen.GetWindowText(m_strName);
    if (m_strName.IsEmpty()) {
        return false;
    }
    // A name becomes a file name: one naming a folder is as unusable as one
    // whose first letter another table has.
    bool gleich = false;
    bool buchstabe = false;
    for (int i = 0; i < m_Namen.GetCount(); ++i) {
        CString eintrag;
        m_Namen.GetLBText(i, eintrag);
        gleich = gleich || Gleich(eintrag, m_strName);
        // Needles refer to a table by its letter alone, so two tables must not share one. With
        // "Anker" in the box "Anton" is refused, while "anker" passes as the same table.
        buchstabe = buchstabe || (!eintrag.IsEmpty() && Gross(eintrag[0]) == Gross(m_strName[0]));
    }
    const bool pfad = m_strName.FindOneOf("/\\") >= 0;
    if (pfad || (!gleich && buchstabe)) {
        Frage(IDS_FARB_NAME_UNGUELTIG, MB_OK | MB_ICONQUESTION);
        m_Namen.SetFocus();
        return false;
    }
    CString datei = m_strName;
    farbtabelle::NormalisiereName(datei);
    // This also asks when a table is saved again under its own name, since its file is there.
    if (farbdlg::TabelleExistiert(datei) &&
        MessageBox(farbdlg::Text(IDS_FARB_TABELLE_EXISTIERT, m_sprache), Titel(),
                   MB_YESNO | MB_ICONQUESTION) == IDNO) {
        m_Namen.SetFocus();
        return false;
    }
    if (!m_Tabelle.SpeichereTabelle(m_strName)) {
        return false;
    }
    bool vorhanden = false;
    // Saving has normalised m_strName by now, so the box is searched for that form before the name
    // is added.
    for (int i = 0; i < m_Namen.GetCount() && !vorhanden; ++i) {
        CString eintrag;
        m_Namen.GetLBText(i, eintrag);
        vorhanden = eintrag.GetLength() >= m_strName.GetLength() &&
                    Gleich(eintrag.Left(m_strName.GetLength()), m_strName);
    }
    if (!vorhanden) {
        m_Namen.AddString(m_strName);
    }
    SetzeGeaendert(false);
    return true;
}

void CFarbenDefinierenDlg::OnSpeichern() {
    m_bSpeichernFehlgeschlagen = !Speichere();
}

void CFarbenDefinierenDlg::OnOK() {
    if (m_bEditiert) {
        // The first OK only finishes the number, and the dialog stays open.
        m_Tabelle.SetFocus();  // ends the number typed in place
        return;
    }
    if (m_bGeaendert) {
        const int antwort = Frage(IDS_FARB_TABELLE_FRAGE, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (antwort == IDCANCEL) {
            return;
        }
        // A failed save keeps the dialog open, so the changes are not lost; No closes it without
        // saving.
        if (antwort == IDYES && !Speichere()) {
            return;
        }
    }
    EndDialog(IDOK);
}
