// Cuts across closed contours: feature lists, the rejection test, the cuts of
// shapes with known features, the fallback through a round cap, and defined
// results on degenerate input.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "GeometryAsserts.h"
#include "geometry/ContourPaths.h"
#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace {

constexpr uint16_t S = PointKind::Straight;
constexpr uint16_t C = PointKind::Curved;
constexpr uint16_t K = PointKind::Corner;
constexpr double kPi = 3.14159265358979323846;

// A closed curve through the points (the first is repeated at the end).
CSpline Closed(const std::vector<CSFloatVect>& pts) {
    CSFloatVectArray points;
    for (const CSFloatVect& p : pts) {
        points.Add(p);
    }
    points.Add(pts.front());
    CSpline curve;
    EXPECT_EQ(curve.Create(points, 0, -1, -1), 1);
    return curve;
}

// The same points in the opposite order; a point's kind describes the segment
// leaving it, so the kinds move along by one.
std::vector<CSFloatVect> Reversed(const std::vector<CSFloatVect>& pts) {
    std::vector<CSFloatVect> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        const CSFloatVect& p = pts[n - 1 - i];
        out.push_back(CSFloatVect(p.x, p.y, pts[(2 * n - 2 - i) % n].kind));
    }
    return out;
}

// A 10 x 10 square, counter-clockwise, with a notch 4 wide and 7 deep from
// the top: nodes 4 (7, 3) and 5 (3, 3) are the notch's inner corners.
// Segment starts: 0, 10, 20, 23, 30, 34, 41, 44; length 54.
CSpline NotchedSquare() {
    return Closed({{0, 0, S},
                   {10, 0, S},
                   {10, 10, S},
                   {7, 10, S},
                   {7, 3, S},
                   {3, 3, S},
                   {3, 10, S},
                   {0, 10, S}});
}

// A clockwise cap: the rectangle [0, 10] x [0, 6] whose right side is a
// shallow outward arc (sagitta 0.3, too shallow to be a bend) between the
// corners (10, 6) (node 2) and (10, 0) (node 8).
CSpline DomeCap() {
    std::vector<CSFloatVect> pts = {{0, 0, S}, {0, 6, S}, {10, 6, C | K}};
    const double r = 12.1;
    const double cx = 10.3 - r;
    for (int i = 1; i < 6; ++i) {
        const double y = 6.0 - i;
        pts.push_back({cx + std::sqrt(r * r - (y - 3) * (y - 3)), y, C});
    }
    pts.push_back({10, 0, S | K});
    return Closed(pts);
}

// A clockwise circle of radius 10 through 24 curve points, starting at (10, 0).
CSpline ClockwiseCircle() {
    std::vector<CSFloatVect> pts;
    for (int i = 0; i < 24; ++i) {
        const double a = -2.0 * kPi * i / 24;
        pts.push_back({10 * std::cos(a), 10 * std::sin(a), C});
    }
    return Closed(pts);
}

// A peanut, 40 long, its waist 0.4 of its lobes' height, counter-clockwise.
std::vector<CSFloatVect> PeanutPoints() {
    std::vector<CSFloatVect> pts;
    for (int i = 0; i < 24; ++i) {
        const double a = 2.0 * kPi * i / 24;
        const double r = 10.0 * (1.0 - 0.6 * std::pow(std::sin(a), 2));
        pts.push_back({2 * r * std::cos(a), r * std::sin(a), C});
    }
    return pts;
}

// The closed curve as a dense polygon, for inside tests independent of the
// curve's own line cutting.
std::vector<CFloatVect> Densify(const CSpline& curve) {
    std::vector<CFloatVect> poly;
    const int n = int(curve.GetLength() / 0.02) + 8;
    for (int i = 0; i < n; ++i) {
        poly.push_back(curve.GetPoint(curve.GetLength() * i / n, -1));
    }
    return poly;
}

bool InsidePolygon(const std::vector<CFloatVect>& poly, const CFloatVect& p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const CFloatVect& a = poly[i];
        const CFloatVect& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) &&
            p.x < (double(b.x) - a.x) * (p.y - a.y) / (double(b.y) - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

double DistanceToPolygon(const std::vector<CFloatVect>& poly, const CFloatVect& p) {
    double best = 1e9;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        best = std::min(best, CFloatLine(poly[j], poly[i]).GetDistanceToSegment(p));
    }
    return best;
}

CFloatVect Mid(const CFloatVect& a, const CFloatVect& b) {
    return CFloatVect((double(a.x) + b.x) / 2, (double(a.y) + b.y) / 2);
}

// The features of a list as (segment, t, corner) triples.
struct FeatureRow {
    int segment;
    double t;
    bool corner;
};

std::vector<FeatureRow> Rows(const CObList& list) {
    std::vector<FeatureRow> rows;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const auto* f = static_cast<const CPathFeature*>(list.GetNext(pos));
        rows.push_back({f->m_nSegment, f->m_dT, f->IsCorner()});
    }
    return rows;
}

struct LengthsCut {
    bool found;
    double start;
    double end;
};

LengthsCut CutLengths(const CSpline& curve, double d1, double d2, double tol, double e1 = -1.0,
                      double e2 = -1.0) {
    LengthsCut cut{false, 0.0, 0.0};
    cut.found =
        FindContourCutLengths(&cut.start, &cut.end, nullptr, curve, d1, d2, e1, e2, tol, tol);
    return cut;
}

// ---- Feature lists ----

TEST(ContourPathFeatures, OnlyCornersTurningRightAreCollected) {
    const CSpline notch = NotchedSquare();
    CObList list;
    // All nodes, and the same over the seam: only the notch's inner corners
    // turn right on this counter-clockwise contour.
    EXPECT_EQ(CollectCornerFeatures(notch, 0, 7, list), 2);
    ASSERT_EQ(Rows(list).size(), 2u);
    EXPECT_EQ(Rows(list)[0].segment, 4);
    EXPECT_EQ(Rows(list)[1].segment, 5);
    EXPECT_EQ(CollectCornerFeatures(notch, 6, 5, list), 2);
    EXPECT_EQ(CollectCornerFeatures(notch, 6, 3, list), 0);
    EXPECT_TRUE(list.IsEmpty());
    // Node indices outside the curve read as node 0.
    EXPECT_EQ(CollectCornerFeatures(notch, -3, 99, list), 0);
    DeletePathFeatures(list);
}

TEST(ContourPathFeatures, NotchCornersOfTheStretchInOrder) {
    const CSpline notch = NotchedSquare();
    CObList list;
    // The stretch along the top from (8.5, 10) to (1.5, 10) through the notch.
    EXPECT_EQ(CollectPathFeatures(notch, notch.GetPos(21.5), notch.GetPos(42.5), list), 2);
    const std::vector<FeatureRow> rows = Rows(list);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].segment, 4);
    EXPECT_EQ(rows[1].segment, 5);
    EXPECT_TRUE(rows[0].corner && rows[1].corner);
    // The other way round the stretch holds no right-turning corner.
    EXPECT_EQ(CollectPathFeatures(notch, notch.GetPos(42.5), notch.GetPos(21.5), list), 0);
    // A corner on a stretch end is not strictly inside it.
    EXPECT_EQ(CollectPathFeatures(notch, notch.GetPos(30.0), notch.GetPos(42.5), list), 1);
    EXPECT_EQ(Rows(list)[0].segment, 5);
    DeletePathFeatures(list);
}

TEST(ContourPathFeatures, StretchWithCoincidingEndsHasNoFeatures) {
    const CSpline notch = NotchedSquare();
    CObList list;
    EXPECT_EQ(CollectPathFeatures(notch, notch.GetPos(21.5), notch.GetPos(21.5), list), 0);
    // The start and the end of the closed curve are one place.
    EXPECT_EQ(CollectPathFeatures(notch, notch.GetPos(0.0), notch.GetEndPos(), list), 0);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(ContourPathFeatures, SortingCountsFromTheStartOverTheSeam) {
    const CSpline notch = NotchedSquare();
    CObList list;
    for (int node : {1, 6, 3, 7}) {
        list.AddTail(new CPathFeature(node, 0.0));
    }
    SortFeaturesAlongPath(notch, list, CSplinePos(0.0, 5, 0));
    const std::vector<FeatureRow> rows = Rows(list);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].segment, 6);
    EXPECT_EQ(rows[1].segment, 7);
    EXPECT_EQ(rows[2].segment, 1);
    EXPECT_EQ(rows[3].segment, 3);
    DeletePathFeatures(list);
}

// ---- The rejection test ----

TEST(ContourPathRejection, CutsThatDoNotRunAcrossTheStretch) {
    // Rectangle 20 x 10, counter-clockwise: segment 0 the bottom (x = t),
    // 1 the right side (y = t), 2 the top (x = 20 - t), 3 the left side
    // (y = 10 - t). The stretch's ends lie on the bottom at x = 5 and 15.
    const CSpline rect = Closed({{0, 0, S}, {20, 0, S}, {20, 10, S}, {0, 10, S}});
    const CSplinePos r1(15.0, 0, 0);
    const CSplinePos r2(5.0, 0, 0);
    struct Case {
        const char* name;
        CSplinePos a;
        CSplinePos b;
        double e1;
        double e2;
        bool rejected;
    };
    const Case cases[] = {
        {"parallel", {5.0, 2, 0}, {15.0, 2, 0}, -1, -1, false},
        {"reversed", {15.0, 2, 0}, {5.0, 2, 0}, -1, -1, true},
        {"leaning25Degrees", {3.0, 1, 0}, {15.0, 2, 0}, -1, -1, true},
        {"leaning15Degrees", {6.0, 1, 0}, {15.0, 2, 0}, -1, -1, false},
        {"oneEndTooNear", {2.0, 1, 0}, {5.0, 3, 0}, -1, -1, true},
        {"referenceSameSide", {4.0, 1, 0}, {3.0, 3, 0}, 54.0, 22.0, false},
        {"referenceOtherSide", {4.0, 1, 0}, {3.0, 3, 0}, 22.0, 54.0, true},
        {"referenceAlongChord", {4.0, 1, 0}, {3.0, 3, 0}, 25.5, 54.0, false},
        {"referenceIgnoredWithoutE2", {4.0, 1, 0}, {3.0, 3, 0}, 22.0, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsCutRejected(rect, c.a, c.b, r1, r2, c.e1, c.e2), c.rejected) << c.name;
    }
    EXPECT_NEAR(GetChordAngle(rect, CSplinePos(15.0, 2, 0), CSplinePos(5.0, 2, 0), r1, r2), 180.0,
                1e-9);
}

// ---- Cuts of shapes with known features ----

TEST(ContourPathCuts, NotchCornersAreJoinedWhenAlongTheChord) {
    const CSpline notch = NotchedSquare();
    struct Case {
        const char* name;
        double d1;  // stretch end on the top left or the left side
        bool found;
    };
    // The stretch starts at (8.5, 10); its chord leans 0, 13 and 25 degrees
    // against the notch's bottom.
    const Case cases[] = {{"alongTop", 42.5, true},
                          {"leaning13Degrees", 46.0, true},
                          {"leaning25Degrees", 48.0, false}};
    for (const Case& c : cases) {
        const LengthsCut cut = CutLengths(notch, c.d1, 21.5, 0.5);
        EXPECT_EQ(cut.found, c.found) << c.name;
        if (c.found) {
            EXPECT_DOUBLE_EQ(cut.start, 34.0) << c.name;  // (3, 3)
            EXPECT_DOUBLE_EQ(cut.end, 30.0) << c.name;    // (7, 3)
        } else {
            EXPECT_EQ(cut.start, -1.0) << c.name;
            EXPECT_EQ(cut.end, -1.0) << c.name;
        }
    }
    // Without the rejection test the leaning pair still gives the cut.
    CSplinePos a, b;
    ASSERT_TRUE(
        FindContourCut(&a, &b, nullptr, notch, notch.GetPos(48.0), notch.GetPos(21.5), 0.5, 0.5));
    EXPECT_VECT_NEAR(notch.GetPointAtPos(a), CFloatVect(3, 3), 1e-6);
    EXPECT_VECT_NEAR(notch.GetPointAtPos(b), CFloatVect(7, 3), 1e-6);
}

TEST(ContourPathCuts, CapIsCutAcrossBetweenItsCorners) {
    const CSpline dome = DomeCap();
    const std::vector<CFloatVect> poly = Densify(dome);
    const double d1 = dome.GetLength() - 3.0;  // (3, 0)
    const double d2 = 9.0;                     // (3, 6)
    const CSplinePos cornerK(0.0, 2, 0);       // (10, 6)
    const CSplinePos cornerP(0.0, 8, 0);       // (10, 0)

    // The bulge (0.3) is deeper than the tolerance: the cut runs through a
    // probe 0.95 x 0.1 inside its peak, parallel to the stretch's chord.
    const LengthsCut cut = CutLengths(dome, d1, d2, 0.1);
    ASSERT_TRUE(cut.found);
    const CFloatVect a = dome.GetPointWrapped(cut.start);
    const CFloatVect b = dome.GetPointWrapped(cut.end);
    EXPECT_NEAR(a.x, 10.3 - 0.095, 0.01);
    EXPECT_NEAR(b.x, a.x, 1e-3);
    EXPECT_LT(a.y, b.y);  // the hit ahead along the chord direction (down) first
    EXPECT_LT(DistanceToPolygon(poly, a), 0.01);
    EXPECT_LT(DistanceToPolygon(poly, b), 0.01);
    EXPECT_TRUE(InsidePolygon(poly, Mid(a, b)));
    EXPECT_TRUE(dome.IsPosBetween(dome.GetPos(cut.start), cornerK, cornerP));
    EXPECT_TRUE(dome.IsPosBetween(dome.GetPos(cut.end), cornerK, cornerP));

    // A bulge within the tolerance: the corners themselves are the cut.
    const LengthsCut shallow = CutLengths(dome, d1, d2, 0.5);
    ASSERT_TRUE(shallow.found);
    EXPECT_VECT_NEAR(dome.GetPointWrapped(shallow.start), CFloatVect(10, 0), 1e-4);
    EXPECT_VECT_NEAR(dome.GetPointWrapped(shallow.end), CFloatVect(10, 6), 1e-4);
}

TEST(ContourPathCuts, RoundCapFallsBackToACutInsideItsTip) {
    // The stretch runs clockwise from 100 to -100 degrees. No corner
    // features: the cut runs parallel to the chord through a probe 0.95 x the
    // tolerance inside the cap's farthest point (10, 0).
    const CSpline circle = ClockwiseCircle();
    const double length = circle.GetLength();
    const LengthsCut cut = CutLengths(circle, length * 100.0 / 360.0, length * 260.0 / 360.0, 1.0);
    ASSERT_TRUE(cut.found);
    const CFloatVect a = circle.GetPointWrapped(cut.start);
    const CFloatVect b = circle.GetPointWrapped(cut.end);
    EXPECT_NEAR(a.x, 9.05, 0.02);
    EXPECT_NEAR(b.x, 9.05, 0.02);
    EXPECT_NEAR(a.y, -std::sqrt(100.0 - 9.05 * 9.05), 0.05);
    EXPECT_NEAR(b.y, std::sqrt(100.0 - 9.05 * 9.05), 0.05);
    EXPECT_TRUE(InsidePolygon(Densify(circle), Mid(a, b)));
}

TEST(ContourPathCuts, ZeroAndInvalidTolerancesActAsTheMinimum) {
    const CSpline circle = ClockwiseCircle();
    const double length = circle.GetLength();
    const double d1 = length * 100.0 / 360.0;
    const double d2 = length * 260.0 / 360.0;
    const LengthsCut minimum = CutLengths(circle, d1, d2, 0.001);
    ASSERT_TRUE(minimum.found);
    for (double tol : {0.0, -4.0, std::numeric_limits<double>::quiet_NaN()}) {
        const LengthsCut cut = CutLengths(circle, d1, d2, tol);
        EXPECT_EQ(cut.found, minimum.found) << tol;
        EXPECT_EQ(cut.start, minimum.start) << tol;
        EXPECT_EQ(cut.end, minimum.end) << tol;
    }
    // The tolerance does matter here: a larger one cuts deeper.
    EXPECT_NE(CutLengths(circle, d1, d2, 1.0).start, minimum.start);
}

TEST(ContourPathCuts, CutOutsideTheStretchIsDiscarded) {
    // Clockwise; segment 0 runs from (-5, -0.35) to (10, 0.7), 4 degrees off
    // the chord from p2 (a third along it) to p1 (the middle of segment 1).
    // Its far end is the farthest point beyond the chord, and the fallback
    // takes the whole segment as the cut: its start lies before p2.
    const CSpline curve =
        Closed({{-5, -0.35, S}, {10, 0.7, S}, {20, 0, S}, {20, -10, S}, {-5, -10, S}});
    const double first = curve.GetSegmentLength(0);
    const double d2 = first / 3.0;
    const double d1 = first + curve.GetSegmentLength(1) / 2.0;
    CSplinePos a, b;
    ASSERT_TRUE(FindFallbackCut(curve, curve.GetPos(d1), curve.GetPos(d2), 0.1, &a, &b));
    EXPECT_EQ(b.segment, 0);
    EXPECT_EQ(b.t, 0.0);
    EXPECT_FALSE(curve.IsPosBetween(b, curve.GetPos(d2), curve.GetPos(d1)));

    const LengthsCut cut = CutLengths(curve, d1, d2, 0.1);
    EXPECT_FALSE(cut.found);
    EXPECT_EQ(cut.start, -1.0);
    EXPECT_EQ(cut.end, -1.0);
    EXPECT_FALSE(
        FindContourCut(&a, &b, nullptr, curve, curve.GetPos(d1), curve.GetPos(d2), 0.1, 0.1));
    EXPECT_EQ(a.segment, -1);
    EXPECT_EQ(b.segment, -1);
}

// Over a grid of stretches on shapes of both turning senses, every cut has
// both ends inside its stretch, its middle inside the contour or no farther
// outside than the chord tests allow (the tolerance, or 5% of the cut's
// length), and a repeated call gives the same cut.
TEST(ContourPathCuts, CutsOfManyStretchesStayInsideTheirStretch) {
    struct Shape {
        const char* name;
        CSpline curve;
    };
    Shape shapes[] = {{"peanut", Closed(PeanutPoints())},
                      {"peanutClockwise", Closed(Reversed(PeanutPoints()))},
                      {"notch", NotchedSquare()},
                      {"dome", DomeCap()}};
    const double tol = 0.5;
    const int n = 8;
    for (Shape& shape : shapes) {
        const CSpline& curve = shape.curve;
        const double length = curve.GetLength();
        const std::vector<CFloatVect> poly = Densify(curve);
        int found = 0;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                if (i == j) {
                    continue;
                }
                const double d1 = length * (i + 0.37) / n;
                const double d2 = length * (j + 0.37) / n;
                const LengthsCut cut = CutLengths(curve, d1, d2, tol);
                const LengthsCut again = CutLengths(curve, d1, d2, tol);
                EXPECT_EQ(cut.found, again.found);
                EXPECT_EQ(cut.start, again.start);
                EXPECT_EQ(cut.end, again.end);

                CSplinePos pa, pb;
                const bool foundPos = FindContourCut(&pa, &pb, nullptr, curve, curve.GetPos(d1),
                                                     curve.GetPos(d2), tol, tol);
                if (foundPos) {
                    EXPECT_TRUE(curve.IsPosBetween(pa, curve.GetPos(d2), curve.GetPos(d1)));
                    EXPECT_TRUE(curve.IsPosBetween(pb, curve.GetPos(d2), curve.GetPos(d1)));
                }
                if (!cut.found) {
                    continue;
                }
                ++found;
                const std::string where = std::string(shape.name) + " d1=" + std::to_string(d1) +
                                          " d2=" + std::to_string(d2);
                // Forward distances from the stretch's start d2.
                auto forward = [&](double s) { return std::fmod(s - d2 + 2 * length, length); };
                EXPECT_LE(forward(cut.start), forward(d1) + 1e-9) << where;
                EXPECT_LE(forward(cut.end), forward(d1) + 1e-9) << where;
                const CFloatVect a = curve.GetPointWrapped(cut.start);
                const CFloatVect b = curve.GetPointWrapped(cut.end);
                const CFloatVect mid = Mid(a, b);
                const double allowed = std::max(tol, 0.05 * (a - b).GetLength()) + 0.01;
                EXPECT_TRUE(InsidePolygon(poly, mid) || DistanceToPolygon(poly, mid) <= allowed)
                    << where;
            }
        }
        EXPECT_GT(found, 0) << shape.name;
    }
}

// ---- Degenerate input ----

TEST(ContourPathCuts, DegenerateContoursEndWithADefinedResult) {
    struct Shape {
        const char* name;
        CSpline curve;
    };
    CSpline arc;
    arc.CreateArc(CFloatVect(0, 0), 5.0, 0.0, 2.0 * kPi);
    CSpline onePoint;
    {
        CSFloatVectArray points;
        points.Add(CSFloatVect(1, 1, S));
        onePoint.Create(points, 0, -1, -1);
    }
    Shape shapes[] = {
        {"empty", CSpline()},
        {"onePoint", std::move(onePoint)},
        {"arc", std::move(arc)},
        {"tinyTriangle", Closed({{0, 0, S}, {0.001, 0, S}, {0, 0.001, S}})},
        {"duplicatePoints",
         Closed({{0, 0, S}, {10, 0, S}, {10, 0, S}, {10, 10, S}, {10, 10, S}, {0, 10, S}})},
        {"allPointsEqual", Closed({{3, 3, S}, {3, 3, S}, {3, 3, S}})},
        {"backAndForth", Closed({{0, 0, S}, {10, 0, S}})},
        {"convexWithoutFeatures", Closed({{0, 0, S}, {10, 0, S}, {10, 10, S}, {0, 10, S}})},
        {"curvedDuplicates", Closed({{0, 0, C}, {5, 5, C}, {5, 5, C}, {10, 0, C}, {5, -5, C}})},
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (Shape& shape : shapes) {
        const CSpline& curve = shape.curve;
        const double length = curve.GetLength();
        const double stretches[][2] = {{0.0, length},        {length / 2, 0.0},
                                       {length / 3, length}, {-5.0, length + 5.0},
                                       {nan, 1.0},           {1.0, inf}};
        for (const auto& stretch : stretches) {
            const LengthsCut cut = CutLengths(curve, stretch[0], stretch[1], 0.1, 0.0, length / 2);
            if (cut.found) {
                EXPECT_TRUE(std::isfinite(cut.start) && std::isfinite(cut.end)) << shape.name;
                EXPECT_GE(cut.start, 0.0) << shape.name;
                EXPECT_LE(cut.start, length) << shape.name;
                EXPECT_GE(cut.end, 0.0) << shape.name;
                EXPECT_LE(cut.end, length) << shape.name;
            } else {
                EXPECT_EQ(cut.start, -1.0) << shape.name;
                EXPECT_EQ(cut.end, -1.0) << shape.name;
            }
        }
        const CSplinePos positions[][2] = {
            {{0.0, 0, 0}, {0.0, 0, 0}},
            {{0.0, -1, 0}, {0.0, 0, 0}},
            {{0.0, 0, 0}, {0.0, 999, 0}},
            {{0.5, 0, 0}, {0.0, int(curve.GetSegmentCount()) - 1, 0}}};
        for (const auto& stretch : positions) {
            CSplinePos a, b;
            if (FindContourCut(&a, &b, nullptr, curve, stretch[0], stretch[1], 0.1, 0.1)) {
                EXPECT_GE(a.segment, 0) << shape.name;
                EXPECT_LT(a.segment, curve.GetSegmentCount()) << shape.name;
                EXPECT_GE(b.segment, 0) << shape.name;
                EXPECT_LT(b.segment, curve.GetSegmentCount()) << shape.name;
                EXPECT_TRUE(std::isfinite(a.t) && std::isfinite(b.t)) << shape.name;
            } else {
                EXPECT_EQ(a.segment, -1) << shape.name;
                EXPECT_EQ(b.segment, -1) << shape.name;
            }
        }
    }
    // A stretch whose two ends coincide gives no cut.
    const CSpline notch = NotchedSquare();
    EXPECT_FALSE(CutLengths(notch, 21.5, 21.5, 0.5).found);
    EXPECT_FALSE(CutLengths(notch, 0.0, notch.GetLength(), 0.5).found);
}

}  // namespace
