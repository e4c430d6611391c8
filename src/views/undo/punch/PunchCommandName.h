/*
 * Gives names to the numeric ids under which the punch commands find their display text, and
 * declares the function that enters those texts. A command's constructor passes one of these ids
 * to LoadCommandName.
 */
#pragma once
// The string-table entries the punch editor's commands are named by (the
// ids of the menu commands that issue them).

#include "model/ProgrammHilfen.h"
#include "platform/core/Types.h"

// The values are the link between a command and its row in the text table, so a changed number
// must still match the menu command it belongs to. They follow no order and cannot be derived from
// their neighbours, so each one is written out. The enum is unscoped with UINT below it, which
// lets an enumerator stand wherever a plain id is expected, also beside the bare numbers in the
// table.
enum PunchCommandNameId : UINT {
    kNamePunktEinfuegen = 40031,
    kNamePunktVerschieben = 40041,
    kNameNullstich = 33030,
    kNameDoppelstich = 33025,
    kNamePunchLoeschen = 32852,
    kNameObjektLoeschen = 33140,
    kNamePunchNeuberechnen = 32804,
    kNameEndpunkt = 32928,
    kNameStartpunkt = 33306,
    kNameKoordinatenSaeubern = 33078,
    kNamePaillette = 40042,
    kNameEcke = 32862,
    kNameGeschlossen = 32860,
    kNameForm = 32855,
    kNameBreite = 40043,
    kNameStichart = 32893,
    kNameStichartgruppe = 40007,
    kNameStichdistanz = 32898,
    kNameParameter = 32894,
    kNameSonderlagen = 32781,
    kNameBlockgrenze = 32812,
    kNameMakroEinfuegen = 33147,
    kNameObjektVerbinden = 33360,
    kNameVektorisieren = 33073,
    kNameLinieVerwenden = 33113,
    kNameVorbreite = 32969,
    kNameNachbreite = 33305,
    kNameGrundlinie = 32853,
    kNameOberlaenge = 32944,
    kNameVerzerrenOben = 33038,
    kNameVerzerrenUnten = 33184,
    kNameVerzerrenLinks = 33187,
    kNameVerzerrenRechts = 33188,
    kNameStichlagen = 33180,
    kNameKonturschnitte = 33181,
    kNameSchnittDurchfuehren = 33185,
    kNameUeberlappung = 33300,
    kNameSchnitteBerechnen = 33203,
    kNameLagenBerechnen = 33204,
    kNameParalleleVerzahnung = 33352,
    kNameVerzahnungBerechnen = 33363,
    kNameVerzahnungAutomatikEntfernen = 33366,
    kNameVerzahnungBearbeiten = 33365,
    // The object-type conversions, by their plain commands.
    kNameMittellinieZuPaaren = 33075,
    // Each direction of a conversion has its own id, since the undo step is named after source and
    // target.
    kNameMittellinieZuStepplinie = 33311,
    kNameMittellinieZuAussenkontur = 33312,
    kNamePaareZuMittellinie = 33308,
    kNamePaareZuStepplinie = 33309,
    kNamePaareZuGegliedert = 33310,
    kNameStepplinieZuMittellinie = 33313,
    kNameStepplinieZuAussenkontur = 33314,
    kNameStandardZuGegliedert = 33337,
    kNameAussenkonturZuStepplinie = 33315,
    kNameAussenkonturZuStepplinienfuellung = 33358,
    kNameAussenkonturZuMittellinie = 33316,
    kNameGegliedertZuStandard = 33338,
};

// Enters the texts above into the program's string table.
void AddPunchCommandTexte();
