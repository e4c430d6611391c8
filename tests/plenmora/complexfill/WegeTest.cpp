// Routes between sub-block corners: along a row of one contour element,
// through the patchwork by the border walk, and across contour elements.

#include <gtest/gtest.h>

#include <vector>

#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/EckWeg.h"
#include "plenmora/complexfill/KurvenWegKnoten.h"
#include "plenmora/complexfill/MittelTestHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

using cxtest::AddRechteck;
using cxtest::Bloecke;

// The corner walk's contour step in these tests.
constexpr double kEckWegSchritt = 50.0;

// 200 x 100 with chords at x = 150, 100, 50, cut at x = 100 and 75 into
// three sub-blocks in a row: vorne 150..100, mitte 100..75, hinten 75..50.
struct Reihe {
    Reihe() {
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 200, 100, {150, 100, 50}, counter);
        p.m_EndPunkt = CFloatVect(200, 0);
        EXPECT_TRUE(p.BereiteSubBlocksVor());
        CCurveElement* e = p.m_LagenKurven.GetHead();
        vorne = p.m_SubBlocks.GetHead();
        mitte = p.m_SubBlocks.TeileAnKonturPos(e, 200.0, false);
        hinten = p.m_SubBlocks.TeileAnKonturPos(e, 175.0, false);
    }
    CCxOutlineParameter p;
    CSubBlockOutl* vorne = nullptr;
    CSubBlockOutl* mitte = nullptr;
    CSubBlockOutl* hinten = nullptr;
};

// (b, c) and (n, k) are one corner point: the same corner, or linked
// across one of the corner's edges.
bool GleicherPunkt(const CSubBlockOutl* b, int16_t c, const CSubBlockOutl* n, int16_t k) {
    if (b == n) {
        return c == k;
    }
    for (int16_t e : {GetGegenKantenPaar(c), GetQuerKante(c)}) {
        int16_t nc = -1;
        int16_t ne = -1;
        if (b->GetEckenData(c, e, nc, ne) == n && nc == k) {
            return true;
        }
    }
    return false;
}

// The path starts at (von, a) and ends at (nach, zielEcke); each step starts
// where the one before ended.
void ExpectZusammenhaengend(const CAnfahrPunktArray& weg, const CSubBlockOutl* von, int16_t a,
                            const CSubBlockOutl* nach, int16_t zielEcke) {
    ASSERT_GT(weg.GetSize(), 0);
    EXPECT_TRUE(GleicherPunkt(von, a, weg[0].m_pBlock, weg[0].m_VonEcke));
    for (INT_PTR i = 0; i + 1 < weg.GetSize(); ++i) {
        const CAnfahrPunkt& s = weg[i];
        const CAnfahrPunkt& t = weg[i + 1];
        EXPECT_TRUE(GleicherPunkt(s.m_pBlock, s.m_ZuEcke, t.m_pBlock, t.m_VonEcke)) << "step " << i;
    }
    const CAnfahrPunkt& letzter = weg[weg.GetSize() - 1];
    EXPECT_TRUE(GleicherPunkt(letzter.m_pBlock, letzter.m_ZuEcke, nach, zielEcke));
}


}  // namespace

TEST(Wege, RouteAlongTheRow) {
    Reihe r;
    ASSERT_NE(r.hinten, nullptr);
    struct Case {
        const char* name;
        CSubBlockOutl* von;
        int16_t a;
        CSubBlockOutl* nach;
        int16_t c;
        double laenge;
        int schritte;
    };
    const Case cases[] = {
        {"to itself", r.vorne, 0, r.vorne, 0, 0.0, 0},
        {"across the first chord", r.vorne, 0, r.vorne, 1, 100.0, 1},
        {"along the A side", r.vorne, 0, r.vorne, 2, 50.0, 1},
        {"diagonal", r.vorne, 0, r.vorne, 3, 150.0, 1},
        {"to the last along the row", r.vorne, 0, r.hinten, 2, 100.0, 3},
        {"back from the last", r.hinten, 2, r.vorne, 0, 100.0, 3},
        {"from the far chord to the next", r.vorne, 2, r.mitte, 2, 25.0, 1},
        {"to the other side of the last", r.vorne, 0, r.hinten, 3, 200.0, 3},
    };
    for (const Case& c : cases) {
        CAnfahrPunktArray weg;
        double laenge = -1.0;
        ASSERT_TRUE(CSubBlockOutl::WegLaenge(c.von, c.a, GetGegenKantenPaar(c.a), c.nach, c.c,
                                             GetGegenKantenPaar(c.c), weg, laenge))
            << c.name;
        EXPECT_NEAR(laenge, c.laenge, 1e-6) << c.name;
        EXPECT_EQ(weg.GetSize(), c.schritte) << c.name;
        if (c.schritte > 0) {
            ExpectZusammenhaengend(weg, c.von, c.a, c.nach, c.c);
        }
    }
}

TEST(Wege, NoRouteBetweenElements) {
    CCxOutlineParameter p;
    int32_t counter = 0;
    AddRechteck(p, 0, 0, 100, 100, {80, 20}, counter);
    AddRechteck(p, 300, 0, 100, 100, {380, 320}, counter);
    p.m_EndPunkt = CFloatVect(50, 0);
    ASSERT_TRUE(p.BereiteSubBlocksVor());
    CSubBlockOutl* a = p.m_SubBlocks.GetHead();
    CSubBlockOutl* b = nullptr;
    for (CSubBlockOutl* x : Bloecke(p.m_SubBlocks)) {
        if (x->m_pKurve != a->m_pKurve) {
            b = x;
        }
    }
    ASSERT_NE(b, nullptr);
    CAnfahrPunktArray weg;
    weg.Add(CAnfahrPunkt());
    double laenge = 0.0;
    EXPECT_FALSE(CSubBlockOutl::WegLaenge(a, 0, 2, b, 0, 2, weg, laenge));
    EXPECT_EQ(laenge, CSubBlockOutl::kKeinWeg);
    EXPECT_EQ(weg.GetSize(), 0);
    EXPECT_FALSE(CSubBlockOutl::WegSuchen(p.m_SubBlocks, a, 0, b, 0, false, weg, laenge));
    EXPECT_EQ(laenge, CSubBlockOutl::kKeinWeg);
    EXPECT_FALSE(p.SucheWeg(p.m_SubBlocks, a, 0, b, 0, false, weg, laenge));
}

TEST(Wege, GeneralRouteThroughThePatchwork) {
    Reihe r;
    CSubBlockListOutl& l = r.p.m_SubBlocks;
    CAnfahrPunktArray weg;
    double laenge = -1.0;
    ASSERT_TRUE(CSubBlockOutl::WegSuchen(l, r.vorne, 1, r.vorne, 1, false, weg, laenge));
    EXPECT_EQ(laenge, 0.0);
    EXPECT_EQ(weg.GetSize(), 0);
    for (int16_t ziel = 0; ziel < 4; ++ziel) {
        ASSERT_TRUE(CSubBlockOutl::WegSuchen(l, r.vorne, 0, r.hinten, ziel, false, weg, laenge))
            << ziel;
        ExpectZusammenhaengend(weg, r.vorne, 0, r.hinten, ziel);
        EXPECT_DOUBLE_EQ(laenge, CSubBlockOutl::GetWegLaenge(weg));
        EXPECT_GE(laenge, 50.0 - 1e-9) << "at least the distance along the row";
    }
    // A chained sub-block between blocks the walk.
    r.mitte->m_Flags |= CSubBlockOutl::Verkettet;
    EXPECT_FALSE(CSubBlockOutl::WegSuchen(l, r.vorne, 0, r.hinten, 2, false, weg, laenge));
    EXPECT_EQ(laenge, CSubBlockOutl::kKeinWeg);
    // The fall-back's reached corner nearest the target is vorne's corner
    // on the cut, short of the target: that is no route (it used to be
    // reported as one, and its callers crossed the rest in one line).
    EXPECT_FALSE(CSubBlockOutl::WegSuchen(l, r.vorne, 1, r.hinten, 2, true, weg, laenge));
    EXPECT_EQ(weg.GetSize(), 0);
    EXPECT_EQ(laenge, CSubBlockOutl::kKeinWeg);
}

// On both benchmark shapes every route the list's search reports, with and
// without its fall-back, runs without a break from the start corner to the
// target corner. Where the walk from the start runs round another boundary
// than the target's (round a hole), the walk back from the target meets it
// in a sub-block both touch: on the small shape nearly every pair of
// corners has a route.
TEST(WegSuchen, ARouteReachesItsTargetOrReportsFailure) {
    for (auto form : {cxshapes::KleineForm, cxshapes::GrosseForm}) {
        CCxOutlineParameter p;
        auto record = cxtest::ZerlegeForm(p, form);
        CSubBlockListOutl& l = p.m_SubBlocks;
        const std::vector<CSubBlockOutl*> bloecke = cxtest::Bloecke(l);
        cxtest::Folge folge(31);
        int gefunden = 0;
        constexpr int kPaare = 300;
        for (int n = 0; n < kPaare; ++n) {
            CSubBlockOutl* a = bloecke[folge.Naechste(uint32_t(bloecke.size()))];
            const int16_t ecke = int16_t(folge.Naechste(4));
            CSubBlockOutl* b = bloecke[folge.Naechste(uint32_t(bloecke.size()))];
            const int16_t ziel = int16_t(folge.Naechste(4));
            for (bool ersatz : {false, true}) {
                CAnfahrPunktArray weg;
                double laenge = 0.0;
                if (!CSubBlockOutl::WegSuchen(l, a, ecke, b, ziel, ersatz, weg, laenge)) {
                    EXPECT_EQ(weg.GetSize(), 0);
                    EXPECT_EQ(laenge, CSubBlockOutl::kKeinWeg);
                    // Not unreachable: one area, and the corner walk the
                    // callers fall back to gets there.
                    EXPECT_EQ(a->GetGebiet(), b->GetGebiet());
                    EXPECT_FALSE(SucheEckWeg(l, a, ecke, b, ziel, kEckWegSchritt).empty());
                    continue;
                }
                gefunden += ersatz ? 0 : 1;
                // Each step begins where the one before ended (corners of
                // different sub-blocks at one point count as one).
                CFloatVect v = a->GetEckPunkt(ecke);
                for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
                    const CAnfahrPunkt& s = weg[i];
                    EXPECT_LE((s.m_pBlock->GetEckPunkt(s.m_VonEcke) - v).GetLength(), 1.0) << i;
                    v = s.m_pBlock->GetEckPunkt(s.m_ZuEcke);
                }
                EXPECT_LE((b->GetEckPunkt(ziel) - v).GetLength(), 1.0);
                EXPECT_DOUBLE_EQ(laenge, CSubBlockOutl::GetWegLaenge(weg));
            }
        }
        // On the large shape about four routes in ten are not found: both
        // walks keep one hand on a wall, so where the start and the target
        // lie on the rings of two different holes the forward walk circles
        // one ring and the walk back the other, and they never share a
        // sub-block. The search is built on that walk; the callers take the
        // corner walk then.
        EXPECT_GT(gefunden, form == cxshapes::KleineForm ? kPaare * 9 / 10 : kPaare / 2);
    }
}

TEST(Wege, UsableCornerPrefersTheReachedOnes) {
    CSubBlockOutl b;
    EXPECT_EQ(b.GetNutzbareEcke(2), 2) << "none reached";
    b.m_Umlauf.m_EckeBesucht[1] = 1;
    b.m_Umlauf.m_EckeBesucht[0] = 1;
    EXPECT_EQ(b.GetNutzbareEcke(2), 0) << "2 ^ 1 = 3 not reached, 2 ^ 2 = 0 is";
    EXPECT_EQ(b.GetNutzbareEcke(1), 1);
    EXPECT_EQ(b.GetNutzbareEcke(3), 1);
}

TEST(Wege, LeavesOfTheSearchTreeDepthFirst) {
    CKurvenWegKnoten wurzel(0, nullptr);
    auto* a = new CKurvenWegKnoten(1, &wurzel);
    auto* b = new CKurvenWegKnoten(2, &wurzel);
    wurzel.m_Kinder.AddTail(a);
    wurzel.m_Kinder.AddTail(b);
    a->m_Kinder.AddTail(new CKurvenWegKnoten(3, a));
    a->m_Kinder.AddTail(new CKurvenWegKnoten(4, a));
    CKurvenWegKnotenListe blaetter;
    SammleBlaetter(&wurzel, blaetter);
    std::vector<int32_t> nummern;
    for (POSITION pos = blaetter.GetHeadPosition(); pos != nullptr;) {
        nummern.push_back(blaetter.GetNext(pos)->m_Nummer);
    }
    EXPECT_EQ(nummern, (std::vector<int32_t>{3, 4, 2}));
    CKurvenWegKnoten allein;
    SammleBlaetter(&allein, blaetter);
    ASSERT_EQ(blaetter.GetCount(), 1);
    EXPECT_EQ(blaetter.GetHead(), &allein);
}

// Three elements side by side, each touching the next: 0 | 1 | 2.
struct DreiElemente {
    DreiElemente() {
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 100, 100, {99.05, 0.5}, counter);
        AddRechteck(p, 100, 0, 100, 100, {199.5, 100.95}, counter);
        AddRechteck(p, 200, 0, 100, 100, {299.5, 200.95}, counter);
        p.m_EndPunkt = CFloatVect(300, 0);
        EXPECT_TRUE(p.BereiteSubBlocksVor());
        for (CSubBlockOutl* b : Bloecke(p.m_SubBlocks)) {
            if (erster == nullptr || b->GetKurvenNr() < erster->GetKurvenNr()) {
                erster = b;
            }
            if (letzter == nullptr || b->GetKurvenNr() > letzter->GetKurvenNr()) {
                letzter = b;
            }
        }
    }
    CCxOutlineParameter p;
    CSubBlockOutl* erster = nullptr;
    CSubBlockOutl* letzter = nullptr;
};

TEST(Wege, RouteAcrossContourElements) {
    DreiElemente d;
    ASSERT_NE(d.erster->GetKurvenNr(), d.letzter->GetKurvenNr());
    CAnfahrPunktArray weg;
    double laenge = -1.0;
    ASSERT_TRUE(d.p.SucheWegUeberKurven(d.p.m_SubBlocks, d.erster, 0, d.letzter, 2, weg, laenge));
    ExpectZusammenhaengend(weg, d.erster, 0, d.letzter, 2);
    EXPECT_GT(laenge, 0.0);
    EXPECT_LT(laenge, 1e9);
    // Every element's visited byte is left set; a second search resets them.
    CAnfahrPunktArray nochmal;
    double l2 = 0.0;
    ASSERT_TRUE(d.p.SucheWegUeberKurven(d.p.m_SubBlocks, d.erster, 0, d.letzter, 2, nochmal, l2));
    EXPECT_EQ(l2, laenge);
    ASSERT_EQ(nochmal.GetSize(), weg.GetSize());

    // The combined search keeps the route across elements unless the list's
    // route is clearly shorter.
    CAnfahrPunktArray besser;
    double lb = 0.0;
    ASSERT_TRUE(d.p.SucheWeg(d.p.m_SubBlocks, d.erster, 0, d.letzter, 2, true, besser, lb));
    EXPECT_LE(lb, laenge);
    CAnfahrPunktArray liste;
    double ll = 0.0;
    if (CSubBlockOutl::WegSuchenMitNachbarecke(d.p.m_SubBlocks, d.erster, 0, d.letzter, 2, true,
                                               liste, ll) &&
        ll < laenge * 0.99 - 1.0) {
        EXPECT_EQ(lb, ll);
    } else {
        EXPECT_EQ(lb, laenge);
    }

    // Same element: only the route within it counts.
    ASSERT_TRUE(d.p.SucheWegUeberKurven(d.p.m_SubBlocks, d.erster, 0, d.erster, 1, weg, laenge));
    EXPECT_NEAR(laenge, d.erster->GetKantenVektor(2).GetLength(), 1e-9);
}

TEST(Wege, RouteFromAnEdge) {
    Reihe r;
    CSubBlockListOutl& l = r.p.m_SubBlocks;
    CAnfahrPunktArray a;
    CAnfahrPunktArray b;
    double la = 0.0;
    double lb = 0.0;
    // An even edge: the route from its corner on cross edge 1.
    ASSERT_TRUE(r.p.SucheWegMitKante(l, r.vorne, 0, r.hinten, 2, true, a, la));
    ASSERT_TRUE(r.p.SucheWeg(l, r.vorne, GetEckeAusKanten(0, 1), r.hinten, 2, true, b, lb));
    EXPECT_EQ(la, lb);
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (INT_PTR i = 0; i < a.GetSize(); ++i) {
        EXPECT_EQ(a[i].m_pBlock, b[i].m_pBlock);
        EXPECT_EQ(a[i].m_VonEcke, b[i].m_VonEcke);
        EXPECT_EQ(a[i].m_ZuEcke, b[i].m_ZuEcke);
    }
    // A cross edge: the path leaves along it.
    ASSERT_TRUE(r.p.SucheWegMitKante(l, r.vorne, 3, r.hinten, 2, true, a, la));
    ASSERT_GT(a.GetSize(), 0);
    EXPECT_EQ(a[0].m_pBlock, r.vorne);
    EXPECT_EQ(a[0].m_VonKante, 3);
    // The same sub-block at the target corner: one step from the edge.
    ASSERT_TRUE(r.p.SucheWegMitKante(l, r.mitte, 1, r.mitte, 1, true, a, la));
    ASSERT_EQ(a.GetSize(), 1);
    EXPECT_EQ(a[0].m_VonKante, 1);
    EXPECT_EQ(a[0].m_ZuEcke, 1);
}

TEST(Wege, BenchmarkShapesRoutesAreContinuous) {
    for (auto form : {cxshapes::KleineForm, cxshapes::GrosseForm}) {
        auto record = form();
        CCxOutlineParameter p;
        cxtest::LadeForm(p, *record);
        ASSERT_TRUE(p.BereiteSubBlocksVor());
        CSubBlockListOutl& l = p.m_SubBlocks;
        const std::vector<CSubBlockOutl*> bloecke = Bloecke(l);
        cxtest::Folge folge(7);
        int gefunden = 0;
        for (int i = 0; i < 100; ++i) {
            cxtest::Route r;
            if (!folge.Weg(p, bloecke, r)) {
                continue;
            }
            ++gefunden;
            EXPECT_GE(r.laenge, 0.0);
            EXPECT_LT(r.laenge, 1e9);
            if (r.weg.GetSize() > 0) {
                ExpectZusammenhaengend(r.weg, r.a, r.ecke, r.b, r.zielEcke);
            } else {
                EXPECT_TRUE(GleicherPunkt(r.a, r.ecke, r.b, r.zielEcke));
            }
            CAnfahrPunktArray nochmal;
            double l2 = 0.0;
            ASSERT_TRUE(p.SucheWeg(l, r.a, r.ecke, r.b, r.zielEcke, false, nochmal, l2));
            EXPECT_EQ(l2, r.laenge);
            EXPECT_EQ(nochmal.GetSize(), r.weg.GetSize());
        }
        EXPECT_GT(gefunden, 50) << "one connected patchwork";
    }
}
