/*
 * Tests the clean-up of contour point lists, first pass by pass and then as the whole
 * SimplifyContour pipeline, along with nesting and bounding boxes. The passes edit a list in place
 * and report survivors through keep flags, one for each original point, so the tests copy the
 * points beforehand and compare afterwards. Tolerances, angles and loop sizes are chosen to fall
 * clearly on one side of a limit. Marked points, corners and list ends must survive, and empty or
 * collapsed lists must still give defined results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GeometryAsserts.h"
#include "geometry/ContourAnalysis.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace {

constexpr uint16_t kStraight = PointKind::Straight;
constexpr uint16_t kCurved = PointKind::Curved;
constexpr uint16_t kCorner = PointKind::Corner;
constexpr uint16_t kStartMark = PointKind::StartMark;
constexpr uint16_t kEndMark = PointKind::EndMark;

CSFloatVectArray MakeList(const std::vector<CSFloatVect>& points) {
    CSFloatVectArray list;
    for (const CSFloatVect& p : points) {
        list.Add(p);
    }
    return list;
}

// A closed axis-parallel rectangle of straight segments, corners marked.
CSFloatVectArray Rect(double left, double bottom, double right, double top) {
    // The kind of a point also describes the segment that starts there. The first corner is
    // repeated as a fifth point to close the outline.
    const uint16_t kind = kStraight | kCorner;
    return MakeList({{left, bottom, kind},
                     {right, bottom, kind},
                     {right, top, kind},
                     {left, top, kind},
                     {left, bottom, kind}});
}

// A snapshot is needed because the passes change the list itself.
std::vector<CSFloatVect> PointsOf(const CSFloatVectArray& list) {
    std::vector<CSFloatVect> points;
    for (int i = 0; i < list.GetSize(); ++i) {
        points.push_back(list.GetAt(i));
    }
    return points;
}

// The survivors named by the keep flags, in order, are the result's points at
// their original positions: no pass of the pipeline moves a point without a
// loop cut.
::testing::AssertionResult KeepFlagsName(const std::vector<CSFloatVect>& original,
                                         const CSFloatVectArray& result, const CByteArray& keep) {
    // The flags refer to the original list, so their number must match it even when points were
    // removed.
    if (keep.GetSize() != INT_PTR(original.size())) {
        return ::testing::AssertionFailure()
               << keep.GetSize() << " keep flags for " << original.size() << " points";
    }
    // j walks the shortened result while i walks the original; it moves on only at a set flag,
    // which pairs each survivor with its source.
    int j = 0;
    for (size_t i = 0; i < original.size(); ++i) {
        if (keep.GetAt(INT_PTR(i)) == 0) {
            continue;
        }
        if (j >= result.GetSize()) {
            return ::testing::AssertionFailure()
                   << "more kept flags than the " << result.GetSize() << " points left";
        }
        // Copied out: the stream takes references, which packed members cannot give.
        const CSFloatVect p = result.GetAt(j);
        const double px = p.x;
        const double py = p.y;
        const double ox = original[i].x;
        const double oy = original[i].y;
        // The comparison is exact, since a surviving point is copied and not recomputed. Kinds are
        // left out because passes may change them.
        if (px != ox || py != oy) {
            return ::testing::AssertionFailure() << "kept point " << i << " (" << ox << ", " << oy
                                                 << ") is (" << px << ", " << py << ") at " << j;
        }
        ++j;
    }
    // Points left over in the result would have no flag naming them.
    if (j != result.GetSize()) {
        return ::testing::AssertionFailure()
               << j << " kept flags for " << result.GetSize() << " points left";
    }
    return ::testing::AssertionSuccess();
}

// Unlike KeepFlagsName this compares kinds too, so it also notices a pass that only changes marks.
bool SamePoints(const std::vector<CSFloatVect>& a, const std::vector<CSFloatVect>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].kind != b[i].kind) {
            return false;
        }
    }
    return true;
}

// A path along the x axis that turns up, back and down again, crossing its
// own first segment at (90, 0) and running on down to (90, -downTo).
CSFloatVectArray LoopPath(double downTo, uint16_t loopKind = kStraight) {
    // The loop from (90, 0) over (100, 0), (100, 10) and (90, 10) is 40 long, and the rest is 90 +
    // downTo. With 400 that is 490, more than 12 to 1; with 200 it is 290, about 7 to 1. loopKind
    // goes to two points inside the loop, so a mark can be placed there.
    return MakeList({{0, 0, kStraight},
                     {100, 0, loopKind},
                     {100, 10, loopKind},
                     {90, 10, kStraight},
                     {90, -downTo, kStraight}});
}

}  // namespace

TEST(ContourNesting, SquaresByPosition) {
    struct Case {
        std::string name;
        CSFloatVectArray a;
        CSFloatVectArray b;
        int expected;
    };
    // The result is -1 when the first contour lies inside the second, 1 when it surrounds it, and
    // 0 otherwise. Swapping the arguments swaps the sign, and lists too short to enclose an area
    // give 0.
    const std::vector<Case> cases = {
        {"inner in outer", Rect(30, 40, 70, 60), Rect(0, 0, 100, 100), -1},
        {"outer around inner", Rect(0, 0, 100, 100), Rect(30, 40, 70, 60), 1},
        {"disjoint", Rect(0, 0, 100, 100), Rect(200, 20, 300, 80), 0},
        {"overlapping", Rect(0, 0, 100, 100), Rect(50, 20, 150, 80), 0},
        {"overlapping reversed", Rect(50, 20, 150, 80), Rect(0, 0, 100, 100), 0},
        {"empty", CSFloatVectArray(), Rect(0, 0, 100, 100), 0},
        {"one point", MakeList({{50, 50, kStraight}}), Rect(0, 0, 100, 100), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetContourNesting(c.a, c.b), c.expected) << c.name;
    }
}

TEST(ContourBoundingRect, CurveBulgesAndDegenerateLists) {
    // Curve points whose middle segment bulges above the nodes it joins.
    const CSFloatVectArray arch =
        MakeList({{0, 0, kCurved}, {20, 40, kCurved}, {100, 40, kCurved}, {120, 0, kCurved}});
    const CFloatRect box = GetContourBoundingRect(arch, 0);
    // Bottom is the larger y here and Top the smaller. The nodes end at y = 40, so a value above
    // 41 can only come from the curve between them.
    EXPECT_GT(box.Bottom(), 41.0f);
    EXPECT_LE(box.Top(), 0.0f);
    EXPECT_LE(box.Left(), 0.0f);
    EXPECT_GE(box.Right(), 120.0f);

    // The points come with the larger x first, so the box has to be sorted for each axis.
    const CFloatRect two = GetContourBoundingRect(MakeList({{5, 7, 0}, {-3, 9, 0}}), 0);
    EXPECT_EQ(two.Left(), -3.0f);
    EXPECT_EQ(two.Top(), 7.0f);
    EXPECT_EQ(two.Right(), 5.0f);
    EXPECT_EQ(two.Bottom(), 9.0f);

    EXPECT_TRUE(GetContourBoundingRect(CSFloatVectArray(), 1).IsNull());
    // Points that make no curve still have their box.
    const CFloatRect same = GetContourBoundingRect(
        MakeList({{4, 4, kStraight}, {4, 4, kStraight}, {4, 4, kStraight}}), 1);
    EXPECT_EQ(same.Left(), 4.0f);
    EXPECT_EQ(same.Bottom(), 4.0f);
}

TEST(ContourKeepFlags, CombineFoldsPassIntoSurvivors) {
    CByteArray overall;
    // Four points survive here, at indices 0, 2, 3 and 5. The pass saw only those four, so its
    // flags 1, 0, 1, 0 belong to these indices in turn: 2 and 5 are cleared, which gives 1, 0, 0,
    // 1, 0, 0.
    for (BYTE b : {1, 0, 1, 1, 0, 1}) {
        overall.Add(b);
    }
    CByteArray pass;
    for (BYTE b : {1, 0, 1, 0}) {
        pass.Add(b);
    }
    ASSERT_TRUE(CombineKeepFlags(&overall, &pass));
    const std::vector<BYTE> expected = {1, 0, 0, 1, 0, 0};
    ASSERT_EQ(overall.GetSize(), INT_PTR(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(overall.GetAt(INT_PTR(i)), expected[i]) << i;
    }

    pass.Add(1);  // one flag more than survivors
    // When the number of flags does not match the survivors, the result is false and overall is
    // emptied, so no half-combined flags remain.
    EXPECT_FALSE(CombineKeepFlags(&overall, &pass));
    EXPECT_EQ(overall.GetSize(), 0);
    EXPECT_FALSE(CombineKeepFlags(nullptr, &pass));
}

TEST(ContourCorners, MarksTurnsAboveSeventyDegreesBetweenStraightSegments) {
    CSFloatVectArray rightAngles = MakeList({{0, 0, kStraight},
                                             {10, 0, kStraight},
                                             {10, 10, kStraight},
                                             {20, 10, kStraight},
                                             {20, 20, kStraight}});
    // The result is false although three points get marked, so it does not tell whether corners
    // were set.
    EXPECT_FALSE(MarkSharpCorners(rightAngles, nullptr));
    for (int i = 0; i < rightAngles.GetSize(); ++i) {
        // The ends join only one segment and therefore have no turn to measure.
        const bool interior = i > 0 && i + 1 < rightAngles.GetSize();
        EXPECT_EQ((rightAngles.GetAt(i).kind & kCorner) != 0, interior) << i;
    }

    // Turns of 60 degrees; and right angles after a curved segment.
    const double c = std::cos(M_PI / 3.0);
    const double s = std::sin(M_PI / 3.0);
    // The path turns by 60 degrees at three points and by 90 at the fifth. The segment leading to
    // the fifth starts at a curved point, so this right angle stays unmarked as well.
    CSFloatVectArray gentle = MakeList({{0, 0, kStraight},
                                        {10, 0, kStraight},
                                        {10 + 10 * c, 10 * s, kStraight},
                                        {10, 20 * s, kCurved},
                                        {0, 20 * s, kStraight},
                                        {0, 30 * s, kStraight}});
    MarkSharpCorners(gentle, nullptr);
    for (int i = 0; i < gentle.GetSize(); ++i) {
        EXPECT_EQ(gentle.GetAt(i).kind & kCorner, 0) << i;
    }
}

namespace {

std::vector<BYTE> FlagsOf(const CByteArray& flags) {
    return std::vector<BYTE>(flags.GetData(), flags.GetData() + flags.GetSize());
}

}  // namespace

TEST(ContourCollinear, KeepsEndsCornersMarksAndTurns) {
    struct Case {
        std::string name;
        std::vector<CSFloatVect> points;
        std::vector<BYTE> expected;
    };
    // In the first case (20, 0.1) bends the line by less than a degree on either side and goes.
    // (60, 0) stays because the next segment climbs 1.76 over 10, about 10 degrees, and (70, 1.76)
    // goes because the line continues straight on.
    std::vector<Case> cases = {
        {"ends, corner, mark, a 10 degree turn",
         {{0, 0, kStraight},
          {10, 0, kStraight},
          {20, 0.1, kStraight},
          {30, 0, kStraight | kCorner},
          {40, 0, kStraight},
          {50, 0, kStraight | kStartMark},
          {60, 0, kStraight},
          {70, 1.76, kStraight},
          {80, 3.52, kStraight}},
         {1, 0, 0, 1, 0, 1, 1, 0, 1}},
        // The reference direction stays while points go, so a bend of one
        // degree per point keeps a point every 4 degrees.
        {"slow bend", {}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1}},
    };
    CFloatVect at(0, 0);
    // Point b starts a segment at b degrees. Points 1 to 3 differ from the first direction by at
    // most 3 degrees and go; point 4 differs by 4, stays and sets the new reference. The same
    // happens at 8, and 10 stays as the end.
    for (int b = 0; b <= 10; ++b) {
        cases[1].points.push_back({at, kStraight});
        const double angle = b * M_PI / 180.0;
        at = at + CFloatVect(10 * std::cos(angle), 10 * std::sin(angle));
    }
    for (const Case& c : cases) {
        CSFloatVectArray line = MakeList(c.points);
        CByteArray keep;
        EXPECT_TRUE(RemoveCollinearPoints(line, &keep)) << c.name;
        EXPECT_EQ(FlagsOf(keep), c.expected) << c.name;
        EXPECT_TRUE(KeepFlagsName(c.points, line, keep)) << c.name;
    }
}

TEST(ContourReduce, KeptPointIsStraightOnlyForALongStraightStretch) {
    struct Case {
        std::string name;
        double spacing;
        uint16_t firstKind;
    };
    const std::vector<Case> cases = {
        {"pieces longer than the minimum", 60.0, kStraight},
        {"pieces shorter than the minimum", 10.0, kCurved},
    };
    for (const Case& c : cases) {
        // A zigzag within the allowed deviation of the chord.
        std::vector<CSFloatVect> source;
        for (int i = 0; i <= 4; ++i) {
            // Every other point lies 0.3 off the chord, below the tolerance of 1.0, so just the
            // two ends remain.
            source.push_back({i * c.spacing, (i % 2) * 0.3, kStraight});
        }
        CSFloatVectArray points = MakeList(source);
        CByteArray keep;
        EXPECT_TRUE(ReducePointsBetweenCorners(points, 1.0, 50.0, &keep)) << c.name;
        EXPECT_EQ(FlagsOf(keep), (std::vector<BYTE>{1, 0, 0, 0, 1})) << c.name;
        ASSERT_EQ(points.GetSize(), 2) << c.name;
        // All source points are straight. With pieces of 60, above the minimum of 50, the first
        // point stays straight; with pieces of 10 it becomes curved.
        EXPECT_EQ(points.GetAt(0).kind, c.firstKind) << c.name;
    }
}

TEST(SimplifyContour, KeepsMarkedPointsAndNamesSurvivors) {
    // A dense straight run with a bend, plus near points and marked points
    // that the passes would otherwise drop.
    std::vector<CSFloatVect> source;
    for (int i = 0; i <= 40; ++i) {
        uint16_t kind = kStraight;
        // The two marks lie in the middle of straight runs, where nothing but the mark can save
        // the points.
        if (i == 13) {
            kind |= kStartMark;
        }
        if (i == 27) {
            kind |= kEndMark;
        }
        source.push_back({i * 5.0, i < 20 ? 0.0 : (i - 20) * 2.0, kind});
        // This extra point, 0.05 after its neighbour, shifts all later indices by one. The marks
        // therefore sit at 14 and 28 in source, and the check below looks for the marks instead of
        // using 13 and 27.
        if (i == 7) {
            source.push_back({i * 5.0 + 0.05, 0.0, kStraight});
        }
    }
    CSFloatVectArray points = MakeList(source);
    CByteArray keep;
    EXPECT_TRUE(SimplifyContour(points, 1.0, 1.0, 50.0, 1.0, &keep));
    EXPECT_LT(points.GetSize(), int(source.size()) / 2);
    EXPECT_TRUE(KeepFlagsName(source, points, keep));
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i].HasStartEndMark()) {
            EXPECT_EQ(keep.GetAt(INT_PTR(i)), 1) << "marked point " << i;
        }
    }
}

TEST(SimplifyContour, ReducedCurveStaysNearTheOriginal) {
    // Curve points of a wave, as the gradient bands pass their border lines.
    std::vector<CSFloatVect> source;
    for (int i = 0; i <= 200; ++i) {
        const double x = i * 2.0;
        // The wave has 201 curved points over a length of 400, with no corner that would have to
        // stay.
        source.push_back({x, 40.0 * std::sin(x / 60.0), kCurved});
    }
    CSFloatVectArray points = MakeList(source);
    CByteArray keep;
    EXPECT_TRUE(SimplifyContour(points, 1.0, 1.0, 50.0, 1.0, &keep));
    EXPECT_LT(points.GetSize(), 60);
    EXPECT_TRUE(KeepFlagsName(source, points, keep));

    // Distances are measured to the spline through the reduced points, since curved points are
    // joined by arcs and not by chords. The limit of 1.5 leaves some room above the tolerance of
    // 1.0.
    const CSpline reduced(points, false);
    for (size_t i = 0; i < source.size(); ++i) {
        const double d = reduced.GetNearestPos(source[i], nullptr, nullptr);
        EXPECT_LT(d, 1.5) << "original point " << i;
    }
}

TEST(SimplifyContour, LeavesACleanContourUnchanged) {
    CSFloatVectArray square = Rect(0, 0, 100, 100);
    const std::vector<CSFloatVect> before = PointsOf(square);
    CByteArray keep;
    // The return value tells whether anything was changed. Here it must be false, with all five
    // flags set.
    EXPECT_FALSE(SimplifyContour(square, 1.0, 1.0, 50.0, 1.0, &keep));
    EXPECT_TRUE(SamePoints(PointsOf(square), before));
    EXPECT_TRUE(KeepFlagsName(before, square, keep));
}

TEST(SimplifyContour, CutsASmallSelfIntersectionLoop) {
    CSFloatVectArray path = LoopPath(400);
    const std::vector<CSFloatVect> before = PointsOf(path);
    CByteArray keep;
    EXPECT_TRUE(SimplifyContour(path, 1.0, 1.0, 50.0, 1.0, &keep));
    ASSERT_EQ(path.GetSize(), 3);
    // The crossing is computed, hence the tolerance of 0.1.
    EXPECT_VECT_NEAR(path.GetAt(1), CFloatVect(90, 0), 0.1);
    EXPECT_NE(path.GetAt(1).kind & kCorner, 0);
    // Both points inside the loop go, and the fourth point survives but is moved from (90, 10) to
    // the crossing at (90, 0). KeepFlagsName compares positions and so cannot be used here.
    const std::vector<BYTE> expected = {1, 0, 0, 1, 1};
    ASSERT_EQ(keep.GetSize(), INT_PTR(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(keep.GetAt(INT_PTR(i)), expected[i]) << i;
    }

    // With loop tolerance 0 the loop stays.
    CSFloatVectArray kept = LoopPath(400);
    // The keep flags are optional; null is passed when they are not wanted.
    SimplifyContour(kept, 1.0, 1.0, 50.0, 0.0, nullptr);
    EXPECT_EQ(kept.GetSize(), 5);
}

TEST(RemoveContourLoops, StopsAtLargeLoopsAndMarkedPoints) {
    struct Case {
        std::string name;
        CSFloatVectArray path;
    };
    const std::vector<Case> cases = {
        // 40 around the loop against 290 for the rest: less than 8 to 1.
        {"lobes less than 8:1", LoopPath(200)},
        {"marked point in the loop", LoopPath(400, kStraight | kEndMark)},
    };
    for (const Case& c : cases) {
        CSFloatVectArray path;
        path.Copy(c.path);
        const std::vector<CSFloatVect> before = PointsOf(path);
        // Starting with true shows that the function writes false itself when it cuts nothing.
        bool changed = true;
        CByteArray keep;
        // The return value and changed say different things. The result is false when a loop had
        // to stay and true when none is left, whether or not one was cut; changed reports the cut
        // alone.
        EXPECT_FALSE(RemoveContourLoops(path, 1.0, &changed, &keep)) << c.name;
        EXPECT_FALSE(changed) << c.name;
        EXPECT_TRUE(SamePoints(PointsOf(path), before)) << c.name;
        EXPECT_TRUE(KeepFlagsName(before, path, keep)) << c.name;
    }
}

TEST(RemoveContourLoops, LoopOverTheEndsClosesTheContourAtTheCrossing) {
    // The path starts 10 before and ends 10 beyond its crossing at (0, 0):
    // the short piece runs over the ends of the list.
    CSFloatVectArray path = MakeList({{0, -10, kStraight},
                                      {0, 300, kStraight},
                                      {300, 300, kStraight},
                                      {300, 0, kStraight},
                                      {-10, 0, kStraight}});
    bool changed = false;
    CByteArray keep;
    EXPECT_TRUE(RemoveContourLoops(path, 1.0, &changed, &keep));
    EXPECT_TRUE(changed);
    // No point is dropped: both ends are moved onto the crossing and marked as corners, so all
    // five flags stay set although two positions changed.
    EXPECT_EQ(FlagsOf(keep), (std::vector<BYTE>{1, 1, 1, 1, 1}));
    ASSERT_EQ(path.GetSize(), 5);
    EXPECT_VECT_NEAR(path.GetAt(0), CFloatVect(0, 0), 0.1);
    EXPECT_VECT_NEAR(path.GetAt(4), CFloatVect(0, 0), 0.1);
    EXPECT_EQ(path.GetAt(0).kind, kStraight | kCorner);
    EXPECT_EQ(path.GetAt(4).kind, kStraight | kCorner);
    // A point away from the crossing must keep its exact position, hence the tolerance of 0.
    EXPECT_VECT_NEAR(path.GetAt(1), CFloatVect(0, 300), 0.0);
}

TEST(ContourAnalysis, DegenerateListsGiveDefinedResults) {
    struct Case {
        std::string name;
        std::vector<CSFloatVect> points;
    };
    const std::vector<Case> cases = {
        {"empty", {}},
        {"one point", {{3, 4, kStraight}}},
        {"all points equal",
         {{3, 4, kStraight}, {3, 4, kStraight}, {3, 4, kStraight}, {3, 4, kStraight}}},
        {"all points equal, curved", {{3, 4, kCurved}, {3, 4, kCurved}, {3, 4, kCurved}}},
    };
    for (const Case& c : cases) {
        CSFloatVectArray points = MakeList(c.points);
        CByteArray keep;
        const bool changed = SimplifyContour(points, 1.0, 1.0, 50.0, 1.0, &keep);
        // How many equal points remain is left open; the return value only has to agree with the
        // change in size.
        EXPECT_EQ(changed, points.GetSize() != int(c.points.size())) << c.name;
        EXPECT_TRUE(KeepFlagsName(c.points, points, keep)) << c.name;
        if (c.points.size() <= 1) {
            EXPECT_FALSE(changed) << c.name;
        }

        CSFloatVectArray again = MakeList(c.points);
        bool cut = true;
        // Without any loop the result is true while cut is reset to false.
        EXPECT_TRUE(RemoveContourLoops(again, 1.0, &cut, nullptr)) << c.name;
        EXPECT_FALSE(cut) << c.name;
        // Lists without any extent enclose nothing, so neither can lie inside the other.
        EXPECT_EQ(GetContourNesting(again, MakeList(c.points)), 0) << c.name;
    }
}
