#pragma once
// A closed contour as the cut edits work on it: its curve, indices that
// wrap round it, and its points as a ring without the closing copy.

#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace konturring {

// The contour's curve, closed.
CSpline Kurve(const CSFloatVectArray& kontur);

// Index i taken round a ring of n points (0 for an empty ring).
int Umlauf(int i, int n);

// The distinct points of a contour; a closed contour's closing copy folds its
// cut-edge marks into point 0.
std::vector<CSFloatVect> Lies(const CSFloatVectArray& kontur);

// Writes the ring back closed, the closing copy a full copy of point 0 (the
// wrap marks are tidied by the caller).
void Schreibe(CSFloatVectArray& kontur, const std::vector<CSFloatVect>& ring);

}  // namespace konturring
