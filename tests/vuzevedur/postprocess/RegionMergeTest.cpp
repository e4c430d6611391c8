#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "vuzevedur/postprocess/RegionWork.h"
#include "vuzevedur/regions/RegionFill.h"
#include "vuzevedur/support/Pictures.h"

using namespace vuz_test;

namespace {

// The post-processing state over a picture and a region map given by a
// function of the position.
struct Arbeit {
    CRgbaImagePtr colours;
    CRgbaImagePtr output;
    CRegionMap map;
    CRegionArray table;
    CArbeitsEinstellungen settings;
    std::unique_ptr<CRegionsArbeit> work;

    Arbeit(CRgbaImagePtr picture, int tolerance, int64_t minimumSize)
        : colours(std::move(picture)),
          output(Bild(colours->m_Width, colours->m_Height)),
          map(colours->m_Width, colours->m_Height) {
        settings.m_Toleranz = tolerance;
        settings.m_MinRegionGroesse = minimumSize;
        CopyImage(*colours, *output);
        work = std::make_unique<CRegionsArbeit>(*colours, *output, map, table, settings);
    }
    // Regions of exactly equal colours, then their statistics.
    void Regionen() { work->RegionsStatistik(MakeRegions(*colours, map, 0)); }
    void Regionen(const std::function<int32_t(int, int)>& number, int count) {
        for (int y = 0; y < map.Height(); ++y) {
            for (int x = 0; x < map.Width(); ++x) {
                map.At(x, y) = number(x, y);
            }
        }
        work->RegionsStatistik(count);
    }
    // Every pixel with a region carries its region's colour.
    void PruefeFarben() const {
        for (int y = 0; y < map.Height(); ++y) {
            for (int x = 0; x < map.Width(); ++x) {
                const int32_t k = map.At(x, y);
                if (k > 0) {
                    ASSERT_EQ(PixelAt(*output, x, y), table[k].m_Colour) << x << "," << y;
                }
            }
        }
    }
};

struct MergeCase {
    const char* name;
    int intoCount;  // pixels of the region that stays
    int fromCount;  // pixels of the region merged into it
    PIXEL expected;
};

const PIXEL kInto = MakePixel(200, 100, 50);
const PIXEL kFrom = MakePixel(20, 40, 80);

class RegionMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(RegionMerge, ColourFollowsTheSizeRule) {
    const MergeCase& c = GetParam();
    // Row 0 holds the staying region, row 1 the merged one, row 2 a filler.
    const int width = std::max(c.intoCount, c.fromCount);
    Arbeit a(Bild(width, 3,
                  [&](int x, int y) {
                      if (y == 0) {
                          return x < c.intoCount ? kInto : kWeiss;
                      }
                      return y == 1 && x < c.fromCount ? kFrom : kWeiss;
                  }),
             0, 0);
    a.Regionen(
        [&](int x, int y) {
            if (y == 0 && x < c.intoCount) {
                return 1;
            }
            return y == 1 && x < c.fromCount ? 2 : 3;
        },
        3);
    a.work->Verschmelze(1, 2);
    EXPECT_EQ(a.table[1].m_Colour, c.expected);
    EXPECT_EQ(a.table[1].m_PixelCount, c.intoCount + c.fromCount);
    EXPECT_TRUE(a.table[2].IsEmpty());
    EXPECT_EQ(Zaehle(a.map, 2), 0);
    a.PruefeFarben();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegionMerge,
    testing::Values(MergeCase{"OneIntoHundredKeepsTheColour", 100, 1, kInto},
                    MergeCase{"TwentyIntoHundredMixes", 100, 20,
                              MakePixel((200 * 100 + 20 * 20) / 120, (100 * 100 + 40 * 20) / 120,
                                        (50 * 100 + 80 * 20) / 120)},
                    MergeCase{"HundredIntoFiveTakesTheLargerColour", 5, 100, kFrom}),
    [](const testing::TestParamInfo<MergeCase>& info) { return info.param.name; });

TEST(RegionStatistics, TwoUniformHalvesKeepTheirColoursThroughThePostProcessing) {
    const PIXEL left = MakePixel(201, 77, 3);
    const PIXEL right = MakePixel(13, 140, 250);
    Arbeit a(Bild(40, 30, [&](int x, int) { return x < 20 ? left : right; }), 4389, 7);
    a.work->Run(MakeRegions(*a.colours, a.map, 4389), nullptr, 0.0f, 1.0f);
    EXPECT_EQ(a.table[1].m_Colour, left);
    EXPECT_EQ(a.table[2].m_Colour, right);
    EXPECT_EQ(a.table[1].m_PixelCount, 600);
    EXPECT_TRUE(GleicheBytes(*a.output, *a.colours));
}

// Regression: float pixel counts and colour sums stop counting single units
// above 2^24, so the halves of a 4000 x 4000 picture drifted in colour.
TEST(RegionStatistics, HalvesOfALargePictureKeepTheirExactColours) {
    constexpr int kSize = 4000;
    const PIXEL left = MakePixel(201, 77, 3);
    const PIXEL right = MakePixel(13, 140, 251);
    Arbeit a(Bild(kSize, kSize, [&](int x, int) { return x < kSize / 2 ? left : right; }), 0, 0);
    a.Regionen([](int x, int) { return x < kSize / 2 ? 1 : 2; }, 2);
    EXPECT_EQ(a.table[1].m_PixelCount, int64_t(kSize) * kSize / 2);
    EXPECT_EQ(a.table[1].m_Colour, left);
    EXPECT_EQ(a.table[2].m_Colour, right);
}

TEST(SmallRegions, MinimumSizeZeroRemovesNothing) {
    Arbeit a(Bild(8, 8, [](int x, int y) { return x == 3 && y == 4 ? kSchwarz : kWeiss; }), 0, 0);
    a.Regionen();
    a.work->EntferneZuKleineRegionen();
    EXPECT_EQ(a.table[2].m_PixelCount, 1);
    EXPECT_EQ(PixelAt(*a.output, 3, 4), kSchwarz);
}

TEST(SmallRegions, SmallRegionInsideAnotherMergesIntoIt) {
    Arbeit a(Bild(8, 8, [](int x, int y) { return x == 3 && y == 4 ? kSchwarz : kWeiss; }), 0, 5);
    a.Regionen();
    a.work->EntferneZuKleineRegionen();
    EXPECT_EQ(Zaehle(a.map, 1), 64);
    EXPECT_EQ(a.table[1].m_Colour, kWeiss);
    a.PruefeFarben();
}

TEST(SmallRegions, RegionWithoutUsableNeighbourIsDissolved) {
    // The pixels around the small region belong to no region (as after an
    // earlier dissolution): its pixels lose their number and record.
    Arbeit a(Bild(5, 5, kWeiss), 0, 5);
    a.Regionen([](int x, int y) { return x == 2 && y == 2 ? 1 : 0; }, 1);
    a.work->EntferneZuKleineRegionen();
    EXPECT_EQ(a.map.At(2, 2), 0);
    EXPECT_TRUE(a.table[1].IsEmpty());
}

struct EqualColourCase {
    const char* name;
    int tolerance;
    PIXEL right;  // the left half is black
    bool merged;
};

class EqualColours : public testing::TestWithParam<EqualColourCase> {};

TEST_P(EqualColours, TouchingRegionsMergeUpToHalfTheTolerance) {
    const EqualColourCase& c = GetParam();
    Arbeit a(Bild(10, 6, [&](int x, int) { return x < 5 ? kSchwarz : c.right; }), c.tolerance, 0);
    a.Regionen([](int x, int) { return x < 5 ? 1 : 2; }, 2);
    a.work->VerschmelzeRegionenMitGleicherFarbe();
    EXPECT_EQ(a.map.At(9, 5) == a.map.At(0, 0), c.merged);
    a.PruefeFarben();
}

// T = 200 gives the bound 100; T = 0 and T = 1 give the bound 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, EqualColours,
    testing::Values(EqualColourCase{"ExactlyHalf", 200, MakePixel(10, 0, 0), true},
                    EqualColourCase{"OneMoreThanHalf", 200, MakePixel(10, 1, 0), false},
                    EqualColourCase{"ToleranceZeroBoundOne", 0, MakePixel(1, 0, 0), true},
                    EqualColourCase{"ToleranceZeroBeyondOne", 0, MakePixel(1, 1, 0), false},
                    EqualColourCase{"ToleranceOneBoundOne", 1, MakePixel(0, 0, 1), true},
                    EqualColourCase{"ToleranceOneBeyondOne", 1, MakePixel(1, 0, 1), false}),
    [](const testing::TestParamInfo<EqualColourCase>& info) { return info.param.name; });

TEST(EqualColours, PixelsWithoutARegionAreNotMerged) {
    // Regression: region 0 has an all-zero record (black); merging it would
    // stretch the box of a dark region to the picture's corner.
    Arbeit a(Bild(6, 6, kSchwarz), 10, 0);
    a.Regionen([](int x, int y) { return x == 0 && y == 0 ? 0 : (x < 3 ? 1 : 2); }, 2);
    a.work->VerschmelzeRegionenMitGleicherFarbe();
    EXPECT_EQ(a.map.At(0, 0), 0);
    EXPECT_EQ(a.table[1].m_Left, 0);
    EXPECT_EQ(a.table[1].m_Top, 0);
}

// ---- Closing gaps in lines ----

const PIXEL kLinie = MakePixel(0, 0, 0);

struct GapPicture {
    int lineEnd;      // the first line runs from column 2 to this column
    int gapEnd;       // the gap runs up to this column; the second line from there on
    int secondEnd;    // the second line ends at this column
    PIXEL gapColour;  // colour of the gap pixels
    bool crossing;    // the gap column carries a line of the gap colour from row 1 to 9
};

Arbeit LueckenBild(const GapPicture& g) {
    return Arbeit(Bild(22, 12,
                       [&](int x, int y) {
                           if (g.crossing && x == g.lineEnd + 1 && y >= 1 && y <= 9) {
                               return g.gapColour;
                           }
                           if (y != 5 || x < 2 || x > g.secondEnd) {
                               return kWeiss;
                           }
                           return x > g.lineEnd && x <= g.gapEnd ? g.gapColour : kLinie;
                       }),
                  4389, 0);
}

TEST(GapClosing, OnePixelSpeckInTheGapIsTakenIntoTheLine) {
    Arbeit a = LueckenBild({9, 10, 18, MakePixel(128, 128, 128), false});
    a.Regionen();
    a.work->SchliesseLueckenInLinien();
    EXPECT_EQ(a.map.At(10, 5), a.map.At(2, 5));
    EXPECT_EQ(a.map.At(18, 5), a.map.At(2, 5));
    EXPECT_EQ(PixelAt(*a.output, 10, 5), kLinie);
    a.PruefeFarben();
}

TEST(GapClosing, GapOfTwoPixelsStaysOpen) {
    Arbeit a = LueckenBild({9, 11, 18, MakePixel(128, 128, 128), false});
    a.Regionen();
    a.work->SchliesseLueckenInLinien();
    EXPECT_NE(a.map.At(12, 5), a.map.At(2, 5));
}

TEST(GapClosing, CrossingLineBlocksTheJoin) {
    Arbeit a = LueckenBild({9, 10, 18, MakePixel(255, 0, 0), true});
    a.Regionen();
    const int32_t crossing = a.map.At(10, 5);
    a.work->SchliesseLueckenInLinien();
    EXPECT_EQ(a.map.At(10, 5), crossing);
    EXPECT_NE(a.map.At(11, 5), a.map.At(2, 5));
}

TEST(GapClosing, ClosingAGapAcrossThePictureSplitsTheBackground) {
    // The line runs from border to border; its gap pixel is the only bridge
    // between the background above and below, which fall apart when it closes.
    Arbeit a(Bild(22, 12, [](int x, int y) { return y == 5 && x != 10 ? kLinie : kWeiss; }), 4389,
             0);
    a.Regionen();
    const int32_t background = a.map.At(0, 0);
    ASSERT_EQ(a.map.At(0, 11), background);
    a.work->SchliesseLueckenInLinien();
    EXPECT_EQ(a.map.At(10, 5), a.map.At(0, 5));
    const int32_t above = a.map.At(0, 0);
    const int32_t below = a.map.At(0, 11);
    EXPECT_NE(above, below);
    EXPECT_EQ(Zaehle(a.map, above) + Zaehle(a.map, below), 22 * 11);
    EXPECT_EQ(a.table[above].m_PixelCount, Zaehle(a.map, above));
    EXPECT_EQ(a.table[below].m_PixelCount, Zaehle(a.map, below));
    EXPECT_EQ(a.table[below].m_Colour, kWeiss);
    a.PruefeFarben();
}

// A white gap in a black line across a 22 x 12 background closes; the
// background falls apart exactly when the line runs from border to border.
struct SplitCase {
    const char* name;
    int row;   // the line's row; its gap is column 10
    int from;  // the line's first and last column
    int to;
    bool falls;  // whether the background above and below become two regions
};

class BackgroundSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(BackgroundSplit, PartsKeepTheirPixelsCountsAndBoxes) {
    const SplitCase& c = GetParam();
    Arbeit a(Bild(22, 12,
                  [&](int x, int y) {
                      return y == c.row && x >= c.from && x <= c.to && x != 10 ? kLinie : kWeiss;
                  }),
             4389, 0);
    a.Regionen();
    const int32_t background = a.map.At(0, 0);
    ASSERT_EQ(a.map.At(21, 11), background);
    a.work->SchliesseLueckenInLinien();
    ASSERT_EQ(a.map.At(10, c.row), a.map.At(c.from, c.row));
    const int32_t above = a.map.At(0, 0);
    const int32_t below = a.map.At(21, 11);
    EXPECT_EQ(above != below, c.falls);
    for (const int32_t part : {above, below}) {
        // Count and box as the map has them.
        int64_t count = 0;
        CPixelBox box;
        box.m_Left = 21;
        box.m_Right = 0;
        box.m_Top = 11;
        box.m_Bottom = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 22; ++x) {
                if (a.map.At(x, y) == part) {
                    ++count;
                    box.m_Left = std::min(box.m_Left, x);
                    box.m_Right = std::max(box.m_Right, x);
                    box.m_Top = std::min(box.m_Top, y);
                    box.m_Bottom = std::max(box.m_Bottom, y);
                }
            }
        }
        const DI_REGION& record = a.table[part];
        EXPECT_EQ(record.m_PixelCount, count) << part;
        EXPECT_EQ(record.m_Colour, kWeiss) << part;
        if (part == std::max(above, below) && c.falls) {
            // The part split off is a new region: its box is exactly its own.
            EXPECT_EQ(record.m_Left, box.m_Left);
            EXPECT_EQ(record.m_Right, box.m_Right);
            EXPECT_EQ(record.m_Top, box.m_Top);
            EXPECT_EQ(record.m_Bottom, box.m_Bottom);
        }
    }
    const int64_t line = c.to - c.from + 1;
    EXPECT_EQ(Zaehle(a.map, above) + (c.falls ? Zaehle(a.map, below) : 0), 22 * 12 - line);
    a.PruefeFarben();
}

INSTANTIATE_TEST_SUITE_P(GapClosing, BackgroundSplit,
                         testing::Values(SplitCase{"BorderToBorderMiddle", 5, 0, 21, true},
                                         SplitCase{"BorderToBorderHigh", 2, 0, 21, true},
                                         SplitCase{"BorderToBorderLow", 9, 0, 21, true},
                                         SplitCase{"FromTheLeftBorderOnly", 5, 0, 18, false},
                                         SplitCase{"FromTheRightBorderOnly", 6, 2, 21, false},
                                         SplitCase{"NeitherBorder", 3, 2, 18, false}),
                         [](const testing::TestParamInfo<SplitCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(GapClosing, LinesOfFourPointsAreNeitherJoinedNorExtended) {
    Arbeit a = LueckenBild({5, 6, 10, MakePixel(128, 128, 128), false});
    a.Regionen();
    const CRegionMap before = a.map;
    CRgbaImagePtr painted = Bild(22, 12);
    CopyImage(*a.output, *painted);
    a.work->SchliesseLueckenInLinien();
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 22; ++x) {
            EXPECT_EQ(a.map.At(x, y), before.At(x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(GleicheBytes(*a.output, *painted));
}

}  // namespace
