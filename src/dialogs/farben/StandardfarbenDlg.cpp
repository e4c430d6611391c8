/*
 * Lets the user replace needle colours with entries of a colour table file. SetMusterFarben
 * supplies the old colours, TabelleLesen loads the table into m_Standard, and m_Zuordnung records
 * which entry a row takes. The list rows are texts made by ZeilenText, and OnDrawItem parses them
 * back to paint names and colours, so both must agree on the tabs, slashes and newline.
 * Assignments come from a double-click in the table or from a number typed into an edit placed
 * over the row; MusterFuellen must run afterwards to show them.
 */
#include "dialogs/farben/StandardfarbenDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kalvo/Kalvo.h"
#include "model/ProgrammHilfen.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "platform/ui/dialogs/FileDialog.h"
#include "shell/shell/BasisApp.h"

BEGIN_MESSAGE_MAP(CStandardfarbenDlg, CDialog)
ON_COMMAND(IDC_SF_LADEN, &CStandardfarbenDlg::OnLaden)
ON_COMMAND(IDC_SF_BEARBEITEN, &CStandardfarbenDlg::OnBearbeiten)
ON_CONTROL(LBN_DBLCLK, IDC_SF_STANDARD, &CStandardfarbenDlg::OnStandardDoppelklick)
ON_CONTROL(LBN_DBLCLK, IDC_SF_MUSTER, &CStandardfarbenDlg::OnMusterDoppelklick)
ON_CONTROL(EN_KILLFOCUS, IDC_SF_EDIT, &CStandardfarbenDlg::OnEditFokusWeg)
ON_MESSAGE(WM_VKEYTOITEM, &CStandardfarbenDlg::OnVKeyToItem)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr const char* kSektion = "VUQ FARBEN WIN";
constexpr const char* kSchluessel = "StandardUebernehmenFile";
constexpr const char* kStandardDatei = "C:\\VuqStart\\NadelFarbTabelle\\StandardFarben.nft";
constexpr const char* kStandardOrdner = "C:\\VuqStart\\NadelFarbTabelle";
constexpr int kBasisNadeln = 19;  // needles of the basic colour block
constexpr int kNamenBreite = 89;  // the text part of a row
constexpr int kEditLinks = 74;    // the edit from this far left of the row's end
constexpr int kEditRechts = 56;
constexpr int kMaxPfad = 259;

FarbTabellenLeser g_leser = &LoadFarbenEx;
// The library's editor for a needle-colour table file, in the program's
// language.
int BibliotheksEditor(int sprache, HWND owner, char* pfad) {
    return ::StandardfarbenAuswahlEx(unsigned(sprache) & 0xFF, owner, pfad);
}

FarbTabellenEditor g_auswahl = &BibliotheksEditor;

// Finds the six-byte record of entry k, counted from 1. Entries up to 19 lie in the basic block,
// later ones in the extended block: k = 19 starts at byte 116 of basis, k = 20 at byte 12 of
// erweitert.
BYTE* Datensatz(KopfFarbe& basis, KopfFarbeEx& erweitert, int k) {
    return k <= kBasisNadeln ? basis.data() + 2 + 6 * k : erweitert.data() + 12 + 6 * (k - 20);
}

// The number goes low byte first, whatever the machine's own order: 1234 becomes D2 04 in hex.
// Lesen has to mirror this layout.
void Schreiben(BYTE* d, const NadelFarbe& f) {
    d[0] = BYTE(f.nummer & 0xFF);
    d[1] = BYTE(f.nummer >> 8);
    d[2] = BYTE(f.buchstabe);
    d[3] = f.rot;
    d[4] = f.gruen;
    d[5] = f.blau;
}

NadelFarbe Lesen(const BYTE* d) {
    NadelFarbe f;
    f.nummer = uint16_t(d[0] | d[1] << 8);
    f.buchstabe = char(d[2]);
    f.rot = d[3];
    f.gruen = d[4];
    f.blau = d[5];
    return f;
}

// Name, table field and colour of a row text, split at its tabs.
struct Zeilenteile {
    CString name;
    CString feld;
    COLORREF farbe = 0;
};

// Text without a tab becomes the name alone, with colour 0; this also covers the empty right half
// of a row that has no newline.
Zeilenteile Teile(const CString& text) {
    Zeilenteile t;
    const int tab1 = text.Find('\t');
    if (tab1 < 0) {
        t.name = text;
        return t;
    }
    t.name = text.Left(tab1);
    const int tab2 = text.Find('\t', tab1 + 1);
    t.feld = tab2 < 0 ? text.Mid(tab1 + 1) : text.Mid(tab1 + 1, tab2 - tab1 - 1);
    t.farbe = CStandardfarbenDlg::TextFarbe(text);
    return t;
}

// Both texts share one rectangle. DT_VCENTER takes effect only together with DT_SINGLELINE.
void Beschriften(CDC* dc, const Zeilenteile& t, CRect feld) {
    feld.DeflateRect(2, 0);
    dc->DrawText(t.name, &feld, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    dc->DrawText(t.feld, &feld, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

void AddStandardfarbenResources() {
    // LBS_HASSTRINGS makes the owner-drawn lists keep their texts, which OnDrawItem reads back,
    // and LBS_NOTIFY is needed for the double-click messages. Without LBS_SORT the rows stay in
    // insertion order, on which the mapping from row to entry rests.
    const DWORD liste = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    // The title is split after \xFC because the hex escape would otherwise swallow the letters b
    // and e that follow.
    ui::AddDialogResource(
        gdi::ModuleHandle(gdi::kProgramModule), IDD_STANDARDFARBEN,
        {"Standardfarben \xFC" "bernehmen",
         kModal,
         0,
         0,
         420,
         220,
         "System",
         10,
         {{-1, "BUTTON", BS_GROUPBOX, "Musterfarben", 4, 4, 240, 190},
          {-1, "STATIC", SS_LEFT, "alt", 10, 14, 40, 8},
          {-1, "STATIC", SS_LEFT, "neu", 200, 14, 40, 8},
          {IDC_SF_MUSTER, "LISTBOX", liste | LBS_USETABSTOPS | LBS_WANTKEYBOARDINPUT, "", 10, 24, 228, 164},
          {-1, "BUTTON", BS_GROUPBOX, "Standardfarben", 250, 4, 166, 190},
          {IDC_SF_DATEI, "EDIT", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, "", 256, 14, 154, 12},
          {IDC_SF_STANDARD, "LISTBOX", liste, "", 256, 30, 154, 124},
          {IDC_SF_LADEN, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Farbtabelle laden", 256, 158, 154, 14},
          {IDC_SF_BEARBEITEN, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Farbtabelle bearbeiten", 256, 176, 154, 14},
          {IDC_SF_EDIT, "EDIT", ES_AUTOHSCROLL | WS_BORDER, "", 10, 24, 30, 12, 0, true},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "Zuweisen", 300, 200, 54, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 360, 200, 54, 14}}});
}

CStandardfarbenDlg::CStandardfarbenDlg(CWnd* parent) : CDialog(IDD_STANDARDFARBEN, parent) {
    AddStandardfarbenResources();
}

// The reader is shared by all dialogs of this class; null brings back the library function.
void CStandardfarbenDlg::SetTabellenLeser(FarbTabellenLeser leser) { g_leser = leser != nullptr ? leser : &LoadFarbenEx; }

void CStandardfarbenDlg::SetStandardfarbenAuswahl(FarbTabellenEditor auswahl) {
    g_auswahl = auswahl != nullptr ? auswahl : &BibliotheksEditor;
}

// Until a table is read, the new colours equal the old ones.
void CStandardfarbenDlg::SetMusterFarben(const NadelFarbe farben[kEintraege]) {
    for (int i = 0; i < kEintraege; ++i) {
        m_Muster[i] = farben[i];
        m_Standard[i] = farben[i];
    }
    m_nStandardAnzahl = kMaxStandard;
}

// Writes no more than the returned count of entries; the rest of the caller's array keeps its
// content.
int CStandardfarbenDlg::GetStandardFarben(NadelFarbe farben[kEintraege]) const {
    for (int i = 0; i < m_nStandardAnzahl && i < kEintraege; ++i) {
        farben[i] = m_Standard[i];
    }
    return m_nStandardAnzahl;
}

// Entry 5 with letter A, number 12 and pure red gives "N 5\tA 0012\t255/0/0" when the resource
// string is empty or starts with N.
CString CStandardfarbenDlg::ZeilenText(int eintrag, const NadelFarbe& f) {
    const CString nadel = LoadResString(2007);
    const char anfang = nadel.IsEmpty() ? 'N' : nadel[0];
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%c %d\t%c %04d\t%d/%d/%d", anfang, eintrag, f.buchstabe, f.nummer, f.rot,
                  f.gruen, f.blau);
    return buffer;
}

COLORREF CStandardfarbenDlg::TextFarbe(const CString& text) {
    const int tab1 = text.Find('\t');
    const int tab2 = tab1 < 0 ? -1 : text.Find('\t', tab1 + 1);
    if (tab2 < 0) {
        return 0;
    }
    const CString rest = text.Mid(tab2 + 1);
    int teile[3] = {0, 0, 0};
    const char* p = rest;
    // atoi stops at the slash and strchr finds the next part, so "255/128/0" fills 255, 128 and 0.
    // Missing parts stay 0.
    for (int& teil : teile) {
        if (*p == '\0') {
            break;
        }
        teil = std::atoi(p);
        p = std::strchr(p, '/');
        if (p == nullptr) {
            break;
        }
        ++p;
    }
    return RGB(BYTE(teile[0]), BYTE(teile[1]), BYTE(teile[2]));
}

void CStandardfarbenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SF_EDIT, m_edit);
    DDX_Control(pDX, IDC_SF_STANDARD, m_standard);
    DDX_Control(pDX, IDC_SF_MUSTER, m_muster);
}

BOOL CStandardfarbenDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the list and edit members; they cannot be
    // used before it.
    CDialog::OnInitDialog();
    m_standard.SetItemHeight(0, kZeilenHoehe);
    m_muster.SetItemHeight(0, kZeilenHoehe);
    // Filled from the colours already set, because TabelleLesen refills this list only when it
    // gets entries. MusterFuellen follows both, since its rows show the loaded colours.
    StandardFuellen();
    TabelleLesen(::GetProfileString(kSektion, kSchluessel, kStandardDatei).c_str());
    MusterFuellen();
    m_bEditieren = 0;
    m_muster.SetCurSel(0);
    CenterWindow();
    return TRUE;
}

void CStandardfarbenDlg::TabelleLesen(const CString& pfad) {
    if (pfad.IsEmpty()) {
        SetDlgItemText(IDC_SF_DATEI, "");
        return;
    }
    KopfFarbe basis{};
    KopfFarbeEx erweitert{};
    // Both blocks start with the current colours, so entries that the reader leaves untouched keep
    // their values.
    for (int k = 1; k <= kMaxStandard; ++k) {
        Schreiben(Datensatz(basis, erweitert, k), m_Standard[k - 1]);
    }
    const int anzahl = g_leser(&basis, &erweitert, pfad);
    if (anzahl > 0) {
        // The dialog holds entries 1 to 99: a longer table is cut there.
        m_nStandardAnzahl = anzahl < kMaxStandard ? anzahl : kMaxStandard;
        for (int k = 1; k <= m_nStandardAnzahl; ++k) {
            m_Standard[k - 1] = Lesen(Datensatz(basis, erweitert, k));
        }
        StandardFuellen();
    }
    // Also reached when the reader returns 0 or less: colours and list then stay as they were, but
    // the path is kept and its file name shown.
    m_strStandardDatei = pfad;
    const int schraeg = pfad.ReverseFind('\\');
    SetDlgItemText(IDC_SF_DATEI, schraeg < 0 ? pfad : pfad.Mid(schraeg + 1));
}

void CStandardfarbenDlg::StandardFuellen() {
    if (m_standard.m_hWnd == nullptr) {
        return;
    }
    m_standard.ResetContent();
    // Row k - 1 holds entry k; OnStandardDoppelklick relies on this.
    for (int k = 1; k <= m_nStandardAnzahl; ++k) {
        m_standard.AddString(ZeilenText(k, m_Standard[k - 1]));
    }
}

void CStandardfarbenDlg::MusterFuellen() {
    // ResetContent drops the selection, so it is saved here and set again at the end.
    const int auswahl = m_muster.GetCurSel();
    m_muster.ResetContent();
    int nadel = 0;
    int alt = 0;
    int eintrag = 0;
    for (BOOL weiter = m_Zuordnung.Begin(); weiter && m_Zuordnung.GetNext(&nadel, &alt, &eintrag);) {
        // Numbers outside the arrays get a default colour instead of being used as an index.
        const NadelFarbe alteFarbe = alt >= 1 && alt <= kEintraege ? m_Muster[alt - 1] : NadelFarbe{};
        const NadelFarbe neueFarbe = eintrag >= 1 && eintrag <= kEintraege ? m_Standard[eintrag - 1] : NadelFarbe{};
        // The newline separates old from new; EditOeffnen and OnDrawItem split the row there.
        m_muster.AddString(ZeilenText(alt, alteFarbe) + "\n" + ZeilenText(eintrag, neueFarbe));
    }
    m_muster.SetCurSel(auswahl);
}

// An entry outside the table leaves the row as it was.
void CStandardfarbenDlg::Zuweisen(int zeile, int eintrag) {
    if (eintrag < 1 || eintrag > m_nStandardAnzahl) {
        return;
    }
    m_Zuordnung.SetNeedle(zeile, eintrag);
}

void CStandardfarbenDlg::NeueTabelle(const CString& pfad) {
    // The table is read first because MusterFuellen takes the new colours from m_Standard. The
    // path written to the profile is the one OnInitDialog loads the next time.
    TabelleLesen(pfad);
    WriteProfileString(kSektion, kSchluessel, pfad);
    MusterFuellen();
}

void CStandardfarbenDlg::OnLaden() {
    CString start = ::GetProfileString(kSektion, kSchluessel, "").c_str();
    if (start.IsEmpty()) {
        start = kStandardOrdner;
    }
    // OFN_NOCHANGEDIR keeps the program's working directory, whichever folder the user browses to.
    CFileDialog dialog(TRUE, nullptr, start, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       "NFT|*.NFT||", this);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    NeueTabelle(dialog.GetPathName());
}

void CStandardfarbenDlg::OnBearbeiten() {
    if (g_auswahl == nullptr) {
        return;
    }
    char pfad[kMaxPfad + 1] = {};
    // Copies at most 259 characters into a zeroed buffer of 260, so the last byte stays zero. The
    // editor may rewrite the buffer, hence the terminator set again below.
    std::strncpy(pfad, m_strStandardDatei, kMaxPfad);
    const CBasisApp* app = dynamic_cast<CBasisApp*>(AfxGetApp());
    // A result other than 1 leaves the table as it is. Without a CBasisApp, language 1 is passed.
    if (g_auswahl(app != nullptr ? app->GetLanguage() : 1, m_hWnd, pfad) == 1) {
        pfad[kMaxPfad] = '\0';
        NeueTabelle(pfad);
    }
}

void CStandardfarbenDlg::OnStandardDoppelklick() {
    const int links = m_muster.GetCurSel();
    const int rechts = m_standard.GetCurSel();
    if (links < 0 || rechts < 0) {
        return;
    }
    Zuweisen(links, rechts + 1);
    MusterFuellen();
}

void CStandardfarbenDlg::OnMusterDoppelklick() { EditOeffnen(0); }

// Returning -1 lets the list box handle the key itself, -2 tells it that the key is dealt with.
// The digit keys have the codes of their characters, so vk serves as the first digit; keys of the
// numeric keypad have other codes and get -1.
LRESULT CStandardfarbenDlg::OnVKeyToItem(WPARAM wParam, LPARAM lParam) {
    if (HWND(lParam) != m_muster.m_hWnd) {
        return -1;
    }
    const UINT vk = LOWORD(wParam);
    if (vk == VK_RETURN || vk == VK_SPACE) {
        EditOeffnen(0);
    } else if (vk >= '0' && vk <= '9') {
        EditOeffnen(char(vk));
    } else {
        return -1;
    }
    return -2;
}

void CStandardfarbenDlg::EditOeffnen(char ersteZiffer) {
    const int zeile = m_muster.GetCurSel();
    if (zeile < 0) {
        return;
    }
    // Remembered because the selection is cleared below and EditBeenden must find the row again.
    m_nEditZeile = zeile;
    CRect reihe;
    m_muster.GetItemRect(zeile, &reihe);
    // The item rectangle is in the list's client coordinates, the edit's position in the dialog's;
    // the conversion goes by way of the screen.
    m_muster.ClientToScreen(&reihe);
    ScreenToClient(&reihe);
    CString text;
    m_muster.GetText(zeile, text);
    const int zeilenende = text.Find('\n');
    const CString neu = zeilenende < 0 ? CString() : text.Mid(zeilenende + 1);
    const int tab = neu.Find('\t');
    const CString feld = tab < 0 ? neu : neu.Left(tab);
    m_muster.SetCurSel(-1);
    // Gives an edit 74 - 56 = 18 pixels wide, starting 74 pixels before the row's right end.
    m_edit.SetWindowPos(&CWnd::wndTop, reihe.right - kEditLinks, reihe.top, kEditLinks - kEditRechts, reihe.Height(),
                        SWP_SHOWWINDOW);
    // A disabled window cannot take the focus, so this comes before SetFocus.
    m_edit.EnableWindow(TRUE);
    m_edit.SetLimitText(kEditLaenge);
    m_bEditieren = 1;
    if (ersteZiffer != 0) {
        const char eins[2] = {ersteZiffer, '\0'};
        m_edit.SetWindowText(eins);
        m_edit.SetFocus();
        // Puts the caret behind the digit, so that the next one is appended instead of replacing
        // it.
        m_edit.SetSel(1, 1);
        return;
    }
    // Drops the letter and the blank: "N 12" leaves "12". It is then selected as a whole, so
    // typing replaces it.
    m_edit.SetWindowText(feld.GetLength() > 2 ? feld.Mid(2) : CString());
    m_edit.SetFocus();
    m_edit.SetSel(0, -1);
}

void CStandardfarbenDlg::OnEditFokusWeg() { EditBeenden(); }

void CStandardfarbenDlg::EditBeenden() {
    if (!m_bEditieren) {
        return;
    }
    // Cleared first, because hiding or disabling the edit can take its focus away and enter this
    // method again.
    m_bEditieren = 0;
    CString text;
    m_edit.GetWindowText(text);
    int anfang = 0;
    // Skips to the first digit, so "a12" gives 12. Text without digits gives 0 and assigns
    // nothing.
    while (anfang < text.GetLength() && (text[anfang] < '0' || text[anfang] > '9')) {
        ++anfang;
    }
    const int eintrag = std::atoi(static_cast<const char*>(text) + anfang);
    if (eintrag > 0) {
        Zuweisen(m_nEditZeile, eintrag);
        MusterFuellen();
    }
    // Set after MusterFuellen, which would otherwise restore the cleared selection.
    m_muster.SetCurSel(m_nEditZeile);
    m_edit.ShowWindow(SW_HIDE);
    m_edit.EnableWindow(FALSE);
}

// While the number is being typed, Return, "Zuweisen" and "Abbrechen" only
// end the typing.
void CStandardfarbenDlg::OnOK() {
    if (m_bEditieren) {
        // Taking the focus from the edit already ends the typing through OnEditFokusWeg. The
        // direct call then returns at once; it does the work when the edit did not have the focus.
        m_muster.SetFocus();
        EditBeenden();
        return;
    }
    CDialog::OnOK();
}

// A valid number is assigned here too: cancelling during the typing does not discard it.
void CStandardfarbenDlg::OnCancel() {
    if (m_bEditieren) {
        m_muster.SetFocus();
        EditBeenden();
        return;
    }
    CDialog::OnCancel();
}

void CStandardfarbenDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT dis) {
    CListBox* liste = nIDCtl == IDC_SF_STANDARD ? &m_standard : nIDCtl == IDC_SF_MUSTER ? &m_muster : nullptr;
    // itemID is -1 when an empty list box gets the focus.
    if (liste == nullptr || int(dis->itemID) < 0 || int(dis->itemID) >= liste->GetCount()) {
        CDialog::OnDrawItem(nIDCtl, dis);
        return;
    }
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect client;
    liste->GetClientRect(&client);
    CRect reihe;
    reihe.IntersectRect(&dis->rcItem, &client);
    CRect fokus(reihe);
    fokus.DeflateRect(1, 1);
    // A mere focus change just toggles the rectangle: DrawFocusRect works by XOR, so a second call
    // removes the first.
    if ((dis->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0) {
        if ((dis->itemAction & ODA_FOCUS) != 0) {
            dc->DrawFocusRect(&fokus);
        }
        return;
    }
    const bool gewaehlt = (dis->itemState & ODS_SELECTED) != 0;
    const COLORREF grund = gewaehlt ? RGB(0, 0, 0) : RGB(255, 255, 255);
    dc->SetTextColor(gewaehlt ? RGB(255, 255, 255) : RGB(0, 0, 0));
    dc->SetBkMode(TRANSPARENT);
    CString text;
    liste->GetText(int(dis->itemID), text);
    if (liste == &m_standard) {
        const Zeilenteile t = Teile(text);
        const CRect name(reihe.left + 1, reihe.top, reihe.left + kNamenBreite + 1, reihe.bottom);
        dc->FillSolidRect(&name, grund);
        Beschriften(dc, t, name);
        dc->FillSolidRect(CRect(name.right, reihe.top + 1, reihe.right, reihe.bottom), t.farbe);
    } else {
        const int zeilenende = text.Find('\n');
        const Zeilenteile alt = Teile(zeilenende < 0 ? text : text.Left(zeilenende));
        const Zeilenteile neu = Teile(zeilenende < 0 ? CString() : text.Mid(zeilenende + 1));
        // On a row from 0 to 450 the old colour spans 90 to 223 and the new one 227 to 360, with
        // the texts at both ends.
        const int mitte = reihe.left + reihe.Width() / 2;
        dc->FillSolidRect(CRect(reihe.left + 1, reihe.top, reihe.right, reihe.bottom), grund);
        Beschriften(dc, alt, CRect(reihe.left + 1, reihe.top, reihe.left + kNamenBreite + 1, reihe.bottom));
        dc->FillSolidRect(CRect(reihe.left + kNamenBreite + 1, reihe.top, mitte - 2, reihe.bottom), alt.farbe);
        dc->FillSolidRect(CRect(mitte + 2, reihe.top, reihe.right - kNamenBreite - 1, reihe.bottom), neu.farbe);
        Beschriften(dc, neu, CRect(reihe.right - kNamenBreite - 1, reihe.top, reihe.right, reihe.bottom));
    }
    // Drawn last, since the fills above would cover it.
    if ((dis->itemState & ODS_FOCUS) != 0) {
        dc->DrawFocusRect(&fokus);
    }
}
