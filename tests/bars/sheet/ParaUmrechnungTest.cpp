// The conversions between shown decimals and stored units.
#include <gtest/gtest.h>

#include "bars/sheet/ParaUmrechnung.h"

using namespace parasheet;

// Checks the conversions as pure functions, without a sheet: decimals to whole units and back,
// interlock reals, angles, and texts that hold either a percentage or a length.
TEST(ParaUmrechnungTest, ShownDecimalsMoveTheirPoint) {
    const struct {
        double gezeigt;
        int stellen;
        long erwartet;
    } faelle[] = {
        {0.29, 2, 29}, {0.57, 2, 57}, {1.13, 2, 113}, {0.295, 2, 29}, {-0.29, 2, -29},
        {4.0, 1, 40},  {2.3, 1, 23},  {0.0, 2, 0},    {25.5, 1, 255}, {300.0, 2, 30000},
    };
    // Surplus digits are cut, so 0.295 gives 29, yet 0.29 must not drop to 28 although 0.29 * 100
    // is slightly below 29 in binary.
    for (const auto& f : faelle) {
        EXPECT_EQ(InEinheit(f.gezeigt, f.stellen), f.erwartet) << f.gezeigt;
    }
}

// An untouched density passed through the page used to lose one hundredth
// for 1,849 of the values 0 to 30,000 (29 became 28).
TEST(ParaUmrechnungTest, DensityHundredthsSurviveTheRoundTrip) {
    for (long v = 0; v <= 30000; ++v) {
        ASSERT_EQ(InEinheit(AusEinheit(v, 2), 2), v) << v;
    }
    for (long v = -3000; v <= 3000; ++v) {
        ASSERT_EQ(InEinheit(AusEinheit(v, 1), 1), v) << v;
    }
}

TEST(ParaUmrechnungTest, InterlockRealsComeBackExactly) {
    EXPECT_EQ(InZehntelReal(0.23), 2.3);
    // The comparison is exact on purpose; a result off by the last bit fails.
    for (const double v : {2.3, 0.1, 7.7, 12.34, 0.0, 3.0}) {
        EXPECT_EQ(InZehntelReal(AusZehntelReal(v)), v) << v;
    }
}

TEST(ParaUmrechnungTest, AnglesRoundHalvesAwayFromZero) {
    EXPECT_EQ(InZehntelGradGerundet(12.25), 123);
    EXPECT_EQ(InZehntelGradGerundet(-12.25), -123);
    EXPECT_EQ(InZehntelGradGerundet(12.24), 122);
    EXPECT_EQ(InZehntelGradGerundet(45.0), 450);
}

TEST(ParaUmrechnungTest, PercentOrLengthTexts) {
    // The sign carries the unit: 25% is 25, while 1.5 mm is -15 tenths. Zero is shown as a length.
    EXPECT_EQ(ProzentOderLaengeWert("25%"), 25);
    EXPECT_EQ(ProzentOderLaengeWert("1.5"), -15);
    EXPECT_EQ(ProzentOderLaengeWert("abc"), 0);
    EXPECT_EQ(ProzentOderLaengeText(-15), CString("1.5"));
    EXPECT_EQ(ProzentOderLaengeText(80), CString("80%"));
    EXPECT_EQ(ProzentOderLaengeText(0), CString("0.0"));
}
