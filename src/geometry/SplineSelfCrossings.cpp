// Crossings of a curve with itself. Candidates come from the crossing search
// of each segment against the later part of the curve; a candidate is kept
// when it is not merely the next node, not the seam of a closed curve, the
// curve between its two positions forms a real loop, and the two branches
// through it really change sides (CheckSelfIntersection).

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SegmentReach.h"
#include "geometry/Spline.h"
#include "geometry/SplineCrossingSearch.h"
#include "geometry/TypedArrays.h"

namespace {

// A loop must be this much longer than the straight way across it.
constexpr double kLoopLengthFactor = 1.03;
constexpr int kLoopPolylineSteps = 100;
// GetCrossings mode for a straight segment: hits on the chord itself.
constexpr int kChordMode = 1;

// CheckSelfIntersection: positions this many tolerances from a node are
// moved onto it.
constexpr double kSnapFactor = 1.1;
// Walkers step by this fraction of their segment (a little under a fifth, so
// that a node is not hit exactly); the first step stays inside the segment,
// later steps may cross a node by a little or by 1.0.
constexpr double kWalkFraction = 0.20202020202020202;
constexpr double kFirstStepShare = 0.99;
constexpr double kNodeCrossFactor = 1.01;
constexpr double kNodeCrossStep = 1.0;
// A closed curve lets the walkers pass its seam.
constexpr double kWalkClosedTolerance = 0.1;
// The side is read this many separations back from a branch end, or at most
// this share of the midpoint line.
constexpr double kReachFactor = 10.0;
constexpr double kReachShare = 0.7;

// The crossing search's rule for a tolerance of 0 or less (or NaN).
double UsableTolerance(double tolerance) {
    return tolerance >= CSpline::MinCrossingTolerance ? tolerance : CSpline::MinCrossingTolerance;
}

double Distance(const CFloatVect& a, const CFloatVect& b) {
    return (a - b).GetLength();
}

CFloatVect MidPoint(const CFloatVect& a, const CFloatVect& b) {
    return CFloatVect((double(a.x) + b.x) / 2.0, (double(a.y) + b.y) / 2.0);
}

// A position walked along a curve in one direction, across nodes.
struct CWalker {
    CSplinePos pos;
    bool forward = true;
    int startSegment = 0;
};

// What is left of the walker's segment in its direction of travel.
double LeftInSegment(const CSpline& curve, const CWalker& w) {
    return w.forward ? curve.GetSegmentLength(w.pos.segment) - w.pos.t : w.pos.t;
}

// Moves w by step; false when it ran off an open curve or came back into its
// starting segment.
bool MoveWalker(const CSpline& curve, CWalker& w, double step, bool closed) {
    const int n = curve.GetSegmentCount();
    int segment = w.pos.segment;
    double t = w.pos.t;
    if (w.forward) {
        t += step;
        while (t > curve.GetSegmentLength(segment)) {
            t -= curve.GetSegmentLength(segment);
            ++segment;
            if (segment >= n) {
                if (!closed) {
                    return false;
                }
                segment = 0;
            }
            if (segment == w.startSegment) {
                return false;
            }
        }
    } else {
        t -= step;
        while (t < 0.0) {
            --segment;
            if (segment < 0) {
                if (!closed) {
                    return false;
                }
                segment = n - 1;
            }
            if (segment == w.startSegment) {
                return false;
            }
            t += curve.GetSegmentLength(segment);
        }
    }
    w.pos = CSplinePos(t, segment);
    return true;
}

// A walker's next step: a fifth of its segment, or just across the node
// ahead when that is nearer.
double NextStep(const CSpline& curve, const CWalker& w) {
    const double step = kWalkFraction * curve.GetSegmentLength(w.pos.segment);
    const double left = LeftInSegment(curve, w);
    if (step > left) {
        return left <= kNodeCrossStep ? kNodeCrossStep : kNodeCrossFactor * left;
    }
    return step;
}

// The side of a branch pair at one end of the midpoint line: far is that
// end's midpoint, the line is read from it (in the order given) until the
// reach is passed, and e1, e2 are the branch points where they separated.
int EndSide(const std::vector<CFloatVect>& line, bool fromFront, double reach, const CFloatVect& e1,
            const CFloatVect& e2) {
    const int n = int(line.size());
    auto at = [&](int k) { return fromFront ? line[size_t(k)] : line[size_t(n - 1 - k)]; };
    const CFloatVect far = at(0);
    double sum = 0.0;
    for (int k = 1; k < n; ++k) {
        sum += Distance(at(k), at(k - 1));
        if (sum > reach) {
            const CFloatVect d = far - at(k);
            if (d.Cross(e2 - far) * d.Cross(e1 - far) < 0.0) {
                return d.Cross(e2 - e1) > 0.0 ? 1 : -1;
            }
            break;
        }
    }
    return (e1 - far).Cross(e2 - far) > 0.0 ? 1 : -1;
}

}  // namespace

void CSpline::ForEachSegmentSelfCrossings(
    double tolerance, CXPointArray& out,
    const std::function<bool(int, CXPointArray&)>& visit) const {
    const int n = m_nSegments;
    if (n < 3) {
        return;
    }
    if (IsArc()) {
        for (int i = 0; i + 2 < n; ++i) {
            out.RemoveAt(0, out.GetSize());
            if (!visit(i, out)) {
                return;
            }
        }
        return;
    }
    if (!(tolerance >= MinCrossingTolerance)) {
        tolerance = MinCrossingTolerance;
    }
    // Intersect's hull test of segment i against i + 1..n - 1: the hull
    // ranges of single segments, and those of every tail taken from them (the
    // same minima and maxima of the same values).
    const double gap = tolerance + CrossingHullGapSlack;
    std::vector<double> low[2];
    std::vector<double> high[2];
    std::vector<double> tailLow[2];
    std::vector<double> tailHigh[2];
    const CFloatVect axes[2] = {CFloatVect(1.0, 0.0), CFloatVect(0.0, 1.0)};
    for (int axis = 0; axis < 2; ++axis) {
        low[axis].resize(size_t(n));
        high[axis].resize(size_t(n));
        for (int k = 0; k < n; ++k) {
            GetHullRange(axes[axis], &low[axis][size_t(k)], &high[axis][size_t(k)], k, k);
        }
        tailLow[axis].assign(size_t(n) + 1, DBL_MAX);
        tailHigh[axis].assign(size_t(n) + 1, -DBL_MAX);
        for (int k = n - 1; k >= 0; --k) {
            tailLow[axis][size_t(k)] = std::min(tailLow[axis][size_t(k) + 1], low[axis][size_t(k)]);
            tailHigh[axis][size_t(k)] =
                std::max(tailHigh[axis][size_t(k) + 1], high[axis][size_t(k)]);
        }
    }
    const auto hullsApart = [&](int i) {
        for (int axis = 0; axis < 2; ++axis) {
            const double lowA = low[axis][size_t(i)];
            const double highA = high[axis][size_t(i)];
            const double lowB = tailLow[axis][size_t(i) + 1];
            const double highB = tailHigh[axis][size_t(i) + 1];
            if (lowB - highA > gap || lowA - highB > gap) {
                return true;
            }
        }
        return false;
    };
    const CSegmentReach reach =
        MakeSegmentReach(m_pX.get(), m_pY.get(), m_pLengths.get(), 0, n - 1);
    for (int i = 0; i + 2 < n; ++i) {
        out.RemoveAt(0, out.GetSize());
        if (!hullsApart(i)) {
            SearchCrossings(*this, *this, m_pLengths.get(), m_pLengths.get(), reach, i, i, i + 1,
                            n - 1, tolerance, out);
        }
        if (!visit(i, out)) {
            return;
        }
    }
}

bool CSpline::FindSelfIntersections(double tolerance, CXPointArray& out) const {
    out.RemoveAll();
    tolerance = UsableTolerance(tolerance);
    const int n = m_nSegments;
    if (IsArc() || n == 0) {
        return false;
    }
    CXPointArray candidates;
    CXSplineLineArray hits;
    // Every curved segment is searched against the rest of the curve: the
    // rest is indexed once.
    const CSegmentReach reach =
        MakeSegmentReach(m_pX.get(), m_pY.get(), m_pLengths.get(), 0, n - 1);
    for (int i = 0; i + 1 < n; ++i) {
        candidates.RemoveAll();
        if (IsSegmentStraight(i)) {
            const CFloatLine chord(NodePoint(i), GetPoint(0.0, i + 1));
            GetCrossings(chord, kChordMode, tolerance, hits, i + 1, n - 1, -1.0, -1.0);
            for (int k = 0; k < hits.GetSize(); ++k) {
                const CXSplineLine hit = hits.GetAt(k);
                candidates.Add(CXPoint(i, hit.distance, hit.segment, hit.t));
            }
        } else {
            SearchCrossings(*this, *this, m_pLengths.get(), m_pLengths.get(), reach, i, i, i + 1,
                            n - 1, tolerance, candidates);
        }
        const double length = m_pLengths[i];
        const CFloatVect node = GetPoint(0.0, i + 1);
        const CSplinePos nodePos(0.0, i + 1);
        for (int k = 0; k < candidates.GetSize(); ++k) {
            const CXPoint c = candidates.GetAt(k);
            const int j = c.segment2;
            if (j < 0 || j >= n) {
                continue;
            }
            // Not just the node where segment i meets the rest of the curve.
            const bool separated = length - c.t1 >= 2.0 * tolerance ||
                                   GetLengthBetween(i + 1, j, 0.0, c.t2, 1) >= 2.0 * tolerance;
            // Not the seam where a closed curve's end meets its start.
            const bool seam = i == 0 && j == n - 1 && c.t1 < 2.0 * tolerance &&
                              m_pLengths[j] - c.t2 < 2.0 * tolerance;
            if (!separated || seam) {
                continue;
            }
            const double acrossA = Distance(GetPoint(c.t1, i), node);
            const double acrossB = Distance(GetPoint(c.t2, j), node);
            const bool loop = GetChordLength(i, c.t1, length, kLoopPolylineSteps) >=
                                  kLoopLengthFactor * acrossA ||
                              GetChordLengthBetween(nodePos, c.GetPos2(), kLoopPolylineSteps) >=
                                  kLoopLengthFactor * acrossB;
            if (loop && CheckSelfIntersection(c, tolerance)) {
                out.Add(c);
            }
        }
    }
    return out.GetSize() > 0;
}

bool CSpline::CheckSelfIntersection(const CXPoint& candidate, double tolerance) const {
    const int n = m_nSegments;
    if (IsArc() || n == 0 || candidate.segment1 < 0 || candidate.segment1 >= n ||
        candidate.segment2 < 0 || candidate.segment2 >= n) {
        return false;
    }
    tolerance = UsableTolerance(tolerance);
    // Positions just before a node are moved onto it, then positions just
    // behind a node back to it.
    auto snap = [&](double t, int segment) {
        if (std::isnan(t)) {
            t = 0.0;
        }
        t = std::clamp(t, 0.0, m_pLengths[segment]);
        if (m_pLengths[segment] - t < kSnapFactor * tolerance) {
            segment = NextSegment(segment);
            t = 0.0;
        }
        if (t < kSnapFactor * tolerance) {
            t = 0.0;
        }
        return CSplinePos(t, segment);
    };
    const CSplinePos p1 = snap(candidate.t1, candidate.segment1);
    const CSplinePos p2 = snap(candidate.t2, candidate.segment2);
    const CFloatVect point1 = GetPointAtPos(p1);
    const CFloatVect point2 = GetPointAtPos(p2);
    const double separation = 2.0 * tolerance + Distance(point1, point2);

    const CFloatVect back1 = GetTangentBeforePos(p1).Negate();
    const CFloatVect forward1 = GetTangentAfterPos(p1);
    const CFloatVect back2 = GetTangentBeforePos(p2).Negate();
    const CFloatVect forward2 = GetTangentAfterPos(p2);
    const double sameWay =
        std::min(std::fabs(back1.GetAngleTo(back2)), std::fabs(forward1.GetAngleTo(forward2)));
    const double oppositeWays =
        std::min(std::fabs(back1.GetAngleTo(forward2)), std::fabs(forward1.GetAngleTo(back2)));
    const bool opposite = oppositeWays <= sameWay;
    const bool closed = IsClosed(kWalkClosedTolerance);

    // Pass 0 walks branch 1 forwards, pass 1 backwards; branch 2 goes along
    // beside it. The midpoints of the walkers form a line from pass 0's far
    // end (front) to pass 1's (back).
    std::vector<CFloatVect> frontPart;  // pass 0, nearest first
    std::vector<CFloatVect> backPart;   // pass 1, nearest first
    CFloatVect ends[2][2];
    for (int pass = 0; pass < 2; ++pass) {
        CWalker w1{p1, pass == 0, p1.segment};
        CWalker w2{p2, opposite ? pass != 0 : pass == 0, p2.segment};
        std::vector<CFloatVect>& part = pass == 0 ? frontPart : backPart;
        double step = std::min(std::min(kWalkFraction * m_pLengths[p1.segment],
                                        kFirstStepShare * LeftInSegment(*this, w1)),
                               std::min(kWalkFraction * m_pLengths[p2.segment],
                                        kFirstStepShare * LeftInSegment(*this, w2)));
        bool separated = false;
        while (MoveWalker(*this, w1, step, closed) && MoveWalker(*this, w2, step, closed)) {
            step = std::min(NextStep(*this, w1), NextStep(*this, w2));
            const CFloatVect q1 = GetPointAtPos(w1.pos);
            const CFloatVect q2 = GetPointAtPos(w2.pos);
            if (Distance(q1, q2) > separation) {
                ends[pass][0] = q1;
                ends[pass][1] = q2;
                separated = true;
                break;
            }
            part.push_back(MidPoint(q1, q2));
        }
        if (!separated) {
            return false;
        }
    }

    std::vector<CFloatVect> line(frontPart.rbegin(), frontPart.rend());
    line.push_back(MidPoint(point1, point2));
    line.insert(line.end(), backPart.begin(), backPart.end());
    double length = 0.0;
    for (size_t k = 1; k < line.size(); ++k) {
        length += Distance(line[k], line[k - 1]);
    }
    double reach = kReachFactor * separation;
    if (reach > kReachShare * length && 2.0 * separation < length) {
        reach = kReachShare * length;
    }
    const int sideA = EndSide(line, true, reach, ends[0][0], ends[0][1]);
    const int sideB = EndSide(line, false, reach, ends[1][0], ends[1][1]);
    // The line's direction is reversed between the two ends, so equal signs
    // mean branch 2 is on different sides of branch 1 at the two ends.
    return sideA == sideB;
}
