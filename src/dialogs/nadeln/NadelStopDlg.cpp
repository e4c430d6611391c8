/*
 * Lists a design's needle changes and stops and lets a new value be assigned row by row. FillListe
 * and SetNadelFarben come before DoModal, since the first data exchange builds rows and colour
 * lists from them. The side list, the right-click popup and the keyboard lead to Zuweisen, which
 * records the change in the row's item data and leaves the design alone. OK carries the rows into
 * m_Liste and applies them. Note that m_Liste is the data and m_liste the list control.
 */
#include "dialogs/nadeln/NadelStopDlg.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include "model/ProgrammHilfen.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

BEGIN_MESSAGE_MAP(CNadelStopDlg, CDialog)
ON_NOTIFY(NM_RCLICK, IDC_NS_LISTE, &CNadelStopDlg::OnRechtsklick)
ON_NOTIFY(NM_CLICK, IDC_NS_LISTE, &CNadelStopDlg::OnKlick)
ON_NOTIFY(NM_RETURN, IDC_NS_LISTE, &CNadelStopDlg::OnReturn)
ON_NOTIFY(LVN_KEYDOWN, IDC_NS_LISTE, &CNadelStopDlg::OnTaste)
ON_CONTROL(LBN_SELCHANGE, IDC_NS_POPUP, &CNadelStopDlg::OnPopupWahl)
ON_CONTROL(LBN_KILLFOCUS, IDC_NS_POPUP, &CNadelStopDlg::OnPopupFokusWeg)
ON_CONTROL(LBN_SELCHANGE, IDC_NS_SEITE, &CNadelStopDlg::OnSeitenWahl)
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kListenStil = 0x0061;  // grid lines, full-row select, one-click activate
// Cannot be mistaken for a colour, since RGB values leave the top byte 0.
constexpr LPARAM kSchraffiert = -1;    // item data of "X": a hatched swatch
constexpr DWORD kWahlStil = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | WS_VSCROLL | WS_BORDER;

// A string-table text, or the program's German one where the table has none.
CString Text(UINT id, const char* deutsch) {
    const CString text = LoadResString(id);
    return text.IsEmpty() ? CString(deutsch) : text;
}

// The removal mark is tested first, as it would otherwise be worded as a stop or a needle. Numbers
// are padded to two places, so 7 and 12 line up.
CString NadelText(int wert) {
    if (wert == CNadelStopDlg::kEntfernen) {
        return "X";
    }
    if (wert < 1) {
        return Text(2005, "Stop");
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s %2d", static_cast<const char*>(Text(2007, "Nadel")), wert);
    return buffer;
}

}  // namespace

// The popup list has no WS_TABSTOP, unlike the side list, so the Tab key does not lead to it;
// PopupOeffnen gives it the focus.
void AddNadelStopResources() {
    ui::AddDialogResource(
        gdi::ModuleHandle(gdi::kProgramModule), IDD_NADEL_STOP,
        {"Nadel / Stop zuordnen",
         kModal,
         0,
         0,
         260,
         200,
         "System",
         10,
         {{IDC_NS_LISTE, "SysListView32", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
           "List1", 6, 6, 160, 188},
          {IDC_NS_SEITE, "LISTBOX", kWahlStil | WS_TABSTOP, "", 172, 6, 82, 150},
          {IDC_NS_POPUP, "LISTBOX", kWahlStil, "", 100, 6, 66, 150, 0, true},
          {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 172, 162, 82, 14},
          {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 172, 180, 82, 14}}});
    // The list's column heads.
    static const StringResource kSpalten[] = {{2134, "Stichnr."}, {2135, "neu"}, {2136, "bisher"}};
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kSpalten, std::size(kSpalten));
}

CNadelStopDlg::CNadelStopDlg(CWnd* parent) : CDialog(IDD_NADEL_STOP, parent) { AddNadelStopResources(); }

// The document is set even when there are no blocks; the list then simply gets no entries from
// here.
void CNadelStopDlg::FillListe(CBausteinList* blocks, CDesignInfo* document) {
    m_Liste.SetDocument(document);
    if (blocks != nullptr) {
        blocks->FillNadelStopListe(document, m_Liste);
    }
}

// Copies the colours, so the caller's array may go afterwards; it must hold kNadeln entries.
void CNadelStopDlg::SetNadelFarben(const COLORREF colours[kNadeln]) {
    for (int i = 0; i < kNadeln; ++i) {
        m_NadelFarben[i] = colours[i];
    }
}

// Item data packs two values: the old one in the high word, the new one in the low word, or
// kUnveraendert there while nothing is assigned. High word 3 and low word 5 give 5; with
// kUnveraendert in the low word the result is 3. The low word is read as signed, so a negative
// value survives the packing.
int CNadelStopDlg::Wert(DWORD_PTR daten) {
    const int neu = int(daten & 0xFFFF);
    return neu == kUnveraendert ? int(daten >> 16) : int(int16_t(uint16_t(neu)));
}

// Ignores a missing selection (-1). The first row must keep a needle, so stop and removal are
// refused there.
void CNadelStopDlg::Zuweisen(int zeile, int wert) {
    if (zeile < 0 || zeile >= m_liste.GetItemCount() || (zeile == 0 && wert <= 0)) {
        return;
    }
    const DWORD_PTR daten = m_liste.GetItemData(zeile);
    const int bisher = int(daten >> 16);
    const bool hatNeu = int(daten & 0xFFFF) != kUnveraendert;
    // Assigning the old value takes the change back, and so does removal while a new value is
    // pending. With old 3 and new 5, the first "X" returns the row to 3 and a second one marks it
    // for removal.
    if (wert == bisher || (hatNeu && wert == kEntfernen)) {
        m_liste.SetItemData(zeile, DWORD_PTR(bisher) << 16 | kUnveraendert);
        m_liste.SetItemText(zeile, 3, " ");
        return;
    }
    // The cast to uint16_t keeps a negative value from spreading its sign bits over the old value
    // in the high word.
    m_liste.SetItemData(zeile, DWORD_PTR(bisher) << 16 | uint16_t(int16_t(wert)));
    m_liste.SetItemText(zeile, 3, NadelText(wert));
}

// The position in the list carries the meaning: index 0 is "X", 1 the stop, and needle n stands at
// n + 1, so index - 1 is the value to assign. The list style has no LBS_SORT, which would destroy
// this order. The tab parts name and number for OnDrawItem.
void CNadelStopDlg::WahlFuellen(CListBox& liste) {
    liste.ResetContent();
    liste.SetItemData(liste.AddString("X  "), DWORD_PTR(kSchraffiert));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s\t%2d", static_cast<const char*>(Text(2005, "Stop")), 0);
    liste.SetItemData(liste.AddString(buffer), RGB(255, 255, 255));
    // Two entries exist already, so ending at kWahlEintraege - 2 gives kWahlEintraege in total,
    // the number the popup's height is reckoned with.
    for (int n = 1; n < kWahlEintraege - 1; ++n) {
        std::snprintf(buffer, sizeof buffer, "%s\t%2d", static_cast<const char*>(Text(2007, "Nadel")), n);
        liste.SetItemData(liste.AddString(buffer), m_NadelFarben[n - 1]);
    }
}

void CNadelStopDlg::SpaltenUndListen() {
    m_liste.SetExtendedStyle(kListenStil);
    CRect client;
    m_liste.GetClientRect(&client);
    // Leaves room for the vertical scroll bar, so that its appearance does not push the columns
    // out of view. The widths are 2, 4, 6 and 6 eighteenths: 180 pixels give 20, 40, 60 and 60.
    const int w = client.Width() - GetSystemMetrics(SM_CXVSCROLL);
    m_liste.InsertColumn(0, "#", LVCFMT_RIGHT, 2 * w / 18);
    m_liste.InsertColumn(1, LoadResString(2134), LVCFMT_RIGHT, 4 * w / 18);
    m_liste.InsertColumn(2, LoadResString(2136), LVCFMT_LEFT, 6 * w / 18);
    m_liste.InsertColumn(3, LoadResString(2135), LVCFMT_LEFT, 6 * w / 18);
    m_popup.ShowWindow(SW_HIDE);
    WahlFuellen(m_seite);
    WahlFuellen(m_popup);
}

void CNadelStopDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NS_POPUP, m_popup);
    DDX_Control(pDX, IDC_NS_SEITE, m_seite);
    DDX_Control(pDX, IDC_NS_LISTE, m_liste);
    // Rows go back by position, which relies on their standing in the order m_Liste delivered
    // them. Unchanged rows hand over their old value.
    if (pDX->m_bSaveAndValidate) {
        for (int i = 0; i < m_liste.GetItemCount(); ++i) {
            m_Liste.SetNeedle(i, Wert(m_liste.GetItemData(i)));
        }
        return;
    }
    // Once per dialog, as a second run would insert the columns again.
    if (m_bErstesMal) {
        SpaltenUndListen();
        m_bErstesMal = 0;
    }
    // Filling starts from scratch, so assignments not yet saved are dropped.
    m_liste.DeleteAllItems();
    int stich = 0;
    int nadel = 0;
    int neu = 0;
    char buffer[32];
    for (BOOL weiter = m_Liste.Begin(); weiter && m_Liste.GetNext(&stich, &nadel, &neu);) {
        const int zeile = m_liste.GetItemCount();
        std::snprintf(buffer, sizeof buffer, "%d", zeile + 1);
        m_liste.InsertItem(zeile, buffer);
        std::snprintf(buffer, sizeof buffer, "(%6d)", stich);
        m_liste.SetItemText(zeile, 1, buffer);
        // Needle numbers below 1 are shown as a stop; without this a value equal to the removal
        // mark would read "X".
        m_liste.SetItemText(zeile, 2, NadelText(nadel < 1 ? 0 : nadel));
        m_liste.SetItemText(zeile, 3, " ");
        m_liste.SetItemData(zeile, DWORD_PTR(nadel) << 16 | kUnveraendert);
    }
}

BOOL CNadelStopDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CNadelStopDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    // The rows must have reached m_Liste through UpdateData first; if that fails, nothing is
    // applied and the dialog stays open.
    m_Liste.Apply();
    CDialog::OnOK();
}

// Gives -1 when no row is selected, which Zuweisen ignores.
int CNadelStopDlg::ErsteAuswahl() const { return m_liste.GetNextItem(-1, LVNI_SELECTED); }

void CNadelStopDlg::PopupOeffnen(int zeile) {
    if (zeile < 0 || zeile >= m_liste.GetItemCount()) {
        return;
    }
    ::GetCursorPos(&m_Cursor);
    m_nZeile = zeile;
    CRect reihe;
    // The row's rectangle goes from list to screen to dialog coordinates, because the popup is
    // placed relative to the dialog.
    m_liste.GetItemRect(zeile, &reihe, LVIR_BOUNDS);
    m_liste.ClientToScreen(&reihe);
    ScreenToClient(&reihe);
    // Entry wert + 1 shall cover the row, so the popup starts that many entries higher: value 5,
    // entries 16 high and a row at 120 give a top of 120 - 96 = 24.
    const int wert = Wert(m_liste.GetItemData(zeile));
    const int hoehe = m_popup.GetItemHeight(0);
    CRect client;
    GetClientRect(&client);
    // The entry of the current value lies on the row.
    CRect platz(reihe.right - m_liste.GetColumnWidth(3), reihe.top - (wert + 1) * hoehe, reihe.right, 0);
    platz.bottom = platz.top + kWahlEintraege * hoehe + 4;
    // What sticks out of the dialog is cut off rather than shifted: the bottom was reckoned from
    // the uncut top, so the popup gets shorter and its scroll bar reaches the rest.
    if (platz.top < 0) {
        platz.top = 0;
    }
    if (platz.bottom > client.bottom) {
        platz.bottom = client.bottom;
    }
    // While the popup is open the list takes no input, so the row being edited cannot change. The
    // popup needs the focus, since losing it is what closes it again.
    m_liste.EnableWindow(FALSE);
    m_popup.SetCurSel(wert + 1);
    m_popup.SetWindowPos(&CWnd::wndTop, platz.left, platz.top, platz.Width(), platz.Height(), SWP_SHOWWINDOW);
    m_popup.SetFocus();
}

void CNadelStopDlg::OnRechtsklick(NMHDR* pNMHDR, LRESULT* pResult) {
    // A click starts a new number, so a digit typed before it is not joined to the next one.
    m_nZiffer = 0;
    // The row under the pointer.
    PopupOeffnen(reinterpret_cast<const NMLISTVIEW*>(pNMHDR)->iItem);
    *pResult = 0;
}

void CNadelStopDlg::OnKlick(NMHDR*, LRESULT* pResult) {
    m_nZiffer = 0;
    *pResult = 0;
}

void CNadelStopDlg::OnReturn(NMHDR*, LRESULT* pResult) { *pResult = 0; }

void CNadelStopDlg::OnPopupWahl() {
    if (m_nZeile >= 0) {
        const int index = m_popup.GetCurSel();
        // In the first row the choice starts at index 2, needle 1, in line with the rule in
        // Zuweisen.
        if (index >= 0 && (m_nZeile != 0 || index >= 2)) {
            Zuweisen(m_nZeile, index - 1);
        }
        ::SetCursorPos(m_Cursor.x, m_Cursor.y);
    }
    // No row is waiting any more, so a further selection message assigns nothing until the popup
    // is opened again.
    m_nZeile = -1;
    // Enabling comes before SetFocus, as a disabled window cannot take the focus. The focus
    // leaving the popup then brings OnPopupFokusWeg, which hides it.
    m_liste.EnableWindow(TRUE);
    m_liste.SetFocus();
    m_nZiffer = 0;
}

// Also the way out without a choice, for instance by a click elsewhere, so the list has to be
// enabled here too.
void CNadelStopDlg::OnPopupFokusWeg() {
    m_liste.EnableWindow(TRUE);
    m_popup.ShowWindow(SW_HIDE);
    m_nZiffer = 0;
}

void CNadelStopDlg::OnSeitenWahl() {
    const int index = m_seite.GetCurSel();
    if (index >= 0) {
        Zuweisen(ErsteAuswahl(), index - 1);
    }
    m_nZiffer = 0;
}

// Digits build numbers of up to two places; "S" is a stop, "X" removes.
void CNadelStopDlg::OnTaste(NMHDR* pNMHDR, LRESULT* pResult) {
    const auto* taste = reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR);
    const UINT vk = taste->wVKey;
    const int zeile = ErsteAuswahl();
    int ziffer = -1;
    if (vk >= '0' && vk <= '9') {
        ziffer = int(vk - '0');
    } else if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
        ziffer = int(vk - VK_NUMPAD0);
    }
    // The first digit takes effect at once and the second replaces it: 1 then 2 assigns 1, then
    // 12. A third digit starts anew. A leading 0 assigns a stop and is not remembered, so 0 then 7
    // gives 7.
    if (ziffer >= 0) {
        if (m_nZiffer < 1) {
            m_nZiffer = ziffer;
            Zuweisen(zeile, ziffer);
        } else {
            Zuweisen(zeile, m_nZiffer * 10 + ziffer);
            m_nZiffer = 0;
        }
        *pResult = 1;
        return;
    }
    // Other keys end the number. An arrow key may change the row, and a digit from the old row
    // must not join one typed in the new.
    m_nZiffer = 0;
    if (vk == 'S') {
        Zuweisen(zeile, 0);
        *pResult = 1;
        return;
    }
    if (vk == 'X') {
        Zuweisen(zeile, kEntfernen);
        *pResult = 1;
        return;
    }
    *pResult = 0;
}

void CNadelStopDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT dis) {
    CListBox* liste = nIDCtl == IDC_NS_SEITE ? &m_seite : nIDCtl == IDC_NS_POPUP ? &m_popup : nullptr;
    if (liste == nullptr) {
        CDialog::OnDrawItem(nIDCtl, dis);
        return;
    }
    // An empty list box reports item -1 when it is to show focus; there is no entry to draw then.
    if (int(dis->itemID) < 0 || int(dis->itemID) >= liste->GetCount()) {
        return;
    }
    CDC* dc = CDC::FromHandle(dis->hDC);
    const CRect item(dis->rcItem);
    // The sample text sets the width of the text field; the colour swatch takes the rest of the
    // line.
    const int w = dc->GetTextExtent("Nadel 00").cx;
    CRect textFeld(item.left + 1, item.top, item.left + w + 2, item.bottom);
    CRect farbe(item.left + w + 4, item.top + 1, item.right - 1, item.bottom);
    CRect fokus(item);
    fokus.DeflateRect(1, 1);
    if ((dis->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        const COLORREF schrift = dc->GetTextColor();
        const COLORREF grund = dc->GetBkColor();
        CBrush pinsel;
        // The second comparison recognises the mark by its lower 32 bits alone.
        if (LPARAM(dis->itemData) == kSchraffiert || int(dis->itemData) == -1) {
            pinsel.CreateHatchBrush(HS_BDIAGONAL, schrift);
        } else {
            pinsel.CreateSolidBrush(COLORREF(dis->itemData));
        }
        dc->FillRect(&farbe, &pinsel);
        const bool gewaehlt = (dis->itemState & ODS_SELECTED) != 0;
        // A selected entry is shown by exchanging text and background colours; the swatch keeps
        // its colour.
        dc->FillSolidRect(&textFeld, gewaehlt ? schrift : grund);
        dc->SetTextColor(gewaehlt ? grund : schrift);
        dc->SetBkMode(TRANSPARENT);
        CString text;
        liste->GetText(int(dis->itemID), text);
        // "X" has no tab and is set to the right as a whole; otherwise the name goes left and the
        // number right.
        const int tab = text.Find('\t');
        if (tab < 0) {
            dc->DrawText(text, &textFeld, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        } else {
            dc->DrawText(text.Left(tab), &textFeld, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
            dc->DrawText(text.Mid(tab + 1), &textFeld, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
        // The device context belongs to the system's draw request, so its text colour is put back.
        dc->SetTextColor(schrift);
        if ((dis->itemState & ODS_FOCUS) != 0) {
            dc->DrawFocusRect(&fokus);
        }
        return;
    }
    // A mere focus change inverts the frame once, which draws or erases it; a full redraw has
    // returned before this point.
    if ((dis->itemAction & ODA_FOCUS) != 0) {
        dc->DrawFocusRect(&fokus);
    }
}
