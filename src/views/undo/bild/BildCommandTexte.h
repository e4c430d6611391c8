#pragma once
// The names of the template-picture commands (the ids of their menu
// commands in the string table).

#include "platform/core/Types.h"

enum BildCommandNameId : UINT {
    kNameVorlagebild = 32790,
    kNameBildVerschieben = 32799,
    kNameBildLoeschen = 32852,
    kNameKontrast = 32868,
    kNameUnsichtbareFarben = 33021,
    kNameSkalierung = 33026,
    kNameScannen = 40066,
    kNameAuf256Farben = 40067,
    // The question when vectorising ends with traced contours.
    kFrageKonturenVerwenden = 2289,
};

// Enters the names and the question above into the program's string table (the ones the
// general commands already enter are left as they are).
void AddBildCommandTexte();
