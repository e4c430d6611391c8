#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "platform/core/CrtRand.h"
#include "plenmora/running/RunningPositions.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

CSFloatVectArray Points(const std::vector<CFloatVect>& points, uint16_t kind) {
    CSFloatVectArray out;
    for (const CFloatVect& p : points) {
        out.Add(CSFloatVect(p, kind));
    }
    return out;
}

// An open polyline of straight segments.
void MakePolyline(CSpline& spline, const std::vector<CFloatVect>& points) {
    ASSERT_EQ(spline.Create(Points(points, PointKind::Straight), 0, -1, -1), 1);
}

// A closed smooth curve through n points of the circle.
void MakeCircle(CSpline& spline, double radius, int n) {
    std::vector<CFloatVect> points;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * kPi * i / n;
        points.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    CSFloatVectArray nodes = Points(points, PointKind::Curved);
    nodes.ElementAt(0).kind |= PointKind::Closed;
    ASSERT_EQ(spline.Create(nodes, CSpline::OptionClosed, -1, -1), 1);
    ASSERT_TRUE(spline.IsClosed(0.1));
}

std::vector<double> Lengths(const CSpline& spline, const CSPArray& positions) {
    std::vector<double> out;
    for (int i = 0; i < positions.GetSize(); ++i) {
        out.push_back(spline.GetLengthAtPos(positions.GetAt(i)));
    }
    return out;
}

double Chord(const CSpline& spline, const CSplinePos& a, const CSplinePos& b) {
    const CFloatVect pa = spline.GetPointAtPos(a);
    const CFloatVect pb = spline.GetPointAtPos(b);
    return std::hypot(double(pa.x) - pb.x, double(pa.y) - pb.y);
}

void ExpectPos(const CSplinePos& actual, double t, int segment) {
    EXPECT_EQ(actual.segment, segment);
    EXPECT_DOUBLE_EQ(actual.t, t);
}

// Positions move strictly along the walking direction, none nearer than 1.5
// to the one before, and each stitch is at most the nominal length plus the
// half stitch that the even spreading may add.
void ExpectRunInvariants(const CSpline& spline, const CSPArray& positions, int direction,
                         double maxLength) {
    const std::vector<double> s = Lengths(spline, positions);
    for (size_t i = 1; i < s.size(); ++i) {
        EXPECT_GT((s[i] - s[i - 1]) * direction, 1.5 - 1e-9) << "position " << i;
        EXPECT_LE(Chord(spline, positions.GetAt(int(i) - 1), positions.GetAt(int(i))),
                  1.5 * maxLength + 1e-3)
            << "position " << i;
    }
}

}  // namespace

// The divisions of a straight line of 100: a short last stitch is either
// shared out (a = 40) or dropped and its length spread (a = 30).
TEST(RunningPositions, StraightLineDivisions) {
    struct Case {
        const char* name;
        int a;
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"a30 drops the short last stitch", 30, {0.0, 100.0 / 3.0, 200.0 / 3.0, 100.0}},
        {"a40 spreads the difference", 40, {0.0, 100.0 / 3.0, 200.0 / 3.0, 100.0}},
        {"a50 divides exactly", 50, {0.0, 50.0, 100.0}},
        {"a120 one stitch", 120, {0.0, 100.0}},
    };
    CSpline line;
    MakePolyline(line, {{0, 0}, {100, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int direction : {1, -1}) {
            SCOPED_TRACE(direction);
            CSPArray positions;
            CalcStichPositionen(line, c.a, c.a / 2, positions, -1, -1, -1.0, -1.0, direction,
                                false);
            const std::vector<double> s = Lengths(line, positions);
            ASSERT_EQ(s.size(), c.expected.size());
            for (size_t i = 0; i < s.size(); ++i) {
                const double expected = direction == 1 ? c.expected[i] : 100.0 - c.expected[i];
                EXPECT_NEAR(s[i], expected, 1e-6) << "position " << i;
            }
            ExpectPos(positions.GetAt(positions.GetSize() - 1), direction == 1 ? 100.0 : 0.0, 0);
        }
    }
}

TEST(RunningPositions, RightAngleEndsAStitchOnTheCornerAndSpreadsEachLeg) {
    CSpline path;
    MakePolyline(path, {{0, 0}, {100, 0}, {100, 50}});
    ASSERT_TRUE(IsEckKnoten(path, 0, 1));
    ASSERT_TRUE(IsEckKnoten(path, 1, -1));

    CSPArray forward;
    CalcStichPositionen(path, 30, 15, forward, 0, 1, 0.0, 50.0, 1, false);
    // First leg 33.3 / 66.7 / 100; the second leg's short 20 is shared: 25, 25.
    const std::vector<double> expected = {0.0, 100.0 / 3.0, 200.0 / 3.0, 100.0, 125.0, 150.0};
    const std::vector<double> s = Lengths(path, forward);
    ASSERT_EQ(s.size(), expected.size());
    for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_NEAR(s[i], expected[i], 1e-6) << "position " << i;
    }
    ExpectPos(forward.GetAt(forward.GetSize() - 1), 50.0, 1);

    CSPArray backward;
    CalcStichPositionen(path, 30, 15, backward, 1, 0, 50.0, 0.0, -1, false);
    const std::vector<double> b = Lengths(path, backward);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_NEAR(b[2], 100.0, 1e-9) << "the corner, reached from the other side";
    EXPECT_NEAR(b[1], 125.0, 1e-6);
    ExpectPos(backward.GetAt(5), 0.0, 0);
}

TEST(RunningPositions, CornerTests) {
    CSpline zigzag;
    // 90 degree turn, 10 degree turn, then a node marked as a corner on a
    // straight continuation, then the open end.
    const double c10 = std::cos(10.0 * kPi / 180.0) * 50.0;
    const double s10 = std::sin(10.0 * kPi / 180.0) * 50.0;
    CSFloatVectArray nodes = Points({{0, 0},
                                     {50, 0},
                                     {50, 50},
                                     {50 - s10, 50 + c10},
                                     {50 - 2 * s10, 50 + 2 * c10},
                                     {50 - 3 * s10, 50 + 3 * c10}},
                                    PointKind::Straight);
    nodes.ElementAt(4).kind |= PointKind::Corner;
    ASSERT_EQ(zigzag.Create(nodes, 0, -1, -1), 1);
    EXPECT_TRUE(IsEckKnoten(zigzag, 0, 1)) << "90 degrees";
    EXPECT_FALSE(IsEckKnoten(zigzag, 1, 1)) << "10 degrees";
    EXPECT_FALSE(IsEckKnoten(zigzag, 2, 1)) << "straight on";
    EXPECT_TRUE(IsEckKnoten(zigzag, 3, 1)) << "marked corner";
    EXPECT_TRUE(IsEckKnoten(zigzag, 4, 1)) << "end of an open curve";
    EXPECT_TRUE(IsEckKnoten(zigzag, 0, -1)) << "start of an open curve";
    // Walking back, node k is examined at the start of segment k: the same
    // node as the end of segment k - 1 walking forward.
    for (int a = 1; a < zigzag.GetSegmentCount(); ++a) {
        EXPECT_EQ(IsEckKnoten(zigzag, a, -1), IsEckKnoten(zigzag, a - 1, 1)) << a;
    }

    CSFloatVectArray broken = Points({{0, 0}, {50, 0}, {100, 0}}, PointKind::Straight);
    broken.ElementAt(1).kind |= 0x0010;
    CSpline line;
    ASSERT_EQ(line.Create(broken, 0, -1, -1), 1);
    EXPECT_TRUE(IsEckKnoten(line, 0, 1)) << "break mark";

    CSpline circle;
    MakeCircle(circle, 100.0, 16);
    for (int a = 0; a < circle.GetSegmentCount(); ++a) {
        EXPECT_FALSE(IsEckKnoten(circle, a, 1)) << a;
        EXPECT_FALSE(IsEckKnoten(circle, a, -1)) << a;
    }
}

// Random polylines: every corner node is a stitch end, and the run keeps its
// invariants in both directions.
TEST(RunningPositions, RandomPolylinesHitEveryCorner) {
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> leg(20.0, 150.0);
    std::uniform_real_distribution<double> turn(-2.5, 2.5);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        std::vector<CFloatVect> points = {{0, 0}};
        double heading = 0.0;
        for (int i = 0; i < 6; ++i) {
            heading += turn(random);
            const double l = leg(random);
            points.emplace_back(points.back().x + l * std::cos(heading),
                                points.back().y + l * std::sin(heading));
        }
        CSpline path;
        MakePolyline(path, points);
        const int last = path.GetSegmentCount() - 1;
        for (const int direction : {1, -1}) {
            SCOPED_TRACE(direction);
            CSPArray positions;
            CalcStichPositionen(path, 40, 20, positions, -1, -1, -1.0, -1.0, direction, false);
            ExpectRunInvariants(path, positions, direction, 40.0);
            const std::vector<double> s = Lengths(path, positions);
            for (int a = 0; a < last; ++a) {
                if (!IsEckKnoten(path, a, 1)) {
                    continue;
                }
                const double corner = path.GetLengthAt(path.GetSegmentLength(a), a);
                bool hit = false;
                for (const double x : s) {
                    hit = hit || std::fabs(x - corner) < 1e-6;
                }
                EXPECT_TRUE(hit) << "corner after segment " << a;
            }
            ExpectPos(positions.GetAt(positions.GetSize() - 1),
                      direction == 1 ? path.GetSegmentLength(last) : 0.0,
                      direction == 1 ? last : 0);
        }
    }
}

// On a bend the stitch is shortened until it stays within 0.5 of the curve,
// but never below the shortened length.
TEST(RunningPositions, BendShortening) {
    constexpr double kRadius = 200.0;
    CSpline circle;
    MakeCircle(circle, kRadius, 24);
    struct Case {
        const char* name;
        int b;
        double minChord;
        double maxChord;
        bool withinHalf;
    };
    // A 40 chord strays 1.0 from this circle; within 0.5 allows about 28.3.
    const Case cases[] = {
        {"b equal to a: no shortening", 40, 38.0, 41.0, false},
        {"b half of a: shortened to the tolerance", 20, 26.0, 29.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSPArray positions;
        CalcStichPositionen(circle, 40, c.b, positions, -1, -1, -1.0, -1.0, 1, false);
        ExpectRunInvariants(circle, positions, 1, 40.0);
        for (int i = 1; i < positions.GetSize(); ++i) {
            const CSplinePos a = positions.GetAt(i - 1);
            const CSplinePos b = positions.GetAt(i);
            EXPECT_GE(Chord(circle, a, b), c.minChord) << i;
            EXPECT_LE(Chord(circle, a, b), c.maxChord) << i;
            const CFloatVect pa = circle.GetPointAtPos(a);
            const CFloatVect pb = circle.GetPointAtPos(b);
            const double mid = std::hypot((double(pa.x) + pb.x) / 2, (double(pa.y) + pb.y) / 2);
            if (c.withinHalf) {
                EXPECT_LE(kRadius - mid, 0.55) << i;
            } else {
                EXPECT_GT(kRadius - mid, 0.8) << i;
            }
        }
    }
}

// An interval whose end lies behind its start runs over the joint of the
// closed curve without a doubled position there.
TEST(RunningPositions, ClosedCurveWrapsOverItsStart) {
    CSpline circle;
    MakeCircle(circle, 100.0, 16);
    const double total = circle.GetLength();
    const int last = circle.GetSegmentCount() - 1;
    struct Case {
        const char* name;
        int c;
        double e;
        int d;
        double f;
        int direction;
    };
    const Case cases[] = {
        {"forward", 10, 12.0, 4, 5.0, 1},
        {"backward", 4, 5.0, 10, 12.0, -1},
        {"forward within one segment", 6, 30.0, 6, 10.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSPArray positions;
        CalcStichPositionen(circle, 30, 15, positions, c.c, c.d, c.e, c.f, c.direction, false);
        ExpectPos(positions.GetAt(0), c.e, c.c);
        ExpectPos(positions.GetAt(positions.GetSize() - 1), c.f, c.d);
        const std::vector<double> s = Lengths(circle, positions);
        int seams = 0;
        double covered = 0.0;
        for (size_t i = 1; i < s.size(); ++i) {
            double step = (s[i] - s[i - 1]) * c.direction;
            if (step < 0.0) {
                ++seams;
                step += total;
            }
            covered += step;
            EXPECT_GT(Chord(circle, positions.GetAt(int(i) - 1), positions.GetAt(int(i))), 1.0)
                << "no doubled point at " << i;
            EXPECT_LE(step, 45.0 + 1e-6) << i;
        }
        EXPECT_EQ(seams, 1);
        const double start = circle.GetLengthAt(c.e, c.c);
        const double end = circle.GetLengthAt(c.f, c.d);
        EXPECT_NEAR(covered, c.direction == 1 ? end + total - start : start + total - end, 1e-6);
    }

    // The whole closed curve from its start to its end is one piece.
    CSPArray loop;
    CalcStichPositionen(circle, 30, 15, loop, 0, last, 0.0, circle.GetSegmentLength(last), 1,
                        false);
    ExpectRunInvariants(circle, loop, 1, 30.0);
    EXPECT_NEAR(Lengths(circle, loop).back(), total, 1e-9);
}

// Unset ends walking backwards name the curve's end (start) and its start
// (end), with no wrap over the joint and no stitch to the far end.
TEST(RunningPositions, BackwardNaturalEndsDoNotWrap) {
    CSpline path;
    MakePolyline(path, {{0, 0}, {100, 0}, {200, 0}});
    CSPArray toStart;
    CalcStichPositionen(path, 40, 20, toStart, 1, -1, 50.0, -1.0, -1, false);
    const std::vector<double> s = Lengths(path, toStart);
    EXPECT_NEAR(s.front(), 150.0, 1e-9);
    ExpectRunInvariants(path, toStart, -1, 40.0);
    ExpectPos(toStart.GetAt(toStart.GetSize() - 1), 0.0, 0);

    CSPArray fromEnd;
    CalcStichPositionen(path, 40, 20, fromEnd, -1, 0, -1.0, 10.0, -1, false);
    const std::vector<double> e = Lengths(path, fromEnd);
    EXPECT_NEAR(e.front(), 200.0, 1e-9);
    ExpectRunInvariants(path, fromEnd, -1, 40.0);
    ExpectPos(fromEnd.GetAt(fromEnd.GetSize() - 1), 10.0, 0);
}

TEST(RunningPositions, DegenerateInput) {
    CSpline line;
    MakePolyline(line, {{0, 0}, {100, 0}});
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

    {
        SCOPED_TRACE("stitch length 0 still ends, at the one-unit minimum");
        CSPArray positions;
        CalcStichPositionen(line, 0, 0, positions, 0, 0, 0.0, 100.0, 1, false);
        // One-unit steps, of which every other is nearer than 1.5 and dropped.
        ExpectRunInvariants(line, positions, 1, 2.0);
        EXPECT_GE(positions.GetSize(), 40);
        ExpectPos(positions.GetAt(positions.GetSize() - 1), 100.0, 0);
    }
    {
        SCOPED_TRACE("an interval shorter than 1.5 keeps only its start");
        CSPArray positions;
        CalcStichPositionen(line, 40, 20, positions, 0, 0, 10.0, 11.0, 1, false);
        ASSERT_EQ(positions.GetSize(), 1);
        ExpectPos(positions.GetAt(0), 10.0, 0);
    }
    {
        SCOPED_TRACE("a parameter that is not finite is the natural end");
        CSPArray positions;
        CalcStichPositionen(line, 50, 25, positions, 0, 0, kNaN, kNaN, 1, false);
        EXPECT_EQ(Lengths(line, positions), (std::vector<double>{0.0, 50.0, 100.0}));
    }
    {
        SCOPED_TRACE("a curve without segments gives nothing");
        CSpline empty;
        CSPArray positions;
        CalcStichPositionen(empty, 40, 20, positions, -1, -1, -1.0, -1.0, 1, false);
        SammleKurvenStueck(nullptr, 40, 20, positions, 0, -1, 0.0, -1.0, 1, 0);
        EXPECT_EQ(positions.GetSize(), 0);
    }
    {
        SCOPED_TRACE("a zero-length segment inside a line");
        CSpline doubled;
        MakePolyline(doubled, {{0, 0}, {50, 0}, {50, 0}, {100, 0}});
        CSPArray positions;
        CalcStichPositionen(doubled, 30, 15, positions, -1, -1, -1.0, -1.0, 1, false);
        ExpectRunInvariants(doubled, positions, 1, 30.0);
        EXPECT_NEAR(Lengths(doubled, positions).back(), doubled.GetLength(), 1e-9);
    }
    {
        SCOPED_TRACE("a non-empty array gets no start; a first stitch too near is dropped");
        CSPArray positions;
        positions.Add(CSplinePos(0.0, 0));
        CalcStichPositionen(line, 50, 25, positions, 0, 0, 0.0, 100.0, 1, false);
        EXPECT_EQ(Lengths(line, positions), (std::vector<double>{0.0, 50.0, 100.0}));
    }
}

TEST(RunningPositions, IrregularLengthsAreSeededAndBounded) {
    CSpline line;
    MakePolyline(line, {{0, 0}, {1000, 0}});
    const auto run = [&](unsigned seed) {
        CrtSrand(seed);
        CSPArray positions;
        CalcStichPositionen(line, 40, 20, positions, -1, -1, -1.0, -1.0, 1, true);
        return Lengths(line, positions);
    };
    const std::vector<double> first = run(7);
    EXPECT_EQ(run(7), first);
    bool uneven = false;
    for (size_t i = 1; i < first.size(); ++i) {
        const double gap = first[i] - first[i - 1];
        // Drawn between 20 and 40; the spreading moves each end by little.
        EXPECT_GE(gap, 19.0) << i;
        EXPECT_LE(gap, 41.0) << i;
        uneven = uneven || std::fabs(gap - (first[1] - first[0])) > 1.0;
    }
    EXPECT_TRUE(uneven);
    EXPECT_DOUBLE_EQ(first.back(), 1000.0);
}

// The contour walker is the same walk; direction 1 is forward, any other value
// backward, and a non-zero flag draws irregular lengths.
TEST(RunningPositions, SammleKurvenStueckIsTheSameWalk) {
    CSpline path;
    MakePolyline(path, {{0, 0}, {100, 0}, {100, 70}, {30, 90}});
    for (const int16_t direction : {int16_t(1), int16_t(-1), int16_t(0), int16_t(2)}) {
        SCOPED_TRACE(direction);
        const int g = direction == 1 ? 1 : -1;
        CSPArray expected;
        CalcStichPositionen(path, 35, 18, expected, 0, 2, 20.0, 40.0, g, false);
        CSPArray actual;
        SammleKurvenStueck(&path, 35, 18, actual, 0, 2, 20.0, 40.0, direction, 0);
        ASSERT_EQ(actual.GetSize(), expected.GetSize());
        for (int i = 0; i < actual.GetSize(); ++i) {
            ExpectPos(actual.GetAt(i), expected.GetAt(i).t, expected.GetAt(i).segment);
        }
    }
    CrtSrand(3);
    CSPArray expected;
    CalcStichPositionen(path, 35, 18, expected, 0, 2, 0.0, 40.0, 1, true);
    CrtSrand(3);
    CSPArray actual;
    SammleKurvenStueck(&path, 35, 18, actual, 0, 2, 0.0, 40.0, 1, 1);
    EXPECT_EQ(Lengths(path, actual), Lengths(path, expected));
}

// Within a memo scope every walk gives the positions it gives without one, bit
// for bit: walks that share a start but end sooner or later than an earlier
// one (where the end length cuts the stitch short), the other direction,
// other lengths, another object of the same content and the same object
// rebuilt to another shape while the scope lives.
TEST(RunningPositions, MemoScopeKeepsEveryWalk) {
    CSpline hole;
    MakeCircle(hole, 160.0, 72);
    CSpline sameHole;
    MakeCircle(sameHole, 160.0, 72);
    ASSERT_TRUE(hole.IsBitIdentical(sameHole));
    CSpline rebuilt;
    MakeCircle(rebuilt, 160.0, 72);
    const int last = hole.GetSegmentCount() - 1;
    struct Walk {
        const char* name;
        int curve;  // 0: hole, 1: its twin, 2: rebuilt (to radius 90 from step 4 on)
        int a;
        int b;
        int c;
        double e;
        int d;
        double f;
        int direction;
    };
    const Walk walks[] = {
        {"from the start, long", 0, 40, 10, 0, 0.0, 30, 3.0, 1},
        {"same start, ends sooner", 0, 40, 10, 0, 0.0, 8, 1.0, 1},
        {"same start, ends later, the twin", 1, 40, 10, 0, 0.0, 50, 2.0, 1},
        {"same start, other lengths", 0, 30, 15, 0, 0.0, 30, 3.0, 1},
        {"rebuilt curve", 2, 40, 10, 0, 0.0, 30, 3.0, 1},
        {"backward from the end", 0, 40, 10, last, -1.0, 40, 1.0, -1},
        {"backward, ends later", 1, 40, 10, last, -1.0, 20, 1.0, -1},
        {"over the joint", 0, 40, 10, 60, 1.0, 12, 2.0, 1},
        {"rebuilt again", 2, 40, 10, 0, 0.0, 8, 1.0, 1},
    };
    const auto curveOf = [&](const Walk& w) -> CSpline& {
        return w.curve == 0 ? hole : (w.curve == 1 ? sameHole : rebuilt);
    };
    const auto walk = [&](const Walk& w) {
        CSPArray positions;
        CalcStichPositionen(curveOf(w), w.a, w.b, positions, w.c, w.d, w.e, w.f, w.direction,
                            false);
        std::vector<CSplinePos> out;
        for (int k = 0; k < positions.GetSize(); ++k) {
            out.push_back(positions.GetAt(k));
        }
        return out;
    };
    const auto rebuild = [&](double radius) {
        CSpline fresh;
        MakeCircle(fresh, radius, 72);
        rebuilt = std::move(fresh);
    };
    std::vector<std::vector<CSplinePos>> expected;
    for (size_t i = 0; i < std::size(walks); ++i) {
        if (i == 4) {
            rebuild(90.0);
        }
        expected.push_back(walk(walks[i]));
    }
    rebuild(160.0);
    const CStichLaengenMemoScope scope;
    for (size_t i = 0; i < std::size(walks); ++i) {
        SCOPED_TRACE(walks[i].name);
        if (i == 4) {
            rebuild(90.0);
        }
        const std::vector<CSplinePos> actual = walk(walks[i]);
        ASSERT_EQ(actual.size(), expected[i].size());
        ASSERT_GT(actual.size(), 2u);
        for (size_t k = 0; k < actual.size(); ++k) {
            EXPECT_EQ(actual[k].segment, expected[i][k].segment) << k;
            const double t = actual[k].t;
            const double want = expected[i][k].t;
            EXPECT_EQ(std::memcmp(&t, &want, sizeof(double)), 0) << k << ": " << t << " " << want;
        }
    }
}

namespace {

// NextStichLaenge as it reads, without any of its shortcuts: every probe
// measured, every chord by its length, every pull-back asked of the curve.
double PlainNextStichLaenge(const CSpline& spline, double endLength, double current, double step,
                            double verkuerzt, int direction) {
    const int g = direction == 1 ? 1 : -1;
    const CFloatVect p0 = spline.GetPoint(current, -1);
    const auto chord = [&](const CFloatVect& p) {
        return std::hypot(double(p.x) - p0.x, double(p.y) - p0.y);
    };
    double candidate = current;
    double previous = 0.0;
    for (;;) {
        const double probe = candidate + 0.5 * g;
        if ((g == 1 ? probe >= endLength : probe <= endLength) || probe == candidate) {
            candidate = endLength;
            break;
        }
        const double length = chord(spline.GetPoint(probe, -1));
        if (length < previous && previous > verkuerzt) {
            break;
        }
        previous = length;
        candidate = probe;
        if (!(length < step)) {
            break;
        }
    }
    const double fromLength = std::max(current, 0.0);
    int16_t fromSegment;
    const double fromT = spline.SplitLength(fromLength, fromSegment);
    for (int tries = 0; tries < 101; ++tries) {
        const CFloatVect p = spline.GetPoint(candidate, -1);
        const double dx = double(p.x) - p0.x;
        const double dy = double(p.y) - p0.y;
        CFloatVect onChord[3];
        const double fractions[] = {0.5, 0.75, 0.25};
        for (int i = 0; i < 3; ++i) {
            onChord[i] = CFloatVect(p0.x + dx * fractions[i], p0.y + dy * fractions[i]);
        }
        const double toLength = std::max(candidate, 0.0);
        int16_t toSegment;
        const double toT = spline.SplitLength(toLength, toSegment);
        const double deviation =
            fromLength >= toLength
                ? spline.GetLargestNearestDistanceBetween(onChord, 3, toSegment, fromSegment, toT,
                                                          fromT)
                : spline.GetLargestNearestDistanceBetween(onChord, 3, fromSegment, toSegment,
                                                          fromT, toT);
        if (deviation <= 0.5) {
            break;
        }
        const double shorter = candidate - g * deviation * 0.5;
        if (chord(spline.GetPoint(shorter, -1)) < verkuerzt) {
            break;
        }
        candidate = shorter;
    }
    return candidate;
}

// A smooth open curve through the points.
void MakeCurve(CSpline& spline, const std::vector<CFloatVect>& points) {
    ASSERT_EQ(spline.Create(Points(points, PointKind::Curved), 0, -1, -1), 1);
}

// NextStichLaenge from start gives the plain walk's length, bit for bit.
void ExpectThePlainWalk(const CSpline& spline, double endLength, double start, double step,
                        double verkuerzt, int direction) {
    double current = start;
    const double expected =
        PlainNextStichLaenge(spline, endLength, start, step, verkuerzt, direction);
    const double result =
        NextStichLaenge(spline, 0.0, endLength, current, step, verkuerzt, direction);
    ASSERT_EQ(std::memcmp(&result, &expected, sizeof result), 0)
        << result << " against " << expected;
}

}  // namespace

// The walk passes over probes along straight and gently curved stretches and
// tells straight chords within the deviation without asking the curve: the
// stitch ends stay those of the plain walk, bit for bit, on circles of every
// size (down to ones a long stitch goes half round), a spiral, a wave, a
// polyline with corners and a far-off curve, both ways, for short and long
// stitches, from random lengths and from every node.
TEST(RunningPositions, NextStichLaengeIsThePlainWalk) {
    std::vector<CSpline> curves(8);
    MakeCircle(curves[0], 150.0, 72);
    MakeCircle(curves[1], 25.0, 24);
    MakeCircle(curves[2], 60.0, 16);
    std::vector<CFloatVect> spiral;
    std::vector<CFloatVect> wave;
    std::vector<CFloatVect> far;
    for (int i = 0; i <= 60; ++i) {
        const double a = 0.25 * i;
        spiral.emplace_back((10.0 + 6.0 * a) * std::cos(a), (10.0 + 6.0 * a) * std::sin(a));
        wave.emplace_back(7.0 * i, 25.0 * std::sin(0.35 * i));
        far.emplace_back(30000.0 + 9.0 * i, -20000.0 + 40.0 * std::sin(0.2 * i));
    }
    MakeCurve(curves[3], spiral);
    MakeCurve(curves[4], wave);
    MakeCurve(curves[5], far);
    MakePolyline(curves[6], {{0, 0}, {300, 0}, {310, 80}, {150, 200}, {-40, 190}, {0, 0}});
    MakePolyline(curves[7], {{0, 0}, {0.5f, 0}, {0.5f, 0.75f}, {400, 3}});
    std::mt19937 gen(41);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double steps[] = {3.0, 12.0, 30.0, 40.0, 80.0};
    for (size_t c = 0; c < curves.size(); ++c) {
        const CSpline& spline = curves[c];
        for (int i = 0; i < 120; ++i) {
            const int direction = i % 2 == 0 ? 1 : -1;
            const double step = steps[size_t(i) % std::size(steps)];
            const double verkuerzt = i % 3 == 0 ? step : step / 4.0;
            // Whole and half units, as the walks start, and any length.
            double start = unit(gen) * spline.GetLength();
            if (i % 4 != 3) {
                start = std::floor(start * 2.0) / 2.0;
            }
            const double endLength = direction == 1 ? spline.GetLength() : 0.0;
            SCOPED_TRACE(testing::Message() << "curve " << c << " walk " << i << " from " << start
                                            << " step " << step << " direction " << direction);
            ASSERT_NO_FATAL_FAILURE(
                ExpectThePlainWalk(spline, endLength, start, step, verkuerzt, direction));
        }
        // From every node, where a length splits onto the segment before it:
        // on into the next segment and back along that one.
        const int segments = spline.IsArc() ? 0 : int(spline.GetSegmentCount());
        for (int k = 0; k <= segments; ++k) {
            for (const int direction : {1, -1}) {
                for (const double step : {3.0, 40.0}) {
                    const double start = spline.GetLengthAt(0.0, k);
                    const double endLength = direction == 1 ? spline.GetLength() : 0.0;
                    SCOPED_TRACE(testing::Message() << "curve " << c << " node " << k << " step "
                                                    << step << " direction " << direction);
                    ASSERT_NO_FATAL_FAILURE(
                        ExpectThePlainWalk(spline, endLength, start, step, step / 4.0, direction));
                }
            }
        }
    }
}

// However short or long the shortened length (none at all, far below the
// stitch, the stitch itself, beyond it), the probes the walk passes over on
// tight bends leave the stitch ends those of the plain walk, bit for bit.
TEST(RunningPositions, NextStichLaengeIsThePlainWalkForEveryShortening) {
    std::vector<CSpline> curves(4);
    MakeCircle(curves[0], 12.0, 8);
    MakeCircle(curves[1], 40.0, 6);
    std::vector<CFloatVect> bends;
    std::vector<CFloatVect> far;
    for (int i = 0; i <= 40; ++i) {
        const double swing = (i / 2) % 3 == 0 ? 15.0 : ((i / 2) % 3 == 1 ? 45.0 : 90.0);
        bends.emplace_back(40.0 * i, i % 2 == 0 ? swing : -swing);
        far.emplace_back(-25000.0 + 11.0 * i, 30000.0 + (i % 2 == 0 ? 20.0 : -20.0));
    }
    MakeCurve(curves[2], bends);
    MakeCurve(curves[3], far);
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double steps[] = {4.0, 30.0, 60.0};
    for (size_t c = 0; c < curves.size(); ++c) {
        const CSpline& spline = curves[c];
        for (int i = 0; i < 90; ++i) {
            const int direction = i % 2 == 0 ? 1 : -1;
            const double step = steps[size_t(i / 2) % std::size(steps)];
            const double shortenings[] = {-5.0, 0.0, 1.0, step / 8.0, step, 2.0 * step};
            const double verkuerzt = shortenings[size_t(i / 6) % std::size(shortenings)];
            double start = unit(gen) * spline.GetLength();
            if (i % 3 != 2) {
                start = std::floor(start * 2.0) / 2.0;
            }
            const double endLength = direction == 1 ? spline.GetLength() : 0.0;
            SCOPED_TRACE(testing::Message()
                         << "curve " << c << " walk " << i << " from " << start << " step " << step
                         << " shortened " << verkuerzt << " direction " << direction);
            ASSERT_NO_FATAL_FAILURE(
                ExpectThePlainWalk(spline, endLength, start, step, verkuerzt, direction));
        }
    }
}
