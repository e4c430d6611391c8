#pragma once
// Helpers shared by the two sources of the contour cut (not for other users).

#include "geometry/FloatVect.h"
#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"

namespace contour_paths {

// Two positions closer than this along the curve are the same place, as two
// positions on one segment are equal within it.
constexpr double kSamePlaceTolerance = 0.01;
// Tolerances given by the callers are raised to at least this.
constexpr double kMinTolerance = 0.001;
// Sampling steps per segment of the polyline lengths.
constexpr int kChordSteps = 100;
// Ratio of the bend and stretch searches over the features.
constexpr double kSectionRatio = 2.0;

inline CFloatVect Pt(const CSpline& curve, const CSplinePos& pos) {
    return curve.GetPointAtPos(pos);
}

// A segment of the curve and a finite t.
bool IsOnCurve(const CSpline& curve, const CSplinePos& pos);
// Closer than kSamePlaceTolerance along the curve (a node read as the end of
// one segment and as the start of the next is one place).
bool IsSamePlace(const CSpline& curve, const CSplinePos& a, const CSplinePos& b);
// Between from and to (CSpline::IsPosBetween) and not the same place as
// either of them.
bool IsPosStrictlyBetween(const CSpline& curve, const CSplinePos& pos, const CSplinePos& from,
                          const CSplinePos& to);

}  // namespace contour_paths
