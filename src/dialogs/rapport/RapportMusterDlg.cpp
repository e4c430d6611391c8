/*
 * Edits a repeat pattern's sequence as an owner-drawn list, with one of three edit controls laid
 * over the cell being changed. DoDataExchange parses m_strFolge into m_Saetze on loading and
 * writes it back on saving; in between, m_Saetze is the data and the list items hold indices into
 * it. A row operation therefore ends the open edit, changes m_Saetze, rebuilds the items with
 * FuelleListe and recounts with Aktualisiere, in that order. m_nEditZelle and m_nEditZeile name
 * the open cell: StarteEdit sets them, BeendeEdit stores the text and clears the cell.
 */
#include "dialogs/rapport/RapportMusterDlg.h"

#include <algorithm>
#include <cstdlib>

#include "controls/ControlNotices.h"
#include "dialogs/verzeichnis/VerzeichnisZeile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "shell/helpers/StringHelpers.h"

IMPLEMENT_DYNAMIC(CRapportMusterDlg, CDialog)
IMPLEMENT_DYNAMIC(CDatensatzKopierenDlg, CDialog)

BEGIN_MESSAGE_MAP(CRapportMusterDlg, CDialog)
ON_COMMAND(IDC_RM_NADELMUSTER, &CRapportMusterDlg::OnNadelmuster)
ON_COMMAND(IDC_RM_WIEDERHOLUNG, &CRapportMusterDlg::OnWiederholung)
ON_COMMAND(IDC_RM_LOESCHEN, &CRapportMusterDlg::OnLoeschen)
ON_COMMAND(IDC_RM_KOPIEREN, &CRapportMusterDlg::OnKopieren)
ON_CONTROL(LBN_SELCHANGE, IDC_RM_LISTE, &CRapportMusterDlg::OnAuswahl)
ON_CONTROL(LBN_DBLCLK, IDC_RM_LISTE, &CRapportMusterDlg::OnDoppelklick)
ON_CONTROL(EN_CHANGE, IDC_RM_NADELANZAHL, &CRapportMusterDlg::OnNadelAnzahl)
ON_MESSAGE(UM_CTRL_ENTER, &CRapportMusterDlg::OnBoxEnter)
ON_MESSAGE(UM_CTRL_FOCUS_LOST, &CRapportMusterDlg::OnBoxVerlassen)
ON_MESSAGE(UM_TAB_STEP, &CRapportMusterDlg::OnBoxTab)
ON_MESSAGE(UM_NAV_ENTER, &CRapportMusterDlg::OnNadelnEnter)
ON_MESSAGE(UM_NAV_FOCUS_LOST, &CRapportMusterDlg::OnNadelnVerlassen)
ON_MESSAGE(UM_NAVIGATE, &CRapportMusterDlg::OnNadelnEnter)
END_MESSAGE_MAP()

namespace {

// The columns of a row as fractions of the item's width.
constexpr int kTeile = 330;
// Left and right edge in 330ths of the item's width. DrawItem and StarteEdit share these values,
// so an editor lies exactly over the text it replaces.
struct Spalte {
    int von;
    int bis;
};
constexpr Spalte kNummer{0, 20};
constexpr Spalte kText{25, 130};
constexpr Spalte kStartSpalte{135, 155};
constexpr Spalte kAnzahlSpalte{180, 200};
constexpr Spalte kTextMal{205, 300};
// Overlaps the repetition columns on purpose of the layout: a row is drawn either as a pattern or
// as a repetition.
constexpr Spalte kNadelnSpalte{25, 270};
constexpr Spalte kSumme{305, 325};
// A double-click right of this fraction edits the count, else the start.
constexpr int kAnzahlAb = 170;
constexpr int kZusatzHoehe = 5;
constexpr int kMaxStellen = 3;
constexpr double kMaxWert = 999;
// Marks the item after the last row. It is no row index, and DrawItem leaves such an item blank,
// so its text "999" is not painted.
constexpr DWORD_PTR kEndItem = DWORD_PTR(-1);
constexpr char kEndText[] = "999";

// Multiplies before dividing, so rounding happens once per edge: with an item 316 wide, the start
// column 135 to 155 becomes 316 * 135 / 330 = 129 to 316 * 155 / 330 = 148.
CRect Feld(const CRect& item, const Spalte& spalte) {
    const int w = item.Width();
    return CRect(item.left + w * spalte.von / kTeile, item.top, item.left + w * spalte.bis / kTeile, item.bottom);
}

// DT_VCENTER needs DT_SINGLELINE to work. DrawText clips to the field, so a long pattern cannot
// run into the column of totals.
void Text(CDC& dc, const CRect& item, const Spalte& spalte, const CString& text, UINT ausrichtung) {
    CRect feld = Feld(item, spalte);
    dc.DrawText(text, -1, &feld, ausrichtung | DT_VCENTER | DT_SINGLELINE);
}

CString Zahl(int wert) {
    CString text;
    FormatString(text, "%d", wert);
    return text;
}

// BeendeEdit reads the '*' back as endless, so a count survives being shown and edited.
CString ZahlOderStern(int wert) {
    return wert == kRapportEndlos ? CString("*") : Zahl(wert);
}

// The needle editor takes '0', '1' and Backspace.
BOOL NurNadeln(UINT ch, UINT, UINT, CKeyNavEdit*) {
    return ch == '0' || ch == '1' || ch == '\b' ? TRUE : FALSE;
}

}  // namespace

// The template is registered at run time, so this has to happen before the dialog's window is
// created.
CRapportMusterDlg::CRapportMusterDlg(CWnd* parent) : CDialog(IDD_RAPPORT_MUSTER, parent) {
    AddRapportResources();
}

void CRapportMusterDlg::CSatzListe::DrawItem(LPDRAWITEMSTRUCT item) {
    if (item == nullptr || item->itemID == UINT(-1) || m_pDlg == nullptr) {
        return;
    }
    CDC* dc = CDC::FromHandle(item->hDC);
    const CItemSchrift schrift(*dc, item->hwndItem);
    CRect zeile(item->rcItem);
    zeile.left += 1;
    if (item->itemAction == ODA_FOCUS) {
        dc->DrawFocusRect(&zeile);
        return;
    }
    const bool markiert = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&zeile, GetSysColor(markiert ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF farbe = dc->SetTextColor(GetSysColor(markiert ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const int modus = dc->SetBkMode(TRANSPARENT);
    const size_t index = size_t(item->itemData);
    // The index is checked as well because a repaint may come after m_Saetze has shrunk and before
    // FuelleListe has rebuilt the items.
    if (item->itemData != kEndItem && index < m_pDlg->m_Saetze.size()) {
        const RapportSatz& satz = m_pDlg->m_Saetze[index];
        Text(*dc, zeile, kNummer, Zahl(satz.nummer), DT_RIGHT);
        if (satz.IstWiederholung()) {
            Text(*dc, zeile, kText, LoadResourceString(IDS_RM_WIEDERHOLEN_AB), DT_LEFT);
            Text(*dc, zeile, kStartSpalte, Zahl(satz.start), DT_RIGHT);
            Text(*dc, zeile, kAnzahlSpalte, ZahlOderStern(satz.anzahl), DT_RIGHT);
            Text(*dc, zeile, kTextMal, LoadResourceString(IDS_RM_MAL_INSGESAMT), DT_LEFT);
        } else {
            Text(*dc, zeile, kNadelnSpalte, satz.nadeln, DT_LEFT);
        }
        Text(*dc, zeile, kSumme, ZahlOderStern(satz.summe), DT_RIGHT);
    }
    dc->SetBkMode(modus);
    dc->SetTextColor(farbe);
    if ((item->itemState & ODS_FOCUS) != 0) {
        CRect innen = zeile;
        innen.DeflateRect(1, 1);
        dc->DrawFocusRect(&innen);
    }
}

// The controls are subclassed before CDialog::OnInitDialog, since that call loads the data through
// DoDataExchange, which already fills m_Liste. DrawItem needs m_pDlg by then, too.
BOOL CRapportMusterDlg::OnInitDialog() {
    m_Liste.m_pDlg = this;
    m_Liste.SubclassDlgItem(IDC_RM_LISTE, this);
    m_Liste.SetItemHeight(0, UINT(m_Liste.GetItemHeight(0) + kZusatzHoehe));
    m_Nadeln.SubclassDlgItem(IDC_RM_NADELN, this);
    m_Nadeln.m_pFilter = &NurNadeln;
    m_Nadeln.m_bOwnNavigation = FALSE;
    m_Start.SubclassDlgItem(IDC_RM_START, this);
    m_Anzahl.SubclassDlgItem(IDC_RM_ANZAHL, this);
    // The limit for the start is provisional: StarteEdit narrows it to the edited row each time.
    m_Start.SetParams(kMaxStellen, 0, 1, kMaxWert, TRUE, FALSE);
    m_Anzahl.SetParams(kMaxStellen, 0, 1, kMaxWert, TRUE, FALSE);
    CenterWindow();
    return CDialog::OnInitDialog();
}

void CRapportMusterDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        // Set before Aktualisiere runs, which reads the needle count from this control and not
        // from m_nNadelAnzahl.
        SetDlgItemText(IDC_RM_NADELANZAHL,
                       m_nNadelAnzahl == kUnbegrenzt ? CString("*") : Zahl(int(m_nNadelAnzahl)));
        m_Saetze = LiesRapportFolge(m_strFolge);
        // Selects the end item, whose index equals the number of rows, so the first new pattern is
        // appended.
        FuelleListe(int(m_Saetze.size()));
        Aktualisiere();
    }
    DDX_Text(pDX, IDC_RM_NAME, m_strName);
    DDX_Text(pDX, IDC_RM_NUMMER, m_nNummer);
    DDV_MinMaxUInt(pDX, m_nNummer, 1000, 65000);
    // The members for count and sequence keep their old values when validation fails. OnOK has
    // closed the cell editor before this, so m_Saetze holds its text.
    if (pDX->m_bSaveAndValidate && !pDX->Failed()) {
        CString anzahl;
        GetDlgItemText(IDC_RM_NADELANZAHL, anzahl);
        m_nNadelAnzahl = anzahl.Find('*') >= 0 ? kUnbegrenzt : WORD(std::atoi(anzahl));
        m_strFolge = SchreibeRapportFolge(m_Saetze);
    }
}

// For two rows the items are "001", "002" and "999", with indices 0 to 2. The item data is the
// row's index, so every insertion or removal in m_Saetze needs a new call.
void CRapportMusterDlg::FuelleListe(int auswahl) {
    m_Liste.ResetContent();
    for (size_t i = 0; i < m_Saetze.size(); ++i) {
        CString text;
        FormatString(text, "%03d", int(m_Saetze[i].nummer));
        m_Liste.SetItemData(m_Liste.AddString(text), DWORD_PTR(i));
    }
    m_Liste.SetItemData(m_Liste.AddString(kEndText), kEndItem);
    m_Liste.SetCurSel(auswahl);
}

// Recounts the rows, then derives the free needles from the last row's running total: a count of
// 24 and a total of 18 leave 6, an endless total leaves 0, and a total above the count gives a
// negative number. The list is invalidated because DrawItem takes the totals from m_Saetze while
// the items themselves stay the same.
void CRapportMusterDlg::Aktualisiere() {
    ZaehleRapportSaetze(m_Saetze);
    CString anzahl;
    GetDlgItemText(IDC_RM_NADELANZAHL, anzahl);
    CString frei;
    if (m_Saetze.empty()) {
        frei = anzahl;
    } else if (anzahl.Find('*') >= 0) {
        frei = "*";
    } else {
        const int summe = m_Saetze.back().summe;
        frei = Zahl(summe == kRapportEndlos ? 0 : std::atoi(anzahl) - summe);
    }
    SetDlgItemText(IDC_RM_FREI, frei);
    AktualisiereKnoepfe();
    m_Liste.Invalidate();
}

// A repetition needs a row before it, hence a selection above 0. The end item counts as a
// selection here; LoescheSatz refuses its index.
void CRapportMusterDlg::AktualisiereKnoepfe() {
    const int auswahl = m_Liste.GetCurSel();
    const bool zeilen = !m_Saetze.empty();
    GetDlgItem(IDC_RM_KOPIEREN)->EnableWindow(zeilen && auswahl >= 0 && !IstVoll());
    GetDlgItem(IDC_RM_LOESCHEN)->EnableWindow(zeilen && auswahl >= 0);
    GetDlgItem(IDC_RM_WIEDERHOLUNG)->EnableWindow(zeilen && auswahl > 0 && !IstVoll());
    GetDlgItem(IDC_RM_NADELMUSTER)->EnableWindow(!IstVoll());
}

void CRapportMusterDlg::OnAuswahl() {
    AktualisiereKnoepfe();
}

// EN_CHANGE also comes when DoDataExchange sets the text, before the rows are read; its own call
// of Aktualisiere afterwards gives the final numbers.
void CRapportMusterDlg::OnNadelAnzahl() {
    Aktualisiere();
}

// Inserts before the selected item, so the end item appends: with 3 rows and selection 3 the new
// row gets index 3. BeendeEdit comes first because the selection is cleared during an edit and
// restored there.
void CRapportMusterDlg::OnNadelmuster() {
    BeendeEdit();
    const int auswahl = m_Liste.GetCurSel();
    if (auswahl < 0 || IstVoll()) {
        return;
    }
    FuegeSatzEin(m_Saetze, auswahl, RapportArt::kNadelmuster);
    FuelleListe(auswahl);
    Aktualisiere();
    m_bProgrammWahl = true;
    StarteEdit(kNadeln);
}

void CRapportMusterDlg::OnWiederholung() {
    BeendeEdit();
    const int auswahl = m_Liste.GetCurSel();
    if (auswahl <= 0 || IstVoll()) {
        return;
    }
    FuegeSatzEin(m_Saetze, auswahl, RapportArt::kWiederholung);
    FuelleListe(auswahl);
    Aktualisiere();
    m_bProgrammWahl = true;
    StarteEdit(kStart);
}

// The index stays selected and now denotes the row that moved up, or the end item after removing
// the last row. No selection (-1) is refused by LoescheSatz.
void CRapportMusterDlg::OnLoeschen() {
    BeendeEdit();
    const int auswahl = m_Liste.GetCurSel();
    if (!LoescheSatz(m_Saetze, auswahl)) {
        return;
    }
    FuelleListe(auswahl);
    Aktualisiere();
}

void CRapportMusterDlg::OnKopieren() {
    BeendeEdit();
    const int auswahl = m_Liste.GetCurSel();
    const int zeilen = int(m_Saetze.size());
    if (zeilen < 1 || auswahl < 0 || IstVoll()) {
        return;
    }
    CDatensatzKopierenDlg dlg(this);
    // Proposes the selected row by its number. With 5 rows and the end item selected, min(6, 5)
    // gives the last row.
    dlg.m_nSatz = std::min(auswahl + 1, zeilen);
    dlg.m_nMax = zeilen;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // The copied number is within 1 to m_nMax after the dialog's validation, so minus 1 it is an
    // index. The copy goes before the selected row, which moves to auswahl + 1 and stays selected;
    // repeated copies thus line up in the order they are made.
    KopiereSatz(m_Saetze, dlg.m_nSatz - 1, auswahl);
    FuelleListe(auswahl + 1);
    Aktualisiere();
}

void CRapportMusterDlg::OnDoppelklick() {
    const int auswahl = m_Liste.GetCurSel();
    if (auswahl < 0 || auswahl >= int(m_Saetze.size())) {
        return;
    }
    EditZelle zelle = kNadeln;
    if (m_Saetze[size_t(auswahl)].IstWiederholung()) {
        // The mouse chooses the cell: right of 170/330 the count.
        CPoint maus;
        ::GetCursorPos(&maus);
        m_Liste.ScreenToClient(&maus);
        CRect item;
        m_Liste.GetItemRect(auswahl, &item);
        zelle = maus.x > item.left + item.Width() * kAnzahlAb / kTeile ? kAnzahl : kStart;
    }
    m_bProgrammWahl = false;
    StarteEdit(zelle);
}

// Null for kKeine; StarteEdit and BeendeEdit use the result unchecked and get there with an actual
// cell.
CWnd* CRapportMusterDlg::Editor(EditZelle zelle) {
    switch (zelle) {
        case kStart: return &m_Start;
        case kAnzahl: return &m_Anzahl;
        case kNadeln: return &m_Nadeln;
        default: return nullptr;
    }
}

// The row's kind overrides the requested cell: a pattern has just its needles, and a repetition
// asked for needles opens its start. The row comes from the list's selection, so callers must have
// it set.
void CRapportMusterDlg::StarteEdit(EditZelle zelle) {
    const int auswahl = m_Liste.GetCurSel();
    if (auswahl < 0 || auswahl >= int(m_Saetze.size())) {
        m_nEditZelle = kKeine;
        return;
    }
    const RapportSatz& satz = m_Saetze[size_t(auswahl)];
    if (!satz.IstWiederholung()) {
        zelle = kNadeln;
    } else if (zelle == kNadeln) {
        zelle = kStart;
    }
    CRect item;
    m_Liste.GetItemRect(auswahl, &item);
    CRect feld = Feld(item, zelle == kStart ? kStartSpalte : zelle == kAnzahl ? kAnzahlSpalte : kNadelnSpalte);
    // The item's rectangle is relative to the list, but the editors are children of the dialog, so
    // it is converted by way of screen coordinates.
    m_Liste.ClientToScreen(&feld);
    ScreenToClient(&feld);
    CWnd* editor = Editor(zelle);
    if (zelle == kStart) {
        // A repetition may start at the latest with the row before it: index 4 is row 5, so the
        // limit is 4. The lower bound of 1 keeps the range from being empty for index 0.
        m_Start.SetParams(kMaxStellen, 0, 1, std::max(1, auswahl), TRUE, FALSE);
        m_Start.SetValue(satz.start);
    } else if (zelle == kAnzahl) {
        m_Anzahl.SetWindowText(ZahlOderStern(satz.anzahl));
    } else {
        m_Nadeln.SetWindowText(satz.nadeln);
    }
    // Set before the focus moves, so that messages from the editor find the open cell.
    m_nEditZelle = zelle;
    m_nEditZeile = auswahl;
    editor->MoveWindow(&feld);
    editor->EnableWindow(TRUE);
    if (zelle == kNadeln) {
        editor->ShowWindow(SW_SHOW);
    } else {
        static_cast<CParaEditBox*>(editor)->ShowWindow(SW_SHOW);
    }
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the buttons stay as they are during the edit, and
    // their handlers get the selection back through BeendeEdit.
    m_Liste.SetCurSel(-1);
    editor->SetFocus();
    if (zelle == kNadeln) {
        // A pattern is continued at its end; the number boxes below select everything, so typing
        // replaces the value.
        m_Nadeln.SetSel(satz.nadeln.GetLength(), satz.nadeln.GetLength());
    } else {
        static_cast<CEdit*>(editor)->SetSel(0, -1);
    }
}

// Does nothing without an open cell, so handlers call it unconditionally, even if the loss of
// focus has already ended the edit.
void CRapportMusterDlg::BeendeEdit() {
    const EditZelle zelle = m_nEditZelle;
    if (zelle == kKeine || m_nEditZeile < 0 || m_nEditZeile >= int(m_Saetze.size())) {
        m_nEditZelle = kKeine;
        return;
    }
    // Cleared first: hiding the editor moves the focus and reports again.
    m_nEditZelle = kKeine;
    RapportSatz& satz = m_Saetze[size_t(m_nEditZeile)];
    CString text;
    Editor(zelle)->GetWindowText(text);
    if (zelle == kNadeln) {
        satz.nadeln = text;
    } else if (zelle == kAnzahl) {
        // Clamped before the cast, as 40000 would not fit into 16 bits. Text without digits gives
        // 0 here, and 1 for a start.
        satz.anzahl = text.Find('*') >= 0 ? kRapportEndlos : int16_t(std::clamp(std::atoi(text), 0, 32767));
    } else {
        satz.start = int16_t(std::clamp(std::atoi(text), 1, 32767));
    }
    CWnd* editor = Editor(zelle);
    if (zelle == kNadeln) {
        editor->ShowWindow(SW_HIDE);
    } else {
        static_cast<CParaEditBox*>(editor)->ShowWindow(SW_HIDE);
    }
    editor->EnableWindow(FALSE);
    // Restores the selection StarteEdit cleared. It must precede Aktualisiere, which enables the
    // buttons by it.
    m_Liste.SetCurSel(m_nEditZeile);
    Aktualisiere();
}

// Enter in the start goes on to the count, in the count back to the list. The cell is remembered
// first because BeendeEdit resets it.
LRESULT CRapportMusterDlg::OnBoxEnter(WPARAM wParam, LPARAM) {
    const EditZelle zelle = m_nEditZelle;
    if (zelle != kStart && zelle != kAnzahl) {
        return 0;
    }
    BeendeEdit();
    if (zelle == kStart && int(wParam) == IDC_RM_START) {
        m_bProgrammWahl = true;
        StarteEdit(kAnzahl);
    } else {
        m_Liste.SetFocus();
    }
    return 0;
}

LRESULT CRapportMusterDlg::OnBoxTab(WPARAM, LPARAM) {
    const EditZelle zelle = m_nEditZelle;
    if (zelle != kStart && zelle != kAnzahl) {
        return 0;
    }
    BeendeEdit();
    m_bProgrammWahl = true;
    StarteEdit(zelle == kStart ? kAnzahl : kStart);
    return 0;
}

// Hiding an editor inside BeendeEdit also leads here, but the cell is kKeine by then and nothing
// is stored twice.
LRESULT CRapportMusterDlg::OnBoxVerlassen(WPARAM, LPARAM) {
    if (m_nEditZelle == kStart || m_nEditZelle == kAnzahl) {
        BeendeEdit();
    }
    return 0;
}

// Handles UM_NAVIGATE as well. A pattern has a single cell, so the focus returns to the list.
LRESULT CRapportMusterDlg::OnNadelnEnter(WPARAM, LPARAM) {
    if (m_nEditZelle == kNadeln) {
        BeendeEdit();
        m_Liste.SetFocus();
    }
    return 0;
}

LRESULT CRapportMusterDlg::OnNadelnVerlassen(WPARAM, LPARAM) {
    if (m_nEditZelle == kNadeln) {
        BeendeEdit();
    }
    return 0;
}

// Ends the edit first so that the total includes the open cell. An unlimited count demands an
// endless sequence; a limited one rejects a larger total, such as 30 for 24 needles. An endless
// total is -1 and passes the second test for a limited count. Returning early keeps the dialog
// open, and an empty sequence is accepted.
void CRapportMusterDlg::OnOK() {
    BeendeEdit();
    if (!m_Saetze.empty()) {
        CString anzahl;
        GetDlgItemText(IDC_RM_NADELANZAHL, anzahl);
        const int summe = m_Saetze.back().summe;
        if (anzahl.Find('*') >= 0) {
            if (summe != kRapportEndlos) {
                AfxMessageBox(IDS_RM_UNENDLICH, MB_OK | MB_ICONEXCLAMATION);
                return;
            }
        } else if (std::atoi(anzahl) < summe) {
            AfxMessageBox(IDS_RM_ZU_VIELE, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    CDialog::OnOK();
}

CDatensatzKopierenDlg::CDatensatzKopierenDlg(CWnd* parent) : CDialog(IDD_DATENSATZ_KOPIEREN, parent) {
    AddRapportResources();
}

BOOL CDatensatzKopierenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

// The caller sets m_nMax to the number of rows before DoModal; the check lets it turn m_nSatz into
// an index without a test of its own.
void CDatensatzKopierenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DK_SATZ, m_nSatz);
    DDV_MinMaxInt(pDX, m_nSatz, 1, m_nMax);
}
