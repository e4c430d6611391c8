// Line cuts of curves: the root solvers, every mode of IntersectLine with its
// node moves and their bound, true crossings, nearest hits, the rectangle
// test, and the orientation vote with the inside/outside tests built on it.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "GeometryAsserts.h"
#include "geometry/DoubleArray.h"
#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplineIntersect.h"
#include "geometry/TypedArrays.h"

namespace {

constexpr uint16_t S = PointKind::Straight;
constexpr uint16_t C = PointKind::Curved;
constexpr uint16_t CL = PointKind::Closed;

struct XY {
    double x;
    double y;
};

// A curve of straight segments through the points.
CSpline Polyline(std::initializer_list<XY> points) {
    CSFloatVectArray list;
    for (const XY& p : points) {
        list.Add(CSFloatVect(p.x, p.y, S));
    }
    CSpline curve;
    EXPECT_EQ(curve.Create(list, 0, -1, -1), 1);
    return curve;
}

// The square (0, 0)-(10, 10), counter-clockwise in a y-up frame, or clockwise.
CSpline Square(bool clockwise) {
    return clockwise ? Polyline({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}})
                     : Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
}

// Vertical lines x = 0 (up), x = 5 (down), x = 10 (up), joined at y = +-10.
CSpline Meander() {
    return Polyline({{0, -10}, {0, 10}, {5, 10}, {5, -10}, {10, -10}, {10, 10}});
}

// A closed periodic loop of curve points on an ellipse (convex) or with a
// random radius at every node (generally not convex), of a random number of
// nodes or of the given one.
CSpline Loop(std::mt19937& gen, bool convex, int nodeCount = 0) {
    std::uniform_real_distribution<double> axis(40.0, 120.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double a = axis(gen);
    const double b = axis(gen);
    const double turn = 2.0 * kPi * unit(gen);
    const int drawn = 8 + int(unit(gen) * 12);
    const int nodes = nodeCount > 0 ? nodeCount : drawn;
    CSFloatVectArray points;
    for (int k = 0; k < nodes; ++k) {
        const double phi = 2.0 * kPi * k / nodes;
        const double r = convex ? 1.0 : 0.7 + 0.6 * unit(gen);
        const double x = r * a * std::cos(phi);
        const double y = r * b * std::sin(phi);
        points.Add(CSFloatVect(x * std::cos(turn) - y * std::sin(turn),
                               x * std::sin(turn) + y * std::cos(turn), k == 0 ? C | CL : C));
    }
    points.Add(points.GetAt(0));
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

std::vector<CXSplineLine> Records(const CXSplineLineArray& array, int from = 0) {
    std::vector<CXSplineLine> records;
    for (int k = from; k < array.GetSize(); ++k) {
        records.push_back(array.GetAt(k));
    }
    return records;
}

// Checks the hits of one IntersectLine call (mode 0) against the curve and
// the line: each lies on its segment away from the nodes, on the line moved
// by the same whole number of 0.01 steps to the left, carries its signed
// distance from the moved start, and the segments never decrease.
void ExpectHitsOnCurveAndLine(const CSpline& curve, const CFloatLine& line,
                              const std::vector<CXSplineLine>& hits, const std::string& what) {
    CFloatVect u = line.B - line.A;
    u.SetLength(1.0);
    int shifts = -1;
    int previousSegment = -1;
    for (const CXSplineLine& hit : hits) {
        ASSERT_GE(hit.segment, 0) << what;
        ASSERT_LT(hit.segment, curve.GetSegmentCount()) << what;
        EXPECT_GE(hit.segment, previousSegment) << what << ": hits out of segment order";
        previousSegment = hit.segment;
        EXPECT_GE(double(hit.t), 0.01) << what;
        EXPECT_LE(double(hit.t), curve.GetSegmentLength(hit.segment) - 0.01) << what;
        EXPECT_VECT_NEAR(curve.GetPoint(hit.t, hit.segment), hit.point, 1e-4) << what;

        const CFloatVect w = hit.point - line.A;
        const double offset = u.Cross(w);
        const double along = u.Dot(w);
        const int k = int(std::lround(offset / 0.01));
        EXPECT_NEAR(offset, 0.01 * k, 1e-3) << what << ": hit off the line";
        EXPECT_GE(k, 0) << what;
        EXPECT_LE(k, 51) << what;
        if (shifts >= 0) {
            EXPECT_EQ(k, shifts) << what << ": hits of one call on different lines";
        }
        shifts = k;
        const double expected = std::copysign(std::hypot(along, 0.01 * k), along);
        EXPECT_NEAR(hit.distance, expected, 1e-3) << what;
    }
}

// Sign changes of the side of the line along the whole curve, sampled densely:
// the crossings an exact cut must find.
int CountSideChanges(const CSpline& curve, const CFloatLine& line) {
    CFloatVect u = line.B - line.A;
    u.SetLength(1.0);
    int changes = 0;
    int previous = 0;
    for (int k = 0; k < curve.GetSegmentCount(); ++k) {
        const double length = curve.GetSegmentLength(k);
        const int steps = int(std::ceil(length / 0.1));
        for (int j = 0; j <= steps; ++j) {
            const double side = u.Cross(curve.GetPoint(length * j / steps, k) - line.A);
            const int sign = side > 0.0 ? 1 : (side < 0.0 ? -1 : 0);
            if (sign != 0) {
                changes += previous != 0 && sign != previous ? 1 : 0;
                previous = sign;
            }
        }
    }
    return changes;
}

CXSplineLine Sentinel() {
    return CXSplineLine(-7.0, 99, -7.0, CFloatVect(-7, -7));
}

}  // namespace

// ---- Root solvers ----

TEST(SplineIntersectSolve, QuadraticRootsCollectorAndOrder) {
    struct Case {
        const char* name;
        double a, b, c, limit;
        std::vector<double> roots;
        std::vector<double> all;
    };
    const Case cases[] = {
        {"two roots, plus-root first", 1, -3, 2, 10, {2, 1}, {2, 1}},
        {"negative a keeps the formula's order", -1, 3, -2, 10, {1, 2}, {1, 2}},
        {"limit filters, collector does not", 1, -3, 2, 1.5, {1}, {2, 1}},
        {"limit is exclusive", 1, -3, 2, 2, {1}, {2, 1}},
        {"negative roots dropped", 1, 3, 2, 10, {}, {-1, -2}},
        {"double root not reported", 1, -4, 4, 10, {}, {}},
        {"no real root", 1, 0, 1, 10, {}, {}},
        {"linear", 0, 2, -4, 10, {2}, {2}},
        {"linear, out of range", 0, 2, 4, 10, {}, {-2}},
        {"constant", 0, 0, 1, 10, {}, {}},
        // A tiny leading coefficient must not cost the root near -c/b its digits.
        {"nearly linear", 1e-16, 1, -5, 10, {5}, {5, -1e16}},
    };
    for (const Case& c : cases) {
        double roots[2] = {-1, -1};
        uint32_t count = 99;
        CDoubleArray all;
        all.Add(123.0);
        SolveQuadratic(c.a, c.b, c.c, c.limit, &count, roots, &all);
        ASSERT_EQ(count, c.roots.size()) << c.name;
        for (size_t k = 0; k < c.roots.size(); ++k) {
            EXPECT_NEAR(roots[k], c.roots[k], 1e-9) << c.name << " root " << k;
        }
        ASSERT_EQ(size_t(all.GetSize()), c.all.size()) << c.name;
        for (size_t k = 0; k < c.all.size(); ++k) {
            EXPECT_NEAR(all.GetAt(INT_PTR(k)), c.all[k], 1e-9 * std::fabs(c.all[k]) + 1e-9)
                << c.name << " collected " << k;
        }
    }
}

TEST(SplineIntersectSolve, CubicRootsInFormulaOrder) {
    struct Case {
        const char* name;
        double a, b, c, d, limit;
        std::vector<double> roots;
    };
    const Case cases[] = {
        // (t - 1)(t - 2)(t - 3): the formula gives 3, 1, 2.
        {"three roots, not sorted", 1, -6, 11, -6, 10, {3, 1, 2}},
        {"three roots, limit", 1, -6, 11, -6, 2.5, {1, 2}},
        {"scaled by -2", -2, 12, -22, 12, 10, {3, 1, 2}},
        {"one real root", 1, 0, 0, -8, 10, {2}},
        {"one real root below 0", 1, 0, 0, 8, 10, {}},
        {"triple root", 1, -3, 3, -1, 10, {1, 1, 1}},
        {"leading zero gives nothing", 0, 1, -3, 2, 10, {}},
    };
    for (const Case& c : cases) {
        double roots[3] = {-1, -1, -1};
        int32_t count = 99;
        SolveCubic(c.a, c.b, c.c, c.d, c.limit, &count, roots);
        ASSERT_EQ(count, int32_t(c.roots.size())) << c.name;
        for (size_t k = 0; k < c.roots.size(); ++k) {
            EXPECT_NEAR(roots[k], c.roots[k], 1e-6) << c.name << " root " << k;
        }
    }
}

TEST(SplineIntersectSolve, CubicDoubleRootKeepsTheSimpleRoot) {
    // (t - 1)^2 (t - 3): the discriminant is 0 up to rounding; whichever
    // branch rounding picks, the simple root 3 comes first and nothing is NaN.
    double roots[3];
    int32_t count = 0;
    SolveCubic(1, -5, 7, -3, 10, &count, roots);
    ASSERT_GE(count, 1);
    EXPECT_NEAR(roots[0], 3.0, 1e-6);
    for (int k = 1; k < count; ++k) {
        EXPECT_NEAR(roots[k], 1.0, 1e-4);
    }
}

namespace {

// The closed cubic formula as it reads without any shortcut: a cube root
// through pow and three cosines for every cubic.
int32_t PlainCubicRoots(double a, double b, double c, double d, double limit, double roots[3]) {
    int32_t found = 0;
    auto keep = [&](double r) {
        if (r >= 0.0 && r < limit) {
            roots[found++] = r;
        }
    };
    auto cubeRoot = [](double x) {
        const double r = std::pow(std::fabs(x), 1.0 / 3.0);
        return x < 0.0 ? -r : r;
    };
    if (a == 0.0) {
        return 0;
    }
    const double h = b / a;
    const double g = c / a;
    const double l = h * -0.3333333333333333;
    const double p = g + l * (3.0 * l + 2.0 * h);
    const double q = l * (l * (l + h) + g) + d / a;
    const double p3 = p / 3.0;
    const double q2 = q / 2.0;
    const double disc = p3 * p3 * p3 + q2 * q2;
    if (disc > 0.0) {
        const double root = std::sqrt(disc);
        keep(l + cubeRoot(root - q2) + cubeRoot(-q2 - root));
        return found;
    }
    const double absP = std::fabs(p);
    const double radius = std::sqrt(absP * absP * absP * 0.037037037037037035);
    double phi = 0.0;
    if (radius > 0.0) {
        const double cosine = -q2 / radius;
        phi = std::isnan(cosine) ? cosine : std::acos(std::clamp(cosine, -1.0, 1.0));
    }
    const double v = 2.0 * std::sqrt(absP / 3.0);
    keep(l + v * std::cos(phi / 3.0));
    keep(l - v * std::cos(phi / 3.0 - 1.04719755));
    keep(l - v * std::cos(phi / 3.0 + 1.04719755));
    return found;
}

}  // namespace

// SolveCubic tells roots that surely fall outside [0, limit) before it takes
// their cube roots and cosines: it must keep exactly the roots, bit for bit,
// that the plain formula keeps. Coefficients of every magnitude, and cubics
// built from a root just inside or outside the range.
TEST(SplineIntersectSolve, CubicShortcutKeepsThePlainFormulasRoots) {
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-40, 40);
    auto coefficient = [&] { return gen() % 8 == 0 ? 0.0 : std::ldexp(unit(gen), exponent(gen)); };
    int kept = 0;
    for (int k = 0; k < 200000; ++k) {
        const double limit = std::ldexp(1.0 + (gen() % 1000), int(gen() % 16) - 8);
        double a = coefficient();
        double b = coefficient();
        double c = coefficient();
        double d = coefficient();
        if (k % 2 == 0) {
            // (t - r1)(t - r2)(t - r3) scaled, r1 near the range; every
            // other time all three, so that some of the three cosines are
            // taken and the others not.
            const bool allNear = k % 4 == 0;
            const double r1 = (1.5 * unit(gen) + 0.5) * limit;
            const double r2 = allNear ? (1.5 * unit(gen) + 0.5) * limit : coefficient();
            const double r3 = allNear ? (1.5 * unit(gen) + 0.5) * limit : coefficient();
            a = coefficient() + 1e-30;
            b = -a * (r1 + r2 + r3);
            c = a * (r1 * r2 + r1 * r3 + r2 * r3);
            d = -a * r1 * r2 * r3;
        }
        double expected[3] = {0, 0, 0};
        double actual[3] = {0, 0, 0};
        const int32_t expectedCount = PlainCubicRoots(a, b, c, d, limit, expected);
        int32_t actualCount = -1;
        SolveCubic(a, b, c, d, limit, &actualCount, actual);
        ASSERT_EQ(actualCount, expectedCount)
            << "cubic " << a << " " << b << " " << c << " " << d << " limit " << limit;
        for (int r = 0; r < expectedCount; ++r) {
            ASSERT_EQ(std::bit_cast<uint64_t>(actual[r]), std::bit_cast<uint64_t>(expected[r]))
                << "root " << r << " of cubic " << a << " " << b << " " << c << " " << d;
        }
        kept += expectedCount;
    }
    // The sample must exercise kept roots too, not only skipped ones.
    EXPECT_GT(kept, 20000);
}

// ---- IntersectLine ----

TEST(SplineIntersectLine, HorizontalLineThroughStraightSegment) {
    const CSpline curve = Polyline({{0, 0}, {0, 10}});
    CXSplineLineArray out;
    EXPECT_EQ(curve.IntersectLine(CFloatLine({5, 3}, {10, 3}), 0, out, -1, -1), 0);
    ASSERT_EQ(out.GetSize(), 1);
    const CXSplineLine hit = out.GetAt(0);
    EXPECT_EQ(hit.segment, 0);
    EXPECT_NEAR(hit.t, 3.0, 1e-6);
    EXPECT_NEAR(hit.distance, -5.0, 1e-6);  // behind line.A
    EXPECT_VECT_NEAR(hit.point, CFloatVect(0, 3), 1e-6);
}

TEST(SplineIntersectLine, LineThroughNodeIsMovedAndHitOnce) {
    const CSpline curve = Polyline({{0, 0}, {10, 0}, {20, 0}});
    CXSplineLineArray out;
    // Upwards through the node (10, 0): moved 0.01 to the left, onto segment 0.
    EXPECT_EQ(curve.IntersectLine(CFloatLine({10, -5}, {10, 5}), 0, out, -1, -1), 0);
    ASSERT_EQ(out.GetSize(), 1);
    const CXSplineLine hit = out.GetAt(0);
    EXPECT_EQ(hit.segment, 0);
    EXPECT_NEAR(hit.t, 9.99, 1e-5);
    EXPECT_VECT_NEAR(hit.point, CFloatVect(9.99, 0), 1e-5);
    EXPECT_NEAR(hit.distance, 5.0, 1e-5);
}

TEST(SplineIntersectLine, ModesOnMeander) {
    // Hits of the line y = 0: x = 0 on segment 0, x = 5 on 2, x = 10 on 4.
    const CSpline curve = Meander();
    struct Expected {
        int segment;
        double x;
        double distance;
    };
    struct Case {
        const char* name;
        CFloatLine line;
        int mode;
        int result;
        std::vector<Expected> records;
    };
    const CFloatLine fromSeven({7, 0}, {8, 0});
    const Case cases[] = {
        {"0: all, signed", fromSeven, 0, 0, {{0, 0, -7}, {2, 5, -2}, {4, 10, 3}}},
        {"9: all, unsigned", fromSeven, 9, 0, {{0, 0, 7}, {2, 5, 2}, {4, 10, 3}}},
        {"1: beyond line.B counted only", fromSeven, 1, 1, {}},
        {"1: on the segment", CFloatLine({7, 0}, {12, 0}), 1, 1, {{4, 10, 3}}},
        {"1: two ahead, one on it", CFloatLine({-3, 0}, {3, 0}), 1, 3, {{0, 0, 3}}},
        {"2: the ray", fromSeven, 2, 1, {{4, 10, 3}}},
        {"2: ray from the left",
         CFloatLine({-3, 0}, {-2, 0}),
         2,
         3,
         {{0, 0, 3}, {2, 5, 8}, {4, 10, 13}}},
        {"3: nearest ahead, then behind", fromSeven, 3, 0, {{4, 10, 3}, {2, 5, -2}}},
        {"3: nothing behind", CFloatLine({-3, 0}, {-2, 0}), 3, 0, {{0, 0, 3}}},
        {"4: nearest ahead only", fromSeven, 4, 0, {{4, 10, 3}}},
        {"4: nothing ahead", CFloatLine({12, 0}, {13, 0}), 4, 0, {}},
    };
    for (const Case& c : cases) {
        CXSplineLineArray out;
        out.Add(Sentinel());  // the call appends
        EXPECT_EQ(curve.IntersectLine(c.line, c.mode, out, -1, -1), c.result) << c.name;
        ASSERT_EQ(out.GetSize(), int(c.records.size()) + 1) << c.name;
        EXPECT_EQ(out.GetAt(0).segment, 99) << c.name;
        for (size_t k = 0; k < c.records.size(); ++k) {
            const CXSplineLine hit = out.GetAt(int(k) + 1);
            EXPECT_EQ(hit.segment, c.records[k].segment) << c.name << " record " << k;
            EXPECT_NEAR(hit.distance, c.records[k].distance, 1e-5) << c.name << " record " << k;
            EXPECT_VECT_NEAR(hit.point, CFloatVect(c.records[k].x, 0), 1e-5)
                << c.name << " record " << k;
        }
    }
}

TEST(SplineIntersectLine, SegmentRange) {
    const CSpline curve = Meander();
    CXSplineLineArray out;
    EXPECT_EQ(curve.IntersectLine(CFloatLine({-3, 0}, {-2, 0}), 2, out, 1, 3), 1);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out.GetAt(0).segment, 2);
    // A last beyond the curve is its last segment.
    out.RemoveAll();
    EXPECT_EQ(curve.IntersectLine(CFloatLine({-3, 0}, {-2, 0}), 2, out, 3, 40), 1);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out.GetAt(0).segment, 4);
}

TEST(SplineIntersectLine, DegenerateInput) {
    const CSpline meander = Meander();
    const CSpline empty;
    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 10.0, 0.0, kPi), 1);
    const CFloatLine through({-20, 0}, {20, 0});
    struct Case {
        const char* name;
        const CSpline& curve;
        CFloatLine line;
        int first;
        int last;
        int result;
    };
    const Case cases[] = {
        {"arc: no hits", arc, through, -1, -1, 0},
        {"no segments", empty, through, -1, -1, -1},
        {"last before first", meander, through, 3, 1, -1},
        {"first beyond the curve", meander, through, 7, -1, -1},
        {"zero-length line", meander, CFloatLine({1, 1}, {1, 1}), -1, -1, -1},
        {"non-finite line", meander, CFloatLine({NAN, 0}, {1, 0}), -1, -1, -1},
    };
    for (const Case& c : cases) {
        CXSplineLineArray out;
        out.Add(Sentinel());
        EXPECT_EQ(c.curve.IntersectLine(c.line, 0, out, c.first, c.last), c.result) << c.name;
        EXPECT_EQ(out.GetSize(), 1) << c.name;
    }
}

// A vertical chain of 0.01 segments, nodes at y = 0.01 j - 0.005 from j = -50
// to top, then one long segment up to y = 10: the horizontal line y = 0 and
// each of its moves by 0.01 meet a node until they pass the chain's top.
CSpline NodeChain(int top) {
    CSFloatVectArray points;
    for (int j = -50; j <= top; ++j) {
        points.Add(CSFloatVect(0.0, 0.01 * j - 0.005, S));
    }
    points.Add(CSFloatVect(0.0, 10.0, S));
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

TEST(SplineIntersectLine, NodeMovesEndAfterFiftyOne) {
    const CFloatLine line({-5, 0}, {5, 0});
    {
        // 51 node hits and moves; the line at y = 0.51 then cuts cleanly.
        const CSpline curve = NodeChain(50);
        CXSplineLineArray out;
        out.Add(Sentinel());
        EXPECT_EQ(curve.IntersectLine(line, 0, out, -1, -1), 0);
        ASSERT_EQ(out.GetSize(), 2);
        const CXSplineLine hit = out.GetAt(1);
        EXPECT_EQ(hit.segment, curve.GetSegmentCount() - 1);
        EXPECT_VECT_NEAR(hit.point, CFloatVect(0, 0.51), 1e-4);
        EXPECT_NEAR(hit.distance, 5.0, 1e-4);
    }
    {
        // The 52nd node hit: the hits are unknown, which the caller is told;
        // what out held before stays.
        const CSpline curve = NodeChain(51);
        for (int mode : {0, 1, 2, 3, 4}) {
            CXSplineLineArray out;
            out.Add(Sentinel());
            EXPECT_EQ(curve.IntersectLine(line, mode, out, -1, -1), -1) << "mode " << mode;
            ASSERT_EQ(out.GetSize(), 1) << "mode " << mode;
            EXPECT_EQ(out.GetAt(0).segment, 99);
        }
    }
}

TEST(SplineIntersectLine, HitsLieOnCurveAndLineInSegmentOrder) {
    std::mt19937 gen(1109);
    std::uniform_real_distribution<double> coord(-150.0, 150.0);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * kPi);
    for (int round = 0; round < 12; ++round) {
        const CSpline curve = Loop(gen, false);
        for (int k = 0; k < 15; ++k) {
            const CFloatVect a(coord(gen), coord(gen));
            const double phi = angle(gen);
            const CFloatLine line(a, a + CFloatVect(std::cos(phi), std::sin(phi)) * 10.0);
            const std::string what =
                "round " + std::to_string(round) + " line " + std::to_string(k);
            CXSplineLineArray out;
            ASSERT_EQ(curve.IntersectLine(line, 0, out, -1, -1), 0) << what;
            const std::vector<CXSplineLine> hits = Records(out);
            ExpectHitsOnCurveAndLine(curve, line, hits, what);
            // Nothing lost: as many hits as the side changes along the curve.
            CFloatLine moved = line;
            if (!hits.empty()) {
                CFloatVect u = line.B - line.A;
                u.SetLength(1.0);
                moved.Offset(u.GetNormal() *
                             (0.01 * std::lround(u.Cross(hits[0].point - line.A) / 0.01)));
            }
            EXPECT_EQ(int(hits.size()), CountSideChanges(curve, moved)) << what;
        }
    }
}

TEST(SplineIntersectLine, ConvexContourIsHitTwiceThroughItsInterior) {
    std::mt19937 gen(4711);
    std::uniform_real_distribution<double> inner(-0.5, 0.5);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * kPi);
    for (int round = 0; round < 20; ++round) {
        const CSpline curve = Loop(gen, true);
        const CFloatRect box = curve.GetFloatBoundingRect(-1, -1);
        const CFloatVect centre((box.Left() + box.Right()) / 2.0, (box.Top() + box.Bottom()) / 2.0);
        for (int k = 0; k < 10; ++k) {
            // Within the ellipse: at most half its smaller axis (40) from the centre.
            const CFloatVect a = centre + CFloatVect(inner(gen), inner(gen)) * 40.0;
            const double phi = angle(gen);
            const CFloatLine line(a, a + CFloatVect(std::cos(phi), std::sin(phi)));
            const std::string what =
                "round " + std::to_string(round) + " line " + std::to_string(k);
            CXSplineLineArray all;
            ASSERT_EQ(curve.IntersectLine(line, 0, all, -1, -1), 0) << what;
            ASSERT_EQ(all.GetSize(), 2) << what;
            ExpectHitsOnCurveAndLine(curve, line, Records(all), what);
            EXPECT_LT(all.GetAt(0).distance * all.GetAt(1).distance, 0.0) << what;

            CXSplineLineArray ray;
            EXPECT_EQ(curve.IntersectLine(line, 2, ray, -1, -1), 1) << what;
            CXSplineLineArray nearest;
            curve.IntersectLine(line, 3, nearest, -1, -1);
            ASSERT_EQ(nearest.GetSize(), 2) << what;
            EXPECT_GT(double(nearest.GetAt(0).distance), 0.0) << what;
            EXPECT_LT(double(nearest.GetAt(1).distance), 0.0) << what;
        }
    }
}

// The three ways into the cut (a segment range, a list of segments, the
// segment boxes) give the same hits, bit for bit, in every mode: the fills
// cut their rows through the list and test gaps through the boxes, and
// their stitches are pinned to the range's hits. The lines are short ways
// and long lines, many of them across the curve, some along axes.
TEST(SplineIntersectLine, RangeListAndBoxesCutAlike) {
    std::mt19937 gen(2718);
    std::uniform_real_distribution<double> coord(-140.0, 140.0);
    std::uniform_real_distribution<double> angle(0.0, 2.0 * kPi);
    std::vector<CSpline> curves;
    curves.push_back(Square(false));
    curves.push_back(Meander());
    for (int k = 0; k < 6; ++k) {
        curves.push_back(Loop(gen, k % 2 == 0));
    }
    // Long curves, whose boxed cut also passes by whole runs of segments at
    // once: just at the length where that begins, with a last run short of
    // full, and far beyond; then by whole spans of runs: where that begins,
    // with a last span short of full, and with many spans.
    for (const int nodes : {24, 25, 61, 128, 200, 700}) {
        curves.push_back(Loop(gen, nodes % 2 == 0, nodes));
    }
    // A saw of 41 straight teeth, whose tips lie on the lines y = 0 and y = 10.
    CSFloatVectArray teeth;
    for (int k = 0; k <= 41; ++k) {
        teeth.Add(CSFloatVect(float(5 * k - 100), k % 2 == 0 ? 0.0f : 10.0f, S));
    }
    curves.emplace_back();
    EXPECT_EQ(curves.back().Create(teeth, 0, -1, -1), 1);
    // The records are packed: their fields are read by value.
    const auto bits = [](const CXSplineLine& hit) {
        const double t = hit.t;
        const double distance = hit.distance;
        const float x = hit.point.x;
        const float y = hit.point.y;
        return std::vector<uint64_t>{std::bit_cast<uint64_t>(t), uint64_t(hit.segment),
                                     std::bit_cast<uint64_t>(distance), std::bit_cast<uint32_t>(x),
                                     std::bit_cast<uint32_t>(y)};
    };
    for (size_t c = 0; c < curves.size(); ++c) {
        const CSpline& curve = curves[c];
        const CSpline::LineCutBoxes boxes(curve);
        std::vector<int> all(curve.GetSegmentCount());
        for (size_t i = 0; i < all.size(); ++i) {
            all[i] = int(i);
        }
        for (int k = 0; k < 44; ++k) {
            const CFloatVect a(coord(gen), coord(gen));
            const double phi = k % 8 == 0 ? kPi / 2.0 * (k / 8) : angle(gen);
            const double length = k % 3 == 0 ? 300.0 : 20.0;
            // The last lines run along the saw's tips (and meet its nodes)
            // or just beside them.
            const CFloatLine line =
                k < 40 ? CFloatLine(a, a + CFloatVect(std::cos(phi), std::sin(phi)) * length)
                       : CFloatLine(CFloatVect(-150.0f, float(k % 2 * 10) + (k < 42 ? 0.0f : 0.01f)),
                                    CFloatVect(150.0f, float(k % 2 * 10)));
            for (int mode = 0; mode <= 4; ++mode) {
                const std::string what = "curve " + std::to_string(c) + " line " +
                                         std::to_string(k) + " mode " + std::to_string(mode);
                CXSplineLineArray byRange;
                CXSplineLineArray byList;
                CXSplineLineArray byBoxes;
                const int fromRange = curve.IntersectLine(line, mode, byRange, 0, -1);
                EXPECT_EQ(
                    curve.IntersectLineSegments(line, mode, byList, all.data(), int(all.size())),
                    fromRange)
                    << what;
                EXPECT_EQ(curve.IntersectLine(line, mode, byBoxes, boxes), fromRange) << what;
                ASSERT_EQ(byList.GetSize(), byRange.GetSize()) << what;
                ASSERT_EQ(byBoxes.GetSize(), byRange.GetSize()) << what;
                for (int h = 0; h < byRange.GetSize(); ++h) {
                    EXPECT_EQ(bits(byList.GetAt(h)), bits(byRange.GetAt(h))) << what;
                    EXPECT_EQ(bits(byBoxes.GetAt(h)), bits(byRange.GetAt(h))) << what;
                }
            }
        }
    }
}

// The cut of many parallel lines, as a fill's rows meet a contour, gives
// what each line's own cut gives, bit for bit: over the whole curve and over
// part of its segments, for lines of one direction row after row (whose
// direction bits still differ in the last places), through nodes (which the
// general cut moves the line off), along an axis and next to one, after a
// change of direction and back, and into an array already holding hits.
TEST(SplineIntersectLine, ParallelLinesCutAsEachLineAlone) {
    std::mt19937 gen(1618);
    std::vector<CSpline> curves;
    curves.push_back(Square(false));
    curves.push_back(Meander());
    for (int k = 0; k < 4; ++k) {
        curves.push_back(Loop(gen, k % 2 == 0));
    }
    curves.push_back(Loop(gen, true, 61));
    const auto bits = [](const CXSplineLine& hit) {
        const double t = hit.t;
        const double distance = hit.distance;
        const float x = hit.point.x;
        const float y = hit.point.y;
        return std::vector<uint64_t>{std::bit_cast<uint64_t>(t), uint64_t(hit.segment),
                                     std::bit_cast<uint64_t>(distance), std::bit_cast<uint32_t>(x),
                                     std::bit_cast<uint32_t>(y)};
    };
    // Degrees of the rows: axis-parallel both ways, next to the axes by less
    // than the cut's axis tolerance, and slanted.
    const double directions[] = {0.0, 90.0, 180.0, 0.00001, 89.99999, 30.0, -45.0, 117.3};
    CXSplineLine before;
    before.t = 0.5;
    before.distance = -7.0;
    for (size_t c = 0; c < curves.size(); ++c) {
        const CSpline& curve = curves[c];
        std::vector<int> all(curve.GetSegmentCount());
        std::vector<int> everyOther;
        for (size_t i = 0; i < all.size(); ++i) {
            all[i] = int(i);
            if (i % 2 == 0) {
                everyOther.push_back(int(i));
            }
        }
        CSpline::ParallelLineCut cut(curve);
        for (int pass = 0; pass < 2; ++pass) {
            for (const double degrees : directions) {
                const double phi = degrees * kPi / 180.0;
                const CFloatVect d(std::cos(phi), std::sin(phi));
                const CFloatVect n = d.GetNormal();
                // Rows 0.25 apart across the whole curve; every fifth one on
                // a whole coordinate, where the square's and meander's nodes
                // lie.
                for (int row = -600; row <= 600; ++row) {
                    const double offset = row % 5 == 0 ? row / 5 : row * 0.25;
                    const CFloatVect q = n * offset;
                    const CFloatLine line(q, q + d);
                    const std::vector<int>& segments = row % 3 == 0 ? everyOther : all;
                    const std::string what = "curve " + std::to_string(c) + " at " +
                                             std::to_string(degrees) + " row " +
                                             std::to_string(row);
                    CXSplineLineArray alone;
                    CXSplineLineArray together;
                    if (row % 7 == 0) {
                        alone.Add(before);
                        together.Add(before);
                    }
                    const int fromAlone = curve.IntersectLineSegments(
                        line, 0, alone, segments.data(), int(segments.size()));
                    EXPECT_EQ(cut.Cut(line, segments.data(), int(segments.size()), together),
                              fromAlone)
                        << what;
                    ASSERT_EQ(together.GetSize(), alone.GetSize()) << what;
                    for (int h = 0; h < alone.GetSize(); ++h) {
                        EXPECT_EQ(bits(together.GetAt(h)), bits(alone.GetAt(h))) << what;
                    }
                    // Two hits fit into the buffer; with more all go to the
                    // array, in the same order.
                    CXSplineLine buffer[2];
                    CXSplineLineArray spilled;
                    int buffered = -1;
                    EXPECT_EQ(cut.CutInto(line, segments.data(), int(segments.size()), buffer, 2,
                                          spilled, &buffered),
                              fromAlone)
                        << what;
                    const int first = row % 7 == 0 ? 1 : 0;
                    const int found = alone.GetSize() - first;
                    ASSERT_EQ(buffered >= 0 ? buffered : spilled.GetSize(), found) << what;
                    EXPECT_TRUE(buffered < 0 || spilled.GetSize() == 0) << what;
                    for (int h = 0; h < found; ++h) {
                        const CXSplineLine hit = buffered >= 0 ? buffer[h] : spilled.GetAt(h);
                        EXPECT_EQ(bits(hit), bits(alone.GetAt(first + h))) << what;
                    }
                    // Distances made for float: the same hits, each distance
                    // the same once rounded to float.
                    CXSplineLineArray rounded;
                    EXPECT_EQ(cut.CutInto(line, segments.data(), int(segments.size()), buffer, 2,
                                          rounded, &buffered,
                                          CSpline::ParallelLineCut::Distances::Float),
                              fromAlone)
                        << what;
                    ASSERT_EQ(buffered >= 0 ? buffered : rounded.GetSize(), found) << what;
                    for (int h = 0; h < found; ++h) {
                        CXSplineLine hit = buffered >= 0 ? buffer[h] : rounded.GetAt(h);
                        CXSplineLine expected = alone.GetAt(first + h);
                        EXPECT_EQ(std::bit_cast<uint32_t>(float(hit.distance)),
                                  std::bit_cast<uint32_t>(float(expected.distance)))
                            << what;
                        hit.distance = 0.0;
                        expected.distance = 0.0;
                        EXPECT_EQ(bits(hit), bits(expected)) << what;
                    }
                }
            }
        }
        // A line of no length cuts nothing, as the general cut says.
        CXSplineLineArray alone;
        CXSplineLineArray together;
        const CFloatLine point(CFloatVect(1.0f, 1.0f), CFloatVect(1.0f, 1.0f));
        EXPECT_EQ(cut.Cut(point, all.data(), int(all.size()), together),
                  curve.IntersectLineSegments(point, 0, alone, all.data(), int(all.size())));
        EXPECT_EQ(together.GetSize(), alone.GetSize());
    }
}

// ---- Ranges, crossings, nearest hits, rectangles ----

TEST(SplineIntersectBetween, KeepsHitsBetweenPositions) {
    const CSpline curve = Meander();
    CXSplineLineArray out;
    out.Add(Sentinel());  // emptied first
    EXPECT_EQ(curve.IntersectLineBetween(CFloatLine({7, 0}, {8, 0}), 0, out, 1, 4, 0.0, 5.0), 1);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out.GetAt(0).segment, 2);
    // Over the seam: from segment 4 on, round to segment 0.
    EXPECT_EQ(curve.IntersectLineBetween(CFloatLine({7, 0}, {8, 0}), 0, out, 4, 0, 5.0, 15.0), 2);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(out.GetAt(0).segment, 0);
    EXPECT_EQ(out.GetAt(1).segment, 4);
    EXPECT_EQ(CSpline().IntersectLineBetween(CFloatLine({7, 0}, {8, 0}), 0, out, 0, 0, 0, 1), -1);
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(SplineIntersectCrossings, OnlyPassagesFromSideToSide) {
    // A tent whose top pokes 0.05 above the line y = 10: a touch for a
    // tolerance of 0.1, two crossings for 0.01.
    const CSpline tent = Polyline({{0, 0}, {10, 10.05}, {20, 0}});
    const CSpline meander = Meander();
    const CFloatLine top({-5, 10}, {25, 10});
    const CFloatLine middle({-5, 0}, {15, 0});
    struct Case {
        const char* name;
        const CSpline& curve;
        CFloatLine line;
        double tolerance;
        int first, last;
        double tFrom, tTo;
        std::vector<int> segments;
    };
    const Case cases[] = {
        {"touch within tolerance", tent, top, 0.1, -1, -1, -1, -1, {}},
        {"touch beyond tolerance", tent, top, 0.01, -1, -1, -1, -1, {0, 1}},
        {"three crossings", meander, middle, 0.1, -1, -1, -1, -1, {0, 2, 4}},
        {"segment range", meander, middle, 0.1, 2, 2, -1, -1, {2}},
        {"position limits", meander, middle, 0.1, 0, 4, 0.0, 5.0, {0, 2}},
        {"one limit negative: none", meander, middle, 0.1, 0, 4, -1.0, 5.0, {0, 2, 4}},
    };
    for (const Case& c : cases) {
        CXSplineLineArray out;
        out.Add(Sentinel());
        EXPECT_EQ(
            c.curve.GetCrossings(c.line, 0, c.tolerance, out, c.first, c.last, c.tFrom, c.tTo),
            int(c.segments.size()))
            << c.name;
        ASSERT_EQ(out.GetSize(), int(c.segments.size())) << c.name;
        for (size_t k = 0; k < c.segments.size(); ++k) {
            EXPECT_EQ(out.GetAt(int(k)).segment, c.segments[k]) << c.name;
        }
    }
    CXSplineLineArray hits;
    tent.IntersectLine(top, 0, hits, -1, -1);
    EXPECT_EQ(hits.GetSize(), 2);  // the touch is two plain hits
}

TEST(SplineIntersectNearest, BothSides) {
    // From (7, 0) along +x: ahead x = 10 (3, up); behind x = 5 (2, down) and
    // x = 0 (7, up). The tangent turns left towards the hit (side 1) only at
    // x = 0.
    const CSpline curve = Meander();
    struct Case {
        const char* name;
        int sideMode;
        bool required;
        bool result;
        int behindSegment;
        int aheadSegment;
    };
    const Case cases[] = {
        {"any side", 0, false, true, 2, 4},
        {"left side required: nearer wrong hits clear both", 1, true, false, 0, 0},
        {"right side required: the far wrong hit is cleared", -1, true, true, 2, 4},
    };
    for (const Case& c : cases) {
        CXSplineLine behind = Sentinel();
        CXSplineLine ahead = Sentinel();
        EXPECT_EQ(curve.FindNearestHitsBothSides(CFloatVect(7, 0), CFloatVect(1, 0), &behind,
                                                 &ahead, c.sideMode, c.required),
                  c.result)
            << c.name;
        EXPECT_EQ(behind.segment, c.behindSegment) << c.name;
        EXPECT_EQ(ahead.segment, c.aheadSegment) << c.name;
        if (c.result) {
            EXPECT_NEAR(behind.distance, -2.0, 1e-5) << c.name;
            EXPECT_NEAR(ahead.distance, 3.0, 1e-5) << c.name;
        }
    }
    // Only ahead: false, outputs cleared; an arc leaves them alone.
    CXSplineLine behind = Sentinel();
    CXSplineLine ahead = Sentinel();
    EXPECT_FALSE(curve.FindNearestHitsBothSides(CFloatVect(-3, 0), CFloatVect(1, 0), &behind,
                                                &ahead, 0, false));
    EXPECT_EQ(behind.segment, 0);
    EXPECT_EQ(double(ahead.t), 0.0);
    CSpline arc;
    arc.CreateArc(CFloatVect(0, 0), 10.0, 0.0, kPi);
    behind = Sentinel();
    EXPECT_FALSE(arc.FindNearestHitsBothSides(CFloatVect(0, 0), CFloatVect(1, 0), &behind, &ahead,
                                              0, false));
    EXPECT_EQ(behind.segment, 99);
}

TEST(SplineIntersectNearest, Ray) {
    // The counter-clockwise square from (-5, 4) along +x: x = 10 (segment 1,
    // 15 away, tangent turning right) comes first in the hits, then x = 0
    // (segment 3, 5 away, turning left).
    const CSpline square = Square(false);
    const CSplinePos none(0.0, -1);
    struct Case {
        const char* name;
        int sideMode;
        bool required;
        bool skipWrongSide;
        CSplinePos from;
        CSplinePos to;
        double minDistance;
        bool result;
        int segment;
    };
    const Case cases[] = {
        {"nearest", 0, false, false, none, none, 0.0, true, 3},
        {"left required", 1, true, false, none, none, 0.0, true, 3},
        {"right required: nearer wrong hit drops it", -1, true, false, none, none, 0.0, false, -1},
        {"right required, wrong hits skipped", -1, true, true, none, none, 0.0, true, 1},
        {"side required without side", 0, true, false, none, none, 0.0, false, -1},
        {"minimum distance", 0, false, false, none, none, 6.0, true, 1},
        {"between positions", 0, false, false, CSplinePos(0, 1), CSplinePos(10, 2), 0.0, true, 1},
    };
    for (const Case& c : cases) {
        CXSplineLine out = Sentinel();
        EXPECT_EQ(square.FindNearestHit(CFloatVect(-5, 4), CFloatVect(1, 0), &out, c.sideMode,
                                        c.required, c.skipWrongSide, c.from, c.to, c.minDistance),
                  c.result)
            << c.name;
        EXPECT_EQ(out.segment, c.segment) << c.name;
    }
    // From the middle of the bottom side upwards: the start itself is nearer
    // than 1.0, so the top side is the hit.
    CXSplineLine out;
    EXPECT_TRUE(
        square.FindNearestHitFromPos(CSplinePos(5, 0), CFloatVect(0, 1), &out, 0, false, false));
    EXPECT_EQ(out.segment, 2);
    EXPECT_VECT_NEAR(out.point, CFloatVect(5, 10), 1e-5);
}

TEST(SplineIntersectRect, CrossesAnEdge) {
    const CSpline square = Square(false);
    const CSpline empty;
    CSpline arc;
    arc.CreateArc(CFloatVect(0, 0), 10.0, 0.0, kPi);
    const CSpline chain = NodeChain(60);
    struct Case {
        const char* name;
        const CSpline& curve;
        int left, top, right, bottom;
        int result;
    };
    const Case cases[] = {
        {"over a corner", square, 5, 15, 15, 5, 1},
        {"across one side only", square, 4, 12, 6, 8, 1},
        {"inside", square, 2, 8, 8, 2, 0},
        {"around", square, -5, 15, 15, -5, 0},
        {"below: only the edges' rays reach it", square, 2, -5, 4, -10, 0},
        {"flat rectangle", square, 5, 15, 5, 5, 1},
        {"arc", arc, -20, 20, 20, -20, 0},
        {"empty curve", empty, -20, 20, 20, -20, 0},
        // The bottom edge runs through a row of nodes: no edge is known to
        // be crossed, but one could not be cut.
        {"edge along nodes", chain, -5, 20, 5, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.curve.IntersectsRect(c.left, c.top, c.right, c.bottom), c.result) << c.name;
    }
}

// ---- Orientation ----

namespace {

// Two rectangles meeting at the origin, drawn as one closed curve of length
// 50: lobe A (w x h, below left, clockwise in a y-up frame, so its area lies
// right of the travel) and lobe B (bw x bh, above right, counter-clockwise).
// The curve starts 0.25 down lobe A's right side, so that every node lies
// 0.25 from the samples at whole distances; or, onNode, it starts where the
// lobes meet, and every node lies on a sample. Reversed, the two lobes swap
// their sense.
CSpline Lobes(double w, double h, double bw, double bh, bool reversed, bool onNode = false) {
    std::vector<XY> points = {{0, -0.25}, {0, -h},  {-w, -h}, {-w, 0}, {0, 0},
                              {bw, 0},    {bw, bh}, {0, bh},  {0, 0},  {0, -0.25}};
    if (onNode) {
        points = {{0, 0}, {0, -h}, {-w, -h}, {-w, 0}, {0, 0}, {bw, 0}, {bw, bh}, {0, bh}, {0, 0}};
    }
    if (reversed) {
        points = std::vector<XY>(points.rbegin(), points.rend());
    }
    CSFloatVectArray list;
    for (const XY& p : points) {
        list.Add(CSFloatVect(p.x, p.y, S));
    }
    CSpline curve;
    EXPECT_EQ(curve.Create(list, 0, -1, -1), 1);
    EXPECT_NEAR(curve.GetLength(), 50.0, 1e-4);
    return curve;
}

struct SampleLog {
    const CSpline* curve;
    std::vector<double> lengths;
    // Samples in [skipFrom, skipTo) are filtered out.
    double skipFrom = kFarAway;
    double skipTo = kFarAway;
};

bool LogSample(void* context1, CSplinePos position, void* context2) {
    auto* log = static_cast<SampleLog*>(context1);
    const double s = log->curve->GetLengthAtPos(position);
    log->lengths.push_back(s);
    return context2 != nullptr && s >= log->skipFrom && s < log->skipTo;
}

}  // namespace

TEST(SplineOrientation, ThreeToOneMajority) {
    struct Case {
        const char* name;
        double w, h, bw, bh;
        bool reversed;
        int16_t orientation;
    };
    const Case cases[] = {
        {"38 right, 12 left", 10, 9, 3, 3, false, 1},
        {"37 right, 13 left", 9.5, 9, 3, 3.5, false, 0},
        {"12 right, 38 left", 10, 9, 3, 3, true, -1},
        {"13 right, 37 left", 9.5, 9, 3, 3.5, true, 0},
        {"25 : 25", 6.5, 6, 6.5, 6, false, 0},
    };
    for (const Case& c : cases) {
        const CSpline curve = Lobes(c.w, c.h, c.bw, c.bh, c.reversed);
        EXPECT_EQ(curve.GetOrientation(nullptr, nullptr, nullptr, nullptr), c.orientation)
            << c.name;
    }
}

TEST(SplineOrientation, SimpleCurves) {
    CSpline arc;
    arc.CreateArc(CFloatVect(0, 0), 10.0, 0.0, kPi);
    std::mt19937 gen(17);
    CSpline loop = Loop(gen, false);  // counter-clockwise
    CSFloatVectArray points;
    loop.GetPoints(points);
    CSFloatVectArray reversedPoints;
    for (int k = points.GetSize() - 1; k >= 0; --k) {
        reversedPoints.Add(points.GetAt(k));
    }
    CSpline reversedLoop;
    ASSERT_EQ(reversedLoop.Create(reversedPoints, 0, -1, -1), 1);
    struct Case {
        const char* name;
        CSpline curve;
        int16_t orientation;
    };
    Case cases[] = {
        {"clockwise square", Square(true), 1},
        {"counter-clockwise square", Square(false), -1},
        {"counter-clockwise loop", std::move(loop), -1},
        {"clockwise loop", std::move(reversedLoop), 1},
        {"open", Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 0},
        {"two segments", Polyline({{0, 0}, {10, 0}, {0, 0}}), 0},
        {"empty", CSpline(), 0},
        {"arc", std::move(arc), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.curve.GetOrientation(nullptr, nullptr, nullptr, nullptr), c.orientation)
            << c.name;
    }
}

TEST(SplineOrientation, FilterSeesEverySample) {
    const CSpline curve = Lobes(9.5, 9, 3, 3.5, false);  // 37 : 13, undecided
    SampleLog log{&curve, {}};
    int marker = 0;
    // Without context2 the filter is not asked.
    EXPECT_EQ(curve.GetOrientation(&log, LogSample, nullptr, nullptr), 0);
    EXPECT_TRUE(log.lengths.empty());
    // The 50 samples at whole fiftieths of the length; leaving out those on
    // lobe B (from 36.75 on) decides the vote.
    log.skipFrom = 36.75;
    EXPECT_EQ(curve.GetOrientation(&log, LogSample, &marker, nullptr), 1);
    ASSERT_EQ(log.lengths.size(), 50u);
    for (int k = 0; k < 50; ++k) {
        EXPECT_NEAR(log.lengths[k], k * 0.02 * curve.GetLength(), 1e-9) << k;
    }
}

TEST(SplineOrientation, ExactlyThreeToOneIsUndecided) {
    // 38 : 12 with the samples at 0 and 1 left out: 36 : 12, no majority of
    // more than three to one.
    const CSpline curve = Lobes(10, 9, 3, 3, false);
    SampleLog log{&curve, {}};
    int marker = 0;
    log.skipFrom = -1.0;
    log.skipTo = 1.5;
    EXPECT_EQ(curve.GetOrientation(&log, LogSample, &marker, nullptr), 0);
    log.skipTo = 0.5;  // 37 : 12
    EXPECT_EQ(curve.GetOrientation(&log, LogSample, &marker, nullptr), 1);
}

// Where no filter watches, the samples on nodes are voted last; a filter
// that lets every sample vote keeps their order. The outcome is the same:
// regular polygons and loops whose nodes fall on the samples (every one,
// every second, every fifth, ...), both ways round, straight and curved,
// and the lobes with their start on a node, where the two orders end the
// vote after different rays.
TEST(SplineOrientation, SamplesOnNodesVotedLastGiveTheSameOutcome) {
    const auto gon = [](int nodes, bool clockwise, uint16_t kind, double wobble) {
        CSFloatVectArray points;
        for (int k = 0; k <= nodes; ++k) {
            const double a = (clockwise ? -2.0 : 2.0) * kPi * (k % nodes) / nodes;
            const double r = 30.0 * (1.0 + (k % 2 == 0 ? wobble : -wobble));
            points.Add(CSFloatVect(r * std::cos(a), r * std::sin(a), kind));
        }
        CSpline curve;
        EXPECT_EQ(curve.Create(points, kind == S ? CSpline::OptionPolyline : 0, -1, -1), 1);
        return curve;
    };
    std::vector<CSpline> curves;
    for (const int nodes : {4, 5, 10, 25, 50, 72}) {
        for (const bool clockwise : {false, true}) {
            curves.push_back(gon(nodes, clockwise, S, 0.0));
            curves.push_back(gon(nodes, clockwise, S, 0.3));
            curves.push_back(gon(nodes, clockwise, C, 0.0));
        }
    }
    // Lobes starting on the node where the two rectangles meet.
    for (const bool reversed : {false, true}) {
        curves.push_back(Lobes(10, 9, 3, 3, reversed, true));
        curves.push_back(Lobes(9.5, 9, 3, 3.5, reversed, true));
        curves.push_back(Lobes(6.5, 6, 6.5, 6, reversed, true));
    }
    int decided = 0;
    for (size_t k = 0; k < curves.size(); ++k) {
        const CSpline& curve = curves[k];
        SampleLog log{&curve, {}};
        int marker = 0;
        const int16_t inOrder = curve.GetOrientation(&log, LogSample, &marker, nullptr);
        EXPECT_EQ(curve.GetOrientation(nullptr, nullptr, nullptr, nullptr), inOrder) << k;
        decided += inOrder != 0 ? 1 : 0;
    }
    EXPECT_GT(decided, int(curves.size()) / 2);
}

TEST(SplineOrientation, Intervals) {
    const CSpline square = Square(true);  // length 40
    auto interval = [](CSplinePos a, CSplinePos b) {
        auto* array = new CSPArray;
        array->Add(a);
        array->Add(b);
        return array;
    };
    CSPArrayList intervals;
    intervals.AddTail(interval(CSplinePos(0, 0), CSplinePos(5, 1)));  // 0 ... 15
    auto* three = interval(CSplinePos(0, 0), CSplinePos(5, 3));       // not an interval
    three->Add(CSplinePos(1, 3));
    intervals.AddTail(three);
    intervals.AddTail(interval(CSplinePos(0, 2), CSplinePos(5, 3)));  // 20 ... 35
    SampleLog log{&square, {}};
    int marker = 0;
    EXPECT_EQ(square.GetOrientation(&log, LogSample, &marker, &intervals), 1);
    // Step 0.02 x 30: from half a step into each interval.
    ASSERT_EQ(log.lengths.size(), 50u);
    for (int k = 0; k < 25; ++k) {
        EXPECT_NEAR(log.lengths[k], 0.3 + 0.6 * k, 1e-9) << k;
        EXPECT_NEAR(log.lengths[25 + k], 20.3 + 0.6 * k, 1e-9) << k;
    }
    // No interval at all: no sample, no decision.
    CSPArrayList none;
    none.AddTail(three);
    log.lengths.clear();
    EXPECT_EQ(square.GetOrientation(&log, LogSample, &marker, &none), 0);
    EXPECT_TRUE(log.lengths.empty());
    none.RemoveAll(false);
    intervals.RemoveAll(true);
}

TEST(SplineOrientation, DirectionInsideOutside) {
    const CSpline square = Square(false);  // orientation -1: the area lies left
    const CSpline open = Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    struct Case {
        const char* name;
        const CSpline& curve;
        CSplinePos pos;
        CFloatVect direction;
        bool reversed;
        int16_t orientation;
        bool inside;
        bool outside;
    };
    const Case cases[] = {
        {"side, inwards", square, CSplinePos(5, 0), CFloatVect(0, 1), false, 0, true, false},
        {"side, outwards", square, CSplinePos(5, 0), CFloatVect(0, -1), false, 0, false, true},
        {"side, inwards, reversed", square, CSplinePos(5, 0), CFloatVect(0, 1), true, 0, false,
         true},
        {"side, given orientation", square, CSplinePos(5, 0), CFloatVect(0, 1), false, 1, false,
         true},
        {"corner, inwards", square, CSplinePos(0, 1), CFloatVect(-1, 1), false, 0, true, false},
        {"corner, outwards", square, CSplinePos(0, 1), CFloatVect(1, 1), false, 0, false, true},
        {"open curve: undecided", open, CSplinePos(5, 0), CFloatVect(0, 1), false, 0, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.curve.IsDirectionInside(c.pos, c.direction, c.reversed, c.orientation),
                  c.inside)
            << c.name;
        EXPECT_EQ(c.curve.IsDirectionOutside(c.pos, c.direction, c.reversed, c.orientation),
                  c.outside)
            << c.name;
    }
}
