/*
 * Exercises the rectangle, point and size types in three ways: tables of worked results, a
 * point-by-point comparison on random rectangles, and single examples for edges, corners,
 * arithmetic and pointer passing. The tables fix the exact coordinates of intersections and
 * unions, while the random test derives the same answers independently from PtInRect. The stream
 * operators serve the trace messages and failure output. The tests share no state, so they can run
 * in any order.
 */
#include "platform/core/Rect.h"

#include <algorithm>
#include <ostream>
#include <random>

#include <gtest/gtest.h>

// Both operators stand outside the unnamed namespace, because lookup by argument type from inside
// GoogleTest would not search that namespace for a global type.
std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
std::ostream& operator<<(std::ostream& out, const POINT& p) {
    return out << "(" << p.x << "," << p.y << ")";
}

namespace {

struct RectPairRow {
    const char* name;
    CRect a;
    CRect b;
    bool intersects;
    CRect intersection;
    CRect united;
};

TEST(RectTest, IntersectAndUnionFollowWindowsConventions) {
    const RectPairRow rows[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 20, 20}, true, {5, 5, 10, 10}, {0, 0, 20, 20}},
        {"contained", {0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}, {0, 0, 10, 10}},
        // Right and bottom are exclusive: rectangles sharing an edge do not meet.
        {"shared edge", {0, 0, 10, 10}, {10, 0, 20, 10}, false, {}, {0, 0, 20, 10}},
        {"apart", {0, 0, 1, 1}, {5, 5, 6, 6}, false, {}, {0, 0, 6, 6}},
        // Empty rectangles take no part, wherever they lie.
        {"zero width inside", {0, 0, 10, 10}, {5, 0, 5, 10}, false, {}, {0, 0, 10, 10}},
        {"empty far away", {100, 100, 100, 200}, {0, 0, 10, 10}, false, {}, {0, 0, 10, 10}},
        {"upside down", {0, 0, 10, 10}, {8, 8, 2, 2}, false, {}, {0, 0, 10, 10}},
        {"both empty", {3, 3, 3, 9}, {4, 4, 1, 1}, false, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row also runs with its operands exchanged, so an empty rectangle is tried on either
        // side.
        for (const bool swapped : {false, true}) {
            const CRect& a = swapped ? row.b : row.a;
            const CRect& b = swapped ? row.a : row.b;
            // No row expects this value, so a call that leaves its target untouched fails even
            // where the expected result is all zero.
            CRect result(-1, -1, -1, -1);
            EXPECT_EQ(result.IntersectRect(&a, &b), row.intersects);
            EXPECT_EQ(result, row.intersection);
            EXPECT_EQ(a & b, row.intersection);
            // UnionRect reports whether the union is non-empty, so among these rows only "both
            // empty" expects false.
            EXPECT_EQ(result.UnionRect(&a, &b), !row.united.IsRectEmpty());
            EXPECT_EQ(result, row.united);
            EXPECT_EQ(a | b, row.united);
        }
    }
}

TEST(RectTest, IntersectAndUnionAgreeWithPointMembership) {
    // The fixed seed repeats the same rectangles from run to run, which makes a failure
    // reproducible.
    std::mt19937 random(1234);
    // The narrow range makes overlaps, shared edges and inverted rectangles frequent; a left of 6
    // with a right of 2, for example, is kept as drawn.
    std::uniform_int_distribution<int> coordinate(-4, 8);
    const auto randomRect = [&] {
        return CRect(coordinate(random), coordinate(random), coordinate(random),
                     coordinate(random));
    };
    for (int trial = 0; trial < 500; ++trial) {
        const CRect a = randomRect();
        const CRect b = randomRect();
        SCOPED_TRACE(testing::Message() << a << " " << b);
        const CRect common = a & b;
        const CRect both = a | b;
        // The scan reaches one step beyond the coordinate range on both sides, so points outside
        // both rectangles are tested too.
        for (int y = -5; y <= 9; ++y) {
            for (int x = -5; x <= 9; ++x) {
                const CPoint p(x, y);
                EXPECT_EQ(common.PtInRect(p), a.PtInRect(p) && b.PtInRect(p)) << p;
                // Only this direction holds for a union, which is a bounding box: (0,0,1,1) and
                // (5,5,6,6) give (0,0,6,6), which also contains (3,3).
                if (a.PtInRect(p) || b.PtInRect(p)) {
                    EXPECT_TRUE(both.PtInRect(p)) << p;
                }
            }
        }
        // The union is the smallest such rectangle: each edge comes from an input.
        if (!both.IsRectEmpty()) {
            CRect oracle;
            for (const CRect& r : {a, b}) {
                if (!r.IsRectEmpty()) {
                    // A null oracle means that no input has been taken yet. Merging with it
                    // instead would drag its zeros in: (2,2,4,4) would become (0,0,4,4).
                    oracle = oracle.IsRectNull()
                                 ? r
                                 : CRect(std::min(oracle.left, r.left), std::min(oracle.top, r.top),
                                         std::max(oracle.right, r.right),
                                         std::max(oracle.bottom, r.bottom));
                }
            }
            EXPECT_EQ(both, oracle);
        }
    }
}

TEST(RectTest, IntersectAndUnionWithThisAsArgument) {
    CRect rect(0, 0, 10, 10);
    const CRect other(5, -5, 15, 5);
    // The target is also an operand, so its old edges must be read before they are overwritten:
    // left is max(0,5) = 5 and bottom is min(10,5) = 5.
    EXPECT_TRUE(rect.IntersectRect(&rect, &other));
    EXPECT_EQ(rect, CRect(5, 0, 10, 5));
    rect |= other;
    EXPECT_EQ(rect, CRect(5, -5, 15, 5));
    // Disjoint operands must leave all four coordinates zero, not just an empty rectangle.
    rect &= CRect(20, 20, 30, 30);
    EXPECT_TRUE(rect.IsRectNull());
}

TEST(RectTest, PtInRectEdges) {
    const CRect rect(1, 2, 4, 6);
    EXPECT_TRUE(rect.PtInRect(CPoint(1, 2)));
    EXPECT_TRUE(rect.PtInRect(CPoint(3, 5)));
    EXPECT_FALSE(rect.PtInRect(CPoint(4, 5)));
    EXPECT_FALSE(rect.PtInRect(CPoint(3, 6)));
    EXPECT_FALSE(rect.PtInRect(CPoint(0, 3)));
    // The point lies inside the normalised form (1,2,4,6), yet an inverted rectangle contains
    // nothing until NormalizeRect swaps its edges.
    EXPECT_FALSE(CRect(4, 6, 1, 2).PtInRect(CPoint(2, 3)));  // not normalised
    CRect normal(4, 6, 1, 2);
    normal.NormalizeRect();
    EXPECT_EQ(normal, rect);
}

TEST(RectTest, CornersWriteThrough) {
    CRect rect(1, 2, 3, 4);
    rect.TopLeft() = CPoint(-1, -2);
    EXPECT_EQ(rect, CRect(-1, -2, 3, 4));
    rect.BottomRight().x += 7;
    rect.BottomRight() += CSize(0, 6);
    EXPECT_EQ(rect, CRect(-1, -2, 10, 10));
    // Assigning one corner to another must copy coordinates, not rebind the handle, so the
    // rectangle collapses to a point.
    rect.TopLeft() = rect.BottomRight();
    EXPECT_EQ(rect, CRect(10, 10, 10, 10));

    CRect other(0, 0, 5, 5);
    CPoint copy = other.TopLeft();  // a copy, not a handle
    copy.x = 99;
    // With auto the variable keeps the handle type, so the assignment below changes the rectangle,
    // unlike the CPoint copy above.
    auto handle = other.BottomRight();
    handle = CPoint(7, 8);
    EXPECT_EQ(other, CRect(0, 0, 7, 8));
    EXPECT_EQ(copy, CPoint(99, 0));
    EXPECT_EQ(other.BottomRight() - other.TopLeft(), other.Size());
    EXPECT_EQ(other.TopLeft() + CSize(2, 3), CPoint(2, 3));
    EXPECT_TRUE(other.PtInRect(other.TopLeft()));

    const CRect constant(1, 2, 3, 4);
    EXPECT_EQ(constant.BottomRight(), CPoint(3, 4));
}

TEST(RectTest, PointSizeArithmetic) {
    // Packed coordinates are signed words.
    EXPECT_EQ(CPoint(DWORD(0xFFFE0005)), CPoint(5, -2));
    // The low word becomes cx and the high word cy: 0x8000 reads as -32768 and 0x0003 as 3.
    EXPECT_EQ(CSize(DWORD(0x00038000)), CSize(-32768, 3));

    CPoint p(3, 4);
    EXPECT_EQ(p - CPoint(1, 1), CSize(2, 3));
    EXPECT_EQ(p + CSize(1, 1), CPoint(4, 5));
    EXPECT_EQ(p - CSize(1, 1), CPoint(2, 3));
    EXPECT_EQ(-p, CPoint(-3, -4));
    EXPECT_EQ(CSize(1, 2) + p, CPoint(4, 6));
    EXPECT_EQ(-CSize(1, 2), CSize(-1, -2));
    p += CSize(1, 0);
    p -= CPoint(0, 1);
    EXPECT_EQ(p, CPoint(4, 3));
    EXPECT_NE(p, CPoint(4, 4));

    const CRect rect(CPoint(1, 1), CSize(4, 2));
    EXPECT_EQ(rect, CRect(1, 1, 5, 3));
    EXPECT_EQ(rect + CPoint(1, -1), CRect(2, 0, 6, 2));
    EXPECT_EQ(rect - CSize(1, 1), CRect(0, 0, 4, 2));
    EXPECT_EQ(CRect(CPoint(0, 0), CPoint(3, 3)).CenterPoint(), CPoint(1, 1));
    // The sum -3 halves to -1; rounding down would give -2.
    EXPECT_EQ(CRect(-3, -3, 0, 0).CenterPoint(), CPoint(-1, -1));  // towards zero

    CRect grown = rect;
    // Each edge moves outwards, so the width grows by 2 and the height by 4.
    grown.InflateRect(1, 2);
    EXPECT_EQ(grown, CRect(0, -1, 6, 5));
    grown.DeflateRect(CSize(1, 2));
    EXPECT_EQ(grown, rect);
    // One zero extent is enough to be empty, but null needs all four coordinates to be zero.
    EXPECT_TRUE(CRect(0, 0, 0, 5).IsRectEmpty());
    EXPECT_FALSE(CRect(0, 0, 0, 5).IsRectNull());
}

TEST(RectTest, PassesAsRectPointer) {
    const auto fill = [](RECT* target) { *target = RECT{1, 2, 3, 4}; };
    const auto width = [](const RECT* source) { return source->right - source->left; };
    CRect rect;
    fill(rect);
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));
    EXPECT_EQ(width(rect), 2);
    EXPECT_TRUE(rect.EqualRect(CRect(1, 2, 3, 4)));
    CRect copy;
    copy.CopyRect(rect);
    EXPECT_EQ(copy, rect);
}

}  // namespace
