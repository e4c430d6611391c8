// The cut-line records: edge and point positions, the cut record's queries,
// shifts and flag clearing, the cut list and the junction record.

#include <gtest/gtest.h>

#include "model/outline/konturen/KnotenPunkt.h"
#include "model/outline/OutlineTestKonturen.h"
#include "model/outline/schnitte/Schnitt.h"
#include "model/outline/schnitte/SchnittAuswahl.h"
#include "model/outline/schnitte/SchnittListe.h"
#include "model/outline/schnitte/SchnittMarken.h"

using namespace outline_test;

namespace {

// Small hand-made contours supply the edges and points, and the records built on them are checked
// against indices counted by hand. Kind reads the flag word of one contour point and SetMarks adds
// bits to it. FillCut uses SetMarks while it gives a CSchnitt forward edges from one contour and
// return edges from the other, both along y = 0 but in opposite directions. Edge and point
// positions name a contour by pointer and a place in it by index. So each test keeps its contours
// alive while records use them, and reports inserted or deleted points to the record by a call.
uint16_t Kind(const CSFloatVectArray& kontur, int i) { return kontur.GetAt(i).kind; }

// Marks are added by OR, so repeated calls on one point accumulate and the point's other kind bits
// stay as they were.
void SetMarks(CSFloatVectArray& kontur, int i, uint16_t marken) {
    kontur.ElementAt(i).kind = uint16_t(kontur.GetAt(i).kind | marken);
}

// A straight line 0 -> 100 -> 200 -> 300 run as two contours' shared
// boundary: forward edges 0, 1, 2 of `hin`, return edges of `rueck`.
struct ZweiKonturen {
    // The last point repeats the first, so index 6 is the closing twin of index 0.
    std::unique_ptr<CSFloatVectArray> hin =
        Punkte({{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 50}, {0, 50}, {0, 0}});
    // Runs the shared line backwards: return edge i covers forward edge 2 - i, so edge 2 here (100
    // -> 0) lies on edge 0 of `hin`.
    std::unique_ptr<CSFloatVectArray> rueck =
        Punkte({{300, 0}, {200, 0}, {100, 0}, {0, 0}, {0, -50}, {300, -50}, {300, 0}});
};

// Takes 1 to 3 edges, as the shared line has no more. The record keeps pointers into `k`, which
// must outlive its use.
void FillCut(CSchnitt& schnitt, ZweiKonturen& k, int kanten) {
    for (int i = 0; i < kanten; ++i) {
        schnitt.GetHinweg().Add(CKantenPos(k.hin.get(), i));
        // Each edge marks its own two points, so an inner point ends up with both marks. With
        // three edges, point 0 has Start, points 1 and 2 have Start and Ende, and point 3 has
        // Ende.
        SetMarks(*k.hin, i, SchnittMarke::Start);
        SetMarks(*k.hin, i + 1, SchnittMarke::Ende);
    }
    // Starting at 3 - kanten makes the return side cover the same stretch as the forward side: for
    // two edges it takes 1 and 2, running 200 -> 100 -> 0 against 0 -> 100 -> 200.
    for (int i = 3 - kanten; i < 3; ++i) {
        schnitt.GetRueckweg().Add(CKantenPos(k.rueck.get(), i));
        SetMarks(*k.rueck, i, SchnittMarke::Start);
        SetMarks(*k.rueck, i + 1, SchnittMarke::Ende);
    }
}

}  // namespace

TEST(KantenPos, ValidityAndPoints) {
    // Edge i joins points i and i + 1, so four points give edges 0 to 2. Points 1 and 2 coincide,
    // which makes edge 1 invalid although its index is in range.
    auto kontur = Punkte({{0, 0}, {10, 0}, {10, 0}, {10, 10}});
    auto einPunkt = Punkte({{5, 5}});
    struct Case {
        const char* name;
        CKantenPos kante;
        bool valid;
    };
    const Case cases[] = {
        {"ordinary edge", {kontur.get(), 0}, true},
        {"last edge", {kontur.get(), 2}, true},
        {"index count - 1", {kontur.get(), 3}, false},
        {"negative index", {kontur.get(), -1}, false},
        {"coinciding points", {kontur.get(), 1}, false},
        {"contour of one point", {einPunkt.get(), 0}, false},
        {"no contour", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.kante.IsValid(), c.valid);
        // An invalid edge answers (0, 0) for both points, even the coinciding one whose points are
        // really (10, 0). A valid edge can start at (0, 0) too, so only IsValid tells them apart.
        if (!c.valid) {
            EXPECT_EQ(c.kante.GetStart(), CFloatVect(0, 0));
            EXPECT_EQ(c.kante.GetEnd(), CFloatVect(0, 0));
        }
    }
    EXPECT_EQ(CKantenPos(kontur.get(), 2).GetEnd(), CFloatVect(10, 10));

    auto umgekehrt = Punkte({{10, 0}, {0, 0}});
    auto gleich = Punkte({{0, 0}, {10, 0}});
    // IsSameEdge and IsReversedEdge compare points and work across contours. The inequality goes
    // by identity: the edge in `gleich` has equal points and the same index 0, yet differs because
    // its contour is another object.
    const CKantenPos a(kontur.get(), 0);
    EXPECT_TRUE(a.IsReversedEdge(CKantenPos(umgekehrt.get(), 0)));
    EXPECT_FALSE(a.IsSameEdge(CKantenPos(umgekehrt.get(), 0)));
    EXPECT_TRUE(a.IsSameEdge(CKantenPos(gleich.get(), 0)));
    EXPECT_TRUE(a != CKantenPos(gleich.get(), 0));
}

TEST(KantenPosArray, RemoveFirstGetLastAndCoincident) {
    auto kontur = Punkte({{0, 0}, {10, 0}, {20, 0}});
    auto zweite = Punkte({{0, 0}, {10, 0}});
    CKantenPosArray kanten;
    CKantenPos letzte;
    EXPECT_FALSE(kanten.GetLast(letzte));
    EXPECT_FALSE(letzte.IsValid());
    kanten.Add({kontur.get(), 0});
    kanten.Add({kontur.get(), 1});
    kanten.Add({zweite.get(), 0});
    kanten.Add({kontur.get(), 0});
    // One match goes, the first: {k0, k1, z0, k0} becomes {k1, z0, k0}, so the later duplicate is
    // now at index 2.
    kanten.RemoveFirst(kontur.get(), 0);
    ASSERT_EQ(kanten.GetSize(), 3);
    EXPECT_EQ(kanten.GetAt(2), CKantenPos(kontur.get(), 0));
    EXPECT_TRUE(kanten.GetLast(letzte));
    EXPECT_EQ(letzte, CKantenPos(kontur.get(), 0));

    CKantenPos gefunden;
    EXPECT_TRUE(kanten.FindCoincident({kontur.get(), 0}, gefunden));
    EXPECT_EQ(gefunden, CKantenPos(zweite.get(), 0));
    // Edge 1 is itself in the array, but an entry equal to the edge asked for does not count as
    // coincident. The failed search also resets `gefunden`, which still held the previous hit.
    EXPECT_FALSE(kanten.FindCoincident({kontur.get(), 1}, gefunden));
    EXPECT_FALSE(gefunden.IsValid());
}

TEST(PunktPos, IndexZeroAndTheLastMatchOnAContourClosedByARepeatedPoint) {
    auto geschlossen = Quadrat();  // last index 4
    auto offen = Punkte({{0, 0}, {100, 0}, {100, 100}});
    EXPECT_TRUE(CPunktPos(geschlossen.get(), 0).Matches(geschlossen.get(), 4));
    EXPECT_TRUE(CPunktPos(geschlossen.get(), 4).Matches(geschlossen.get(), 0));
    EXPECT_TRUE(CPunktPos(geschlossen.get(), 2).Matches(geschlossen.get(), 2));
    EXPECT_FALSE(CPunktPos(geschlossen.get(), 2).Matches(offen.get(), 2));
    // The first and last points differ here, so the ends of the contour do not stand for each
    // other.
    EXPECT_FALSE(CPunktPos(offen.get(), 0).Matches(offen.get(), 2));

    CPunktPos p(geschlossen.get(), 3);
    // A change in another contour leaves the position alone, even at a smaller index.
    p.ShiftOnDelete(offen.get(), 0);
    EXPECT_EQ(p.GetIndex(), 3);
    // Deleting the very point at index 3 moves the position back to 2. An insertion at 3 then lies
    // behind it and changes nothing, while one at 2, its own index, pushes it to 3.
    p.ShiftOnDelete(geschlossen.get(), 3);
    EXPECT_EQ(p.GetIndex(), 2);
    p.ShiftOnInsert(geschlossen.get(), 3);
    EXPECT_EQ(p.GetIndex(), 2);
    p.ShiftOnInsert(geschlossen.get(), 2);
    EXPECT_EQ(p.GetIndex(), 3);
}

TEST(Schnitt, EndpointsSidesAndEdgeIndices) {
    ZweiKonturen k;
    CSchnitt schnitt;
    CFloatVect a;
    CFloatVect b;
    // An empty cut reports failure here, but GetStartPoint can only answer (0, 0), which is also
    // the true start of the cut filled below.
    EXPECT_FALSE(schnitt.GetEndpoints(a, b));
    EXPECT_EQ(schnitt.GetStartPoint(), CFloatVect(0, 0));
    FillCut(schnitt, k, 3);
    EXPECT_TRUE(schnitt.GetEndpoints(a, b));
    EXPECT_EQ(a, CFloatVect(0, 0));
    EXPECT_EQ(b, CFloatVect(300, 0));
    EXPECT_FALSE(schnitt.SidesShareContour());
    int f = 0;
    int r = 0;
    // `hin` lies on the forward side alone, so the call returns false but still fills both
    // outputs: 0 for the forward edge and -1 for the missing return edge, overwriting the 0 set
    // before.
    EXPECT_FALSE(schnitt.GetEdgeIndices(k.hin.get(), f, r));
    EXPECT_EQ(f, 0);
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(schnitt.ContainsEdge(k.rueck.get(), 1));
    EXPECT_FALSE(schnitt.ContainsEdge(k.rueck.get(), 1, CSchnitt::Hinweg));
    EXPECT_TRUE(schnitt.ContainsEdge(k.rueck.get(), 1, CSchnitt::Rueckweg));

    // After the swap the former return side leads, so the start point is that of its first edge,
    // (300, 0).
    schnitt.SwapSides();
    EXPECT_EQ(schnitt.GetStartPoint(), CFloatVect(300, 0));
    EXPECT_EQ(schnitt.GetHinweg().GetAt(0), CKantenPos(k.rueck.get(), 0));

    // With an empty return side the swap must do nothing; otherwise the forward side would be
    // empty and the start point lost.
    CSchnitt einseitig;
    einseitig.GetHinweg().Add({k.hin.get(), 1});
    einseitig.SwapSides();
    EXPECT_EQ(einseitig.GetHinweg().GetSize(), 1);
    EXPECT_TRUE(einseitig.GetRueckweg().IsEmpty());
    EXPECT_EQ(einseitig.GetStartPoint(), CFloatVect(100, 0));
}

// A point is inside where one edge of a side ends and the next begins. In `hin` that is index 1,
// between edges 0 and 1; indices 0 and 2 are the ends of the cut and do not count.
TEST(Schnitt, ContainsPointOnlyForInnerPointsAndCoincidentEnds) {
    ZweiKonturen k;
    CSchnitt schnitt;
    FillCut(schnitt, k, 2);  // forward 0 -> 100 -> 200 in hin, return 200 -> 100 -> 0 in rueck
    struct Case {
        const char* name;
        const CSFloatVectArray* kontur;
        int index;
        bool enthalten;
    };
    const Case cases[] = {
        {"start point", k.hin.get(), 0, false},
        {"inner point", k.hin.get(), 1, true},
        {"end point", k.hin.get(), 2, false},
        {"return start", k.rueck.get(), 1, false},
        {"return inner point", k.rueck.get(), 2, true},
        {"return end, the contour's closing point", k.rueck.get(), 3, false},
        {"other point", k.hin.get(), 4, false},
        {"negative index", k.hin.get(), -1, false},
        {"no contour", nullptr, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(schnitt.ContainsPoint(c.kontur, c.index), c.enthalten);
    }

    // A coincident edge whose far end is no end of the cut holds its points.
    auto deckung = Punkte({{100, 0}, {200, 0}, {200, 20}, {100, 0}});
    schnitt.SetCoincident(deckung.get(), 0);
    EXPECT_TRUE(schnitt.ContainsPoint(deckung.get(), 0));
    EXPECT_FALSE(schnitt.ContainsPoint(deckung.get(), 2));
}

TEST(Schnitt, ContainsPointWrapsOnTheClosingPoint) {
    // Edges 3 -> 4 (the closing point) and 0 -> 1 form one chain across the seam.
    auto kontur = Punkte({{100, 0}, {200, 0}, {200, 50}, {0, 0}, {100, 0}});
    CSchnitt schnitt;
    schnitt.GetHinweg().Add({kontur.get(), 3});
    schnitt.GetHinweg().Add({kontur.get(), 0});
    // Indices 4 and 0 both name (100, 0), where edge 3 ends and edge 0 begins, so the point is
    // inner under either number. Indices 3 and 1 are the outer ends of the chain.
    EXPECT_TRUE(schnitt.ContainsPoint(kontur.get(), 0));
    EXPECT_TRUE(schnitt.ContainsPoint(kontur.get(), 4));
    EXPECT_FALSE(schnitt.ContainsPoint(kontur.get(), 3));
    EXPECT_FALSE(schnitt.ContainsPoint(kontur.get(), 1));
}

TEST(Schnitt, ClearFlagsLeavesNoCutMarkOnItsEdges) {
    ZweiKonturen k;
    CSchnitt schnitt;
    FillCut(schnitt, k, 3);
    // FillCut sets no EndPunkt mark, so it is added here by hand at both ends of the shared line
    // and at the closing point.
    for (CSFloatVectArray* kontur : {k.hin.get(), k.rueck.get()}) {
        SetMarks(*kontur, 0, SchnittMarke::EndPunkt);
        SetMarks(*kontur, 3, SchnittMarke::EndPunkt);
        SetMarks(*kontur, 6, SchnittMarke::EndPunkt);  // the closing twin of point 0
    }
    SetMarks(*k.hin, 1, SchnittMarke::Eingefuegt);  // an inner point keeps its insertion mark
    schnitt.ClearFlags();
    for (CSFloatVectArray* kontur : {k.hin.get(), k.rueck.get()}) {
        for (int i = 0; i < kontur->GetSize(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Kind(*kontur, i) & SchnittMarke::Kante, 0);
        }
        // The cut's edges touch points 0 to 3. Point 6 is on none of them, so clearing has to
        // reach it as the twin of point 0.
        for (int i : {0, 3, 6}) {
            EXPECT_EQ(Kind(*kontur, i) & SchnittMarke::EndPunkt, 0) << i;
        }
        // The low twelve bits must still hold the point's own kind: clearing removes single marks
        // and must not zero the whole word.
        EXPECT_EQ(Kind(*kontur, 0) & 0x0FFF, PointKind::Straight | PointKind::Corner);
    }
    EXPECT_EQ(Kind(*k.hin, 1) & SchnittMarke::Eingefuegt, SchnittMarke::Eingefuegt);
}

TEST(Schnitt, ARecordWhoseEdgeWentStaleClearsItselfWhenAsked) {
    ZweiKonturen k;
    CSchnitt schnitt;
    FillCut(schnitt, k, 1);
    // The contour shrank beneath the record: its return edge survives, the
    // forward edge (index 0) now joins two equal points.
    k.hin->ElementAt(1) = CSFloatVect(0, 0, k.hin->GetAt(1).kind);
    // The query itself does the clearing, so it has to come before the check for emptiness. It
    // then answers (0, 0), as an empty cut does.
    EXPECT_EQ(schnitt.GetEndPoint(), CFloatVect(0, 0));
    EXPECT_TRUE(schnitt.IsEmpty());
    // Point 2 starts the return edge that was still valid. Its mark goes too, so no mark is left
    // on a contour without a record to explain it.
    EXPECT_EQ(Kind(*k.rueck, 2) & SchnittMarke::Start, 0);
}

TEST(Schnitt, PointShiftsMoveEdgesAtOrBehindTheIndex) {
    ZweiKonturen k;
    CSchnitt schnitt;
    FillCut(schnitt, k, 3);
    schnitt.SetCoincident(k.hin.get(), 1);
    // Indices 0, 1, 2 become 0, 2, 3: the edge at the insertion index moves along with those
    // behind it. The coincident edge follows the same rule, from 1 to 2.
    schnitt.OnPointInserted(k.hin.get(), 1);
    EXPECT_EQ(schnitt.GetHinweg().GetAt(0).GetIndex(), 0);
    EXPECT_EQ(schnitt.GetHinweg().GetAt(1).GetIndex(), 2);
    EXPECT_EQ(schnitt.GetCoincident().GetIndex(), 2);
    EXPECT_EQ(schnitt.GetRueckweg().GetAt(0).GetIndex(), 0);  // other contour
    // Deleting at 2 reverses this: indices 2 and 3 go back to 1 and 2.
    schnitt.OnPointDeleted(k.hin.get(), 2);
    EXPECT_EQ(schnitt.GetHinweg().GetAt(1).GetIndex(), 1);
    EXPECT_EQ(schnitt.GetHinweg().GetAt(2).GetIndex(), 2);
}

TEST(SchnittListe, CopiesAreDeepAndOnlyDeleteAllDeletes) {
    ZweiKonturen k;
    CSchnitt* behalten = nullptr;
    {
        CSchnittListe liste;
        auto* schnitt = new CSchnitt;
        FillCut(*schnitt, k, 2);
        schnitt->SetCoincident(k.hin.get(), 2);
        liste.AddTail(schnitt);
        CSchnittListe kopie;
        // The copy holds new records, but their edges compare equal to the originals, so they
        // refer to the same contours.
        kopie.CopyFrom(liste);
        ASSERT_EQ(kopie.GetCount(), 1);
        CSchnitt* kopiert = kopie.GetAt(0);
        EXPECT_NE(kopiert, schnitt);
        EXPECT_EQ(kopiert->GetHinweg().GetSize(), 2);
        EXPECT_EQ(kopiert->GetRueckweg().GetAt(1), schnitt->GetRueckweg().GetAt(1));
        EXPECT_EQ(kopiert->GetCoincident(), schnitt->GetCoincident());
        // Deletes the copied records while the original stays usable. The list's destructor would
        // not free them.
        kopie.DeleteAll();
        EXPECT_TRUE(kopie.IsEmpty());

        liste.Remove(nullptr);
        EXPECT_EQ(liste.GetCount(), 1);
        behalten = schnitt;
        // The list's destructor leaves the record to its owner.
    }
    // Reading the record after the list is gone shows that it survived; it is then deleted exactly
    // once, here.
    EXPECT_EQ(behalten->GetHinweg().GetSize(), 2);
    delete behalten;
}

TEST(KnotenPunkt, NewRecordFindsAndShifts) {
    auto a = Quadrat();
    auto b = Punkte({{0, 0}, {50, 50}});
    CKnotenPunkt knoten;
    EXPECT_TRUE(knoten.m_Punkte.IsEmpty());
    EXPECT_FALSE(knoten.m_ErsteKante.IsValid());
    EXPECT_EQ(knoten.m_pSchnitt, nullptr);
    EXPECT_EQ(knoten.m_dAnteil, -1.0);

    knoten.m_Punkte.Add({b.get(), 1});
    knoten.m_Punkte.Add({a.get(), 4});
    knoten.m_ErsteKante.Set(a.get(), 3);
    // The result is a position in m_Punkte, not a contour index: the entry for `a` was added
    // second, hence 1.
    EXPECT_EQ(knoten.FindContour(a.get()), 1);
    EXPECT_EQ(knoten.FindPoint(a.get(), 0), 1);  // the closing point's twin
    // Index 3 occurs only as the edge in m_ErsteKante, which this search does not look at.
    EXPECT_EQ(knoten.FindPoint(a.get(), 3), -1);

    CKnotenPunktArray alle;
    alle.Add(knoten);
    // The array passes the change on to each junction's points and edges: in `a` the point goes
    // from 4 to 5 and the edge from 3 to 4, while the entry in `b` stays at 1. Deleting at 0 takes
    // both back.
    alle.OnPointInserted(a.get(), 2);
    EXPECT_EQ(alle.GetAt(0).m_Punkte.GetAt(1).GetIndex(), 5);
    EXPECT_EQ(alle.GetAt(0).m_ErsteKante.GetIndex(), 4);
    EXPECT_EQ(alle.GetAt(0).m_Punkte.GetAt(0).GetIndex(), 1);
    alle.OnPointDeleted(a.get(), 0);
    EXPECT_EQ(alle.GetAt(0).m_Punkte.GetAt(1).GetIndex(), 4);
    EXPECT_EQ(alle.GetAt(0).m_ErsteKante.GetIndex(), 3);
}

TEST(SchnittAuswahl, ResetAndSetState) {
    CSchnittAuswahl auswahl;
    EXPECT_FALSE(auswahl.IsSet());
    auswahl.m_ErstePos = {5.0, 1, 0};
    EXPECT_FALSE(auswahl.IsSet());
    // An all-zero position counts as set, as segment 0 is a real segment. That is why Reset has to
    // write -1.
    auswahl.m_ZweitePos = {0.0, 0, 0};
    auswahl.m_nWert = 3;
    auswahl.m_ErsterPunkt = CFloatVect(4, 4);
    EXPECT_TRUE(auswahl.IsSet());
    auswahl.Reset();
    EXPECT_FALSE(auswahl.IsSet());
    EXPECT_EQ(auswahl.m_ErstePos.segment, -1);
    EXPECT_EQ(auswahl.m_ErsterPunkt, CFloatVect(0, 0));
    EXPECT_EQ(auswahl.m_nWert, 0);
}
