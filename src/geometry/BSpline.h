#pragma once
// Points of cubic B-splines, from which curves of imported drawings are built
// (CSpline::CreateFromBSpline).

#include "geometry/DoubleArray.h"
#include "geometry/SFloatVect.h"
#include "geometry/SFloatVectArray.h"

// The point at fraction u (clamped to [0, 1]) of knot span `span`
// [knots[span], knots[span + 1]] of the cubic B-spline, as a curve point (kind
// 0x0002). out is set to (0, 0) first; false for a span outside 3 ..
// min(knot count - 4, control count - 1), an empty span, non-finite knots
// around it or a point beyond the float range.
bool EvaluateBSpline(const CSFloatVectArray& control, const CDoubleArray& knots, int span, double u,
                     CSFloatVect* out);
