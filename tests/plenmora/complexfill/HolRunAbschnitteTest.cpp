// The path elements of a centred run and the swing of runs that share a
// course: the cut of a path into elements (turns, point order, ring stamps),
// the join distances and lead-ins between elements, the bundle tests, and the
// swing along a chain of the small shape and back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/HolRunBuendel.h"
#include "plenmora/complexfill/MittelTestHilfen.h"
#include "plenmora/complexfill/MittelWegRecords.h"

namespace {

// The longest chain of the small shape that follows its sub-blocks across
// pair edge 0.
std::vector<CSubBlockOutl*> LaengsteKette(CCxOutlineParameter& p) {
    return cxtest::PaarKetten(p.m_SubBlocks).front();
}

// Up the chain from edge 2 to edge 0 (or down), one step per sub-block.
void Hin(const std::vector<CSubBlockOutl*>& k, CAnfahrPunktArray& w) {
    for (CSubBlockOutl* x : k) {
        w.Add(CAnfahrPunkt(x, 1, 2, 3, 0));
    }
}

void Zurueck(const std::vector<CSubBlockOutl*>& k, CAnfahrPunktArray& w) {
    for (auto it = k.rbegin(); it != k.rend(); ++it) {
        w.Add(CAnfahrPunkt(*it, 2, 0, 0, 2));
    }
}

// Up the chain, a turn at its end and back down.
void HinUndZurueck(const std::vector<CSubBlockOutl*>& k, CAnfahrPunktArray& w) {
    Hin(k, w);
    w.Add(CAnfahrPunkt(k.back(), 3, 0, 2, 0));
    Zurueck(k, w);
}

struct Kleine {
    Kleine() : record(cxtest::ZerlegeKleineForm(p)), kette(LaengsteKette(p)) {}
    CCxOutlineParameter p;
    std::unique_ptr<CxOutlineStruct> record;
    std::vector<CSubBlockOutl*> kette;
    CHolRunAbschnittListe liste;
    ~Kleine() { liste.DeleteAll(); }
};

TEST(BildeHolRunAbschnitte, TurnsGiveNoElementAndTheStepsSetThePointOrder) {
    Kleine k;
    ASSERT_GE(k.kette.size(), 2u);
    INT_PTR summe = 0;
    for (CSubBlockOutl* x : k.kette) {
        k.p.SichereMittelVerlauf(x);
        summe += x->m_MittelVerlauf.m_Punkte.GetSize();
    }
    ASSERT_GT(summe, 0);
    CAnfahrPunktArray wenden;
    for (CSubBlockOutl* x : k.kette) {
        wenden.Add(CAnfahrPunkt(x, 1, 2, 0, 2));
    }
    k.p.BildeHolRunAbschnitte(wenden, k.liste);
    EXPECT_EQ(k.liste.GetCount(), 0);

    CAnfahrPunktArray hinweg;
    Hin(k.kette, hinweg);
    k.p.BildeHolRunAbschnitte(hinweg, k.liste);
    ASSERT_EQ(k.liste.GetCount(), 1);
    const CHolRunAbschnitt& hin = *k.liste.GetHead();
    EXPECT_EQ(hin.m_Punkte.GetSize(), summe);
    EXPECT_EQ(hin.m_Punkte.m_Richtung, 1);
    EXPECT_EQ(hin.m_pErsterBlock, k.kette.front());
    EXPECT_EQ(hin.m_AustrittKante, 0);
    EXPECT_EQ(hin.m_Punkte.GetAt(0).m_ZeilenNr,
              k.kette.front()->m_MittelVerlauf.m_Punkte.GetAt(0).m_ZeilenNr);
    k.liste.DeleteAll();

    CAnfahrPunktArray rueckweg;
    Zurueck(k.kette, rueckweg);
    k.p.BildeHolRunAbschnitte(rueckweg, k.liste);
    ASSERT_EQ(k.liste.GetCount(), 1);
    EXPECT_EQ(k.liste.GetHead()->m_Punkte.GetSize(), summe);
    EXPECT_EQ(k.liste.GetHead()->m_Punkte.m_Richtung, -1);
}

TEST(BildeHolRunAbschnitte, RingStampsSplitElementsOnlyWhileSwinging) {
    for (uint16_t swing : {uint16_t(0), uint16_t(0x0305)}) {
        Kleine k;
        ASSERT_GE(k.kette.size(), 2u);
        k.p.m_UnterlegerSwing1 = swing;
        CAnfahrPunktArray w;
        Hin(k.kette, w);
        for (INT_PTR i = 0; i < w.GetSize(); ++i) {
            w.ElementAt(i).m_RingStempel = int16_t(i == 0 ? 1 : 2);
        }
        k.p.BildeHolRunAbschnitte(w, k.liste);
        EXPECT_EQ(k.liste.GetCount(), swing == 0 ? 1 : 2) << swing;
    }
}

TEST(BildeHolRunAbschnitte, ATurnAtTheEndLinksTheWayBack) {
    Kleine k;
    ASSERT_GE(k.kette.size(), 2u);
    CAnfahrPunktArray w;
    HinUndZurueck(k.kette, w);
    k.p.BildeHolRunAbschnitte(w, k.liste);
    ASSERT_EQ(k.liste.GetCount(), 2);
    const CHolRunAbschnitt& zurueck = *k.liste.GetTail();
    EXPECT_EQ(zurueck.m_Verbindung.m_pBlock, k.kette.back());
    EXPECT_TRUE(zurueck.IsGegenVerlauf(*k.liste.GetHead()));
}

// Two elements in one sub-block, the first ending where the second begins,
// with travel points along y = 0 whose facing ends lie `luecke` apart.
struct Paar {
    Paar(double luecke) {
        for (CHolRunAbschnitt* e : {&a, &b}) {
            e->m_pErsterBlock = e->m_pLetzterBlock = &block;
            e->m_EintrittKante = e->m_AustrittKante = 1;
            liste.AddTail(e);
        }
        Punkte(a, 0.0, 20.0);
        Punkte(b, 20.0 + luecke, 40.0 + luecke);
    }
    ~Paar() { liste.RemoveAll(); }
    static void Punkte(CHolRunAbschnitt& e, double x0, double x1) {
        for (double x : {x0, x1}) {
            CMittelWegPunkt m;
            m.m_Punkt = CFloatVect(x, 0.0);
            e.m_HolRunPunkte.Add(CHolRunPunkt(m, int32_t(e.m_HolRunPunkte.GetSize())));
        }
    }
    CSubBlockOutl block;
    CHolRunAbschnitt a, b;
    CHolRunAbschnittListe liste;
};

TEST(VerbindeHolRunAbschnitte, TouchingEndsJoinBelowTheJoinDistance) {
    struct Fall {
        int32_t minStich;
        uint16_t runMin;
        double luecke;
        bool verbunden;
    } faelle[] = {
        {3, 3, 2.9, true},                                                // join distance 3
        {3, 3, 9.9, false},   {12, 20, 9.9, true},                        // join distance 12
        {12, 20, 11.9, true}, {12, 20, 12.1, false}, {5, 30, 9.9, true},  // join distance 10
        {5, 30, 10.0, false},
    };
    for (const Fall& f : faelle) {
        CCxOutlineParameter p;
        p.SetMinStichlaenge(f.minStich);
        p.m_RunMin = f.runMin;
        p.m_RunMax = 1000;
        p.StartFill(0.0f, 0.0f);
        Paar paar(f.luecke);
        p.VerbindeHolRunAbschnitte(paar.liste);
        const CFloatVect ende = paar.a.m_HolRunPunkte.GetAt(1).m_Punkt;
        const CFloatVect anfang = paar.b.m_HolRunPunkte.GetAt(0).m_Punkt;
        EXPECT_EQ(ende == anfang, f.verbunden) << f.luecke << " " << f.minStich;
        if (f.verbunden) {
            EXPECT_NEAR(ende.x, 20.0 + 0.5 * f.luecke, 1e-4);
        }
    }
}

TEST(VerbindeHolRunAbschnitte, OnlyAGapLongerThanRunMaxGetsALeadIn) {
    for (double luecke : {40.0, 40.5}) {
        CCxOutlineParameter p;
        p.m_RunMax = 40;
        p.StartFill(float(-luecke), 0.0f);
        Paar paar(100.0);
        p.VerbindeHolRunAbschnitte(paar.liste);
        EXPECT_EQ(paar.a.m_Anlauf.GetSize() > 0, luecke > 40.0) << luecke;
        // The second element is far away from the first's end: a lead-in.
        EXPECT_GT(paar.b.m_Anlauf.GetSize(), 0);
        // The run ends at the first travel point.
        if (paar.a.m_Anlauf.GetSize() > 0) {
            EXPECT_EQ(CFloatVect(paar.a.m_Anlauf.GetAt(paar.a.m_Anlauf.GetUpperBound())),
                      paar.a.m_HolRunPunkte.GetAt(0).m_Punkt);
        }
    }
}

// ---- Bundles ----

TEST(CHolRunBuendel, CrossingStepsShareAPairEdgeOrRunStraightThrough) {
    CSubBlockOutl X, Y;
    CHolRunAbschnitt durch, wende;
    durch.m_Weg.Add(CAnfahrPunkt(&X, 1, 2, 3, 0));  // straight through X
    wende.m_Weg.Add(CAnfahrPunkt(&Y, 1, 2, 3, 1));  // from pair edge 2 into cross edge 1
    CHolRunBuendel b;
    b.m_Abschnitte.AddTail(&durch);
    b.m_Abschnitte.AddTail(&wende);
    struct Fall {
        CAnfahrPunkt r;
        bool kreuzt;
    } faelle[] = {
        {CAnfahrPunkt(&X, 0, 3, 1, 1), false},  // between the cross edges
        {CAnfahrPunkt(&X, 0, 2, 1, 2), false},  // in and out through one edge
        {CAnfahrPunkt(&X, 0, 3, 3, 0), true},   // across a straight passage
        {CAnfahrPunkt(&Y, 0, 3, 1, 2), true},   // meets the pair edge of the turn
        {CAnfahrPunkt(&Y, 0, 3, 3, 0), false},  // the other pair edge
        {CAnfahrPunkt(&Y, 0, 2, 3, 0), false},  // both even: only a straight passage counts
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(b.Kreuzt(f.r), f.kreuzt) << f.r.m_VonKante << f.r.m_ZuKante;
    }
    CHolRunAbschnitt leer;
    EXPECT_FALSE(b.KreuztAlle(leer));
    EXPECT_EQ(b.GetAnzahlWege(), 2);
    b.HaltZurueck();
    EXPECT_EQ(durch.m_bZurueckgehalten, 1);
    EXPECT_EQ(wende.m_bZurueckgehalten, 1);
    // A pair edge of one path's step is an edge of the other's.
    CAnfahrPunktArray a, c;
    a.Add(CAnfahrPunkt(&X, 0, 3, 3, 0));
    c.Add(CAnfahrPunkt(&X, 1, 2, 3, 0));
    EXPECT_TRUE(CAnfahrPunktArray::HatGemeinsameKante(a, c));
    c.SetAt(0, CAnfahrPunkt(&X, 1, 2, 0, 2));
    EXPECT_FALSE(CAnfahrPunktArray::HatGemeinsameKante(a, c));
    EXPECT_FALSE(b.HatGemeinsameWege(leer));
    b.m_Abschnitte.RemoveAll();
}

TEST(CHolRunBuendel, SplittingMovesTheRestIntoANewBundleAndTheList) {
    Kleine k;
    ASSERT_GE(k.kette.size(), 3u);
    CAnfahrPunktArray hinweg;
    Hin(k.kette, hinweg);
    k.p.BildeHolRunAbschnitte(hinweg, k.liste);
    ASSERT_EQ(k.liste.GetCount(), 1);
    CHolRunBuendel b;
    b.m_Abschnitte.AddTail(k.liste.GetHead());
    CSubBlockOutl fremd;
    EXPECT_EQ(b.Teile(&fremd, 0, k.liste), nullptr);
    std::unique_ptr<CHolRunBuendel> rest(b.Teile(k.kette[1], 0, k.liste));
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(k.liste.GetCount(), 2);
    EXPECT_EQ(rest->m_Abschnitte.GetCount(), 1);
    EXPECT_EQ(rest->GetErster(), k.liste.GetTail());
    EXPECT_EQ(b.GetLetzter()->m_pLetzterBlock, k.kette[1]);
    EXPECT_EQ(rest->GetErster()->m_pErsterBlock, k.kette[2]);
    b.m_bGruppiert = 1;
    b.Anhaengen(*rest);
    EXPECT_EQ(b.m_Abschnitte.GetCount(), 2);
    EXPECT_EQ(b.m_bGruppiert, 0);
    b.m_Abschnitte.RemoveAll();
    rest->m_Abschnitte.RemoveAll();
}

// ---- Swing ----

TEST(SchwingeHolRuns, WithoutSwingNothingHappens) {
    Kleine k;
    k.p.m_UnterlegerSwing1 = 0x0300;  // the high byte belongs to the area underlay
    CAnfahrPunktArray hinweg;
    Hin(k.kette, hinweg);
    k.p.BildeHolRunAbschnitte(hinweg, k.liste);
    k.p.SchwingeHolRuns(0, k.liste, 0, CFloatVect(0, 0));
    for (POSITION pos = k.liste.GetHeadPosition(); pos != nullptr;) {
        const CHolRunAbschnitt* e = k.liste.GetNext(pos);
        EXPECT_EQ(e->m_bErledigt, 0);
        EXPECT_EQ(e->m_HolRunPunkte.GetSize(), 0);
    }
}

// Up the chain, turn, and back down: the way back shares the way up's
// travel points and swings each of them to the other side (the group's
// search for the bundle to share with begins at its last bundle).
TEST(SchwingeHolRuns, AWayBackSwingsTheSharedPointsToTheOtherSide) {
    Kleine k;
    ASSERT_GE(k.kette.size(), 2u);
    k.p.m_UnterlegerSwing1 = 8;
    k.p.m_ULKonturMindestRandAbstand = 4;
    k.p.m_RunMax = 40;
    CAnfahrPunktArray w;
    HinUndZurueck(k.kette, w);
    k.p.BildeHolRunAbschnitte(w, k.liste);
    ASSERT_EQ(k.liste.GetCount(), 2);
    k.p.SchwingeHolRuns(0, k.liste, 0, CFloatVect(1500, 1000));
    const CHolRunAbschnitt& hin = *k.liste.GetHead();
    const CHolRunAbschnitt& zurueck = *k.liste.GetTail();
    EXPECT_EQ(hin.m_bErledigt, 1);
    EXPECT_EQ(zurueck.m_bErledigt, 1);
    ASSERT_GE(hin.m_HolRunPunkte.GetSize(), 3);
    int geteilt = 0;
    int geschwungen = 0;
    for (INT_PTR i = 0; i < hin.m_HolRunPunkte.GetSize(); ++i) {
        const CHolRunPunkt& a = hin.m_HolRunPunkte.GetAt(i);
        const CFloatVect da = a.m_Punkt - a.m_Referenz;
        geschwungen += da.GetLength() > 0.5 ? 1 : 0;
        // A swung point keeps the smallest clearance where it had it.
        if (da.GetLength() > 0.5) {
            EXPECT_GE(a.m_Abstand, std::min(4.0, a.m_ReferenzAbstand) - 0.5) << i;
        }
        for (INT_PTR j = 0; j < zurueck.m_HolRunPunkte.GetSize(); ++j) {
            const CHolRunPunkt& b = zurueck.m_HolRunPunkte.GetAt(j);
            if ((b.m_Referenz - a.m_Referenz).GetLength() > 1e-3) {
                continue;
            }
            ++geteilt;
            const CFloatVect db = b.m_Punkt - b.m_Referenz;
            EXPECT_LE(da.Dot(db), 1e-6) << i << " " << j;
        }
        EXPECT_TRUE(cxshapes::ImGebiet(a.m_Punkt, 1500, 1000, cxshapes::KleineLoecher(), 0.5));
    }
    EXPECT_GE(geteilt, hin.m_HolRunPunkte.GetSize() - 2);
    EXPECT_GT(geschwungen, 0);
}

// ---- Junction crossings ----

// Two elements of the small shape's longest chain that meet at a junction
// whose chains are the chain's first and second sub-block, both ending there
// at corner 3 (the junction's corners are 0): e1 leaves its sub-block
// through pair edge 0 and e2 enters the next one through pair edge 0.
struct Knoten {
    Knoten() : record(cxtest::ZerlegeKleineForm(p)), kette(LaengsteKette(p)) {
        b0 = kette.at(0);
        b1 = kette.at(1);
        auto* q = new CSubBlockVerzweigung;
        q->m_ZweigA.AddTail(b0);
        q->m_ZweigB.AddTail(b1);
        q->m_EckeA = 0;
        q->m_EckeB = 0;
        p.m_SubBlocks.m_Verzweigungen.AddTail(q);
        e1.m_Weg.Add(CAnfahrPunkt(b0, 1, 2, 3, 0));
        e2.m_Weg.Add(CAnfahrPunkt(b1, 2, 0, 0, 2));
        e2.m_Anlauf.Add(CSFloatVect(CFloatVect(1, 1), 0));
        e2.m_Anlauf.Add(CSFloatVect(CFloatVect(2, 2), 0));
    }
    // The travel points A (e1's last) and B (e2's first), d beside the
    // junction's corner J across the line J + (0, d) .. J + (10, d).
    void Punkte(double d) {
        const CFloatVect J = b0->GetEckPunkt(0);
        CHolRunPunkt a;
        a.m_Punkt = J + CFloatVect(0.0f, float(d));
        CHolRunPunkt b;
        b.m_Punkt = J + CFloatVect(10.0f, float(d));
        e1.m_HolRunPunkte.Add(a);
        e2.m_HolRunPunkte.Add(b);
    }
    CFloatVect Mitte() const { return (b0->GetEckPunkt(3) + b1->GetEckPunkt(3)) * 0.5; }
    CCxOutlineParameter p;
    std::unique_ptr<CxOutlineStruct> record;
    std::vector<CSubBlockOutl*> kette;
    CSubBlockOutl* b0 = nullptr;
    CSubBlockOutl* b1 = nullptr;
    CHolRunAbschnitt e1;
    CHolRunAbschnitt e2;
};

// A step from one element to the next that passes the junction's corner
// closer than the threshold (half the two pair edges, at most 15) gets the
// midpoint of the chains' far corners as its only lead-in point; a step
// farther away, a junction of the other list, or elements without travel
// points keep the lead-in.
TEST(SetzeKnotenUebergang, AStepPastAJunctionCornerLeadsInThroughTheMidpointOfTheChainEnds) {
    struct Fall {
        const char* name;
        double abstand;
        uint8_t quelle;
        bool ohnePunkte;
        bool ersetzt;
    } faelle[] = {
        {"close past the corner", 5.0, 0, false, true},
        {"just inside the 15.0 cap", 14.9, 0, false, true},
        {"at the cap", 15.0, 0, false, false},
        {"far from the corner", 40.0, 0, false, false},
        {"junctions of the group copy", 5.0, 1, false, false},
        {"elements without travel points", 5.0, 0, true, false},
    };
    for (const Fall& f : faelle) {
        Knoten k;
        k.p.SetMinStichlaenge(3);
        ASSERT_GT(k.b0->GetKantenLaenge(2), 30.0) << "the threshold is the 15.0 cap";
        if (!f.ohnePunkte) {
            k.Punkte(f.abstand);
        }
        k.p.SetzeKnotenUebergang(&k.e1, &k.e2, f.quelle);
        if (f.ersetzt) {
            ASSERT_EQ(k.e2.m_Anlauf.GetSize(), 1) << f.name;
            EXPECT_EQ(CFloatVect(k.e2.m_Anlauf.GetAt(0)), k.Mitte()) << f.name;
        } else {
            EXPECT_EQ(k.e2.m_Anlauf.GetSize(), 2) << f.name;
        }
        EXPECT_EQ(k.e1.m_Anlauf.GetSize(), 0) << f.name;
    }
    Knoten k;
    k.Punkte(5.0);
    k.p.SetzeKnotenUebergang(&k.e1, nullptr, 0);
    k.p.SetzeKnotenUebergang(nullptr, &k.e2, 0);
    EXPECT_EQ(k.e2.m_Anlauf.GetSize(), 2) << "a missing element";
}

// Where the midpoint of the chain ends is too near, the point comes from the
// centre course beyond the tails: the first course point of the neighbour
// across chain 0's far pair edge (read from edge 2 on) that keeps t from the
// junction's corner and the minimal stitch length from both travel points;
// without such a point, or without a neighbour, the midpoint stays.
TEST(SetzeKnotenUebergang, BeyondTheTailsTheFirstCoursePointClearOfTheCornerAndTheTravelPoints) {
    Knoten k;
    k.p.SetMinStichlaenge(3);
    const CFloatVect J = k.b0->GetEckPunkt(0);
    const CFloatVect M = k.Mitte();
    const double t = 15.0;
    int16_t nc = -1;
    int16_t ne = -1;
    ASSERT_EQ(k.b0->GetEckenData(3, GetGegenKantenPaar(3), nc, ne), k.b1);
    ASSERT_EQ(ne, 2);
    k.p.SichereMittelVerlauf(k.b1);
    const CULVerlaufPunktArray& v = k.b1->m_MittelVerlauf.m_Punkte;
    ASSERT_GT(v.GetSize(), 2);
    // The first course point of b1 farther than t from J.
    INT_PTR erster = -1;
    for (INT_PTR i = 0; i < v.GetSize() && erster < 0; ++i) {
        if ((v.GetAt(i).m_Punkt - J).GetLength() > t) {
            erster = i;
        }
    }
    ASSERT_GE(erster, 0);
    ASSERT_LT(erster, v.GetUpperBound());
    const CFloatVect weit(1e5f, 1e5f);
    EXPECT_EQ(k.p.SucheKnotenPunktHinterEnden(k.b0, 3, J, weit, weit, t, M),
              v.GetAt(erster).m_Punkt);
    // A travel point on that course point passes it over.
    const CFloatVect P = v.GetAt(erster).m_Punkt;
    const CFloatVect Q = k.p.SucheKnotenPunktHinterEnden(k.b0, 3, J, P, weit, t, M);
    EXPECT_GT((Q - P).GetLength(), 3.0);
    EXPECT_GT((Q - J).GetLength(), t);
    // Every point within reach of J: the midpoint stays.
    EXPECT_EQ(k.p.SucheKnotenPunktHinterEnden(k.b0, 3, J, weit, weit, 1e6, M), M);
    // No neighbour beyond corner 1's pair edge (the chain's start).
    EXPECT_EQ(k.p.SucheKnotenPunktHinterEnden(k.kette.front(), 1, J, weit, weit, t, M), M);
}

}  // namespace
