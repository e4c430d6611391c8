/*
 * Holds the German texts that name the stitch-data commands and label their progress dialogs,
 * error boxes and question, and enters them into the program module's string table in one call.
 * The ids come from the header enum. kNameNadelStop and kNameRahmenEinfuegen have no row here
 * because the menu already supplies their texts.
 */
#include "views/undo/stichdaten/StichdatenCommandName.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

// Umlauts are written as single-byte hex escapes. A literal is split after an escape when the next
// letter would count as a hex digit: "\xFC" "ckw" stays two pieces because "\xFCc" would be read
// as one longer number.
const StringResource kTexte[] = {
    {kNameRueckwaerts, "r\xFC" "ckw\xE4rts sticken"},
    {kNameKoordinatenInStiche, "Koordinaten in Stiche umwandeln"},
    {kNameTextInKoordinaten, "Text oder Rahmen in Koordinaten umwandeln"},
    {kNamePlattstichkorrektur, "Plattstichkorrektur"},
    {kNameKoordinatenprozessor, "Koordinatenprozessor"},
    {kNameDistanzAnpassung, "Distanz Anpassung"},
    {kNameOptimieren, "optimieren"},
    {kNameStichteilung, "Stichteilung"},
    {kNameNeukalkulation, "Neukalkulation"},
    {kNameMittellinieInPaare, "Mittellinie => Paare (F7)"},
    {kNameBlockKoordinatenSaeubern, "Koordinaten s\xE4" "ubern"},
    {kNameNeuberechnen, "neuberechnen"},
    {kNameSaeubern, "S\xE4" "ubern"},
    {kNameLaserautomatik, "Laserautomatik"},
    {kNamePaillettenTausch, "Paillettengr\xF6\xDF" "e und Form"},
    {kNameVerbinden, "verbinden"},
    {kTextSaeubernAktiv, "Saeubern aktiv"},
    {kTextPlattstichkorrekturAktiv, "Plattstichkorrektur aktiv"},
    {kTextKoordinatenprozessorAktiv, "Koordinatenprozessor aktiv"},
    {kTextDistanzAnpassungAktiv, "Distanz Anpassung aktiv"},
    {kTextOptimierungAktiv, "Optimierung aktiv"},
    {kTextTrennenAktiv, "Trennen aktiv\n"},
    {kNameAutoBlock, "autoBlock"},
    {kNameFadenschneiden, "Fadenschneiden"},
    {kNameStopfunktion, "Stopfunktion"},
    {kNameNadelwechsel, "Nadelwechsel"},
    {kNameStandardfarben, "Standardfarben \xFC" "bernehmen"},
    {kTitelKoordinatenprozessor, "Koordinatenprozessor"},
    {kFehlerKoordinatenprozessor, "Fehler bei Berechung der Koordinaten"},
    {kTitelDistanzAnpassung, "Distanz Anpassung"},
    {kFehlerDistanzAnpassung, "Fehler bei Umrechnung"},
    {kFrageAllesVerbinden, "Alle Bausteine zu einem Baustein verschmelzen?"},
};

}  // namespace

// The count is taken from the array itself, so a new row is entered without another change here.
void AddStichdatenCommandTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
