/*
 * Supplies the German display texts for the punch editor's command ids and enters them into the
 * program module's string table. Each row pairs an id with its text, and a new id needs a row here
 * as well as its enumerator. A row with a line break holds the long description before it and the
 * short name after it. Umlauts are written as hex escapes, so the encoding of the source does not
 * matter. Such an escape swallows every hex digit that follows it, so a text that goes on with a
 * letter from a to f must be split into two literals there.
 */
#include "views/undo/punch/PunchCommandName.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

// Where the status-bar text is not known the entry is the short name.
const StringResource kTexte[] = {
    {kNamePunktEinfuegen, "Punkt einf\xFC" "gen"},
    {kNamePunktVerschieben, "Verschieben"},
    {kNameNullstich, "Nullstich"},
    {kNameDoppelstich, "Doppelstich einf\xFC" "gen\nDoppelstich"},
    {kNamePunchLoeschen, "L\xF6" "schen"},
    {kNameObjektLoeschen, "Objekt l\xF6" "schen"},
    {kNamePunchNeuberechnen, "Stichdaten neu aus den Koordinaten berechnen\nneuberechnen"},
    {kNameEndpunkt, "Endpunkt (E)"},
    {kNameStartpunkt, "Startpunkt"},
    {kNameKoordinatenSaeubern, "Koordinaten s\xE4" "ubern"},
    {kNamePaillette, "Paillette"},
    {kNameEcke, "Ecke"},
    {kNameGeschlossen, "geschlossen (C)"},
    {kNameForm, "Form (G, K)"},
    {kNameBreite, "Breite"},
    {kNameStichart, "Stichart (S)"},
    {kNameStichartgruppe, "Stichartgruppe"},
    {kNameStichdistanz, "Stichdistanz (D)"},
    {kNameParameter, "Parameter"},
    {kNameSonderlagen, "Sonderlagen"},
    {kNameBlockgrenze, "Blockgrenze (E)"},
    {kNameMakroEinfuegen, "Makro einf\xFC" "gen (F)"},
    {kNameObjektVerbinden, "Objekt verbinden"},
    {kNameVektorisieren, "Vektordaten aus dem Vorlagebild erzeugen\nvektorisieren (V)"},
    {kNameLinieVerwenden, "Linie verwenden (X)"},
    {kNameVorbreite, "Vorbreite"},
    {kNameNachbreite, "Nachbreite"},
    {kNameGrundlinie, "Grundlinie"},
    {kNameOberlaenge, "Oberl\xE4" "nge"},
    {kNameVerzerrenOben, "Oben verzerren"},
    {kNameVerzerrenUnten, "Unten verzerren"},
    {kNameVerzerrenLinks, "Links verzerren"},
    {kNameVerzerrenRechts, "Rechts verzerren"},
    {kNameStichlagen, "Stichlagen (W)"},
    {kNameKonturschnitte, "Konturschnitte"},
    {kNameSchnittDurchfuehren, "Schnitt eng\xFCltig durchf\xFC" "hren"},
    {kNameUeberlappung, "\xDC" "berlappungsgebiet erzeugen"},
    {kNameSchnitteBerechnen, "Schnitte berechnen"},
    {kNameLagenBerechnen, "Lagen berechnen"},
    {kNameParalleleVerzahnung, "Parallele Verzahnungslinie erzeugen"},
    {kNameVerzahnungBerechnen, "Verzahnungslinien berechnen"},
    {kNameVerzahnungAutomatikEntfernen, "Verzahnungslinienautomatik entfernen"},
    {kNameVerzahnungBearbeiten, "Verzahnungslinien bearbeiten"},
    {kNameMittellinieZuPaaren, "Mittellinie => Paare (F7)"},
    {kNameMittellinieZuStepplinie, "Mittellinie => Stepplinie (F9)"},
    {kNameMittellinieZuAussenkontur, "Mittellinie => Aussenkontur (F8)"},
    {kNamePaareZuMittellinie, "Paare => Mittellinie (F7)"},
    {kNamePaareZuStepplinie, "Paare => Stepplinie (F9)"},
    {kNamePaareZuGegliedert, "Paare => Gegliedert (F8)"},
    {kNameStepplinieZuMittellinie, "Stepplinie => Mittellinie (F8)"},
    {kNameStepplinieZuAussenkontur, "Stepplinie => Aussenkontur (F7)"},
    {kNameStandardZuGegliedert, "Standard ==> Gegliedert (F7)"},
    {kNameAussenkonturZuStepplinie, "Aussenkontur => Stepplinie (F9)"},
    {kNameAussenkonturZuStepplinienfuellung, "Aussenkontur => Stepplinienf\xFCllung"},
    {kNameAussenkonturZuMittellinie, "Aussenkontur => Mittellinie (F8)"},
    {kNameGegliedertZuStandard, "Gegliedert ==> Standard (F7)"},
    // The stitch divisions and edge kinds, named by their commands.
    {32873, "keine"},
    {32874, "einfach"},
    {32875, "irregul\xE4" "r"},
    {32876, "rhythmisch"},
    {32877, "winklig"},
    {32920, "regul\xE4" "r"},
    {32879, "glatt"},
    {32880, "einseitig"},
    {32881, "beidseitig"},
    {32882, "stumpf"},
    {32883, "spitz"},
    {33267, "rund"},
    {33268, "stumpf geteilt"},
};

}  // namespace

// The commands load their names in their constructors, so this has to run before the first of them
// is built. Otherwise its id has no text from this table yet.
void AddPunchCommandTexte() {
    // The row count comes from the array itself, so added rows are picked up without a change
    // here. The table is static, so its rows stay valid as long as the program runs.
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
