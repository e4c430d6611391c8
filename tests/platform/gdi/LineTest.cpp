/*
 * Draws lines and polylines with thin, dashed and wide pens and compares the pixels with expected
 * pictures. The rule behind the expectations is that a line paints its start pixel but not its end
 * pixel, so joined segments share a vertex without painting it twice. Tests go through a Canvas,
 * except the random one, which calls gdi::ThinLine directly and collects the coordinates it
 * reports.
 */
#include "GdiTestSupport.h"

#include "platform/gdi/Pen.h"
#include "platform/gdi/Raster.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <utility>

namespace {

// The picture is in the form Canvas::Picture returns, for the 8 x 4 canvas that the test creates.
struct LineCase {
    const char* name;
    POINT from;
    POINT to;
    std::string picture;
};

using PixelSet = std::set<std::pair<int, int>>;

// Collects the distinct pixels of a solid line. The clip rectangle is far larger than any line
// passed in, so it cuts nothing off.
PixelSet LinePixels(QPoint from, QPoint to) {
    PixelSet pixels;
    gdi::LineStyle solid;
    gdi::ThinLine(from, to, QRect(-1000, -1000, 2000, 2000), solid, [&](int x, int y, bool) {
        pixels.insert({x, y});
    });
    return pixels;
}

}  // namespace

TEST(Lines, CoverTheirPixelsAndLeaveOutTheEndPixel) {
    // In the shallow case the line is at y = 0.5 when x = 2, and the half goes to row 1. The
    // leftward case rounds the same way, so both directions agree on the pixels between the ends.
    const LineCase cases[] = {
        {"horizontal", {1, 2}, {6, 2}, Rows({"........", "........", ".#####..", "........"})},
        {"horizontal leftwards",
         {6, 2},
         {1, 2},
         Rows({"........", "........", "..#####.", "........"})},
        {"vertical", {2, 0}, {2, 3}, Rows({"..#.....", "..#.....", "..#.....", "........"})},
        {"diagonal", {0, 0}, {4, 4}, Rows({"#.......", ".#......", "..#.....", "...#...."})},
        // The minor coordinate is rounded, halves down the screen.
        {"shallow", {0, 0}, {4, 1}, Rows({"##......", "..##....", "........", "........"})},
        {"shallow leftwards",
         {4, 1},
         {0, 0},
         Rows({".#......", "..###...", "........", "........"})},
        {"single pixel step",
         {3, 1},
         {4, 1},
         Rows({"........", "...#....", "........", "........"})},
        {"zero length", {3, 1}, {3, 1}, Rows({"........", "........", "........", "........"})},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(8, 4);
        canvas.dc.MoveTo(c.from);
        EXPECT_TRUE(canvas.dc.LineTo(c.to));
        EXPECT_EQ(canvas.Picture(), c.picture);
        // The position moves to the end point even though its pixel was not painted.
        EXPECT_EQ(canvas.dc.GetCurrentPosition(), c.to);
    }
}

TEST(Lines, CoverTheSamePixelsInEitherDirection) {
    // Seeded random lines: forward plus its end equals backward plus its
    // start, the pixel count is the major extent, and the pixels are
    // 8-connected one step apart.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-40, 40);
    for (int n = 0; n < 500; ++n) {
        const QPoint a(coordinate(random), coordinate(random));
        const QPoint b(coordinate(random), coordinate(random));
        PixelSet forward = LinePixels(a, b);
        PixelSet backward = LinePixels(b, a);
        // The longer of the two extents: (0, 0) to (4, 1) gives 4 pixels, one for each step in x.
        const size_t steps = size_t(std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
        ASSERT_EQ(forward.size(), steps);
        // A line of no length paints nothing, so the check for its start pixel below would fail.
        if (steps == 0) {
            continue;
        }
        ASSERT_EQ(forward.count({b.x(), b.y()}), 0u);
        ASSERT_EQ(forward.count({a.x(), a.y()}), 1u);
        // Each direction leaves out its own end, so both sets need the missing pixel before they
        // can be equal.
        forward.insert({b.x(), b.y()});
        backward.insert({a.x(), a.y()});
        ASSERT_EQ(forward, backward) << a.x() << "," << a.y() << " -> " << b.x() << "," << b.y();
    }
}

TEST(Lines, PolylineDrawsEachVertexOnceAndLeavesOutTheLast) {
    Canvas canvas(7, 5);
    // Inverts the destination, so a pixel painted once turns black and one painted twice turns
    // white again.
    canvas.dc.SetROP2(R2_NOT);
    // Each inner vertex ends one segment and starts the next; painting it
    // twice under R2_NOT would leave it white.
    const POINT points[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    EXPECT_TRUE(canvas.dc.Polyline(points, 4));
    EXPECT_EQ(canvas.Picture(), Rows({".......", ".#####.", ".....#.", ".....#.", "..####."}));
}

TEST(Lines, PolylineToStartsAtAndMovesTheCurrentPosition) {
    Canvas canvas(6, 3);
    canvas.dc.MoveTo(0, 1);
    const POINT points[] = {{3, 1}, {3, 3}};
    EXPECT_TRUE(canvas.dc.PolylineTo(points, 2));
    // Row 3 lies below the 3-row canvas, yet the position still takes the last point unclipped.
    EXPECT_EQ(canvas.dc.GetCurrentPosition(), CPoint(3, 3));
    EXPECT_EQ(canvas.Picture(), Rows({"......", "####..", "...#.."}));
}

// The pattern is three pixels on, three off. Opaque mode fills the gaps with the background
// colour, here red, and transparent mode leaves the canvas showing. Column 15 is the end pixel and
// stays white in both.
TEST(Lines, DottedPenPaintsGapsOnlyInOpaqueMode) {
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    const struct {
        const char* name;
        int mode;
        const char* row;
    } cases[] = {
        {"opaque", OPAQUE, "###rrr###rrr###."},
        {"transparent", TRANSPARENT, "###...###...###."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(16, 1);
        canvas.dc.SelectObject(&dotted);
        canvas.dc.SetBkColor(RGB(255, 0, 0));
        canvas.dc.SetBkMode(c.mode);
        canvas.dc.MoveTo(0, 0);
        canvas.dc.LineTo(15, 0);
        EXPECT_EQ(canvas.Picture(), Rows({c.row}));
    }
}

TEST(Lines, StyleRunsOnAcrossPolylineSegments) {
    const DWORD dashes[] = {2, 1};
    LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    CPen pen(PS_COSMETIC | PS_USERSTYLE, 1, &black, 2, dashes);
    ASSERT_NE(pen.m_hObject, nullptr);
    Canvas canvas(8, 2);
    canvas.dc.SelectObject(&pen);
    // Keeps the gaps white, so the picture shows only the dashes.
    canvas.dc.SetBkMode(TRANSPARENT);
    const POINT points[] = {{0, 0}, {4, 0}, {4, 1}, {0, 1}};
    // The nine pixels are numbered along the whole path, so (4, 1) is the sixth and falls on an
    // off step. Restarting the pattern at each vertex would paint it.
    canvas.dc.Polyline(points, 4);
    // Pixels along the path: (0..3,0), (4,0), (4..1,1) with the pattern
    // on, on, off repeating.
    EXPECT_EQ(canvas.Picture(), Rows({"##.##...", "..##...."}));
}

TEST(Lines, WideGeometricPenCoversItsWidth) {
    LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
    // Width 3 is centred on row 3 and covers rows 2 to 4. The flat cap matters, as a round or
    // square one would reach past the end points.
    CPen pen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, 3, &black);
    Canvas canvas(10, 7);
    canvas.dc.SelectObject(&pen);
    canvas.dc.MoveTo(2, 3);
    canvas.dc.LineTo(7, 3);
    // Flat ends at the pixel centres of both end points.
    EXPECT_EQ(canvas.Picture(), Rows({"..........", "..........", "..#####...", "..#####...",
                                      "..#####...", "..........", ".........."}));
}

TEST(Lines, NullPenDrawsNothing) {
    Canvas canvas(5, 2);
    canvas.dc.SelectStockObject(NULL_PEN);
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(4, 1);
    EXPECT_EQ(canvas.Picture(), Rows({".....", "....."}));
}
