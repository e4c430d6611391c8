// Refusals of the overlap dissolution and the deletion of a cut that cannot
// be undone: the record is dropped as plain edges and the object is marked
// modified even though the deletion reports failure.

#include <gtest/gtest.h>

#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

class SchnittVerwerfen : public ::testing::Test {
protected:
    void SetUp() override {
        SetzePunkte(fill.GetAussenkurve(),
                    {{0, 0}, {500, 0, S}, {500, 500, E}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}});
        // A one-sided record without a chained partner, as damaged marks
        // leave it: the list builder would not make it, so it is put in.
        einseitig = new CSchnitt();
        einseitig->GetHinweg().Add(CKantenPos(&fill.GetAussenkurve(), 1));
        fill.GetSchnitte().AddTail(einseitig);
    }
    void TearDown() override { fill.GetSchnitte().DeleteAll(); }

    COutlineObject fill;
    CSchnitt* einseitig = nullptr;
};

}  // namespace

TEST_F(SchnittVerwerfen, DissolutionRefusesTwoSidedAndUnchainedCuts) {
    struct Fall {
        const char* name;
        bool zweiseitig;
        bool keinSchnitt;
    } faelle[] = {{"two-sided", true, false}, {"one-sided without partner", false, true}};
    for (const Fall& f : faelle) {
        CSchnitt zweiseitig;
        zweiseitig.GetHinweg().Add(CKantenPos(&fill.GetAussenkurve(), 1));
        zweiseitig.GetRueckweg().Add(CKantenPos(&fill.GetAussenkurve(), 2));
        CSchnitt* cut = f.zweiseitig ? &zweiseitig : einseitig;
        bool keinSchnitt = !f.keinSchnitt;
        bool geaendert = true;
        uint16_t flags = 1;
        EXPECT_FALSE(fill.AufloesenUeberlappung(cut, true, nullptr, &flags, &keinSchnitt, &geaendert))
            << f.name;
        EXPECT_EQ(keinSchnitt, f.keinSchnitt) << f.name;
        EXPECT_FALSE(geaendert) << f.name;
        EXPECT_EQ(flags, 0) << f.name;
        EXPECT_EQ(fill.GetAussenkurve().GetSize(), 7) << f.name;
    }
    CSchnitt* leer = nullptr;
    EXPECT_FALSE(fill.AufloesenUeberlappung(leer, true, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(fill.RemoveUeberlappung(1));
}

TEST_F(SchnittVerwerfen, FailedDeletionThatDroppedTheCutStillMarksAndClamps) {
    fill.SetModified(0);
    int16_t nummer = 1;
    bool geaendert = false;
    EXPECT_FALSE(fill.LoescheSchnitt(nummer, geaendert, true));
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(nummer, 0);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 0);
    EXPECT_NE(fill.IsModified(), 0);
    EXPECT_EQ(fill.GetKoordStatus(), 1);
    // The edge is a plain contour edge now.
    EXPECT_EQ(fill.GetAussenkurve().GetAt(1).kind & SchnittMarke::Alle, 0);
    EXPECT_EQ(fill.GetAussenkurve().GetAt(2).kind & SchnittMarke::Alle, 0);
}

TEST(SchnittReduktion, CutOfThreeCollinearEdgesLosesItsInnerNodesThenTheSlit) {
    COutlineObject fill;
    DreiteiligerSchlitz(fill);
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    ASSERT_EQ(fill.GetSchnitt(1)->GetHinweg().GetSize(), 3);
    const double vorher = Flaeche(fill);
    int16_t nummer = 1;
    bool geaendert = false;
    ASSERT_TRUE(fill.LoescheSchnitt(nummer, geaendert, true));
    EXPECT_TRUE(geaendert);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 0);
    ASSERT_EQ(fill.GetLochkurven().GetCount(), 1);
    EXPECT_EQ(fill.GetLochkurven().GetHead()->GetSize(), 6);
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), 6);
    EXPECT_NEAR(Flaeche(fill), vorher, 1e-6);
}

TEST(SchnittSpitze, ASpikeIsFoundAndRemovedWithoutChangingTheArea) {
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{0, 0},
                                        {100, 0, S},
                                        {100, 50, S | E},
                                        {100, 0, E},
                                        {200, 0},
                                        {200, 200},
                                        {0, 200},
                                        {0, 0}});
    CSFloatVectArray* k = &fill.GetAussenkurve();
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    struct Fall {
        int i;
        int j;
        int art;
    } faelle[] = {{1, 2, 1}, {2, 1, 2}, {1, 4, 0}, {0, 2, 0}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(fill.IsSpitze(CKantenPos(k, f.i), CKantenPos(k, f.j)), f.art) << f.i << " " << f.j;
    }
    CSchnitt* spitze = nullptr;
    EXPECT_TRUE(fill.FindSpitzenSchnitt(k, 2, 1, spitze));
    EXPECT_EQ(spitze, fill.GetSchnitt(1));
    int16_t nummer = 1;
    bool geaendert = false;
    ASSERT_TRUE(fill.LoescheSchnitt(nummer, geaendert, true));
    EXPECT_EQ(k->GetSize(), 6);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 0);
    EXPECT_DOUBLE_EQ(KonturFlaeche(*k), 200.0 * 200.0);
    EXPECT_TRUE(fill.GetLochkurven().IsEmpty());
    // The spike's start mark does not survive on the node that now leads on.
    for (int i = 0; i < k->GetSize(); ++i) {
        EXPECT_EQ(k->GetAt(i).kind & SchnittMarke::Alle, 0) << i;
    }
}

TEST(SchnittTrennen, SlitWhoseCutOutPartIsTheOuterPieceExchangesTheTwo) {
    // The contour starts on the hole, so that the points between the slit's
    // two edges are the outer loop: the split must keep that one as the
    // outer contour and put the square into the hole list.
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{200, 400},
                                        {200, 600},
                                        {400, 600},
                                        {400, 400},
                                        {300, 400, S},
                                        {300, 0, E},
                                        {1500, 0},
                                        {1500, 1000},
                                        {0, 1000},
                                        {0, 0},
                                        {300, 0, S},
                                        {300, 400, E},
                                        {200, 400}});
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    const double vorher = Flaeche(fill);
    int16_t nummer = 1;
    bool geaendert = false;
    ASSERT_TRUE(fill.LoescheSchnitt(nummer, geaendert, true));
    EXPECT_DOUBLE_EQ(KonturFlaeche(fill.GetAussenkurve()), 1500.0 * 1000.0);
    ASSERT_EQ(fill.GetLochkurven().GetCount(), 1);
    EXPECT_DOUBLE_EQ(KonturFlaeche(*fill.GetLochkurven().GetHead()), 200.0 * 200.0);
    EXPECT_TRUE(fill.GetAussenkurve().IsFirstEqualLast());
    EXPECT_TRUE(fill.GetLochkurven().GetHead()->IsFirstEqualLast());
    EXPECT_NEAR(Flaeche(fill), vorher, 1e-6);
}
