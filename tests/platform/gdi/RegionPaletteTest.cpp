// Regions as hint objects and clips; palettes selected into contexts; the
// display's fixed answers.

#include "GdiTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Region.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Region, TwoDisjointRectanglesAreComplexWithTheirUnionAsBox) {
    CRgn a;
    CRgn b;
    CRgn both;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRectRgn(20, 5, 30, 15);
    // CombineRgn writes into a region that must already exist, so the target starts as an empty
    // one.
    both.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    CRect box;
    EXPECT_EQ(both.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(box, CRect(0, 0, 30, 15));
    // Right and bottom edges are exclusive, so 14 is the last row of b. The point (15, 5) below
    // lies within the box but in the gap between the rectangles.
    EXPECT_TRUE(both.PtInRegion(25, 14));
    EXPECT_FALSE(both.PtInRegion(15, 5));
    EXPECT_EQ(both.OffsetRgn(5, 0), COMPLEXREGION);
    // b now covers x 25 to 34, which makes (34, 14) its last point.
    EXPECT_TRUE(both.PtInRegion(34, 14));
    // Replaces what the target held. The rectangles share no point, and a itself has been changed
    // neither by the combining nor by the move.
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_AND), NULLREGION);
    EXPECT_EQ(a.GetRgnBox(&box), SIMPLEREGION);
}

TEST(Region, PolygonRegionsFollowTheFillMode) {
    // A pentagram: its centre is inside under WINDING only.
    const POINT star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    CRgn alternate;
    CRgn winding;
    ASSERT_TRUE(alternate.CreatePolygonRgn(star, 5, ALTERNATE));
    ASSERT_TRUE(winding.CreatePolygonRgn(star, 5, WINDING));
    EXPECT_FALSE(alternate.PtInRegion(50, 50));
    // The outline goes round the centre twice. WINDING counts anything but zero as inside, while
    // ALTERNATE takes an even number of crossings as outside.
    EXPECT_TRUE(winding.PtInRegion(50, 50));
    CRgn huge;
    // Coordinates of 100000 must make the creation fail, not give a region with changed corners.
    const POINT far[] = {{0, 0}, {100000, 0}, {0, 100000}};
    EXPECT_FALSE(huge.CreatePolygonRgn(far, 3, ALTERNATE));
}

TEST(Region, ARegionClipLeavesOutsidePixelsUntouched) {
    Canvas canvas(8, 4);
    CRgn clip;
    clip.CreateRectRgn(2, 1, 5, 3);
    // The clip covers columns 2 to 4 and rows 1 to 2, its right and bottom edges being exclusive.
    EXPECT_EQ(canvas.dc.SelectClipRgn(&clip), SIMPLEREGION);
    CBrush black(RGB(0, 0, 0));
    const CRect all(0, 0, 8, 4);
    canvas.dc.FillRect(&all, &black);
    EXPECT_EQ(canvas.Picture(), Rows({"........", "..###...", "..###...", "........"}));
    // The clip is a copy: changing the region afterwards changes nothing.
    clip.OffsetRgn(3, 0);
    canvas.Fill(RGB(255, 255, 255));
    CBrush red(RGB(255, 0, 0));
    CRgn area;
    area.CreateRectRgn(0, 0, 8, 4);
    // The region to fill spans the whole canvas, yet only the old clip area turns red; a clip that
    // followed the move would show red from column 5 on.
    canvas.dc.FillRgn(&area, &red);
    EXPECT_EQ(canvas.Picture(), Rows({"........", "..rrr...", "..rrr...", "........"}));
    EXPECT_EQ(canvas.dc.SelectClipRgn(nullptr), SIMPLEREGION);
}

TEST(Palette, PaletteIndexPensDrawTheSelectedPalettesEntries) {
    // LOGPALETTE already contains one entry, so this has room for one more than the 104 in use.
    std::vector<uint8_t> storage(sizeof(LOGPALETTE) + 104 * sizeof(PALETTEENTRY));
    auto* logPalette = reinterpret_cast<LOGPALETTE*>(storage.data());
    logPalette->palVersion = 0x300;
    logPalette->palNumEntries = 104;
    for (int i = 0; i < 104; ++i) {
        // Each entry can be worked out from its index: 5 gives (5, 10, 250), the colour expected
        // of the line. The largest green, 2 * 103 = 206, still fits a byte.
        logPalette->palPalEntry[i] = {BYTE(i), BYTE(2 * i), BYTE(255 - i), PC_NOCOLLAPSE};
    }
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(logPalette));
    EXPECT_EQ(palette.GetEntryCount(), 104);
    Canvas canvas(6, 2);
    CPalette* previous = canvas.dc.SelectPalette(&palette, FALSE);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(canvas.dc.RealizePalette(), 0u);
    CPen pen(PS_SOLID, 0, PALETTEINDEX(5));
    canvas.dc.SelectObject(&pen);
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(6, 0);
    EXPECT_EQ(canvas.At(3, 0), RGB(5, 10, 250));
    // Index 200 lies past the 104 entries and comes out black.
    EXPECT_EQ(canvas.dc.SetPixel(0, 1, PALETTEINDEX(200)), RGB(0, 0, 0));
    // Entry 7 is (7, 14, 248), an exact match.
    EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(7, 14, 248)), 7u);
    // Back to the default palette: the colour table again.
    canvas.dc.SelectPalette(previous, FALSE);
    EXPECT_EQ(canvas.dc.SetPixel(0, 1, PALETTEINDEX(255)), RGB(255, 255, 255));
}

TEST(Display, TheScreenIsATrueColourDeviceWithoutPalette) {
    CDC screen;
    ASSERT_TRUE(screen.CreateScreenDC());
    EXPECT_EQ(screen.GetDeviceCaps(BITSPIXEL), 32);
    EXPECT_EQ(screen.GetDeviceCaps(RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(screen.GetDeviceCaps(SIZEPALETTE), 0);
    // The figures agree with each other: 1920 pixels over 508 mm, at 25.4 mm to the inch, are 96
    // pixels per inch.
    EXPECT_EQ(screen.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(screen.GetSafeHdc(), HORZRES), 1920);
    EXPECT_EQ(screen.GetDeviceCaps(HORZSIZE), 508);
    EXPECT_EQ(GetSystemPaletteEntries(screen.GetSafeHdc(), 0, 256, nullptr), 0u);
    EXPECT_FALSE(screen.LineTo(5, 5));                 // draws nothing
    EXPECT_GT(screen.GetTextExtent("Text", 4).cx, 0);  // measures
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNTEXT), RGB(0, 0, 0));
    // The handle leads back to this very object, not to a second wrapper around the same context.
    EXPECT_EQ(CDC::FromHandle(screen.GetSafeHdc()), &screen);
    screen.DeleteDC();
    EXPECT_EQ(GetDeviceCaps(nullptr, BITSPIXEL), 0);
}

}  // namespace
