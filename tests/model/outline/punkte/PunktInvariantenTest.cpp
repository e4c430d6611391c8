// Seeded random point edits (insertions, moves, cut-end moves, deletions) on
// a fill whose two holes are joined by cut lines and which carries direction
// curves: after every edit the curves stay valid on their contour, the cut
// list equals the one rebuilt from the marks, the outer contour stays closed
// and every cut still joins coincident points; the same seed gives the same
// fill.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "geometry/Spline.h"
#include "model/outline/punkte/PunktTestHilfen.h"
#include "model/outline/schnitte/SchnittListe.h"

using namespace outline_test;
using namespace punkte_test;

namespace {

// A run builds the fill once and then applies kSchritte random steps to it, checking the whole
// state after each one, so a failure points to the step that caused it. All draws come from one
// generator seeded per run, which makes a run repeatable. The edits go through the same selection
// and kontext calls as a user's, and the checks compare stored lists with what the contours and
// marks say.
constexpr int kSchritte = 50;

::testing::AssertionResult KurvenGueltig(COutlineObject& fill) {
    CLagenListenListe& listen = fill.GetLagenListen();
    for (int i = 0; i < listen.GetCount(); ++i) {
        const CSFloatVectArray* kontur = fill.GetKonturByIndex(int16_t(i));
        if (kontur == nullptr) {
            return ::testing::AssertionFailure() << "list " << i << " without contour";
        }
        const CSpline spline(*kontur, true);
        CLagenListe& liste = *listen.GetAt(i);
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            if (!liste.GetNext(pos)->CheckPositionen(spline)) {
                return ::testing::AssertionFailure() << "curve invalid on contour " << i;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Flattens a cut list into its end points, two per cut in list order. Two results are equal only
// if the number of cuts, their order and their end points agree.
std::vector<CFloatVect> Enden(const CSchnittListe& liste) {
    std::vector<CFloatVect> out;
    for (int n = 0; n < liste.GetCount(); ++n) {
        CFloatVect a;
        CFloatVect b;
        liste.GetAt(n)->GetEndpoints(a, b);
        out.insert(out.end(), {a, b});
    }
    return out;
}

::testing::AssertionResult SchnitteStimmen(COutlineObject& fill) {
    CSchnittListe neu;
    fill.BuildSchnittListe(neu);
    const std::vector<CFloatVect> erwartet = Enden(neu);
    // The end points are already copied out, so the rebuilt list can be emptied here, ahead of the
    // early returns below.
    neu.DeleteAll();
    if (Enden(fill.GetSchnitte()) != erwartet) {
        return ::testing::AssertionFailure() << "cut list differs from the marks";
    }
    for (int n = 0; n < fill.GetSchnitte().GetCount(); ++n) {
        const CSchnitt& s = *fill.GetSchnitte().GetAt(n);
        const CKantenPosArray& hin = s.GetHinweg();
        const CKantenPosArray& rueck = s.GetRueckweg();
        if (hin.GetSize() == 0 || rueck.GetSize() == 0) {
            return ::testing::AssertionFailure() << "cut " << n << " has a side missing";
        }
        // The way back runs against the way out. If out goes A, B, C, then back goes C, B, A, so
        // the first start of one must meet the last end of the other at both ends of the cut.
        if (!(hin.GetAt(0).GetStart() == rueck.GetAt(rueck.GetSize() - 1).GetEnd()) ||
            !(hin.GetAt(hin.GetSize() - 1).GetEnd() == rueck.GetAt(0).GetStart())) {
            return ::testing::AssertionFailure() << "cut " << n << " joins points apart";
        }
    }
    return ::testing::AssertionSuccess();
}

// True for a point that can be edited without touching a cut: neither it nor a neighbour carries a
// cut mark. The range test comes first because it guards the reads at i - 1 and i + 1, and it also
// keeps the closing point out.
bool Frei(const CSFloatVectArray& k, int i) {
    return i > 0 && i + 1 < k.GetSize() && (k.GetAt(i).kind & SchnittMarke::Alle) == 0 &&
           (k.GetAt(i - 1).kind & SchnittMarke::Alle) == 0 &&
           (k.GetAt(i + 1).kind & SchnittMarke::Alle) == 0;
}

class PunktInvarianten : public PunktUmgebung {
protected:
    // The fill, two cuts and two direction curves.
    void Baue(COutlineObject& fill) {
        ZweiLochSchlitze(fill);
        fill.GetNebenkonturen().AddTail(Quadrat(2000, 0, 500));
        fill.GetNebenkonturen().GetAt(0)->SetClosed(true);
        int nummer = 0;
        ASSERT_TRUE(fill.AddLagenFromLine({200, -100}, {200, 1100}, 30, 0, nummer));
        ASSERT_TRUE(fill.AddLagenFromLine({1350, -100}, {1350, 1100}, 30, 0, nummer));
        ASSERT_TRUE(fill.AddLagenFromLine({2250, -100}, {2250, 600}, 30, 0, nummer));
        ASSERT_EQ(fill.GetStichlagekurvenAnzahl(), 3);
        ASSERT_EQ(fill.GetLagenListen().GetAt(1)->GetCount(), 1);
        ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
    }

    // One random edit of the outer contour.
    void Schritt(COutlineObject& fill, std::mt19937& zufall) {
        EditAuswahl& a = kontext.m_EditAuswahl;
        a = EditAuswahl();
        // Mostly the outer contour with its cuts, now and then the secondary one.
        a.m_Nebenkontur = std::uniform_int_distribution<int>(0, 3)(zufall) == 0 ? 1 : 0;
        CSFloatVectArray& k = *fill.GetKonturByIndex(int16_t(a.m_Nebenkontur));
        std::uniform_int_distribution<int> art(0, 3);
        // From 1 to size - 2, so that i + 1 exists and neither end of the closed contour is drawn.
        // For a square of 5 points that is 1 to 3.
        std::uniform_int_distribution<int> index(1, k.GetSize() - 2);
        std::uniform_real_distribution<float> versatz(-12.0f, 12.0f);
        int i = index(zufall);
        switch (art(zufall)) {
            case 0: {  // a point into segment i
                const CFloatVect mitte = (CFloatVect(k.GetAt(i)) + CFloatVect(k.GetAt(i + 1))) * 0.5f;
                a.m_PunktIndex = i;
                // The result is not looked at, because a segment of a cut may rightly refuse the
                // point; the checks in Lauf must hold either way.
                fill.InsertPunkt(&kontext, mitte + CFloatVect(versatz(zufall), versatz(zufall)));
                break;
            }
            case 1:  // a free point moved
                if (Frei(k, i)) {
                    a.m_PunktIndex = i;
                    fill.SetPunkt(&kontext, CFloatVect(k.GetAt(i)) +
                                                CFloatVect(versatz(zufall), versatz(zufall)));
                }
                break;
            case 2:  // the common start of both cuts moved along the bottom edge
                for (int j = 1; j + 1 < k.GetSize(); ++j) {
                    if ((k.GetAt(j).kind & SchnittMarke::Start) != 0 && k.GetAt(j).y == 0.0f) {
                        a.m_PunktIndex = j;
                        // y stays exactly 0, since the search above compares with 0 and has to
                        // find this point again in a later step.
                        fill.SetPunkt(&kontext, CFloatVect(k.GetAt(j).x + versatz(zufall), 0));
                        break;
                    }
                }
                break;
            default:  // a free point deleted
                // Deleting needs at least 7 points, so a contour never drops below 6 here.
                if (Frei(k, i) && k.GetSize() > 6) {
                    a.m_PunktIndex = i;
                    fill.DeletePunkt(&kontext, 1);
                }
                break;
        }
    }

    std::vector<CFloatVect> Lauf(unsigned seed) {
        COutlineObject fill;
        Baue(fill);
        Waehle(fill);
        std::mt19937 zufall(seed);
        for (int n = 0; n < kSchritte; ++n) {
            SCOPED_TRACE(n);
            Schritt(fill, zufall);
            EXPECT_TRUE(KurvenGueltig(fill));
            EXPECT_TRUE(SchnitteStimmen(fill));
            EXPECT_EQ(fill.GetSchnittAnzahl(), 2);
            EXPECT_TRUE(fill.GetAussenkurve().IsClosed());
            EXPECT_TRUE(fill.GetNebenkonturen().GetAt(0)->IsClosed());
            // Later steps would only repeat the damage of the first bad one.
            if (::testing::Test::HasFailure()) {
                break;
            }
        }
        std::vector<CFloatVect> punkte;
        for (int j = 0; j < fill.GetAussenkurve().GetSize(); ++j) {
            punkte.push_back(fill.GetAussenkurve().GetAt(j));
        }
        return punkte;
    }
};

// The second run starts from a new fill and a new generator, so a difference means that an edit
// depends on something left over from outside the run.
TEST_F(PunktInvarianten, HoldUnderRandomEdits) {
    for (unsigned seed : {1u, 7u, 42u, 2026u}) {
        SCOPED_TRACE(seed);
        const std::vector<CFloatVect> erster = Lauf(seed);
        EXPECT_EQ(Lauf(seed), erster);
    }
}

}  // namespace
