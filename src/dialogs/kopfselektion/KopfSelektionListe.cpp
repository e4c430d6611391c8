/*
 * Keeps head-selection records as rows of text and converts between the two forms. The cells are
 * the sole store: numbers are parsed from the first column whenever they are needed, and
 * FreieNummer searches the rows for a gap. New rows pass through NeueZeile with a number found
 * that way, whether they come from an array, the other list, a key or a click. Fuellen and
 * Auslesen move whole arrays in and out, and PruefeNummer corrects a number after an edit.
 */
#include "dialogs/kopfselektion/KopfSelektionListe.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>

#include "dialogs/kopfselektion/KoepfeHeaderCtrl.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WndMessages.h"

IMPLEMENT_DYNAMIC(CKopfSelektionListe, CEditListCtrl)

namespace {

constexpr int kKoepfe = CKoepfeHeaderCtrl::kKoepfe;

CString Zahl(int n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    return text;
}

CString KoepfeText(const KopfSelektion& satz) {
    CString text;
    for (int kopf = 1; kopf <= kKoepfe; ++kopf) {
        text += satz.IsKopf(kopf) ? '1' : '0';
    }
    return text;
}

}  // namespace

int CKopfSelektionListe::Nummer(int zeile) const {
    // The value is narrowed to the 16 bits a record stores, so comparisons here see what would be
    // saved. An empty cell or one without leading digits gives 0.
    return int(int16_t(std::atoi(GetItemText(zeile, kSpalteNummer))));
}

// With 198 and 199 taken and 1 free, a start of 198 counts up to 200, wraps and returns 1. A
// search from 1 has already seen the whole range at 200 and gives 0; a later start gets one wrap
// before it gives up.
int CKopfSelektionListe::FreieNummer(int start) const {
    const bool vonEins = start <= 1;
    int kandidat = start < 1 ? 1 : start;
    bool umgebrochen = false;
    // Only a candidate that was counted up past 199 wraps, so a record
    // numbered above 199 (from a file) keeps its number when it is free.
    while (IstBelegt(kandidat)) {
        ++kandidat;
        if (kandidat > kHoechsteNummer) {
            if (vonEins || umgebrochen) {
                return 0;
            }
            umgebrochen = true;
            kandidat = 1;
        }
    }
    return kandidat;
}

bool CKopfSelektionListe::IstBelegt(int nummer) const {
    for (int zeile = 0; zeile < GetItemCount(); ++zeile) {
        if (Nummer(zeile) == nummer) {
            return true;
        }
    }
    return false;
}

int CKopfSelektionListe::NeueZeile(int position, int nummer, const CString& name, const CString& koepfe) {
    if (position < 0 || position > GetItemCount()) {
        position = GetItemCount();
    }
    // The texts below go to the index the control returns, which need not be the requested
    // position.
    const int zeile = InsertItem(position, Zahl(nummer));
    if (zeile < 0) {
        return -1;
    }
    SetItemText(zeile, kSpalteName, name);
    SetItemText(zeile, kSpalteKoepfe, koepfe);
    return zeile;
}

int CKopfSelektionListe::LeereZeileEinfuegen(int position) {
    const int nummer = FreieNummer(1);
    if (nummer == 0) {
        return -1;
    }
    return NeueZeile(position, nummer, "", CString('0', kKoepfe));
}

int CKopfSelektionListe::SatzEinfuegen(int position, const KopfSelektion& satz) {
    const int nummer = FreieNummer(satz.nummer);
    if (nummer == 0) {
        return -1;
    }
    // The name field has no terminator at 20 characters.
    const CString name(satz.name, int(strnlen(satz.name, sizeof(satz.name))));
    return NeueZeile(position, nummer, name, KoepfeText(satz));
}

BOOL CKopfSelektionListe::ZeileLesen(int zeile, KopfSelektion& satz) const {
    if (zeile < 0 || zeile >= GetItemCount()) {
        return FALSE;
    }
    // Clearing the record first leaves zeros behind a name shorter than the field and turns off
    // heads for which the text has no character. A name of 20 characters fills the field without a
    // terminator.
    satz = KopfSelektion{};
    satz.nummer = int16_t(Nummer(zeile));
    const CString name = GetItemText(zeile, kSpalteName);
    std::memcpy(satz.name, static_cast<const char*>(name), size_t(std::min(name.GetLength(), kNameLaenge)));
    const CString koepfe = GetItemText(zeile, kSpalteKoepfe);
    const int anzahl = std::min(koepfe.GetLength(), kKoepfe);
    for (int i = 0; i < anzahl; ++i) {
        satz.SetKopf(i + 1, koepfe[i] == '1');
    }
    return TRUE;
}

void CKopfSelektionListe::Fuellen(const CKopfSelektionArray& liste) {
    DeleteAllItems();
    for (INT_PTR i = 0; i < liste.GetSize(); ++i) {
        // Each record is checked against the rows already added, so duplicates are renumbered in
        // order: of two records numbered 3, the second becomes 4 if that is still free.
        SatzEinfuegen(int(i), liste[i]);
    }
}

void CKopfSelektionListe::Auslesen(CKopfSelektionArray& liste) const {
    liste.RemoveAll();
    KopfSelektion satz;
    for (int zeile = 0; zeile < GetItemCount(); ++zeile) {
        if (ZeileLesen(zeile, satz)) {
            liste.Add(satz);
        }
    }
}

int CKopfSelektionListe::WaehleNummer(int nummer) {
    for (int zeile = 0; zeile < GetItemCount(); ++zeile) {
        if (Nummer(zeile) == nummer) {
            SelectItem(zeile);
            return zeile;
        }
    }
    return -1;
}

bool CKopfSelektionListe::HatKoepfe(int zeile) const {
    KopfSelektion satz;
    return ZeileLesen(zeile, satz) && FirstActiveHead(satz) != 0;
}

// An entry of 500 becomes 3 when 1 and 2 are taken and 3 is free. Numbers up to 199 are left as
// typed.
void CKopfSelektionListe::PruefeNummer(int zeile) {
    // The cell changes made here report themselves again.
    static bool s_bAktiv = false;
    // Setting the cell text can lead back here through the dialog's OnNotify while the row still
    // shows 200. The flag stops that inner call from renumbering or deleting the row halfway;
    // being static, it covers both lists.
    if (s_bAktiv || zeile < 0 || zeile >= GetItemCount() || Nummer(zeile) <= kHoechsteNummer) {
        return;
    }
    s_bAktiv = true;
    SetItemText(zeile, kSpalteNummer, Zahl(kHoechsteNummer + 1));
    const int nummer = FreieNummer(1);
    if (nummer == 0) {
        DeleteItem(zeile);
    } else {
        SetItemText(zeile, kSpalteNummer, Zahl(nummer));
    }
    s_bAktiv = false;
}

int CKopfSelektionListe::AnzahlMarkiert() const {
    int anzahl = 0;
    // Each search starts after the row found last, beginning with -1 for the top, and ends when
    // the control returns a negative index.
    for (int zeile = GetNextItem(-1, LVNI_SELECTED); zeile >= 0; zeile = GetNextItem(zeile, LVNI_SELECTED)) {
        ++anzahl;
    }
    return anzahl;
}

int CKopfSelektionListe::GetFokusNummer() const {
    const int zeile = GetFocusedItem();
    return zeile < 0 ? -1 : Nummer(zeile);
}

void CKopfSelektionListe::AnEndeAnhaengen() {
    const int anzahl = GetItemCount();
    // A last row without heads, even one with a name, blocks another, so repeated clicks below the
    // rows do not pile up blank records.
    if (anzahl > 0 && !HatKoepfe(anzahl - 1)) {
        return;  // the last row is still empty
    }
    const int zeile = LeereZeileEinfuegen(-1);
    if (zeile >= 0) {
        SelectItem(zeile);
    }
}

void CKopfSelektionListe::MarkierteLoeschen() {
    // Runs from the bottom up because a deletion shifts the rows below it; the indexes still to be
    // visited stay valid.
    for (int zeile = GetItemCount() - 1; zeile >= 0; --zeile) {
        if ((GetItemState(zeile, LVIS_SELECTED) & LVIS_SELECTED) != 0) {
            DeleteItem(zeile);
        }
    }
}

void CKopfSelektionListe::AmFokusEinfuegen() {
    // The new row goes in before the focused one. Without a focused row the index is negative, and
    // NeueZeile appends at the end.
    const int zeile = LeereZeileEinfuegen(GetFocusedItem());
    if (zeile >= 0) {
        SelectItem(zeile);
    }
}

LRESULT CKopfSelektionListe::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN) {
        switch (wParam) {
            case VK_SPACE:
                // Space starts editing in the focused row, searching forwards from column 0. The
                // handled keys return 0 and do not reach the base class.
                EditNextCell(GetFocusedItem(), 0, Forwards);
                return 0;
            case VK_DELETE:
                MarkierteLoeschen();
                return 0;
            case VK_INSERT:
                AmFokusEinfuegen();
                return 0;
            default:
                break;
        }
    }
    if (message == WM_LBUTTONDOWN) {
        const CPoint punkt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        if (HitTest(punkt) < 0) {
            // The base class handles the click first, so that its own treatment of selection and
            // focus is over before the new row is added and selected.
            const LRESULT ergebnis = CEditListCtrl::WindowProc(message, wParam, lParam);
            AnEndeAnhaengen();
            return ergebnis;
        }
    }
    return CEditListCtrl::WindowProc(message, wParam, lParam);
}
