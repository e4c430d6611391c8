/*
 * Checks that drawing, visibility queries and the reported clip box all agree on one clip region.
 * Each test narrows the clip of a small Canvas, then paints through it or queries it. The last one
 * also changes the mapping mode between setting the clip and testing it.
 */
#include "GdiTestSupport.h"

#include "platform/gdi/Brush.h"

#include <gtest/gtest.h>

namespace {

// The rectangle reaches far past the canvases it is used on, so only the clip decides which pixels
// turn black.
void PaintEverything(CDC& dc) {
    CBrush black(RGB(0, 0, 0));
    const CRect all(-100, -100, 100, 100);
    dc.FillRect(&all, &black);
}

}  // namespace

TEST(Clipping, LimitsDrawingAndAgreesWithVisibilityTests) {
    Canvas canvas(10, 8);
    EXPECT_EQ(canvas.dc.IntersectClipRect(1, 1, 9, 7), SIMPLEREGION);
    EXPECT_EQ(canvas.dc.ExcludeClipRect(3, 2, 5, 5), COMPLEXREGION);
    // Cuts off column 8, leaving [1, 8) x [1, 7) with the hole [3, 5) x [2, 5) still in it.
    EXPECT_EQ(canvas.dc.IntersectClipRect(0, 0, 8, 10), COMPLEXREGION);
    PaintEverything(canvas.dc);
    canvas.dc.SetPixel(0, 0, RGB(255, 0, 0));  // outside: refused
    EXPECT_EQ(canvas.Picture(), Rows({"..........", ".#######..", ".##..###..", ".##..###..",
                                      ".##..###..", ".#######..", ".#######..", ".........."}));
    for (int y = -1; y <= 8; ++y) {
        for (int x = -1; x <= 10; ++x) {
            const bool painted =
                x >= 0 && x < 10 && y >= 0 && y < 8 && canvas.At(x, y) == RGB(0, 0, 0);
            ASSERT_EQ(canvas.dc.PtVisible(x, y) != 0, painted) << x << "," << y;
            // A rectangle counts as visible if one of its pixels is: the cell at (3, 2) lies
            // wholly in the hole, so it is not, though the clip box contains it.
            const CRect cell(x, y, x + 2, y + 2);
            bool anyPainted = false;
            for (int cy = y; cy < y + 2; ++cy) {
                for (int cx = x; cx < x + 2; ++cx) {
                    anyPainted |= canvas.dc.PtVisible(cx, cy) != 0;
                }
            }
            ASSERT_EQ(canvas.dc.RectVisible(&cell) != 0, anyPainted) << x << "," << y;
        }
    }
    EXPECT_EQ(canvas.dc.GetPixel(0, 0), CLR_INVALID);
    CRect box;
    EXPECT_EQ(canvas.dc.GetClipBox(&box), COMPLEXREGION);
    EXPECT_EQ(box, CRect(1, 1, 8, 7));
}

TEST(Clipping, SelectClipRgnNullRemovesTheClip) {
    Canvas canvas(4, 3);
    // The rectangle lies outside the 4 x 3 canvas, so nothing is left to draw on.
    EXPECT_EQ(canvas.dc.IntersectClipRect(5, 5, 6, 6), NULLREGION);
    EXPECT_FALSE(canvas.dc.PtVisible(0, 0));
    EXPECT_EQ(canvas.dc.SelectClipRgn(nullptr), SIMPLEREGION);
    CRect box;
    EXPECT_EQ(canvas.dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 4, 3));
    PaintEverything(canvas.dc);
    EXPECT_EQ(canvas.Picture(), Rows({"####", "####", "####"}));
}

TEST(Clipping, ClipStaysInDevicePixelsAndBoxIsLogical) {
    Canvas canvas(20, 20);
    canvas.dc.SetMapMode(MM_ANISOTROPIC);
    canvas.dc.SetWindowExt(1, -1);
    canvas.dc.SetViewportExt(2, 2);
    canvas.dc.SetViewportOrg(0, 20);
    // Logical (1, 3)-(4, 1) is device [2, 8) x [14, 18).
    canvas.dc.IntersectClipRect(1, 3, 4, 1);
    CRect box;
    canvas.dc.GetClipBox(&box);
    EXPECT_EQ(box, CRect(1, 1, 4, 3));  // normalised
    // With the identity mapping back, the points below are device pixels and show that the clip
    // did not move with the mapping.
    canvas.dc.SetMapMode(MM_TEXT);
    canvas.dc.SetViewportOrg(0, 0);
    EXPECT_TRUE(canvas.dc.PtVisible(2, 14));
    EXPECT_TRUE(canvas.dc.PtVisible(7, 17));
    EXPECT_FALSE(canvas.dc.PtVisible(8, 17));
    EXPECT_FALSE(canvas.dc.PtVisible(7, 18));
}
