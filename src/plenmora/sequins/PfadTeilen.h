#pragma once
// The split of the sequin line at the point nearest to the object's end
// point, when that point lies away from both ends of the line: an open line
// becomes two parts that both run towards the split point, a closed line one
// loop from the split point back to it.

#include <cstdint>

#include "plenmora/sequins/LinienPfad.h"
#include "plenmora/sequins/PaillettenRecords.h"

namespace Pailletten {

// A foot point this close (1 mm) to an end of its piece splits at that end.
constexpr double kTeilungsFang = 10.0;

// Splits kontext.pfad at the point nearest to kontext.endPunkt, inserting the
// foot point when it lies away from both ends of its piece. Open line: teilA
// runs from the start to the split point, teilB from the end back to it.
// Closed line: teilB runs from the split point once around (closed, and
// periodic when the split point is smooth); teilA keeps the start part.
// Returns 0 when split, 1 when the split point is the first or last point
// (pfad keeps an inserted point).
int32_t PfadTeilen(PaillettenKontext& kontext, LinienPfad& teilA, LinienPfad& teilB);

}  // namespace Pailletten
