/*
 * Keeps a constant table pairing string ids with German message texts and hands it over whole, so
 * a new entry needs no change to AddFarbverlaufTexte, which takes the count from the table.
 */
#include "model/outline/farbverlauf/FarbverlaufTexte.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

const StringResource kTexte[] = {
    {kTextVerzahnungsgebieteFehler,
     "Fehler beim Berechnen der Verzahnungsgebiete.\nVermutlich schneidet eine Verzahnungslinie "
     "eine Kontur zu spitz oder \nkommen sich Verzahnungslinien zu nah."},
    {kTextVerzahnungSchneidetKontur, "Verzahnungslinie schneidet Kontur nicht richtig"},
};

}  // namespace

void AddFarbverlaufTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
