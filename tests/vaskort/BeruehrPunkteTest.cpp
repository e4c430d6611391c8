// Touch points of the inscribed circle and the centring between them.

#include <gtest/gtest.h>

#include "MittelLinienFiguren.h"

using namespace vaskort_test;

namespace {

// A centre-line object whose corner marks are set (by a search) and a root
// branch that asks the contour.
struct Beruehrung {
    CMittelLinie ml;
    explicit Beruehrung(const CSFloatVectArray& kontur) : ml(kontur) { ml.SucheMittelLinie(); }
    const CMittelLinienZweig& Zweig() const { return *ml.WurzelA(); }
    CFloatVect Punkt(const CSplinePos& pos) const { return ml.Kurve().GetPoint(pos.t, pos.segment); }
};

TEST(BeruehrPunkte, PointOnTheAxisOfAStripTouchesBothSidesAtHalfTheWidth) {
    Beruehrung b(RechteckRechts(0, 0, 2000, 100));
    CSplinePos p1;
    CSplinePos p2;
    int16_t k = -1;
    const int16_t n = b.Zweig().BeruehrPunkte(CFloatVect(1000, 50), p1, p2, &k, 10.0);
    EXPECT_GE(n, 2);
    EXPECT_EQ(k, 2);
    EXPECT_NEAR((b.Punkt(p1) - CFloatVect(1000, 50)).GetLength(), 50.0, 0.5);
    EXPECT_NEAR((b.Punkt(p2) - CFloatVect(1000, 50)).GetLength(), 50.0, 0.5);
    EXPECT_NEAR(b.Punkt(p1).y + b.Punkt(p2).y, 100.0, 0.5);  // one on each side
    CSPArray alle;
    EXPECT_NEAR(b.Zweig().AlleBeruehrPunkte(CFloatVect(1000, 50), alle), 50.0, 0.5);
    EXPECT_EQ(alle.GetSize(), 2);
}

TEST(BeruehrPunkte, CentreOfACircleIsAFork) {
    Beruehrung b(Kreis(0, 0, 300, 36, true));
    CSplinePos p1;
    CSplinePos p2;
    int16_t k = 0;
    b.Zweig().BeruehrPunkte(CFloatVect(0, 0), p1, p2, &k, 10.0);
    EXPECT_GE(k, 3);
    CSPArray alle;
    EXPECT_NEAR(b.Zweig().AlleBeruehrPunkte(CFloatVect(0, 0), alle), 300.0, 3.0);
    EXPECT_GE(alle.GetSize(), 3);
}

TEST(BeruehrPunkte, ReflexCornerCountsInsideItsNormalCone) {
    // An L whose concave corner (400, 400) is nearer to (300, 300) than any side.
    Beruehrung b(Vieleck({{0, 0}, {0, 1000}, {400, 1000}, {400, 400}, {1000, 400}, {1000, 0}}));
    CSplinePos p1;
    CSplinePos p2;
    b.Zweig().BeruehrPunkte(CFloatVect(300, 300), p1, p2, nullptr, 10.0);
    EXPECT_TRUE(b.Punkt(p1).IsNear(CFloatVect(400, 400), 0.01));
    EXPECT_EQ(p1.t, 0.0);
    // Outside the cone the corner is no candidate.
    CSPArray kandidaten;
    b.Zweig().SucheFusspunkte(CFloatVect(300, 500), kandidaten);
    for (int i = 0; i < kandidaten.GetSize(); ++i) {
        EXPECT_FALSE(b.Punkt(kandidaten.GetAt(i)).IsNear(CFloatVect(400, 400), 1.0));
    }
}

TEST(BeruehrPunkte, FootBehindAnotherPartOfTheContourIsHidden) {
    // A C open to the right; from the lower arm the top edge lies behind the
    // upper arm.
    Beruehrung b(Vieleck({{0, 0}, {0, 1000}, {1000, 1000}, {1000, 700}, {300, 700}, {300, 300},
                          {1000, 300}, {1000, 0}}));
    CSPArray kandidaten;
    b.Zweig().SucheFusspunkte(CFloatVect(600, 150), kandidaten);
    bool unten = false;
    for (int i = 0; i < kandidaten.GetSize(); ++i) {
        const CFloatVect p = b.Punkt(kandidaten.GetAt(i));
        EXPECT_LT(p.y, 999.0);
        EXPECT_FALSE(p.IsNear(CFloatVect(600, 700), 1.0));
        unten = unten || p.IsNear(CFloatVect(600, 0), 1.0);
    }
    EXPECT_TRUE(unten);
}

TEST(BeruehrPunkte, FeetOnNodesAndOnTheClosingPointAppearOnce) {
    // Nodes in the middle of both long sides; the contour starts on one.
    Beruehrung b(FigurRechts(Punkte({{1000, 0}, {0, 0}, {0, 100}, {1000, 100}, {2000, 100},
                                     {2000, 0}, {1000, 0}})));
    CSPArray kandidaten;
    b.Zweig().SucheFusspunkte(CFloatVect(1000, 50), kandidaten);
    // One foot on each long side and one on each end.
    EXPECT_EQ(kandidaten.GetSize(), 4);
    int unten = 0;
    int oben = 0;
    for (int i = 0; i < kandidaten.GetSize(); ++i) {
        unten += b.Punkt(kandidaten.GetAt(i)).IsNear(CFloatVect(1000, 0), 1.0) ? 1 : 0;
        oben += b.Punkt(kandidaten.GetAt(i)).IsNear(CFloatVect(1000, 100), 1.0) ? 1 : 0;
    }
    EXPECT_EQ(unten, 1);
    EXPECT_EQ(oben, 1);
}

TEST(BeruehrPunkte, CentringMovesAPointOntoTheAxisWithinTwoPercent) {
    Beruehrung b(RechteckRechts(0, 0, 2000, 100));
    for (const CFloatVect start : {CFloatVect(1000, 20), CFloatVect(1000, 90), CFloatVect(1000, 50)}) {
        CFloatVect p = start;
        double radius = 0.0;
        CSplinePos p1;
        CSplinePos p2;
        int16_t k = 0;
        const int16_t n = b.Zweig().Zentriere(p, CFloatVect(900, 50), CFloatVect(1, 0), radius, p1,
                                              p2, k, 10.0, 25.0);
        EXPECT_GE(n, 2);
        EXPECT_EQ(k, 2);
        EXPECT_NEAR(p.y, 50.0, 1.0);
        EXPECT_NEAR(radius, 50.0, 1.0);
        const double d1 = (b.Punkt(p1) - p).GetLength();
        const double d2 = (b.Punkt(p2) - p).GetLength();
        EXPECT_NEAR(d1 / d2, 1.0, 0.02);
    }
}

TEST(BeruehrPunkte, CentringFailsBehindTheReferencePoint) {
    Beruehrung b(RechteckRechts(0, 0, 2000, 100));
    CFloatVect p(800, 30);
    double radius = 0.0;
    CSplinePos p1;
    CSplinePos p2;
    int16_t k = 0;
    EXPECT_EQ(b.Zweig().Zentriere(p, CFloatVect(900, 50), CFloatVect(1, 0), radius, p1, p2, k, 10.0,
                                  25.0),
              0);
}

TEST(BeruehrPunkte, StartDirectionRunsAlongTheStrip) {
    Beruehrung b(RechteckRechts(0, 0, 2000, 100));
    CFloatVect d;
    ASSERT_TRUE(b.Zweig().StartRichtung(CFloatVect(1000, 50), d));
    EXPECT_NEAR(std::fabs(d.x), 100.0, 0.5);
    EXPECT_NEAR(d.y, 0.0, 0.5);
    EXPECT_TRUE(b.Zweig().PruefeStart(CFloatVect(1000, 50), d, 25.0, 100.0));
    // At the centre of a circle the middle forks: no start there.
    Beruehrung kreis(Kreis(0, 0, 300, 36, true));
    EXPECT_FALSE(kreis.Zweig().StartRichtung(CFloatVect(0, 0), d));
}

}  // namespace
