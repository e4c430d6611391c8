// Queries of built curves: points and tangents at distances, positions and
// their conversions, moves and comparisons on closed curves, distances along
// the curve, node kinds, corner turns, boxes and the rebuilding edits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <random>
#include <vector>

#include "GeometryAsserts.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "PointLists.h"

namespace {

// Short names keep the node lists below readable. The values are flags joined with |, so one node
// can be straight and a corner at once (S | K).
constexpr uint16_t S = PointKind::Straight;
constexpr uint16_t C = PointKind::Curved;
constexpr uint16_t CL = PointKind::Closed;
constexpr uint16_t K = PointKind::Corner;
constexpr double kPi = 3.14159265358979323846;

// Straight, then a curved run, then straight again; the node at (30, 10) is
// a corner.
CSpline MixedCurve() {
    // Five nodes make four segments, numbered 0 to 3. Segment 0 is 10 long and lies on the x axis,
    // and the curve starts at the origin; several tests below count on both.
    CSpline curve;
    curve.Create(MakePoints({{0, 0, S}, {10, 0, C}, {20, 10, C}, {30, 10, S | K}, {40, 30, S}}), 0,
                 -1, -1);
    return curve;
}

// A closed periodic loop of curve points.
CSpline Loop(int nodes, unsigned seed) {
    // The seed makes each test use the same loop on every run. Angles grow evenly and only the
    // radius varies, between 80 and 120, so the loop goes once around the origin.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> wobble(80.0, 120.0);
    CSFloatVectArray points;
    for (int k = 0; k < nodes; ++k) {
        const double a = 2.0 * kPi * k / nodes;
        const double r = wobble(gen);
        points.Add(CSFloatVect(r * std::cos(a), r * std::sin(a), k == 0 ? C | CL : C));
    }
    // The first node is added again as the last, so the loop closes and has as many segments as
    // `nodes`: Loop(16, 2) has segments 0 to 15.
    points.Add(points.GetAt(0));
    CSpline curve;
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns a curve.
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

// The position of a distance found by walking the segments from the start.
CSplinePos WalkToLength(const CSpline& curve, double s) {
    // Plain summing serves as the reference for the lookup in the curve. It needs at least one
    // segment, as the fallback at the end reads segment n - 1.
    double accumulated = 0.0;
    const int n = curve.GetSegmentCount();
    for (int k = 0; k < n; ++k) {
        const double before = accumulated;
        accumulated += curve.GetSegmentLength(k);
        // With >= a distance that falls on a node belongs to the end of the earlier segment. For
        // segments 10 and 12 long, s = 10 gives t = 10 in segment 0, not t = 0 in segment 1.
        if (accumulated >= s) {
            return CSplinePos(s - before, k);
        }
    }
    return CSplinePos(curve.GetSegmentLength(n - 1), n - 1);
}

void ExpectValidPos(const CSpline& curve, const CSplinePos& pos) {
    // The segment is checked with ASSERT so that a bad index leaves this helper before it is used
    // to ask for a length. Both ends count as valid: t may be 0 or the full segment length.
    ASSERT_GE(pos.segment, 0);
    ASSERT_LT(pos.segment, curve.GetSegmentCount());
    EXPECT_GE(pos.t, 0.0);
    EXPECT_LE(pos.t, curve.GetSegmentLength(pos.segment));
}

}  // namespace

TEST(SplineEval, PointsBeyondTheEndsAndInsideSegments) {
    const CSpline curve = MixedCurve();
    ASSERT_EQ(curve.GetSegmentCount(), 4);
    const CFloatVect end(40, 30);
    // Segment -1 means that the first argument is a distance from the start of the whole curve;
    // with a real segment number it is a distance inside that segment.
    EXPECT_VECT_NEAR(curve.GetPoint(curve.GetLength() + 5.0, -1), end, 1e-4);
    // Before the start the first cubic (here straight) continues backwards.
    EXPECT_VECT_NEAR(curve.GetPoint(-5.0, -1), CFloatVect(-5, 0), 1e-5);
    // An explicit segment clamps t; a segment beyond the count is the end.
    EXPECT_VECT_NEAR(curve.GetPoint(-5.0, 2), CFloatVect(20, 10), 1e-5);
    EXPECT_VECT_NEAR(curve.GetPoint(99.0, 2), CFloatVect(30, 10), 1e-5);
    EXPECT_VECT_NEAR(curve.GetPoint(0.0, 9), end, 1e-4);
    EXPECT_VECT_NEAR(curve.GetPointAtPos(curve.GetEndPos()), end, 1e-4);

    // A curved first segment is extended along its cubic, not held at the start.
    CSpline bent;
    ASSERT_EQ(bent.Create(MakePoints({{0, 0, C}, {10, 10, C}, {20, 0, C}}), 0, -1, -1), 1);
    const CFloatVect before = bent.GetPoint(-5.0, -1);
    // The cubic's parameter is not exact arc length outside the segment, so only a lower bound is
    // asked for 5 units. A point held at the start would give 0.
    EXPECT_GT(std::hypot(before.x, before.y), 4.0);
    // The curve starts at the origin, so the point is also its offset from the start. A negative
    // dot product with the start tangent means it lies behind the start.
    EXPECT_LT(before.Dot(bent.GetTangent(0.0, 0)), 0.0);

    // Neighbouring segments meet; a curve next to straight segments is tangent.
    for (int k = 0; k + 1 < curve.GetSegmentCount(); ++k) {
        EXPECT_VECT_NEAR(curve.GetPoint(curve.GetSegmentLength(k), k), curve.GetPoint(0.0, k + 1),
                         1e-4);
    }
    // Position (0, 1) is the node between segments 0 and 1. The tangent before it comes from the
    // straight segment, the next one from the curved segment, and both point along x.
    EXPECT_VECT_NEAR(curve.GetTangentBeforePos(CSplinePos(0.0, 1)), CFloatVect(1, 0), 1e-6);
    EXPECT_VECT_NEAR(curve.GetTangent(0.0, 1), CFloatVect(1, 0), 1e-6);
}

TEST(SplineEval, SplitLengthMatchesTheWalkAlongTheSegments) {
    const CSpline curve = MixedCurve();
    const double l0 = curve.GetSegmentLength(0);
    const double total = curve.GetLength();
    struct Case {
        const char* name;
        double s;
        double t;
        int segment;
    };
    // A node distance stays with the earlier segment, distances outside the curve are held at its
    // ends, and NaN goes to the start.
    for (const Case& c :
         {Case{"exactly on node 1", l0, l0, 0}, Case{"start", 0.0, 0.0, 0},
          Case{"negative", -3.0, 0.0, 0}, Case{"total", total, curve.GetSegmentLength(3), 3},
          Case{"beyond", total + 5, curve.GetSegmentLength(3), 3},
          Case{"NaN", std::numeric_limits<double>::quiet_NaN(), 0.0, 0}}) {
        SCOPED_TRACE(c.name);
        // No case expects -7, so a call that leaves the segment unwritten fails.
        int16_t segment = -7;
        EXPECT_DOUBLE_EQ(curve.SplitLength(c.s, segment), c.t);
        EXPECT_EQ(segment, c.segment);
    }

    // On a long curve the lookup gives exactly what the walk gives.
    const CSpline loop = Loop(2000, 11);
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> along(0.0, loop.GetLength());
    for (int i = 0; i < 2000; ++i) {
        // The last round replaces the random distance by exactly half the length.
        const double s = i < 2000 - 1 ? along(gen) : loop.GetLength() * 0.5;
        const CSplinePos expected = WalkToLength(loop, s);
        const CSplinePos pos = loop.GetPos(s);
        // The comparison is exact on purpose. The lookup has to use the same partial sums as the
        // walk, since a sum rounded differently could choose the neighbouring segment when s is
        // close to a node.
        ASSERT_EQ(pos.segment, expected.segment) << s;
        ASSERT_EQ(pos.t, expected.t) << s;
        EXPECT_VECT_NEAR(loop.GetPoint(s, -1), loop.GetPointAtPos(expected), 0.0);
        EXPECT_NEAR(loop.GetLengthAtPos(pos), s, 1e-9);
    }
    // Every node distance lands on the end of the earlier segment.
    for (int k = 0; k + 1 < loop.GetSegmentCount(); ++k) {
        const double s = loop.GetLengthAt(0.0, k + 1);
        EXPECT_EQ(loop.GetPos(s).segment, WalkToLength(loop, s).segment);
    }
}

// A walk passes its last segment as a hint: whatever the hint, the point is
// GetPoint's to the bit and the segment the one SplitLength names.
TEST(SplineEval, PointAlongIgnoresItsHintForTheResult) {
    const CSpline curve = MixedCurve();
    const int n = curve.GetSegmentCount();
    // Values outside the curve, both zeros and NaN come first; the loop below adds the distances
    // around each node.
    std::vector<double> lengths = {-1e16, -3.0, -0.0, 0.0, curve.GetLength(),
                                   curve.GetLength() + 5.0,
                                   std::numeric_limits<double>::quiet_NaN()};
    // k runs up to n so that the end of the curve is tried as well as the nodes. Each node
    // distance is joined by its nearest double on either side, where a one-bit error would change
    // the segment; 0.5 further on lies inside the next segment.
    for (int k = 0; k <= n; ++k) {
        const double node = curve.GetLengthAt(0.0, k);
        lengths.insert(lengths.end(), {std::nextafter(node, -1e9), node, std::nextafter(node, 1e9),
                                       node + 0.5});
    }
    for (const double s : lengths) {
        int16_t split;
        curve.SplitLength(s, split);
        const CFloatVect expected = curve.GetPoint(s, -1);
        // Hints from -1 to n + 1 cover every real segment and values out of range on both sides.
        for (int hint = -1; hint <= n + 1; ++hint) {
            SCOPED_TRACE(testing::Message() << "s " << s << " hint " << hint);
            // The variable goes in as the hint and comes back as the segment found, so it is set
            // again for each call.
            int segment = hint;
            const CFloatVect p = curve.GetPointAlong(s, segment);
            // EXPECT_EQ fails when both sides are NaN, so this also requires an ordinary number
            // for the NaN distance.
            EXPECT_EQ(p.x, expected.x);
            EXPECT_EQ(p.y, expected.y);
            EXPECT_EQ(segment, split);
        }
    }
}

TEST(SplineEval, LengthsOfSegmentRanges) {
    const CSpline curve = MixedCurve();
    const double l1 = curve.GetSegmentLength(1);
    const double l2 = curve.GetSegmentLength(2);
    // Both segments named are included and their order does not matter.
    EXPECT_DOUBLE_EQ(curve.GetLengthBetween(1, 2), l1 + l2);
    EXPECT_DOUBLE_EQ(curve.GetLengthBetween(2, 1), l1 + l2);
    // The two ends of the range are treated differently: a negative first segment gives 0, while a
    // last segment beyond the count is cut back to the real last one.
    EXPECT_DOUBLE_EQ(curve.GetLengthBetween(-1, 2), 0.0);
    EXPECT_DOUBLE_EQ(curve.GetLengthBetween(0, 99), curve.GetLength());
    EXPECT_DOUBLE_EQ(curve.GetLengthAt(2.0, 1), curve.GetSegmentLength(0) + 2.0);
    // Here t is a fraction of the segment, not a distance: 0.5 in segment 1 means half of l1.
    EXPECT_DOUBLE_EQ(curve.GetLengthAtRelPos(CSplinePos(0.5, 1)),
                     curve.GetSegmentLength(0) + 0.5 * l1);
    EXPECT_DOUBLE_EQ(curve.GetSegmentLength(99), curve.GetSegmentLength(3));
}

TEST(SplineEval, PointKinds) {
    const CSpline curve = MixedCurve();
    const double l0 = curve.GetSegmentLength(0);
    const double l2 = curve.GetSegmentLength(2);
    // Within a small distance of a node the kind is that of the node, even when asked from the
    // segment before it. Farther inside, the segment's start node decides, without its corner bit.
    EXPECT_EQ(curve.GetPointKind(l0 + 0.005, -1), C) << "just after node 1";
    EXPECT_EQ(curve.GetPointKind(l2 - 0.005, 2), S | K) << "just before node 3";
    EXPECT_EQ(curve.GetPointKind(0.005, 3), S | K) << "just after the corner";
    EXPECT_EQ(curve.GetPointKind(5.0, 3), S) << "inside: the corner bit is cleared";
    // Segments outside the curve answer 9, and so does the end of the last segment of this open
    // curve, two checks below.
    EXPECT_EQ(curve.GetPointKind(0.0, 4), 9);
    EXPECT_EQ(curve.GetPointKind(0.0, -2), 9);
    EXPECT_EQ(curve.GetSegmentEndKind(CSplinePos(1.0, 3)), 9);
    EXPECT_EQ(curve.GetSegmentEndKind(CSplinePos(1.0, 2)), S | K);
    EXPECT_EQ(curve.GetSegmentStartKind(CSplinePos(1.0, 1)), C);

    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 10.0, 0.0, 1.0), 1);
    EXPECT_EQ(arc.GetPointKind(3.0, -1), 6);
}

TEST(SplineEval, MovesOnAClosedCurveWrap) {
    const CSpline loop = Loop(40, 3);
    const double total = loop.GetLength();
    // The third value is the tag. Moves carry it along unchanged, which is checked for each random
    // step below.
    const CSplinePos start(1.5, 7, 42);
    for (double ds : {total, -total, 3 * total}) {
        const CSplinePos moved = loop.MovePos(start, ds);
        EXPECT_TRUE(moved.IsEqual(start)) << ds << ": " << moved.t << " " << moved.segment;
    }
    std::mt19937 gen(9);
    std::uniform_real_distribution<double> step(-2.5 * total, 2.5 * total);
    const double s0 = loop.GetLengthAtPos(start);
    for (int i = 0; i < 200; ++i) {
        const double ds = step(gen);
        const CSplinePos moved = loop.MovePos(start, ds);
        ExpectValidPos(loop, moved);
        EXPECT_EQ(moved.tag, 42);
        // fmod keeps the sign of its first argument, so one call can give a negative result.
        // Adding a turn and reducing again brings it into range: with total 600, -700 becomes
        // -100, then 500.
        const double expected = std::fmod(std::fmod(s0 + ds, total) + total, total);
        const double got = loop.GetLengthAtPos(moved);
        // Near the seam two close positions can have distances such as 0 and almost total. Taking
        // the smaller of the difference and its complement measures the gap around the loop.
        EXPECT_NEAR(std::min(std::fabs(got - expected), total - std::fabs(got - expected)), 0.0,
                    1e-6);

        CSplinePos by = start;
        // MovePosBy changes its argument in place. It gets the step reduced to less than one turn,
        // which leads to the same place as the full step.
        loop.MovePosBy(by, std::fmod(ds, total));
        // One point on a node has two names, the end of one segment and the start of the next, so
        // a zero distance along the curve is accepted besides equal positions.
        EXPECT_TRUE(by.IsEqual(CSplinePos(moved.t, moved.segment)) ||
                    std::fabs(loop.GetShortestDistanceBetweenPos(by, moved)) < 1e-6);
    }
    // Far-off and invalid moves end, on the curve.
    for (double ds : {1e12, -1e12, 1e300, -1e300}) {
        ExpectValidPos(loop, loop.MovePos(start, ds));
        CSplinePos by = start;
        loop.MovePosBy(by, ds);
        ExpectValidPos(loop, by);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN step leaves the position where it was. The two moves after it start from segments out
    // of range and still have to land on the curve.
    EXPECT_TRUE(loop.MovePos(start, nan).IsEqual(start));
    ExpectValidPos(loop, loop.MovePos(CSplinePos(0.0, loop.GetSegmentCount()), 1.0));
    ExpectValidPos(loop, loop.MovePos(CSplinePos(0.0, -3), -1.0));
}

TEST(SplineEval, WrappingLengths) {
    struct Case {
        const char* name;
        double x;
        double p;
        double expected;
    };
    // The result takes the sign of the period: 1090 is three turns of 360 plus 10, while 10 with
    // period -360 becomes -350. A period of 0 returns the value as it is.
    for (const Case& c :
         {Case{"inside", 350, 360, 350}, Case{"below", -10, 360, 350}, Case{"above", 370, 360, 10},
          Case{"several turns", 1090, 360, 10}, Case{"negative period", 10, -360, -350},
          Case{"negative period below", -370, -360, -10}, Case{"no period", 77, 0, 77}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(WrapPeriodic(c.x, c.p), c.expected, 1e-9);
    }
    for (double x : {1e300, -1e300, 1e17, -123456789.0}) {
        const double w = WrapPeriodic(x, 360.0);
        EXPECT_GE(w, 0.0) << x;
        // The upper bound is included because adding the period to a tiny negative remainder can
        // round to the period itself.
        EXPECT_LE(w, 360.0) << x;
    }
    EXPECT_TRUE(std::isnan(WrapPeriodic(std::numeric_limits<double>::quiet_NaN(), 360.0)));

    const CSpline loop = Loop(12, 1);
    const double total = loop.GetLength();
    EXPECT_NEAR(loop.AddLength(total - 1.0, 3.0), 2.0, 1e-9);
    EXPECT_NEAR(loop.AddLength(1.0, -3.0), total - 2.0, 1e-9);
    EXPECT_VECT_NEAR(loop.GetPointWrapped(total + 2.0), loop.GetPoint(2.0, -1), 1e-3);
    EXPECT_TRUE(IsFinite(loop.GetPointWrapped(1e300)));
    EXPECT_NEAR(loop.GetMidLength(10.0, 30.0), 20.0, 1e-12);
    // From total - 10 forward to 30 is 40 long across the seam. Half of that from the first point
    // is total + 10, which wraps to 10; a plain average would land on the far side of the loop.
    EXPECT_NEAR(loop.GetMidLength(total - 10.0, 30.0), 10.0, 1e-9) << "over the seam";
    EXPECT_NEAR(loop.GetMidLength(total - 30.0, 10.0), total - 10.0, 1e-9);
    const CSplinePos a = loop.GetPos(total - 10.0);
    const CSplinePos b = loop.GetPos(30.0);
    EXPECT_NEAR(loop.GetLengthAtPos(loop.GetMidPos(a, b)), 10.0, 1e-9);
    // Backwards from total - 10 to 30 is total - 40 long. Half of it, total / 2 - 20, taken off
    // the start leaves total / 2 + 10.
    EXPECT_NEAR(loop.GetLengthAtPos(loop.GetMidPosDirected(a, b, -1)), total / 2 + 10.0, 1e-9);
}

TEST(SplineEval, DistancesAlongTheCurve) {
    const CSpline loop = Loop(30, 4);
    const double total = loop.GetLength();
    const CSplinePos a(2.0, 5);
    // Equal positions are 0 apart going forwards but a full turn apart going backwards. The two
    // directions thus still add up to the total, as they do for the random pairs below.
    EXPECT_DOUBLE_EQ(loop.GetDistanceBetweenPos(a, a, 1), 0.0);
    EXPECT_NEAR(loop.GetDistanceBetweenPos(a, a, -1), total, 1e-9);

    std::mt19937 gen(21);
    std::uniform_real_distribution<double> along(0.0, total);
    for (int i = 0; i < 100; ++i) {
        const double sa = along(gen);
        const double sb = along(gen);
        const CSplinePos pa = loop.GetPos(sa);
        const CSplinePos pb = loop.GetPos(sb);
        const double forward = loop.GetDistanceBetweenPos(pa, pb, 1);
        const double backward = loop.GetDistanceBetweenPos(pa, pb, -1);
        EXPECT_NEAR(forward + backward, total, 1e-9);
        EXPECT_NEAR(backward, loop.GetDistanceBetweenPos(pb, pa, 1), 1e-9);
        // The position form agrees with the distance form.
        EXPECT_NEAR(forward, loop.GetDistanceBetween(sa, sb, 1), 1e-9);
        EXPECT_NEAR(backward, loop.GetDistanceBetween(sa, sb, -1), 1e-9);
        EXPECT_NEAR(loop.GetShortestDistanceBetweenPos(pa, pb), std::min(forward, backward), 1e-9);
        EXPECT_NEAR(loop.GetShortestDistancePosLength(pa, sb), std::min(forward, backward), 1e-9);
        EXPECT_NEAR(loop.GetShortestDistanceLengthPos(sa, pb), std::min(forward, backward), 1e-9);
    }
    // This form with t values gives 0 for a segment out of range, unlike the two-argument form,
    // which cuts segment 99 back to the last one.
    EXPECT_EQ(loop.GetLengthBetween(0, 99, 1.0, 1.0, 1), 0.0) << "segment out of range";
}

// The way between two positions adds the whole segments between them one by
// one in the order of the walk, over the seam too: the sums must come out
// bit for bit as that walk gives them, for every pair of segments, either
// way round, and the shorter way as the shorter of the two.
TEST(SplineEval, DistancesAddTheSegmentsInWalkOrder) {
    const CSpline loop = Loop(30, 4);
    const int n = loop.GetSegmentCount();
    ASSERT_GT(n, 3);
    // The reference walk adds the rest of the first segment, then the whole segments between, then
    // the part of the last one. Exact comparison makes the order of these additions part of the
    // expected result.
    auto walk = [&](int segA, double tA, int segB, double tB, int direction) {
        if (direction > 0) {
            // Only when b is not behind a in the same segment does the way stay inside it.
            // Otherwise the loop below starts at the next segment and passes all the others before
            // it comes back to segB.
            if (segA == segB && tA <= tB) {
                return tB - tA;
            }
            double sum = std::fabs(loop.GetSegmentLength(segA) - tA);
            for (int k = loop.NextSegment(segA); k != segB; k = loop.NextSegment(k)) {
                sum += loop.GetSegmentLength(k);
            }
            return sum + tB;
        }
        // The test is strict here, so equal positions go once around backwards, while the forward
        // case gives 0 for them.
        if (segA == segB && tA > tB) {
            return tA - tB;
        }
        // Going backwards the way leaves segA through its start, so tA itself is the first part.
        // It enters segB from its end, which leaves length minus tB.
        double sum = tA;
        for (int k = loop.PrevSegment(segA); k != segB; k = loop.PrevSegment(k)) {
            sum += loop.GetSegmentLength(k);
        }
        // Evaluated from left to right: the whole length is added first, then tB is taken off.
        // Grouping the last two terms could change the final bit.
        return sum + loop.GetSegmentLength(segB) - tB;
    };
    for (int segA = 0; segA < n; ++segA) {
        for (int segB = 0; segB < n; ++segB) {
            const double la = loop.GetSegmentLength(segA);
            const double lb = loop.GetSegmentLength(segB);
            // 0.0 and 1.0 put positions on nodes, where zero-length parts enter the sum. Within
            // one segment the pairs give b ahead of a, behind it and level with it.
            for (const double fa : {0.0, 0.3, 1.0}) {
                for (const double fb : {0.0, 0.6, 1.0}) {
                    const CSplinePos a(fa * la, int16_t(segA));
                    const CSplinePos b(fb * lb, int16_t(segB));
                    const double forward = walk(segA, a.t, segB, b.t, 1);
                    const double backward = walk(segA, a.t, segB, b.t, -1);
                    EXPECT_EQ(loop.GetDistanceBetweenPos(a, b, 1), forward) << segA << " " << segB;
                    EXPECT_EQ(loop.GetDistanceBetweenPos(a, b, -1), backward)
                        << segA << " " << segB;
                    EXPECT_EQ(loop.GetShortestDistanceBetweenPos(a, b), std::min(forward, backward))
                        << segA << " " << segB;
                }
            }
        }
    }
}

TEST(SplineEval, ComparisonsOnAClosedCurve) {
    const CSpline loop = Loop(20, 8);
    const double total = loop.GetLength();
    // An interval over the seam reaches 1 beyond the end.
    EXPECT_TRUE(loop.IsLengthBetween(total + 0.5, total - 10.0, 10.0));
    EXPECT_FALSE(loop.IsLengthBetween(total + 1.5, total - 10.0, 10.0));
    EXPECT_TRUE(loop.IsLengthBetween(5.0, total - 10.0, 10.0));
    EXPECT_FALSE(loop.IsLengthBetween(50.0, total - 10.0, 10.0));
    // When the first bound is below the second the interval does not cross the seam; with the
    // bounds the other way round, as above, it does.
    EXPECT_TRUE(loop.IsLengthBetween(50.0, 10.0, 60.0));
    // Backwards from 60 to 10 passes 50. Forwards from 60 the way runs over the seam to 10 and
    // misses it.
    EXPECT_TRUE(loop.IsLengthBetweenDirected(50.0, 60.0, 10.0, -1));
    EXPECT_FALSE(loop.IsLengthBetweenDirected(50.0, 60.0, 10.0, 1));

    const CSplinePos from(3.0, 4);
    const CSplinePos to(1.0, 9);
    EXPECT_TRUE(loop.IsPosBetween(CSplinePos(0.5, 6), from, to));
    EXPECT_FALSE(loop.IsPosBetween(CSplinePos(0.5, 12), from, to));
    EXPECT_TRUE(loop.IsPosBetween(CSplinePos(0.5, 12), to, from)) << "over the seam";
    // With both bounds equal the interval is a single point, and only the slack of 0.01 lets
    // another position in: 3.005 passes, 3.02 does not.
    EXPECT_TRUE(loop.IsPosBetween(CSplinePos(3.005, 4), from, from)) << "within 0.01";
    EXPECT_FALSE(loop.IsPosBetween(CSplinePos(3.02, 4), from, from));
    EXPECT_FALSE(loop.IsPosBetween(CSplinePos(0.5, -1), from, to));
    // On a closed curve (0, count) is the start.
    const CSplinePos end(0.0, loop.GetSegmentCount());
    EXPECT_TRUE(loop.IsPosBetween(end, CSplinePos(0.0, 0), CSplinePos(1.0, 0)));
    // Going backwards from segment 4 the way crosses the seam and comes down through segment 12 to
    // segment 9.
    EXPECT_TRUE(loop.IsPosBetweenDirected(CSplinePos(0.5, 12), from, to, -1));
    // Direction 0 is neither way round, so the answer is false even for a position that the
    // undirected test above accepts.
    EXPECT_FALSE(loop.IsPosBetweenDirected(CSplinePos(0.5, 6), from, to, 0));
}

TEST(SplineEval, TangentsAndCornerTurns) {
    struct Case {
        const char* name;
        CFloatVect third;
        int16_t turn;
        double angle;
    };
    // The first leg runs along +x to (10, 0) and the third point sets the second leg. Turns
    // towards +y give -1 and towards -y give 1; a reversal counts as 1. The angle is the size of
    // the turn, without a sign.
    for (const Case& c :
         {Case{"straight on", CFloatVect(20, 0), 0, 0.0},
          Case{"reversal", CFloatVect(0, 0), 1, 180}, Case{"left", CFloatVect(10, 10), -1, 90},
          Case{"right", CFloatVect(10, -10), 1, 90}}) {
        SCOPED_TRACE(c.name);
        CSpline curve;
        ASSERT_EQ(
            curve.Create(MakePoints({{0, 0, S}, {10, 0, S}, {c.third.x, c.third.y, S}}), 0, -1, -1),
            1);
        EXPECT_EQ(curve.GetCornerTurn(1, 0.01), c.turn);
        EXPECT_NEAR(curve.GetCornerAngle(1), c.angle, 1e-9);
        const CFloatVect out = c.third - CFloatVect(10, 0);
        EXPECT_VECT_NEAR(curve.GetTangentBefore(10.0), CFloatVect(1, 0), 1e-6);
        EXPECT_VECT_NEAR(curve.GetTangentAfter(10.0), out / out.GetLength(), 1e-6);
        EXPECT_VECT_NEAR(curve.GetTangentBeforePos(CSplinePos(0.0, 1)), CFloatVect(1, 0), 1e-6);
        // A position 0.05 before the node already takes the tangent of the next segment, while one
        // 1.0 before it, as below, still has its own segment's.
        EXPECT_VECT_NEAR(curve.GetTangentAfterPos(CSplinePos(9.95, 0)), out / out.GetLength(),
                         1e-6);
        EXPECT_VECT_NEAR(curve.GetTangentAfterPos(CSplinePos(9.0, 0)), CFloatVect(1, 0), 1e-6);
    }
    // The tangent at the seam of a closed curve looks across it.
    const CSpline loop = Loop(16, 2);
    // The argument is a node number: the segment that ends at node 0 is the last one, 15. In the
    // same way node 16 is node 0 again, so its start tangent is that of segment 0.
    EXPECT_VECT_NEAR(loop.GetSegmentEndTangent(0), loop.GetTangent(loop.GetSegmentLength(15), 15),
                     0.0);
    EXPECT_VECT_NEAR(loop.GetSegmentStartTangent(16), loop.GetTangent(0.0, 0), 0.0);
    EXPECT_VECT_NEAR(loop.GetTangentWrapped(loop.GetLength() + 1.0), loop.GetTangent(1.0, -1),
                     1e-4);
    EXPECT_EQ(loop.GetCornerTurn(16, 0.01), 0) << "outside the nodes";

    // Curvature: 1 / r on an arc, and close to it on the arc built from cubics.
    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 40.0, 0.0, kPi), 1);
    EXPECT_DOUBLE_EQ(arc.GetCurvatureAtPos(CSplinePos(3.0, 0)), 1.0 / 40);
    CSpline circle;
    ASSERT_EQ(circle.CreateArcPolyline(CFloatVect(0, 0), 40.0, 0.0, 0.0), 1);
    // The circle runs clockwise (towards decreasing angles).
    EXPECT_NEAR(circle.GetCurvature(circle.GetLength() / 3, -1), -1.0 / 40, 0.002);
}

TEST(SplineEval, ChordLengths) {
    CSpline square;
    ASSERT_EQ(square.Create(MakePoints({{0, 0, S}, {10, 0, S}, {10, 10, S}, {0, 10, S}, {0, 0, S}}),
                            0, -1, -1),
              1);
    EXPECT_NEAR(square.GetChordLength(1, 2.0, 7.0, 4), 5.0, 1e-5);
    EXPECT_NEAR(square.GetChordLength(1, 2.0, -1.0, 4), 8.0, 1e-5) << "negative t1: to the end";
    // A range that runs backwards has no chord within one segment. Segment 4 is beyond the four
    // sides, numbered 0 to 3, and gives 0 as well.
    EXPECT_EQ(square.GetChordLength(1, 7.0, 2.0, 4), 0.0);
    EXPECT_EQ(square.GetChordLength(4, 0.0, 1.0, 4), 0.0);
    // Zero and negative step counts still measure the whole side, and on a straight side the
    // number of steps makes no difference to the length.
    for (int steps : {0, -5, 1, 32767}) {
        EXPECT_NEAR(square.GetChordLength(2, 0.0, 10.0, steps), 10.0, 1e-4) << steps;
    }
    EXPECT_NEAR(square.GetChordLength(2, -1e300, 10.0, 8), 10.0, 1e-4);
    // 8 left on side 0, the whole of side 1 and 3 on side 2 make 21.
    EXPECT_NEAR(square.GetChordLengthBetween(CSplinePos(2.0, 0), CSplinePos(3.0, 2), 4), 21.0,
                1e-4);
    // 5 left on side 2, three whole sides and 3 on side 2 again make 38.
    EXPECT_NEAR(square.GetChordLengthBetween(CSplinePos(5.0, 2), CSplinePos(3.0, 2), 4), 38.0, 1e-4)
        << "behind in the same segment: once around";

    // Sampled chords of a curve approach the curve from below.
    const CSpline loop = Loop(8, 6);
    double previous = 0.0;
    // Each count is a multiple of the one before, so with even steps the finer chord keeps the
    // coarser one's points. Extra points between them can only lengthen it; 1e-6 allows for
    // rounding.
    for (int steps : {1, 2, 8, 64}) {
        const double chord = loop.GetChordLength(3, 0.0, loop.GetSegmentLength(3), steps);
        EXPECT_GE(chord, previous - 1e-6);
        previous = chord;
    }
    EXPECT_GE(previous, loop.GetSegmentLength(3) - 1e-4);
}

TEST(SplineEval, BoundingRects) {
    CSpline line;
    ASSERT_EQ(line.CreateLine(CFloatVect(0, 0), CFloatVect(10, 0)), 1);
    // A box without height is widened by 1 on both sides, so y = 0 gives -1 to 1. The vertical
    // line below gets the same in x; a single point, without either extent, is not widened.
    RECT box = line.GetBoundingRect(-1, -1);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, -1);
    EXPECT_EQ(box.right, 10);
    EXPECT_EQ(box.bottom, 1);
    ASSERT_EQ(line.CreateLine(CFloatVect(3, 0), CFloatVect(3, 10)), 1);
    box = line.GetBoundingRect(-1, -1);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.right, 4);
    ASSERT_EQ(line.CreateLine(CFloatVect(3, 3), CFloatVect(3, 3)), 1);
    box = line.GetBoundingRect(-1, -1);
    EXPECT_EQ(box.left, 3);
    EXPECT_EQ(box.right, 3);
    EXPECT_EQ(box.top, 3);
    EXPECT_EQ(box.bottom, 3);

    // The boxes hold every point of the curve (to within the sampling).
    const CSpline loop = Loop(10, 7);
    const RECT whole = loop.GetBoundingRect(-1, -1);
    const CFloatRect exact = loop.GetFloatBoundingRect(-1, -1);
    for (double s = 0.0; s < loop.GetLength(); s += 0.25) {
        const CFloatVect p = loop.GetPoint(s, -1);
        EXPECT_TRUE(exact.PtInRect(p.x, p.y, 0.01)) << s;
        // The whole-number box may round an edge by up to half a unit, so 0.51 is that half plus
        // the 0.01 allowed for the exact box.
        EXPECT_TRUE(p.x >= whole.left - 0.51 && p.x <= whole.right + 0.51) << s;
        EXPECT_TRUE(p.y >= whole.top - 0.51 && p.y <= whole.bottom + 0.51) << s;
    }
    // A range of segments: only their points.
    const CFloatRect part = loop.GetFloatBoundingRect(2, 3);
    const CFloatVect inside = loop.GetPoint(loop.GetSegmentLength(2) / 2, 2);
    EXPECT_TRUE(part.PtInRect(inside.x, inside.y, 0.01));
    // Segment 6 lies across the loop from segments 2 and 3, below the x axis while they are above
    // it.
    const CFloatVect outside = loop.GetPoint(1.0, 6);
    EXPECT_FALSE(part.PtInRect(outside.x, outside.y, 0.01));

    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(5, 5), 2.0, 0.0, 1.0), 1);
    box = arc.GetBoundingRect(-1, -1);
    // The box is that of the full circle, centre 5 and radius 2, not of the piece from angle 0 to
    // 1, which stays to the right of x = 6.
    EXPECT_EQ(box.left, 3);
    EXPECT_EQ(box.bottom, 7);
}

TEST(SplineEval, ExtendAndTrimRebuildTheCurve) {
    CSpline line;
    ASSERT_EQ(line.CreateLine(CFloatVect(0, 0), CFloatVect(10, 0)), 1);
    // The flag picks the end: true adds a segment before the start, so the old start becomes node
    // 1 and turns up below as a straight corner node.
    line.ExtendEnd(true, 5.0);
    EXPECT_EQ(line.GetSegmentCount(), 2);
    EXPECT_VECT_NEAR(line.GetPoint(0.0, -1), CFloatVect(-5, 0), 1e-5);
    EXPECT_EQ(line.GetPointKind(0.0, 1), S | K);
    line.ExtendEnd(false, 3.0);
    EXPECT_VECT_NEAR(line.GetPoint(line.GetLength(), -1), CFloatVect(13, 0), 1e-5);
    EXPECT_NEAR(line.GetLength(), 18.0, 1e-5);

    // The curved part keeps its shape: its old end was a natural end already.
    CSpline bent;
    ASSERT_EQ(bent.Create(MakePoints({{0, 0, C}, {10, 10, C}, {20, 0, C}}), 0, -1, -1), 1);
    // The old length limits the comparison below to the part that existed before the extension.
    const double length = bent.GetLength();
    const CFloatVect endTangent = bent.GetTangentAtPos(bent.GetEndPos());
    CSpline extended;
    CSFloatVectArray nodes;
    // A second curve is built from the same nodes, so that `bent` stays unextended as the
    // reference.
    bent.GetPoints(nodes);
    ASSERT_EQ(extended.Create(nodes, 0, -1, -1), 1);
    extended.ExtendEnd(false, 4.0);
    for (double s = 0.0; s <= length; s += 1.0) {
        EXPECT_VECT_NEAR(extended.GetPoint(s, -1), bent.GetPoint(s, -1), 1e-4);
    }
    // The new piece runs straight on from (20, 0) along the end tangent. Dividing by the tangent's
    // length makes the offset exactly 4 whatever length the tangent has.
    EXPECT_VECT_NEAR(extended.GetPoint(extended.GetLength(), -1),
                     CFloatVect(20, 0) + endTangent * (4.0 / endTangent.GetLength()), 1e-4);

    // Trimming cuts the shorter end at the position.
    CSFloatVectArray straight = MakePoints({{0, 0, S}, {10, 0, S}, {20, 0, S}, {30, 0, S}});
    CSpline trimmed(straight, false);
    // Position 5 in segment 0 has 5 before it and 25 after it, so the start is cut and 1 is
    // returned.
    EXPECT_EQ(trimmed.TrimShorterEnd(straight, 0, 5.0), 1);
    EXPECT_VECT_NEAR(trimmed.GetPoint(0.0, -1), CFloatVect(5, 0), 1e-5);
    EXPECT_NEAR(trimmed.GetLength(), 25.0, 1e-5);
    // Position 5 in segment 2 is closer to the end, so this cut is there and returns 2. The length
    // of 20 below counts both cuts, 30 - 5 - 5: the second call works on the nodes already
    // trimmed.
    EXPECT_EQ(trimmed.TrimShorterEnd(straight, 2, 5.0), 2);
    EXPECT_VECT_NEAR(trimmed.GetPoint(trimmed.GetLength(), -1), CFloatVect(25, 0), 1e-5);
    EXPECT_NEAR(trimmed.GetLength(), 20.0, 1e-5);

    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 5.0, 0.0, 1.0), 1);
    // Arcs are not trimmed, which the result 0 reports, and extending one leaves it an arc.
    EXPECT_EQ(arc.TrimShorterEnd(straight, 0, 1.0), 0);
    arc.ExtendEnd(true, 3.0);
    EXPECT_TRUE(arc.IsArc());
}

TEST(SplineEval, EmptyCurvesAndWildArgumentsStayFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    CSpline empty;
    int16_t segment = -1;
    // Without segments there is nothing to clamp to, so the distance comes back unchanged, with
    // segment 0. MovePos below likewise just adds, 1 + 3 = 4, without wrapping.
    EXPECT_EQ(empty.SplitLength(5.0, segment), 5.0);
    EXPECT_EQ(segment, 0);
    EXPECT_VECT_NEAR(empty.GetPoint(1.0, -1), CFloatVect(0, 0), 0.0);
    EXPECT_VECT_NEAR(empty.GetTangentBefore(1.0), CFloatVect(0, 0), 0.0);
    EXPECT_VECT_NEAR(empty.GetSegmentEndTangent(0), CFloatVect(0, 0), 0.0);
    EXPECT_EQ(empty.GetCurvature(1.0, -1), 0.0);
    EXPECT_EQ(empty.GetPointKind(1.0, -1), 9);
    EXPECT_FALSE(empty.IsClosed(1.0));
    EXPECT_EQ(empty.GetCornerTurn(0, 0.1), 0);
    EXPECT_EQ(empty.GetLengthBetween(0, 3), 0.0);
    EXPECT_EQ(empty.GetChordLengthBetween(CSplinePos(), CSplinePos(), 4), 0.0);
    EXPECT_EQ(empty.GetBoundingRect(-1, -1).right, 0);
    EXPECT_TRUE(empty.GetFloatBoundingRect(-1, -1).IsNull());
    EXPECT_EQ(empty.MovePos(CSplinePos(1.0, 0), 3.0).t, 4.0);
    CSFloatVectArray nodes;
    empty.GetPoints(nodes);
    // Even an empty curve hands out one node, of kind 0, so callers cannot take a non-empty list
    // as a sign of a usable curve.
    ASSERT_EQ(nodes.GetSize(), 1);
    EXPECT_EQ(nodes.GetAt(0).kind, 0);
    // There is no end to extend, so the call leaves the curve empty.
    empty.ExtendEnd(false, 2.0);
    EXPECT_EQ(empty.GetSegmentCount(), 0);

    const CSpline curve = MixedCurve();
    // Distances before the start follow the first cubic, and cubing 1e300 overflows a double;
    // infinities of opposite sign would then add up to NaN. The results have to stay finite all
    // the same.
    for (double s : {nan, inf, -inf, 1e300, -1e300, -1e20}) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(IsFinite(curve.GetPoint(s, -1)));
        EXPECT_TRUE(IsFinite(curve.GetPoint(s, 1)));
        EXPECT_TRUE(IsFinite(curve.GetTangent(s, -1)));
        EXPECT_TRUE(IsFinite(curve.GetPointWrapped(s)));
        EXPECT_TRUE(std::isfinite(curve.GetCurvature(s, -1)));
        ExpectValidPos(curve, curve.GetPos(s));
        EXPECT_TRUE(IsFinite(curve.GetTangentAfter(s)));
    }
    // NaN is answered with the start of the curve, which is the origin here, and positive infinity
    // with its end.
    EXPECT_VECT_NEAR(curve.GetPoint(nan, -1), CFloatVect(0, 0), 0.0);
    EXPECT_VECT_NEAR(curve.GetPoint(inf, -1), CFloatVect(40, 30), 1e-4);
}
