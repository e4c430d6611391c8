#pragma once
// The sequin engine's entry: the call record and the line in, the stitches
// with their sequin flag words out. One call allocates its context, places
// the sequins along the line (once, or in two halves split at the point
// nearest to the end point), stitches them in the chosen stitch type and
// converts the output list.

#include <cstdint>

#include "plenmora/sequins/PaillettenRecords.h"

class CSFloatVectArray;

namespace Pailletten {

// Results of PaillettenBerechnen.
constexpr int32_t kPaillettenBerechnet = 1;
constexpr int32_t kPaillettenFehler = -1;

// The stitches of linie into ausgabe (emptied first): kPaillettenBerechnet,
// or kPaillettenFehler with ausgabe empty when form lies outside 0..4, the
// line has fewer than two distinct points, or memory runs out. No exception
// leaves.
int32_t PaillettenBerechnen(const PaillettenStruct& daten, const CSFloatVectArray& linie,
                            CSFloatVectArray& ausgabe);

// Loads linie into pfad with its ends, closed flag, box and pieces; false
// for a line of fewer than two distinct points.
bool LinieLaden(PaillettenKontext& kontext, const CSFloatVectArray& linie);
void PaillettenInit(PaillettenKontext& kontext);
void PaillettenReset(PaillettenKontext& kontext);
void PaillettenParameter(const PaillettenStruct& daten, PaillettenKontext& kontext);
void PaillettenLauf(PaillettenKontext& kontext);
// One run over pfad: copy, parallel path where the stitch type needs it,
// corners, positions, stitches.
void EinLauf(PaillettenKontext& kontext);
// The two halves (or the re-joined ring) split at the point nearest to
// endPunkt; false when the split falls on an end of the line.
bool GeteilterLauf(PaillettenKontext& kontext);
void PaillettenAusgabe(const PaillettenKontext& kontext, int16_t einrichtung, int16_t band,
                       CSFloatVectArray& ausgabe);

}  // namespace Pailletten
