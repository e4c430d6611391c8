/*
 * Supplies the document's German messages as string resources and hands them out by id.
 * DokumentText enters the table before each lookup, so callers need no set-up step of their own.
 * The returned text is unformatted: a "%s" in it is still to be filled by the caller.
 */
#include "document/DokumentTexte.h"

#include <iterator>

#include "model/ProgrammHilfen.h"
#include "platform/gdi/Resources.h"

namespace {

// Umlauts are written as single-byte hex escapes. Such an escape swallows every hex digit after
// it, so the literal is split where a letter from a to f follows: "besch\xE4" "digt" would
// otherwise read \xE4d as one character. In "m\xF6glich" the g ends the escape by itself. A new
// text needs the same care.
const StringResource kTexte[] = {
    {IDS_DATEI_NICHT_LESBAR, "Die Datei \"%s\" konnte nicht gelesen werden."},
    {IDS_DATEI_ZU_KURZ, "Die Datei \"%s\" ist zu kurz f\xFCr ein Muster."},
    {IDS_DATEI_KEINE_MUSTERDATEI, "Die Datei \"%s\" ist keine Musterdatei."},
    {IDS_DATEI_PRUEFSUMME, "Die Datei \"%s\" ist besch\xE4" "digt (Pr\xFC" "fsumme falsch)."},
    {IDS_DATEI_BESCHAEDIGT, "Die Datei \"%s\" ist besch\xE4" "digt."},
    {IDS_DATEI_NEUERE_VERSION, "Die Datei \"%s\" stammt aus einer neueren Programmversion."},
    {IDS_DATEI_NICHT_GESPEICHERT, "Die Datei \"%s\" konnte nicht gespeichert werden."},
    {IDS_RINGPUFFER_ZUGRIFF_2, "Ringbufferzugriff nicht m\xF6glich (2)"},
    {IDS_RINGPUFFER_KOLLISION_INI_3, "Kollision beim Zugriff auf Kesto.INI (3)"},
    {IDS_RINGPUFFER_INAKTIV, "Ringbuffer nicht aktiv (4)"},
    {IDS_RINGPUFFER_FEHLT, "Ringbufferverwaltung nicht eingerichtet (5)"},
    {IDS_RINGPUFFER_ZUGRIFF, "Ringbufferzugriff nicht m\xF6glich"},
    {IDS_RINGPUFFER_VOLL, "Kein Platz im Ringpuffer frei!"},
    {IDS_SPEICHERN_NICHT_MOEGLICH, "Speichern des Musters nicht m\xF6glich! (0)"},
    {IDS_TEMP_KEIN_MUSTER, "Kein Muster in Tempor\xE4rverzeichnis gefunden"},
    {IDS_TC_SCHREIBFEHLER, "Fehler beim Schreiben des Musters als TC (Zugriffsrechte pr\xFC" "fen)"},
    {IDS_RINGPUFFER_KOLLISION, "Kollision in Ringpuffer, gleichzeitiger Zugriff von anderer Stelle"},
    {IDS_KESTO_INI_KOLLISION, "Kollision beim Schreiben in Kesto.INI"},
    {IDS_TEMP_PFAD_UNGUELTIG, "Ung\xFCltiger Pfad zum Tempor\xE4rverzeichnis (Zugriffsrechte pr\xFC" "fen)"},
    {IDS_TEMP_NICHT_ANGELEGT, "Anlegen des Tempor\xE4rverzeichnis nicht m\xF6glich (Zugriffsrechte pr\xFC" "fen)"},
    {IDS_TEMP_MUSTER_NICHT_ANGELEGT,
     "Muster im Tempor\xE4rverzeichnis anlegen nicht m\xF6glich (Zugriffsrechte pr\xFC" "fen)"},
    {IDS_TEMP_DATEI_NICHT_GESPEICHERT,
     "Datei im Tempor\xE4rverzeichnis speichern nicht m\xF6glich (Zugriffsrechte pr\xFC" "fen)"},
    {IDS_MUSTERDATEINAME_UNGUELTIG, "Musterdateiname ist ung\xFCltig"},
    {IDS_ALPHABET_NICHT_SPEICHERBAR,
     "Das Alphabet \"%s\" kann nicht gespeichert werden: das Dateiformat der Alphabete ist hier nicht bekannt. "
     "Die \xC4nderungen bleiben erhalten, bis das Fenster geschlossen wird."},
    {IDS_DRUCKEN_NICHT_MOEGLICH, "Drucken des Musters nicht m\xF6glich!"},
};

}  // namespace

void AddDokumentTexte() {
    // The count is taken from the array, so an added entry is registered without further changes.
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
}

CString DokumentText(UINT id) {
    AddDokumentTexte();
    // The lookup goes by id through the current resource module rather than directly into kTexte,
    // which lets a language module's text take the place of the German one.
    return LoadResString(id);
}
