/*
 * Checks the small value types that the geometry is built on: rounding and wrapping of parameters,
 * vectors, points with a kind word, rectangles, and positions on a curve given by segment and t.
 * Expected values are worked out by hand, and many sit on a border such as a half, an interval end
 * or the wrap point, where a changed comparison shows first. The layout test compares raw bytes,
 * so reordering fields or changing the packing fails there even if the arithmetic still works.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "GeometryAsserts.h"
#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "geometry/GeoMath.h"
#include "geometry/SFloatVect.h"
#include "geometry/SplinePos.h"

namespace {

// Returns the object's bytes as they lie in memory. The static_assert ties N to the real size, so
// padding that creeps into a type stops the build instead of shifting the comparison.
template <size_t N, typename T>
std::array<uint8_t, N> BytesOf(const T& value) {
    static_assert(sizeof(T) == N);
    std::array<uint8_t, N> bytes{};
    std::memcpy(bytes.data(), &value, N);
    return bytes;
}

TEST(GeoMath, RoundToIntRoundsHalfAwayFromZeroAndSaturates) {
    struct Case {
        const char* name;
        double x;
        int expected;
    };
    // The last three rows need handling of their own, because converting a double outside the
    // range of int, or one that is not a number, is undefined in C++.
    const Case cases[] = {
        {"half up", 2.5, 3},
        {"half down", -2.5, -3},
        {"zero", 0.0, 0},
        {"below half", 2.49, 2},
        {"negative half", -0.5, -1},
        {"small negative", -0.49, 0},
        {"too large", 1e20, std::numeric_limits<int>::max()},
        {"too small", -1e20, std::numeric_limits<int>::min()},
        {"not a number", std::nan(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.x), c.expected) << c.name;
    }
    EXPECT_TRUE(IsEven(-4));
    // In C++ the remainder of -3 by 2 is -1, so an odd test that compares with 1 would miss
    // negative numbers.
    EXPECT_TRUE(IsOdd(-3));
    EXPECT_FALSE(IsOdd(0));
}

TEST(GeoMath, WrappedParameters) {
    EXPECT_DOUBLE_EQ(WrapAdd(350, 20, 360), 10);
    EXPECT_DOUBLE_EQ(WrapAdd(10, -20, 360), 350);
    EXPECT_DOUBLE_EQ(WrapAdd(300, 60, 360), 360) << "the length itself stays";
    // More than one turn has to come off: 10 + 1000 = 1010, less 2 * 360 gives 290.
    EXPECT_DOUBLE_EQ(WrapAdd(10, 1000, 360), 290);
    EXPECT_DOUBLE_EQ(WrapAdd(5, 7, 0), 12) << "no curve length: plain sum";

    // The sign of the last argument picks the direction: from 350 forward to 10 is 20, and
    // backward it is 360 - 20 = 340. Equal positions are 0 apart, not a whole turn.
    EXPECT_DOUBLE_EQ(GetWrappedDistance(350, 10, 360, 1), 20);
    EXPECT_DOUBLE_EQ(GetWrappedDistance(350, 10, 360, -1), 340);
    EXPECT_DOUBLE_EQ(GetWrappedDistance(10, 10, 360, 1), 0);
    EXPECT_DOUBLE_EQ(GetWrappedDistance(10, 10, 360, 0), 0);

    EXPECT_DOUBLE_EQ(WrapIntoRange(-10, 0, 360), 350);
    EXPECT_DOUBLE_EQ(WrapIntoRange(725, 0, 360), 5);
    EXPECT_DOUBLE_EQ(WrapIntoRange(360, 0, 360), 360) << "hi itself stays";
    EXPECT_DOUBLE_EQ(WrapIntoRange(42, 5, 5), 42) << "empty range";
    // About 1e12 lengths away, so taking off one length per step would practically never end. Only
    // the range is checked here, not the exact remainder.
    const double far = WrapIntoRange(1e12 + 0.25, 0, 1);
    EXPECT_TRUE(far >= 0 && far <= 1) << far;
}

TEST(GeoMath, IsBetweenWrappedIsAnOpenForwardInterval) {
    struct Case {
        double from, to, x;
        bool expected;
    };
    // No curve length is passed: from > to alone means that the interval runs through the wrap
    // point. From 300 to 20 it holds 350 and 10 but not 100, and neither end belongs to it.
    const Case cases[] = {
        {300, 20, 350, true},  {300, 20, 10, true},  {300, 20, 100, false}, {20, 300, 20, false},
        {20, 300, 300, false}, {20, 300, 150, true}, {300, 20, 300, false}, {300, 20, 20, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsBetweenWrapped(c.from, c.to, c.x), c.expected)
            << c.from << " -> " << c.to << " at " << c.x;
    }
}

TEST(FloatVect, LengthsAngleAndProximity) {
    // Vectors along an axis are compared exactly, the slanted one with a tolerance.
    EXPECT_EQ(CFloatVect(0, -3).GetLength(), 3.0);
    EXPECT_EQ(CFloatVect(-4, 0).GetLength(), 4.0);
    EXPECT_NEAR(CFloatVect(3, 4).GetLength(), 5.0, 1e-12);
    EXPECT_EQ(CIntVect(0, -7).GetLength(), 7.0);

    CFloatVect v(3, 4);
    v.SetLength(10);
    EXPECT_VECT_NEAR(v, CFloatVect(6, 8), 1e-5);
    // A zero vector has no direction to stretch, so it stays zero; scaling by 10 / 0 would fill it
    // with values that are not numbers.
    CFloatVect zero(0, 0);
    zero.SetLength(10);
    EXPECT_EQ(zero, CFloatVect(0, 0));
    CIntVect iv(3, 4);
    // The factor is 7.5 / 5 = 1.5, which gives 4.5 and 6 before rounding.
    iv.SetLength(7.5);
    EXPECT_EQ(iv.x, 5);  // 4.5 rounds away from zero
    EXPECT_EQ(iv.y, 6);
    CIntVect izero(0, 0);
    izero.SetLength(5);
    EXPECT_EQ(izero.x, 0);
    EXPECT_EQ(izero.y, 0);

    EXPECT_NEAR(CFloatVect(0, 1).GetAngle(), 90.0, 1e-9);
    EXPECT_NEAR(CFloatVect(-1, 0).GetAngle(), 180.0, 1e-9);
    EXPECT_NEAR(CFloatVect(1, -1).GetAngleRad(), -0.7853981633974483, 1e-12);
    // The normal is the vector turned a quarter to the left. It keeps its length and is not scaled
    // to 1.
    EXPECT_VECT_NEAR(CFloatVect(2, 1).GetNormal(), CFloatVect(-1, 2), 0.0);
    EXPECT_EQ(CFloatVect(1, 0).Cross(CFloatVect(0, 1)), 1.0);

    EXPECT_TRUE(CFloatVect(1.05f, 2).IsNear(CFloatVect(1, 2), 0.1));
    // 1.5 and 1 are exact in a float, so the difference is exactly 0.5 and really tests the
    // border.
    EXPECT_FALSE(CFloatVect(1.5f, 2).IsNear(CFloatVect(1, 2), 0.5)) << "open interval";
    const POINT p = CFloatVect(2.5f, -2.5f).GetPoint();
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, -3);
}

TEST(SFloatVect, KindWordRules) {
    CSFloatVect p(1, 2, PointKind::Curved | PointKind::Corner);
    // Only the curved or straight part of the kind changes; the corner bit must survive.
    p.SetStraight();
    EXPECT_EQ(p.kind, PointKind::Straight | PointKind::Corner);
    EXPECT_FALSE(p.HasStartEndMark());
    EXPECT_TRUE(CSFloatVect(0, 0, PointKind::StartMark).HasStartEndMark());
    EXPECT_TRUE(CSFloatVect(0, 0, PointKind::EndMark).HasStartEndMark());

    // The kind comes from the point; the plain vector added to it has none to offer. Division
    // keeps it in the same way.
    const CSFloatVect moved = CSFloatVect(1, 2, 0x4001) + CFloatVect(1, 1);
    EXPECT_EQ(moved.kind, 0x4001);
    EXPECT_VECT_NEAR(moved, CFloatVect(2, 3), 0.0);
    EXPECT_EQ((CSFloatVect(4, 2, 7) / 2).kind, 7);

    const CSVect rounded(CSFloatVect(2.5, -2.5, 0x1234));
    EXPECT_EQ(rounded.x, 3);
    EXPECT_EQ(rounded.y, -3);
    EXPECT_EQ(rounded.kind, 0x1234);
    // The way back keeps the kind but not the lost fractions: 2.5 became 3 and stays 3.
    const CSFloatVect back(rounded);
    EXPECT_VECT_NEAR(back, CFloatVect(3, -3), 0.0);
    EXPECT_EQ(back.kind, 0x1234);
}

TEST(ElementLayout, RecordBytesAreLittleEndianWithoutPadding) {
    const std::array<uint8_t, 10> point = {0x00, 0x00, 0x20, 0x41,  // 10.0f
                                           0x00, 0x00, 0xA0, 0xC0,  // -5.0f
                                           0x08, 0x20};             // kind 0x2008
    // 4 + 4 + 2 = 10 bytes. With natural alignment the point would take 12, and BytesOf<10> would
    // not compile.
    EXPECT_EQ((BytesOf<10>(CSFloatVect(10.0, -5.0, 0x2008))), point);

    std::array<uint8_t, 30> link{};  // the two points (0, 0) stay zero bytes
    const uint8_t head[] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xBF,  // t = -1.0
                            0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00};             // -1, -1, 0
    // The head has 8 + 3 * 2 = 14 bytes; the two points of 8 bytes behind it make up the 30.
    std::memcpy(link.data(), head, sizeof head);
    EXPECT_EQ((BytesOf<30>(CCurveLink())), link);

    const std::array<uint8_t, 26> hit = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,   // t = 1.5
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,   // distance = -2.0
        0x03, 0x00,                                       // segment 3
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40};  // point (1, 2)
    EXPECT_EQ((BytesOf<26>(CXSplineLine(1.5, 3, -2.0, CFloatVect(1, 2)))), hit);
}

TEST(FloatRect, FieldsAndOperations) {
    // The constructor takes left, top, right, bottom, but the fields lie in memory as left, top,
    // bottom, right. Code that copies the raw bytes has to follow the second order.
    const CFloatRect r(1, 2, 3, 4);
    EXPECT_EQ(r.Width(), 2.0);
    EXPECT_EQ(r.Height(), 2.0);
    std::array<float, 4> stored{};
    std::memcpy(stored.data(), &r, sizeof stored);
    EXPECT_EQ(stored, (std::array<float, 4>{1, 2, 4, 3})) << "left, top, bottom, right";

    // The border is outside at tolerance 0; the third argument widens the rectangle, so 0.01 takes
    // the point in.
    EXPECT_FALSE(r.PtInRect(1, 3, 0)) << "on the border";
    EXPECT_TRUE(r.PtInRect(1, 3, 0.01));
    EXPECT_TRUE(r.PtInRect(2, 3, 0));

    const CFloatRect reversed(3, 4, 1, 2);
    // Width keeps its sign for a reversed rectangle, while Size gives the absolute measures;
    // NormalizeRect swaps the edges.
    EXPECT_EQ(reversed.Width(), -2.0);
    EXPECT_VECT_NEAR(reversed.Size(), CFloatVect(2, 2), 0.0);
    CFloatRect normal = reversed;
    normal.NormalizeRect();
    EXPECT_VECT_NEAR(normal.TopLeft(), CFloatVect(1, 2), 0.0);
    EXPECT_VECT_NEAR(normal.BottomRight(), CFloatVect(3, 4), 0.0);

    // The zero rectangle is not treated as empty: the union stretches to the origin. To collect
    // bounds, start from a real rectangle or point.
    const CFloatRect withZero = CFloatRect().Union(r);
    EXPECT_VECT_NEAR(withZero.TopLeft(), CFloatVect(0, 0), 0.0) << "a zero rectangle counts";
    EXPECT_VECT_NEAR(withZero.BottomRight(), CFloatVect(3, 4), 0.0);
    EXPECT_TRUE(CFloatRect().IsNull());

    CFloatRect grown = r;
    grown.IncludePoint(-1, 10);
    EXPECT_VECT_NEAR(grown.TopLeft(), CFloatVect(-1, 2), 0.0);
    EXPECT_VECT_NEAR(grown.BottomRight(), CFloatVect(3, 10), 0.0);
    EXPECT_VECT_NEAR(r.CenterPoint(), CFloatVect(2, 3), 0.0);

    const CFloatRect moved = r - CFloatVect(1, 1);
    EXPECT_VECT_NEAR(moved.TopLeft(), CFloatVect(0, 1), 0.0);
    const CFloatRect fromSize(CFloatVect(1, 2), SIZE{5, 6});
    EXPECT_VECT_NEAR(fromSize.BottomRight(), CFloatVect(6, 8), 0.0);

    // The edges round half away from zero one by one: -0.5 gives -1, 0.49 gives 0, 2.5 gives 3 and
    // 3.5 gives 4.
    const RECT ir = CFloatRect(-0.5, 0.49, 2.5, 3.5).GetRect();
    EXPECT_EQ(ir.left, -1);
    EXPECT_EQ(ir.top, 0);
    EXPECT_EQ(ir.right, 3);
    EXPECT_EQ(ir.bottom, 4);
}

TEST(SplinePos, EqualityAndOrder) {
    // The tolerance applies to t alone and lies between 0.009 and 0.011 here; segment and tag must
    // match exactly.
    EXPECT_TRUE(CSplinePos(5.000, 2, 0).IsEqual(CSplinePos(5.009, 2, 0)));
    EXPECT_FALSE(CSplinePos(5.000, 2, 0).IsEqual(CSplinePos(5.011, 2, 0)));
    EXPECT_FALSE(CSplinePos(5.000, 2, 0).IsEqual(CSplinePos(5.000, 2, 1))) << "tag differs";
    EXPECT_FALSE(CSplinePos(5.000, 2, 0).IsEqual(CSplinePos(5.000, 3, 0)));
    EXPECT_TRUE(CSplinePos(5.000, 2, 0).IsDifferent(CSplinePos(5.000, 2, 1)));

    // The segment decides before t: a has the larger t but lies in the earlier segment.
    const CSplinePos a(5.0, 2, 7);
    const CSplinePos b(1.0, 3, 0);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(b >= a);
    // Positions that differ only in their tag are thus neither less nor greater, yet IsEqual calls
    // them different. Code that sorts and then looks for equals must not mix the two notions.
    EXPECT_FALSE(CSplinePos(1.0, 2, 0) < CSplinePos(1.0, 2, 5)) << "tag takes no part";
    EXPECT_TRUE(CSplinePos(1.0, 2, 0) <= CSplinePos(1.0, 2, 5));
}

TEST(SplinePos, ShiftAfterSplit) {
    struct Case {
        const char* name;
        CSplinePos pos;
        CSplinePos expected;
    };
    const CSplinePos split(10, 2);
    // Splitting segment 2 at t = 10 makes its rear part segment 3, with t counted from the split:
    // (15, 2) becomes (15 - 10, 3). Later segments only move up by one. A position exactly at the
    // split stays at the end of the front part.
    const Case cases[] = {
        {"behind the split in its segment", {15, 2}, {5, 3}},
        {"at the split", {10, 2}, {10, 2}},
        {"before the split", {3, 2}, {3, 2}},
        {"later segment", {3, 4}, {3, 5}},
        {"earlier segment", {3, 1}, {3, 1}},
        {"negative segment", {7, -1}, {7, -1}},
    };
    for (const Case& c : cases) {
        CSplinePos pos = c.pos;
        ShiftSplinePosAfterSplit(pos, split);
        EXPECT_EQ(pos.segment, c.expected.segment) << c.name;
        EXPECT_DOUBLE_EQ(pos.t, c.expected.t) << c.name;
    }
    CSplinePos untouched(15, 2);
    ShiftSplinePosAfterSplit(untouched, CSplinePos(10, -1));
    EXPECT_EQ(untouched.segment, 2) << "negative split segment";

    CXSplineLine hit(15, 2, 4.0, CFloatVect(1, 1));
    // Only segment and t are renumbered; the distance measured for the hit does not depend on how
    // the curve is divided.
    ShiftRecordPosAfterLineSplit(hit, CXSplineLine(10, 2, 0.0, CFloatVect(0, 0)));
    EXPECT_EQ(hit.segment, 3);
    EXPECT_DOUBLE_EQ(hit.t, 5);
    EXPECT_DOUBLE_EQ(hit.distance, 4.0);

    // An index equal to the insertion place moves up, because the new element takes that place.
    EXPECT_EQ(ShiftIndexAfterInsert(3, 3), 4);
    EXPECT_EQ(ShiftIndexAfterInsert(2, 3), 2);
}

TEST(SplinePos, SwapsAndIntersectionRecords) {
    CXPoint x(1, 2.5, 4, 7.5);
    // Segment and t must change sides together, or a t would be paired with the wrong curve's
    // segment.
    x.SwapCurves();
    EXPECT_EQ(x.segment1, 4);
    EXPECT_EQ(x.segment2, 1);
    EXPECT_EQ(x.t1, 7.5);
    EXPECT_EQ(x.t2, 2.5);
    EXPECT_EQ(x.GetPos1().segment, 4);
    EXPECT_EQ(x.GetPos2().t, 2.5);

    CSplinePos a(1, 2, 3);
    CSplinePos b(4, 5, 6);
    SwapSplinePos(a, b);
    EXPECT_EQ(a.tag, 6);
    EXPECT_EQ(b.t, 1);
    CXSplineLine h1(1, 1, 1, CFloatVect(1, 1));
    CXSplineLine h2(2, 2, 2, CFloatVect(2, 2));
    SwapXSplineLine(h1, h2);
    EXPECT_EQ(h1.point, CFloatVect(2, 2));
    EXPECT_EQ(h2.segment, 1);
}

TEST(SplinePos, HitIsBetweenWrapped) {
    struct Case {
        const char* name;
        CSplinePos from, to;
        CSplinePos hit;
        bool expected;
    };
    // The highest segment index, so the curve has the segments 0 to 4 and segment 0 follows
    // segment 4.
    const int last = 4;
    // From belongs to the interval and to does not. If both lie in one segment with from behind
    // to, as with 5 and 2, the interval goes round the whole curve and leaves out only the stretch
    // from 2 to 5. A hit in a third segment is settled by walking forward from it: from segment 4
    // the walk goes 0, 1 and meets from first, so the hit is outside. The last row names segments
    // the walk can never reach; it has to stop and answer false.
    const Case cases[] = {
        {"same segment, inside", {2, 1}, {5, 1}, {3, 1}, true},
        {"same segment, at from", {2, 1}, {5, 1}, {2, 1}, true},
        {"same segment, at to", {2, 1}, {5, 1}, {5, 1}, false},
        {"same segment, other segment", {2, 1}, {5, 1}, {3, 2}, false},
        {"wrapping, other segment", {5, 1}, {2, 1}, {0, 3}, true},
        {"wrapping, behind from", {5, 1}, {2, 1}, {6, 1}, true},
        {"wrapping, before to", {5, 1}, {2, 1}, {1, 1}, true},
        {"wrapping, gap", {5, 1}, {2, 1}, {3, 1}, false},
        {"from segment, behind from", {5, 1}, {2, 3}, {6, 1}, true},
        {"from segment, before from", {5, 1}, {2, 3}, {4, 1}, false},
        {"to segment, before to", {5, 1}, {2, 3}, {1, 3}, true},
        {"to segment, behind to", {5, 1}, {2, 3}, {2, 3}, false},
        {"walk meets to first", {5, 1}, {2, 3}, {0, 2}, true},
        {"walk meets from first", {5, 1}, {2, 3}, {0, 4}, false},
        {"walk wraps to to", {5, 3}, {2, 1}, {0, 4}, true},
        {"walk wraps to from", {5, 3}, {2, 1}, {0, 2}, false},
        {"segments outside the curve end the walk", {5, 9}, {2, 8}, {0, 2}, false},
    };
    for (const Case& c : cases) {
        // Distance and point are the same for each case, so the answer rests on t and segment
        // alone.
        const CXSplineLine hit(c.hit.t, c.hit.segment, 0.0, CFloatVect(0, 0));
        EXPECT_EQ(hit.IsBetweenWrapped(c.from, c.to, last), c.expected) << c.name;
    }
}

}  // namespace
