// The cut-line queries of the complex fill on a fill whose two hole slits
// meet the outer contour at one point.

#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/Spline.h"
#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

// Queries about cuts, nodes and contours are put to a fill and compared with known node numbers.
// The fixture builds the fill anew for each test and keeps borrowed pointers to its outer contour
// and its two cuts. Both slits are part of that one contour, which therefore passes their shared
// point three times, at nodes 1, 7 and 13. Most queries take the contour with a node or a spline
// position and either answer directly or fill a list given by the caller. The tests at the end
// build their own contours for damaged marks, unmarked contours and the merging of two holes.
class SchnittAbfragen : public ::testing::Test {
protected:
    void SetUp() override {
        ZweiLochSchlitze(fill);
        // A fatal failure here keeps the test body from running, so no test works with the
        // pointers still unset.
        ASSERT_EQ(fill.GetSchnittAnzahl(), 2);
        kontur = &fill.GetAussenkurve();
        // Cuts are numbered from 1, not from 0.
        a = fill.GetSchnitt(1);
        b = fill.GetSchnitt(2);
    }
    COutlineObject fill;
    CSFloatVectArray* kontur = nullptr;
    CSchnitt* a = nullptr;
    CSchnitt* b = nullptr;
};

// Sorting makes the comparison independent of the order in which nodes are found. Duplicates are
// kept, so a node listed twice makes the test fail.
std::vector<int> Indizes(const CPunktPosArray& orte) {
    std::vector<int> out;
    for (const CPunktPos& p : orte) {
        out.push_back(p.GetIndex());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST_F(SchnittAbfragen, BothCutsAtTheSharedPointFromEveryOccurrence) {
    for (int node : {1, 7, 13}) {
        COutlineObject::SchnittZeiger out;
        fill.GetSchnitteAmPunkt(kontur, int16_t(node), out);
        ASSERT_EQ(out.size(), 2u) << "node " << node;
        EXPECT_TRUE(std::find(out.begin(), out.end(), a) != out.end());
        EXPECT_TRUE(std::find(out.begin(), out.end(), b) != out.end());
    }
    // One list serves several calls, so each call must replace its content: `a` from node 2 may
    // not remain when node 3 has no cut. A node number far too large also gives an empty list.
    COutlineObject::SchnittZeiger out;
    fill.GetSchnitteAmPunkt(kontur, 2, out);
    EXPECT_EQ(out, COutlineObject::SchnittZeiger{a});
    fill.GetSchnitteAmPunkt(kontur, 3, out);
    EXPECT_TRUE(out.empty());
    fill.GetSchnitteAmPunkt(kontur, 99, out);
    EXPECT_TRUE(out.empty());
}

TEST_F(SchnittAbfragen, CoincidentNodesOnceEachIncludingTheGivenOne) {
    // The answer has to be the same whichever value the last argument has.
    for (bool rebuilt : {false, true}) {
        for (int node : {1, 7, 13}) {
            CPunktPosArray orte;
            fill.GetDeckungsgleicheKnoten(kontur, int16_t(node), orte, rebuilt);
            EXPECT_EQ(Indizes(orte), (std::vector<int>{1, 7, 13})) << node;
        }
    }
    CPunktPosArray orte;
    // Node 6 is passed on the way back along cut A and node 2 on the way out; both lie at the same
    // end of the slit.
    fill.GetDeckungsgleicheKnoten(kontur, 6, orte, false);
    EXPECT_EQ(Indizes(orte), (std::vector<int>{2, 6}));
}

TEST_F(SchnittAbfragen, BoundaryOccurrencesAndJunctionTable) {
    CPunktPos erste;
    CPunktPos zweite;
    // Both start at -1, so the 1 and 0 expected below must have been written by the call.
    int f1 = -1;
    int f2 = -1;
    ASSERT_TRUE(fill.GetRandKnoten(kontur, 7, erste, zweite, f1, f2));
    // Node 1 is left by the plain edge before it, node 13 by the one after
    // it; node 7 lies between two cut edges.
    EXPECT_EQ(erste.GetIndex(), 1);
    EXPECT_EQ(f1, 1);
    EXPECT_EQ(zweite.GetIndex(), 13);
    EXPECT_EQ(f2, 0);

    CKnotenPunktArray knoten;
    fill.BuildKnotenPunkte(knoten);
    ASSERT_EQ(knoten.GetSize(), 3);
    int gesamt = 0;
    for (int k = 0; k < knoten.GetSize(); ++k) {
        const CKnotenPunkt& kp = knoten.GetAt(k);
        gesamt += kp.m_Punkte.GetSize();
        // Every junction lies where the boundary passes: two edges, the first
        // the one the boundary enters by.
        EXPECT_TRUE(kp.m_ErsteKante.GetKontur() == kontur);
        EXPECT_TRUE(kp.m_ZweiteKante.GetKontur() == kontur);
    }
    // The three junctions are the shared point with nodes 1, 7 and 13 and the far end of each slit
    // with two nodes. A node missed or counted twice would change the sum of 7.
    EXPECT_EQ(gesamt, 3 + 2 + 2);
    // These are the same indices, 1 and 13, that GetRandKnoten gave for the shared point above.
    EXPECT_EQ(knoten.GetAt(0).m_ErsteKante.GetIndex(), 1);
    EXPECT_EQ(knoten.GetAt(0).m_ZweiteKante.GetIndex(), 13);
}

TEST_F(SchnittAbfragen, EndTestsAndTouchingTests) {
    // One column asks about cut A, the other about any cut. Node 8 tells them apart: it is no end
    // of A, but a cut does meet it.
    struct Fall {
        int node;
        bool endeVonA;
        bool amKnoten;
    } faelle[] = {{0, false, false}, {1, true, true},  {2, true, true},  {3, false, false},
                  {6, true, true},   {7, true, true},  {8, false, true}, {17, false, false}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(fill.IsEndpunktVonSchnitt(kontur, int16_t(f.node), a), f.endeVonA) << f.node;
        EXPECT_EQ(fill.IsSchnittAmKnoten(kontur, int16_t(f.node), false), f.amKnoten) << f.node;
    }
    EXPECT_TRUE(fill.IsSchnittEndpunkt(kontur, 13, true));
    EXPECT_FALSE(fill.IsSchnittEndpunkt(kontur, 14, false));
    // Without a contour the answer is false, not an error.
    EXPECT_FALSE(fill.IsSchnittEndpunkt(nullptr, 1, false));
    EXPECT_TRUE(fill.IsKnotenBelegt(kontur, nullptr, 12));
    EXPECT_FALSE(fill.IsKnotenBelegt(kontur, nullptr, 10));
    EXPECT_TRUE(fill.HabenGemeinsamenSchnitt(kontur, 1, 2));
    // Being neighbours is not enough: node 2 is an end of A, but node 3 touches no cut.
    EXPECT_FALSE(fill.HabenGemeinsamenSchnitt(kontur, 2, 3));
    EXPECT_TRUE(fill.IsSchnittInEinerKontur(a));
    // The distance from node 0 to the nearer end of A falls between these two limits, so 601 takes
    // it in and 600 does not.
    EXPECT_TRUE(fill.IsNaheSchnittEnde(a, kontur, 0, 601.0));
    EXPECT_FALSE(fill.IsNaheSchnittEnde(a, kontur, 0, 600.0));
    COutlineObject::SchnittZeiger nahe;
    fill.GetSchnitteMitEndeNahe(kontur, 3, 201.0f, nahe);
    EXPECT_EQ(nahe, COutlineObject::SchnittZeiger{a});
}

TEST_F(SchnittAbfragen, PositionNearTheSegmentEndJudgesTheNextNode) {
    // Segment 1 runs 400 up cut A; its end node 2 is an end of A, not inside.
    struct Fall {
        // At 399.95 the end is 0.05 away and node 2 is judged instead, which gives false. At 399.9
        // the gap is 0.1 and the position still counts as inside the cut. At 0.0 it is on node 1,
        // the other end of A.
        double t;
        bool imSchnitt;
    } faelle[] = {{399.95, false}, {399.9, true}, {200.0, true}, {0.0, false}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(fill.IsPosImSchnitt(kontur, CSplinePos(f.t, 1)), f.imSchnitt) << f.t;
    }
    EXPECT_FALSE(fill.IsPosImSchnitt(kontur, CSplinePos(10.0, 3)));
    // A segment number beyond the contour is answered with false.
    EXPECT_FALSE(fill.IsPosImSchnitt(kontur, CSplinePos(0.0, 40)));
    EXPECT_FALSE(fill.IsPosInUeberlappung(kontur, CSplinePos(10.0, 3)));
    EXPECT_FALSE(fill.IsBereichInUeberlappung(kontur, 0, 17));
    EXPECT_FALSE(fill.IsBereichInUeberlappung(kontur, 0, 18));
}

TEST_F(SchnittAbfragen, CutsInAStretchAndJoinedContours) {
    COutlineObject::SchnittZeiger out;
    // The stretch covers nodes 1 and 2 and so the edge of A between them. B also ends at node 1,
    // but touching the stretch at a node does not get it listed.
    fill.GetSchnitteZwischen(kontur, CSplinePos(0.0, 0), CSplinePos(0.0, 3), out);
    EXPECT_EQ(out, COutlineObject::SchnittZeiger{a});
    fill.GetSchnitteZwischen(kontur, CSplinePos(0.0, 14), CSplinePos(0.0, 16), out);
    EXPECT_TRUE(out.empty());
    COutlineObject::KonturZeiger konturen;
    // Both slits join the contour to itself, so the result is the given contour alone.
    fill.GetVerbundeneKonturen(kontur, konturen);
    EXPECT_EQ(konturen, COutlineObject::KonturZeiger{kontur});
}

TEST(SchnittAbfragenRing, DependentCutsOfDamagedMarksEndEachOnce) {
    // Two records whose inner nodes are each other's ends, as damaged marks
    // can give: the walk over the branches must end and list each once.
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 300}, {0, 0}});
    CSFloatVectArray* k = &fill.GetAussenkurve();
    // Cut `a` runs over nodes 0, 1, 2 and `b` over 1, 2, 3. Inner node 1 of `a` is the start of
    // `b`, and inner node 2 of `b` is the end of `a`, so following branches leads from `a` to `b`
    // and back to `a`.
    auto* a = new CSchnitt();
    a->GetHinweg().Add(CKantenPos(k, 0));
    a->GetHinweg().Add(CKantenPos(k, 1));
    auto* b = new CSchnitt();
    b->GetHinweg().Add(CKantenPos(k, 1));
    b->GetHinweg().Add(CKantenPos(k, 2));
    fill.GetSchnitte().AddTail(a);
    fill.GetSchnitte().AddTail(b);
    COutlineObject::SchnittZeiger out;
    fill.GetAbzweigendeSchnitte(a, out, 0, 1);
    EXPECT_EQ(out, COutlineObject::SchnittZeiger{b});
    // The cut asked about is not part of its own result, although the walk comes back to it.
    fill.GetAbhaengigeSchnitte(a, out, 1);
    EXPECT_EQ(out, COutlineObject::SchnittZeiger{b});
    fill.GetAbhaengigeSchnitte(b, out, 1);
    EXPECT_EQ(out, COutlineObject::SchnittZeiger{a});
    fill.GetSchnitte().DeleteAll();
}

TEST(SchnittAbfragenUeberlappung, WalksEndAfterOneLapWhereverThePositionIs) {
    // No node carries a cut mark, so neither walk meets a stop: each must
    // end after one lap, also from the closing node and from node 0.
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    CSFloatVectArray* k = &fill.GetAussenkurve();
    for (const CSplinePos& pos : {CSplinePos(0.0, 4), CSplinePos(0.0, 0), CSplinePos(5.0, 3)}) {
        EXPECT_FALSE(fill.IsPosInUeberlappung(k, pos)) << pos.segment;
    }
    // The range starts at 3 and ends at 1, so it runs across the closing point.
    EXPECT_FALSE(fill.IsBereichInUeberlappung(k, 3, 1));
}

TEST(SchnittAbfragenMerge, HolesSharingACutMergeIntoOneHoleThatLeavesTheListOnce) {
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{-500, -500}, {700, -500}, {700, 600}, {-500, 600}, {-500, -500}});
    auto* a = new CSFloatVectArray();
    // Edge 1 here goes up from (100, 0) to (100, 100), and edge 3 of the other hole comes down the
    // same line. Together they are the two sides of one cut.
    SetzePunkte(*a, {{0, 0}, {100, 0, S}, {100, 100, E}, {0, 100}, {0, 0}});
    auto* b = new CSFloatVectArray();
    SetzePunkte(*b, {{100, 0}, {200, 0}, {200, 100}, {100, 100, S}, {100, 0, E}});
    fill.GetLochkurven().AddTail(a);
    fill.GetLochkurven().AddTail(b);
    ASSERT_TRUE(fill.VereinigeKonturen(CKantenPos(a, 1), CKantenPos(b, 3), true, nullptr));
    ASSERT_EQ(fill.GetLochkurven().GetCount(), 1);
    // The contour of the first edge survives and takes in the other one.
    EXPECT_EQ(fill.GetLochkurven().GetHead(), a);
    // Two squares of 100 x 100 that meet at x = 100 give one area of 200 x 100.
    EXPECT_DOUBLE_EQ(KonturFlaeche(*a), 200.0 * 100.0);
    EXPECT_EQ(fill.GetSchnittAnzahl(), 0);
    // Both edges now lie in the same contour, so there is nothing to unite and the call refuses.
    EXPECT_FALSE(fill.VereinigeKonturen(CKantenPos(a, 0), CKantenPos(a, 2), true, nullptr));
}
