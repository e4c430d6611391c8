/*
 * Registers the question SetDefinedParameter asks under its id in the program module, so it must
 * run before that question appears.
 */
#include "model/running/RunningTexte.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

const StringResource kTexte[] = {
    {kTextEndpunktAnpassen, "Endpunkt zur Einhaltung der Linienanzahl anpassen?"},
};

}  // namespace

void AddRunningTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
