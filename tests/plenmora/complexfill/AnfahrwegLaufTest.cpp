// The run along an approach path: the pass list of a path, the end
// distances, the trimming against the run, the path preparation, the
// joining of passes, the whole run along a band of sub-blocks and the run
// between two positions of one element.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/Durchgang.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

using cxtest::Band;

using cxtest::LaufBand;
using cxtest::SetzeLaufWerte;

// A pass point at (x, y) on the upright row through x whose second row end
// is the point itself (no sideways room when a pass end is trimmed).
CDurchgangPunkt Punkt(double x, double y, CSubBlockOutl* b = nullptr) {
    CDurchgangPunkt p;
    p.m_Punkt = CFloatVect(x, y);
    p.m_Ende1 = CFloatVect(x, 0);
    p.m_Ende2 = p.m_Punkt;
    p.m_pBlock = b;
    return p;
}

// A pass along the bottom of block from corner 1 to corner 3 through the
// points (x0, y), (x0 - step, y), ... down to x1.
CDurchgang* Pass(CSubBlockOutl* b, double x0, double x1, double y, double schritt) {
    auto* d = new CDurchgang;
    for (double x = x0; x >= x1 - 1e-9; x -= schritt) {
        d->m_Punkte.Add(Punkt(x, y, b));
    }
    d->m_pStartBlock = b;
    d->m_pEndBlock = b;
    d->m_StartEcke = 1;
    d->m_StartKante = 2;
    d->m_EndEcke = 3;
    d->m_EndKante = 0;
    d->m_Querkante = 1;
    d->m_Richtung = 1;
    d->m_pKurve = b != nullptr ? b->m_pKurve : nullptr;
    return d;
}

// A U-turn: A along a's bottom from x = 140 to xWende at height yA, to its
// pair edge 0; B back along b's top from xWende to x = 140 at height yB.
void LegeUWende(CDurchgangListe& liste, CSubBlockOutl* a, CSubBlockOutl* b, double xWende,
                double yA, double yB) {
    CDurchgang* A = Pass(a, 140, xWende, yA, 4);
    A->m_EndKante = 1;
    CDurchgang* B = Pass(b, xWende, xWende, yB, 4);
    for (double x = xWende + 4; x <= 140; x += 4) {
        B->m_Punkte.Add(Punkt(x, yB, b));
    }
    B->m_StartEcke = 2;
    B->m_StartKante = 3;
    B->m_EndEcke = 0;
    B->m_Querkante = 3;
    B->m_Richtung = -1;
    liste.AddTail(A);
    liste.AddTail(B);
}

bool Gleich(const CAnfahrPunkt& a, const CAnfahrPunkt& b) {
    return a.m_pBlock == b.m_pBlock && a.m_VonEcke == b.m_VonEcke && a.m_VonKante == b.m_VonKante &&
           a.m_ZuEcke == b.m_ZuEcke && a.m_ZuKante == b.m_ZuKante;
}

// Links two sub-blocks of one element across their cross edges 1 at the
// corners given, as the two sides of a cut line are linked.
void VerbindeQuer(CSubBlockOutl* a, int16_t ca, CSubBlockOutl* b, int16_t cb) {
    a->SetEckenData(ca, 1, b, cb, 1);
    b->SetEckenData(cb, 1, a, ca, 1);
}

// A junction record whose straight parts (and, with zweige, branches) are
// the single sub-blocks a and b, with its corners, added to the list.
void LegeKnoten(CSubBlockListOutl& l, CSubBlockOutl* a, int16_t eckeA, CSubBlockOutl* b,
                int16_t eckeB, bool zweige) {
    auto* J = new CSubBlockVerzweigung;
    J->m_GeradeA.AddTail(a);
    J->m_GeradeB.AddTail(b);
    if (zweige) {
        J->m_ZweigA.AddTail(a);
        J->m_ZweigB.AddTail(b);
    }
    J->m_EckeA = eckeA;
    J->m_EckeB = eckeB;
    l.m_Verzweigungen.AddTail(J);
}

}  // namespace

// ---- Pass list of a path ----

TEST(BaueDurchgangListe, ConsecutiveSubBlocksGiveOnePassAlongTheirCourses) {
    LaufBand band({120, 90});
    CSubBlockOutl* const* b = band.bloecke.data();
    CAnfahrPunktArray weg;
    weg.Add(CAnfahrPunkt(b[0], 0, 2, 1, 2));  // along pair edge 2: the lead-in
    weg.Add(CAnfahrPunkt(b[0], 1, 2, 3, 0));
    weg.Add(CAnfahrPunkt(b[1], 1, 2, 3, 0));
    weg.Add(CAnfahrPunkt(b[2], 1, 2, 3, 0));
    CDurchgangListe liste;
    BaueDurchgangListe(weg, liste);
    ASSERT_EQ(liste.GetCount(), 1);
    const CDurchgang& d = *liste.GetHead();
    EXPECT_EQ(d.m_Elemente.GetSize(), 3);
    EXPECT_TRUE(Gleich(d.m_Vorlauf, weg.GetAt(0)));
    EXPECT_EQ(d.m_pStartBlock, b[0]);
    EXPECT_EQ(d.m_pEndBlock, b[2]);
    EXPECT_EQ(d.m_StartEcke, 1);
    EXPECT_EQ(d.m_EndEcke, 3);
    EXPECT_EQ(d.m_Querkante, 1);
    EXPECT_EQ(d.m_Richtung, 1);
    // The points are the three bottom courses one after the other.
    INT_PTR k = 0;
    for (int i = 0; i < 3; ++i) {
        const CULVerlaufPunktArray& v = b[i]->m_ULVerlauf.m_Verlauf1;
        ASSERT_GT(v.GetSize(), 0);
        for (INT_PTR j = 0; j < v.GetSize(); ++j, ++k) {
            ASSERT_LT(k, d.m_Punkte.GetSize());
            EXPECT_EQ(d.P(k), v.GetAt(j).m_Punkt);
            EXPECT_EQ(d.m_Punkte.GetAt(k).m_pBlock, b[i]);
        }
    }
    EXPECT_EQ(k, d.m_Punkte.GetSize());
    liste.DeleteAll();
}

TEST(BaueDurchgangListe, RecordsThatAddNoPass) {
    LaufBand band({100});
    CSubBlockOutl* b0 = band.bloecke[0];
    struct Fall {
        const char* name;
        std::vector<CAnfahrPunkt> weg;
        INT_PTR punkte;  // -1: no pass
        int16_t richtung;
    };
    CULVerlaufPunktArray& v = b0->m_ULVerlauf.m_Verlauf1;
    const CULVerlaufPunkt einer = v.GetAt(0);
    for (const Fall& c : {Fall{"empty path", {}, -1, 0},
                          Fall{"in and out on one pair edge", {CAnfahrPunkt(b0, 1, 1, 0, 3)}, -1, 0},
                          Fall{"along a pair edge only", {CAnfahrPunkt(b0, 0, 2, 1, 2)}, -1, 0},
                          Fall{"backwards", {CAnfahrPunkt(b0, 3, 0, 1, 2)}, v.GetSize(), -1}}) {
        CAnfahrPunktArray weg;
        for (const CAnfahrPunkt& r : c.weg) {
            weg.Add(r);
        }
        CDurchgangListe liste;
        BaueDurchgangListe(weg, liste);
        if (c.punkte < 0) {
            EXPECT_TRUE(liste.IsEmpty()) << c.name;
        } else {
            ASSERT_EQ(liste.GetCount(), 1) << c.name;
            EXPECT_EQ(liste.GetHead()->m_Punkte.GetSize(), c.punkte) << c.name;
            EXPECT_EQ(liste.GetHead()->m_Richtung, c.richtung) << c.name;
            EXPECT_EQ(liste.GetHead()->P(0), v.GetAt(v.GetUpperBound()).m_Punkt) << c.name;
        }
        liste.DeleteAll();
    }
    // A course of one point: equal indices leave the direction at 0.
    v.RemoveAll();
    v.Add(einer);
    CAnfahrPunktArray weg;
    weg.Add(CAnfahrPunkt(b0, 1, 2, 3, 0));
    CDurchgangListe liste;
    BaueDurchgangListe(weg, liste);
    ASSERT_EQ(liste.GetCount(), 1);
    EXPECT_EQ(liste.GetHead()->m_Punkte.GetSize(), 1);
    EXPECT_EQ(liste.GetHead()->m_Richtung, 0);
    liste.DeleteAll();
}

TEST(PruefeWendung, ATurnAlongAPairEdgeBesideAFilledNeighbourGivesAPointlessTurnPass) {
    // B turns along its pair edge 0 from corner 2 to corner 3; X, filled,
    // lies across that whole edge; around the corner point X's cross edge
    // meets Y (another element) at Y's corner 0, where the path goes on.
    CCurveElement kurveB;
    CCurveElement kurveX;
    CCurveElement kurveY;
    kurveB.m_nNr = 1;
    kurveX.m_nNr = 2;
    kurveY.m_nNr = 3;
    CSubBlockOutl B;
    CSubBlockOutl X;
    CSubBlockOutl Y;
    B.m_pKurve = &kurveB;
    X.m_pKurve = &kurveX;
    Y.m_pKurve = &kurveY;
    B.SetEckenData(2, 0, &X, 0, 2);
    X.SetEckenData(0, 2, &B, 2, 0);
    B.SetEckenData(3, 0, &X, 1, 2);
    X.SetEckenData(1, 2, &B, 3, 0);
    X.SetEckenData(1, 1, &Y, 0, 3);
    Y.SetEckenData(0, 3, &X, 1, 1);
    struct Fall {
        const char* name;
        bool gefuellt;
        CCurveElement* kurveNachher;
        int16_t vonEckeNachher;
        bool mitNachfolger;
        bool wendung;
    };
    for (const Fall& c : {Fall{"accepted", true, &kurveY, 0, true, true},
                          Fall{"neighbour not filled", false, &kurveY, 0, true, false},
                          Fall{"next record on B's element", true, &kurveB, 0, true, false},
                          Fall{"next record at another corner", true, &kurveY, 1, true, false},
                          Fall{"last record", true, &kurveY, 0, false, false}}) {
        X.m_Flags = c.gefuellt ? uint32_t(CSubBlockOutl::Gefuellt) : 0u;
        Y.m_pKurve = c.kurveNachher;
        CAnfahrPunktArray weg;
        weg.Add(CAnfahrPunkt(&B, 2, 0, 3, 0));
        if (c.mitNachfolger) {
            weg.Add(CAnfahrPunkt(&Y, c.vonEckeNachher, 3, 2, 3));
        }
        CDurchgangListe liste;
        EXPECT_EQ(PruefeWendung(weg, 0, liste), c.wendung) << c.name;
        EXPECT_EQ(liste.GetCount(), c.wendung ? 1 : 0) << c.name;
        liste.DeleteAll();
        BaueDurchgangListe(weg, liste);
        const bool ersterIstWendung = !liste.IsEmpty() && liste.GetHead()->m_bWendung != 0;
        EXPECT_EQ(ersterIstWendung, c.wendung) << c.name;
        if (c.wendung) {
            const CDurchgang& d = *liste.GetHead();
            EXPECT_EQ(d.m_Punkte.GetSize(), 0);
            EXPECT_EQ(d.m_pStartBlock, &B);
            EXPECT_EQ(d.m_pEndBlock, &B);
            EXPECT_EQ(d.m_StartEcke, 2);
            EXPECT_EQ(d.m_EndEcke, 3);
            EXPECT_EQ(d.m_StartKante, 0);
            EXPECT_EQ(d.m_EndKante, 0);
        }
        liste.DeleteAll();
    }
}

// ---- End distances ----

TEST(KuerzeDurchgangAmEnde, CutsAtTheDistanceFromThePairEdge) {
    LaufBand band({});
    CSubBlockOutl* b = band.bloecke[0];  // pair edge 2 at x = 150, pair edge 0 at x = 50
    struct Fall {
        const char* name;
        double x0, x1;  // the pass's points from x0 down to x1 at y = 20, step 2
        bool start;
        double abstand;
        INT_PTR anzahl;
        double ersterX, letzterX;
    };
    for (const Fall& c : {
             Fall{"start at 25: onto x = 125", 148, 52, true, 25.0, 37, 125.0, 52.0},
             Fall{"start at 0: nothing", 148, 52, true, 0.0, 49, 148.0, 52.0},
             Fall{"end at 25: onto x = 75", 148, 52, false, 25.0, 37, 148.0, 75.0},
             Fall{"all nearer: the last point stays", 148, 52, true, 200.0, 1, 52.0, 52.0},
             Fall{"all left of the edge line", 170, 160, true, 5.0, 6, 170.0, 160.0},
         }) {
        CDurchgang* d = Pass(b, c.x0, c.x1, 20, 2);
        KuerzeDurchgangAmEnde(*d, c.start, c.abstand);
        ASSERT_EQ(d->m_Punkte.GetSize(), c.anzahl) << c.name;
        EXPECT_NEAR(d->P(0).x, c.ersterX, 1e-4) << c.name;
        EXPECT_NEAR(d->P(d->m_Punkte.GetUpperBound()).x, c.letzterX, 1e-4) << c.name;
        delete d;
    }
}

TEST(SetzeEndlagenAbstand, DistanceFloorsAndTheContinuingSubBlock) {
    struct Fall {
        const char* name;
        double abstand;
        bool mindestens2;
        double ersterX;
    };
    LaufBand einzeln({});
    for (const Fall& c : {Fall{"0.05 raised to 2", 0.05, true, 148.0},
                          Fall{"0.05 floored at 0.1", 0.05, false, 149.9},
                          Fall{"5 kept", 5.0, false, 145.0}}) {
        CDurchgangListe liste;
        liste.AddTail(Pass(einzeln.bloecke[0], 150, 52, 20, 2));
        SetzeEndlagenAbstand(liste, c.abstand, c.mindestens2);
        EXPECT_NEAR(liste.GetHead()->P(0).x, c.ersterX, 1e-4) << c.name;
        liste.DeleteAll();
    }
    // The run goes on into an unfilled sub-block across the end: distance 0,
    // nothing cut there; filled, the distance holds.
    LaufBand zwei({100});
    for (bool gefuellt : {false, true}) {
        zwei.bloecke[1]->m_Flags =
            gefuellt ? (zwei.bloecke[1]->m_Flags | CSubBlockOutl::Gefuellt)
                     : (zwei.bloecke[1]->m_Flags & ~uint32_t(CSubBlockOutl::Gefuellt));
        CDurchgangListe liste;
        liste.AddTail(Pass(zwei.bloecke[0], 148, 101, 20, 1));
        SetzeEndlagenAbstand(liste, 5.0, false);
        const CDurchgang& d = *liste.GetHead();
        EXPECT_NEAR(d.P(d.m_Punkte.GetUpperBound()).x, gefuellt ? 105.0 : 101.0, 1e-4) << gefuellt;
        liste.DeleteAll();
    }
}

// ---- Trimming against the run ----

TEST(TrimmeDurchgaenge, StartEndAndSinglePoint) {
    LaufBand band({});
    CSubBlockOutl* b = band.bloecke[0];
    const double minStich = 2.0;  // t = 2.5
    {
        // Within 1.0 of the last stitch: not trimmed.
        CDurchgangListe liste;
        liste.AddTail(Pass(b, 100, 94, 20, 0.5));
        TrimmeDurchgaenge(liste, CFloatVect(100, 20.5), CFloatVect(0, 0), 0, minStich);
        EXPECT_EQ(liste.GetHead()->m_Punkte.GetSize(), 13);
        liste.DeleteAll();
    }
    {
        // Every scanned point within t: all but the last go.
        CDurchgangListe liste;
        liste.AddTail(Pass(b, 101.5, 100, 20, 0.5));
        TrimmeDurchgaenge(liste, CFloatVect(101, 21), CFloatVect(0, 0), 0, minStich);
        ASSERT_EQ(liste.GetHead()->m_Punkte.GetSize(), 1);
        EXPECT_EQ(liste.GetHead()->P(0), CFloatVect(100, 20));
        liste.DeleteAll();
    }
    for (uint8_t amStart : {uint8_t(0), uint8_t(1)}) {
        // The last pass is trimmed against the start point only on request:
        // its last point moves onto t from it.
        CDurchgangListe liste;
        liste.AddTail(Pass(b, 100, 50, 20, 2));
        TrimmeDurchgaenge(liste, CFloatVect(0, 0), CFloatVect(48, 20), amStart, minStich);
        const CDurchgang& d = *liste.GetHead();
        EXPECT_EQ(d.m_Punkte.GetSize(), amStart != 0 ? 25 : 26);
        EXPECT_NEAR(d.P(d.m_Punkte.GetUpperBound()).x, amStart != 0 ? 50.5 : 50.0, 1e-4);
        liste.DeleteAll();
    }
    {
        // A single point slides along its row: the first of ten steps of
        // 0.95 of the row that clears the last stitch.
        CDurchgangListe liste;
        CDurchgang* d = Pass(b, 100, 100, 20, 1);
        d->m_Punkte.ElementAt(0).m_Ende2 = CFloatVect(100, 100);
        liste.AddTail(d);
        TrimmeDurchgaenge(liste, CFloatVect(100, 21), CFloatVect(0, 0), 0, minStich);
        EXPECT_NEAR(d->P(0).x, 100.0, 1e-4);
        EXPECT_NEAR(d->P(0).y, 27.5, 1e-4);
        liste.DeleteAll();
    }
}

// ---- Path preparation ----

TEST(BereiteAnfahrwegVor, DiagonalsGetPairEdgeRunsAndCornerRecordsGo) {
    LaufBand band({100});
    CSubBlockOutl* b0 = band.bloecke[0];
    CSubBlockOutl* b1 = band.bloecke[1];
    struct Fall {
        const char* name;
        std::vector<CAnfahrPunkt> weg;
        std::vector<CAnfahrPunkt> erwartet;
    };
    for (const Fall& c : {
             Fall{"along one cross edge",
                  {CAnfahrPunkt(b0, 1, 2, 3, 0)},
                  {CAnfahrPunkt(b0, 1, 1, 3, 1)}},
             Fall{"first diagonal: pair-edge run in front",
                  {CAnfahrPunkt(b0, 1, 2, 2, 0)},
                  {CAnfahrPunkt(b0, 1, 2, 0, 2), CAnfahrPunkt(b0, 0, 3, 2, 3)}},
             Fall{"later diagonal from an even edge: run behind",
                  {CAnfahrPunkt(b0, 1, 2, 3, 0), CAnfahrPunkt(b1, 1, 2, 2, 0)},
                  {CAnfahrPunkt(b0, 1, 1, 3, 1), CAnfahrPunkt(b1, 1, 1, 3, 1),
                   CAnfahrPunkt(b1, 3, 0, 2, 0)}},
             Fall{"corner record with two even edges goes",
                  {CAnfahrPunkt(b0, 1, 2, 3, 0), CAnfahrPunkt(b1, 1, 2, 1, 2)},
                  {CAnfahrPunkt(b0, 1, 1, 3, 1)}},
             Fall{"corner record with an odd edge runs along its cross edge",
                  {CAnfahrPunkt(b1, 1, 2, 1, 1)},
                  {CAnfahrPunkt(b1, 1, 1, 1, 1)}},
         }) {
        CAnfahrPunktArray weg;
        for (const CAnfahrPunkt& r : c.weg) {
            weg.Add(r);
        }
        band.p.BereiteAnfahrwegVor(&weg, &band.p.m_SubBlocks);
        ASSERT_EQ(weg.GetSize(), INT_PTR(c.erwartet.size())) << c.name;
        for (size_t i = 0; i < c.erwartet.size(); ++i) {
            EXPECT_TRUE(Gleich(weg.GetAt(INT_PTR(i)), c.erwartet[i])) << c.name << " " << i;
        }
    }
}

TEST(BereiteAnfahrwegVor, CornerRecordsMeetingAtAJunctionRunToTheFarCornerOfTheirCrossEdge) {
    // Two corner records, b0 at corner 3 and b1 at corner 1, where the
    // straight parts of a junction begin: both become runs along cross
    // edge 1 to its other corner. Without the junction each keeps its
    // corner and runs along its cross edge.
    for (bool knoten : {true, false}) {
        LaufBand band({100});
        CSubBlockOutl* b0 = band.bloecke[0];
        CSubBlockOutl* b1 = band.bloecke[1];
        if (knoten) {
            LegeKnoten(band.p.m_SubBlocks, b0, 3, b1, 1, false);
        }
        CAnfahrPunktArray weg;
        weg.Add(CAnfahrPunkt(b0, 3, 0, 3, 1));
        weg.Add(CAnfahrPunkt(b1, 1, 2, 1, 1));
        band.p.BereiteAnfahrwegVor(&weg, &band.p.m_SubBlocks);
        ASSERT_EQ(weg.GetSize(), 2) << knoten;
        EXPECT_TRUE(Gleich(weg.GetAt(0),
                           knoten ? CAnfahrPunkt(b0, 3, 1, 1, 1) : CAnfahrPunkt(b0, 3, 1, 3, 1)))
            << knoten;
        EXPECT_TRUE(Gleich(weg.GetAt(1),
                           knoten ? CAnfahrPunkt(b1, 3, 1, 1, 1) : CAnfahrPunkt(b1, 1, 1, 1, 1)))
            << knoten;
    }
}

// ---- Joining ----

TEST(VerbindeDurchgaenge, ContinuingPassesMeetAndTheRunCloses) {
    LaufBand band({100});
    CSubBlockOutl* b0 = band.bloecke[0];
    CSubBlockOutl* b1 = band.bloecke[1];
    {
        CDurchgangListe liste;
        liste.AddTail(Pass(b0, 140, 104, 20, 4));
        liste.AddTail(Pass(b1, 96, 60, 24, 4));
        band.p.VerbindeDurchgaenge(liste, band.p.m_SubBlocks, false);
        const CDurchgang& P = *liste.GetHead();
        const CDurchgang& C = *liste.GetTail();
        EXPECT_EQ(P.P(P.m_Punkte.GetUpperBound()), CFloatVect(100, 22));
        EXPECT_EQ(C.P(0), CFloatVect(100, 22));
        EXPECT_EQ(C.P(C.m_Punkte.GetUpperBound()), CFloatVect(60, 24));
        liste.DeleteAll();
    }
    for (bool vorbereitung : {false, true}) {
        // The last pass ends where the first begins, across their pair edge.
        CDurchgangListe liste;
        liste.AddTail(Pass(b1, 96, 60, 24, 4));
        liste.AddTail(Pass(b0, 140, 104, 20, 4));
        band.p.VerbindeDurchgaenge(liste, band.p.m_SubBlocks, vorbereitung);
        const CDurchgang& L = *liste.GetTail();
        EXPECT_EQ(L.P(L.m_Punkte.GetUpperBound()), vorbereitung ? CFloatVect(104, 20) : CFloatVect(96, 24))
            << vorbereitung;
        liste.DeleteAll();
    }
}

TEST(PasseDurchgangAn, TurnIntoTheLaneBesideCutsAtRunAbstOrAtHalfAShortStretch) {
    // C starts at b0's corner 1 (pair edge at x = 150) and runs along the
    // bottom; P ends in the lane beside it across that cross edge. The
    // start is cut RunAbst (8) from the pair edge, or at half the stretch
    // when that is shorter than 2 x RunAbst.
    struct Fall {
        const char* name;
        double breite;  // b0's width along the stretch
        bool nebenan;   // P ends beside C's start
        double ersterX;
    };
    const std::vector<Fall> faelle = {Fall{"wide stretch: RunAbst", 40, true, 142.0},
                                      Fall{"stretch of 12: cut at its half", 12, true, 144.0},
                                      Fall{"no lane beside: nothing cut", 12, false, 149.0}};
    // At the end (amEnde) C ends at b0's corner 3, where the next pass N
    // starts in the lane beside it; the cut mirrors the one at the start.
    for (bool amEnde : {false, true}) {
        for (const Fall& c : faelle) {
            LaufBand band({150 - c.breite, 100});
            CSubBlockOutl* b0 = band.bloecke[0];
            CSubBlockOutl* b2 = band.bloecke[2];
            if (c.nebenan) {
                VerbindeQuer(b0, amEnde ? 3 : 1, b2, amEnde ? 1 : 3);
            }
            CDurchgang* anderer = Pass(b2, 96, 60, 80, 4);
            if (!amEnde) {
                anderer->m_EndEcke = 3;
            }
            CDurchgang* C = Pass(b0, 149, 151 - c.breite, 20, 1);
            band.p.PasseDurchgangAn(*C, amEnde ? nullptr : anderer, amEnde ? anderer : nullptr,
                                    band.p.m_SubBlocks);
            const double ende = 151 - c.breite;
            EXPECT_NEAR(C->P(0).x, amEnde ? 149.0 : c.ersterX, 1e-4) << c.name << " " << amEnde;
            EXPECT_NEAR(C->P(C->m_Punkte.GetUpperBound()).x,
                        amEnde ? 300 - c.breite - c.ersterX : ende, 1e-4)
                << c.name << " " << amEnde;
            delete anderer;
            delete C;
        }
    }
}

TEST(PasseDurchgangAn, StartExtensionStopsAtAFilledSubBlock) {
    // C starts at b2's corner 1 (x = 124); the sub-block before it, b1
    // (130 to 124), lies beside the end of P across its bottom edge, and the
    // stretch along that edge runs on through b0 (150 to 130). The
    // extension takes b1's course and then b0's, up to RunAbst beyond the
    // pair edge; with b0 filled it stops after b1, though the stretch ends
    // in b0.
    for (bool gefuellt : {false, true}) {
        LaufBand band({130, 124, 100});
        CSubBlockOutl* b0 = band.bloecke[0];
        CSubBlockOutl* b1 = band.bloecke[1];
        CSubBlockOutl* b2 = band.bloecke[2];
        CSubBlockOutl* b3 = band.bloecke[3];
        VerbindeQuer(b1, 3, b3, 1);
        VerbindeQuer(b0, 1, b3, 3);
        if (gefuellt) {
            b0->m_Flags |= CSubBlockOutl::Gefuellt;
        }
        CDurchgang* P = Pass(b3, 96, 60, 80, 4);
        P->m_EndEcke = 1;
        CDurchgang* C = Pass(b2, 122, 102, 20, 2);
        const INT_PTR vorher = C->m_Punkte.GetSize();
        band.p.PasseDurchgangAn(*C, P, nullptr, band.p.m_SubBlocks);
        ASSERT_GT(C->m_Punkte.GetSize(), vorher) << gefuellt;
        const INT_PTR neu = C->m_Punkte.GetSize() - vorher;
        for (INT_PTR i = 0; i < neu; ++i) {
            const CDurchgangPunkt& q = C->m_Punkte.GetAt(i);
            EXPECT_TRUE(q.m_pBlock == b1 || (!gefuellt && q.m_pBlock == b0))
                << gefuellt << " " << i;
            EXPECT_NEAR(q.m_Punkt.y, 8.0, 0.5) << "on the bottom course";
            if (i > 0) {
                // Both courses end at their shared pair edge.
                EXPECT_LE(q.m_Punkt.x, C->m_Punkte.GetAt(i - 1).m_Punkt.x) << "towards C";
            }
        }
        if (!gefuellt) {
            EXPECT_EQ(C->m_Punkte.GetAt(0).m_pBlock, b0);
            EXPECT_NEAR(C->P(0).x, 132.0, 0.5) << "RunAbst beyond the pair edge";
        } else {
            EXPECT_LE(C->P(0).x, 130.0 + 1e-9);
        }
        EXPECT_EQ(C->P(neu), CFloatVect(122, 20)) << "C's own points follow";
        delete P;
        delete C;
    }
}

TEST(VerbindeDurchgaenge, CrossingEndsAtAJunctionGroupAreExchangedOnlyWithTwoArrivingPasses) {
    // Group 0 is b0's pair edge 0 and b1's pair edge 2. A arrives at b0's
    // corner 3 and A2 at corner 2; Bx leaves from b1's corner 0 and By from
    // corner 1, so A goes on into By and A2 into Bx: their ends are
    // exchanged. With A2 missing nothing moves.
    for (bool mitA2 : {true, false}) {
        LaufBand band({100});
        CSubBlockOutl* b0 = band.bloecke[0];
        CSubBlockOutl* b1 = band.bloecke[1];
        b0->m_ULVerlauf.m_Stempel0 = 0;
        b1->m_ULVerlauf.m_Stempel2 = 0;
        const auto oben = [](CDurchgang* d) {
            d->m_StartEcke = 0;
            d->m_EndEcke = 2;
            d->m_Querkante = 3;
            return d;
        };
        CDurchgang* A = Pass(b0, 140, 104, 20, 4);
        CDurchgang* A2 = oben(Pass(b0, 140, 104, 80, 4));
        CDurchgang* Bx = oben(Pass(b1, 96, 60, 80, 4));
        CDurchgang* By = Pass(b1, 96, 60, 20, 4);
        CDurchgangListe liste;
        liste.AddTail(A);
        liste.AddTail(Bx);
        if (mitA2) {
            liste.AddTail(A2);
        }
        liste.AddTail(By);
        band.p.VerbindeDurchgaenge(liste, band.p.m_SubBlocks, false);
        const auto letzter = [](const CDurchgang* d) { return d->P(d->m_Punkte.GetUpperBound()); };
        EXPECT_EQ(letzter(A), mitA2 ? CFloatVect(96, 20) : CFloatVect(104, 20)) << mitA2;
        EXPECT_EQ(By->P(0), mitA2 ? CFloatVect(104, 20) : CFloatVect(96, 20)) << mitA2;
        EXPECT_EQ(Bx->P(0), mitA2 ? CFloatVect(104, 80) : CFloatVect(96, 80)) << mitA2;
        if (mitA2) {
            EXPECT_EQ(letzter(A2), CFloatVect(96, 80));
        } else {
            delete A2;
        }
        EXPECT_EQ(letzter(Bx), CFloatVect(60, 80)) << mitA2;
        EXPECT_EQ(letzter(By), CFloatVect(60, 20)) << mitA2;
        liste.DeleteAll();
    }
}

TEST(VerbindeDurchgaenge, JunctionTrimmingByThePassCounterAndNeverCountedInPreparation) {
    // P ends at b1's corner 3, beside C's start at b0's corner 1 across
    // their cross edges, where a junction's straight parts begin. C's first
    // points in b0 go while the counter of that edge is above 1 (always in
    // preparation); the counter drops by one per pass, not in preparation.
    struct Fall {
        const char* name;
        int16_t zaehler;
        bool vorbereitung;
        INT_PTR punkte;
        int16_t zaehlerDanach;
    };
    for (const Fall& c :
         {Fall{"counter 2", 2, false, 1, 1}, Fall{"counter 1", 1, false, 10, 0},
          Fall{"counter 0", 0, false, 10, 0}, Fall{"preparation, counter 1", 1, true, 1, 1},
          Fall{"preparation, counter 0", 0, true, 1, 0}}) {
        LaufBand band({100});
        CSubBlockOutl* b0 = band.bloecke[0];
        CSubBlockOutl* b1 = band.bloecke[1];
        VerbindeQuer(b0, 1, b1, 3);
        LegeKnoten(band.p.m_SubBlocks, b1, 1, b0, 3, false);
        b0->m_ULVerlauf.m_Zaehler1 = c.zaehler;
        CDurchgang* P = Pass(b1, 96, 60, 80, 4);
        P->m_EndEcke = 3;
        CDurchgang* C = Pass(b0, 140, 104, 20, 4);
        CDurchgangListe liste;
        liste.AddTail(P);
        liste.AddTail(C);
        band.p.VerbindeDurchgaenge(liste, band.p.m_SubBlocks, c.vorbereitung);
        EXPECT_EQ(C->m_Punkte.GetSize(), c.punkte) << c.name;
        EXPECT_EQ(b0->m_ULVerlauf.GetZaehlerAnEcke(1), c.zaehlerDanach) << c.name;
        if (c.punkte == 1) {
            EXPECT_EQ(C->P(0), c.vorbereitung ? CFloatVect(104, 20) : CFloatVect(96, 80))
                << c.name << ": the last point stays (closing the run moves it onto P's first)";
        }
        liste.DeleteAll();
    }
}

// ---- The whole run ----

TEST(LaufeAnfahrweg, RunAlongABandStaysInsideAndRepeats) {
    std::vector<CSFloatVect> laeufe[2];
    for (auto& lauf : laeufe) {
        LaufBand band({120, 90, 70});
        CSubBlockOutl* const* b = band.bloecke.data();
        band.p.AddStich(CSFloatVect(CFloatVect(150, 0), 0), 0, false);
        CAnfahrPunktArray weg;
        weg.Add(CAnfahrPunkt(b[0], 0, 2, 1, 2));
        for (int i = 0; i < 4; ++i) {
            weg.Add(CAnfahrPunkt(b[i], 1, 2, 3, 0));
        }
        weg.Add(CAnfahrPunkt(b[3], 3, 0, 2, 0));
        band.p.LaufeAnfahrweg(weg, &band.p.m_SubBlocks, false, CFloatVect(50, 100), 0, 0, nullptr);
        const CSFloatVectArray& s = band.p.m_Stiche;
        ASSERT_GT(s.GetSize(), 4);
        for (int i = 0; i < s.GetSize(); ++i) {
            const CFloatVect q = s.GetAt(i);
            EXPECT_TRUE(q.x >= 50 - 0.01 && q.x <= 150 + 0.01 && q.y >= -0.01 && q.y <= 100.01)
                << q.x << "," << q.y;
            // Index points lie at most 1.1 x RunMax apart; a connecting run
            // may end in a stitch of up to RunMax + RunMin, where the running
            // placement joins a rest below RunMin to the last stitch.
            if (i > 0) {
                EXPECT_LE((q - CFloatVect(s.GetAt(i - 1))).GetLength(), 40 + 10 + 1e-3) << i;
            }
            lauf.push_back(s.GetAt(i));
        }
        // The run follows the bottom course, RunAbst above the contour.
        int aufKurs = 0;
        for (int i = 0; i < s.GetSize(); ++i) {
            aufKurs += std::abs(CFloatVect(s.GetAt(i)).y - 8.0) < 0.5 ? 1 : 0;
        }
        EXPECT_GE(aufKurs, 3);
    }
    ASSERT_EQ(laeufe[0].size(), laeufe[1].size());
    for (size_t i = 0; i < laeufe[0].size(); ++i) {
        EXPECT_EQ(CFloatVect(laeufe[0][i]), CFloatVect(laeufe[1][i]));
    }
}

TEST(LaufeAnfahrweg, RoutesOnTheSixteenHoleShapeStayInsideAndRepeat) {
    // Routes between corners picked by a fixed sequence, each run twice
    // from the same last stitch: every stitch and the line between
    // consecutive stitches stay inside the area, and both runs agree.
    cxtest::ULForm f(cxshapes::GrosseForm(), cxtest::kMaxZeilen);
    f.p.m_ULKonturAnzahl = 1;
    CSubBlockListOutl& l = f.p.m_SubBlocks;
    const std::vector<CSubBlockOutl*> bloecke = cxtest::Bloecke(l);
    const std::vector<cxshapes::Loch> loecher = cxshapes::GrosseLoecher();
    cxtest::Folge folge(11);
    int laeufe = 0;
    for (int versuch = 0; versuch < 200 && laeufe < 8; ++versuch) {
        cxtest::Route r;
        if (!folge.Weg(f.p, bloecke, r) || r.weg.GetSize() < 3) {
            continue;
        }
        std::vector<CFloatVect> stiche[2];
        for (auto& lauf : stiche) {
            CAnfahrPunktArray kopie;
            kopie.Copy(r.weg);
            f.p.m_Stiche.RemoveAll();
            f.p.AddStich(CSFloatVect(r.a->GetEckPunkt(r.ecke), 0), 0, false);
            f.p.LaufeAnfahrweg(kopie, &l, true, r.b->GetEckPunkt(r.zielEcke), 0, 0, nullptr);
            const CSFloatVectArray& s = f.p.m_Stiche;
            for (int i = 0; i < s.GetSize(); ++i) {
                const CFloatVect q = s.GetAt(i);
                const CFloatVect vorher = s.GetAt(std::max(i - 1, 0));
                const int n = 1 + int((q - vorher).GetLength());
                for (int k = 0; k <= n; ++k) {
                    const CFloatVect r = vorher + (q - vorher) * (double(k) / n);
                    ASSERT_TRUE(cxshapes::ImGebiet(r, 3000, 3000, loecher, 0.5))
                        << "route " << laeufe << " stitch " << i << " at " << r.x << "," << r.y;
                }
                lauf.push_back(q);
            }
        }
        EXPECT_GE(stiche[0].size(), 20u) << "route " << laeufe;
        EXPECT_EQ(stiche[0], stiche[1]) << "route " << laeufe;
        ++laeufe;
    }
    EXPECT_EQ(laeufe, 8);
}

TEST(StickeDurchgaenge, InnerPassesKeepTheirTransitionsAndLeadIns) {
    // A's transition (a turn) and B's lead-in lie between the two passes:
    // both are stitched, in order, and no stitch is longer than the gap of
    // 1.1 x RunMax at which a connecting run is inserted. (They were once
    // dropped for every pass but the first and last, leaving a 60 stitch.)
    LaufBand band({100});
    CSubBlockOutl* b0 = band.bloecke[0];
    CSubBlockOutl* b1 = band.bloecke[1];
    CDurchgang* A = Pass(b0, 140, 104, 20, 4);
    A->m_Uebergang.Add(CSFloatVect(CFloatVect(100, 45), 0));
    CDurchgang* B = Pass(b1, 96, 60, 80, 4);
    B->m_StartEcke = 0;
    B->m_EndEcke = 2;
    B->m_StartKante = 2;
    B->m_EndKante = 0;
    B->m_Querkante = 3;
    B->m_Anlauf.Add(CSFloatVect(CFloatVect(98, 60), 0));
    CDurchgangListe liste;
    liste.AddTail(A);
    liste.AddTail(B);
    band.p.AddStich(CSFloatVect(CFloatVect(148, 20), 0), 0, false);
    band.p.StickeDurchgaenge(liste, &band.p.m_SubBlocks, CFloatVect(50, 80), 1, 0, nullptr);
    const CSFloatVectArray& st = band.p.m_Stiche;
    int wende = -1;
    int anlauf = -1;
    for (int i = 0; i < st.GetSize(); ++i) {
        const CFloatVect q = st.GetAt(i);
        if (q == CFloatVect(100, 45)) {
            wende = i;
        }
        if (q == CFloatVect(98, 60)) {
            anlauf = i;
        }
        if (i > 0) {
            EXPECT_LE((q - CFloatVect(st.GetAt(i - 1))).GetLength(), 1.1 * 40 + 1e-6) << i;
        }
    }
    EXPECT_GE(wende, 0);
    EXPECT_GT(anlauf, wende);
    liste.DeleteAll();
}

TEST(LaufeAnfahrweg, ARouteThroughEverySubBlockOfTheLargestGroupStaysInsideAndRepeats) {
    struct Form {
        const char* name;
        std::unique_ptr<CxOutlineStruct> (*record)();
        std::vector<cxshapes::Loch> (*loecher)();
        double w, h;
    };
    for (const Form& form :
         {Form{"three holes", cxshapes::KleineForm, cxshapes::KleineLoecher, 1500, 1000},
          Form{"sixteen holes", cxshapes::GrosseForm, cxshapes::GrosseLoecher, 3000, 3000}}) {
        // The routes from each sub-block of the shape's largest group to
        // the next (list order) joined into one path: the run's stitches and the
        // lines between them stay inside the area, none is longer than the gap
        // of 1.1 x RunMax at which the stitch output inserts a connecting run,
        // and two runs agree. (Inner passes once lost their lead-ins and turns
        // there, which left stitches of over 500 along a hole's edge.)
        cxtest::ULForm f(form.record(), cxtest::kMaxZeilen);
        f.p.m_ULKonturAnzahl = 1;
        CSubBlockListOutl& l = f.p.m_SubBlocks;
        std::map<int32_t, std::vector<CSubBlockOutl*>> gruppen;
        for (CSubBlockOutl* b : f.bloecke) {
            gruppen[b->GetGebiet()].push_back(b);
        }
        const std::vector<CSubBlockOutl*>* gruppe = nullptr;
        for (const auto& [g, bloecke] : gruppen) {
            if (gruppe == nullptr || bloecke.size() > gruppe->size()) {
                gruppe = &bloecke;
            }
        }
        ASSERT_NE(gruppe, nullptr);
        ASSERT_GE(gruppe->size(), 8u) << form.name;
        CAnfahrPunktArray weg;
        size_t erreicht = 1;
        for (size_t i = 0; i + 1 < gruppe->size(); ++i) {
            CAnfahrPunktArray teil;
            double laenge = 0.0;
            if (f.p.SucheWeg(l, (*gruppe)[i], 0, (*gruppe)[i + 1], 0, false, teil, laenge)) {
                weg.Append(teil);
                ++erreicht;
            }
        }
        EXPECT_GE(erreicht, gruppe->size() - 1);
        const std::vector<cxshapes::Loch> loecher = form.loecher();
        std::vector<CFloatVect> stiche[2];
        double laengster = 0.0;
        for (auto& lauf : stiche) {
            CAnfahrPunktArray kopie;
            kopie.Copy(weg);
            f.p.m_Stiche.RemoveAll();
            f.p.AddStich(CSFloatVect(gruppe->front()->GetEckPunkt(0), 0), 0, false);
            f.p.LaufeAnfahrweg(kopie, &l, true, gruppe->back()->GetEckPunkt(0), 0, 0, nullptr);
            const CSFloatVectArray& st = f.p.m_Stiche;
            for (int i = 0; i < st.GetSize(); ++i) {
                const CFloatVect q = st.GetAt(i);
                const CFloatVect vorher = st.GetAt(std::max(i - 1, 0));
                laengster = std::max(laengster, (q - vorher).GetLength());
                const int n = 1 + int((q - vorher).GetLength());
                for (int k = 0; k <= n; ++k) {
                    const CFloatVect r = vorher + (q - vorher) * (double(k) / n);
                    ASSERT_TRUE(cxshapes::ImGebiet(r, form.w, form.h, loecher, 0.5))
                        << form.name << " stitch " << i << " at " << r.x << "," << r.y;
                }
                lauf.push_back(q);
            }
        }
        EXPECT_LE(laengster, 1.1 * f.p.m_RunMax + 1e-6) << form.name;
        EXPECT_GE(stiche[0].size(), 100u) << form.name;
        EXPECT_EQ(stiche[0], stiche[1]) << form.name;
    }
}

TEST(LaufeZwischenPositionen, RunsAlongTheCoursesAndRestoresThem) {
    LaufBand band({100});
    CCurveElement* e = band.bloecke[0]->m_pKurve;
    const CSpline& K = *e->m_pFirstRail;
    // On the bottom (contour length 600 - x) from x = 140 to x = 60.
    std::vector<std::vector<CFloatVect>> vorher;
    for (CSubBlockOutl* b : band.bloecke) {
        for (int16_t s : {int16_t(1), int16_t(3)}) {
            std::vector<CFloatVect> v;
            for (INT_PTR i = 0; i < b->m_ULVerlauf.GetVerlauf(s).GetSize(); ++i) {
                v.push_back(b->m_ULVerlauf.GetVerlauf(s).GetAt(i).m_Punkt);
            }
            vorher.push_back(v);
        }
    }
    band.p.AddStich(CSFloatVect(CFloatVect(140, 0), 0), 0, false);
    band.p.LaufeZwischenPositionen(e, K.GetPos(460), K.GetPos(540), 0);
    const CSFloatVectArray& s = band.p.m_Stiche;
    ASSERT_GT(s.GetSize(), 1);
    // The run ends on the course beside B, RunAbst inside the contour.
    const CFloatVect ende = s.GetLast();
    EXPECT_LE((ende - CFloatVect(60, 0)).GetLength(), 8.0 + 1.0);
    EXPECT_GT(ende.x, 50.0);
    for (int i = 0; i < s.GetSize(); ++i) {
        const CFloatVect q = s.GetAt(i);
        EXPECT_TRUE(q.x >= 50 - 0.01 && q.x <= 150 + 0.01) << q.x;
    }
    size_t k = 0;
    for (CSubBlockOutl* b : band.bloecke) {
        for (int16_t sk : {int16_t(1), int16_t(3)}) {
            const CULVerlaufPunktArray& v = b->m_ULVerlauf.GetVerlauf(sk);
            ASSERT_EQ(size_t(v.GetSize()), vorher[k].size());
            for (INT_PTR i = 0; i < v.GetSize(); ++i) {
                EXPECT_EQ(v.GetAt(i).m_Punkt, vorher[k][size_t(i)]);
            }
            ++k;
        }
    }
    // An element without sub-blocks in the first list: nothing.
    CCxOutlineParameter leer;
    SetzeLaufWerte(leer);
    int32_t counter = 0;
    cxtest::AddRechteck(leer, 0, 0, 200, 100, {150, 50}, counter);
    CCurveElement* f = leer.m_LagenKurven.GetHead();
    leer.LaufeZwischenPositionen(f, f->m_pFirstRail->GetPos(460), f->m_pFirstRail->GetPos(540), 0);
    EXPECT_EQ(leer.m_Stiche.GetSize(), 0);
}

TEST(LaufeZwischenPositionen, OneSubBlockEitherWayNeverOnTheCoursePointsAtItsOpenPairEdges) {
    // One sub-block, both pair edges open (x = 150 and x = 50). Positions
    // 0.5 inside those edges on the bottom (contour length 600 - x): the run
    // goes along the bottom course in the direction asked, and no course
    // point within ULKonturAbstandEndlage (at least 2) of an open pair edge
    // is used.
    struct Fall {
        const char* name;
        double vonX, nachX;
    };
    for (const Fall& c : {Fall{"falling x", 149.5, 50.5}, Fall{"rising x", 50.5, 149.5}}) {
        LaufBand band({});
        CCurveElement* e = band.bloecke[0]->m_pKurve;
        const CSpline& K = *e->m_pFirstRail;
        band.p.AddStich(CSFloatVect(CFloatVect(100, 50), 0), 0, false);
        band.p.LaufeZwischenPositionen(e, K.GetPos(600 - c.vonX), K.GetPos(600 - c.nachX), 0);
        const CSFloatVectArray& st = band.p.m_Stiche;
        ASSERT_GT(st.GetSize(), 3) << c.name;
        for (int i = 1; i < st.GetSize(); ++i) {
            const CFloatVect q = st.GetAt(i);
            EXPECT_TRUE(q.x > 52.0 - 1e-6 && q.x < 148.0 + 1e-6)
                << c.name << " stitch " << i << " at " << q.x << "," << q.y;
        }
        const CFloatVect ende = st.GetLast();
        EXPECT_NEAR(ende.y, 8.0, 0.5) << c.name << ": on the bottom course";
        EXPECT_LT(std::abs(ende.x - c.nachX), 10.0) << c.name;
        // Along the course the stitches move towards the target.
        const double richtung = c.nachX < c.vonX ? -1.0 : 1.0;
        for (int i = 2; i < st.GetSize(); ++i) {
            if (std::abs(CFloatVect(st.GetAt(i)).y - 8.0) < 0.5 &&
                std::abs(CFloatVect(st.GetAt(i - 1)).y - 8.0) < 0.5) {
                EXPECT_GE(richtung * (st.GetAt(i).x - st.GetAt(i - 1).x), -1e-6)
                    << c.name << " " << i;
            }
        }
    }
}

// ---- Turns, lead-ins and lead-outs ----

TEST(BerechneWendungen, UTurnBesideAnUnbridgedPairEdgeTakesTheNeighboursLane) {
    LaufBand band({100});
    CSubBlockOutl* b0 = band.bloecke[0];
    CSubBlockOutl* b1 = band.bloecke[1];
    // Along the bottom to pair edge 0, back along the top; b1 lies across
    // that edge at both of its corners.
    const auto lege = [](CDurchgangListe& liste, CSubBlockOutl* a, CSubBlockOutl* b) {
        LegeUWende(liste, a, b, 104, 20, 80);
    };
    {
        CDurchgangListe liste;
        lege(liste, b0, b0);
        ASSERT_FALSE(b0->IsKanteGleichLang(0, true));
        band.p.BerechneWendungen(liste, band.p.m_SubBlocks);
        const CDurchgang& A = *liste.GetHead();
        const CDurchgang& B = *liste.GetTail();
        // The turn point is the first lane point of b1 (the middle between
        // its two courses) farther than 0.7 x 60 from both pass ends; the
        // legs beyond RunMax are connecting runs, the last one without B's
        // own first point.
        const CFloatVect PA = A.P(A.m_Punkte.GetUpperBound());
        const CFloatVect PB = B.P(0);
        int wende = 0;
        for (int i = 0; i < A.m_Uebergang.GetSize(); ++i) {
            const CFloatVect q = A.m_Uebergang.GetAt(i);
            EXPECT_TRUE(q.x >= 50 && q.x <= 150 && q.y >= 0 && q.y <= 100) << q.x << "," << q.y;
            EXPECT_NE(q, PB);
            EXPECT_NE(q, PA);
            if (std::abs(q.y - 50.0) < 1.0 && q.x > 50.0 && q.x < 74.7) {
                ++wende;
                EXPECT_GT((q - PA).GetLength(), 42.0);
                EXPECT_GT((q - PB).GetLength(), 42.0);
            }
        }
        EXPECT_EQ(wende, 1);
        EXPECT_EQ(A.m_Punkte.GetSize(), 10);
        liste.DeleteAll();
    }
    {
        // Different sub-blocks: no turn.
        CDurchgangListe liste;
        lege(liste, b0, b1);
        band.p.BerechneWendungen(liste, band.p.m_SubBlocks);
        EXPECT_EQ(liste.GetHead()->m_Uebergang.GetSize(), 0);
        liste.DeleteAll();
    }
}

TEST(BerechneAnUndAuslauf, NearFirstPassGetsTheDirectRunAndATurnPassItsCorners) {
    LaufBand band({100});
    CSubBlockOutl* b0 = band.bloecke[0];
    struct Fall {
        CFloatVect letzter;  // the last stitch before the run
        bool direkt;
    };
    for (const Fall& c : {Fall{CFloatVect(140, 35), true}, Fall{CFloatVect(140, 80), false}}) {
        const double hoehe = c.letzter.y;
        CCxOutlineParameter& p = band.p;
        p.m_Stiche.RemoveAll();
        p.AddStich(CSFloatVect(c.letzter, 0), 0, false);
        CDurchgangListe liste;
        CDurchgang* d = Pass(b0, 140, 104, 20, 4);
        d->m_Vorlauf = CAnfahrPunkt(b0, 0, 2, 1, 2);
        liste.AddTail(d);
        p.BerechneAnUndAuslauf(liste);
        ASSERT_GT(d->m_Anlauf.GetSize(), 0);
        // Within 15: straight down to the first point; farther, to the
        // middle of the pass's first row (within 1.1 x RunMax of the pass).
        EXPECT_EQ(CFloatVect(d->m_Anlauf.GetLast()), c.direkt ? d->P(0) : CFloatVect(140, 10)) << hoehe;
        for (int i = 0; i < d->m_Anlauf.GetSize(); ++i) {
            const CFloatVect q = d->m_Anlauf.GetAt(i);
            EXPECT_LE(q.y, hoehe + 1e-3);
            EXPECT_NE(q, c.letzter);  // the run leaves its start out
        }
        liste.DeleteAll();
    }
    {
        // 30 above the pass: the detour legs (40 and 10) are within
        // 1.1 x RunMax, so the detour point is the whole lead-in.
        CCxOutlineParameter& p = band.p;
        p.m_Stiche.RemoveAll();
        p.AddStich(CSFloatVect(CFloatVect(140, 50), 0), 0, false);
        CDurchgangListe liste;
        CDurchgang* d = Pass(b0, 140, 104, 20, 4);
        d->m_Vorlauf = CAnfahrPunkt(b0, 0, 2, 1, 2);
        liste.AddTail(d);
        p.BerechneAnUndAuslauf(liste);
        ASSERT_EQ(d->m_Anlauf.GetSize(), 1);
        EXPECT_EQ(CFloatVect(d->m_Anlauf.GetAt(0)), CFloatVect(140, 10));
        liste.DeleteAll();
    }
    // A turn pass runs from its start corner to its end corner.
    CDurchgangListe liste;
    auto* w = new CDurchgang;
    w->m_bWendung = 1;
    w->m_pStartBlock = b0;
    w->m_pEndBlock = b0;
    w->m_StartEcke = 2;
    w->m_EndEcke = 3;
    liste.AddTail(w);
    band.p.BerechneAnUndAuslauf(liste);
    ASSERT_GT(w->m_Anlauf.GetSize(), 0);
    EXPECT_EQ(CFloatVect(w->m_Anlauf.GetLast()), b0->GetEckPunkt(3));
    liste.DeleteAll();
}

TEST(BerechneKnotenWendungen, TurnPulledTowardsTheJunctionCornerUnlessItLiesOffTheWay) {
    // A junction between b0 (side a, corner 3 at Z = (120, 0)) and b1 (side
    // b, corner 1). The candidate is the middle of b1's far pair edge,
    // (50, 50); the turn point is the first of its ten 10 % steps from Z
    // that clears Z by 2 x RunAbst (16) and both pass ends by the minimal
    // stitch length.
    LaufBand band({120});
    CSubBlockOutl* b0 = band.bloecke[0];
    CSubBlockOutl* b1 = band.bloecke[1];
    CSubBlockListOutl& l = band.p.m_SubBlocks;
    ASSERT_TRUE(l.m_Verzweigungen.IsEmpty());
    LegeKnoten(l, b0, 3, b1, 1, true);
    ASSERT_EQ(b0->GetEckPunkt(3), CFloatVect(120, 0));
    const auto paar = [&](CDurchgangListe& liste, double y) {
        CDurchgang* P = Pass(b0, 140, 124, y, 4);
        P->m_Elemente.Add(CAnfahrPunkt(b0, 3, 0, 1, 2));
        CDurchgang* C = Pass(b1, 116, 60, y, 4);
        C->m_Elemente.Add(CAnfahrPunkt(b1, 3, 0, 1, 2));
        liste.AddTail(P);
        liste.AddTail(C);
        return C;
    };
    {
        CDurchgangListe liste;
        CDurchgang* C = paar(liste, 10);
        ASSERT_TRUE(SucheKnotenZwischen(*liste.GetHead(), *C, l, nullptr));
        band.p.BerechneKnotenWendungen(liste, l);
        ASSERT_EQ(C->m_Anlauf.GetSize(), 1);
        EXPECT_NEAR(C->m_Anlauf.GetAt(0).x, 106.0, 1e-9);
        EXPECT_NEAR(C->m_Anlauf.GetAt(0).y, 10.0, 1e-9);
        EXPECT_EQ(C->P(0), CFloatVect(116, 10)) << "the pass ends stay";
        liste.DeleteAll();
    }
    {
        // Z lies 20 from the line between the pass ends: no turn here, and
        // none for the later pair either, which would get one on its own.
        CDurchgangListe liste;
        CDurchgang* fern = paar(liste, 20);
        CDurchgang* spaeter = paar(liste, 10);
        band.p.BerechneKnotenWendungen(liste, l);
        EXPECT_EQ(fern->m_Anlauf.GetSize(), 0);
        EXPECT_EQ(spaeter->m_Anlauf.GetSize(), 0);
        EXPECT_EQ(fern->P(0), CFloatVect(116, 20));
        EXPECT_EQ(spaeter->P(0), CFloatVect(116, 10));
        liste.DeleteAll();
    }
}

namespace {

// S (x 50 to 150, y 0 to 100, upright chords) ends at its pair edge 0 on
// x = 50 against the side of Cm, the middle part (y 0 to 100) of a
// crosswise element (50 - breite <= x <= 50), so the pair edge is bridged.
struct Bruecke {
    explicit Bruecke(double breite) {
        SetzeLaufWerte(p);
        int32_t counter = 0;
        cxtest::AddRechteck(p, 50, 0, 100, 100, {149.5, 50}, counter);
        cxtest::AddQuerRechteck(p, 50 - breite, -50, breite, 200, {140, -40}, counter);
        CCurveElement* eS = p.m_LagenKurven.GetHead();
        CCurveElement* eC = p.m_LagenKurven.GetTail();
        S = cxtest::ErzeugeEinfach(p, eS);
        cxtest::ErzeugeEinfach(p, eC);
        Cm = p.m_SubBlocks.TeileAnKonturPos(eC, 150, false);  // y = 100 on the left side
        p.m_SubBlocks.TeileAnKonturPos(eC, 50, false);        // y = 0
        for (CSubBlockOutl* b : cxtest::Bloecke(p.m_SubBlocks)) {
            p.BerechneULVerlauf(b, &p.m_SubBlocks);
            b->m_ULVerlauf.m_bBerechnet = 1;
        }
    }
    CCxOutlineParameter p;
    CSubBlockOutl* S = nullptr;
    CSubBlockOutl* Cm = nullptr;
};

}  // namespace

TEST(BerechneWendungen, UTurnAtABridgedPairEdgeTurnsInTheMiddleOfTheLaneAcross) {
    // A runs along S's bottom to its pair edge on x = 50, B comes back along
    // the top. The crosswise element beyond bridges that edge: the turn
    // point lies on the ray from the middle of the two pass ends, centred
    // between the crosswise element's rails (x = 50 - breite and x = 50).
    struct Fall {
        const char* name;
        double breite;
        double y;  // A at y, B at 100 - y
        double wendeX;
        bool einzeln;  // both legs within RunMax: the turn point alone
    };
    for (const Fall& c :
         {Fall{"wide lane, short legs", 50, 30, 25, true}, Fall{"narrow lane", 20, 30, 40, true},
          Fall{"legs beyond RunMax: connecting runs", 50, 20, 25, false}}) {
        Bruecke br(c.breite);
        br.p.m_SubBlocks.VerbindeEcken();
        ASSERT_TRUE(br.S->IsKanteGleichLang(0, true)) << c.name;
        CDurchgangListe liste;
        LegeUWende(liste, br.S, br.S, 56, c.y, 100 - c.y);
        CDurchgang* A = liste.GetHead();
        CDurchgang* B = liste.GetTail();
        const INT_PTR punkteA = A->m_Punkte.GetSize();
        const INT_PTR punkteB = B->m_Punkte.GetSize();
        br.p.BerechneWendungen(liste, br.p.m_SubBlocks);
        const CSFloatVectArray& u = A->m_Uebergang;
        ASSERT_GT(u.GetSize(), 0) << c.name;
        bool wende = false;
        CFloatVect vorher = A->P(A->m_Punkte.GetUpperBound());
        for (int i = 0; i < u.GetSize(); ++i) {
            const CFloatVect q = u.GetAt(i);
            wende = wende || (std::abs(q.x - c.wendeX) < 0.5 && std::abs(q.y - 50.0) < 0.5);
            EXPECT_TRUE(q.x >= 50 - c.breite - 1e-6 && q.x <= 150 && q.y >= 0 && q.y <= 100)
                << c.name << " " << q.x << "," << q.y;
            EXPECT_LE((q - vorher).GetLength(), 40.0 + 10.0 + 1e-6) << c.name << " " << i;
            vorher = q;
        }
        EXPECT_TRUE(wende) << c.name;
        if (c.einzeln) {
            EXPECT_EQ(u.GetSize(), 1) << c.name;
        }
        EXPECT_LE((B->P(0) - vorher).GetLength(), 40.0 + 10.0 + 1e-6) << c.name;
        EXPECT_EQ(A->m_Punkte.GetSize(), punkteA) << c.name << ": no point of A near the turn";
        EXPECT_EQ(B->m_Punkte.GetSize(), punkteB) << c.name;
        liste.DeleteAll();
    }
}
