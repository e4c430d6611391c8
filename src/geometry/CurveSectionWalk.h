#pragma once
// Small helpers that the curvature walks of the bend and stretch searches
// share. Internal to those two files.

#include "geometry/Spline.h"
#include "geometry/SplinePos.h"

namespace curve_walk {

// The corner test of the searches and of the curvature sampling.
constexpr double kCornerTolerance = 0.05;
// The longest sampling step of every walk, in design units.
constexpr double kMaxStep = 5.0;
// A sampling step shortened to a tenth of its way never goes below this.
constexpr double kMinShortenedStep = 0.1;
// No caller samples finer than this; a smaller step could make the walk
// practically endless.
constexpr double kMinSampleStep = 0.001;
// The "no curvature seen yet" value of the records' lows and minimum (a
// curvature, not kFarAway): that of a radius of 1e-9 units, far below what
// float coordinates resolve, so the first sample of any real bend lies below.
constexpr double kNoCurvature = 1e9;

// An arc is read as one segment 0 with the arc's length.
inline int SegmentCountOf(const CSpline& curve) {
    return curve.IsArc() ? 1 : curve.GetSegmentCount();
}
inline int NextSegmentOf(const CSpline& curve, int segment) {
    return curve.IsArc() ? 0 : curve.NextSegment(segment);
}
inline int PrevSegmentOf(const CSpline& curve, int segment) {
    return curve.IsArc() ? 0 : curve.PrevSegment(segment);
}

inline bool IsOnCurve(const CSpline& curve, const CSplinePos& pos) {
    return pos.segment >= 0 && pos.segment < SegmentCountOf(curve);
}

// t brought into [0, L] of its segment; NaN becomes 0.
inline double ClampToSegment(const CSpline& curve, double t, int segment) {
    const double length = curve.GetSegmentLength(segment);
    if (!(t > 0.0)) {
        return 0.0;
    }
    return t > length ? length : t;
}

// Whether the node at the start of the segment is a corner.
inline bool IsCornerNode(const CSpline& curve, int segment, double tolerance) {
    return curve.GetCornerTurn(segment, tolerance) != 0;
}

// t moves by step; false when the step is lost in t's precision, so that a
// sampling loop can never stand still.
inline bool Advance(double& t, double step) {
    const double next = t + step;
    if (next == t) {
        return false;
    }
    t = next;
    return true;
}

}  // namespace curve_walk
