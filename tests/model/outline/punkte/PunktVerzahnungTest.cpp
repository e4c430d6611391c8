// Point edits and the automatic interlock lines: an edit of the outer
// contour or of the base line regenerates them, the edited base line stays
// current, an emptied base line ends the automatic mode; and the division
// word a new island gets from the context's division values.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/outline/punkte/PunktTestHilfen.h"

using namespace outline_test;
using namespace punkte_test;

namespace {

class PunktVerzahnung : public PunktUmgebung {
protected:
    // The base SetUp runs first. An ASSERT that fails inside Baue leaves Baue alone, so the test
    // body would still run, but with no object selected in the context.
    void SetUp() override {
        PunktUmgebung::SetUp();
        Baue();
    }
    // The outer contour 1000 x 600 and a vertical base line at x = 500,
    // generated with bands of 20 and 13: 62 lines.
    void Baue() {
        // Baue also runs again inside a test's loop. The old lines, the automatic flag and the
        // base line index (-1 for none) have to go first, or the generation would start from the
        // previous pass.
        fill.GetVerzahnungslinien().DeleteAll();
        fill.m_bFVLinienAuto = 0;
        fill.m_FVBasisLinie = -1;
        Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}}));
        auto* gruppe = new CSFloatVectArrayList();
        gruppe->AddTail(Kontur({{500, 100}, {500, 500}}));
        fill.GetVerzahnungslinien().AddTail(gruppe);
        // The first argument is the base line's index, counted from 0. The base line becomes one
        // of the 62 generated lines, and its index among them is then read from GetFVBasisLinie.
        ASSERT_TRUE(fill.SetVerzahnungsAutomatik(0, 20.0, 13.0));
        ASSERT_EQ(fill.GetVerzahnungslinienAnzahl(), 62);
        Waehle(fill);
    }
    COutlineObject fill;
};

// Three kinds of edit carry the right side of the area from x = 1000 to x = 1400: corner 1 dragged
// out, a new point inserted after it, and the whole contour moved by 400. Each must trigger the
// regeneration on its own, so the fill is rebuilt before every case.
TEST_F(PunktVerzahnung, OuterContourEditsRegenerateTheLines) {
    struct Fall {
        const char* name;
        int art;  // 0 move, 1 insert, 2 move all
    };
    for (const Fall& f : {Fall{"move", 0}, Fall{"insert", 1}, Fall{"move all", 2}}) {
        SCOPED_TRACE(f.name);
        Baue();
        kontext.m_EditAuswahl.m_PunktIndex = 1;
        if (f.art == 0) {
            fill.SetPunkt(&kontext, CFloatVect(1400, 0));
        } else if (f.art == 1) {
            EXPECT_TRUE(fill.InsertPunkt(&kontext, CFloatVect(1400, 300)));
        } else {
            fill.MoveAll(&kontext, CFloatVect(400, 0));
        }
        // The area now reaches x = 1400, and so do the lines.
        EXPECT_TRUE(fill.IsVerzahnungsAutomatik());
        float rechts = 0.0f;
        for (int n = 0; n < fill.GetVerzahnungslinienAnzahl(); ++n) {
            rechts = std::max(rechts, fill.GetVerzahnungslinie(n)->GetAt(0).x);
        }
        // The outermost line need not lie on the edge itself, so 1300 leaves room for the band
        // spacing. Lines left from the old area, which ended at x = 1000, could not reach it.
        EXPECT_GT(rechts, 1300.0f);
    }
}

TEST_F(PunktVerzahnung, AMovedBaseLinePointKeepsTheBaseLineCurrent) {
    // The selection counts interlock lines from 1 and keeps 0 for none, while the base line index
    // counts from 0. That is why 1 is added wherever the two meet.
    kontext.m_EditAuswahl.m_Verzahnungslinie = fill.GetFVBasisLinie() + 1;
    kontext.m_EditAuswahl.m_PunktIndex = 1;
    fill.SetPunkt(&kontext, CFloatVect(500, 550));
    // The regeneration may renumber the lines, so the base line's index is read again after the
    // edit instead of being compared with the earlier value.
    EXPECT_EQ(kontext.m_EditAuswahl.m_Verzahnungslinie, fill.GetFVBasisLinie() + 1);
    EXPECT_FLOAT_EQ(fill.GetVerzahnungslinie(fill.GetFVBasisLinie())->GetAt(1).y, 550.0f);
    EXPECT_EQ(fill.GetVerzahnungslinienAnzahl(), 62);
}

TEST_F(PunktVerzahnung, AnEmptiedBaseLineEndsTheAutomaticMode) {
    kontext.m_EditAuswahl.m_Verzahnungslinie = fill.GetFVBasisLinie() + 1;
    kontext.m_EditAuswahl.m_PunktIndex = 1;
    // The last of the two points is current and the count is 2, so the line is emptied. Without a
    // base line nothing can be regenerated: the generated lines go as well, and index -1 says that
    // no point is current.
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 2));
    EXPECT_FALSE(fill.IsVerzahnungsAutomatik());
    EXPECT_EQ(fill.GetFVBasisLinie(), -1);
    EXPECT_EQ(fill.GetVerzahnungslinienAnzahl(), 0);
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, -1);
}

TEST_F(PunktVerzahnung, AnEmptiedLineBeforeTheBaseLineLeavesTheBaseLineInCharge) {
    const int punkte = fill.GetVerzahnungslinie(0)->GetSize();
    kontext.m_EditAuswahl.m_Verzahnungslinie = 1;
    kontext.m_EditAuswahl.m_PunktIndex = punkte - 1;
    EXPECT_TRUE(fill.DeletePunkt(&kontext, punkte));
    ASSERT_TRUE(fill.IsVerzahnungsAutomatik());
    EXPECT_EQ(fill.GetVerzahnungslinienAnzahl(), 62);
    const CSFloatVectArray& basis = *fill.GetVerzahnungslinie(fill.GetFVBasisLinie());
    ASSERT_EQ(basis.GetSize(), 2);
    EXPECT_EQ(CFloatVect(basis.GetAt(0)), CFloatVect(500, 100));
    EXPECT_EQ(CFloatVect(basis.GetAt(1)), CFloatVect(500, 500));
    EXPECT_EQ(kontext.m_EditAuswahl.m_Verzahnungslinie, fill.GetFVBasisLinie() + 1);
    EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 1);
}

TEST_F(PunktVerzahnung, ANewIslandTakesItsDivisionFromTheContext) {
    struct Fall {
        int teilung;
        int erster;
        int zweiter;
    };
    // Six different values make a mix-up visible: each number in the table names the field it was
    // taken from, and 0 stands for a part the division kind does not use.
    kontext.m_TeilungWert.Set(11);
    kontext.m_MinLaenge.Set(12);
    kontext.m_MaxLaenge.Set(13);
    kontext.m_Rhythmus.Set(14);
    kontext.m_Stichlaenge.Set(15);
    kontext.m_AbstechWinkel.Set(16);
    for (const Fall& f : {Fall{0, 0, 0}, Fall{1, 11, 0}, Fall{2, 12, 13}, Fall{3, 14, 15},
                          Fall{4, 16, 15}, Fall{5, 0, 15}}) {
        SCOPED_TRACE(f.teilung);
        kontext.m_Teilung.Set(int8_t(f.teilung));
        kontext.m_EditAuswahl = EditAuswahl();
        // An island number one above the count asks InsertPunkte for a new island. The islands
        // pile up over the loop, so the number is worked out afresh in each pass.
        kontext.m_EditAuswahl.m_Insel = fill.GetInseln().GetCount() + 1;
        CSFloatVectArray punkte;
        punkte.Add(CSFloatVect(100, 100, 1));
        punkte.Add(CSFloatVect(200, 100, 1));
        ASSERT_TRUE(fill.InsertPunkte(&kontext, &punkte));
        const int n = fill.GetInseln().GetCount();
        EXPECT_EQ(kontext.m_EditAuswahl.m_Insel, n);
        EXPECT_EQ(kontext.m_EditAuswahl.m_PunktIndex, 1);
        // The presets are -1 because 0 is an expected result; an output that was not written would
        // otherwise pass unnoticed.
        int erster = -1;
        int zweiter = -1;
        EXPECT_EQ(fill.GetInselTeilung(n, erster, zweiter), f.teilung);
        EXPECT_EQ(erster, f.erster);
        EXPECT_EQ(zweiter, f.zweiter);
    }
}

}  // namespace
