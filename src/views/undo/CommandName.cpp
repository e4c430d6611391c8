#include "views/undo/CommandName.h"

#include <iterator>

#include "platform/gdi/Resources.h"
#include "views/undo/punch/PunchCommandName.h"
#include "views/undo/stichdaten/StichdatenCommandName.h"

namespace {

// Prompt strings hold the status-bar text, a newline and the short name;
// where only the short name is known the entry is that name.
const StringResource kTexte[] = {
    {kNameAusschneiden, "Ausschneiden"},
    {kNameEinfuegen, "Einf\xFC" "gen"},
    {kNameImportieren, "importieren"},
    {kNameStapelEnde, "Markierte Bausteine in Bearbeitung ganz an den Schlu\xDF setzen\nAns Ende"},
    {kNameStapelAnfang, "Markierte Bausteine in der Bearbeitung ganz an den Anfang setzen\nAnfang"},
    {kNameStapelVor, "Markierte Bausteine in der Bearbeitung um ein mehr zum Schlu\xDF hin setzen\neins vor"},
    {kNameStapelZurueck,
     "Markierte Bausteine in der Bearbeitung um eins mehr zum Anfang hin setzen\neins zur\xFC" "ck"},
    {kNameVerschieben, "Markierte Bausteine verschieben\nVerschieben"},
    {kNameZerren, "Zerren"},
    {kNameGruppieren, "Gruppieren"},
    {kNameGruppeAufloesen, "Gruppe aufl\xF6" "sen"},
    {kNameLoeschen, "L\xF6" "schen"},
    {kNameNormieren, "Normieren"},
    {kNameDuplizieren, "Duplizieren"},
    {kNameAnfangszustand, "Anfangszust."},
    {kNameStartEnde, "Start/End setzen"},
    {kNameZentrieren, "zentrieren"},
    {kNameLinieSaeubern, "Zeichenlinie s\xE4" "ubern"},
    {kNameInLinie, "In Linie umwandeln"},
    {kNamePaillettenGroesse, "Paillettengr\xF6\xDF" "e und Form"},
    {kNameNullpunkt, "Nullpunkt einstellen"},
    {kNameBausteinwerte, "Bausteinwerte \xE4" "ndern"},
    {kTextFehlerBerechnung, "Fehler in Berechnung der Stiche!\nTeilweise wurden keine Stiche erzeugt"},
    {kTextImportFilter,
     "Alle Dateien (*.dxf;*.emf;*.wmf;*.ai)|*.dxf;*.emf;*.wmf;*.ai|DXF-Datei (*.dxf)|*.dxf|"
     "Windows Meta-Datei (*.wmf)|*.wmf|Erweiterte Windows Meta-Datei (*.emf)|*.emf|"
     "Adobe Illustrater (*.ai)|*.ai||"},
    {kTextFarbeErweitert, "Erweitert.."},
};

}  // namespace

void AddCommandTexte() {
    gdi::AddStringResources(gdi::ModuleHandle(gdi::kProgramModule), kTexte, std::size(kTexte));
    // The punch editor's and the block mode's commands are named from
    // tables of their own, entered with these.
    AddPunchCommandTexte();
    AddStichdatenCommandTexte();
}
