/*
 * Registers two German strings, a title and a hint, with the program's module in one call that
 * takes the count from the table.
 */
#include "model/segment/SegmentTexte.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

const StringResource kTexte[] = {
    {kTextSegmentFehlerTitel, "Fehler bei Segmenteingabe"},
    {kTextSegmentFehlerHinweis,
     "Endpunkt, Distanz oder Stichlage aendern!\n\nBitte senden Sie dieses Muster im 'VUQ "
     "Format' an "},
};

}  // namespace

void AddSegmentTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
