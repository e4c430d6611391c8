/*
 * Runs DI_ProcessBitmap on small generated pictures and checks its progress reports, its null
 * results, the reduced picture and the region picture it returns, and the trace lines it writes.
 * Most tests call it through Reduziere, which takes ownership of both pictures. The callback
 * Protokoll works with two globals that keep their values between tests, so a test using it sets
 * both first. The last suite runs region making, post-processing and the hand-out of leftover
 * pixels itself, in that order, because it needs the region map and table that DI_ProcessBitmap
 * does not return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Trace.h"
#include "vuzevedur/postprocess/RegionWork.h"
#include "vuzevedur/regions/RegionFill.h"
#include "vuzevedur/regions/RegionOutput.h"
#include "vuzevedur/support/TestPictures.h"

using namespace vuz_test;

namespace {

constexpr int kToleranz = 4389;       // the program's default "Toleranz" 150
constexpr float kSaeubern = 0.0006f;  // the program's default "Saeubern" 60

std::vector<float> g_Reported;
// A negative value refuses nothing, since it is far from each fraction reported.
float g_RefuseAt = -1.0f;

bool Protokoll(float fraction) {
    g_Reported.push_back(fraction);
    // Compared with a margin, because a fraction may carry rounding errors. The margin is far
    // smaller than the gap between neighbouring points, such as 0.02 and 0.03, so just one point
    // is refused.
    return std::abs(fraction - g_RefuseAt) > 1e-6f;
}

// The opposite of Protokoll with 0.6: agrees at that one point and refuses everywhere else.
bool NeinAusserBeiSechzig(float fraction) {
    return std::abs(fraction - 0.6f) < 1e-6f;
}

struct Reduced {
    CRgbaImagePtr result;
    CRgbaImagePtr borders;
};

Reduced Reduziere(const DI_IMAGE_VUQ_RGBA& source, VuzevedurProgress progress, bool keepDark,
                  bool undither, int tolerance = kToleranz, float fraction = kSaeubern) {
    // Starts as null, so that a call that hands out no region picture leaves an empty owner in the
    // result.
    DI_IMAGE_VUQ_RGBA* borders = nullptr;
    CRgbaImagePtr result(
        DI_ProcessBitmap(&source, &borders, progress, keepDark, undither, tolerance, fraction));
    // The owner for the region picture can be made only now, after the call has written the
    // pointer.
    return {std::move(result), CRgbaImagePtr(borders)};
}

struct ProgressCase {
    const char* name;
    bool keepDark;
    bool undither;
    // The fractions in the order of the calls, with none missing or extra.
    std::vector<float> expected;
};

class ProcessBitmapProgress : public testing::TestWithParam<ProgressCase> {};

TEST_P(ProcessBitmapProgress, ReportsItsFixedPointsInOrder) {
    g_Reported.clear();
    g_RefuseAt = -1.0f;
    CRgbaImagePtr source = Motiv(40, 30, 7);
    Reduced r = Reduziere(*source, Protokoll, GetParam().keepDark, GetParam().undither);
    ASSERT_TRUE(r.result);
    const std::vector<float>& expected = GetParam().expected;
    // Ends the test on a different count, since the loop indexes both vectors with one index.
    ASSERT_EQ(g_Reported.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(g_Reported[i], expected[i], 1e-5) << i;
    }
}

// With both flags on, three more points appear, 0.05, 0.06 and 0.07, making 14 instead of 11; the
// others are the same. The cases switch both flags together and so do not show which flag adds
// which point.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProcessBitmapProgress,
    testing::Values(ProgressCase{"BothFlagsOff",
                                 false,
                                 false,
                                 {0.02f, 0.03f, 0.04f, 0.2f, 0.4f, 0.5f, 0.6f, 0.752f, 0.79f,
                                  0.828f, 0.98f}},
                    ProgressCase{"KeepDarkLines",
                                 true,
                                 true,
                                 {0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.2f, 0.4f, 0.5f, 0.6f,
                                  0.752f, 0.79f, 0.828f, 0.98f}}),
    [](const testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

TEST(ProcessBitmap, RefusalAwayFromSixTenthsChangesNothing) {
    CRgbaImagePtr source = Motiv(40, 30, 11);
    Reduced plain = Reduziere(*source, nullptr, true, true);
    // This callback answers false at every point but 0.6, and the bytes must still equal those of
    // the run without a callback.
    Reduced refused = Reduziere(*source, NeinAusserBeiSechzig, true, true);
    ASSERT_TRUE(plain.result && refused.result);
    EXPECT_TRUE(GleicheBytes(*plain.result, *refused.result));
    EXPECT_TRUE(GleicheBytes(*plain.borders, *refused.borders));
}

TEST(ProcessBitmap, RefusalAtSixTenthsGivesNullAndNoRegionPicture) {
    g_Reported.clear();
    g_RefuseAt = 0.6f;
    CRgbaImagePtr source = Motiv(20, 20, 3);
    DI_IMAGE_VUQ_RGBA untouched{};
    // Points to a local picture as a marker: the refused call must leave the pointer as it is. It
    // must not go into a CRgbaImagePtr, which would try to free an object on the stack.
    DI_IMAGE_VUQ_RGBA* borders = &untouched;
    EXPECT_EQ(
        DI_ProcessBitmap(source.get(), &borders, Protokoll, false, false, kToleranz, kSaeubern),
        nullptr);
    EXPECT_EQ(borders, &untouched);
    // The refusal ends the work at once, with no later report.
    EXPECT_NEAR(g_Reported.back(), 0.6f, 1e-6);
}

TEST(ProcessBitmap, UniformPictureGivesItsColourAndAFramedRegionPicture) {
    const PIXEL colour = MakePixel(12, 200, 99);
    CRgbaImagePtr source = Bild(9, 7, colour);
    Reduced r = Reduziere(*source, nullptr, true, true);
    ASSERT_TRUE(r.result && r.borders);
    EXPECT_TRUE(GleicheBytes(*r.result, *source));
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            // The outermost pixels are black although no second region exists: 28 of the 63 pixels
            // form the frame, the inner 7 x 5 are white.
            const bool frame = x == 0 || y == 0 || x == 8 || y == 6;
            EXPECT_EQ(PixelAt(*r.borders, x, y), frame ? kSchwarz : kWeiss);
        }
    }
}

TEST(ProcessBitmap, SourceStaysUnchangedAndRepeatedCallsGiveIdenticalBytes) {
    CRgbaImagePtr source = Motiv(64, 48, 5);
    // Taken before the first call, so that a change to the source would show.
    CRgbaImagePtr copy = Bild(64, 48);
    CopyImage(*source, *copy);
    Reduced first = Reduziere(*source, nullptr, true, true);
    // State left behind by the first call would make this result differ.
    Reduced second = Reduziere(*source, nullptr, true, true);
    ASSERT_TRUE(first.result && second.result);
    EXPECT_TRUE(GleicheBytes(*source, *copy));
    EXPECT_TRUE(GleicheBytes(*first.result, *second.result));
    EXPECT_TRUE(GleicheBytes(*first.borders, *second.borders));
}

TEST(ProcessBitmap, NullAndEmptySourcesAreSafe) {
    EXPECT_EQ(DI_ProcessBitmap(nullptr, nullptr, nullptr, true, true, kToleranz, kSaeubern),
              nullptr);
    // A picture of size 0 x 0 is valid input and gives an empty picture, unlike a null source,
    // which gives null.
    CRgbaImagePtr empty = MakeRgbaImage(0, 0);
    Reduced r = Reduziere(*empty, nullptr, true, true);
    ASSERT_TRUE(r.result);
    EXPECT_EQ(r.result->m_Width, 0);
}

TEST(ProcessBitmap, WritesItsTimingTracesWithoutACallback) {
    std::string lines;
    // The sink writes into the local `lines`.
    TraceSink previous = SetTraceSink([&](const char* text) { lines += text; });
    CRgbaImagePtr source = Motiv(20, 20, 1);
    Reduced r = Reduziere(*source, nullptr, false, false);
    // Restored before the assertion, which may leave the test early; otherwise the sink would
    // outlive the string it refers to.
    SetTraceSink(previous);
    ASSERT_TRUE(r.result);
    // The lines for the dithering and thin-line steps are expected even though both flags are off.
    // Their order is not checked.
    for (const char* step :
         {"Nach LinienAntidithering ", "Nach DuenneLinienSuchenUndVerdicken ",
          "Nach Antidithering ", "Nach MakeRegions ", "Nach RegionenAufEinerLinieVerschmelzen ",
          "Nach EntferneZuKleineRegionen ", "Nach VerschmelzeRegionenMitGleicherFarbe ",
          "Nach SchliesseLueckenInLinien "}) {
        EXPECT_NE(lines.find(step), std::string::npos) << step;
    }
    EXPECT_NE(lines.find(" min\n\r"), std::string::npos);
}

struct InvariantCase {
    const char* name;
    uint32_t seed;
    int tolerance;
    float fraction;
};

class RegionColours : public testing::TestWithParam<InvariantCase> {};

// After the post-processing and the hand-out every pixel with a region
// carries that region's colour, and every region of the map has pixels.
TEST_P(RegionColours, EveryPixelCarriesItsRegionsColour) {
    const InvariantCase& c = GetParam();
    CRgbaImagePtr colours = Motiv(60, 45, c.seed);
    CRgbaImagePtr output = Bild(60, 45);
    // The regions are made from `output`, which post-processing then recolours, while `colours`
    // keeps the original pixels for the hand-out.
    CopyImage(*colours, *output);
    CRegionMap map(60, 45);
    CRegionArray table;
    const CArbeitsEinstellungen settings =
        CArbeitsEinstellungen::For(60, 45, c.tolerance, c.fraction);
    CRegionsArbeit work(*colours, *output, map, table, settings);
    // MakeRegions fills the map and gives the number of regions before Run starts, as it is
    // evaluated as an argument.
    work.Run(MakeRegions(*output, map, c.tolerance), nullptr, 0.0f, 1.0f);
    VerteileRestpixel(map, *colours, *output);
    // Entry 0 stands for pixels without a region and is never counted up.
    std::vector<int64_t> counts(size_t(table.GetSize()), 0);
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 60; ++x) {
            const int32_t k = map.At(x, y);
            ASSERT_GE(k, 0);
            // Checked before the number is used as an index into the table and the counts.
            ASSERT_LT(k, table.GetSize());
            if (k > 0) {
                ASSERT_EQ(PixelAt(*output, x, y), table[k].m_Colour) << x << "," << y;
                ++counts[size_t(k)];
            }
        }
    }
    for (INT_PTR k = 1; k < table.GetSize(); ++k) {
        // Checked both ways: a region with pixels must not be marked empty, and one without pixels
        // must be, as its record can stay in the table.
        EXPECT_EQ(counts[size_t(k)] > 0, !table[k].IsEmpty()) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RegionColours,
                         testing::Values(InvariantCase{"Defaults", 1, kToleranz, kSaeubern},
                                         InvariantCase{"FineTolerance", 2, 300, 0.002f},
                                         InvariantCase{"CoarseCleaning", 3, 8000, 0.01f}),
                         [](const testing::TestParamInfo<InvariantCase>& info) {
                             return info.param.name;
                         });

}  // namespace
