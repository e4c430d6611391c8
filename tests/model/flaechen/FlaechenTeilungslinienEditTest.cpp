// Editing, stepping through and hitting the division lines of a fill area.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "../FakeView.h"
#include "../ModelUmgebung.h"
#include "model/EingabeKontext.h"
#include "model/flaechen/FlaechenObject.h"

namespace {

constexpr uint16_t kGerade = TeilungsPunkt::Gerade;

::testing::AssertionResult Punkt(const CSFloatVect& p, float x, float y, uint16_t kind) {
    // Coordinates and the whole kind word are compared exactly, so one extra flag bit already
    // fails the check.
    if (p.x == x && p.y == y && p.kind == kind) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.kind << ")";
}

// The fill starts at (10, 20) and its lines store points relative to that start, while the edit
// calls take and return absolute positions. The context holds the selection: the line number
// counts from 1, the point index from 0.
class TeilungslinienEditTest : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        kontext.m_nStichModus = 0;
        // The context gets the fake view so that a test can count full redraws through it.
        kontext.SetView(&view);
        fill.SetStartpunkt(CFloatVect(10, 20));
    }
    // Appends a division line of relative points.
    void Linie(const std::vector<CFloatVect>& punkte, uint16_t kind = kGerade) {
        auto* linie = new CSFloatVectArray();
        for (const CFloatVect& p : punkte) {
            linie->Add(CSFloatVect(p, kind));
        }
        fill.GetTeilungslinien().AddTail(linie);
    }
    void Waehle(int linie, int punkt) {
        kontext.m_EditAuswahl.m_Teilungslinie = linie;
        kontext.m_EditAuswahl.m_PunktIndex = punkt;
    }
    int K() const { return kontext.m_EditAuswahl.m_Teilungslinie; }
    int I() const { return kontext.m_EditAuswahl.m_PunktIndex; }
    // The line must exist, since the pointer is dereferenced without a check.
    CSFloatVectArray& L(int n) { return *fill.GetTeilungslinie(n); }

    // Declared before the context, which is given its address, so the view is destroyed after the
    // context.
    FakeView view;
    CEingabeKontext kontext;
    CFlaechenObject fill;
};

TEST_F(TeilungslinienEditTest, InsertOpensANewLineOrGoesAfterTheCurrentPoint) {
    EXPECT_FALSE(fill.InsertPunkt(&kontext, CFloatVect(0, 0)));  // no line chosen
    // There is no line yet, so number 1 is one past the end and asks for a new line. The absolute
    // point (30, 20) minus the start (10, 20) is stored as (20, 0).
    Waehle(1, -1);
    kontext.m_wFlaechenForm = kGerade | TeilungsPunkt::Ecke;
    ASSERT_TRUE(fill.InsertPunkt(&kontext, CFloatVect(30, 20)));
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(I(), 0);
    EXPECT_TRUE(Punkt(L(1).GetAt(0), 20, 0, kGerade | TeilungsPunkt::Ecke));
    // The corner request is used up; the next point goes after the current.
    EXPECT_EQ(kontext.m_wFlaechenForm, kGerade);
    ASSERT_TRUE(fill.InsertPunkt(&kontext, CFloatVect(50, 20)));
    // The line holds x values 20 and 40. With point 0 current, the new point, 40 - 10 = 30, must
    // land between them at index 1.
    Waehle(1, 0);
    ASSERT_TRUE(fill.InsertPunkt(&kontext, CFloatVect(40, 20)));
    EXPECT_EQ(I(), 1);
    ASSERT_EQ(L(1).GetSize(), 3);
    EXPECT_FLOAT_EQ(L(1).GetAt(1).x, 30.0f);
    EXPECT_EQ(fill.GetKoordStatus(), 1);
    EXPECT_EQ(fill.IsModified(), 1);

    CSFloatVectArray punkte;
    punkte.Add(CSFloatVect(15, 25, kGerade));
    punkte.Add(CSFloatVect(16, 26, kGerade));
    Waehle(5, 0);  // beyond the count: a new line
    ASSERT_TRUE(fill.InsertPunkte(&kontext, &punkte));
    // The requested number 5 is not kept: the new line becomes number 2, directly after the
    // existing one. The selection ends on the last inserted point, and (16, 26) is stored as (6,
    // 6).
    EXPECT_EQ(K(), 2);
    EXPECT_EQ(I(), 1);
    EXPECT_TRUE(Punkt(L(2).GetAt(1), 6, 6, kGerade));
}

TEST_F(TeilungslinienEditTest, DeleteCountFiveAtIndexTwoRemovesThreePoints) {
    Linie({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    Waehle(1, 2);
    // Deletion runs backwards from the current point: indices 2, 1 and 0 go, and the two surplus
    // counts are ignored. The points with x 3 and 4 stay, and the former becomes current.
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 5));
    ASSERT_EQ(L(1).GetSize(), 2);
    EXPECT_FLOAT_EQ(L(1).GetAt(0).x, 3.0f);
    EXPECT_EQ(I(), 0);
}

TEST_F(TeilungslinienEditTest, DeletingTheLastPointOfALineDropsTheLine) {
    Linie({{0, 0}, {5, 0}});
    Linie({{7, 7}});
    Waehle(2, 0);
    // A count of 0 still removes the current point. As it was the only one, its line goes too and
    // the last point of the line before becomes current.
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 0));
    EXPECT_EQ(fill.GetTeilungslinien().GetCount(), 1);
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(I(), 1);
    // The first line's points one by one: the last one leaves no line.
    Waehle(1, 1);
    EXPECT_TRUE(fill.DeletePunkt(&kontext, 1));
    // FALSE does not mean that nothing was deleted: this call removes the last remaining point and
    // reports that none is left to select.
    EXPECT_FALSE(fill.DeletePunkt(&kontext, 1));
    EXPECT_EQ(fill.GetTeilungslinien().GetCount(), 0);
    EXPECT_EQ(I(), -1);
    EXPECT_FALSE(fill.DeletePunkt(&kontext, 1));  // no line left
}

TEST_F(TeilungslinienEditTest, DeleteAllDropsLinesAndStitches) {
    Linie({{0, 0}, {5, 0}});
    fill.GetStiche().Add(CSFloatVect(1, 1, 0));
    Waehle(1, 1);
    // The count -1 clears everything, including the generated stitches, and leaves line number 0,
    // meaning no line.
    EXPECT_TRUE(fill.DeletePunkt(&kontext, -1));
    EXPECT_EQ(fill.GetTeilungslinien().GetCount(), 0);
    EXPECT_EQ(fill.GetStichAnzahl(), 0);
    EXPECT_EQ(K(), 0);
}

TEST_F(TeilungslinienEditTest, PointFlagsNeedACurrentPoint) {
    Linie({{0, 0}, {5, 0}, {9, 0}});
    // Index 7 does not exist in a line of three points. The setters must refuse it and not fall
    // back to the last point, which is checked unchanged below.
    Waehle(1, 7);
    EXPECT_FALSE(fill.SetEckpunkt(&kontext, TRUE));
    EXPECT_FALSE(fill.SetVerbindungsart(&kontext, 1));
    EXPECT_TRUE(fill.SetPunkt(&kontext, CFloatVect(99, 99)).IsAt(0, 0));
    EXPECT_TRUE(Punkt(L(1).GetAt(2), 9, 0, kGerade));
    Waehle(1, 1);
    EXPECT_TRUE(fill.SetEckpunkt(&kontext, TRUE));
    EXPECT_TRUE(fill.IsEckpunkt(&kontext));
    EXPECT_TRUE(fill.SetVerbindungsart(&kontext, 1));
    // Changing the connection to a curve replaces the straight kind but keeps the corner bit set
    // just before.
    EXPECT_EQ(L(1).GetAt(1).kind, TeilungsPunkt::Kurve | TeilungsPunkt::Ecke);
    EXPECT_TRUE(fill.IsKurvenpunkt(&kontext));
    EXPECT_TRUE(fill.SetKonturClosed(&kontext, TRUE));
    EXPECT_FALSE(fill.SetKonturClosed(&kontext, TRUE));  // already closed
    // Closing concerns the whole line, so every point carries the bit, not just the current one.
    for (int j = 0; j < 3; ++j) {
        EXPECT_NE(L(1).GetAt(j).kind & TeilungsPunkt::Geschlossen, 0);
    }
    EXPECT_TRUE(fill.IsKonturClosed(&kontext));
    fill.SetPunkt(&kontext, CFloatVect(40, 40));
    // SetPunkt takes an absolute position: (40, 40) minus the start gives (30, 20). MoveAll below
    // takes an offset instead and shifts (0, 0) to (1, 2).
    EXPECT_EQ(CFloatVect(L(1).GetAt(1)), CFloatVect(30, 20));
    fill.MoveAll(&kontext, CFloatVect(1, 2));
    EXPECT_EQ(CFloatVect(L(1).GetAt(0)), CFloatVect(1, 2));
}

TEST_F(TeilungslinienEditTest, SteppingCrossesLinesAndRedrawsTheView) {
    Linie({{0, 0}, {5, 0}});
    Linie({{0, 9}, {5, 9}}, TeilungsPunkt::Kurve);
    Waehle(1, 0);
    EXPECT_TRUE(fill.GotoNaechsterStich(&kontext));
    EXPECT_EQ(view.ganzesFenster, 0);
    EXPECT_TRUE(fill.GotoNaechsterStich(&kontext));
    EXPECT_EQ(K(), 2);
    EXPECT_EQ(I(), 0);
    EXPECT_EQ(view.ganzesFenster, 1);
    // The low three bits of the form follow the line just entered, so the next inserted point
    // would match its kind.
    EXPECT_EQ(kontext.m_wFlaechenForm & 7, TeilungsPunkt::Kurve);
    EXPECT_TRUE(fill.GotoNaechsterStich(&kontext));
    EXPECT_FALSE(fill.GotoNaechsterStich(&kontext));  // the very end
    EXPECT_TRUE(fill.GotoVorherigerStich(&kontext));
    EXPECT_TRUE(fill.GotoVorherigerStich(&kontext));
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(I(), 1);
    EXPECT_TRUE(fill.GotoErsterStich(&kontext));
    EXPECT_FALSE(fill.GotoErsterStich(&kontext));  // already there
    EXPECT_FALSE(fill.GotoVorherigerStich(&kontext));
    EXPECT_TRUE(fill.GotoLetzterStich(&kontext));
    EXPECT_EQ(K(), 2);
    EXPECT_EQ(I(), 1);
    EXPECT_EQ(fill.GotoNaechsteFunktion(&kontext), 0);
}

TEST_F(TeilungslinienEditTest, PositionsForTheRubberBand) {
    Linie({{0, 0}, {5, 0}, {9, 0}});
    CFloatVect p;
    Waehle(1, 0);
    // With FALSE the position of the point before is wanted. The first point has none, so the call
    // fails but still fills in (10, 20).
    EXPECT_FALSE(fill.GetStichPos(&kontext, &p, FALSE));
    EXPECT_EQ(p, CFloatVect(10, 20));
    Waehle(1, 1);
    EXPECT_TRUE(fill.GetStichPos(&kontext, &p, FALSE));
    EXPECT_EQ(p, CFloatVect(10, 20));
    EXPECT_TRUE(fill.GetStichPos(&kontext, &p, TRUE));
    EXPECT_EQ(p, CFloatVect(15, 20));
    EXPECT_TRUE(fill.GetNaechsterStich(&kontext, &p));
    EXPECT_EQ(p, CFloatVect(19, 20));
    Waehle(1, 2);
    // At the end of the line the call fails, yet it delivers the last point, 9 + 10 = 19.
    EXPECT_FALSE(fill.GetNaechsterStich(&kontext, &p));
    EXPECT_EQ(p, CFloatVect(19, 20));
    // An in-between point takes precedence over the current point: (3, 0) plus the start gives
    // (13, 20), although point 2 is selected.
    kontext.m_bZwischenPunkt = 1;
    kontext.m_ZwischenPunkt = CFloatVect(3, 0);
    EXPECT_TRUE(fill.GetStichPos(&kontext, &p, TRUE));
    EXPECT_EQ(p, CFloatVect(13, 20));
    // The current point is clamped into the line and its line into the list.
    Waehle(4, 9);
    EXPECT_EQ(fill.GetAktuellerStich(&kontext), CFloatVect(19, 20));
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(I(), 2);
}

TEST_F(TeilungslinienEditTest, EditRectangleOfTheCurrentLine) {
    CFloatRect r;
    EXPECT_FALSE(fill.GetBoundingRect(&kontext, &r));
    Linie({{5, -4}, {8, 6}});
    Waehle(2, 0);
    EXPECT_FALSE(fill.GetBoundingRect(&kontext, &r));
    Waehle(1, 0);
    ASSERT_TRUE(fill.GetBoundingRect(&kontext, &r));
    // The corners are absolute: 10 + 5 and 20 - 4 at the top left, 10 + 8 and 20 + 6 at the bottom
    // right.
    EXPECT_EQ(r.TopLeft(), CFloatVect(10, 16));
    EXPECT_EQ(r.BottomRight(), CFloatVect(18, 26));
}

TEST_F(TeilungslinienEditTest, PointHitsSearchOnFromTheCurrentPoint) {
    Linie({{0, 0}, {50, 0}, {0, 0}, {0, 0}});
    Linie({{30, 30}});
    // Covers (10, 20), where points 0, 2 and 3 of the first line coincide. Which one is hit
    // therefore depends on where the search begins: after point 1 it is point 2.
    const CRect amStart(9, 19, 12, 22);
    Waehle(1, 1);
    ASSERT_TRUE(fill.FindStichInRect(&kontext, &amStart));
    EXPECT_EQ(I(), 2);
    Waehle(1, 3);
    ASSERT_TRUE(fill.FindStichInRect(&kontext, &amStart));
    EXPECT_EQ(I(), 3);
    const CRect zweite(39, 49, 42, 52);
    Waehle(1, 0);
    ASSERT_TRUE(fill.FindStichInRect(&kontext, &zweite));
    EXPECT_EQ(K(), 2);
    EXPECT_EQ(I(), 0);
    const CRect leer(200, 200, 210, 210);
    EXPECT_FALSE(fill.FindStichInRect(&kontext, &leer));
    // Line number 0 means no line is chosen, and the search fails although points lie in the
    // rectangle.
    Waehle(0, 0);
    EXPECT_FALSE(fill.FindStichInRect(&kontext, &amStart));
}

// A straight line of length 100 from (10, 20); the rectangle's centre lies
// on the line at the given distance.
struct SegmentTreffer {
    const char* name;
    // Absolute x; subtracting the start's 10 gives the distance along the line.
    int mitteX;
    int index;
    bool zwischen;
};

// Uses WithParamInterface because the fixture already brings in the test base class; TestWithParam
// would add a second one.
class SegmentTrefferTest : public TeilungslinienEditTest,
                           public ::testing::WithParamInterface<SegmentTreffer> {};

TEST_P(SegmentTrefferTest, ChoosesTheNearerPointAndTheInBetweenFlag) {
    const SegmentTreffer& fall = GetParam();
    Linie({{0, 0}, {100, 0}});
    Waehle(1, 0);
    // The rectangle is 4 units wide and contains neither end point, so the hit has to come from
    // the line between them.
    const CRect rect(fall.mitteX - 2, 18, fall.mitteX + 2, 22);
    ASSERT_TRUE(fill.FindStichInRect(&kontext, &rect));
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(I(), fall.index);
    // At 50 of 100 the in-between point is kept with index 0. At 90 the hit snaps to the end point
    // and at 10 to the start point, both without the flag.
    EXPECT_EQ(kontext.m_bZwischenPunkt != 0, fall.zwischen);
    if (fall.zwischen) {
        EXPECT_NEAR(kontext.m_ZwischenPunkt.x, fall.mitteX - 10, 1e-3);
        EXPECT_NEAR(kontext.m_ZwischenPunkt.y, 0.0, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Anteile, SegmentTrefferTest,
                         ::testing::Values(SegmentTreffer{"Haelfte", 60, 0, true},
                                           SegmentTreffer{"NeunZehntel", 100, 1, false},
                                           SegmentTreffer{"Zehntel", 20, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TeilungslinienEditTest, NearestPointBecomesCurrent) {
    // Without any point the largest float comes back, so a caller comparing distances never
    // prefers this object.
    EXPECT_EQ(fill.FindNaechstenPunkt(&kontext, CFloatVect(0, 0)), double(FLT_MAX));
    Linie({{0, 0}, {10, 0}});
    Linie({{10, 0}, {20, 5}});
    // A leftover hole selection, which finding a point on a division line must reset to 0.
    kontext.m_EditAuswahl.m_Loch = 3;
    // Equal distances keep the earlier point.
    EXPECT_DOUBLE_EQ(fill.FindNaechstenPunkt(&kontext, CFloatVect(20, 23)), 3.0);
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(I(), 1);
    EXPECT_EQ(kontext.m_EditAuswahl.m_Loch, 0);
    EXPECT_DOUBLE_EQ(fill.FindNaechstenPunkt(&kontext, CFloatVect(30, 25)), 0.0);
    EXPECT_EQ(K(), 2);
    EXPECT_EQ(I(), 1);
}

}  // namespace
