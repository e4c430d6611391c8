// Points, derivatives, node kinds, corner turns, bounding boxes and the two
// edits that rebuild a curve.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "geometry/GeoMath.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplineDistance.h"
#include "geometry/SplineIntersect.h"

namespace {

// A node kind answers for positions this close to the node.
constexpr double kNodeKindTolerance = 0.01;
// GetTangentAfterPos looks past a segment end this close to it.
constexpr double kPosEndTolerance = 0.1;
// GetTangentBefore/After look across a node this close to it.
constexpr double kLengthEndTolerance = 0.001;
// Kinds of positions without a node: on an arc, and outside the curve.
constexpr uint16_t kArcKind = 6;
constexpr uint16_t kOutsideKind = 9;
// Taken out of a node's kind when GetPointKind answers for the inside of the segment that starts
// at that node: a start kind of 0x19 reads as 0x01 there.
constexpr uint16_t kInsideClearedBits = 0x0018;
// Distances before the start are extrapolated on the first cubic; beyond this
// (far outside any design) they are held so that the cubic stays finite.
constexpr double kMaxBackwardExtension = 1e15;
// Bounding boxes sample curved segments every 1.0; segments longer than this
// many steps (1 m, longer than a curve of any design) are sampled this many
// times instead, so that the walk ends soon: an imported arc may be
// kilometres long, and a box is computed for each of its segments.
constexpr double kMaxBoxSamples = 1e4;

// A NaN distance reads as the start.
double SanitizeLength(double s) {
    if (std::isnan(s)) {
        return 0.0;
    }
    // There is no upper limit here: a distance past the end, even an infinite one, makes
    // FindSegment return m_nSegments, and ResolveParameter then holds it at the end of the last
    // segment.
    return s < -kMaxBackwardExtension ? -kMaxBackwardExtension : s;
}

CFloatVect MakeVect(double x, double y) {
    CFloatVect v;
    v.x = SplineCoordinate(x);
    v.y = SplineCoordinate(y);
    return v;
}

// Drops the fraction towards zero, so -2.7 gives -2. The clamp has to come before the cast, since
// casting a double outside the integer's range is undefined; NaN would pass through the clamp, so
// it is answered first.
LONG TruncateToLong(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    return LONG(std::clamp(std::trunc(v), double(INT32_MIN), double(INT32_MAX)));
}

}  // namespace

// A length exactly on a node belongs to the segment that ends there. With segment ends at 10 and
// 25, s = 10 gives 0, s = 10.5 gives 1 and s = 30 gives 2, which is m_nSegments and names no
// segment, so the caller must handle it. The hint saves the search but does not change the answer.
int CSpline::FindSegment(double s, int hint) const {
    const double* ends = m_pStarts.get() + 1;
    const int n = m_nSegments;
    // The first k with ends[k] >= s; a walk in small steps finds it at its
    // hint or the segment after.
    const auto isFirstEnd = [&](int k) {
        // k may be n, because the hint's successor is tried too; testing k == n first keeps
        // ends[n], which lies past the last end, from being read.
        return (k == n || ends[k] >= s) && (k == 0 || ends[k - 1] < s);
    };
    if (hint >= 0 && hint < n) {
        if (isFirstEnd(hint)) {
            return hint;
        }
        if (isFirstEnd(hint + 1)) {
            return hint + 1;
        }
    }
    return int(std::lower_bound(ends, ends + n, s) - ends);
}

// Turns a position into a segment k and a parameter t on its cubics. With segment -1, s is
// measured along the whole curve; otherwise it is measured from the start of the given segment. On
// an empty curve the result is false and k and t stay unset.
bool CSpline::ResolveParameter(double s, int segment, int& k, double& t, int hint) const {
    const int n = m_nSegments;
    if (n == 0) {
        return false;
    }
    s = SanitizeLength(s);
    if (segment == -1) {
        k = FindSegment(s, hint);
        if (k >= n) {
            k = n - 1;
            t = m_pLengths[k];
        } else {
            // A negative s lands on segment 0 with a t below 0, which continues the first cubic
            // backwards. Past the other end there is no such continuation: t stops at the last
            // segment's length.
            t = s - m_pStarts[k];
        }
    } else if (segment >= n) {
        k = n - 1;
        t = m_pLengths[k];
    } else {
        // Numbers below -1 read as segment 0. With a segment given, t is held within that segment
        // at both ends, so nothing is extrapolated here.
        k = segment < 0 ? 0 : segment;
        t = std::clamp(s, 0.0, m_pLengths[k]);
    }
    return true;
}

// Differentiates c0 + c1 t + c2 t^2 + c3 t^3 twice by t, per axis. With c2 = 1, c3 = 0.5 and t = 2
// the component is 2 + 6 = 8.
CFloatVect CSpline::EvalSecondDerivative(int k, double t) const {
    const Cubic& x = m_pX[k];
    const Cubic& y = m_pY[k];
    return MakeVect(2.0 * x.c2 + 6.0 * x.c3 * t, 2.0 * y.c2 + 6.0 * y.c3 * t);
}

CFloatVect CSpline::NodePoint(int k) const {
    return MakeVect(m_pX[k].c0, m_pY[k].c0);
}

// The arc runs from its start angle towards decreasing angles.
double CSpline::ArcAngle(double s) const {
    // Unlike the first cubic, an arc is not continued before its start: a length outside it is
    // held at the nearer end.
    s = std::isnan(s) ? 0.0 : std::clamp(s, 0.0, m_dLength);
    // Length over radius is the angle in radians: from a start angle of 1.5 on a radius of 100, s
    // = 50 gives 1.0.
    return m_dArcStartAngle - s / m_dArcRadius;
}

// An arc ignores the segment number. An empty curve answers with the origin, which a caller cannot
// tell from a real point there.
CFloatVect CSpline::GetPoint(double s, int segment) const {
    if (IsArc()) {
        const double a = ArcAngle(s);
        return MakeVect(m_arcCentre.x + m_dArcRadius * std::cos(a),
                        m_arcCentre.y + m_dArcRadius * std::sin(a));
    }
    int k;
    double t;
    if (!ResolveParameter(s, segment, k, t)) {
        return CFloatVect(0.0, 0.0);
    }
    return EvalPoint(k, t);
}

// The segment is both hint and result: pass the one left by the previous call to keep a walk
// cheap. An arc or an empty curve leaves it untouched.
CFloatVect CSpline::GetPointAlong(double s, int& segment) const {
    if (IsArc()) {
        return GetPoint(s, -1);
    }
    // A walk in small steps mostly stays on its hint's segment: the first
    // segment whose end reaches s, as FindSegment would find it, resolved
    // here without the call. SanitizeLength leaves such an s as it is.
    const int hint = segment;
    // A NaN fails this comparison as well, so the values SanitizeLength would change all go
    // through ResolveParameter below.
    if (hint >= 0 && hint < m_nSegments && s >= -kMaxBackwardExtension) {
        const double* ends = m_pStarts.get() + 1;
        if (ends[hint] >= s && (hint == 0 || ends[hint - 1] < s)) {
            return EvalPoint(hint, s - m_pStarts[hint]);
        }
    }
    int k;
    double t;
    if (!ResolveParameter(s, -1, k, t, segment)) {
        return CFloatVect(0.0, 0.0);
    }
    segment = k;
    return EvalPoint(k, t);
}

CFloatVect CSpline::GetPointAtPos(const CSplinePos& pos) const {
    return GetPoint(pos.t, pos.segment);
}

CFloatVect CSpline::GetPointWrapped(double s) const {
    return GetPoint(WrapLength(s), -1);
}

CFloatVect CSpline::GetTangent(double s, int segment) const {
    if (IsArc()) {
        const double a = ArcAngle(s);
        // The derivative of (cos a, sin a) for a falling angle, already of unit length: at a = 0
        // it is (0, -1). Tangents of the cubics need not have unit length, so callers that compare
        // directions have to normalize them.
        return MakeVect(std::sin(a), -std::cos(a));
    }
    int k;
    double t;
    if (!ResolveParameter(s, segment, k, t)) {
        return CFloatVect(0.0, 0.0);
    }
    return EvalTangent(k, t);
}

CFloatVect CSpline::GetTangentAtPos(const CSplinePos& pos) const {
    return GetTangent(pos.t, pos.segment);
}

CFloatVect CSpline::GetTangentWrapped(double s) const {
    return GetTangent(WrapLength(s), -1);
}

// Takes a node number and answers for the segment arriving there: node 3 gives the end of segment
// 2. Node 0 wraps to the last segment, as on a closed curve.
CFloatVect CSpline::GetSegmentEndTangent(int node) const {
    const int segment = node <= 0 ? m_nSegments - 1 : node - 1;
    return GetTangent(GetSegmentLength(segment), segment);
}

// The counterpart for the segment leaving a node; a number past the last segment wraps to segment
// 0, so callers may pass segment + 1 unchecked.
CFloatVect CSpline::GetSegmentStartTangent(int i) const {
    return GetTangent(0.0, i >= m_nSegments ? 0 : i);
}

CFloatVect CSpline::GetTangentBeforePos(const CSplinePos& pos) const {
    // Here the position has to lie exactly on the node; the segment's number then doubles as the
    // number of its start node.
    if (pos.t == 0.0) {
        return GetSegmentEndTangent(pos.segment);
    }
    return GetTangent(pos.t, pos.segment);
}

CFloatVect CSpline::GetTangentAfterPos(const CSplinePos& pos) const {
    // On a segment of length 50, t = 49.95 leaves 0.05 and already takes the next segment's start
    // tangent. From the last segment this wraps to the first.
    if (GetSegmentLength(pos.segment) - pos.t < kPosEndTolerance) {
        return GetSegmentStartTangent(pos.segment + 1);
    }
    return GetTangent(pos.t, pos.segment);
}

CFloatVect CSpline::GetTangentBefore(double s) const {
    int16_t segment;
    const double t = SplitLength(s, segment);
    // Just after a node the direction before it is still that of the arriving segment, so a length
    // that rounding has pushed slightly past the node gives the same answer as one on it.
    if (t < kLengthEndTolerance) {
        return GetSegmentEndTangent(segment);
    }
    return GetTangent(t, segment);
}

CFloatVect CSpline::GetTangentAfter(double s) const {
    int16_t segment;
    const double t = SplitLength(s, segment);
    if (GetSegmentLength(segment) - t < kLengthEndTolerance) {
        return GetSegmentStartTangent(segment + 1);
    }
    return GetTangent(t, segment);
}

CFloatVect CSpline::GetSecondDerivative(double s, int segment) const {
    if (IsArc()) {
        return MakeVect(1.0 / m_dArcRadius, 1.0 / m_dArcRadius);
    }
    int k;
    double t;
    if (!ResolveParameter(s, segment, k, t)) {
        return CFloatVect(0.0, 0.0);
    }
    return EvalSecondDerivative(k, t);
}

double CSpline::GetCurvature(double s, int segment) const {
    if (IsArc()) {
        return 1.0 / m_dArcRadius;
    }
    if (m_nSegments == 0) {
        return 0.0;
    }
    const CFloatVect d1 = GetTangent(s, segment);
    if (d1.x == 0.0f && d1.y == 0.0f) {
        // A zero tangent has no direction and would make the division below 0 by 0.
        return 0.0;
    }
    const CFloatVect d2 = GetSecondDerivative(s, segment);
    const double speed2 = double(d1.x) * d1.x + double(d1.y) * d1.y;
    // The cross product of first and second derivative over the cubed speed, so the result does
    // not depend on how fast t runs along the curve. For d1 = (2, 0) and d2 = (0, 4) it is 8 / 8 =
    // 1.
    return (double(d1.x) * d2.y - double(d1.y) * d2.x) / std::pow(speed2, 1.5);
}

double CSpline::GetCurvatureAtPos(const CSplinePos& pos) const {
    return GetCurvature(pos.t, pos.segment);
}

uint16_t CSpline::GetPointKind(double s, int segment) const {
    if (IsArc()) {
        return kArcKind;
    }
    double t = s;
    if (segment == -1) {
        int16_t found;
        t = SplitLength(s, found);
        segment = found;
    }
    if (segment < 0 || segment >= m_nSegments) {
        return kOutsideKind;
    }
    // The start node is tested before the end node, so it wins on a segment shorter than the
    // tolerance.
    if (std::fabs(t) < kNodeKindTolerance) {
        return m_pKinds[segment];
    }
    if (std::fabs(m_pLengths[segment] - t) >= kNodeKindTolerance) {
        return uint16_t(m_pKinds[segment] & ~kInsideClearedBits);
    }
    // The end node of the last segment is read here too, so m_pKinds holds one entry more than
    // there are segments.
    return m_pKinds[segment + 1];
}

uint16_t CSpline::GetPointKindAtPos(const CSplinePos& pos) const {
    return GetPointKind(pos.t, pos.segment);
}

uint16_t CSpline::GetSegmentStartKind(const CSplinePos& pos) const {
    return GetPointKind(0.0, pos.segment);
}

uint16_t CSpline::GetSegmentEndKind(const CSplinePos& pos) const {
    return GetPointKind(0.0, pos.segment + 1);
}

bool CSpline::IsSegmentStraight(int i) const {
    if (i < 0 || i >= m_nSegments) {
        return false;
    }
    const Cubic& x = m_pX[i];
    const Cubic& y = m_pY[i];
    // The tests for zero are exact: a slightly bent segment does not count as straight. Neither
    // does one whose linear terms are zero too, since it is a single point without a direction.
    return x.c2 == 0.0 && x.c3 == 0.0 && y.c2 == 0.0 && y.c3 == 0.0 && (x.c1 != 0.0 || y.c1 != 0.0);
}

bool CSpline::IsClosed(double tolerance) const {
    if (m_nSegments == 0) {
        return false;
    }
    const int last = m_nSegments - 1;
    return NodePoint(0).IsNear(EvalPoint(last, m_pLengths[last]), tolerance);
}

// Gives 0 where the curve runs on smoothly, otherwise -1 for a positive cross product and 1 for
// the rest. Node 0 is compared with the end of the last segment whether or not the curve is
// closed.
int16_t CSpline::GetCornerTurn(int i, double tolerance) const {
    if (m_nSegments == 0 || i < 0 || i >= m_nSegments) {
        return 0;
    }
    const int previous = i == 0 ? m_nSegments - 1 : i - 1;
    const CFloatVect in = SplineUnitTangent(EvalTangent(previous, m_pLengths[previous]));
    const CFloatVect out = SplineUnitTangent(EvalTangent(i, 0.0));
    const double cross = in.Cross(out);
    // A turn of more than 90 degrees is always a corner. Without this test a full reversal, whose
    // cross product is near 0, would pass as smooth below.
    if (in.Dot(out) < 0.0) {
        return cross > 0.0 ? -1 : 1;
    }
    // Both vectors are unit vectors, so the cross product is the sine of the turn: a tolerance of
    // 0.1 lets turns up to about 5.7 degrees pass as smooth.
    if (std::fabs(cross) < tolerance) {
        return 0;
    }
    return cross > 0.0 ? -1 : 1;
}

double CSpline::GetCornerAngle(int i) const {
    if (m_nSegments == 0 || i < 0 || i >= m_nSegments) {
        return 0.0;
    }
    return std::fabs(GetSegmentEndTangent(i).GetAngleTo(GetSegmentStartTangent(i)));
}

// Adds a straight piece by editing a copy of the nodes and rebuilding the curve from it. Extending
// at the start moves each old node's index up by one, so segment numbers taken earlier no longer
// fit.
void CSpline::ExtendEnd(bool atStart, double distance) {
    if (IsArc() || m_nSegments == 0 || !std::isfinite(distance)) {
        return;
    }
    CSFloatVectArray nodes;
    GetPoints(nodes);
    if (atStart) {
        // The start tangent points into the curve; negated, it leads outwards.
        CFloatVect step = GetTangent(0.0, -1).Negate();
        step.SetLength(distance);
        // Copied before the insertion shifts the elements, and before its kind changes below.
        const CSFloatVect first = nodes.GetAt(0);
        nodes.ElementAt(0).kind = uint16_t(first.kind | PointKind::Corner);
        nodes.InsertAt(0, CSFloatVect(first + step, PointKind::Straight));
    } else {
        CFloatVect step = GetTangentAtPos(GetEndPos());
        step.SetLength(distance);
        const int last = nodes.GetSize() - 1;
        constexpr uint16_t kStraightCorner = PointKind::Straight | PointKind::Corner;
        nodes.ElementAt(last).kind = kStraightCorner;
        nodes.Add(CSFloatVect(nodes.GetAt(last) + step, kStraightCorner));
    }
    Create(nodes, 0, -1, -1);
}

// Cuts the curve at t on a segment and drops the shorter part: 1 means the start went, 2 the end,
// 0 that nothing was done. The nodes must be those of this curve, since segment numbers index
// them; they are edited in place.
int CSpline::TrimShorterEnd(CSFloatVectArray& nodes, int segment, double t) {
    if (IsArc() || m_nSegments == 0 || nodes.GetSize() == 0) {
        return 0;
    }
    segment = std::clamp(segment, 0, m_nSegments - 1);
    const CFloatVect cut = GetPoint(t, segment);
    // The length before the cut. t is limited just as GetPoint limits it, NaN to 0 included, so
    // that this length and the cut point describe the same position.
    const double x =
        GetLengthAt(std::clamp(std::isnan(t) ? 0.0 : t, 0.0, m_pLengths[segment]), segment);
    // On a curve of length 100 a cut at 30 drops the start and one at 70 drops the end; a cut
    // exactly in the middle drops the start.
    if (m_dLength - x >= x) {
        // For segment 2 the nodes 0 and 1 go, and node 2, the start of the cut segment, moves to
        // the cut.
        nodes.RemoveAt(0, segment);
        nodes.ElementAt(0).AssignVect(cut);
        Create(nodes, 0, -1, -1);
        return 1;
    }
    // Keeps the nodes up to segment + 1, the end of the cut segment, which then moves to the cut.
    nodes.RemoveFrom(segment + 2);
    nodes.ElementAtLast().AssignVect(cut);
    Create(nodes, 0, -1, -1);
    return 2;
}

RECT CSpline::GetBoundingRect(int first, int last) const {
    // The box covers the full circle, even if the arc runs along a part of it.
    if (IsArc()) {
        const double r = m_dArcRadius;
        return RECT{TruncateToLong(m_arcCentre.x - r), TruncateToLong(m_arcCentre.y - r),
                    TruncateToLong(m_arcCentre.x + r), TruncateToLong(m_arcCentre.y + r)};
    }
    if (m_nSegments == 0) {
        return RECT{0, 0, 0, 0};
    }
    first = std::clamp(first, 0, m_nSegments - 1);
    // last is exclusive: first 2 and last 5 cover segments 2, 3 and 4. A negative or too large
    // last means up to the end of the curve.
    const int end = last >= 0 && last <= m_nSegments ? last : m_nSegments;
    const CFloatVect start = EvalPoint(first, 0.0);
    RECT box{RoundToInt(start.x), RoundToInt(start.y), RoundToInt(start.x), RoundToInt(start.y)};
    auto include = [&box](const CFloatVect& p) {
        const LONG x = RoundToInt(p.x);
        const LONG y = RoundToInt(p.y);
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
    };
    for (int k = first; k < end; ++k) {
        const double length = m_pLengths[k];
        // A segment of length 50 is walked in steps of 1, one of length 20000 in steps of 2.
        const double step = std::max(1.0, length / kMaxBoxSamples);
        for (double t = 0.0; t < length; t += step) {
            include(EvalPoint(k, t));
        }
        // The walk stops short of the length, so the end point is added separately.
        include(EvalPoint(k, length));
    }
    // A box of one line still gets an area, so that it can be hit and drawn.
    const bool flatX = box.left == box.right;
    const bool flatY = box.top == box.bottom;
    // A box that is flat both ways, a single point, keeps its zero size. A vertical line at x =
    // 100 becomes 99 to 101.
    if (flatX && !flatY) {
        box.left -= 1;
        box.right += 1;
    } else if (flatY && !flatX) {
        box.top -= 1;
        box.bottom += 1;
    }
    return box;
}

// Takes the same range of segments as GetBoundingRect, but neither rounds nor widens: the box of a
// horizontal or vertical line stays flat.
CFloatRect CSpline::GetFloatBoundingRect(int first, int last) const {
    if (IsArc()) {
        const double r = m_dArcRadius;
        return CFloatRect(m_arcCentre.x - r, m_arcCentre.y - r, m_arcCentre.x + r,
                          m_arcCentre.y + r);
    }
    if (m_nSegments == 0) {
        return CFloatRect();
    }
    first = std::clamp(first, 0, m_nSegments - 1);
    const int end = last >= 0 && last <= m_nSegments ? last : m_nSegments;
    const CFloatVect start = EvalPoint(first, 0.0);
    CFloatRect box(start.x, start.y, start.x, start.y);
    auto include = [&box](const CFloatVect& p) { box.IncludePoint(p.x, p.y); };
    for (int k = first; k < end; ++k) {
        const double length = m_pLengths[k];
        // A straight segment reaches its extremes at its ends, so two points replace the walk.
        if (IsSegmentStraight(k)) {
            include(EvalPoint(k, 0.0));
        } else {
            const double step = std::max(1.0, length / kMaxBoxSamples);
            for (double t = 0.0; t < length; t += step) {
                include(EvalPoint(k, t));
            }
        }
        include(EvalPoint(k, length));
    }
    return box;
}

namespace {

// Folds the hull range along axis of one segment (its cubics x and y, its
// length) into lo and hi: the projected cubic's Bernstein coefficients over
// [0, length + slack] bound it on that whole interval.
template <class CubicOf>
void SplineEvalFoldHull(const CFloatVect& axis, const CubicOf& x, const CubicOf& y, double length,
                        double& lo, double& hi) {
    // Scaling each coefficient by a power of l maps the interval to 0..1, the range on which the
    // Bernstein form bounds a cubic.
    const double l = length + LineCut::kRootLimitSlack;
    const double a0 = axis.x * x.c0 + axis.y * y.c0;
    const double a1 = (axis.x * x.c1 + axis.y * y.c1) * l;
    const double a2 = (axis.x * x.c2 + axis.y * y.c2) * l * l;
    const double a3 = (axis.x * x.c3 + axis.y * y.c3) * l * l * l;
    // The cubic never leaves the span of these four values, though it may not fill it. For a0 = 0,
    // a1 = 3 and no higher terms they are 0, 1, 2 and 3.
    const double p[4] = {a0, a0 + a1 / 3.0, a0 + (2.0 * a1 + a2) / 3.0, a0 + a1 + a2 + a3};
    for (const double v : p) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
}

}  // namespace

bool CSpline::GetHullRange(const CFloatVect& axis, double* low, double* high, int first,
                           int last) const {
    if (IsArc()) {
        const double centre = axis.Dot(m_arcCentre);
        // The axis need not be a unit vector: its length scales the radius just as the dot product
        // scales the centre.
        const double reach = m_dArcRadius * axis.GetLength();
        *low = centre - reach;
        *high = centre + reach;
        return true;
    }
    first = std::max(first, 0);
    // Here last is inclusive, unlike in the bounding boxes; a value outside the curve means the
    // last segment.
    if (last < 0 || last >= m_nSegments) {
        last = m_nSegments - 1;
    }
    if (m_nSegments == 0 || first > last) {
        // low and high are left unwritten, so the caller must look at the result before using
        // them.
        return false;
    }
    // The limits start inverted so that the first value folded in sets both.
    double lo = DBL_MAX;
    double hi = -DBL_MAX;
    for (int k = first; k <= last; ++k) {
        SplineEvalFoldHull(axis, m_pX[k], m_pY[k], m_pLengths[k], lo, hi);
    }
    *low = lo;
    *high = hi;
    return true;
}

// Writes one range per segment, so low and high must each have room for m_nSegments values. Arcs
// and empty curves return false with nothing written.
bool CSpline::GetSegmentHullRanges(const CFloatVect& axis, double* low, double* high) const {
    if (IsArc() || m_nSegments == 0) {
        return false;
    }
    for (int k = 0; k < m_nSegments; ++k) {
        double lo = DBL_MAX;
        double hi = -DBL_MAX;
        SplineEvalFoldHull(axis, m_pX[k], m_pY[k], m_pLengths[k], lo, hi);
        low[k] = lo;
        high[k] = hi;
    }
    return true;
}
