#pragma once
// The point clean-up of one line (a fill's division line, a running line's
// curve) by the flag bits of the contour clean-up command (Bereinigung):
// simplification, corner flags, connection kinds and thinning.

#include "geometry/SFloatVectArray.h"

// smallerSide is the smaller side of the object's extent, from which the
// simplification takes its tolerances; thinning removes points nearer than
// minDistance to the kept point before them, corners, the first and the last
// point stay. True when anything changed.
bool BereinigeKontur(CSFloatVectArray& kontur, int flags, int minDistance, double smallerSide);
