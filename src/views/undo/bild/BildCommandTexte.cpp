/*
 * Holds the texts of the picture commands and enters them into the program module's string table
 * under the ids from the header.
 */
#include "views/undo/bild/BildCommandTexte.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

// Where a text has a line break, a description stands before it and the short name after it.
const StringResource kTexte[] = {
    {kNameVorlagebild, "Eine Bitmapdatei als Vorlagebild laden\nVorlagebild"},
    {kNameKontrast,
     "Kontrast \xE4"
     "ndern"},
    {kNameUnsichtbareFarben, "unsichtbare Farben"},
    {kNameSkalierung, "Skalierung"},
    {kNameScannen, "von TWAIN kompatiblem Eingabeger\xE4t (Scanner) lesen\nScannen"},
    {kFrageKonturenVerwenden, "Konturen verwenden?"},
    {kNameAuf256Farben, "auf 256 Farben reduzieren\nauf 256 Farben reduzieren"},
};

}  // namespace

void AddBildCommandTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
