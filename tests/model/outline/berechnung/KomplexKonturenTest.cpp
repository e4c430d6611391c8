// The complex fill's contours as a whole: from and to the automatic
// punching, replaced, closed, moved and thinned out.

#include <gtest/gtest.h>

#include "model/outline/LochSchlitze.h"
#include "model/outline/OutlineObjectTestHilfen.h"
#include "vaskort/ergebnis/KonturMitLagen.h"

using namespace outline_test;

namespace {

// One layer: a pair of relative positions.
CSPArray* Lage(int16_t s0, double t0, int16_t s1, double t1) {
    // The caller owns the returned pair; Element hands it on to a contour's layers.
    auto* paar = new CSPArray();
    // CSplinePos takes the position on the segment first and the segment number second, the
    // reverse of this helper's arguments. Lage(0, 0.5, 2, 0.5) is therefore a layer from the
    // middle of segment 0 to the middle of segment 2.
    paar->Add(CSplinePos(t0, s0, 0));
    paar->Add(CSplinePos(t1, s1, 0));
    return paar;
}

// Uses up the point array: it is deleted as soon as SetKontur has run, so callers pass a fresh
// Kontur or Quadrat and must not touch it afterwards. The returned element belongs to the caller,
// here to the list it is added to.
CKonturMitLagen* Element(CSFloatVectArray* punkte, std::initializer_list<CSPArray*> lagen,
                         bool loch = false) {
    auto* element = new CKonturMitLagen();
    element->SetKontur(*punkte);
    delete punkte;
    CSPArrayList liste;
    for (CSPArray* l : lagen) {
        liste.AddTail(l);
    }
    element->SetLagen(liste);
    liste.RemoveAll(true);
    if (loch) {
        element->SetLoch();
    }
    return element;
}

class KomplexKonturen : public OutlineUmgebung {
protected:
    COutlineObject fill;
};

// A hole anywhere in the list rules out direction curves for the whole fill. The first pass brings
// two layers on the outer square and one on the second, yet no layer list results. Once the hole
// is taken out of the same list, both contours get their lists.
TEST_F(KomplexKonturen, PunchedContoursWithAHoleArriveWithoutCurves) {
    CListeKonturenMitLagen liste;
    liste.AddTail(Element(Quadrat(0, 0, 100), {Lage(0, 0.5, 2, 0.5), Lage(1, 0.5, 3, 0.5)}));
    liste.AddTail(Element(Quadrat(20, 20, 10), {}, true));
    liste.AddTail(Element(Quadrat(200, 0, 50), {Lage(0, 0.5, 2, 0.5)}));
    // Values left over from an earlier state: the density 300 and the direction line must both be
    // gone after the takeover.
    fill.GetStichdichten().Add(300);
    fill.GetLagelinien().AddTail(Kontur({{0, 0}, {10, 10}}));
    fill.SetFromKonturenMitLagen(liste, 400);
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), 5);
    EXPECT_EQ(fill.GetLochkurven().GetCount(), 1);
    EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 1);
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 0);
    EXPECT_EQ(fill.GetLagelinien().GetCount(), 0);
    ASSERT_EQ(fill.GetStichdichten().GetSize(), 1);
    // The 400 passed in does not end up among the line densities, which are reset to the single
    // entry 500. It becomes the density of the curves, as the second pass shows.
    EXPECT_EQ(fill.GetStichdichten().GetAt(0), 500);
    EXPECT_TRUE(fill.IsModified());

    // FindIndex counts from 0, so this is the hole. The element is deleted before its node goes,
    // because the position can no longer be read once RemoveAt has run.
    POSITION loch = liste.FindIndex(1);
    delete liste.GetAt(loch);
    liste.RemoveAt(loch);
    fill.SetFromKonturenMitLagen(liste, 400);
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 2);
    // Layer lists follow the order of the contours, outer first: two curves for the square 0..100,
    // one for the square at x = 200.
    EXPECT_EQ(fill.GetLagenListen().GetAt(0)->GetCount(), 2);
    EXPECT_EQ(fill.GetLagenListen().GetAt(1)->GetCount(), 1);
    EXPECT_EQ(fill.GetLagenListen().GetAt(1)->GetAt(0)->GetDichte(), 400);
    EXPECT_EQ(fill.GetStichdichten().GetAt(0), 500);

    // And back: the same contours with the same layers, holes without.
    CListeKonturenMitLagen zurueck;
    EXPECT_TRUE(fill.GetKonturenMitLagen(zurueck));
    ASSERT_EQ(zurueck.GetCount(), 2);
    EXPECT_EQ(zurueck.GetAt(0)->Lagen().GetCount(), 2);
    EXPECT_EQ(zurueck.GetAt(1)->Lagen().GetCount(), 1);
    // Point 1 of the square at (200, 0) with side 50 is (250, 0), so the contour comes back in its
    // old place and with its straight kind.
    EXPECT_EQ(zurueck.GetAt(1)->Kontur().GetAt(1), CSFloatVect(250, 0, kGerade));
}

// The end of segment 0 and the start of segment 1 are the same node. The first layer runs from
// 0.999995 on segment 0 to 0.0 on segment 1, a gap of 0.000005 of a segment, so it has practically
// no length and is dropped. The layer from segment 0 to segment 2 is the one that remains.
TEST_F(KomplexKonturen, ALayerThatCollapsesAtASegmentEndGivesNoCurve) {
    CListeKonturenMitLagen liste;
    liste.AddTail(Element(Quadrat(0, 0, 100), {Lage(0, 0.999995, 1, 0.0), Lage(0, 0.5, 2, 0.5)}));
    fill.SetFromKonturenMitLagen(liste, 400);
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 1);
    EXPECT_EQ(fill.GetLagenListen().GetAt(0)->GetCount(), 1);
}

// Adding must not shift curves onto another contour. The outer square that was already there gets
// an empty list, so that list 1 still belongs to the first secondary contour.
TEST_F(KomplexKonturen, AddedContoursKeepTheirCurvesOnTheirOwnContours) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
    CListeKonturenMitLagen liste;
    liste.AddTail(Element(Quadrat(200, 0, 50), {Lage(0, 0.5, 2, 0.5)}));
    fill.AddKonturenMitLagen(liste, 400);
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 2);
    EXPECT_EQ(fill.GetLagenListen().GetAt(0)->GetCount(), 0);
    EXPECT_EQ(fill.GetLagenListen().GetAt(1)->GetCount(), 1);
    // Compares pointers: the list must lead back to the very contour object held by the fill, not
    // to one with equal points.
    EXPECT_EQ(fill.GetKonturDerLagenListe(fill.GetLagenListen().GetAt(1)),
              fill.GetNebenkonturen().GetAt(0));

    CListeKonturenMitLagen loch;
    loch.AddTail(Element(Quadrat(20, 20, 10), {}, true));
    fill.AddKonturenMitLagen(loch, 400);
    // A hole added later has the same effect as one present from the start: all layer lists go,
    // including the one that held a curve.
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 0);
    EXPECT_EQ(fill.GetLochkurven().GetCount(), 1);
}

TEST_F(KomplexKonturen, EmptyOuterContourGivesAnEmptyList) {
    CListeKonturenMitLagen liste;
    // The target list starts with an element in it, which shows that the result replaces the
    // content instead of being appended. An empty outer contour still counts as success.
    liste.AddTail(Element(Quadrat(0, 0, 10), {}));
    EXPECT_TRUE(fill.GetKonturenMitLagen(liste));
    EXPECT_EQ(liste.GetCount(), 0);
}

// Three cases of when layer lists arise. Cuts alone bring a list even though the last argument is
// false; a hole suppresses it despite the cuts; without cuts or holes, true as the last argument
// gives one list per contour, here two.
TEST_F(KomplexKonturen, SetKonturenMakesListsForCutContoursWithoutHoles) {
    LochSchlitzKontur schlitze;
    CSFloatVectArrayList keine;
    fill.SetKonturen(schlitze.Kontur(), keine, keine, 350, false);
    // Nobody calls UpdateSchnittListe here: SetKonturen finds the cuts itself from the marks in
    // the contour.
    EXPECT_EQ(fill.GetSchnittAnzahl(), kLochSpalten * kLochZeilen);
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 1);
    ASSERT_EQ(fill.GetStichdichten().GetSize(), 1);
    EXPECT_EQ(fill.GetStichdichten().GetAt(0), 350);

    CSFloatVectArrayList loecher;
    loecher.AddTail(Quadrat(20, 20, 10));
    fill.SetKonturen(schlitze.Kontur(), keine, loecher, 350, false);
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 0);
    // The contours in the passed lists still belong to the test, which deletes them after the
    // call.
    loecher.DeleteAll();

    CSFloatVectArray quadrat;
    Setze(quadrat, Quadrat(0, 0, 100));
    CSFloatVectArrayList neben;
    neben.AddTail(Quadrat(200, 0, 50));
    fill.SetKonturen(quadrat, neben, keine, 350, true);
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 2);
    neben.DeleteAll();
}

// The vector is subtracted from the points: a move by (10, 0) takes (100, 0) to (90, 0). With
// true, point 0 of the outer contour stays where it is while the other outer points, the hole and
// the island move.
TEST_F(KomplexKonturen, MoveKeepsThePointZeroOnRequest) {
    Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {100, 0}, {100, 100}}));
    fill.GetLochkurven().AddTail(Kontur({{20, 20}, {30, 20}}));
    fill.GetInseln().AddTail(Kontur({{50, 50}}));
    fill.SetStichlageLinie(CFloatVect(0, 0), CFloatVect(0, 50));
    fill.MoveKonturen(CFloatVect(10, 0), true);
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(0)), CFloatVect(0, 0));
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(1)), CFloatVect(90, 0));
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(2)), CFloatVect(90, 100));
    EXPECT_EQ(CFloatVect(fill.GetLochkurven().GetAt(0)->GetAt(0)), CFloatVect(10, 20));
    EXPECT_EQ(CFloatVect(fill.GetInseln().GetAt(0)->GetAt(0)), CFloatVect(40, 50));
    // The direction is the difference between the two ends of its line, so a move must leave it at
    // (0, 50).
    EXPECT_EQ(fill.GetStichlageRichtung(), CFloatVect(0, 50));
    fill.MoveKonturen(CFloatVect(10, 0), false);
    // With false the first point is no longer held and goes from (0, 0) to (-10, 0).
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(0)), CFloatVect(-10, 0));
}

// Two ways to close. The outer contour ends at (0.5, 0.5), about 0.7 from its start, so that point
// is set onto the start and the size stays 4. The hole ends about 14 from its start, so a copy of
// the start is appended and 3 points become 4.
TEST_F(KomplexKonturen, CloseAppendsOrSnapsTheLastPoint) {
    Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {100, 0}, {100, 100}, {0.5f, 0.5f}}));
    fill.GetLochkurven().AddTail(Kontur({{20, 20}, {30, 20}, {30, 30}}));
    fill.CloseKonturen();
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), 4);
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetLast()), CFloatVect(0, 0));
    EXPECT_EQ(fill.GetLochkurven().GetAt(0)->GetSize(), 4);
}

TEST_F(KomplexKonturen, NearPointsLeaveButCornersAndCutMarksStay) {
    struct Fall {
        uint16_t kind;
        // Whether the second of the two near points, (101.5, 0), is the one that survives.
        bool bleibt;
    };
    for (const Fall& f : {Fall{kGerade, false}, Fall{kGerade | PointKind::Corner, true},
                          Fall{kGerade | SchnittMarke::Start, true}}) {
        SCOPED_TRACE(f.kind);
        Setze(fill.GetAussenkurve(),
              Kontur({{0, 0}, {100, 0}, {101.5f, 0, f.kind}, {100, 100}, {0, 100}}));
        EXPECT_TRUE(fill.EntferneNahePunkte());
        // One point of the pair goes in every case, so the size is 4 either way. A plain (101.5,
        // 0) gives way to (100, 0); if it carries a corner or a cut mark, (100, 0) goes in its
        // place.
        ASSERT_EQ(fill.GetAussenkurve().GetSize(), 4);
        const CSFloatVect zweiter = fill.GetAussenkurve().GetAt(1);
        EXPECT_EQ(zweiter.x, f.bleibt ? 101.5f : 100.0f);
        EXPECT_TRUE(!f.bleibt || (zweiter.kind & f.kind) == f.kind);
    }
    fill.GetLochkurven().AddTail(Kontur({{20, 20}, {21, 20}, {30, 20}, {30, 30}}));
    // The outer contour was already thinned in the loop, so this true comes from the hole, where
    // (20, 20) and (21, 20) lie 1 apart. With nothing left to remove, the next call returns false.
    EXPECT_TRUE(fill.EntferneNahePunkte());
    EXPECT_EQ(fill.GetLochkurven().GetAt(0)->GetSize(), 3);
    EXPECT_FALSE(fill.EntferneNahePunkte());
}

// The number counts through the contours with the outer one as 0, so 2 means the square at x =
// 400. No cut joins the squares, hence the other two go and this one moves up to be the outer
// contour.
TEST_F(KomplexKonturen, KeepingAContourNotJoinedToTheOuterOneMakesItTheOuter) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
    fill.GetNebenkonturen().AddTail(Quadrat(200, 0, 50));
    fill.GetNebenkonturen().AddTail(Quadrat(400, 0, 50));
    fill.SwitchToLagenListen();
    // The odd density 321 marks the curve, so that the end of the test can tell that the list
    // moved to index 0 together with its contour.
    fill.GetLagenListen().GetAt(2)->AddTail(new CLageOutl(321, 0));
    fill.BehalteVerbundeneKonturen(2);
    EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 0);
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(0)), CFloatVect(400, 0));
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 1);
    ASSERT_EQ(fill.GetLagenListen().GetAt(0)->GetCount(), 1);
    EXPECT_EQ(fill.GetLagenListen().GetAt(0)->GetAt(0)->GetDichte(), 321);
}

TEST_F(KomplexKonturen, RemovingTheJoinedContoursOfTheOuterOne) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
    fill.GetNebenkonturen().AddTail(Quadrat(200, 0, 50));
    fill.EntferneVerbundeneKonturen(0);
    // With the outer contour gone the secondary one takes its place, so the fill keeps an outer
    // contour as long as any is left. The second call removes the last one and leaves it empty.
    EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 0);
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(0)), CFloatVect(200, 0));
    fill.EntferneVerbundeneKonturen(0);
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), 0);
}

TEST_F(KomplexKonturen, NearestPieceOnTiesTakesTheOuterBeforeTheHole) {
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
    fill.GetLochkurven().AddTail(Quadrat(40, 40, 20));
    fill.GetNebenkonturen().AddTail(Quadrat(300, 0, 100));
    CSFloatVectArray stueck;
    // The point lies 10 from the right edge of the square 300..400. The first point of the
    // returned piece tells which contour was chosen.
    ASSERT_TRUE(fill.GetNaechstesTeilstueck(stueck, CFloatVect(390, 50)));
    EXPECT_EQ(CFloatVect(stueck.GetAt(0)), CFloatVect(300, 0));
    // (20, 50) lies 20 from the outer contour and 20 from the hole.
    ASSERT_TRUE(fill.GetNaechstesTeilstueck(stueck, CFloatVect(20, 50)));
    EXPECT_EQ(CFloatVect(stueck.GetAt(0)), CFloatVect(0, 0));
    // Now the hole wins: its left edge x = 40 is 5 away, the outer contour 45.
    ASSERT_TRUE(fill.GetNaechstesTeilstueck(stueck, CFloatVect(45, 50)));
    EXPECT_EQ(CFloatVect(stueck.GetAt(0)), CFloatVect(40, 40));

    CSFloatVectArrayList aussen;
    CSFloatVectArrayList loecher;
    EXPECT_TRUE(fill.GetTeilstuecke(aussen, loecher, nullptr, 1));
    EXPECT_EQ(aussen.GetCount(), 2);
    EXPECT_EQ(loecher.GetCount(), 1);
    aussen.DeleteAll();
    loecher.DeleteAll();
}

TEST_F(KomplexKonturen, ClearingCurvesAndCutsLeavesAPlainFill) {
    LochSchlitzKontur schlitze;
    // The contour brings its cuts and the last argument asks for layer lists, so both things to be
    // cleared are there.
    fill.SetKonturen(schlitze.Kontur(), CSFloatVectArrayList(), CSFloatVectArrayList(), 500, true);
    fill.GetLagenListen().GetAt(0)->AddTail(new CLageOutl(500, 0));
    EXPECT_TRUE(fill.ClearLagenAndApplySchnitte());
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 0);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 0);
    // The original is untouched by the pieces of a copy.
    COutlineObject zweite;
    zweite.SetKonturen(schlitze.Kontur(), CSFloatVectArrayList(), CSFloatVectArrayList(), 500, false);
    CSFloatVectArrayList aussen;
    CSFloatVectArrayList loecher;
    EXPECT_TRUE(zweite.GetTeilstuecke(aussen, loecher, nullptr, 1));
    EXPECT_EQ(zweite.GetSchnittAnzahl(), kLochSpalten * kLochZeilen);
    EXPECT_GE(aussen.GetCount(), 1);
    aussen.DeleteAll();
    loecher.DeleteAll();
}

}  // namespace
