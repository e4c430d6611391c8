/*
 * Checks the picture filters on pictures of at most 49 pixels, small enough that the expected
 * colours can be worked out by hand. The filters that change colours take a source and a target
 * picture, and the checks read the target. The tests copy the source into the target first, so
 * that a pixel the filter leaves alone still holds its old colour; only the restore test starts
 * from a white target. The parameterised cases sit close on both sides of a threshold, so a
 * shifted bound shows.
 */
#include <gtest/gtest.h>

#include "vuzevedur/filters/Antidithering.h"
#include "vuzevedur/filters/DarkLines.h"
#include "vuzevedur/support/Pictures.h"

using namespace vuz_test;

namespace {

// The plus is the dark pixel and its four side neighbours: |dx| + |dy| is 1 at (3, 2) but 2 at the
// diagonal (2, 2), which stays white. The colour handed to the spread is the one the search found,
// so both steps are checked together.
TEST(DarkLines, AtToleranceZeroASingleDarkPixelSpreadsIntoAPlus) {
    const PIXEL dark = MakePixel(20, 20, 20);
    CRgbaImagePtr a = Bild(7, 7, [&](int x, int y) { return x == 3 && y == 3 ? dark : kWeiss; });
    CRgbaImagePtr b = Bild(7, 7);
    CopyImage(*a, *b);
    const PIXEL found = FindeDunkelsteFarbe(*a);
    EXPECT_EQ(found, dark);
    VerbreiteDunkelFarbe(*a, *b, found, 0);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool plus = (std::abs(x - 3) + std::abs(y - 3)) <= 1;
            EXPECT_EQ(PixelAt(*b, x, y), plus ? dark : kWeiss) << x << "," << y;
        }
    }
}

// Both dark pixels lie at squared distance 81 from black, so the tie must go to the one further
// left. A search that let a later equal pixel win would return (9, 0, 0).
TEST(DarkLines, DarkestColourIsTheFirstNearestToBlack) {
    CRgbaImagePtr a = Bild(4, 1, [](int x, int) {
        return x == 1 ? MakePixel(0, 0, 9) : (x == 2 ? MakePixel(9, 0, 0) : kWeiss);
    });
    EXPECT_EQ(FindeDunkelsteFarbe(*a), MakePixel(0, 0, 9));
}

struct RestoreCase {
    const char* name;
    PIXEL pixel;
    bool restored;
};

class DarkRestore : public testing::TestWithParam<RestoreCase> {};

// The distance is the sum of the squared channel differences from black: 31 * 31 + 6 * 6 + 1 = 998
// comes back, while 30 * 30 + 10 * 10 = 1000 already stays white.
TEST_P(DarkRestore, OnlyPixelsNearerThanTheFixedBoundComeBack) {
    CRgbaImagePtr a = Bild(1, 1, GetParam().pixel);
    CRgbaImagePtr b = Bild(1, 1, kWeiss);
    StelleDunklePixelWiederHer(*a, *b, kSchwarz);
    EXPECT_EQ(PixelAt(*b, 0, 0), GetParam().restored ? GetParam().pixel : kWeiss);
}

// 999 is no sum of three squares, so 998 is the nearest distance below the bound.
INSTANTIATE_TEST_SUITE_P(Cases, DarkRestore,
                         testing::Values(RestoreCase{"Distance998", MakePixel(31, 6, 1), true},
                                         RestoreCase{"Distance1000", MakePixel(30, 10, 0), false},
                                         RestoreCase{"Distance1001", MakePixel(31, 6, 2), false}),
                         [](const testing::TestParamInfo<RestoreCase>& info) {
                             return info.param.name;
                         });

struct ShareCase {
    const char* name;
    PIXEL other;
    double share;  // of an 8 x 6 checkerboard against black
};

class EdgeShare : public testing::TestWithParam<ShareCase> {};

// Side neighbours on a checkerboard differ in colour, so the counted pixels all see the same sum
// and the share is either 0 or the full count. At distance 16 the sum 32 reaches the threshold and
// 7 * 5 = 35 pixels count, one column and one row fewer than the board has. They are divided by
// all 48 pixels, about 0.73.
TEST_P(EdgeShare, CheckerboardCountsInnerPixelsFromTheEdgeThreshold) {
    const PIXEL other = GetParam().other;
    CRgbaImagePtr board = Bild(8, 6, [&](int x, int y) { return (x + y) % 2 ? other : kSchwarz; });
    EXPECT_DOUBLE_EQ(Kantenanteil(*board), GetParam().share);
}

// Two neighbours at distance d add up to 2d against the threshold 30 (15 is no
// sum of three squares; 14 and 16 lie on either side).
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeShare,
    testing::Values(ShareCase{"Uniform", kSchwarz, 0.0},
                    ShareCase{"Distance14", MakePixel(3, 2, 1), 0.0},
                    ShareCase{"Distance16", MakePixel(4, 0, 0), 7.0 * 5.0 / 48.0}),
    [](const testing::TestParamInfo<ShareCase>& info) { return info.param.name; });

// Each 2 x 2 block of the board holds two pixels of either colour wherever it starts, so one mean
// fits the whole picture, the odd fifth row included. The odd sums pin the rounding down: 62 / 4
// gives 15 and 182 / 4 gives 45.
TEST(Antidithering, CheckerboardTakesTheCommonBlockMean) {
    const PIXEL a = MakePixel(10, 20, 30);
    const PIXEL b = MakePixel(21, 40, 61);
    CRgbaImagePtr board = Bild(6, 5, [&](int x, int y) { return (x + y) % 2 ? b : a; });
    CRgbaImagePtr out = Bild(6, 5);
    CopyImage(*board, *out);
    CRegionMap noLines(6, 5);
    Antidithering(*board, *out, noLines);
    const PIXEL mean =
        MakePixel((2 * 10 + 2 * 21) / 4, (2 * 20 + 2 * 40) / 4, (2 * 30 + 2 * 61) / 4);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(PixelAt(*out, x, y), mean) << x << "," << y;
        }
    }
}

TEST(Antidithering, PixelsOfFoundLinesKeepTheirValue) {
    const PIXEL a = MakePixel(0, 0, 0);
    const PIXEL b = MakePixel(200, 200, 200);
    CRgbaImagePtr board = Bild(4, 4, [&](int x, int y) { return (x + y) % 2 ? b : a; });
    CRgbaImagePtr out = Bild(4, 4);
    CopyImage(*board, *out);
    CRegionMap lines(4, 4);
    // A positive mark protects the pixel, which keeps its 0. The negative mark on the next one
    // does not, so its 200 becomes the block mean (2 * 0 + 2 * 200) / 4 = 100.
    lines.At(1, 1) = 1;
    lines.At(2, 1) = -1;  // lines two pixels wide are not protected
    Antidithering(*board, *out, lines);
    EXPECT_EQ(PixelAt(*out, 1, 1), a);
    EXPECT_EQ(PixelAt(*out, 2, 1), MakePixel(100, 100, 100));
}

// The surroundings count twice and the speck once, in whole numbers: 190 / 3 = 63, 310 / 3 = 103
// and 401 / 3 = 133. Pixel (1, 1) touches the speck diagonally and must not take on any of its
// colour.
TEST(LineAntidithering, SinglePixelTakesTwoThirdsOfItsSurroundings) {
    const PIXEL area = MakePixel(90, 30, 200);
    const PIXEL speck = MakePixel(10, 250, 1);
    CRgbaImagePtr source =
        Bild(5, 5, [&](int x, int y) { return x == 2 && y == 2 ? speck : area; });
    CRgbaImagePtr target = Bild(5, 5);
    CopyImage(*source, *target);
    LinienAntidithering(*source, *target);
    EXPECT_EQ(PixelAt(*target, 2, 2),
              MakePixel((2 * 90 + 10) / 3, (2 * 30 + 250) / 3, (2 * 200 + 1) / 3));
    EXPECT_EQ(PixelAt(*target, 1, 1), area);
}

// The line's pixels have neighbours of their own colour beside them, so they are not single
// specks. The one at (3, 0) is, but it lies on the border row and stays too. As the target starts
// as a copy, equal bytes mean that the filter changed nothing.
TEST(LineAntidithering, OnePixelLineAndPictureBorderKeepTheirColours) {
    const PIXEL area = MakePixel(250, 250, 250);
    const PIXEL line = MakePixel(0, 0, 90);
    CRgbaImagePtr source = Bild(7, 5, [&](int x, int y) {
        if (y == 0 && x == 3) {
            return MakePixel(1, 2, 3);  // a speck on the border row
        }
        return y == 2 ? line : area;
    });
    CRgbaImagePtr target = Bild(7, 5);
    CopyImage(*source, *target);
    LinienAntidithering(*source, *target);
    EXPECT_TRUE(GleicheBytes(*source, *target));
}

}  // namespace
