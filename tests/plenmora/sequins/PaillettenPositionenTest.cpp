// Where the walk puts sequins: the step lengths that "Abstand" gives, the
// chord distances of the centres along a straight line, and the open end.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PaillettenFixtures.h"
#include "plenmora/sequins/PaillettenPositionen.h"

namespace {

using namespace Pailletten;
using namespace sequin_test;

struct AbstandFall {
    int16_t abstand;
    int32_t negativ;
    int32_t steppAnzahl;
    double ueberstech;
    double steppLaenge;
    double segLaenge;
};

TEST(PaillettenPositionen, AbstandGivesTheStepLengths) {
    const AbstandFall faelle[] = {
        // g = 8 <= 10: one fastening point halfway in the gap.
        {20, 0, 1, 10.0, 30.0, 86.0},
        // g = 88: three running stitches of 29.33 between the fastening points.
        {100, 0, 4, 6.0, 88.0 / 3.0, 166.0},
        // Overlap mode: touching sequins, and sequins overlapping by 1 mm.
        {0, 1, 0, 6.0, 30.0, 66.0},
        {-10, 1, 0, 6.0, 30.0, 56.0},
    };
    for (const AbstandFall& f : faelle) {
        PaillettenStruct d = StandardDaten();
        d.abstand = f.abstand;
        auto k = NeuerPaillettenKontext();
        PaillettenInit(*k);
        PaillettenParameter(d, *k);
        Abstaende(*k);
        Schrittlaengen(*k);
        SegmentLaenge(*k);
        EXPECT_EQ(k->negativAbstand, f.negativ) << f.abstand;
        EXPECT_EQ(k->steppAnzahl, f.steppAnzahl) << f.abstand;
        EXPECT_DOUBLE_EQ(k->platz.ueberstech, f.ueberstech) << f.abstand;
        EXPECT_NEAR(k->platz.steppLaenge, f.steppLaenge, 1e-9) << f.abstand;
        EXPECT_NEAR(k->platz.segLaenge, f.segLaenge, 1e-9) << f.abstand;
    }
}

// The sequin centres of a run in list order.
std::vector<EbenenVektor> Mitten(const PaillettenKontext& k) {
    std::vector<EbenenVektor> mitten;
    for (int32_t i = 1; i <= k.positionenAnzahl; ++i) {
        if (k.positionen[i].schrittArt == PaillettenMitte) {
            mitten.push_back(k.positionen[i].punkt);
        }
    }
    return mitten;
}

struct WegFall {
    int16_t abstand;
    double mittenAbstand;
};

TEST(PaillettenPositionen, CentresFollowAtTheChordDistanceOfSizeAndGap) {
    const WegFall faelle[] = {{20, 86.0}, {100, 166.0}, {0, 66.0}, {-10, 56.0}};
    for (const WegFall& f : faelle) {
        CSFloatVectArray linie;
        Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
        PaillettenStruct d = StandardDaten();
        d.abstand = f.abstand;
        d.endPunkt[0] = 1000.0;
        const Lauf lauf(d, linie);
        const std::vector<EbenenVektor> mitten = Mitten(*lauf.kontext);
        ASSERT_GT(mitten.size(), 5u) << f.abstand;
        // An open start: the first centre half a sequin from the line's start.
        EXPECT_NEAR(mitten[0].x, 33.0, 1e-3) << f.abstand;
        for (size_t i = 1; i < mitten.size(); ++i) {
            EXPECT_NEAR(mitten[i].x - mitten[i - 1].x, f.mittenAbstand, 1e-3) << f.abstand;
            EXPECT_NEAR(mitten[i].y, 0.0, 1e-3);
        }
        // No sequin without its fastening stitch at the end.
        const PaillettenKontext& k = *lauf.kontext;
        EXPECT_NE(k.positionen[k.positionenAnzahl].schrittArt, PaillettenMitte) << f.abstand;
        EXPECT_LE(k.positionen[k.positionenAnzahl].punkt.x, 1000.0);
    }
}

TEST(PaillettenPositionen, FastenigPointLiesHalfwayForAGapOfTwoMillimetres) {
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.endPunkt[0] = 1000.0;
    const Lauf lauf(d, linie);
    const PaillettenKontext& k = *lauf.kontext;
    ASSERT_GE(k.positionenAnzahl, 5);
    EXPECT_EQ(k.positionen[1].schrittArt, LinienAnfang);
    EXPECT_EQ(k.positionen[2].schrittArt, PaillettenMitte);
    EXPECT_EQ(k.positionen[3].schrittArt, StichPosition);
    EXPECT_EQ(k.positionen[4].schrittArt, PaillettenMitte);
    EXPECT_NEAR(k.positionen[3].punkt.x, 33.0 + 43.0, 1e-3);
}

TEST(PaillettenPositionen, OhneRestFitsTheLastSequinToTheLineEnd) {
    // 1000 is no whole number of 86 patterns: fitting spreads the remainder.
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.endPunkt[0] = 1000.0;
    d.ohneRest = 1;
    const Lauf lauf(d, linie);
    const PaillettenKontext& k = *lauf.kontext;
    const std::vector<EbenenVektor> mitten = Mitten(k);
    ASSERT_GT(mitten.size(), 5u);
    const double schritt = mitten[1].x - mitten[0].x;
    for (size_t i = 2; i < mitten.size(); ++i) {
        EXPECT_NEAR(mitten[i].x - mitten[i - 1].x, schritt, 1e-3);
    }
    // The last entry lies close to the line's end, closer than unfitted.
    const Lauf ohne(StandardDaten(), linie);
    const double rest = 1000.0 - k.positionen[k.positionenAnzahl].punkt.x;
    EXPECT_LT(rest, 1000.0 - ohne.kontext->positionen[ohne.kontext->positionenAnzahl].punkt.x);
    EXPECT_LT(rest, 86.0 / 2);
}

TEST(PaillettenPositionen, CornerSequinsSitOnTheCornersWithEckeAnfahren) {
    CSFloatVectArray linie;
    Punkte(linie, {Ecke(0, 0), Ecke(500, 0), Ecke(500, 500)});
    PaillettenStruct d = StandardDaten();
    d.eckeAnfahren = 1;
    d.endPunkt[0] = 500.0;
    d.endPunkt[1] = 500.0;
    const Lauf lauf(d, linie);
    const PaillettenKontext& k = *lauf.kontext;
    int ecken = 0;
    for (int32_t i = 1; i <= k.positionenAnzahl; ++i) {
        if (k.positionen[i].schrittArt == EckPailletten) {
            ++ecken;
            EXPECT_NEAR(k.positionen[i].punkt.x, 500.0, 1e-3);
            EXPECT_NEAR(k.positionen[i].punkt.y, 0.0, 1e-3);
            // No entry before it comes closer than a fastening step.
            EXPECT_GE(PunktAbstand(k.positionen[i - 1].punkt, k.positionen[i].punkt), 39.0 - 0.01);
        }
    }
    EXPECT_EQ(ecken, 1);
}

TEST(PaillettenPositionen, WalkStepOfZeroStillAdvances) {
    // Size 66, overstitch 6, overlap 27: the step from the stitch point to
    // the next centre is 0, taken as the smallest step.
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 1000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.abstand = -27;
    d.endPunkt[0] = 1000.0;
    for (uint8_t ohneRest : {uint8_t(0), uint8_t(1)}) {
        d.ohneRest = ohneRest;
        const Lauf lauf(d, linie);
        const PaillettenKontext& k = *lauf.kontext;
        ASSERT_GT(k.positionenAnzahl, 10);
        for (int32_t i = 2; i <= k.positionenAnzahl; ++i) {
            EXPECT_GT(k.positionen[i].punkt.x, k.positionen[i - 1].punkt.x - 1e-9);
            EXPECT_FALSE(std::isnan(k.positionen[i].punkt.x));
        }
    }
}

TEST(PaillettenPositionen, FullListEndsTheWalkOfAVeryLongLine) {
    // Sequins 0.2 mm wide touching along 3 m: far more than the list holds.
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 30000.0, 0.0);
    PaillettenStruct d = StandardDaten();
    d.aussenX = 2;
    d.innenX = 1;
    d.ueberstechwert = 0;
    d.abstand = 0;
    d.endPunkt[0] = 30000.0;
    const Lauf lauf(d, linie);
    // Full, less the trailing sequin that has no fastening stitch.
    EXPECT_GE(lauf.kontext->positionenAnzahl, kMaxPositionen - 1);
    EXPECT_LE(lauf.kontext->ausgabeAnzahl, kMaxAusgabe);
    EXPECT_LT(lauf.kontext->positionen[kMaxPositionen].punkt.x, 30000.0);
}

}  // namespace
