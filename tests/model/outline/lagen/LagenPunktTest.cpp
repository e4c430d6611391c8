// Direction curves after point edits and edits of runs of points: curves
// away from the edit keep their ends, a moved corner is followed, and under
// random edits every curve stays valid and in ladder order.

#include <random>

#include "LagenTestHilfen.h"

using namespace lagen_test;

namespace {

// Edits the nodes of an outer contour and checks what becomes of the direction curves anchored on
// it. The tests share one order of steps: a spline is built from the contour before the edit, the
// point array is changed, and the matching Reanchor method gets the changed contour together with
// the old spline. The fixed cases look at stored positions, end coordinates or the number of
// curves, while the seeded random run checks validity and ladder order after each edit and must be
// repeatable.
constexpr int kEcken = 40;
constexpr double kRadius = 100.0;

class LagenPunkt : public outline_test::OutlineUmgebung {};

TEST_F(LagenPunkt, InsertedPointLeavesCurvesAwayFromItInPlace) {
    auto objekt = Fuellung(Vieleck(kEcken, kRadius));
    CLagenListe& liste = AussenListe(*objekt);
    // A segment of the 40-gon spans 9 degrees, so 352 degrees is stored as segment 39 with
    // fraction 0.111 and 188 degrees as segment 20 with fraction 0.889.
    Leiter(liste, kEcken, 3);  // ends between 172 and 212 and 336 and 352 degrees
    CSFloatVectArray& kontur = objekt->GetAussenkurve();
    const CSpline alt(kontur, true);
    std::vector<double> erwartet = Enden(liste);
    // A point on the chord between nodes 10 and 11 (90 degrees), far from every end.
    const CFloatVect mitte = (CFloatVect(kontur.GetAt(10)) + CFloatVect(kontur.GetAt(11))) * 0.5;
    kontur.InsertAt(11, CSFloatVect(mitte.x, mitte.y, outline_test::kKurve));
    // The index passed is the node in front of the new one: the point went in at 11, so the split
    // segment is 10.
    objekt->ReanchorLagenForInsertedPoint(&kontur, alt, 10);
    // Enden writes segment and fraction in turn, so a step of 2 touches just the segment numbers.
    // Those behind the split segment move up by one, for example 39 to 40, while the fractions
    // stay.
    for (size_t i = 0; i < erwartet.size(); i += 2) {
        if (erwartet[i] > 10) {
            erwartet[i] += 1;
        }
    }
    const std::vector<double> nachher = Enden(liste);
    ASSERT_EQ(nachher.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_NEAR(nachher[i], erwartet[i], 1e-9) << i;
    }
}

// One node is left after the removal, which gives a curve no segment to lie on, so the list has to
// end up empty.
TEST_F(LagenPunkt, DeletingFromATwoPointContourDeletesAllCurves) {
    auto objekt = Fuellung(Kontur({{0, 0}, {100, 0}}));
    CLagenListe& liste = AussenListe(*objekt);
    liste.AddTail(Lage(0, 0.2, 0, 0.8));
    CSFloatVectArray& kontur = objekt->GetAussenkurve();
    const CSpline alt(kontur, true);
    kontur.RemoveAt(1);
    objekt->ReanchorLagenForDeletedPoint(&kontur, alt, 1);
    EXPECT_TRUE(liste.IsEmpty());
}

TEST_F(LagenPunkt, MovedCornerTakesTheCurveEndAlong) {
    auto objekt = Fuellung(outline_test::Quadrat(0, 0, 100));
    CLagenListe& liste = AussenListe(*objekt);
    liste.AddTail(Lage(1, 0.0, 3, 0.5));  // from the corner (100, 0) to (50, 100)
    CSFloatVectArray& kontur = objekt->GetAussenkurve();
    const CSpline alt(kontur, true);
    kontur.SetAt(1, CSFloatVect(120, -10, outline_test::kGerade));
    objekt->ReanchorLagenForMovedPoint(&kontur, alt, 1);
    ASSERT_EQ(liste.GetCount(), 1);
    CFloatVect a;
    CFloatVect b;
    ASSERT_TRUE(liste.GetHead()->GetPunkte(CSpline(kontur, true), a, b));
    EXPECT_NEAR(a.x, 120.0, 1e-4);
    EXPECT_NEAR(a.y, -10.0, 1e-4);
}

// One random edit of the 40-gon: insert, delete or move a node.
enum class Edit { Einfuegen, Loeschen, Verschieben };

void ZufallsEdit(COutlineObject& objekt, std::mt19937& zufall) {
    CSFloatVectArray& kontur = objekt.GetAussenkurve();
    const int n = kontur.GetSize() - 1;  // nodes without the repeated first point
    const CSpline alt(kontur, true);
    const Edit art = Edit(std::uniform_int_distribution<int>(0, 2)(zufall));
    // Nodes 1 .. n - 1, so that the repeated first point stays put.
    const int z = std::uniform_int_distribution<int>(1, n - 1)(zufall);
    const double wackeln = std::uniform_real_distribution<double>(-4.0, 4.0)(zufall);
    const CFloatVect p(kontur.GetAt(z));
    // A vector along the node's own radius: (0, 100) with -4 gives (0, -4), a shift inwards. The
    // division needs a node away from the origin.
    const CFloatVect radial = p * (wackeln / p.GetLength());
    if (art == Edit::Einfuegen) {
        const CFloatVect q = (p + CFloatVect(kontur.GetAt(z + 1))) * 0.5 + radial;
        kontur.InsertAt(z + 1, CSFloatVect(q.x, q.y, outline_test::kKurve));
        objekt.ReanchorLagenForInsertedPoint(&kontur, alt, z);
    } else if (art == Edit::Loeschen && n > 8) {
        kontur.RemoveAt(z);
        objekt.ReanchorLagenForDeletedPoint(&kontur, alt, z);
    } else {
        // A drawn deletion also ends up here once 8 or fewer nodes remain, so the contour cannot
        // shrink below that.
        const CFloatVect q = p + radial;
        kontur.SetAt(z, CSFloatVect(q.x, q.y, outline_test::kKurve));
        objekt.ReanchorLagenForMovedPoint(&kontur, alt, z);
    }
}

std::vector<double> ZufallsLauf(unsigned seed, int schritte, int& uebrig) {
    auto objekt = Fuellung(Vieleck(kEcken, kRadius));
    CLagenListe& liste = AussenListe(*objekt);
    Leiter(liste, kEcken, 6);
    std::mt19937 zufall(seed);
    for (int i = 0; i < schritte; ++i) {
        ZufallsEdit(*objekt, zufall);
        const CSpline neu(objekt->GetAussenkurve(), true);
        EXPECT_TRUE(LeiterGueltig(liste, neu)) << "after edit " << i;
    }
    uebrig = int(liste.GetCount());
    return Enden(liste);
}

TEST_F(LagenPunkt, RandomPointEditsKeepEveryCurveValidAndInOrder) {
    int uebrig = 0;
    const std::vector<double> erst = ZufallsLauf(59, 60, uebrig);
    // LeiterGueltig accepts an empty list, so without this check a run that lost its curves would
    // still pass.
    EXPECT_GT(uebrig, 0);
    int nochmal = 0;
    EXPECT_EQ(ZufallsLauf(59, 60, nochmal), erst);
}

TEST_F(LagenPunkt, RemovedAndInsertedRunsKeepTheLadder) {
    auto objekt = Fuellung(Vieleck(kEcken, kRadius));
    CLagenListe& liste = AussenListe(*objekt);
    Leiter(liste, kEcken, 6);
    CSFloatVectArray& kontur = objekt->GetAussenkurve();
    {
        // Nodes 5 to 7 removed (45 to 63 degrees, away from every end).
        const CSpline alt(kontur, true);
        kontur.RemoveAt(5, 3);
        objekt->ReanchorLagenForRemovedPoints(&kontur, alt, 0, 5, 3);
        // The ends lie at 188 to 228 and 312 to 352 degrees, so removing these nodes may renumber
        // segments but must not cost a curve.
        EXPECT_EQ(liste.GetCount(), 6);
        EXPECT_TRUE(LeiterGueltig(liste, CSpline(kontur, true)));
    }
    {
        // Two points inserted at index 30, bulging outwards.
        const CSpline alt(kontur, true);
        CSFloatVectArray neu;
        // Three nodes in front are gone, so index 29 is the former node 32 at 288 degrees, and the
        // new points again miss the curve ends.
        const CFloatVect a(kontur.GetAt(29));
        const CFloatVect b(kontur.GetAt(30));
        for (double f : {1.0 / 3.0, 2.0 / 3.0}) {
            const CFloatVect q = (a + (b - a) * f) * 1.05;
            neu.Add(CSFloatVect(q.x, q.y, outline_test::kKurve));
        }
        kontur.InsertAt(30, neu.GetAt(0));
        kontur.InsertAt(31, neu.GetAt(1));
        objekt->ReanchorLagenForInsertedPoints(&kontur, alt, 30, neu);
        EXPECT_TRUE(LeiterGueltig(liste, CSpline(kontur, true)));
        EXPECT_GT(liste.GetCount(), 0);
    }
}

}  // namespace
