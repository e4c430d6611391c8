/*
 * Checks the plane-vector helpers against values worked out by hand. Angles run from the positive
 * x axis towards positive y and stay within one turn; VektorWinkel and WinkelZwischen give
 * radians, WinkelGrad gives degrees and PunkteDrehen takes them. The table-driven tests print the
 * name of the row that fails, since one loop covers several cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/GeoConstants.h"
#include "plenmora/sequins/EbenenVektor.h"

namespace {

using namespace Pailletten;

struct WinkelFall {
    std::string name;
    EbenenVektor v;
    double winkel;
};

// An x part of 0.000009 already counts as zero: the exact angle would be about 9e-6 above three
// quarter turns, far outside the 1e-12 allowed. The zero vector also counts as vertical, pointing
// up.
TEST(EbenenVektor, VektorWinkelCountsNearVerticalAsVertical) {
    const WinkelFall faelle[] = {
        {"down", {0.0, -1.0}, 3.0 * kPiRounded / 2},
        {"zero vector", {0.0, 0.0}, kPiRounded / 2},
        {"minus x", {-1.0, 0.0}, kPiRounded},
        {"fourth quadrant", {1.0, -1.0}, 7.0 * kPiRounded / 4},
        {"plus x", {1.0, 0.0}, 0.0},
        {"almost vertical", {0.000009, -1.0}, 3.0 * kPiRounded / 2},
        {"second quadrant", {-1.0, 1.0}, 3.0 * kPiRounded / 4},
    };
    for (const WinkelFall& f : faelle) {
        EXPECT_NEAR(VektorWinkel(f.v), f.winkel, 1e-12) << f.name;
    }
}

TEST(EbenenVektor, WinkelZwischenTurnsFromXTowardsY) {
    EXPECT_NEAR(WinkelZwischen({1, 0}, {0, -1}), 3.0 * kPiRounded / 2, 1e-12);
    EXPECT_NEAR(WinkelZwischen({0, -1}, {1, 0}), kPiRounded / 2, 1e-12);
    EXPECT_NEAR(WinkelGrad(-kPiRounded / 2), 270.0, 1e-9);
    // 5 pi is 900 degrees, so two whole turns have to come off to leave 180.
    EXPECT_NEAR(WinkelGrad(5.0 * kPiRounded), 180.0, 1e-9);
}

TEST(EbenenVektor, NormaleIsTheTurnedUnitVectorAboveTheTolerance) {
    const EbenenVektor klein = Normale({0.0, 0.000001});
    EXPECT_EQ(klein.x, 0.0);
    EXPECT_EQ(klein.y, 0.0);
    const EbenenVektor n = Normale({2.0, 0.0});
    EXPECT_DOUBLE_EQ(n.x, 0.0);
    EXPECT_DOUBLE_EQ(n.y, 1.0);
    const EbenenVektor null = VektorNorm({0.0, 0.0});
    EXPECT_EQ(null.x, 0.0);
    EXPECT_EQ(null.y, 0.0);
    const EbenenVektor m = Mittelpunkt({2, 4}, {4, 8});
    EXPECT_DOUBLE_EQ(m.x, 3.0);
    EXPECT_DOUBLE_EQ(m.y, 6.0);
}

struct DrehFall {
    std::string name;
    double grad;
    int32_t ergebnis;
    EbenenVektor punkt;
};

// One turn at most is added or removed: -90 becomes 270 and 400 becomes 40, but 800 is still 440
// and -400 still -40. Those return 0 and leave the point where it was.
TEST(EbenenVektor, PunkteDrehenBringsTheAngleIntoRangeOnce) {
    const double cos40 = std::cos(40.0 * kPiRounded / 180.0);
    const double sin40 = std::sin(40.0 * kPiRounded / 180.0);
    const DrehFall faelle[] = {
        {"minus 90", -90.0, 1, {0.0, -1.0}},
        {"400 is 40", 400.0, 1, {cos40, sin40}},
        {"800 is refused", 800.0, 0, {1.0, 0.0}},
        {"-400 is refused", -400.0, 0, {1.0, 0.0}},
    };
    for (const DrehFall& f : faelle) {
        EbenenVektor p{1.0, 0.0};
        EXPECT_EQ(PunkteDrehen(&p, 1, {0.0, 0.0}, f.grad), f.ergebnis) << f.name;
        EXPECT_NEAR(p.x, f.punkt.x, 1e-9) << f.name;
        EXPECT_NEAR(p.y, f.punkt.y, 1e-9) << f.name;
    }
    EbenenVektor um{12.0, 5.0};
    // The offset (2, 0) from the centre turns into (0, 2), which gives (10, 7).
    PunkteDrehen(&um, 1, {10.0, 5.0}, 90.0);
    EXPECT_NEAR(um.x, 10.0, 1e-9);
    EXPECT_NEAR(um.y, 7.0, 1e-9);
}

}  // namespace
