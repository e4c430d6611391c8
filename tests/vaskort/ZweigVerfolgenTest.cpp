// The walk along a centre-line branch and its forks.

#include <gtest/gtest.h>

#include <cmath>

#include "MittelLinienFiguren.h"

using namespace vaskort_test;

namespace {

struct StreifenFall {
    const char* name;
    float breite;
    double schritt;  // the step on the middle of the strip
};

class StreifenVerfolgen : public testing::TestWithParam<StreifenFall> {};

// Both roots are walked through the same checks, so the strip has to give the same spacing
// whichever root a point hangs on. The tolerances scale with the case: at width 60 a point may lie
// 1.2 off the middle and a step may differ by 0.75.
TEST_P(StreifenVerfolgen, WalksTheMiddleLineInStepsOfAQuarterWidth) {
    const StreifenFall& fall = GetParam();
    CMittelLinie ml(RechteckRechts(0, 0, 4000, fall.breite));
    ASSERT_TRUE(ml.SucheMittelLinie());
    for (const CMittelLinienZweig* wurzel : {ml.WurzelA(), ml.WurzelB()}) {
        const CSFloatVectArray& p = wurzel->Punkte();
        ASSERT_GT(p.GetSize(), 5);
        // Away from the strip's ends every point lies on the middle line,
        // one step from the last.
        int geprueft = 0;
        for (int i = 1; i < p.GetSize(); ++i) {
            // The window leaves out two widths at each end: 120 to 3880 for width 60, 1200 to 2800
            // for width 600.
            if (float(p.GetAt(i).x) < 2.0 * fall.breite || float(p.GetAt(i).x) > 4000 - 2.0 * fall.breite) {
                continue;
            }
            EXPECT_NEAR(float(p.GetAt(i).y), fall.breite / 2.0, 0.02 * fall.breite) << i;
            // A step counts only when both its points lie in the window, so the one that enters it
            // is not measured.
            if (float(p.GetAt(i - 1).x) >= 2.0 * fall.breite && float(p.GetAt(i - 1).x) <= 4000 - 2.0 * fall.breite) {
                EXPECT_NEAR((p[i] - p[i - 1]).GetLength(), fall.schritt, 0.05 * fall.schritt) << i;
                ++geprueft;
            }
        }
        // Without this count a branch with no point in the window would pass unchecked.
        EXPECT_GT(geprueft, 3);
    }
}

// The step is a quarter of the width, held between 5 and 100: 60 gives 15 and 300 gives 75, but 16
// gives 5 instead of 4, and 600 gives 100 instead of 150.
INSTANTIATE_TEST_SUITE_P(Breiten, StreifenVerfolgen,
                         testing::Values(StreifenFall{"w60", 60.0f, 15.0},
                                         StreifenFall{"w16", 16.0f, 5.0},
                                         StreifenFall{"w300", 300.0f, 75.0},
                                         StreifenFall{"w600", 600.0f, 100.0}),
                         [](const testing::TestParamInfo<StreifenFall>& info) {
                             return std::string(info.param.name);
                         });

TEST(ZweigVerfolgen, NarrowNeckDoesNotEndTheBranch) {
    // A strip 20 wide pinched to 6 at x = 500.
    CMittelLinie ml(Vieleck({{0, 0}, {0, 20}, {480, 20}, {500, 13}, {520, 20}, {1000, 20},
                             {1000, 0}, {520, 0}, {500, 7}, {480, 0}}));
    ASSERT_TRUE(ml.SucheMittelLinie());
    // Both extremes start at the wrong end, so a walk that yields no points fails both checks
    // below.
    float links = 1000.0f;
    float rechts = 0.0f;
    for (const CMittelLinienZweig* z : AlleZweige(ml)) {
        for (int i = 0; i < z->Punkte().GetSize(); ++i) {
            links = std::min(links, float(z->Punkte().GetAt(i).x));
            rechts = std::max(rechts, float(z->Punkte().GetAt(i).x));
        }
    }
    EXPECT_LT(links, 100.0f);
    EXPECT_GT(rechts, 900.0f);
}

TEST(ZweigVerfolgen, YForksOnceIntoTwoChildrenStartingAtTheForkPoint) {
    CMittelLinie ml(YFigur());
    ASSERT_TRUE(ml.SucheMittelLinie());
    int gabeln = 0;
    for (const CMittelLinienZweig* z : AlleZweige(ml)) {
        // Forks further than 200 from the origin, where the arms meet, are left out of the count.
        if (z->Kinder().empty() || !z->LetzterPunkt().IsNear(CFloatVect(0, 0), 200.0)) {
            continue;
        }
        ++gabeln;
        // The opening the walk came through gets no child.
        ASSERT_EQ(z->Kinder().size(), 2u);
        bool linkerArm = false;
        bool rechterArm = false;
        for (const auto& kind : z->Kinder()) {
            ASSERT_GT(kind->Punkte().GetSize(), 1);
            EXPECT_EQ(kind->Punkte()[0].kind, 2);
            // The fork point is stored twice, as the parent's last point and the child's first.
            EXPECT_TRUE(kind->ErsterPunkt() == z->LetzterPunkt());
            for (int i = 1; i < kind->Punkte().GetSize(); ++i) {
                EXPECT_EQ(kind->Punkte()[i].kind, 0);
            }
            // Each child walks on past the fork it started from into its arm.
            std::vector<CMittelLinienZweig*> pfad;
            kind->GetLaengsterPfad(pfad);
            const CFloatVect ende = pfad.back()->LetzterPunkt();
            // The order of the children does not matter. No end point can satisfy both conditions,
            // so with two children both flags become true only if each took a different arm.
            linkerArm = linkerArm || (ende.x < -400 && ende.y > 400);
            rechterArm = rechterArm || (ende.x > 400 && ende.y > 400);
        }
        EXPECT_TRUE(linkerArm);
        EXPECT_TRUE(rechterArm);
    }
    // This also fails when no fork was found and the checks in the loop never ran.
    EXPECT_EQ(gabeln, 1);
}

TEST(ZweigVerfolgen, PointOutsideTheFrameEndsTheBranch) {
    CMittelLinie ml(RechteckRechts(0, 0, 2000, 100));
    // The branch is built on the curve and frame of ml without a search, and ml must outlive it.
    CMittelLinienZweig zweig(&ml, &ml.Kurve(), ml.Rahmen(), nullptr);
    // The start lies 500 beyond the right end at x 2000, so the walk fails before it stores a
    // point.
    EXPECT_FALSE(zweig.Verfolge(CFloatVect(2500, 50), CFloatVect(25, 0), 25.0, nullptr, nullptr,
                                nullptr));
    EXPECT_EQ(zweig.Punkte().GetSize(), 0);
}

TEST(ZweigVerfolgen, SectorTestIsTheClockwiseSweep) {
    const CFloatVect oben(0, 1);
    const CFloatVect rechts(1, 0);
    EXPECT_TRUE(CMittelLinienZweig::SektorTest(CFloatVect(1, 1), oben, rechts));
    EXPECT_FALSE(CMittelLinienZweig::SektorTest(CFloatVect(-1, 1), oben, rechts));
    // A sweep of more than 180 degrees.
    EXPECT_TRUE(CMittelLinienZweig::SektorTest(CFloatVect(-1, -1), rechts, oben));
}

TEST(ZweigVerfolgen, ArcRisesOnlyWhereTheContourMovesAway) {
    CMittelLinie ml(RechteckRechts(0, 0, 2000, 100));
    CMittelLinienZweig zweig(&ml, &ml.Kurve(), ml.Rahmen(), nullptr);
    // Segment 1 is the top side from (0, 100) to (2000, 100).
    const CSplinePos a(900.0, 1);
    const CSplinePos b(1100.0, 1);
    // The distance from (1000, 50) is about 112 at both ends and falls to 50 between them.
    EXPECT_FALSE(zweig.BogenSteigt(CFloatVect(1000, 50), a, b));
    // From the top side over the right end to the bottom: the arc rises.
    EXPECT_TRUE(zweig.BogenSteigt(CFloatVect(1000, 50), b, CSplinePos(1100.0, 3)));
    EXPECT_TRUE(zweig.GleicheSeite(CFloatVect(1000, 50), a, b, 10.0));
    // These two points are 100 apart, nearer than a and b at 200, yet the contour between them
    // runs round the right end.
    EXPECT_FALSE(zweig.GleicheSeite(CFloatVect(1000, 50), b, CSplinePos(900.0, 3), 10.0));
}

}  // namespace
