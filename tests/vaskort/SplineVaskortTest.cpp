/*
 * Cuts small hand-built curves with straight lines and searches them for nearest positions, then
 * compares the results with numbers worked out by hand, with the parity of crossings or with dense
 * sampling. The builders return a finished CSpline, and the cut tests pass it to IntersectLine,
 * mostly through Cut, with a mode and a hit array. That array is appended to and not emptied, so a
 * test that reuses one must count the earlier entries too. The random tests use fixed seeds, so a
 * failing index k can be reproduced.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplineIntersect.h"
#include "geometry/TypedArrays.h"
#include "vaskort/spline/SplineVaskort.h"

namespace {

// The meaning of IntersectLine's return value depends on the mode. The tests expect 0 from modes 0
// and 3 even when hits were stored, the number of stored hits from mode 2, and from mode 1 a count
// that includes crossings it does not store.
constexpr int kModeAll = 0;
constexpr int kModeSegment = 1;
constexpr int kModeRay = 2;
constexpr int kModeNearestBoth = 3;

// The outline is not closed here: a closed figure has to repeat its first corner at the end, as
// Square does, while two corners give a single open segment.
CSpline Polygon(std::initializer_list<CFloatVect> corners, uint16_t kind = 0x0001) {
    CSFloatVectArray points;
    for (const CFloatVect& c : corners) {
        points.Add(CSFloatVect(c, kind));
    }
    CSpline curve;
    curve.Create(points, 0, -1, -1);
    return curve;
}

// Five points make four segments, numbered 0 to 3, so 4 is the first segment index out of range.
CSpline Square() {
    return Polygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
}

CSpline Circle(double radius, int nodes) {
    CSFloatVectArray points;
    for (int i = 0; i <= nodes; ++i) {
        // The modulo gives the last node the angle 0 again, so it matches the first node exactly;
        // the sine of a computed full turn would leave a small gap.
        const double a = 2.0 * kPi * (i % nodes) / nodes;
        points.Add(CSFloatVect(radius * std::cos(a), radius * std::sin(a), 0x0006));
    }
    points.SetClosed(true);
    CSpline curve;
    curve.Create(points, 0, -1, -1);
    return curve;
}

// An open row of nodes 0.005 apart along x from -1 to 0.1: every hit of a
// line across it falls within 0.01 of a node.
CSpline NodeRow() {
    CSFloatVectArray points;
    // 221 nodes make 220 segments, so 219 is the last valid segment index. Node 200 falls at x =
    // 0, right where the tests' vertical line crosses.
    for (int i = 0; i <= 220; ++i) {
        points.Add(CSFloatVect(-1.0 + 0.005 * i, 0.0, 0x0001));
    }
    CSpline curve;
    curve.Create(points, 0, -1, -1);
    return curve;
}

// Hit distances are signed lengths measured from a towards b, not multiples of b - a: from (30,
// 40) towards (40, 40) the side x = 100 is at 70 and the side x = 0 at -30.
int Cut(const CSpline& curve, CFloatVect a, CFloatVect b, int mode, CXSplineLineArray& hits) {
    return curve.IntersectLine(CFloatLine(a, b), mode, hits, -1, -1);
}

}  // namespace

TEST(SplineVaskortCut, RaysFromInsideMeetTheContourAnOddNumberOfTimes) {
    const CSpline curve = Circle(100, 12);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * kPi);
    std::uniform_real_distribution<double> coordinate(-150.0, 150.0);
    for (int k = 0; k < 300; ++k) {
        const CFloatVect from(coordinate(random), coordinate(random));
        const double a = angle(random);
        // Has to be new for each ray, since the stored hits are compared with this one call's
        // count below.
        CXSplineLineArray hits;
        const int count =
            Cut(curve, from, from + CFloatVect(std::cos(a), std::sin(a)), kModeRay, hits);
        // Start points between 99 and 101 from the centre are not judged, because the curve
        // through 12 nodes need not be an exact circle and may pass on either side of them.
        const bool inside = from.GetLength() < 99.0;
        const bool outside = from.GetLength() > 101.0;
        if (inside) {
            EXPECT_EQ(count % 2, 1) << from.x << " " << from.y;
        }
        if (outside) {
            EXPECT_EQ(count % 2, 0) << from.x << " " << from.y;
        }
        EXPECT_EQ(count, hits.GetSize());
        for (int i = 0; i < hits.GetSize(); ++i) {
            EXPECT_GE(hits.GetAt(i).distance, 0.0);
        }
    }
}

TEST(SplineVaskortCut, SegmentModeCountsCrossingsBeyondItsEndWithoutKeepingThem) {
    CXSplineLineArray hits;
    // The line is 10 long and the side x = 100 lies 50 ahead, so it is counted but not stored. The
    // side x = 0 lies behind the start and is not counted.
    EXPECT_EQ(Cut(Square(), {50, 50}, {60, 50}, kModeSegment, hits), 1);
    EXPECT_EQ(hits.GetSize(), 0);
}

TEST(SplineVaskortCut, NearestBothSidesGivesOneHitAheadAndOneBehind) {
    CXSplineLineArray hits;
    EXPECT_EQ(Cut(Square(), {30, 40}, {40, 40}, kModeNearestBoth, hits), 0);
    ASSERT_EQ(hits.GetSize(), 2);
    EXPECT_NEAR(hits.GetAt(0).distance, 70.0, 1e-4);
    EXPECT_NEAR(hits.GetAt(1).distance, -30.0, 1e-4);
}

TEST(SplineVaskortCut, AxisParallelLinesCutThroughOneCoordinate) {
    CXSplineLineArray hits;
    Cut(Square(), {-10, 50}, {10, 50}, kModeAll, hits);
    ASSERT_EQ(hits.GetSize(), 2);
    // The array still holds the two hits of the horizontal line, hence four afterwards.
    Cut(Square(), {50, -10}, {50, 10}, kModeAll, hits);
    ASSERT_EQ(hits.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        const CFloatVect p = hits.GetAt(i).point;
        EXPECT_TRUE(std::fabs(p.y - 50) < 1e-3 || std::fabs(p.x - 50) < 1e-3) << i;
    }
}

TEST(SplineVaskortCut, ALineThroughANodeIsMovedAndCutAgainOnce) {
    CXSplineLineArray hits;
    Cut(Square(), {50, 50}, {40, 40}, kModeAll, hits);  // through the corners (0, 0) and (100, 100)
    ASSERT_EQ(hits.GetSize(), 2);
    // The diagonal is about 141 long, so a distance above 100 shows that the two hits lie near
    // opposite corners and are not a double hit at one of them.
    EXPECT_GT((hits.GetAt(0).point - hits.GetAt(1).point).GetLength(), 100.0);
}

TEST(SplineVaskortCut, ALastSegmentBeyondTheCurveIsRefused) {
    CXSplineLineArray hits;
    // This planted entry shows that a refused call leaves the array alone (size 1) and that an
    // accepted one appends its two hits behind it (size 3).
    hits.Add(CXSplineLine(1.0, 0, 2.0, CFloatVect(3, 4)));
    EXPECT_EQ(Square().IntersectLine(CFloatLine({-10, 50}, {10, 50}), kModeAll, hits, 0, 4), -1);
    EXPECT_EQ(hits.GetSize(), 1);
    EXPECT_EQ(Square().IntersectLine(CFloatLine({-10, 50}, {10, 50}), kModeAll, hits, 0, 3), 0);
    EXPECT_EQ(hits.GetSize(), 3);
}

TEST(SplineVaskortCut, ALineThatKeepsMeetingNodesEndsWithoutHitsOfItsOwn) {
    CXSplineLineArray hits;
    hits.Add(CXSplineLine(1.0, 0, 2.0, CFloatVect(3, 4)));
    EXPECT_EQ(Cut(NodeRow(), {0, -10}, {0, 10}, kModeRay, hits), 0);
    EXPECT_EQ(hits.GetSize(), 1);
}

// The geometry's own queries run the punching cut inside this library: a
// line that keeps meeting nodes is "no crossing" here (the geometry library
// reports it as uncuttable, -1).
TEST(SplineVaskortCut, GeometryQueriesInsideTheLibraryCutThePunchingWay) {
    const CSpline row = NodeRow();
    CXSplineLineArray out;
    EXPECT_EQ(row.GetCrossings(CFloatLine({0, -10}, {0, 10}), kModeAll, 0.1, out, -1, -1, -1, -1),
              0);
    EXPECT_EQ(
        row.IntersectLineBetween(CFloatLine({0, -10}, {0, 10}), kModeAll, out, 0, 219, 0.0, 0.005),
        0);
    // Segment 9 is past the square's last segment 3. A bad range must still give -1, distinct from
    // the 0 of a line that found no crossing.
    EXPECT_EQ(
        Square().GetCrossings(CFloatLine({-10, 50}, {10, 50}), kModeAll, 0.1, out, 0, 9, -1, -1),
        -1);
}

TEST(SplineVaskortNearest, InSegmentTable) {
    const CSpline curve = Circle(100, 8);
    const double length = curve.GetSegmentLength(0);
    const CFloatVect centre(0, 0);
    const CFloatVect outside(300, 0);
    struct Case {
        const char* name;
        CFloatVect point;
        double t1, t2;
        double expectedT;
    };
    const Case cases[] = {
        // Seen from far outside beyond the start, the distance grows at once.
        {"grows from t1", CFloatVect(300, -10), 0.0, -1.0, 0.0},
        {"t2 before t1: the single point", outside, 20.0, 10.0, 20.0},
        {"negative t1 is 0", CFloatVect(300, -10), -5.0, 10.0, 0.0},
    };
    for (const Case& c : cases) {
        double t = 0.0;
        const double d = GetNearestPosInSegment(curve, &t, c.point, 0, c.t1, c.t2);
        EXPECT_DOUBLE_EQ(t, c.expectedT) << c.name;
        // The distance is recomputed from the returned t, so t and the result must belong
        // together.
        EXPECT_NEAR(d, (curve.GetPoint(t, 0) - c.point).GetLength(), 1e-9) << c.name;
    }
    double t = 0.0;
    // The centre is about equally far from the whole arc, so no particular t is expected, only
    // that an end of twice the length does not lead past the segment.
    GetNearestPosInSegment(curve, &t, centre, 0, 0.0, 2 * length);
    EXPECT_GE(t, 0.0);
    EXPECT_LE(t, length);
    // Without a place to store t the call gives 0.0, although the curve is about 100 away.
    EXPECT_EQ(GetNearestPosInSegment(curve, nullptr, centre, 0, 0.0, -1.0), 0.0);
}

TEST(SplineVaskortNearest, RangeAgreesWithDenseSampling) {
    const CSpline curve = Circle(100, 9);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-200.0, 200.0);
    const int n = curve.GetSegmentCount();
    for (int k = 0; k < 60; ++k) {
        const CFloatVect p(coordinate(random), coordinate(random));
        const CSplinePos from(curve.GetSegmentLength(k % n) * 0.7, k % n);
        // The ends fall in different segments unless k is a multiple of 9. For k = 2 the range
        // runs from segment 2 past the curve's start into segment 1; for k = 9 it goes from 0.7 to
        // 0.3 of segment 0, almost once around.
        const CSplinePos to(curve.GetSegmentLength((k * 5) % n) * 0.3, (k * 5) % n);
        double sampled = 1e9;
        for (double s = 0.0; s <= curve.GetLength(); s += 0.05) {
            const CSplinePos pos = curve.GetPos(s);
            if (curve.IsPosBetween(pos, from, to)) {
                sampled = std::min(sampled, double((curve.GetPoint(s, -1) - p).GetLength()));
            }
        }
        double t = 0.0;
        int16_t segment = 0;
        const double d = GetNearestPosInRange(curve, p, &t, &segment, from, to);
        // The search inside a segment is the geometry's, whose refinement
        // stops a little short of the true minimum on long curved segments.
        EXPECT_NEAR(d, sampled, 0.2) << k;
        // Samples 0.05 apart may miss a nearest point at an end of the range.
        EXPECT_GE(d, sampled - 0.05) << k;
        EXPECT_NEAR((curve.GetPointAtPos(CSplinePos(t, segment)) - p).GetLength(), d, 1e-3) << k;
        EXPECT_TRUE(curve.IsPosBetween(CSplinePos(t, segment), from, to)) << k;
    }
}

TEST(SplineVaskortNearest, RangeWithinOneSegmentBackwardsGoesOnceAround) {
    const CSpline curve = Circle(100, 8);
    const double length = curve.GetSegmentLength(2);
    // The point lies off the middle of segment 2, which the range leaves out.
    const CFloatVect middle = curve.GetPoint(length / 2, 2) * 1.2;
    double t = 0.0;
    int16_t segment = 0;
    GetNearestPosInRange(curve, middle, &t, &segment, CSplinePos(length * 0.8, 2),
                         CSplinePos(length * 0.2, 2));
    // Valid answers are any other segment or the outer fifths of segment 2; the small margin
    // allows for rounding at the range's ends.
    EXPECT_TRUE(segment != 2 || t <= length * 0.2 + 1e-9 || t >= length * 0.8 - 1e-9);
    GetNearestPosInRange(curve, middle, &t, &segment, CSplinePos(length * 0.2, 2),
                         CSplinePos(length * 0.8, 2));
    EXPECT_EQ(segment, 2);
    EXPECT_NEAR(t, length / 2, 0.5);
}

TEST(SplineVaskortNearest, RangeDefaultsAndFailures) {
    const CSpline curve = Circle(100, 8);
    double t = 0.0;
    int16_t segment = 0;
    const CFloatVect p(0, 130);
    const double whole =
        GetNearestPosInRange(curve, p, &t, &segment, CSplinePos(0, -1), CSplinePos(0, -1));
    EXPECT_NEAR(whole, 30.0, 0.5);
    double fromStart = 0.0;
    // With no segment pointer, t comes back as the length along the whole curve instead of the
    // length inside a segment.
    GetNearestPosInRange(curve, p, &fromStart, nullptr, CSplinePos(0, -1), CSplinePos(0, -1));
    EXPECT_NEAR(fromStart, curve.GetLengthAtPos(CSplinePos(t, segment)), 1e-9);

    // Eight nodes give segments 0 to 7, so 8 is refused. The 0.0 returned could also be a real
    // distance; the failure shows in segment and t, both -1.
    EXPECT_EQ(GetNearestPosInRange(curve, p, &t, &segment, CSplinePos(0, 8), CSplinePos(0, -1)),
              0.0);
    EXPECT_EQ(segment, -1);
    EXPECT_EQ(t, -1.0);
}

// A nearly vanishing cubic term displaces the root of a crossing that lies
// just beyond the segment's end into the segment; the neighbouring segment
// reports that crossing, so this one must not.
TEST(SplineVaskortCut, ADisplacedRootNearTheSegmentEndIsDropped) {
    const CSpline strecke = Polygon({{0, 0}, {100, 0}});  // x = t, y = 0
    const CFloatLine linie({100.3f, -10.0f}, {100.3f, 10.0f});
    // The quadratic part k (t - 100.3) (t + 1000) crosses only outside; a
    // cubic term of 1e-10 moves its root at 100.3 back by about 2.
    const double k = 5e-8;
    // The product written out as c2 t^2 + c1 t + c0. Its roots are 100.3, just past tMax, and
    // -1000, before the segment's start.
    const double c2 = k;
    const double c1 = k * (1000.0 - 100.3);
    const double c0 = -k * 100.3 * 1000.0;
    const double tMax = 100.005;
    struct Case {
        const char* name;
        double c3;
        uint32_t roots;
    };
    // The cubic alone has its displaced root inside the segment.
    int32_t cubicCount = 0;
    double cubic[3];
    SolveCubic(1e-10, c2, c1, c0, tMax, &cubicCount, cubic);
    ASSERT_EQ(cubicCount, 1);
    EXPECT_LT(cubic[0], 99.0);
    // Both cubic terms pull the root into the segment, to about 97.7 for 1.5e-10 and 98.6 for
    // 1e-10. The first must still be reported, the second dropped, so the limit between the two
    // treatments has to lie between these values for this quadratic part.
    const Case cases[] = {{"cubic term kept", 1.5e-10, 1}, {"nearly quadratic", 1e-10, 0}};
    for (const Case& c : cases) {
        uint32_t count = 0;
        double roots[3] = {-1, -1, -1};
        SolveIntersectionCubic(c.c3, c2, c1, c0, strecke, 0, tMax, linie, &count, roots);
        EXPECT_EQ(count, c.roots) << c.name;
        for (uint32_t k = 0; k < count; ++k) {
            EXPECT_GT(roots[k], 90.0) << c.name;
            EXPECT_LT(roots[k], tMax) << c.name;
        }
    }
}
