#pragma once
// Repeat patterns: numbered needle sequences of a design that switch the
// heads of a Schiffli machine on and off, and the small language their
// sequences are written in.

#include <span>

#include "platform/core/String.h"
#include "platform/core/Types.h"

class CPtrList;

// One record of the design's repeat-pattern list (a list of pointers that
// owns its records).
struct RapportMuster {
    WORD nummer = 0;  // 1000 to 65000; smaller numbers need no record
    CString name;
    CString folge;    // the needle sequence, see ExpandRapportMuster
    WORD anzahl = 0;  // head positions after which the pattern repeats
};

// The positions every caller expands a pattern into.
constexpr int kRapportPositionen = 2000;

// Expands the sequence text into one character per head position, as many as
// the buffer holds: 'L' on, 'O' off, '.' after the end of a sequence without
// endless repetition. Positions never written stay 'O'.
//   L, O      a position            (     a group starts
//   digits    a count (15 digits)   )     the group is repeated count times
//   +         a new run starts after the run repeated count times
//   >         the run repeated endlessly   <  the rest is '.'
//   *         drops the count
// A leading run of '>' or of digits is skipped. Copying stops at a copy that
// does not fit or at an empty run, so no count makes it run long.
void ExpandRapportMuster(const char* text, std::span<char> buffer);
// The record's sequence; a null record leaves the buffer all 'O'.
void ExpandRapportMuster(const RapportMuster* muster, std::span<char> buffer);

// The record with the number in a list of RapportMuster pointers, or nullptr.
const RapportMuster* FindRapportMuster(const CPtrList* liste, WORD nummer);
