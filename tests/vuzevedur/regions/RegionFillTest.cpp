#include <gtest/gtest.h>

#include "vuzevedur/records/Region.h"
#include "vuzevedur/regions/RegionFill.h"
#include "vuzevedur/regions/RegionOutput.h"
#include "vuzevedur/support/Pictures.h"

using namespace vuz_test;

namespace {

TEST(MakeRegions, UniformPictureIsOneRegion) {
    CRgbaImagePtr picture = Bild(9, 7, MakePixel(40, 80, 120));
    CRegionMap map(9, 7);
    EXPECT_EQ(MakeRegions(*picture, map, 0), 1);
    EXPECT_EQ(Zaehle(map, 1), 9 * 7);
}

// Regression: fill queue entries of 16-bit columns wrapped beyond 32767, so a
// wide picture fell apart into regions (or filled the wrong pixels).
TEST(MakeRegions, PictureWiderThanSixteenBitColumnsIsOneRegion) {
    constexpr int kBreite = 40000;
    CRgbaImagePtr picture = Bild(kBreite, 2, MakePixel(7, 7, 7));
    CRegionMap map(kBreite, 2);
    EXPECT_EQ(MakeRegions(*picture, map, 0), 1);
    EXPECT_EQ(Zaehle(map, 1), 2 * kBreite);
}

TEST(MakeRegions, GradientSplitsWithinTwiceTheToleranceOfTheSeed) {
    // Neighbours differ by 10^2 = 100 <= T, the ends by far more than 2T.
    constexpr int kT = 100;
    CRgbaImagePtr picture = Bild(40, 3, [](int x, int) { return MakePixel(x * 10, 0, 0); });
    CRegionMap map(40, 3);
    const int count = MakeRegions(*picture, map, kT);
    EXPECT_GT(count, 1);
    // Every pixel lies within 2T of its region's seed (the first pixel of the
    // region in scan order, here its leftmost column).
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 40; ++x) {
            int seedX = x;
            while (seedX > 0 && map.At(seedX - 1, 0) == map.At(x, y)) {
                --seedX;
            }
            EXPECT_LE(FarbAbstand(PixelAt(*picture, x, y), PixelAt(*picture, seedX, 0)), 2 * kT)
                << x << "," << y;
        }
    }
}

TEST(MakeRegions, PixelsTouchingAtACornerStayApart) {
    const PIXEL dark = MakePixel(0, 0, 0);
    CRgbaImagePtr picture = Bild(4, 4, [&](int x, int y) {
        return (x == 1 && y == 1) || (x == 2 && y == 2) ? dark : kWeiss;
    });
    CRegionMap map(4, 4);
    MakeRegions(*picture, map, 0);
    EXPECT_NE(map.At(1, 1), map.At(2, 2));
}

TEST(PunktRegion, SeedRegionIsTwoAndTheRestOne) {
    CRgbaImagePtr picture = Bild(6, 6, [](int x, int) { return x < 3 ? kSchwarz : kWeiss; });
    CRegionMap map(6, 6);
    EXPECT_EQ(PunktRegion(*picture, map, 4, 2, 0), 2);
    EXPECT_EQ(Zaehle(map, 2), 18);
    EXPECT_EQ(Zaehle(map, 1), 18);
}

TEST(RegionBorders, LowerNumberCarriesTheBorderBetweenTwoRegions) {
    CRgbaImagePtr picture = Bild(6, 4, [](int x, int) { return x < 3 ? kSchwarz : kWeiss; });
    CRegionMap map(6, 4);
    ASSERT_EQ(MakeRegions(*picture, map, 0), 2);
    CRegionArray table;
    table.SetSize(3);
    table[1] = DI_REGION{12, kSchwarz, 0, 0, 2, 0, 3};
    table[2] = DI_REGION{12, kWeiss, 0, 3, 5, 0, 3};
    CRgbaImagePtr borders = Bild(6, 4, kSchwarz);
    ZeichneRegionsGrenzen(*borders, map, table);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool frame = x == 0 || y == 0 || x == 5 || y == 3;
            const bool black = frame || x == 2;
            EXPECT_EQ(PixelAt(*borders, x, y), black ? kSchwarz : kWeiss) << x << "," << y;
        }
    }
}

TEST(LeftoverPixels, TakeTheNearestNeighbourThatRunsAlongTheirSide) {
    // A one-pixel column without a region between a dark and a light region:
    // every pixel joins the side whose colour is nearer to its own.
    const PIXEL dark = MakePixel(10, 10, 10);
    const PIXEL light = MakePixel(240, 240, 240);
    CRgbaImagePtr colours = Bild(5, 5, [&](int x, int y) {
        if (x == 2) {
            return y < 3 ? MakePixel(30, 30, 30) : MakePixel(220, 220, 220);
        }
        return x < 2 ? dark : light;
    });
    CRgbaImagePtr output = Bild(5, 5, [&](int x, int) { return x < 2 ? dark : light; });
    CRegionMap map(5, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            map.At(x, y) = x < 2 ? 1 : (x > 2 ? 2 : 0);
        }
    }
    VerteileRestpixel(map, *colours, *output);
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(map.At(2, y), y < 3 ? 1 : 2);
        EXPECT_EQ(PixelAt(*output, 2, y), y < 3 ? dark : light);
    }
}

TEST(LeftoverPixels, LongLeftoverLineFillsFromOneEnd) {
    // Only the bottom end of the leftover line touches a region corner, so
    // the hand-out has to repeat until the line is used up.
    CRgbaImagePtr colours = Bild(3, 40, kWeiss);
    CRgbaImagePtr output = Bild(3, 40, kWeiss);
    CRegionMap map(3, 40);
    map.At(0, 39) = 1;
    map.At(1, 39) = 1;
    VerteileRestpixel(map, *colours, *output);
    EXPECT_EQ(Zaehle(map, 0), 0);
}

}  // namespace
