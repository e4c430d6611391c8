// An overlap area of two chained one-sided cuts: the position tests, its
// dissolution into a two-sided cut, and the overlap toggle that turns the
// overlap into a contour of its own.

#include <gtest/gtest.h>

#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

// Each test starts from a fresh overlap area whose two one-sided cuts are told apart by geometry:
// w has its first forward edge on the outer contour, c has it elsewhere. The tests query
// positions, dissolve the overlap through w or toggle it, then judge the result by point counts,
// coordinates and areas. The cut pointers point at records held by fill.
class Ueberlappung : public ::testing::Test {
protected:
    void SetUp() override {
        UeberlappungsFlaeche(fill);
        ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
        aussen = &fill.GetAussenkurve();
        for (int n = 1; n <= 2; ++n) {
            CSchnitt* s = fill.GetSchnitt(n);
            ASSERT_TRUE(fill.IsEinseitigerSchnitt(s));
            (s->GetHinweg().ElementAt(0).LiegtIn(aussen) ? w : c) = s;
        }
        // If both cuts began on the outer contour, or neither did, one pointer would still be null
        // here.
        ASSERT_NE(w, nullptr);
        ASSERT_NE(c, nullptr);
    }
    COutlineObject fill;
    CSFloatVectArray* aussen = nullptr;
    CSchnitt* w = nullptr;
    CSchnitt* c = nullptr;
};

}  // namespace

TEST_F(Ueberlappung, PositionsInTheLoopLieInTheOverlap) {
    CSchnitt* amPos = nullptr;
    CSchnitt* erster = nullptr;
    CSchnitt* zweiter = nullptr;
    EXPECT_TRUE(fill.IsPosInUeberlappung(aussen, CSplinePos(100.0, 1), &amPos, &erster, &zweiter));
    EXPECT_EQ(erster, w);
    EXPECT_EQ(zweiter, c);
    EXPECT_TRUE(fill.IsPosInUeberlappung(aussen, CSplinePos(100.0, 2), &amPos));
    EXPECT_EQ(amPos, w);
    EXPECT_FALSE(fill.IsPosInUeberlappung(aussen, CSplinePos(500.0, 5)));
    EXPECT_FALSE(fill.IsPosInUeberlappung(aussen, CSplinePos(0.0, 0)));
    EXPECT_TRUE(fill.IsBereichInUeberlappung(aussen, 4, 2));
    EXPECT_FALSE(fill.IsBereichInUeberlappung(aussen, 4, 5));
}

TEST_F(Ueberlappung, DissolvingCutsTheLoopOutAndLeavesATwoSidedCut) {
    // Read before the call, because dissolving rewrites the outer contour and point 1 is a
    // different one afterwards.
    const uint16_t vorher = aussen->GetAt(1).kind;
    CSchnitt* schnitt = w;
    uint16_t flags = 0;
    bool keinSchnitt = true;
    bool geaendert = false;
    // The cut is passed by reference and afterwards names the surviving two-sided cut, so the test
    // hands over a copy of w and reads the result from that copy.
    ASSERT_TRUE(fill.AufloesenUeberlappung(schnitt, true, nullptr, &flags, &keinSchnitt, &geaendert));
    EXPECT_FALSE(keinSchnitt);
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(flags, vorher);
    ASSERT_EQ(aussen->GetSize(), 6);
    EXPECT_EQ(CFloatVect(aussen->GetAt(1)), CFloatVect(500, 0));
    EXPECT_EQ(CFloatVect(aussen->GetAt(2)), CFloatVect(500, 600));
    EXPECT_DOUBLE_EQ(KonturFlaeche(*aussen), 500.0 * 1000.0);
    ASSERT_NE(schnitt, nullptr);
    EXPECT_FALSE(fill.IsEinseitigerSchnitt(schnitt));
    EXPECT_EQ(schnitt->GetStartPoint(), CFloatVect(500, 600));
    EXPECT_EQ(schnitt->GetEndPoint(), CFloatVect(500, 0));
    EXPECT_EQ(fill.GetSchnittAnzahl(), 1);
}

TEST_F(Ueberlappung, ToggleMakesTheOverlapAContourOfItsOwn) {
    bool geaendert = false;
    // Cleared first, so a set flag afterwards can only come from the toggle.
    fill.SetModified(0);
    ASSERT_TRUE(fill.RemoveUeberlappung(int16_t(fill.GetSchnittNummer(w)), &geaendert));
    EXPECT_TRUE(geaendert);
    EXPECT_NE(fill.IsModified(), 0);
    ASSERT_EQ(fill.GetNebenkonturen().GetCount(), 2);
    double dreieck = 0.0;
    for (POSITION p = fill.GetNebenkonturen().GetHeadPosition(); p != nullptr;) {
        const CSFloatVectArray* k = fill.GetNebenkonturen().GetNext(p);
        // Contours repeat their first point at the end, so four entries make a triangle. Without
        // one, dreieck stays 0 and the area check fails.
        if (k->GetSize() == 4) {
            dreieck = KonturFlaeche(*k);
        }
    }
    EXPECT_DOUBLE_EQ(dreieck, 0.5 * 600.0 * 200.0);
    EXPECT_DOUBLE_EQ(KonturFlaeche(*aussen), 500.0 * 1000.0);
}
