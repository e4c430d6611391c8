// Dragging a direction curve's end or the whole curve: the preview changes
// nothing, the commit stores what the preview showed, and stacked curves are
// told apart by the side of the drag.

#include "LagenTestHilfen.h"

using namespace lagen_test;

namespace {

class LagenGriff : public outline_test::OutlineUmgebung {
protected:
    void SetUp() override {
        OutlineUmgebung::SetUp();
        // Vertical chords at x = 70, 50 and 30 of the square, a ladder.
        liste.AddTail(Lage(0, 0.7, 2, 0.3));
        // Segment 2 runs from right to left, so a chord is upright when its two fractions add up
        // to 1: 0.7 and 0.3 both mean x = 70.
        liste.AddTail(Lage(0, 0.5, 2, 0.5));
        liste.AddTail(Lage(0, 0.3, 2, 0.7));
        // Cleared after the list is filled, so that a set flag in a test can only come from the
        // drag itself.
        objekt->SetModified(0);
    }
    std::unique_ptr<COutlineObject> objekt = Fuellung(outline_test::Quadrat(0, 0, 100));
    // Bound to objekt, so it must stay declared after it. Both exist before SetUp fills the list.
    CLagenListe& liste = AussenListe(*objekt);
    CSpline Spline() { return CSpline(objekt->GetAussenkurve(), true); }
};

struct ZugFall {
    const char* name;
    int nummer;
    int griff;
    CFloatVect maus;
    CFloatVect start;
    CFloatVect ende;
};

class LagenGriffFaelle : public LagenGriff, public ::testing::WithParamInterface<ZugFall> {};

TEST_P(LagenGriffFaelle, PreviewChangesNothingAndTheCommitStoresIt) {
    const ZugFall& f = GetParam();
    const CSpline spline = Spline();
    // Taken before the preview, which returns the new ends through s and e only and must leave the
    // stored numbers as they are.
    const std::vector<double> vorher = Enden(liste);
    CSplinePos s;
    CSplinePos e;
    int nummer = 0;
    ASSERT_TRUE(objekt->DragLageHandle(f.nummer, spline, f.griff, f.maus, s, e, nummer));
    EXPECT_EQ(nummer, f.nummer);
    EXPECT_EQ(Enden(liste), vorher);
    EXPECT_FALSE(objekt->IsModified());
    const CFloatVect ps = spline.GetPointAtPos(s);
    const CFloatVect pe = spline.GetPointAtPos(e);
    EXPECT_NEAR(ps.x, f.start.x, 0.05);
    EXPECT_NEAR(ps.y, f.start.y, 0.05);
    EXPECT_NEAR(pe.x, f.ende.x, 0.05);
    EXPECT_NEAR(pe.y, f.ende.y, 0.05);

    int commit = 0;
    // The commit takes the mouse position with the start point added, the preview the one without
    // it, so both calls describe the same place.
    ASSERT_TRUE(objekt->MoveLageHandle(f.nummer, f.griff, f.maus + objekt->GetStartpunkt(), commit));
    EXPECT_EQ(commit, nummer);
    CSplinePos gs;
    CSplinePos ge;
    // Curve numbers count from 1, the list from 0.
    ASSERT_TRUE(liste.GetAt(commit - 1)->GetPositionen(spline, gs, ge));
    EXPECT_TRUE(gs.IsEqual(s));
    EXPECT_TRUE(ge.IsEqual(e));
    EXPECT_TRUE(objekt->IsModified());
    EXPECT_TRUE(LeiterGueltig(liste, spline));
}

// In the last case the end (70, 100) is fixed and the mouse is at (80, 5). The line moves 10 to
// the right over 95 downwards, so over the full 100 it moves 1000 / 95 = 10.53 and meets the lower
// edge at x = 80.53.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LagenGriffFaelle,
    ::testing::Values(
        ZugFall{"WholeCurveBetweenItsNeighbours", 2, COutlineObject::kGriffGanz, {45, 50}, {45, 0},
                {45, 100}},
        // From the fixed start (50, 0) towards (40, 95): the top edge at x = 39.47.
        ZugFall{"EndAlongTheMouseRay", 2, COutlineObject::kGriffEnde, {40, 95}, {50, 0},
                {50 - 1000.0f / 95.0f, 100}},
        ZugFall{"StartOfTheFirstCurve", 1, COutlineObject::kGriffStart, {80, 5}, {70 + 1000.0f / 95.0f, 0},
                {70, 100}}),
    [](const auto& info) { return info.param.name; });

TEST_F(LagenGriff, MouseOnTheOldChordOrAnUnknownHandleChangesNothing) {
    const CSpline spline = Spline();
    CSplinePos s;
    CSplinePos e;
    int nummer = 0;
    EXPECT_FALSE(objekt->DragLageHandle(2, spline, COutlineObject::kGriffGanz, {50.05f, 40}, s, e,
                                        nummer));
    // The mouse at (50, 60) lies on the old chord, so the line from the fixed start through it
    // gives the same end again. The calls after it fail for another reason: handle 3 is unknown
    // and there is no curve 9.
    EXPECT_FALSE(objekt->DragLageHandle(2, spline, COutlineObject::kGriffEnde, {50, 60}, s, e,
                                        nummer));
    EXPECT_FALSE(objekt->DragLageHandle(2, spline, 3, {45, 50}, s, e, nummer));
    EXPECT_FALSE(objekt->DragLageHandle(9, spline, COutlineObject::kGriffGanz, {45, 50}, s, e,
                                        nummer));
    // The refused drags leave the caller's number at its old value.
    EXPECT_EQ(nummer, 0);
    int commit = 0;
    const std::vector<double> vorher = Enden(liste);
    EXPECT_FALSE(objekt->MoveLageHandle(2, COutlineObject::kGriffGanz, {50.05f, 40}, commit));
    EXPECT_EQ(Enden(liste), vorher);
}

// Two curves on top of each other at x = 50: a drag to the right edits the
// earlier, one to the left the later.
TEST_F(LagenGriff, StackedCurvesAreChosenByTheSideOfTheDrag) {
    // The list is now 70, 50, 50, 30, and the stacked curves have the numbers 2 and 3.
    liste.InsertAfter(liste.FindIndex(1), Lage(0, 0.5, 2, 0.5));
    const CSpline spline = Spline();
    CSplinePos s;
    CSplinePos e;
    int nummer = 0;
    ASSERT_TRUE(objekt->DragLageHandle(3, spline, COutlineObject::kGriffGanz, {55, 50}, s, e,
                                       nummer));
    // Curve 3 was asked for, but to the right lies the curve at 70, which comes earlier in the
    // list. Only curve 2 can move that way without passing its twin; to the left the same holds
    // for curve 3.
    EXPECT_EQ(nummer, 2);
    ASSERT_TRUE(objekt->DragLageHandle(2, spline, COutlineObject::kGriffGanz, {45, 50}, s, e,
                                       nummer));
    EXPECT_EQ(nummer, 3);
    EXPECT_NEAR(spline.GetPointAtPos(s).x, 45.0, 0.05);
}

}  // namespace
