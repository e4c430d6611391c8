#include "geometry/OffsetJoints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"

namespace {

// A straight piece of bridge starts at every inserted point.
constexpr uint16_t kBridgePointKind = PointKind::Straight;

// The reroute gives up after this many segment tests: a notch whose midpoint
// keeps producing new crossings would otherwise insert points forever.
constexpr int kMaxRerouteTests = 1000;
// The channel centring stops after this many insertions without a segment
// that needed none.
constexpr int kMaxChannelInsertionsInRow = 100;

// Side tests of the crossings: a notch must be left by more than a hundredth,
// while a channel wall only counts as crossed when left by a tenth.
constexpr double kNotchCrossingTolerance = 0.01;
constexpr double kChannelCrossingTolerance = 0.1;

// A local minimum of the distance to the notch bottom is kept once the
// distance has risen 10 % above it.
constexpr double kNearWallFactor = 1.1;
// A wall point counts as the opposite wall of a narrow channel when it is
// this close in a straight line compared to its distance along the contour.
constexpr double kNearWallStraightRatio = 0.2;
// The near wall replaces the ray's hit only when it is clearly nearer.
constexpr double kNearWallHitRatio = 0.5;
// A bridge is moved to a channel's middle when it runs nearer to one wall
// than this fraction of the channel's width.
constexpr double kChannelWallRatio = 0.33;

// Point indices travel as 16-bit values: a list never grows beyond this.
constexpr int kMaxPointCount = 0x7FFF;

// The two bridges seen through their four end nodes. A closed list (the last
// point repeating the first) is read as a ring of its distinct nodes, so that
// a bridge may run over the end of the list: index 0 then stands for the
// closing point as well, and a point between the last distinct node and the
// first goes in before the closing point, so that neither the first point nor
// the closing copy ever changes by an insertion.
class BridgeRing {
public:
    BridgeRing(CSFloatVectArray& points, int16_t* a1, int16_t* b1, int16_t* b2, int16_t* a2)
        : m_points(points), m_out{a1, b1, b2, a2} {
        m_valid = Load();
    }

    bool IsValid() const { return m_valid; }

    // Segments of the first (second) bridge.
    int FirstLength() const { return Wrap(m_index[kB1] - m_index[kA1]); }
    int SecondLength() const { return Wrap(m_index[kA2] - m_index[kB2]); }

    // Node offset along the first (second) bridge from its start.
    int FirstNode(int offset) const { return Wrap(m_index[kA1] + offset); }
    int SecondNode(int offset) const { return Wrap(m_index[kB2] + offset); }

    // The node before / after a node of a bridge.
    int Prev(int node) const { return Wrap(node - 1); }
    int Next(int node) const { return Wrap(node + 1); }

    CFloatVect Point(int node) const { return m_points.GetAt(node); }

    // Moves a node; on a ring the closing point follows the first point.
    void SetPoint(int node, const CFloatVect& p) {
        m_points.ElementAt(node).AssignVect(p);
        if (m_cyclic && node == 0) {
            m_points.ElementAtLast().AssignVect(p);
        }
    }

    // Inserts p after the node at offset in the first bridge and at the
    // mirrored place of the second, so that the second bridge stays the exact
    // reverse of the first. False, with nothing inserted, when the list would
    // outgrow its 16-bit indices.
    bool InsertIntoBoth(int offset, const CFloatVect& p, void* context,
                        OffsetPointInsertedFn callback, int orientation) {
        if (m_points.GetSize() + 2 > kMaxPointCount) {
            return false;
        }
        const CSFloatVect point(p, kBridgePointKind);
        if (!InsertAfterNode(FirstNode(offset), point, context, callback, orientation)) {
            return false;
        }
        // The segment mirroring the split one ends offset nodes before a2.
        return InsertAfterNode(Wrap(m_index[kA2] - offset - 1), point, context, callback,
                               orientation);
    }

    // Writes the indices back; one that was handed in on the closing point
    // comes back on the closing point.
    void Store() const {
        const int last = m_points.GetSize() - 1;
        for (int k = 0; k < 4; ++k) {
            *m_out[k] = int16_t(m_onClosing[k] ? last : m_index[k]);
        }
    }

private:
    enum { kA1, kB1, kB2, kA2 };

    int Wrap(int x) const {
        if (!m_cyclic || m_count <= 0) {
            return x;
        }
        x %= m_count;
        return x < 0 ? x + m_count : x;
    }

    bool Load() {
        const int size = m_points.GetSize();
        for (int16_t* p : m_out) {
            if (p == nullptr) {
                return false;
            }
        }
        if (size < 2 || size > kMaxPointCount) {
            return false;
        }
        m_cyclic = size >= 3 && m_points.IsFirstEqualLast();
        m_count = m_cyclic ? size - 1 : size;
        for (int k = 0; k < 4; ++k) {
            const int index = *m_out[k];
            if (index < 0 || index >= size) {
                return false;
            }
            m_onClosing[k] = m_cyclic && index == size - 1;
            m_index[k] = m_onClosing[k] ? 0 : index;
        }
        if (FirstLength() != SecondLength()) {
            return false;
        }
        if (!m_cyclic) {
            // An open list has no ring to run over: both bridges run forward
            // and neither holds the other's inner nodes.
            const int a1 = m_index[kA1], b1 = m_index[kB1], b2 = m_index[kB2], a2 = m_index[kA2];
            return a1 <= b1 && b2 <= a2 && (b1 <= b2 || a2 <= a1);
        }
        if (FirstLength() == 0) {
            return true;
        }
        // The ring must hold a1, b1, b2, a2 in this order, once around.
        const int around = FirstLength() + Wrap(m_index[kB2] - m_index[kB1]) + SecondLength() +
                           Wrap(m_index[kA1] - m_index[kA2]);
        return around == m_count;
    }

    bool InsertAfterNode(int node, const CSFloatVect& point, void* context,
                         OffsetPointInsertedFn callback, int orientation) {
        const int at = node + 1;
        const int sizeBefore = m_points.GetSize();
        if (callback != nullptr) {
            m_before.Copy(m_points);
        }
        m_points.InsertAt(at, point);
        if (m_points.GetSize() != sizeBefore + 1) {
            return false;
        }
        // Index 0 of a ring also stands for the closing point, which lies
        // behind every insertion; it stays 0 either way.
        for (int& index : m_index) {
            if (index >= at) {
                ++index;
            }
        }
        if (m_cyclic) {
            ++m_count;
        }
        if (callback != nullptr) {
            callback(context, m_before, at, m_points, orientation);
        }
        return true;
    }

    CSFloatVectArray& m_points;
    int16_t* m_out[4];
    int m_index[4] = {0, 0, 0, 0};
    bool m_onClosing[4] = {false, false, false, false};
    bool m_cyclic = false;
    int m_count = 0;  // distinct nodes
    bool m_valid = false;
    CSFloatVectArray m_before;  // the list before an insertion, for the callback
};

// Scratch arrays of the notch search, reused over all segment tests.
struct NotchScratch {
    CXSplineLineArray crossings;
    std::vector<CXSplineLine> sorted;
    CSPArray nearPositions;
};

// The part of the source contour that the bridge segment cuts off: the
// shorter arc from S to E between the two crossings A and B, with u pointing
// from A into it.
struct CutOffArc {
    CXSplineLine a;
    CXSplineLine b;
    CSplinePos start;
    CSplinePos end;
    CFloatVect u;
};

// The first crossing of the segment with the contour and the crossing nearest
// to it along the contour; true when the segment passes the contour between
// them in one direction only (an in/out pair), so that the arc between them is
// a notch or a bulge the segment cuts across.
bool FindCutOffArc(const CSpline& contour, const CFloatVect& p0, const CFloatVect& p1,
                   int orientation, NotchScratch& scratch, CutOffArc* arc) {
    const int count = contour.GetCrossings(CFloatLine(p0, p1), 1, kNotchCrossingTolerance,
                                           scratch.crossings, 0, -1, -1.0, -1.0);
    if (count < 2) {
        return false;
    }
    scratch.sorted.clear();
    for (int k = 0; k < scratch.crossings.GetSize(); ++k) {
        scratch.sorted.push_back(scratch.crossings.GetAt(k));
    }
    std::stable_sort(scratch.sorted.begin(), scratch.sorted.end(),
                     [&](const CXSplineLine& x, const CXSplineLine& y) {
                         return (x.point - p0).GetLength() < (y.point - p0).GetLength();
                     });
    const CXSplineLine a = scratch.sorted.front();
    CXSplineLine b = scratch.sorted[1];
    double nearest = kFarAway;
    for (size_t k = 1; k < scratch.sorted.size(); ++k) {
        const double d =
            contour.GetShortestDistanceBetweenPos(a.GetPos(), scratch.sorted[k].GetPos());
        if (d < nearest) {
            nearest = d;
            b = scratch.sorted[k];
        }
    }

    const CFloatVect w = b.point - a.point;
    const CFloatVect ta = contour.GetTangentAtPos(a.GetPos());
    const CFloatVect tb = contour.GetTangentAtPos(b.GetPos());
    if (PointsOutOfContour(w, ta, orientation) == PointsOutOfContour(w, tb, orientation)) {
        return false;
    }

    arc->a = a;
    arc->b = b;
    const double forwardAB = contour.GetDistanceBetweenPos(a.GetPos(), b.GetPos(), 1);
    const double forwardBA = contour.GetDistanceBetweenPos(b.GetPos(), a.GetPos(), 1);
    if (forwardAB < forwardBA) {
        arc->start = a.GetPos();
        arc->end = b.GetPos();
        arc->u = ta;
    } else {
        arc->start = b.GetPos();
        arc->end = a.GetPos();
        arc->u = ta.Negate();
    }
    return true;
}

// The point halfway between the deepest point of the cut-off arc and the wall
// opposite it, behind the arc as seen from the segment: a narrow channel's
// other wall when one lies clearly nearer than the ray's hit.
bool FindNotchMidpoint(const CSpline& contour, const CFloatVect& p0, const CFloatVect& p1,
                       int orientation, const CutOffArc& arc, NotchScratch& scratch,
                       CFloatVect* midpoint) {
    CSplinePos deepest;
    contour.GetMaxDistanceFromLine(p0, p1, arc.start, arc.end, &deepest);
    if (!contour.IsPosBetween(deepest, arc.start, arc.end)) {
        return false;
    }
    const CFloatVect q = contour.GetPointAtPos(deepest);

    // The normal of the crossing chord, turned to the arc's side.
    const CFloatVect w = arc.b.point - arc.a.point;
    CFloatVect n = w.GetNormal();
    if (w.Cross(n) * w.Cross(arc.u) < 0.0) {
        n = n.Negate();
    }
    CXSplineLine hit;
    if (!contour.FindNearestHitFromPos(deepest, n, &hit, orientation, false, false)) {
        return false;
    }

    contour.FindNearPositions(q, scratch.nearPositions, 0, -1.0, -1, -1.0, kNearWallFactor);
    double nearest = kFarAway;
    CFloatVect nearWall;
    for (int k = 0; k < scratch.nearPositions.GetSize(); ++k) {
        const CSplinePos pos = scratch.nearPositions.GetAt(k);
        if (contour.IsPosBetween(pos, arc.start, arc.end)) {
            continue;
        }
        const CFloatVect p = contour.GetPointAtPos(pos);
        const double d = (p - q).GetLength();
        if (d <= kNearWallStraightRatio * contour.GetShortestDistanceBetweenPos(pos, deepest) &&
            d < nearest) {
            nearest = d;
            nearWall = p;
        }
    }
    const CFloatVect wall =
        nearest < kNearWallHitRatio * (hit.point - q).GetLength() ? nearWall : hit.point;

    *midpoint = q + (wall - q) * 0.5;
    return IsFinite(*midpoint);
}

// One wall's claim to move a bridge segment into the channel's middle.
struct WallCandidate {
    double ratio = -1.0;  // channel width over the segment's distance from the wall
    CFloatVect middle;
};

// The wall from..to seen from the segment p0 -> p1 (direction v), with the
// other wall on otherFrom..otherTo: a candidate when the wall's nearest point
// lies beside the segment and nearer to the line than a third of the channel.
WallCandidate GetWallCandidate(const CSpline& contour, const CFloatVect& p0, const CFloatVect& p1,
                               const CSplinePos& from, const CSplinePos& to,
                               const CSplinePos& otherFrom, const CSplinePos& otherTo) {
    WallCandidate result;
    CSplinePos nearestPos;
    const double e = contour.GetMinDistanceFromLine(p0, p1, from, to, &nearestPos, false);
    if (e < 0.0 || nearestPos.segment < 0) {
        return result;
    }
    const CFloatVect v = p1 - p0;
    const CFloatVect r = contour.GetPointAtPos(nearestPos);
    const CFloatVect foot = CFloatLine(p0, p1).GetFoot(r);
    double t = 0.0;
    int16_t segment = 0;
    contour.GetNearestPosBetween(foot, &t, &segment, otherFrom.segment, otherTo.segment, -1.0,
                                 -1.0);
    const CFloatVect k = contour.GetPoint(t, segment);
    const double width = (k - r).GetLength();
    if ((r - p0).Dot(v) >= 0.0 && (r - p1).Dot(v) <= 0.0 && kChannelWallRatio * width > e) {
        // A wall touching the line makes the strongest claim there is.
        result.ratio = e > 0.0 ? width / e : std::numeric_limits<double>::infinity();
        result.middle = (k + r) * 0.5;
    }
    return result;
}

enum class ChannelTest { Skip, NoCandidate, Candidate };

// The channel middle for the segment p0 -> p1: Skip when the segment crosses
// the contour or a wall cannot be found on either side.
ChannelTest FindChannelMiddle(const CSpline& contour, const CFloatVect& p0, const CFloatVect& p1,
                              int orientation, CXSplineLineArray& crossings, CFloatVect* middle) {
    const CFloatLine segment(p0, p1);
    if (contour.GetCrossings(segment, 1, kChannelCrossingTolerance, crossings, 0, -1, -1.0, -1.0) !=
        0) {
        return ChannelTest::Skip;
    }
    const CFloatVect m = segment.GetDirection().GetNormal();
    CXSplineLine behind0;
    CXSplineLine ahead0;
    CXSplineLine behind1;
    CXSplineLine ahead1;
    if (!contour.FindNearestHitsBothSides(p0, m, &behind0, &ahead0, orientation, false) ||
        !contour.FindNearestHitsBothSides(p1, m, &behind1, &ahead1, orientation, false)) {
        return ChannelTest::Skip;
    }
    CSplinePos h0 = behind0.GetPos();
    CSplinePos h1 = behind1.GetPos();
    CSplinePos f0 = ahead0.GetPos();
    CSplinePos f1 = ahead1.GetPos();
    // Each wall is the arc between its two hits that does not hold the other
    // wall's hits.
    if (contour.IsPosBetween(f0, h0, h1)) {
        SwapSplinePos(h0, h1);
    }
    if (contour.IsPosBetween(h0, f0, f1)) {
        SwapSplinePos(f0, f1);
    }

    const WallCandidate wallBehind = GetWallCandidate(contour, p0, p1, h0, h1, f0, f1);
    const WallCandidate wallAhead = GetWallCandidate(contour, p0, p1, f0, f1, h0, h1);
    if (!(wallBehind.ratio > 0.0) && !(wallAhead.ratio > 0.0)) {
        return ChannelTest::NoCandidate;
    }
    *middle = wallAhead.ratio >= wallBehind.ratio ? wallAhead.middle : wallBehind.middle;
    return IsFinite(*middle) ? ChannelTest::Candidate : ChannelTest::NoCandidate;
}

}  // namespace

bool PointsOutOfContour(const CFloatVect& w, const CFloatVect& t, int orientation) {
    const double side = t.Cross(w);
    return (orientation > 0 && side > 0.0) || (orientation < 0 && side < 0.0);
}

CFloatVect GetBridgeShift(const CFloatVect& t, float distance) {
    CFloatVect shift = t.GetNormal();
    shift.SetLength(1.0);
    return distance < 0.0f ? shift.Negate() : shift;
}

bool RerouteBridgeInside(CSFloatVectArray& points, int16_t* a1, int16_t* b1, int16_t* b2,
                         int16_t* a2, const CSFloatVectArray& source, int orientation,
                         void* context, OffsetPointInsertedFn pointInserted) {
    BridgeRing ring(points, a1, b1, b2, a2);
    if (!ring.IsValid()) {
        return false;
    }
    CSpline contour;
    contour.Create(source, CSpline::OptionClosed, -1, -1);
    NotchScratch scratch;
    int tests = 0;
    bool ok = true;
    // An inserted point stays on the tested offset: the piece up to it is
    // tested next, since it may still cut across another notch.
    for (int offset = 0; offset < ring.FirstLength();) {
        if (++tests > kMaxRerouteTests) {
            ok = false;
            break;
        }
        const CFloatVect p0 = ring.Point(ring.FirstNode(offset));
        const CFloatVect p1 = ring.Point(ring.FirstNode(offset + 1));
        CutOffArc arc;
        CFloatVect midpoint;
        if (!FindCutOffArc(contour, p0, p1, orientation, scratch, &arc) ||
            !FindNotchMidpoint(contour, p0, p1, orientation, arc, scratch, &midpoint)) {
            ++offset;
            continue;
        }
        if (!ring.InsertIntoBoth(offset, midpoint, context, pointInserted, orientation)) {
            ok = false;
            break;
        }
    }
    ring.Store();
    return ok;
}

void CenterBridgeInChannel(CSFloatVectArray& points, int16_t* a1, int16_t* b1, int16_t* b2,
                           int16_t* a2, const CSFloatVectArray& source, int orientation,
                           void* context, OffsetPointInsertedFn pointInserted) {
    BridgeRing ring(points, a1, b1, b2, a2);
    if (!ring.IsValid()) {
        return;
    }
    CSpline contour;
    contour.Create(source, CSpline::OptionClosed, -1, -1);
    CXSplineLineArray crossings;
    int insertionsInRow = 0;
    for (int offset = 0; offset < ring.FirstLength();) {
        const CFloatVect p0 = ring.Point(ring.FirstNode(offset));
        const CFloatVect p1 = ring.Point(ring.FirstNode(offset + 1));
        CFloatVect middle;
        const ChannelTest test =
            FindChannelMiddle(contour, p0, p1, orientation, crossings, &middle);
        if (test != ChannelTest::Candidate) {
            if (test == ChannelTest::NoCandidate) {
                insertionsInRow = 0;
            }
            ++offset;
            continue;
        }
        if (++insertionsInRow > kMaxChannelInsertionsInRow) {
            break;
        }
        if (!ring.InsertIntoBoth(offset, middle, context, pointInserted, orientation)) {
            break;
        }
        // The two halves of the split segment are not tested again.
        offset += 2;
    }
    ring.Store();
}

void SeparateBridges(CSFloatVectArray& points, float distance, int16_t* a1, int16_t* b1,
                     int16_t* b2, int16_t* a2) {
    BridgeRing ring(points, a1, b1, b2, a2);
    if (!ring.IsValid()) {
        return;
    }
    // Tangents and lines come from the list as it was on entry, so that a
    // moved node does not bend the lines of the next.
    const CSFloatVectArray original(points);
    CSpline curve;
    curve.Create(original, CSpline::OptionClosed, -1, -1);
    const auto shiftIn = [&](int node) {
        return GetBridgeShift(curve.GetSegmentEndTangent(node), distance);
    };
    const auto shiftOut = [&](int node) {
        return GetBridgeShift(curve.GetSegmentStartTangent(node), distance);
    };

    const bool firstBridge[2] = {true, false};
    for (const bool first : firstBridge) {
        const int length = first ? ring.FirstLength() : ring.SecondLength();
        if (length == 0) {
            continue;  // a bridge without a segment has no side
        }
        const auto node = [&](int offset) {
            return first ? ring.FirstNode(offset) : ring.SecondNode(offset);
        };
        const int start = node(0);
        ring.SetPoint(start, ring.Point(start) + shiftOut(start));
        for (int offset = 1; offset < length; ++offset) {
            const int j = node(offset);
            const CFloatVect u1 = shiftIn(j);
            const CFloatVect u2 = shiftOut(j);
            const CFloatVect p = original.GetAt(j);
            const CFloatLine in(CFloatVect(original.GetAt(ring.Prev(j))) + u1, p + u1);
            bool found = false;
            const CFloatVect x =
                in.IntersectLines(p + u2, CFloatVect(original.GetAt(ring.Next(j))) + u2, &found);
            ring.SetPoint(j, found ? x : ring.Point(j) + u1);
        }
        const int end = node(length);
        ring.SetPoint(end, ring.Point(end) + shiftIn(end));
    }
    ring.Store();
}
