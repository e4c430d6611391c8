#pragma once
// The pairing of the turns of two areas that mesh in one interlock zone: the
// turns of the side placed first (fixed) are matched with those of the side
// placed after it (later), whose row ends then reach past the fixed ones;
// neighbouring turns of one side are kept from lining up into a groove.
// Turn places are any measure along the zone that grows with the row order.

#include <cstdint>
#include <vector>

#include "geometry/FloatVect.h"
#include "plenmora/gradientareas/Verzahnung.h"

// One link between a fixed turn and a later turn (indices into the lists).
struct CWendenPaar {
    int m_nFest = -1;
    int m_nSpaeter = -1;
    // The second later turn of a fixed turn (the one across from it): its
    // overlap gets the extra overlap too.
    bool m_bZweite = false;
};

// Matching with the strong method: every later turn in order to the fixed
// turn at a cursor that advances while the next fixed turn is strictly
// nearer; a fixed turn left without a link then takes the nearest of the
// later turns linked to its neighbouring fixed turns.
std::vector<CWendenPaar> PaareStark(const std::vector<double>& fest,
                                    const std::vector<double>& spaeter);
// Matching without the method: every fixed turn in order to the later turn
// at a cursor that advances while the next later turn is strictly nearer,
// and to the later turn before or after that one when it lies across the
// fixed turn (second link); a later turn whose end is still unset (gesetzt
// false) and has no link then goes to its nearest fixed turn.
std::vector<CWendenPaar> PaareEinfach(const std::vector<double>& fest,
                                      const std::vector<double>& spaeter,
                                      const std::vector<bool>& gesetzt);

// A turn's place along the zone: the mean number of its rows.
double WendenOrt(const CVerzahnungsWende& t);
// Whether the facing rows of later and fixed (the row of each nearest in
// number to the other turn) lie farther apart than grenze: a row missing
// between them; false when both face on one row.
bool WeitAuseinander(const CVerzahnungsWende& later, const CVerzahnungsWende& fixed,
                     const CFloatVect& direction, double grenze);

// Where the end of fixed record lies on the row of later record: the same
// place along the row when both records share a row or a row is missing,
// else the end's point projected on the later row.
double GegenueberLiegend(const CVerzahnungsZeile& fixed, const CHashZeile* fixedRow,
                         const CHashZeile* laterRow, const CFloatVect& direction);
// The overlap of a match: each row end of the later turn is pushed to the
// point opposite the end of the fixed turn's nearest row, plus overlap
// deeper; only ever deeper and never beyond its limit.
void Ueberlappe(CVerzahnungsWende& later, const CVerzahnungsWende& fixed, double overlap,
                const CFloatVect& direction);

// A turn's depth into the zone: of its first record, or averaged over both
// when beideEnden is set; kUngesetzt when its end is unset.
double WendenTiefe(const CVerzahnungsWende& turn, bool beideEnden);
// Walks the turns in threes: when the middle turn's depth lies nearer than
// minDiff to the one before it, both of its ends move by the missing
// difference away from it; when that leaves the zone (depth 0 up to its
// limit) they go to minDiff on the other side of it instead, and stay put
// when that leaves the zone too. Nothing for minDiff <= 0.
void EntferneGraeben(std::vector<CVerzahnungsWende>& turns, double minDiff, bool beideEnden);

// The extension against a partner that is not simulated: every set end
// moves overlap deeper and is clamped; when both rows of a turn have a
// record, the end that stops short of the other is brought to it.
void VerlaengereGegenPartner(std::vector<CVerzahnungsWende>& turns, double overlap,
                             const CFloatVect& direction);
