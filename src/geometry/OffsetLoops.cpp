#include "geometry/OffsetLoops.h"

#include <cmath>
#include <utility>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/ObjectLists.h"
#include "geometry/OffsetJoints.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// The self-crossings of the moved contour are searched with this tolerance.
constexpr double kCrossingTolerance = 0.1;
// Each pass cuts at most one loop; a contour that still has loops after this
// many cuts is given up.
constexpr int kMaxPasses = 1000;
// A crossing nearer than this to a node (along its segment) moves the node
// onto the crossing instead of inserting a new one; likewise a traced piece
// starts with the crossing point only when it lies farther than this from the
// segment's end, and the end points of traced sub-contours closer than this
// count as one.
constexpr double kNodeSnap = 1.0;
// A curved segment cut by a crossing keeps its shape through a support node
// placed at 70 % of the kept part, when 30 % of it exceeds one unit.
constexpr double kSupportShare = 0.3;
// The moved contour counts as closed when its ends lie within 5 % of its
// length of each other.
constexpr double kClosedShare = 0.05;
// A lone reversed loop is cut only when shorter than this share of the contour.
constexpr double kSmallLoopShare = 0.4;
// A sub-contour longer than this share of the contour is the contour itself
// rather than a loop of it.
constexpr double kWholeShare = 0.9;
// Hits of the probe ray nearer than this (along the source) to its start are
// the start itself.
constexpr double kOwnHitDistance = 1.0;

constexpr uint16_t kMarks = PointKind::StartMark | PointKind::EndMark;
// Points nearer than this are one point: traced sub-contours never get
// zero-length segments.
constexpr double kSamePoint = 1e-3;

// Owns the two-position arrays of a piece list for GetOrientation.
class CPieceList {
public:
    CPieceList() = default;
    CPieceList(const CPieceList&) = delete;
    CPieceList& operator=(const CPieceList&) = delete;
    ~CPieceList() { m_list.RemoveAll(true); }

    void Add(const CSplinePos& from, const CSplinePos& to) {
        auto* piece = new CSPArray;
        piece->Add(from);
        piece->Add(to);
        m_list.AddTail(piece);
    }
    CSPArrayList* Get() { return &m_list; }

private:
    CSPArrayList m_list;
};

bool HasMark(const CSFloatVect& point) {
    return (point.kind & kMarks) != 0;
}

// Calls visit for the nodes that lie after from up to the node that starts
// to's segment, walking forward over the end of a list of count points when
// to lies before from. When the walk wraps and skipDuplicateStart is set, node
// 0 is left out when it repeats the last node (within kNodeSnap). Every node
// is visited at most once.
template <class Visit>
void ForEachNodeAfter(const CSFloatVectArray& points, const CSplinePos& from, const CSplinePos& to,
                      bool skipDuplicateStart, Visit visit) {
    const int count = points.GetSize();
    if (count == 0 || from.segment < 0 || to.segment < 0) {
        return;
    }
    const int first = from.segment + 1;
    const int last = std::min(int(to.segment), count - 1);
    if (!(to < from)) {
        for (int k = first; k <= last; ++k) {
            visit(k);
        }
        return;
    }
    for (int k = first; k < count; ++k) {
        visit(k);
    }
    const bool skipZero =
        skipDuplicateStart && count > 1 && (points[0] - points[count - 1]).GetLength() < kNodeSnap;
    for (int k = skipZero ? 1 : 0; k <= last && k < first; ++k) {
        visit(k);
    }
}

void AddDistinct(CSFloatVectArray& out, const CSFloatVect& point) {
    if (out.GetSize() > 0 && (out.GetLast() - point).GetLength() < kSamePoint) {
        return;
    }
    out.Add(point);
}

// The sub-contour behind a crossing: from a forward along the curve, jumping
// at every crossing met to its other branch, until b. points receives the
// closed point list, pieces every traced stretch of the curve.
void TraceSubContour(const CSFloatVectArray& points, const CSpline& curve, const CSplinePos& a,
                     const CSplinePos& b, const CXPointArray& crossings, CSFloatVectArray& out,
                     CPieceList& pieces) {
    out.RemoveAll();
    const int crossingCount = crossings.GetSize();
    if (curve.GetSegmentLength(a.segment) - a.t > kNodeSnap) {
        AddDistinct(out, CSFloatVect(curve.GetPointAtPos(a), points[a.segment].kind));
    }
    const auto addNodes = [&](const CSplinePos& from, const CSplinePos& to) {
        ForEachNodeAfter(points, from, to, true, [&](int k) { AddDistinct(out, points[k]); });
    };

    CSplinePos start = a;
    for (int step = 0;; ++step) {
        if (step >= crossingCount) {
            break;
        }
        CSplinePos end = b;
        CSplinePos other;
        bool found = false;
        for (int i = 0; i < crossingCount; ++i) {
            const CXPoint x = crossings[i];
            const CSplinePos both[2] = {x.GetPos1(), x.GetPos2()};
            for (int j = 0; j < 2; ++j) {
                const CSplinePos& p = both[j];
                if (curve.IsPosBetween(p, start, end) && p.IsDifferent(start) && p.IsDifferent(b)) {
                    end = p;
                    other = both[1 - j];
                    found = true;
                }
            }
        }
        if (!found) {
            addNodes(start, b);
            pieces.Add(start, b);
            break;
        }
        addNodes(start, end);
        const uint16_t kind = uint16_t(points[other.segment].kind | PointKind::Corner);
        AddDistinct(out, CSFloatVect(curve.GetPointAtPos(end), kind));
        pieces.Add(start, end);
        start = other;
    }

    if (out.GetSize() == 0) {
        return;
    }
    CSFloatVect& first = out.ElementAt(0);
    first.kind = uint16_t(first.kind | PointKind::Corner);
    const CSFloatVect firstPoint = out[0];
    if ((out.GetLast() - firstPoint).GetLength() > kNodeSnap) {
        out.Add(firstPoint);
    } else {
        out.ElementAtLast().AssignVect(firstPoint);
    }
}

int16_t OrientationOf(const CSpline& curve) {
    return curve.GetOrientation(nullptr, nullptr, nullptr, nullptr);
}

bool IsTurn(int side, const CFloatVect& t1, const CFloatVect& t2) {
    const double cross = t1.Cross(t2.Negate());
    return (side > 0 && cross > 0.0) || (side < 0 && cross < 0.0);
}

// A loop that takes up nearly the whole curve is the contour itself.
OffsetCrossingClass KeepWholeContour(OffsetCrossingClass cls, const CSpline& sub,
                                     const CSpline& curve) {
    if (cls == OffsetCrossingClass::Loop && sub.GetLength() > kWholeShare * curve.GetLength()) {
        return OffsetCrossingClass::Kept;
    }
    return cls;
}

// Inserts point at index, telling the caller. The point is taken by value: it
// may be one of the list's own points.
void InsertPoint(CSFloatVectArray& points, int index, CSFloatVect point, int orientation,
                 void* context, OffsetPointInsertedFn pointInserted) {
    if (pointInserted == nullptr) {
        points.InsertAt(index, point);
        return;
    }
    const CSFloatVectArray before(points);
    points.InsertAt(index, point);
    pointInserted(context, before, index, points, orientation);
}

void RebuildCurve(CSpline& curve, const CSFloatVectArray& points) {
    curve.Create(points, 0, -1, -1);
}

// Where a support node goes on the kept part of a curved segment cut at pos:
// before the cut (keptBefore) or after it. False when none is needed.
bool GetSupportPos(const CSpline& curve, const CSplinePos& pos, bool keptBefore, CSplinePos& at) {
    if (pos.segment < 0 || pos.segment >= curve.GetSegmentCount() ||
        curve.IsSegmentStraight(pos.segment)) {
        return false;
    }
    const double kept = keptBefore ? pos.t : curve.GetSegmentLength(pos.segment) - pos.t;
    if (!(kSupportShare * kept > 1.0)) {
        return false;
    }
    at = CSplinePos(keptBefore ? (1.0 - kSupportShare) * pos.t : pos.t + kSupportShare * kept,
                    pos.segment);
    return true;
}

// Inserts the support node of the cut at *cut (see GetSupportPos) and moves
// the positions behind it; the curve is rebuilt.
void InsertSupportNode(CSFloatVectArray& points, CSpline& curve, const CSplinePos& cut,
                       bool keptBefore, CSplinePos* const* positions, int positionCount,
                       int orientation, void* context, OffsetPointInsertedFn pointInserted) {
    CSplinePos at;
    if (!GetSupportPos(curve, cut, keptBefore, at)) {
        return;
    }
    const CSFloatVect support(curve.GetPointAtPos(at),
                              uint16_t(points[at.segment].kind & PointKind::SegmentBits));
    InsertPoint(points, at.segment + 1, support, orientation, context, pointInserted);
    for (int k = 0; k < positionCount; ++k) {
        *positions[k] = ShiftPosAfterInsert(*positions[k], at);
    }
    RebuildCurve(curve, points);
}

// Makes the crossing at pos a node holding value: the node within kNodeSnap
// of it (unless that node is marked) takes the value, else value is inserted
// behind the segment's start. Returns the node's index; *inserted tells
// whether a node was inserted (at that index).
int MakeEndNode(CSFloatVectArray& points, const CSpline& curve, const CSplinePos& pos,
                const CSFloatVect& value, int orientation, void* context,
                OffsetPointInsertedFn pointInserted, bool* inserted) {
    *inserted = false;
    const int s = pos.segment;
    if (pos.t >= kNodeSnap || points.HasStartEndMark(s)) {
        if (curve.GetSegmentLength(s) - pos.t >= kNodeSnap || points.HasStartEndMark(s + 1)) {
            InsertPoint(points, s + 1, value, orientation, context, pointInserted);
            *inserted = true;
        } else {
            points.SetAt(s + 1, value);
        }
        return s + 1;
    }
    points.SetAt(s, value);
    return s;
}

// Removes count nodes from index on, telling the caller.
void RemovePoints(CSFloatVectArray& points, int index, int count, int orientation, void* context,
                  OffsetPointsRemovedFn pointsRemoved) {
    if (count <= 0) {
        return;
    }
    if (pointsRemoved == nullptr) {
        points.RemoveAt(index, count);
        return;
    }
    const CSFloatVectArray before(points);
    points.RemoveAt(index, count);
    pointsRemoved(context, before, index, count, points, orientation);
}

CXPoint Swapped(const CXPoint& x) {
    CXPoint s = x;
    s.SwapCurves();
    return s;
}

// The outcome of a pair cut for the pass loop.
enum class PairCut { Done, Refused, Failed };

PairCut RunPairCut(CSFloatVectArray& points, CSpline& curve, const CXPoint& x, const CXPoint& z,
                   const CSFloatVectArray& source, int orientation, float distance, bool rebuild,
                   void* context, OffsetPointInsertedFn pointInserted,
                   OffsetPointsRemovedFn pointsRemoved) {
    const int sizeBefore = points.GetSize();
    const CSFloatVectArray copy(points);
    if (CutOffsetLoopPair(points, curve, x, z, source, orientation, distance, rebuild, context,
                          pointInserted, pointsRemoved)) {
        return PairCut::Done;
    }
    // A refused cut leaves the points as they were.
    bool unchanged = points.GetSize() == sizeBefore;
    for (int i = 0; unchanged && i < sizeBefore; ++i) {
        const CSFloatVect a = points[i];
        const CSFloatVect b = copy[i];
        unchanged = a.x == b.x && a.y == b.y && a.kind == b.kind;
    }
    return unchanged ? PairCut::Refused : PairCut::Failed;
}

}  // namespace

CSplinePos ShiftPosAfterInsert(const CSplinePos& pos, const CSplinePos& inserted) {
    CSplinePos shifted = pos;
    if (pos.segment == inserted.segment && pos.t > inserted.t) {
        shifted.segment = int16_t(pos.segment + 1);
        shifted.t = pos.t - inserted.t;
    } else if (pos.segment > inserted.segment) {
        shifted.segment = int16_t(pos.segment + 1);
    }
    return shifted;
}

int ShiftIndexAfterRemove(int index, int first, int count) {
    return index >= first + count ? index - count : index;
}

bool HasMarkedNodesInLoop(const CSFloatVectArray& points, const CXPoint& crossing,
                          const CXPoint* partner) {
    bool marked = false;
    const auto test = [&](int k) { marked = marked || HasMark(points[k]); };
    // Only the node range counts here, so the walk is by segments alone.
    const auto nodesAfter = [&](int fromSegment, int toSegment) {
        const CSplinePos from(0.0, fromSegment);
        const CSplinePos to(toSegment < fromSegment ? 0.0 : 1.0, toSegment);
        ForEachNodeAfter(points, from, to, false, test);
    };
    if (partner == nullptr) {
        nodesAfter(crossing.segment1, crossing.segment2);
    } else {
        nodesAfter(crossing.segment1, partner->segment1);
        nodesAfter(partner->segment2, crossing.segment2);
    }
    return marked;
}

int IsOnOffsetSide(const CSFloatVectArray& source, const CFloatVect& crossing,
                   const CFloatVect& farNode, const CFloatVect& probe, bool positive) {
    CSpline so;
    if (!so.Create(source, CSpline::OptionClosed, -1, -1)) {
        return 0;
    }
    double gT = 0.0;
    int16_t gSegment = 0;
    so.GetNearestPos(farNode, &gT, &gSegment);
    const CSplinePos g(gT, gSegment);
    const int16_t sourceOrientation = OrientationOf(so);
    const bool outward =
        (positive && sourceOrientation > 0) || (!positive && sourceOrientation < 0);

    CXSplineLineArray hits;
    CSplinePos h;
    bool haveHit = false;
    if (outward) {
        so.IntersectLine(CFloatLine(crossing, crossing - probe), 4, hits, -1, -1);
        if (hits.GetSize() > 0) {
            h = hits[0].GetPos();
            haveHit = true;
        }
    } else {
        const CFloatVect start = so.GetPointAtPos(g);
        so.IntersectLine(CFloatLine(start, start + (farNode - crossing)), 2, hits, -1, -1);
        double nearest = kFarAway;
        for (int i = 0; i < hits.GetSize(); ++i) {
            const CXSplineLine hit = hits[i];
            if (so.GetShortestDistanceBetweenPos(g, hit.GetPos()) > kOwnHitDistance &&
                hit.distance < nearest) {
                nearest = hit.distance;
                h = hit.GetPos();
                haveHit = true;
            }
        }
    }
    if (!haveHit) {
        return 0;
    }

    double t = 0.0;
    int16_t segment = 0;
    so.GetNearestPosBetween(crossing, &t, &segment, g.segment, h.segment, g.t, h.t);
    CSplinePos r(t, segment);
    so.GetNearestPosBetween(crossing, &t, &segment, h.segment, g.segment, h.t, g.t);
    CSplinePos q(t, segment);
    if (r.IsEqual(q)) {
        return 0;
    }
    if (!so.IsPosBetweenDirected(g, r, q, 1)) {
        std::swap(r, q);
    }

    // The part of the source cut off by the probe, closed through the crossing.
    CSFloatVectArray part;
    part.Add(CSFloatVect(crossing, uint16_t(PointKind::Straight | PointKind::Corner)));
    if (so.GetSegmentLength(r.segment) - r.t > kNodeSnap) {
        AddDistinct(part, CSFloatVect(so.GetPointAtPos(r), source[r.segment].kind));
    }
    ForEachNodeAfter(source, r, q, true, [&](int k) { AddDistinct(part, source[k]); });
    if (q.t > kNodeSnap) {
        AddDistinct(part, CSFloatVect(so.GetPointAtPos(q), source[q.segment].kind));
    }
    if (part.GetSize() >= 2) {
        part.ElementAt(1).kind = uint16_t(part[1].kind | PointKind::Corner);
        part.ElementAtLast().kind = uint16_t(part.GetLast().kind | PointKind::Corner);
    }
    part.Add(part.GetAt(0));
    for (int i = 0; i < part.GetSize(); ++i) {
        if (HasMark(part[i])) {
            return 0;
        }
    }
    const CSpline partCurve(part, false);
    return OrientationOf(partCurve);
}

OffsetCrossingClass ClassifyCrossingClosed(const CSFloatVectArray& points, const CSpline& curve,
                                           int orientation, const CSplinePos& a,
                                           const CSplinePos& b, const CXPointArray& crossings,
                                           const CSFloatVectArray& /*source*/) {
    using Class = OffsetCrossingClass;
    CSFloatVectArray traced;
    CPieceList pieces;
    TraceSubContour(points, curve, a, b, crossings, traced, pieces);
    const CSpline sub(traced, false);
    // The sub-contour's own orientation, and the whole curve's read along it.
    const int n = OrientationOf(sub);
    const int m = curve.GetOrientation(nullptr, nullptr, nullptr, pieces.Get());
    const bool turn = IsTurn(orientation, curve.GetTangentAtPos(a), curve.GetTangentAtPos(b));

    Class cls = Class::Undecided;
    if (orientation == 0 || n == 0 || m == 0) {
        cls = turn ? Class::Loop : Class::LoopEnd;
    } else {
        const bool sameM = m == orientation;
        const bool sameN = n == orientation;
        if (sameM) {
            cls = turn ? Class::KeptTurning : (sameN ? Class::LoopEnd : Class::Undecided);
        } else {
            cls = sameN ? (turn ? Class::Undecided : Class::ReversedLoop)
                        : (turn ? Class::Loop : Class::Kept);
        }
    }
    return KeepWholeContour(cls, sub, curve);
}

OffsetCrossingClass ClassifyCrossingOpen(const CSFloatVectArray& points, const CSpline& curve,
                                         float distance, const CSplinePos& a, const CSplinePos& b,
                                         const CXPointArray& crossings,
                                         const CSFloatVectArray& source) {
    CSFloatVectArray traced;
    CPieceList pieces;
    TraceSubContour(points, curve, a, b, crossings, traced, pieces);
    const CSpline sub(traced, false);
    int n = OrientationOf(sub);
    for (int i = 0; n != 0 && i < traced.GetSize(); ++i) {
        if (HasMark(traced[i])) {
            n = 0;
        }
    }

    const CFloatVect t1 = curve.GetTangentAtPos(a);
    const CFloatVect t2 = curve.GetTangentAtPos(b);
    const CFloatVect probe = (t1 - t2) / 2.0;
    const CFloatVect crossing = curve.GetPointAtPos(a);
    double farthest = -1.0;
    int farNode = -1;
    ForEachNodeAfter(points, a, b, false, [&](int k) {
        const double d = (points[k] - crossing).GetLength();
        if (d > farthest) {
            farthest = d;
            farNode = k;
        }
    });
    const int v =
        farNode < 0 ? 0 : IsOnOffsetSide(source, crossing, points[farNode], probe, distance > 0);
    const bool turn = IsTurn(distance > 0 ? 1 : (distance < 0 ? -1 : 0), t1, t2);

    using Class = OffsetCrossingClass;
    Class cls = Class::Undecided;
    if (n != 0 && v != 0) {
        cls = turn ? (n == v ? Class::Kept : Class::Loop) : (n == v ? Class::LoopEnd : Class::Kept);
    } else {
        cls = turn ? Class::Loop : Class::LoopEnd;
    }
    return KeepWholeContour(cls, sub, curve);
}

OffsetCrossingClass ClassifyOffsetCrossing(const CSFloatVectArray& points, const CSpline& curve,
                                           int orientation, float distance, const CSplinePos& a,
                                           const CSplinePos& b, const CXPointArray& crossings,
                                           const CSFloatVectArray& source) {
    if (curve.IsClosed(kClosedShare * curve.GetLength())) {
        return ClassifyCrossingClosed(points, curve, orientation, a, b, crossings, source);
    }
    return ClassifyCrossingOpen(points, curve, distance, a, b, crossings, source);
}

void CutOffsetLoop(CSFloatVectArray& points, CSpline& curve, const CXPoint& crossing,
                   int orientation, void* context, OffsetPointInsertedFn pointInserted,
                   OffsetRangeRemovedFn rangeRemoved) {
    CSplinePos p1 = crossing.GetPos1();
    CSplinePos p2 = crossing.GetPos2();
    const CSFloatVect x(
        curve.GetPointAtPos(p1),
        uint16_t((points[p2.segment].kind & PointKind::SegmentBits) | PointKind::Corner));

    // Support nodes keep the shape of the curved parts that stay.
    CSplinePos* const both[2] = {&p1, &p2};
    InsertSupportNode(points, curve, p1, true, both, 2, orientation, context, pointInserted);
    InsertSupportNode(points, curve, p2, false, both, 2, orientation, context, pointInserted);

    bool inserted = false;
    const CSplinePos firstCut = p1;
    int e1 = MakeEndNode(points, curve, p1, x, orientation, context, pointInserted, &inserted);
    if (inserted) {
        p2 = ShiftPosAfterInsert(p2, firstCut);
    }
    RebuildCurve(curve, points);

    const bool wraps = p2.segment < e1;
    int e2 = -1;
    if (wraps) {
        e2 = MakeEndNode(points, curve, p2, x, orientation, context, pointInserted, &inserted);
        if (inserted) {
            e1 = ShiftIndexAfterInsert(e1, e2);
        }
        RebuildCurve(curve, points);
    }

    const CSFloatVectArray before(points);
    int count = 0;
    if (!wraps) {
        count = p2.segment - e1;
        if (count > 0) {
            points.RemoveAt(e1 + 1, count);
        }
    } else {
        const int tail = points.GetSize() - 1 - e1;
        if (tail > 0) {
            points.RemoveAt(e1 + 1, tail);
        }
        if (e2 > 0) {
            points.RemoveAt(0, e2);
        }
        count = tail + e2;
    }
    if (count > 0 && rangeRemoved != nullptr) {
        rangeRemoved(context, before, points, p1, p2, e1 + 1, count);
    }
    RebuildCurve(curve, points);
}

bool CutOffsetLoopPair(CSFloatVectArray& points, CSpline& curve, const CXPoint& x, const CXPoint& z,
                       const CSFloatVectArray& source, int orientation, float distance,
                       bool rebuild, void* context, OffsetPointInsertedFn pointInserted,
                       OffsetPointsRemovedFn pointsRemoved) {
    // The cut needs the order x first, z first, z second, x second.
    const CSplinePos x1 = x.GetPos1();
    const CSplinePos x2 = x.GetPos2();
    const CSplinePos z1 = z.GetPos1();
    const CSplinePos z2 = z.GetPos2();
    if (curve.IsPosBetweenDirected(x2, x1, z1, 1) || curve.IsPosBetweenDirected(z2, x1, z1, 1) ||
        curve.IsPosBetweenDirected(x1, z2, x2, 1) || curve.IsPosBetweenDirected(z1, z2, x2, 1)) {
        return false;
    }

    const auto cornerKind = [&](const CSplinePos& second) {
        return uint16_t((points[second.segment].kind & PointKind::SegmentBits) | PointKind::Corner);
    };
    const CSFloatVect xPoint(curve.GetPointAtPos(x1), cornerKind(x2));
    const CSFloatVect zPoint(curve.GetPointAtPos(z1), cornerKind(z2));

    // The four cut positions in their order along the curve; the parts before
    // x first and z second and after z first and x second stay.
    CSplinePos pos[4] = {x1, z1, z2, x2};
    CSplinePos* const all[4] = {&pos[0], &pos[1], &pos[2], &pos[3]};
    const bool keptBefore[4] = {true, false, true, false};
    for (int k = 0; k < 4; ++k) {
        InsertSupportNode(points, curve, pos[k], keptBefore[k], all, 4, orientation, context,
                          pointInserted);
    }

    // End nodes. The bridges leave from x first's and z second's nodes and are
    // straight.
    int ends[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        CSFloatVect value = (k == 0 || k == 3) ? xPoint : zPoint;
        if (keptBefore[k]) {
            value.SetStraight();
        }
        bool inserted = false;
        const CSplinePos cut = pos[k];
        ends[k] =
            MakeEndNode(points, curve, cut, value, orientation, context, pointInserted, &inserted);
        if (inserted) {
            for (int j = 0; j < k; ++j) {
                ends[j] = ShiftIndexAfterInsert(ends[j], ends[k]);
            }
            for (int j = k + 1; j < 4; ++j) {
                pos[j] = ShiftPosAfterInsert(pos[j], cut);
            }
        }
        RebuildCurve(curve, points);
    }

    // Remove the two cut-off parts. A part running over the end of the list
    // leaves the list starting at its end node; the list is closed again by a
    // copy of that node, which then ends the bridge.
    bool wrapped = false;
    const auto removeBetween = [&](int from, int to) {
        const auto shiftEnds = [&](int first, int count) {
            for (int& e : ends) {
                e = ShiftIndexAfterRemove(e, first, count);
            }
        };
        const int endFrom = ends[from];
        const int endTo = ends[to];
        if (endTo > endFrom) {
            const int count = endTo - endFrom - 1;
            RemovePoints(points, endFrom + 1, count, orientation, context, pointsRemoved);
            shiftEnds(endFrom + 1, std::max(count, 0));
            return;
        }
        if (endTo == endFrom) {
            return;
        }
        const int tail = points.GetSize() - 1 - endFrom;
        RemovePoints(points, endFrom + 1, tail, orientation, context, pointsRemoved);
        shiftEnds(endFrom + 1, std::max(tail, 0));
        const int head = ends[to];
        RemovePoints(points, 0, head, orientation, context, pointsRemoved);
        shiftEnds(0, std::max(head, 0));
        InsertPoint(points, points.GetSize(), points.GetAt(0), orientation, context, pointInserted);
        ends[to] = points.GetSize() - 1;
        wrapped = true;
    };
    removeBetween(0, 1);
    removeBetween(2, 3);
    RebuildCurve(curve, points);

    if (!rebuild) {
        return true;
    }
    // The joint rebuild takes the bridge that comes first in the list as its
    // first bridge; the other one runs through the same points backwards.
    int16_t a1 = int16_t(ends[0]);
    int16_t b1 = int16_t(ends[1]);
    int16_t b2 = int16_t(ends[2]);
    int16_t a2 = int16_t(ends[3]);
    if (b2 < a1) {
        std::swap(a1, b2);
        std::swap(b1, a2);
    }
    bool result = RerouteBridgeInside(points, &a1, &b1, &b2, &a2, source, orientation, context,
                                      pointInserted);
    if (result) {
        CenterBridgeInChannel(points, &a1, &b1, &b2, &a2, source, orientation, context,
                              pointInserted);
        SeparateBridges(points, distance, &a1, &b1, &b2, &a2);
    }
    if (wrapped && points.GetSize() > 1) {
        // The first point repeats the closing copy, which the rebuild may move.
        points.ElementAt(0).AssignVect(points.GetLast());
    }
    RebuildCurve(curve, points);
    return result;
}

namespace {

// The passes of RemoveOffsetLoops. Each pass rebuilds the curve through the
// moved contour, finds its self-crossings, classifies them and cuts one loop.
class COffsetLoopRemoval {
public:
    COffsetLoopRemoval(CSFloatVectArray& points, float distance, const CSFloatVectArray& source,
                       bool rebuild, bool chains, void* context,
                       OffsetPointInsertedFn pointInserted, OffsetPointsRemovedFn pointsRemoved,
                       OffsetRangeRemovedFn rangeRemoved)
        : m_points(points),
          m_distance(distance),
          m_source(source),
          m_bRebuild(rebuild),
          m_bChains(chains),
          m_context(context),
          m_pointInserted(pointInserted),
          m_pointsRemoved(pointsRemoved),
          m_rangeRemoved(rangeRemoved) {}

    bool Run();

private:
    // What a pass did to the contour.
    enum class Outcome { Cut, NoCut, GiveUp };

    // The self-crossings of the curve through the points; false when no
    // curve can be built through them.
    bool FindCrossings();
    // Sorts every crossing, read from both of its branches, into the lists
    // of the classes that lead to a cut.
    void ClassifyCrossings();
    // Cuts the first loop that may go, alone or with the loop end that closes
    // it first.
    Outcome CutFirstLoop();
    // The loop end that follows loop's first branch most closely before its
    // second: -1 when none does.
    int FindLoopEnd(const CXPoint& loop) const;
    // Cuts a single small reversed loop, or a chain of two or four.
    Outcome CutFirstReversedLoop();
    // Follows the reversed loops from start on, each to the next one whose
    // second branch comes first, until the chain returns to start's second
    // branch (true) or runs longer than the list.
    bool TraceReversedChain(const CXPoint& start);
    // A chain of two or four reversed loops is cut as a pair: the two
    // crossings around the shortest link of the chain.
    Outcome CutReversedChain();
    PairCut CutPair(const CXPoint& x, const CXPoint& z);
    void CutLoop(const CXPoint& crossing);

    CSFloatVectArray& m_points;
    const float m_distance;
    const CSFloatVectArray& m_source;
    const bool m_bRebuild;
    const bool m_bChains;
    void* const m_context;
    const OffsetPointInsertedFn m_pointInserted;
    const OffsetPointsRemovedFn m_pointsRemoved;
    const OffsetRangeRemovedFn m_rangeRemoved;

    CSpline m_curve;
    // The source's orientation is needed only once there is a crossing.
    int m_orientation = 0;
    bool m_bHaveOrientation = false;
    // A pair cut failed: the removal ends false even when later cuts succeed.
    bool m_bFailed = false;
    CXPointArray m_crossings;
    CXPointArray m_loopEnds;
    CXPointArray m_loops;
    CXPointArray m_reversedLoops;
    CXPointArray m_chain;
};

bool COffsetLoopRemoval::Run() {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (!FindCrossings()) {
            return !m_bFailed;
        }
        ClassifyCrossings();
        Outcome outcome = CutFirstLoop();
        if (outcome == Outcome::NoCut) {
            outcome = CutFirstReversedLoop();
        }
        if (outcome == Outcome::GiveUp) {
            return false;
        }
        if (outcome == Outcome::NoCut) {
            return !m_bFailed;
        }
    }
    return false;
}

bool COffsetLoopRemoval::FindCrossings() {
    if (!m_curve.Create(m_points, 0, -1, -1)) {
        return false;
    }
    m_curve.FindSelfIntersections(kCrossingTolerance, m_crossings);
    if (m_crossings.GetSize() > 0 && !m_bHaveOrientation) {
        m_orientation = OrientationOf(CSpline(m_source, false));
        m_bHaveOrientation = true;
    }
    return true;
}

void COffsetLoopRemoval::ClassifyCrossings() {
    m_loopEnds.RemoveAll();
    m_loops.RemoveAll();
    m_reversedLoops.RemoveAll();
    for (int i = 0; i < m_crossings.GetSize(); ++i) {
        const CXPoint seen[2] = {m_crossings[i], Swapped(m_crossings[i])};
        for (const CXPoint& x : seen) {
            switch (ClassifyOffsetCrossing(m_points, m_curve, m_orientation, m_distance,
                                           x.GetPos1(), x.GetPos2(), m_crossings, m_source)) {
                case OffsetCrossingClass::LoopEnd:
                    m_loopEnds.Add(x);
                    break;
                case OffsetCrossingClass::Loop:
                    m_loops.Add(x);
                    break;
                case OffsetCrossingClass::ReversedLoop:
                    m_reversedLoops.Add(x);
                    break;
                case OffsetCrossingClass::Undecided:
                case OffsetCrossingClass::Kept:
                case OffsetCrossingClass::KeptTurning:
                    break;
            }
        }
    }
}

COffsetLoopRemoval::Outcome COffsetLoopRemoval::CutFirstLoop() {
    for (int i = 0; i < m_loops.GetSize(); ++i) {
        const CXPoint x = m_loops[i];
        const int end = FindLoopEnd(x);
        const CXPoint partner = end >= 0 ? m_loopEnds[end] : CXPoint();
        if (HasMarkedNodesInLoop(m_points, x, end >= 0 ? &partner : nullptr)) {
            continue;
        }
        if (end < 0) {
            CutLoop(x);
            return Outcome::Cut;
        }
        const PairCut result = CutPair(x, partner);
        if (result == PairCut::Done) {
            return Outcome::Cut;
        }
        m_bFailed = true;
        // A cut that failed half way has still changed the contour: the
        // crossings of this pass no longer fit it. A refused one leaves the
        // reversed loops to try.
        return result == PairCut::Failed ? Outcome::Cut : Outcome::NoCut;
    }
    return Outcome::NoCut;
}

int COffsetLoopRemoval::FindLoopEnd(const CXPoint& loop) const {
    const CSplinePos a = loop.GetPos1();
    CSplinePos b = loop.GetPos2();
    int found = -1;
    for (int j = 0; j < m_loopEnds.GetSize(); ++j) {
        const CSplinePos p = m_loopEnds[j].GetPos1();
        if (m_curve.IsPosBetween(p, a, b) && p.IsDifferent(b)) {
            found = j;
            b = p;
        }
    }
    return found;
}

COffsetLoopRemoval::Outcome COffsetLoopRemoval::CutFirstReversedLoop() {
    for (int i = 0; i < m_reversedLoops.GetSize(); ++i) {
        const CXPoint x = m_reversedLoops[i];
        if (!TraceReversedChain(x)) {
            continue;
        }
        if (m_chain.GetSize() == 1) {
            // A lone reversed loop goes only when it is small.
            if (m_curve.GetDistanceBetweenPos(x.GetPos1(), x.GetPos2(), 1) <
                    kSmallLoopShare * m_curve.GetLength() &&
                !HasMarkedNodesInLoop(m_points, x, nullptr)) {
                CutLoop(x);
                return Outcome::Cut;
            }
            continue;
        }
        if (!m_bChains || (m_chain.GetSize() != 2 && m_chain.GetSize() != 4)) {
            continue;
        }
        const Outcome outcome = CutReversedChain();
        if (outcome != Outcome::NoCut) {
            return outcome;
        }
    }
    return Outcome::NoCut;
}

bool COffsetLoopRemoval::TraceReversedChain(const CXPoint& start) {
    m_chain.RemoveAll();
    m_chain.Add(start);
    CSplinePos from = start.GetPos1();
    const CSplinePos startEnd = start.GetPos2();
    for (int step = 0; step <= m_reversedLoops.GetSize(); ++step) {
        CSplinePos end = startEnd;
        int chosen = -1;
        for (int j = 0; j < m_reversedLoops.GetSize(); ++j) {
            const CSplinePos p = m_reversedLoops[j].GetPos2();
            if (m_curve.IsPosBetween(p, from, end) && p.IsDifferent(from) && p.IsDifferent(end)) {
                chosen = j;
                end = p;
            }
        }
        if (chosen < 0) {
            return true;
        }
        m_chain.Add(m_reversedLoops[chosen]);
        from = m_reversedLoops[chosen].GetPos1();
    }
    return false;
}

COffsetLoopRemoval::Outcome COffsetLoopRemoval::CutReversedChain() {
    CXPoint first = m_chain[0];
    CXPoint second = m_chain[1];
    if (m_chain.GetSize() == 4) {
        double shortest = kFarAway;
        int best = 0;
        for (int k = 0; k < 4; ++k) {
            const double d = m_curve.GetDistanceBetweenPos(m_chain[k].GetPos2(),
                                                           m_chain[(k + 1) % 4].GetPos1(), 1);
            if (d < shortest) {
                shortest = d;
                best = k;
            }
        }
        first = m_chain[(best + 3) % 4];
        second = m_chain[(best + 2) % 4];
    }
    const CXPoint partner = Swapped(second);
    if (HasMarkedNodesInLoop(m_points, first, &partner)) {
        return Outcome::NoCut;
    }
    const PairCut result = CutPair(first, partner);
    if (result == PairCut::Refused) {
        // Every following pass would meet the same chain first and refuse it
        // again: the removal gives up here.
        return Outcome::GiveUp;
    }
    m_bFailed = m_bFailed || result == PairCut::Failed;
    return Outcome::Cut;
}

PairCut COffsetLoopRemoval::CutPair(const CXPoint& x, const CXPoint& z) {
    return RunPairCut(m_points, m_curve, x, z, m_source, m_orientation, m_distance, m_bRebuild,
                      m_context, m_pointInserted, m_pointsRemoved);
}

void COffsetLoopRemoval::CutLoop(const CXPoint& crossing) {
    CutOffsetLoop(m_points, m_curve, crossing, m_orientation, m_context, m_pointInserted,
                  m_rangeRemoved);
}

}  // namespace

bool RemoveOffsetLoops(CSFloatVectArray& points, float distance, const CSFloatVectArray& source,
                       bool rebuild, bool chains, void* context,
                       OffsetPointInsertedFn pointInserted, OffsetPointsRemovedFn pointsRemoved,
                       OffsetRangeRemovedFn rangeRemoved) {
    COffsetLoopRemoval removal(points, distance, source, rebuild, chains, context, pointInserted,
                               pointsRemoved, rangeRemoved);
    return removal.Run();
}
