#pragma once
// The curvature walk that the bend and stretch searches share, and its small
// helpers. Internal to those two files.

#include "geometry/Spline.h"
#include "geometry/SplineIntervalWalk.h"
#include "geometry/SplinePos.h"
#include "platform/core/ObList.h"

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

// The walk of the bend and stretch searches over the interval from A forward
// to B. Each segment is sampled from the start of its span (tA on the first
// segment, else 0) to its end (tB on the last, else the segment length) in
// steps of a tenth of the span, at most kMaxStep; a step below shortestStep
// becomes 1, so that an (almost) empty span gets one sample, at its start. A
// and B on one segment with B before A (wraps) go once round: that segment's
// end, then the others, then the segment again up to tB. Every sample goes to
// search.Process(curvature, position). A corner node at the start of a
// segment after the first first calls search.RestartAtCorner with the end of
// the segment before it, so that no record runs across the corner.
template <class Search>
void WalkCurvature(const CSpline& curve, const SplineInterval& interval, double shortestStep,
                   Search& search) {
    bool wrap = interval.wraps && interval.segA == interval.segB;
    for (int s = interval.segA, walked = 0;; s = NextSegmentOf(curve, s), ++walked) {
        if (walked > 0 && IsCornerNode(curve, s, kCornerTolerance)) {
            const int previous = PrevSegmentOf(curve, s);
            search.RestartAtCorner(CSplinePos(curve.GetSegmentLength(previous), previous, 0));
        }
        const double spanStart = walked == 0 ? interval.tA : 0.0;
        const double spanEnd =
            s == interval.segB && !wrap ? interval.tB : curve.GetSegmentLength(s);
        double step = 0.1 * (spanEnd - spanStart);
        if (step >= kMaxStep) {
            step = kMaxStep;
        }
        if (step < shortestStep) {
            step = 1.0;
        }
        for (double t = spanStart; t <= spanEnd;) {
            search.Process(curve.GetCurvature(t, s), CSplinePos(t, s, 0));
            if (!Advance(t, step)) {
                break;
            }
        }
        if (s == interval.segB) {
            if (!wrap) {
                break;
            }
            wrap = false;
        }
    }
}

// Deletes every record of a search's list and empties it.
inline void DeleteRecords(CObList& list) {
    for (POSITION p = list.GetHeadPosition(); p != nullptr;) {
        delete list.GetNext(p);
    }
    list.RemoveAll();
}

}  // namespace curve_walk
