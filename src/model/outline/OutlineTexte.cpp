/*
 * Holds the German messages of the fill's error report as one constant table and enters the whole
 * table into the program's module with a single call.
 */
#include "model/outline/OutlineTexte.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

// The literal is split after \xDF because a hex escape takes in each hex digit that follows: the e
// of "enkurve" would become part of the character code. The hint text ends openly in "an " because
// the error report appends the support address to it.
const StringResource kTexte[] = {
    {kTextOutlineFehlerTitel, "Fehler bei Aussenkontur"},
    {kTextOutlineFehlerHinweis,
     "Endpunkt, Distanz oder Stichlage aendern!\n\nBitte senden Sie dieses Muster im 'VUQ "
     "Format' an "},
    {kTextKonturenSchneiden, "Konturen schneiden sich!\n\nBitte korrigieren!"},
    {kTextKonturSchleife, "Schleife in einer Kontur!\n\nBitte korrigieren!"},
    {kTextStichlageOhneSchnitt,
     "Die Stichlagekurve schneidet die Aussenkurve nicht!\n\nBitte korrigieren!"},
    {kTextStichlageSchneidet, "Eine Stichlagekurve schneidet die Aussenkurve!\n\nBitte korrigieren!"},
    {kTextStichlagenZuKurz, "Die Stichlagekurven sind nicht lang genug!\n\nBitte korrigieren!"},
    {kTextStichlagenUnzulaessig, "Unzul\xE4ssige Stichlagekurven!\n\nBitte korrigieren!"},
    {kTextStichlageGekruemmt, "Die Stichlagekurve ist zu stark gekr\xFCmmt!\n\nBitte korrigieren!"},
    {kTextSchnittPunktLoeschen, "Ein Punkt auf einem Schnitt kann nicht gel\xF6scht werden"},
    {kTextSchnittFehlt,
     "Erzeugen Sie bitte zuerst eine Verbindung zwischen Lochkurve und Au\xDF" "enkurve.\nGeben Sie "
     "dazu eine Schnittlinie ein oder lassen Sie die Schnitte neu berechnen."},
    {kTextSchnitteNichtGeloescht, "Fehler! Einige Schnitte konnten nicht gel\xF6scht werden!"},
};

}  // namespace

// The count comes from the array itself, so a new row needs no second change.
void AddOutlineTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
