// Deleting points of a complex fill: closed contours stay closed, an
// emptied outer contour gives way to a secondary contour, a point on a cut
// line stays with a message, runs and emptied contours of the other lists,
// and the delete-all form.
#include <gtest/gtest.h>

#include "model/outline/punkte/PunktTestHilfen.h"

using namespace outline_test;
using namespace punkte_test;

namespace {

// The tests select a contour and a point, call DeletePunkt with a count and then check the points,
// the lists that run parallel to the contours and the new selection. A positive count removes
// points backwards from the selected one, 0 counts as 1, and -1 clears the whole fill. In the
// curve and cut modes the same call removes the selected curve or cut instead of a point. The
// return value does not say that something was removed: a blocked deletion also returns TRUE.
class PunktLoeschen : public PunktUmgebung {};

TEST_F(PunktLoeschen, FirstOrLastPointOfAClosedOuterContourKeepsItClosed) {
    // Indices 0 and 4 are the same corner of the closed square, so both must give the same result.
    // Corner (0, 0) goes with its copy and (1000, 0) becomes both first and last point: three
    // corners plus the repeated one make 4.
    for (int index : {0, 4}) {
        SCOPED_TRACE(index);
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
        fill.GetAussenkurve().SetClosed(true);
        Waehle(fill);
        kontext.m_EditAuswahl.m_PunktIndex = index;
        EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
        const CSFloatVectArray& aussen = fill.GetAussenkurve();
        ASSERT_EQ(aussen.GetSize(), 4);
        EXPECT_EQ(CFloatVect(aussen.GetAt(0)), CFloatVect(1000, 0));
        EXPECT_TRUE(aussen.IsClosed());
        EXPECT_TRUE(fill.IsModified());
    }
}

TEST_F(PunktLoeschen, LastOuterPointOfAStructuredFillGivesWayToTheFirstSecondaryContour) {
    COutlineObject fill;
    Setze(fill.GetAussenkurve(), Kontur({{0, 0}}));
    fill.GetNebenkonturen().AddTail(Quadrat(2000, 0, 500));
    fill.GetNebenkonturen().AddTail(Quadrat(3000, 0, 500));
    fill.SwitchToLagenListen();
    // One list for the outer contour and one for each secondary contour. When the outer one is
    // emptied, the first secondary contour moves up into its place, so contours and lists both
    // have to shrink by one to keep their numbers matched.
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 3);
    Waehle(fill);
    kontext.m_EditAuswahl.m_PunktIndex = 0;
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
    ASSERT_EQ(fill.GetAussenkurve().GetSize(), 5);
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(0)), CFloatVect(2000, 0));
    EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 1);
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 2);
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 0);
    // A plain fill keeps its empty outer contour.
    COutlineObject einfach;
    Setze(einfach.GetAussenkurve(), Kontur({{0, 0}}));
    einfach.GetNebenkonturen().AddTail(Quadrat(2000, 0, 500));
    Waehle(einfach);
    // Without curve lists nothing moves up: the secondary contour stays where it is, and index -1
    // says that no point is left to select.
    EXPECT_FALSE(einfach.DeletePunkt(&kontext, 1));
    EXPECT_EQ(einfach.GetNebenkonturen().GetCount(), 1);
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, -1);
}

TEST_F(PunktLoeschen, PointAtTheEndOfACutStaysWithAMessage) {
    COutlineObject fill;
    ZweiLochSchlitze(fill);
    ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
    const int vorher = fill.GetAussenkurve().GetSize();
    Waehle(fill);
    kontext.m_EditAuswahl.m_PunktIndex = 1;
    // The expected message is queued before the call that raises it. Remaining() at 0 proves that
    // it appeared, which the return value alone cannot show.
    ui::ModalScript script;
    script.Then(Meldung("Ein Punkt auf einem Schnitt kann nicht"));
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), vorher);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 2);
    // The size as an index is one past the last point and is refused.
    EXPECT_FALSE(fill.DeleteAussenPunkt(vorher));
    // A plain point of the same contour goes without a message.
    kontext.m_EditAuswahl.m_PunktIndex = 15;
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), vorher - 1);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 2);
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 14);
}

TEST_F(PunktLoeschen, RunsAndEmptiedContoursOfTheOtherLists) {
    struct Fall {
        const char* name;
        int index;
        int anzahl;
        int bleiben;
        int neuerIndex;
    };
    // The run goes backwards from the index. Index 3 with count 2 removes points 3 and 2 and
    // selects 1. Index 1 with count 5 can remove only points 1 and 0, so 3 of the 5 remain and the
    // selection stops at 0. Count 0 at index 4 removes that one point and selects 3.
    for (const Fall& f : {Fall{"run of two", 3, 2, 3, 1}, Fall{"more than there are", 1, 5, 3, 0},
                          Fall{"count 0 is 1", 4, 0, 4, 3}}) {
        SCOPED_TRACE(f.name);
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
        fill.GetLochkurven().AddTail(Quadrat(100, 100, 100));
        Waehle(fill);
        kontext.m_EditAuswahl.m_Loch = 1;
        kontext.m_EditAuswahl.m_PunktIndex = f.index;
        EXPECT_TRUE(fill.DeletePunkt(&kontext, f.anzahl));
        EXPECT_EQ(fill.GetLochkurven().GetAt(0)->GetSize(), f.bleiben);
        EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, f.neuerIndex);
    }
    // An emptied island leaves with its division word; the one before
    // becomes current at its last point.
    COutlineObject fill;
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetInseln().AddTail(Quadrat(100, 100, 100));
    // A single point, so one deletion empties this island. The words 7 and 9 differ to show that
    // the entry of the right island is the one that goes.
    fill.GetInseln().AddTail(Kontur({{500, 500}}));
    fill.GetInselTeilungen().Add(7);
    fill.GetInselTeilungen().Add(9);
    Waehle(fill);
    kontext.m_EditAuswahl.m_Insel = 2;
    kontext.m_EditAuswahl.m_PunktIndex = 0;
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
    EXPECT_EQ(fill.GetInseln().GetCount(), 1);
    ASSERT_EQ(fill.GetInselTeilungen().GetSize(), 1);
    EXPECT_EQ(fill.GetInselTeilungen()[0], 7u);
    EXPECT_EQ(kontext.m_EditAuswahl.m_Insel, 1);
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 4);
}

// The count of -1 overrides the selection: although a hole is selected, the whole fill is reduced,
// and the hole, point and cut numbers go back to 0. Of the densities 30, 40 and 50 only the first
// stays.
TEST_F(PunktLoeschen, DeleteAllLeavesOneOuterPointAndOneDensity) {
    COutlineObject fill;
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetLochkurven().AddTail(Quadrat(100, 100, 100));
    fill.GetInseln().AddTail(Quadrat(300, 300, 100));
    fill.GetInselTeilungen().Add(7);
    fill.GetNebenkonturen().AddTail(Quadrat(2000, 0, 500));
    fill.GetLagelinien().AddTail(Kontur({{0, 0}, {100, 100}}));
    fill.GetLagelinien().AddTail(Kontur({{0, 50}, {100, 150}}));
    fill.GetStichdichten().RemoveAll();
    for (int16_t d : {30, 40, 50}) {
        fill.GetStichdichten().Add(d);
    }
    Waehle(fill);
    EditAuswahl& a = kontext.m_EditAuswahl;
    a.m_Loch = 1;
    a.m_PunktIndex = 3;
    a.m_Schnitt = 2;
    EXPECT_TRUE(fill.DeletePunkt(&kontext, -1));
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), 1);
    ASSERT_EQ(fill.GetStichdichten().GetSize(), 1);
    EXPECT_EQ(fill.GetStichdichten()[0], 30);
    EXPECT_EQ(fill.GetLochkurven().GetCount(), 0);
    EXPECT_EQ(fill.GetInseln().GetCount(), 0);
    EXPECT_EQ(fill.GetInselTeilungen().GetSize(), 0);
    EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 0);
    EXPECT_EQ(fill.GetLagelinien().GetCount(), 0);
    EXPECT_EQ(a.m_Loch, 0);
    EXPECT_EQ(a.m_PunktIndex, 0);
    EXPECT_EQ(a.m_Schnitt, 0);
}

// With all layers on, the call leaves both curves alone and still returns TRUE, so the count has
// to tell the two cases apart. The 5 outer points show that the call did not fall through to
// deleting a point.
TEST_F(PunktLoeschen, CurveAndCutModesDeleteTheCurrentOneUnlessAllLayers) {
    for (int alle : {0, 1}) {
        SCOPED_TRACE(alle);
        COutlineObject fill;
        DreiLoecher(fill, {1100.0f, 400.0f});
        ASSERT_EQ(fill.GetStichlagekurvenAnzahl(), 2);
        Waehle(fill);
        kontext.m_nStichlagenModus = kModusStichlagen;
        kontext.m_EditAuswahl.m_Stichlage = 1;
        kontext.SetAlleLagen(alle);
        EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
        EXPECT_EQ(fill.GetStichlagekurvenAnzahl(), alle != 0 ? 2 : 1);
        EXPECT_EQ(fill.GetAussenkurve().GetSize(), 5);
    }
}

}  // namespace

namespace {

TEST_F(PunktLoeschen, CutModeDeletesTheCurrentCutUnlessAllLayers) {
    for (int alle : {0, 1}) {
        SCOPED_TRACE(alle);
        COutlineObject fill;
        // A negative result means that the cut was not made, and the rest of the test would then
        // have nothing to delete.
        ASSERT_GE(LochSchlitz(fill), 0);
        ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
        Waehle(fill);
        kontext.m_nStichlagenModus = kModusSchnitte;
        kontext.m_EditAuswahl.m_Schnitt = 1;
        kontext.SetAlleLagen(alle);
        EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
        EXPECT_EQ(fill.GetSchnittAnzahl(), alle != 0 ? 1 : 0);
        // Neither removing the cut nor leaving it may set an error code on the fill.
        EXPECT_EQ(fill.GetFehlerCode(), 0);
    }
}

TEST_F(PunktLoeschen, AnEmptiedSecondaryContourLeavesWithItsCurveList) {
    COutlineObject fill;
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetNebenkonturen().AddTail(Quadrat(2000, 0, 500));
    fill.GetNebenkonturen().AddTail(Kontur({{3000, 0}, {3100, 0}}));
    fill.SwitchToLagenListen();
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 3);
    Waehle(fill);
    EditAuswahl& a = kontext.m_EditAuswahl;
    // Contour number 2 is entry 1 of the list and has two points. The first deletion leaves one
    // point and keeps the contour; only the second empties it and removes it together with its
    // curve list.
    a.m_Nebenkontur = 2;
    a.m_PunktIndex = 1;
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
    EXPECT_EQ(fill.GetNebenkonturen().GetAt(1)->GetSize(), 1);
    EXPECT_EQ(a.m_PunktIndex, 0);
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
    EXPECT_EQ(fill.GetNebenkonturen().GetCount(), 1);
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 2);
    // The contour before the removed one becomes current at its last point, index 4 of 5.
    EXPECT_EQ(a.m_Nebenkontur, 1);
    EXPECT_EQ(a.m_PunktIndex, 4);
}

}  // namespace
