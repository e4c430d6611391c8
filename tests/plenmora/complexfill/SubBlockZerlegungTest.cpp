// The decomposition of the complex fill into sub-blocks: lookup and split at
// contour lengths, creation with start and end, neighbour links, areas,
// border walks and short approach paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

using cxtest::AddRechteck;
using cxtest::Bloecke;

// One sub-block per element, as the creation makes them before any split.
void ErzeugeEinfach(CCxOutlineParameter& p) {
    p.m_SubBlocks.Reset();
    for (POSITION pos = p.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        cxtest::ErzeugeEinfach(p, p.m_LagenKurven.GetNext(pos));
    }
}

// 200 x 100 with chords at x = 150, 100, 50: one sub-block with corners at
// lengths 250, 450 (first chord), 150, 550 (last chord).
struct Streifen {
    Streifen() {
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 200, 100, {150, 100, 50}, counter);
        e = p.m_LagenKurven.GetHead();
        ErzeugeEinfach(p);
        b = p.m_SubBlocks.GetHead();
    }
    CCxOutlineParameter p;
    CCurveElement* e = nullptr;
    CSubBlockOutl* b = nullptr;
};


// Every link is answered by the neighbour's slot at the shared corner and
// edge.
void ExpectGespiegelt(const CSubBlockListOutl& liste) {
    for (CSubBlockOutl* b : Bloecke(liste)) {
        for (int16_t c = 0; c < 4; ++c) {
            for (int16_t k : {GetGegenKantenPaar(c), GetQuerKante(c)}) {
                int16_t nc = -1;
                int16_t ne = -1;
                CSubBlockOutl* n = b->GetEckenData(c, k, nc, ne);
                if (n == nullptr) {
                    continue;
                }
                int16_t bc = -1;
                int16_t be = -1;
                EXPECT_EQ(n->GetEckenData(nc, ne, bc, be), b)
                    << "block " << b->m_Nummer << " corner " << c << " edge " << k;
                EXPECT_EQ(bc, c);
                EXPECT_EQ(be, k);
            }
        }
    }
}

// The sub-blocks of each element cover its chord intervals without gap.
void ExpectLueckenlos(const CCxOutlineParameter& p) {
    std::map<const CCurveElement*, std::vector<const CSubBlockOutl*>> proElement;
    for (CSubBlockOutl* b : Bloecke(p.m_SubBlocks)) {
        if (b->m_pKurve != nullptr) {
            proElement[b->m_pKurve].push_back(b);
        }
    }
    for (auto& [e, bloecke] : proElement) {
        std::sort(bloecke.begin(), bloecke.end(), [](auto* x, auto* y) {
            return x->m_ErsteKurve < y->m_ErsteKurve;
        });
        int erwartet = 0;
        for (const CSubBlockOutl* b : bloecke) {
            EXPECT_EQ(b->m_ErsteKurve, erwartet) << "element " << e->m_nNr;
            EXPECT_GE(b->m_LetzteKurve, b->m_ErsteKurve);
            const CCurveNode erste = e->m_Nodes.GetAt(b->m_ErsteKurve);
            const CCurveNode letzte = e->m_Nodes.GetAt(b->m_LetzteKurve + 1);
            EXPECT_DOUBLE_EQ(b->m_EckLaenge[0], erste.m_dBackward);
            EXPECT_DOUBLE_EQ(b->m_EckLaenge[1], erste.m_dForward);
            EXPECT_DOUBLE_EQ(b->m_EckLaenge[2], letzte.m_dBackward);
            EXPECT_DOUBLE_EQ(b->m_EckLaenge[3], letzte.m_dForward);
            erwartet = b->m_LetzteKurve + 1;
        }
        EXPECT_EQ(erwartet, e->m_Nodes.GetSize() - 1) << "element " << e->m_nNr;
    }
}

}  // namespace

// ---- Lookup ----

TEST(SubBlockZerlegung, FindKurvenPunktSidesAndCaps) {
    Streifen s;
    struct Case {
        double laenge;
        uint8_t seite;
        uint8_t aufKurve;
    };
    const Case cases[] = {
        {200.0, 1, 0},  // A side
        {150.0, 1, 0},  // corner 2
        {500.0, 0, 0},  // B side
        {300.0, 1, 1},  // across the first chord, nearer corner 0
        {400.0, 0, 1},  // nearer corner 1
        {10.0, 0, 1},   // across the last chord, nearer corner 3
        {100.0, 1, 1},  // nearer corner 2
    };
    for (const Case& c : cases) {
        uint8_t seite = 9;
        uint8_t auf = 9;
        EXPECT_EQ(s.p.m_SubBlocks.FindKurvenPunkt(s.e, c.laenge, &seite, &auf), s.b) << c.laenge;
        EXPECT_EQ(seite, c.seite) << c.laenge;
        EXPECT_EQ(auf, c.aufKurve) << c.laenge;
    }
    // The total length is the contour's start.
    uint8_t seite0 = 9;
    uint8_t seiteL = 9;
    uint8_t auf = 9;
    EXPECT_EQ(s.p.m_SubBlocks.FindKurvenPunkt(s.e, 600.0, &seiteL, &auf), s.b);
    EXPECT_EQ(s.p.m_SubBlocks.FindKurvenPunkt(s.e, 0.0, &seite0, nullptr), s.b);
    EXPECT_EQ(seiteL, seite0);
    EXPECT_EQ(auf, 1);

    CCurveElement fremd;
    EXPECT_EQ(s.p.m_SubBlocks.FindKurvenPunkt(&fremd, 200.0, &seite0, &auf), nullptr);
    EXPECT_EQ(seite0, 0);
    EXPECT_EQ(auf, 0);
}

// ---- Split ----

TEST(SubBlockZerlegung, SplitNearACornerOnlyMarksTheChord) {
    Streifen s;
    EXPECT_EQ(s.p.m_SubBlocks.TeileAnKonturPos(s.e, 248.5, true), nullptr);
    EXPECT_EQ(s.p.m_SubBlocks.GetCount(), 1);
    EXPECT_EQ(s.e->m_Nodes.GetSize(), 3);
    EXPECT_EQ(s.e->m_Nodes.GetAt(0).m_nSeitenWort, 1) << "A side marks 1";
    EXPECT_EQ(s.p.m_SubBlocks.TeileAnKonturPos(s.e, 548.5, true), nullptr);
    EXPECT_EQ(s.e->m_Nodes.GetAt(2).m_nSeitenWort, 2) << "B side marks 2";
    // Without a marker request the chord keeps its word.
    EXPECT_EQ(s.p.m_SubBlocks.TeileAnKonturPos(s.e, 151.0, false), nullptr);
    EXPECT_EQ(s.e->m_Nodes.GetAt(2).m_nSeitenWort, 2);
    // 0.5 from the sub-block's first chord, nearer it than the next.
    EXPECT_EQ(s.p.m_SubBlocks.TeileAnKonturPos(s.e, 249.5, false), nullptr);
    EXPECT_EQ(s.p.m_SubBlocks.GetCount(), 1);
}

TEST(SubBlockZerlegung, SplitAtAnInnerChordOrThroughANewOne) {
    struct Case {
        double laenge;
        int knoten;        // nodes afterwards
        int16_t ersteNeu;  // the new sub-block's first and last chord index
        int16_t letzteNeu;
    };
    const Case cases[] = {
        {200.05, 3, 1, 1},  // 0.05 from the inner chord: cut there
        {200.5, 4, 1, 2},   // 0.5 from it: a chord is inserted
        {499.95, 3, 1, 1},  // the same on the B side
    };
    for (const Case& c : cases) {
        Streifen s;
        CSubBlockOutl* neu = s.p.m_SubBlocks.TeileAnKonturPos(s.e, c.laenge, false);
        ASSERT_NE(neu, nullptr) << c.laenge;
        EXPECT_EQ(s.e->m_Nodes.GetSize(), c.knoten) << c.laenge;
        EXPECT_EQ(neu->m_ErsteKurve, c.ersteNeu);
        EXPECT_EQ(neu->m_LetzteKurve, c.letzteNeu);
        EXPECT_EQ(neu->m_Nummer, 1);
        EXPECT_EQ(s.b->m_LetzteKurve + 1, neu->m_ErsteKurve) << "they share the cut chord";
        EXPECT_DOUBLE_EQ(s.b->m_EckLaenge[2], neu->m_EckLaenge[0]);
        EXPECT_DOUBLE_EQ(s.b->m_EckLaenge[3], neu->m_EckLaenge[1]);
        EXPECT_EQ(s.b->GetNachbar(3, 0), neu);
        EXPECT_EQ(s.b->GetNachbar(2, 0), neu);
        EXPECT_EQ(neu->GetNachbar(1, 2), s.b);
        EXPECT_EQ(neu->GetNachbar(0, 2), s.b);
        ExpectGespiegelt(s.p.m_SubBlocks);
        ExpectLueckenlos(s.p);
    }
}

TEST(SubBlockZerlegung, SecondSplitShiftsTheChordsBeyondIt) {
    Streifen s;
    // Exit and entry records at corners 2 and 3 follow the split.
    auto* fremd = new CSubBlockOutl;  // owned by the list, on no element
    s.p.m_SubBlocks.AddTail(fremd);
    s.b->SetAusgang(3, 550.0, fremd, 0, 0.0);
    s.b->AddEinstieg(CSubBlockEinstieg{0, 250.0, fremd, 1, 0.0});
    s.b->AddEinstieg(CSubBlockEinstieg{2, 150.0, fremd, 1, 0.0});
    fremd->SetAusgang(0, 0.0, s.b, 2, 150.0);

    CSubBlockOutl* hinten = s.p.m_SubBlocks.TeileAnKonturPos(s.e, 175.0, false);
    ASSERT_NE(hinten, nullptr);
    EXPECT_EQ(hinten->m_Ausgang.m_pVerbunden, fremd);
    EXPECT_EQ(s.b->m_Ausgang.m_pVerbunden, nullptr);
    ASSERT_EQ(hinten->m_Einstiege.GetSize(), 1);
    EXPECT_EQ(hinten->m_Einstiege[0].m_Ecke, 2);
    EXPECT_EQ(s.b->m_Einstiege.GetSize(), 1);
    EXPECT_EQ(fremd->m_Ausgang.m_pVerbunden, hinten) << "links to corner 2 follow";

    CSubBlockOutl* mitte = s.p.m_SubBlocks.TeileAnKonturPos(s.e, 225.0, false);
    ASSERT_NE(mitte, nullptr);
    EXPECT_EQ(s.e->m_Nodes.GetSize(), 5);
    EXPECT_EQ(mitte->m_ErsteKurve, 1);
    EXPECT_EQ(hinten->m_ErsteKurve, 3) << "moved on past the inserted chord";
    EXPECT_EQ(hinten->m_LetzteKurve, 3);
    EXPECT_EQ(mitte->GetNachbar(3, 0), hinten);
    ExpectGespiegelt(s.p.m_SubBlocks);
    ExpectLueckenlos(s.p);
}

// ---- Creation ----

TEST(SubBlockZerlegung, CreationFailsWithoutSubBlocks) {
    CCxOutlineParameter leer;
    EXPECT_FALSE(leer.BereiteSubBlocksVor());

    // A contour with a single chord gives no sub-block.
    CCxOutlineParameter p;
    int32_t counter = 0;
    AddRechteck(p, 0, 0, 200, 100, {100}, counter);
    ASSERT_EQ(p.m_LagenKurven.GetCount(), 1);
    EXPECT_FALSE(p.ErzeugeSubBlocks());
    EXPECT_TRUE(p.m_SubBlocks.IsEmpty());
}

TEST(SubBlockZerlegung, ChordEndsNearAnotherElementSplitIt) {
    struct Case {
        double abstand;
        INT_PTR bloecke;
    };
    for (const Case& c : {Case{4.9, 4}, Case{5.0, 2}}) {
        CCxOutlineParameter p;
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 200, 100, {150, 50}, counter);
        AddRechteck(p, 0, 100 + c.abstand, 200, 100, {125, 75}, counter);
        p.m_EndPunkt = CFloatVect(200, 0);
        ASSERT_TRUE(p.ErzeugeSubBlocks()) << c.abstand;
        EXPECT_EQ(p.m_SubBlocks.GetCount(), c.bloecke) << c.abstand;
        ExpectLueckenlos(p);
    }
}

TEST(SubBlockZerlegung, StartAndEndEntries) {
    for (int32_t minStich : {49, 51}) {
        Streifen s;
        s.p.m_EndPunkt = CFloatVect(200, 0);  // length 400, 50 from corner 1
        s.p.SetMinStichlaenge(minStich);
        ASSERT_TRUE(s.p.BereiteSubBlocksVor());
        const CSubBlockListOutl& l = s.p.m_SubBlocks;
        ASSERT_NE(l.m_pStartBlock, nullptr);
        EXPECT_DOUBLE_EQ(l.m_StartPos, 0.0);
        EXPECT_EQ(l.m_StartEcke, 3) << "(0, 0) is nearest the last chord's B end";
        ASSERT_NE(l.m_pEndBlock, nullptr);
        EXPECT_NEAR(l.m_EndPos, 400.0, 1e-6);
        EXPECT_TRUE(l.m_pEndBlock->m_Flags & CSubBlockOutl::EndBlock);
        EXPECT_EQ(l.m_pEndBlock->GetStartEckeBits(), 1);
        EXPECT_EQ((l.m_pEndBlock->m_Flags & CSubBlockOutl::EndStelle) != 0, minStich == 49);
        EXPECT_EQ(s.p.IsEndeAufPaarKante(400.0, l.m_pEndBlock, 1), minStich == 49);
    }
    Streifen s;
    EXPECT_FALSE(s.p.IsEndeAufPaarKante(-1.0, s.b, 1));
    EXPECT_FALSE(s.p.IsEndeAufPaarKante(400.0, nullptr, 1));
    EXPECT_FALSE(s.p.IsEndeAufPaarKante(500.0, s.b, 1)) << "not on the pair edge's stretch";
}

// ---- Links ----

TEST(SubBlockZerlegung, CornersCloseTogetherAreLinked) {
    struct Case {
        double luecke;
        bool verbunden;
    };
    for (const Case& c : {Case{1.9, true}, Case{25.0, false}}) {
        CCxOutlineParameter p;
        int32_t counter = 0;
        const double h = c.luecke / 2.0;
        AddRechteck(p, 0, 0, 100, 100, {100 - h, 0.5}, counter);
        AddRechteck(p, 100, 0, 100, 100, {199.5, 100 + h}, counter);
        ErzeugeEinfach(p);
        p.m_SubBlocks.VerbindeEcken();
        CSubBlockOutl* a = p.m_SubBlocks.GetHead();
        CSubBlockOutl* b = p.m_SubBlocks.GetTail();
        EXPECT_EQ(a->GetNachbar(0, 2) == b, c.verbunden) << c.luecke;
        EXPECT_EQ(a->GetNachbar(1, 2) == b, c.verbunden) << c.luecke;
        EXPECT_EQ(a->GetNachbarUeberKante(2, nullptr) == b, c.verbunden);
        EXPECT_EQ(a->GetNachbar(0, 3), nullptr) << "the sides run apart";
        ExpectGespiegelt(p.m_SubBlocks);
    }
    // Just beyond the tolerance only pair edges can still meet.
    CCxOutlineParameter p;
    int32_t counter = 0;
    AddRechteck(p, 0, 0, 100, 100, {98.95, 0.5}, counter);
    AddRechteck(p, 100, 0, 100, 100, {199.5, 101.05}, counter);
    ErzeugeEinfach(p);
    p.m_SubBlocks.VerbindeEcken();
    for (CSubBlockOutl* b : Bloecke(p.m_SubBlocks)) {
        for (int16_t ecke = 0; ecke < 4; ++ecke) {
            EXPECT_EQ(b->GetNachbar(ecke, GetQuerKante(ecke)), nullptr);
            // The other element's contour stays 2.1 away: the pair edges
            // do not touch either.
            EXPECT_EQ(b->GetNachbar(ecke, GetGegenKantenPaar(ecke)), nullptr);
        }
    }
    ExpectGespiegelt(p.m_SubBlocks);
}

// Pair edges whose corners lie farther apart than the tolerance still link
// when they touch: b's contour runs past a's corner, b's corner lies within
// three row spacings, and the two edges turn the same way. That needs pieces
// meeting at an angle: a's upright pair edge 2 at x = 99.5 (corner 0 at the
// top), b's left side leaning left by the given angle through a's corner
// and b's pair edge 0 just inside it, b's corner 2 5 above a's corner 0 and
// 0.5 to the left. Upright, the two edges turn apart.
TEST(SubBlockZerlegung, PairEdgesMeetingAtAnAngleTouchBeyondTheTolerance) {
    constexpr double kPi = 3.14159265358979323846;
    for (const auto& [grad, verbunden] : {std::pair{10.0, true}, std::pair{0.0, false}}) {
        CCxOutlineParameter p;
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 100, 100, {99.5, 0.5}, counter);
        // b from its bottom right: along the bottom, up the leaning left
        // side, along the top at y = 105, down the right side; so the spot
        // beside a's corner lies near a's corner length (195 and 199.5 along
        // the two contours).
        const double w = grad * kPi / 180.0;
        const CFloatVect TL(98.6f, 105.0f);
        const CFloatVect BL = TL + CFloatVect(float(std::sin(w)), float(-std::cos(w))) * 100.0;
        const CFloatVect TR = TL + CFloatVect(100.0f, 0.0f);
        const CFloatVect BR = BL + CFloatVect(100.0f, 0.0f);
        CLagenKurve kurve;
        constexpr uint16_t kEcke = PointKind::Straight | PointKind::Corner;
        for (const CFloatVect& pt : {BR, BL, TL, TR, BR}) {
            kurve.m_Punkte.Add(CSFloatVect(pt.x, pt.y, kEcke));
        }
        for (double t : {0.996, 0.004}) {
            CLagenAbschnitt sehne;
            sehne.m_Start = CSplinePos(t, 2, 0);
            sehne.m_Ende = CSplinePos(1.0 - t, 0, 0);
            sehne.m_Dichte = 500;
            kurve.m_Abschnitte.Add(sehne);
        }
        p.AddLagenKurve(kurve, counter);
        ErzeugeEinfach(p);
        CSubBlockOutl* a = p.m_SubBlocks.GetHead();
        CSubBlockOutl* b = p.m_SubBlocks.GetTail();
        const double d = (a->GetEckPunkt(0) - b->GetEckPunkt(2)).GetLength();
        ASSERT_GT(d, GetCxToleranz()) << grad;
        ASSERT_LT(d, 7.5) << grad << ": three row spacings";
        p.m_SubBlocks.VerbindeEcken();
        EXPECT_EQ(a->GetNachbar(0, 2) == b, verbunden) << grad;
        EXPECT_EQ(b->GetNachbar(2, 0) == a, verbunden) << grad;
        ExpectGespiegelt(p.m_SubBlocks);
    }
}

TEST(SubBlockZerlegung, CrossEdgeLinkBesideAPairEdgeLinkNeedsAWideNeighbour) {
    // a continues into n across its pair edge 0 (a's corners 2, 3 at n's
    // corners 0, 1). A further link across the cross edges stays only when
    // it meets n on its other pair edge and n's cross edge there is at
    // least three tolerances (6.0) long.
    struct Fall {
        double breite;  // n's width along its cross edges
        int16_t eckeA;
        int16_t eckeN;
        bool bleibt;
    };
    for (const Fall& c : {Fall{5.9, 0, 2, false}, Fall{6.0, 0, 2, true}, Fall{20.0, 2, 0, false}}) {
        cxtest::Band band(100, {150, 50}, {100, 100 - c.breite});
        CSubBlockOutl* a = band.bloecke[0];
        CSubBlockOutl* n = band.bloecke[1];
        ASSERT_EQ(a->GetNachbar(2, 0), n);
        a->SetEckenData(c.eckeA, 3, n, c.eckeN, 3);
        n->SetEckenData(c.eckeN, 3, a, c.eckeA, 3);
        band.p.m_SubBlocks.LoescheDoppelteQuerLinks();
        EXPECT_EQ(a->GetNachbar(c.eckeA, 3) == n, c.bleibt) << c.breite;
        EXPECT_EQ(n->GetNachbar(c.eckeN, 3) == a, c.bleibt) << c.breite;
        EXPECT_EQ(a->GetNachbar(2, 0), n) << "the pair-edge link stays";
        ExpectGespiegelt(band.p.m_SubBlocks);
    }
}

TEST(SubBlockZerlegung, LinkRefusedForEdgeEndsOfOneKind) {
    Streifen s;
    CSubBlockOutl anderer;
    anderer.m_pKurve = s.e;
    // (0, 2) and (3, 0) both begin their edge.
    EXPECT_FALSE(CSubBlockListOutl::VerbindeEckenPaar(s.b, &anderer, 0, 1, 3, 2));
    EXPECT_EQ(s.b->GetNachbar(0, 2), nullptr);
    EXPECT_TRUE(CSubBlockListOutl::VerbindeEckenPaar(s.b, &anderer, 0, 1, 2, 3));
    EXPECT_EQ(s.b->GetNachbar(0, 2), &anderer);
    EXPECT_EQ(anderer.GetNachbar(2, 0), s.b);
    EXPECT_FALSE(CSubBlockListOutl::VerbindeEckenPaar(s.b, &anderer, 0, 3, 2, 3))
        << "no edge joins corners 0 and 3";
}

TEST(SubBlockZerlegung, PointedCornerRatio) {
    // A wedge: its first chord (pair edge 2) short against its last, its
    // cross edge 1 continuing straight into a neighbour that lies beyond it.
    for (double verhaeltnis : {10.0, 9.9}) {
        CSubBlockOutl keil;
        CSubBlockOutl nachbar;
        keil.m_EckPunkt[0] = CFloatVect(100, 10.0);
        keil.m_EckPunkt[1] = CFloatVect(100, 0);
        keil.m_EckPunkt[2] = CFloatVect(0, 10.0 * verhaeltnis);
        keil.m_EckPunkt[3] = CFloatVect(0, 0);
        nachbar.m_EckPunkt[1] = CFloatVect(300, 0);
        nachbar.m_EckPunkt[3] = CFloatVect(100, 0);
        nachbar.m_EckPunkt[0] = CFloatVect(300, -50);
        nachbar.m_EckPunkt[2] = CFloatVect(100, -50);
        CSubBlockListOutl liste;
        keil.SetEckenData(1, 1, &nachbar, 3, 1);
        nachbar.SetEckenData(3, 1, &keil, 1, 1);
        liste.MarkiereSpitze(&keil);
        EXPECT_EQ(keil.IsMarkiert(), verhaeltnis >= 10.0) << verhaeltnis;
        if (keil.IsMarkiert()) {
            EXPECT_EQ(keil.GetMarkierteEcke(), 1);
        }
        keil.SetEckenData(1, 1, nullptr, -1, -1);
        nachbar.SetEckenData(3, 1, nullptr, -1, -1);
    }
}

TEST(SubBlockZerlegung, MarkedWedgeSplitsTheNeighbourReachingPastIt) {
    // The wedge of PointedCornerRatio (ratio 10) above a 300 x 50 rectangle
    // whose top runs along the wedge's cross edge 1 and on past its wide
    // pair edge (x = 0): the rectangle's sub-block is cut at x = 0, and the
    // wedge's far corner there is linked with the new corner across the
    // cross edges. A rectangle that ends before x = 0 is not cut.
    struct Fall {
        double links;  // the rectangle's left side
        bool geteilt;
    };
    for (const Fall& c : {Fall{-200.0, true}, Fall{20.0, false}}) {
        CCxOutlineParameter p;
        int32_t counter = 0;
        AddRechteck(p, c.links, -50, 100.0 - c.links, 50, {99.5, c.links + 0.5}, counter);
        ErzeugeEinfach(p);
        CSubBlockListOutl& l = p.m_SubBlocks;
        CSubBlockOutl* nachbar = l.GetHead();
        ASSERT_EQ(nachbar->GetEckPunkt(0), CFloatVect(99.5, 0));
        auto* keil = new CSubBlockOutl;
        keil->m_Nummer = 1;
        keil->m_EckPunkt[0] = CFloatVect(100, 10.0);
        keil->m_EckPunkt[1] = CFloatVect(100, 0);
        keil->m_EckPunkt[2] = CFloatVect(0, 100.0);
        keil->m_EckPunkt[3] = CFloatVect(0, 0);
        l.AddTail(keil);
        keil->SetEckenData(1, 1, nachbar, 0, 3);
        nachbar->SetEckenData(0, 3, keil, 1, 1);
        // A sub-block beside the rectangle's far top corner, so that the
        // rectangle belongs to the straight chain from the wedge.
        auto* oben = new CSubBlockOutl;
        oben->m_Nummer = 2;
        const CFloatVect fern = nachbar->GetEckPunkt(2);
        oben->m_EckPunkt[0] = fern + CFloatVect(-20, 50);
        oben->m_EckPunkt[1] = fern + CFloatVect(-20, 0);
        oben->m_EckPunkt[2] = fern + CFloatVect(20, 50);
        oben->m_EckPunkt[3] = fern + CFloatVect(20, 0);
        l.AddTail(oben);
        nachbar->SetEckenData(2, 3, oben, 3, 1);
        oben->SetEckenData(3, 1, nachbar, 2, 3);
        l.MarkiereSpitzen();
        ASSERT_TRUE(keil->IsMarkiert());
        ASSERT_EQ(l.GetCount(), c.geteilt ? 4 : 3) << c.links;
        int16_t nc = -1;
        int16_t ne = -1;
        CSubBlockOutl* n = keil->GetEckenData(3, 1, nc, ne);
        if (!c.geteilt) {
            EXPECT_EQ(n, nullptr);
            continue;
        }
        ASSERT_EQ(n, nachbar) << "the part beside the wedge";
        EXPECT_EQ(nc, 2);
        EXPECT_EQ(ne, 3);
        EXPECT_NEAR((nachbar->GetEckPunkt(2) - CFloatVect(0, 0)).GetLength(), 0.0, 1e-3);
        EXPECT_NEAR((l.GetTail()->GetEckPunkt(0) - CFloatVect(0, 0)).GetLength(), 0.0, 1e-3)
            << "the new sub-block starts at the cut";
        ExpectGespiegelt(l);
    }
}

TEST(SubBlockZerlegung, JunctionBranchesByTheFarEdgeAngle) {
    constexpr double kPiGrad = 3.14159265358979323846 / 180.0;
    for (double winkel : {4.9, 5.0}) {
        CSubBlockListOutl liste;
        auto* a0 = new CSubBlockOutl;
        auto* a1 = new CSubBlockOutl;  // continues a0, its cross edge turned
        auto* b0 = new CSubBlockOutl;
        for (auto* x : {a0, a1, b0}) {
            liste.AddTail(x);
        }
        a0->m_EckPunkt[0] = CFloatVect(0, 100);
        a0->m_EckPunkt[1] = CFloatVect(0, 0);
        a0->m_EckPunkt[2] = CFloatVect(100, 100);
        a0->m_EckPunkt[3] = CFloatVect(100, 0);
        a1->m_EckPunkt[0] = CFloatVect(100, 100);
        a1->m_EckPunkt[1] = CFloatVect(100, 0);
        a1->m_EckPunkt[2] = CFloatVect(200, 100);
        a1->m_EckPunkt[3] = CFloatVect(200, -20);
        for (int16_t c : {int16_t(2), int16_t(3)}) {
            a0->SetEckenData(c, 0, a1, int16_t(c - 2), 2);
            a1->SetEckenData(int16_t(c - 2), 2, a0, c, 0);
        }
        // b0's far pair edge starts on the line of a1's far edge and turns
        // away from it by the angle.
        b0->m_EckPunkt[2] = CFloatVect(200, 150);
        b0->m_EckPunkt[3] = b0->m_EckPunkt[2] -
                            CFloatVect(100 * std::sin(winkel * kPiGrad), 100 * std::cos(winkel * kPiGrad));
        b0->m_EckPunkt[0] = CFloatVect(300, 250);
        b0->m_EckPunkt[1] = CFloatVect(300, 150);
        liste.ErzeugeVerzweigung(a0, 1, b0, 0);
        ASSERT_EQ(liste.m_Verzweigungen.GetCount(), 1);
        const CSubBlockVerzweigung* k = liste.m_Verzweigungen.GetHead();
        EXPECT_EQ(k->m_GeradeA.GetCount(), 1) << "a1's cross edge turns";
        EXPECT_EQ(k->m_ZweigA.GetCount(), winkel < 5.0 ? 2 : 1) << winkel;
        EXPECT_EQ(k->m_ZweigB.GetCount(), 1);
        EXPECT_EQ(k->m_EckeA, 1);
        EXPECT_EQ(k->m_EckeB, 0);
    }
}

// ---- Areas ----

TEST(SubBlockZerlegung, OneAreaHasNoConnections) {
    Streifen s;
    s.p.m_EndPunkt = CFloatVect(200, 0);
    ASSERT_TRUE(s.p.BereiteSubBlocksVor());
    EXPECT_EQ(s.p.m_SubBlocks.NummeriereGebiete(), 1);
    s.p.m_SubBlocks.VerbindeGebiete(s.p.m_LagenKurven);
    for (CSubBlockOutl* b : Bloecke(s.p.m_SubBlocks)) {
        EXPECT_EQ(b->GetGebiet(), 0);
        EXPECT_EQ(b->m_Einstiege.GetSize(), 0);
        EXPECT_EQ(b->m_Ausgang.m_pVerbunden, nullptr);
        EXPECT_FALSE(b->m_Flags & CSubBlockOutl::Besucht);
    }
}

TEST(SubBlockZerlegung, SeparateAreasAreJoinedFromTheEndArea) {
    struct Case {
        double x0;       // the second rectangle's left side
        double abstand;  // expected connection distance
    };
    for (const Case& c : {Case{100.0, 0.0}, Case{130.0, 30.0}}) {
        CCxOutlineParameter p;
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 100, 100, {80, 20}, counter);
        AddRechteck(p, c.x0, 0, 100, 100, {c.x0 + 80, c.x0 + 20}, counter);
        p.m_EndPunkt = CFloatVect(50, 0);
        ASSERT_TRUE(p.BereiteSubBlocksVor());
        CSubBlockListOutl& l = p.m_SubBlocks;
        EXPECT_EQ(l.NummeriereGebiete(), 2) << c.x0;
        CTypedObList<CGebietsVerbindung> verbindungen;
        l.SammleGebietsVerbindungen(p.m_LagenKurven, verbindungen);
        ASSERT_EQ(verbindungen.GetCount(), 1);
        EXPECT_NEAR(verbindungen.GetHead()->m_Abstand, c.abstand, 1e-6);
        while (!verbindungen.IsEmpty()) {
            delete verbindungen.RemoveTail();
        }
        l.VerbindeGebiete(p.m_LagenKurven);
        int einstiege = 0;
        for (CSubBlockOutl* b : Bloecke(l)) {
            for (INT_PTR i = 0; i < b->m_Einstiege.GetSize(); ++i) {
                ++einstiege;
                const CSubBlockEinstieg& e = b->m_Einstiege[i];
                ASSERT_NE(e.m_pVerbunden, nullptr);
                // The entry lies in the end area; the other side leads back.
                EXPECT_EQ(b->GetGebiet(), l.m_pEndBlock->GetGebiet());
                EXPECT_EQ(e.m_pVerbunden->m_Ausgang.m_pVerbunden, b);
                EXPECT_EQ(e.m_pVerbunden->m_Ausgang.m_VerbundenEcke, e.m_Ecke);
            }
        }
        EXPECT_EQ(einstiege, 1) << c.x0;
    }
}

TEST(SubBlockZerlegung, AnAreaWithoutASubBlockAtItsConnectionPointStaysWithoutCandidate) {
    // The second element carries an area number but no sub-block (one
    // chord): the connection between the two areas is found, but no
    // sub-block lies at its point there, so nothing is stored on either side.
    CCxOutlineParameter p;
    int32_t counter = 0;
    AddRechteck(p, 0, 0, 100, 100, {80, 20}, counter);
    AddRechteck(p, 130, 0, 100, 100, {180}, counter);
    p.m_EndPunkt = CFloatVect(50, 0);
    ASSERT_TRUE(p.BereiteSubBlocksVor());
    CSubBlockListOutl& l = p.m_SubBlocks;
    ASSERT_EQ(l.NummeriereGebiete(), 1);
    p.m_LagenKurven.GetTail()->SetGebiet(1);
    CTypedObList<CGebietsVerbindung> verbindungen;
    l.SammleGebietsVerbindungen(p.m_LagenKurven, verbindungen);
    EXPECT_EQ(verbindungen.GetCount(), 1);
    while (!verbindungen.IsEmpty()) {
        delete verbindungen.RemoveTail();
    }
    const INT_PTR anzahl = l.GetCount();
    l.VerbindeGebiete(p.m_LagenKurven);
    EXPECT_EQ(l.GetCount(), anzahl);
    for (CSubBlockOutl* b : Bloecke(l)) {
        EXPECT_EQ(b->m_Einstiege.GetSize(), 0) << b->m_Nummer;
        EXPECT_EQ(b->m_Ausgang.m_pVerbunden, nullptr) << b->m_Nummer;
    }
}

TEST(SubBlockZerlegung, ConnectionPointBesideABoundaryChordIsMovedOut) {
    // A diamond hangs below a 200 x 100 rectangle, its top vertex 10 below
    // the rectangle's bottom at x = 51. With the rectangle's chord at x = 50
    // a boundary line (kind 1), x = 51 lies in the blocked stretch beside it:
    // the connection point moves to the nearer allowed end, the chord's own
    // end at x = 50; with an ordinary chord it stays.
    for (int16_t art : {int16_t(1), int16_t(0)}) {
        CCxOutlineParameter p;
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 200, 100, {150, 50}, counter);
        CCurveElement* oben = p.m_LagenKurven.GetHead();
        oben->m_Nodes.ElementAt(1).m_nArt = art;
        CLagenKurve raute;
        for (const CFloatVect& q : {CFloatVect(41, -20), CFloatVect(51, -10), CFloatVect(61, -20),
                                    CFloatVect(51, -30), CFloatVect(41, -20)}) {
            raute.m_Punkte.Add(CSFloatVect(q.x, q.y, PointKind::Straight | PointKind::Corner));
        }
        for (double x : {56.0, 46.0}) {
            CLagenAbschnitt sehne;
            sehne.m_Start = cxshapes::PosAuf(raute.m_Punkte, x, -10 - std::abs(x - 51));
            sehne.m_Ende = cxshapes::PosAuf(raute.m_Punkte, x, -30 + std::abs(x - 51));
            sehne.m_Dichte = 400;
            raute.m_Abschnitte.Add(sehne);
        }
        p.AddLagenKurve(raute, counter);
        ASSERT_EQ(p.m_LagenKurven.GetCount(), 2);
        p.m_EndPunkt = CFloatVect(200, 100);
        ASSERT_TRUE(p.BereiteSubBlocksVor());
        CSubBlockListOutl& l = p.m_SubBlocks;
        ASSERT_EQ(l.NummeriereGebiete(), 2);
        CTypedObList<CGebietsVerbindung> verbindungen;
        l.SammleGebietsVerbindungen(p.m_LagenKurven, verbindungen);
        ASSERT_EQ(verbindungen.GetCount(), 1);
        const CGebietsVerbindung& v = *verbindungen.GetHead();
        EXPECT_NEAR(v.m_Abstand, 10.0, 1e-6);
        const double s = v.m_pElementA == oben ? v.m_LaengeA : v.m_LaengeB;
        const CFloatVect punkt = oben->m_pFirstRail->GetPoint(s, -1);
        EXPECT_NEAR(punkt.x, art == 1 ? 50.0 : 51.0, 1e-3) << art;
        EXPECT_NEAR(punkt.y, 0.0, 1e-3);
        while (!verbindungen.IsEmpty()) {
            delete verbindungen.RemoveTail();
        }
    }
}

TEST(SubBlockZerlegung, LinkedElementsFormOneArea) {
    for (double luecke : {1.9, 25.0}) {
        CCxOutlineParameter p;
        int32_t counter = 0;
        const double h = luecke / 2.0;
        AddRechteck(p, 0, 0, 100, 100, {100 - h, 0.5}, counter);
        AddRechteck(p, 100, 0, 100, 100, {199.5, 100 + h}, counter);
        AddRechteck(p, 300, 0, 100, 100, {380, 320}, counter);
        p.m_EndPunkt = CFloatVect(400, 0);
        ASSERT_TRUE(p.BereiteSubBlocksVor());
        EXPECT_EQ(p.m_SubBlocks.NummeriereGebiete(), luecke < 2.0 ? 2 : 3) << luecke;
        ExpectGespiegelt(p.m_SubBlocks);
    }
}

// ---- Border walks ----

TEST(SubBlockZerlegung, SingleSubBlockWalkTurnsThroughAllEdges) {
    Streifen s;
    EXPECT_TRUE(s.p.m_SubBlocks.UmlaufeBloecke(s.b, 0, 2, 1, 0, 0));
    EXPECT_EQ(s.b->m_Umlauf.m_Quer1Marke, 1);
    EXPECT_EQ(s.b->m_Umlauf.m_Quer3Marke, 1);
    EXPECT_EQ(s.b->m_Umlauf.m_bAbgeschlossen, 1);
    EXPECT_EQ(s.b->m_Stempel, 0);

    double laenge = 0.0;
    CAnfahrPunktArray weg;
    EXPECT_TRUE(s.p.m_SubBlocks.LaufeZuEcke(s.b, 0, 2, s.b, 0, 2, 0, &laenge, 3, &weg));
    EXPECT_NEAR(laenge, 400.0, 1e-3) << "all four edges walked";
    EXPECT_EQ(weg.GetSize(), 0) << "the walk never left the sub-block";
    ASSERT_EQ(s.b->m_Gruppen.GetSize(), 1);
    EXPECT_EQ(s.b->m_Gruppen[0], 3);
}

TEST(SubBlockZerlegung, WalkIntoAnEarlierStampFails) {
    Streifen s;
    CSubBlockOutl* hinten = s.p.m_SubBlocks.TeileAnKonturPos(s.e, 200.0, false);
    ASSERT_NE(hinten, nullptr);
    hinten->m_Stempel = 0;
    EXPECT_FALSE(s.p.m_SubBlocks.UmlaufeBloecke(s.b, 0, 2, 1, 5, 0));
    hinten->m_Stempel = 7;
    s.p.m_SubBlocks.SetzeFolgeZurueck();
    EXPECT_EQ(hinten->m_Stempel, -1);
    EXPECT_TRUE(s.p.m_SubBlocks.UmlaufeBloecke(s.b, 0, 2, 1, 5, 2));
    EXPECT_EQ(hinten->m_Stempel, 5);
    EXPECT_EQ(hinten->m_FolgeNr, 2);
}

TEST(SubBlockZerlegung, NewWalkTakesItsNeighboursStampPlusOne) {
    Streifen s;
    CSubBlockOutl* hinten = s.p.m_SubBlocks.TeileAnKonturPos(s.e, 200.0, false);
    ASSERT_NE(hinten, nullptr);
    CSubBlockListOutl& l = s.p.m_SubBlocks;
    l.m_pStartBlock = s.b;
    s.b->m_Stempel = 3;
    s.b->m_Umlauf.m_EckeMarke[0] = 1;
    int16_t folge = 7;
    // The walk runs into s.b, whose stamp is earlier: it fails, but the new
    // start is stamped and numbered on.
    EXPECT_FALSE(l.StarteNeuenUmlauf(folge));
    EXPECT_EQ(hinten->m_Stempel, 4);
    EXPECT_TRUE(hinten->m_Flags & CSubBlockOutl::EckeGesetzt);
    EXPECT_EQ(hinten->GetStartEckeBits(), 0);
    EXPECT_EQ(folge, 8);
    // Nothing stamped around any corner: no new walk.
    s.b->m_Stempel = -1;
    hinten->m_Umlauf = CUmlaufDaten{};
    hinten->m_Stempel = -1;
    EXPECT_FALSE(l.StarteNeuenUmlauf(folge));
    EXPECT_EQ(folge, 8);
}

TEST(SubBlockZerlegung, WalksOnBothSidesOfAStampedBlockShareOneSequenceNumber) {
    // The strip cut into three; the middle one stamped and marked. Each
    // neighbour is reached by a walk from the middle one that closes there;
    // both walks succeed and keep the sequence number.
    Streifen s;
    CSubBlockListOutl& l = s.p.m_SubBlocks;
    CSubBlockOutl* mitte = l.TeileAnKonturPos(s.e, 225.0, false);
    ASSERT_NE(mitte, nullptr);
    CSubBlockOutl* hinten = l.TeileAnKonturPos(s.e, 200.0, false);
    ASSERT_NE(hinten, nullptr);
    ASSERT_EQ(l.NummeriereGebiete(), 1);
    l.m_pStartBlock = mitte;
    mitte->m_Stempel = 0;
    mitte->m_Umlauf.m_EckeMarke[0] = 1;
    int16_t folge = 3;
    EXPECT_TRUE(l.SetzeUmlaufFort(folge));
    EXPECT_EQ(folge, 3) << "not advanced after a successful walk";
    for (CSubBlockOutl* b : {s.b, hinten}) {
        EXPECT_EQ(b->m_Stempel, 0) << b->m_Nummer;
        EXPECT_EQ(b->m_FolgeNr, 3) << b->m_Nummer;
        EXPECT_TRUE(b->HatEckeMarke()) << b->m_Nummer;
    }
}

TEST(SubBlockZerlegung, WalkLeavesThroughTheEntryOnTheFifthStep) {
    // The start is excluded, so from inside the second sub-block no usable
    // neighbour is seen: the walk turns through its four edges and on the
    // fifth step leaves through its entry, which ends the open walk.
    Streifen s;
    CSubBlockListOutl& l = s.p.m_SubBlocks;
    CSubBlockOutl* hinten = l.TeileAnKonturPos(s.e, 200.0, false);
    ASSERT_NE(hinten, nullptr);
    int16_t nc = -1;
    int16_t ne = -1;
    ASSERT_EQ(s.b->GetEckenData(2, 0, nc, ne), hinten);
    s.b->m_Flags |= CSubBlockOutl::Verkettet;
    EXPECT_TRUE(l.UmlaufeBloecke(s.b, 2, 0, 0, 1, 4));
    const CUmlaufDaten& u = hinten->m_Umlauf;
    EXPECT_EQ(u.m_Besuche, 5);
    EXPECT_EQ(u.m_EingangEcke, nc);
    EXPECT_EQ(u.m_EingangKante, ne);
    EXPECT_EQ(u.m_AusgangEcke, nc) << "left through its entry";
    EXPECT_EQ(u.m_AusgangKante, ne);
    EXPECT_EQ(hinten->m_AusgangTabelle[nc][ne], 1);
    EXPECT_EQ(hinten->m_DurchlaufEingangEcke, nc);
    EXPECT_EQ(hinten->m_DurchlaufEingangKante, ne);
    EXPECT_EQ(hinten->m_DurchlaufAusgangEcke, nc);
    EXPECT_EQ(hinten->m_DurchlaufAusgangKante, ne);
    EXPECT_EQ(u.m_Quer1Marke, 1);
    EXPECT_EQ(u.m_Quer3Marke, 1);
    EXPECT_EQ(hinten->m_FolgeNr, 4);
    EXPECT_EQ(u.m_bAbgeschlossen, 1);

    // A cyclic walk cannot end there: it fails where the excluded start
    // would be entered.
    s.p.m_SubBlocks.SetzeFolgeZurueck();
    EXPECT_FALSE(l.UmlaufeBloecke(s.b, 2, 0, 1, 1, 4));
}

TEST(SubBlockZerlegung, BlockOrderStampsEverySubBlock) {
    Streifen s;
    s.p.m_EndPunkt = CFloatVect(200, 0);
    ASSERT_TRUE(s.p.BereiteSubBlocksVor());
    CSubBlockListOutl& l = s.p.m_SubBlocks;
    ASSERT_NE(l.TeileAnKonturPos(s.e, 200.0, false), nullptr);
    l.NummeriereGebiete();
    l.BestimmeBlockFolge();
    for (CSubBlockOutl* b : Bloecke(l)) {
        EXPECT_GE(b->m_Stempel, 0) << b->m_Nummer;
    }
    l.MarkiereRingBloecke();
    for (CSubBlockOutl* b : Bloecke(l)) {
        EXPECT_EQ(b->m_Umlauf.m_Besuche, 0) << "walk records cleared afterwards";
    }
}

TEST(SubBlockZerlegung, WalkVariantsAroundACorner) {
    // Four sub-blocks around one point, each met at its corner 0 on edge 2.
    std::vector<std::unique_ptr<CSubBlockOutl>> k;
    for (int i = 0; i < 4; ++i) {
        k.push_back(std::make_unique<CSubBlockOutl>());
    }
    for (int i = 0; i < 4; ++i) {
        k[i]->SetEckenData(0, 3, k[(i + 1) % 4].get(), 0, 2);
    }
    for (int i : {1, 3}) {
        k[i]->m_Flags |= CSubBlockOutl::EckeGesetzt;
        k[i]->SetStartEckeBits(0);
    }
    k[2]->m_Flags |= CSubBlockOutl::EckeGesetzt;
    k[2]->SetStartEckeBits(1);  // a chain corner elsewhere
    int16_t c = -1;
    int16_t e = -1;
    EXPECT_EQ(k[0]->SucheUmEckeKettenEcke(0, 3, true, c, e), k[1].get());
    EXPECT_EQ(k[0]->SucheUmEckeKettenEcke(0, 3, false, c, e), k[3].get());
    EXPECT_EQ(c, 0);
    EXPECT_EQ(e, 2);
    EXPECT_EQ(k[0]->SucheUmEckeFestEcke(0, 3, false, c, e), nullptr);
    EXPECT_EQ(c, -1);
    k[2]->SetFestEcken(0, 2, -1, -1);
    EXPECT_EQ(k[0]->SucheUmEckeFestEcke(0, 3, true, c, e), k[2].get());
    k[1]->m_Flags |= CSubBlockOutl::Gefuellt;
    EXPECT_EQ(k[0]->SucheErstenUmEcke(0, 3, c, e), k[2].get());
    EXPECT_EQ(k[0]->SucheUmEcke(0, 3, c, e), k[3].get());
}

TEST(SubBlockZerlegung, JunctionPassageFromTheByteTables) {
    CSubBlockListOutl liste;
    CSubBlockOutl* b[3];
    for (auto*& x : b) {
        x = new CSubBlockOutl;
        x->m_Flags |= CSubBlockOutl::Verkettet;
        liste.AddTail(x);
    }
    auto* k = new CSubBlockVerzweigung;
    k->m_GeradeA.AddTail(b[0]);
    k->m_ZweigA.AddTail(b[0]);
    k->m_GeradeB.AddTail(b[1]);
    k->m_ZweigB.AddTail(b[1]);
    k->m_ZweigB.AddTail(b[2]);
    k->m_EckeA = 1;
    k->m_EckeB = 2;
    liste.m_Verzweigungen.AddTail(k);
    liste.BestimmeDurchgaenge();
    EXPECT_EQ(k->m_Durchgang, -1) << "neither corners nor tables decide";
    b[2]->m_AusgangTabelle[2][0] = 1;
    liste.BestimmeDurchgaenge();
    EXPECT_EQ(k->m_Durchgang, 1) << "a walk left side b at its corner";
    b[0]->m_EingangTabelle[1][2] = 1;
    b[0]->m_Flags |= CSubBlockOutl::EckeGesetzt | (1u << 4);
    liste.BestimmeDurchgaenge();
    EXPECT_EQ(k->m_Durchgang, 0) << "a chain corner decides first";
}

// ---- Approach paths ----

TEST(SubBlockZerlegung, ApproachPathBetweenCorners) {
    Streifen s;
    // Three sub-blocks in a row: x 150..100, 100..75, 75..50.
    CSubBlockOutl* mitte = s.p.m_SubBlocks.TeileAnKonturPos(s.e, 200.0, false);
    ASSERT_NE(mitte, nullptr);
    CSubBlockOutl* hinten = s.p.m_SubBlocks.TeileAnKonturPos(s.e, 175.0, false);
    ASSERT_NE(hinten, nullptr);
    CAnfahrPunktArray weg;
    weg.Add(CAnfahrPunkt());
    s.p.BerechneAnfahrweg(s.b, 1, s.b, 1, weg);
    EXPECT_EQ(weg.GetSize(), 0);
    s.p.BerechneAnfahrweg(s.b, 1, s.b, 0, weg);
    ASSERT_EQ(weg.GetSize(), 1);
    EXPECT_EQ(weg[0].m_VonEcke, 1);
    EXPECT_EQ(weg[0].m_VonKante, 2);
    EXPECT_EQ(weg[0].m_ZuEcke, 0);

    // Around s.b's corner 3 the middle sub-block is met at its corner 1.
    s.p.BerechneAnfahrweg(s.b, 3, mitte, 1, weg);
    EXPECT_EQ(weg.GetSize(), 0);
    s.p.BerechneAnfahrweg(s.b, 3, mitte, 3, weg);
    ASSERT_EQ(weg.GetSize(), 1);
    EXPECT_EQ(weg[0].m_pBlock, mitte);
    EXPECT_EQ(weg[0].m_VonEcke, 1);
    EXPECT_EQ(weg[0].m_ZuEcke, 3);
    EXPECT_EQ(weg[0].m_ZuKante, 0);

    // The last one is reached through the middle one; the candidate on the
    // target's cross edge wins over the first one found.
    CCxOutlineParameter::CZwischenBlock z;
    ASSERT_TRUE(s.p.SucheZwischenBlock(s.b, 3, hinten, 3, z));
    EXPECT_EQ(z.m_pBlock, mitte);
    EXPECT_EQ(z.m_Ecke, 1);
    EXPECT_EQ(z.m_ZielEcke, 3);
    EXPECT_EQ(z.m_ErreichtEcke, 1);
    s.p.BerechneAnfahrweg(s.b, 3, hinten, 3, weg);
    ASSERT_EQ(weg.GetSize(), 2);
    EXPECT_EQ(weg[0].m_pBlock, mitte);
    EXPECT_EQ(weg[1].m_pBlock, hinten);
    EXPECT_EQ(weg[1].m_VonEcke, 1);
    EXPECT_EQ(weg[1].m_ZuEcke, 3);

    // Only filled sub-blocks around the point: nothing is found.
    mitte->m_Flags |= CSubBlockOutl::Gefuellt;
    EXPECT_FALSE(s.p.SucheZwischenBlock(s.b, 3, hinten, 3, z));
    s.p.BerechneAnfahrweg(s.b, 3, hinten, 3, weg);
    EXPECT_EQ(weg.GetSize(), 0);
    s.p.BerechneAnfahrweg(s.b, 0, nullptr, 0, weg);
    EXPECT_EQ(weg.GetSize(), 0);
}

// The travel through the intermediate sub-block round the start's corner
// point; a filled sub-block is never the intermediate one.
TEST(SubBlockZerlegung, TravelThroughAnIntermediateSubBlockNeverThroughAFilledOne) {
    Streifen s;
    CSubBlockOutl* mitte = s.p.m_SubBlocks.TeileAnKonturPos(s.e, 200.0, false);
    ASSERT_NE(mitte, nullptr);
    CSubBlockOutl* hinten = s.p.m_SubBlocks.TeileAnKonturPos(s.e, 175.0, false);
    ASSERT_NE(hinten, nullptr);
    s.p.m_HolRunAufMitte = 0;
    const CFloatVect start = s.b->GetEckPunkt(3);
    s.p.StartFill(float(start.x), float(start.y));
    EXPECT_TRUE(s.p.FahreUeberNachbarn(s.b, 3, hinten, 3, s.p.m_SubBlocks, 1));
    EXPECT_GT(s.p.m_Stiche.GetSize(), 1);
    mitte->m_Flags |= CSubBlockOutl::Gefuellt;
    s.p.StartFill(float(start.x), float(start.y));
    EXPECT_FALSE(s.p.FahreUeberNachbarn(s.b, 3, hinten, 3, s.p.m_SubBlocks, 1));
    EXPECT_FALSE(s.p.FahreEckeZuEcke(s.b, 3, hinten, 3, s.p.m_SubBlocks, 1));
    EXPECT_EQ(s.p.m_Stiche.GetSize(), 1);
}

// ---- Benchmark shapes ----

TEST(SubBlockZerlegung, BenchmarkShapesDecomposeConsistently) {
    for (auto form : {cxshapes::KleineForm, cxshapes::GrosseForm}) {
        auto record = form();
        CCxOutlineParameter p;
        cxtest::LadeForm(p, *record);
        ASSERT_TRUE(p.BereiteSubBlocksVor());
        CSubBlockListOutl& l = p.m_SubBlocks;
        EXPECT_GT(l.GetCount(), 1);
        for (CSubBlockOutl* b : Bloecke(l)) {
            const CSpline& kontur = *b->GetKurve();
            for (int16_t c = 0; c < 4; ++c) {
                EXPECT_GE(b->m_EckLaenge[c], 0.0);
                EXPECT_LE(b->m_EckLaenge[c], kontur.GetLength());
                const CFloatVect soll = kontur.GetPoint(b->m_EckLaenge[c], -1);
                EXPECT_NEAR((b->GetEckPunkt(c) - soll).GetLength(), 0.0, 1e-6);
            }
        }
        ExpectGespiegelt(l);
        ExpectLueckenlos(p);
        ASSERT_NE(l.m_pStartBlock, nullptr);
        ASSERT_NE(l.m_pEndBlock, nullptr);

        const int gebiete = l.NummeriereGebiete();
        EXPECT_GE(gebiete, 1);
        for (CSubBlockOutl* b : Bloecke(l)) {
            for (int16_t c = 0; c < 4; ++c) {
                for (int16_t k : {GetGegenKantenPaar(c), GetQuerKante(c)}) {
                    if (const CSubBlockOutl* n = b->GetNachbar(c, k)) {
                        EXPECT_EQ(n->GetGebiet(), b->GetGebiet());
                    }
                }
            }
        }
        l.VerbindeGebiete(p.m_LagenKurven);
        int einstiege = 0;
        for (CSubBlockOutl* b : Bloecke(l)) {
            for (INT_PTR i = 0; i < b->m_Einstiege.GetSize(); ++i) {
                ++einstiege;
                EXPECT_EQ(b->m_Einstiege[i].m_pVerbunden->m_Ausgang.m_pVerbunden, b);
            }
        }
        EXPECT_EQ(einstiege, gebiete - 1);

        l.BestimmeBlockFolge();
        l.MarkiereRingBloecke();
        EXPECT_GE(l.m_pStartBlock->m_Stempel, 0);
        // Deterministic: the same input gives the same decomposition.
        CCxOutlineParameter q;
        cxtest::LadeForm(q, *record);
        ASSERT_TRUE(q.BereiteSubBlocksVor());
        ASSERT_EQ(q.m_SubBlocks.GetCount(), l.GetCount());
        auto vb = Bloecke(q.m_SubBlocks);
        auto va = Bloecke(l);
        for (size_t i = 0; i < va.size(); ++i) {
            for (int16_t c = 0; c < 4; ++c) {
                EXPECT_EQ(va[i]->m_EckLaenge[c], vb[i]->m_EckLaenge[c]);
            }
        }
    }
}
