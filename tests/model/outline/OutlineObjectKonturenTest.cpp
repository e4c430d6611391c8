/*
 * Checks the contour side of the outline object: marks on points, index and position shifts after
 * editing, orientation, inside tests, old direction lines, loops and cut slits. A closed contour
 * stores its seam point twice, first and last, and much of the code under test has to keep these
 * two copies in step. Orientation is cached in the contour and must survive work on parts of it.
 * Cut lines are kept as marks on the points, from which copying and loading build the cut list
 * anew.
 */
#include <gtest/gtest.h>

#include "LochSchlitze.h"
#include "OutlineObjectTestHilfen.h"
#include "geometry/Spline.h"
#include "model/outline/OutlineMarken.h"

namespace {

using namespace outline_test;

class OutlineObjectKonturenTest : public OutlineUmgebung {};

// ---- point marks

TEST_F(OutlineObjectKonturenTest, MarksOnTheSeamOfAClosedContourActOnBothCopies) {
    std::unique_ptr<CSFloatVectArray> k(Quadrat(0, 0, 100));
    const int16_t last = int16_t(k->GetSize() - 1);
    // No edge starts at the last point, so a start mark set there has to appear on index 0, where
    // the first edge begins. In the same way an end mark set on index 0 belongs to the edge that
    // arrives at the last point.
    SetSchnittStartMarke(*k, last);
    EXPECT_NE(k->GetAt(0).kind & SchnittMarke::Start, 0);
    EXPECT_TRUE(HasSchnittStartMarke(*k, last));
    SetSchnittEndMarke(*k, 0);
    EXPECT_NE(k->GetAt(last).kind & SchnittMarke::Ende, 0);
    EXPECT_TRUE(HasSchnittEndMarke(*k, 0));
    ClearSchnittStartMarke(*k, 0);
    EXPECT_FALSE(HasSchnittStartMarke(*k, last));

    SetSchnittEcke(*k, 0);
    EXPECT_EQ(k->GetAt(0).kind & 0x8008, 0x8008);
    EXPECT_EQ(k->GetAt(last).kind & 0x8008, 0x8008);
    // The corner-clearing pair mirrors only on a contour marked closed.
    ClearSchnittEcke(*k, 0);
    EXPECT_EQ(k->GetAt(0).kind & 0x8008, 0);
    EXPECT_EQ(k->GetAt(last).kind & 0x8008, 0x8008);

    SetGeraderPunkt(*k, 2);
    EXPECT_EQ(k->GetAt(2).kind & 0x0003, 0x0001);
    // Moving one copy of the seam point must move the other too, or the contour would open.
    SetKonturPunkt(*k, last, CFloatVect(5, 5));
    EXPECT_EQ(CFloatVect(k->GetAt(0)), CFloatVect(5, 5));
}

// Bit 0x0008 makes a point a corner, and 0x8000 records that a cut made it one. A point that was a
// corner before (0x0009) never gets the second bit, so clearing cut corners cannot take it away.
// Dropping just the mark turns 0x8009 into 0x0009, while clearing the corner returns the point to
// 0x0001.
TEST_F(OutlineObjectKonturenTest, CornerBitsFollowWhoMadeTheCorner) {
    std::unique_ptr<CSFloatVectArray> k(Kontur({{0, 0, 0x0009}, {10, 0}, {10, 10}}));
    SetSchnittEcke(*k, 0);
    EXPECT_EQ(k->GetAt(0).kind, 0x0009);  // a corner already: unchanged
    SetSchnittEcke(*k, 1);
    EXPECT_EQ(k->GetAt(1).kind, 0x8009);
    ClearSchnittEckMarke(*k, 1);
    EXPECT_EQ(k->GetAt(1).kind, 0x0009);  // the corner stays the user's
    SetSchnittEcke(*k, 2);
    ClearSchnittEcke(*k, 2);
    EXPECT_EQ(k->GetAt(2).kind, 0x0001);
    // The three points do not end where they begin, so marks on the ends are not carried across.
    SetSchnittEndMarke(*k, 0);  // open contour: index 0 takes no end mark
    EXPECT_EQ(k->GetAt(2).kind & SchnittMarke::Ende, 0);
    SetSchnittStartMarke(*k, 2);
    EXPECT_EQ(k->GetAt(0).kind & SchnittMarke::Start, 0);
    ClearMarke4000(*k, 9);  // outside: nothing
}

TEST_F(OutlineObjectKonturenTest, IndexAndPositionShifts) {
    std::unique_ptr<CSFloatVectArray> k(Quadrat(0, 0, 100));
    std::unique_ptr<CSFloatVectArray> andere(Quadrat(0, 0, 10));
    int16_t i = 0;
    // Deleting the point that the index stands on moves the index back by one, and from 0 it wraps
    // to 4, the last of the square's five points. Indexes into another contour and the value -1
    // for no point stay untouched.
    EXPECT_EQ(KorrigiereIndexNachLoeschen(i, k.get(), 0, k.get()), 4);
    i = 3;
    KorrigiereIndexNachLoeschen(i, k.get(), 1, andere.get());
    EXPECT_EQ(i, 3);
    i = -1;
    EXPECT_EQ(KorrigiereIndexNachLoeschen(i, k.get(), 0, k.get()), -1);
    i = 2;
    KorrigiereIndexNachEinfuegen(i, k.get(), 2, k.get());
    EXPECT_EQ(i, 3);

    std::unique_ptr<CSFloatVectArray> lang(
        Kontur({{0, 0}, {10, 0}, {30, 0}, {60, 0}, {100, 0}, {100, 50}, {0, 0}}));
    const CSpline spline(*lang, false);
    CSplinePos pos(5.0, 3);
    KorrigierePosNachLoeschen(pos, 3, spline);
    EXPECT_EQ(pos.segment, 2);
    // Without point 3, segments 2 and 3 become one. The position 5 into segment 3 then lies 30 + 5
    // = 35 into segment 2.
    EXPECT_DOUBLE_EQ(pos.t, 5.0 + spline.GetSegmentLength(2));
    CSplinePos anfang(1.0, 0);
    KorrigierePosNachLoeschen(anfang, 0, spline);
    // A position on the first segment wraps to the last one. After the deletion there is one
    // segment fewer, so its index is the old count minus 2.
    EXPECT_EQ(anfang.segment, spline.GetSegmentCount() - 2);

    CSplinePos p(8.0, 2);
    // The new point splits segment 2 at 3. A position at 8 lies behind it and becomes 8 - 3 = 5 on
    // segment 3, while one at 1 lies before it and keeps its place.
    KorrigierePosNachEinfuegen(p, CSplinePos(3.0, 2));
    EXPECT_EQ(p.segment, 3);
    EXPECT_DOUBLE_EQ(p.t, 5.0);
    CSplinePos q(1.0, 2);
    KorrigierePosNachEinfuegen(q, CSplinePos(3.0, 2));
    EXPECT_EQ(q.segment, 2);
}

// The start of segment 0 and the end of segment 3 are the same place, and the swap gives the other
// name for it. A position 0.05 short of the end still counts as the seam. The start of segment 1
// is a corner but not the seam, and an open contour has none.
TEST_F(OutlineObjectKonturenTest, SeamPositionsOfAClosedContour) {
    std::unique_ptr<CSFloatVectArray> k(Quadrat(0, 0, 100));
    CSplinePos out;
    ASSERT_TRUE(SwapKonturEndPos(*k, CSplinePos(0.0, 0), out));
    EXPECT_EQ(out.segment, 3);
    EXPECT_NEAR(out.t, 100.0, 1e-6);
    ASSERT_TRUE(SwapKonturEndPos(*k, CSplinePos(99.95, 3), out));
    EXPECT_EQ(out.segment, 0);
    EXPECT_FALSE(SwapKonturEndPos(*k, CSplinePos(50.0, 3), out));
    EXPECT_FALSE(SwapKonturEndPos(*k, CSplinePos(0.0, 1), out));
    std::unique_ptr<CSFloatVectArray> offen(Kontur({{0, 0}, {10, 0}, {10, 10}}));
    EXPECT_FALSE(SwapKonturEndPos(*offen, CSplinePos(0.0, 0), out));
}

// ---- orientation and inside tests

TEST_F(OutlineObjectKonturenTest, OrientationOfBothTurningSensesIsKeptInTheContour) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    const int16_t eine = o.GetKonturOrientierung(&o.GetAussenkurve());
    EXPECT_NE(eine, 0);
    EXPECT_EQ(o.GetAussenkurve().GetOrientationCache(), eine);
    o.GetAussenkurve().Reverse();
    // The earlier call has filled the cache, so this also shows that reversing does not leave the
    // old sign behind.
    EXPECT_EQ(o.GetKonturOrientierung(&o.GetAussenkurve()), -eine);
    EXPECT_EQ(o.GetKonturOrientierung(nullptr), 0);
}

TEST_F(OutlineObjectKonturenTest, InsideTestsAgreeAndSeeTheArea) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    CSFloatVectArray* k = &o.GetAussenkurve();
    const CSpline spline(*k, true);
    const CSplinePos mitteUnten(500.0, 0);
    struct Fall {
        // With andereSeite set, the question is about the direction opposite to the point: (500,
        // -300) lies below the square, yet the answer is inside.
        CFloatVect punkt;
        bool andereSeite;
        bool innen;
    };
    for (const Fall& f : {Fall{CFloatVect(500, 300), false, true}, Fall{CFloatVect(500, -300), false, false},
                          Fall{CFloatVect(500, -300), true, true}}) {
        EXPECT_EQ(o.IstRichtungInnen(k, spline, mitteUnten, f.punkt, f.andereSeite), f.innen);
        EXPECT_EQ(o.IstRichtungInnen2(k, spline, mitteUnten, f.punkt, f.andereSeite), f.innen);
    }
    // Bottom middle to top middle runs through the area; along the edge not.
    EXPECT_TRUE(o.IstStreckeInnen(k, spline, mitteUnten, CSplinePos(500.0, 2)));
    EXPECT_FALSE(o.IstStreckeInnen(k, spline, mitteUnten, CSplinePos(800.0, 0)));
}

// ---- old direction lines

TEST_F(OutlineObjectKonturenTest, OldLinesAreTurnedAlikeAndSortedWithTheirDensities) {
    CSFloatVectArrayList linien;
    linien.AddTail(Kontur({{0, 0}, {50, 0}, {100, 0}}));
    linien.AddTail(Kontur({{100, 50}, {50, 50}, {0, 50}}));
    COutlineObject::RichteLagelinienAus(linien);
    // The second line ran from right to left, against the first, and is turned round to start at
    // (0, 50).
    EXPECT_EQ(CFloatVect(linien.GetAt(1)->GetAt(0)), CFloatVect(0, 50));

    CSFloatVectArrayList gerade;
    gerade.AddTail(Kontur({{0, 0}, {100, 0}}));
    gerade.AddTail(Kontur({{0, 100}, {100, 100}}));
    gerade.AddTail(Kontur({{0, 50}, {100, 50}}));
    CShortArray dichten;
    for (int16_t d : {300, 400, 500}) {
        dichten.Add(d);
    }
    COutlineObject::SortiereLagelinien(gerade, dichten);
    // Leftmost first when looking along the lines: the highest in y-up.
    EXPECT_EQ(gerade.GetAt(0)->GetAt(0).y, 100.0f);
    EXPECT_EQ(gerade.GetAt(1)->GetAt(0).y, 50.0f);
    EXPECT_EQ(gerade.GetAt(2)->GetAt(0).y, 0.0f);
    // The densities must move with their lines: the line at y 100 was second and brings 400, the
    // one at 50 brings 500, the one at 0 brings 300.
    EXPECT_EQ(dichten.GetAt(0), 400);
    EXPECT_EQ(dichten.GetAt(1), 500);
    EXPECT_EQ(dichten.GetAt(2), 300);
    // These lists belong to the test and not to an outline, so their contours are deleted here.
    linien.DeleteAll();
    gerade.DeleteAll();
}

// ---- loops

class OutlineObjectSchleifenTest : public OutlineUmgebung {
protected:
    // A figure eight crossing itself at (500, 500).
    static CSFloatVectArray* Acht() {
        return Kontur({{0, 0}, {1000, 1000}, {1000, 0}, {0, 1000}, {0, 0}});
    }
};

TEST_F(OutlineObjectSchleifenTest, FigureEightReportsLoopAtItsFirstCrossing) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Acht());
    EXPECT_TRUE(o.PruefeKonturSchleifen(&o.GetAussenkurve(), nullptr, false, nullptr));
    EXPECT_EQ(o.GetFehlerCode(), kFehlerSchleife);
    EXPECT_EQ(o.GetFehlerKontur(), 0);
    CSpline spline(o.GetAussenkurve(), true);
    CXPointArray kreuzungen;
    ASSERT_TRUE(spline.FindSelfIntersections(0.5, kreuzungen));
    EXPECT_EQ(o.GetFehlerPunkt(), kreuzungen.GetAt(0).segment1);
}

TEST_F(OutlineObjectSchleifenTest, SecondaryContourLoopNamesItAfterTheHoles) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 5000));
    o.GetLochkurven().AddTail(Quadrat(100, 100, 10));
    o.GetNebenkonturen().AddTail(Acht());
    EXPECT_TRUE(o.PruefeKonturSchleifen(o.GetNebenkonturen().GetAt(0), nullptr, false, nullptr));
    // Contours are numbered through: 0 is the outer one, 1 the hole, 2 the first secondary
    // contour.
    EXPECT_EQ(o.GetFehlerKontur(), 2);
}

TEST_F(OutlineObjectSchleifenTest, CutContextWithoutCutsOnTheLoopsKeepsQuiet) {
    // A square whose end crosses its first edge and leaves a small twisted
    // loop: the big lobe decides the orientation.
    COutlineObject o;
    // The edge from (0, 100) to (100, -100) meets the first edge at (50, 0). The loop it cuts off
    // measures 2500, against about a million for the square.
    Setze(o.GetAussenkurve(), Kontur({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 100},
                                      {100, -100}, {0, 0}}));
    // Asked for first so that the cache is filled; otherwise the comparison below could not show
    // whether the check had overwritten it.
    const int16_t orientierung = o.GetKonturOrientierung(&o.GetAussenkurve());
    ASSERT_NE(orientierung, 0);
    CSPArray schnitte;
    // The return value still says that a loop was found, but no error code is set. Callers have to
    // look at both, since the same contour without the cut context does set the code.
    EXPECT_TRUE(o.PruefeKonturSchleifen(&o.GetAussenkurve(), nullptr, true, &schnitte));
    EXPECT_EQ(o.GetFehlerCode(), 0);
    // Classifying the loop samples the loop alone; the contour keeps its own
    // orientation.
    EXPECT_EQ(o.GetAussenkurve().GetOrientationCache(), orientierung);
    EXPECT_TRUE(o.PruefeKonturSchleifen(&o.GetAussenkurve(), nullptr, false, nullptr));
    EXPECT_EQ(o.GetFehlerCode(), kFehlerSchleife);
}

TEST_F(OutlineObjectSchleifenTest, SimpleAndShortContoursPass) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    EXPECT_FALSE(o.PruefeKonturSchleifen(&o.GetAussenkurve(), nullptr, false, nullptr));
    EXPECT_EQ(o.GetFehlerCode(), 0);
    std::unique_ptr<CSFloatVectArray> zwei(Kontur({{5, 5}, {5, 5}}));
    EXPECT_FALSE(o.PruefeKonturSchleifen(zwei.get(), nullptr, false, nullptr));
    EXPECT_FALSE(o.PruefeKonturSchleifen(nullptr, nullptr, false, nullptr));
    EXPECT_EQ(o.GetFehlerCode(), 0);
    const CSpline spline(o.GetAussenkurve(), true);
    EXPECT_FALSE(o.PositionInInnenschleife(&o.GetAussenkurve(), spline, nullptr,
                                           CSplinePos(10.0, 1)));
    const int16_t unbekannt = 0;
    // No orientation pointer gives false, but a pointer to 0, an undetermined orientation, gives
    // true for the same position.
    EXPECT_TRUE(o.PositionInInnenschleife(&o.GetAussenkurve(), spline, &unbekannt,
                                          CSplinePos(10.0, 1)));
}

TEST_F(OutlineObjectSchleifenTest, SegmentCrossingAHole) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    o.GetLochkurven().AddTail(Quadrat(400, 400, 200));
    EXPECT_TRUE(o.SegmentKreuztLoch(CFloatVect(100, 500), CFloatVect(900, 500)));
    EXPECT_FALSE(o.SegmentKreuztLoch(CFloatVect(100, 100), CFloatVect(900, 100)));
    // The segment ends at x 300, 100 short of the hole, so its extension must not count as a
    // crossing.
    EXPECT_FALSE(o.SegmentKreuztLoch(CFloatVect(100, 500), CFloatVect(300, 500)));
}

// ---- cut lines in the contour

class OutlineObjectSchlitzTest : public OutlineUmgebung {};

TEST_F(OutlineObjectSchlitzTest, CopyAndLoadRebuildTheCutListFromTheMarks) {
    COutlineObject quelle;
    quelle.GetAussenkurve().Copy(LochSchlitzKontur().Kontur());
    COutlineObject kopie;
    kopie.CopyFrom(&quelle);
    // One slit leads to each hole, from the bottom side or from the hole below it, which makes 4 *
    // 4 = 16. The source was given nothing but the marked contour.
    EXPECT_EQ(kopie.GetSchnittAnzahl(), kLochSpalten * kLochZeilen);
    EXPECT_TRUE(kopie.IsGegliedert());

    COutlineObject geladen;
    const auto bytes = Store(design, [&](CArchive& ar) { kopie.Serialize(ar); });
    EXPECT_EQ(Load(design, bytes, [&](CArchive& ar) { geladen.Serialize(ar); }), 0u);
    EXPECT_EQ(geladen.GetSchnittAnzahl(), kLochSpalten * kLochZeilen);

    COutlineObject ohne;
    Setze(ohne.GetAussenkurve(), Quadrat(0, 0, kSeite));
    const int16_t erwartet = ohne.GetKonturOrientierung(&ohne.GetAussenkurve());
    ASSERT_NE(erwartet, 0);
    // The slits are run up and back and so add no area, and the holes are run clockwise and take
    // away only a small part of the square. The sign must therefore match that of the plain
    // square.
    EXPECT_EQ(kopie.GetKonturOrientierung(&kopie.GetAussenkurve()), erwartet);
}

}  // namespace
