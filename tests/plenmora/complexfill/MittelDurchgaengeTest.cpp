// Pass planning of the centre-line underlay: counting crossings, the walk
// that adds missing passes there and back (with its turn rule and its call
// bound), and the ring search with its stamps.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plenmora/complexfill/MittelDurchgaenge.h"
#include "plenmora/complexfill/MittelTestHilfen.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Sub-blocks without geometry, linked pair edge 2 of one to pair edge 0 of
// the next (corners 0, 1 against 2, 3).
struct Kette {
    // All sub-blocks exist before the first link is made. Three of them give the links 0 - 1 and 1
    // - 2, and a ring adds 2 - 0 by the remainder. Even a ring of two works, because each link
    // uses edge 2 of one sub-block and edge 0 of the other.
    explicit Kette(int n, bool ring = false) {
        for (int i = 0; i < n; ++i) {
            b.push_back(std::make_unique<CSubBlockOutl>());
        }
        for (int i = 0; i + 1 < n || (ring && i < n); ++i) {
            Verbinde(B(i), B((i + 1) % n));
        }
    }
    // Writes the link at both corners of the shared edge and in both directions. A walk can then
    // cross from either side and gets the matching corner and edge of the neighbour.
    static void Verbinde(CSubBlockOutl* a, CSubBlockOutl* n) {
        a->SetEckenData(0, 2, n, 2, 0);
        a->SetEckenData(1, 2, n, 3, 0);
        n->SetEckenData(2, 0, a, 0, 2);
        n->SetEckenData(3, 0, a, 1, 2);
    }
    // The pointer stays owned by b, so routes that refer to these sub-blocks are valid only as
    // long as the Kette lives.
    CSubBlockOutl* B(int i) { return b[std::size_t(i)].get(); }
    std::vector<std::unique_ptr<CSubBlockOutl>> b;
};

TEST(ZaehleMittelDurchgang, StraightCrossingsCountBothPairEdgesTurnsTheirCorner) {
    struct Fall {
        int16_t von, zu;
        int16_t p2, p0;
        int ecke;  // the corner counted, -1 none
    };
    for (const Fall c : {Fall{0, 2, 1, 1, -1}, Fall{2, 0, 1, 1, -1}, Fall{2, 1, 1, 0, 1},
                         Fall{3, 0, 0, 1, 2}, Fall{1, 1, 0, 0, -1}, Fall{2, 2, 0, 0, -1}}) {
        CSubBlockOutl b;
        // Both corners are passed as 0, so the counts must come from the two edges alone. From 0
        // to 2 counts both pair edges; from 2 to 1 counts edge 2 and corner 1; entering and
        // leaving by the same edge counts nothing.
        ZaehleMittelDurchgang(CAnfahrPunkt(&b, 0, c.von, 0, c.zu));
        const CULMittelVerlauf& mv = b.m_MittelVerlauf;
        EXPECT_EQ(GetMittelDurchgaenge(&b, 2), c.p2) << c.von << c.zu;
        EXPECT_EQ(GetMittelDurchgaenge(&b, 0), c.p0) << c.von << c.zu;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(mv.m_EckDurchgaenge[k], k == c.ecke ? 1 : 0) << c.von << c.zu << k;
        }
        EXPECT_EQ(GetMittelDurchgaenge(&b, 1), 0);
    }
    // A missing sub-block counts as having no passes, so a caller may pass a neighbour that does
    // not exist.
    EXPECT_EQ(GetMittelDurchgaenge(nullptr, 2), 0);
}

TEST(ErgaenzeMittelDurchgaenge, WalksToTheChainEndAndBackKeepingTheWayThereAsADetour) {
    Kette k(3);
    CCxOutlineParameter p;
    CObList umwege;
    CAnfahrPunktArray out;
    // A record holds the sub-block, then corner and edge of entry, then corner and edge of exit.
    // This lead record leaves by corner 3, edge 0.
    const CAnfahrPunkt vorlauf(k.B(0), 1, 1, 3, 0);
    p.ErgaenzeMittelDurchgaenge(k.B(0), 0, 1, 1, out, true, &umwege, &vorlauf);
    // Three sub-blocks there and three back make six records. The way back is in reverse order, so
    // record 5 - i belongs to the same sub-block as record i.
    ASSERT_EQ(out.GetSize(), 6);
    for (int i = 0; i < 3; ++i) {
        const CAnfahrPunkt& hin = out.GetAt(i);
        const CAnfahrPunkt& zurueck = out.GetAt(5 - i);
        EXPECT_EQ(hin.m_pBlock, k.B(i));
        EXPECT_EQ(hin.m_VonKante, 0);
        EXPECT_EQ(hin.m_ZuKante, 2);
        EXPECT_EQ(hin.m_VonEcke, 3);
        EXPECT_EQ(hin.m_ZuEcke, 1);
        EXPECT_EQ(zurueck.m_pBlock, k.B(i));
        EXPECT_EQ(zurueck.m_VonKante, 2);
        // Both ways counted.
        EXPECT_EQ(GetMittelDurchgaenge(k.B(i), 0), 2);
        EXPECT_EQ(GetMittelDurchgaenge(k.B(i), 2), 2);
    }
    ASSERT_EQ(umwege.GetCount(), 1);
    auto* umweg = static_cast<CSubBlockWeg*>(umwege.GetHead());
    // The detour holds only the lead record and the way there. The way back is missing from it,
    // although out contains both.
    ASSERT_EQ(umweg->m_Weg.GetSize(), 4);  // the lead record, then the way there
    EXPECT_EQ(umweg->m_Weg.GetAt(0).m_ZuEcke, 3);
    EXPECT_EQ(umweg->m_Weg.GetAt(3).m_pBlock, k.B(2));
    // CObList holds plain pointers and does not delete its objects, so the test has to free the
    // detours.
    while (!umwege.IsEmpty()) {
        delete umwege.RemoveTail();
    }
    // Saturated, done, odd or missing: nothing.
    p.ErgaenzeMittelDurchgaenge(k.B(0), 0, 1, 1, out, true, nullptr, nullptr);
    EXPECT_EQ(out.GetSize(), 0);
    // With a limit of 9 there would be passes left to add. The empty results therefore come from
    // the odd entry edge, the missing sub-block and the Erledigt flag, and the call clears what
    // out held before.
    p.ErgaenzeMittelDurchgaenge(k.B(0), 1, 1, 9, out, true, nullptr, nullptr);
    EXPECT_EQ(out.GetSize(), 0);
    p.ErgaenzeMittelDurchgaenge(nullptr, 0, 1, 9, out, true, nullptr, nullptr);
    EXPECT_EQ(out.GetSize(), 0);
    k.B(0)->m_Flags |= CSubBlockOutl::Erledigt;
    p.ErgaenzeMittelDurchgaenge(k.B(0), 0, 1, 9, out, true, nullptr, nullptr);
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(ErgaenzeMittelDurchgaenge, ASaturatedFarEdgeTurnsByTheCornerParity) {
    // Entering at pair edge 0 from cross edge 1 (corner 3): u = C2... of
    // the entry corner m = 3: u = C[1] - C[3], v = C[0] - C[2].
    struct Fall {
        const char* name;
        int16_t c[4];
        int16_t ausgang;
    };
    for (const Fall& c : {Fall{"no corner passes", {0, 0, 0, 0}, 1},
                          Fall{"v odd, u even", {1, 0, 0, 0}, 3},
                          Fall{"v even", {2, 0, 0, 0}, 1},
                          Fall{"v odd, u odd", {1, 1, 0, 0}, 1},
                          Fall{"v odd, u negative", {1, 0, 0, 1}, 3},
                          Fall{"v negative", {0, 0, 1, 0}, 1}}) {
        CSubBlockOutl b;
        // One pass at edge 2 meets the limit of 1, so the walk cannot go on there, while edge 0
        // still lacks its pass. It has to turn out through cross edge 1 or 3.
        b.m_MittelVerlauf.m_Durchgaenge2 = 1;
        for (int i = 0; i < 4; ++i) {
            b.m_MittelVerlauf.m_EckDurchgaenge[i] = c.c[i];
        }
        CCxOutlineParameter p;
        CAnfahrPunktArray out;
        p.ErgaenzeMittelDurchgaenge(&b, 0, 1, 1, out, true, nullptr, nullptr);
        // Among these cases the exit is 3 only for an odd positive v with u even or negative.
        // Counts {1, 0, 0, 1} give v = 1 and u = -1, hence 3; {1, 1, 0, 0} give v = 1 and u = 1,
        // hence 1. The two records are the way out and the way back in the same sub-block.
        ASSERT_EQ(out.GetSize(), 2) << c.name;
        EXPECT_EQ(out.GetAt(0).m_ZuKante, c.ausgang) << c.name;
        EXPECT_EQ(out.GetAt(0).m_ZuEcke, GetEckeAusKanten(0, c.ausgang)) << c.name;
        EXPECT_EQ(out.GetAt(1).m_VonKante, c.ausgang) << c.name;
    }
}

TEST(ErgaenzeMittelDurchgaenge, CallsAreBoundedUntilTheNextReset) {
    Kette k(2);
    CCxOutlineParameter p;
    CAnfahrPunktArray out;
    // The counter is set to its limit by hand. The false in the next call keeps it there, so
    // nothing is added although both sub-blocks still lack passes.
    p.m_MittelAufrufe = CCxOutlineParameter::kMaxMittelAufrufe;
    p.ErgaenzeMittelDurchgaenge(k.B(0), 0, 1, 1, out, false, nullptr, nullptr);
    EXPECT_EQ(out.GetSize(), 0);
    // The steps stand at their limit as well. Passing true starts both counts anew, and the walk
    // gives two sub-blocks there and back.
    p.m_MittelSchritte = CCxOutlineParameter::kMaxMittelSchritte;
    p.ErgaenzeMittelDurchgaenge(k.B(0), 0, 1, 1, out, true, nullptr, nullptr);
    EXPECT_EQ(out.GetSize(), 4);
    EXPECT_LE(p.m_MittelSchritte, CCxOutlineParameter::kMaxMittelSchritte);
}

TEST(SucheMittelRing, AClosedRingIsStampedAndCountedUntilSaturated) {
    struct Fall {
        const char* name;
        bool ring;
        int16_t vorher;  // passes of the second sub-block at its entry side
        int16_t K;
        INT_PTR records;
    };
    for (const Fall& c : {Fall{"ring, K 1", true, 0, 1, 3}, Fall{"ring, K 2", true, 0, 2, 6},
                          Fall{"second at K still passes", true, 1, 1, 3},
                          Fall{"second above K stops", true, 2, 1, 0},
                          Fall{"open chain", false, 0, 1, 0}}) {
        Kette k(3, c.ring);
        // The second sub-block is the first to be entered through edge 0 on the way round. A count
        // equal to K still lets the search pass, a larger one stops it, and a failed search leaves
        // out empty.
        k.B(1)->m_MittelVerlauf.m_Durchgaenge0 = c.vorher;
        CCxOutlineParameter p;
        CAnfahrPunktArray out;
        EXPECT_EQ(p.SucheMittelRing(k.B(0), 0, 3, c.K, out), c.records > 0) << c.name;
        ASSERT_EQ(out.GetSize(), c.records) << c.name;
        for (INT_PTR i = 0; i < out.GetSize(); ++i) {
            EXPECT_EQ(out.GetAt(i).m_pBlock, k.B(int(i % 3))) << c.name;
            // Each round gets its own stamp. With K = 2 the records 0 to 2 carry 1 and the records
            // 3 to 5 carry 2.
            EXPECT_EQ(out.GetAt(i).m_RingStempel, int16_t(1 + i / 3)) << c.name;
            EXPECT_EQ(out.GetAt(i).m_VonKante, 0) << c.name;
            EXPECT_EQ(out.GetAt(i).m_ZuKante, 2) << c.name;
        }
        if (c.records > 0) {
            // Rounds are added until the entry edge of the start has K passes, so every found ring
            // leaves it with exactly K.
            EXPECT_EQ(GetMittelDurchgaenge(k.B(0), 0), c.K) << c.name;
        }
    }
}

TEST(SucheMittelRing, StampsBelongToTheFillAndNeverWrapToZero) {
    // Two fills in a row on fresh parameter objects give the same stamps.
    for (int fuellung = 0; fuellung < 2; ++fuellung) {
        CCxOutlineParameter p;
        Kette k(3, true);
        CAnfahrPunktArray out;
        ASSERT_TRUE(p.SucheMittelRing(k.B(0), 0, 3, 1, out));
        EXPECT_EQ(out.GetAt(0).m_RingStempel, 1);
        // Each search needs a new ring, because the passes counted by the previous one have
        // already used up the limit of 1. The stamp goes on to 2 since it is kept in the parameter
        // object.
        Kette k2(2, true);
        ASSERT_TRUE(p.SucheMittelRing(k2.B(0), 0, 3, 1, out));
        EXPECT_EQ(out.GetAt(0).m_RingStempel, 2);
        // From the largest 16-bit value the next stamp goes back to 1, so a stamp is neither 0 nor
        // negative.
        p.m_MittelRingStempel = INT16_MAX;
        Kette k3(2, true);
        ASSERT_TRUE(p.SucheMittelRing(k3.B(0), 0, 3, 1, out));
        EXPECT_EQ(out.GetAt(0).m_RingStempel, 1);
    }
    CCxOutlineParameter p;
    CAnfahrPunktArray out;
    EXPECT_FALSE(p.SucheMittelRing(nullptr, 0, 3, 1, out));
    CSubBlockOutl b;
    // Only the pair edges 0 and 2 can start a ring; the odd edge 1 is refused.
    EXPECT_FALSE(p.SucheMittelRing(&b, 1, 3, 1, out));
}

}  // namespace

namespace {

// A fill order of n chained sub-blocks (rows never laid for them) in a
// list, linked like Kette; the fill starts at the first one's corner 2.
struct Plan {
    // Each new sub-block is joined by its edge 2 to edge 0 of the one before it, so the fill order
    // leaves through edge 0 and enters through edge 2. m_pNaechster gives the order, and
    // m_pNaechsterBlock, set last, tells the planning where to begin.
    explicit Plan(int n, uint16_t K) {
        p.m_ULKonturAnzahl = K;
        for (int i = 0; i < n; ++i) {
            auto* b = new CSubBlockOutl;
            b->m_Nummer = i;
            b->m_Flags |= CSubBlockOutl::Verkettet;
            b->m_ZeilenRichtung = -1;
            if (!bloecke.empty()) {
                Kette::Verbinde(b, bloecke.back());
                bloecke.back()->m_pNaechster = b;
            }
            bloecke.push_back(b);
            p.m_SubBlocks.AddTail(b);
        }
        p.m_SubBlocks.m_pNaechsterBlock = bloecke.front();
    }
    // Flattens the approach route of each sub-block to six numbers per record. Sub-blocks appear
    // by number and not by address, so the routes of two separate plans can be compared.
    std::vector<std::vector<int>> Wege() const {
        std::vector<std::vector<int>> v;
        for (const CSubBlockOutl* b : bloecke) {
            std::vector<int> w;
            for (INT_PTR i = 0; i < b->m_AnfahrWeg.GetSize(); ++i) {
                const CAnfahrPunkt& r = b->m_AnfahrWeg.GetAt(i);
                w.insert(w.end(), {r.m_pBlock->m_Nummer, r.m_VonEcke, r.m_VonKante, r.m_ZuEcke,
                                   r.m_ZuKante, r.m_RingStempel});
            }
            v.push_back(w);
        }
        return v;
    }
    CCxOutlineParameter p;
    std::vector<CSubBlockOutl*> bloecke;
};

TEST(PlaneULMittelDurchgaenge, EveryPairEdgeGetsItsPassesAndTwoFillsAgree) {
    for (uint16_t K : {uint16_t(1), uint16_t(2), uint16_t(3)}) {
        Plan a(3, K);
        a.p.PlaneULMittelDurchgaenge(&a.p.m_SubBlocks);
        for (const CSubBlockOutl* b : a.bloecke) {
            EXPECT_NE(b->m_Flags & CSubBlockOutl::Erledigt, 0u);
            EXPECT_EQ(b->m_MittelVerlauf.m_bGueltig, 1);
            for (int16_t s : {int16_t(0), int16_t(2)}) {
                // K is a lower bound: a walk there and back counts an edge twice, so an edge may
                // end up with more passes than asked for.
                EXPECT_GE(GetMittelDurchgaenge(b, s), K) << K << " " << b->m_Nummer << " " << s;
            }
        }
        Plan b(3, K);
        // The second plan is built from scratch. Equal routes, ring stamps and detour counts show
        // that nothing is carried over from one fill to the next.
        b.p.PlaneULMittelDurchgaenge(&b.p.m_SubBlocks);
        EXPECT_EQ(a.Wege(), b.Wege()) << K;
        EXPECT_EQ(a.p.m_SubBlocks.m_GespeicherteWege.GetCount(),
                  b.p.m_SubBlocks.m_GespeicherteWege.GetCount());
    }
}

TEST(PlaneULMittelDurchgaenge, AnEmptyFillOrderOnlyEmptiesTheDetourList) {
    Plan a(2, 2);
    // Without a first sub-block there is no order to follow. The planning still removes the old
    // detour, but leaves routes, pass counts and flags as they were.
    a.p.m_SubBlocks.m_pNaechsterBlock = nullptr;
    a.p.m_SubBlocks.m_GespeicherteWege.AddTail(new CSubBlockWeg);
    a.p.PlaneULMittelDurchgaenge(&a.p.m_SubBlocks);
    EXPECT_TRUE(a.p.m_SubBlocks.m_GespeicherteWege.IsEmpty());
    for (const CSubBlockOutl* b : a.bloecke) {
        EXPECT_EQ(b->m_AnfahrWeg.GetSize(), 0);
        EXPECT_EQ(b->m_MittelVerlauf.m_bGueltig, 0);
        EXPECT_EQ(b->m_Flags & CSubBlockOutl::Erledigt, 0u);
    }
    // A missing list has to be accepted without effect.
    a.p.PlaneULMittelDurchgaenge(nullptr);
}

}  // namespace

namespace {

TEST(VervollstaendigeMittelWeg, AnEvenShortfallAtTheStartGoesBehindTheEntryFirst) {
    // A straight crossing of the middle of three sub-blocks; its entry pair
    // edge 0 lacks K passes: odd (K 1) leaves the start, even (K 2) puts
    // the way to the first sub-block and back in front. The end always goes
    // on beyond the exit pair edge into the third sub-block and back.
    struct Fall {
        int16_t K;
        std::vector<int> bloecke;  // the sub-blocks of the completed route
    };
    for (const Fall& c : {Fall{1, {1, 2, 2}}, Fall{2, {0, 0, 1, 2, 2}}}) {
        Kette k(3);
        for (int i = 0; i < 3; ++i) {
            k.B(i)->m_Nummer = i;
        }
        CCxOutlineParameter p;
        CAnfahrPunktArray A;
        // The route crosses sub-block 1 from edge 0 to edge 2. In this chain edge 0 leads to
        // sub-block 0 and edge 2 to sub-block 2.
        A.Add(CAnfahrPunkt(k.B(1), 3, 0, 1, 2));
        CObList umwege;
        // Completes the array in place. K = 1 adds only sub-block 2, there and back, behind the
        // given record; K = 2 also puts sub-block 0, there and back, in front of it.
        p.VervollstaendigeMittelWeg(A, c.K, &umwege);
        std::vector<int> bloecke;
        for (INT_PTR i = 0; i < A.GetSize(); ++i) {
            bloecke.push_back(A.GetAt(i).m_pBlock->m_Nummer);
        }
        EXPECT_EQ(bloecke, c.bloecke) << c.K;
        // Consecutive records meet: each enters where the previous left.
        for (INT_PTR i = 1; i < A.GetSize(); ++i) {
            const CAnfahrPunkt& a = A.GetAt(i - 1);
            const CAnfahrPunkt& b = A.GetAt(i);
            // Two records in a row for the same sub-block are a turn and cross no shared edge.
            // Everywhere else the neighbour across the exit edge must be the next sub-block, and
            // s, the neighbour's edge, must be the one the next record enters by.
            if (a.m_pBlock != b.m_pBlock) {
                int16_t s = -1;
                EXPECT_EQ(a.m_pBlock->GetNachbarUeberKante(a.m_ZuKante, &s), b.m_pBlock) << c.K << i;
                EXPECT_EQ(s, b.m_VonKante) << c.K << i;
            }
        }
        EXPECT_FALSE(umwege.IsEmpty());
        // The detours belong to the caller here too and are freed by hand.
        while (!umwege.IsEmpty()) {
            delete umwege.RemoveTail();
        }
    }
}

}  // namespace


namespace {

// The small benchmark shape decomposed and its first chain built from its
// first sub-block; the planning's routes (sub-block number, corners, edges
// and ring stamp of every record) in fill order.
std::vector<int> PlaneKleineForm() {
    CCxOutlineParameter p;
    const auto record = cxtest::ZerlegeKleineForm(p);
    p.m_ULKonturAnzahl = 3;
    CSubBlockListOutl& l = p.m_SubBlocks;
    // The chain has to be built before the planning, which follows it from m_pNaechsterBlock; with
    // an empty fill order no routes would come out.
    l.BildeKette(0);
    p.PlaneULMittelDurchgaenge(&l);
    std::vector<int> v;
    INT_PTR n = 0;
    // The count limits the loop to the size of the list, so a chain that ran in a circle could not
    // keep it going forever.
    for (CSubBlockOutl* b = l.m_pNaechsterBlock; b != nullptr && n < l.GetCount();
         b = b->m_pNaechster, ++n) {
        EXPECT_NE(b->m_Flags & CSubBlockOutl::Erledigt, 0u) << b->m_Nummer;
        for (INT_PTR i = 0; i < b->m_AnfahrWeg.GetSize(); ++i) {
            const CAnfahrPunkt& r = b->m_AnfahrWeg.GetAt(i);
            // A route may lead through any sub-block, not just its own, but each one has to belong
            // to this list.
            EXPECT_NE(l.Find(r.m_pBlock), nullptr);
            EXPECT_GE(r.m_RingStempel, 0);
            v.insert(v.end(), {r.m_pBlock->m_Nummer, r.m_VonEcke, r.m_VonKante, r.m_ZuEcke,
                               r.m_ZuKante, r.m_RingStempel});
        }
    }
    // Shows that the chain had at least one sub-block, as the checks inside the loop would
    // otherwise never have run.
    EXPECT_GT(n, 0);
    return v;
}

TEST(PlaneULMittelDurchgaenge, TwoFillsOfTheSmallShapeGiveTheSameRoutesAndStamps) {
    const std::vector<int> a = PlaneKleineForm();
    // Two empty routes would also be equal, so the comparison below means something only if there
    // are records. Each call builds its own parameter object and decomposes the shape anew.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, PlaneKleineForm());
}

}  // namespace
