// The centred run along an approach path: the cut back at pair edges, the
// turn through a neighbour's course, single travel points between close
// neighbours, and the whole run along the planned underlay routes of both
// benchmark shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/MittelTestHilfen.h"
#include "plenmora/complexfill/MittelWegRecords.h"

namespace {

using Form = std::unique_ptr<CxOutlineStruct> (*)();

struct Lauf {
    std::vector<CFloatVect> stiche;
    double laengster = 0.0;
    int aussen = 0;
};

// The chains of sub-blocks of the shape's largest group that follow one
// another across pair edge 0.
void BildeGruppenKetten(CSubBlockListOutl& l, std::vector<std::vector<CSubBlockOutl*>>& ketten) {
    std::map<int32_t, int> groesse;
    for (CSubBlockOutl* b : cxtest::Bloecke(l)) {
        ++groesse[b->GetGebiet()];
    }
    int32_t gruppe = -1;
    for (const auto& [g, n] : groesse) {
        if (gruppe < 0 || n > groesse[gruppe]) {
            gruppe = g;
        }
    }
    for (auto& kette : cxtest::PaarKetten(l)) {
        if (kette.front()->GetGebiet() == gruppe) {
            ketten.push_back(std::move(kette));
        }
    }
}

// A route through every sub-block of that group: up each chain, and on to
// the next chain's first corner by the route search; where the search finds
// no route, a new path begins (the travel between them is not the centred
// run's). Without verbinden the chains follow one another in one path with
// no steps between: the run leads in from each chain's end to the next
// chain's start across whatever lies between.
void BildeGruppenRoute(CSubBlockListOutl& l, std::vector<std::unique_ptr<CAnfahrPunktArray>>& wege,
                       bool verbinden) {
    std::vector<std::vector<CSubBlockOutl*>> ketten;
    BildeGruppenKetten(l, ketten);
    wege.push_back(std::make_unique<CAnfahrPunktArray>());
    for (size_t k = 0; k < ketten.size(); ++k) {
        for (CSubBlockOutl* x : ketten[k]) {
            wege.back()->Add(CAnfahrPunkt(x, 1, 2, 3, 0));
        }
        if (k + 1 < ketten.size() && verbinden) {
            CAnfahrPunktArray zwischen;
            double laenge = 0.0;
            if (CSubBlockOutl::WegSuchen(l, ketten[k].back(), 3, ketten[k + 1].front(), 1, false,
                                         zwischen, laenge)) {
                wege.back()->Append(zwischen);
            } else {
                wege.push_back(std::make_unique<CAnfahrPunktArray>());
            }
        }
    }
}

// The stitches of one run appended, those outside the area counted (with
// strecken also the stitches that cross the contour).
void Messe(const CCxOutlineParameter& p, const std::vector<cxshapes::Loch>& loecher, double w,
           double h, bool strecken, Lauf& lauf) {
    for (INT_PTR i = 0; i < p.m_Stiche.GetSize(); ++i) {
        const CFloatVect s = p.m_Stiche.GetAt(i);
        if (!cxshapes::ImGebiet(s, w, h, loecher, 0.5)) {
            ++lauf.aussen;
        }
        if (i > 0) {
            const CFloatVect t = p.m_Stiche.GetAt(i - 1);
            lauf.laengster = std::max(lauf.laengster, (s - t).GetLength());
            if (strecken && !cxshapes::StreckeImGebiet(t, s, w, h, loecher, 0.5)) {
                ++lauf.aussen;
            }
        }
        lauf.stiche.push_back(s);
    }
}

// The shape decomposed, its centre courses built, and the centred run along
// the route through its largest group from the route's first corner; the
// stitches.
enum class Weg { Ketten, Route, OhneVerbindung };

Lauf LaufeForm(Form form, const std::vector<cxshapes::Loch>& loecher, double w, double h,
               uint16_t swing, Weg art) {
    CCxOutlineParameter p;
    auto record = cxtest::ZerlegeForm(p, form);
    CSubBlockListOutl& l = p.m_SubBlocks;
    p.BerechneULMittelVerlaeufe(l, -1);
    p.m_UnterlegerSwing1 = swing;
    // Either the route through the whole group, or each chain up, turned at
    // its end and back down, run one after the other.
    std::vector<std::unique_ptr<CAnfahrPunktArray>> wege;
    if (art != Weg::Ketten) {
        BildeGruppenRoute(l, wege, art == Weg::Route);
    } else {
        std::vector<std::vector<CSubBlockOutl*>> ketten;
        BildeGruppenKetten(l, ketten);
        for (const auto& k : ketten) {
            wege.push_back(std::make_unique<CAnfahrPunktArray>());
            for (CSubBlockOutl* x : k) {
                wege.back()->Add(CAnfahrPunkt(x, 1, 2, 3, 0));
            }
            wege.back()->Add(CAnfahrPunkt(k.back(), 3, 0, 2, 0));
            for (auto it = k.rbegin(); it != k.rend(); ++it) {
                wege.back()->Add(CAnfahrPunkt(*it, 2, 0, 0, 2));
            }
        }
    }
    EXPECT_FALSE(wege.empty());
    Lauf lauf;
    for (auto& weg : wege) {
        const CAnfahrPunkt& a = weg->GetAt(0);
        const CAnfahrPunkt z = weg->GetAt(weg->GetUpperBound());
        p.StartFill(float(a.m_pBlock->GetEckPunkt(a.m_VonEcke).x),
                    float(a.m_pBlock->GetEckPunkt(a.m_VonEcke).y));
        p.BerechneHolRun(*weg, z.m_pBlock->GetEckPunkt(z.m_ZuEcke), 0, 0);
        Messe(p, loecher, w, h, true, lauf);
    }
    return lauf;
}
// The travel stitch RunMax (40) may be overstepped where the course bends
// and no nearer course point was left.
constexpr double kLaengsterStich = 1.5 * 40.0;

// Every chain of the largest group up and back, swing off and on, the route
// through the whole group, and all chains in one path without steps between
// them: every stitch inside the area, no line between consecutive stitches
// crossing a hole or the contour, no stitch longer than the travel stitches
// allow, the same stitches twice. Between chains that meet across a hole the
// straight lead-in from one path element to the next crossed it (20 lines
// on the small shape, 102 on the large): where the straight line would
// cross, the lead-in follows the sub-block edges round the hole.
TEST(BerechneHolRun, OnBothShapesNoLeadInBetweenPathElementsCrossesAHole) {
    for (const cxtest::FormFall& f : cxtest::BeideFormen()) {
        for (Weg art : {Weg::Ketten, Weg::Route, Weg::OhneVerbindung}) {
            for (uint16_t swing : {uint16_t(0), uint16_t(8)}) {
                if (art != Weg::Ketten && swing != 0) {
                    continue;
                }
                const Lauf a = LaufeForm(f.form, f.loecher, f.w, f.h, swing, art);
                EXPECT_GT(a.stiche.size(), 10u) << f.w << " " << swing;
                EXPECT_EQ(a.aussen, 0) << f.w << " " << swing << " " << int(art);
                EXPECT_LE(a.laengster, kLaengsterStich) << f.w << " " << swing << " " << int(art);
                const Lauf b = LaufeForm(f.form, f.loecher, f.w, f.h, swing, art);
                EXPECT_EQ(a.stiche, b.stiche) << f.w << " " << swing;
            }
        }
    }
}

}  // namespace

namespace {

// The small shape decomposed with its centre courses, and its longest
// chain of sub-blocks across pair edge 0.
struct Kette {
    Kette() : record(cxtest::ZerlegeKleineForm(p)) {
        p.BerechneULMittelVerlaeufe(p.m_SubBlocks, -1);
        kette = cxtest::PaarKetten(p.m_SubBlocks).front();
    }
    ~Kette() { liste.DeleteAll(); }
    CCxOutlineParameter p;
    std::unique_ptr<CxOutlineStruct> record;
    std::vector<CSubBlockOutl*> kette;
    CHolRunAbschnittListe liste;
};

TEST(KuerzeHolRunAbschnitt, APlainNeighbourAtTheStartCutsNothingAnOpenEdgeCutsBack) {
    Kette k;
    ASSERT_GE(k.kette.size(), 2u);
    CAnfahrPunktArray w;
    for (CSubBlockOutl* x : k.kette) {
        w.Add(CAnfahrPunkt(x, 1, 2, 3, 0));
    }
    k.p.BildeHolRunAbschnitte(w, k.liste);
    ASSERT_EQ(k.liste.GetCount(), 1);
    CHolRunAbschnitt& e = *k.liste.GetHead();
    const INT_PTR n = e.m_Punkte.GetSize();
    // The chain's head has nothing across edge 2: its start is cut back by the
    // end distance; its end likewise.
    k.p.KuerzeHolRunAbschnitt(&e, 20.0, 0, true, CFloatVect(0, 0), 0);
    EXPECT_LT(e.m_Punkte.GetSize(), n);
    const CFloatLine kante = k.kette.front()->GetKante(2);
    EXPECT_GE(kante.GetDistanceToLine(e.m_Punkte.GetAt(0).m_Punkt), 20.0 - 1e-3);
    // From the second sub-block on, the start continues the head: no cut.
    CAnfahrPunktArray w2;
    for (size_t i = 1; i < k.kette.size(); ++i) {
        w2.Add(CAnfahrPunkt(k.kette[i], 1, 2, 3, 0));
    }
    CHolRunAbschnittListe l2;
    k.p.BildeHolRunAbschnitte(w2, l2);
    ASSERT_EQ(l2.GetCount(), 1);
    CHolRunAbschnitt& e2 = *l2.GetHead();
    const CFloatVect erster = e2.m_Punkte.GetAt(0).m_Punkt;
    k.p.KuerzeHolRunAbschnitt(&e2, 20.0, 5, false, CFloatVect(0, 0), 0);
    EXPECT_EQ(e2.m_Punkte.GetAt(0).m_Punkt, erster);
    l2.DeleteAll();
}

TEST(KuerzeHolRunAbschnitt, WithoutOverlapTheLastStitchNeverWidensTheCut) {
    for (uint16_t ueberlapp : {uint16_t(0), uint16_t(3)}) {
        for (bool erster : {true, false}) {
            Kette k;
            ASSERT_GE(k.kette.size(), 1u);
            CAnfahrPunktArray w;
            w.Add(CAnfahrPunkt(k.kette.front(), 1, 2, 3, 0));
            k.p.BildeHolRunAbschnitte(w, k.liste);
            ASSERT_EQ(k.liste.GetCount(), 1);
            CHolRunAbschnitt& e = *k.liste.GetHead();
            // A last stitch far inside, by the contour on both sides' search.
            const CFloatVect tief = e.m_Punkte.GetAt(e.m_Punkte.GetSize() / 2).m_ZeilenStart;
            k.p.KuerzeHolRunAbschnitt(&e, 2.0, ueberlapp, erster, tief, 0);
            const double d =
                k.kette.front()->GetKante(2).GetDistanceToLine(e.m_Punkte.GetAt(0).m_Punkt);
            const bool weit = d > 0.25 * k.kette.front()->GetKante(2).GetDistanceToLine(tief);
            EXPECT_EQ(weit, ueberlapp != 0 && erster) << ueberlapp << erster;
        }
    }
}

TEST(WendeHolRunAbschnitte, ATurnAtAPairEdgeRepeatsTheNeighboursPointsBothWays) {
    Kette k;
    ASSERT_GE(k.kette.size(), 3u);
    // Up to the sub-block before the last, a turn at its edge 0, and back.
    const std::vector<CSubBlockOutl*> teil(k.kette.begin(), k.kette.end() - 1);
    CAnfahrPunktArray w;
    for (CSubBlockOutl* x : teil) {
        w.Add(CAnfahrPunkt(x, 1, 2, 3, 0));
    }
    w.Add(CAnfahrPunkt(teil.back(), 3, 0, 2, 0));
    for (auto it = teil.rbegin(); it != teil.rend(); ++it) {
        w.Add(CAnfahrPunkt(*it, 2, 0, 0, 2));
    }
    k.p.BildeHolRunAbschnitte(w, k.liste);
    ASSERT_EQ(k.liste.GetCount(), 2);
    CHolRunAbschnitt& E = *k.liste.GetHead();
    CHolRunAbschnitt& N = *k.liste.GetTail();
    const INT_PTR nE = E.m_Punkte.GetSize();
    const INT_PTR nN = N.m_Punkte.GetSize();
    k.p.WendeHolRunAbschnitte(&E, &N, 2.0);
    const INT_PTR dazu = E.m_Punkte.GetSize() - nE;
    ASSERT_GT(dazu, 0);
    ASSERT_EQ(N.m_Punkte.GetSize() - nN, dazu);
    for (INT_PTR i = 0; i < dazu; ++i) {
        const CMittelWegPunkt& a = E.m_Punkte.GetAt(nE + i);
        const CMittelWegPunkt& b = N.m_Punkte.GetAt(dazu - 1 - i);
        EXPECT_EQ(a.m_Punkt, b.m_Punkt) << i;
        EXPECT_EQ(a.m_pBlock, k.kette.back()) << i;
    }
    // Without a following element nothing turns.
    k.p.WendeHolRunAbschnitte(&E, nullptr, 2.0);
    EXPECT_EQ(E.m_Punkte.GetSize(), nE + dazu);
}

TEST(EntferneEinzelneHolRunPunkte, ASingleTravelPointBetweenCloseNeighboursDropsOut) {
    struct Fall {
        double naechster;  // x of the next element's first travel point
        int punkte;        // travel points of the middle element
        bool bleibt;
    } faelle[] = {{0.9, 1, false}, {1.0, 1, false}, {1.1, 1, true}, {0.5, 2, true}};
    for (const Fall& f : faelle) {
        CCxOutlineParameter p;
        CHolRunAbschnitt a, b;
        CHolRunAbschnittListe liste;
        liste.AddTail(&a);
        liste.AddTail(&b);
        for (int i = 0; i < f.punkte; ++i) {
            CMittelWegPunkt m;
            m.m_Punkt = CFloatVect(50.0 + i, 50.0);
            a.m_HolRunPunkte.Add(CHolRunPunkt(m, i));
        }
        CMittelWegPunkt m;
        m.m_Punkt = CFloatVect(f.naechster, 0.0);
        b.m_HolRunPunkte.Add(CHolRunPunkt(m, 0));
        p.EntferneEinzelneHolRunPunkte(liste, CFloatVect(0, 0), CFloatVect(500, 500));
        EXPECT_EQ(a.m_HolRunPunkte.GetSize() > 0, f.bleibt) << f.naechster << " " << f.punkte;
        liste.RemoveAll();
    }
}

}  // namespace

namespace {

// From the first row of the longest chain to its last along its contour
// element: the run follows the centre courses, inside the area, the same
// twice; within one row it places nothing while the needle stands there.
std::vector<CFloatVect> ZwischenPositionen(double anteil) {
    Kette k;
    EXPECT_GE(k.kette.size(), 2u);
    // The rows numbered along their curve, and the courses built from them.
    k.p.NummeriereReihen();
    for (CSubBlockOutl* b : cxtest::Bloecke(k.p.m_SubBlocks)) {
        b->m_MittelVerlauf.Reset();
    }
    k.p.BerechneULMittelVerlaeufe(k.p.m_SubBlocks, -1);
    CSubBlockOutl* A = k.kette.front();
    CSubBlockOutl* B = k.kette.back();
    CCurveElement* K = A->m_pKurve;
    const CSpline& kontur = *K->m_pFirstRail;
    const CSplinePos von = kontur.GetPos(kontur.AddLength(A->GetEckLaenge(1), 1.0));
    const CSplinePos bis = kontur.GetPos(kontur.AddLength(
        A->GetEckLaenge(1),
        anteil * kontur.GetShortestDistance(A->GetEckLaenge(1), B->GetEckLaenge(3))));
    k.p.StartFill(float(kontur.GetPointAtPos(von).x), float(kontur.GetPointAtPos(von).y));
    const INT_PTR vorher = A->m_MittelVerlauf.m_Punkte.GetSize();
    k.p.FahreHolRunZwischenPositionen(K, von, bis, 0, 0);
    // The cut courses are built again.
    EXPECT_EQ(A->m_MittelVerlauf.m_Punkte.GetSize(), vorher);
    std::vector<CFloatVect> v;
    for (INT_PTR i = 0; i < k.p.m_Stiche.GetSize(); ++i) {
        v.push_back(k.p.m_Stiche.GetAt(i));
        EXPECT_TRUE(cxshapes::ImGebiet(v.back(), 1500, 1000, cxshapes::KleineLoecher(), 0.5));
    }
    return v;
}

TEST(FahreHolRunZwischenPositionen, FromRowToRowAlongTheCoursesAndNothingWithinOneRow) {
    const std::vector<CFloatVect> a = ZwischenPositionen(0.9);
    EXPECT_GT(a.size(), 3u);
    EXPECT_EQ(a, ZwischenPositionen(0.9));
    // Both positions by one row and the needle there: nothing more.
    EXPECT_EQ(ZwischenPositionen(0.0).size(), 1u);
}

}  // namespace

namespace {

// An element along y = 0 whose rows run upright: its ends, close to the last
// stitch and to the end point, are cut back (pushed along their rows where
// they may) until they keep the minimal stitch length + 0.5 from them.
TEST(KuerzeHolRunAnEnden, EndsKeepTheirDistanceFromTheLastStitchAndTheEndPoint) {
    for (int16_t kante : {int16_t(1), int16_t(2)}) {
        CCxOutlineParameter p;
        CSubBlockOutl block;
        CHolRunAbschnitt e;
        e.m_pErsterBlock = e.m_pLetzterBlock = &block;
        e.m_EintrittKante = kante;
        e.m_AustrittKante = kante;
        for (int i = 0; i <= 10; ++i) {
            CMittelWegPunkt m;
            m.m_Punkt = CFloatVect(2.0 * i, 0.0);
            m.m_ZeilenStart = CFloatVect(2.0 * i, -10.0);
            m.m_ZeilenEnde = CFloatVect(2.0 * i, 10.0);
            e.m_Punkte.Add(m);
        }
        CHolRunAbschnittListe liste;
        liste.AddTail(&e);
        const CFloatVect P(0, 0);
        const CFloatVect Q(20, 0);
        const double D = 5.0 + 0.5;
        p.KuerzeHolRunAnEnden(liste, P, Q, 5.0);
        ASSERT_GE(e.m_Punkte.GetSize(), 2) << kante;
        EXPECT_LT(e.m_Punkte.GetSize(), 11) << kante;
        EXPECT_GE((e.m_Punkte.GetAt(0).m_Punkt - P).GetLength(), D - 0.3) << kante;
        EXPECT_GE((e.m_Punkte.GetAt(e.m_Punkte.GetUpperBound()).m_Punkt - Q).GetLength(), D - 0.3)
            << kante;
        liste.RemoveAll();
    }
}

}  // namespace
