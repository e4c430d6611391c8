/*
 * Checks where an outline's end point lands and what the plain calculation record takes over from
 * an outline. An end point is either stored as given, caught on the nearer end of a direction
 * curve when a special layer is present, or moved to the nearest contour. BuildOutlinestruct
 * copies contours, densities and fill options into a record and drops curves that are too short or
 * nearly closed; it can also change the outline it reads from. Each record filled here is handed
 * to ResetOutlinestruct before it goes out of scope.
 */
#include <gtest/gtest.h>

#include "OutlineObjectTestHilfen.h"
#include "geometry/Spline.h"
#include "model/outline/berechnung/OutlineStructBau.h"
#include "plenmora/records/FillStructs.h"

namespace {

using namespace outline_test;

class OutlineObjectEndpunktTest : public OutlineUmgebung {
protected:
    // A square 1000 wide in direction-curve mode with two curves across it
    // whose ends lie on the bottom edge at x 300 and 700.
    void ZweiKurven(COutlineObject& o, int16_t sonderlage) {
        // The contour must be set before the spline is built, because the positions below are
        // distances along its edges.
        Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
        o.SwitchToLagenListen();
        const CSpline spline(o.GetAussenkurve(), true);
        auto* erste = new CLageOutl(400, sonderlage);
        // The top edge runs from right to left, so 700 along segment 2 is x 300, the same x as 300
        // along segment 0. The first curve is thus the vertical at x 300, the second the one at x
        // 700.
        erste->SetPositionen(spline, CSplinePos(700.0, 2), CSplinePos(300.0, 0));
        // Just the first curve carries the special form; the ends of both take part in the
        // catching all the same.
        auto* zweite = new CLageOutl(400, 0);
        zweite->SetPositionen(spline, CSplinePos(300.0, 2), CSplinePos(700.0, 0));
        o.GetLagenListen().GetAt(0)->AddTail(erste);
        o.GetLagenListen().GetAt(0)->AddTail(zweite);
    }
};

TEST_F(OutlineObjectEndpunktTest, PlainFillTakesThePointAsItIs) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    o.SetEndpunkt(CFloatVect(450, 20));
    EXPECT_EQ(o.GetEndOffset(), CFloatVect(450, 20));
    EXPECT_TRUE(o.IsEndGeaendert());
}

TEST_F(OutlineObjectEndpunktTest, SpecialLayerPairCatchesTheEndOnTheNearerCurveEnd) {
    COutlineObject o;
    ZweiKurven(o, SonderlageGehrung);
    const CSplinePos naechste = o.FindeNaechsteKonturPos(CFloatVect(450, 20));
    EXPECT_EQ(naechste.tag, 0);
    EXPECT_EQ(naechste.segment, 0);
    EXPECT_NEAR(naechste.t, 450.0, 0.01);
    o.SetEndpunkt(CFloatVect(450, 20));
    // The point projects to 450 on the bottom edge, 150 from the end at 300 and 250 from the one
    // at 700. For 600 the distances are 300 and 100, so the other end wins.
    EXPECT_EQ(o.GetEndOffset(), CFloatVect(300, 0));
    o.SetEndpunkt(CFloatVect(600, 20));
    EXPECT_EQ(o.GetEndOffset(), CFloatVect(700, 0));
    const CFloatRect extent = o.GetExtentRect();
    EXPECT_GE(extent.Right(), 700.0f);
}

// FangeEndpunkt changes its argument in place and returns TRUE when it has caught something.
// Without a special layer it returns FALSE and leaves the point alone, and SetEndpunkt then stores
// the point unchanged, not even moved onto the contour.
TEST_F(OutlineObjectEndpunktTest, EveryFormOfSpecialLayerCatchesButPlainCurvesDoNot) {
    for (const int16_t form : {SonderlageKappe, SonderlageFischgraet}) {
        COutlineObject o;
        ZweiKurven(o, form);
        CFloatVect p(450, 20);
        EXPECT_TRUE(o.FangeEndpunkt(p)) << form;
        EXPECT_EQ(p, CFloatVect(300, 0));
    }
    COutlineObject ohne;
    ZweiKurven(ohne, SonderlageKeine);
    CFloatVect p(450, 20);
    EXPECT_FALSE(ohne.FangeEndpunkt(p));
    EXPECT_EQ(p, CFloatVect(450, 20));
    ohne.SetEndpunkt(CFloatVect(450, 20));
    EXPECT_EQ(ohne.GetEndOffset(), CFloatVect(450, 20));
}

TEST_F(OutlineObjectEndpunktTest, NearestEndOnAnyContourOrHole) {
    COutlineObject o;
    // With no contour to search, the point is stored as it is.
    o.SetEndpunktNearest(CFloatVect(5, 5));
    EXPECT_EQ(o.GetEndOffset(), CFloatVect(5, 5));
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    o.GetLochkurven().AddTail(Quadrat(400, 400, 200));
    o.GetInseln().AddTail(Quadrat(480, 480, 10));
    o.SetEndpunktNearest(CFloatVect(500, -30));
    EXPECT_NEAR(o.GetEndOffset().x, 500.0, 0.01);
    EXPECT_NEAR(o.GetEndOffset().y, 0.0, 0.01);
    // The hole's bottom edge is 90 away, its sides 100 and its top 110. The island's right edge at
    // x 490 would be nearer, just 10 away, so the result of 400 shows that islands are skipped.
    o.SetEndpunktNearest(CFloatVect(500, 490));  // the island is not asked
    EXPECT_NEAR(o.GetEndOffset().y, 400.0, 0.01);
}

TEST_F(OutlineObjectEndpunktTest, ClosedFlagGoesToEveryContour) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Kontur({{0, 0}, {10, 0}, {10, 10}}));
    o.GetLochkurven().AddTail(Kontur({{2, 2}, {3, 2}, {3, 3}}));
    o.GetNebenkonturen().AddTail(Kontur({{20, 0}, {30, 0}, {30, 10}}));
    o.SetKonturenClosed(1);
    EXPECT_EQ(o.GetKonturenClosed(), 1);
    for (const CSFloatVectArray* k : {&o.GetAussenkurve(), o.GetLochkurven().GetAt(0),
                                      o.GetNebenkonturen().GetAt(0)}) {
        EXPECT_TRUE(k->HasClosedFlag());
        // The closed state is also kept as bit 0x0004 in the points, here checked on a middle one.
        EXPECT_NE(k->GetAt(1).kind & 0x0004, 0);
    }
}

// ---- the plain calculation record

class OutlineStructTest : public OutlineUmgebung {};

// With two outer points, direction lines and islands stay out in both modes. Secondary contours
// and holes come along when the last argument is TRUE, which also sets the start flag.
TEST_F(OutlineStructTest, ShortOuterContourTakesNoOtherCurves) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Kontur({{0, 0}, {100, 0}}));
    o.GetNebenkonturen().AddTail(Quadrat(200, 0, 50));
    o.GetLochkurven().AddTail(Quadrat(10, 10, 5));
    o.GetLagelinien().AddTail(Kontur({{0, 0}, {10, 10}}));
    o.GetInseln().AddTail(Quadrat(20, 20, 5));
    o.GetInselTeilungen().Add(7);
    for (const BOOL alle : {FALSE, TRUE}) {
        Outlinestruct s;
        BuildOutlinestruct(o, s, 0, alle);
        EXPECT_EQ(s.m_AussenKontur.GetSize(), 2);
        EXPECT_EQ(s.m_NebenKonturen.GetCount(), alle ? 1 : 0);
        EXPECT_EQ(s.m_Loecher.GetCount(), alle ? 1 : 0);
        EXPECT_EQ(s.m_Richtungslinien.GetCount(), 0);
        EXPECT_EQ(s.m_Inseln.GetCount(), 0);
        EXPECT_EQ(s.m_Stichdichten.GetSize(), 1);
        EXPECT_EQ(s.m_StartAmStartpunkt, alle ? 1 : 0);
        ResetOutlinestruct(s);
    }
}

TEST_F(OutlineStructTest, AlmostClosedThreePointContoursAreLeftOut) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    // The ends of this contour lie 0.5 apart, which counts as closed and leaves it without area;
    // the next one has a gap of 1.5 and is kept.
    o.GetNebenkonturen().AddTail(Kontur({{2000, 0}, {2100, 0}, {2000.5f, 0}}));
    o.GetNebenkonturen().AddTail(Kontur({{3000, 0}, {3100, 0}, {3001.5f, 0}}));
    o.GetInseln().AddTail(Quadrat(20, 20, 5));
    // The value needs more than 16 bits, so it would be cut if it went through a short on its way
    // into the record.
    o.GetInselTeilungen().Add(0x12345);
    o.GetLagelinien().AddTail(Kontur({{0, 0}, {10, 10}}));
    o.GetLagelinien().AddTail(Kontur({{0, 0}}));
    o.GetStichdichten().RemoveAll();
    Outlinestruct s;
    BuildOutlinestruct(o, s, 0, FALSE);
    ASSERT_EQ(s.m_NebenKonturen.GetCount(), 1);
    EXPECT_EQ(s.m_NebenKonturen.GetAt(0)->GetAt(0).x, 3000.0f);
    ASSERT_EQ(s.m_Inseln.GetCount(), 1);
    EXPECT_EQ(s.m_InselWerte.GetAt(0), DWORD(0x12345));
    EXPECT_EQ(s.m_Richtungslinien.GetCount(), 1);
    // An empty density list is filled with the default 500 in the outline itself, not only in the
    // record, so building changes its source.
    ASSERT_EQ(o.GetStichdichten().GetSize(), 1);
    EXPECT_EQ(o.GetStichdichten().GetAt(0), 500);
    ASSERT_EQ(s.m_Stichdichten.GetSize(), 1);
    EXPECT_EQ(s.m_Stichdichten.GetAt(0), 500);
    EXPECT_EQ(s.m_ReferenzWert, -1);
    ResetOutlinestruct(s);
}

TEST_F(OutlineStructTest, GradientOverlapAndFillOptions) {
    COutlineObject o;
    Setze(o.GetAussenkurve(), Quadrat(0, 0, 1000));
    o.SetDistanzkompensation(1);
    o.m_FVStichUeberlapp = 15.0;
    o.m_FVMindestDiffGraben = 5.0;
    o.m_FVStichUeberlappExtra = 10.0;
    o.m_FVErsatzStichLaenge = 12.0;
    o.m_FVRasterlinienGesamt = 1;
    o.DeckstichSwing = -3;
    for (const uint8_t stark : {uint8_t(1), uint8_t(0)}) {
        o.m_FVMethodeStarkeVerzahnung = stark;
        Outlinestruct s;
        BuildOutlinestruct(o, s, 0, FALSE);
        // The extra overlap of 10 is added only when the strong interlocking method is off: 14.5 +
        // 10 = 24.5.
        EXPECT_DOUBLE_EQ(s.m_FVUeberlapp, stark != 0 ? 14.5 : 24.5);
        EXPECT_EQ(s.m_FuellOption, 1);
        EXPECT_EQ(s.m_FVRasterlinienGesamt, 1);
        EXPECT_DOUBLE_EQ(s.m_FVErsatzStichLaenge, 12.0);
        EXPECT_EQ(s.m_DeckstichSwing, -3);
        ResetOutlinestruct(s);
    }
}

}  // namespace
