// The names of the automatic digitizing and lettering-shape commands and
// the question before the wizard, in the program's string table.

#include <iterator>

#include "platform/gdi/Resources.h"
#include "views/undo/HuellformCommands.h"
#include "views/undo/KivoCommands.h"

namespace {

const StringResource kTexte[] = {
    {kNameKivoZeichnung, "Automatisch aus Zeichnung Muster erstellen\nKivo"},
    {kNameKivoBild, "Automatisch aus Bild Vektorisieren und Muster erstellen\nKivo"},
    {kFrageStichdatenLoeschen,
     "Alle bereits vorhandenen Stichdaten l\xF6"
     "schen?"},
    {kNameTextAufKurve, "Text auf Kurve"},
    {kNameHuellform,
     "H\xFC"
     "llform"},
    {kNameStartwinkel, "Startwinkel"},
    {kNameMittelwinkel, "Mittelwinkel"},
    {kNameEndwinkel, "Endwinkel"},
    {kNameKurvenabstand, "Kurvenabstand"},
};

}  // namespace

void AddKivoHuelleCommandTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
