// The edit level of a complex fill in the element input context and how the
// part selection follows it.

#include <gtest/gtest.h>

#include "../FakeView.h"
#include "../outline/OutlineObjectTestHilfen.h"
#include "model/EingabeKontext.h"

using namespace outline_test;

namespace {

class StichlagenModus : public OutlineUmgebung {
protected:
    // An outer contour and one secondary contour, each with two curves: the
    // outer contour's are curves 1 and 2, the secondary contour's 3 and 4.
    void SetUp() override {
        OutlineUmgebung::SetUp();
        Setze(fill.GetAussenkurve(), Quadrat(0, 0, 100));
        fill.GetNebenkonturen().AddTail(Quadrat(200, 0, 100));
        fill.SwitchToLagenListen();
        int n = 0;
        // The lines at x = 30 and 60 cross the outer square, those at 230 and 260 the second one
        // that begins at x = 200. Each runs from y = -20 to 120 and so cuts right through. The
        // order of the calls fixes the curve numbers 1 to 4.
        for (float x : {30.0f, 60.0f, 230.0f, 260.0f}) {
            ASSERT_TRUE(fill.AddLagenFromLine(CFloatVect(x, -20), CFloatVect(x, 120), 40, 0, n));
        }
        ASSERT_EQ(fill.GetStichlagekurvenAnzahl(), 4);
        context.m_nStichModus = 0;
        // The fill is a member of the fixture and is assigned directly, without a block around it.
        context.m_pObject = &fill;
        context.SetView(&view);
    }
    void TearDown() override {
        // Members are destroyed in reverse order, so the view goes before the context. The context
        // must let go of it first, or it would be left with a pointer to a destroyed object.
        context.SetView(nullptr);
        OutlineUmgebung::TearDown();
    }
    COutlineObject fill;
    CEingabeKontext context;
    FakeView view;
};

TEST_F(StichlagenModus, ToCurvesSelectsTheFirstCurveOfTheCurrentSecondaryContour) {
    EditAuswahl& a = context.m_EditAuswahl;
    // Contour number 1 is the first secondary contour. The outer contour's two curves come first
    // in the numbering, so its first curve is 2 + 1 = 3.
    a.m_Nebenkontur = 1;
    a.m_PunktIndex = 3;
    // A first point still pending belongs to the old level and must be cancelled by the change.
    context.m_bErsterPunktAusstehend = 1;
    context.SetStichlagenModus(kModusStichlagen, TRUE);
    EXPECT_EQ(context.m_nStichlagenModus, kModusStichlagen);
    EXPECT_EQ(a.m_Stichlage, 3);
    EXPECT_EQ(a.m_Nebenkontur, 0);
    EXPECT_EQ(a.m_PunktIndex, 0);
    EXPECT_EQ(context.m_bErsterPunktAusstehend, 0);
}

TEST_F(StichlagenModus, ToPointsFromACurveSelectsItsContour) {
    // The expected mapping back: curves 1 and 2 lead to 0, the outer contour, curves 3 and 4 to
    // secondary contour 1.
    struct Fall {
        int kurve;
        int kontur;
    } faelle[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}};
    for (const Fall& f : faelle) {
        context.m_nStichlagenModus = kModusStichlagen;
        EditAuswahl& a = context.m_EditAuswahl;
        // Wipes the contour chosen in the previous pass, which could otherwise pass for this
        // pass's result.
        a = EditAuswahl{};
        a.m_Stichlage = f.kurve;
        a.m_PunktIndex = 1;
        a.m_Schnitt = 2;
        context.SetStichlagenModus(kModusPunkte, TRUE);
        EXPECT_EQ(context.m_nStichlagenModus, kModusPunkte);
        EXPECT_EQ(a.m_Nebenkontur, f.kontur) << f.kurve;
        EXPECT_EQ(a.m_Stichlage, 0);
        EXPECT_EQ(a.m_Schnitt, 0);
        EXPECT_EQ(a.m_PunktIndex, 0);
    }
}

TEST_F(StichlagenModus, OtherSelectionsAreResetAndWithoutConvertOnlyTheLevelChanges) {
    EditAuswahl& a = context.m_EditAuswahl;
    // A selected hole has no counterpart among the curves here, so the part selection is cleared
    // completely, while the fill itself remains the current object.
    a.m_Loch = 1;
    a.m_PunktIndex = 2;
    context.SetStichlagenModus(kModusStichlagen, TRUE);
    EXPECT_EQ(context.m_nStichlagenModus, kModusStichlagen);
    EXPECT_EQ(a.m_Loch, 0);
    EXPECT_EQ(a.m_Stichlage, 0);
    EXPECT_EQ(a.m_PunktIndex, 0);
    EXPECT_EQ(context.GetCurrentObject(), &fill);
    // The same level again changes nothing.
    a.m_Loch = 1;
    context.SetStichlagenModus(kModusStichlagen, TRUE);
    EXPECT_EQ(a.m_Loch, 1);
    // Without conversion the selection stays.
    context.SetStichlagenModus(kModusSchnitte, FALSE);
    EXPECT_EQ(context.m_nStichlagenModus, kModusSchnitte);
    EXPECT_EQ(a.m_Loch, 1);
    // Another element kind: only the level.
    context.m_pObject = nullptr;
    context.SetStichlagenModus(kModusPunkte, TRUE);
    EXPECT_EQ(context.m_nStichlagenModus, kModusPunkte);
    EXPECT_EQ(a.m_Loch, 1);
}

}  // namespace
