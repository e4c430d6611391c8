// The shape of a tie-off: points relative to the secured end point.

#include <gtest/gtest.h>

#include <vector>

#include "geometry/SFloatVectArray.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace {

struct Punkt {
    double x;
    double y;
};

struct TieOffCase {
    const char* name;
    CFloatVect a;
    CFloatVect b;
    CFloatVect c;
    std::vector<Punkt> expected;
};

class TieOffStitchesTest : public ::testing::TestWithParam<TieOffCase> {};

TEST_P(TieOffStitchesTest, GivesTheShapeRelativeToTheEndPoint) {
    const TieOffCase& tc = GetParam();
    CSFloatVectArray out;
    out.Add(CSFloatVect(99.0, 99.0, 0x0800));  // emptied first
    CDatenBaustein::BuildTieOffStitches(out, tc.a, tc.b, tc.c);
    ASSERT_EQ(out.GetSize(), int(tc.expected.size()));
    for (int i = 0; i < out.GetSize(); ++i) {
        EXPECT_NEAR(float(out[i].x), tc.expected[i].x, 1e-3) << i;
        EXPECT_NEAR(float(out[i].y), tc.expected[i].y, 1e-3) << i;
        EXPECT_EQ(out[i].kind, 0) << i;
    }
}

// a nearly along b with a small sideways difference (0.15, -2.985 after a is
// cut to |b| = 30): the eight-point zigzag back along b.
const CFloatVect kA8 = CFloatVect(30.0, 3.0) * (30.0 / CFloatVect(30.0, 3.0).GetLength());
const CFloatVect kE8 = kA8 - CFloatVect(30.0, 0.0);

INSTANTIATE_TEST_SUITE_P(
    Shapes, TieOffStitchesTest,
    ::testing::Values(
        // A right-angle turn: back along the short part, cut to 10, and forward.
        TieOffCase{"Turn", {0, 30}, {30, 0}, {30, 0}, {{0, 0}, {-10, 0}, {0, 0}}},
        // The same direction (turn 0) also takes the plain tie-off.
        TieOffCase{"Straight", {15, 0}, {30, 0}, {6, 0}, {{0, 0}, {-6, 0}, {0, 0}}},
        // Runs that differ by more than 10 units.
        TieOffCase{"FarApart", {30, 12}, {30, 0}, {12, 0}, {{0, 0}, {-10, 0}, {0, 0}}},
        // Half of a short last run is below 5: one stitch back along it.
        TieOffCase{"Short", {8, 1}, {8, 0}, {8, 0}, {{0, 0}, {-8, 0}, {0, 0}}},
        TieOffCase{"Zigzag",
                   {30, 3},
                   {30, 0},
                   {30, 0},
                   {{0, 0},
                    {kE8.x - 10.0, kE8.y},
                    {kE8.x - 1.0, kE8.y},
                    {-10, 0},
                    {-1, 0},
                    {-1, 0},
                    {0, 0},
                    {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TieOffStitches, SmallSideStepOnAShortPreviousRunIsScaledToAFifthOfIt) {
    // a shorter than 5 x the sideways step: the step becomes 0.2 x |a|.
    CSFloatVectArray out;
    const CFloatVect a(12.0, 2.0);
    const CFloatVect b(14.0, 0.0);
    CDatenBaustein::BuildTieOffStitches(out, a, b, b);
    ASSERT_EQ(out.GetSize(), 8);
    const CFloatVect e = CFloatVect(out[2]) - CFloatVect(-0.7, 0.0);
    EXPECT_NEAR(e.GetLength(), 0.2 * a.GetLength(), 1e-3);
    EXPECT_NEAR(float(out[3].x), -7.0, 1e-4);
}

}  // namespace
