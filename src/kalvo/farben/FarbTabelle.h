#pragma once
// Colour tables (".ftb" in the colour-table folder): no header, 6-byte
// records of a colour (u32, red in the low byte) and its number (u16), in
// the user's order. The list control of the colour dialogs loads and saves
// its tables through these.

#include <cstdint>
#include <vector>

#include "platform/core/String.h"
#include "platform/core/Types.h"

struct FarbTabEintrag {
    COLORREF farbe = 0;
    WORD nummer = 0;
    bool operator==(const FarbTabEintrag&) const = default;
};

namespace farbtabelle {

constexpr int kSatzGroesse = 6;
constexpr int kMaxFarben = 9999;

// Cut at the first "." and ".ftb" appended, in place.
void NormalisiereName(CString& name);
// The colour-table folder and the (normalised) name.
CString Pfad(const CString& name);

// The records of a table's bytes; a trailing incomplete record is ignored.
// False, `eintraege` unchanged, for more than 9999 records.
bool Lies(const BYTE* daten, size_t groesse, std::vector<FarbTabEintrag>& eintraege);
std::vector<BYTE> Schreibe(const std::vector<FarbTabEintrag>& eintraege);

// The number as the list shows it ("%04d"), and the number of a list text
// (a decimal number, kept to 0..9999).
CString NummerText(WORD nummer);
WORD NummerAusText(const char* text);

// Loads the table `name` (normalised in place): false, `eintraege`
// unchanged, for an empty name, a file that cannot be read or one of more
// than 9999 records.
bool Lade(CString& name, std::vector<FarbTabEintrag>& eintraege);
// Writes the table `name` (normalised in place) through a temporary file
// renamed into place: false when it could not be written; the old file
// then stays as it was.
bool Speichere(CString& name, const std::vector<FarbTabEintrag>& eintraege);

}  // namespace farbtabelle
