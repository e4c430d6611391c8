#pragma once
// The vector helpers of the inset curves (the inset itself is
// COutlineParameter::BerechneInnenkonturen).

#include "geometry/FloatVect.h"

// The unit vector perpendicular to the mean of the directions a and b, on its
// right-hand side ((s.y, -s.x) for the mean s; y up). (0, 0) when the two
// directions cancel, so that a point where a contour turns back on itself
// keeps its place.
CFloatVect InnenNormale(CFloatVect a, CFloatVect b);

// How much farther than the inset distance a point moves where the contour
// turns from direction a into b, so that the inset edges keep the distance:
// 2 / |unit(a) + unit(b)| (1 on a straight run, sqrt(2) at a right angle),
// at most kMaxMiterFaktor.
double MiterFaktor(CFloatVect a, CFloatVect b);

// Sharp spikes would throw the inset point far beyond the area: a turn of
// 170 degrees would need 11.5 times the distance.
constexpr double kMaxMiterFaktor = 5.0;
