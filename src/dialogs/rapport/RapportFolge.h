#pragma once
// The rows ("Sätze") of a repeat pattern's needle sequence as dialog 821
// edits them, read from and written to the sequence text: needle patterns
// ('L' on, 'O' off, rows separated by '+') and repetitions of the rows
// before them ('(' ... ')' around a range of two or more rows, "*count" a
// total count, '>' endless, which ends the sequence; '<' ends the others).
// Example: needle patterns 110 and 010 repeated 3 times in total are
// "(LLO+OLO)*3<".

#include <vector>

#include "platform/core/String.h"
#include "platform/core/Types.h"

enum class RapportArt : int16_t {
    kWiederholung = 1,
    kNadelmuster = 2,
};

struct RapportSatz {
    RapportArt art = RapportArt::kNadelmuster;
    int16_t nummer = 0;  // from 1
    // Needles the row covers: a pattern its length; a repetition its count
    // times the needles of its range; -1 endless.
    int16_t belegt = 0;
    int16_t start = 0;   // repetition: the first repeated row
    int16_t anzahl = 0;  // repetition: the total count, -1 endless
    // Needles of rows 1 up to this one, -1 endless.
    int16_t summe = 0;
    CString nadeln;  // pattern: '1' on, '0' off

    bool IstWiederholung() const { return art == RapportArt::kWiederholung; }
};

using RapportSaetze = std::vector<RapportSatz>;

constexpr int16_t kRapportEndlos = -1;
// A pattern row read from the text holds at most this many needles; longer
// runs continue in the next row.
constexpr int kRapportNadelnProSatz = 60;
// Open groups the reader remembers; a '(' beyond them is ignored.
constexpr int kRapportMaxGruppen = 200;

// The rows of the text, numbered from 1, with their counts updated. Reading
// stops at '>', at a character 0 or 3 and at the end; unknown characters are
// skipped; counts saturate at the 16-bit range.
RapportSaetze LiesRapportFolge(const char* text);
// The text of the rows; rows after an endless repetition are not written.
CString SchreibeRapportFolge(const RapportSaetze& saetze);
// Row operations of dialog 821's table; indices from 0, row numbers from 1.
// A new row before index `vor` (the end when it is the size): the rows from
// there on move down and the repetitions that start there or later follow
// them; a new repetition repeats the row before it once, a new pattern is
// empty. Counts are not updated.
void FuegeSatzEin(RapportSaetze& saetze, int vor, RapportArt art);
// Removes the row; FALSE (nothing done) for the first row while the second
// is a repetition, and for an index outside the table.
bool LoescheSatz(RapportSaetze& saetze, int index);
// A copy of row `quelle` (index) before index `vor`.
void KopiereSatz(RapportSaetze& saetze, int quelle, int vor);

// The needles each row covers and the running totals (dialog 821 after
// every change). A repetition's start may move to the start of a nested
// range that begins before it.
void ZaehleRapportSaetze(RapportSaetze& saetze);
