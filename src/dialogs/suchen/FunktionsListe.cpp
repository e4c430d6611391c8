/*
 * Turns a fixed table of functions into list box rows and the selected rows back into a bit mask.
 * FunktionsEintraege filters the table by dialog and machine, FuelleFunktionsListe puts the result
 * into the list with each bit as item data, and FunktionsMaske combines the item data of the
 * selected rows. Because the bit travels with its row, reading back does not depend on the row
 * order or on which rows were left out.
 */
#include "dialogs/suchen/FunktionsListe.h"

#include "dialogs/suchen/SuchenResources.h"
#include "model/funktionen/FunktionsTexte.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ListBox.h"

namespace {

// For which designs an item is shown.
enum class Zeigen {
    Immer,
    NichtSchiffli,
    Schiffli,
    NichtSchiffliKopfart2,      // not Schiffli, head kind 2
    NichtSchiffliKopfart,       // not Schiffli, head kind greater than 0
    NichtSchiffliKopfart0oder2  // not Schiffli, head kind 0 or 2
};

struct Zeile {
    UINT text;
    DWORD wert;
    Zeigen zeigen;
};

// Bits that the code below refers to by name. kBloecke has no row in the table; it is added for
// the markings list alone.
constexpr DWORD kNadelstatus = 0x8;
constexpr DWORD kMaxStichlaenge = 0x8000;
constexpr DWORD kBloecke = 0x2000;

// Each value is a single bit that no other row uses, so a new row needs a free one. The row order
// is the order on screen, because the list style has no sorting.
constexpr Zeile kTabelle[] = {
    {kTextStop, 0x1, Zeigen::Immer},
    {kTextNadelwechsel, 0x2, Zeigen::NichtSchiffli},
    {kTextFadenschneiden, 0x4, Zeigen::Immer},
    {kTextNadelstatus, kNadelstatus, Zeigen::Immer},
    {kTextBohrer, 0x10, Zeigen::Immer},
    {kTextPaillette, 0x20, Zeigen::Immer},
    {kTextDrehzahl, 0x20000000, Zeigen::NichtSchiffli},
    {kTextKopfselektion, 0x100, Zeigen::NichtSchiffli},
    {kTextRapportsprungKopf, 0x200, Zeigen::NichtSchiffli},
    {kTextKopfart, 0x40000000, Zeigen::NichtSchiffliKopfart2},
    {kTextLasermodus, 0x400, Zeigen::NichtSchiffli},
    {kTextLaserstrahl, 0x800, Zeigen::NichtSchiffli},
    {kTextLaserebene, 0x1000, Zeigen::NichtSchiffli},
    {kTextMoosKettelWickel, 0x80, Zeigen::NichtSchiffliKopfart},
    {kTextRapport, 0x10000000, Zeigen::Schiffli},
    {kTextRapportsprung, 0x200000, Zeigen::Schiffli},
    {kTextSchnellgang, 0x10000, Zeigen::Schiffli},
    {kTextSperrzeug, 0x20000, Zeigen::Schiffli},
    {kTextBohrrolle, 0x40000, Zeigen::Schiffli},
    {kTextBohrer2, 0x80000, Zeigen::Schiffli},
    {kTextSchnurhebel, 0x100000, Zeigen::Schiffli},
    {kTextBohrtiefe, 0x400000, Zeigen::Schiffli},
    {kTextBremswalze, 0x800000, Zeigen::Schiffli},
    {kTextGrosseFadenleiter, 0x1000000, Zeigen::Schiffli},
    {kTextKleineFadenleiter, 0x2000000, Zeigen::Schiffli},
    {kTextTextbaustein, 0x4000000, Zeigen::Schiffli},
    {kTextTourenaenderung, 0x8000000, Zeigen::Schiffli},
    {kTextLangsamgang, 0x40, Zeigen::NichtSchiffliKopfart0oder2},
    {kTextMaxStich, kMaxStichlaenge, Zeigen::Immer},
};

// Schiffli designs ignore both head flags. Of the three rows that depend on the head, flags {0, 0,
// 0} show only kTextLangsamgang, {0, 1, 0} only kTextMoosKettelWickel, and {0, 1, 1} all three.
bool Gezeigt(Zeigen zeigen, const MaschinenTyp& typ) {
    const bool schiffli = typ.schiffli != 0;
    switch (zeigen) {
        case Zeigen::Immer:
            return true;
        case Zeigen::NichtSchiffli:
            return !schiffli;
        case Zeigen::Schiffli:
            return schiffli;
        case Zeigen::NichtSchiffliKopfart2:
            return !schiffli && typ.kopfart2 != 0;
        case Zeigen::NichtSchiffliKopfart:
            return !schiffli && typ.kopfart != 0;
        case Zeigen::NichtSchiffliKopfart0oder2:
            return !schiffli && (typ.kopfart == 0 || typ.kopfart2 != 0);
    }
    return false;
}

bool Ausgelassen(FunktionsListeArt art, DWORD wert) {
    switch (art) {
        case FunktionsListeArt::Suchen:
            return false;
        case FunktionsListeArt::Blockgrenze:
            return wert == kNadelstatus || wert == kMaxStichlaenge;
        case FunktionsListeArt::Markierungen:
            return wert == kMaxStichlaenge;
    }
    return false;
}

}  // namespace

std::vector<FunktionsEintrag> FunktionsEintraege(FunktionsListeArt art, const MaschinenTyp& typ) {
    std::vector<FunktionsEintrag> eintraege;
    if (art == FunktionsListeArt::Markierungen) {
        eintraege.push_back({IDS_BLOECKE, kBloecke});
    }
    for (const Zeile& zeile : kTabelle) {
        // A row must pass both filters. With all three flags 0, 14 rows remain for Suchen and 12
        // for Blockgrenze.
        if (Gezeigt(zeile.zeigen, typ) && !Ausgelassen(art, zeile.wert)) {
            eintraege.push_back({zeile.text, zeile.wert});
        }
    }
    return eintraege;
}

void FuelleFunktionsListe(CListBox& liste, FunktionsListeArt art, const MaschinenTyp& typ,
                          DWORD maske) {
    AddSuchenResources();
    // The dialogs come through here on every UpdateData(FALSE), so without this the rows would
    // pile up.
    liste.ResetContent();
    for (const FunktionsEintrag& eintrag : FunktionsEintraege(art, typ)) {
        const int index = liste.AddString(LoadResourceString(eintrag.text));
        // AddString reports failure with a negative value; such a row is skipped, as it has no
        // index to attach the bit to.
        if (index < 0) {
            continue;
        }
        liste.SetItemData(index, eintrag.wert);
        // Mask bits without a row are lost on the next read: 0x9 in the Blockgrenze list selects
        // only kTextStop, and FunktionsMaske then returns 0x1.
        if ((eintrag.wert & maske) != 0) {
            liste.SetSel(index, TRUE);
        }
    }
}

DWORD FunktionsMaske(const CListBox& liste) {
    DWORD maske = 0;
    for (int i = 0; i < liste.GetCount(); ++i) {
        // GetSel returns a negative value on error, which must not count as selected.
        if (liste.GetSel(i) > 0) {
            maske |= DWORD(liste.GetItemData(i));
        }
    }
    return maske;
}
