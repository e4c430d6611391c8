// Moving points of a complex fill: closing and joined ends, merging with a
// near neighbour and its corner marks, cut ends with their coincident
// points, whole contours, and the stitch-data mode's shift.
#include <gtest/gtest.h>

#include "geometry/Spline.h"
#include "model/outline/lagen/LagenListe.h"
#include "model/outline/punkte/PunktTestHilfen.h"

using namespace outline_test;
using namespace punkte_test;

namespace {

class PunktVerschieben : public PunktUmgebung {};

// The last point of an open four-point contour is dropped near point 0 at (0, 0). At a distance of
// 4 it snaps exactly onto point 0 and the contour counts as closed. At 6 it stays where it was
// put, so the catch distance lies between the two. Closing adds no point: the size is 4 in both
// cases.
TEST_F(PunktVerschieben, AnEndMovedNearTheOtherClosesTheContour) {
    struct Fall {
        float y;
        bool geschlossen;
    };
    for (const Fall& f : {Fall{4.0f, true}, Fall{6.0f, false}}) {
        SCOPED_TRACE(f.y);
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}));
        Waehle(fill);
        kontext.m_EditAuswahl.m_PunktIndex = 3;
        // SetPunkt returns the shift of the fill's start point. In point mode an edit of the outer
        // contour leaves the start alone, so the result is the zero vector.
        EXPECT_EQ(fill.SetPunkt(&kontext, CFloatVect(0, f.y)), CFloatVect());
        const CSFloatVectArray& aussen = fill.GetAussenkurve();
        ASSERT_EQ(aussen.GetSize(), 4);
        EXPECT_EQ(aussen.IsFirstEqualLast(), f.geschlossen);
        EXPECT_EQ(aussen.GetAt(3).y, f.geschlossen ? 0.0f : f.y);
        EXPECT_EQ(fill.GetKoordStatus(), 1);
    }
}

// A joined contour stores its first point again as its last, here indices 0 and 4. Moving just one
// of them would tear the contour open, so SetPunkt has to write both, whichever end is the current
// point.
TEST_F(PunktVerschieben, EitherEndOfAJoinedContourTakesTheOtherAlong) {
    for (int index : {0, 4}) {
        SCOPED_TRACE(index);
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
        fill.GetAussenkurve().SetClosed(true);
        Waehle(fill);
        kontext.m_EditAuswahl.m_PunktIndex = index;
        fill.SetPunkt(&kontext, CFloatVect(30, 20));
        const CSFloatVectArray& aussen = fill.GetAussenkurve();
        EXPECT_EQ(CFloatVect(aussen.GetAt(0)), CFloatVect(30, 20));
        EXPECT_EQ(CFloatVect(aussen.GetAt(4)), CFloatVect(30, 20));
    }
}

// A moved point within about 2 units of a neighbour is merged with it: 1.9 merges and 2.1 does
// not. The merged point sits at the neighbour's place, (200, 0), not where the moved one was
// dropped. For the marks, a user corner beats a generated one, and a corner of either sort beats a
// plain point.
TEST_F(PunktVerschieben, NearNeighboursMergeWithTheirCornerMarks) {
    constexpr uint16_t kEcke = PointKind::Corner;
    // A generated corner carries the ordinary corner bit too. The extra SchnittMarke::Ecke bit
    // alone tells it from a user corner, so losing or gaining that bit in a merge changes the
    // corner's origin.
    constexpr uint16_t kErzeugt = PointKind::Corner | SchnittMarke::Ecke;
    struct Fall {
        const char* name;
        float abstand;
        uint16_t bewegt;
        uint16_t nachbar;
        int punkte;
        uint16_t art;  // of the merged point, its straight bit aside
    };
    for (const Fall& f :
         {Fall{"user corner onto a generated one", 1.9f, kEcke, kErzeugt, 4, kEcke},
          Fall{"plain onto a generated corner", 1.9f, 0, kErzeugt, 4, kErzeugt},
          Fall{"user corner onto a plain point", 1.9f, kEcke, 0, 4, kEcke},
          Fall{"generated corner onto a plain point", 1.9f, kErzeugt, 0, 4, kErzeugt},
          Fall{"too far to merge", 2.1f, kEcke, kErzeugt, 5, kEcke}}) {
        SCOPED_TRACE(f.name);
        COutlineObject fill;
        // The 1 in both kinds is the straight bit, which the comparison below masks out again, so
        // the table holds corner marks alone.
        Setze(fill.GetAussenkurve(),
              Kontur({{0, 0}, {100, 0, uint16_t(1 | f.bewegt)}, {200, 0, uint16_t(1 | f.nachbar)},
                      {200, 200}, {0, 200}}));
        Waehle(fill);
        kontext.m_EditAuswahl.m_PunktIndex = 1;
        fill.SetPunkt(&kontext, CFloatVect(200 - f.abstand, 0));
        const CSFloatVectArray& aussen = fill.GetAussenkurve();
        ASSERT_EQ(aussen.GetSize(), f.punkte);
        // Merging with the following neighbour leaves the result at index 1, so the selection
        // needs no correction; in the unmerged case the moved point simply keeps its index.
        EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 1);
        EXPECT_EQ(aussen.GetAt(1).kind & ~PointKind::Straight, f.art);
        if (f.punkte == 4) {
            EXPECT_EQ(CFloatVect(aussen.GetAt(1)), CFloatVect(200, 0));
        }
    }
    // The point before merges too: the index goes back to it.
    COutlineObject fill;
    Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {100, 0}, {200, 0}, {200, 200}}));
    Waehle(fill);
    kontext.m_EditAuswahl.m_PunktIndex = 2;
    // (101, 1) is about 1.41 from point 1 at (100, 0), inside the merge distance. Point 2
    // disappears, so the current index must drop from 2 to 1 or it would name the following point.
    fill.SetPunkt(&kontext, CFloatVect(101, 1));
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), 3);
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 1);
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(1)), CFloatVect(100, 0));
}

TEST_F(PunktVerschieben, CutEndTakesItsCoincidentPointsAndTheCutAlong) {
    // (600, 0) is where both slits start, at nodes 1, 7 and 13.
    COutlineObject fill;
    ZweiLochSchlitze(fill);
    Waehle(fill);
    kontext.m_EditAuswahl.m_PunktIndex = 1;
    fill.SetPunkt(&kontext, CFloatVect(650, 0));
    const CSFloatVectArray& aussen = fill.GetAussenkurve();
    // The count stays at 18 although three nodes end up on one spot: coincident nodes of a cut are
    // not treated as near neighbours to be merged.
    ASSERT_EQ(aussen.GetSize(), 18);
    for (int i : {1, 7, 13}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CFloatVect(aussen.GetAt(i)), CFloatVect(650, 0));
    }
    ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
    // Cuts are numbered from 1 in GetSchnitt. The order of a cut's two endpoints is left open, so
    // either of them may be the one that followed to (650, 0).
    for (int n : {1, 2}) {
        CFloatVect a;
        CFloatVect b;
        ASSERT_TRUE(fill.GetSchnitt(n)->GetEndpoints(a, b));
        EXPECT_TRUE(a == CFloatVect(650, 0) || b == CFloatVect(650, 0));
    }
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 1);
}

// MoveAll takes an offset, while SetPunkt takes a target position. The current point merely has to
// exist: with index 2 selected, point 0 of the hole still goes from (100, 100) to (110, 105). The
// outer contour is not joined to this hole and keeps its place.
TEST_F(PunktVerschieben, MoveAllMovesTheContourWithTheContoursJoinedToIt) {
    COutlineObject fill;
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetLochkurven().AddTail(Quadrat(100, 100, 100));
    Waehle(fill);
    // Holes are numbered from 1 in the selection, with 0 for no hole, so hole 1 is list entry 0.
    kontext.m_EditAuswahl.m_Loch = 1;
    kontext.m_EditAuswahl.m_PunktIndex = 2;
    EXPECT_EQ(fill.MoveAll(&kontext, CFloatVect(10, 5)), CFloatVect());
    EXPECT_EQ(CFloatVect(fill.GetLochkurven().GetAt(0)->GetAt(0)), CFloatVect(110, 105));
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(0)), CFloatVect(0, 0));
    // An index outside the contour, or a hole beyond the count, moves nothing.
    for (const auto& [loch, index] : {std::pair{1, 9}, std::pair{2, 0}}) {
        kontext.m_EditAuswahl.m_Loch = loch;
        kontext.m_EditAuswahl.m_PunktIndex = index;
        fill.MoveAll(&kontext, CFloatVect(10, 5));
        fill.SetPunkt(&kontext, CFloatVect(10, 5));
        EXPECT_EQ(CFloatVect(fill.GetLochkurven().GetAt(0)->GetAt(0)), CFloatVect(110, 105));
    }
}

// Contour points are stored relative to the start point. If a stitch edit moves the start, the
// contour has to move back by the same amount. Corner 2 is (1000, 1000) from a start of (100,
// 100), that is (1100, 1100) in the design, and this sum must not change.
TEST_F(PunktVerschieben, StitchModeMovesTheConstructionBackWhenTheStartFollows) {
    COutlineObject fill;
    fill.SetStartpunkt(CFloatVect(100, 100));
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    CSFloatVectArray stiche;
    stiche.Add(CSFloatVect(0, 0, 0));
    stiche.Add(CSFloatVect(50, 0, 0));
    Waehle(fill);
    kontext.m_nStichModus = 1;
    ASSERT_TRUE(fill.InsertPunkte(&kontext, &stiche));
    kontext.m_EditAuswahl.m_PunktIndex = 0;
    const CFloatVect shift = fill.SetPunkt(&kontext, CFloatVect(80, 90));
    // Whatever the start did, the contour keeps its place in the design.
    EXPECT_EQ(fill.GetStartpunkt() + CFloatVect(fill.GetAussenkurve().GetAt(2)),
              CFloatVect(1100, 1100));
    // The returned shift is the new start minus the old one, so a caller can correct coordinates
    // it still holds relative to the old start.
    EXPECT_EQ(shift, fill.GetStartpunkt() - CFloatVect(100, 100));
}

}  // namespace

namespace {

// With the whole-curve handle current, the second curve goes from x = 50 to x = 60. When the
// context is set to all layers, the same call leaves it at 50. The curve number counts from 1, so
// curve 2 is list entry 1.
TEST_F(PunktVerschieben, CurveModeMovesTheCurrentCurveUnlessAllLayers) {
    for (int alle : {0, 1}) {
        SCOPED_TRACE(alle);
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
        fill.SwitchToLagenListen();
        CLagenListe& liste = *fill.GetLagenListe(&fill.GetAussenkurve());
        // The contour itself is not edited here, so this spline, built beforehand, can still turn
        // the curve's position into a point after the move.
        const CSpline spline(fill.GetAussenkurve(), true);
        // Vertical chords at x = 70, 50 and 30.
        for (double t : {0.7, 0.5, 0.3}) {
            auto* lage = new CLageOutl(40, 0);
            // Segment 0 runs right along y = 0 and segment 2 runs left along y = 100. Position t
            // on the first and 1 - t on the second therefore have the same x: for t = 0.7, 70 and
            // 100 - 30 = 70.
            lage->SetRelPositionen(nullptr, {t, 0, 0}, {1.0 - t, 2, 0});
            liste.AddTail(lage);
        }
        Waehle(fill);
        kontext.m_nStichlagenModus = kModusStichlagen;
        kontext.m_EditAuswahl.m_Stichlage = 2;
        kontext.m_EditAuswahl.m_PunktIndex = COutlineObject::kGriffGanz;
        kontext.SetAlleLagen(alle);
        EXPECT_EQ(fill.SetPunkt(&kontext, CFloatVect(60, 40)), CFloatVect());
        CSplinePos s;
        CSplinePos e;
        ASSERT_TRUE(liste.GetAt(1)->GetPositionen(spline, s, e));
        EXPECT_NEAR(spline.GetPointAtPos(s).x, alle != 0 ? 50.0 : 60.0, 0.05);
        EXPECT_EQ(kontext.m_EditAuswahl.m_Stichlage, 2);
    }
}

}  // namespace
