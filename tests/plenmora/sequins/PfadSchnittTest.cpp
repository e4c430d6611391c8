/*
 * Finds where a segment crosses one piece of a path, and which point of a path lies nearest to a
 * given point. Both report into a SchnittListe that counts from 1 and gives for each hit the
 * point, the piece and the parameter on that piece. PfadPunkt turns piece and parameter back into
 * a point, which the tests use to make known points and to check results. Underneath,
 * NullstellenSuchen looks for roots of a polynomial within the length of one piece. The path must
 * be computed first, because the searches read its piece lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "SequinFixtures.h"
#include "plenmora/sequins/PfadSchnitt.h"

namespace {

using namespace Pailletten;
using sequin_test::Abstand;
using sequin_test::Linie;

TEST(PfadSchnitt, VerticalLineCrossesADiagonalPieceInItsMiddle) {
    const auto pfad = Linie({{0, 0, 1}, {10, 10, 2}});
    sequin_test::Berechnen(*pfad);
    SchnittListe liste;
    PfadGeradeSchnitt(*pfad, 0, {5, -100}, {5, 100}, liste);
    ASSERT_EQ(liste.anzahl, 1);
    EXPECT_NEAR(liste.punkte[1].x, 5.0, 1e-9);
    EXPECT_NEAR(liste.punkte[1].y, 5.0, 1e-9);
    EXPECT_NEAR(liste.parameter[1], pfad->stueckLaenge[0] / 2, 1e-12);
    EXPECT_EQ(liste.stuecke[1], 0);
}

TEST(PfadSchnitt, NoCrossingOnABreakPieceOrAlongTheLine) {
    const auto pfad = Linie({{0, 0, 1}, {10, 0, 4}, {20, 0, 1}, {30, 0, 2}});
    sequin_test::Berechnen(*pfad);
    SchnittListe liste;
    // Piece 1 starts at the point of kind 4 and is a gap in the line, so the segment through x =
    // 15 crosses nothing.
    PfadGeradeSchnitt(*pfad, 1, {15, -10}, {15, 10}, liste);
    EXPECT_EQ(liste.anzahl, 0);
    // Point 3 is the last one, so no piece starts there; asking for it gives an empty list.
    PfadGeradeSchnitt(*pfad, 3, {35, -10}, {35, 10}, liste);
    EXPECT_EQ(liste.anzahl, 0);
    // A segment lying on the piece shares a whole stretch with it and has no single crossing; the
    // result is none.
    PfadGeradeSchnitt(*pfad, 0, {-5, 0}, {50, 0}, liste);  // along the piece
    EXPECT_EQ(liste.anzahl, 0);
    PfadGeradeSchnitt(*pfad, 0, {-5, 1}, {50, 2}, liste);  // misses it
    EXPECT_EQ(liste.anzahl, 0);
}

TEST(PfadSchnitt, CurvedPieceCrossedByASlantedLine) {
    const auto pfad = Linie({{0, 0, 2}, {50, 40, 0}, {100, 0, 2}});
    sequin_test::Berechnen(*pfad);
    for (int s = 0; s < 2; ++s) {
        const double t = pfad->stueckLaenge[s] * 0.37;
        // A point of the curve is chosen first and the segment laid through it, so the parameter
        // of one crossing is known beforehand.
        const EbenenVektor p = PfadPunkt(*pfad, int16_t(s), t);
        SchnittListe liste;
        PfadGeradeSchnitt(*pfad, int16_t(s), VektorAdd(p, {-3, -7}), VektorAdd(p, {3, 7}), liste);
        // The slanted segment may meet the curve more than once, so the expected parameter is
        // looked for among all hits.
        ASSERT_GE(liste.anzahl, 1) << s;
        bool gefunden = false;
        for (int k = 1; k <= liste.anzahl; ++k) {
            gefunden = gefunden || std::fabs(liste.parameter[k] - t) < 1e-9;
        }
        EXPECT_TRUE(gefunden) << s;
    }
}

TEST(PfadSchnitt, PointOnTheLineIsItsOwnNearestPoint) {
    const auto pfad = Linie({{0, 0, 2}, {60, 30, 0}, {120, 0, 0}, {180, 30, 2}});
    sequin_test::Berechnen(*pfad);
    const EbenenVektor q = PfadPunkt(*pfad, 1, pfad->stueckLaenge[1] * 0.43);
    SchnittListe liste;
    NaechsterPunkt(*pfad, 0, 2, q, liste);
    ASSERT_EQ(liste.anzahl, 1);
    EXPECT_EQ(liste.stuecke[1], 1);
    EXPECT_LT(Abstand(liste.punkte[1], q), 1e-6);
}

TEST(PfadSchnitt, NearestPointOffAStraightPieceIsTheFootAsARoot) {
    // The foot (37, 0) lies between the samples at 30 and 40 of the piece.
    const auto pfad = Linie({{0, 0, 1}, {100, 0, 1}, {100, 50, 2}});
    sequin_test::Berechnen(*pfad);
    SchnittListe liste;
    // Pieces 1 to 0, given backwards.
    NaechsterPunkt(*pfad, 1, 0, {37, 20}, liste);  // order of the range does not matter
    EXPECT_EQ(liste.stuecke[1], 0);
    EXPECT_NEAR(liste.punkte[1].x, 37.0, 1e-9);
    EXPECT_NEAR(liste.punkte[1].y, 0.0, 1e-9);
    // The parameter runs in path units from the start of the piece; times skala it gives the 37
    // drawing units.
    EXPECT_NEAR(liste.parameter[1] * pfad->skala, 37.0, 1e-9);
}

// Oracle: the nearest point is no farther than any point of a dense sampling
// and lies on the line.
TEST(PfadSchnitt, NearestPointBeatsDenseSampling) {
    const auto pfad = sequin_test::GeladeneWelle(60);
    // A fixed seed, so a failure comes back with the same 40 points.
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> x(0.0, 10000.0);
    std::uniform_real_distribution<double> y(-400.0, 400.0);
    for (int k = 0; k < 40; ++k) {
        const EbenenVektor q{x(zufall), y(zufall)};
        SchnittListe liste;
        NaechsterPunkt(*pfad, 0, int16_t(pfad->letzterPunkt - 1), q, liste);
        double dicht = 1e30;
        for (int s = 0; s < pfad->letzterPunkt; ++s) {
            // 51 samples a piece, both ends included.
            for (int i = 0; i <= 50; ++i) {
                const double t = pfad->stueckLaenge[s] * i / 50;
                dicht = std::min(dicht, Abstand(q, PfadPunkt(*pfad, int16_t(s), t)));
            }
        }
        const double gefunden = Abstand(q, liste.punkte[1]);
        EXPECT_LE(gefunden, dicht + 1e-6) << k;
        const EbenenVektor aufLinie =
            PfadPunkt(*pfad, int16_t(liste.stuecke[1]), liste.parameter[1]);
        // Without this check a point off the line could pass the comparison above simply by being
        // closer.
        EXPECT_LT(Abstand(aufLinie, liste.punkte[1]), 1e-9) << k;
    }
}

TEST(PfadSchnitt, RootSearchFindsTheRootsOfAPiece) {
    // The path only supplies the length of the piece, within which the roots are sought; the
    // polynomial has nothing to do with its shape.
    const auto pfad = Linie({{0, 0, 1}, {100, 0, 2}});
    sequin_test::Berechnen(*pfad);
    const double l = pfad->stueckLaenge[0];
    // (t - 0.2 l)(t - 0.5 l)(t - 0.8 l) as a quintic.
    const double a = 0.2 * l, b = 0.5 * l, c = 0.8 * l;
    // Constant term first. For l = 1 the coefficients are -0.08, 0.66, -1.5 and 1; the two highest
    // powers are zero, so the search must also cope with a lower degree.
    Polynom5 p{-a * b * c, a * b + a * c + b * c, -(a + b + c), 1.0, 0, 0};
    SchnittListe liste;
    // Preset to 9, so that the 0 below must come from the call.
    int32_t fehler = 9;
    NullstellenSuchen(*pfad, 0, liste, p, fehler);
    EXPECT_EQ(fehler, 0);
    ASSERT_EQ(liste.anzahl, 3);
    std::vector<double> t{liste.parameter[1], liste.parameter[2], liste.parameter[3]};
    // Sorted because the test does not depend on the order in which the roots are found.
    std::sort(t.begin(), t.end());
    EXPECT_NEAR(t[0], a, 1e-5);
    EXPECT_NEAR(t[1], b, 1e-5);
    EXPECT_NEAR(t[2], c, 1e-5);
}

}  // namespace
