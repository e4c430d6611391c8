#pragma once
// The point helper of the stitch-direction line extensions (the extensions
// themselves are members of COutlineParameter).

#include "geometry/SFloatVectArray.h"

// Adds one point distance (at least kMinLinienVerlaengerung) beyond the start
// (atEnd false: inserted in front) or beyond point lastIndex (atEnd: added
// after it) of points, continuing the line with 40 percent of the turn
// between its last two segments, so that an extended curve bends on gently
// and soon runs straight. The new point takes the end point's kind.
void VerlaengereLinie(double distance, int lastIndex, CSFloatVectArray& points, bool atEnd);

// Shorter extensions would add points closer than the contour set-up's
// cleaning keeps apart.
constexpr double kMinLinienVerlaengerung = 50.0;
