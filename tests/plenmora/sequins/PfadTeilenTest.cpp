/*
 * Splits a line at the point nearest to the context's end point, so that stitching can run to that
 * point. PfadTeilen changes pfad itself when it has to insert the split point, and fills two
 * further paths. On an open line these run from the two ends towards the split; on a closed line
 * teilB becomes one loop that starts and ends there. The context must hold a computed path and the
 * right value of geschlossen before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SequinFixtures.h"
#include "plenmora/sequins/LinienStuecke.h"
#include "plenmora/sequins/PfadTeilen.h"

namespace {

using namespace Pailletten;
using sequin_test::Abstand;

// The straight line (0, 0) .. (600, 0) through 7 points, loaded and computed
// in a context as the engine has it.
std::unique_ptr<PaillettenKontext> OffeneLinie(EbenenVektor endPunkt) {
    auto kontext = NeuerPaillettenKontext();
    CSFloatVectArray linie;
    for (int i = 0; i <= 6; ++i) {
        linie.Add(CSFloatVect(100.0 * i, 0.0, PointKind::Straight));
    }
    PfadLaden(kontext->pfad, linie, 0);
    // Splitting needs the piece lengths, so the path is computed before the context is handed out.
    sequin_test::Berechnen(kontext->pfad);
    kontext->endPunkt = endPunkt;
    kontext->geschlossen = 0;
    return kontext;
}

struct TeilFall {
    std::string name;
    EbenenVektor endPunkt;
    int32_t ergebnis;
    int32_t punkteDanach;        // n of pfad afterwards
    EbenenVektor teilungsPunkt;  // the last point of teilA
};

TEST(PfadTeilen, SplitPointRules) {
    // The foot has the end point's x. At 205 and 292 it is 5 and 8 away from a line point and
    // moves onto it, so n stays 6. At 250 it is 50 from either neighbour and becomes a point of
    // its own, n = 7. Near the first or last point there is nothing to split: the result is 1 and
    // the line keeps its points.
    const TeilFall faelle[] = {
        {"foot 5 after an interior piece's start", {205, 50}, 0, 6, {200, 0}},
        {"foot in the middle of a piece is inserted", {250, 50}, 0, 7, {250, 0}},
        {"foot 8 before a piece's end", {292, 50}, 0, 6, {300, 0}},
        {"foot near the first point", {5, 50}, 1, 6, {}},
        {"foot near the last point", {595, -50}, 1, 6, {}},
    };
    for (const TeilFall& f : faelle) {
        auto kontext = OffeneLinie(f.endPunkt);
        const auto teilA = NeuerLinienPfad();
        const auto teilB = NeuerLinienPfad();
        EXPECT_EQ(PfadTeilen(*kontext, *teilA, *teilB), f.ergebnis) << f.name;
        EXPECT_EQ(kontext->pfad.letzterPunkt, f.punkteDanach) << f.name;
        // After a result of 1 there is no split point to compare, so the parts are not looked at.
        if (f.ergebnis == 0) {
            EXPECT_LT(Abstand(teilA->Punkt(teilA->letzterPunkt), f.teilungsPunkt), 1e-9) << f.name;
            // The split is the last point of teilB too, because that part runs backwards from the
            // end of the line.
            EXPECT_LT(Abstand(teilB->Punkt(teilB->letzterPunkt), f.teilungsPunkt), 1e-9) << f.name;
            EXPECT_EQ(teilA->koeffGueltig, 1) << f.name;
            EXPECT_EQ(teilB->koeffGueltig, 1) << f.name;
        }
    }
}

TEST(PfadTeilen, OpenLineRunsTowardsTheSplitFromBothEnds) {
    auto kontext = OffeneLinie({300, 50});
    const auto teilA = NeuerLinienPfad();
    const auto teilB = NeuerLinienPfad();
    ASSERT_EQ(PfadTeilen(*kontext, *teilA, *teilB), 0);
    // teilB: the points 6, 5, 4, 3 in this order.
    ASSERT_EQ(teilB->letzterPunkt, 3);
    // Exact comparison: the points are taken over in reverse, not computed anew.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(teilB->punktX[i], 100.0 * (6 - i)) << i;
    }
    // teilA: the points 0, 1, 2, 3 in order, auxiliary points between them.
    std::vector<double> xs;
    for (int i = 0; i <= teilA->letzterPunkt; ++i) {
        xs.push_back(teilA->punktX[i]);
    }
    // The auxiliary points shift the indices, so order and presence of the line points are checked
    // separately.
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    for (const double x : {0.0, 100.0, 200.0, 300.0}) {
        EXPECT_NE(std::find(xs.begin(), xs.end(), x), xs.end()) << x;
    }
}

// The kind given to the split point and whether the loop must then be periodic.
struct RingFall {
    std::string name;
    int32_t artDerTeilung;
    int32_t periodisch;
};

TEST(PfadTeilen, ClosedLineBecomesOneLoopFromTheSplitPoint) {
    const RingFall faelle[] = {{"smooth split point", KurvenPunkt, 1},
                               {"corner split point", KurvenEcke, 0}};
    for (const RingFall& f : faelle) {
        auto kontext = NeuerPaillettenKontext();
        CSFloatVectArray ring;
        sequin_test::Ring(ring, 12);
        PfadLaden(kontext->pfad, ring, 0);
        // Set before the path is computed, because the kind decides how the curve runs through
        // this point.
        kontext->pfad.art[4] = f.artDerTeilung;
        sequin_test::Berechnen(kontext->pfad);
        kontext->geschlossen = 1;
        const EbenenVektor punkt4 = kontext->pfad.Punkt(4);
        // Straight out from point 4, away from the ring's centre (500, 500).
        kontext->endPunkt = VektorAdd(punkt4, VektorSkal(0.2, VektorSub(punkt4, {500, 500})));
        const auto teilA = NeuerLinienPfad();
        const auto teilB = NeuerLinienPfad();
        ASSERT_EQ(PfadTeilen(*kontext, *teilA, *teilB), 0) << f.name;
        EXPECT_LT(Abstand(teilB->Punkt(0), punkt4), 1e-9) << f.name;
        EXPECT_LT(Abstand(teilB->Punkt(teilB->letzterPunkt), punkt4), 1e-9) << f.name;
        EXPECT_EQ(teilB->konturGeschlossen[1], 1) << f.name;
        // A smooth split point lets the curve run on through the seam, so the loop is periodic. At
        // a corner the loop is closed as well, but its two ends keep their own directions.
        EXPECT_EQ(teilB->periodisch[1], f.periodisch) << f.name;
        EXPECT_EQ(teilB->koeffGueltig, 1) << f.name;
        // Once around: every ring point is on the loop.
        for (int i = 0; i < 12; ++i) {
            // Looked up by position, since the loop starts at point 4 and its indices differ from
            // those of the ring.
            bool dabei = false;
            for (int k = 0; k <= teilB->letzterPunkt; ++k) {
                dabei = dabei || Abstand(teilB->Punkt(k), kontext->pfad.Punkt(i)) < 1e-9;
            }
            EXPECT_TRUE(dabei) << f.name << " point " << i;
        }
    }
}

}  // namespace
