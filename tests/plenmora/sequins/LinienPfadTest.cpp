/*
 * Checks how a line is stored and edited: loading from an array, inserting, reversing, finding
 * corners, measuring the box and extracting a range. Most results show in the kind of each point,
 * which says both how the piece starting there runs and whether the point is a corner: 0 smooth
 * curve, 1 smooth straight, 2 curve corner, 3 straight corner, with 4 for a break. Edits that
 * change the points clear koeffGueltig, so the spline must be computed again before the line is
 * evaluated. Sub-path tables are numbered from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SequinFixtures.h"
#include "plenmora/sequins/LinienPfad.h"
#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PaillettenRecords.h"

namespace {

using namespace Pailletten;
using sequin_test::ArtPunkt;
using sequin_test::Linie;

std::vector<int32_t> Arten(const LinienPfad& pfad) {
    // letzterPunkt is an index and not a count, so one is added to include the last point.
    return std::vector<int32_t>(pfad.art, pfad.art + pfad.letzterPunkt + 1);
}

// Pairs the kind words of an input array with the kinds expected in the path, plus the closed flag
// of sub-path 1.
struct LadeFall {
    std::string name;
    std::vector<uint16_t> kinds;
    std::vector<int32_t> arten;
    int32_t geschlossen;
};

// Word 9, which is 8 | 1, becomes 3 and word 8 becomes 2. A plain 1 stays 1 at the first point but
// becomes the corner 3 further on, so {1, 1, 1, 1} gives {1, 3, 3, 2}. The last point ends as 2
// whatever its word, and Closed is carried by the first word.
TEST(LinienPfad, LoadingMapsKindWordsToKinds) {
    const LadeFall faelle[] = {
        {"all straight", {1, 1, 1, 1}, {1, 3, 3, 2}, 0},
        {"corner and straight", {0, 9, 8, 0}, {0, 3, 2, 2}, 0},
        {"closed contour", {PointKind::Closed | 1, 2, 2, 0}, {1, 0, 0, 2}, 1},
        {"straight first corner", {9, 0, 0}, {3, 0, 2}, 0},
    };
    for (const LadeFall& f : faelle) {
        CSFloatVectArray linie;
        for (size_t i = 0; i < f.kinds.size(); ++i) {
            // The alternating y and growing x keep neighbours apart, so no point is dropped as
            // repeated and the kinds line up with the words.
            linie.Add(CSFloatVect(10.0 * i, 3.0 * (i % 2), f.kinds[i]));
        }
        const auto pfad = NeuerLinienPfad();
        PfadLaden(*pfad, linie, 0);
        EXPECT_EQ(Arten(*pfad), f.arten) << f.name;
        EXPECT_EQ(pfad->teilpfadAnzahl, 1) << f.name;
        EXPECT_EQ(pfad->konturGeschlossen[1], f.geschlossen) << f.name;
        EXPECT_EQ(pfad->periodisch[1], f.geschlossen) << f.name;
        EXPECT_EQ(pfad->teilEnde[1], pfad->letzterPunkt) << f.name;
    }
}

TEST(LinienPfad, LoadingTakesAtMost2000Points) {
    CSFloatVectArray linie;
    for (int i = 0; i < 2500; ++i) {
        linie.Add(CSFloatVect(i, 0.0, 1));
    }
    const auto pfad = NeuerLinienPfad();
    PfadLaden(*pfad, linie, 0);
    EXPECT_EQ(pfad->letzterPunkt, 1999);
    EXPECT_EQ(pfad->punktX[1999], 1999.0);
    // The cut makes point 1999 the end of the line, so it becomes a corner although its word was 1
    // and more points followed.
    EXPECT_EQ(pfad->art[1999], KurvenEcke);
}

// Regression: a repeated point made a zero chord, and the spline divided by it.
TEST(LinienPfad, LoadingDropsARepeatedPoint) {
    CSFloatVectArray linie;
    sequin_test::Fuellen(linie, {{0, 0, 0}, {10, 5, 0}, {10, 5, 8}, {20, 0, 0}});
    const auto pfad = NeuerLinienPfad();
    PfadLaden(*pfad, linie, 0);
    ASSERT_EQ(pfad->letzterPunkt, 2);
    EXPECT_EQ(pfad->punktX[2], 20.0);
}

TEST(LinienPfad, AppendModeStartsASubPathAfterABreak) {
    CSFloatVectArray erste;
    sequin_test::Fuellen(erste, {{0, 0, 0}, {10, 0, 0}});
    CSFloatVectArray zweite;
    sequin_test::Fuellen(zweite, {{0, 10, 0}, {10, 10, 0}, {20, 10, 0}});
    const auto pfad = NeuerLinienPfad();
    // Mode 1 adds to what is there, where mode 0 replaces it. The first load fills indexes 0 and
    // 1, so the second sub-path runs from 2 to 4, and each sub-path ends in a break (4) instead of
    // the corner (2) that mode 0 leaves.
    PfadLaden(*pfad, erste, 1);
    PfadLaden(*pfad, zweite, 1);
    EXPECT_EQ(pfad->teilpfadAnzahl, 2);
    EXPECT_EQ(pfad->teilAnfang[2], 2);
    EXPECT_EQ(pfad->teilEnde[2], 4);
    EXPECT_EQ(Arten(*pfad), (std::vector<int32_t>{0, 4, 0, 0, 4}));
}

struct EinfuegeFall {
    std::string name;
    int32_t vorher;
    int32_t neu;
};

TEST(LinienPfad, InsertedPointIsNeverACorner) {
    const EinfuegeFall faelle[] = {{"after curve corner", 2, 0},
                                   {"after straight corner", 3, 1},
                                   {"after smooth straight", 1, 1},
                                   {"after smooth curve", 0, 0}};
    for (const EinfuegeFall& f : faelle) {
        const auto pfad = Linie({{0, 0, 0}, {10, 0, f.vorher}, {20, 0, 2}});
        // Both values are set by hand so that the checks below can see the insertion clear them:
        // the new point shifts the ones behind it, and the old sub-path table and coefficients no
        // longer fit.
        pfad->teilpfadAnzahl = 1;
        pfad->koeffGueltig = 1;
        ASSERT_TRUE(PfadPunktEinfuegen(*pfad, 15.0, 1.0, 1)) << f.name;
        EXPECT_EQ(pfad->letzterPunkt, 3) << f.name;
        // The new point splits a piece and so takes over its curve or straight, but not the corner
        // of the point before: 2 gives 0 and 3 gives 1.
        EXPECT_EQ(pfad->art[2], f.neu) << f.name;
        EXPECT_EQ(pfad->punktX[2], 15.0) << f.name;
        EXPECT_EQ(pfad->punktX[3], 20.0) << f.name;
        EXPECT_EQ(pfad->teilpfadAnzahl, 0) << f.name;
        EXPECT_EQ(pfad->koeffGueltig, 0) << f.name;
    }
}

TEST(LinienPfad, InsertSkipsANeighbourAndAFullLine) {
    const auto pfad = Linie({{0, 0, 0}, {10, 0, 0}, {20, 0, 2}});
    // Both neighbours count: (20, 0) repeats the point after the gap and (10, 0) the one before
    // it.
    EXPECT_FALSE(PfadPunktEinfuegen(*pfad, 20.0, 0.0, 1));
    EXPECT_FALSE(PfadPunktEinfuegen(*pfad, 10.0, 0.0, 1));
    EXPECT_EQ(pfad->letzterPunkt, 2);
    // Only the index is raised to make the line look full; no points are filled in, so just the
    // refusal and the unchanged index can be checked.
    pfad->letzterPunkt = kMaxPfadPunkte - 1;
    EXPECT_FALSE(PfadPunktEinfuegen(*pfad, 5.0, 3.0, 0));
    EXPECT_EQ(pfad->letzterPunkt, kMaxPfadPunkte - 1);
}

TEST(LinienPfad, ReversalMovesCornersWithTheirPieces) {
    const auto pfad = Linie({{0, 0, 1}, {10, 0, 3}, {10, 10, 2}});
    sequin_test::Berechnen(*pfad);
    TeilpfadUmkehren(1, *pfad);
    // The old point 2 is a corner and now starts the straight piece 1, which makes it 3; the
    // middle point stays a corner and starts the straight piece 0, also 3.
    EXPECT_EQ(Arten(*pfad), (std::vector<int32_t>{3, 3, 3}));
    EXPECT_EQ(pfad->punktY[0], 10.0);
    EXPECT_EQ(pfad->punktX[2], 0.0);
    EXPECT_EQ(pfad->koeffGueltig, 1);

    const auto kurve = Linie({{0, 0, 2}, {10, 5, 0}, {20, 0, 3}, {30, 5, 0}, {40, 0, 2}});
    sequin_test::Berechnen(*kurve);
    TeilpfadUmkehren(1, *kurve);
    // Piece 3 (curve) now starts at 0, piece 2 (straight, ending in no corner)
    // at 1, piece 1 (curve, ending in the straight corner) at 2.
    EXPECT_EQ(Arten(*kurve), (std::vector<int32_t>{2, 1, 2, 0, 0}));
}

TEST(LinienPfad, CornerListOfTheContext) {
    const auto kontext = NeuerPaillettenKontext();
    const auto glatt = Linie({{0, 0, 2}, {10, 5, 0}, {20, 0, 0}, {30, 5, 0}, {40, 0, 2}});
    PfadKopieren(*glatt, kontext->pfad);
    EckenSuchen(*kontext);
    EXPECT_EQ(std::vector<int32_t>(kontext->ecken, kontext->ecken + kontext->eckenAnzahl),
              (std::vector<int32_t>{0, 4}));
    // Emptied by hand so that the second search starts from an empty list.
    kontext->eckenAnzahl = 0;
    kontext->pfad.art[2] = GeradenEcke;
    EckenSuchen(*kontext);
    EXPECT_EQ(std::vector<int32_t>(kontext->ecken, kontext->ecken + kontext->eckenAnzahl),
              (std::vector<int32_t>{0, 2, 4}));
}

TEST(LinienPfad, BoxOfAFlatLineIsWidened) {
    const auto pfad = Linie({{0, 0, 1}, {100, 0, 2}});
    EbenenVektor minimum;
    EbenenVektor maximum;
    // The two numbers are the first and last piece, both included. The line has no height, so y is
    // widened by 10 each way, while x keeps its exact ends.
    PfadGrenzen(*pfad, 0, 0, minimum, maximum);
    EXPECT_EQ(minimum.x, 0.0);
    EXPECT_EQ(minimum.y, -10.0);
    EXPECT_EQ(maximum.x, 100.0);
    EXPECT_EQ(maximum.y, 10.0);
}

TEST(LinienPfad, BoxOfComputedPiecesHoldsTheirBulge) {
    // The box of the pieces holds the whole curve, not only its points.
    const auto pfad = Linie({{0, 0, 2}, {50, 30, 0}, {100, 0, 2}});
    sequin_test::Berechnen(*pfad);
    EbenenVektor minimum;
    EbenenVektor maximum;
    PfadGrenzen(*pfad, 0, 1, minimum, maximum);
    double hoechstes = 0.0;
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k <= 100; ++k) {
            const EbenenVektor p = PfadPunkt(*pfad, int16_t(s), pfad->stueckLaenge[s] * k / 100);
            EXPECT_GE(p.y, minimum.y - 1e-9);
            EXPECT_LE(p.y, maximum.y + 1e-9);
            hoechstes = std::max(hoechstes, p.y);
        }
    }
    // The loop proves that the box is large enough; this proves that it is also tight, within 0.01
    // of the highest sample.
    EXPECT_NEAR(maximum.y, hoechstes, 0.01);
    EXPECT_NEAR(minimum.x, 0.0, 1e-9);
    EXPECT_NEAR(maximum.x, 100.0, 1e-9);
}

TEST(LinienPfad, ExtractingTheWholeLineIsAPlainCopy) {
    const auto quelle = Linie({{0, 0, 2}, {40, 30, 0}, {80, 0, 0}, {120, 30, 2}});
    sequin_test::Berechnen(*quelle);
    const auto ziel = NeuerLinienPfad();
    // The range covers every point, so no auxiliary points are added even though the pieces are
    // smooth. The coefficients are not carried over, which leaves koeffGueltig at 0.
    PfadAusschnitt(*quelle, *ziel, 0, 3);
    EXPECT_EQ(ziel->letzterPunkt, 3);
    EXPECT_EQ(ziel->koeffGueltig, 0);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(ziel->punktX[i], quelle->punktX[i]);
        EXPECT_EQ(ziel->art[i], quelle->art[i]);
    }
}

TEST(LinienPfad, ExtractingASmoothRangeAddsAuxiliaryPoints) {
    // Smooth pieces 100 long: every auxiliary point lies far from the points.
    const auto quelle = Linie({{0, 0, 2}, {100, 40, 0}, {200, 0, 0}, {300, 40, 0}, {400, 0, 2}});
    sequin_test::Berechnen(*quelle);
    const auto ziel = NeuerLinienPfad();
    PfadAusschnitt(*quelle, *ziel, 0, 2);
    // 0, aux 0.18, aux 0.5, 1, aux 0.5, aux 0.82, 2.
    ASSERT_EQ(ziel->letzterPunkt, 6);
    const std::vector<std::pair<int, double>> erwartet{{0, 0.18}, {0, 0.5}, {1, 0.5}, {1, 0.82}};
    // Indexes 0, 3 and 6 hold the original points, so the auxiliary ones sit between them. 0.82 is
    // 1 - 0.18, the same distance from the far end of the range as the first one is from its
    // start.
    const int hilfsIndex[] = {1, 2, 4, 5};
    for (size_t k = 0; k < erwartet.size(); ++k) {
        const auto [stueck, anteil] = erwartet[k];
        const EbenenVektor p =
            PfadPunkt(*quelle, int16_t(stueck), anteil * quelle->stueckLaenge[stueck]);
        EXPECT_NEAR(ziel->punktX[hilfsIndex[k]], p.x, 1e-9) << k;
        EXPECT_NEAR(ziel->punktY[hilfsIndex[k]], p.y, 1e-9) << k;
        EXPECT_EQ(ziel->art[hilfsIndex[k]], KurvenPunkt) << k;
    }
    EXPECT_EQ(ziel->punktX[3], 100.0);
    EXPECT_EQ(ziel->punktX[6], 200.0);
    EXPECT_EQ(ziel->art[0], KurvenEcke);
    EXPECT_EQ(ziel->konturGeschlossen[1], 0);

    // A middle range starts with a corner made of its smooth first point.
    PfadAusschnitt(*quelle, *ziel, 1, 3);
    EXPECT_EQ(ziel->punktX[0], 100.0);
    EXPECT_EQ(ziel->art[0], KurvenEcke);
}

TEST(LinienPfad, AuxiliaryPointsNearAPointAreLeftOut) {
    // Pieces of 16: the middles lie 8 from a piece end (less than 10).
    const auto quelle = Linie({{0, 0, 2}, {16, 0, 0}, {32, 0, 0}, {48, 0, 2}});
    sequin_test::Berechnen(*quelle);
    const auto ziel = NeuerLinienPfad();
    PfadAusschnitt(*quelle, *ziel, 0, 2);
    // Only the 0.18 point of piece 0 (at 2.88: 13.1 from point 1, 29.1 from
    // point 2) is far enough from both comparison points.
    ASSERT_EQ(ziel->letzterPunkt, 3);
    EXPECT_NEAR(ziel->punktX[1], 2.88, 1e-9);
}

TEST(LinienPfad, NormBoxAdvancesItsCounter) {
    // The box is shared by all callers and other tests set it too, so the counter is compared with
    // its earlier value and not with a fixed number. The arguments are minimum x, minimum y,
    // maximum x, maximum y.
    const int32_t vorher = AktuelleNormBox().generation;
    NormBoxSetzen(1, 2, 3, 4);
    EXPECT_EQ(AktuelleNormBox().generation, vorher + 1);
    EXPECT_EQ(AktuelleNormBox().minimum.y, 2.0);
    EXPECT_EQ(AktuelleNormBox().maximum.x, 3.0);
}

}  // namespace
