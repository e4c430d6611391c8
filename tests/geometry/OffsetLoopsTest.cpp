#include "geometry/OffsetLoops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "support/SvgDump.h"

namespace {

constexpr uint16_t kPolygonKind = PointKind::Straight | PointKind::Closed;
constexpr uint16_t kCurveKind = PointKind::Curved | PointKind::Closed;

// Points are compared as plain doubles: the points of a list are packed, and a
// reference to one of their floats would be misaligned.
::testing::AssertionResult PointNear(const CFloatVect& actual, double x, double y,
                                     double tolerance) {
    const double ax = actual.x;
    const double ay = actual.y;
    if (std::fabs(ax - x) <= tolerance && std::fabs(ay - y) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << ax << ", " << ay << ") is not within "
                                         << tolerance << " of (" << x << ", " << y << ")";
}

// A closed polygon through the corners (the first repeated at the end).
CSFloatVectArray Polygon(std::initializer_list<CFloatVect> corners) {
    CSFloatVectArray list;
    for (const CFloatVect& c : corners) {
        list.Add(CSFloatVect(c, kPolygonKind));
    }
    list.Add(list.GetAt(0));
    return list;
}

// A closed smooth curve r = r0 + amplitude cos(lobes theta), counter-clockwise.
CSFloatVectArray Flower(int count, double r0, double amplitude, int lobes) {
    CSFloatVectArray list;
    for (int i = 0; i < count; ++i) {
        const double theta = 2.0 * M_PI * i / count;
        const double r = r0 + amplitude * std::cos(lobes * theta);
        list.Add(CSFloatVect(r * std::cos(theta), r * std::sin(theta), kCurveKind));
    }
    list.Add(list.GetAt(0));
    return list;
}

// Every node pushed by distance along the right-hand normal of the curve
// through the nodes, with no corner handling: the offset folds over itself
// wherever the distance exceeds a bend's radius.
CSFloatVectArray MoveAlongNormals(const CSFloatVectArray& source, double distance) {
    const CSpline curve(source, false);
    CSFloatVectArray moved;
    const int last = source.GetSize() - 1;
    for (int i = 0; i <= last; ++i) {
        const CFloatVect t =
            i < last ? curve.GetSegmentStartTangent(i) : curve.GetSegmentEndTangent(0);
        const double length = t.GetLength();
        const CSFloatVect p = source[i];
        moved.Add(
            CSFloatVect(p.x + distance * t.y / length, p.y - distance * t.x / length, p.kind));
    }
    moved.ElementAtLast().AssignVect(moved[0]);
    return moved;
}

int OrientationOf(const CSFloatVectArray& points) {
    const CSpline curve(points, false);
    return curve.GetOrientation(nullptr, nullptr, nullptr, nullptr);
}

bool SamePoints(const CSFloatVectArray& a, const CSFloatVectArray& b) {
    if (a.GetSize() != b.GetSize()) {
        return false;
    }
    for (int i = 0; i < a.GetSize(); ++i) {
        if (!(a[i] == b[i]) || a[i].kind != b[i].kind) {
            return false;
        }
    }
    return true;
}

std::string Dump(const std::string& name, const CSFloatVectArray& source,
                 const CSFloatVectArray& moved, const CSFloatVectArray& result) {
    return test_support::DumpSvg("OffsetLoops_" + name,
                                 {{&source, "grey"}, {&moved, "orange"}, {&result, "blue"}});
}

// Keeps per-point data in step with the contour through the callbacks, as a
// caller with data attached to its points does: every point carries the index
// it had in the input, inserted points carry -1. Any callback whose lists do
// not fit the data seen so far is recorded as an error.
struct SPointTracker {
    std::vector<int> ids;
    std::vector<std::string> errors;
    int ranges = 0;

    explicit SPointTracker(int count) {
        for (int i = 0; i < count; ++i) {
            ids.push_back(i);
        }
    }

    void Check(bool ok, const char* what) {
        if (!ok) {
            errors.push_back(what);
        }
    }

    static void Inserted(void* context, const CSFloatVectArray& before, int index,
                         const CSFloatVectArray& after, int) {
        auto* self = static_cast<SPointTracker*>(context);
        const int n = int(self->ids.size());
        self->Check(before.GetSize() == n && after.GetSize() == n + 1 && index >= 0 && index <= n,
                    "insert");
        if (index >= 0 && index <= n) {
            self->ids.insert(self->ids.begin() + index, -1);
        }
    }
    static void Removed(void* context, const CSFloatVectArray& before, int index, int count,
                        const CSFloatVectArray& after, int) {
        auto* self = static_cast<SPointTracker*>(context);
        const int n = int(self->ids.size());
        self->Check(before.GetSize() == n && after.GetSize() == n - count && index >= 0 &&
                        count > 0 && index + count <= n,
                    "remove");
        if (index >= 0 && count > 0 && index + count <= n) {
            self->ids.erase(self->ids.begin() + index, self->ids.begin() + index + count);
        }
    }
    // The removed range may run past the end of the list and on at its start.
    static void RangeRemoved(void* context, const CSFloatVectArray& before,
                             const CSFloatVectArray& after, CSplinePos, CSplinePos, int index,
                             int count) {
        auto* self = static_cast<SPointTracker*>(context);
        const int n = int(self->ids.size());
        ++self->ranges;
        self->Check(before.GetSize() == n && after.GetSize() == n - count && index >= 0 &&
                        count > 0 && count < n,
                    "range");
        if (index < 0 || count <= 0 || count >= n) {
            return;
        }
        std::vector<bool> gone(size_t(n), false);
        for (int k = 0; k < count; ++k) {
            gone[size_t((index + k) % n)] = true;
        }
        std::vector<int> kept;
        for (int i = 0; i < n; ++i) {
            if (!gone[size_t(i)]) {
                kept.push_back(self->ids[size_t(i)]);
            }
        }
        self->ids = kept;
    }
};

// Runs the removal with a tracker and checks what every caller relies on: the
// tracked data has one entry per point, and every point that came from the
// input is still that input point (or the crossing that replaced it).
bool RemoveTracked(CSFloatVectArray& points, float distance, const CSFloatVectArray& source,
                   bool rebuild, bool chains, SPointTracker& tracker) {
    const CSFloatVectArray input(points);
    const bool result = RemoveOffsetLoops(points, distance, source, rebuild, chains, &tracker,
                                          SPointTracker::Inserted, SPointTracker::Removed,
                                          SPointTracker::RangeRemoved);
    EXPECT_TRUE(tracker.errors.empty()) << "callback " << tracker.errors.front();
    EXPECT_EQ(int(tracker.ids.size()), points.GetSize());
    for (int i = 0; i < points.GetSize() && i < int(tracker.ids.size()); ++i) {
        const int id = tracker.ids[size_t(i)];
        if (id >= 0 && (points[i].kind & PointKind::Corner) == 0) {
            EXPECT_TRUE(PointNear(points[i], input[id].x, input[id].y, 1e-4))
                << "point " << i << " from " << id;
        }
    }
    return result;
}

// The largest distance by which samples of the curve through points come
// nearer to the source curve than distance.
double WorstShortfall(const CSFloatVectArray& points, const CSFloatVectArray& source,
                      double distance) {
    const CSpline curve(points, false);
    const CSpline sourceCurve(source, false);
    double worst = 0.0;
    const int samples = 400;
    for (int k = 0; k < samples; ++k) {
        const CFloatVect p = curve.GetPoint(curve.GetLength() * k / samples, -1);
        double t = 0.0;
        const double d = sourceCurve.GetNearestPos(p, &t, nullptr);
        worst = std::max(worst, std::fabs(distance) - d);
    }
    return worst;
}

struct SFoldCase {
    const char* name;
    CSFloatVectArray source;
    CSFloatVectArray moved;
    float distance;
    // Whether the moved contour is a true offset, whose points must keep the
    // distance from the source.
    bool isOffset;
    bool closed = true;
};

// An open polyline.
CSFloatVectArray Polyline(std::initializer_list<CFloatVect> corners) {
    CSFloatVectArray list;
    for (const CFloatVect& c : corners) {
        list.Add(CSFloatVect(c, PointKind::Straight));
    }
    return list;
}

std::vector<SFoldCase> FoldCases() {
    const CSFloatVectArray flower = Flower(100, 50.0, 15.0, 5);
    const CSFloatVectArray square = Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const CSFloatVectArray strip = Polygon({{0, 0}, {100, 0}, {100, 40}, {0, 40}});
    std::vector<SFoldCase> cases;
    // Inwards the lobe tips fold into swallowtails, one of them across the
    // list's seam; outwards the bays between the lobes do.
    cases.push_back({"flower_inwards", flower, MoveAlongNormals(flower, -15.0), -15.0f, true});
    cases.push_back({"flower_outwards", flower, MoveAlongNormals(flower, 15.0), 15.0f, true});
    // A small loop turning the same way as the contour, hanging off its bottom.
    cases.push_back(
        {"small_loop", square,
         Polygon({{0, 0}, {60, 0}, {60, 10}, {50, 10}, {50, -5}, {100, -5}, {100, 100}, {0, 100}}),
         -5.0f, false});
    // A strip folded over into a bow-tie: the lobe turning against the source
    // goes.
    cases.push_back(
        {"bow_tie", strip, Polygon({{0, 0}, {100, 0}, {0, 40}, {100, 40}}), -10.0f, false});
    // An open line offset into a notch narrower than twice the distance: the
    // two sides of the notch pass each other, and the notch is bridged.
    cases.push_back(
        {"open_notch", Polyline({{0, 0}, {40, 0}, {40, -30}, {48, -30}, {48, 0}, {100, 0}}),
         Polyline({{0, 6}, {46, 6}, {46, -24}, {42, -24}, {42, 6}, {100, 6}}), -6.0f, true, false});
    return cases;
}

TEST(OffsetLoops, FoldedContourBecomesSimple) {
    for (const SFoldCase& c : FoldCases()) {
        SCOPED_TRACE(c.name);
        {
            const CSpline before(c.moved, false);
            CXPointArray crossings;
            ASSERT_TRUE(before.FindSelfIntersections(0.1, crossings)) << "the fixture must fold";
        }
        CSFloatVectArray points(c.moved);
        SPointTracker tracker(points.GetSize());
        EXPECT_TRUE(RemoveTracked(points, c.distance, c.source, false, true, tracker));

        const CSpline after(points, false);
        CXPointArray crossings;
        EXPECT_FALSE(after.FindSelfIntersections(0.1, crossings))
            << crossings.GetSize() << " crossings left; "
            << Dump(c.name, c.source, c.moved, points);
        EXPECT_EQ(points.IsFirstEqualLast(), c.closed);
        EXPECT_GT(tracker.ranges, 0);
        // What is left runs the way the source does.
        EXPECT_EQ(OrientationOf(points), OrientationOf(c.source));
        if (c.isOffset) {
            EXPECT_LT(WorstShortfall(points, c.source, c.distance), 0.5)
                << Dump(c.name, c.source, c.moved, points);
        }
    }
}

TEST(OffsetLoops, SmallLoopBecomesOneCornerNode) {
    const CSFloatVectArray square = Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    CSFloatVectArray points =
        Polygon({{0, 0}, {60, 0}, {60, 10}, {50, 10}, {50, -5}, {100, -5}, {100, 100}, {0, 100}});
    EXPECT_TRUE(
        RemoveOffsetLoops(points, -5.0f, square, false, false, nullptr, nullptr, nullptr, nullptr));
    const CSFloatVectArray expected =
        Polygon({{0, 0}, {50, 0}, {50, -5}, {100, -5}, {100, 100}, {0, 100}});
    ASSERT_EQ(points.GetSize(), expected.GetSize());
    for (int i = 0; i < points.GetSize(); ++i) {
        EXPECT_TRUE(PointNear(points[i], expected[i].x, expected[i].y, 0.05)) << "point " << i;
    }
    EXPECT_TRUE(points[1].kind & PointKind::Corner);
}

TEST(OffsetLoops, LoopHoldingMarkedNodeStays) {
    struct SCase {
        const char* name;
        CSFloatVectArray source;
        CSFloatVectArray moved;
        int marked;
    };
    const SCase cases[] = {
        {"small_loop", Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}}),
         Polygon({{0, 0}, {60, 0}, {60, 10}, {50, 10}, {50, -5}, {100, -5}, {100, 100}, {0, 100}}),
         2},
        {"bow_tie", Polygon({{0, 0}, {100, 0}, {100, 40}, {0, 40}}),
         Polygon({{0, 0}, {100, 0}, {0, 40}, {100, 40}}), 2},
    };
    for (const SCase& c : cases) {
        for (const uint16_t mark : {PointKind::StartMark, PointKind::EndMark}) {
            SCOPED_TRACE(std::string(c.name) + (mark == PointKind::StartMark ? " start" : " end"));
            CSFloatVectArray points(c.moved);
            points.ElementAt(c.marked).kind |= mark;
            const CSFloatVectArray input(points);
            EXPECT_TRUE(RemoveOffsetLoops(points, -5.0f, c.source, true, true, nullptr, nullptr,
                                          nullptr, nullptr));
            EXPECT_TRUE(SamePoints(points, input));
        }
    }
}

// A dumbbell offset inwards by more than half its neck: the two sides of the
// neck pass each other and cross twice, leaving a reversed piece between the
// two lobes.
struct SDumbbell {
    CSFloatVectArray source = Polygon({{0, 0},
                                       {40, 0},
                                       {40, 15},
                                       {60, 15},
                                       {60, 0},
                                       {100, 0},
                                       {100, 40},
                                       {56, 40},
                                       {56, 25},
                                       {44, 25},
                                       {44, 40},
                                       {0, 40}});
    CSFloatVectArray moved = Polygon({{8, 8},
                                      {32, 8},
                                      {32, 23},
                                      {68, 23},
                                      {68, 8},
                                      {92, 8},
                                      {92, 32},
                                      {64, 32},
                                      {64, 17},
                                      {36, 17},
                                      {36, 32},
                                      {8, 32}});
    static constexpr float kDistance = -8.0f;
};

// The dumbbell's moved contour started at different places, so that the seam
// of the list falls into each of the parts a pair cut treats differently.
struct SDumbbellStart {
    const char* name;
    CSFloatVectArray moved;
};

std::vector<SDumbbellStart> DumbbellStarts() {
    std::vector<SDumbbellStart> starts;
    starts.push_back({"left_lobe", SDumbbell().moved});
    // The first cut-off part runs over the seam.
    starts.push_back({"first_cut_part", Polygon({{50, 23},
                                                 {68, 23},
                                                 {68, 8},
                                                 {92, 8},
                                                 {92, 32},
                                                 {64, 32},
                                                 {64, 17},
                                                 {36, 17},
                                                 {36, 32},
                                                 {8, 32},
                                                 {8, 8},
                                                 {32, 8},
                                                 {32, 23}})});
    // The second cut-off part runs over the seam.
    starts.push_back({"second_cut_part", Polygon({{50, 17},
                                                  {36, 17},
                                                  {36, 32},
                                                  {8, 32},
                                                  {8, 8},
                                                  {32, 8},
                                                  {32, 23},
                                                  {68, 23},
                                                  {68, 8},
                                                  {92, 8},
                                                  {92, 32},
                                                  {64, 32},
                                                  {64, 17}})});
    // The part between the two bridges runs over the seam, so that the bridge
    // back comes first in the list.
    starts.push_back({"right_lobe", Polygon({{92, 8},
                                             {92, 32},
                                             {64, 32},
                                             {64, 17},
                                             {36, 17},
                                             {36, 32},
                                             {8, 32},
                                             {8, 8},
                                             {32, 8},
                                             {32, 23},
                                             {68, 23},
                                             {68, 8}})});
    return starts;
}

// Even-odd test of a point against a closed polygon.
bool IsInsidePolygon(const CSFloatVectArray& polygon, const CFloatVect& p) {
    bool inside = false;
    for (int i = 0, j = polygon.GetSize() - 1; i < polygon.GetSize(); j = i++) {
        const double xi = polygon[i].x, yi = polygon[i].y, xj = polygon[j].x, yj = polygon[j].y;
        if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi) {
            inside = !inside;
        }
    }
    return inside;
}

// Whether the closed list runs through the expected points (without the
// closing repetition) in this order, starting anywhere.
bool IsCyclicallyNear(const CSFloatVectArray& points, const std::vector<CFloatVect>& expected,
                      double tolerance) {
    const int n = int(expected.size());
    if (!points.IsFirstEqualLast() || points.GetSize() != n + 1) {
        return false;
    }
    for (int shift = 0; shift < n; ++shift) {
        bool all = true;
        for (int i = 0; all && i < n; ++i) {
            all = PointNear(points[i], expected[size_t((i + shift) % n)].x,
                            expected[size_t((i + shift) % n)].y, tolerance);
        }
        if (all) {
            return true;
        }
    }
    return false;
}

TEST(OffsetLoops, PairCutWithoutRebuildLeavesStraightDoubleBridge) {
    const SDumbbell dumbbell;
    // Left lobe, bridge to the right lobe, right lobe, the same bridge back.
    const CFloatVect x(36, 23);
    const CFloatVect z(64, 23);
    const std::vector<CFloatVect> expected = {{8, 8},  {32, 8},  {32, 23}, x, z, {68, 23}, {68, 8},
                                              {92, 8}, {92, 32}, {64, 32}, z, x, {36, 32}, {8, 32}};
    for (const SDumbbellStart& start : DumbbellStarts()) {
        SCOPED_TRACE(start.name);
        CSFloatVectArray points(start.moved);
        SPointTracker tracker(points.GetSize());
        EXPECT_TRUE(
            RemoveTracked(points, SDumbbell::kDistance, dumbbell.source, false, false, tracker));
        EXPECT_TRUE(IsCyclicallyNear(points, expected, 0.05))
            << Dump(std::string("dumbbell_") + start.name, dumbbell.source, start.moved, points);
        // Both bridges are straight.
        for (int i = 0; i + 1 < points.GetSize(); ++i) {
            const bool toZ =
                PointNear(points[i], x.x, x.y, 0.05) && PointNear(points[i + 1], z.x, z.y, 0.05);
            const bool toX =
                PointNear(points[i], z.x, z.y, 0.05) && PointNear(points[i + 1], x.x, x.y, 0.05);
            const bool bridge = toZ || toX;
            if (bridge) {
                EXPECT_EQ(points[i].kind & (PointKind::Straight | PointKind::Curved),
                          PointKind::Straight)
                    << "node " << i;
            }
        }
    }
}

TEST(OffsetLoops, PairCutWithRebuildSeparatesTheBridges) {
    const SDumbbell dumbbell;
    for (const SDumbbellStart& start : DumbbellStarts()) {
        SCOPED_TRACE(start.name);
        CSFloatVectArray points(start.moved);
        SPointTracker tracker(points.GetSize());
        EXPECT_TRUE(
            RemoveTracked(points, SDumbbell::kDistance, dumbbell.source, true, false, tracker));
        const CSpline after(points, false);
        CXPointArray crossings;
        EXPECT_FALSE(after.FindSelfIntersections(0.1, crossings)) << Dump(
            std::string("dumbbell_rebuilt_") + start.name, dumbbell.source, start.moved, points);
        EXPECT_TRUE(points.IsFirstEqualLast());
        EXPECT_EQ(OrientationOf(points), OrientationOf(dumbbell.source));
        // The rebuilt joint keeps to the material of the source.
        for (int i = 0; i < points.GetSize(); ++i) {
            EXPECT_TRUE(IsInsidePolygon(dumbbell.source, points[i])) << "point " << i;
        }
    }
}

TEST(OffsetLoops, PairCutRefusesCrossingsOutOfOrder) {
    const SDumbbell dumbbell;
    CSFloatVectArray points(dumbbell.moved);
    CSpline curve(points, false);
    CXPointArray crossings;
    ASSERT_TRUE(curve.FindSelfIntersections(0.1, crossings));
    ASSERT_EQ(crossings.GetSize(), 2);
    // The neck's crossings in list order are z, then x (see the fixture).
    const CXPoint z = crossings[0];
    const CXPoint x = crossings[1];
    ASSERT_LT(x.t1, z.t1);
    EXPECT_FALSE(CutOffsetLoopPair(points, curve, z, x, dumbbell.source, -1, SDumbbell::kDistance,
                                   false, nullptr, nullptr, nullptr));
    EXPECT_TRUE(SamePoints(points, dumbbell.moved));
    EXPECT_TRUE(CutOffsetLoopPair(points, curve, x, z, dumbbell.source, -1, SDumbbell::kDistance,
                                  false, nullptr, nullptr, nullptr));
    EXPECT_EQ(points.GetSize(), 15);
}

TEST(OffsetLoops, DegenerateContoursEndWithoutChange) {
    const CSFloatVectArray square = Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const std::vector<CSFloatVectArray> inputs = {
        CSFloatVectArray(),
        Polygon({{5, 5}}),
        Polygon({{5, 5}, {5, 5}, {5, 5}}),
        Polygon({{5, 5}, {50, 5}}),
    };
    for (const CSFloatVectArray& input : inputs) {
        SCOPED_TRACE(input.GetSize());
        CSFloatVectArray points(input);
        EXPECT_TRUE(RemoveOffsetLoops(points, 5.0f, square, true, true, nullptr, nullptr, nullptr,
                                      nullptr));
        EXPECT_TRUE(SamePoints(points, input));
    }
    // An empty source still gives a defined result for a folded contour.
    CSFloatVectArray points = Polygon({{0, 0}, {100, 0}, {0, 40}, {100, 40}});
    RemoveOffsetLoops(points, 5.0f, CSFloatVectArray(), true, true, nullptr, nullptr, nullptr,
                      nullptr);
    EXPECT_TRUE(points.IsFirstEqualLast());
}

TEST(OffsetLoops, ShiftsFollowInsertionsAndRemovals) {
    struct SCase {
        CSplinePos pos;
        CSplinePos inserted;
        CSplinePos expected;
    };
    const SCase cases[] = {
        {{5.0, 2}, {3.0, 2}, {2.0, 3}},  // behind the new node on its segment
        {{2.0, 2}, {3.0, 2}, {2.0, 2}},  // before it
        {{1.0, 4}, {3.0, 2}, {1.0, 5}},  // a later segment
        {{1.0, 1}, {3.0, 2}, {1.0, 1}},  // an earlier segment
    };
    for (const SCase& c : cases) {
        const CSplinePos shifted = ShiftPosAfterInsert(c.pos, c.inserted);
        EXPECT_EQ(shifted.segment, c.expected.segment);
        EXPECT_DOUBLE_EQ(shifted.t, c.expected.t);
    }
    EXPECT_EQ(ShiftIndexAfterRemove(9, 3, 4), 5);
    EXPECT_EQ(ShiftIndexAfterRemove(7, 3, 4), 3);
    EXPECT_EQ(ShiftIndexAfterRemove(2, 3, 4), 2);
}

}  // namespace
