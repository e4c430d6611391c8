/*
 * Checks how pens, brushes and bitmaps combine with the pixels already there, from the bare
 * arithmetic of gdi::ApplyRop2 up to figures and block transfers drawn through a context. Canvases
 * are filled with seeded random pixels, copied, drawn on, and compared with the copy or with
 * values worked out in the test. Inverting operations are run twice and must give the first image
 * back. The rest covers overlapping moves, stretching with mirroring, and conversion between
 * monochrome and colour.
 */
#include "GdiTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Raster.h"

#include <gtest/gtest.h>
#include <functional>
#include <random>

namespace {

// The sequence of mt19937 is fixed by the C++ standard, so a seed gives the same pixels on every
// platform and a failure can be repeated. The top byte stays FF; only the 24 colour bits vary.
void FillRandomly(Canvas& canvas, unsigned seed) {
    std::mt19937 random(seed);
    QImage& image = canvas.Image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, 0xFF000000u | (random() & 0xFFFFFF));
        }
    }
}

// draw runs twice on the same context and must do the same both times. A figure that selects its
// own pen or brush therefore puts the old one back, which also has to happen before the local
// object is destroyed at the end of the lambda.
struct Figure {
    const char* name;
    std::function<void(CDC&)> draw;
};

// Figures with every kind of pixel: pen, style gaps, brush, hatch gaps.
std::vector<Figure> Figures() {
    // Figures that select nothing use the pen and brush chosen by the caller. Coordinates are
    // meant for a canvas of 24 x 24.
    return {
        {"line",
         [](CDC& dc) {
             dc.MoveTo(1, 2);
             dc.LineTo(20, 13);
         }},
        {"crossing polyline",
         [](CDC& dc) {
             const POINT p[] = {{1, 1}, {20, 20}, {20, 1}, {1, 20}};
             dc.Polyline(p, 4);
         }},
        {"rectangle", [](CDC& dc) { dc.Rectangle(2, 3, 19, 17); }},
        {"ellipse", [](CDC& dc) { dc.Ellipse(1, 1, 22, 15); }},
        {"star",
         [](CDC& dc) {
             // The corners are given in skipping order, so the edges cross each other. Polygon
             // adds the closing edge from the last point to the first.
             const POINT p[] = {{11, 0}, {18, 21}, {0, 7}, {22, 7}, {4, 21}};
             dc.Polygon(p, 5);
         }},
        {"dotted opaque line",
         [](CDC& dc) {
             // Width 0 gives a line one pixel wide. If the gaps are filled with the background
             // colour, that has to go through the drawing mode as well, or the second pass could
             // not take it away.
             CPen dotted(PS_DASHDOT, 0, RGB(200, 10, 10));
             CPen* old = dc.SelectObject(&dotted);
             dc.MoveTo(0, 5);
             dc.LineTo(23, 9);
             dc.SelectObject(old);
         }},
        {"wide polyline",
         [](CDC& dc) {
             CPen wide(PS_SOLID, 5, RGB(10, 200, 10));
             CPen* old = dc.SelectObject(&wide);
             const POINT p[] = {{2, 2}, {20, 6}, {4, 20}};
             dc.Polyline(p, 3);
             dc.SelectObject(old);
         }},
        {"dotted ellipse",
         [](CDC& dc) {
             CPen dotted(PS_DOT, 0, RGB(200, 10, 10));
             CPen* old = dc.SelectObject(&dotted);
             dc.Ellipse(2, 1, 23, 20);
             dc.SelectObject(old);
         }},
        {"wide geometric rectangle and ellipse",
         [](CDC& dc) {
             // A geometric pen takes its colour from a LOGBRUSH instead of a COLORREF. The mitre
             // join gives the rectangle pointed outer corners.
             LOGBRUSH green{BS_SOLID, RGB(10, 200, 10), 0};
             CPen wide(PS_GEOMETRIC | PS_JOIN_MITER, 4, &green);
             CPen* old = dc.SelectObject(&wide);
             dc.Rectangle(3, 3, 21, 19);
             dc.Ellipse(5, 2, 20, 22);
             dc.SelectObject(old);
         }},
        {"hatched ellipse",
         [](CDC& dc) {
             CBrush hatch(HS_DIAGCROSS, RGB(10, 10, 200));
             CBrush* old = dc.SelectObject(&hatch);
             dc.Ellipse(0, 0, 24, 24);
             dc.SelectObject(old);
         }},
    };
}

}  // namespace

// The three modes undo themselves: (d ^ p) ^ p = d, ~~d = d, and ~(~(d ^ p) ^ p) = d. A pixel
// touched k times in one pass is touched 2k times in both, so overlaps within a figure do no harm.
// What must hold is that both passes touch the same pixels with the same colours.
TEST(RasterOps, DrawingTwiceRestoresTheImage) {
    // Declared outside the loops so that pen and brush outlive every canvas they are selected
    // into.
    CPen pen(PS_SOLID, 0, RGB(0x35, 0xC4, 0x9A));
    CBrush brush(RGB(0x5A, 0x11, 0xE7));
    for (int rop : {R2_XORPEN, R2_NOT, R2_NOTXORPEN}) {
        for (const Figure& figure : Figures()) {
            for (UINT bitsPixel : {32u, 24u}) {
                SCOPED_TRACE(testing::Message()
                             << figure.name << ", ROP2 " << rop << ", " << bitsPixel << " bits");
                Canvas canvas(24, 24, RGB(255, 255, 255), bitsPixel);
                FillRandomly(canvas, 11);
                // copy() makes an image with pixels of its own, out of reach of the drawing that
                // follows.
                const QImage before = canvas.Image().copy();
                canvas.dc.SelectObject(&pen);
                canvas.dc.SelectObject(&brush);
                canvas.dc.SetBkColor(RGB(0x80, 0x40, 0x20));
                canvas.dc.SetROP2(rop);
                figure.draw(canvas.dc);
                // Without this a figure that drew nothing would pass the comparison after the
                // second pass.
                EXPECT_NE(canvas.Image(), before);
                figure.draw(canvas.dc);
                EXPECT_EQ(canvas.Image(), before);
            }
        }
    }
}

TEST(RasterOps, PixelValuesOfTheBinaryOperations) {
    // The top bytes, 0x35 and 0xA0, already contain all four pairs of a pen bit and a destination
    // bit. The sixteen operations are the sixteen functions of such a pair, so each has a
    // different result and none can be mistaken for another.
    const uint32_t pen = 0x35C49A;
    const uint32_t dest = 0xA0B0C0;
    const struct {
        int rop;
        uint32_t expected;
    } cases[] = {
        {R2_BLACK, 0},
        {R2_NOTMERGEPEN, ~(pen | dest)},
        {R2_MASKNOTPEN, ~pen & dest},
        {R2_NOTCOPYPEN, ~pen},
        {R2_MASKPENNOT, pen & ~dest},
        {R2_NOT, ~dest},
        {R2_XORPEN, pen ^ dest},
        {R2_NOTMASKPEN, ~(pen & dest)},
        {R2_MASKPEN, pen & dest},
        {R2_NOTXORPEN, ~(pen ^ dest)},
        {R2_NOP, dest},
        {R2_MERGENOTPEN, ~pen | dest},
        {R2_COPYPEN, pen},
        {R2_MERGEPENNOT, pen | ~dest},
        {R2_MERGEPEN, pen | dest},
        {R2_WHITE, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        // The complement also sets the unused top byte: ~pen is 0xFFCA3B65, of which 0xCA3B65 is
        // compared. The result of ApplyRop2 is not masked, so it has to come back with that byte
        // clear.
        EXPECT_EQ(gdi::ApplyRop2(c.rop, pen, dest), c.expected & 0xFFFFFF) << "ROP2 " << c.rop;
    }
}

TEST(RasterOps, BlockTransfers) {
    Canvas source(8, 8);
    FillRandomly(source, 3);
    const struct {
        const char* name;
        DWORD rop;
        std::function<uint32_t(uint32_t, uint32_t)> expected;
    } cases[] = {
        {"SRCCOPY", SRCCOPY, [](uint32_t s, uint32_t) { return s; }},
        {"SRCINVERT", SRCINVERT, [](uint32_t s, uint32_t d) { return s ^ d; }},
        {"SRCAND", SRCAND, [](uint32_t s, uint32_t d) { return s & d; }},
        {"SRCPAINT", SRCPAINT, [](uint32_t s, uint32_t d) { return s | d; }},
        {"NOTSRCCOPY", NOTSRCCOPY, [](uint32_t s, uint32_t) { return ~s & 0xFFFFFF; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas dest(10, 10);
        FillRandomly(dest, 5);
        const QImage before = dest.Image().copy();
        // Fills x 1 to 6 and y 2 to 6 from source position (2, 1). Destination (x, y) thus reads
        // source (x + 1, y - 1): (1, 2) reads (2, 1) and (6, 6) reads (7, 5).
        EXPECT_TRUE(dest.dc.BitBlt(1, 2, 6, 5, &source.dc, 2, 1, c.rop));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const uint32_t d = before.pixel(x, y) & 0xFFFFFF;
                const bool inside = x >= 1 && x < 7 && y >= 2 && y < 7;
                // The source is read only for pixels inside the block; for x = 9 it would be
                // column 10 of an image 8 wide. Pixels outside must keep their old value.
                const uint32_t s = inside ? source.Image().pixel(x + 1, y - 1) & 0xFFFFFF : 0;
                ASSERT_EQ(dest.Image().pixel(x, y) & 0xFFFFFF, inside ? c.expected(s, d) : d)
                    << x << "," << y;
            }
        }
    }
}

TEST(RasterOps, InvertingBlocksTwiceRestores) {
    Canvas source(12, 12);
    FillRandomly(source, 1);
    Canvas dest(12, 12);
    FillRandomly(dest, 2);
    const QImage before = dest.Image().copy();
    dest.dc.BitBlt(0, 0, 12, 12, &source.dc, 0, 0, SRCINVERT);
    EXPECT_NE(dest.Image(), before);
    dest.dc.BitBlt(0, 0, 12, 12, &source.dc, 0, 0, SRCINVERT);
    EXPECT_EQ(dest.Image(), before);

    // Goes on from the restored image, so the same copy serves again. DSTINVERT depends on the
    // destination alone, and no brush is selected for it.
    dest.dc.PatBlt(2, 3, 7, 5, DSTINVERT);
    EXPECT_NE(dest.Image(), before);
    dest.dc.PatBlt(2, 3, 7, 5, DSTINVERT);
    EXPECT_EQ(dest.Image(), before);
}

TEST(RasterOps, OverlappingBlockMoveReadsTheOriginalPixels) {
    Canvas canvas(8, 1);
    FillRandomly(canvas, 9);
    const QImage before = canvas.Image().copy();
    // Source columns 0 to 5 move one to the right onto 1 to 6. A plain copy from left to right
    // would overwrite column 1 before reading it and smear pixel 0 along the row.
    canvas.dc.BitBlt(1, 0, 6, 1, &canvas.dc, 0, 0, SRCCOPY);
    for (int x = 1; x < 7; ++x) {
        EXPECT_EQ(canvas.Image().pixel(x, 0), before.pixel(x - 1, 0)) << x;
    }
}

TEST(RasterOps, StretchPicksNearestPixelsAndMirrors) {
    Canvas source(2, 1);
    source.dc.SetPixel(0, 0, RGB(255, 0, 0));
    source.dc.SetPixel(1, 0, RGB(0, 0, 255));
    Canvas dest(6, 1);
    // Two pixels onto four: each source pixel covers two columns, and columns 4 and 5 stay white.
    EXPECT_TRUE(dest.dc.StretchBlt(0, 0, 4, 1, &source.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(dest.Picture(), Rows({"rrbb.."}));
    // A negative width runs to the left from x = 6, over columns 5 to 0. The red source pixel
    // comes first and so lands on the right, three columns wide.
    EXPECT_TRUE(dest.dc.StretchBlt(6, 0, -6, 1, &source.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(dest.Picture(), Rows({"bbbrrr"}));
}

TEST(RasterOps, MonochromeSourceTakesTheTextAndBackgroundColours) {
    // Rows padded to 16 bits: pixels 1, 0, 1, 1.
    const BYTE bits[] = {0xB0, 0x00};
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(4, 1, 1, 1, bits));
    CDC monoDC;
    monoDC.CreateCompatibleDC(nullptr);
    monoDC.SelectObject(&mono);
    Canvas dest(4, 1);
    dest.dc.SetTextColor(RGB(255, 0, 0));
    dest.dc.SetBkColor(RGB(0, 0, 255));
    // From one bit to colour, a 1 takes the background colour and a 0 the text colour of the
    // destination context: 1, 0, 1, 1 gives blue, red, blue, blue.
    dest.dc.BitBlt(0, 0, 4, 1, &monoDC, 0, 0, SRCCOPY);
    EXPECT_EQ(dest.Picture(), Rows({"brbb"}));

    // And back: the source background colour becomes white, the rest black.
    CBitmap mask;
    // Made without initial bits, so its contents mean nothing until the transfer below has covered
    // all four pixels.
    ASSERT_TRUE(mask.CreateBitmap(4, 1, 1, 1, nullptr));
    monoDC.SelectObject(&mask);
    // For the way back it is the background colour of the source context that counts. Only pixel 1
    // is red, so it alone becomes white.
    dest.dc.SetBkColor(RGB(255, 0, 0));
    monoDC.BitBlt(0, 0, 4, 1, &dest.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(monoDC.GetPixel(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(monoDC.GetPixel(1, 0), RGB(255, 255, 255));
}
