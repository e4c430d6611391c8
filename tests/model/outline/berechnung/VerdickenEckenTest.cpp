// The corner matching of the thickening on the square 0..100 run
// counter-clockwise (y up, area on the left: orientation -1).

#include <gtest/gtest.h>

#include <memory>

#include "geometry/Spline.h"
#include "model/outline/OutlineObjectTestHilfen.h"
#include "model/outline/berechnung/VerdickenEcken.h"

using namespace outline_test;

namespace {

constexpr int16_t kLinks = -1;

}  // namespace

TEST(VerdickenEcken, RatiosWithinTheirSpread) {
    struct Fall {
        double neu;
        double alt;
        bool ok;
    } faelle[] = {{2.0, 1.0, true},  {2.6, 1.0, false}, {0.41, 1.0, true}, {0.39, 1.0, false},
                  {4.7, 4.0, true},  {5.0, 4.0, false}, {0.3, 4.0, false}, {0.22, 0.25, true},
                  {0.0, 1.0, false}, {1.0, 0.0, false}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(IsVerhaeltnisVertraeglich(f.neu, f.alt), f.ok) << f.neu << " " << f.alt;
    }
}

TEST(VerdickenEcken, CornerAngleOnEitherSide) {
    // Node 0 of the square: in along (0, -1), out along (1, 0). Its inside
    // is the first quadrant for the area on the left.
    const CFloatVect ein(0, -1);
    const CFloatVect aus(1, 0);
    struct Fall {
        CFloatVect v;
        int16_t r;
        bool eck;
        bool gespiegelt;
    } faelle[] = {{{1, 1}, kLinks, true, false},
                  {{-1, -1}, kLinks, false, true},
                  {{1, 1}, 1, false, true},
                  {{-1, -1}, 1, true, false},
                  {{1, 1}, 0, false, false}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(IsInEckwinkel(f.v, ein, aus, f.r), f.eck) << f.v.x << " " << f.r;
        EXPECT_EQ(IsInEckwinkelGespiegelt(f.v, ein, aus, f.r), f.gespiegelt) << f.v.x << " " << f.r;
    }
}

TEST(VerdickenEcken, NearestCornerForwardOrBackward) {
    std::unique_ptr<CSFloatVectArray> quadrat(Quadrat(0, 0, 100));
    const CSpline s = GeschlossenerSpline(*quadrat);
    struct Fall {
        const char* name;
        CFloatVect v;
        CSplinePos p;
        bool gerade;
        int16_t ecke;
    } faelle[] = {
        {"only node 0 faces (1, 1)", {1, 1}, CSplinePos(50, 1), true, 0},
        {"node 1 just behind", {-1, 1}, CSplinePos(10, 1), true, 1},
        {"node 1 just ahead", {-1, 1}, CSplinePos(95, 0), true, 1},
        {"mirrored: a tie goes backward", {1, 1}, CSplinePos(50, 1), false, 1},
    };
    for (const Fall& f : faelle) {
        int16_t ecke = -7;
        EXPECT_TRUE(FindeNaechsteEcke(s, f.p, f.gerade, f.v, kLinks, ecke)) << f.name;
        EXPECT_EQ(ecke, f.ecke) << f.name;
    }
    int16_t ecke = 5;
    EXPECT_FALSE(FindeNaechsteEcke(s, CSplinePos(50, 1), true, {1, 1}, 0, ecke));
    EXPECT_EQ(ecke, -1);
}

TEST(VerdickenEcken, AGrownSquarePairsEachCornerWithItsOldOne) {
    // The square grown by 10: the bisector from the new corner 0 runs
    // through old corner 0 to old corner 2 and leaves the new square at its
    // corner 2.
    std::unique_ptr<CSFloatVectArray> alt(Quadrat(0, 0, 100));
    std::unique_ptr<CSFloatVectArray> neu(Quadrat(-10, -10, 120));
    CShortArray ecken;
    ecken.Add(0);
    ecken.Add(1);
    std::vector<CEckenPaar> paare;
    FindeEckenPaare(*alt, *neu, 10.0f, kLinks, ecken, paare);
    ASSERT_EQ(paare.size(), 2u);
    EXPECT_EQ(paare[0].alt1, 0);
    EXPECT_EQ(paare[0].alt2, 2);
    EXPECT_EQ(paare[0].neu1, 0);
    EXPECT_EQ(paare[0].neu2, 2);
    EXPECT_EQ(paare[1].alt1, 1);
    EXPECT_EQ(paare[1].alt2, 3);
    EXPECT_EQ(paare[1].neu1, 1);
    EXPECT_EQ(paare[1].neu2, 3);
    // An undecided orientation matches nothing.
    FindeEckenPaare(*alt, *neu, 10.0f, 0, ecken, paare);
    EXPECT_TRUE(paare.empty());
}
