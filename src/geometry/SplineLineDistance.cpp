// Distances between a curve and a straight line: the peaks (how far a curve
// bulges away from its chord) and the valleys (how close it comes to a line
// it may also cross).

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SplineIntervalWalk.h"
#include "geometry/TypedArrays.h"

namespace {

// Coarse samples lie at most this far apart along a segment, and at least
// this far where a lower limit applies.
constexpr double kMaxSampleStep = 10.0;
constexpr double kMinSampleStep = 0.1;
// The factor by which a distance must rise or fall to end a peak or valley
// in the single-result queries.
constexpr double kExtremumFactor = 1.1;
// A peak listed at the end that lies this close before the start, or one
// listed first that lies this close after the end, is the first peak again
// on a curve walked once around.
constexpr double kSamePeakReach = 1.0;
// A valley this close (along the curve) to a crossing of the line belongs to
// the crossing unless the curve rises away from the line in between.
constexpr double kValleyNearCrossing = 10.0;
// The rise between a valley and a nearby crossing is sampled every fifth of
// the way plus this.
constexpr double kRiseStepExtra = 1.0;
constexpr double kRiseStepFraction = 0.2;

}  // namespace

void CSpline::FindDistancePeaks(CSPArray& out, const CFloatLine& line, const CSplinePos& from,
                                const CSplinePos& to, double factor) const {
    out.RemoveAll();
    if (IsArc() || m_nSegments == 0) {
        return;
    }
    const SplineInterval in = ClampInterval(*this, from.segment, from.t, to.segment, to.t);

    // A peak is listed once the distance has fallen below it divided by factor;
    // the search re-arms after the distance has risen above factor times the
    // lowest value since then.
    double peak = 0.0;
    CSplinePos peakPos = in.Start();
    double minimum = kNoMinimum;
    bool emitted = false;
    WalkInterval(
        *this, in,
        [](double length, bool, bool) {
            return std::clamp(length / 3.0, kMinSampleStep, kMaxSampleStep);
        },
        [&](double t, int segment, bool) {
            const double d = line.GetDistanceToLine(EvalPoint(segment, t));
            if (d > peak && !emitted) {
                peak = d;
                peakPos = CSplinePos(t, segment);
            } else if (d < peak / factor) {
                out.Add(peakPos);
                emitted = true;
                peak = 0.0;
            }
            if (d < minimum) {
                minimum = d;
            }
            if (d > minimum * factor) {
                minimum = d;
                emitted = false;
            }
        });
    const double atEnd = line.GetDistanceToLine(EvalPoint(in.segB, in.tB));
    if (atEnd > peak && !emitted) {
        peak = atEnd;
        peakPos = in.End();
    }

    if (peak > 0.0) {
        const bool repeatsFirst =
            out.GetSize() > 0 && GetDistanceBetweenPos(peakPos, in.Start(), 1) <= kSamePeakReach;
        if (!repeatsFirst) {
            out.Add(peakPos);
        }
    }
    if (emitted && out.GetSize() > 1 &&
        GetDistanceBetweenPos(in.End(), out.GetAt(0), 1) < kSamePeakReach) {
        out.RemoveAt(0);
    }
}

double CSpline::GetMaxDistanceFromLine(const CFloatVect& a, const CFloatVect& b,
                                       const CSplinePos& from, const CSplinePos& to,
                                       CSplinePos* outPos) const {
    if (outPos != nullptr) {
        *outPos = CSplinePos(0.0, -1, 0);
    }
    const CFloatLine line(a, b);
    CSPArray peaks;
    FindDistancePeaks(peaks, line, from, to, kExtremumFactor);
    double best = 0.0;
    for (int i = 0; i < peaks.GetSize(); ++i) {
        const CSplinePos pos = peaks.GetAt(i);
        const double d = line.GetDistanceToLine(GetPointAtPos(pos));
        if (d > best) {
            best = d;
            if (outPos != nullptr) {
                *outPos = pos;
            }
        }
    }
    return best;
}

void CSpline::FindDistanceValleys(CSPArray& out, const CFloatLine& line, const CSplinePos& from,
                                  const CSplinePos& to, double factor, bool toSegment) const {
    out.RemoveAll();
    if (IsArc() || m_nSegments == 0) {
        return;
    }
    const SplineInterval in = ClampInterval(*this, from.segment, from.t, to.segment, to.t);
    const auto measure = [&](const CFloatVect& p) {
        return toSegment ? line.GetDistanceToSegment(p) : line.GetDistanceToLine(p);
    };

    // The local minima of the distance, unrefined.
    CSPArray valleys;
    MinimumTracker tracker(factor);
    tracker.SetStart(in.Start());
    WalkInterval(
        *this, in, [](double length, bool, bool) { return std::min(length / 3.0, kMaxSampleStep); },
        [&](double t, int segment, bool seam) {
            tracker.Sample(measure(EvalPoint(segment, t)), CSplinePos(t, segment), seam,
                           [&](const CSplinePos& pos, bool) { valleys.Add(pos); });
        });
    tracker.SampleLast(measure(EvalPoint(in.segB, in.tB)), in.End(), in.wraps);
    FinishMinima(*this, in, tracker, valleys, [](const CSplinePos& pos, bool) { return pos; });

    // Where the line crosses the curve the distance is 0: the crossings are
    // the valleys there, and a valley next to one is the same dip.
    CXSplineLineArray hits;
    IntersectLine(line, 0, hits, 0, -1);
    const int hitCount = hits.GetSize();
    if (hitCount == 0) {
        out.InsertArrayAt(0, valleys);
        return;
    }
    std::vector<bool> accepted(size_t(hitCount), false);
    for (int k = 0; k < hitCount; ++k) {
        const CXSplineLine hit = hits.GetAt(k);
        accepted[size_t(k)] = IsPosBetween(hit.GetPos(), in.Start(), in.End()) &&
                              (!toSegment || line.IsFootOnSegment(hit.point));
    }

    // Whether the distance rises above factor times the valley's own on the
    // way from the valley forward to the crossing.
    const auto risesBefore = [&](const CSplinePos& valley, const CSplinePos& crossing) {
        const double limit = factor * measure(GetPointAtPos(valley));
        const double sValley = GetLengthAtPos(valley);
        const double sCrossing = GetLengthAtPos(crossing);
        const double step =
            kRiseStepFraction * GetDistanceBetweenPos(valley, crossing, 1) + kRiseStepExtra;
        for (double s = sValley; s < sCrossing; s += step) {
            if (measure(GetPoint(s, -1)) > limit) {
                return true;
            }
        }
        return false;
    };

    for (int k = 0; k < hitCount; ++k) {
        const int next = (k + 1) % hitCount;
        const CSplinePos hitPos = hits.GetAt(k).GetPos();
        const CSplinePos nextPos = hits.GetAt(next).GetPos();
        if (accepted[size_t(k)]) {
            out.Add(hitPos);
        }
        for (int i = 0; i < valleys.GetSize(); ++i) {
            const CSplinePos valley = valleys.GetAt(i);
            if (hitCount != 1 && !IsPosBetween(valley, hitPos, nextPos)) {
                continue;
            }
            // A valley just after a listed crossing is that crossing's dip.
            if (accepted[size_t(k)] &&
                GetDistanceBetweenPos(hitPos, valley, 1) <= kValleyNearCrossing) {
                continue;
            }
            // So is one just before the next listed crossing, unless the curve
            // rises away from the line between them.
            if (accepted[size_t(next)] &&
                GetDistanceBetweenPos(valley, nextPos, 1) <= kValleyNearCrossing &&
                !risesBefore(valley, nextPos)) {
                continue;
            }
            out.Add(valley);
        }
    }
}

double CSpline::GetMinDistanceFromLine(const CFloatVect& a, const CFloatVect& b,
                                       const CSplinePos& from, const CSplinePos& to,
                                       CSplinePos* outPos, bool toSegment) const {
    if (outPos != nullptr) {
        *outPos = CSplinePos(0.0, -1, 0);
    }
    const CFloatLine line(a, b);
    CSPArray valleys;
    FindDistanceValleys(valleys, line, from, to, kExtremumFactor, toSegment);
    double best = kNoMinimum;
    bool found = false;
    for (int i = 0; i < valleys.GetSize(); ++i) {
        const CSplinePos pos = valleys.GetAt(i);
        const CFloatVect p = GetPointAtPos(pos);
        const double d = toSegment ? line.GetDistanceToSegment(p) : line.GetDistanceToLine(p);
        if (d < best) {
            best = d;
            found = true;
            if (outPos != nullptr) {
                *outPos = pos;
            }
        }
    }
    return found ? best : -1.0;
}

double CSpline::GetMinDistanceFromLineBetweenLengths(const CFloatVect& a, const CFloatVect& b,
                                                     double sFrom, double sTo, CSplinePos* outPos,
                                                     bool toSegment) const {
    const CSplinePos from = sFrom < 0.0 ? CSplinePos(0.0, 0) : GetPos(sFrom);
    const CSplinePos to = sTo < 0.0 ? GetEndPos() : GetPos(sTo);
    return GetMinDistanceFromLine(a, b, from, to, outPos, toSegment);
}
