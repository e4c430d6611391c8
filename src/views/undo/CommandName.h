#pragma once
// The names of undo steps: the short names of the menu commands that issue
// the edits, from the string table. LoadCommandName (model/ProgrammHilfen.h)
// takes the text after an entry's first newline, or the whole entry.

#include "model/ProgrammHilfen.h"
#include "platform/core/Types.h"

// The string-table entries the design commands are named by (the ids of
// their menu commands), and the message the centring shows.
enum CommandNameId : UINT {
    kNameAusschneiden = 32776,
    kNameEinfuegen = 32777,
    kNameImportieren = 32789,
    kNameStapelEnde = 32805,
    kNameStapelAnfang = 32806,
    kNameStapelVor = 32807,
    kNameStapelZurueck = 32808,
    kNameVerschieben = 32799,
    kNameZerren = 32800,
    kNameGruppieren = 32810,
    kNameGruppeAufloesen = 32811,
    kNameLoeschen = 32852,
    kNameNormieren = 32896,
    kNameDuplizieren = 32945,
    kNameAnfangszustand = 32966,
    kNameStartEnde = 33002,
    kNameZentrieren = 33031,
    kNameLinieSaeubern = 33109,
    kNameInLinie = 33115,
    kNamePaillettenGroesse = 33142,
    kNameNullpunkt = 33266,
    // The film strip's reorder: the string table holds no such entry, so
    // the step has no name.
    kNameReihenfolge = 40027,
    kNameBausteinwerte = 40037,
    kTextFehlerBerechnung = 2214,
    // The vector import's file filter and the colour popup's custom button.
    kTextImportFilter = 33099,
    kTextFarbeErweitert = 1609,
};

// Enters the texts above into the program's string table, and those of the
// punch editor's and the block mode's commands.
void AddCommandTexte();
