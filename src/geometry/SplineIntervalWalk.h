#pragma once
// The forward walk over an interval of a curve that the distance queries
// sample before they refine. Internal to the distance queries; the curvature
// walk of the bend and stretch searches takes its interval type.

#include <cmath>
#include <limits>
#include <type_traits>

#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"

// The "nothing found yet" distance of the searches for a nearest element.
inline constexpr double kNoMinimum = 1000000.0;

// The coarse samples of one stretch of a segment are at most this many: on
// a longer stretch they spread apart. Below 10,000,000 units (a kilometre,
// far beyond any design) the usual steps stay as they are; beyond, a sampling
// that would never end in floating point ends after this many steps.
inline constexpr double kMaxSamplesPerStretch = 1000000.0;

// step, widened so that the stretch [from, to] takes at most
// kMaxSamplesPerStretch of them.
inline double BoundedSampleStep(double step, double from, double to) {
    const double spread = (to - from) / kMaxSamplesPerStretch;
    return spread > step ? spread : step;
}

// An interval with its indices clamped into the curve.
struct SplineInterval {
    int segA = 0;
    double tA = 0.0;
    int segB = 0;
    double tB = 0.0;
    // B lies before A (segment first, then t): the interval passes the seam.
    bool wraps = false;

    CSplinePos Start() const { return CSplinePos(tA, segA); }
    CSplinePos End() const { return CSplinePos(tB, segB); }
};

// A negative start segment means 0 and one beyond the curve its last segment;
// an end segment that is negative or beyond the curve means the last segment.
// A negative (or NaN) start t means 0, a negative (or NaN) end t the length of
// its segment, and t values beyond their segment become its length. The curve
// must have segments.
SplineInterval ClampInterval(const CSpline& curve, int segA, double tA, int segB, double tB);

// Walks from A forward to B, after the last segment continuing at segment 0.
// Each segment is sampled from its start (from tA on A's segment) in steps of
// stepFor(L, onA, onB) while t < L; on the final segment (B's, after the seam
// for an interval that passes it) while t <= tB. sample(t, segment,
// passedSeam) sees every sample; B itself is left to the caller.
// A sample taking a fourth argument is handed the t of the next sample on
// its segment as well (infinity for the last one), and returns whether the
// samples after it on its segment matter only as the last of them: the walk
// then hands on only that last one (instead of the next).
template <class StepFor, class Sample>
void WalkInterval(const CSpline& curve, const SplineInterval& interval, StepFor stepFor,
                  Sample sample) {
    int segment = interval.segA;
    double t = interval.tA;
    bool passedSeam = false;
    bool onA = true;
    // Each segment is visited once, B's segment at most twice (before and
    // after the seam), so the walk ends after count + 1 visits.
    const int maxVisits = curve.GetSegmentCount() + 1;
    for (int visit = 0; visit < maxVisits; ++visit) {
        const bool onB = segment == interval.segB && (!interval.wraps || passedSeam);
        const double length = curve.GetSegmentLength(segment);
        const double end = onB ? interval.tB : length;
        double step = BoundedSampleStep(stepFor(length, onA, onB), t, end);
        if (!(step > 0.0) || !std::isfinite(step)) {
            step = length;
        }
        while (onB ? t <= end : t < end) {
            double next = t + step;
            bool passBy = false;
            if constexpr (std::is_invocable_v<Sample&, double, int, bool, double>) {
                const bool hasNext = next > t && (onB ? next <= end : next < end);
                passBy = sample(t, segment, passedSeam,
                                hasNext ? next : std::numeric_limits<double>::infinity());
            } else {
                sample(t, segment, passedSeam);
            }
            if (!(next > t)) {
                break;
            }
            // On to the last sample of the segment, passing by those between.
            while (passBy) {
                const double after = next + step;
                if (!(after > next) || !(onB ? after <= end : after < end)) {
                    break;
                }
                next = after;
            }
            t = next;
        }
        if (onB) {
            return;
        }
        segment = curve.NextSegment(segment);
        if (segment == 0) {
            passedSeam = true;
        }
        t = 0.0;
        onA = false;
    }
}

// Where the distance d lies against limit(ref), limit a scaling of the
// reference: -1 below, 0 equal, +1 above, 2 unordered (a NaN). The minimum
// tracker compares its distances only through this; a distance type of its
// own (one whose exact value is taken only when needed) brings an overload
// found by argument-dependent lookup, and a DistanceValue giving the value.
template <class Limit>
int CompareDistanceToLimit(double d, double ref, Limit limit) {
    const double y = limit(ref);
    if (d < y) {
        return -1;
    }
    if (d > y) {
        return 1;
    }
    return d == y ? 0 : 2;
}
inline double DistanceValue(double d) { return d; }

// Tracks the local minima of a distance along a walk: a minimum is emitted
// once the distance has risen above factor times it, and the search re-arms
// only after the distance has fallen below the highest value since then
// divided by factor, so that small ripples give no extra minima. Distance is
// double or a type with its own CompareDistanceToLimit and DistanceValue.
template <class Distance>
class BasicMinimumTracker {
public:
    explicit BasicMinimumTracker(double factor) : m_factor(factor) {}

    // emit(pos, passedSeam) receives a minimum once the distance has risen
    // enough after it.
    template <class Emit>
    void Sample(Distance&& d, const CSplinePos& pos, bool passedSeam, Emit emit) {
        const auto same = [](double v) { return v; };
        const auto raised = [&](double v) { return v * m_factor; };
        const auto lowered = [&](double v) { return v / m_factor; };
        if (!m_emitted && CompareDistanceToLimit(d, m_minimum, same) < 0) {
            m_minimum = d;
            m_pos = pos;
            m_passedSeam = passedSeam;
        } else if (CompareDistanceToLimit(d, m_minimum, raised) == 1) {
            emit(m_pos, m_passedSeam);
            m_emitted = true;
            m_minimum = Distance(kNoMinimum);
        }
        const int toMaximum = CompareDistanceToLimit(d, m_maximum, same);
        m_maximumIsLatest = true;
        if (toMaximum <= 0 && CompareDistanceToLimit(d, m_maximum, lowered) < 0) {
            m_maximum = d;
            m_emitted = false;
        } else if (toMaximum == 1) {
            m_maximum = d;
        } else {
            m_maximumIsLatest = false;
        }
    }
    // The end of the walk counts only for the minimum.
    void SampleLast(Distance&& d, const CSplinePos& pos, bool passedSeam) {
        if (!m_emitted && CompareDistanceToLimit(d, m_minimum, [](double v) { return v; }) < 0) {
            m_minimum = d;
            m_pos = pos;
            m_passedSeam = passedSeam;
        }
    }

    // The highest value since the last minimum, as the re-arming compares.
    const Distance& Highest() const { return m_maximum; }
    double Minimum() const {
        Distance minimum = m_minimum;
        return DistanceValue(minimum);
    }
    const CSplinePos& Pos() const { return m_pos; }
    bool PassedSeam() const { return m_passedSeam; }
    bool IsEmitted() const { return m_emitted; }
    // The last Sample made its distance the highest value since the last
    // minimum: a sample farther still only raises that value once more.
    bool MaximumIsLatest() const { return m_maximumIsLatest; }
    void SetStart(const CSplinePos& pos) { m_pos = pos; }

private:
    double m_factor;
    Distance m_minimum{kNoMinimum};
    Distance m_maximum{0.0};
    CSplinePos m_pos;
    bool m_passedSeam = false;
    bool m_emitted = false;
    bool m_maximumIsLatest = false;
};

using MinimumTracker = BasicMinimumTracker<double>;

// The end of a minimum walk, shared by the point and the line distances. The
// last minimum is listed when it is a real one, unless it lies just before A
// with a minimum listed already: on a curve walked once around that is the
// first minimum again. Likewise a first minimum lying just after B is dropped
// when the walk ended after an emitted one. listed(pos, passedSeam) gives the
// position to list for a minimum. Tracker is a BasicMinimumTracker.
template <class Tracker, class Listed>
void FinishMinima(const CSpline& curve, const SplineInterval& interval, const Tracker& tracker,
                  CSPArray& out, Listed listed) {
    constexpr double kSameMinimumReach = 1.0;
    constexpr double kListedMinimumLimit = 100000.0;
    if (tracker.Minimum() < kListedMinimumLimit) {
        const CSplinePos pos = listed(tracker.Pos(), tracker.PassedSeam());
        const bool repeatsFirst =
            out.GetSize() > 0 &&
            curve.GetDistanceBetweenPos(pos, interval.Start(), 1) <= kSameMinimumReach;
        if (!repeatsFirst) {
            out.Add(pos);
        }
    }
    if (tracker.IsEmitted() && out.GetSize() > 1 &&
        curve.GetDistanceBetweenPos(interval.End(), out.GetAt(0), 1) < kSameMinimumReach) {
        out.RemoveAt(0);
    }
}
