/*
 * Checks where a line built of spline pieces meets a circle, and the two helpers around it, the
 * circle as a path and the distance along the line. A position is a piece number with a parameter
 * that runs from 0 to that piece's stueckLaenge; PfadPunkt turns it back into coordinates, so the
 * tests can measure the distance to the centre. The spline coefficients have to be computed before
 * positions are evaluated, which the fixtures do.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SequinFixtures.h"
#include "plenmora/sequins/KreisSchnitt.h"

namespace {

using namespace Pailletten;
using sequin_test::Abstand;
using sequin_test::Linie;

struct Treffer {
    int16_t stueck;
    double t;
};

// The crossings of the line with the circle, the list freed.
std::vector<Treffer> Kreuzungen(LinienPfad& linie, EbenenVektor mitte, double radius) {
    // The list starts out null and is filled through the reference. Its values are copied before
    // SchnittListeFreigeben runs, because the nodes are gone afterwards; that call also sets the
    // pointer back to null. The last piece is letzterPunkt - 1, as a line has one piece fewer than
    // points.
    SchnittKnoten* liste = nullptr;
    PfadKreisSchnitt(linie, 0, int16_t(linie.letzterPunkt - 1), mitte, radius, liste);
    std::vector<Treffer> treffer;
    for (const SchnittKnoten* k = liste; k != nullptr; k = k->naechster) {
        EXPECT_EQ(k->ueberlappung, 0);
        treffer.push_back({k->stueck, k->t});
    }
    SchnittListeFreigeben(liste);
    EXPECT_EQ(liste, nullptr);
    return treffer;
}

TEST(KreisSchnitt, LineThroughTheCentreCrossesTwiceAtTheRadius) {
    const auto linie = Linie({{0, 0, 1}, {100, 0, 1}, {200, 0, 2}});
    sequin_test::Berechnen(*linie);
    const EbenenVektor mitte{80, 0};
    // The circle reaches from x = 50 to x = 110, so one crossing falls on piece 0 and the other on
    // piece 1, listed in the order of the line.
    const std::vector<Treffer> treffer = Kreuzungen(*linie, mitte, 30.0);
    ASSERT_EQ(treffer.size(), 2u);
    EXPECT_TRUE(PositionVor(treffer[0].stueck, treffer[0].t, treffer[1].stueck, treffer[1].t));
    for (const Treffer& t : treffer) {
        const EbenenVektor p = PfadPunkt(*linie, t.stueck, t.t);
        EXPECT_NEAR(Abstand(p, mitte), 30.0, 0.03);  // the 12-point spline's accuracy
        EXPECT_NEAR(p.y, 0.0, 1e-9);
    }
    EXPECT_LT(PfadPunkt(*linie, treffer[0].stueck, treffer[0].t).x, 80.0);
    EXPECT_GT(PfadPunkt(*linie, treffer[1].stueck, treffer[1].t).x, 80.0);
}

TEST(KreisSchnitt, CrossingAtAJointIsRecordedOnce) {
    // The circle crosses the line at the joint (100, 0) of pieces 0 and 1:
    // it passes through its own point at angle 0.
    const auto linie = Linie({{0, 0, 1}, {100, 0, 1}, {200, 0, 2}});
    sequin_test::Berechnen(*linie);
    const std::vector<Treffer> treffer = Kreuzungen(*linie, {140, 0}, 40.0);
    // The crossings are x = 100 and x = 180. The joint is both the end of piece 0 and the start of
    // piece 1, so recording it for each piece would give three.
    ASSERT_EQ(treffer.size(), 2u);
    const EbenenVektor p = PfadPunkt(*linie, treffer[0].stueck, treffer[0].t);
    EXPECT_NEAR(p.x, 100.0, 1e-6);
}

TEST(KreisSchnitt, NoCrossingAndRadiusZero) {
    const auto linie = Linie({{0, 0, 2}, {100, 50, 0}, {200, 0, 2}});
    sequin_test::Berechnen(*linie);
    EXPECT_TRUE(Kreuzungen(*linie, {100, -200}, 50.0).empty());
    // Regression: the circle of radius 0 had zero chords and divided by them.
    EXPECT_TRUE(Kreuzungen(*linie, {100, 50}, 0.0).empty());
}

TEST(KreisSchnitt, CurvedLineCrossingsLieOnTheCircle) {
    const auto linie = sequin_test::GeladeneWelle(200);
    const EbenenVektor mitte = PfadPunkt(*linie, 77, 0.3 * linie->stueckLaenge[77]);
    const std::vector<Treffer> treffer = Kreuzungen(*linie, mitte, 40.0);
    ASSERT_EQ(treffer.size(), 2u);
    for (const Treffer& t : treffer) {
        EXPECT_NEAR(Abstand(PfadPunkt(*linie, t.stueck, t.t), mitte), 40.0, 0.05);
    }
}

TEST(KreisSchnitt, CirclePathIsAClosedSmoothLoop) {
    const auto kreis = NeuerLinienPfad();
    PfadLeeren(*kreis);
    // Twelve steps give thirteen points: point 12 repeats point 0 exactly to close the loop, and
    // point 0 lies at angle 0, so x = 10 + 5. The flags are read at index 1 because sub-paths are
    // numbered from 1.
    KreisPfad(*kreis, {10, 20}, 5.0, 12);
    EXPECT_EQ(kreis->letzterPunkt, 12);
    EXPECT_EQ(kreis->art[0], KurvenEcke);
    EXPECT_EQ(kreis->art[5], KurvenPunkt);
    EXPECT_EQ(kreis->art[12], Bruch);
    EXPECT_EQ(kreis->punktX[12], kreis->punktX[0]);
    EXPECT_EQ(kreis->punktX[0], 15.0);
    EXPECT_EQ(kreis->konturGeschlossen[1], 1);
    EXPECT_EQ(kreis->periodisch[1], 1);
    EXPECT_EQ(kreis->teilpfadAnzahl, 0);
}

TEST(KreisSchnitt, ArcDistanceIsOrderFree) {
    const auto linie = Linie({{0, 0, 1}, {100, 0, 1}, {200, 0, 2}});
    sequin_test::Berechnen(*linie);
    const double l0 = linie->stueckLaenge[0];
    EXPECT_NEAR(BogenAbstand(*linie, 0, l0, 1, 0.0), 0.0, 1e-12);
    // Three quarters of piece 0 are left after the earlier position, plus 0.5 into piece 1. The
    // next check swaps the two positions and expects the same positive distance.
    EXPECT_NEAR(BogenAbstand(*linie, 1, 0.5, 0, 0.25 * l0), 0.75 * l0 + 0.5, 1e-12);
    EXPECT_NEAR(BogenAbstand(*linie, 0, 0.25 * l0, 1, 0.5), 0.75 * l0 + 0.5, 1e-12);
}

}  // namespace
