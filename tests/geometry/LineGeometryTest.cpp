/*
 * Checks line, segment and vector geometry in two ways. Tables and single calls pin edge cases:
 * parallel, collinear, zero-length and border inputs. Seeded random points check general positions
 * against an independent reference, such as a sampled minimum distance, or against an identity,
 * such as the sign change when two vectors are exchanged. The tests share the helpers for random
 * points and sampled distance but no state, so each can run alone and in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "GeometryAsserts.h"
#include "geometry/FloatLine.h"
#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "geometry/VectorAngles.h"

namespace {

// Seeded so that every run checks the same general-position inputs.
std::vector<CFloatVect> RandomPoints(unsigned seed, int count, double range) {
    std::mt19937 gen(seed);
    // The generator's sequence is fixed by the C++ standard, but the way the distribution maps it
    // to doubles is not, so another standard library may yield other points.
    std::uniform_real_distribution<double> dist(-range, range);
    std::vector<CFloatVect> points;
    for (int i = 0; i < count; ++i) {
        // x is drawn in its own statement because the order in which function arguments are
        // evaluated is unspecified. Two draws inside one call could exchange x and y between
        // compilers.
        const double x = dist(gen);
        points.emplace_back(x, dist(gen));
    }
    return points;
}

// Exact distance from p to the segment ab, for comparison.
double BruteForceDistance(const CFloatLine& line, const CFloatVect& p, int samples) {
    // The result is the smallest distance over samples + 1 evenly spaced points, so apart from
    // rounding it is never below the true distance. samples must be at least 1, since it is the
    // divisor.
    double best = 1e300;
    for (int i = 0; i <= samples; ++i) {
        const double s = double(i) / samples;
        // One operand is widened first so that the difference is computed in double and the
        // reference adds no single-precision error of its own.
        const double x = line.A.x + s * (double(line.B.x) - line.A.x);
        const double y = line.A.y + s * (double(line.B.y) - line.A.y);
        best = std::fmin(best, std::hypot(x - p.x, y - p.y));
    }
    return best;
}

TEST(FloatLine, IntersectLinesEdgeCases) {
    const CFloatLine line(CFloatVect(0, 0), CFloatVect(10, 0));
    bool found = false;
    EXPECT_VECT_NEAR(line.IntersectLines(CFloatVect(5, -5), CFloatVect(5, 5), &found),
                     CFloatVect(5, 0), 1e-6);
    EXPECT_TRUE(found);
    // A rise of 0.00000001 over a length of 10 counts as parallel. The tolerance of 0.0 demands
    // that the first argument come back unchanged when nothing is found.
    EXPECT_VECT_NEAR(line.IntersectLines(CFloatVect(0, 1), CFloatVect(10, 1.00000001), &found),
                     CFloatVect(0, 1), 0.0);
    EXPECT_FALSE(found);
    const CFloatLine point(CFloatVect(3, 3), CFloatVect(3, 3));
    // Set to true beforehand, since the previous call left it false. Otherwise the check below
    // would pass even if the call never wrote the flag.
    found = true;
    EXPECT_VECT_NEAR(point.IntersectLines(CFloatVect(0, 1), CFloatVect(1, 0), &found),
                     CFloatVect(0, 1), 0.0);
    EXPECT_FALSE(found) << "a zero-length line is parallel to everything";
}

TEST(FloatLine, IntersectionLiesOnBothLines) {
    const std::vector<CFloatVect> p = RandomPoints(7, 200, 1000);
    // Four points make one pair of lines, so 200 points give 50 pairs. Writing i + 3 < size avoids
    // the unsigned wrap that size - 3 would have on a short vector.
    for (size_t i = 0; i + 3 < p.size(); i += 4) {
        const CFloatLine first(p[i], p[i + 1]);
        const CFloatLine second(p[i + 2], p[i + 3]);
        bool found = false;
        const CFloatVect x = first.IntersectLines(second.A, second.B, &found);
        ASSERT_TRUE(found);
        // Float coordinates of a point up to a few thousand units away.
        const double tolerance = 1e-6 * (std::fabs(x.x) + std::fabs(x.y) + 1000);
        // The intersection may lie far outside both point pairs, so the distance is taken to the
        // infinite lines and not to the segments.
        EXPECT_LE(first.GetDistanceToLine(x), tolerance) << i;
        EXPECT_LE(second.GetDistanceToLine(x), tolerance) << i;
    }
}

TEST(FloatLine, IntersectsSegment) {
    struct Case {
        const char* name;
        CFloatVect q1, q2;
        bool expected;
    };
    const CFloatLine line(CFloatVect(0, 0), CFloatVect(10, 0));
    // Contact at a single point counts as an intersection, and so does collinear overlap. Beyond x
    // = 10 nothing counts: (11, -5) to (11, 5) crosses the infinite line but misses the segment,
    // and (11, 0) to (12, 0) is collinear yet apart.
    const Case cases[] = {
        {"crossing", {5, -5}, {5, 5}, true},
        {"touching at an end", {10, 0}, {10, 5}, true},
        {"touching the inside", {4, 0}, {4, 5}, true},
        {"collinear, apart", {11, 0}, {12, 0}, false},
        {"collinear overlap", {5, 0}, {15, 0}, true},
        {"collinear, inside", {2, 0}, {3, 0}, true},
        {"beside the end", {11, -5}, {11, 5}, false},
        {"parallel", {0, 1}, {10, 1}, false},
        {"one side", {3, 1}, {8, 2}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line.IntersectsSegment(c.q1, c.q2), c.expected) << c.name;
        // The relation is symmetric, so exchanging the two segments must not change the answer.
        // This runs each case through the other operand's end tests as well.
        EXPECT_EQ(CFloatLine(c.q1, c.q2).IntersectsSegment(line.A, line.B), c.expected)
            << c.name << ", arguments exchanged";
    }
}

TEST(FloatLine, FootAndDistances) {
    // The slope here is 20000. The exact distance would be 59993 / 20000.000025, about 2.99965, so
    // a result of 3.0 shows that the line is taken as x = 0.
    EXPECT_DOUBLE_EQ(
        CFloatLine(CFloatVect(0, 0), CFloatVect(1, 20000)).GetDistanceToLine(CFloatVect(3, 7)), 3.0)
        << "slopes beyond the limit count as vertical";
    // The foot follows the same rule: x comes from the line and y from the point, giving (0, 7).
    EXPECT_VECT_NEAR(CFloatLine(CFloatVect(0, 0), CFloatVect(1, 20000)).GetFoot(CFloatVect(3, 7)),
                     CFloatVect(0, 7), 0.0);
    EXPECT_VECT_NEAR(CFloatLine(CFloatVect(0, 2), CFloatVect(10, 2)).GetFoot(CFloatVect(3, 7)),
                     CFloatVect(3, 2), 0.0);
    EXPECT_VECT_NEAR(CFloatLine(CFloatVect(0, 0), CFloatVect(2, 2)).GetFoot(CFloatVect(0, 2)),
                     CFloatVect(1, 1), 1e-6);
    // With no direction to project on, the expected foot matches that of a vertical line through
    // the point: x = 4 from the line, y = 2 from the argument.
    EXPECT_VECT_NEAR(CFloatLine(CFloatVect(4, 4), CFloatVect(4, 4)).GetFoot(CFloatVect(0, 2)),
                     CFloatVect(4, 2), 0.0)
        << "a zero-length line has a defined foot";

    const CFloatLine segment(CFloatVect(0, 0), CFloatVect(10, 0));
    // The foot of (15, 3) would be (15, 0), past B, so the distance is measured to B: hypot(5, 3),
    // about 5.83. For (5, 3) the foot lies inside and the perpendicular distance 3 counts.
    EXPECT_NEAR(segment.GetDistanceToSegment(CFloatVect(15, 3)), std::hypot(5.0, 3.0), 1e-6);
    EXPECT_NEAR(segment.GetDistanceToSegment(CFloatVect(5, 3)), 3.0, 1e-6);
    EXPECT_VECT_NEAR(segment.GetNearestPoint(CFloatVect(15, 3)), CFloatVect(10, 0), 0.0);
    EXPECT_VECT_NEAR(segment.GetNearestPoint(CFloatVect(5, 3)), CFloatVect(5, 0), 0.0);

    const CFloatLine diagonal(CFloatVect(0, 0), CFloatVect(2, 2));
    // The perpendicular from (2, -2) meets y = x at the origin, which is A itself. This is the
    // border between projecting on the segment and clamping to its end.
    EXPECT_VECT_NEAR(diagonal.GetNearestPoint(CFloatVect(2, -2)), CFloatVect(0, 0), 1e-6)
        << "foot on A";
    const CFloatLine vertical(CFloatVect(0, -1), CFloatVect(0, 1));
    // The point's y = 5 is above the upper end at y = 1, so the result is clamped to B on a line
    // without a finite slope.
    EXPECT_VECT_NEAR(vertical.GetNearestPoint(CFloatVect(3, 5)), CFloatVect(0, 1), 0.0);
    const CFloatLine degenerate(CFloatVect(1, 1), CFloatVect(1, 1));
    // Both ends coincide, so the distance is that to the point (1, 1): offsets 3 and 4 give 5.
    EXPECT_NEAR(degenerate.GetDistanceToSegment(CFloatVect(4, 5)), 5.0, 1e-9);
}

TEST(FloatLine, DistanceToSegmentMatchesSampledMinimum) {
    const std::vector<CFloatVect> p = RandomPoints(11, 300, 100);
    // Three points make one case, two for the segment and one to measure from, so 300 points give
    // 100 cases.
    for (size_t i = 0; i + 2 < p.size(); i += 3) {
        const CFloatLine line(p[i], p[i + 1]);
        const int samples = 20000;
        const double expected = BruteForceDistance(line, p[i + 2], samples);
        // Sampling overestimates by at most half a sample step; the nearly
        // axis-parallel and steep-line rules may differ by a further 1e-4 of
        // the length.
        const double tolerance = line.GetLength() * (0.5 / samples + 1e-4) + 1e-4;
        EXPECT_NEAR(line.GetDistanceToSegment(p[i + 2]), expected, tolerance) << i;
        // The nearest point is checked by its distance to p and not by its coordinates, which ties
        // GetNearestPoint to the same reference as GetDistanceToSegment.
        EXPECT_NEAR((line.GetNearestPoint(p[i + 2]) - p[i + 2]).GetLength(), expected, tolerance)
            << i;
    }
}

TEST(FloatLine, FootOnSegment) {
    struct Case {
        const char* name;
        CFloatVect a, b, p;
        bool expected;
    };
    // A foot exactly on A counts: (0, -3) projects to (0, 0). A zero-length segment has no foot on
    // it, even for the point where it lies.
    const Case cases[] = {
        {"beside the middle", {0, 0}, {10, 0}, {5, 7}, true},
        {"level with A", {0, 0}, {10, 0}, {0, -3}, true},
        {"before A", {0, 0}, {10, 0}, {-1, 3}, false},
        {"behind B", {0, 0}, {10, 0}, {11, 3}, false},
        {"zero length", {2, 2}, {2, 2}, {2, 2}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFloatLine(c.a, c.b).IsFootOnSegment(c.p), c.expected) << c.name;
    }
}

TEST(FloatLine, IntersectsRect) {
    struct Case {
        const char* name;
        CFloatVect a, b;
        bool expected;
    };
    const CFloatRect rect(10, 20, 0, 0);  // reversed on purpose; it is normalised
    // After normalising, the rectangle spans x 0 to 10 and y 0 to 20, with y growing downwards.
    // From (8, -5) to (15, 2) the line is still at y = -3 when x = 10, so it misses. From (8, -1)
    // to (11, 2) it enters at (9, 0) and leaves at (10, 1). A segment lying on the bottom edge y =
    // 20 does not count.
    const Case cases[] = {
        {"inside", {1, 1}, {2, 2}, true},
        {"one end inside", {5, 5}, {50, 5}, true},
        {"crossing left and right", {-5, 10}, {15, 10}, true},
        {"crossing top and bottom", {5, -5}, {5, 25}, true},
        {"all left", {-5, -5}, {-1, 30}, false},
        {"all below", {-5, 21}, {15, 30}, false},
        {"missing the corner", {8, -5}, {15, 2}, false},
        {"cutting the corner", {8, -1}, {11, 2}, true},
        {"on the bottom edge only", {2, 20}, {8, 20}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CFloatLine(c.a, c.b).IntersectsRect(rect), c.expected) << c.name;
    }
}

TEST(Ccw, OrientationOfDifferenceVectors) {
    struct Case {
        CFloatVect d1, d2;
        int expected;
    };
    // With a zero cross product the result still tells positions apart: -1 when the vectors point
    // in opposite directions, 1 when the second reaches further than the first, and 0 when it does
    // not. So (1, 0) with (2, 0) gives 1, and (2, 0) with (1, 0) gives 0.
    const Case cases[] = {
        {{1, 0}, {2, 0}, 1},  {{2, 0}, {1, 0}, 0}, {{1, 0}, {-1, 0}, -1}, {{1, 0}, {0, 1}, 1},
        {{0, 1}, {1, 0}, -1}, {{0, 0}, {0, 0}, 0}, {{0, 0}, {1, 1}, 1},   {{1, 1}, {1, 1}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ccw(c.d1, c.d2), c.expected)
            << "(" << c.d1.x << ", " << c.d1.y << ") (" << c.d2.x << ", " << c.d2.y << ")";
    }
    const std::vector<CFloatVect> p = RandomPoints(3, 200, 50);
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
        // Collinear pairs are left out because the sign change does not hold for them: (1, 0) and
        // (2, 0) give 1 one way and 0 the other.
        if (p[i].Cross(p[i + 1]) != 0.0) {
            EXPECT_EQ(Ccw(p[i], p[i + 1]), -Ccw(p[i + 1], p[i])) << i;
        }
    }
}

TEST(VectorAngles, AngleTo) {
    struct Case {
        CFloatVect a, b;
        double expected;
    };
    // Angles are signed degrees, positive from +x towards +y, and folded at the half turn. From
    // (-1, -1) at -135 to (0, 1) at 90 the plain difference is 225, which becomes -135. The last
    // case crosses the negative x axis, where the directions jump from about 179.94 to -179.94,
    // yet the turn is only 0.1146. A zero vector gives 0.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90},     {{0, 1}, {1, 0}, -90},
        {{-1, 0}, {0, 1}, -90},   {{0, 1}, {0, -1}, 180},
        {{0, 1}, {0, 2}, 0},      {{3, 0}, {0, 0}, 0},
        {{1, 0}, {0, -1}, -90},   {{-1, 0}, {0, -1}, 90},
        {{0, -1}, {1, 0}, 90},    {{1, 1}, {0, 1}, 45},
        {{-1, -1}, {0, 1}, -135}, {{-1, 1}, {0, -1}, 135},
        {{1, 0}, {-1, 0}, 180},   {{-1, 0.001f}, {-1, -0.001f}, 0.1145916},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.a.GetAngleTo(c.b), c.expected, 1e-4)
            << "(" << c.a.x << ", " << c.a.y << ") to (" << c.b.x << ", " << c.b.y << ")";
    }
    // Here the vectors stand for undirected lines. The turn to (-1, 0.01) is about 179.427
    // degrees, so the lines differ by 0.573. The result carries no sign, and opposite vectors give
    // 0.
    EXPECT_NEAR(CFloatVect(1, 0).GetLineAngleTo(CFloatVect(-1, 0.01f)), 0.5729, 1e-3);
    EXPECT_NEAR(CFloatVect(1, 0).GetLineAngleTo(CFloatVect(1, -1)), 45, 1e-9);
    EXPECT_NEAR(CFloatVect(0, 1).GetLineAngleTo(CFloatVect(0, -3)), 0, 1e-9);
}

TEST(VectorAngles, AngleToAgreesWithDirectionDifference) {
    const std::vector<CFloatVect> p = RandomPoints(5, 200, 10);
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
        const double angle = p[i].GetAngleTo(p[i + 1]);
        ASSERT_LE(std::fabs(angle), 180.0 + 1e-9);
        // Turning a by the angle gives b's direction.
        const double turned = p[i].GetAngle() + angle;
        // remainder folds the difference into -180 to 180, so directions that differ by a whole
        // turn compare as equal.
        const double diff = std::remainder(turned - p[i + 1].GetAngle(), 360.0);
        EXPECT_NEAR(diff, 0.0, 1e-6) << i;
        EXPECT_NEAR(angle, -p[i + 1].GetAngleTo(p[i]), 1e-6) << i;
    }
}

TEST(VectorAngles, Cosine) {
    // A zero vector has no direction. The result is defined as exactly 0, where dividing by the
    // lengths would give NaN.
    EXPECT_EQ(CFloatVect(0, 0).GetCosine(CFloatVect(1, 1)), 0.0);
    EXPECT_EQ(CFloatVect(1, 1).GetCosine(CFloatVect(0, 0)), 0.0);
    EXPECT_NEAR(CFloatVect(2, 0).GetCosine(CFloatVect(3, 3)), std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(CFloatVect(2, 0).GetCosine(CFloatVect(-3, 0)), -1.0, 1e-12);
}

// Positive when b lies counter-clockwise of a; sine squared plus cosine
// squared is one.
TEST(VectorAngles, Sine) {
    EXPECT_EQ(CFloatVect(0, 0).GetSine(CFloatVect(1, 1)), 0.0);
    EXPECT_EQ(CFloatVect(1, 1).GetSine(CFloatVect(0, 0)), 0.0);
    // The cross product is 2 * 3 - 0 * 3 = 6 and the lengths are 2 and sqrt(18), so the sine is
    // about 0.7071. Exchanging the vectors only changes the sign.
    EXPECT_NEAR(CFloatVect(2, 0).GetSine(CFloatVect(3, 3)), std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(CFloatVect(3, 3).GetSine(CFloatVect(2, 0)), -std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(CFloatVect(-1, 0).GetSine(CFloatVect(0, 5)), -1.0, 1e-12);
    const CFloatVect a(3, -7), b(-2, 5);
    // The cross product is 15 - 14 = 1 and the dot product -6 - 35 = -41. Their squares add up to
    // 1682, which equals 58 * 29, the product of the squared lengths.
    EXPECT_NEAR(a.GetSine(b) * a.GetSine(b) + a.GetCosine(b) * a.GetCosine(b), 1.0, 1e-9);
}

TEST(VectorAngles, VectorBetween) {
    struct Case {
        const char* name;
        CFloatVect v, a, b;
        bool expected;
    };
    // The sweep runs clockwise from a to b. From (0, 1) to (1, 0) it is a quarter turn and
    // excludes its end b; from (1, 0) to (0, 1) it takes the other three quarters and includes its
    // start a. Equal borders give an empty sweep, not a full turn.
    const Case cases[] = {
        {"quarter sweep clockwise, inside", {1, 1}, {0, 1}, {1, 0}, true},
        {"quarter sweep clockwise, border", {1, 0}, {0, 1}, {1, 0}, false},
        {"three-quarter sweep, outside", {1, 1}, {1, 0}, {0, 1}, false},
        {"three-quarter sweep, inside", {-1, -1}, {1, 0}, {0, 1}, true},
        {"three-quarter sweep, border", {1, 0}, {1, 0}, {0, 1}, true},
        {"empty sweep", {1, 0}, {1, 0}, {1, 0}, false},
        {"empty sweep, other direction", {0, 1}, {1, 0}, {1, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsVectorBetween(c.v, c.a, c.b), c.expected) << c.name;
    }
}

TEST(VectorAngles, SideAndCornerTests) {
    const CFloatVect p(1, 0);
    const CFloatVect left(0, 1);  // cross(p, left) > 0
    struct Case {
        int16_t orientation;
        bool reversed;
        bool oriented, other;
    };
    // The cross product's sign, the orientation and the reversed flag combine like factors, so
    // changing two of them changes nothing: (1, false) and (-1, true) agree. Orientation 0 belongs
    // to neither side, and both functions then return false.
    const Case cases[] = {
        {1, false, true, false}, {-1, false, false, true}, {1, true, false, true},
        {-1, true, true, false}, {0, false, false, false}, {0, true, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCrossOnOrientedSide(p, left, c.orientation, c.reversed), c.oriented)
            << c.orientation << " " << c.reversed;
        EXPECT_EQ(IsCrossOnOtherSide(p, left, c.orientation, c.reversed), c.other)
            << c.orientation << " " << c.reversed;
    }
    EXPECT_FALSE(IsCrossOnOrientedSide(p, CFloatVect(2, 0), 1, false)) << "collinear";

    // Corner in along +x, out along +y. With a positive orientation the inner
    // side is the clockwise sweep from the outgoing direction back to the
    // reversed incoming one.
    const CFloatVect incoming(1, 0);
    const CFloatVect outgoing(0, 1);
    // The sweep runs from 90 degrees clockwise through 0 and -90 to 180. (1, -1) at -45 lies in it
    // and (-1, 1) at 135 does not. With orientation 0 each direction is refused by the test that
    // would accept it under orientation 1.
    EXPECT_TRUE(IsDirectionInsideCorner(CFloatVect(1, -1), incoming, outgoing, 1, false));
    EXPECT_FALSE(IsDirectionInsideCorner(CFloatVect(-1, 1), incoming, outgoing, 1, false));
    EXPECT_FALSE(IsDirectionInsideCorner(CFloatVect(1, -1), incoming, outgoing, 0, false));
    EXPECT_FALSE(IsDirectionOutsideCorner(CFloatVect(-1, 1), incoming, outgoing, 0, false));

    // Away from the two borders every direction is on exactly one side, and a
    // reversed reading or the opposite orientation exchanges the sides.
    const std::vector<CFloatVect> v = RandomPoints(9, 100, 5);
    for (size_t i = 0; i < v.size(); ++i) {
        // A direction parallel to a border may be included on one side and excluded on the other,
        // so the relations below are not demanded of it.
        if (v[i].Cross(outgoing) == 0.0 || v[i].Cross(incoming) == 0.0) {
            continue;
        }
        const bool inside = IsDirectionInsideCorner(v[i], incoming, outgoing, 1, false);
        EXPECT_NE(inside, IsDirectionOutsideCorner(v[i], incoming, outgoing, 1, false)) << i;
        EXPECT_EQ(inside, IsDirectionOutsideCorner(v[i], incoming, outgoing, 1, true)) << i;
        EXPECT_EQ(inside, IsDirectionOutsideCorner(v[i], incoming, outgoing, -1, false)) << i;
        EXPECT_NE(inside, IsDirectionInsideCorner(v[i], incoming, outgoing, -1, false)) << i;
    }
}

}  // namespace
