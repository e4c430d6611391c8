/*
 * Adds the names of the punch commands, keyed by their kName ids, to the string resources of the
 * program module. An entry with a line break holds the status-bar text before it and the short
 * name after it.
 */
#include "document/undo/punch/PunchCommandName.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

// Where the status-bar text is not known the entry is the short name.
const StringResource kTexte[] = {
    {kNamePunktEinfuegen, "Punkt einf\xFC" "gen"},
    {kNamePunktVerschieben, "Verschieben"},
    {kNameNullstich, "Nullstich"},
    {kNamePunchLoeschen, "L\xF6" "schen"},
    {kNameObjektLoeschen, "Objekt l\xF6" "schen"},
    {kNamePunchNeuberechnen, "Stichdaten neu aus den Koordinaten berechnen\nneuberechnen"},
    {kNameEndpunkt, "Endpunkt (E)"},
    {kNameStartpunkt, "Startpunkt"},
    {kNameKoordinatenSaeubern, "Koordinaten s\xE4" "ubern"},
    {kNamePaillette, "Paillette"},
};

}  // namespace

void AddPunchCommandTexte() {
    // The count comes from the table itself, so a new entry needs no change here.
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
