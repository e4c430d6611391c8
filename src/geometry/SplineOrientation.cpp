// On which side of its direction of travel a closed curve holds its area, and
// whether a direction leaves a curve position towards the inside.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/ObjectLists.h"
#include "geometry/Spline.h"
#include "geometry/SplineIntersect.h"
#include "geometry/TypedArrays.h"
#include "geometry/VectorAngles.h"

namespace {

// Sample positions of the orientation vote, spread evenly.
constexpr int kOrientationSamples = 50;
constexpr double kSampleStep = 0.02;
// A ray hit this near the ray's own start (both coordinates), and this near
// along the curve, is the start itself.
constexpr double kOwnStartDistance = 0.1;
constexpr double kOwnStartLength = 1.0;
// A curve counts as open when its ends lie farther apart than both of these
// (the second as a fraction of the length).
constexpr double kOpenEndDistance = 1.0;
constexpr double kOpenEndFraction = 0.1;
// The ray cut of IntersectLine.
constexpr int kModeRay = 2;

// The vote's outcome: a clear three-to-one majority decides; anything closer
// is undecided.
int16_t OrientationOfVotes(int odd, int even) {
    if (even * 3 < odd) {
        return 1;
    }
    if (odd * 3 < even) {
        return -1;
    }
    return 0;
}

// Whether at most remaining more votes, each for odd, for even or none, can
// no longer change the outcome.
bool OrientationVotesDecided(int odd, int even, int remaining) {
    const bool oddSure = 3 * (even + remaining) < odd;
    const bool evenSure = 3 * (odd + remaining) < even;
    const bool neitherCan = 3 * even >= odd + remaining && 3 * odd >= even + remaining;
    return oddSure || evenSure || neitherCan;
}

}  // namespace

// The runs of GetOrientation's sample rays: each the box round the line-cut
// boxes of kRunSegments consecutive segments, with the largest of their
// thresholds. A ray whose line keeps clear of a run's box by more than every
// way the cut may move or round the line cuts none of its segments.
struct CSpline::SampleRayGroups {
    static constexpr int kRunSegments = 8;
    struct Run {
        double lowX;
        double highX;
        double lowY;
        double highY;
        double threshold;
        int first;
        int last;
    };
    std::vector<Run> runs;
    // The largest magnitude of a bound or threshold.
    double magnitude = 0.0;
    // False where a bound is not a finite number: every segment is cut.
    bool usable = false;
    // The segments of one ray's cut.
    std::vector<int> segments;
};

namespace {

// What the line cut may move a ray's line by, and how much more it may ask
// of a box, beyond what a run's box shows: its sideways moves (each step
// added in float), the line's own share of the clearance (bounded by 1e-4
// of the coordinates, many times the cut's own), a direction that the cut
// rounds or snaps onto an axis (by less than 2e-4 of the reach), and the
// rounding of the sums.
constexpr double kOrientationShareBound = 1e-4;
constexpr double kOrientationDirectionSlack = 2e-4;
constexpr double kOrientationFloatStep = 1.2e-7;
constexpr double kOrientationRounding = 1e-9;
// Curves of fewer runs than this are cut segment by segment.
constexpr int kOrientationRunsWorthIt = 3;

}  // namespace

int CSpline::GetSampleParity(const CSplinePos& pos, CXSplineLineArray& scratch,
                             const LineCutBoxes& boxes) const {
    SampleRayGroups none;
    return GetSampleParity(pos, scratch, boxes, none);
}

int CSpline::GetSampleParity(const CSplinePos& pos, CXSplineLineArray& scratch,
                             const LineCutBoxes& boxes, SampleRayGroups& groups) const {
    const CFloatVect p = GetPointAtPos(pos);
    const CFloatVect t = GetTangentAtPos(pos);
    scratch.RemoveAt(0, scratch.GetSize());
    const CFloatLine ray(p, p + CFloatVect(t.y, -t.x));
    int cut = 0;
    CFloatVect u = ray.B - ray.A;
    const double length = u.GetLength();
    if (!groups.usable || IsArc() || m_nSegments == 0 ||
        boxes.m_boxes.size() != size_t(m_nSegments) || !(length > 0.0) ||
        !std::isfinite(length)) {
        cut = IntersectLine(ray, kModeRay, scratch, boxes);
    } else {
        // The direction as the cut takes it, snapped onto an axis alike.
        u.SetLength(1.0);
        const double dx = std::fabs(u.x) < LineCut::kAxisComponent ? 0.0 : double(u.x);
        const double dy = std::fabs(u.y) < LineCut::kAxisComponent ? 0.0 : double(u.y);
        const double px = ray.A.x;
        const double py = ray.A.y;
        const double size = std::fabs(px) + std::fabs(py);
        const double shifts = LineCut::kMaxLineShifts * LineCut::kLineShift;
        const double moved =
            shifts * (1.0 + 1e-3) + LineCut::kMaxLineShifts * kOrientationFloatStep * (size + shifts);
        const double share = kOrientationShareBound * (size + 2.0 * moved);
        const double rounding = kOrientationRounding * (1.0 + size + groups.magnitude);
        groups.segments.clear();
        for (const SampleRayGroups::Run& run : groups.runs) {
            const double centreX = 0.5 * (run.lowX + run.highX);
            const double centreY = 0.5 * (run.lowY + run.highY);
            const double halfX = 0.5 * (run.highX - run.lowX);
            const double halfY = 0.5 * (run.highY - run.lowY);
            const double centre = dx * (centreY - py) - dy * (centreX - px);
            const double reach = std::fabs(dx) * halfY + std::fabs(dy) * halfX;
            const double extent = std::max(std::fabs(run.lowX - px), std::fabs(run.highX - px)) +
                                  std::max(std::fabs(run.lowY - py), std::fabs(run.highY - py)) +
                                  2.0 * moved;
            const double margin = run.threshold + share + 2.0 * moved +
                                  kOrientationDirectionSlack * extent + rounding;
            if (centre - reach > margin || centre + reach < -margin) {
                continue;
            }
            for (int k = run.first; k <= run.last; ++k) {
                groups.segments.push_back(k);
            }
        }
        // An empty list cuts no segment (a null one would cut all).
        static constexpr int kNoSegment = 0;
        const int count = int(groups.segments.size());
        cut = CutLineOver(ray, kModeRay, scratch, 0, m_nSegments - 1,
                          count > 0 ? groups.segments.data() : &kNoSegment, count, &boxes);
    }
    if (cut < 0) {
        return -1;
    }
    const double s = GetLengthAtPos(pos);
    int remaining = 0;
    for (int k = 0; k < scratch.GetSize(); ++k) {
        const CXSplineLine hit = scratch.GetAt(k);
        const bool ownStart = hit.point.IsNear(p, kOwnStartDistance) &&
                              std::fabs(GetLengthAtPos(hit.GetPos()) - s) < kOwnStartLength;
        if (!ownStart) {
            ++remaining;
        }
    }
    return remaining % 2;
}

int16_t CSpline::GetOrientation(void* context1, SampleFilter filter, void* context2,
                                CSPArrayList* intervals) const {
    if (IsArc()) {
        return 1;
    }
    const int n = m_nSegments;
    if (n <= 2) {
        return 0;
    }
    const double gap = (EvalPoint(n - 1, m_pLengths[n - 1]) - NodePoint(0)).GetLength();
    if (gap > kOpenEndDistance && gap > kOpenEndFraction * m_dLength) {
        return 0;
    }

    // A ray from a sample towards the right-hand side meets a closed curve an
    // odd number of times exactly when the area lies on that side.
    int odd = 0;
    int even = 0;
    CXSplineLineArray scratch;
    // Every sample's ray cuts the same curve.
    const LineCutBoxes boxes(*this);
    SampleRayGroups groups;
    // A curve of a few runs is cut as fast segment by segment.
    if (boxes.m_boxes.size() == size_t(n) && n >= kOrientationRunsWorthIt * SampleRayGroups::kRunSegments) {
        groups.usable = true;
        for (int first = 0; first < n; first += SampleRayGroups::kRunSegments) {
            const int last = std::min(n, first + SampleRayGroups::kRunSegments) - 1;
            SampleRayGroups::Run run{DBL_MAX, -DBL_MAX, DBL_MAX, -DBL_MAX, 0.0, first, last};
            for (int k = first; k <= last; ++k) {
                const LineCutBoxes::Box& box = boxes.m_boxes[size_t(k)];
                run.lowX = std::min(run.lowX, box.centreX - box.halfX);
                run.highX = std::max(run.highX, box.centreX + box.halfX);
                run.lowY = std::min(run.lowY, box.centreY - box.halfY);
                run.highY = std::max(run.highY, box.centreY + box.halfY);
                run.threshold = std::max(run.threshold, box.threshold);
                groups.usable = groups.usable && std::isfinite(box.centreX) &&
                                std::isfinite(box.centreY) && std::isfinite(box.halfX) &&
                                std::isfinite(box.halfY) && std::isfinite(box.threshold);
            }
            groups.magnitude = std::max({groups.magnitude, std::fabs(run.lowX),
                                         std::fabs(run.highX), std::fabs(run.lowY),
                                         std::fabs(run.highY), run.threshold});
            groups.runs.push_back(run);
        }
        groups.usable = groups.usable && std::isfinite(groups.magnitude);
    }
    // decided: the votes still to come cannot turn the outcome, so the ray
    // is the cost of nothing (the filter still sees the sample).
    auto vote = [&](const CSplinePos& pos, bool decided) {
        if (filter != nullptr && context2 != nullptr && filter(context1, pos, context2)) {
            return;
        }
        if (decided) {
            return;
        }
        // A ray that could not be cut (it keeps meeting nodes) does not vote.
        const int parity = GetSampleParity(pos, scratch, boxes, groups);
        if (parity == 1) {
            ++odd;
        } else if (parity == 0) {
            ++even;
        }
    };

    if (intervals == nullptr) {
        for (int k = 0; k < kOrientationSamples; ++k) {
            vote(GetPos(k * kSampleStep * m_dLength),
                 OrientationVotesDecided(odd, even, kOrientationSamples - k));
        }
    } else {
        // Only arrays of exactly two positions are intervals, walked forwards.
        auto isInterval = [](const CSPArray* a) { return a != nullptr && a->GetSize() == 2; };
        double total = 0.0;
        for (POSITION it = intervals->GetHeadPosition(); it != nullptr;) {
            const CSPArray* a = intervals->GetNext(it);
            if (isInterval(a)) {
                total += GetDistanceBetweenPos(a->GetAt(0), a->GetAt(1), 1);
            }
        }
        const double step = kSampleStep * total;
        if (step > 0.0 && std::isfinite(step)) {
            double offset = step / 2.0;
            for (POSITION it = intervals->GetHeadPosition(); it != nullptr;) {
                const CSPArray* a = intervals->GetNext(it);
                if (!isInterval(a)) {
                    continue;
                }
                const CSplinePos start = a->GetAt(0);
                const CSplinePos end = a->GetAt(1);
                // No interval holds more samples than its share of the steps;
                // the bound only ends walks that rounding keeps going.
                const double maxSamples = GetDistanceBetweenPos(start, end, 1) / step + 2.0;
                CSplinePos previous = start;
                CSplinePos pos = MovePos(start, offset);
                for (int taken = 0; taken < maxSamples; ++taken) {
                    if (!IsPosBetween(pos, start, end) || IsPosBetween(end, previous, pos)) {
                        break;
                    }
                    vote(pos, false);
                    previous = pos;
                    pos = MovePos(pos, step);
                }
                offset = GetDistanceBetweenPos(previous, end, 1);
            }
        }
    }

    return OrientationOfVotes(odd, even);
}

bool CSpline::IsDirectionInside(CSplinePos pos, CFloatVect direction, bool reversed,
                                int16_t orientation) const {
    if (orientation == 0) {
        orientation = GetOrientation(nullptr, nullptr, nullptr, nullptr);
    }
    return IsDirectionInsideCorner(direction, GetTangentBeforePos(pos), GetTangentAfterPos(pos),
                                   orientation, reversed);
}

bool CSpline::IsDirectionOutside(CSplinePos pos, CFloatVect direction, bool reversed,
                                 int16_t orientation) const {
    if (orientation == 0) {
        orientation = GetOrientation(nullptr, nullptr, nullptr, nullptr);
    }
    return IsDirectionOutsideCorner(direction, GetTangentBeforePos(pos), GetTangentAfterPos(pos),
                                    orientation, reversed);
}
