// Narrow places: bridges along fill rows where an interlock curve meets the
// contour at a flat angle.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "FarbverlaufFixtures.h"
#include "platform/ui/MessageBox.h"

using namespace farbverlauf_test;

namespace {

class Engstellen : public FarbverlaufUmgebung {
protected:
    int Berechne() {
        int punkt = 0;
        int kontur = 0;
        int status = 0;
        return fill.CalcFarbverlauf(0, &punkt, &kontur, &status);
    }
    // Every stitch inside the rectangle.
    void PruefeInnen(float w, float h) const {
        const CSFloatVectArray& s = fill.GetStiche();
        ASSERT_GT(s.GetSize(), 100);
        for (int i = 0; i < s.GetSize(); ++i) {
            const CSFloatVect p = s.GetAt(i);
            ASSERT_TRUE(p.x >= -0.5f && p.x <= w + 0.5f && p.y >= -0.5f && p.y <= h + 0.5f) << i;
        }
    }
};

TEST_F(Engstellen, SteepCurvesOrAZeroWidthGetNoBridge) {
    struct Fall {
        const char* name;
        double breite;
    };
    for (const Fall& f : {Fall{"off", 0.0}, Fall{"wide at once", 20.0}}) {
        Rechteck(1000, 600);
        fill.GetVerzahnungslinien().DeleteAll();
        fill.GetVerzahnungslinien().AddTail(Gruppe({Senkrechte(470, 600), Senkrechte(530, 600)}));
        fill.m_FVMindestBreite = f.breite;
        EXPECT_EQ(Berechne(), 1) << f.name;
        EXPECT_EQ(fill.m_FVHilfskurven.GetCount(), 0) << f.name;
        EXPECT_EQ(fill.m_FVGebietsWerte.GetSize(), 2) << f.name;
    }
}

TEST_F(Engstellen, FlatCurveGetsBridgesThatEachCalculationMakesAfresh) {
    Rechteck(1000, 600);
    // Vertical rows, and a pair of curves that both meet the bottom edge at
    // a flat angle: the areas taper into wedges across the rows.
    fill.SetStichlageLinie(CFloatVect(0, 0), CFloatVect(0, 100));
    fill.GetVerzahnungslinien().AddTail(
        Gruppe({Kontur({{0, -30}, {1100, 340}}), Kontur({{150, -30}, {1250, 340}})}));
    fill.m_FVMindestBreite = 30.0;
    EXPECT_EQ(Berechne(), 1);
    const INT_PTR bruecken = fill.m_FVHilfskurven.GetCount();
    EXPECT_GT(bruecken, 0);
    // The areas beyond a bridge still find each other: both are stitched.
    EXPECT_EQ(fill.m_FVGebietsWerte.GetSize(), 2);
    PruefeInnen(1000, 600);
    // The bridges of the last calculation only.
    EXPECT_EQ(Berechne(), 1);
    EXPECT_EQ(fill.m_FVHilfskurven.GetCount(), bruecken);
    PruefeInnen(1000, 600);
    // Every bridge is a piece of a vertical row inside the fill.
    for (POSITION pos = fill.m_FVHilfskurven.GetHeadPosition(); pos != nullptr;) {
        const CSFloatVectArray* b = fill.m_FVHilfskurven.GetNext(pos);
        ASSERT_GE(b->GetSize(), 2);
        EXPECT_NEAR(b->GetAt(0).x, b->GetAt(b->GetSize() - 1).x, 0.5);
        EXPECT_GT(b->GetAt(0).x, 0.0f);
        EXPECT_LT(b->GetAt(0).x, 1000.0f);
    }
}

TEST_F(Engstellen, RowsThatStayNarrowGetTheBridgeAtTheirWidestRow) {
    // Vertical rows and flat curves, as above, with widths no row reaches:
    // each wedge gets its bridge at its widest row, so the bridges do not
    // depend on how far out of reach the width is.
    const auto bruecken = [this](double breite) {
        Rechteck(1000, 600);
        fill.SetStichlageLinie(CFloatVect(0, 0), CFloatVect(0, 100));
        fill.GetVerzahnungslinien().DeleteAll();
        fill.GetVerzahnungslinien().AddTail(
            Gruppe({Kontur({{0, -30}, {1100, 340}}), Kontur({{150, -30}, {1250, 340}})}));
        fill.m_FVMindestBreite = breite;
        ui::ModalScript script;
        ui::ModalScript::Step box;
        box.answerAtOnce = true;
        box.answer = IDOK;
        script.Then(box);
        EXPECT_EQ(Berechne(), 1);
        std::vector<float> x;
        for (POSITION pos = fill.m_FVHilfskurven.GetHeadPosition(); pos != nullptr;) {
            x.push_back(fill.m_FVHilfskurven.GetNext(pos)->GetAt(0).x);
        }
        return x;
    };
    const std::vector<float> weit = bruecken(300.0);
    ASSERT_EQ(weit.size(), 2u);
    EXPECT_EQ(bruecken(5000.0), weit);
    // A width reached on the way puts the bridge before the widest row.
    const std::vector<float> erreicht = bruecken(30.0);
    ASSERT_EQ(erreicht.size(), 1u);
    EXPECT_LT(erreicht[0], std::max(weit[0], weit[1]));
}

}  // namespace
