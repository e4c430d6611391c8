// Cuts that hang on another cut's line, the outer contour replaced when a
// split leaves it empty, and the direction curves of two contours merged at
// their shared cut: reconciled at one end of the cut and joined into one
// ladder.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/Spline.h"
#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

TEST(SchnittAnschluss, ABranchHangsOnTheLineItStartsOnAndIsCarriedOutWithIt) {
    COutlineObject fill;
    AstAnSchlitz(fill);
    ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
    CSchnitt* a = fill.GetSchnitt(1);
    CSchnitt* b = fill.GetSchnitt(2);
    ASSERT_EQ(a->GetRueckweg().GetSize(), 2);
    CSchnitt* amStart = nullptr;
    CSchnitt* amEnde = nullptr;
    fill.GetAnschlussSchnitte(b, amStart, amEnde);
    EXPECT_EQ(amStart, a);
    EXPECT_EQ(amEnde, nullptr);
    // The trunk ends on contours only.
    fill.GetAnschlussSchnitte(a, amStart, amEnde);
    EXPECT_EQ(amStart, nullptr);
    EXPECT_EQ(amEnde, nullptr);
    fill.GetAnschlussSchnitte(nullptr, amStart, amEnde);
    EXPECT_EQ(amStart, nullptr);
    EXPECT_EQ(amEnde, nullptr);

    // Carrying out the branch carries out the trunk it hangs on; the
    // contour keeps every point and no cut is left, also after a rebuild.
    const int punkte = fill.GetAussenkurve().GetSize();
    const double flaeche = Flaeche(fill);
    ASSERT_TRUE(fill.SchnittDurchfuehren(2));
    EXPECT_EQ(fill.GetSchnittAnzahl(), 0);
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), punkte);
    fill.UpdateSchnittListe();
    EXPECT_EQ(fill.GetSchnittAnzahl(), 0);
    EXPECT_NEAR(Flaeche(fill), flaeche, 1e-6);
}

TEST(SchnittAnschluss, CarryingOutTheTrunkLeavesTheBranch) {
    COutlineObject fill;
    AstAnSchlitz(fill);
    ASSERT_TRUE(fill.SchnittDurchfuehren(1));
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    fill.UpdateSchnittListe();
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    EXPECT_EQ(fill.GetSchnitt(1)->GetEndPoint(), CFloatVect(1000, 100));
}

TEST(SchnittTeilung, AnOuterContourLeftEmptyIsReplacedByTheFirstSecondaryContour) {
    // The outer contour is nothing but a slit into a square: cutting the
    // square out leaves two equal points.
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{0, 0, S},
                                        {0, 100, E},
                                        {-50, 100},
                                        {-50, 200},
                                        {50, 200},
                                        {50, 100},
                                        {0, 100, S},
                                        {0, 0, E},
                                        {0, 0}});
    auto* neben = new CSFloatVectArray();
    SetzePunkte(*neben, {{500, 0}, {900, 0}, {900, 300}, {500, 300}, {500, 0}});
    fill.GetNebenkonturen().AddTail(neben);
    fill.SetKonturenClosed(1);
    fill.SwitchToLagenListen();
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 2);
    CSFloatVectArray* aussen = &fill.GetAussenkurve();
    CPunktPosArray nummern;
    nummern.Add(CPunktPos(aussen, 0));
    nummern.Add(CPunktPos(neben, 1));

    ASSERT_TRUE(fill.TrenneKontur(CKantenPos(aussen, 0), CKantenPos(aussen, 6), false, &nummern));
    ASSERT_EQ(fill.GetAussenkurve().GetSize(), 5);
    EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(1)), CFloatVect(900, 0));
    EXPECT_TRUE(fill.GetNebenkonturen().IsEmpty());
    EXPECT_EQ(fill.GetLagenListen().GetCount(), 1);
    ASSERT_EQ(fill.GetLochkurven().GetCount(), 1);
    const CSFloatVectArray* quadrat = fill.GetLochkurven().GetHead();
    EXPECT_EQ(quadrat->GetSize(), 6);
    EXPECT_TRUE(quadrat->IsFirstEqualLast());
    EXPECT_DOUBLE_EQ(KonturFlaeche(*quadrat), 100.0 * 100.0);
    // The old outer contour's entry names no contour; the moved one's names
    // the outer contour; the square joins as the old outer contour's.
    ASSERT_EQ(nummern.GetSize(), 3);
    EXPECT_EQ(nummern.GetAt(0).GetKontur(), nullptr);
    EXPECT_EQ(nummern.GetAt(1).GetKontur(), &fill.GetAussenkurve());
    EXPECT_EQ(nummern.GetAt(2).GetKontur(), quadrat);
    EXPECT_EQ(nummern.GetAt(2).GetIndex(), 0);
}

namespace {

// The survivor: the square 0..1000 whose right edge carries the cut from
// (1000, yc) up to (1000, yc + 200), with horizontal curves from the right
// edge (start) to the left edge (end) at the heights given, top first. The
// absorbed contour: 1000..2000 x yc..yc + 200 with vertical curves at x 1900
// and 1800.
class LagenVereinigung : public ::testing::Test {
protected:
    void Baue(float yc) {
        SetzePunkte(fill->GetAussenkurve(), {{0, 0},
                                             {1000, 0},
                                             {1000, yc, S},
                                             {1000, yc + 200, E},
                                             {1000, 1000},
                                             {0, 1000},
                                             {0, 0}});
        neben = new CSFloatVectArray();
        SetzePunkte(*neben,
                    {{1000, yc}, {2000, yc}, {2000, yc + 200}, {1000, yc + 200, S}, {1000, yc, E}});
        fill->GetNebenkonturen().AddTail(neben);
        fill->SetKonturenClosed(1);
        fill->SwitchToLagenListen();
        const CSpline sm = Geschlossen(fill->GetAussenkurve());
        for (float y : {900.0f, 700.0f, 300.0f, 100.0f}) {
            auto* lage = new CLageOutl(30, SonderlageKeine);
            const CSplinePos start = y < yc ? CSplinePos(y, 1) : CSplinePos(y - yc - 200, 3);
            lage->SetPositionen(sm, start, CSplinePos(1000.0 - y, 5));
            lage->SetNummer(int(y));
            Liste(0)->AddTail(lage);
        }
        const CSpline sl = Geschlossen(*neben);
        for (float x : {1900.0f, 1800.0f}) {
            auto* lage = new CLageOutl(30, SonderlageKeine);
            lage->SetPositionen(sl, CSplinePos(x - 1000.0, 0), CSplinePos(2000.0 - x, 2));
            lage->SetNummer(int(x));
            Liste(1)->AddTail(lage);
        }
    }

    CLagenListe* Liste(int k) { return fill->GetLagenListen().GetAt(k); }

    static std::vector<int> Nummern(const CLagenListe* liste) {
        std::vector<int> out;
        for (int n = 0; n < int(liste->GetCount()); ++n) {
            out.push_back(liste->GetAt(n)->GetNummer());
        }
        return out;
    }

    std::unique_ptr<COutlineObject> fill = std::make_unique<COutlineObject>();
    CSFloatVectArray* neben = nullptr;
};

}  // namespace

TEST_F(LagenVereinigung, TheSurvivorKeepsTheCurvesAtTheEndOfTheCutWithTheLargerGap) {
    // With the cut at 500 the gap below it (to the curve at 100, plus the
    // absorbed contour's run from its far curve) is the larger one: the
    // curves below stay. At 300 it is the other way round.
    struct Fall {
        float yc;
        std::vector<int> bleiben;
    } faelle[] = {{500.0f, {300, 100}}, {300.0f, {900, 700}}};
    for (const Fall& f : faelle) {
        fill = std::make_unique<COutlineObject>();
        Baue(f.yc);
        fill->AbgleichLagenBeimVereinigen(Liste(0), Geschlossen(fill->GetAussenkurve()), 2,
                                          Liste(1), Geschlossen(*neben), 3);
        EXPECT_EQ(Nummern(Liste(0)), f.bleiben) << f.yc;
        EXPECT_EQ(Nummern(Liste(1)), (std::vector<int>{1900, 1800})) << f.yc;
    }
}

TEST_F(LagenVereinigung, TheMergedListIsOneLadderOfValidCurves) {
    Baue(500.0f);
    ASSERT_TRUE(fill->VereinigeKonturen(CKantenPos(&fill->GetAussenkurve(), 2),
                                        CKantenPos(neben, 3), true, nullptr));
    ASSERT_TRUE(fill->GetNebenkonturen().IsEmpty());
    ASSERT_EQ(fill->GetLagenListen().GetCount(), 1);
    CLagenListe* liste = Liste(0);
    // Both lists turned round, the survivor's first.
    EXPECT_EQ(Nummern(liste), (std::vector<int>{100, 300, 1800, 1900}));
    const CSpline s = Geschlossen(fill->GetAussenkurve());
    for (int n = 0; n < int(liste->GetCount()); ++n) {
        EXPECT_TRUE(liste->GetAt(n)->CheckPositionen(s)) << n;
        if (n > 0) {
            EXPECT_TRUE(COutlineObject::IsLageOrderValid(liste->GetAt(n - 1), liste->GetAt(n), s))
                << n;
        }
    }
}

TEST(LagenVereinigungHaelften, TwoHalvesWithCurvesMergeIntoOneLadderKeepingEveryCurve) {
    // Vertical curves in both halves of a square divided at x 750, each list
    // opening away from the cut: both must be turned round to form one ladder.
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {750, 0, S}, {750, 1000, E}, {0, 1000}, {0, 0}});
    auto* rechts = new CSFloatVectArray();
    SetzePunkte(*rechts, {{750, 0}, {1500, 0}, {1500, 1000}, {750, 1000, S}, {750, 0, E}});
    fill.GetNebenkonturen().AddTail(rechts);
    fill.SetKonturenClosed(1);
    fill.SwitchToLagenListen();
    const auto fuelle = [](CLagenListe* liste, const CSFloatVectArray& k, float x0,
                           std::initializer_list<float> xs) {
        const CSpline s = Geschlossen(k);
        for (float x : xs) {
            auto* lage = new CLageOutl(30, SonderlageKeine);
            lage->SetPositionen(s, CSplinePos(x - x0, 0), CSplinePos(x0 + 750.0 - x, 2));
            lage->SetNummer(int(x));
            liste->AddTail(lage);
        }
    };
    fuelle(fill.GetLagenListen().GetAt(0), fill.GetAussenkurve(), 0.0f, {600.0f, 300.0f});
    fuelle(fill.GetLagenListen().GetAt(1), *rechts, 750.0f, {1400.0f, 1000.0f});
    ASSERT_TRUE(fill.LoescheAlleSchnitte(nullptr, true, nullptr, true));
    ASSERT_EQ(fill.GetLagenListen().GetCount(), 1);
    CLagenListe* liste = fill.GetLagenListen().GetAt(0);
    const CSpline s = Geschlossen(fill.GetAussenkurve());
    ASSERT_EQ(liste->GetCount(), 4);
    for (int n = 0; n < 4; ++n) {
        EXPECT_TRUE(liste->GetAt(n)->CheckPositionen(s)) << n;
        if (n > 0) {
            EXPECT_TRUE(COutlineObject::IsLageOrderValid(liste->GetAt(n - 1), liste->GetAt(n), s))
                << n;
        }
    }
}
