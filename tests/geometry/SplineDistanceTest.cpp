// Distance queries of curves: nearest positions of a point (whole curve and
// intervals over the seam), local minima, farthest points, peaks and valleys
// of the distance to a line, nearest points of two curves, clearing interval
// ends from points and trimming a curve at another.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "GeometryAsserts.h"
#include "PointLists.h"
#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplineDistance.h"
#include "geometry/SplineIntervalWalk.h"
#include "geometry/TypedArrays.h"

namespace {

constexpr uint16_t S = PointKind::Straight;
constexpr uint16_t C = PointKind::Curved;
constexpr uint16_t CL = PointKind::Closed;
constexpr double kPi = 3.14159265358979323846;
// The nearest-point searches refine until a step gains less than 0.1, so
// near the curve they come within this of the true nearest distance ...
constexpr double kNearestTolerance = 0.2;
// ... while farther away the refinement may end at its first overshooting
// step, up to this short of it.
constexpr double kFarNearestTolerance = 2.0;
// Points closer than this to the curve count as near.
constexpr double kNearBand = 5.0;

// A point within kNearBand of the curve: a curve point moved along the normal.
CFloatVect NearPoint(const CSpline& curve, double s, double offset) {
    const CFloatVect p = curve.GetPoint(s, -1);
    CFloatVect normal = curve.GetTangent(s, -1).GetNormal();
    normal.SetLength(offset);
    return p + normal;
}

double AllowedExcess(double dense) {
    return dense < kNearBand ? kNearestTolerance : kFarNearestTolerance;
}

CSpline Polyline(std::initializer_list<CSFloatVect> points) {
    CSpline curve;
    EXPECT_EQ(curve.Create(MakePoints(points), 0, -1, -1), 1);
    return curve;
}

// A closed periodic loop of curve points around the origin.
CSpline Loop(int nodes, unsigned seed, double rMin, double rMax) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> radius(rMin, rMax);
    CSFloatVectArray points;
    for (int k = 0; k < nodes; ++k) {
        const double a = 2.0 * kPi * k / nodes;
        const double r = radius(gen);
        points.Add(CSFloatVect(r * std::cos(a), r * std::sin(a), k == 0 ? C | CL : C));
    }
    points.Add(points.GetAt(0));
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

CSpline Ellipse(double a, double b) {
    CSFloatVectArray points;
    const int nodes = 32;
    for (int k = 0; k < nodes; ++k) {
        const double angle = 2.0 * kPi * k / nodes;
        points.Add(CSFloatVect(a * std::cos(angle), b * std::sin(angle), k == 0 ? C | CL : C));
    }
    points.Add(points.GetAt(0));
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

double Dist(const CFloatVect& a, const CFloatVect& b) {
    return (a - b).GetLength();
}

// The oracle: dense samples of the forward stretch from a to b (the whole
// curve when a and b are its ends), and the smallest distance to them.
std::vector<CFloatVect> DenseSamples(const CSpline& curve, const CSplinePos& a,
                                     const CSplinePos& b) {
    constexpr double kStep = 0.05;
    const double total = curve.GetDistanceBetweenPos(a, b, 1);
    const double sA = curve.GetLengthAtPos(a);
    std::vector<CFloatVect> samples;
    for (double d = 0.0; d < total; d += kStep) {
        samples.push_back(curve.GetPointWrapped(sA + d));
    }
    samples.push_back(curve.GetPointAtPos(b));
    return samples;
}

double DenseMinDistance(const std::vector<CFloatVect>& samples, const CFloatVect& point) {
    double best = 1e9;
    for (const CFloatVect& p : samples) {
        best = std::min(best, Dist(p, point));
    }
    return best;
}

void ExpectValidPos(const CSpline& curve, const CSplinePos& pos) {
    ASSERT_GE(pos.segment, 0);
    ASSERT_LT(pos.segment, curve.GetSegmentCount());
    EXPECT_GE(pos.t, 0.0);
    EXPECT_LE(pos.t, curve.GetSegmentLength(pos.segment));
}

// A closed 100 x 100 square walked counter-clockwise: bottom, right, top, left.
CSpline Square() {
    return Polyline({{0, 0, S}, {100, 0, S}, {100, 100, S}, {0, 100, S}, {0, 0, S}});
}

}  // namespace

TEST(SplineDistance, RefineNearestPosStopsAtTheFirstSegmentOfItsRange) {
    const CSpline line = Polyline({{0, 0, S}, {100, 0, S}, {200, 0, S}});
    const CFloatVect point(20, 5);

    // Limited to segment 1, the walk towards (20, 0) stops on node 1.
    int16_t segment = 1;
    double t = 50.0;
    EXPECT_NEAR(line.RefineNearestPos(&segment, &t, point, 1, 1, 1.0), Dist({100, 0}, point), 1e-4);
    EXPECT_EQ(segment, 1);
    EXPECT_EQ(t, 0.0);

    // Over both segments it walks back into segment 0 to the foot.
    segment = 1;
    t = 50.0;
    EXPECT_NEAR(line.RefineNearestPos(&segment, &t, point, 0, -1, 1.0), 5.0, 1e-4);
    EXPECT_EQ(segment, 0);
    EXPECT_NEAR(t, 20.0, 1e-4);

    // Past the end of the last segment of its range it stops on the end.
    segment = 0;
    t = 10.0;
    EXPECT_NEAR(line.RefineNearestPos(&segment, &t, CFloatVect(250, 0), 0, 5, 1.0), 50.0, 1e-4);
    EXPECT_EQ(segment, 1);
    EXPECT_DOUBLE_EQ(t, 100.0);

    // A step that overshoots the end of the range to a farther point keeps the
    // nearer position it came from.
    CSpline half;
    ASSERT_EQ(half.CreateArcPolyline(CFloatVect(0, 0), 50.0, -kPi / 2.0, kPi / 2.0), 1);
    segment = 0;
    t = 0.0;
    const CFloatVect ahead(300, 55);
    EXPECT_NEAR(half.RefineNearestPos(&segment, &t, ahead, 0, 99, 1.0), Dist({0, 50}, ahead), 1e-3);
    EXPECT_EQ(segment, 0);
    EXPECT_EQ(t, 0.0);

    // A range over the seam of a closed curve walks from segment 0 back into
    // the last segment.
    const CSpline square = Square();
    segment = 0;
    t = 10.0;
    EXPECT_NEAR(square.RefineNearestPos(&segment, &t, CFloatVect(-5, 30), 3, 0, 1.0), 5.0, 1e-4);
    EXPECT_EQ(segment, 3);
    EXPECT_NEAR(t, 70.0, 1e-4);

    // An arc and an empty curve answer 1e6 and leave the position.
    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 50.0, 0.0, 1.0), 1);
    const CSpline empty;
    for (const CSpline* curve : {static_cast<const CSpline*>(&arc), &empty}) {
        segment = 3;
        t = 7.5;
        EXPECT_EQ(curve->RefineNearestPos(&segment, &t, point, 0, -1, 1.0), 1000000.0);
        EXPECT_EQ(segment, 3);
        EXPECT_EQ(t, 7.5);
    }
}

TEST(SplineDistance, GetNearestPosAgreesWithDenseSampling) {
    const CSpline loop = Loop(24, 7, 80.0, 120.0);
    const std::vector<CFloatVect> samples =
        DenseSamples(loop, CSplinePos(0.0, 0), loop.GetEndPos());
    std::mt19937 gen(21);
    std::uniform_real_distribution<double> coordinate(-160.0, 160.0);
    std::uniform_real_distribution<double> along(0.0, loop.GetLength());
    std::uniform_real_distribution<double> offset(-kNearBand, kNearBand);
    for (int i = 0; i < 120; ++i) {
        // Half of the points near the curve, half anywhere around it.
        const CFloatVect point = i % 2 == 0 ? NearPoint(loop, along(gen), offset(gen))
                                            : CFloatVect(coordinate(gen), coordinate(gen));
        double t = -1.0;
        int16_t segment = -1;
        const double d = loop.GetNearestPos(point, &t, &segment);
        SCOPED_TRACE(testing::Message() << "point (" << point.x << ", " << point.y << ")");
        ExpectValidPos(loop, CSplinePos(t, segment));
        EXPECT_NEAR(Dist(loop.GetPoint(t, segment), point), d, 1e-4);
        const double dense = DenseMinDistance(samples, point);
        EXPECT_LE(d, dense + AllowedExcess(dense));

        // With only outT the position comes as a distance from the start.
        double s = -1.0;
        EXPECT_EQ(loop.GetNearestPos(point, &s, nullptr), d);
        EXPECT_DOUBLE_EQ(s, loop.GetLengthAt(t, segment));
    }

    // Points on the curve are found at distance 0, on the same spot.
    for (int i = 0; i < 40; ++i) {
        const CFloatVect onCurve = loop.GetPoint(along(gen), -1);
        double t;
        int16_t segment;
        EXPECT_LT(loop.GetNearestPos(onCurve, &t, &segment), 0.1);
        EXPECT_VECT_NEAR(loop.GetPoint(t, segment), onCurve, 0.1);
    }
}

TEST(SplineDistance, GetNearestPosTiesAndSpecialCurves) {
    // Equally near to the bottom and the top of a closed rectangle: the first
    // candidate found (the bottom) wins.
    const CSpline box = Polyline({{0, 0, S}, {100, 0, S}, {100, 20, S}, {0, 20, S}, {0, 0, S}});
    double t = -1.0;
    int16_t segment = -1;
    EXPECT_DOUBLE_EQ(box.GetNearestPos(CFloatVect(50, 10), &t, &segment), 10.0);
    EXPECT_EQ(segment, 0);
    EXPECT_DOUBLE_EQ(t, 50.0);

    // Without outT nothing is written.
    segment = 9;
    EXPECT_DOUBLE_EQ(box.GetNearestPos(CFloatVect(50, 10), nullptr, &segment), 10.0);
    EXPECT_EQ(segment, 9);

    // An arc answers in closed form: the quarter from 90 down to 0 degrees.
    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 50.0, 0.0, kPi / 2.0), 1);
    EXPECT_NEAR(arc.GetNearestPos(CFloatVect(100, 0), &t, &segment), 50.0, 1e-9);
    EXPECT_EQ(segment, 0);
    EXPECT_NEAR(t, 25.0 * kPi, 1e-6);

    const CSpline empty;
    EXPECT_EQ(empty.GetNearestPos(CFloatVect(1, 1), &t, &segment), 1000000.0);
}

// The position of a segment's first nearest coarse sample as the scan over
// all of its samples finds it: one every 10 units on a long segment, and the
// segment's end on the curve's last segment.
double FirstNearestSampleT(const CSpline& curve, int k, const CFloatVect& point) {
    const double length = curve.GetSegmentLength(k);
    double best = 1e6;
    double bestT = 0.0;
    const auto offer = [&](double t) {
        const double d = (curve.GetPointInSegment(t, k) - point).GetLength();
        if (d < best) {
            best = d;
            bestT = t;
        }
    };
    for (double t = 0.0; t < length; t += 10.0) {
        offer(t);
    }
    if (k == curve.GetSegmentCount() - 1) {
        offer(length);
    }
    return bestT;
}

TEST(SplineDistance, GetNearestPosOnLongStraightSegmentsStartsFromTheScannedSample) {
    // Long straight segments are sampled only around the point's foot; the
    // refinement must start from the sample the scan over all of them would
    // find (the first of equally near ones), so the answer is the same bits.
    struct Case {
        CFloatVect from;
        CFloatVect to;
        CFloatVect point;
    };
    const Case cases[] = {
        {{0, 0}, {3000, 0}, {1234.5f, 3}},
        // On a sample, and halfway between two: the first of the tie wins.
        {{0, 0}, {3000, 0}, {1230, 3}},
        {{0, 0}, {3000, 0}, {1235, 3}},
        // Beyond either end, and far off the line.
        {{0, 0}, {3000, 0}, {-50, 20}},
        {{0, 0}, {3000, 0}, {3100, -7}},
        {{0, 0}, {3000, 0}, {1500, 900}},
        // An end between the samples, and a slanted line.
        {{0, 0}, {2997.3f, 0}, {2996, 1}},
        {{0, 0}, {2997.3f, 0}, {2992, -1}},
        {{10, 20}, {2010, 1520}, {1000, 790}},
        {{10, 20}, {2010, 1520}, {2100, 1500}},
        {{-700, 300}, {-700, -2700}, {-699, -1201.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point (" << c.point.x << ", " << c.point.y << ")");
        const CSpline line = Polyline({{c.from.x, c.from.y, S}, {c.to.x, c.to.y, S}});
        ASSERT_EQ(line.GetSegmentCount(), 1);
        int16_t expectedSegment = 0;
        double expectedT = FirstNearestSampleT(line, 0, c.point);
        const double expected =
            line.RefineNearestPos(&expectedSegment, &expectedT, c.point, 0, 0, 1.0);
        double t = -1.0;
        int16_t segment = -1;
        const double d = line.GetNearestPos(c.point, &t, &segment);
        EXPECT_EQ(std::bit_cast<uint64_t>(d), std::bit_cast<uint64_t>(expected));
        EXPECT_EQ(std::bit_cast<uint64_t>(t), std::bit_cast<uint64_t>(expectedT));
        EXPECT_EQ(segment, 0);
    }
}

TEST(SplineDistance, GetNearestPosOnLongStraightSides) {
    // A plate-sized rectangle: its sides are sampled only near the point's
    // projection, the rest is proven farther (or, far out, sampled in full).
    const CSpline plate =
        Polyline({{0, 0, S}, {3000, 0, S}, {3000, 2000, S}, {0, 2000, S}, {0, 0, S}});
    struct Case {
        CFloatVect point;
        int segment;
        CFloatVect foot;
    };
    const Case cases[] = {
        {CFloatVect(1234.5f, 3.0f), 0, CFloatVect(1234.5f, 0)},       // near the bottom
        {CFloatVect(1234.5f, -700.0f), 0, CFloatVect(1234.5f, 0)},    // far below it
        {CFloatVect(2990.0f, 1500.0f), 1, CFloatVect(3000, 1500)},    // near the right side
        {CFloatVect(-50.0f, 1000.0f), 3, CFloatVect(0, 1000)},        // outside the left side
        {CFloatVect(3500.0f, -400.0f), 1, CFloatVect(3000, 0)},       // beyond a corner
        {CFloatVect(1500.0f, 1000.0f), 0, CFloatVect(1500, 0)},       // tie bottom, top: first
        {CFloatVect(1000.0f, 1000.0f), 0, CFloatVect(1000, 0)},       // tie bottom, left, top
        {CFloatVect(1500.0f, -2.0e5f), 0, CFloatVect(1500, 0)},       // far below the plate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point (" << c.point.x << ", " << c.point.y << ")");
        double t = -1.0;
        int16_t segment = -1;
        const double d = plate.GetNearestPos(c.point, &t, &segment);
        ExpectValidPos(plate, CSplinePos(t, segment));
        const double exact = Dist(c.foot, c.point);
        EXPECT_EQ(segment, c.segment);
        EXPECT_NEAR(d, exact, exact < kNearBand ? kNearestTolerance : kFarNearestTolerance);
        EXPECT_NEAR(Dist(plate.GetPoint(t, segment), c.point), d, 1e-4 * (1.0 + d));
    }

    // A point that is no number finds nothing and stops.
    double t = -1.0;
    int16_t segment = -1;
    const double d = plate.GetNearestPos(CFloatVect(std::nan(""), 5.0), &t, &segment);
    EXPECT_FALSE(d < 0.0);
}

TEST(SplineDistance, GetNearestPosPrefersTheOutsideSideWithinOneUnit) {
    // A strip 0.5 wide seen from below: the bottom edge is nearer, but the
    // top edge is reached from inside the strip and so lies outside.
    const CSpline strip = Polyline({{0, 0, S}, {100, 0, S}, {100, 0.5, S}, {0, 0.5, S}, {0, 0, S}});
    const CFloatVect point(50, -5);
    double t;
    int16_t segment;
    EXPECT_NEAR(strip.GetNearestPos(point, &t, &segment), 5.0, 1e-5);
    EXPECT_EQ(segment, 0);
    EXPECT_NEAR(strip.GetNearestPos(point, &t, &segment, true, false, 0), 5.5, 1e-5);
    EXPECT_EQ(segment, 2);
    EXPECT_NEAR(t, 50.0, 1e-4);

    // More than 1.0 apart, the nearer one wins whatever its side.
    const CSpline wide = Polyline({{0, 0, S}, {100, 0, S}, {100, 3, S}, {0, 3, S}, {0, 0, S}});
    EXPECT_NEAR(wide.GetNearestPos(point, &t, &segment, true, false, 0), 5.0, 1e-5);
    EXPECT_EQ(segment, 0);
}

TEST(SplineDistance, ClampPosToInterval) {
    struct Case {
        const char* name;
        int segment;
        double t;
        int segA;
        double tA;
        int segB;
        double tB;
        bool wrapped;
        double expectedT;
    };
    for (const Case& c : {
             Case{"raised to A", 2, 1.0, 2, 5.0, 4, 3.0, false, 5.0},
             Case{"lowered to B", 4, 9.0, 2, 5.0, 4, 3.0, false, 3.0},
             Case{"inside", 3, 9.0, 2, 5.0, 4, 3.0, false, 9.0},
             Case{"one segment, both ends", 2, 9.0, 2, 5.0, 2, 7.0, false, 7.0},
             Case{"over the seam, found before it", 2, 1.0, 2, 5.0, 2, 3.0, false, 5.0},
             Case{"over the seam, found before it, not lowered", 2, 9.0, 2, 5.0, 2, 3.0, false,
                  9.0},
             Case{"over the seam, found after it", 2, 4.0, 2, 5.0, 2, 3.0, true, 3.0},
             Case{"over the seam, found after it, not raised", 2, 1.0, 2, 5.0, 2, 3.0, true, 1.0},
             Case{"other segment over the seam", 1, 9.0, 2, 5.0, 2, 3.0, true, 9.0},
         }) {
        SCOPED_TRACE(c.name);
        int16_t segment = int16_t(c.segment);
        double t = c.t;
        ClampPosToInterval(&segment, &t, c.segA, c.tA, c.segB, c.tB, c.wrapped);
        EXPECT_EQ(segment, c.segment);
        EXPECT_EQ(t, c.expectedT);
    }
}

TEST(SplineDistance, GetNearestPosBetweenStaysInItsInterval) {
    // Over the seam: the lower half of the left side and the left half of the
    // bottom.
    const CSpline square = Square();
    double t;
    int16_t segment;
    EXPECT_NEAR(square.GetNearestPosBetween(CFloatVect(-5, 20), &t, &segment, 3, 0, 50.0, 50.0),
                5.0, 1e-4);
    EXPECT_EQ(segment, 3);
    EXPECT_NEAR(t, 80.0, 1e-3);
    // The foot (80, 0) lies outside the interval: its end (50, 0) is nearest.
    EXPECT_NEAR(square.GetNearestPosBetween(CFloatVect(80, -10), &t, &segment, 3, 0, 50.0, 50.0),
                std::hypot(30.0, 10.0), 1e-4);
    EXPECT_EQ(segment, 0);
    EXPECT_NEAR(t, 50.0, 1e-9);
    // The same ends the other way round: the interval without the seam.
    EXPECT_NEAR(square.GetNearestPosBetween(CFloatVect(-5, 20), &t, &segment, 0, 3, 50.0, 50.0),
                std::hypot(5.0, 30.0), 1e-4);
    EXPECT_EQ(segment, 3);
    EXPECT_NEAR(t, 50.0, 1e-9);
    // A corner: both sides are refined on their own and the nearer wins.
    EXPECT_NEAR(square.GetNearestPosBetween(CFloatVect(110, 105), &t, &segment, 0, 3, 0.0, 100.0),
                std::hypot(10.0, 5.0), 1e-4);
    EXPECT_EQ(square.GetPoint(t, segment), CFloatVect(100, 100));

    // Random intervals of a loop: the position lies inside, and no sample of
    // the interval is nearer by more than the tolerance.
    const CSpline loop = Loop(20, 3, 70.0, 130.0);
    std::mt19937 gen(8);
    std::uniform_real_distribution<double> along(0.0, loop.GetLength());
    std::uniform_real_distribution<double> coordinate(-150.0, 150.0);
    std::uniform_real_distribution<double> offset(-kNearBand, kNearBand);
    for (int i = 0; i < 60; ++i) {
        const CSplinePos a = loop.GetPos(along(gen));
        const CSplinePos b = loop.GetPos(along(gen));
        const CFloatVect point = i % 2 == 0 ? NearPoint(loop, along(gen), offset(gen))
                                            : CFloatVect(coordinate(gen), coordinate(gen));
        SCOPED_TRACE(testing::Message() << "case " << i);
        const double d =
            loop.GetNearestPosBetween(point, &t, &segment, a.segment, b.segment, a.t, b.t);
        const CSplinePos found(t, segment);
        ExpectValidPos(loop, found);
        EXPECT_TRUE(loop.IsPosBetween(found, a, b));
        EXPECT_NEAR(Dist(loop.GetPointAtPos(found), point), d, 1e-4);
        const double dense = DenseMinDistance(DenseSamples(loop, a, b), point);
        EXPECT_LE(d, dense + AllowedExcess(dense));
    }

    // By lengths: out of order unless the order is kept.
    const double side = 100.0;
    double s;
    EXPECT_NEAR(square.GetNearestPosBetweenLengths(CFloatVect(-5, 20), &s, nullptr, 3.5 * side,
                                                   0.5 * side, true),
                5.0, 1e-4);
    EXPECT_NEAR(s, 3.8 * side, 1e-3);
    EXPECT_NEAR(square.GetNearestPosBetweenLengths(CFloatVect(-5, 20), &s, nullptr, 3.5 * side,
                                                   0.5 * side, false),
                std::hypot(5.0, 30.0), 1e-4);
    EXPECT_NEAR(s, 3.5 * side, 1e-3);
}

TEST(SplineDistance, FindNearPositionsListsEveryLocalMinimum) {
    // From the centre of an ellipse the distance has minima at both ends of
    // the minor axis.
    const CSpline ellipse = Ellipse(100.0, 50.0);
    CSPArray near;
    ellipse.FindNearPositions(CFloatVect(0, 0), near, 0, 0.0, -1, -1.0, 1.1);
    ASSERT_EQ(near.GetSize(), 2);
    EXPECT_VECT_NEAR(ellipse.GetPointAtPos(near.GetAt(0)), CFloatVect(0, 50), 0.5);
    EXPECT_VECT_NEAR(ellipse.GetPointAtPos(near.GetAt(1)), CFloatVect(0, -50), 0.5);

    // An interval over the seam from the left end of the major axis round to
    // the top finds only the bottom minimum; repeated calls agree exactly.
    const double quarter = ellipse.GetLength() / 4.0;
    const CSplinePos a = ellipse.GetPos(2.0 * quarter + 5.0);
    const CSplinePos b = ellipse.GetPos(quarter - 20.0);
    ellipse.FindNearPositions(CFloatVect(0, 0), near, a.segment, a.t, b.segment, b.t, 1.1);
    ASSERT_EQ(near.GetSize(), 2);
    EXPECT_VECT_NEAR(ellipse.GetPointAtPos(near.GetAt(0)), CFloatVect(0, -50), 0.5);
    // The interval ends before the top: its end is the second minimum.
    EXPECT_TRUE(near.GetAt(1).IsEqual(b)) << near.GetAt(1).t << " " << near.GetAt(1).segment;
    CSPArray again;
    ellipse.FindNearPositions(CFloatVect(0, 0), again, a.segment, a.t, b.segment, b.t, 1.1);
    ASSERT_EQ(again.GetSize(), near.GetSize());
    for (int i = 0; i < near.GetSize(); ++i) {
        EXPECT_EQ(again.GetAt(i).t, near.GetAt(i).t);
        EXPECT_EQ(again.GetAt(i).segment, near.GetAt(i).segment);
    }

    // A point on the curve (inside a segment, as minima are refined on the
    // segment of their sample) is its own minimum.
    const CFloatVect onCurve = ellipse.GetPoint(ellipse.GetSegmentLength(9) * 0.4, 9);
    ellipse.FindNearPositions(onCurve, near, 0, 0.0, -1, -1.0, 1.1);
    ASSERT_GE(near.GetSize(), 1);
    EXPECT_VECT_NEAR(ellipse.GetPointAtPos(near.GetAt(0)), onCurve, 0.1);

    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 50.0, 0.0, 1.0), 1);
    arc.FindNearPositions(CFloatVect(0, 0), near, 0, 0.0, -1, -1.0, 1.1);
    EXPECT_EQ(near.GetSize(), 0);
}

TEST(SplineDistance, FindNearPositionsOnStraightSides) {
    // From a point inside a rectangle the distance falls and rises along each
    // side; the minima listed lie on the feet of the perpendiculars and the
    // nearest side is among them.
    const CSpline plate =
        Polyline({{0, 0, S}, {3000, 0, S}, {3000, 2000, S}, {0, 2000, S}, {0, 0, S}});
    const CFloatVect feet[] = {CFloatVect(700, 0), CFloatVect(3000, 300), CFloatVect(700, 2000),
                               CFloatVect(0, 300)};
    CSPArray near;
    plate.FindNearPositions(CFloatVect(700, 300), near, 0, 0.0, -1, -1.0, 1.1);
    ASSERT_GE(near.GetSize(), 1);
    bool nearestListed = false;
    for (int i = 0; i < near.GetSize(); ++i) {
        const CSplinePos pos = near.GetAt(i);
        ASSERT_GE(pos.segment, 0);
        ASSERT_LT(pos.segment, 4);
        EXPECT_VECT_NEAR(plate.GetPointAtPos(pos), feet[pos.segment], 0.5);
        nearestListed = nearestListed || pos.segment == 3;
    }
    EXPECT_TRUE(nearestListed);

    // Far outside one corner the whole walk sees one valley only.
    plate.FindNearPositions(CFloatVect(-5000, -5000), near, 0, 0.0, -1, -1.0, 1.1);
    ASSERT_EQ(near.GetSize(), 1);
    EXPECT_VECT_NEAR(plate.GetPointAtPos(near.GetAt(0)), CFloatVect(0, 0), 0.5);
}

// FindNearPositions as a walk that measures every sample with the plain
// tracker: the lengths the query compares lazily, compared directly.
void NearPositionsEverySample(const CSpline& curve, const CFloatVect& point, int segA, double tA,
                              int segB, double tB, double factor, CSPArray& out) {
    const SplineInterval in = ClampInterval(curve, segA, tA, segB, tB);
    const auto refined = [&](const CSplinePos& pos, bool passedSeam) {
        int16_t segment = pos.segment;
        double t = pos.t;
        curve.RefineNearestPos(&segment, &t, point, segment, segment, 1.0);
        ClampPosToInterval(&segment, &t, in.segA, in.tA, in.segB, in.tB, in.wraps && passedSeam);
        return CSplinePos(t, segment);
    };
    const auto measure = [&](double t, int segment) {
        return (curve.GetPointInSegment(t, segment) - point).GetLength();
    };
    MinimumTracker tracker(factor);
    tracker.SetStart(in.Start());
    WalkInterval(
        curve, in, [](double length, bool, bool) { return std::min(length / 3.0, 10.0); },
        [&](double t, int segment, bool seam) {
            tracker.Sample(measure(t, segment), CSplinePos(t, segment), seam,
                           [&](const CSplinePos& pos, bool posSeam) {
                               out.Add(refined(pos, posSeam));
                           });
        });
    tracker.SampleLast(measure(in.tB, in.segB), in.End(), in.wraps);
    FinishMinima(curve, in, tracker, out, refined);
}

TEST(SplineDistance, FindNearPositionsMatchesAWalkOverEverySample) {
    // Long straight sides, where the rises after a minimum are passed by, a
    // rounded corner among them, a single line (whose wrapping interval
    // visits its segment twice) and an ellipse; points inside, outside, on
    // the sides and at corners.
    const CSpline plate =
        Polyline({{0, 0, S}, {3000, 0, S}, {3000, 2000, S}, {0, 2000, S}, {0, 0, S}});
    const CSpline rounded = Polyline(
        {{0, 0, S}, {2500, 0, S}, {2900, 100, C}, {3000, 500, S}, {3000, 2000, S}, {0, 0, S}});
    const CSpline line = Polyline({{0, 0, S}, {3000, 0, S}});
    const CSpline ellipse = Ellipse(800.0, 300.0);
    std::mt19937 random(148);
    std::uniform_real_distribution<double> coordinate(-500.0, 3500.0);
    std::vector<CFloatVect> points = {CFloatVect(700, 300),  CFloatVect(0, 208.473f),
                                      CFloatVect(3.8f, 2000), CFloatVect(3000, 0),
                                      CFloatVect(1500, 0),   CFloatVect(-5000, -5000)};
    for (int i = 0; i < 40; ++i) {
        points.emplace_back(float(coordinate(random)), float(coordinate(random)));
    }
    struct Interval {
        int segA;
        double tA;
        int segB;
        double tB;
    };
    const Interval intervals[] = {{0, -1.0, -1, -1.0}, {1, 700.0, 0, 2200.0}, {0, 2000.0, 0, 1000.0}};
    for (const CSpline* curve : {&plate, &rounded, &line, &ellipse}) {
        for (const CFloatVect& point : points) {
            for (const Interval& in : intervals) {
                for (double factor : {1.1, 1.5}) {
                    CSPArray near;
                    curve->FindNearPositions(point, near, in.segA, in.tA, in.segB, in.tB, factor);
                    CSPArray expected;
                    NearPositionsEverySample(*curve, point, in.segA, in.tA, in.segB, in.tB, factor,
                                             expected);
                    ASSERT_EQ(near.GetSize(), expected.GetSize())
                        << point.x << " " << point.y << " " << in.segA << " " << factor;
                    for (int i = 0; i < near.GetSize(); ++i) {
                        EXPECT_EQ(near.GetAt(i).t, expected.GetAt(i).t);
                        EXPECT_EQ(near.GetAt(i).segment, expected.GetAt(i).segment);
                    }
                }
            }
        }
    }
}

TEST(SplineDistance, GetFarthestPosInSegment) {
    const CSpline line = Polyline({{0, 0, S}, {100, 0, S}});
    double t = 0.0;
    EXPECT_DOUBLE_EQ(line.GetFarthestPosInSegment(&t, CFloatVect(30, 0), 0, 0.0, -1.0), 70.0);
    EXPECT_DOUBLE_EQ(t, 100.0);
    EXPECT_DOUBLE_EQ(line.GetFarthestPosInSegment(&t, CFloatVect(80, 0), 0, 0.0, 95.0), 80.0);
    EXPECT_DOUBLE_EQ(t, 0.0);
    // t0 beyond t1 measures only t1.
    EXPECT_DOUBLE_EQ(line.GetFarthestPosInSegment(&t, CFloatVect(0, 0), 0, 80.0, 30.0), 30.0);
    EXPECT_DOUBLE_EQ(t, 30.0);
    // A segment outside the curve.
    EXPECT_EQ(line.GetFarthestPosInSegment(&t, CFloatVect(0, 0), 1, 0.0, 1.0), 10000000000.0);
    EXPECT_EQ(t, -1.0);
    EXPECT_EQ(line.GetFarthestPosInSegment(&t, CFloatVect(0, 0), -1, 0.0, 1.0), 10000000000.0);
}

TEST(SplineDistance, PeaksAndValleysOfTheDistanceToALine) {
    // Two bumps of heights 30 and 20 above the x axis.
    const CSpline wave = Polyline({{0, 0, C}, {25, 30, C}, {50, 0, C}, {75, 20, C}, {100, 0, C}});
    const CFloatVect a(0, 0);
    const CFloatVect b(100, 0);
    const CSplinePos start(0.0, 0);
    const CSplinePos end = wave.GetEndPos();
    CSPArray peaks;
    wave.FindDistancePeaks(peaks, CFloatLine(a, b), start, end, 1.1);
    ASSERT_EQ(peaks.GetSize(), 2);
    EXPECT_LT(wave.GetPointAtPos(peaks.GetAt(0)).x, 50.0);
    EXPECT_GT(wave.GetPointAtPos(peaks.GetAt(1)).x, 50.0);

    // The largest peak against dense sampling (peaks are coarse samples).
    double highest = 0.0;
    for (double s = 0.0; s <= wave.GetLength(); s += 0.05) {
        highest = std::max(highest, double(std::fabs(wave.GetPoint(s, -1).y)));
    }
    CSplinePos pos;
    const double d = wave.GetMaxDistanceFromLine(a, b, start, end, &pos);
    // Peaks are the highest coarse samples (at most 10 apart), not refined.
    EXPECT_LE(d, highest + 1e-3);
    EXPECT_GT(d, highest - 2.0);
    EXPECT_GT(highest, 29.0);
    EXPECT_NEAR(std::fabs(wave.GetPointAtPos(pos).y), d, 1e-4);

    // A dip towards a line it does not cross.
    const CSpline dip = Polyline({{0, 20, C}, {50, 5, C}, {100, 20, C}});
    CSplinePos valley;
    EXPECT_NEAR(
        dip.GetMinDistanceFromLine(a, b, CSplinePos(0.0, 0), dip.GetEndPos(), &valley, false), 5.0,
        0.2);
    EXPECT_NEAR(dip.GetPointAtPos(valley).x, 50.0, 5.0);
    EXPECT_NEAR(dip.GetMinDistanceFromLineBetweenLengths(a, b, -1.0, -1.0, &valley, false), 5.0,
                0.2);

    // A crossing is a valley of distance 0; with toSegment only when the
    // segment reaches it.
    const CFloatVect low(0, 10);
    EXPECT_NEAR(dip.GetMinDistanceFromLine(low, CFloatVect(100, 10), CSplinePos(0.0, 0),
                                           dip.GetEndPos(), &valley, false),
                0.0, 1e-3);
    EXPECT_NEAR(dip.GetPointAtPos(valley).y, 10.0, 1e-3);
    EXPECT_GT(dip.GetMinDistanceFromLine(low, CFloatVect(5, 10), CSplinePos(0.0, 0),
                                         dip.GetEndPos(), &valley, true),
              1.0);

    // No valley at all: -1 and no position.
    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 50.0, 0.0, 1.0), 1);
    EXPECT_EQ(arc.GetMinDistanceFromLine(a, b, start, start, &valley, false), -1.0);
    EXPECT_EQ(valley.segment, -1);
    EXPECT_EQ(arc.GetMaxDistanceFromLine(a, b, start, start, &pos), 0.0);
    EXPECT_EQ(pos.segment, -1);
}

TEST(SplineDistance, GetMinDistanceOfTwoCurves) {
    CSpline left;
    CSpline right;
    ASSERT_EQ(left.CreateArcPolyline(CFloatVect(0, 0), 50.0, 0.0, 0.0), 1);
    ASSERT_EQ(right.CreateArcPolyline(CFloatVect(130, 10), 50.0, 0.0, 0.0), 1);
    int16_t segA;
    int16_t segB;
    double tA;
    double tB;
    const double d = left.GetMinDistance(right, &segA, &segB, &tA, &tB);
    // Against dense sampling of both curves.
    std::vector<CFloatVect> rightPoints;
    for (double s = 0.0; s < right.GetLength(); s += 0.2) {
        rightPoints.push_back(right.GetPoint(s, -1));
    }
    double dense = 1e9;
    for (double s = 0.0; s < left.GetLength(); s += 0.2) {
        const CFloatVect p = left.GetPoint(s, -1);
        for (const CFloatVect& q : rightPoints) {
            dense = std::min(dense, Dist(p, q));
        }
    }
    EXPECT_LE(d, dense + kNearestTolerance);
    EXPECT_GE(d, dense - kNearestTolerance);
    EXPECT_NEAR(Dist(left.GetPoint(tA, segA), right.GetPoint(tB, segB)), d, 1e-4);

    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 50.0, 0.0, 1.0), 1);
    segA = 5;
    tA = 5.0;
    EXPECT_EQ(left.GetMinDistance(arc, &segA, nullptr, &tA, nullptr), 0.0);
    EXPECT_EQ(segA, 0);
    EXPECT_EQ(tA, 0.0);
}

TEST(SplineDistance, FindPosAtDistanceFromPoint) {
    const CSpline line = Polyline({{0, 0, S}, {200, 0, S}});
    double s = 10.0;
    EXPECT_FALSE(line.FindPosAtDistanceFromPoint(&s, CFloatVect(0, 0), 30.0, 0));
    EXPECT_EQ(s, 10.0);
    EXPECT_TRUE(line.FindPosAtDistanceFromPoint(&s, CFloatVect(0, 0), 5.0, 0));

    s = 10.0;
    ASSERT_TRUE(line.FindPosAtDistanceFromPoint(&s, CFloatVect(0, 0), 30.0, 1));
    EXPECT_GE(s, 30.0);
    EXPECT_LT(s, 30.5);
    // Backwards on an open curve the start is as far as it gets.
    s = 10.0;
    EXPECT_FALSE(line.FindPosAtDistanceFromPoint(&s, CFloatVect(0, 0), 30.0, -1));

    // On a closed curve the search wraps over the seam.
    const CSpline square = Square();
    s = 10.0;
    ASSERT_TRUE(square.FindPosAtDistanceFromPoint(&s, CFloatVect(10, 0), 30.0, -1));
    EXPECT_GE(Dist(square.GetPoint(s, -1), CFloatVect(10, 0)), 30.0);
    EXPECT_GT(s, 300.0);
}

TEST(SplineDistance, ClearEndsFromPoints) {
    const CSpline line = Polyline({{0, 0, S}, {200, 0, S}});
    double from = 0.0;
    double to = 200.0;
    EXPECT_TRUE(line.ClearEndsFromPoints(&from, &to, CFloatVect(0, 0), CFloatVect(200, 0), false,
                                         false, 30.0, 1, false));
    EXPECT_EQ(from, 0.0);
    EXPECT_EQ(to, 200.0);

    ASSERT_TRUE(line.ClearEndsFromPoints(&from, &to, CFloatVect(0, 0), CFloatVect(200, 0), true,
                                         true, 30.0, 1, false));
    EXPECT_NEAR(from, 30.0, 0.5);
    EXPECT_NEAR(to, 170.0, 0.5);
    EXPECT_GE(Dist(line.GetPoint(from, -1), CFloatVect(0, 0)), 30.0);
    EXPECT_GE(Dist(line.GetPoint(to, -1), CFloatVect(200, 0)), 30.0);

    // Ends that cross on a straight line leave a middle too near: false and
    // unchanged, or with allowEmpty the crossed ends.
    from = 80.0;
    to = 120.0;
    EXPECT_FALSE(line.ClearEndsFromPoints(&from, &to, CFloatVect(90, 0), CFloatVect(110, 0), true,
                                          true, 30.0, 1, false));
    EXPECT_EQ(from, 80.0);
    EXPECT_EQ(to, 120.0);
    ASSERT_TRUE(line.ClearEndsFromPoints(&from, &to, CFloatVect(90, 0), CFloatVect(110, 0), true,
                                         true, 30.0, 1, true));
    EXPECT_NEAR(from, 120.0, 1e-3);
    EXPECT_NEAR(to, 80.0, 1e-3);

    // Both ends of a V-shaped stretch are near the points but its bottom is
    // not: the interval shrinks to its middle.
    CSFloatVectArray zigzag;
    for (int i = 0; i < 7; ++i) {
        zigzag.Add(CSFloatVect(10.0 * i, (i % 2) * 40.0, S));
    }
    CSpline curve;
    ASSERT_EQ(curve.Create(zigzag, 0, -1, -1), 1);
    from = 155.0;
    to = 178.0;
    const CFloatVect pointA(33, 33);
    const CFloatVect pointB(37, 34);
    ASSERT_TRUE(curve.ClearEndsFromPoints(&from, &to, pointA, pointB, true, true, 31.0, 1, false));
    EXPECT_DOUBLE_EQ(from, 166.5);
    EXPECT_DOUBLE_EQ(to, 166.5);
    EXPECT_GE(Dist(curve.GetPoint(from, -1), pointA), 31.0);
    EXPECT_GT(Dist(curve.GetPoint(from, -1), pointB), 31.0);
}

TEST(SplineDistance, TrimAtCurveMovesTheNearerEnd) {
    // This curve: the vertical line x = cut.
    const auto vertical = [](double x) {
        return Polyline({{float(x), -100, S}, {float(x), 100, S}});
    };
    struct Case {
        const char* name;
        double cut;
        std::vector<CSFloatVect> nodes;
        int result;
        std::vector<CSFloatVect> expected;
    };
    for (const Case& c : {
             Case{"crossing near the start",
                  50.0,
                  {{0, 0, S}, {40, 0, S}, {80, 0, S}, {120, 0, 9}},
                  1,
                  {{50, 0, S}, {80, 0, S}, {120, 0, 9}}},
             Case{"crossing near the end",
                  90.0,
                  {{0, 0, S}, {40, 0, S}, {80, 0, S}, {120, 0, 9}},
                  0,
                  {{0, 0, S}, {40, 0, S}, {80, 0, S}, {90, 0, 9}}},
             Case{"end extended to the curve",
                  50.0,
                  {{0, 0, S}, {30, 0, 9}},
                  0,
                  {{0, 0, S}, {50, 0, 9}}},
             Case{"start extended to the curve",
                  50.0,
                  {{60, 0, S}, {100, 0, 9}},
                  1,
                  {{50, 0, S}, {100, 0, 9}}},
             Case{"too far to extend", 250.0, {{0, 0, S}, {30, 0, 9}}, -1, {{0, 0, S}, {30, 0, 9}}},
         }) {
        SCOPED_TRACE(c.name);
        const CSpline cut = vertical(c.cut);
        CSFloatVectArray nodes = MakePoints(c.nodes);
        CSpline other;
        ASSERT_EQ(other.Create(nodes, 0, -1, -1), 1);
        CSplinePos pos(-1.0, -1);
        EXPECT_EQ(cut.TrimAtCurve(other, nodes, &pos), c.result);
        const CSFloatVectArray expected = MakePoints(c.expected);
        ASSERT_EQ(nodes.GetSize(), expected.GetSize());
        for (int i = 0; i < nodes.GetSize(); ++i) {
            EXPECT_VECT_NEAR(nodes.GetAt(i), expected.GetAt(i), 1e-3) << i;
            EXPECT_EQ(nodes.GetAt(i).kind, expected.GetAt(i).kind) << i;
        }
        if (c.result >= 0) {
            EXPECT_VECT_NEAR(cut.GetPointAtPos(pos), CFloatVect(c.cut, 0), 1e-3);
        }
    }

    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 50.0, 0.0, 1.0), 1);
    CSFloatVectArray nodes = MakePoints({{0, 0, S}, {30, 0, S}});
    CSpline other;
    ASSERT_EQ(other.Create(nodes, 0, -1, -1), 1);
    EXPECT_EQ(arc.TrimAtCurve(other, nodes, nullptr), 0);
    EXPECT_EQ(nodes.GetSize(), 2);
}

// The coarse sampling once stepped by 10 units along a segment of 3e38,
// where from about 1e17 on the steps no longer move: it never ended. A
// stretch takes at most a million samples, so these end in well under a
// second even under the sanitizers.
TEST(SplineDistance, SamplingAHugeSegmentEnds) {
    const CSpline curve = Polyline({{0, 0, S}, {3e38f, 0, S}});
    const CFloatVect point(1e37, 5.0);
    double t = -1.0;
    int16_t segment = -1;
    EXPECT_TRUE(std::isfinite(curve.GetNearestPos(point, &t, &segment)));
    EXPECT_EQ(segment, 0);
    EXPECT_TRUE(t >= 0.0 && t <= curve.GetLength());
    EXPECT_TRUE(std::isfinite(curve.GetNearestPosBetween(point, &t, &segment, 0, 0, 0.0, 1e38)));
    double farthest = -1.0;
    EXPECT_TRUE(std::isfinite(curve.GetFarthestPosInSegment(&farthest, point, 0, 0.0, 3e38)));
    EXPECT_GE(farthest, 0.0);
}

namespace {

// The largest distance as a caller of GetNearestPositionsBetween folds it.
double FoldedLargest(const CSpline& curve, const std::vector<CFloatVect>& points,
                     const CSplinePos& a, const CSplinePos& b) {
    std::vector<double> distances(points.size());
    curve.GetNearestPositionsBetween(points.data(), int(points.size()), distances.data(), nullptr,
                                     nullptr, a.segment, b.segment, a.t, b.t);
    double largest = 0.0;
    for (const double d : distances) {
        largest = std::max(largest, d);
    }
    return largest;
}

// A closed curve of count curve points on a circle, as the fill plates' holes.
CSpline Circle(double radius, int count) {
    CSFloatVectArray points;
    for (int k = 0; k < count; ++k) {
        const double a = 2.0 * kPi * k / count;
        points.Add(CSFloatVect(radius * std::cos(a), radius * std::sin(a), k == 0 ? C | CL : C));
    }
    points.Add(points.GetAt(0));
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

// A closed outline of straight sides and curved stretches with corners
// between them.
CSpline MixedOutline() {
    CSpline curve;
    EXPECT_EQ(curve.Create(MakePoints({{0, 0, S | CL},
                                       {80, 0, S},
                                       {100, 20, C},
                                       {110, 50, C},
                                       {100, 80, S},
                                       {60, 90, S | PointKind::Corner},
                                       {30, 60, C},
                                       {10, 40, C},
                                       {0, 0, S}}),
                           0, -1, -1),
              1);
    return curve;
}

}  // namespace

TEST(SplineDistance, LargestNearestDistanceIsTheLargestOfTheNearestDistances) {
    struct Case {
        const char* name;
        CSpline curve;
    };
    Case cases[] = {{"hole of 72 curve points", Circle(120.0, 72)},
                    {"small hole", Circle(15.0, 12)},
                    {"random loop", Loop(20, 5, 40.0, 130.0)},
                    {"ellipse", Ellipse(200.0, 30.0)},
                    {"straight sides and corners", MixedOutline()},
                    {"square", Square()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSpline& curve = c.curve;
        std::mt19937 gen(17);
        std::uniform_real_distribution<double> along(0.0, curve.GetLength());
        std::uniform_real_distribution<double> reach(1.0, 60.0);
        std::uniform_real_distribution<double> offset(-kNearBand, kNearBand);
        std::uniform_real_distribution<double> coordinate(-250.0, 250.0);
        for (int i = 0; i < 400; ++i) {
            SCOPED_TRACE(testing::Message() << "case " << i);
            // Mostly the running stitch's question: the points at a half,
            // three quarters and a quarter of a chord, over an interval short
            // or long, forward or over the seam.
            const double from = along(gen);
            const double to = i % 5 == 0 ? along(gen) : curve.AddLength(from, reach(gen));
            const CSplinePos a = curve.GetPos(from);
            const CSplinePos b = curve.GetPos(to);
            const CFloatVect p = curve.GetPoint(from, -1);
            const CFloatVect q = curve.GetPoint(to, -1);
            std::vector<CFloatVect> points;
            for (const double f : {0.5, 0.75, 0.25}) {
                points.emplace_back(p.x + (double(q.x) - p.x) * f, p.y + (double(q.y) - p.y) * f);
            }
            if (i % 7 == 0) {
                points.push_back(NearPoint(curve, along(gen), offset(gen)));
                points.emplace_back(coordinate(gen), coordinate(gen));
            }
            if (i % 11 == 0) {
                std::swap(points[0], points[2]);
            }
            EXPECT_EQ(curve.GetLargestNearestDistanceBetween(points.data(), int(points.size()),
                                                             a.segment, b.segment, a.t, b.t),
                      FoldedLargest(curve, points, a, b));
        }
    }
}

TEST(SplineDistance, LargestNearestDistanceWithAMemoIsTheSame) {
    // The running stitch's tries: one end stays, the other is pulled back
    // towards it by half the deviation found, walking with the curve (the
    // fixed end is A) or against it (the fixed end is B). Now and then the
    // moving end jumps out again, the memo moves to another curve, or a
    // query brings more points than one group.
    const CSpline circle = Circle(120.0, 72);
    const CSpline small = Circle(15.0, 12);
    const CSpline loop = Loop(20, 5, 40.0, 130.0);
    const CSpline ellipse = Ellipse(200.0, 30.0);
    const CSpline mixed = MixedOutline();
    const CSpline square = Square();
    const CSpline* curves[] = {&circle, &small, &loop, &ellipse, &mixed, &square};
    std::mt19937 gen(29);
    std::uniform_real_distribution<double> reach(2.0, 60.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CSplineSampleMemo memo;
    for (int stitch = 0; stitch < 600; ++stitch) {
        const CSpline& curve = *curves[size_t(stitch) % std::size(curves)];
        SCOPED_TRACE(testing::Message() << "stitch " << stitch);
        const bool forward = stitch % 2 == 0;
        const double length = reach(gen);
        const double from = std::max(0.0, unit(gen) * curve.GetLength() - length);
        double to =
            forward ? std::min(from + length, curve.GetLength()) : std::max(0.0, from - length);
        const CFloatVect p = curve.GetPoint(from, -1);
        const CSplinePos fixed = curve.GetPos(from);
        for (int tries = 0; tries < 40; ++tries) {
            const CFloatVect q = curve.GetPoint(to, -1);
            std::vector<CFloatVect> points;
            for (const double f : {0.5, 0.75, 0.25}) {
                points.emplace_back(p.x + (double(q.x) - p.x) * f, p.y + (double(q.y) - p.y) * f);
            }
            if (tries % 13 == 12) {
                points.emplace_back(q.x + 3.0f, q.y - 2.0f);
                points.emplace_back(p.x - 1.0f, p.y + 4.0f);
            }
            const CSplinePos moving = curve.GetPos(to);
            const CSplinePos a = forward ? fixed : moving;
            const CSplinePos b = forward ? moving : fixed;
            const double plain = curve.GetLargestNearestDistanceBetween(
                points.data(), int(points.size()), a.segment, b.segment, a.t, b.t);
            const double remembered = curve.GetLargestNearestDistanceBetween(
                points.data(), int(points.size()), a.segment, b.segment, a.t, b.t, &memo, forward);
            ASSERT_EQ(std::bit_cast<uint64_t>(remembered), std::bit_cast<uint64_t>(plain))
                << "try " << tries;
            const double back = tries % 17 == 16 ? -3.0 : std::max(plain, 0.05) * 0.5;
            to += forward ? -back : back;
            if (forward ? to <= from : to >= from) {
                break;
            }
        }
    }
}

TEST(SplineDistance, LargestNearestDistanceWithAMemoIsTheSameWithTheMovingEndOnNodes) {
    // The memo keeps the moving segment's start node, its tangent and the
    // stretches of its fixed samples; the moving end is set on nodes, just
    // past them and on thirds of its segment, so that the walk over the
    // moving segment starts on a kept node and ends on B itself.
    const CSpline circle = Circle(120.0, 24);
    const CSpline loop = Loop(12, 3, 40.0, 130.0);
    for (const CSpline* curve : {&circle, &loop}) {
        for (const bool forward : {true, false}) {
            SCOPED_TRACE(testing::Message() << (curve == &circle ? "circle" : "loop")
                                            << (forward ? " forward" : " backward"));
            const int fixedSegment = 3;
            const double from = curve->GetLengthAt(0.4 * curve->GetSegmentLength(fixedSegment),
                                                   fixedSegment);
            const CFloatVect p = curve->GetPoint(from, -1);
            const CSplinePos fixed = curve->GetPos(from);
            CSplineSampleMemo memo;
            // Moving ends from far to near, each on or near a node of the
            // stretch, as the pull-back brings them.
            std::vector<double> ends;
            for (int k = 4; k >= 1; --k) {
                const int node = forward ? fixedSegment + k : fixedSegment + 1 - k;
                const double nodeLength = curve->GetLengthAt(0.0, node);
                const double segment = curve->GetSegmentLength(forward ? node : node - 1);
                const double g = forward ? 1.0 : -1.0;
                for (const double offset : {segment * 2.0 / 3.0, segment / 3.0, 1e-9, 0.0}) {
                    ends.push_back(nodeLength + g * offset);
                }
            }
            for (const double to : ends) {
                if (forward ? to <= from : to >= from) {
                    continue;
                }
                const CFloatVect q = curve->GetPoint(to, -1);
                CFloatVect points[3];
                const double fractions[] = {0.5, 0.75, 0.25};
                for (int i = 0; i < 3; ++i) {
                    points[i] = CFloatVect(p.x + (double(q.x) - p.x) * fractions[i],
                                           p.y + (double(q.y) - p.y) * fractions[i]);
                }
                const CSplinePos moving = curve->GetPos(to);
                const CSplinePos a = forward ? fixed : moving;
                const CSplinePos b = forward ? moving : fixed;
                const double plain = curve->GetLargestNearestDistanceBetween(
                    points, 3, a.segment, b.segment, a.t, b.t);
                const double remembered = curve->GetLargestNearestDistanceBetween(
                    points, 3, a.segment, b.segment, a.t, b.t, &memo, forward);
                ASSERT_EQ(std::bit_cast<uint64_t>(remembered), std::bit_cast<uint64_t>(plain))
                    << "end " << to;
                ASSERT_GT(plain, 0.0) << "end " << to;
            }
        }
    }
}

TEST(SplineDistance, LargestNearestDistanceEdgeCases) {
    const CSpline circle = Circle(120.0, 72);
    const CSplinePos a = circle.GetPos(10.0);
    const CSplinePos b = circle.GetPos(50.0);
    const double nan = std::nan("");
    struct Case {
        const char* name;
        std::vector<CFloatVect> points;
    };
    const Case cases[] = {
        {"a point that is not finite", {CFloatVect(nan, 0.0), CFloatVect(110.0, 20.0)}},
        {"one point", {CFloatVect(119.0, 20.0)}},
        {"equal points", {CFloatVect(119.0, 20.0), CFloatVect(119.0, 20.0)}},
        {"far away", {CFloatVect(5000.0, 0.0), CFloatVect(0.0, 0.0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(circle.GetLargestNearestDistanceBetween(c.points.data(), int(c.points.size()),
                                                          a.segment, b.segment, a.t, b.t),
                  FoldedLargest(circle, c.points, a, b));
    }
    // No points, and curves without segments, give 0.
    EXPECT_EQ(circle.GetLargestNearestDistanceBetween(nullptr, 0, a.segment, b.segment, a.t, b.t),
              0.0);
    const CSpline empty;
    const CFloatVect point(1.0, 2.0);
    EXPECT_EQ(empty.GetLargestNearestDistanceBetween(&point, 1, 0, 0, 0.0, 0.0), 0.0);
}

TEST(SplineDistance, SplineUnitTangentIsEinheitBitForBit) {
    std::mt19937 gen(23);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_int_distribution<int> exponent(-60, 60);
    std::vector<CFloatVect> raws = {CFloatVect(0.0, 0.0),    CFloatVect(3.0, 4.0),
                                    CFloatVect(0.0, -2.5),   CFloatVect(1e-30, 0.0),
                                    CFloatVect(3e38, 3e38),  CFloatVect(1e-40, 1e-40),
                                    CFloatVect(1.0, 1e-20)};
    for (int i = 0; i < 20000; ++i) {
        raws.emplace_back(std::ldexp(unit(gen), exponent(gen)),
                          std::ldexp(unit(gen), i % 3 == 0 ? exponent(gen) : 0));
    }
    for (const CFloatVect& raw : raws) {
        const CFloatVect expected = Einheit(raw);
        const CFloatVect unitTangent = SplineUnitTangent(raw);
        ASSERT_EQ(std::memcmp(&unitTangent, &expected, sizeof expected), 0)
            << raw.x << ", " << raw.y;
    }
}

namespace {

// The points a running stitch measures its chord by: a half, three quarters
// and a quarter of the way from a to b, each moved off the chord by offset
// along its normal.
std::vector<CFloatVect> ChordPoints(const CFloatVect& a, const CFloatVect& b, double offset) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double length = std::hypot(dx, dy);
    const double nx = length > 0.0 ? -dy / length * offset : 0.0;
    const double ny = length > 0.0 ? dx / length * offset : 0.0;
    std::vector<CFloatVect> points;
    for (const double f : {0.5, 0.75, 0.25}) {
        points.emplace_back(a.x + dx * f + nx, a.y + dy * f + ny);
    }
    return points;
}

}  // namespace

TEST(SplineDistance, LargestNearestDistanceWithinIsClaimedOnlyWhereTheQueryAgrees) {
    // Straight sides of all sizes, near and far from the origin, in every
    // direction; pieces of them with chord points on the line or off it. A
    // claim must hold for the query itself, and the plain chord along a side
    // is claimed.
    std::mt19937 gen(31);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double offsets[] = {0.0, 0.001, 0.03, 0.08, 0.2, 0.6, 3.0};
    int claimed = 0;
    for (int i = 0; i < 3000; ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        const double scale = std::pow(10.0, 1.0 + 3.0 * unit(gen));
        const double x0 = (unit(gen) - 0.5) * 2.0 * scale;
        const double y0 = (unit(gen) - 0.5) * 2.0 * scale;
        const double angle = i % 5 == 0 ? 0.5 * kPi * (i % 4) : 2.0 * kPi * unit(gen);
        const double side = 0.5 + unit(gen) * scale;
        const CSpline curve = Polyline(
            {{float(x0), float(y0), S},
             {float(x0 + side * std::cos(angle)), float(y0 + side * std::sin(angle)), S},
             {float(x0 + side * std::cos(angle) - side), float(y0 + side * std::sin(angle)), S}});
        const double length = curve.GetSegmentLength(0);
        double tA = unit(gen) * length;
        double tB = unit(gen) * length;
        if (i % 7 == 0) {
            tA = 0.0;
            tB = length;
        }
        if (tA > tB) {
            std::swap(tA, tB);
        }
        const double offset = offsets[size_t(i) % std::size(offsets)];
        const std::vector<CFloatVect> points =
            ChordPoints(curve.GetPoint(tA, 0), curve.GetPoint(tB, 0), offset);
        const double limit = i % 3 == 0 ? 0.05 : 0.5;
        if (IsLargestNearestDistanceWithin(curve, points.data(), int(points.size()), 0, 0, tA, tB,
                                           limit)) {
            ++claimed;
            EXPECT_LE(curve.GetLargestNearestDistanceBetween(points.data(), int(points.size()), 0,
                                                             0, tA, tB),
                      limit);
            // Within the piece the memo changes nothing.
            CSplineSampleMemo memo;
            EXPECT_LE(curve.GetLargestNearestDistanceBetween(points.data(), int(points.size()), 0,
                                                             0, tA, tB, &memo, true),
                      limit);
        }
    }
    EXPECT_GT(claimed, 500);

    // A side of the square, walked along its chord, is claimed; nothing is
    // claimed off one straight segment, for an empty or turned interval, or
    // where a foot lies too near the interval's end.
    const CSpline square = Square();
    const CSpline circle = Circle(120.0, 72);
    const std::vector<CFloatVect> side =
        ChordPoints(square.GetPoint(10.0, 0), square.GetPoint(70.0, 0), 0.0);
    EXPECT_TRUE(IsLargestNearestDistanceWithin(square, side.data(), 3, 0, 0, 10.0, 70.0, 0.5));
    const std::vector<CFloatVect> corner =
        ChordPoints(square.GetPoint(90.0, 0), square.GetPoint(10.0, 1), 0.0);
    const std::vector<CFloatVect> arc =
        ChordPoints(circle.GetPoint(1.0, 0), circle.GetPoint(9.0, 0), 0.0);
    const std::vector<CFloatVect> tight =
        ChordPoints(square.GetPoint(10.0, 0), square.GetPoint(10.001, 0), 0.0);
    struct Case {
        const char* name;
        const CSpline* curve;
        const std::vector<CFloatVect>* points;
        int segA;
        int segB;
        double tA;
        double tB;
        int count;
    };
    const Case unclaimed[] = {
        {"over a corner", &square, &corner, 0, 1, 90.0, 10.0, 3},
        {"along a curved segment", &circle, &arc, 0, 0, 1.0, 9.0, 3},
        {"an empty interval", &square, &side, 0, 0, 40.0, 40.0, 3},
        {"a turned interval", &square, &side, 0, 0, 70.0, 10.0, 3},
        {"beyond the segment", &square, &side, 0, 0, 10.0, 170.0, 3},
        {"feet at the ends", &square, &tight, 0, 0, 10.0, 10.001, 3},
        {"no points", &square, &side, 0, 0, 10.0, 70.0, 0},
    };
    for (const Case& c : unclaimed) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(IsLargestNearestDistanceWithin(*c.curve, c.points->data(), c.count, c.segA,
                                                    c.segB, c.tA, c.tB, 0.5));
    }
}
