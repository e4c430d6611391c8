/*
 * Adds the names of the picture commands, keyed by their kName ids, to the string resources of the
 * program module.
 */
#include "document/undo/bild/BildCommandTexte.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

// \xE4 is the Windows-1252 byte for a-umlaut.
const StringResource kTexte[] = {
    {kNameVorlagebild, "Vorlagebild"},
    {kNameKontrast,
     "Kontrast \xE4"
     "ndern"},
    {kNameUnsichtbareFarben, "unsichtbare Farben"},
    {kNameSkalierung, "Skalierung"},
    {kNameScannen, "Scannen"},
    {kNameAuf256Farben, "auf 256 Farben reduzieren"},
};

}  // namespace

void AddBildCommandTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
