// Crossings of two curves, self-intersections and the inside test, checked on
// named shapes and against simple polyline oracles on generated contours.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <random>
#include <utility>
#include <vector>

#include "GeometryAsserts.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "PointLists.h"
#include "geometry/TypedArrays.h"

namespace {

// Short names keep the node lists below readable. CL is a flag joined to a kind with a bitwise or,
// so a closed curved contour starts with a node of kind C | CL.
constexpr uint16_t S = PointKind::Straight;
constexpr uint16_t C = PointKind::Curved;
constexpr uint16_t CL = PointKind::Closed;
constexpr double kPi = 3.14159265358979323846;

// The builders check creation with EXPECT_EQ because the ASSERT macros return without a value and
// do not compile in a function that returns a curve. After a failure the caller still gets a curve
// and the test runs on.
CSpline Line(double x0, double y0, double x1, double y1) {
    CSpline curve;
    EXPECT_EQ(curve.CreateLine(CFloatVect(x0, y0), CFloatVect(x1, y1)), 1);
    return curve;
}

// A closed polyline is written by repeating its first point at the end, as the squares below do.
// No CL flag is set here.
CSpline Polyline(std::initializer_list<CSFloatVect> points) {
    CSpline curve;
    EXPECT_EQ(curve.Create(MakePoints(points), CSpline::OptionPolyline, -1, -1), 1);
    return curve;
}

// Equal start and end angles ask for the full circle. CreateArcPolyline yields a curve with
// segments, while the curves made by CreateArc are exact arcs that have none and are tested
// separately below.
CSpline Circle(double cx, double cy, double r) {
    CSpline curve;
    EXPECT_EQ(curve.CreateArcPolyline(CFloatVect(cx, cy), r, 0.0, 0.0), 1);
    return curve;
}

// A closed periodic curve through nodes at the given radii around a centre.
CSpline Blob(double cx, double cy, const std::vector<double>& radii, double phase) {
    CSFloatVectArray points;
    const int n = int(radii.size());
    for (int k = 0; k < n; ++k) {
        // Nodes are spread evenly by angle and only the radii vary, so they run round the centre
        // in order. With six radii the step is a sixth of a turn and node 3 lies at phase + pi.
        const double a = phase + 2.0 * kPi * k / n;
        points.Add(CSFloatVect(cx + radii[size_t(k)] * std::cos(a),
                               cy + radii[size_t(k)] * std::sin(a), k == 0 ? C | CL : C));
    }
    // The closing node is a copy of the first, its kind flags included, so n radii give n + 1
    // points and the two ends agree bit for bit.
    points.Add(points.GetAt(0));
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

// The generator is drawn from in a fixed order: count, radii, phase. Another order or an extra
// draw changes this curve and those made later from the same generator. The standard leaves the
// mapping of the distributions to the library, so tests on these shapes compare with oracles or
// loose bounds instead of fixed figures.
CSpline RandomBlob(std::mt19937& gen, double cx, double cy, double radius) {
    std::uniform_int_distribution<int> count(6, 14);
    // A radius of 60 gives nodes between 45 and 75 from the centre, enough to make the contour
    // uneven while the radii stay well above zero.
    std::uniform_real_distribution<double> wobble(0.75, 1.25);
    std::uniform_real_distribution<double> phase(0.0, 1.0);
    std::vector<double> radii(size_t(count(gen)));
    for (double& r : radii) {
        r = radius * wobble(gen);
    }
    return Blob(cx, cy, radii, phase(gen));
}

// A closed figure-eight x = 100 sin u, y = 30 sin 2u; its crossing at the
// origin lies between nodes.
CSpline FigureEight(int nodes) {
    CSFloatVectArray points;
    for (int k = 0; k < nodes; ++k) {
        // The curve passes the origin at u = 0 and u = pi. The shift of 0.13 keeps nodes off both:
        // with 12 nodes, node 0 is 0.13 past the first pass and node 6 is 0.13 past the second.
        const double u = 0.13 + 2.0 * kPi * k / nodes;
        points.Add(CSFloatVect(100.0 * std::sin(u), 30.0 * std::sin(2.0 * u), k == 0 ? C | CL : C));
    }
    points.Add(points.GetAt(0));
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

// A closed Lissajous curve x = 100 sin(a u), y = 80 sin(b u + phase).
CSpline Lissajous(int a, int b, double phase, int nodes) {
    CSFloatVectArray points;
    for (int k = 0; k < nodes; ++k) {
        const double u = 0.01 + 2.0 * kPi * k / nodes;
        points.Add(CSFloatVect(100.0 * std::sin(a * u), 80.0 * std::sin(b * u + phase),
                               k == 0 ? C | CL : C));
    }
    points.Add(points.GetAt(0));
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

std::vector<CFloatVect> Sample(const CSpline& curve, double step) {
    std::vector<CFloatVect> points;
    // The count is rounded up, so neighbouring samples are at most step apart along the curve. A
    // length of 10.1 with a step of 0.25 gives 41 steps and 42 points. The minimum of 2 keeps the
    // divisor below above zero for an empty length.
    const int steps = std::max(2, int(std::ceil(curve.GetLength() / step)));
    for (int k = 0; k <= steps; ++k) {
        // Segment -1 makes the distance count along the whole curve. Both ends are sampled, so on
        // a closed curve the last point repeats the place of the first, and the oracles that wrap
        // round count size() - 1 distinct pieces.
        points.push_back(curve.GetPoint(curve.GetLength() * k / steps, -1));
    }
    return points;
}

bool SegmentsCross(const CFloatVect& a, const CFloatVect& b, const CFloatVect& c,
                   const CFloatVect& d) {
    const double d1 = (b - a).Cross(c - a);
    const double d2 = (b - a).Cross(d - a);
    const double d3 = (d - c).Cross(a - c);
    const double d4 = (d - c).Cross(b - c);
    // Each segment must have its ends strictly on opposite sides of the other. For (0,0)-(10,0)
    // and (5,-5)-(5,5) both products are negative, so they cross. If the second ended at (5,0),
    // one factor would be 0 and the touch would not count; collinear overlaps drop out in the same
    // way.
    return d1 * d2 < 0.0 && d3 * d4 < 0.0;
}

// Boxes of runs of kChunk polyline pieces, so that the oracle skips pairs of
// runs that cannot meet.
constexpr size_t kChunk = 32;

// The y axis is taken to grow downwards here: top holds the smallest y and bottom the largest, and
// the overlap test in ForEachCrossing relies on that.
struct Box {
    float left;
    float top;
    float right;
    float bottom;
};

Box ChunkBox(const std::vector<CFloatVect>& p, size_t first) {
    Box box{p[first].x, p[first].y, p[first].x, p[first].y};
    // A run of 32 pieces has 33 points, hence the + 1. Without the last point, the final piece of
    // the run could reach out of its box and its crossings would be skipped. The last run may be
    // shorter, so the end is capped at the list's size.
    for (size_t k = first; k < std::min(p.size(), first + kChunk + 1); ++k) {
        box.left = std::min(box.left, p[k].x);
        box.right = std::max(box.right, p[k].x);
        box.top = std::min(box.top, p[k].y);
        box.bottom = std::max(box.bottom, p[k].y);
    }
    return box;
}

// The point stored is the sample at which the crossing piece of A begins, not the exact
// intersection, so it can be off by up to the length of one piece.
struct PolyCrossing {
    CFloatVect point;
    size_t indexA;  // of the piece of A
    // Largest distance between the curves along A from the previous crossing
    // to this one, and from this one to the next (A is closed).
    double gapBefore = 0.0;
    double gapAfter = 0.0;
};

// Calls found(i, j) for every piece i of pa that properly crosses piece j of
// pb.
template <class Found>
void ForEachCrossing(const std::vector<CFloatVect>& pa, const std::vector<CFloatVect>& pb,
                     Found found) {
    // Written as i0 + 1 < size() so that an empty list or a single point ends the loop at once;
    // size() - 1 would wrap round for an empty list. Inside the loops there are at least two
    // points, so the subtraction is fine there.
    for (size_t i0 = 0; i0 + 1 < pa.size(); i0 += kChunk) {
        const Box boxA = ChunkBox(pa, i0);
        for (size_t j0 = 0; j0 + 1 < pb.size(); j0 += kChunk) {
            const Box boxB = ChunkBox(pb, j0);
            // The comparisons are strict, so boxes that share just an edge still have their pieces
            // tested. This matters for straight axis-parallel runs, whose boxes have no width or
            // no height.
            if (boxA.right < boxB.left || boxB.right < boxA.left || boxA.bottom < boxB.top ||
                boxB.bottom < boxA.top) {
                continue;
            }
            for (size_t i = i0; i < std::min(pa.size() - 1, i0 + kChunk); ++i) {
                for (size_t j = j0; j < std::min(pb.size() - 1, j0 + kChunk); ++j) {
                    if (SegmentsCross(pa[i], pa[i + 1], pb[j], pb[j + 1])) {
                        // Calls come run by run, so i does not rise steadily: pieces 0 to 31 of A
                        // are gone through again for the next run of B. Callers that need an order
                        // along A have to sort.
                        found(i, j);
                    }
                }
            }
        }
    }
}

// Proper crossings of two densely sampled curves.
std::vector<PolyCrossing> PolylineCrossings(const CSpline& a, const CSpline& b) {
    const std::vector<CFloatVect> pa = Sample(a, 0.25);
    const std::vector<CFloatVect> pb = Sample(b, 0.25);
    std::vector<PolyCrossing> crossings;
    ForEachCrossing(pa, pb, [&](size_t i, size_t) { crossings.push_back({pa[i], i}); });
    // The stretches below run from one crossing to the next along A, which needs the crossings in
    // that order.
    std::sort(crossings.begin(), crossings.end(),
              [](const PolyCrossing& x, const PolyCrossing& y) { return x.indexA < y.indexA; });
    const size_t n = crossings.size();
    // With no crossings the loop does not run, so the modulo by n is never reached with n = 0.
    // With a single crossing the next one is itself, and the stretch is the whole way round A.
    for (size_t k = 0; k < n; ++k) {
        const size_t from = crossings[k].indexA;
        const size_t to = crossings[(k + 1) % n].indexA;
        // The gap is the largest of the nearest distances, that is, the width of the lens between
        // two crossings. Samples 0.1, 0.8 and 0.3 from B give 0.8. A stretch too short to hold an
        // index divisible by four keeps 0, so neither of its crossings counts as clear later.
        double gap = 0.0;
        // Every fourth sample of the stretch, around the seam of A when needed.
        for (size_t i = from + 1; i != to; i = (i + 1) % (pa.size() - 1)) {
            if (i % 4 == 0) {
                double nearest = 1e30;
                for (const CFloatVect& q : pb) {
                    nearest = std::min(nearest, (q - pa[i]).GetLength());
                }
                gap = std::max(gap, nearest);
            }
        }
        crossings[k].gapAfter = gap;
        // The same lens lies after this crossing and before the next, so one measurement fills
        // both fields. The last crossing hands its gap round to the first.
        crossings[(k + 1) % n].gapBefore = gap;
    }
    return crossings;
}

// Proper crossings of the sampled closed curve with itself.
std::vector<CFloatVect> PolylineSelfCrossings(const CSpline& curve) {
    const std::vector<CFloatVect> p = Sample(curve, 0.25);
    const size_t n = p.size() - 1;
    std::vector<CFloatVect> crossings;
    ForEachCrossing(p, p, [&](size_t i, size_t j) {
        // The curve is compared with itself, so each pair turns up as (i, j) and as (j, i);
        // requiring j >= i + 2 keeps one of them and drops neighbours that share a sample. Pieces
        // 0 and n - 1 are neighbours over the seam. With n = 100, (3, 50) stays while (50, 3), (3,
        // 4) and (0, 99) go.
        if (j >= i + 2 && !(i == 0 && j == n - 1)) {
            crossings.push_back(p[i]);
        }
    });
    return crossings;
}

// Even-odd count of a horizontal ray against the densely sampled curve.
bool PointInside(const CSpline& contour, const CFloatVect& p) {
    const std::vector<CFloatVect> poly = Sample(contour, 0.25);
    bool inside = false;
    for (size_t i = 0; i + 1 < poly.size(); ++i) {
        const CFloatVect& u = poly[i];
        const CFloatVect& v = poly[i + 1];
        // An end exactly at the ray's height counts as not above it. With p.y = 5, a piece from y
        // 2 to 5 is skipped and the following one from 5 to 8 is counted, so a sample on the ray
        // is met once. Horizontal pieces fail the test too, which keeps the divisor below from
        // being zero.
        if ((u.y > p.y) != (v.y > p.y)) {
            // Where the piece reaches the height of p. From (0,0) to (10,10) with p = (3,5) this
            // is x = 5, to the right of p, so the state flips. The coordinates are widened to
            // double before subtracting to avoid rounding in float.
            const double x = u.x + (double(p.y) - u.y) * (double(v.x) - u.x) / (double(v.y) - u.y);
            if (x > p.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

double DistanceToCurve(const CSpline& curve, const CFloatVect& p) {
    double best = 1e30;
    for (const CFloatVect& q : Sample(curve, 0.25)) {
        best = std::min(best, (q - p).GetLength());
    }
    return best;
}

// Every record names valid positions whose points lie within tolerance.
void ExpectOnBoth(const CSpline& a, const CSpline& b, const CXPointArray& records,
                  double tolerance) {
    for (int k = 0; k < records.GetSize(); ++k) {
        const CXPoint x = records.GetAt(k);
        // The segment numbers are asserted before they are used to look up lengths and points. A
        // failed assertion returns from this helper only, so the remaining records are skipped
        // while the calling test continues.
        ASSERT_GE(x.segment1, 0);
        ASSERT_LT(x.segment1, a.GetSegmentCount());
        ASSERT_GE(x.segment2, 0);
        ASSERT_LT(x.segment2, b.GetSegmentCount());
        EXPECT_GE(x.t1, 0.0);
        // t1 and t2 are distances along their segment, not fractions, so the upper limit is the
        // segment's length.
        EXPECT_LE(x.t1, a.GetSegmentLength(x.segment1));
        EXPECT_GE(x.t2, 0.0);
        EXPECT_LE(x.t2, b.GetSegmentLength(x.segment2));
        EXPECT_VECT_NEAR(a.GetPointAtPos(x.GetPos1()), b.GetPointAtPos(x.GetPos2()), tolerance)
            << "record " << k;
    }
}

int CountCrossings(const CSpline& a, const CSpline& b, double tolerance) {
    CXPointArray out;
    // The four numbers are the first segment of a, the first of b, the last of a and the last of
    // b, with -1 standing for the end of the curve. Here both curves are searched in full.
    a.Intersect(b, out, 0, 0, -1, -1, tolerance);
    ExpectOnBoth(a, b, out, tolerance);
    return out.GetSize();
}

}  // namespace

TEST(SplineCrossings, IntersectNamedCases) {
    struct Case {
        // The curves are stored as functions and built inside the loop, so a failed creation in a
        // builder is reported under the name of its case.
        const char* name;
        std::function<CSpline()> a;
        std::function<CSpline()> b;
        double tolerance;
        int expected;
        // A passing the end of B is a crossing, A's start touching B is not;
        // so a T-junction reads differently in the two orders.
        bool symmetric = true;
    };
    const Case cases[] = {
        {"X of two lines", [] { return Line(-50, -50, 50, 50); },
         [] { return Line(-50, 50, 50, -50); }, 0.5, 1},
        {"two circles of radius 10 with centres 10 apart", [] { return Circle(0, 0, 10); },
         [] { return Circle(10, 0, 10); }, 0.5, 2},
        {"line through a circle", [] { return Line(-30, 3, 30, 3); },
         [] { return Circle(0, 0, 10); }, 0.5, 2},
        {"circle touching a line from above", [] { return Line(-50, 0, 50, 0); },
         [] { return Circle(0, 20, 20); }, 0.5, 0},
        {"circle passing just above a line", [] { return Line(-50, 0, 50, 0); },
         [] { return Circle(0, 20.05, 20); }, 0.5, 0},
        {"line starting on the other and moving away", [] { return Line(0, 0, 50, 50); },
         [] { return Line(-50, 0, 50, 0); }, 0.5, 0, false},
        {"disjoint circles", [] { return Circle(0, 0, 10); }, [] { return Circle(40, 5, 10); }, 0.5,
         0},
        {"polyline with coincident nodes across a line",
         [] {
             // The repeated node puts a stretch of no length just before the crossing. The line is
             // met at (0, 0), on the side from (0, -5) to (0, 20), and has to be counted once in
             // spite of it.
             return Polyline({{-20, -20, S}, {0, -5, S}, {0, -5, S}, {0, 20, S}});
         },
         [] { return Line(-30, 0, 30, 0); }, 0.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CSpline a = c.a();
        const CSpline b = c.b();
        EXPECT_EQ(CountCrossings(a, b, c.tolerance), c.expected);
        if (c.symmetric) {
            // A crossing is one whichever curve is marched.
            EXPECT_EQ(CountCrossings(b, a, c.tolerance), c.expected);
        }
    }

    // The X's record sits at the crossing on both curves.
    const CSpline a = Line(-50, -50, 50, 50);
    // The count alone would accept a record anywhere the two lines are within 0.5. This part holds
    // both positions to 0.1 from the origin.
    const CSpline b = Line(-50, 50, 50, -50);
    CXPointArray out;
    a.Intersect(b, out, 0, 0, -1, -1, 0.5);
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_VECT_NEAR(a.GetPointAtPos(out[0].GetPos1()), CFloatVect(0, 0), 0.1);
    EXPECT_VECT_NEAR(b.GetPointAtPos(out[0].GetPos2()), CFloatVect(0, 0), 0.1);
}

TEST(SplineCrossings, IntersectRangesAndTolerances) {
    const CSpline a = Line(-50, -50, 50, 50);
    const CSpline b = Line(-50, 50, 50, -50);
    // A tolerance of 0 or less, or NaN, still finds the crossing, to the
    // smallest tolerance.
    for (double tolerance : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(tolerance);
        CXPointArray out;
        a.Intersect(b, out, 0, 0, -1, -1, tolerance);
        ASSERT_EQ(out.GetSize(), 1);
        // The records are held to MinCrossingTolerance and not to the value passed in, since a
        // distance cannot be checked against a bound that is negative or not a number.
        ExpectOnBoth(a, b, out, CSpline::MinCrossingTolerance);
    }

    // Records are appended; an arc, an empty curve or an empty range adds none.
    CXPointArray out;
    // A marker record whose segment 7 exists on neither line. It has to survive the calls below,
    // which shows that Intersect appends to the list and does not clear it.
    out.Add(CXPoint(7, 1.0, 7, 2.0));
    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 20.0, 0.0, 6.0), 1);
    CSpline empty;
    a.Intersect(arc, out, 0, 0, -1, -1, 0.5);
    arc.Intersect(a, out, 0, 0, -1, -1, 0.5);
    a.Intersect(empty, out, 0, 0, -1, -1, 0.5);
    empty.Intersect(a, out, 0, 0, -1, -1, 0.5);
    // The first segment of a is 1 and the last is 0, so the range is empty although the lines do
    // cross. The full range two lines further on finds the crossing and brings the size to 2.
    a.Intersect(b, out, 1, 0, 0, -1, 0.5);
    EXPECT_EQ(out.GetSize(), 1);
    a.Intersect(b, out, 0, 0, -1, -1, 0.5);
    EXPECT_EQ(out.GetSize(), 2);

    // A segment range limits the search on both curves.
    const CSpline zig = Polyline({{-40, -10, S}, {-20, 10, S}, {0, -10, S}, {20, 10, S}});
    // The zigzag meets the axis at x = -30, -10 and 10, once on each of its segments 0, 1 and 2,
    // so every record's segment number shows which crossing was found.
    const CSpline axis = Line(-50, 0, 50, 0);
    EXPECT_EQ(CountCrossings(zig, axis, 0.5), 3);
    CXPointArray part;
    // Limits zig to segments 1 and 2, which leaves the crossings at x = -10 and 10 and drops the
    // one on segment 0.
    zig.Intersect(axis, part, 1, 0, 2, -1, 0.5);
    ASSERT_EQ(part.GetSize(), 2);
    EXPECT_EQ(part[0].segment1, 1);
    EXPECT_EQ(part[1].segment1, 2);
    // Intersect appends, so the list is emptied before it is used again.
    part.RemoveAll();
    // The roles are swapped: zig is now the second curve, its range is given by the second and
    // fourth numbers, and its segment is reported as segment2.
    axis.Intersect(zig, part, 0, 2, -1, 2, 0.5);
    ASSERT_EQ(part.GetSize(), 1);
    EXPECT_EQ(part[0].segment2, 2);
}

TEST(SplineCrossings, CoincidentCurvesEndWithoutCrossings) {
    const CSpline line = Line(0, 0, 100, 30);
    const CSpline lineCopy = Line(0, 0, 100, 30);
    const CSpline circle = Circle(5, 5, 30);
    const CSpline circleCopy = Circle(5, 5, 30);
    const CSpline blob = Blob(0, 0, {50, 60, 45, 70, 55, 40}, 0.3);
    CSpline blobCopy;
    ASSERT_NE(blobCopy.CopySegments(blob, 0, -1), 0);
    EXPECT_EQ(CountCrossings(line, lineCopy, 0.5), 0);
    EXPECT_EQ(CountCrossings(circle, circleCopy, 0.5), 0);
    EXPECT_EQ(CountCrossings(blob, blobCopy, 1.0), 0);
    // The same object on both sides: a curve lies within the tolerance of itself everywhere and
    // never parts from itself, so no crossing may come out.
    EXPECT_EQ(CountCrossings(blob, blob, 1.0), 0);
    // A stretch shared by two curves that then part on the same side.
    const CSpline shared = Polyline({{0, 0, S}, {50, 0, S}, {100, 0, S}, {100, 40, S}});
    // This curve comes down to y = 0 at x = 20, runs along the shared stretch to x = 60 and leaves
    // again towards positive y. It arrives and departs on the same side, so contact over 40 units
    // is still no crossing.
    const CSpline other = Polyline({{-20, 30, S}, {20, 0, S}, {60, 0, S}, {90, 20, S}});
    EXPECT_EQ(CountCrossings(shared, other, 0.5), 0);
}

// Two crossings close together that enclose a lens thinner than the tolerance
// are a touch, not two crossings, and a crossing at a shallow angle may be
// recorded anywhere the curves are within the tolerance. So the oracle asks
// for no more records than crossings of the sampled curves, and for at least
// one per crossing whose lenses on both sides are clearly wider than the
// tolerance.
TEST(SplineCrossings, GeneratedContoursMatchThePolylineOracle) {
    std::mt19937 gen(20240611);
    std::uniform_real_distribution<double> offset(-60.0, 60.0);
    int total = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const CSpline a = RandomBlob(gen, 0, 0, 60);
        const CSpline b = RandomBlob(gen, offset(gen), offset(gen), 45);
        const std::vector<PolyCrossing> oracle = PolylineCrossings(a, b);
        for (double tolerance : {0.2, 1.0}) {
            SCOPED_TRACE(tolerance);
            CXPointArray out;
            a.Intersect(b, out, 0, 0, -1, -1, tolerance);
            ExpectOnBoth(a, b, out, tolerance);
            // A closed curve that enters another must leave it again. An odd count would mean that
            // a crossing was missed or recorded twice.
            EXPECT_EQ(out.GetSize() % 2, 0) << "closed curves cross an even number of times";
            const auto clear = std::count_if(oracle.begin(), oracle.end(), [&](const auto& c) {
                // Both neighbouring lenses must be wider than three times the tolerance: more than
                // 0.6 for 0.2 and more than 3 for 1.0. Crossings beside a thinner lens may be
                // merged into a touch, so they are not demanded.
                return c.gapBefore > 3.0 * tolerance && c.gapAfter > 3.0 * tolerance;
            });
            EXPECT_LE(size_t(out.GetSize()), oracle.size());
            EXPECT_GE(out.GetSize(), clear);
            total += out.GetSize();
        }
    }
    // Guards against passing with nothing to compare: if the pairs hardly met, the bounds above
    // would hold for empty lists. The total adds up the records of both tolerances.
    EXPECT_GT(total, 60) << "the generated pairs should mostly cross";
}

TEST(SplineSelfCrossings, FigureEightIsFoundOnce) {
    for (int nodes : {12, 17, 30}) {
        SCOPED_TRACE(nodes);
        const CSpline eight = FigureEight(nodes);
        CXPointArray out;
        out.Add(CXPoint(1, 1.0, 2, 2.0));  // emptied first
        ASSERT_TRUE(eight.FindSelfIntersections(0.5, out));
        ASSERT_EQ(out.GetSize(), 1);
        ExpectOnBoth(eight, eight, out, 0.5);
        EXPECT_VECT_NEAR(eight.GetPointAtPos(out[0].GetPos1()), CFloatVect(0, 0), 0.5);
        // A crossing of a curve with itself can be written with its two positions in either order.
        // The earlier one comes first, which makes the record unique.
        EXPECT_LT(out[0].GetPos1(), out[0].GetPos2());
    }
}

// The scan of a segment ends at its first contact, so a crossing nearer than
// the tolerance to a node is not seen; these curves cross well between nodes.
TEST(SplineSelfCrossings, LissajousCrossingsAreFoundOnceEach) {
    struct Case {
        int a;
        int b;
        double phase;
    };
    for (const Case& c : {Case{3, 2, 0.4}, Case{2, 3, 1.1}}) {
        SCOPED_TRACE(testing::Message() << c.a << ":" << c.b);
        const CSpline curve = Lissajous(c.a, c.b, c.phase, 24 * (c.a + c.b));
        const std::vector<CFloatVect> oracle = PolylineSelfCrossings(curve);
        // Without some crossings in the oracle, the comparisons below would say little.
        ASSERT_GT(oracle.size(), 2u);
        for (double tolerance : {0.2, 0.5}) {
            SCOPED_TRACE(tolerance);
            CXPointArray out;
            EXPECT_TRUE(curve.FindSelfIntersections(tolerance, out));
            ExpectOnBoth(curve, curve, out, tolerance);
            // Counts the records close to each oracle crossing. Equal totals together with exactly
            // one hit per crossing pair the two lists one to one; totals alone would let a double
            // record hide a missed crossing.
            std::vector<int> hits(oracle.size(), 0);
            for (int k = 0; k < out.GetSize(); ++k) {
                EXPECT_LT(out[k].GetPos1(), out[k].GetPos2());
                const CFloatVect p = curve.GetPointAtPos(out[k].GetPos1());
                for (size_t i = 0; i < oracle.size(); ++i) {
                    // The radius of 1.0 leaves room for a record that is off within its tolerance,
                    // up to 0.5, and for the oracle's point, which is the start of a sampled piece
                    // and not the crossing itself.
                    hits[i] += (oracle[i] - p).GetLength() < 1.0 ? 1 : 0;
                }
            }
            EXPECT_EQ(size_t(out.GetSize()), oracle.size());
            for (size_t i = 0; i < oracle.size(); ++i) {
                EXPECT_EQ(hits[i], 1)
                    << "crossing at (" << oracle[i].x << ", " << oracle[i].y << ")";
            }
        }
    }
}

// Each segment's list is the search's own (Intersect of the segment against
// the rest), except where the bound passes the segment by: then nothing is
// listed, and all the search would have listed lies at the node the segment
// shares with the next. Clockwise smooth curves meet that node as a crossing
// at every segment, so their lists show the bound at work.
TEST(SplineSelfCrossings, EachSegmentListsTheSearchsCrossingsBeyondTheNextNode) {
    std::mt19937 gen(148);
    // Unlike Blob, the angle falls as k rises, so the nodes run the other way round. The direction
    // decides whether the shared nodes are met as crossings.
    const auto clockwise = [](const std::vector<double>& radii, double phase) {
        CSFloatVectArray points;
        const int n = int(radii.size());
        for (int k = 0; k < n; ++k) {
            const double a = phase - 2.0 * kPi * k / n;
            points.Add(CSFloatVect(300.0 + radii[size_t(k)] * std::cos(a),
                                   200.0 + radii[size_t(k)] * std::sin(a), k == 0 ? C | CL : C));
        }
        points.Add(points.GetAt(0));
        CSpline curve;
        EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
        return curve;
    };
    std::vector<double> round(72, 150.0);
    std::vector<double> wobbly(60);
    for (size_t k = 0; k < wobbly.size(); ++k) {
        wobbly[k] = 150.0 + 4.0 * std::sin(0.9 * double(k));
    }
    const auto gon = [] {
        CSFloatVectArray points;
        for (int k = 0; k <= 24; ++k) {
            // The remainder makes the closing point come from the same angle as the first, so the
            // two are identical. Computed at a full turn instead, the sine would come out slightly
            // off zero.
            const double a = -2.0 * kPi * (k % 24) / 24;
            points.Add(CSFloatVect(80.0 * std::cos(a), 80.0 * std::sin(a), S));
        }
        CSpline curve;
        EXPECT_EQ(curve.Create(points, CSpline::OptionPolyline, -1, -1), 1);
        return curve;
    };
    struct Case {
        const char* name;
        CSpline curve;
        // True demands that the bound passes by at least one segment at each tolerance. False
        // demands nothing, so it does not claim that no segment is passed by.
        bool passesSome;
    };
    std::vector<Case> cases;
    cases.push_back({"clockwise circle of 72 nodes", clockwise(round, 0.1), true});
    cases.push_back({"clockwise wobbly blob", clockwise(wobbly, 0.7), true});
    cases.push_back({"clockwise 24-gon", gon(), true});
    cases.push_back({"figure eight", FigureEight(30), false});
    cases.push_back({"lissajous", Lissajous(3, 2, 0.4, 120), false});
    cases.push_back({"square", Polyline({{0, 0, S}, {50, 0, S}, {50, 50, S}, {0, 50, S}, {0, 0, S}}),
                     false});
    cases.push_back({"spike", Polyline({{0, 0, S}, {100, 0, S}, {0, 1, S}, {0, 0, S}}), false});
    for (int k = 0; k < 4; ++k) {
        cases.push_back({"random blob", RandomBlob(gen, 0.0, 0.0, 60.0), false});
    }
    // Closed polygons whose seam node (where the last segment meets the
    // first) is collinear, shallow, sharp or nearly doubled back; the seam
    // segment touches segment 0, so the lists there are the search's own.
    const auto seamGon = [](const std::vector<CFloatVect>& corners) {
        // Corners are given without the closing one, which is added here. The first corner in the
        // list thereby becomes the seam node, and that is how the cases below choose the shape of
        // the seam.
        CSFloatVectArray points;
        for (const CFloatVect& p : corners) {
            points.Add(CSFloatVect(p.x, p.y, S));
        }
        points.Add(points.GetAt(0));
        CSpline curve;
        EXPECT_EQ(curve.Create(points, CSpline::OptionPolyline, -1, -1), 1);
        return curve;
    };
    std::vector<CFloatVect> midEdge;
    for (int k = 0; k < 24; ++k) {
        // The half step puts the first and last corners at 7.5 degrees on either side of the x
        // axis, both at x = 80 cos(pi / 24), about 79.32. The point inserted in the last round has
        // that x and y = 0, so it is the middle of the edge joining them and makes the seam
        // collinear.
        const double a = -2.0 * kPi * (k + 0.5) / 24;
        midEdge.push_back(CFloatVect(80.0 * std::cos(a), 80.0 * std::sin(a)));
        if (k == 23) {
            midEdge.insert(midEdge.begin(), CFloatVect(80.0 * std::cos(kPi / 24), 0.0));
        }
    }
    cases.push_back({"clockwise 24-gon with a collinear seam", seamGon(midEdge), true});
    cases.push_back({"square with a collinear seam",
                     seamGon({{250, 0}, {0, 0}, {0, 500}, {500, 500}, {500, 0}}), false});
    cases.push_back({"square with a shallow seam",
                     seamGon({{250, 4}, {0, 0}, {0, 500}, {500, 500}, {500, 0}}), false});
    cases.push_back({"sharp seam", seamGon({{0, 0}, {100, 40}, {130, 100}, {100, 8}}), false});
    cases.push_back({"nearly doubled-back seam",
                     seamGon({{0, 0}, {100, 0.5}, {120, 30}, {130, -20}, {100, -0.5}}), false});
    // Polygons whose corners all turn by a right angle or less, the seam's
    // too: each segment meets the search only at its nodes, the first one
    // also at the seam, where the bound passes it by as well.
    const auto turned = [](double width, double height, double degrees, bool clockwiseRun) {
        const double a = degrees * kPi / 180.0;
        std::vector<CFloatVect> corners;
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{width, 0.0},
                                   std::pair{width, height}, std::pair{0.0, height}}) {
            // The rectangle is turned about its corner at the origin and then moved by (1000,
            // 800). Reversing the list afterwards gives the same outline run the other way round.
            corners.push_back(CFloatVect(1000.0 + x * std::cos(a) - y * std::sin(a),
                                         800.0 + x * std::sin(a) + y * std::cos(a)));
        }
        if (clockwiseRun) {
            std::reverse(corners.begin(), corners.end());
        }
        return corners;
    };
    cases.push_back({"clockwise rectangle turned by 30 degrees",
                     seamGon(turned(500, 300, 30, true)), true});
    cases.push_back({"clockwise rectangle turned by 17 degrees",
                     seamGon(turned(400, 200, 17, true)), true});
    cases.push_back({"clockwise square of 500", seamGon(turned(500, 500, 0, true)), true});
    // Farther out the rounding of the points outgrows the smallest tolerance.
    cases.push_back({"clockwise plate of 1500 x 1000", seamGon(turned(1500, 1000, 0, true)), false});
    cases.push_back({"rectangle turned by 30 degrees", seamGon(turned(500, 300, 30, false)), false});
    std::vector<CFloatVect> octagon;
    for (int k = 0; k < 8; ++k) {
        const double a = 2.0 * kPi * k / 8;
        octagon.push_back(CFloatVect(200.0 * std::cos(a), 200.0 * std::sin(a)));
    }
    cases.push_back({"octagon", seamGon(octagon), false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const double tolerance : {0.1, 0.2, 1.0}) {
            SCOPED_TRACE(tolerance);
            int passed = 0;
            int visited = 0;
            CXPointArray out;
            CXPointArray search;
            c.curve.ForEachSegmentSelfCrossings(tolerance, out, [&](int i, CXPointArray& found) {
                // Checks that the segments are visited in order from 0 without gaps, and counts
                // the visits for the check after the walk.
                EXPECT_EQ(i, visited++);
                search.RemoveAll();
                // Segment i alone against everything from segment i + 1 to the end, the plain
                // search that the visitor's list is compared with. The list is emptied first
                // because Intersect appends.
                c.curve.Intersect(c.curve, search, i, i + 1, i, -1, tolerance);
                if (found.GetSize() == 0 && search.GetSize() > 0) {
                    ++passed;
                    // An empty list is accepted only if the records the search does have lie
                    // within the tolerance of the start of segment i + 1. A crossing farther along
                    // that went unlisted fails here.
                    const CFloatVect node = c.curve.GetPoint(0.0, i + 1);
                    for (int k = 0; k < search.GetSize(); ++k) {
                        EXPECT_LE((c.curve.GetPointAtPos(search[k].GetPos2()) - node).GetLength(),
                                  tolerance)
                            << "segment " << i;
                    }
                    return true;
                }
                EXPECT_EQ(found.GetSize(), search.GetSize()) << "segment " << i;
                // The sizes are checked without stopping the test, so the loop runs to the shorter
                // list to avoid reading past its end.
                for (int k = 0; k < std::min(found.GetSize(), search.GetSize()); ++k) {
                    EXPECT_EQ(found[k].segment1, search[k].segment1) << "segment " << i;
                    EXPECT_EQ(found[k].t1, search[k].t1) << "segment " << i;
                    EXPECT_EQ(found[k].segment2, search[k].segment2) << "segment " << i;
                    EXPECT_EQ(found[k].t2, search[k].t2) << "segment " << i;
                }
                return true;
            });
            // The last two segments have nothing beyond their next neighbour to meet, so they are
            // not visited. A square of 4 segments gives 2 visits. The maximum covers curves with
            // fewer than two segments.
            EXPECT_EQ(visited, std::max(0, c.curve.GetSegmentCount() - 2));
            if (c.passesSome) {
                EXPECT_GT(passed, 0);
            }
        }
    }
}

TEST(SplineSelfCrossings, HullRangesMadeBeforehandGiveTheSameVisits) {
    std::mt19937 gen(11);
    std::vector<double> wobbly(60);
    for (size_t k = 0; k < wobbly.size(); ++k) {
        wobbly[k] = 150.0 + 4.0 * std::sin(0.9 * double(k));
    }
    std::vector<CSpline> curves;
    curves.push_back(Blob(0.0, 0.0, wobbly, 0.3));
    curves.push_back(FigureEight(30));
    curves.push_back(Lissajous(3, 2, 0.4, 120));
    curves.push_back(Polyline({{0, 0, S}, {100, 0, S}, {100, 50, S}, {50, 50, S}, {50, -50, S}}));
    curves.push_back(RandomBlob(gen, 0.0, 0.0, 60.0));
    // Three segments, a count that none of the curves above has, so ranges made from this one
    // cannot fit them.
    const CSpline other = Polyline({{0, 0, S}, {10, 0, S}, {10, 10, S}, {0, 0, S}});
    struct Visit {
        int i;
        std::vector<CXPoint> found;
    };
    const auto visits = [](const CSpline& curve, const CSpline::SegmentHullRanges* ranges) {
        std::vector<Visit> out;
        CXPointArray scratch;
        const auto record = [&out](int i, CXPointArray& found) {
            Visit v{i, {}};
            for (int k = 0; k < found.GetSize(); ++k) {
                // The records are copied out during the visit, since one scratch list serves the
                // whole walk.
                v.found.push_back(found[k]);
            }
            out.push_back(v);
            return true;
        };
        if (ranges == nullptr) {
            curve.ForEachSegmentSelfCrossings(0.2, scratch, record);
        } else {
            curve.ForEachSegmentSelfCrossings(0.2, scratch, record, *ranges);
        }
        return out;
    };
    for (const CSpline& curve : curves) {
        const CSpline::SegmentHullRanges own(curve);
        const CSpline::SegmentHullRanges foreign(other);
        const std::vector<Visit> expected = visits(curve, nullptr);
        // Makes sure the walk without ranges visited the full run, so that the comparison below is
        // not between two empty lists.
        ASSERT_EQ(int(expected.size()), curve.GetSegmentCount() - 2);
        // Ranges of this curve, and of another whose ranges do not fit.
        for (const CSpline::SegmentHullRanges* ranges : {&own, &foreign}) {
            // Ranges are there to save work and may not alter the outcome: those of the curve
            // itself and those of the other one both have to reproduce the visits exactly,
            // positions included.
            const std::vector<Visit> got = visits(curve, ranges);
            ASSERT_EQ(got.size(), expected.size());
            for (size_t v = 0; v < got.size(); ++v) {
                EXPECT_EQ(got[v].i, expected[v].i);
                ASSERT_EQ(got[v].found.size(), expected[v].found.size()) << "segment " << v;
                for (size_t k = 0; k < got[v].found.size(); ++k) {
                    EXPECT_EQ(got[v].found[k].segment1, expected[v].found[k].segment1);
                    EXPECT_EQ(got[v].found[k].t1, expected[v].found[k].t1);
                    EXPECT_EQ(got[v].found[k].segment2, expected[v].found[k].segment2);
                    EXPECT_EQ(got[v].found[k].t2, expected[v].found[k].t2);
                }
            }
        }
    }
}

TEST(SplineHullRanges, AllSegmentsAtOnceMatchEachSegmentAloneAndFoldToTheWhole) {
    std::mt19937 gen(5);
    std::vector<CSpline> curves;
    curves.push_back(FigureEight(16));
    curves.push_back(Lissajous(3, 2, 0.4, 40));
    curves.push_back(RandomBlob(gen, 30.0, -20.0, 60.0));
    curves.push_back(Polyline({{0, 0, S}, {100, 0, S}, {100, 50, S}}));
    curves.push_back(Line(-5.0, 2.0, 7.0, -3.0));
    // All three are unit vectors, the last one oblique since 0.36 + 0.64 = 1, so that both
    // coordinates enter the projection.
    const CFloatVect axes[] = {CFloatVect(1.0, 0.0), CFloatVect(0.0, 1.0), CFloatVect(0.6, 0.8)};
    for (const CSpline& curve : curves) {
        const int n = curve.GetSegmentCount();
        ASSERT_GT(n, 0);
        for (const CFloatVect& axis : axes) {
            std::vector<double> low(size_t(n), 0.0);
            std::vector<double> high(size_t(n), 0.0);
            ASSERT_TRUE(curve.GetSegmentHullRanges(axis, low.data(), high.data()));
            for (int k = 0; k < n; ++k) {
                double alone[2] = {0.0, 0.0};
                ASSERT_TRUE(curve.GetHullRange(axis, &alone[0], &alone[1], k, k));
                // Bit for bit: the tests built on them compare with the ones.
                EXPECT_EQ(std::bit_cast<uint64_t>(low[size_t(k)]),
                          std::bit_cast<uint64_t>(alone[0]));
                EXPECT_EQ(std::bit_cast<uint64_t>(high[size_t(k)]),
                          std::bit_cast<uint64_t>(alone[1]));
            }
            // Folded in segment order they give the whole curve's range, bit
            // for bit: the row sweep takes the curve's reach that way.
            double whole[2] = {0.0, 0.0};
            ASSERT_TRUE(curve.GetHullRange(axis, &whole[0], &whole[1]));
            // Starting from a reversed range lets the first segment set both ends. The order of
            // folding matters for the bit comparison: std::min and std::max keep their first
            // argument when the two are equal, so between 0.0 and -0.0 the one met first stays.
            double folded[2] = {DBL_MAX, -DBL_MAX};
            for (int k = 0; k < n; ++k) {
                folded[0] = std::min(folded[0], low[size_t(k)]);
                folded[1] = std::max(folded[1], high[size_t(k)]);
            }
            EXPECT_EQ(std::bit_cast<uint64_t>(folded[0]), std::bit_cast<uint64_t>(whole[0]));
            EXPECT_EQ(std::bit_cast<uint64_t>(folded[1]), std::bit_cast<uint64_t>(whole[1]));
        }
    }
    // An arc has no segments of its own, an empty curve none at all.
    CSpline arc;
    ASSERT_EQ(arc.CreateArc(CFloatVect(0.0, 0.0), 10.0, 0.0, 1.0), 1);
    ASSERT_TRUE(arc.IsArc());
    // The values 1.0 and 2.0 are markers: a call that returns false has to leave both outputs as
    // they were.
    double low = 1.0;
    double high = 2.0;
    EXPECT_FALSE(arc.GetSegmentHullRanges(axes[0], &low, &high));
    EXPECT_FALSE(CSpline().GetSegmentHullRanges(axes[0], &low, &high));
    EXPECT_EQ(low, 1.0);
    EXPECT_EQ(high, 2.0);
}

TEST(SplineOrientation, CurvesOfManySegmentsTurnAsTheirArea) {
    // A small square is cut segment by segment; curves of many segments
    // have their sample rays pass by runs of segments. Both must give the
    // side the area lies on: the sign of the nodes' signed area decides.
    const CSpline square = Polyline({{0, 0, S}, {50, 0, S}, {50, 50, S}, {0, 50, S}, {0, 0, S}});
    const int16_t counterClockwise = square.GetOrientation(nullptr, nullptr, nullptr, nullptr);
    // The square's result serves as the reference for the counterclockwise side. It must not be
    // zero, or the two expected values below would be the same.
    ASSERT_NE(counterClockwise, 0);
    const auto signedArea = [](const CSpline& curve) {
        CSFloatVectArray points;
        curve.GetPoints(points);
        double area = 0.0;
        for (int k = 0; k + 1 < points.GetSize(); ++k) {
            // The sum is twice the signed area, which is enough because only its sign is used. The
            // reference square gives 2500 + 2500 = 5000. The first node is repeated at the end, so
            // the closing side is included.
            area += double(points[k].x) * points[k + 1].y - double(points[k + 1].x) * points[k].y;
        }
        return area;
    };
    const auto gon = [](int nodes, double radius, double direction, uint16_t kind) {
        CSFloatVectArray points;
        for (int k = 0; k <= nodes; ++k) {
            // The direction multiplies the running angle but not the offset of 0.05, so both
            // directions start at the same node. The remainder brings the last point back exactly
            // to the first.
            const double a = direction * 2.0 * kPi * (k % nodes) / nodes + 0.05;
            points.Add(CSFloatVect(200.0 + radius * std::cos(a), -100.0 + radius * std::sin(a),
                                   k == 0 ? uint16_t(kind | CL) : kind));
        }
        CSpline curve;
        EXPECT_EQ(curve.Create(points, kind == S ? CSpline::OptionPolyline : 0, -1, -1), 1);
        return curve;
    };
    std::mt19937 gen(23);
    // A star of straight sides, whose rays often run through its nodes.
    const auto star = [](int spikes) {
        CSFloatVectArray points;
        for (int k = 0; k <= 2 * spikes; ++k) {
            // Even nodes are tips at radius 40, odd ones notches at radius 15. With 24 spikes
            // there are 48 sides at steps of 7.5 degrees, and k = 48 is even and falls back to
            // angle 0, which closes the star.
            const double a = kPi * (k % (2 * spikes)) / spikes;
            const double r = k % 2 == 0 ? 40.0 : 15.0;
            points.Add(CSFloatVect(-60.0 + r * std::cos(a), 30.0 + r * std::sin(a), S));
        }
        CSpline curve;
        EXPECT_EQ(curve.Create(points, CSpline::OptionPolyline, -1, -1), 1);
        return curve;
    };
    std::vector<CSpline> curves;
    for (const double direction : {1.0, -1.0}) {
        curves.push_back(gon(72, 10.0, direction, C));
        curves.push_back(gon(72, 150.0, direction, S));
        curves.push_back(gon(30, 4.0, direction, S));
    }
    curves.push_back(star(24));
    for (int k = 0; k < 6; ++k) {
        std::vector<double> radii(size_t(30 + 7 * k));
        std::uniform_real_distribution<double> wobble(0.8, 1.2);
        for (double& r : radii) {
            r = 50.0 * wobble(gen);
        }
        curves.push_back(Blob(10.0 * k, -5.0 * k, radii, 0.1 * k));
    }
    for (size_t c = 0; c < curves.size(); ++c) {
        const CSpline& curve = curves[c];
        // Keeps the test on curves of many segments; a shorter curve might be handled like the
        // small square and show nothing about the runs.
        ASSERT_GE(curve.GetSegmentCount(), 24) << "curve " << c;
        const int16_t expected =
            signedArea(curve) > 0.0 ? counterClockwise : int16_t(-counterClockwise);
        EXPECT_EQ(curve.GetOrientation(nullptr, nullptr, nullptr, nullptr), expected)
            << "curve " << c;
    }
}

TEST(SplineSelfCrossings, StraightAndCurvedCandidates) {
    // Straight segments: segment 3 crosses segment 0 at (50, 0).
    const CSpline hook =
        Polyline({{0, 0, S}, {100, 0, S}, {100, 50, S}, {50, 50, S}, {50, -50, S}});
    // Segment 3 runs from (50, 50) down to (50, -50) and meets y = 0 after 50 units, while segment
    // 0 starts at the origin and is there after 50 as well. Both distances below are therefore 50.
    CXPointArray out;
    ASSERT_TRUE(hook.FindSelfIntersections(0.5, out));
    ASSERT_EQ(out.GetSize(), 1);
    EXPECT_EQ(out[0].segment1, 0);
    EXPECT_EQ(out[0].segment2, 3);
    EXPECT_NEAR(out[0].t1, 50.0, 0.1);
    EXPECT_NEAR(out[0].t2, 50.0, 0.1);

    // Curves without a crossing: a closed circle (its seam is not one), a
    // closed square, an open arc, and a loop that only touches itself.
    const CSpline square = Polyline({{0, 0, S}, {50, 0, S}, {50, 50, S}, {0, 50, S}, {0, 0, S}});
    CSpline arc;
    ASSERT_EQ(arc.CreateArcPolyline(CFloatVect(0, 0), 40.0, 0.5, 4.0), 1);
    const CSpline touching =
        Polyline({{0, 0, S}, {100, 0, S}, {100, 50, S}, {50, 50, S}, {50, 0, S}, {0, 50, S}});
    CSpline exactArc;
    ASSERT_EQ(exactArc.CreateArc(CFloatVect(0, 0), 40.0, 0.5, 4.0), 1);
    CSpline empty;
    struct Case {
        const char* name;
        // Held by reference, so the curves have to be declared before the loop and outlive the
        // table.
        const CSpline& curve;
    };
    const CSpline circle = Circle(0, 0, 30);
    const CSpline blob = Blob(0, 0, {50, 60, 45, 70, 55, 40}, 0.3);
    for (const Case& c : {Case{"circle", circle}, Case{"square", square}, Case{"open arc", arc},
                          Case{"touching itself", touching}, Case{"blob", blob},
                          Case{"exact arc", exactArc}, Case{"empty", empty}}) {
        SCOPED_TRACE(c.name);
        // A leftover record is put in before each call, so the size of 0 shows that the list is
        // emptied even when nothing is found, also for the exact arc and the empty curve.
        out.Add(CXPoint());
        EXPECT_FALSE(c.curve.FindSelfIntersections(0.5, out));
        EXPECT_EQ(out.GetSize(), 0);
    }
}

TEST(SplineSelfCrossings, CheckSelfIntersectionCases) {
    struct Case {
        const char* name;
        CSpline curve;
        CXPoint candidate;
        bool expected;
    };
    // In the shallow case segment 2 falls by 60 over a width of 100 and reaches y = 0 after 50/60
    // of its length, at x = 100 - 50 / 0.6, about 16.67. In the last case the stretches stay 0.3
    // apart, within the tolerance of 0.5, until the curve ends, so they never part on the other
    // side.
    const Case cases[] = {
        {"two stretches crossing in an X",
         Polyline({{0, 0, S}, {100, 0, S}, {100, 50, S}, {50, 50, S}, {50, -50, S}}),
         CXPoint(0, 50.0, 3, 50.0), true},
        {"crossing at a shallow angle",
         Polyline({{0, 0, S}, {100, 0, S}, {100, 50, S}, {0, -10, S}}),
         CXPoint(0, 100.0 - 50.0 / 0.6, 2, std::hypot(100.0, 60.0) * 50.0 / 60.0), true},
        {"a corner touching a stretch and going back",
         Polyline({{0, 0, S}, {100, 0, S}, {100, 50, S}, {50, 50, S}, {50, 0, S}, {0, 50, S}}),
         CXPoint(0, 50.0, 3, 50.0), false},
        {"side by side up to the end of an open curve",
         Polyline({{0, 0, S}, {100, 0, S}, {100, 0.3, S}, {20, 0.3, S}}), CXPoint(0, 50.0, 2, 50.0),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.curve.CheckSelfIntersection(c.candidate, 0.5), c.expected);
    }
    const CSpline eight = FigureEight(16);
    CXPointArray out;
    ASSERT_TRUE(eight.FindSelfIntersections(0.5, out));
    EXPECT_TRUE(eight.CheckSelfIntersection(out[0], 0.5));
    // Positions outside the curve are no crossing.
    EXPECT_FALSE(eight.CheckSelfIntersection(CXPoint(99, 0.0, 1, 0.0), 0.5));
}

TEST(SplineInside, NamedCases) {
    const CSpline big = Circle(0, 0, 50);
    EXPECT_TRUE(Circle(10, 5, 8).IsInside(big));
    EXPECT_FALSE(Circle(80, 5, 8).IsInside(big));
    EXPECT_FALSE(Circle(45, 0, 8).IsInside(big)) << "crosses the boundary";
    // The circle reaches x = 50.05, past the boundary by far less than its own size, and still
    // must not count as inside.
    EXPECT_FALSE(Circle(40.05, 0, 10).IsInside(big)) << "crosses the boundary by 0.05";
    EXPECT_FALSE(big.IsInside(Circle(0, 0, 10))) << "contains the other";
    // Only a closed curve has an inside.
    EXPECT_FALSE(Circle(0, 0, 5).IsInside(Line(-100, 0, 100, 0)));
    CSpline arc;
    // The arc stops at 6.2, short of a full turn of about 6.283. The gap leaves it open, so the
    // circle at its centre is not inside.
    ASSERT_EQ(arc.CreateArc(CFloatVect(0, 0), 50.0, 0.0, 6.2), 1);
    EXPECT_FALSE(Circle(0, 0, 5).IsInside(arc));
    // A closed polyline contour.
    const CSpline square = Polyline({{0, 0, S}, {60, 0, S}, {60, 60, S}, {0, 60, S}, {0, 0, S}});
    EXPECT_TRUE(Line(10, 10, 30, 40).IsInside(square));
    EXPECT_FALSE(Line(10, 10, 90, 40).IsInside(square));
}

TEST(SplineInside, AgreesWithAnEvenOddRayCount) {
    std::mt19937 gen(77);
    std::uniform_real_distribution<double> coordinate(-110.0, 110.0);
    int insideCount = 0;
    int outsideCount = 0;
    for (int round = 0; round < 8; ++round) {
        const CSpline contour = RandomBlob(gen, 0, 0, 70);
        for (int i = 0; i < 25; ++i) {
            const CFloatVect centre(coordinate(gen), coordinate(gen));
            // Small circles well away from the boundary.
            if (DistanceToCurve(contour, centre) < 6.0) {
                continue;
            }
            const bool expected = PointInside(contour, centre);
            EXPECT_EQ(Circle(centre.x, centre.y, 2.0).IsInside(contour), expected)
                << "round " << round << " at (" << centre.x << ", " << centre.y << ")";
            (expected ? insideCount : outsideCount) += 1;
        }
    }
    // Both answers have to occur often enough; otherwise a test that always said inside, or always
    // outside, could pass.
    EXPECT_GT(insideCount, 10);
    EXPECT_GT(outsideCount, 10);
}

