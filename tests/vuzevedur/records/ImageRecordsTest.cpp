/*
 * Checks how picture records are created, released and enlarged, and two small calculations: the
 * colour distance and the minimum region size. The creating functions and the scaler hand out raw
 * pointers, with null for a size they refuse, so each result is either released by the function
 * that matches its type or given to a CRgbaImagePtr. An empty picture is a valid record and not a
 * refusal.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "vuzevedur/records/Settings.h"
#include "vuzevedur/support/Pictures.h"

using namespace vuz_test;

namespace {

TEST(ImageRecords, NewRecordsReadAllZero) {
    DI_IMAGE_VUQ* grey = NewImage(5, 3);
    // ASSERT ends the test here on null, because the rows are read below.
    ASSERT_NE(grey, nullptr);
    DI_IMAGE_VUQ_RGBA* colour = NewImage_RGBA(5, 3);
    ASSERT_NE(colour, nullptr);
    AbstaendeZuGrenzen* map = NeueAbstaendeMap(5, 3);
    ASSERT_NE(map, nullptr);
    for (int y = 0; y < 3; ++y) {
        // Rows lie in one block, row y at y * width.
        EXPECT_EQ(grey->m_Rows[y], grey->m_Rows[0] + y * 5);
        EXPECT_EQ(colour->m_Rows[y], colour->m_Rows[0] + y * 5);
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(grey->m_Rows[y][x], 0);
            EXPECT_EQ(colour->m_Rows[y][x], PIXEL{});
            EXPECT_EQ(map->m_Abstaende[y][x], 0);
            EXPECT_EQ(map->m_Regionen[y][x], 0);
        }
    }
    EXPECT_EQ(FreeImage(grey), 1);
    FreeImage_RGBA(colour);
    FreeAbstaendeMap(map);
}

struct SizeCase {
    const char* name;
    int width;
    int height;
    bool valid;
};

class ImageSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(ImageSizes, InvalidSizesGiveNullAndEmptyOnesStayValid) {
    const SizeCase& c = GetParam();
    DI_IMAGE_VUQ* grey = NewImage(c.width, c.height);
    DI_IMAGE_VUQ_RGBA* colour = NewImage_RGBA(c.width, c.height);
    AbstaendeZuGrenzen* map = NeueAbstaendeMap(c.width, c.height);
    EXPECT_EQ(grey != nullptr, c.valid);
    EXPECT_EQ(colour != nullptr, c.valid);
    EXPECT_EQ(map != nullptr, c.valid);
    // In the negative cases these three calls receive null.
    FreeImage(grey);
    FreeImage_RGBA(colour);
    FreeAbstaendeMap(map);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageSizes,
    testing::Values(SizeCase{"Empty", 0, 0, true}, SizeCase{"NoRows", 7, 0, true},
                    SizeCase{"NoColumns", 0, 7, true}, SizeCase{"NegativeWidth", -1, 4, false},
                    SizeCase{"NegativeHeight", 4, -1, false}),
    [](const testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// For the colour image the product is 2^64 - 2^34 + 4 bytes, which still fits an unsigned 64-bit
// count, so an overflow check on that product alone would not refuse it.
TEST(ImageRecords, ByteCountBeyondTheAddressSpaceGivesNull) {
    // INT_MAX^2 pixels of 4 bytes exceed any address space (one byte each
    // would not on 64 bits, so the 8-bit image is not asked).
    EXPECT_EQ(NewImage_RGBA(INT_MAX, INT_MAX), nullptr);
    EXPECT_EQ(NeueAbstaendeMap(INT_MAX, INT_MAX), nullptr);
}

TEST(ImageRecords, ReleaseExportsAcceptNull) {
    EXPECT_EQ(FreeImage(nullptr), 1);
    FreeImage_RGBA(nullptr);
    FreeAbstaendeMap(nullptr);
    EXPECT_EQ(UpScaler_RGBA(nullptr, 2), nullptr);
}

TEST(ImageRecords, ColourDistanceIgnoresAlpha) {
    // The fourth values, 7 and 200, differ widely but add nothing to the sum of squares, 195075.
    EXPECT_EQ(FarbAbstand(PIXEL{255, 255, 255, 7}, PIXEL{0, 0, 0, 200}), 3 * 255 * 255);
    EXPECT_EQ(FarbAbstand(PIXEL{1, 2, 3, 0}, PIXEL{4, 6, 3, 9}), 9 + 16);
}

TEST(ImageRecords, MinimumRegionSizeIsTruncatedAndSafeForAnyFraction) {
    // The float nearest to 0.0006 lies slightly above it, so cutting off the fraction leaves 600
    // and not 599. In the next case 100 * 0.019 = 1.9 becomes 1. A negative fraction gives 0
    // instead of -100, and NAN must be caught before the conversion, since turning it into an
    // integer is undefined.
    EXPECT_EQ(CArbeitsEinstellungen::For(1000, 1000, 4389, 0.0006f).m_MinRegionGroesse, 600);
    EXPECT_EQ(CArbeitsEinstellungen::For(10, 10, 0, 0.019f).m_MinRegionGroesse, 1);
    EXPECT_EQ(CArbeitsEinstellungen::For(10, 10, 0, -1.0f).m_MinRegionGroesse, 0);
    EXPECT_EQ(CArbeitsEinstellungen::For(10, 10, 0, NAN).m_MinRegionGroesse, 0);
}

TEST(UpScaler, NegativeFactorDoublesOnePixelIntoFourCopies) {
    const PIXEL p = MakePixel(10, 20, 30);
    CRgbaImagePtr source = Bild(1, 1, p);
    CRgbaImagePtr result(UpScaler_RGBA(source.get(), -1));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->m_Width, 2);
    ASSERT_EQ(result->m_Height, 2);
    EXPECT_TRUE(GleicheBytes(*result, *Bild(2, 2, p)));
}

TEST(UpScaler, FactorRepeatsEveryPixelAsABlock) {
    const PIXEL left = MakePixel(1, 2, 3);
    const PIXEL right = MakePixel(4, 5, 6);
    CRgbaImagePtr source = Bild(2, 1, [&](int x, int) { return x == 0 ? left : right; });
    CRgbaImagePtr result(UpScaler_RGBA(source.get(), 3));
    ASSERT_TRUE(result);
    EXPECT_TRUE(
        GleicheBytes(*result, *Bild(6, 3, [&](int x, int) { return x < 3 ? left : right; })));
    // Factor 0 yields a 0 x 0 record, unlike a factor that is too large, which yields null.
    CRgbaImagePtr empty(UpScaler_RGBA(source.get(), 0));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->m_Width, 0);
    EXPECT_EQ(empty->m_Height, 0);
    EXPECT_EQ(PixelAt(*source, 1, 0), right);  // the source is unchanged
}

TEST(UpScaler, EdgeCareKeepsTheCornerOfThreeEqualNeighbours) {
    CRgbaImagePtr source =
        Bild(2, 2, [](int x, int y) { return x == 1 && y == 1 ? kWeiss : kSchwarz; });
    CRgbaImagePtr result(UpScaler_RGBA(source.get(), -1));
    ASSERT_TRUE(result);
    // Source pixel (x, y) becomes the 2 x 2 block starting at (2x, 2y). This is the quarter of the
    // black pixel (0, 0) that faces the white one.
    EXPECT_EQ(PixelAt(*result, 1, 1), kSchwarz);  // e < g and f < g: P wins
    // The quarter of the white pixel that faces the three black ones; it must not be rounded away.
    EXPECT_EQ(PixelAt(*result, 2, 2), kWeiss);
    EXPECT_EQ(PixelAt(*result, 3, 3), kWeiss);  // neighbours off the picture count as P
}

TEST(UpScaler, SizeThatOverflowsGivesNull) {
    CRgbaImagePtr source = Bild(2, 1);
    // The smallest factor that fails for width 2: INT_MAX / 2 + 1 is 2^30, and twice that is 2^31,
    // one more than an int holds.
    EXPECT_EQ(UpScaler_RGBA(source.get(), INT_MAX / 2 + 1), nullptr);
}

}  // namespace
