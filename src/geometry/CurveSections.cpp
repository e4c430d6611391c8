// Curvature sampling, turns, and the search for bends along a curve.

#include "geometry/CurveSections.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/CurveSectionWalk.h"
#include "geometry/Spline.h"

using namespace curve_walk;

namespace {

// A bend turning by no more than this (radians) is not reported.
constexpr double kMinReportedTurn = 0.5;
// Below this turn (radians) a bend hardly turns and merges with its neighbour.
constexpr double kHardlyTurns = 0.02;
// Corner test of the bend extent: a little laxer than the searches' test.
constexpr double kExtentCornerTolerance = 0.1;
// Every segment of positive length is sampled in tenths of it; only an empty
// one (a step of 0) gets the single sample.
constexpr double kShortestSectionStep = std::numeric_limits<double>::denorm_min();
// The extent walks sample a span in tenths unless the tenth is below this:
// forward, a span shorter than 0.00001 gets one sample; backward only an
// empty one does.
constexpr double kShortestExtentStepForward = 0.000001;
constexpr double kShortestExtentStepBackward = std::numeric_limits<double>::denorm_min();

enum class WalkDirection { Backward, Forward };

// The walk of FindCurveSections: A holds the bend completed before the current
// one and not yet reported, B the current bend.
class CSectionSearch {
public:
    CSectionSearch(const CSpline& curve, CObList& list, double ratio)
        : m_curve(curve), m_list(list), m_ratio(ratio) {}

    // A corner node: whatever was found so far is reported, the next sample
    // starts a new bend (a bend ends where its lows are, not at the corner).
    void RestartAtCorner(const CSplinePos& /*endBeforeCorner*/) {
        Flush();
        m_a.Reset();
        m_b.Reset();
        m_fresh = true;
    }

    void Process(double k, const CSplinePos& p);
    // Reports A and B (merged when they qualify).
    void Flush();

private:
    // A sign change, or a rise after a deep enough low: B is complete.
    void Split(double k, const CSplinePos& p);
    // A into B when they merge; then A is reported if it still turns enough.
    void MergeAndReportA();
    void AppendIfTurning(const CCurveSection& record) {
        if (std::fabs(record.m_dTurn) > kMinReportedTurn) {
            m_list.AddTail(new CCurveSection(record));
        }
    }

    const CSpline& m_curve;
    CObList& m_list;
    double m_ratio;
    CCurveSection m_a;
    CCurveSection m_b;
    bool m_fresh = true;
    bool m_falling = false;
};

void CSectionSearch::MergeAndReportA() {
    if (m_a.m_dPeakCurvature != 0.0) {
        MergeCurveSections(m_curve, m_a, m_b, m_ratio);
    }
    AppendIfTurning(m_a);
}

void CSectionSearch::Flush() {
    m_b.m_dTurn = GetTurnBetween(m_curve, m_b.m_start, m_b.m_end);
    MergeAndReportA();
    AppendIfTurning(m_b);
}

void CSectionSearch::Split(double k, const CSplinePos& p) {
    m_falling = false;
    m_b.m_dTurn = GetTurnBetween(m_curve, m_b.m_start, m_b.m_end);
    if (m_b.m_dPeakCurvature * k < 0.0) {
        m_b.m_dEndCurvature = 0.0;
    }
    MergeAndReportA();
    m_a = m_b;
    // The new bend begins where the old one ended (after any merge).
    m_b.m_start = m_b.m_end;
    m_b.m_dStartCurvature = m_b.m_dEndCurvature;
    m_b.m_nKeySegment = p.segment;
    m_b.m_dKeyT = p.t;
    m_b.m_dPeakCurvature = k;
    m_b.m_end = p;
    m_b.m_dEndCurvature = k;
    m_b.m_dTurn = 0.0;
}

void CSectionSearch::Process(double k, const CSplinePos& p) {
    if ((m_falling && std::fabs(k) > m_ratio * std::fabs(m_b.m_dEndCurvature)) ||
        m_b.m_dPeakCurvature * k < 0.0) {
        Split(k, p);
    }
    // A new peak.
    if (m_fresh ||
        (std::fabs(k) > std::fabs(m_b.m_dPeakCurvature) && m_b.m_dPeakCurvature * k >= 0.0)) {
        m_b.m_nKeySegment = p.segment;
        m_b.m_dKeyT = p.t;
        m_b.m_dPeakCurvature = k;
        if (m_fresh) {
            m_b.m_start = p;
            m_b.m_dStartCurvature = k;
        }
        // The curve rose again after a shallow low: that low bounds the bend
        // when it is lower than the bend's start.
        if (m_falling && std::fabs(m_b.m_dEndCurvature) < std::fabs(m_b.m_dStartCurvature)) {
            m_b.m_start = m_b.m_end;
            m_b.m_dStartCurvature = m_b.m_dEndCurvature;
        }
        m_b.m_end = p;
        m_b.m_dEndCurvature = k;
        m_falling = false;
    }
    // A new low.
    if (std::fabs(k) < std::fabs(m_b.m_dEndCurvature) && m_b.m_dEndCurvature * k >= 0.0) {
        m_b.m_end = p;
        m_b.m_dEndCurvature = k;
        m_falling = true;
    }
    m_fresh = false;
}

// Sampling with a known sample count; the public form hands out a 16-bit one.
bool SampleCurvatureCounted(double& negativeSum, double& positiveSum, const CSpline& curve,
                            const CSplinePos& from, const CSplinePos& to, double step,
                            int64_t& count) {
    negativeSum = 0.0;
    positiveSum = 0.0;
    count = 0;
    if (!IsOnCurve(curve, from) || !IsOnCurve(curve, to)) {
        return false;
    }
    const double d = 0.1 * curve.GetDistanceBetweenPos(from, to, 1);
    if (!(step > 0.0) || step > d) {
        step = d > kMinShortenedStep ? d : kMinShortenedStep;
    }
    if (step < kMinSampleStep) {
        step = kMinSampleStep;
    }
    int segment = from.segment;
    double t = ClampToSegment(curve, from.t, segment);
    const double toT = ClampToSegment(curve, to.t, to.segment);
    bool last = false;
    for (;;) {
        const double k = curve.GetCurvature(t, segment);
        if (k > 0.0) {
            positiveSum += k;
        } else {
            negativeSum += std::fabs(k);
        }
        ++count;
        if (last) {
            return true;
        }
        double next = t + step;
        if (!(next > t)) {
            // The step is lost in t: go straight on to the end, still
            // checking every node passed for a corner.
            next = std::numeric_limits<double>::infinity();
        }
        t = next;
        while (t > curve.GetSegmentLength(segment) && segment != to.segment) {
            t -= curve.GetSegmentLength(segment);
            segment = NextSegmentOf(curve, segment);
            if (IsCornerNode(curve, segment, kCornerTolerance)) {
                negativeSum = 0.0;
                positiveSum = 0.0;
                return false;
            }
        }
        if (segment == to.segment && t > toT) {
            t = toT;
            last = true;
        }
    }
}

// One side of FindSectionExtent: the last sample from pos in the direction
// before a corner node or a sample outside the bend; pos when the first sample
// is outside already. On a closed curve without either (constant curvature, or
// k0 = 0 on a curve without corners) the walk would go round for ever, so it
// also stops once it has come round to pos again: on its second visit to pos's
// segment, at the first sample that reaches pos.t (from either side), or at the
// end of that visit. A walk that ends before coming round is not affected.
template <class Outside>
CSplinePos WalkToBendEdge(const CSpline& curve, const CSplinePos& pos, double t0,
                          WalkDirection direction, const Outside& isOutside) {
    const bool forward = direction == WalkDirection::Forward;
    CSplinePos edge = pos;
    int segment = pos.segment;
    double from = t0;
    bool cameRound = false;
    for (;;) {
        const double length = curve.GetSegmentLength(segment);
        double step = 0.1 * (forward ? length - from : from);
        if (step >= kMaxStep) {
            step = kMaxStep;
        }
        if (step < (forward ? kShortestExtentStepForward : kShortestExtentStepBackward)) {
            step = 1.0;
        }
        for (double t = from; forward ? t <= length : t >= 0.0;) {
            if ((cameRound && (forward ? t >= t0 : t <= t0)) ||
                isOutside(curve.GetCurvature(t, segment))) {
                return edge;
            }
            edge = CSplinePos(t, segment, 0);
            if (!Advance(t, forward ? step : -step)) {
                break;
            }
        }
        // The node the walk crosses next: the start of the next segment
        // forward, the start of this one backward.
        const int node = forward ? NextSegmentOf(curve, segment) : segment;
        if (cameRound || IsCornerNode(curve, node, kExtentCornerTolerance)) {
            return edge;
        }
        segment = forward ? node : PrevSegmentOf(curve, segment);
        cameRound = segment == pos.segment;
        from = forward ? 0.0 : curve.GetSegmentLength(segment);
    }
}

}  // namespace

void CCurveSection::Reset() {
    m_nKeySegment = 0;
    m_dKeyT = 0.0;
    m_dTurn = 0.0;
    m_dPeakCurvature = 0.0;
    m_dStartCurvature = kNoCurvature;
    m_dEndCurvature = kNoCurvature;
    m_start = CSplinePos(0.0, -1, 0);
    m_end = CSplinePos(0.0, -1, 0);
}

bool SampleCurvature(double& negativeSum, double& positiveSum, const CSpline& curve,
                     const CSplinePos& from, const CSplinePos& to, double step, int16_t* count) {
    int64_t samples = 0;
    const bool ok =
        SampleCurvatureCounted(negativeSum, positiveSum, curve, from, to, step, samples);
    if (count != nullptr) {
        *count = int16_t(samples < INT16_MAX ? samples : INT16_MAX);
    }
    return ok;
}

bool GetMeanCurvature(double& mean, const CSpline& curve, const CSplinePos& from,
                      const CSplinePos& to) {
    double step = 0.05 * curve.GetDistanceBetweenPos(from, to, 1);
    if (step < 0.5) {
        step = 0.5;
    } else if (step > 5.0) {
        step = 5.0;
    }
    double negativeSum = 0.0;
    double positiveSum = 0.0;
    int64_t count = 0;
    if (!SampleCurvatureCounted(negativeSum, positiveSum, curve, from, to, step, count) ||
        count == 0) {
        mean = 0.0;
        return false;
    }
    mean = (positiveSum - negativeSum) / double(count);
    return true;
}

bool GetMeanCurvatureBetweenLengths(double& mean, const CSpline& curve, double fromLength,
                                    double toLength) {
    return GetMeanCurvature(mean, curve, curve.GetPos(fromLength), curve.GetPos(toLength));
}

double GetTurnBetween(const CSpline& curve, const CSplinePos& from, const CSplinePos& to) {
    if (from.segment < 0 || to.segment < 0) {
        return 0.0;
    }
    double mean = 0.0;
    if (!GetMeanCurvature(mean, curve, from, to)) {
        return 0.0;
    }
    return curve.GetDistanceBetweenPos(from, to, 1) * mean;
}

void FindCurveSections(const CSpline& curve, CObList& list, double ratio, int first, int last) {
    DeleteCurveSections(list);
    const int n = SegmentCountOf(curve);
    if (first < 0) {
        first = 0;
    }
    if (first >= n) {
        return;
    }
    if (last < 0 || last >= n) {
        last = n - 1;
    }
    // Whole segments; a corner at the start of the first one needs no restart,
    // as nothing has been found before it.
    const SplineInterval segments{first, 0.0, last, curve.GetSegmentLength(last), last < first};
    CSectionSearch search(curve, list, ratio);
    WalkCurvature(curve, segments, kShortestSectionStep, search);
    search.Flush();
}

bool MergeCurveSections(const CSpline& /*curve*/, CCurveSection& a, CCurveSection& b,
                        double ratio) {
    if (a.m_dPeakCurvature == 0.0 || b.m_dPeakCurvature == 0.0 || a.m_dTurn * b.m_dTurn <= 0.0) {
        return false;
    }
    const bool merge = std::fabs(a.m_dTurn) < kHardlyTurns || std::fabs(b.m_dTurn) < kHardlyTurns ||
                       ratio * std::fabs(a.m_dEndCurvature) > std::fabs(a.m_dPeakCurvature) ||
                       ratio * std::fabs(b.m_dStartCurvature) > std::fabs(b.m_dPeakCurvature);
    if (!merge) {
        return false;
    }
    b.m_dTurn += a.m_dTurn;
    if (std::fabs(b.m_dPeakCurvature) >= std::fabs(a.m_dPeakCurvature)) {
        if (std::fabs(a.m_dStartCurvature) < std::fabs(b.m_dStartCurvature)) {
            b.m_dStartCurvature = a.m_dStartCurvature;
        }
    } else {
        b.m_nKeySegment = a.m_nKeySegment;
        b.m_dKeyT = a.m_dKeyT;
        b.m_dPeakCurvature = a.m_dPeakCurvature;
        b.m_dStartCurvature = a.m_dStartCurvature;
        if (std::fabs(a.m_dEndCurvature) < std::fabs(b.m_dEndCurvature)) {
            b.m_dEndCurvature = a.m_dEndCurvature;
        }
    }
    a.Reset();
    return true;
}

void FindSectionExtent(const CSpline& curve, const CSplinePos& pos, double ratio, CSplinePos& start,
                       CSplinePos& end) {
    start = pos;
    end = pos;
    if (!IsOnCurve(curve, pos)) {
        return;
    }
    const double k0 = curve.GetCurvatureAtPos(pos);
    const double low = std::fabs(k0) / ratio;
    auto isOutside = [&](double k) { return k * k0 < 0.0 || std::fabs(k) < low; };
    const double t0 = ClampToSegment(curve, pos.t, pos.segment);
    end = WalkToBendEdge(curve, pos, t0, WalkDirection::Forward, isOutside);
    start = WalkToBendEdge(curve, pos, t0, WalkDirection::Backward, isOutside);
}

void DeleteCurveSections(CObList& list) {
    DeleteRecords(list);
}
