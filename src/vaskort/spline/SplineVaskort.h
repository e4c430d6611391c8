#pragma once
// The punching library's own curve operations. The library is built with its
// own copy of the geometry in which CSpline::IntersectLine is the punching
// cut defined in SplineVaskort.cpp (see there); every line query of the
// geometry (orientation, nearest hits, crossings, inside and nesting tests)
// therefore cuts the punching way inside this library only.
//
// The punching cut differs from the geometry's in three places: a nearly
// vanishing cubic term without quadratic roots in the segment drops roots
// that are displaced images of a crossing just outside the segment
// (SolveIntersectionCubic); a line that keeps meeting nodes ends with no hits
// and result 0 instead of -1; and a last segment beyond the curve is refused
// (-1) instead of clamped.

#include <cstdint>

#include "geometry/FloatLine.h"
#include "geometry/FloatVect.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"

// Roots in [0, tMax) of c3 t^3 + c2 t^2 + c1 t + c0, the points of a segment
// of curve on the line. With |c3| > 1e-10 the cubic's roots; otherwise the
// cubic's or the quadratic's roots, whichever lie on the line, and without
// quadratic roots the cubic's roots near an end of the segment are dropped
// where a root of the quadratic just outside the segment lies nearer to the
// line (the neighbouring segment reports that crossing).
void SolveIntersectionCubic(double c3, double c2, double c1, double c0, const CSpline& curve,
                            int16_t segment, double tMax, CFloatLine line, uint32_t* count,
                            double roots[3]);

// The smallest distance from point to the segment between t1 and t2 (t1 < 0
// means 0; t2 < 0 or beyond the segment means its end; t2 < t1 means the
// single point t1), its t in *t. Decides from the two ends alone where the
// curvature keeps its sign and the distance grows or falls monotonically
// there; searches (CSpline::GetNearestPosBetween) only otherwise. Without t
// it returns 0.0 and does nothing.
double GetNearestPosInSegment(const CSpline& curve, double* t, CFloatVect point, int16_t segment,
                              double t1, double t2);

// The smallest distance from point to the curve from `from` forward to `to`
// (from with a negative segment: the start; to with a negative segment: the
// end; a negative t: the start or the end of its segment; from after to on
// one segment: once around the curve). With segment, the nearest position as
// (t, segment); without it, t receives the distance from the curve's start.
// 0.0, outputs at -1, for a position outside the curve; 1e6, outputs at -1,
// when nothing is nearer.
double GetNearestPosInRange(const CSpline& curve, CFloatVect point, double* t, int16_t* segment,
                            CSplinePos from, CSplinePos to);
