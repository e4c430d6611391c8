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
// A float rounding of a point or a difference is at most half a unit in the
// last place of its magnitude; the node bound of ForEachSegmentSelfCrossings
// takes this many such halves for each.
constexpr double kSelfCrossingsFloatHalfUlp = 0x1p-24;
constexpr double kSelfCrossingsRoundingUlps = 4.0;

// The straight-corner bound of ForEachSegmentSelfCrossings (the account is
// told there): the segment is at least this many tolerances long, its
// neighbours at least this many; directions turn by at most a right angle
// give or take this dot product; every rounding stays within this share of
// the tolerance, the seam's gap within this one; the seam's corner turns by
// at least this sine, and the side it gives a point a tolerance along lies
// this many roundings clear; tolerances below this one are not bounded.
constexpr double kStraightCornerLengthFactor = 20.0;
constexpr double kStraightCornerNeighbourFactor = 5.0;
constexpr double kStraightCornerDotSlack = 1e-6;
constexpr double kStraightCornerRoundingShare = 1.0 / 200.0;
constexpr double kStraightCornerSeamShare = 0.01;
constexpr double kStraightCornerMinSine = 0.05;
constexpr double kStraightCornerSideRoundings = 20.0;
constexpr double kStraightCornerLeastTolerance = 0.05;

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

// The segment boxes of a curve sorted along each axis, to find the later
// segments whose box comes within a gap of a given segment's box without
// looking at every segment: a box within the gap along an axis starts no
// farther back than the widest box. Where that window is long the answer is
// not worth its cost and the query says so instead.
class SelfCrossingsBoxWindows {
public:
    // low[axis][k], high[axis][k]: the box of segment k.
    SelfCrossingsBoxWindows(const std::vector<double> (&low)[2],
                            const std::vector<double> (&high)[2])
        : m_low(low), m_high(high) {
        const size_t n = low[0].size();
        for (int axis = 0; axis < 2; ++axis) {
            for (size_t k = 0; k < n; ++k) {
                m_bFinite = m_bFinite && std::isfinite(low[axis][k]) && std::isfinite(high[axis][k]);
            }
        }
        if (!m_bFinite) {
            return;
        }
        for (int axis = 0; axis < 2; ++axis) {
            std::vector<int>& order = m_order[axis];
            order.resize(n);
            for (size_t k = 0; k < n; ++k) {
                order[k] = int(k);
            }
            const std::vector<double>& lows = low[axis];
            std::sort(order.begin(), order.end(),
                      [&lows](int a, int b) { return lows[size_t(a)] < lows[size_t(b)]; });
            m_sortedLow[axis].resize(n);
            for (size_t k = 0; k < n; ++k) {
                m_sortedLow[axis][k] = lows[size_t(order[k])];
                m_widest[axis] = std::max(m_widest[axis], high[axis][k] - lows[k]);
            }
        }
    }

    // True when every box of the segments from..to - 1 lies farther than gap
    // from the box of segment i along x or along y; false also when that
    // would take long to tell, or a box is not finite.
    bool NoneNear(int i, int from, int to, double gap) const {
        if (!m_bFinite || !(gap >= 0.0)) {
            return false;
        }
        const size_t si = size_t(i);
        size_t begin[2];
        size_t end[2];
        for (int axis = 0; axis < 2; ++axis) {
            // A box near segment i starts before highI + gap and, being at
            // most the widest wide, after lowI - gap - widest; the window is
            // a gap wider still, for the rounding of these sums.
            const double lowI = m_low[axis][si];
            const double highI = m_high[axis][si];
            const std::vector<double>& lows = m_sortedLow[axis];
            begin[axis] =
                WalkedLowerBound(lows, lowI - 2.0 * gap - m_widest[axis], m_beginHint[axis]);
            end[axis] = WalkedUpperBound(lows, highI + 2.0 * gap, m_endHint[axis]);
        }
        const int axis = end[0] - begin[0] <= end[1] - begin[1] ? 0 : 1;
        if (end[axis] - begin[axis] > kMaxWindow) {
            return false;
        }
        for (size_t w = begin[axis]; w < end[axis]; ++w) {
            const int k = m_order[axis][w];
            if (k >= from && k < to && !BoxesApart(i, k, gap)) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr size_t kMaxWindow = 64;
    static constexpr int kMaxWalk = 8;

    // std::lower_bound and std::upper_bound of value in the sorted lows,
    // walked from the last answer (hint, which takes the new one): the boxes
    // of consecutive segments of a smooth curve lie close together, so the
    // answer mostly moves by a place or two. A long walk gives way to the
    // binary search.
    static size_t WalkedLowerBound(const std::vector<double>& lows, double value, size_t& hint) {
        const size_t n = lows.size();
        size_t k = std::min(hint, n);
        int steps = 0;
        while (k > 0 && !(lows[k - 1] < value) && steps++ < kMaxWalk) {
            --k;
        }
        while (k < n && lows[k] < value && steps++ < kMaxWalk) {
            ++k;
        }
        if (steps > kMaxWalk) {
            k = size_t(std::lower_bound(lows.begin(), lows.end(), value) - lows.begin());
        }
        hint = k;
        return k;
    }
    static size_t WalkedUpperBound(const std::vector<double>& lows, double value, size_t& hint) {
        const size_t n = lows.size();
        size_t k = std::min(hint, n);
        int steps = 0;
        while (k > 0 && value < lows[k - 1] && steps++ < kMaxWalk) {
            --k;
        }
        while (k < n && !(value < lows[k]) && steps++ < kMaxWalk) {
            ++k;
        }
        if (steps > kMaxWalk) {
            k = size_t(std::upper_bound(lows.begin(), lows.end(), value) - lows.begin());
        }
        hint = k;
        return k;
    }

    // The separation test of the crossing search's hull check.
    bool BoxesApart(int a, int b, double gap) const {
        for (int axis = 0; axis < 2; ++axis) {
            const double lowA = m_low[axis][size_t(a)];
            const double highA = m_high[axis][size_t(a)];
            const double lowB = m_low[axis][size_t(b)];
            const double highB = m_high[axis][size_t(b)];
            if (lowB - highA > gap || lowA - highB > gap) {
                return true;
            }
        }
        return false;
    }

    const std::vector<double> (&m_low)[2];
    const std::vector<double> (&m_high)[2];
    std::vector<int> m_order[2];
    std::vector<double> m_sortedLow[2];
    double m_widest[2] = {0.0, 0.0};
    bool m_bFinite = true;
    // The last answers of the walked searches, per axis.
    mutable size_t m_beginHint[2] = {0, 0};
    mutable size_t m_endHint[2] = {0, 0};
};

// The Bezier control points of a segment's derivative: the derivative of
// c0 + c1 t + c2 t^2 + c3 t^3 over 0 <= t <= length lies in their hull.
struct SelfCrossingsSpeedHull {
    double x[3];
    double y[3];

    SelfCrossingsSpeedHull(double x1, double x2, double x3, double y1, double y2, double y3,
                           double length) {
        x[0] = x1;
        x[1] = x1 + x2 * length;
        x[2] = x1 + 2.0 * x2 * length + 3.0 * x3 * length * length;
        y[0] = y1;
        y[1] = y1 + y2 * length;
        y[2] = y1 + 2.0 * y2 * length + 3.0 * y3 * length * length;
    }
    // The least dot product of a derivative of this segment with one of other.
    double LeastDot(const SelfCrossingsSpeedHull& other) const {
        double least = DBL_MAX;
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                least = std::min(least, x[a] * other.x[b] + y[a] * other.y[b]);
            }
        }
        return least;
    }
    double MostSpeed() const {
        double most = 0.0;
        for (int a = 0; a < 3; ++a) {
            most = std::max(most, x[a] * x[a] + y[a] * y[a]);
        }
        return std::sqrt(most);
    }
};

// A segment's derivative hull with what the node bound reads of it alone:
// the least dot product of two of its derivatives and its largest speed.
// Segment i + 1 is the next node's N and then the following node's S, so
// each is made once.
struct SelfCrossingsSegmentSpeeds {
    SelfCrossingsSpeedHull hull;
    double along;
    double speed;

    explicit SelfCrossingsSegmentSpeeds(const SelfCrossingsSpeedHull& h)
        : hull(h), along(h.LeastDot(h)), speed(h.MostSpeed()) {}
};

// Whether the crossing search of segment S against the curve after it, when
// nothing of that curve but the next segment N comes within the tolerance of
// S, can list only positions within the tolerance of the node S and N
// share. s and next are their derivative speeds, magnitude bounds their
// coordinates. Why the bound holds is told in ForEachSegmentSelfCrossings;
// the names below are those of that account.
bool SelfCrossingsNodeOnly(const SelfCrossingsSegmentSpeeds& s, double lengthS,
                           const SelfCrossingsSegmentSpeeds& next, double lengthN, double magnitude,
                           double tolerance) {
    const double across = s.hull.LeastDot(next.hull);
    const double along = next.along;
    const double speed = next.speed;
    const double speedS = s.speed;
    if (!(across >= 0.0) || !(along > 0.0) || !(speed > 0.0) || !(speedS > 0.0) ||
        !std::isfinite(speed) || !std::isfinite(speedS) || !(lengthS >= 0.0) ||
        !(lengthN > 0.0) || !std::isfinite(magnitude + lengthS + lengthN)) {
        return false;
    }
    // Every float rounding of a point, a difference or a projection, with
    // room to spare.
    const double rounding = kSelfCrossingsRoundingUlps * kSelfCrossingsFloatHalfUlp *
                            (magnitude + lengthS + lengthN + 1.0);
    const double lengthRounding = 4.0 * rounding;
    const double shrink = std::max(0.0, 1.0 - along / speed);
    if (shrink > 0.5) {
        return false;
    }
    // How far along N the walk's evaluations after its first can lie.
    const double walked = shrink * lengthN + 4.0 * rounding / (1.0 - shrink);
    if (walked >= lengthN) {
        return false;
    }
    // How far a start the walk returns can lie: u with
    // along * u^2 - b * u < k + along * walked^2, where the rounding of the
    // distances and of p (k, b) is weighed against the square's growth, and
    // the distance from p to the node either enters k in full or, where S
    // rises from N (rise > 0), only for starts within a rounding of walked.
    const auto start = [&](double k) {
        const double b = 4.0 * rounding * speed;
        return (b + std::sqrt(b * b + 4.0 * along * (k + along * walked * walked))) /
               (2.0 * along);
    };
    const double k = 2.0 * (speed * walked + rounding) * lengthRounding +
                     lengthRounding * lengthRounding;
    const double behind = speedS * lengthS + rounding;
    double kept = start(k + 2.0 * behind * lengthRounding);
    const double rise = across / speedS;
    if (rise > 0.0) {
        kept = std::min(kept, std::max(walked + lengthRounding / rise, start(k)));
    }
    return speed * kept + rounding <= tolerance;
}

}  // namespace

CSpline::SegmentHullRanges::SegmentHullRanges(const CSpline& curve) {
    if (curve.IsArc()) {
        return;
    }
    const int n = curve.m_nSegments;
    const CFloatVect axes[2] = {CFloatVect(1.0, 0.0), CFloatVect(0.0, 1.0)};
    for (int axis = 0; axis < 2; ++axis) {
        low[axis].resize(size_t(n));
        high[axis].resize(size_t(n));
        curve.GetSegmentHullRanges(axes[axis], low[axis].data(), high[axis].data());
    }
}

void CSpline::ForEachSegmentSelfCrossings(
    double tolerance, CXPointArray& out,
    const std::function<bool(int, CXPointArray&)>& visit) const {
    ForEachSegmentSelfCrossings(tolerance, out, visit, SegmentHullRanges(*this));
}

void CSpline::ForEachSegmentSelfCrossings(double tolerance, CXPointArray& out,
                                          const std::function<bool(int, CXPointArray&)>& visit,
                                          const SegmentHullRanges& ranges) const {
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
    const auto fits = [n](const std::vector<double>& v) { return v.size() == size_t(n); };
    if (!fits(ranges.low[0]) || !fits(ranges.low[1]) || !fits(ranges.high[0]) ||
        !fits(ranges.high[1])) {
        ForEachSegmentSelfCrossings(tolerance, out, visit, SegmentHullRanges(*this));
        return;
    }
    if (!(tolerance >= MinCrossingTolerance)) {
        tolerance = MinCrossingTolerance;
    }
    // Intersect's hull test of segment i against i + 1..n - 1: the hull
    // ranges of single segments, and those of every tail taken from them (the
    // same minima and maxima of the same values).
    const double gap = tolerance + CrossingHullGapSlack;
    const std::vector<double>(&low)[2] = ranges.low;
    const std::vector<double>(&high)[2] = ranges.high;
    std::vector<double> tailLow[2];
    std::vector<double> tailHigh[2];
    for (int axis = 0; axis < 2; ++axis) {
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
    // Segment i always meets the search at the node it shares with segment
    // i + 1, and for a smooth curve that is mostly all it finds: where a
    // bound shows so, the search is not run. The account, for a segment S
    // whose later segments other than the next, N, all have boxes farther
    // than the gap from S's (so no contact lies on them, nor at N's far end):
    // the search's positions on S are points p of S; every position it lists
    // on the rest comes from a nearest-point walk (RefineNearestPos, from
    // segment i + 1 on) started on N, first at a contact, then where the walk
    // before ended. Let m be the least dot product of two derivatives of N,
    // M its largest speed, and let every derivative of S have a dot product
    // of at least 0 with every one of N (their Bezier hulls say so). From
    // position u the walk steps to u - (N(u) - p) . T(u), T the unit tangent;
    // as (N(u) - node) . T >= u m / M and (node - p) . T >= 0, that is at most
    // shrink * u, shrink = 1 - m / M: a step below 0 stops on the node, so
    // every evaluation after the first lies within "walked" of it. The
    // distance to p grows along N (its square by at least m (u^2 - x^2) from
    // x to u, more with the rise from S), so the walk returns its start only
    // where the start lies within "kept" of the node, rounding included. A
    // listed position thus lies within speed * kept of the node.
    const SelfCrossingsBoxWindows windows(low, high);
    const auto speedsOf = [this](int k) {
        return SelfCrossingsSegmentSpeeds(SelfCrossingsSpeedHull(
            m_pX[k].c1, m_pX[k].c2, m_pX[k].c3, m_pY[k].c1, m_pY[k].c2, m_pY[k].c3, m_pLengths[k]));
    };
    // The speeds of the last N, kept for the next segment's S.
    int keptIndex = -1;
    SelfCrossingsSegmentSpeeds kept = speedsOf(0);
    const auto onlyTheNextNode = [&](int i) {
        if (!windows.NoneNear(i, i + 2, n, gap)) {
            return false;
        }
        const SelfCrossingsSegmentSpeeds speedsS = keptIndex == i ? kept : speedsOf(i);
        kept = speedsOf(i + 1);
        keptIndex = i + 1;
        double magnitude = 0.0;
        for (int axis = 0; axis < 2; ++axis) {
            for (const int k : {i, i + 1}) {
                magnitude = std::max({magnitude, std::fabs(low[axis][size_t(k)]),
                                      std::fabs(high[axis][size_t(k)])});
            }
        }
        return SelfCrossingsNodeOnly(speedsS, m_pLengths[i], kept, m_pLengths[i + 1], magnitude,
                                     tolerance);
    };
    // Polygons need no bound on the walk's steps. Let S and N be straight,
    // turning by at most a right angle (every direction of S has a dot
    // product of at least about 0 with N's), and let every later segment but
    // N (and, for the first segment, the last one, P) have a box farther
    // than the gap from S's. The nearest point of N to a point p of S is
    // then the node: a contact on N needs p within the tolerance of it, and
    // each walk on N (which cannot leave it at its start, the first segment
    // of the search) steps from any start u to about -(node - p) . T, within
    // a few roundings of the node, and stops there; it returns its start
    // only where that lies no farther from p by the rounding of the
    // distances, so within a small share of the tolerance of the node (the
    // rounding share below keeps it so). A later walk starts where the last
    // ended, so every position the search holds on N, and lists, lies within
    // the tolerance of the node. For the first segment of a closed curve P
    // meets S at the seam: with P straight, turning onto S by at most a
    // right angle, the nearest point of P to S(a) is its end, a away. The
    // search's first contact lies within 0.6 tolerances of S's start, where
    // the walk back ends at the start of the range (which is not closed: S
    // is long): no crossing. Its exit walk ends within two tolerances of the
    // start; a contact found there again walks back to that exit and leaves
    // further on, and both ends lie on the same side of P's end, which the
    // turn's sine keeps clear of the rounding: no crossing either. Beyond,
    // P lies farther than the tolerance. So the search lists at most the
    // node S shares with N.
    const auto unitDirection = [this](int k, double& x, double& y) {
        const double length = std::hypot(m_pX[k].c1, m_pY[k].c1);
        if (!(length > 0.0) || !std::isfinite(length)) {
            return false;
        }
        x = m_pX[k].c1 / length;
        y = m_pY[k].c1 / length;
        return true;
    };
    const auto straightCornersOnly = [&](int i) {
        if (!(tolerance >= kStraightCornerLeastTolerance) || !IsSegmentStraight(i) ||
            !IsSegmentStraight(i + 1)) {
            return false;
        }
        const int last = n - 1;
        const bool seam = i == 0 && !windows.NoneNear(0, last, n, gap);
        if (!windows.NoneNear(i, i + 2, seam ? last : n, gap)) {
            return false;
        }
        double magnitude = 0.0;
        for (int axis = 0; axis < 2; ++axis) {
            for (const int k : {i, i + 1, seam ? last : i}) {
                magnitude = std::max({magnitude, std::fabs(low[axis][size_t(k)]),
                                      std::fabs(high[axis][size_t(k)])});
            }
        }
        const double rounding =
            kSelfCrossingsRoundingUlps * kSelfCrossingsFloatHalfUlp * (magnitude + 1.0);
        double sx = 0.0;
        double sy = 0.0;
        double nx = 0.0;
        double ny = 0.0;
        if (!(rounding <= kStraightCornerRoundingShare * tolerance) ||
            !(m_pLengths[i] >= kStraightCornerLengthFactor * tolerance) ||
            !(m_pLengths[i + 1] >= kStraightCornerNeighbourFactor * tolerance) ||
            !unitDirection(i, sx, sy) || !unitDirection(i + 1, nx, ny) ||
            !(sx * nx + sy * ny >= -kStraightCornerDotSlack)) {
            return false;
        }
        if (!seam) {
            return true;
        }
        double px = 0.0;
        double py = 0.0;
        if (!IsSegmentStraight(last) ||
            !(m_pLengths[last] >= kStraightCornerNeighbourFactor * tolerance) ||
            !unitDirection(last, px, py) || !(px * sx + py * sy >= -kStraightCornerDotSlack)) {
            return false;
        }
        const double sine = std::fabs(px * sy - py * sx);
        if (!(sine >= kStraightCornerMinSine) ||
            !(sine * tolerance >= kStraightCornerSideRoundings * rounding)) {
            return false;
        }
        const CFloatVect end = EvalPoint(last, m_pLengths[last]);
        const CFloatVect start = NodePoint(0);
        const double seamGap = std::hypot(double(end.x) - start.x, double(end.y) - start.y);
        return seamGap <= kStraightCornerSeamShare * tolerance;
    };
    const CSegmentReach reach =
        MakeSegmentReach(m_pX.get(), m_pY.get(), m_pLengths.get(), 0, n - 1);
    for (int i = 0; i + 2 < n; ++i) {
        out.RemoveAt(0, out.GetSize());
        if (!hullsApart(i) && !onlyTheNextNode(i) && !straightCornersOnly(i)) {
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
