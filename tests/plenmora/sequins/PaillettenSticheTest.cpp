// Appending points: intermediate stitches with repeats, the bean stitch, the
// travel list and the approach, and the approximation that lays the travel.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PaillettenFixtures.h"
#include "SequinFixtures.h"
#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PaillettenStiche.h"
#include "plenmora/sequins/StichNaeherung.h"

namespace {

using namespace Pailletten;
using namespace sequin_test;

// Gives each case a context of its own. PaillettenParameter runs after PaillettenInit and takes
// over the standard data, so a test that wants another value must set the field after this call.
std::unique_ptr<PaillettenKontext> Kontext() {
    auto k = NeuerPaillettenKontext();
    PaillettenInit(*k);
    PaillettenParameter(StandardDaten(), *k);
    return k;
}

// The count set on the context and the number of points that one call of ZwischenstichSetzen then
// appends, the start point not included.
struct RepeatFall {
    int32_t anzahl;
    int32_t punkte;
};

TEST(PaillettenStiche, IntermediateStitchRepeatsInPairs) {
    // The first stitch to the target is made even at 0. Repeats come as a pair of back and
    // forward, so the number of points stays odd and the needle ends at the target: 2 and 3 both
    // give forward, back, forward.
    const RepeatFall faelle[] = {{0, 1}, {1, 1}, {2, 3}, {3, 3}, {4, 5}, {5, 5}};
    for (const RepeatFall& f : faelle) {
        auto k = Kontext();
        k->zwischenstichAnzahl = f.anzahl;
        PunktAnhaengen(*k, {0, 0}, NormalerStich);
        ZwischenstichSetzen(*k, {40, 0});
        ASSERT_EQ(k->ausgabeAnzahl, 1 + f.punkte) << f.anzahl;
        // The output counts from 1. Point 1 is the start that was appended by hand, so the first
        // stitch to the target is point 2.
        for (int32_t i = 2; i <= k->ausgabeAnzahl; ++i) {
            // Forward, back, forward: even stitches at the target.
            EXPECT_EQ(k->ausgabePunkte[i].x, i % 2 == 0 ? 40.0 : 0.0) << f.anzahl;
        }
    }
}

TEST(PaillettenStiche, KeinZwischenstichSuppressesEvenTheFirstStitch) {
    auto k = Kontext();
    k->keinZwischenstich = 1;
    // Called first with nothing in the output, then with a point before it, so the flag must win
    // in both states.
    ZwischenstichSetzen(*k, {40, 0});
    EXPECT_EQ(k->ausgabeAnzahl, 0);
    PunktAnhaengen(*k, {0, 0}, NormalerStich);
    ZwischenstichSetzen(*k, {40, 0});
    EXPECT_EQ(k->ausgabeAnzahl, 1);
}

TEST(PaillettenStiche, BeanStitchOfThreeLayersGoesToFiveEighthsAndThreeEighths) {
    auto k = Kontext();
    // With this flag ZwischenstichSetzen lays a bean stitch instead of the plain intermediate
    // stitch.
    k->bohnenstich = 1;
    k->bohnenstichLagen = 3;  // "StichRepeat" 7
    PunktAnhaengen(*k, {0, 0}, NormalerStich);
    ZwischenstichSetzen(*k, {100, 0});
    // Start, one inner pass to 5/8 and back to 3/8 of the 100, then the full length forward, back
    // and forward: 1 + 2 + 3 = 6 points.
    const double erwartet[] = {0.0, 62.5, 37.5, 100.0, 0.0, 100.0};
    ASSERT_EQ(k->ausgabeAnzahl, 6);
    for (int32_t i = 1; i <= 6; ++i) {
        EXPECT_NEAR(k->ausgabePunkte[i].x, erwartet[i - 1], 1e-9) << i;
        EXPECT_EQ(k->ausgabePunkte[i].y, 0.0);
    }
}

TEST(PaillettenStiche, BeanStitchBelowThreeLayersHasNoInnerPasses) {
    // Below three layers what remains is the start and the three full passes, 4 points. The width
    // is set all the same: with no inner pass to spread it over, the result must still be a
    // number.
    for (int32_t lagen : {0, 1, 2}) {
        auto k = Kontext();
        k->bohnenstichLagen = lagen;
        k->bohnenstichBreite = 10;
        PunktAnhaengen(*k, {0, 0}, NormalerStich);
        BohnenstichSetzen(*k, {100, 0}, NormalerStich);
        ASSERT_EQ(k->ausgabeAnzahl, 4) << lagen;
        EXPECT_FALSE(std::isnan(k->ausgabePunkte[2].x));
    }
}

TEST(PaillettenStiche, WideBeanStitchNarrowsLayerByLayer) {
    auto k = Kontext();
    k->bohnenstichLagen = 5;  // two inner passes
    k->bohnenstichBreite = 10;
    PunktAnhaengen(*k, {0, 0}, NormalerStich);
    BohnenstichSetzen(*k, {100, 0}, NormalerStich);
    // The start, two inner passes of four points each because a width is set, and the three full
    // passes: 12 points.
    ASSERT_EQ(k->ausgabeAnzahl, 1 + 2 * 4 + 3);
    // The stitch runs along x, so y is the sideways offset. The first pass lies half the width, 10
    // / 2 = 5, to either side, the second half of that.
    const double seite[] = {5, 5, -5, -5, 2.5, 2.5, -2.5, -2.5};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(k->ausgabePunkte[2 + i].y, seite[i], 1e-9) << i;
    }
}

TEST(PaillettenStiche, TravelPointsCloserThanThreeAreNotKept) {
    // The travel list is reached without a context and outlives a test, so it is emptied before
    // its points are counted.
    HolpunkteLeeren();
    HolpunktMerken({0, 0});
    HolpunktMerken({2.5, 0});
    // The distance counts from the last point kept, not from the last one offered: 3.5 is only 1
    // away from the dropped 2.5, but 3.5 away from 0, and so it stays.
    HolpunktMerken({3.5, 0});
    ASSERT_EQ(HolpunktAnzahl(), 2);
    EXPECT_EQ(Holpunkt(1).x, 3.5);
}

TEST(PaillettenStiche, StartOnTheLineStartTravelsNowhere) {
    CSFloatVectArray linie;
    Gerade(linie, 0.0, 0.0, 500.0, 0.0);
    auto k = Kontext();
    LinieLaden(*k, linie);
    // The approach is run with the line in both pfad and pfadKopie, so the copy is made after
    // loading and before Anfahrt.
    PfadKopieren(k->pfad, k->pfadKopie);
    Anfahrt(*k);
    // The list holds a single point, and a stitch needs a second one to go to, so the output stays
    // empty.
    EXPECT_EQ(HolpunktAnzahl(), 1);
    EXPECT_EQ(k->ausgabeAnzahl, 0);
}

TEST(PaillettenStiche, ApproachGoesStraightToTheLineThenAlongItToTheStart) {
    CSFloatVectArray linie;
    Gerade(linie, -500.0, 100.0, 500.0, 100.0);
    auto k = Kontext();
    LinieLaden(*k, linie);
    PfadKopieren(k->pfad, k->pfadKopie);
    Anfahrt(*k);
    // Straight: 100 in three stitches; then back along the line in stitches
    // of at most 3 mm.
    ASSERT_GE(k->ausgabeAnzahl, 3 + 16);
    EXPECT_NEAR(k->ausgabePunkte[1].y, 100.0 / 3, 1e-9);
    EXPECT_NEAR(k->ausgabePunkte[3].y, 100.0, 1e-9);
    EXPECT_NEAR(k->ausgabePunkte[3].x, 0.0, 1e-6);
    // Point 3 is where the approach meets the line, at (0, 100). From there 500 remain to the
    // line's start; at no more than 30 a stitch that takes at least 17, and without the last one
    // at least 16 are left.
    for (int32_t i = 3; i <= k->ausgabeAnzahl; ++i) {
        EXPECT_EQ(k->ausgabeArten[i], SchliessWeg);
        EXPECT_NEAR(k->ausgabePunkte[i].y, 100.0, 1e-6);
        if (i > 3) {
            // Positive while the travel runs towards smaller x, against the direction of the line.
            const double schritt = k->ausgabePunkte[i - 1].x - k->ausgabePunkte[i].x;
            EXPECT_GT(schritt, 20.0);
            EXPECT_LE(schritt, 30.0 + 1e-6);
        }
    }
    // The line's start itself is left to the first sequin's stitches.
    EXPECT_LT(k->ausgabePunkte[k->ausgabeAnzahl].x, -500.0 + 30.0 + 1e-6);
    // Strictly greater: a stitch on -500 itself would double the point where the first sequin
    // begins.
    EXPECT_GT(k->ausgabePunkte[k->ausgabeAnzahl].x, -500.0);
}

TEST(PaillettenStiche, ApproachFromNearTheEndRunsBackAlongTheWholeLine) {
    CSFloatVectArray linie;
    Gerade(linie, 300.0, 0.0, 0.0, 300.0);
    auto k = Kontext();
    LinieLaden(*k, linie);
    PfadKopieren(k->pfad, k->pfadKopie);
    // This point lies in the extension of the line, about 70.7 beyond its end (0, 300). The
    // nearest point of the line is therefore that end, and the whole line has to be travelled back
    // to (300, 0), with x rising.
    k->startPunkt = {-50.0, 350.0};
    Anfahrt(*k);
    ASSERT_GT(k->ausgabeAnzahl, 10);
    for (int32_t i = 2; i <= k->ausgabeAnzahl; ++i) {
        EXPECT_NEAR(LinienAbstand(linie, k->ausgabePunkte[i].x, k->ausgabePunkte[i].y), 0.0, 1e-6);
        EXPECT_GT(k->ausgabePunkte[i].x, k->ausgabePunkte[i - 1].x);
    }
}

struct StueckFall {
    double laenge;
    int32_t stiche;
};

TEST(StichNaeherung, StraightPieceIsCutIntoEvenStitches) {
    // The count does not change at half a stitch: 40 / 30 = 1.33 still gives one stitch, 41 / 30 =
    // 1.37 gives two. A stitch may thus be longer than the set length, as with 100 in three. A
    // very short piece still gets one stitch, so its end is reached.
    const StueckFall faelle[] = {{100, 3}, {40, 1}, {41, 2}, {20, 1}, {0.5, 1}};
    for (const StueckFall& f : faelle) {
        EXPECT_EQ(GeradeStichZahl(f.laenge, 30.0), f.stiche) << f.laenge;
    }
}

// Naeherung hands its points to a plain function, which has no place for a target list, so they
// are gathered here. Each test clears the list before its run.
std::vector<EbenenVektor> g_punkte;
void Sammeln(EbenenVektor p) {
    g_punkte.push_back(p);
}

TEST(StichNaeherung, StraightLinePointsAndCornersAreExact) {
    // Two pieces: 100 along x in three stitches, then 41 along y in two, five points in all. The
    // start point is not reported.
    auto pfad = Linie({{0, 0, GeradenPunkt}, {100, 0, GeradenEcke}, {100, 41, Bruch}});
    Berechnen(*pfad);
    NaeherungsAuftrag auftrag;
    AuftragInit(auftrag);
    auftrag.modus = 1;
    auftrag.stichLaenge = 30.0;
    int32_t abbruch = 0;
    g_punkte.clear();
    Naeherung(*pfad, auftrag, &Sammeln, abbruch);
    ASSERT_EQ(g_punkte.size(), 5u);
    EXPECT_NEAR(g_punkte[0].x, 100.0 / 3, 1e-9);
    EXPECT_NEAR(g_punkte[1].x, 200.0 / 3, 1e-9);
    // Line points must come out bit for bit, hence EQ; the points between them are computed and
    // get a tolerance.
    EXPECT_EQ(g_punkte[2].x, 100.0);
    EXPECT_EQ(g_punkte[2].y, 0.0);
    EXPECT_NEAR(g_punkte[3].y, 20.5, 1e-9);
    EXPECT_EQ(g_punkte[4].y, 41.0);
    EXPECT_EQ(abbruch, 0);
}

TEST(StichNaeherung, CurvePointsLieOnTheCurveAboutTheStitchLengthApart) {
    auto pfad = GeladeneWelle(200);
    pfad->art[pfad->letzterPunkt] = Bruch;
    NaeherungsAuftrag auftrag;
    AuftragInit(auftrag);
    auftrag.modus = 1;
    auftrag.stichLaenge = 30.0;
    int32_t abbruch = 0;
    g_punkte.clear();
    Naeherung(*pfad, auftrag, &Sammeln, abbruch);
    ASSERT_GT(g_punkte.size(), 300u);
    // The start is not among the reported points, so the first distance is taken from the path
    // itself.
    EbenenVektor vorher = pfad->Punkt(0);
    for (const EbenenVektor& p : g_punkte) {
        const double d = PunktAbstand(p, vorher);
        // The distance is the chord between neighbours, allowed from 24 to 33 for a stitch length
        // of 30.
        EXPECT_GT(d, 30.0 * 0.8);
        EXPECT_LT(d, 30.0 * 1.1);
        // The wave itself serves as the reference: height 200, one period every 2500 in x. The 0.5
        // leaves room for the curve between the loaded points.
        EXPECT_NEAR(p.y, 200.0 * std::sin(p.x * 8.0 * kPi / 10000.0), 0.5);
        vorher = p;
    }
    EXPECT_EQ(g_punkte.back().x, pfad->punktX[pfad->letzterPunkt]);
}

}  // namespace
