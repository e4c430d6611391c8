#pragma once
// The string-table entries the block-mode stitch-data commands are named by
// (the ids of their menu commands), and the texts of their please-wait
// dialogs.

#include "model/ProgrammHilfen.h"
#include "platform/core/Types.h"

enum StichdatenCommandNameId : UINT {
    kNameRueckwaerts = 32963,
    kNameKoordinatenInStiche = 32922,
    kNameTextInKoordinaten = 32921,
    kNamePlattstichkorrektur = 32948,
    kNameKoordinatenprozessor = 32803,
    kNameDistanzAnpassung = 32802,
    kNameOptimieren = 32947,
    kNameStichteilung = 33028,
    kNameNeukalkulation = 33029,
    kNameMittellinieInPaare = 33075,
    kNameBlockKoordinatenSaeubern = 33078,
    kNameNeuberechnen = 32804,
    kNameSaeubern = 32946,
    kNameLaserautomatik = 40050,
    kNamePaillettenTausch = 33142,
    kNameVerbinden = 32813,
    kTextSaeubernAktiv = 2109,
    kTextPlattstichkorrekturAktiv = 2112,
    kTextKoordinatenprozessorAktiv = 2110,
    kTextDistanzAnpassungAktiv = 2111,
    kTextOptimierungAktiv = 2113,
    kTextTrennenAktiv = 2114,
    kNameAutoBlock = 32957,
    // The film strip's switches: whole texts, loaded as they are.
    kNameFadenschneiden = 2313,
    kNameStopfunktion = 2314,
    kNameNadelwechsel = 2315,
    // Their texts are the program's menu entries.
    kNameNadelStop = 33161,
    kNameRahmenEinfuegen = 32845,
    kNameStandardfarben = 40075,
    // The error box of the coordinate processor and distance adjustment.
    kTitelKoordinatenprozessor = 2220,
    kFehlerKoordinatenprozessor = 2221,
    kTitelDistanzAnpassung = 2222,
    kFehlerDistanzAnpassung = 2223,
    // The question before "Alles verbinden".
    kFrageAllesVerbinden = 2286,
};

// Enters the texts above into the program's string table.
void AddStichdatenCommandTexte();
