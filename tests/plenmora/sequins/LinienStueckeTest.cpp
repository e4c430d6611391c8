/*
 * Checks how a list of points becomes cubic pieces, and how positions on those pieces are read,
 * moved and measured. Most tests build a LinienPfad with Linie, run Berechnen once and only then
 * read coefficients, piece lengths or points; flags that steer the calculation are set between
 * these two calls. A position is a piece index with a parameter t that runs from 0 to that piece's
 * stueckLaenge. Path lengths are in scaled units, while PfadPunkt answers in the units of the
 * input points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SequinFixtures.h"
#include "plenmora/sequins/LinienStuecke.h"

namespace {

using namespace Pailletten;
using sequin_test::Abstand;
using sequin_test::Linie;

// The unit direction of piece s at t.
EbenenVektor Richtung(const LinienPfad& pfad, int s, double t) {
    // Normalising drops the tangent's length, so neighbouring pieces are compared by direction
    // alone.
    return VektorNorm(PfadTangente(pfad, int16_t(s), t));
}

TEST(LinienStuecke, CollinearCurvePointsGiveStraightPieces) {
    const auto pfad = Linie({{0, 0, 0}, {30, 40, 0}, {60, 80, 2}});
    sequin_test::Berechnen(*pfad);
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(pfad->koeffX[s][2], 0.0, 1e-12) << s;
        EXPECT_NEAR(pfad->koeffX[s][3], 0.0, 1e-12) << s;
        EXPECT_NEAR(pfad->koeffY[s][2], 0.0, 1e-12) << s;
        EXPECT_NEAR(pfad->koeffY[s][3], 0.0, 1e-12) << s;
    }
}

// The parameter advances by chord length, so the linear coefficients are the chord's direction:
// (30, 40) is 50 long, which gives 30 / 50 = 0.6 and 40 / 50 = 0.8 whatever skala is. The bend
// terms must be exactly zero here, while the curve case above allows for rounding.
TEST(LinienStuecke, StraightRunHasTheUnitDirection) {
    const auto pfad = Linie({{0, 0, 1}, {30, 40, 1}, {60, 80, 2}});
    sequin_test::Berechnen(*pfad);
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(pfad->koeffX[s][1], 0.6, 1e-12) << s;
        EXPECT_NEAR(pfad->koeffY[s][1], 0.8, 1e-12) << s;
        EXPECT_EQ(pfad->koeffX[s][2], 0.0);
        EXPECT_EQ(pfad->koeffY[s][3], 0.0);
    }
}

TEST(LinienStuecke, CurveAfterAStraightPieceKeepsItsDirection) {
    // 0 (straight corner) - 1 - 2 - 3 (end corner): the curve run 1..3 starts
    // in the direction of piece 0; its end is held to the chord of piece 2.
    const auto pfad = Linie({{0, 0, 3}, {100, 0, 0}, {150, 50, 0}, {150, 120, 2}});
    sequin_test::Berechnen(*pfad);
    const EbenenVektor anfang = Richtung(*pfad, 1, 0.0);
    EXPECT_NEAR(anfang.x, 1.0, 1e-9);
    EXPECT_NEAR(anfang.y, 0.0, 1e-9);
    // Held end: M(u-1) + 2 M(u) = 0, so the end is not natural (c2 of the
    // last piece's end is not zero).
    const Koeffizienten& c = pfad->koeffY[2];
    // The second derivative at the piece's end is 2 * c2 + 6 * c3 * l. Y is the telling axis
    // because the chord of piece 2 runs from (150, 50) to (150, 120).
    const double l = pfad->stueckLaenge[2];
    EXPECT_GT(std::fabs(2 * c[2] + 6 * c[3] * l), 1e-6);
    // Both ends of every piece pass through the points.
    for (int s = 0; s < 3; ++s) {
        EXPECT_LT(Abstand(PfadPunkt(*pfad, int16_t(s), 0.0), pfad->Punkt(s)), 1e-9);
        EXPECT_LT(Abstand(PfadPunkt(*pfad, int16_t(s), pfad->stueckLaenge[s]), pfad->Punkt(s + 1)),
                  1e-9);
    }
}

TEST(LinienStuecke, PeriodicCircleHasOneTangentAtTheJoint) {
    std::vector<sequin_test::ArtPunkt> punkte;
    for (int i = 0; i < 12; ++i) {
        const double w = 2 * kPi * i / 12;
        punkte.push_back({100 + 50 * std::cos(w), 100 + 50 * std::sin(w), i == 0 ? 2 : 0});
    }
    // The closing point copies point 0 instead of using sin(2 * pi), which is not exactly 0 in
    // floating point, so the ring closes bit for bit. Thirteen points give the pieces 0 to 11.
    punkte.push_back({punkte[0].x, punkte[0].y, 4});
    const auto pfad = Linie(punkte);
    // Both flags must be set before Berechnen, which solves the pieces.
    pfad->konturGeschlossen[1] = 1;
    pfad->periodisch[1] = 1;
    sequin_test::Berechnen(*pfad);
    const EbenenVektor ende = Richtung(*pfad, 11, pfad->stueckLaenge[11]);
    const EbenenVektor anfang = Richtung(*pfad, 0, 0.0);
    EXPECT_NEAR(ende.x, anfang.x, 1e-9);
    EXPECT_NEAR(ende.y, anfang.y, 1e-9);
    EXPECT_NEAR(anfang.x, 0.0, 1e-3);  // the circle's own tangent at angle 0
    EXPECT_NEAR(anfang.y, 1.0, 1e-3);
    // Every joint is smooth and every piece stays near the circle.
    for (int s = 0; s < 12; ++s) {
        const EbenenVektor a = Richtung(*pfad, s, pfad->stueckLaenge[s]);
        // The modulo pairs the end of piece 11 with the start of piece 0, so the joint is held to
        // the same tolerance as the inner points.
        const EbenenVektor b = Richtung(*pfad, (s + 1) % 12, 0.0);
        EXPECT_NEAR(a.x, b.x, 1e-9) << s;
        EXPECT_NEAR(a.y, b.y, 1e-9) << s;
        const EbenenVektor mitte = PfadPunkt(*pfad, int16_t(s), pfad->stueckLaenge[s] / 2);
        // A straight piece would fail here: the middle of a 30 degree chord lies at 50 * cos(15°)
        // = 48.30 from the centre, 1.70 short.
        EXPECT_NEAR(Abstand(mitte, {100, 100}), 50.0, 0.05) << s;
    }
}

TEST(LinienStuecke, PointAtTheLastIndexIsTheStoredPoint) {
    const auto pfad = Linie({{0, 0, 2}, {10, 7, 0}, {20, 3, 2}});
    sequin_test::Berechnen(*pfad);
    // Three points have only the pieces 0 and 1, so index 2 names the last point itself. The t of
    // 123.0 must have no effect, hence the exact comparisons.
    const EbenenVektor p = PfadPunkt(*pfad, 2, 123.0);
    EXPECT_EQ(p.x, 20.0);
    EXPECT_EQ(p.y, 3.0);
}

// Leaving a piece forwards subtracts its own length, leaving it backwards adds the length of the
// previous one: piece 1 at -0.25 * l0 becomes piece 0 at 0.75 * l0. With no further piece on that
// side, t stays outside the range, so callers can still get a negative t on piece 0 or one beyond
// the end of the last piece.
TEST(LinienStuecke, PositionNormierenCarriesOverPieceEnds) {
    const auto pfad = Linie({{0, 0, 1}, {100, 0, 1}, {250, 0, 1}, {300, 0, 2}});
    sequin_test::Berechnen(*pfad);
    const double l0 = pfad->stueckLaenge[0];
    struct Fall {
        std::string name;
        int16_t stueck;
        double t;
        int16_t zielStueck;
        double zielT;
    };
    const Fall faelle[] = {
        {"one and a half pieces", 0, 1.5 * l0, 1, 0.5 * l0},
        {"surplus stays on the last piece", 1, pfad->stueckLaenge[1] + 3.0 * pfad->stueckLaenge[2],
         2, 3.0 * pfad->stueckLaenge[2]},
        {"back to the previous piece", 1, -0.25 * l0, 0, 0.75 * l0},
        {"negative on piece 0 stays", 0, -1.0, 0, -1.0},
        {"inside stays", 1, 0.5, 1, 0.5},
    };
    for (const Fall& f : faelle) {
        int16_t stueck = f.stueck;
        double t = f.t;
        PositionNormieren(*pfad, stueck, t);
        EXPECT_EQ(stueck, f.zielStueck) << f.name;
        EXPECT_NEAR(t, f.zielT, 1e-12) << f.name;
    }
}

// x(t) = t with y = 0 has speed 1, so the length equals the parameter range. A count of 0 must
// still give a usable result. With 3 intervals over 0 to 9 each is 3 wide and only two are summed,
// giving 6, so a full length needs an even count.
TEST(LinienStuecke, ArcLengths) {
    const Koeffizienten x{0, 1, 0, 0};
    const Koeffizienten y{0, 0, 0, 0};
    EXPECT_NEAR(StueckBogenlaenge(x, y, 0.0, 10.0, 2), 10.0, 1e-12);
    EXPECT_NEAR(StueckBogenlaenge(x, y, 0.0, 10.0, 0), 10.0, 1e-12);
    // An odd count drops its last interval.
    EXPECT_NEAR(StueckBogenlaenge(x, y, 0.0, 9.0, 3), 6.0, 1e-12);

    const auto pfad = Linie({{0, 0, 2}, {100, 60, 0}, {200, 0, 0}, {300, 60, 2}});
    sequin_test::Berechnen(*pfad);
    const double vor = PfadBogenlaenge(*pfad, 0, 0.2, 2, 1.0, 20);
    const double zurueck = PfadBogenlaenge(*pfad, 2, 1.0, 0, 0.2, 20);
    EXPECT_GT(vor, 0.0);
    // The length is signed: swapping start and end only flips the sign.
    EXPECT_DOUBLE_EQ(zurueck, -vor);
    // In design units the whole curve is at least its chords long.
    const double ganz = PfadBogenlaenge(*pfad, 0, 0.0, 2, pfad->stueckLaenge[2], 40) * pfad->skala;
    // The three chords are equally long, sqrt(100² + 60²) = 116.62 each, so the curve must measure
    // between 349.86 and about 384.84.
    const double sehnen = Abstand({0, 0}, {100, 60}) * 3;
    EXPECT_GE(ganz, sehnen - 1e-6);
    EXPECT_LT(ganz, sehnen * 1.1);
}

// Point 1 ends the first subpath, so piece 1 is only the gap to point 2 and gets the empty box.
// Box 3 belongs to the last point, where no piece starts.
TEST(LinienStuecke, BoxesOfBreakPiecesAreEmpty) {
    const auto pfad = Linie({{0, 0, 1}, {10, 0, 4}, {20, 5, 1}, {30, 5, 2}});
    sequin_test::Berechnen(*pfad);
    EXPECT_EQ(pfad->teilpfadAnzahl, 2);
    StueckBox boxen[4];
    StueckGrenzenListe(*pfad, 0, 3, 0, boxen);
    EXPECT_NEAR(boxen[0].xMax, 10.0, 1e-9);
    EXPECT_EQ(boxen[1].xMin, kLeereBox.xMin);
    EXPECT_EQ(boxen[1].xMax, kLeereBox.xMax);
    EXPECT_EQ(boxen[3].yMax, kLeereBox.yMax);
    EXPECT_NEAR(boxen[2].yMin, 5.0, 1e-9);
}

// Coefficients are stored in ascending powers, so c at 2 is 1 + 4 + 12 + 32 = 49. Derivatives keep
// four entries and fill up with zeros, and orders above 3 give all zeros. PositionVor compares the
// piece first and t only within the same piece; equal positions are not before each other.
TEST(LinienStuecke, PolynomialHelpers) {
    const Koeffizienten c{1, 2, 3, 4};
    EXPECT_DOUBLE_EQ(PolynomWert(2.0, c), 1 + 4 + 12 + 32);
    EXPECT_EQ(PolynomAbleiten(c, 1), (Koeffizienten{2, 6, 12, 0}));
    EXPECT_EQ(PolynomAbleiten(c, 3), (Koeffizienten{24, 0, 0, 0}));
    EXPECT_EQ(PolynomAbleiten(c, 9), (Koeffizienten{0, 0, 0, 0}));
    EXPECT_TRUE(PositionVor(1, 5.0, 2, 0.0));
    EXPECT_TRUE(PositionVor(2, 0.5, 2, 0.6));
    EXPECT_FALSE(PositionVor(2, 0.6, 2, 0.6));
}

}  // namespace
