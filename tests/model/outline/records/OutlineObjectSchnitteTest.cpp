// The complex fill's cut-list members: the list built from the object's own
// contours (boundary contours, then holes), kept in step by the point shifts,
// its overlap-area queries and the tidying of the boundary contours' marks.

#include <gtest/gtest.h>

#include <memory>

#include "model/outline/LochSchlitze.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/OutlineTestKonturen.h"
#include "model/outline/schnitte/SchnittMarken.h"

using namespace outline_test;

namespace {

void MarkEdge(CSFloatVectArray& kontur, int i) {
    kontur.ElementAt(i).kind = uint16_t(kontur.GetAt(i).kind | SchnittMarke::Start);
    kontur.ElementAt(i + 1).kind = uint16_t(kontur.GetAt(i + 1).kind | SchnittMarke::Ende);
}

// The outer contour as the 16-hole slit fill.
void SetzeLochSchlitze(COutlineObject& fill) {
    LochSchlitzKontur schlitze;
    fill.GetAussenkurve().Copy(schlitze.Kontur());
}

}  // namespace

TEST(OutlineObjectSchnitte, EmptyObjectHasNoCuts) {
    COutlineObject fill;
    EXPECT_EQ(fill.UpdateSchnittListe(), 0);
    EXPECT_EQ(fill.GetSchnitte().GetCount(), 0);
    fill.BereinigeSchnittFlags();
}

TEST(OutlineObjectSchnitte, UpdateBuildsFromTheOuterContourAndFindsCutsByTheirEnds) {
    COutlineObject fill;
    SetzeLochSchlitze(fill);
    EXPECT_EQ(fill.UpdateSchnittListe(), kLochSpalten * kLochZeilen);
    EXPECT_EQ(fill.GetSchnittAnzahl(), kLochSpalten * kLochZeilen);
    CSchnitt* erster = fill.GetSchnitt(1);
    ASSERT_NE(erster, nullptr);
    const CFloatVect a = erster->GetStartPoint();
    const CFloatVect b = erster->GetEndPoint();
    EXPECT_EQ(fill.FindSchnitt(b, a), erster);
    EXPECT_FALSE(fill.IsUeberlappungsSchnitt(erster));
    EXPECT_FALSE(fill.HasUeberlappung(1));
    EXPECT_FALSE(fill.HasUeberlappung(0));

    // A rebuild replaces the list with an equal one.
    EXPECT_EQ(fill.UpdateSchnittListe(), kLochSpalten * kLochZeilen);
    EXPECT_EQ(fill.GetSchnitt(1)->GetStartPoint(), a);

    CPunktPosArray enden;
    fill.GetSchnittEndpunkte(fill.GetSchnitte(), enden);
    EXPECT_EQ(enden.GetSize(), 4 * kLochSpalten * kLochZeilen);
}

TEST(OutlineObjectSchnitte, PointShiftsKeepTheRecordsOnTheirEdges) {
    COutlineObject fill;
    SetzeLochSchlitze(fill);
    fill.UpdateSchnittListe();
    CSFloatVectArray& kontur = fill.GetAussenkurve();
    CSchnitt* erster = fill.GetSchnitt(1);
    const CFloatVect a = erster->GetStartPoint();
    const CFloatVect b = erster->GetEndPoint();

    // A point inserted before the cut, then two removed before it: the
    // records follow, so that the cut's ends stay where they were.
    kontur.InsertAt(1, CSFloatVect(300, 0, PointKind::Straight));
    fill.SchnitteOnPointInserted(1, &kontur);
    EXPECT_EQ(erster->GetStartPoint(), a);
    kontur.InsertAt(1, CSFloatVect(200, 0, PointKind::Straight));
    fill.SchnitteOnPointInserted(1, &kontur);
    kontur.RemoveAt(1, 2);
    fill.SchnitteOnPointsDeleted(&kontur, 1, 2);
    EXPECT_EQ(erster->GetStartPoint(), a);
    EXPECT_EQ(erster->GetEndPoint(), b);
    kontur.InsertAt(1, CSFloatVect(300, 0, PointKind::Straight));
    fill.SchnitteOnPointInserted(1, &kontur);
    kontur.RemoveAt(1);
    fill.SchnitteOnPointDeleted(1, &kontur);
    EXPECT_EQ(fill.FindSchnitt(a, b), erster);
}

TEST(OutlineObjectSchnitte, HolesAreScannedAfterTheBoundaryContours) {
    COutlineObject fill;
    fill.GetAussenkurve().Copy(*Punkte({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}));
    // A hole whose own two edges run along one line back and forth: the
    // marks of a cut that lives in the hole list until it is joined.
    auto loch = Punkte({{400, 400}, {600, 400}, {600, 600}, {600, 400}, {400, 400}});
    MarkEdge(*loch, 1);
    MarkEdge(*loch, 2);
    fill.GetLochkurven().AddTail(loch.release());
    EXPECT_EQ(fill.UpdateSchnittListe(), 1);
    CKantenPosArray kanten;
    fill.SammleSchnittKanten(kanten);
    ASSERT_EQ(kanten.GetSize(), 2);
    EXPECT_EQ(kanten.GetAt(0).GetKontur(), fill.GetLochkurven().GetAt(0));
}

TEST(OutlineObjectSchnitte, OverlapAreaOfTwoChainedOneSidedCuts) {
    COutlineObject fill;
    fill.GetAussenkurve().Copy(*Punkte({{0, 0}, {100, 100}, {200, 0}, {200, -100}, {0, -100}, {0, 0}}));
    CSFloatVectArray& kontur = fill.GetAussenkurve();
    MarkEdge(kontur, 0);
    MarkEdge(kontur, 1);
    ASSERT_EQ(fill.UpdateSchnittListe(), 2);
    CSchnitt* w = fill.GetSchnitt(1);
    CSchnitt* c = fill.GetSchnitt(2);
    EXPECT_TRUE(fill.IsEinseitigerSchnitt(w));
    EXPECT_TRUE(fill.HasUeberlappung(2));
    EXPECT_EQ(fill.FindVerkettetenSchnitt(w), c);
    EXPECT_EQ(fill.FindEinseitigenSchnittAt(CFloatVect(100, 100), true), c);
    EXPECT_TRUE(fill.IsUeberlappungsScheitel(&kontur, 1));
    EXPECT_FALSE(fill.IsUeberlappungsScheitel(&kontur, 0));
    EXPECT_FALSE(fill.IsUeberlappungsScheitel(&kontur, 17));
    EXPECT_TRUE(fill.IsSchnittGueltig(w, fill.GetSchnitte()));

    fill.MarkUeberlappungsPunkte();
    EXPECT_EQ(kontur.GetAt(5).kind & SchnittMarke::Kante, SchnittMarke::Kante);
    // The tidying takes the meaningless marks off the contour's ends again.
    fill.BereinigeSchnittFlags();
    EXPECT_EQ(kontur.GetAt(5).kind & SchnittMarke::Start, 0);
    EXPECT_EQ(kontur.GetAt(0).kind & SchnittMarke::Ende, 0);
}
