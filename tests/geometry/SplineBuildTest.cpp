// Building curves: node interpolation, segment lengths, end conditions of the
// curved runs, periodic seams, arcs and B-splines.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "GeometryAsserts.h"
#include "geometry/BSpline.h"
#include "geometry/DoubleArray.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "PointLists.h"

namespace {

// The kinds are flags joined with |, as in C | CL, and tested with &. In the lists below S or C on
// a node describes the segment that starts there, while D describes the segment that ends there.
constexpr uint16_t S = PointKind::Straight;
constexpr uint16_t C = PointKind::Curved;
constexpr uint16_t CL = PointKind::Closed;
constexpr uint16_t K = PointKind::Corner;
constexpr uint16_t D = PointKind::DetachedStraightEnd;
constexpr double kPi = 3.14159265358979323846;

// Widens the coordinates to double before subtracting, so the result does not carry the float
// rounding of the curve's own measurement; comparisons with segment lengths need a tolerance for
// that.
double Distance(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// Structural invariants every built curve keeps: the length is the sum of
// the segment lengths (each the node distance, at least 0.0001), the cubics
// pass through the nodes and meet at them, and nothing is NaN.
void ExpectCurveInvariants(const CSpline& curve, const CSFloatVectArray& nodes) {
    // A failed ASSERT returns from this helper only and the calling test goes on. It must come
    // first, since the loop reads node k + 1 and would index past a list that is too short.
    const int n = curve.GetSegmentCount();
    ASSERT_EQ(nodes.GetSize(), n + 1);
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        // The tolerance grows with the chord but never falls below 1e-7: a chord of 50 allows
        // 5e-6. For coincident nodes the chord is 0 and the expected length becomes 0.0001.
        const double chord = Distance(nodes.GetAt(k), nodes.GetAt(k + 1));
        // The curve measures its nodes' distance from the float difference.
        EXPECT_NEAR(curve.GetSegmentLength(k), std::max(chord, 0.0001), 1e-7 * std::max(1.0, chord))
            << "segment " << k;
        sum += curve.GetSegmentLength(k);
        EXPECT_VECT_NEAR(curve.GetPoint(0.0, k), nodes.GetAt(k), 1e-4);
        EXPECT_VECT_NEAR(curve.GetPoint(curve.GetSegmentLength(k), k), nodes.GetAt(k + 1), 1e-4);
        // With a segment index given, the parameter runs from 0 to that segment's own length, so
        // the fractions are scaled by it. On a segment of length 0.0001 this also shows that
        // dividing by a tiny length yields no infinity.
        for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const double t = f * curve.GetSegmentLength(k);
            EXPECT_TRUE(IsFinite(curve.GetPoint(t, k)));
            EXPECT_TRUE(IsFinite(curve.GetTangent(t, k)));
            EXPECT_TRUE(IsFinite(curve.GetSecondDerivative(t, k)));
            EXPECT_TRUE(std::isfinite(curve.GetCurvature(t, k)));
        }
    }
    EXPECT_NEAR(curve.GetLength(), sum, 1e-9 * std::max(1.0, sum));
}

// Unit tangent of a straight segment between two nodes.
CFloatVect Direction(const CFloatVect& from, const CFloatVect& to) {
    CFloatVect d = to - from;
    return d.SetLength(1.0);
}

// The options belong to the list: a rebuild from the same nodes gives the same curve only if it
// gets the same options.
struct NamedList {
    std::string name;
    CSFloatVectArray points;
    int options;
};

std::vector<NamedList> Fixtures() {
    std::vector<NamedList> fixtures;
    fixtures.push_back({"open curve points",
                        MakePoints({{0, 0, C}, {10, 5, C}, {20, 0, C}, {30, 8, C}, {35, 20, C}}),
                        0});
    fixtures.push_back(
        {"straight, curved, corner and straight",
         MakePoints({{0, 0, S}, {10, 0, C}, {20, 10, C}, {25, 20, C | K}, {40, 20, S}, {50, 0, S}}),
         0});
    // The closed flag sits on the first node and the last node repeats its coordinates, so six
    // nodes make five segments and nodes 0 and 5 are the seam.
    fixtures.push_back(
        {"periodic closed",
         MakePoints(
             {{0, 0, C | CL}, {30, -5, C}, {40, 20, C}, {10, 35, C}, {-10, 15, C}, {0, 0, C}}),
         0});
    // Same nodes as the periodic list; only the corner flag on node 2 differs, which makes that
    // node a break in the otherwise smooth loop.
    fixtures.push_back(
        {"closed with a corner",
         MakePoints(
             {{0, 0, C | CL}, {30, -5, C}, {40, 20, C | K}, {10, 35, C}, {-10, 15, C}, {0, 0, C}}),
         0});
    fixtures.push_back(
        {"detached segment",
         MakePoints({{0, 0, C}, {10, 8, C}, {20, 0, C}, {30, 6, C | D}, {40, 0, C}, {50, 9, C}}),
         0});
    // Nodes 1 and 2 coincide inside a curved run, so the solve has to cope with a neighbour
    // segment of the minimum length 0.0001.
    fixtures.push_back({"coincident nodes",
                        MakePoints({{0, 0, C}, {10, 10, C}, {10, 10, C}, {20, 0, C}, {30, 5, S}}),
                        0});
    // The nodes are all marked as curved, so the straight segments come from the option alone.
    fixtures.push_back({"polyline", MakePoints({{0, 0, C}, {10, 8, C}, {20, 0, C}, {30, 6, C}}),
                        CSpline::OptionPolyline});
    return fixtures;
}

}  // namespace

TEST(SplineBuild, InvariantsAndRoundTripOnFixtures) {
    // The range-for keeps the returned vector alive for the whole loop, so the reference into it
    // stays valid.
    for (NamedList& fixture : Fixtures()) {
        SCOPED_TRACE(fixture.name);
        CSpline curve;
        // Passing -1 for first and last takes the whole list; the result is 1 on success and 0 on
        // failure.
        ASSERT_EQ(curve.Create(fixture.points, fixture.options, -1, -1), 1);
        ExpectCurveInvariants(curve, fixture.points);

        CSFloatVectArray nodes;
        curve.GetPoints(nodes);
        ASSERT_EQ(nodes.GetSize(), fixture.points.GetSize());
        for (int k = 0; k < nodes.GetSize(); ++k) {
            EXPECT_VECT_NEAR(nodes.GetAt(k), fixture.points.GetAt(k), 1e-4);
            // The kinds must survive as well as the coordinates, because they decide where runs
            // begin and end when the curve is built again from these nodes.
            EXPECT_EQ(nodes.GetAt(k).kind, fixture.points.GetAt(k).kind);
        }
        CSpline rebuilt;
        ASSERT_EQ(rebuilt.Create(nodes, fixture.options, -1, -1), 1);
        for (double f = 0.0; f <= 1.0; f += 0.05) {
            // With -1 as segment, s is measured along the whole curve. Both curves are read at the
            // same s rather than at the same fraction of their own lengths, so a drift in the
            // segment lengths shows up as a distance too.
            const double s = f * curve.GetLength();
            EXPECT_VECT_NEAR(rebuilt.GetPoint(s, -1), curve.GetPoint(s, -1), 1e-3);
        }
    }
}

TEST(SplineBuild, RunsAndEndConditions) {
    // Two curve points: a curved run needs two segments, so this one is straight.
    CSpline two;
    ASSERT_EQ(two.Create(MakePoints({{0, 0, C}, {10, 5, C}}), 0, -1, -1), 1);
    EXPECT_TRUE(two.IsSegmentStraight(0));

    // Three open curve points: natural ends.
    CSpline three;
    ASSERT_EQ(three.Create(MakePoints({{0, 0, C}, {10, 10, C}, {20, 0, C}}), 0, -1, -1), 1);
    EXPECT_FALSE(three.IsSegmentStraight(0));
    // A natural end has a second derivative of zero. The run's outer nodes are parameter 0 of
    // segment 0 and the full length of segment 1.
    EXPECT_VECT_NEAR(three.GetSecondDerivative(0.0, 0), CFloatVect(0, 0), 1e-9);
    EXPECT_VECT_NEAR(three.GetSecondDerivative(three.GetSegmentLength(1), 1), CFloatVect(0, 0),
                     1e-9);

    // Curve points between two straight segments: tangent to both.
    const CSFloatVectArray between =
        MakePoints({{0, 0, S}, {10, 0, C}, {20, 10, C}, {30, 10, S}, {40, 30, S}});
    CSpline tangent;
    ASSERT_EQ(tangent.Create(between, 0, -1, -1), 1);
    EXPECT_TRUE(tangent.IsSegmentStraight(0));
    EXPECT_TRUE(tangent.IsSegmentStraight(3));
    // The curved run is segments 1 and 2. It must leave along segment 0, direction (1, 0), and
    // arrive along segment 3, which goes from (30, 10) to (40, 30), direction about (0.447,
    // 0.894).
    EXPECT_VECT_NEAR(tangent.GetTangent(0.0, 1), Direction(between[0], between[1]), 1e-6);
    EXPECT_VECT_NEAR(tangent.GetTangent(tangent.GetSegmentLength(2), 2),
                     Direction(between[3], between[4]), 1e-6);

    // A detached segment: straight, and the runs on both sides end naturally.
    CSpline detached;
    ASSERT_EQ(
        detached.Create(
            MakePoints({{0, 0, C}, {10, 8, C}, {20, 0, C}, {30, 6, C | D}, {40, 0, C}, {50, 9, C}}),
            0, -1, -1),
        1);
    // The flag on node 3 straightens segment 2, from (20, 0) to (30, 6). That leaves two segments
    // on either side, just enough for a curved run each.
    EXPECT_TRUE(detached.IsSegmentStraight(2));
    EXPECT_VECT_NEAR(detached.GetSecondDerivative(detached.GetSegmentLength(1), 1),
                     CFloatVect(0, 0), 1e-9);
    EXPECT_VECT_NEAR(detached.GetSecondDerivative(0.0, 3), CFloatVect(0, 0), 1e-9);

    // Coincident neighbours: the shortest length and no direction.
    CSpline coincident;
    ASSERT_EQ(
        coincident.Create(MakePoints({{0, 0, S}, {5, 5, S}, {5, 5, S}, {9, 0, S}}), 0, -1, -1), 1);
    EXPECT_DOUBLE_EQ(coincident.GetSegmentLength(1), 0.0001);
    // The zero tolerance asks for an exact zero vector, so code that normalises or compares
    // directions must expect a tangent without length here.
    EXPECT_VECT_NEAR(coincident.GetTangent(0.0, 1), CFloatVect(0, 0), 0.0);
    // Both nodes are of kind S, yet the segment does not count as straight: the answer does not
    // follow from the node kinds alone.
    EXPECT_FALSE(coincident.IsSegmentStraight(1));

    // The polyline option makes every segment straight.
    CSpline polyline;
    ASSERT_EQ(polyline.Create(MakePoints({{0, 0, C}, {10, 8, C}, {20, 0, C}, {30, 6, C}}),
                              CSpline::OptionPolyline, -1, -1),
              1);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(polyline.IsSegmentStraight(k)) << k;
    }
}

TEST(SplineBuild, ClosedOptionAppendsOnlyForAWideGap) {
    CSpline near;
    // The gap from (3, 4) back to (0, 0) is exactly 5, which is not yet wide enough. The next list
    // ends at (3, 5), about 5.83 away, and gets the closing segment.
    ASSERT_EQ(near.Create(MakePoints({{0, 0, S}, {20, 0, S}, {20, 20, S}, {3, 4, S}}),
                          CSpline::OptionClosed, -1, -1),
              1);
    EXPECT_EQ(near.GetSegmentCount(), 3) << "ends 5 apart are left as they are";

    // The constructor's second argument stands in for the closed option here. Four nodes give
    // three segments, and the fourth runs from (3, 5) back to the first node.
    CSpline far(MakePoints({{0, 0, S}, {20, 0, S}, {20, 20, S}, {3, 5, S}}), true);
    EXPECT_EQ(far.GetSegmentCount(), 4);
    EXPECT_VECT_NEAR(far.GetPoint(far.GetLength(), -1), CFloatVect(0, 0), 1e-4);
}

TEST(SplineBuild, SeamOfClosedCurvesIsSmooth) {
    // Twelve curve points on a wobbly loop; the last repeats the first.
    auto loop = [](int cornerAt) {
        CSFloatVectArray points;
        for (int k = 0; k <= 12; ++k) {
            // Taking k % 12 makes node 12 repeat node 0 bit for bit, where the cosine and sine of
            // a full turn could differ by rounding. The radius cycles through 100, 115 and 130, so
            // the loop is no circle.
            const double a = 2.0 * kPi * (k % 12) / 12.0;
            const double r = 100.0 + ((k % 12) % 3) * 15.0;
            uint16_t kind = C;
            if (k == 0) {
                kind |= CL;
            }
            // A cornerAt of -1 matches no node, which gives the purely periodic loop.
            if (k == cornerAt) {
                kind |= K;
            }
            points.Add(CSFloatVect(r * std::cos(a), r * std::sin(a), kind));
        }
        return points;
    };
    struct Case {
        const char* name;
        int cornerAt;
        double tolerance;
    };
    // With a corner elsewhere the runs at the seam are solved on lists
    // extended across it by three nodes: smooth as far as those two solves
    // agree, while the run that ends at the seam is natural there without them.
    for (const Case& c : {Case{"periodic", -1, 1e-4}, Case{"corner in the middle", 6, 2e-3}}) {
        SCOPED_TRACE(c.name);
        CSpline curve;
        ASSERT_EQ(curve.Create(loop(c.cornerAt), 0, -1, -1), 1);
        const int last = curve.GetSegmentCount() - 1;
        const double end = curve.GetSegmentLength(last);
        // The end of the last segment and the start of the first are the same place on the loop,
        // so position, tangent and second derivative are compared across the seam.
        EXPECT_VECT_NEAR(curve.GetPoint(end, last), curve.GetPoint(0.0, 0), 1e-4);
        EXPECT_VECT_NEAR(curve.GetTangent(end, last), curve.GetTangent(0.0, 0), c.tolerance);
        EXPECT_VECT_NEAR(curve.GetSecondDerivative(end, last), curve.GetSecondDerivative(0.0, 0),
                         c.tolerance);
        // Without this the comparison above could pass trivially: a seam that is straight or has
        // natural ends has a second derivative of zero on both sides.
        EXPECT_GT(std::fabs(curve.GetSecondDerivative(0.0, 0).x), 1e-3) << "the seam is curved";
        EXPECT_EQ(curve.GetCornerTurn(0, 0.01), 0);
        if (c.cornerAt > 0) {
            EXPECT_NE(curve.GetCornerTurn(c.cornerAt, 0.01), 0);
        }
    }
}

TEST(SplineBuild, DegenerateInputs) {
    CSpline curve;
    EXPECT_EQ(curve.Create(CSFloatVectArray(), 0, -1, -1), 0);
    EXPECT_EQ(curve.GetSegmentCount(), 0);
    EXPECT_EQ(curve.Create(MakePoints({{3, 4, C}}), 0, -1, -1), 0);
    EXPECT_EQ(curve.GetLength(), 0.0);
    // Evaluating an empty curve is allowed and gives exactly the origin, whatever the parameter.
    EXPECT_VECT_NEAR(curve.GetPoint(1.0, -1), CFloatVect(0, 0), 0.0);
    EXPECT_EQ(curve.Create(MakePoints({{3, 4, C}, {5, 6, C}}), 0, 7, -1), 0)
        << "first outside the list";
    // One coordinate that is not a number rejects the whole list, even with usable nodes on both
    // sides of it.
    EXPECT_EQ(curve.Create(MakePoints({{0, 0, C}, {NAN, 1, C}, {2, 2, C}}), 0, -1, -1), 0);

    // Two coincident points, even marked as a closed periodic list.
    ASSERT_EQ(curve.Create(MakePoints({{3, 4, C | CL}, {3, 4, C}}), 0, -1, -1), 1);
    EXPECT_EQ(curve.GetSegmentCount(), 1);
    EXPECT_DOUBLE_EQ(curve.GetLength(), 0.0001);
    // The curve is only 0.0001 long, so -1.0 lies before its start and 1.0 lies ten thousand
    // lengths past its end. Neither may carry the point away from (3, 4).
    for (double s : {-1.0, 0.0, 0.00005, 1.0}) {
        EXPECT_VECT_NEAR(curve.GetPoint(s, -1), CFloatVect(3, 4), 1e-4);
        EXPECT_TRUE(IsFinite(curve.GetTangent(s, -1)));
        EXPECT_TRUE(std::isfinite(curve.GetCurvature(s, -1)));
    }

    // All-coincident closed curve of curve points: the periodic solve stays finite.
    ASSERT_EQ(
        curve.Create(MakePoints({{1, 1, C | CL}, {1, 1, C}, {1, 1, C}, {1, 1, C}}), 0, -1, -1), 1);
    // Three segments of 0.0001 each make a curve of 0.0003, so 0.00015 falls in the middle of the
    // second one, away from the nodes.
    EXPECT_TRUE(IsFinite(curve.GetPoint(0.00015, -1)));
    EXPECT_TRUE(IsFinite(curve.GetSecondDerivative(0.00015, -1)));

    // A failed build of a cubic curve leaves nothing behind.
    ASSERT_EQ(curve.CreateLine(CFloatVect(0, 0), CFloatVect(10, 0)), 1);
    // The line built just before matters: on a curve that was already empty these checks would
    // pass even if a failing Create left its target untouched.
    EXPECT_EQ(curve.Create(CSFloatVectArray(), 0, -1, -1), 0);
    EXPECT_EQ(curve.GetSegmentCount(), 0);
    EXPECT_EQ(curve.GetLength(), 0.0);
}

TEST(SplineBuild, CreateLineAndCopySegments) {
    CSpline line;
    ASSERT_EQ(line.CreateLine(CFloatVect(1, 2), CFloatVect(4, 6)), 1);
    EXPECT_EQ(line.GetSegmentCount(), 1);
    // The offsets are 3 and 4, so the length is exactly 5 and the parameter 5.0 used below is the
    // line's end.
    EXPECT_DOUBLE_EQ(line.GetLength(), 5.0);
    EXPECT_TRUE(line.IsSegmentStraight(0));
    EXPECT_EQ(line.GetPointKind(0.0, 0), S);
    EXPECT_EQ(line.GetPointKind(5.0, -1), S);

    CSpline source;
    ASSERT_EQ(
        source.Create(MakePoints({{0, 0, C}, {10, 5, C}, {20, 0, C}, {30, 8, C}, {35, 20, S}}), 0,
                      -1, -1),
        1);
    struct Case {
        const char* name;
        int first;
        int last;
        int expectedFirst;
        int expectedCount;
    };
    // Bounds outside the curve are clipped: 2 to 99 on four segments copies segments 2 and 3. When
    // first lies above last, as in 3 to 1, the range shrinks to the single segment at last, here
    // 1.
    for (const Case& c : {Case{"inner range", 1, 2, 1, 2}, Case{"whole", -1, -1, 0, 4},
                          Case{"last beyond", 2, 99, 2, 2}, Case{"first above last", 3, 1, 1, 1}}) {
        SCOPED_TRACE(c.name);
        CSpline copy;
        ASSERT_NE(copy.CopySegments(source, c.first, c.last), 0);
        ASSERT_EQ(copy.GetSegmentCount(), c.expectedCount);
        double sum = 0.0;
        for (int k = 0; k < c.expectedCount; ++k) {
            const int from = c.expectedFirst + k;
            sum += source.GetSegmentLength(from);
            EXPECT_EQ(copy.GetPointKind(0.0, k), source.GetPointKind(0.0, from));
            for (double f : {0.0, 0.3, 1.0}) {
                const double t = f * source.GetSegmentLength(from);
                // No tolerance is allowed because the cubics are taken over as they are. Solving
                // the cut-out nodes afresh would impose new end conditions and bend the range
                // differently.
                EXPECT_VECT_NEAR(copy.GetPoint(t, k), source.GetPoint(t, from), 0.0);
            }
        }
        EXPECT_DOUBLE_EQ(copy.GetLength(), sum);
    }

    // From itself, and from an empty curve (which leaves the target alone).
    ASSERT_NE(source.CopySegments(source, 1, 1), 0);
    // Source and target are one object here, so the wanted range has to be read before the old
    // segments are dropped.
    EXPECT_EQ(source.GetSegmentCount(), 1);
    CSpline empty;
    // Unlike a failing Create, which empties the curve, a copy from an empty source returns 0 and
    // keeps what the target had.
    EXPECT_EQ(source.CopySegments(empty, -1, -1), 0);
    EXPECT_EQ(source.GetSegmentCount(), 1);

    // Copied onto an arc, the result is a cubic curve.
    CSpline target;
    ASSERT_EQ(target.CreateArc(CFloatVect(0, 0), 10.0, 0.0, 1.0), 1);
    ASSERT_NE(target.CopySegments(line, -1, -1), 0);
    // The arc state has to go along with the old shape. The line's end (4, 6) is about 7.2 from
    // the origin, so it cannot lie on the former circle of radius 10.
    EXPECT_FALSE(target.IsArc());
    EXPECT_VECT_NEAR(target.GetPoint(5.0, -1), CFloatVect(4, 6), 1e-6);
}

TEST(SplineBuild, IsBitIdenticalComparesEveryBitOfTheCurve) {
    const CSFloatVectArray points =
        MakePoints({{0, 0, C}, {10, 5, C}, {20, 0, C}, {30, 8, C}, {35, 20, S}});
    CSpline curve;
    ASSERT_EQ(curve.Create(points, 0, -1, -1), 1);
    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 10.0, 0.0, 1.0), 1);
    CSpline empty;
    struct Case {
        const char* name;
        // Fills a fresh, empty curve that is then compared with the reference. The lambdas capture
        // the reference curve and its points by reference, so both must outlive the table.
        std::function<void(CSpline&)> build;
        bool same;
    };
    const Case cases[] = {
        {"a copy", [&](CSpline& s) { s.CopySegments(curve, -1, -1); }, true},
        {"built again from the points", [&](CSpline& s) { s.Create(points, 0, -1, -1); }, true},
        {"one segment fewer", [&](CSpline& s) { s.CopySegments(curve, 0, 2); }, false},
        {"a node moved by one float step",
         [&](CSpline& s) {
             CSFloatVectArray moved;
             moved.Copy(points);
             // At 20 the next float upward is only about 0.000002 away, far below the tolerances
             // used elsewhere in these tests, yet it must make the curves differ.
             moved.ElementAt(2).x = std::nextafter(moved[2].x, 100.0f);
             s.Create(moved, 0, -1, -1);
         },
         false},
        {"a node of another kind",
         [&](CSpline& s) {
             CSFloatVectArray other;
             other.Copy(points);
             // Node 4 is the last one and starts no segment, but its kind still counts in the
             // comparison.
             other.ElementAt(4).kind = C;
             s.Create(other, 0, -1, -1);
         },
         false},
        {"the same nodes as a polyline",
         [&](CSpline& s) { s.Create(points, CSpline::OptionPolyline, -1, -1); }, false},
        {"a moved copy",
         [&](CSpline& s) {
             s.CopySegments(curve, -1, -1);
             s.Move(CFloatVect(0.5f, 0.0f));
         },
         false},
        {"an arc", [&](CSpline& s) { s.CreateArc(CFloatVect(0, 0), 10.0, 0.0, 1.0); }, false},
        {"no segments", [](CSpline&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSpline s;
        c.build(s);
        EXPECT_EQ(s.IsBitIdentical(curve), c.same);
        // Swapping the operands catches a comparison that walks only one curve's segments: with
        // three segments against four, one direction could otherwise report equality.
        EXPECT_EQ(curve.IsBitIdentical(s), c.same) << "both ways";
    }
    CSpline otherArc;
    ASSERT_EQ(otherArc.CreateArc(CFloatVect(0, 0), 10.0, 0.0, 1.0), 1);
    EXPECT_TRUE(otherArc.IsBitIdentical(arc));
    // An arc holds no cubic segments, so comparing segments alone would call any two arcs equal.
    // Moving only the centre shows that the arc's own data is compared.
    ASSERT_EQ(otherArc.CreateArc(CFloatVect(0, 1), 10.0, 0.0, 1.0), 1);
    EXPECT_FALSE(otherArc.IsBitIdentical(arc)) << "another centre";
    CSpline alsoEmpty;
    EXPECT_TRUE(alsoEmpty.IsBitIdentical(empty));
}

TEST(SplineBuild, MoveShiftsEveryPoint) {
    CSpline curve;
    ASSERT_EQ(curve.Create(MakePoints({{0, 0, C}, {10, 5, C}, {20, 0, C}}), 0, -1, -1), 1);
    const CFloatVect before = curve.GetPoint(7.0, -1);
    curve.Move(CFloatVect(3, -2));
    EXPECT_VECT_NEAR(curve.GetPoint(7.0, -1), before + CFloatVect(3, -2), 1e-5);

    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 5.0, 0.0, kPi), 1);
    // The arc starts at its larger angle, pi, which is (-5, 0) around the origin. Shifted by (1,
    // 1) that becomes (-4, 1).
    arc.Offset(CFloatVect(1, 1));
    EXPECT_VECT_NEAR(arc.GetPoint(0.0, -1), CFloatVect(-4, 1), 1e-5);
}

TEST(SplineArc, ExactArc) {
    CSpline arc;
    const CFloatVect centre(10, 20);
    ASSERT_EQ(arc.CreateArc(centre, 5.0, 0.0, kPi / 2), 1);
    EXPECT_TRUE(arc.IsArc());
    // An arc keeps no cubic segments, so a segment count of 0 does not mean an empty curve; IsArc
    // and the length tell the two apart.
    EXPECT_EQ(arc.GetSegmentCount(), 0);
    EXPECT_NEAR(arc.GetLength(), 5.0 * kPi / 2, 1e-9);
    // From angleB down to angleA.
    EXPECT_VECT_NEAR(arc.GetPoint(0.0, -1), CFloatVect(10, 25), 1e-5);
    // The angle falls as the parameter grows: parameter 0 is at pi / 2, straight above the centre,
    // and the full length is at angle 0, five units to its right.
    EXPECT_VECT_NEAR(arc.GetPoint(arc.GetLength(), -1), CFloatVect(15, 20), 1e-5);
    for (double s = 0.0; s <= arc.GetLength(); s += 0.7) {
        const CFloatVect p = arc.GetPoint(s, -1);
        EXPECT_NEAR(Distance(p, centre), 5.0, 1e-5);
        // On a circle the tangent is perpendicular to the radius, so the dot product vanishes at
        // any parameter.
        EXPECT_NEAR((p - centre).Dot(arc.GetTangent(s, -1)), 0.0, 1e-4);
    }
    EXPECT_DOUBLE_EQ(arc.GetCurvature(1.0, -1), 0.2);

    // angleA >= angleB: the end angle is a full turn lower, the length positive.
    ASSERT_EQ(arc.CreateArc(centre, 5.0, 1.0, 0.5), 1);
    // From 0.5 down to 1.0 - 2 pi the arc sweeps 2 pi - 0.5, about 5.783, which at radius 5 makes
    // a length of about 28.92.
    EXPECT_NEAR(arc.GetLength(), 5.0 * (6.28318530718 - 0.5), 1e-9);
    // A negative radius counts by its size: one radian at radius 5 gives length 5.
    ASSERT_EQ(arc.CreateArc(centre, -5.0, 0.0, 1.0), 1);
    EXPECT_NEAR(arc.GetLength(), 5.0, 1e-9);

    // The curve held a valid arc until now, so the checks after this call show that a rejected
    // radius also clears the previous arc.
    EXPECT_EQ(arc.CreateArc(centre, 0.0, 0.0, 1.0), 0);
    EXPECT_FALSE(arc.IsArc());
    EXPECT_EQ(arc.GetLength(), 0.0);
    EXPECT_EQ(arc.CreateArc(centre, NAN, 0.0, 1.0), 0);
    EXPECT_FALSE(arc.IsArc());
}

TEST(SplineArc, PolylineNodesAndCurveLieOnTheCircle) {
    const CFloatVect centre(-3, 7);
    // Cubics through nodes pi/8 apart keep to the circle within about 1e-4 of
    // the radius; an open arc has natural ends (no curvature), where it
    // leaves the circle by up to 0.2 % of the radius.
    struct Case {
        const char* name;
        double angleA;
        double angleB;
        int nodes;
        double radialTolerance;
    };
    // Equal angles mean a full turn. At radius 50 the 1e-4 share is 0.005, within the 0.01 allowed
    // for the circle, and 0.2 % is 0.1, within the 0.15 allowed for the quarter.
    for (const Case& c :
         {Case{"full circle", 0.0, 0.0, 18, 0.01}, Case{"short span", 0.2, 0.6, 4, 0.05},
          Case{"quarter", 0.0, kPi / 2, 6, 0.15}}) {
        SCOPED_TRACE(c.name);
        CSpline curve;
        ASSERT_EQ(curve.CreateArcPolyline(centre, 50.0, c.angleA, c.angleB), 1);
        CSFloatVectArray nodes;
        curve.GetPoints(nodes);
        EXPECT_EQ(nodes.GetSize(), c.nodes);
        for (int k = 0; k < nodes.GetSize(); ++k) {
            EXPECT_NEAR(Distance(nodes.GetAt(k), centre), 50.0, 1e-4);
        }
        for (double s = 0.0; s <= curve.GetLength(); s += 0.5) {
            EXPECT_NEAR(Distance(curve.GetPoint(s, -1), centre), 50.0, c.radialTolerance);
        }
        // The nodes come from the curve itself, so this checks only that its structure is
        // consistent; that it follows the circle is what the two loops above establish.
        ExpectCurveInvariants(curve, nodes);
    }
    // The full circle is built periodic: smooth through its seam.
    CSpline circle;
    ASSERT_EQ(circle.CreateArcPolyline(centre, 50.0, 1.0, 1.0), 1);
    EXPECT_TRUE(circle.IsClosed(0.001));
    const int last = circle.GetSegmentCount() - 1;
    EXPECT_VECT_NEAR(circle.GetTangent(circle.GetSegmentLength(last), last),
                     circle.GetTangent(0.0, 0), 1e-4);

    // Radius 0: a degenerate but finite curve.
    CSpline dot;
    ASSERT_EQ(dot.CreateArcPolyline(centre, 0.0, 0.0, 0.0), 1);
    // The step is a seventh of the length, so the loop ends only because coincident nodes still
    // give segments of positive length. With a length of 0 it would never advance.
    for (double s = 0.0; s <= dot.GetLength(); s += dot.GetLength() / 7) {
        EXPECT_VECT_NEAR(dot.GetPoint(s, -1), centre, 1e-4);
    }
    // Angles that cannot be sampled.
    EXPECT_EQ(dot.CreateArcPolyline(centre, 50.0, 0.0, 1e12), 0);
    EXPECT_EQ(dot.CreateArcPolyline(centre, 50.0, NAN, 1.0), 0);
}

namespace {

// Control points of a wavy open line and clamped knots for them.
void WavyBSpline(int count, CSFloatVectArray& control, CDoubleArray& knots,
                 std::initializer_list<double> innerKnots) {
    for (int k = 0; k < count; ++k) {
        // Odd points sit at 15 and even ones drop ever lower, so neighbouring points zigzag and no
        // span comes out straight.
        control.Add(CSFloatVect(10.0 * k, (k % 2) ? 15.0 : -5.0 * k, 0));
    }
    for (int k = 0; k < 4; ++k) {
        knots.Add(0.0);
    }
    double last = 0.0;
    // A cubic needs four more knots than control points, so the caller must pass count - 4 inner
    // knots; this is not checked here. Six points with {1, 2} give 0, 0, 0, 0, 1, 2, 3, 3, 3, 3.
    for (double v : innerKnots) {
        knots.Add(v);
        last = v;
    }
    for (int k = 0; k < 4; ++k) {
        knots.Add(last + 1.0);
    }
}

}  // namespace

TEST(SplineBSpline, EvaluateBSpline) {
    CSFloatVectArray control;
    CDoubleArray knots;
    WavyBSpline(6, control, knots, {1.0, 2.0});
    CSFloatVect p;
    // Clamped knots: the curve starts on the first and ends on the last control point.
    ASSERT_TRUE(EvaluateBSpline(control, knots, 3, 0.0, &p));
    EXPECT_VECT_NEAR(p, control.GetAt(0), 1e-5);
    // The control points carry kind 0, so the curved kind is set by the evaluation and not taken
    // from them.
    EXPECT_EQ(p.kind, C);
    // The parameter is the fraction of the span, not a knot value: span 5 covers knots 2 to 3 and
    // 1.0 means its far end.
    ASSERT_TRUE(EvaluateBSpline(control, knots, 5, 1.0, &p));
    EXPECT_VECT_NEAR(p, control.GetAt(5), 1e-4);
    // The basis sums to one: equal control points give that point.
    CSFloatVectArray same;
    for (int k = 0; k < 6; ++k) {
        same.Add(CSFloatVect(7, -2, 0));
    }
    ASSERT_TRUE(EvaluateBSpline(same, knots, 4, 0.37, &p));
    EXPECT_VECT_NEAR(p, CFloatVect(7, -2), 1e-5);

    // With six control points only spans 3 to 5 exist. The point still holds (7, -2) from the call
    // above, so reading (0, 0) proves that a failing call resets it.
    for (int span : {-1, 0, 2, 6, 99}) {
        EXPECT_FALSE(EvaluateBSpline(control, knots, span, 0.5, &p)) << span;
        EXPECT_VECT_NEAR(p, CFloatVect(0, 0), 0.0);
    }
    CDoubleArray repeated;
    for (double v : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 2.0, 2.0, 2.0, 2.0}) {
        repeated.Add(v);
    }
    EXPECT_FALSE(EvaluateBSpline(control, repeated, 4, 0.5, &p)) << "empty span";
}

TEST(SplineBSpline, RepeatedKnotsSampleTheNextSpanDenser) {
    // Eight control points, spans 3..7; knots 4 = 5 = 6 empty spans 4 and 5,
    // so span 6 takes three samples (one for itself, one per skipped span).
    CSFloatVectArray control;
    CDoubleArray knots;
    WavyBSpline(8, control, knots, {1.0, 1.0, 1.0, 2.0});
    ASSERT_EQ(knots.GetSize(), 12);
    CSpline curve;
    ASSERT_TRUE(curve.CreateFromBSpline(control, knots, false, false));
    CSFloatVectArray nodes;
    curve.GetPoints(nodes);
    // Span 3: 4 samples, span 6: 3, last span 7: 4, then the end point.
    ASSERT_EQ(nodes.GetSize(), 12);
    // Span 3 fills nodes 0 to 3, so the samples of span 6 start at node 4, at the fractions 0, 1/3
    // and 2/3. The fraction 1 is left to span 7, whose first sample it is.
    for (int k = 0; k < 3; ++k) {
        CSFloatVect p;
        ASSERT_TRUE(EvaluateBSpline(control, knots, 6, k / 3.0, &p));
        EXPECT_VECT_NEAR(nodes.GetAt(4 + k), p, 1e-4) << k;
    }
    EXPECT_VECT_NEAR(nodes.GetAt(11), control.GetAt(7), 1e-4);
    ExpectCurveInvariants(curve, nodes);
}

TEST(SplineBSpline, StraightSpansAndClosedCurves) {
    // Collinear control points: every span is one straight node.
    CSFloatVectArray control;
    CDoubleArray knots;
    for (int k = 0; k < 6; ++k) {
        control.Add(CSFloatVect(10.0 * k, 5.0 * k, 0));
    }
    for (double v : {0.0, 0.0, 0.0, 0.0, 1.0, 2.0, 3.0, 3.0, 3.0, 3.0}) {
        knots.Add(v);
    }
    CSpline line;
    ASSERT_TRUE(line.CreateFromBSpline(control, knots, false, false));
    // Spans 3, 4 and 5 yield one node each instead of four, and the end point completes them: four
    // nodes, three segments.
    EXPECT_EQ(line.GetSegmentCount(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(line.IsSegmentStraight(k));
        // The mask keeps only the two kind bits, so that other flags on the node do not disturb
        // the comparison.
        EXPECT_EQ(line.GetPointKind(0.0, k) & (S | C), S);
    }

    // closeGap and closedCurve: the list is closed and every node a contour point.
    CSFloatVectArray loop;
    CDoubleArray loopKnots;
    for (const CSFloatVect& p :
         {CSFloatVect(0, 0, 0), CSFloatVect(40, -10, 0), CSFloatVect(60, 30, 0),
          CSFloatVect(20, 50, 0), CSFloatVect(-20, 30, 0), CSFloatVect(0.5, 0, 0)}) {
        loop.Add(p);
    }
    for (double v : {0.0, 0.0, 0.0, 0.0, 1.0, 2.0, 3.0, 3.0, 3.0, 3.0}) {
        loopKnots.Add(v);
    }
    CSpline closed;
    // The control points stop at (0.5, 0), half a unit short of the start, so the curve is closed
    // only if the gap is dealt with.
    ASSERT_TRUE(closed.CreateFromBSpline(loop, loopKnots, true, true));
    EXPECT_TRUE(closed.IsClosed(0.001));
    CSFloatVectArray nodes;
    closed.GetPoints(nodes);
    for (int k = 0; k < nodes.GetSize(); ++k) {
        EXPECT_TRUE(nodes.GetAt(k).kind & CL) << k;
    }
    // The ends meet at a sharp angle: both become corners.
    EXPECT_TRUE(nodes.GetAt(0).kind & K);
    // Clamped ends follow the control polygon: the curve leaves along (40, -10) and arrives along
    // (20.5, -30), directions about 42 degrees apart.
    EXPECT_TRUE(nodes.GetLast().kind & K);
}

TEST(SplineBSpline, TooFewControlPointsFail) {
    for (int count : {2, 3}) {
        SCOPED_TRACE(count);
        CSFloatVectArray control;
        CDoubleArray knots;
        for (int k = 0; k < count; ++k) {
            control.Add(CSFloatVect(10.0 * k, 3.0 * k * k, 0));
        }
        // The knot count is right for the number of control points, so the failure comes from
        // having fewer than the four points a cubic span needs.
        for (int k = 0; k < count + 4; ++k) {
            knots.Add(double(k));
        }
        CSpline curve;
        ASSERT_EQ(curve.CreateLine(CFloatVect(0, 0), CFloatVect(1, 1)), 1);
        EXPECT_FALSE(curve.CreateFromBSpline(control, knots, true, true))
            << "no span: the curve is empty, which is a failure";
        EXPECT_EQ(curve.GetSegmentCount(), 0);
    }
    CSFloatVectArray control;
    CDoubleArray knots;
    // One inner knot gives nine knots where six control points need ten.
    WavyBSpline(6, control, knots, {1.0});
    CSpline curve;
    EXPECT_FALSE(curve.CreateFromBSpline(control, knots, false, false)) << "knot count";
    CSFloatVectArray one;
    one.Add(CSFloatVect(1, 1, 0));
    EXPECT_FALSE(curve.CreateFromBSpline(one, knots, false, false));
}
