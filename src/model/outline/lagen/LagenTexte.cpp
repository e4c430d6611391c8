/*
 * Enters the table of German texts into the program module's string resources.
 */
#include "model/outline/lagen/LagenTexte.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

// The literal is split after \xDF because the hex escape would also swallow the following e.
const StringResource kTexte[] = {
    {kTextLochVerbindungFehlt,
     "Erzeugen Sie bitte zuerst eine Verbindung zwischen Lochkurve und Au\xDF" "enkurve.\nGeben Sie "
     "dazu eine Schnittlinie ein oder lassen Sie die Schnitte neu berechnen."},
};

}  // namespace

void AddLagenTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
