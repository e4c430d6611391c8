/*
 * Pairs the text ids with their German wording and hands the whole table over in one call. Letters
 * outside ASCII are written as hexadecimal escapes, and the literal is split after them because an
 * escape takes in every hexadecimal digit that follows: without the split, the f after \xFC would
 * become part of the character code.
 */
#include "model/funktionen/FunktionsTexte.h"

#include <iterator>

#include "platform/gdi/Resources.h"

namespace {

// Code-page bytes (Windows-1252).
const StringResource kTexte[] = {
    {kTextEin, " ein"},
    {kTextAus, " aus"},
    {kTextEinSt, " ein(St)"},
    {kTextStop, "Stop"},
    {kTextNadel, "Nadel"},
    {kTextBohrer, "Bohrer"},
    {kTextPaillette, "Paillette"},
    {kTextLangsamgang, "Langsamgang"},
    {kTextMoosstich, "Moosstich"},
    {kTextKettelstich, "Kettelstich"},
    {kTextWickelstich, "Wickelstich"},
    {kTextFadenschneiden, "Fadenschneiden"},
    {kTextApplikation, "Applikation"},
    {kTextKordel, "Kordel"},
    {kTextSchlaufe, "Schlaufe"},
    {kTextFadenlueften, "Fadenl\xFC" "ften"},
    {kTextFadenleiter, "Fadenleiter"},
    {kTextMaxStich, "Max. Stichl."},
    {kTextRapport, "Rapport"},
    {kTextBohrtiefe, "Bohrtiefe"},
    {kTextBohrposition, "Bohrposition"},
    {kTextBremswalze, "Bremswalze"},
    {kTextSchnurhebel, "Schnurhebel"},
    {kTextSchnellgang, "Schnellgang"},
    {kTextSperrzeug, "Sperrzeug"},
    {kTextStichTeilbar, "Stich teilbar"},
    {kTextKleineFadenleiter, "kl. Fadenleiter"},
    {kTextRapportsprung, "Rapportsprung"},
    {kTextTextbaustein, "Textbaustein "},
    {kTextBohrer2, "2.Bohrer"},
    {kTextGrosseFadenleiter, "gr. Fadenleiter"},
    {kTextTourenaenderung, "Touren\xE4" "nderung"},
    {kTextBohrrolle, "Bohrrolle"},
    {kTextKopfselektion, "Kopfselektion"},
    {kTextRapportsprungKopf, "Rapportsprung"},
    {kTextLasermodus, "Lasermodus"},
    {kTextLaserstrahl, "Laserstrahl"},
    {kTextLaserebene, "Laserebene"},
    {kTextDrehzahl, "Drehzahl"},
    {kTextFKopf, "Standard (F-Kopf)"},
    {kTextKKopf, "K-Kopf"},
    {kTextWKopf, "W-Kopf"},
    {kTextNadelwechsel, "Nadelwechsel"},
    {kTextNadelstatus, "Nadelstatus"},
    {kTextMoosKettelWickel, "Moos/Kettel/Wickel"},
    {kTextKopfart, "Kopfart"},
};

}  // namespace

// Has to run before a text is loaded by its id, as CDataStructObject::AppendInfoText does for its
// marker names. The count comes from the table itself, so a new row needs no second change here.
// The table has static lifetime and stays valid after the call.
void AddFunktionsTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}
