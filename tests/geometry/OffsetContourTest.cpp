// The parallel offset of contours: exact results on a square and a line,
// invariants (closed, simple, at the distance, on the asked side) on named
// shapes both ways, the callbacks kept in step with the list, the normal-only
// variant, and degenerate input.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "GeometryAsserts.h"
#include "PointLists.h"
#include "geometry/GeoConstants.h"
#include "geometry/OffsetContour.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "support/SvgDump.h"

namespace {

constexpr uint16_t S = PointKind::Straight;
constexpr uint16_t C = PointKind::Curved;
constexpr uint16_t CL = PointKind::Closed;
constexpr uint16_t K = PointKind::Corner;

using Polyline = std::vector<CFloatVect>;

// A closed polygon of straight segments, closed by a copy of its first point.
CSFloatVectArray Polygon(const Polyline& corners) {
    CSFloatVectArray points;
    for (const CFloatVect& p : corners) {
        points.Add(CSFloatVect(p, S | CL | K));
    }
    points.Add(points.GetAt(0));
    return points;
}

CSFloatVectArray Square() {
    return Polygon({{0, 0}, {200, 0}, {200, 200}, {0, 200}});
}

CSFloatVectArray LShape() {
    return Polygon({{0, 0}, {300, 0}, {300, 100}, {100, 100}, {100, 300}, {0, 300}});
}

// A rectangle with a slot 20 wide cut into its top: outwards by more than
// half the slot's width the slot's two walls pass each other and leave a
// loop for the loop removal.
CSFloatVectArray Slotted() {
    return Polygon(
        {{0, 0}, {300, 0}, {300, 200}, {160, 200}, {160, 60}, {140, 60}, {140, 170}, {0, 170}});
}

// A star of six spikes with tips at radius 300 and valleys at radius inner,
// starting at a tip, or at the valley before it.
CSFloatVectArray Star(double inner, bool startAtValley = false) {
    Polyline corners;
    for (int k = startAtValley ? -1 : 0; k < (startAtValley ? 11 : 12); ++k) {
        const double a = kPi * k / 6.0;
        const double r = (k + 12) % 2 == 0 ? 300.0 : inner;
        corners.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    return Polygon(corners);
}
// Half the tip angle of Star(inner), in radians.
double StarHalfTip(double inner) {
    return std::atan2(inner * 0.5, 300.0 - inner * std::cos(kPi / 6.0));
}
constexpr double kStarInner = 140.0;  // tips of about 43 degrees
constexpr double kSharpInner = 80.0;  // tips of about 20 degrees

// The star with its seam on a side, 20 from the first tip: the tip's inner
// joint cuts off both copies of the seam node.
CSFloatVectArray StarSeamBesideTip() {
    const CSFloatVectArray star = Star(kStarInner);
    const CFloatVect tip = star.GetAt(0);
    CFloatVect along = star.GetAt(1) - tip;
    along.SetLength(20.0);
    CSFloatVectArray points;
    points.Add(CSFloatVect(tip + along, S | CL));
    for (int k = 1; k < star.GetSize(); ++k) {
        points.Add(star.GetAt(k));
    }
    points.Add(points.GetAt(0));
    return points;
}

// A band of width 40 along an S of two half circles of radius 100, with
// straight caps at both ends: curved sides, corners at the caps.
CSFloatVectArray ThinS() {
    constexpr double R = 100.0;
    constexpr double h = 20.0;
    CSFloatVectArray points;
    auto arc = [&](double cx, double r, double from, double to, bool first) {
        for (int k = first ? 0 : 1; k <= 18; ++k) {
            const double a = (from + (to - from) * k / 18.0) * kPi / 180.0;
            points.Add(CSFloatVect(cx + r * std::cos(a), r * std::sin(a), C | CL));
        }
    };
    arc(0.0, R + h, 180.0, 0.0, true);
    arc(2 * R, R - h, 180.0, 360.0, false);
    points.ElementAtLast().kind = S | CL | K;
    points.Add(CSFloatVect(3 * R + h, 0.0, C | CL | K));
    arc(2 * R, R + h, 360.0, 180.0, false);
    arc(0.0, R - h, 0.0, 180.0, false);
    points.ElementAtLast().kind = S | CL | K;
    points.ElementAt(0).kind = C | CL | K;
    points.Add(points.GetAt(0));
    return points;
}

// A sharp corner between a straight chord and a finely sampled arc: the inner
// offset of the corner cuts off several arc nodes.
CSFloatVectArray Lens() {
    CSFloatVectArray points;
    for (int k = 0; k <= 24; ++k) {
        const double a = (-60.0 + 5.0 * k) * kPi / 180.0;
        points.Add(CSFloatVect(200 * std::cos(a), 200 * std::sin(a), C | CL));
    }
    points.ElementAt(0).kind = C | CL | K;
    points.ElementAtLast().kind = S | CL | K;
    points.Add(points.GetAt(0));
    return points;
}

// The lens with its seam on the arc just after a corner, so that the corner's
// inner joint cuts off both copies of the seam node.
CSFloatVectArray LensSeamOnArc() {
    const CSFloatVectArray lens = Lens();
    CSFloatVectArray points;
    for (int k = 1; k < lens.GetSize(); ++k) {
        points.Add(lens.GetAt(k));
    }
    points.Add(points.GetAt(0));
    return points;
}

// Twice the signed area (shoelace); positive for a counter-clockwise contour
// in a y-up frame, whose area lies to the left of travel.
double SignedArea(const Polyline& p) {
    double sum = 0.0;
    for (size_t k = 0; k + 1 < p.size(); ++k) {
        sum += double(p[k].x) * p[k + 1].y - double(p[k + 1].x) * p[k].y;
    }
    return sum;
}

// The curve through the points, sampled densely enough for polyline oracles.
Polyline Sampled(const CSFloatVectArray& points) {
    CSpline curve(points, false);
    Polyline out;
    for (int s = 0; s < curve.GetSegmentCount(); ++s) {
        const double length = curve.GetSegmentLength(s);
        for (int k = 0; k < 12; ++k) {
            out.push_back(curve.GetPoint(length * k / 12.0, s));
        }
    }
    out.push_back(points.GetLast());
    return out;
}

double SegmentDistance(const CFloatVect& p, const CFloatVect& a, const CFloatVect& b) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double l2 = dx * dx + dy * dy;
    double u = l2 > 0.0 ? ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / l2 : 0.0;
    u = std::fmax(0.0, std::fmin(1.0, u));
    return std::hypot(a.x + u * dx - p.x, a.y + u * dy - p.y);
}

double DistanceTo(const CFloatVect& p, const Polyline& line) {
    double best = 1e300;
    for (size_t k = 0; k + 1 < line.size(); ++k) {
        best = std::fmin(best, SegmentDistance(p, line[k], line[k + 1]));
    }
    return best;
}

// Even-odd ray count on a closed polyline.
bool IsInside(const CFloatVect& p, const Polyline& ring) {
    bool inside = false;
    for (size_t k = 0; k + 1 < ring.size(); ++k) {
        const CFloatVect& a = ring[k];
        const CFloatVect& b = ring[k + 1];
        if ((a.y > p.y) != (b.y > p.y) &&
            p.x < a.x + (double(p.y) - a.y) * (double(b.x) - a.x) / (double(b.y) - a.y)) {
            inside = !inside;
        }
    }
    return inside;
}

double Cross(const CFloatVect& o, const CFloatVect& a, const CFloatVect& b) {
    return (double(a.x) - o.x) * (double(b.y) - o.y) - (double(a.y) - o.y) * (double(b.x) - o.x);
}
bool SegmentsCross(const CFloatVect& a, const CFloatVect& b, const CFloatVect& c,
                   const CFloatVect& d) {
    const double d1 = Cross(c, d, a);
    const double d2 = Cross(c, d, b);
    const double d3 = Cross(a, b, c);
    const double d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Proper crossings between non-neighbouring segments of a closed polyline.
int CountSelfCrossings(const Polyline& ring) {
    const size_t n = ring.size() - 1;
    int count = 0;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;
            }
            count += SegmentsCross(ring[i], ring[i + 1], ring[j], ring[j + 1]) ? 1 : 0;
        }
    }
    return count;
}

// The signed distance that moves the closed contour inwards or outwards: a
// positive distance moves to the right of travel.
float SidedDistance(const CSFloatVectArray& points, double d, bool inwards) {
    const bool areaLeft = SignedArea(Sampled(points)) > 0.0;
    return float(inwards == areaLeft ? -d : d);
}

void Offset(CSFloatVectArray& points, float d, int flags, bool* failed = nullptr) {
    OffsetContour(points, d, flags, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, failed);
}

// Makes a failed case visible: the original in black, the result in red.
void DumpIfFailed(const std::string& name, const CSFloatVectArray& original,
                  const CSFloatVectArray& result) {
    if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "picture: "
                      << test_support::DumpSvg(name, {{&original, "black"}, {&result, "red"}});
    }
}

// ---- Invariants on named shapes ----

struct ShapeCase {
    const char* name;
    CSFloatVectArray (*shape)();
    double distance;
    bool inwards;
    // Lowest distance of the result from the original, in offset distances:
    // 1 wherever the joints stay at the distance.
    double minFactor = 1.0;
    // Share of the samples at the distance: the rest lie beside corners.
    double regularShare = 0.7;
};

void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

CSFloatVectArray StarShape() {
    return Star(kStarInner);
}
// The seam at a valley: a sharp tip at the seam is capped (SeamCornerIsCapped).
CSFloatVectArray SharpStarShape() {
    return Star(kSharpInner, true);
}

class OffsetContourShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(OffsetContourShapes, ClosedSimpleAtDistanceOnAskedSide) {
    const ShapeCase& c = GetParam();
    const CSFloatVectArray original = c.shape();
    CSFloatVectArray result(original);
    const float d = SidedDistance(original, c.distance, c.inwards);
    bool failed = true;
    Offset(result, d, OffsetFlags::RemoveLoops, &failed);
    EXPECT_FALSE(failed);

    ASSERT_GE(result.GetSize(), 4);
    EXPECT_TRUE(result.IsFirstEqualLast()) << "the result is not closed";
    for (int k = 0; k < result.GetSize(); ++k) {
        ASSERT_TRUE(IsFinite(result.GetAt(k))) << "point " << k;
    }
    const Polyline before = Sampled(original);
    const Polyline after = Sampled(result);
    EXPECT_EQ(CountSelfCrossings(after), 0);

    // Every point at least at the distance, and at most at the miter limit,
    // which miter points on the outer side of a corner reach.
    const double tolerance = 0.03 * c.distance + 0.3;
    double nearest = 1e300;
    double farthest = 0.0;
    CFloatVect nearestAt;
    CFloatVect farthestAt;
    int atDistance = 0;
    int wrongSide = 0;
    for (const CFloatVect& p : after) {
        const double distance = DistanceTo(p, before);
        if (distance < nearest) {
            nearest = distance;
            nearestAt = p;
        }
        if (distance > farthest) {
            farthest = distance;
            farthestAt = p;
        }
        atDistance += std::fabs(distance - c.distance) <= tolerance ? 1 : 0;
        wrongSide += IsInside(p, before) != c.inwards ? 1 : 0;
    }
    EXPECT_GE(nearest, c.minFactor * c.distance - tolerance)
        << "at (" << nearestAt.x << ", " << nearestAt.y << ")";
    EXPECT_LE(farthest, 3.0 * c.distance + tolerance)
        << "at (" << farthestAt.x << ", " << farthestAt.y << ")";
    EXPECT_GE(atDistance, int(c.regularShare * after.size()));
    EXPECT_EQ(wrongSide, 0);
    if (!c.inwards) {
        int outside = 0;
        for (const CFloatVect& p : before) {
            outside += IsInside(p, after) ? 0 : 1;
        }
        EXPECT_EQ(outside, 0) << "original points outside the result";
    }
    EXPECT_EQ(std::fabs(SignedArea(after)) < std::fabs(SignedArea(before)), c.inwards);
    DumpIfFailed(std::string("offset_") + c.name, original, result);
}

const ShapeCase kShapes[] = {
    {"SquareIn", Square, 20.0, true},
    {"SquareOut", Square, 20.0, false},
    {"LShapeIn", LShape, 20.0, true},
    {"LShapeOut", LShape, 20.0, false},
    {"StarIn", StarShape, 20.0, true},
    {"StarOut", StarShape, 20.0, false},
    {"StarSeamBesideTipIn", StarSeamBesideTip, 20.0, true},
    {"SharpStarIn", SharpStarShape, 20.0, true},
    // The miter limit pulls a tip sharper than about 39 degrees back onto its
    // bisector: beside it the offset comes down to 3 sin(half tip angle)
    // distances, and the sides run askew towards it.
    {"SharpStarOut", SharpStarShape, 20.0, false, 3.0 * std::sin(StarHalfTip(kSharpInner)), 0.0},
    {"ThinSIn", ThinS, 12.0, true},
    {"ThinSOut", ThinS, 12.0, false},
    {"SlotOut", Slotted, 15.0, false},
    {"LensIn", Lens, 20.0, true},
    {"LensOut", Lens, 20.0, false},
    {"LensSeamCutIn", LensSeamOnArc, 20.0, true},
};

INSTANTIATE_TEST_SUITE_P(Shapes, OffsetContourShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Exact results ----

TEST(OffsetContour, SquareCornersMeetOrMiter) {
    for (const double d : {20.0, -20.0}) {
        CSFloatVectArray square = Square();
        // The square runs counter-clockwise: a positive distance is outwards.
        Offset(square, float(d), 0);
        ASSERT_EQ(square.GetSize(), 5);
        const std::vector<CFloatVect> expected = {
            {-d, -d}, {200 + d, -d}, {200 + d, 200 + d}, {-d, 200 + d}, {-d, -d}};
        for (int k = 0; k < 5; ++k) {
            EXPECT_VECT_NEAR(square.GetAt(k), expected[k], 0.01) << "d " << d << " point " << k;
        }
    }
}

TEST(OffsetContour, OpenLineMovesToTheRightForPositiveDistance) {
    for (const float d : {5.0f, -5.0f}) {
        CSFloatVectArray line = MakePoints({{0, 0, S}, {100, 0, S}, {250, 0, S}});
        Offset(line, d, 0);
        ASSERT_EQ(line.GetSize(), 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_VECT_NEAR(line.GetAt(k), CFloatVect(k == 0 ? 0 : k == 1 ? 100 : 250, -d), 1e-4);
        }
    }
}

TEST(OffsetContour, SharpTipMiterStopsAtThreeDistancesOnItsBisector) {
    CSFloatVectArray star = Star(kSharpInner);
    const float d = SidedDistance(star, 20.0, false);
    Offset(star, d, 0);
    for (int k = 0; k < 12; k += 2) {
        const double a = kPi * k / 6.0;
        const CFloatVect tip(300 * std::cos(a), 300 * std::sin(a));
        EXPECT_VECT_NEAR(star.GetAt(k), tip + CFloatVect(std::cos(a), std::sin(a)) * 60.0, 0.01);
    }
}

TEST(OffsetContour, SeamCornerIsCappedAtFiveDistances) {
    // The inner joint of a tip at the seam lies 1 / sin(half tip angle), about
    // 5.9 distances, inside the tip; closing the seam caps it at 5.
    CSFloatVectArray star = Star(kSharpInner);
    Offset(star, SidedDistance(star, 20.0, true), OffsetFlags::RemoveLoops);
    EXPECT_TRUE(star.IsFirstEqualLast());
    EXPECT_VECT_NEAR(star.GetAt(0), CFloatVect(200, 0), 0.01);
    const double joint = 300.0 - 20.0 / std::sin(StarHalfTip(kSharpInner));
    EXPECT_VECT_NEAR(star.GetAt(6), CFloatVect(-joint, 0), 0.01);
}

TEST(OffsetContour, KinkJoinsBothTangentLinesUnlessNarrow) {
    // A corner node where a straight segment meets a curved one at a small
    // angle: smooth for the corner test, but a kink.
    const CSFloatVectArray points =
        MakePoints({{0, 0, S}, {100, 0, C | K}, {150, 4, C}, {200, 12, C}});
    CSpline curve(points, false);
    CFloatVect t1 = curve.GetSegmentEndTangent(1);
    CFloatVect t2 = curve.GetSegmentStartTangent(1);
    t1.SetLength(1.0);
    t2.SetLength(1.0);
    ASSERT_EQ(curve.GetCornerTurn(1, 0.1), 0);
    ASSERT_GT(std::fabs(t1.Cross(t2)), 0.01);

    CSFloatVectArray joined(points);
    Offset(joined, 10.0f, 0);
    const CFloatVect shift = joined.GetAt(1) - points.GetAt(1);
    // 10 to the right of both tangent lines.
    EXPECT_NEAR(t1.Cross(shift), -10.0, 1e-3);
    EXPECT_NEAR(t2.Cross(shift), -10.0, 1e-3);

    CSFloatVectArray narrow(points);
    Offset(narrow, 10.0f, OffsetFlags::Narrow);
    EXPECT_VECT_NEAR(narrow.GetAt(1), CFloatVect(100, -10), 1e-4);
}

TEST(OffsetContour, ReversalKeepsItsNode) {
    // The two offset lines are parallel: the node keeps its place.
    CSFloatVectArray reversal = MakePoints({{0, 0, S}, {100, 0, S}, {20, 0, S}});
    Offset(reversal, 10.0f, 0);
    EXPECT_VECT_NEAR(reversal.GetAt(1), CFloatVect(100, 0), 1e-4);
    EXPECT_VECT_NEAR(reversal.GetAt(0), CFloatVect(0, -10), 1e-4);
}

TEST(OffsetContour, MarkedCornerTakesOneSidesNormalOrStays) {
    // Corner (200, 200) of the square offset inwards by 20: a start mark takes
    // the incoming side's normal, an end mark the outgoing side's, both marks
    // keep the node.
    const struct {
        uint16_t marks;
        CFloatVect expected;
    } cases[] = {
        {PointKind::StartMark, {180, 200}},
        {PointKind::EndMark, {200, 180}},
        {PointKind::StartMark | PointKind::EndMark, {200, 200}},
    };
    for (const auto& c : cases) {
        CSFloatVectArray square = Square();
        square.ElementAt(2).kind |= c.marks;
        Offset(square, -20.0f, 0);
        EXPECT_VECT_NEAR(square.GetAt(2), c.expected, 1e-3) << "marks " << c.marks;
        EXPECT_VECT_NEAR(square.GetAt(1), CFloatVect(180, 20), 0.01);
    }
}

TEST(OffsetContour, NormalOnlyNeedsTheClosedBitToClose) {
    for (const bool closedBit : {true, false}) {
        CSFloatVectArray square = Square();
        for (int k = 0; k < square.GetSize(); ++k) {
            square.ElementAt(k).kind = closedBit ? S | CL : S;
        }
        Offset(square, 20.0f, OffsetFlags::NormalOnly);
        ASSERT_EQ(square.GetSize(), 5);
        EXPECT_EQ(square.IsFirstEqualLast(), closedBit);
        if (!closedBit) {
            // Open ends move along their own segment's normal.
            EXPECT_VECT_NEAR(square.GetAt(0), CFloatVect(0, -20), 1e-3);
            EXPECT_VECT_NEAR(square.GetAt(4), CFloatVect(-20, 0), 1e-3);
        }
    }
}

// ---- The normal-only variant ----

TEST(OffsetContour, NormalOnlyDisplacementsNeverCross) {
    // An inner offset far beyond the radius: every normal meets the others
    // near the centre.
    CSFloatVectArray arc;
    for (int k = 0; k <= 12; ++k) {
        const double a = kPi * k / 12.0;
        arc.Add(CSFloatVect(40 * std::cos(a), 40 * std::sin(a), C));
    }
    const CSFloatVectArray original(arc);
    // Counter-clockwise: the centre lies to the left, a negative distance.
    Offset(arc, -60.0f, OffsetFlags::NormalOnly);
    ASSERT_EQ(arc.GetSize(), original.GetSize());
    for (int i = 0; i < arc.GetSize(); ++i) {
        const CFloatVect shift = arc.GetAt(i) - original.GetAt(i);
        // Towards the centre, but stopped 2 before the crossings near it.
        EXPECT_LE(shift.GetLength(), 38.0 + 1e-3);
        EXPECT_LT(shift.Dot(original.GetAt(i)), 0.0);
        for (int j = i + 1; j < arc.GetSize(); ++j) {
            EXPECT_FALSE(
                SegmentsCross(original.GetAt(i), arc.GetAt(i), original.GetAt(j), arc.GetAt(j)))
                << i << " and " << j;
        }
    }
}

// ---- Callbacks ----

// Mirrors the list with one id per point, the way callers keep their own data.
struct Mirror {
    std::vector<int> ids;
    int next = 0;
    int inserted = 0;
    int removed = 0;
    int finishedCalls = 0;
    int orientation = 0;
    std::vector<int> corners;
    std::vector<std::string> faults;

    explicit Mirror(int size) {
        for (; next < size; ++next) {
            ids.push_back(next);
        }
    }
    void Check(bool ok, const std::string& fault) {
        if (!ok) {
            faults.push_back(fault);
        }
    }
    void Sizes(const CSFloatVectArray& list, const char* where) {
        Check(int(ids.size()) == list.GetSize(), std::string(where) + ": size out of step");
    }

    static void Inserted(void* context, const CSFloatVectArray& before, int index,
                         const CSFloatVectArray& after, int orientation) {
        auto& m = *static_cast<Mirror*>(context);
        m.Sizes(before, "insert");
        m.Check(after.GetSize() == before.GetSize() + 1 && index >= 0 && index < after.GetSize(),
                "insert: sizes");
        for (int k = 0; k < before.GetSize(); ++k) {
            const CSFloatVect a = after.GetAt(k < index ? k : k + 1);
            m.Check(a == before.GetAt(k) && a.kind == before.GetAt(k).kind,
                    "insert: other points changed");
        }
        m.ids.insert(m.ids.begin() + index, m.next++);
        m.orientation = orientation;
        ++m.inserted;
    }
    static void Removed(void* context, const CSFloatVectArray& before, int index, int count,
                        const CSFloatVectArray& after, int orientation) {
        auto& m = *static_cast<Mirror*>(context);
        m.Sizes(before, "remove");
        m.Check(count > 0 && after.GetSize() == before.GetSize() - count && index >= 0 &&
                    index + count <= before.GetSize(),
                "remove: sizes");
        for (int k = 0; k < after.GetSize(); ++k) {
            m.Check(after.GetAt(k) == before.GetAt(k < index ? k : k + count),
                    "remove: other points changed");
        }
        m.ids.erase(m.ids.begin() + index, m.ids.begin() + index + count);
        m.orientation = orientation;
        m.removed += count;
    }
    static void RangeRemoved(void* context, const CSFloatVectArray& before,
                             const CSFloatVectArray& after, CSplinePos, CSplinePos, int first,
                             int count) {
        auto& m = *static_cast<Mirror*>(context);
        m.Sizes(before, "range");
        for (int k = 0; k < count && !m.ids.empty(); ++k) {
            m.ids.erase(m.ids.begin() + (first < int(m.ids.size()) ? first : 0));
        }
        m.removed += count;
        m.Sizes(after, "range");
    }
    static void Finished(void* context, const CSFloatVectArray& points, float,
                         const CShortArray& corners) {
        auto& m = *static_cast<Mirror*>(context);
        m.Sizes(points, "finished");
        ++m.finishedCalls;
        for (int k = 0; k < corners.GetSize(); ++k) {
            m.Check(corners.GetAt(k) >= 0 && corners.GetAt(k) < points.GetSize(),
                    "finished: corner out of range");
            m.corners.push_back(corners.GetAt(k));
        }
    }
};

TEST(OffsetContour, CallbacksKeepCallerDataInStep) {
    for (const int flags : {0, OffsetFlags::RemoveLoops, 0x2D}) {
        SCOPED_TRACE(flags);
        const CSFloatVectArray original = Lens();
        CSFloatVectArray result(original);
        Mirror mirror(result.GetSize());
        // Counter-clockwise: inwards is to the left, a negative distance.
        OffsetContour(result, -20.0f, flags, &mirror, Mirror::Inserted, Mirror::Removed,
                      Mirror::RangeRemoved, nullptr, Mirror::Finished, nullptr);
        EXPECT_TRUE(mirror.faults.empty()) << mirror.faults.front();
        mirror.Sizes(result, "end");
        EXPECT_TRUE(mirror.faults.empty());
        EXPECT_EQ(mirror.finishedCalls, 1);
        // The sharp corners cut off arc nodes and keep a support point.
        EXPECT_GT(mirror.removed, 0);
        EXPECT_GT(mirror.inserted, 0);
        EXPECT_EQ(mirror.orientation, -1);
        EXPECT_TRUE(result.IsFirstEqualLast());
        // The corner list names the two lens corners: the chord's ends.
        ASSERT_EQ(mirror.corners.size(), 2u);
        DumpIfFailed("offset_lens", original, result);
    }
}

TEST(OffsetContour, FinishedCallbackListsTheCorners) {
    CSFloatVectArray square = Square();
    Mirror mirror(square.GetSize());
    OffsetContour(square, 20.0f, 0, &mirror, Mirror::Inserted, Mirror::Removed,
                  Mirror::RangeRemoved, nullptr, Mirror::Finished, nullptr);
    EXPECT_EQ(mirror.corners, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(mirror.inserted + mirror.removed, 0);
}

// ---- Degenerate input ----

TEST(OffsetContour, SmallOrInvalidDistanceChangesNothing) {
    for (const float d : {0.5f, -0.999f, 0.0f, std::nanf("")}) {
        CSFloatVectArray square = Square();
        bool failed = true;
        Offset(square, d, OffsetFlags::RemoveLoops, &failed);
        EXPECT_FALSE(failed);
        const CSFloatVectArray original = Square();
        ASSERT_EQ(square.GetSize(), original.GetSize());
        for (int k = 0; k < square.GetSize(); ++k) {
            EXPECT_TRUE(square.GetAt(k) == original.GetAt(k) &&
                        square.GetAt(k).kind == original.GetAt(k).kind);
        }
    }
}

TEST(OffsetContour, DegenerateListsEndDefined) {
    const std::vector<std::pair<const char*, CSFloatVectArray>> cases = {
        {"empty", CSFloatVectArray()},
        {"one point", MakePoints({{5, 5, S}})},
        {"two equal points", MakePoints({{5, 5, S}, {5, 5, S}})},
        {"all equal points", MakePoints({{5, 5, S}, {5, 5, C}, {5, 5, S}, {5, 5, S}})},
        {"repeated corner", MakePoints({{0, 0, S | CL},
                                        {200, 0, S | CL},
                                        {200, 0, S | CL},
                                        {200, 200, S | CL},
                                        {0, 200, S | CL},
                                        {0, 0, S | CL}})},
        {"repeated side point", MakePoints({{0, 0, S | CL},
                                            {100, 0, S | CL},
                                            {100, 0, S | CL},
                                            {200, 0, S | CL},
                                            {200, 200, S | CL},
                                            {0, 200, S | CL},
                                            {0, 0, S | CL}})},
        {"touching itself", MakePoints({{0, 0, S | CL},
                                        {200, 0, S | CL},
                                        {200, 200, S | CL},
                                        {100, 0, S | CL},
                                        {0, 200, S | CL},
                                        {0, 0, S | CL}})},
        {"non-finite", MakePoints({{0, 0, S}, {std::nanf(""), 0, S}, {100, 0, S}})},
    };
    for (const auto& [name, input] : cases) {
        for (const int flags : {0, 0x04, 0x0C, 0x11, 0x2D}) {
            for (const float d : {15.0f, -15.0f}) {
                SCOPED_TRACE(std::string(name) + " flags " + std::to_string(flags) + " d " +
                             std::to_string(d));
                CSFloatVectArray points(input);
                bool failed = true;
                Offset(points, d, flags, &failed);
                if (input.GetSize() < 2 || std::string(name) == "non-finite") {
                    ASSERT_EQ(points.GetSize(), input.GetSize());
                    EXPECT_FALSE(failed);
                    continue;
                }
                for (int k = 0; k < points.GetSize(); ++k) {
                    ASSERT_TRUE(IsFinite(points.GetAt(k))) << "point " << k;
                }
            }
        }
    }
}

TEST(OffsetContour, RepeatedPointsStillMoveSideways) {
    CSFloatVectArray points = MakePoints({{0, 0, S | CL},
                                          {100, 0, S | CL},
                                          {100, 0, S | CL},
                                          {200, 0, S | CL},
                                          {200, 200, S | CL},
                                          {0, 200, S | CL},
                                          {0, 0, S | CL}});
    Offset(points, -20.0f, 0);
    ASSERT_EQ(points.GetSize(), 7);
    EXPECT_VECT_NEAR(points.GetAt(1), CFloatVect(100, 20), 1e-3);
    EXPECT_VECT_NEAR(points.GetAt(2), CFloatVect(100, 20), 1e-3);
}

}  // namespace
