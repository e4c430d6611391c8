// Satin point input and editing through the element input context.
#include <gtest/gtest.h>

#include <cmath>

#include "SegmentEditUmgebung.h"

namespace {

class SegmentEingabeTest : public SegmentEditUmgebung {};

TEST_F(SegmentEingabeTest, ThreeClicksFillIndexZeroAndOpenIndexOneOnRailOne) {
    Paarweise();
    ASSERT_TRUE(Klick(0, 0));    // A
    ASSERT_TRUE(Klick(0, 40));   // B
    ASSERT_TRUE(Klick(50, 40));  // C
    ASSERT_EQ(satin.GetIndexAnzahl(), 2);
    EXPECT_EQ(CFloatVect(satin.Schiene0().GetAt(0)), CFloatVect(0, 0));
    EXPECT_EQ(CFloatVect(satin.Schiene1().GetAt(0)), CFloatVect(0, 40));
    EXPECT_EQ(CFloatVect(satin.Schiene1().GetAt(1)), CFloatVect(50, 40));
    EXPECT_NE(satin.Schiene1().GetAt(1).kind & SegmentPunkt::Definiert, 0);
    // Rail 0 of index 1 is a provisional copy of C.
    EXPECT_EQ(CFloatVect(satin.Schiene0().GetAt(1)), CFloatVect(50, 40));
    EXPECT_EQ(satin.Schiene0().GetAt(1).kind & SegmentPunkt::Definiert, 0);
    for (int i = 0; i < 2; ++i) {
        const CFloatVect mitte =
            (CFloatVect(satin.Schiene0().GetAt(i)) + satin.Schiene1().GetAt(i)) * 0.5;
        EXPECT_EQ(CFloatVect(satin.Mittellinie().GetAt(i)), mitte);
    }
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(Linie(), 1);
    // The next click completes rail 0: the pairs alternate their first rail.
    ASSERT_TRUE(Klick(50, 0));
    EXPECT_EQ(CFloatVect(satin.Schiene0().GetAt(1)), CFloatVect(50, 0));
    EXPECT_EQ(Linie(), 0);
    EXPECT_EQ(satin.Verkuerzungen().GetSize(), 2);
    EXPECT_EQ(satin.SegStichdichten().GetSize(), 2);
    EXPECT_EQ(satin.SegStichdichten().GetAt(1), kontext.m_Stichdichte.Get());
    EXPECT_EQ(satin.GetKoordStatus(), 1);
}

TEST_F(SegmentEingabeTest, CentreClickTooNearTheLastOneIsRefused) {
    Mittellinie();
    ASSERT_TRUE(Klick(0, 0));
    ASSERT_TRUE(Klick(100, 0));
    EXPECT_FALSE(Klick(101.5f, 0));
    EXPECT_EQ(satin.GetIndexAnzahl(), 2);
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(Linie(), 2);
    // Two marked centre points: the rails lie half the width to each side.
    EXPECT_EQ(satin.Mittellinie().GetAt(1).kind & kMarke, kMarke);
    EXPECT_NEAR(std::fabs(Abs(satin.Schiene0().GetAt(1)).y), 25.0, 1e-3);
    EXPECT_NEAR(Abs(satin.Schiene0().GetAt(1)).y, -Abs(satin.Schiene1().GetAt(1)).y, 1e-3);
}

TEST_F(SegmentEingabeTest, CrossedPairIsUntwistedAndTheLineToggles) {
    Paare({{0, 0, 0, 40}});
    Waehle(0, 1);
    // A new pair starting on rail 1 at the rail-0 side: it crosses index 0.
    ASSERT_TRUE(Klick(50, 0));
    ASSERT_TRUE(Klick(50, 40));
    EXPECT_EQ(CFloatVect(satin.Schiene0().GetAt(1)), CFloatVect(50, 0));
    EXPECT_EQ(CFloatVect(satin.Schiene1().GetAt(1)), CFloatVect(50, 40));
    // The user entered rail 0 last (at (50, 40)); after the exchange the
    // current line is rail 1, the same side.
    EXPECT_EQ(Linie(), 1);
}

TEST_F(SegmentEingabeTest, DeleteCurrentRailPointOnlyOnAnUnmarkedCompletePair) {
    Paare({{0, 0, 0, 40}, {50, 0, 50, 40}});
    Waehle(1, 1);
    EXPECT_TRUE(satin.DeletePunkt(&kontext, 0));
    ASSERT_EQ(satin.GetIndexAnzahl(), 2);
    EXPECT_EQ(CFloatVect(satin.Schiene1().GetAt(1)), CFloatVect(50, 0));
    EXPECT_EQ(satin.Schiene1().GetAt(1).kind & SegmentPunkt::Definiert, 0);
    EXPECT_EQ(CFloatVect(satin.Mittellinie().GetAt(1)), CFloatVect(50, 0));
    EXPECT_EQ(Linie(), 0);
    EXPECT_EQ(AnkerAnzahl(), 1);
    EXPECT_NE(satin.Schiene0().GetAt(1).kind & SegmentPunkt::Endanker, 0);
    // The same on a centre-line index removes the whole index.
    Mittellinie();
    Waehle(1, 2);
    ASSERT_TRUE(Klick(100, 20));
    ASSERT_EQ(satin.GetIndexAnzahl(), 3);
    EXPECT_TRUE(satin.DeletePunkt(&kontext, 0));
    EXPECT_EQ(satin.GetIndexAnzahl(), 2);
    EXPECT_EQ(K(), 1);
}

TEST_F(SegmentEingabeTest, DeletingIndexZeroReanchorsOnTheNewFirstPoint) {
    Paare({{0, 0, 0, 40}, {50, 0, 50, 40}, {100, 10, 100, 50}});
    const CFloatVect vorher = Abs(satin.Schiene0().GetAt(1));
    Waehle(0, 0);
    EXPECT_TRUE(satin.DeletePunkt(&kontext, 1));
    ASSERT_EQ(satin.GetIndexAnzahl(), 2);
    EXPECT_EQ(satin.GetStartpunkt(), vorher);
    EXPECT_TRUE(CFloatVect(satin.Schiene0().GetAt(0)).IsAt(0, 0));
    EXPECT_EQ(Abs(satin.Schiene1().GetAt(1)), CFloatVect(100, 50));
    EXPECT_EQ(K(), 0);
    EXPECT_EQ(satin.Verkuerzungen().GetSize(), 2);
}

TEST_F(SegmentEingabeTest, DeleteBackToTheFirstIndex) {
    Mittellinie();
    Klick(0, 0);
    Klick(100, 0);
    Klick(200, 0);
    EXPECT_TRUE(satin.DeletePunkt(&kontext, -1));
    ASSERT_EQ(satin.GetIndexAnzahl(), 1);
    EXPECT_EQ(K(), 0);
    EXPECT_EQ(Linie(), 2);
    EXPECT_TRUE(CFloatVect(satin.Mittellinie().GetAt(0)).IsAt(0, 0));
    EXPECT_EQ(satin.Schiene1().GetAt(0).kind & SegmentPunkt::Definiert, 0);
}

TEST_F(SegmentEingabeTest, MoveAllInBranchOneLeavesBranchZeroAlone) {
    Paare({{0, 0, 0, 40}, {50, 0, 50, 40}});
    Waehle(1, 1);
    ASSERT_EQ(satin.ZweigUmschalten(&kontext), 1);
    Waehle(1, 0);
    Paare({{100, 0, 100, 40}, {150, 0, 150, 40}, {200, 0, 200, 40}});
    ASSERT_EQ(satin.GetTeilAnfang(1), 2);
    // Index 4 becomes a centre-line index: the run stops before it.
    satin.Mittellinie().ElementAt(4).kind |= kMarke;
    CSegmentObject vorher;
    vorher.CopyFrom(&satin);
    Waehle(2, 0);
    satin.MoveAll(&kontext, CFloatVect(5, 7));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Abs(satin.Schiene0().GetAt(i)), vorher.GetStartpunkt() + vorher.Schiene0().GetAt(i));
    }
    EXPECT_EQ(Abs(satin.Schiene0().GetAt(2)), CFloatVect(105, 7));
    EXPECT_EQ(Abs(satin.Schiene0().GetAt(3)), CFloatVect(155, 7));
    EXPECT_EQ(Abs(satin.Schiene1().GetAt(3)), CFloatVect(150, 40));
    EXPECT_EQ(satin.GetStartpunkt(), CFloatVect(0, 0));
}

TEST_F(SegmentEingabeTest, MovingRailZeroFromIndexZeroTakesTheStartAlong) {
    Paare({{0, 0, 0, 40}, {50, 0, 50, 40}});
    Waehle(0, 0);
    const CFloatVect s = satin.MoveAll(&kontext, CFloatVect(3, 4));
    EXPECT_EQ(s, CFloatVect(3, 4));
    EXPECT_EQ(satin.GetStartpunkt(), CFloatVect(3, 4));
    EXPECT_TRUE(CFloatVect(satin.Schiene0().GetAt(0)).IsAt(0, 0));
    Waehle(0, 0);
    const CFloatVect t = satin.SetPunkt(&kontext, CFloatVect(-5, 1));
    EXPECT_EQ(t, CFloatVect(-8, -3));
    EXPECT_EQ(satin.GetStartpunkt(), CFloatVect(-5, 1));
    EXPECT_EQ(Abs(satin.Schiene0().GetAt(1)), CFloatVect(53, 4));
    EXPECT_EQ(Abs(satin.Schiene1().GetAt(1)), CFloatVect(50, 40));
}

TEST_F(SegmentEingabeTest, ClosingTwiceChangesOnlyOnce) {
    Paare({{0, 0, 0, 40}, {50, 0, 50, 40}});
    EXPECT_FALSE(satin.IsKonturClosed(&kontext));
    EXPECT_TRUE(satin.SetKonturClosed(&kontext, TRUE));
    EXPECT_FALSE(satin.SetKonturClosed(&kontext, TRUE));
    EXPECT_TRUE(satin.IsKonturClosed(&kontext));
    for (const CSFloatVectArray* l : {&satin.Schiene0(), &satin.Schiene1(), &satin.Mittellinie()}) {
        for (int i = 0; i < l->GetSize(); ++i) {
            EXPECT_NE(l->GetAt(i).kind & PointKind::Closed, 0);
        }
    }
}

TEST_F(SegmentEingabeTest, CornerAndConnectionOfTheCurrentPair) {
    Paare({{0, 0, 0, 40}, {50, 0, 50, 40}});
    Waehle(5, 0);
    EXPECT_FALSE(satin.SetEckpunkt(&kontext, TRUE));
    Waehle(1, 1);
    EXPECT_TRUE(satin.SetEckpunkt(&kontext, TRUE));
    EXPECT_TRUE(satin.IsEckpunkt(&kontext));
    EXPECT_EQ(satin.IsKurvenpunkt(&kontext), 2);
    EXPECT_TRUE(satin.SetVerbindungsart(&kontext, 1));
    EXPECT_EQ(satin.IsKurvenpunkt(&kontext), 4);
    EXPECT_TRUE(satin.SetVerbindungsart(&kontext, 2));
    EXPECT_EQ(satin.IsKurvenpunkt(&kontext), 5);
    EXPECT_TRUE(satin.SetVerbindungsart(&kontext, 3));
    EXPECT_EQ(satin.IsKurvenpunkt(&kontext), 3);
    EXPECT_EQ(satin.Mittellinie().GetAt(1).kind & PointKind::SegmentBits, PointKind::Curved);
    Waehle(-1, 0);
    EXPECT_EQ(satin.IsKurvenpunkt(&kontext), 3);  // from the forms
}

TEST_F(SegmentEingabeTest, ArmedBranchStartsWithTheNextPoint) {
    Paare({{0, 0, 0, 40}, {50, 0, 50, 40}});
    Waehle(0, 0);
    EXPECT_EQ(satin.GetZweigStatus(&kontext), 0);
    ASSERT_EQ(satin.ZweigUmschalten(&kontext), 1);
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(satin.GetZweigStatus(&kontext), 1);
    ASSERT_TRUE(Klick(100, 0));
    ASSERT_EQ(satin.GetIndexAnzahl(), 3);
    for (const CSFloatVectArray* l : {&satin.Schiene0(), &satin.Schiene1(), &satin.Mittellinie()}) {
        EXPECT_NE(l->GetAt(2).kind & SegmentPunkt::Zweiganfang, 0);
    }
    EXPECT_EQ(kontext.m_wSchiene1Form & SegmentPunkt::Zweiganfang, 0);
    // Branch 0 keeps its end anchor.
    EXPECT_EQ(AnkerAnzahl(), 1);
    EXPECT_EQ(satin.GetTeilEnde(0), 1);
    EXPECT_NE((satin.Schiene0().GetAt(1).kind | satin.Schiene1().GetAt(1).kind) &
                  SegmentPunkt::Endanker,
              0);
    Klick(100, 40);
    EXPECT_EQ(satin.GetZweigStatus(&kontext), 1 + 0);  // inside branch 1: checked, enabled
    // Arming again and dropping it at the last index.
    ASSERT_EQ(satin.ZweigUmschalten(&kontext), 1);
    EXPECT_EQ(satin.ZweigUmschalten(&kontext), 0);
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(kontext.m_wSchiene1Form & SegmentPunkt::Zweiganfang, 0);
}

TEST_F(SegmentEingabeTest, FreehandCentreLineDropsAPointOnTheLastOne) {
    Mittellinie();
    Klick(0, 0);
    CSFloatVectArray punkte;
    punkte.Add(CSFloatVect(5, 0, PointKind::Straight));  // within 10 of (0, 0)
    punkte.Add(CSFloatVect(60, 0, PointKind::Straight));
    punkte.Add(CSFloatVect(120, 0, PointKind::Straight));
    ASSERT_TRUE(satin.InsertPunkte(&kontext, &punkte));
    ASSERT_EQ(satin.GetIndexAnzahl(), 3);
    EXPECT_EQ(K(), 2);
    EXPECT_EQ(Abs(satin.Mittellinie().GetAt(1)), CFloatVect(60, 0));
    EXPECT_EQ(satin.Mittellinie().GetAt(2).kind & kMarke, kMarke);
    EXPECT_EQ(AnkerAnzahl(), 1);
    EXPECT_EQ(satin.GetEndOffset(), CFloatVect(satin.Schiene0().GetAt(2)));
    Paarweise();
    EXPECT_FALSE(satin.InsertPunkte(&kontext, &punkte));
}

TEST_F(SegmentEingabeTest, StitchModeAndDivisionLinesTakeTheCall) {
    Paare({{0, 0, 0, 40}});
    kontext.m_EditAuswahl.m_Teilungslinie = 1;
    kontext.m_EditAuswahl.m_PunktIndex = -1;
    ASSERT_TRUE(Klick(10, 10));
    EXPECT_EQ(satin.GetTeilungslinien().GetCount(), 1);
    EXPECT_EQ(satin.GetIndexAnzahl(), 1);
    kontext.m_EditAuswahl.m_Teilungslinie = 0;
    kontext.m_nStichModus = 1;
    ASSERT_TRUE(Klick(5, 5));
    EXPECT_EQ(satin.GetStichAnzahl(), 1);
    EXPECT_EQ(satin.GetIndexAnzahl(), 1);
}

}  // namespace
