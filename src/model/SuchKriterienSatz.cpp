/*
 * Streams the search criteria field by field; writer and reader must keep the same order and
 * widths, or every later field shifts.
 */
#include "model/SuchKriterienSatz.h"

#include "platform/core/Archive.h"

void SchreibeSuchKriterien(CArchive& ar, const SuchKriterien& kriterien) {
    ar << WORD(kriterien.art) << kriterien.funktion << kriterien.stichNummer << kriterien.minLaenge
       << kriterien.maxLaenge;
    for (BYTE flag : kriterien.maschinentyp) {
        ar << flag;
    }
}

void LeseSuchKriterien(CArchive& ar, SuchKriterien& kriterien) {
    // Nothing is taken from a record that is cut short.
    ar.EnsureRemaining(kSuchKriterienBytes);
    // The kind travels as a 16-bit word whatever the member's own type, hence the local variable.
    WORD art = 0;
    ar >> art >> kriterien.funktion >> kriterien.stichNummer >> kriterien.minLaenge >>
        kriterien.maxLaenge;
    kriterien.art = art;
    for (BYTE& flag : kriterien.maschinentyp) {
        ar >> flag;
    }
}
