/*
 * Moves a line sideways by a fixed distance and checks where the moved points land.
 * ParallelPfadBilden picks side and distance from the context, while PfadVersetzen and
 * ParallelAnnaehern are given the distance directly, its sign choosing the side: positive is left
 * of the running direction. ParallelAnnaehern also adds points until the pieces between them keep
 * the distance. The last test covers the ordered node list through which points are added to a
 * path. Sources must be computed before they are moved, since normals and piece lengths are read
 * from them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SequinFixtures.h"
#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/ParallelPfad.h"
#include "plenmora/sequins/PfadSchnitt.h"

namespace {

using namespace Pailletten;
using sequin_test::Abstand;
using sequin_test::ArtPunkt;

// A context whose pfad and pfadKopie hold the line with its pieces, as a run
// has them before the parallel path replaces pfad.
std::unique_ptr<PaillettenKontext> KontextMit(const std::vector<ArtPunkt>& punkte) {
    auto kontext = NeuerPaillettenKontext();
    const auto linie = sequin_test::Linie(punkte);
    // Computed before the two copies are made, so that both carry the pieces and not just the
    // points.
    sequin_test::Berechnen(*linie);
    PfadKopieren(*linie, kontext->pfad);
    PfadKopieren(*linie, kontext->pfadKopie);
    // A starting value that ParallelPfadBilden replaces; the cases that expect -1 would fail if it
    // were left standing.
    kontext->seite = 1;
    kontext->stichart = int32_t(Stichart::VStich);
    kontext->ueberstechwert = 4;
    kontext->lochAbstand = 6;  // distance 10
    return kontext;
}

// The line from von to bis with its mirroring, then the expected sign of the side and the y on
// which the moved line must lie.
struct SeitenFall {
    std::string name;
    EbenenVektor von;
    EbenenVektor bis;
    int32_t gespiegelt;
    int32_t seite;
    double y;
};

TEST(ParallelPfad, SideFollowsTheStartNormalAndMirroring) {
    // The moved line lies at y = -10 for both directions and at +10 when mirrored. The normal
    // turns with the direction, so the sign has to turn too: along plus x it is (0, 1) and takes
    // -1, along minus x it is (0, -1) and takes 1.
    const SeitenFall faelle[] = {
        {"plus x", {0, 0}, {100, 0}, 0, -1, -10.0},
        {"plus x mirrored", {0, 0}, {100, 0}, 1, 1, 10.0},
        {"minus x", {100, 0}, {0, 0}, 0, 1, -10.0},
        {"minus x mirrored", {100, 0}, {0, 0}, 1, -1, 10.0},
    };
    for (const SeitenFall& f : faelle) {
        auto kontext = KontextMit({{f.von.x, f.von.y, 1}, {f.bis.x, f.bis.y, 2}});
        kontext->gespiegelt = f.gespiegelt;
        ParallelPfadBilden(*kontext);
        EXPECT_EQ(kontext->seite, f.seite) << f.name;
        const LinienPfad& q = kontext->pfad;
        // A straight line keeps its distance with its two end points, so no point may be added.
        ASSERT_EQ(q.letzterPunkt, 1) << f.name;
        EXPECT_NEAR(q.punktX[0], f.von.x, 1e-9) << f.name;
        EXPECT_NEAR(q.punktY[0], f.y, 1e-9) << f.name;
        EXPECT_NEAR(q.punktX[1], f.bis.x, 1e-9) << f.name;
        EXPECT_NEAR(q.punktY[1], f.y, 1e-9) << f.name;
        EXPECT_EQ(kontext->abbruch, 0) << f.name;
    }
}

TEST(ParallelPfad, DistanceOfTheStitchTypes) {
    auto kontext = NeuerPaillettenKontext();
    kontext->ueberstechwert = 6;
    kontext->lochAbstand = 15;
    kontext->lochZentrisch = 1;
    kontext->stichart = int32_t(Stichart::EStich);
    // The centred E stitch counts the first value twice, 2 * 6 + 15 = 27; the V stitch counts it
    // once, 6 + 15 = 21.
    EXPECT_EQ(ParallelAbstand(*kontext), 27.0);
    kontext->stichart = int32_t(Stichart::VStich);
    EXPECT_EQ(ParallelAbstand(*kontext), 21.0);
}

TEST(ParallelPfad, MitreOfARightAngleLiesAtDistanceRootTwo) {
    const auto w = sequin_test::Linie({{0, 0, 1}, {100, 0, 3}, {100, 100, 2}});
    sequin_test::Berechnen(*w);
    const auto q = NeuerLinienPfad();
    // Moved 10 to the left, the first piece lies on y = 10 and the second on x = 90; the corner
    // goes to their crossing (90, 10). The end points have one piece each and simply follow its
    // normal.
    PfadVersetzen(*w, *q, 0, 2, 10.0);
    EXPECT_NEAR(Abstand(q->Punkt(1), {100, 0}), 10.0 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(q->punktX[1], 90.0, 1e-9);  // inside the turn to the left
    EXPECT_NEAR(q->punktY[1], 10.0, 1e-9);
    EXPECT_NEAR(q->punktY[0], 10.0, 1e-9);
    EXPECT_NEAR(q->punktX[2], 90.0, 1e-9);
}

TEST(ParallelPfad, SharpMitreIsCutToThreeDistances) {
    // The line turns back by 160 degrees: 20 degrees between its pieces.
    const double w = (180.0 - 20.0) * kPi / 180.0;
    // The second piece is 100 long and runs at 160 degrees to the first.
    const EbenenVektor ende{100 + 100 * std::cos(w), 100 * std::sin(w)};
    const auto linie = sequin_test::Linie({{0, 0, 1}, {100, 0, 3}, {ende.x, ende.y, 2}});
    sequin_test::Berechnen(*linie);
    const auto q = NeuerLinienPfad();
    const double d = -10.0;  // the outer side of the turn
    PfadVersetzen(*linie, *q, 0, 2, d);
    const EbenenVektor gehrung = VektorSub(q->Punkt(1), {100, 0});
    // The cut is at three times the distance, 3 * 10 = 30, measured from the original corner.
    EXPECT_NEAR(VektorLaenge(gehrung), 30.0, 1e-9);
    // Along the bisector: the uncut mitre lies 10 / sin(10 deg) away.
    const EbenenVektor halbierende =
        VektorNorm(VektorAdd(Normale({1, 0}), Normale(VektorSub(ende, {100, 0}))));
    // Cutting may shorten the mitre but not turn it. The absolute value is taken because the
    // negative distance points it against the bisector of the normals.
    EXPECT_NEAR(std::fabs(Skalarprodukt(VektorNorm(gehrung), halbierende)), 1.0, 1e-9);
    // Shows that the limit is really at work here: uncut, the mitre would be about 57.6 long.
    EXPECT_GT(10.0 / std::sin(10.0 * kPi / 180.0), 5.7 * 10.0);
}

TEST(ParallelPfad, RefinedLoopKeepsItsDistanceWithinOnePercent) {
    // An ellipse through 8 points: its parallel is no scaled copy of it, so
    // the first parallel misses the distance between the points.
    CSFloatVectArray ring;
    for (int i = 0; i <= 8; ++i) {
        // The remainder makes point 8 repeat point 0 exactly, so the ring closes without a
        // rounding gap.
        const double w = 2.0 * kPi * (i % 8) / 8;
        ring.Add(CSFloatVect(500.0 + 300.0 * std::cos(w), 500.0 + 120.0 * std::sin(w),
                             i == 0 ? PointKind::Closed : 0));
    }
    const auto quelle = NeuerLinienPfad();
    PfadLaden(*quelle, ring, 0);
    sequin_test::Berechnen(*quelle);
    const auto ziel = NeuerLinienPfad();
    // Preset to a value other than 0, so the check below proves that the call wrote the status.
    int32_t status = 7;
    const double d = 25.0;
    ParallelAnnaehern(*quelle, *ziel, 0, quelle->letzterPunkt, d, 0.01, 0.25 * quelle->skala,
                      status);
    EXPECT_EQ(status, 0);
    // More points than the source has: the refinement did take place and the distance was not met
    // by chance.
    EXPECT_GT(ziel->letzterPunkt, quelle->letzterPunkt);
    EXPECT_EQ(ziel->koeffGueltig, 1);
    for (int k = 0; k < ziel->letzterPunkt; ++k) {
        // Piece lengths are in the path's own parameter, not in drawing units; multiplied by skala
        // they become drawing units. Pieces this short are left out of the check.
        if (ziel->stueckLaenge[k] <= 0.5) {
            continue;
        }
        // The middle of the piece against the nearest point of the source.
        const EbenenVektor mitte = PfadPunkt(*ziel, int16_t(k), ziel->stueckLaenge[k] / 2);
        SchnittListe naechster;
        NaechsterPunkt(*quelle, 0, int16_t(quelle->letzterPunkt - 1), mitte, naechster);
        // The allowed deviation is 1 percent of 25, that is 0.25.
        EXPECT_NEAR(Abstand(mitte, naechster.punkte[1]), d, 0.01 * d) << k;
    }
}

TEST(ParallelPfad, PartialRangeMovesItsEndsFromTheSource) {
    const auto quelle = sequin_test::Linie({{0, 0, 1}, {100, 0, 1}, {200, 0, 1}, {300, 0, 2}});
    sequin_test::Berechnen(*quelle);
    const auto ziel = NeuerLinienPfad();
    int32_t status = 1;
    // Points 1 to 2 are taken from a line of four. The result starts again at index 0, so its
    // first point is source point 1, moved from (100, 0) to (100, 5).
    ParallelAnnaehern(*quelle, *ziel, 1, 2, 5.0, 0.01, 0.25 * quelle->skala, status);
    ASSERT_GE(ziel->letzterPunkt, 1);
    EXPECT_NEAR(ziel->punktX[0], 100.0, 1e-9);
    EXPECT_NEAR(ziel->punktY[0], 5.0, 1e-9);
    EXPECT_NEAR(ziel->punktX[ziel->letzterPunkt], 200.0, 1e-9);
    EXPECT_NEAR(ziel->punktY[ziel->letzterPunkt], 5.0, 1e-9);
}

TEST(ParallelPfad, NodesKeepTheirOrderAndTheLineCapacity) {
    const auto w = sequin_test::Linie({{0, 0, 2}, {10, 5, 0}, {20, 0, 2}});
    sequin_test::Berechnen(*w);
    // Sized to the full capacity at once, because the list has to hold the origin of points added
    // later as well.
    HerkunftsListe herkunft(kMaxPfadPunkte);
    for (int k = 0; k <= 2; ++k) {
        herkunft[size_t(k)] = {int16_t(k), 0.0};
    }
    KnotenFolge knoten;
    KnotenListe(*w, herkunft, knoten);
    ASSERT_EQ(knoten.size(), 3u);
    // Nodes are ordered by piece, then by position on it. The last point starts no piece, so it is
    // filed as the end of piece 1, at that piece's full length.
    EXPECT_EQ(knoten[2].key, 1);
    EXPECT_EQ(knoten[2].key2, w->stueckLaenge[1]);
    EXPECT_TRUE(KnotenEinfuegen(knoten, 0, w->stueckLaenge[0] / 2, {5, 3}, 0, 0, 0.5));
    EXPECT_TRUE(KnotenEinfuegen(knoten, 1, 0.0, {10, 5}, 0, 1, 0.0));  // before the equal one
    // Now in order: start of piece 0, its middle, the new node at the start of piece 1, the old
    // one at the same place, the end of piece 1. That gives the flags 0, 1, 1, 0, 0.
    ASSERT_EQ(knoten.size(), 5u);
    EXPECT_EQ(knoten[1].neu, 1);
    EXPECT_EQ(knoten[2].neu, 1);
    EXPECT_EQ(knoten[3].neu, 0);
    KnotenUebernehmen(*w, herkunft, knoten);
    EXPECT_EQ(w->letzterPunkt, 4);
    // The share passed as the last argument on inserting arrives in the origin list at the node's
    // new index.
    EXPECT_EQ(herkunft[1].anteil, 0.5);

    // Filled up with copies to the limit; one more insertion must then be refused and leave the
    // list as it is.
    while (knoten.size() < size_t(kMaxPfadPunkte)) {
        knoten.push_back(knoten.back());
    }
    EXPECT_FALSE(KnotenEinfuegen(knoten, 0, 0.1, {1, 1}, 0, 0, 0.1));
    EXPECT_EQ(knoten.size(), size_t(kMaxPfadPunkte));
}

}  // namespace
