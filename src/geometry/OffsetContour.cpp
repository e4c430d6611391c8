#include "geometry/OffsetContour.h"

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/OffsetLoops.h"
#include "geometry/Spline.h"

namespace {

// Offsets shorter than this are below the design resolution: nothing moves.
constexpr double kMinDistance = 1.0;
// Contour ends this close (in both coordinates) make a closed contour.
constexpr double kClosedGap = 10.0;
// Points this close count as one point when a contour is closed again.
constexpr double kSnapGap = 1.0;
// Turn tolerances of CSpline::GetCornerTurn: a node turning by more is a
// corner; an inner corner is trimmed only when it turns clearly.
constexpr double kCornerTolerance = 0.1;
constexpr double kTrimTolerance = 0.5;
// A smooth node between a straight and a curved segment whose unit tangents
// still differ by this cross product needs its own joint.
constexpr double kKinkCross = 0.01;
// Longest displacements of joint points, in offset distances: miters and
// kinks grow without bound as their angle closes.
constexpr double kMiterLimit = 3.0;
constexpr double kKinkLimit = 2.5;
constexpr double kSeamLimit = 5.0;
// Length of the tangent lines of a kink joint, long enough for a stable cut.
constexpr double kKinkLineLength = 100.0;
// The inner-corner search: the probe points that measure the corner's angle
// lie kTrimProbe distances to either side; the window's half-width is
// kTrimWindow distances divided by the cosine of the turn beyond 90 degrees.
constexpr double kTrimProbe = 3.0;
constexpr double kTrimWindow = 2.0;
constexpr double kTrimCrossingTolerance = 2.0;
// Share of the cut-off part of a curved segment at which a support point keeps
// the trimmed curve's shape; it is only worth it when it lies beyond
// kMinSupportStep.
constexpr double kSupportShare = 0.2;
constexpr double kMinSupportStep = 1.0;
// Ends whose last segments run within this angle (degrees) are joined at their
// midpoint rather than at the crossing of their nearly parallel lines.
constexpr double kSeamAngle = 5.0;
// A displacement that crosses another one stops this far before the crossing.
constexpr double kCrossingBackoff = 2.0;

bool IsZero(const CFloatVect& v) {
    return v.x == 0.0f && v.y == 0.0f;
}

// v shortened to limit when longer.
CFloatVect Limited(CFloatVect v, double limit) {
    if (v.GetLength() > limit) {
        v.SetLength(limit);
    }
    return v;
}

// The position of node j; the last node's is the end of the curve.
CSplinePos NodePos(int j) {
    return CSplinePos(0.0, j);
}

// The direction of the curve where it arrives at node i (incoming) or leaves
// it. Across the seam of a closed contour the other end's segment is used, at
// an open end the only segment there. A zero-length segment has no direction:
// the segment on the other side of the node stands in for it, so that a
// repeated point still moves sideways.
CFloatVect NodeTangent(const CSpline& spline, int i, bool incoming, bool closed) {
    const int n = spline.GetSegmentCount();
    auto in = [&]() {
        if (i <= 0 && !closed) {
            return spline.GetSegmentStartTangent(0);
        }
        return spline.GetSegmentEndTangent(i >= n + 1 ? n : i);
    };
    auto out = [&]() {
        if (i >= n) {
            return closed ? spline.GetSegmentStartTangent(0) : spline.GetSegmentEndTangent(n);
        }
        return spline.GetSegmentStartTangent(std::max(i, 0));
    };
    const CFloatVect t = incoming ? in() : out();
    return IsZero(t) ? (incoming ? out() : in()) : t;
}

bool Contains(const CShortArray& values, int value) {
    for (int k = 0; k < values.GetSize(); ++k) {
        if (values.GetAt(k) == value) {
            return true;
        }
    }
    return false;
}

// A node at the seam of a closed contour stands at both ends of the point
// list: when one copy has moved, the other follows it.
void CopyToSeamTwin(const CSFloatVectArray& source, CSFloatVectArray& offset, int node) {
    const int last = source.GetUpperBound();
    if (!source.GetAt(0).IsNear(source.GetAt(last), kClosedGap)) {
        return;
    }
    if (node == 0) {
        offset.ElementAt(offset.GetUpperBound()).AssignVect(offset.GetAt(0));
    } else if (node == last) {
        offset.ElementAt(0).AssignVect(offset.GetAt(offset.GetUpperBound()));
    }
}

// Closes the moved contour again where its two ends have drifted apart: onto
// each other when they are close, at their midpoint when they run on in the
// same direction, else at the crossing of their last segments' lines (at
// most kSeamLimit distances from the input's first point).
void CloseOffsetSeam(CSFloatVectArray& points, const CSFloatVect& inputFirst, float distance) {
    const int last = points.GetUpperBound();
    if (last < 1) {
        return;
    }
    const CSFloatVect first = points.GetAt(0);
    if (points.GetAt(last).IsNear(first, kSnapGap)) {
        points.ElementAt(last).AssignVect(first);
        return;
    }
    if (last <= 2) {
        return;
    }
    const CFloatLine startLine(first, points.GetAt(1));
    const CFloatLine endLine(points.GetAt(last - 1), points.GetAt(last));
    if (std::fabs(startLine.GetDirection().GetAngleTo(endLine.GetDirection())) < kSeamAngle) {
        const CFloatVect middle = (first + points.GetAt(last)) * 0.5;
        points.ElementAt(0).AssignVect(middle);
        points.ElementAt(last).AssignVect(middle);
        return;
    }
    bool found = false;
    const CFloatVect crossing = startLine.IntersectLines(endLine.A, endLine.B, &found);
    if (!found || !IsFinite(crossing)) {
        return;
    }
    const CFloatVect v = Limited(crossing - inputFirst, kSeamLimit * std::fabs(distance));
    points.SetAt(0, CSFloatVect(inputFirst + v, inputFirst.kind));
    points.ElementAt(last).AssignVect(points.GetAt(0));
}

// The working curves of the inner-corner trim. The offset keeps one set for all
// its corners, so that the copies of a long contour reuse their blocks.
struct TrimScratch {
    CSpline sideA;
    CSpline sideB;
    CXPointArray crossings;
};

bool TrimInnerCorner(const CSpline& spline, const CSFloatVectArray& source,
                     CSFloatVectArray& offset, int node, float distance, double windowLo,
                     double windowHi, OffsetJoinPointArray& inserts, CShortArray& drops,
                     TrimScratch& scratch);
void JoinCorner(const CSpline& spline, const CSFloatVectArray& source, CSFloatVectArray& offset,
                int node, float distance, OffsetJoinPointArray& inserts, CShortArray& drops,
                TrimScratch& scratch);

}  // namespace

CFloatVect GetOffsetVector(const CFloatVect& tangent, float distance) {
    const double length = tangent.GetLength();
    if (!(length > 0.0) || !std::isfinite(length)) {
        return CFloatVect(0.0, 0.0);
    }
    const double f = double(distance) / length;
    return CFloatVect(tangent.y * f, -tangent.x * f);
}

void MiterOffsetCorner(const CSpline& spline, const CSFloatVectArray& source,
                       CSFloatVectArray& offset, int node, float distance) {
    const CFloatVect tin = spline.GetSegmentEndTangent(node);
    const CFloatVect tout = spline.GetSegmentStartTangent(node);
    const CSFloatVect p = source.GetAt(node);
    const CFloatVect a = p + GetOffsetVector(tin, distance);
    const CFloatVect b = p + GetOffsetVector(tout, distance);
    bool found = false;
    const CFloatVect crossing = CFloatLine(a, a + tin).IntersectLines(b, b + tout, &found);
    if (found && IsFinite(crossing)) {
        const CFloatVect v = Limited(crossing - p, kMiterLimit * std::fabs(distance));
        offset.ElementAt(node).AssignVect(p + v);
    }
    CopyToSeamTwin(source, offset, node);
}

void JoinOffsetKink(const CSFloatVectArray& source, CSFloatVectArray& offset, int node,
                    float distance, const CFloatVect& t1, const CFloatVect& t2) {
    const CSFloatVect p = source.GetAt(node);
    const CFloatVect a = p + GetOffsetVector(t1, distance);
    const CFloatVect b = p + GetOffsetVector(t2, distance);
    bool found = false;
    const CFloatVect crossing =
        CFloatLine(a, a + t1 * kKinkLineLength).IntersectLines(b, b + t2 * kKinkLineLength, &found);
    if (!found || !IsFinite(crossing)) {
        return;
    }
    const CFloatVect v = Limited(crossing - p, kKinkLimit * std::fabs(distance));
    offset.ElementAt(node).AssignVect(p + v);
    CopyToSeamTwin(source, offset, node);
}

bool TrimInnerOffsetCorner(const CSpline& spline, const CSFloatVectArray& source,
                           CSFloatVectArray& offset, int node, float distance, double windowLo,
                           double windowHi, OffsetJoinPointArray& inserts, CShortArray& drops) {
    TrimScratch scratch;
    return TrimInnerCorner(spline, source, offset, node, distance, windowLo, windowHi, inserts,
                           drops, scratch);
}

void JoinOffsetCorner(const CSpline& spline, const CSFloatVectArray& source,
                      CSFloatVectArray& offset, int node, float distance,
                      OffsetJoinPointArray& inserts, CShortArray& drops) {
    TrimScratch scratch;
    JoinCorner(spline, source, offset, node, distance, inserts, drops, scratch);
}

namespace {

// The stretch around a corner within which the two moved sides are searched
// for their crossing; wrapped when it runs over the seam of a closed contour.
struct TrimWindow {
    CSplinePos lo;
    CSplinePos hi;
    bool wrapped = false;
};

// The crossing of the two moved sides: its position on side A (before the
// corner) and on side B (after it), both measured along the contour.
struct SideCrossing {
    CSplinePos a;
    CSplinePos b;
};

// Which halves of the corner lost nodes to the trim.
struct DroppedSides {
    bool before = false;
    bool after = false;
};

// Both sides moved as a whole along their own normal: near the corner each
// copy is the offset of one side, and the two cross where the offset folds.
bool MoveSides(const CSpline& spline, int node, float distance, TrimScratch& scratch) {
    if (!scratch.sideA.CopySegments(spline, 0, -1) || !scratch.sideB.CopySegments(spline, 0, -1)) {
        return false;
    }
    scratch.sideA.Offset(GetOffsetVector(spline.GetSegmentEndTangent(node), distance));
    scratch.sideB.Offset(GetOffsetVector(spline.GetSegmentStartTangent(node), distance));
    return true;
}

// The sharper the corner, the farther from it the two offsets cross: the
// window's half-width widens with the corner's turn beyond a right angle, as
// measured between probe points (kept within the caller's window, if any).
double GetTrimExtent(const CSpline& spline, const CSFloatVectArray& source, int node,
                     double absDistance, bool limited, double windowLo, double windowHi) {
    const CSplinePos corner = NodePos(node);
    CSplinePos probeA = spline.MovePos(corner, -kTrimProbe * absDistance);
    CSplinePos probeB = spline.MovePos(corner, kTrimProbe * absDistance);
    if (limited) {
        auto outside = [&](const CSplinePos& pos) {
            const double s = spline.GetLengthAtPos(pos);
            return s < windowLo || s > windowHi;
        };
        if (outside(probeA)) {
            probeA = spline.GetPos(windowLo);
        }
        if (outside(probeB)) {
            probeB = spline.GetPos(windowHi);
        }
    }
    const CSFloatVect p = source.GetAt(node);
    const CFloatVect vA = p - spline.GetPointAtPos(probeA);
    const CFloatVect vB = spline.GetPointAtPos(probeB) - p;
    const double angle = std::fabs(vA.GetAngleTo(vB));
    double extent = kTrimProbe * absDistance;
    if (angle > 90.0) {
        extent = kTrimWindow * absDistance / std::cos((angle - 90.0) * kRadiansPerDegree);
    }
    return std::isfinite(extent) ? extent : spline.GetLength();
}

// The window of the extent to either side of the corner: wrapped over the
// seam of a closed contour, cut at the ends of an open one, and kept within
// the caller's window, if any.
TrimWindow GetTrimWindow(const CSpline& spline, const CSFloatVectArray& source, int node,
                         double extent, bool limited, double windowLo, double windowHi) {
    const double length = spline.GetLength();
    const double s = spline.GetLengthAt(0.0, node);
    const bool closed = source.GetAt(0).IsNear(source.GetAt(source.GetUpperBound()), kSnapGap);
    if (closed) {
        // Half the length to either side already reaches every crossing of a
        // closed contour; a wider window would only wrap onto itself.
        extent = std::min(extent, 0.5 * length);
    }
    double lo = s - extent;
    double hi = s + extent;
    TrimWindow window;
    if (closed) {
        window.wrapped = lo < 0.0 || hi > length;
        lo = WrapPeriodic(lo, length);
        hi = WrapPeriodic(hi, length);
    } else {
        lo = std::clamp(lo, 0.0, length);
        hi = std::clamp(hi, 0.0, length);
    }
    if (limited) {
        lo = std::clamp(lo, windowLo, std::max(windowLo, windowHi));
        hi = std::clamp(hi, windowLo, std::max(windowLo, windowHi));
    }
    window.lo = spline.GetPos(lo);
    window.hi = spline.GetPos(hi);
    return window;
}

// The crossing of the moved sides within the window nearest to the corner,
// measured along both sides; false when they do not cross there.
bool FindNearestSideCrossing(const CSpline& spline, int node, const TrimWindow& window,
                             TrimScratch& scratch, SideCrossing& nearest) {
    CXPointArray& crossings = scratch.crossings;
    crossings.RemoveAll();
    if (window.wrapped) {
        scratch.sideA.Intersect(scratch.sideB, crossings, 0, 0, -1, -1, kTrimCrossingTolerance);
    } else {
        scratch.sideA.Intersect(scratch.sideB, crossings, window.lo.segment, node, node,
                                window.hi.segment, kTrimCrossingTolerance);
    }
    const CSplinePos corner = NodePos(node);
    double best = kFarAway;
    bool any = false;
    for (int k = 0; k < crossings.GetSize(); ++k) {
        const CXPoint x = crossings.GetAt(k);
        const CSplinePos a = x.GetPos1();
        const CSplinePos b = x.GetPos2();
        if (!spline.IsPosBetween(a, window.lo, corner) ||
            !spline.IsPosBetween(b, corner, window.hi)) {
            continue;
        }
        const double sum =
            spline.GetDistanceBetweenPos(a, corner, 1) + spline.GetDistanceBetweenPos(corner, b, 1);
        if (sum < best) {
            best = sum;
            nearest = SideCrossing{a, b};
            any = true;
        }
    }
    return any;
}

// The nodes cut off between the two halves of the crossing go to drops,
// except the other copy of a closed contour's seam node, marked nodes and
// corners, which keep their own joint.
DroppedSides DropCutOffNodes(const CSpline& spline, const CSFloatVectArray& source, int node,
                             const SideCrossing& crossing, CShortArray& drops) {
    const int last = source.GetUpperBound();
    const CSplinePos corner = NodePos(node);
    const bool closedEnds = source.GetAt(0).IsNear(source.GetAt(last), kClosedGap);
    DroppedSides dropped;
    auto consider = [&](int j) {
        if (j == node || !spline.IsPosBetween(NodePos(j), crossing.a, crossing.b)) {
            return;
        }
        if (closedEnds && ((node == 0 && j == last) || (node == last && j == 0))) {
            return;
        }
        if (source.GetAt(j).HasStartEndMark() || spline.GetCornerTurn(j, kTrimTolerance) != 0) {
            return;
        }
        drops.Add(int16_t(j));
        if (spline.IsPosBetween(NodePos(j), crossing.a, corner)) {
            dropped.before = true;
        } else {
            dropped.after = true;
        }
    };
    // Only the nodes of the segments from the crossing's segment on side A to
    // its segment on side B (over the seam when the stretch wraps) and the
    // two seam nodes can lie between them; they are taken in ascending order.
    const int from = crossing.a.segment;
    const int to = std::min(crossing.b.segment + 1, last);
    if (crossing.a <= crossing.b) {
        if (from > 0) {
            consider(0);
        }
        for (int j = std::max(from, 0); j <= to; ++j) {
            consider(j);
        }
        if (to < last) {
            consider(last);
        }
    } else {
        for (int j = 0; j <= to; ++j) {
            consider(j);
        }
        for (int j = std::max(from, to + 1); j <= last; ++j) {
            consider(j);
        }
    }
    return dropped;
}

// A curved segment cut short keeps a support point on the offset curve, so
// that the curve through the remaining points does not straighten out.
void AddTrimSupports(const CSpline& spline, const TrimScratch& scratch,
                     const SideCrossing& crossing, const DroppedSides& dropped,
                     OffsetJoinPointArray& inserts) {
    const CSplinePos& a = crossing.a;
    const CSplinePos& b = crossing.b;
    if (dropped.before && !spline.IsSegmentStraight(a.segment) &&
        kSupportShare * a.t > kMinSupportStep) {
        inserts.push_back({scratch.sideA.GetPoint((1.0 - kSupportShare) * a.t, a.segment),
                           int16_t(a.segment + 1)});
    }
    const double restB = spline.GetSegmentLength(b.segment) - b.t;
    if (dropped.after && !spline.IsSegmentStraight(b.segment) &&
        kSupportShare * restB > kMinSupportStep) {
        inserts.push_back({scratch.sideB.GetPoint(b.t + kSupportShare * restB, b.segment),
                           int16_t(b.segment + 1)});
    }
}

bool TrimInnerCorner(const CSpline& spline, const CSFloatVectArray& source,
                     CSFloatVectArray& offset, int node, float distance, double windowLo,
                     double windowHi, OffsetJoinPointArray& inserts, CShortArray& drops,
                     TrimScratch& scratch) {
    const int n = spline.GetSegmentCount();
    if (n == 0 || node < 0 || node >= n || source.GetUpperBound() != n) {
        return false;
    }
    if (!MoveSides(spline, node, distance, scratch)) {
        return false;
    }
    const bool limited = windowLo >= 0.0 && windowHi >= 0.0;
    const double extent =
        GetTrimExtent(spline, source, node, std::fabs(distance), limited, windowLo, windowHi);
    const TrimWindow window =
        GetTrimWindow(spline, source, node, extent, limited, windowLo, windowHi);
    SideCrossing crossing;
    if (!FindNearestSideCrossing(spline, node, window, scratch, crossing)) {
        return false;
    }
    offset.ElementAt(node).AssignVect(scratch.sideA.GetPointAtPos(crossing.a));
    const DroppedSides dropped = DropCutOffNodes(spline, source, node, crossing, drops);
    if (drops.GetSize() > 0) {
        AddTrimSupports(spline, scratch, crossing, dropped, inserts);
    }
    return true;
}

void JoinCorner(const CSpline& spline, const CSFloatVectArray& source, CSFloatVectArray& offset,
                int node, float distance, OffsetJoinPointArray& inserts, CShortArray& drops,
                TrimScratch& scratch) {
    inserts.clear();
    drops.RemoveAll();
    const double turn =
        spline.GetSegmentEndTangent(node).Cross(spline.GetSegmentStartTangent(node));
    const bool inner = (distance > 0 && turn < 0.0) || (distance < 0 && turn > 0.0);
    if (inner && spline.GetCornerTurn(node, kTrimTolerance) != 0 &&
        TrimInnerCorner(spline, source, offset, node, distance, -1.0, -1.0, inserts, drops,
                        scratch)) {
        return;
    }
    MiterOffsetCorner(spline, source, offset, node, distance);
}

}  // namespace

void InsertOffsetJoins(CSFloatVectArray& points, OffsetJoinPointArray& inserts, CShortArray& drops,
                       CShortArray& corners, const CSFloatVectArray& source, void* context,
                       OffsetPointInsertedFn pointInserted, OffsetPointsRemovedFn pointsRemoved) {
    if (inserts.empty() && drops.GetSize() == 0) {
        return;
    }
    std::stable_sort(
        inserts.begin(), inserts.end(),
        [](const OffsetJoinPoint& a, const OffsetJoinPoint& b) { return a.index < b.index; });
    CShortArray unique;
    for (int k = 0; k < drops.GetSize(); ++k) {
        if (!Contains(unique, drops.GetAt(k))) {
            unique.Add(drops.GetAt(k));
        }
    }
    unique.Sort();
    unique.CopyTo(drops);
    // A support point between two dropped nodes would be left on its own.
    std::erase_if(inserts, [&](const OffsetJoinPoint& r) {
        return Contains(drops, r.index) && Contains(drops, r.index + 1);
    });
    const int sourceLast = source.GetUpperBound();
    const bool droppedBothEnds = Contains(drops, 0) && Contains(drops, sourceLast);

    // The orientation only serves the callbacks.
    int orientation = 0;
    if (pointInserted != nullptr || pointsRemoved != nullptr) {
        orientation = CSpline(source, false).GetOrientation(nullptr, nullptr, nullptr, nullptr);
    }
    CSFloatVectArray before;
    auto insert = [&](int index, const CSFloatVect& point) {
        if (pointInserted != nullptr) {
            before.Copy(points);
        }
        points.InsertAt(index, point);
        if (pointInserted != nullptr) {
            pointInserted(context, before, index, points, orientation);
        }
    };

    // From the back, so that every record's index still holds.
    for (auto r = inserts.rbegin(); r != inserts.rend(); ++r) {
        // Indices travel as 16-bit values: a list cannot grow beyond them.
        if (points.GetSize() > CSpline::MaxSegments) {
            break;
        }
        const int index = std::clamp(int(r->index), 1, points.GetSize());
        const uint16_t kind =
            source.GetAt(std::min(index - 1, sourceLast)).kind & PointKind::SegmentBits;
        insert(index, CSFloatVect(r->point, kind));
        for (CShortArray* list : {&drops, &corners}) {
            for (int k = 0; k < list->GetSize(); ++k) {
                if (list->GetAt(k) >= index) {
                    list->ElementAt(k) = int16_t(list->GetAt(k) + 1);
                }
            }
        }
    }
    for (int k = drops.GetSize() - 1; k >= 0; --k) {
        const int index = drops.GetAt(k);
        if (index < 0 || index > points.GetUpperBound()) {
            continue;
        }
        if (pointsRemoved != nullptr) {
            before.Copy(points);
        }
        points.RemoveAt(index);
        for (int c = corners.GetSize() - 1; c >= 0; --c) {
            if (corners.GetAt(c) == index) {
                corners.RemoveAt(c);
            } else if (corners.GetAt(c) > index) {
                corners.ElementAt(c) = int16_t(corners.GetAt(c) - 1);
            }
        }
        if (pointsRemoved != nullptr) {
            pointsRemoved(context, before, index, 1, points, orientation);
        }
    }
    // Both copies of a closed contour's seam node went: close it again.
    if (droppedBothEnds && points.GetSize() > 0 && source.IsClosedWithin(kClosedGap) &&
        !points.IsClosedWithin(kClosedGap)) {
        insert(points.GetSize(), points.GetAt(0));
    }
}

void LimitOffsetCrossings(CSFloatVectArray& points, const CSFloatVectArray& source,
                          const CSFloatVectArray& moved, bool narrow) {
    const int count = std::min({points.GetSize(), source.GetSize(), moved.GetSize()});
    const int last = count - 1;
    for (int i = 0; i < count; ++i) {
        const CSFloatVect origin = source.GetAt(i);
        if (origin.HasStartEndMark()) {
            points.SetAt(i, moved.GetAt(i));
            continue;
        }
        CFloatVect end = moved.GetAt(i);
        const int from = narrow ? std::max(0, i - 2) : 0;
        const int to = narrow ? std::min(i + 1, last) : last;
        for (int j = from; j <= to; ++j) {
            if (j == i || source.GetAt(j).HasStartEndMark() || (i == 0 && j == last) ||
                (i == last && j == 0)) {
                continue;
            }
            const CFloatLine own(origin, end);
            const CFloatVect otherStart = source.GetAt(j);
            const CFloatVect otherEnd = moved.GetAt(j);
            if (!own.IntersectsSegment(otherStart, otherEnd)) {
                continue;
            }
            // Collinear displacements that overlap meet at the other's start.
            CFloatVect v = own.IntersectLines(otherStart, otherEnd) - origin;
            // Shortened, never turned round: a crossing nearer than the
            // back-off leaves the point where it was.
            v.SetLength(std::max(v.GetLength() - kCrossingBackoff, 0.0));
            end = origin + v;
        }
        points.ElementAt(i).AssignVect(end);
    }
}

void OffsetContour(CSFloatVectArray& points, float distance, int flags, void* context,
                   OffsetPointInsertedFn pointInserted, OffsetPointsRemovedFn pointsRemoved,
                   OffsetRangeRemovedFn rangeRemoved, OffsetCornerFn /*corner: not called*/,
                   OffsetFinishedFn finished, bool* failed) {
    if (failed != nullptr) {
        *failed = false;
    }
    if (!(std::fabs(distance) >= kMinDistance) || points.GetSize() < 2) {
        return;
    }
    CSpline spline;
    if (!spline.Create(points, 0, -1, -1) || spline.GetSegmentCount() != points.GetSize() - 1) {
        return;
    }
    const int last = points.GetUpperBound();
    bool closed = points.GetAt(0).IsNear(points.GetAt(last), kClosedGap);
    if (flags & OffsetFlags::NormalOnly) {
        closed = closed && (points.GetAt(0).kind & PointKind::Closed) != 0;
    }
    if (closed) {
        points.ElementAt(last).AssignVect(points.GetAt(0));
    }
    const CSFloatVectArray source(points);
    CSFloatVectArray moved(points);
    const CSFloatVect inputFirst = points.GetAt(0);

    OffsetJoinPointArray inserts;
    OffsetJoinPointArray nodeInserts;
    CShortArray drops;
    CShortArray nodeDrops;
    CShortArray corners;
    TrimScratch scratch;
    auto moveAlong = [&](int i, const CFloatVect& tangent) {
        moved.ElementAt(i).AssignVect(source.GetAt(i) + GetOffsetVector(tangent, distance));
    };
    for (int i = 0; i <= last; ++i) {
        // A corner joint at node 0 has already placed the closing copy.
        if (i == last && closed && moved.GetAt(0).IsNear(moved.GetAt(last), kSnapGap)) {
            break;
        }
        const CSFloatVect p = source.GetAt(i);
        const bool end = i == 0 || i == last;
        const int turn = (end && !closed) ? 0 : spline.GetCornerTurn(i, kCornerTolerance);
        const bool startMark = i < last && (p.kind & PointKind::StartMark);
        const bool endMark = (i > 0 && (p.kind & PointKind::EndMark)) ||
                             (i == 0 && closed && (source.GetAt(last).kind & PointKind::EndMark));

        // A kink: a smooth node where a straight segment meets a curved one
        // whose direction still differs a little.
        bool kink = false;
        bool straightFirst = false;
        CFloatVect t1;
        CFloatVect t2;
        if (turn == 0 && !end) {
            const uint16_t kindIn = source.GetAt(i - 1).kind;
            const uint16_t kindOut = p.kind;
            straightFirst = (kindIn & PointKind::Straight) && (kindOut & PointKind::Curved);
            const bool curvedFirst =
                (kindIn & PointKind::Curved) && (kindOut & PointKind::Straight);
            if (straightFirst || curvedFirst) {
                t1 = spline.GetSegmentEndTangent(i);
                t2 = spline.GetSegmentStartTangent(i);
                t1.SetLength(1.0);
                t2.SetLength(1.0);
                kink = std::fabs(t1.Cross(t2)) > kKinkCross;
            }
        }

        if (end || turn == 0) {
            moveAlong(i, NodeTangent(spline, i, i == last, closed));
        }
        if (!startMark && !endMark) {
            if (turn != 0) {
                JoinCorner(spline, source, moved, i, distance, nodeInserts, nodeDrops, scratch);
                inserts.insert(inserts.end(), nodeInserts.begin(), nodeInserts.end());
                drops.Append(nodeDrops);
                corners.Add(int16_t(i));
            } else if (kink && !(flags & OffsetFlags::Narrow)) {
                JoinOffsetKink(source, moved, i, distance, t1, t2);
            }
        } else if (endMark && !startMark) {
            moveAlong(i, NodeTangent(spline, i, false, closed));
        } else if (startMark && !endMark) {
            moveAlong(i, NodeTangent(spline, i, true, closed));
        }
        if (kink && (flags & OffsetFlags::Narrow)) {
            moveAlong(i, straightFirst ? t1 : t2);
        }
    }

    if (!(flags & OffsetFlags::NormalOnly)) {
        for (int i = 0; i <= last; ++i) {
            points.SetAt(i, moved.GetAt(i));
        }
        InsertOffsetJoins(points, inserts, drops, corners, source, context, pointInserted,
                          pointsRemoved);
    } else {
        LimitOffsetCrossings(points, source, moved, (flags & OffsetFlags::Narrow) != 0);
    }
    if (finished != nullptr) {
        finished(context, points, distance, corners);
    }
    if (flags & OffsetFlags::RemoveLoops) {
        const bool removed =
            RemoveOffsetLoops(points, distance, source, (flags & OffsetFlags::RebuildJoints) != 0,
                              (flags & OffsetFlags::CutChains) != 0, context, pointInserted,
                              pointsRemoved, rangeRemoved);
        if (!removed && failed != nullptr) {
            *failed = true;
        }
    }
    if (closed) {
        CloseOffsetSeam(points, inputFirst, distance);
    }
}
