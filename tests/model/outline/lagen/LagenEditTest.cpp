// Adding direction curves from drawn lines, deleting them, and their
// special-layer values.

#include "LagenTestHilfen.h"
#include "model/outline/lagen/LagenTexte.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

using namespace lagen_test;

namespace {

class LagenEdit : public outline_test::OutlineUmgebung {
protected:
    // The square 0..100 (counter-clockwise) with its curve lists.
    std::unique_ptr<COutlineObject> objekt = Fuellung(outline_test::Quadrat(0, 0, 100));
    // A reference into objekt, which therefore has to be declared, and so initialised, before it.
    CLagenListe& liste = AussenListe(*objekt);

    // The two end points of curve k (0-based) of the outer list.
    std::pair<CFloatVect, CFloatVect> Punkte(int k) {
        CFloatVect a;
        CFloatVect b;
        // The spline is built from the current contour on each call, so the helper stays right
        // after a test has replaced that contour.
        EXPECT_TRUE(liste.GetAt(k)->GetPunkte(CSpline(objekt->GetAussenkurve(), true), a, b));
        return {a, b};
    }
    // Returns the new curve's number, counted from 1, or 0 if the line was refused. The check ties
    // the two results together: success exactly when the number is positive.
    int Linie(float x0, float y0, float x1, float y1) {
        int nummer = -1;
        const bool ok = objekt->AddLagenFromLine(CFloatVect(x0, y0), CFloatVect(x1, y1), 40, 0,
                                                 nummer);
        EXPECT_EQ(ok, nummer > 0);
        return nummer;
    }
};

void ErwartePunkt(const CFloatVect& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 0.01);
    EXPECT_NEAR(p.y, y, 0.01);
}

TEST_F(LagenEdit, LineAcrossAnEmptyListStartsAtTheEnteringCrossing) {
    // The line is drawn upwards and enters the square at the lower edge, so the curve starts at
    // (50, 0).
    EXPECT_EQ(Linie(50, -20, 50, 120), 1);
    ASSERT_EQ(liste.GetCount(), 1);
    const auto [a, b] = Punkte(0);
    ErwartePunkt(a, 50, 0);
    ErwartePunkt(b, 50, 100);
    EXPECT_EQ(liste.GetHead()->GetDichte(), 40);
    EXPECT_TRUE(objekt->IsModified());
}

TEST_F(LagenEdit, LinesBesideTheLadderGoToItsEndsAndCrossingLinesAreRefused) {
    ASSERT_EQ(Linie(50, -20, 50, 120), 1);
    // The list grows from 50 to 50, 30, then 70, 50, 30, and finally 70, 50, 40, 30; the returned
    // numbers are the places at the time of each insertion. The refused line enters at about x =
    // 29.3 and leaves at about 75.7, so it would cross all four chords.
    EXPECT_EQ(Linie(30, -20, 30, 120), 2);  // the tail side
    EXPECT_EQ(Linie(70, 120, 70, -20), 1);  // the head side, drawn the other way
    EXPECT_EQ(Linie(40, -20, 40, 120), 3);  // between the second and the third
    EXPECT_EQ(Linie(20, -20, 85, 120), 0);  // across existing chords
    ASSERT_EQ(liste.GetCount(), 4);
    const double xs[] = {70, 50, 40, 30};
    const CSpline spline(objekt->GetAussenkurve(), true);
    EXPECT_TRUE(LeiterGueltig(liste, spline));
    for (int k = 0; k < 4; ++k) {
        const auto [a, b] = Punkte(k);
        // The chord at 70 was drawn downwards but is stored from the lower to the upper edge like
        // the others, which keeps the ladder valid.
        ErwartePunkt(a, xs[k], 0);
        ErwartePunkt(b, xs[k], 100);
    }
}

TEST_F(LagenEdit, LineAcrossAHoleAsksForACutFirst) {
    AddLagenTexte();
    objekt->GetLochkurven().AddTail(outline_test::Quadrat(40, 40, 20));
    ui::ModalScript script;
    ui::ModalScript::Step box;
    box.kind = ui::ModalKind::MessageBox;
    // The literal is split because a hex escape takes in every hex digit that follows, and the e
    // of the next part is one.
    box.textContains = "Verbindung zwischen Lochkurve und Au\xDF" "enkurve";
    box.answerAtOnce = true;
    box.answer = IDOK;
    script.Then(box);
    EXPECT_EQ(Linie(50, -20, 50, 120), 0);
    EXPECT_EQ(script.Remaining(), 0u);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].type & 0x0F, UINT(MB_OK));
    EXPECT_TRUE(liste.IsEmpty());
}

TEST_F(LagenEdit, NoCurvesWhileTheFillHasIslands) {
    objekt->GetInseln().AddTail(outline_test::Quadrat(40, 40, 20));
    EXPECT_FALSE(objekt->CanAddLagen());
    EXPECT_EQ(Linie(50, -20, 50, 120), 0);
}

TEST_F(LagenEdit, LineNearATipAddsATipCurveAndAFarLineNothing) {
    outline_test::Setze(objekt->GetAussenkurve(),
                        Kontur({{0, 0}, {100, -20}, {100, 20}, {0, 0}}));
    // The tip of the triangle is at (0, 0), and both lines pass it without touching the contour,
    // so only the distance decides.
    EXPECT_EQ(Linie(-20, -10, -20, 10), 0);  // 20 away, beyond the reach of 11
    EXPECT_EQ(Linie(-5, -10, -5, 10), 1);
    ASSERT_EQ(liste.GetCount(), 1);
    const auto [a, b] = Punkte(0);
    // The triangle is 0.4 times x wide at x, so an upright chord of length 3 lies at x = 7.5, well
    // below the limit of 20.
    EXPECT_GE((a - b).GetLength(), 3.0);
    EXPECT_LT(a.x, 20.0);
}

TEST_F(LagenEdit, ChordAlongAStraightEdgeRunsCornerToCorner) {
    // The line runs 0.5 above the lower edge and meets the sides at (0, 0.5) and (100, 0.5). Both
    // ends are moved to the corners at y = 0.
    EXPECT_EQ(Linie(-10, 0.5f, 110, 0.5f), 1);
    ASSERT_EQ(liste.GetCount(), 1);
    const auto [a, b] = Punkte(0);
    EXPECT_NEAR(a.y, 0.0, 0.01);
    EXPECT_NEAR(b.y, 0.0, 0.01);
    // Either corner may be the start, so only the distance is checked.
    EXPECT_NEAR(std::fabs(a.x - b.x), 100.0, 0.01);
}

TEST_F(LagenEdit, DeleteKeepsTheCurrentNumberInRange) {
    ASSERT_EQ(Linie(50, -20, 50, 120), 1);
    ASSERT_EQ(Linie(30, -20, 30, 120), 2);
    int nummer = 0;
    EXPECT_FALSE(objekt->DeleteLage(nummer));
    nummer = 3;
    EXPECT_FALSE(objekt->DeleteLage(nummer));
    nummer = 2;
    EXPECT_TRUE(objekt->DeleteLage(nummer));
    // The number is passed by reference. After the last of two curves is deleted, 2 would point
    // past the end, so it comes back as 1.
    EXPECT_EQ(nummer, 1);
    ASSERT_EQ(liste.GetCount(), 1);
    ErwartePunkt(Punkte(0).first, 50, 0);
}

TEST_F(LagenEdit, SpecialLayerValuesOfOneOrOfEverySpecialCurve) {
    ASSERT_EQ(Linie(50, -20, 50, 120), 1);
    ASSERT_EQ(Linie(30, -20, 30, 120), 2);
    EXPECT_FALSE(objekt->IsSonderlage(1));
    // A value of -1 leaves that setting as it is; here the third one is not touched.
    EXPECT_TRUE(objekt->SetSonderlage(2, SonderlageKappe, 12, -1));
    EXPECT_TRUE(objekt->IsSonderlage(2));
    // Number -1 addresses every curve that already has a special form. Curve 2 keeps its form and
    // gets 7 in place of 12, and 9; curve 1 has form 0 and is passed over.
    EXPECT_TRUE(objekt->SetSonderlage(-1, -1, 7, 9));
    int16_t form = 0;
    int16_t ueber = 0;
    int16_t rund = 0;
    ASSERT_TRUE(objekt->GetSonderlage(2, form, ueber, rund));
    EXPECT_EQ(form, SonderlageKappe);
    EXPECT_EQ(ueber, 7);
    EXPECT_EQ(rund, 9);
    ASSERT_TRUE(objekt->GetSonderlage(1, form, ueber, rund));  // form 0: untouched
    EXPECT_EQ(form, 0);
    EXPECT_EQ(ueber, 0);
    EXPECT_EQ(rund, 0);
    // Only -1 stands for all curves. 0 and 3 are outside the range of 1 to 2 and are refused.
    EXPECT_FALSE(objekt->SetSonderlage(0, 1, 1, 1));
    EXPECT_FALSE(objekt->SetSonderlage(3, 1, 1, 1));
    EXPECT_FALSE(objekt->GetSonderlage(3, form, ueber, rund));
}

}  // namespace
