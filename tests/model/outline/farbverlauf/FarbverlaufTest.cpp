// The colour-gradient fill end to end and its driver's steps: the contour
// check, the interlock lines of one calculation, the densities, the joining
// of the areas' stitches, and the invariants of whole fills.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "FarbverlaufFixtures.h"
#include "geometry/Spline.h"
#include "platform/ui/MessageBox.h"
#include "geometry/TypedArrays.h"
#include "model/outline/farbverlauf/Farbverlauf.h"

using namespace farbverlauf_test;
using namespace farbverlauf;

namespace {

// The fields start at -1, a value no test here expects, so an output the calculation leaves
// unwritten cannot pass for the 0 that stands for no fault or for the outer contour.
struct Ergebnis {
    int r = -1;
    int punkt = -1;
    int kontur = -1;
    int status = -1;
};

// Passes the return value on as r and collects the three outputs through pointers. In these tests
// r is 0 when the contour check stops the fill and 1 when it runs through, even if a message came
// up on the way.
Ergebnis Berechne(COutlineObject& fill) {
    Ergebnis e;
    e.r = fill.CalcFarbverlauf(0, &e.punkt, &e.kontur, &e.status);
    return e;
}

// Every point of the curves of all groups, in order.
std::vector<CSFloatVect> AllePunkte(const CSFloatVectArrayListList& groups) {
    // The result is one flat list, so the borders between curves and groups are lost: two curves
    // of two points and one curve of four give the same vector.
    std::vector<CSFloatVect> out;
    for (POSITION g = groups.GetHeadPosition(); g != nullptr;) {
        // GetNext hands out the current element and moves g on, which is why the loop header has
        // no step of its own.
        const CSFloatVectArrayList* group = groups.GetNext(g);
        for (POSITION c = group->GetHeadPosition(); c != nullptr;) {
            const CSFloatVectArray* curve = group->GetNext(c);
            for (int i = 0; i < curve->GetSize(); ++i) {
                out.push_back(curve->GetAt(i));
            }
        }
    }
    return out;
}

// Compares coordinates with == and no tolerance, so a curve that was shortened again by
// arithmetic, and not put back exactly, would count as changed if rounding altered a single bit.
bool GleichePunkte(const std::vector<CSFloatVect>& a, const std::vector<CSFloatVect>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].kind != b[i].kind) {
            return false;
        }
    }
    return true;
}

// ---- The contour check

struct KonturFall {
    // In the expected results status 0 means no fault. Contour 0 is the outer one and hole i of
    // the list, counted from 0, is contour i + 1; for a crossing the lower number of the pair is
    // expected, so the second hole across the first gives 1.
    const char* name;
    std::vector<std::pair<float, float>> outer;
    std::vector<std::vector<std::pair<float, float>>> holes;
    int status;
    int kontur;
};

// The array is allocated here and belongs to the caller, who wraps it in a unique_ptr, puts it in
// a list or hands it to Setze.
CSFloatVectArray* Punkte(const std::vector<std::pair<float, float>>& p) {
    auto* k = new CSFloatVectArray();
    for (const auto& [x, y] : p) {
        k->Add(CSFloatVect(x, y, kGerade));
    }
    return k;
}

// Closed contours repeat their first point at the end: five points make four segments.
const std::vector<std::pair<float, float>> kQuadrat{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
// The same corners as kQuadrat in another order, so that the first and third segments are the
// diagonals and cross at (500, 500).
const std::vector<std::pair<float, float>> kSchleife{{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}, {0, 0}};

// The last case holds both faults. Its first hole leaves the outer contour at x = 1000 and its
// second crosses itself at (200, 200); the loop must win although the crossing involves lower
// contour numbers, so the expected contour is 2.
const KonturFall kKonturFaelle[] = {
    {"clean", kQuadrat, {{{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 100}}}, 0, 0},
    {"loop in the outer contour", kSchleife, {}, kFehlerSchleife, 0},
    {"hole across the outer contour", kQuadrat,
     {{{900, 400}, {1100, 400}, {1100, 600}, {900, 600}, {900, 400}}}, farbverlauf::kFehlerKonturenSchneiden, 0},
    {"second hole across the first", kQuadrat,
     {{{100, 100}, {300, 100}, {300, 300}, {100, 300}, {100, 100}},
      {{200, 200}, {400, 200}, {400, 400}, {200, 400}, {200, 200}}},
     farbverlauf::kFehlerKonturenSchneiden, 1},
    {"loop in a hole beats crossing contours", kQuadrat,
     {{{900, 400}, {1100, 400}, {1100, 600}, {900, 600}, {900, 400}},
      {{100, 100}, {300, 300}, {300, 100}, {100, 300}, {100, 100}}},
     kFehlerSchleife, 2},
};

TEST(FarbverlaufKonturen, ContourCheckReportsLoopsFirstThenTheFirstCrossingPair) {
    for (const KonturFall& fall : kKonturFaelle) {
        std::unique_ptr<CSFloatVectArray> outer(Punkte(fall.outer));
        CSFloatVectArrayList holes;
        for (const auto& h : fall.holes) {
            holes.AddTail(Punkte(h));
        }
        // The outputs start at 99, which fails the checks below, so even the clean case proves
        // that all three are written.
        int status = 99;
        int kontur = 99;
        int punkt = 99;
        EXPECT_EQ(PruefeKonturen(*outer, holes, kPruefToleranz, status, kontur, punkt),
                  fall.status != 0)
            << fall.name;
        EXPECT_EQ(status, fall.status) << fall.name;
        EXPECT_EQ(kontur, fall.kontur) << fall.name;
        EXPECT_GE(punkt, 0) << fall.name;
        // The contours of the table have at most four segments, which leaves 0 to 3 as valid
        // positions.
        EXPECT_LT(punkt, 4) << fall.name;
        // The holes came from Punkte as plain pointers and are released here, before the list goes
        // out of scope at the end of the pass.
        holes.DeleteAll();
    }
}

TEST_F(FarbverlaufUmgebung, ContourFaultStopsTheFillBeforeAnythingChanges) {
    Setze(fill.GetAussenkurve(), Punkte(kSchleife));
    // The second curve has one point only. A calculation that got as far as trimming the groups
    // would remove it, so the count of 2 further down shows that the stop came earlier.
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(500, 1000), Kontur({{0, 0}})}));
    fill.GetStiche().Add(CSFloatVect(5, 5, 0));
    // 50 lies below 100, so HebeStichdichtenAn would turn it into 200 if the calculation reached
    // that step.
    fill.GetStichdichten().SetAt(0, 50);
    fill.m_FVGebietsWerte.Add(7);
    const Ergebnis e = Berechne(fill);
    EXPECT_EQ(e.r, 0);
    EXPECT_EQ(e.status, kFehlerSchleife);
    EXPECT_EQ(e.kontur, 0);
    // Untouched: stitches, densities, the group's short curve, the values.
    EXPECT_EQ(fill.GetStiche().GetSize(), 1);
    EXPECT_EQ(fill.GetStichdichten().GetAt(0), 50);
    EXPECT_EQ(fill.GetVerzahnungslinien().GetHead()->GetCount(), 2);
    EXPECT_EQ(fill.m_FVGebietsWerte.GetSize(), 1);
}

TEST(FarbverlaufKonturen, InsideHolesAreThoseWithinTheOuterContour) {
    std::unique_ptr<CSFloatVectArray> outer(Punkte(kQuadrat));
    CSFloatVectArrayList holes;
    holes.AddTail(Kreis(300, 300, 100, 24));
    holes.AddTail(Kreis(2000, 300, 100, 24));
    holes.AddTail(Kreis(700, 700, 100, 24));
    CIntArray inside;
    // An old entry that has to disappear: with 42 still in the array the size would be 3 and index
    // 0 would be wrong.
    inside.Add(42);
    SucheInnereLoecher(*outer, holes, inside);
    // The results are positions in the list of holes. The second circle, around x = 2000, lies
    // outside the square that ends at 1000, so 0 and 2 remain.
    ASSERT_EQ(inside.GetSize(), 2);
    EXPECT_EQ(inside.GetAt(0), 0);
    EXPECT_EQ(inside.GetAt(1), 2);
    holes.DeleteAll();
}

// ---- Densities and joining

TEST(FarbverlaufSchritte, DensitiesBelowOneHundredBecomeTwoHundred) {
    CShortArray d;
    for (int16_t v : {50, 99, 100, 500}) {
        d.Add(v);
    }
    HebeStichdichtenAn(d);
    // The limit is strict and the step is a jump: 99 becomes 200, while 100 stays and ends up
    // lower than its raised neighbour.
    const int16_t expected[] = {200, 200, 100, 500};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.GetAt(i), expected[i]) << i;
    }
}

TEST(FarbverlaufSchritte, AnAreasFirstStitchGoesOnlyWhenCloserThanTheMinimum) {
    struct Fall {
        const char* name;
        float firstX;
        int expectedSize;
    };
    // Last stitch at (0, 0), minimum 5; the area has two stitches.
    const Fall faelle[] = {{"exactly the minimum away", 5.0f, 3},
                           {"closer", 4.9f, 2},
                           {"far", 50.0f, 3}};
    for (const Fall& f : faelle) {
        CSFloatVectArray stitches;
        stitches.Add(CSFloatVect(0, 0, 0));
        CSFloatVectArray area;
        area.Add(CSFloatVect(f.firstX, 0, 0));
        area.Add(CSFloatVect(100, 0, 0));
        // At a distance of 4.9 the area's first stitch is left out and 1 + 1 = 2 stitches result.
        // At exactly 5.0 it stays, giving 1 + 2 = 3. The stitch at x = 100 comes last either way.
        HaengeGebietsSticheAn(stitches, area, 5.0);
        EXPECT_EQ(stitches.GetSize(), f.expectedSize) << f.name;
        EXPECT_EQ(stitches.GetAt(stitches.GetSize() - 1).x, 100.0f) << f.name;
    }
    // Without an earlier stitch there is no distance to measure, so the area's first stitch is
    // taken even though it lies only 1 from the origin.
    CSFloatVectArray empty;
    CSFloatVectArray area;
    area.Add(CSFloatVect(1, 0, 0));
    HaengeGebietsSticheAn(empty, area, 5.0);
    EXPECT_EQ(empty.GetSize(), 1);
}

// ---- The interlock lines of one calculation

TEST_F(FarbverlaufUmgebung, GroupsAreTrimmedAndTheTrimmingStays) {
    Rechteck(1000, 600);
    CSFloatVectArray* dritte = Senkrechte(800, 600);
    fill.GetVerzahnungslinien().AddTail(
        Gruppe({Senkrechte(470, 600), Senkrechte(530, 600), dritte}));
    fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{10, 10}})}));
    fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{10, 10}}), Senkrechte(900, 600)}));
    Berechne(fill);
    // Of three groups two remain. The first is cut from three curves to two, the second disappears
    // because its only curve has a single point, and the third keeps just its line at x = 900.
    ASSERT_EQ(fill.GetVerzahnungslinien().GetCount(), 2);
    EXPECT_EQ(fill.GetVerzahnungslinien().GetHead()->GetCount(), 2);
    EXPECT_EQ(fill.GetVerzahnungslinien().GetTail()->GetCount(), 1);
    EXPECT_EQ(fill.GetVerzahnungslinien().GetTail()->GetHead()->GetAt(0).x, 900.0f);
}

TEST_F(FarbverlaufUmgebung, LengtheningLastsForTheCalculationOnly) {
    Rechteck(1000, 600);
    // The curve starts inside, 20 above the bottom edge, and crosses the
    // top: its start is nearer the bottom crossing of its backward
    // extension than its own crossing, so it is lengthened backwards.
    fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{500, 20}, {500, 650}})}));
    // The lengthening works on the object's own curve, so this pointer sees the new points without
    // being fetched again.
    CSFloatVectArray* kurve = fill.GetVerzahnungslinien().GetHead()->GetHead();
    // A copy from before the lengthening; the second half of the test needs the curve in its
    // original shape.
    CSFloatVectArray kopie;
    kopie.Copy(*kurve);
    ASSERT_TRUE(fill.VerlaengereVerzahnungslinien());
    // One point was put in front, two became three, and index 0 is now the new start.
    ASSERT_EQ(kurve->GetSize(), 3);
    EXPECT_NEAR(kurve->GetAt(0).x, 500.0, 1e-3);
    // The new start lies about 10 below the edge at y = 0, so the curve really crosses the contour
    // and does not just touch it.
    EXPECT_NEAR(kurve->GetAt(0).y, -10.0, 0.5);
    EXPECT_EQ(kurve->GetAt(0).kind, kGerade);

    // Through the calculation: the object's curves come back exactly.
    fill.GetVerzahnungslinien().DeleteAll();
    // The list was emptied above, so kurve is not used from here on. The group receives a newly
    // allocated curve, while kopie stays a local of the test.
    auto* basis = new CSFloatVectArray();
    basis->Copy(kopie);
    fill.GetVerzahnungslinien().AddTail(Gruppe({basis}));
    // The points are stored by value, so the comparison holds even if the calculation replaces the
    // curve objects themselves.
    const std::vector<CSFloatVect> vorher = AllePunkte(fill.GetVerzahnungslinien());
    Berechne(fill);
    EXPECT_TRUE(GleichePunkte(AllePunkte(fill.GetVerzahnungslinien()), vorher));
}

TEST_F(FarbverlaufUmgebung, AutomaticBaseLineIsTakenLongerAndRestored) {
    Rechteck(1000, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{500, 100}, {500, 500}})}));
    fill.m_bFVLinienAuto = 1;
    fill.m_FVBasisLinie = 0;
    CSFloatVectArray* basis = fill.GetVerzahnungslinien().GetHead()->GetHead();
    ASSERT_TRUE(fill.VerlaengereVerzahnungslinien());
    // Both ends move 10000 outwards along the curve: 100 becomes -9900 and 500 becomes 10500. The
    // far end is read at the last index because the number of points is not fixed here.
    EXPECT_NEAR(basis->GetAt(0).y, 100 - 10000, 1.0);
    EXPECT_NEAR(basis->GetAt(basis->GetSize() - 1).y, 500 + 10000, 1.0);

    fill.GetVerzahnungslinien().DeleteAll();
    fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{500, 100}, {500, 500}})}));
    // Recorded from a new, short curve, since the direct call above has already lengthened the
    // first one.
    const std::vector<CSFloatVect> vorher = AllePunkte(fill.GetVerzahnungslinien());
    const Ergebnis e = Berechne(fill);
    EXPECT_EQ(e.r, 1);
    EXPECT_TRUE(GleichePunkte(AllePunkte(fill.GetVerzahnungslinien()), vorher));
    // The lengthened base line divided the fill for the calculation.
    EXPECT_EQ(fill.m_FVGebietsWerte.GetSize(), 2);
}

// The calculation, expecting one OK box whose text holds text.
Ergebnis BerechneMitMeldung(COutlineObject& fill, const char* text) {
    // The script answers the box at once with IDOK, so the calculation does not wait for a user.
    // It has to be set up before Berechne and stay alive until the call returns.
    ui::ModalScript script;
    ui::ModalScript::Step box;
    box.kind = ui::ModalKind::MessageBox;
    box.textContains = text;
    box.answerAtOnce = true;
    box.answer = IDOK;
    script.Then(box);
    const Ergebnis e = Berechne(fill);
    // Nothing remaining means that the expected box came up; exactly one seen means that no second
    // box followed.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(script.Seen().size(), 1u);
    // Checks that end a test early need a function returning void, so this helper goes on after a
    // failure and must not index an empty list.
    if (!script.Seen().empty()) {
        // The low four bits of the type hold the set of buttons, the bits above them such things
        // as the icon, so this accepts an OK box with any icon.
        EXPECT_EQ(script.Seen()[0].type & 0x0F, UINT(MB_OK));
    }
    return e;
}

TEST_F(FarbverlaufUmgebung, CurveEndingInsideIsDroppedWithItsMessage) {
    Rechteck(1000, 600);
    // Lengthening does not reach: the curve ends far inside.
    fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{500, 300}, {500, 650}})}));
    // The curve starts 300 above the bottom edge. In LengtheningLastsForTheCalculationOnly the
    // start is 20 above it and is still brought across.
    const Ergebnis e = BerechneMitMeldung(fill, "Verzahnungslinie schneidet Kontur nicht richtig");
    // Without areas only the first point is left.
    EXPECT_EQ(e.r, 1);
    ASSERT_EQ(fill.GetStiche().GetSize(), 1);
    EXPECT_EQ(fill.GetStiche().GetAt(0).x, 0.0f);
}

TEST_F(FarbverlaufUmgebung, AreasThatCannotBeTracedBringUpTheAreaMessage) {
    // Curves barely steeper than the bottom edge, with vertical rows: the
    // narrow places' bridges leave boundaries the second area building
    // cannot walk.
    Rechteck(1000, 600);
    fill.SetStichlageLinie(CFloatVect(0, 0), CFloatVect(0, 100));
    fill.GetVerzahnungslinien().AddTail(
        Gruppe({Kontur({{0, -5}, {1100, 20}}), Kontur({{100, -5}, {1200, 20}})}));
    // The strips are narrower than 30 everywhere. At x = 1000 the first curve is only about 17.7
    // above the bottom edge, and the second runs about 2.3 below the first.
    fill.m_FVMindestBreite = 30.0;
    const Ergebnis e = BerechneMitMeldung(fill, "Fehler beim Berechnen der Verzahnungsgebiete.");
    // The fill carries on with the areas it could build.
    EXPECT_EQ(e.r, 1);
    // The failure is reported by the box alone; the status stays 0, as in a fill without faults.
    EXPECT_EQ(e.status, 0);
    EXPECT_GE(fill.GetStiche().GetSize(), 1);
}

// ---- Whole fills

// The fill's invariants after one calculation: first stitch (0, 0), every
// stitch inside the outer rectangle and outside the holes, every area
// stitched once.
void PruefeFuellung(const COutlineObject& fill, float w, float h, int areas,
                    const std::vector<std::array<float, 3>>& holes = {}) {
    const CSFloatVectArray& s = fill.GetStiche();
    // The minimum keeps the loop below from passing on a nearly empty result. An ASSERT in this
    // helper leaves only the helper, so the calling test carries on after it.
    ASSERT_GT(s.GetSize(), 100);
    EXPECT_EQ(s.GetAt(0).x, 0.0f);
    EXPECT_EQ(s.GetAt(0).y, 0.0f);
    EXPECT_EQ(s.GetAt(0).kind, 0);
    for (int i = 0; i < s.GetSize(); ++i) {
        const CSFloatVect p = s.GetAt(i);
        ASSERT_TRUE(p.x >= -0.5f && p.x <= w + 0.5f && p.y >= -0.5f && p.y <= h + 0.5f) << i;
        for (const auto& [cx, cy, r] : holes) {
            // A stitch may lie up to one unit inside the nominal circle, and the outer rectangle
            // has a slack of half a unit.
            ASSERT_GT(std::hypot(p.x - cx, p.y - cy), r - 1.0) << i;
        }
    }
    ASSERT_EQ(fill.m_FVGebietsWerte.GetSize(), areas);
}

TEST_F(FarbverlaufUmgebung, OneGroupWithTwoCurvesFillsTwoAreasOnce) {
    Rechteck(1000, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(470, 600), Senkrechte(530, 600)}));
    const Ergebnis e = Berechne(fill);
    EXPECT_EQ(e.r, 1);
    EXPECT_EQ(e.status, 0);
    PruefeFuellung(fill, 1000, 600, 2);
    // The area at the start point is stitched first: its stitches reach
    // across the band to 530 and no further; the last row of the end area
    // runs along the end point's edge.
    const CSFloatVectArray& s = fill.GetStiche();
    const CSFloatVect last = s.GetAt(s.GetSize() - 1);
    EXPECT_GE(last.x, 470.0f);
    EXPECT_GT(last.y, 590.0f);
    float maxX = 0;
    int i = 1;
    // Walks the leading run of stitches up to the first one beyond 530.5. Index 0 is the start
    // point already checked by PruefeFuellung.
    for (; i < s.GetSize() && s.GetAt(i).x <= 530.5f; ++i) {
        maxX = std::max(maxX, s.GetAt(i).x);
    }
    EXPECT_NEAR(maxX, 530.0f, 1.0f);
    // The run must hold more than a third of all stitches; otherwise a fill that leaves the first
    // area early and returns to it later could pass.
    EXPECT_GT(i, s.GetSize() / 3);
}

TEST_F(FarbverlaufUmgebung, SameFillTwiceGivesTheSameStitchesAndFreshValues) {
    Rechteck(1000, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(300, 600), Senkrechte(360, 600)}));
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(650, 600)}));
    Berechne(fill);
    PruefeFuellung(fill, 1000, 600, 3);
    // The next calculation overwrites the object's stitches, so the first result has to be copied
    // out.
    CSFloatVectArray erste;
    erste.Copy(fill.GetStiche());
    Berechne(fill);
    // Still three values after the second run: they are replaced, since appending would give six.
    PruefeFuellung(fill, 1000, 600, 3);
    ASSERT_EQ(fill.GetStiche().GetSize(), erste.GetSize());
    for (int i = 0; i < erste.GetSize(); ++i) {
        ASSERT_EQ(fill.GetStiche().GetAt(i), erste.GetAt(i)) << i;
    }
}

TEST_F(FarbverlaufUmgebung, HolesStayFreeOfStitches) {
    Rechteck(1500, 1000);
    // The holes keep clear of the interlock curves. The first spans x from 250 to 550, left of
    // 620; the others lie between 800 and 1220, inside the middle area from 680 to 1270.
    const std::vector<std::array<float, 3>> holes{{400, 500, 150}, {900, 300, 100}, {1100, 700, 120}};
    for (const auto& [x, y, r] : holes) {
        fill.GetLochkurven().AddTail(Kreis(x, y, r, 72));
    }
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(620, 1000), Senkrechte(680, 1000)}));
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(1270, 1000), Senkrechte(1330, 1000)}));
    const Ergebnis e = Berechne(fill);
    EXPECT_EQ(e.status, 0);
    PruefeFuellung(fill, 1500, 1000, 3, holes);
}

TEST_F(FarbverlaufUmgebung, CalcSticheTakesTheGradientPath) {
    Rechteck(1000, 600);
    fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(470, 600), Senkrechte(530, 600)}));
    // An empty group has no curve to divide the fill. It is dropped on the way, which leaves one
    // group and two areas.
    fill.GetVerzahnungslinien().AddTail(Gruppe({}));
    ASSERT_TRUE(fill.CalcStiche(nullptr, 0, CFloatVect())) << fill.GetFehlerCode();
    EXPECT_EQ(fill.GetFehlerCode(), 0);
    EXPECT_EQ(fill.GetVerzahnungslinien().GetCount(), 1);
    PruefeFuellung(fill, 1000, 600, 2);
}

}  // namespace
