// On which side of its direction of travel a closed curve holds its area, and
// whether a direction leaves a curve position towards the inside.

#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/ObjectLists.h"
#include "geometry/Spline.h"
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
// A sample this near a node (in its segment's parameter) has a ray through
// the node, or as good as: the line cut moves such a line and cuts it again.
constexpr double kSampleNodeReach = 0.02;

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

int CSpline::GetSampleParity(const CSplinePos& pos, CXSplineLineArray& scratch,
                             const LineCutBoxes& boxes) const {
    const CFloatVect p = GetPointAtPos(pos);
    const CFloatVect t = GetTangentAtPos(pos);
    scratch.RemoveAt(0, scratch.GetSize());
    if (IntersectLine(CFloatLine(p, p + CFloatVect(t.y, -t.x)), kModeRay, scratch, boxes) < 0) {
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
        const int parity = GetSampleParity(pos, scratch, boxes);
        if (parity == 1) {
            ++odd;
        } else if (parity == 0) {
            ++even;
        }
    };

    if (intervals == nullptr) {
        // The outcome is that of all the votes whatever their order, as the
        // early end only casts no rays once the rest cannot turn it. So
        // where no filter watches the samples go by, those on a node, whose
        // ray the cut moves off the node and cuts again, wait till last, and
        // the vote mostly ends before them.
        const auto isOnNode = [this](const CSplinePos& pos) {
            return pos.t < kSampleNodeReach || m_pLengths[pos.segment] - pos.t < kSampleNodeReach;
        };
        CSplinePos onNodes[kOrientationSamples];
        int waiting = 0;
        int cast = 0;
        for (int k = 0; k < kOrientationSamples; ++k) {
            const CSplinePos pos = GetPos(k * kSampleStep * m_dLength);
            if (filter == nullptr && isOnNode(pos)) {
                onNodes[waiting++] = pos;
                continue;
            }
            vote(pos, OrientationVotesDecided(odd, even, kOrientationSamples - cast));
            ++cast;
        }
        for (int k = 0; k < waiting; ++k) {
            vote(onNodes[k], OrientationVotesDecided(odd, even, kOrientationSamples - cast));
            ++cast;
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
