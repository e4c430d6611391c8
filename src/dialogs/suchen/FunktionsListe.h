#pragma once
// The machine functions that the search (197), block limit (807) and
// markings (808) dialogs offer in their multiple-selection list 1103: one
// table of text, mask bit and the designs it is shown for, filled by the
// three flags of the search criteria (Schiffli machine, head kind above 0,
// head kind 2).

#include <vector>

#include "platform/core/Types.h"

class CListBox;

constexpr int IDC_FUNKTIONSLISTE = 1103;

// The dialog a list is filled for; each leaves out or adds its own items.
enum class FunktionsListeArt {
    Suchen,        // the whole table
    Blockgrenze,   // without "Nadelstatus" and "Max. Stichl."
    Markierungen,  // "Blöcke" first, without "Max. Stichl."
};

// The design the list is made for: the record's three flag bytes.
struct MaschinenTyp {
    BYTE schiffli = 0;
    BYTE kopfart = 0;   // head kind greater than 0
    BYTE kopfart2 = 0;  // head kind 2
};

struct FunktionsEintrag {
    UINT text;   // string id
    DWORD wert;  // mask bit
};

// The items shown, in their order.
std::vector<FunktionsEintrag> FunktionsEintraege(FunktionsListeArt art, const MaschinenTyp& typ);

// Empties the list, fills it with the items (their values as item data) and
// selects each item whose value shares a bit with the mask.
void FuelleFunktionsListe(CListBox& liste, FunktionsListeArt art, const MaschinenTyp& typ,
                          DWORD maske);
// The OR of the values of the selected items.
DWORD FunktionsMaske(const CListBox& liste);
