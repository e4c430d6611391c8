// The satin editor's cursor: stepping, positions and hit tests.
#include <gtest/gtest.h>

#include "SegmentEditUmgebung.h"
#include "model/gummiband/Gummiband.h"

namespace {

class SegmentNavigationTest : public SegmentEditUmgebung {
protected:
    // Six straight rungs 40 apart along x, rail 0 at y = 0, rail 1 at 40.
    void Leiter() {
        std::vector<std::array<float, 4>> paare;
        for (int i = 0; i < 6; ++i) {
            paare.push_back({float(40 * i), 0, float(40 * i), 40});
        }
        Paare(paare);
    }
};

TEST_F(SegmentNavigationTest, StepFromRailZeroWaitsForAProvisionalRailOne) {
    Paarweise();
    Klick(0, 0);
    Klick(0, 40);
    Waehle(0, 1);
    Klick(50, 40);  // index 1: rail 1 entered, rail 0 provisional
    Waehle(0, 0);
    ASSERT_TRUE(satin.GotoNaechsterStich(&kontext));
    EXPECT_EQ(Linie(), 1);
    ASSERT_TRUE(satin.GotoNaechsterStich(&kontext));
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(Linie(), 1);  // rail 0 of index 1 is not defined
    EXPECT_TRUE(satin.GotoNaechsterStich(&kontext));
    EXPECT_EQ(K(), 1);
    Waehle(1, 0);
    satin.Schiene1().ElementAt(1).kind &= uint16_t(~SegmentPunkt::Definiert);
    EXPECT_TRUE(satin.GotoNaechsterStich(&kontext));
    EXPECT_EQ(K(), 1);
    EXPECT_EQ(Linie(), 0);  // stays where it is
}

TEST_F(SegmentNavigationTest, SteppingOverABranchStartRedrawsTheWholeView) {
    Leiter();
    for (CSFloatVectArray* l : {&satin.Schiene0(), &satin.Schiene1(), &satin.Mittellinie()}) {
        l->ElementAt(3).kind |= SegmentPunkt::Zweiganfang;
    }
    Waehle(1, 1);
    view.ganzesFenster = 0;
    view.rechtecke.clear();
    ASSERT_TRUE(satin.GotoNaechsterStich(&kontext));
    EXPECT_EQ(K(), 2);
    EXPECT_EQ(Linie(), 0);
    EXPECT_EQ(view.ganzesFenster, 0);
    EXPECT_EQ(view.rechtecke.size(), 1u);
    Waehle(2, 1);
    ASSERT_TRUE(satin.GotoNaechsterStich(&kontext));
    EXPECT_EQ(K(), 3);
    EXPECT_EQ(view.ganzesFenster, 1);
    // Backwards: landing on the last index of a branch redraws the view too.
    Waehle(3, 0);
    ASSERT_TRUE(satin.GotoVorherigerStich(&kontext));
    EXPECT_EQ(K(), 2);
    EXPECT_EQ(Linie(), 1);
    EXPECT_EQ(view.ganzesFenster, 2);
    ASSERT_TRUE(satin.GotoVorherigerStich(&kontext));
    EXPECT_EQ(Linie(), 0);
    // The edit rectangle is that of the current branch.
    CFloatRect r;
    ASSERT_TRUE(satin.GetBoundingRect(&kontext, &r));
    EXPECT_FLOAT_EQ(r.Left(), 0.0f);
    EXPECT_FLOAT_EQ(r.Right(), 80.0f);
    Waehle(4, 0);
    ASSERT_TRUE(satin.GetBoundingRect(&kontext, &r));
    EXPECT_FLOAT_EQ(r.Left(), 120.0f);
    EXPECT_FLOAT_EQ(r.Right(), 200.0f);
    Waehle(9, 0);
    EXPECT_FALSE(satin.GetBoundingRect(&kontext, &r));
}

TEST_F(SegmentNavigationTest, PositionsOfTheCurrentAndPreviousPoint) {
    Leiter();
    CFloatVect p;
    Waehle(0, 0);
    EXPECT_FALSE(satin.GetStichPos(&kontext, &p, FALSE));
    EXPECT_EQ(p, satin.GetStartpunkt());
    EXPECT_TRUE(satin.GetStichPos(&kontext, &p, TRUE));
    EXPECT_EQ(p, CFloatVect(0, 0));
    Waehle(2, 1);
    EXPECT_TRUE(satin.GetStichPos(&kontext, &p, FALSE));
    EXPECT_EQ(p, CFloatVect(40, 40));
    EXPECT_TRUE(satin.GetNaechsterStich(&kontext, &p));
    EXPECT_EQ(p, CFloatVect(120, 40));
    Waehle(5, 1);
    EXPECT_FALSE(satin.GetNaechsterStich(&kontext, &p));
    EXPECT_EQ(p, CFloatVect(200, 40));
    Waehle(-1, 0);
    EXPECT_EQ(satin.GetAktuelleKontur(&kontext), nullptr);
    Waehle(8, 1);  // past the end: clamped onto the last index
    EXPECT_EQ(satin.GetAktuellerStich(&kontext), CFloatVect(200, 40));
    EXPECT_EQ(K(), 5);
    EXPECT_EQ(Linie(), 1);
    EXPECT_EQ(kontext.m_nEingabeArt, kEingabePaarweise);
    EXPECT_EQ(satin.GetAktuelleKontur(&kontext), &satin.Schiene1());
}

TEST_F(SegmentNavigationTest, NextFunctionGoesToTheLastIndexAndReportsNothing) {
    Leiter();
    Waehle(1, 0);
    EXPECT_EQ(satin.GotoNaechsteFunktion(&kontext), 0);
    EXPECT_EQ(K(), 5);
    EXPECT_EQ(Linie(), 1);
    EXPECT_EQ(satin.GotoVorherigeFunktion(&kontext), 0);
    EXPECT_EQ(K(), 0);
    EXPECT_EQ(Linie(), 0);
    EXPECT_FALSE(satin.GotoErsterStich(&kontext));
}

TEST_F(SegmentNavigationTest, PointHitTakesTheIndex) {
    Leiter();
    Waehle(0, 0);
    const CRect rect(118, 38, 122, 42);
    ASSERT_TRUE(satin.FindStichInRect(&kontext, &rect));
    EXPECT_EQ(K(), 3);
    EXPECT_EQ(Linie(), 1);
    EXPECT_EQ(kontext.m_bZwischenPunkt, 0);
}

struct KurvenTreffer {
    const char* name;
    int x;
    int index;
    bool zwischen;
};

class KurvenTrefferTest : public SegmentNavigationTest,
                          public ::testing::WithParamInterface<KurvenTreffer> {};

TEST_P(KurvenTrefferTest, RailCurveBetweenIndicesThreeAndFour) {
    const KurvenTreffer& fall = GetParam();
    Leiter();
    Waehle(0, 0);
    const CRect rect(fall.x - 2, 38, fall.x + 2, 42);
    ASSERT_TRUE(satin.FindStichInRect(&kontext, &rect));
    EXPECT_EQ(K(), fall.index);
    EXPECT_EQ(Linie(), 1);
    EXPECT_EQ(kontext.m_bZwischenPunkt != 0, fall.zwischen);
    CFloatVect p;
    satin.GetStichPos(&kontext, &p, TRUE);
    if (fall.zwischen) {
        EXPECT_EQ(p, CFloatVect(float(fall.x), 40));
    }
}

INSTANTIATE_TEST_SUITE_P(Anteile, KurvenTrefferTest,
                         ::testing::Values(KurvenTreffer{"FastHaelfte", 139, 3, true},
                                           KurvenTreffer{"Zehntel", 124, 3, false},
                                           KurvenTreffer{"Siebzig", 148, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SegmentNavigationTest, RungHitNearerRailOneTakesRailOne) {
    Leiter();
    Waehle(0, 0);
    const CRect rect(198, 28, 202, 32);
    ASSERT_TRUE(satin.FindStichInRect(&kontext, &rect));
    EXPECT_EQ(K(), 5);
    EXPECT_EQ(Linie(), 1);
    const CRect untere(198, 8, 202, 12);
    ASSERT_TRUE(satin.FindStichInRect(&kontext, &untere));
    EXPECT_EQ(K(), 5);
    EXPECT_EQ(Linie(), 0);
}

TEST_F(SegmentNavigationTest, MissingEverythingForgetsTheElement) {
    Leiter();
    const CRect rect(500, 500, 504, 504);
    EXPECT_FALSE(satin.FindStichInRect(&kontext, &rect));
    EXPECT_EQ(kontext.GetCurrentObject(), nullptr);
}

TEST_F(SegmentNavigationTest, NearestPointWinsOverAFartherDivisionLinePoint) {
    Leiter();
    auto* linie = new CSFloatVectArray();
    linie->Add(CSFloatVect(100, 100, PointKind::Straight));
    satin.GetTeilungslinien().AddTail(linie);
    EXPECT_DOUBLE_EQ(satin.SelectNaechstenPunkt(&kontext, CFloatVect(83, 44)), 5.0);
    EXPECT_EQ(K(), 2);
    EXPECT_EQ(Linie(), 1);
    EXPECT_EQ(kontext.m_EditAuswahl.m_Teilungslinie, 0);
    EXPECT_DOUBLE_EQ(satin.SelectNaechstenPunkt(&kontext, CFloatVect(100, 97)), 3.0);
    EXPECT_EQ(kontext.m_EditAuswahl.m_Teilungslinie, 1);
    EXPECT_EQ(K(), 0);
    // Stepping back out of the division line lands on the last index.
    ASSERT_TRUE(satin.GotoVorherigerStich(&kontext));
    EXPECT_EQ(kontext.m_EditAuswahl.m_Teilungslinie, 0);
    EXPECT_EQ(K(), 5);
}

TEST_F(SegmentNavigationTest, RubberBandPoints) {
    Leiter();
    kontext.m_BlockOrigin = CFloatVect(1000, 0);
    CGummiband band;
    Waehle(2, 1);
    satin.DrawStichCursor(&kontext, 0, &band);
    EXPECT_EQ(band.GetStartpunkt(), CFloatVect(1080, 40));
    satin.DrawStichCursor(&kontext, 1, &band);
    CFloatVect p;
    ASSERT_TRUE(band.GetPoint(&p, 1));
    EXPECT_EQ(p, CFloatVect(1000, 0) + satin.GetStartpunkt() + satin.GetEndOffset());
}

}  // namespace
