// The route to the next sub-block and the chaining of the sub-blocks: the
// stated cases on hand-made strips and the invariants on the benchmark
// shapes.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/Kette.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

using cxtest::Bloecke;

using cxtest::Band;

// Returns the first sub-block in list order that has no Verkettet flag, or nullptr when all are
// chained. KetteAlle takes that nullptr as its signal to stop.
CSubBlockOutl* ErsterFreier(const CSubBlockListOutl& liste) {
    for (CSubBlockOutl* b : Bloecke(liste)) {
        if (!b->IsVerkettet()) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace

// ---- Route to the next sub-block ----

TEST(NaechsterBlock, StartSubBlockWithoutNeighbours) {
    // Height 100, chords at x = 150 and 50 and no cuts, so the band is one sub-block and a route
    // can't lead to a neighbour.
    Band band(100, {150, 50}, {});
    CSubBlockListOutl& l = band.p.m_SubBlocks;
    CSubBlockOutl* b = band.bloecke[0];
    CAnfahrPunktArray weg;
    // The outputs start at values the first call must replace, so the zeros expected below can't
    // be leftovers.
    int16_t p = -1;
    int16_t q = -1;
    double laenge = -1.0;
    int32_t bits = -1;
    EXPECT_EQ(l.SucheNaechstenBlock(b, 2, 1, 2, 0, weg, p, q, laenge, bits), b);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(q, 1);
    EXPECT_EQ(laenge, 0.0);
    EXPECT_EQ(bits, 0);
    EXPECT_EQ(weg.GetSize(), 0);

    // Only the far pair edge may start it: along the cross edge and across.
    b->SetZeilenStart(2, true);  // v = 3: corners 2 and 3 only
    ASSERT_FALSE(b->KannAnKanteBeginnen(2));
    ASSERT_TRUE(b->KannAnKanteBeginnen(0));
    EXPECT_EQ(l.SucheNaechstenBlock(b, 2, 1, 2, 0, weg, p, q, laenge, bits), b);
    EXPECT_EQ(bits, CSubBlockListOutl::NurStart);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(q, 3);
    // Only the first step counts towards the length: 1 to 3 along cross edge 1. The second, 3 to 2
    // along pair edge 0, is in the path but adds nothing. Corner 2 is where pair edge 0 and cross
    // edge 3 meet, which matches p = 0 and q = 3.
    EXPECT_NEAR(laenge, b->GetSeitenLaenge(1), 1e-9);
    ASSERT_EQ(weg.GetSize(), 2);
    EXPECT_EQ(weg[0].m_VonEcke, 1);
    EXPECT_EQ(weg[0].m_ZuEcke, 3);
    EXPECT_EQ(weg[1].m_VonEcke, 3);
    EXPECT_EQ(weg[1].m_ZuEcke, 2);
    for (CSubBlockOutl* x : Bloecke(l)) {
        EXPECT_FALSE(x->m_Flags & CSubBlockOutl::Besucht) << "visited bits cleared";
    }

    // Chained: nothing can be started at all.
    b->m_Flags |= CSubBlockOutl::Verkettet;
    EXPECT_EQ(l.SucheNaechstenBlock(b, 2, 1, 2, 0, weg, p, q, laenge, bits), nullptr);
    // The call before left the length of side 1 here, so -1 shows that a failed search writes its
    // own length.
    EXPECT_EQ(laenge, -1.0);
}

TEST(NaechsterBlock, CrossFirstBeginsAcrossTheStart) {
    Band band(100, {150, 50}, {100});
    CSubBlockListOutl& l = band.p.m_SubBlocks;
    CSubBlockOutl* b = band.bloecke[0];
    CAnfahrPunktArray weg;
    int16_t p = -1;
    int16_t q = -1;
    double laenge = 0.0;
    int32_t bits = 0;
    // The fifth argument is 1 here and 0 in the test above. With it the path opens with a step
    // along pair edge 2, from corner 1 to corner 0, before it goes anywhere else.
    ASSERT_NE(l.SucheNaechstenBlock(b, 2, 1, 2, 1, weg, p, q, laenge, bits), nullptr);
    ASSERT_GT(weg.GetSize(), 0);
    EXPECT_EQ(weg[0].m_pBlock, b);
    EXPECT_EQ(weg[0].m_VonEcke, 1);
    EXPECT_EQ(weg[0].m_VonKante, 2);
    EXPECT_EQ(weg[0].m_ZuEcke, 0);
    EXPECT_EQ(weg[0].m_ZuKante, 2);
}

TEST(NaechsterBlock, StoredPathNeedsALongEnoughStrip) {
    // A 10 high band: half the last edge is 5, so the threshold is 10.
    struct Case {
        double ende;  // the far chord's x; the strip beyond is 20.1 - ende long
        bool genommen;
    };
    // The two cases sit on either side of the threshold of 10: 20.1 - 10.2 = 9.9 is too short,
    // 20.1 - 10.0 = 10.1 is enough.
    for (const Case& c : {Case{10.2, false}, Case{10.0, true}}) {
        Band band(10, {150, c.ende}, {20.1});
        CSubBlockListOutl& l = band.p.m_SubBlocks;
        CSubBlockOutl* vorne = band.bloecke[0];
        CSubBlockOutl* hinten = band.bloecke[1];
        ASSERT_NEAR(hinten->GetBlockLaenge(), 20.1 - c.ende, 1e-6);
        // The stored path is one step through vorne, from corner 0 on pair edge 2 to corner 2 on
        // pair edge 0. The list gets the pointer; the test keeps its own only to read m_bBenutzt
        // afterwards.
        auto* gw = new CSubBlockWeg;
        gw->m_Weg.Add(CAnfahrPunkt(vorne, 0, 2, 2, 0));
        l.m_GespeicherteWege.AddTail(gw);
        CSubBlockOutl* ende = nullptr;
        int16_t ec = -1;
        int16_t ek = -1;
        CAnfahrPunktArray weg;
        // This has to run before m_bWegeGespeichert is set. The same path is taken below in the
        // long case, so the refusal here comes from the switch alone.
        EXPECT_FALSE(l.UebernimmGespeichertenWeg(vorne, 0, 2, ende, ec, ek, weg))
            << "stored paths switched off";
        l.m_bWegeGespeichert = 1;
        EXPECT_EQ(l.UebernimmGespeichertenWeg(vorne, 0, 2, ende, ec, ek, weg), c.genommen)
            << c.ende;
        EXPECT_EQ(gw->m_bBenutzt != 0, c.genommen);
        if (c.genommen) {
            // The path ends at corner 2 of vorne on its edge 0. The result names the same place as
            // seen from the neighbour: corner 0 of hinten on its edge 2.
            EXPECT_EQ(ende, hinten);
            EXPECT_EQ(ec, 0);
            EXPECT_EQ(ek, 2);
            ASSERT_EQ(weg.GetSize(), 1);
            EXPECT_FALSE(l.UebernimmGespeichertenWeg(vorne, 0, 2, ende, ec, ek, weg))
                << "a path is taken once";
        }
    }
}

// ---- Tests of the chaining ----

TEST(KettenTests, CrossingsFromTheWalkMarks) {
    CSubBlockOutl b;
    int16_t a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    EXPECT_FALSE(b.GetUmlaufQuerungen(a1, b1, a2, b2)) << "no walk passed";
    // Entered at (0, 3) on the first chord, left at (2, 0) on the last.
    b.m_EingangTabelle[0][3] = 1;
    b.m_AusgangTabelle[2][0] = 1;
    b.m_UmlaufRichtung = 1;
    ASSERT_TRUE(b.GetUmlaufQuerungen(a1, b1, a2, b2));
    // The first pair holds the crossing as corner numbers, from 0 to 2. One crossing was marked,
    // so the second pair stays at -1.
    EXPECT_EQ(a1, 0);
    EXPECT_EQ(b1, 2);
    EXPECT_EQ(a2, -1);
    EXPECT_EQ(b2, -1);
    bool q[2][2];
    ASSERT_TRUE(b.GetQuerungen(q));
    // The first index is the corner on pair edge 2, the second the corner on pair edge 0 less 2.
    // So q[0][0] joins corners 0 and 2, and q[1][1] joins corners 1 and 3.
    EXPECT_TRUE(q[0][0]);
    EXPECT_FALSE(q[1][1]);
    EXPECT_TRUE(CSubBlockOutl::HatQuerungAnEcke(q, 0));
    EXPECT_TRUE(CSubBlockOutl::HatQuerungAnEcke(q, 2));
    EXPECT_FALSE(CSubBlockOutl::HatQuerungAnEcke(q, 1));
    EXPECT_FALSE(CSubBlockOutl::HatQuerungAnEcke(q, 3));
    // The other sense reads the tables the other way round.
    b.m_UmlaufRichtung = -1;
    // The marks are unchanged, but with the sense at -1 the crossing 0 to 2 moves to the second
    // pair and the first becomes -1.
    ASSERT_TRUE(b.GetUmlaufQuerungen(a1, b1, a2, b2));
    EXPECT_EQ(a1, -1);
    EXPECT_EQ(a2, 0);
    EXPECT_EQ(b2, 2);
    // Ring sides count as connected sides.
    CSubBlockOutl r;
    // The value 2 stands for side 1 alone, not for two sides: q[1][1] is set and q[0][0] is not.
    // No walk marks are needed for GetQuerungen to succeed.
    r.m_RingSeiten = 2;
    ASSERT_TRUE(r.GetQuerungen(q));
    EXPECT_TRUE(q[1][1]) << "side 1 joins corners 1 and 3";
    EXPECT_FALSE(q[0][0]);
}

TEST(KettenTests, EdgesOfABand) {
    Band band(100, {150, 100, 50}, {120, 90, 70});
    CSubBlockListOutl& l = band.p.m_SubBlocks;
    CSubBlockOutl* b0 = band.bloecke[0];
    CSubBlockOutl* b3 = band.bloecke[3];
    // Strip lengths: the pair edge one neighbour covers; no odd-edge strip.
    CSubBlockOutl* letzter = nullptr;
    int16_t ecke = -1;
    EXPECT_NEAR(GetStreifenLaenge(b0, 2, 0, &letzter, &ecke), 100.0, 1e-9);
    EXPECT_EQ(letzter, b0);
    EXPECT_EQ(ecke, 3);
    EXPECT_EQ(GetStreifenLaenge(b0, 0, 2, &letzter, &ecke), 0.0) << "the outer chord";
    EXPECT_EQ(GetStreifenLaenge(b0, 2, 3), 0.0) << "nothing beyond the contour";
    EXPECT_FALSE(l.IsStreifenRing(b0, 2));
    CRingPaar paar;
    EXPECT_FALSE(SucheRingPaar(b0, 2, 0, paar));
    // The search just above found no pair, yet this is true: the result means that the place is
    // allowed, not that a pair exists.
    EXPECT_TRUE(l.HatRingPaar(b0, 2, 0)) << "no pair: nothing forbids";
    // Route ends: the far end of the band, not where a neighbour goes on.
    EXPECT_TRUE(l.PruefeWegEnde(b3, 2, 0));
    EXPECT_FALSE(l.PruefeWegEnde(b0, 2, 0));
    EXPECT_FALSE(b0->IsSackgasse(1)) << "odd edge";
    // Must be asked before SetEintrittsKante below, because a recorded exit at edge 0 turns the
    // answer to false.
    EXPECT_TRUE(b3->IsSackgasse(0));
    EXPECT_TRUE(l.IsAusgangMoeglich(b3, 0));
    EXPECT_FALSE(l.IsAusgangMoeglich(nullptr, 0));
    // With true the given edge becomes the exit, and the opposite edge 2 becomes the entry.
    // Corners 2 and 3 are then at the exit, corners 0 and 1 at the entry.
    b3->SetEintrittsKante(0, true);  // leaves at edge 0
    EXPECT_TRUE(b3->IsAustrittsKante(0));
    EXPECT_TRUE(b3->IsEckeAmAusgang(2));
    EXPECT_TRUE(b3->IsEckeAmEintritt(0));
    EXPECT_FALSE(b3->IsSackgasse(0)) << "its recorded exit";
    EXPECT_FALSE(b3->IsEckeOffen(1)) << "a corner of its entry edge";
    EXPECT_TRUE(b3->IsEckeOffen(2));
    b3->m_Flags |= CSubBlockOutl::Verkettet;
    EXPECT_FALSE(b3->IsEckeOffen(2));
    // The cross-edge chain step needs a pair edge and a cross edge.
    CAnfahrPunktArray weg;
    // A dummy record, so that the empty path expected below shows that the failing call clears it.
    weg.Add(CAnfahrPunkt());
    CWegSchrittFolge folge;
    EXPECT_FALSE(LaufeUeberQuerKette(b0, 0, 2, 2, 0, band.bloecke[1], 0, 2, weg, folge));
    EXPECT_EQ(weg.GetSize(), 0);
    EXPECT_EQ(folge.m_pFolger, band.bloecke[1]) << "the outputs copy the inputs";
}

TEST(KettenTests, RequiredEdgesFromTheCornerPair) {
    CSubBlockOutl b;
    EXPECT_EQ(b.GetPflichtEcke(), -1);
    EXPECT_FALSE(b.IsPflichtKante(2));
    b.SetFestEcken(0, 2, 1, 2);  // both on pair edge 2
    EXPECT_TRUE(b.IsPflichtKante(2));
    // Edge 0 lies opposite the required edge 2, and this test is asked with the opposite edge.
    EXPECT_TRUE(b.IsPflichtGegenkante(0));
    EXPECT_FALSE(b.IsPflichtKante(3));
    EXPECT_EQ(b.GetPflichtEcke(), -1) << "no common odd edge";
    EXPECT_TRUE(b.IsFestEckpunkt(0));
    EXPECT_FALSE(b.IsFestEckpunkt(2));
    // The new pair replaces the old one: corners 0 and 2 share odd edge 3, and edge 2 is no longer
    // required.
    b.SetFestEcken(0, 2, 2, 3);  // both on odd edge 3
    EXPECT_TRUE(b.IsPflichtKante(3));
    EXPECT_FALSE(b.IsPflichtKante(2));
    int16_t r = -1;
    int16_t q = -1;
    EXPECT_FALSE(b.GetPflichtAusgang(r, q));
    // The arguments are a pair edge and a cross edge, here those that meet at corner 0. A common
    // odd edge alone gave no required exit; the marked corner is needed as well.
    b.SetMarkierteEcke(2, 3);
    ASSERT_TRUE(b.GetPflichtAusgang(r, q));
    EXPECT_EQ(r, 2);
    EXPECT_EQ(q, 3);
}

// ---- Chaining ----

TEST(Kette, SingleSubBlock) {
    for (int16_t ecke : {0, 1, 2, 3}) {
        // A fresh band for each corner, because BildeKette leaves the sub-block marked as chained.
        Band band(100, {150, 50}, {});
        CSubBlockListOutl& l = band.p.m_SubBlocks;
        CSubBlockOutl* b = band.bloecke[0];
        // BildeKette takes its start from these two members, sub-block and corner, and leaves the
        // head of the chain in m_pNaechsterBlock.
        l.m_pDurchgangEnde = b;
        l.m_DurchgangEndeEcke = ecke;
        l.BildeKette(0);
        EXPECT_TRUE(b->IsVerkettet()) << ecke;
        EXPECT_EQ(l.m_pNaechsterBlock, b);
        EXPECT_EQ(b->m_pNaechster, nullptr);
        // The start corner's pair edge decides the row direction: corners 0 and 1 on edge 2 give
        // 1, corners 2 and 3 on edge 0 give -1.
        EXPECT_EQ(b->m_ZeilenRichtung, ecke < 2 ? 1 : -1) << ecke;
    }
}

// Sub-block and corner are both needed for a start. Each half of the test leaves out one of them,
// and nothing may be chained.
TEST(Kette, NothingWithoutAStart) {
    Band band(100, {150, 50}, {});
    CSubBlockListOutl& l = band.p.m_SubBlocks;
    l.m_pDurchgangEnde = band.bloecke[0];
    l.m_DurchgangEndeEcke = -1;
    l.BildeKette(0);
    EXPECT_FALSE(band.bloecke[0]->IsVerkettet());
    l.m_pDurchgangEnde = nullptr;
    l.m_DurchgangEndeEcke = 0;
    l.BildeKette(0);
    EXPECT_FALSE(band.bloecke[0]->IsVerkettet());
}

TEST(Kette, StraightBandWithoutJumps) {
    // The three cuts make four sub-blocks. The middle chord at 100 falls inside 120..90 and
    // doesn't split it.
    Band band(100, {150, 100, 50}, {120, 90, 70});
    CSubBlockListOutl& l = band.p.m_SubBlocks;
    ASSERT_EQ(l.GetCount(), 4);
    l.m_pDurchgangEnde = band.bloecke[0];
    l.m_DurchgangEndeEcke = 0;
    l.BildeKette(0);
    // The row order along the band: 150..120, 120..90, 90..70, 70..50.
    std::vector<CSubBlockOutl*> soll = {band.bloecke[0], band.bloecke[1], band.bloecke[2],
                                        band.bloecke[3]};
    CSubBlockOutl* b = l.m_pNaechsterBlock;
    for (size_t i = 0; i < soll.size(); ++i) {
        ASSERT_EQ(b, soll[i]) << i;
        EXPECT_TRUE(b->IsVerkettet());
        EXPECT_EQ(b->m_ZeilenRichtung, 1) << i;
        // An empty approach path means that the rows run on directly from the predecessor.
        EXPECT_EQ(b->m_AnfahrWeg.GetSize(), 0) << i;
        b = b->m_pNaechster;
    }
    EXPECT_EQ(b, nullptr);
}

TEST(Kette, StartEdgeWithAnUnchainedNeighbourBeginsWithAJump) {
    Band band(100, {150, 100, 50}, {100});
    CSubBlockListOutl& l = band.p.m_SubBlocks;
    CSubBlockOutl* hinten = band.bloecke[1];
    CSubBlockOutl* start = hinten;
    int16_t ecke = 0;
    CAnfahrPunktArray weg;
    bool vorbereitet = true;
    // Sub-block, corner, path and flag are passed by reference. The start lies on edge 2, where
    // the unchained front sub-block adjoins; the result is true, while start and path stay as they
    // were.
    EXPECT_TRUE(l.PruefeKettenstart(start, ecke, weg, vorbereitet));
    EXPECT_FALSE(vorbereitet);
    EXPECT_EQ(start, hinten);
    EXPECT_EQ(weg.GetSize(), 0);
}

TEST(Kette, MarkedSuccessorOfHigherRankWins) {
    // b1 lies across b0's exit edge, b2 beyond b1's far corners; both carry
    // a walk start corner where they are met.
    struct Case {
        int16_t rang1;
        int16_t rang2;
        int erwartet;  // index in the band
    };
    // The higher m_Stempel wins whichever sub-block is nearer: with ranks 1 and 5 the farther b2
    // is taken, with 5 and 1 or 1 and 0 the adjoining b1.
    for (const Case& c : {Case{1, 5, 2}, Case{5, 1, 1}, Case{1, 0, 1}}) {
        Band band(100, {150, 100, 50}, {120, 90});
        CSubBlockListOutl& l = band.p.m_SubBlocks;
        CSubBlockOutl* b0 = band.bloecke[0];
        CSubBlockOutl* b1 = band.bloecke[1];
        CSubBlockOutl* b2 = band.bloecke[2];
        b0->m_Flags |= CSubBlockOutl::Verkettet;
        for (CSubBlockOutl* b : {b1, b2}) {
            b->m_Flags |= CSubBlockOutl::EckeGesetzt;
            // Corner 0 lies on pair edge 2 and cross edge 3, the two entry edges expected from the
            // search below.
            b->SetStartEckeBits(0);
        }
        b1->m_Stempel = c.rang1;
        b2->m_Stempel = c.rang2;
        CSubBlockListOutl::CNachfolger n;
        ASSERT_TRUE(l.SucheMarkiertenNachfolger(b0, 0, GetEckeAusKanten(0, 3), n));
        EXPECT_EQ(n.m_pBlock, band.bloecke[size_t(c.erwartet)]) << c.rang1 << " " << c.rang2;
        EXPECT_EQ(n.m_EingangKante, 2);
        EXPECT_EQ(n.m_EingangQuer, 3);
    }
}

TEST(Kette, PreparedPathReplacesTheSuccessor) {
    // 30 high: half an edge is 15, the strip beyond the path (40) is enough.
    Band band(30, {150, 100, 50}, {120, 90, 70});
    CSubBlockListOutl& l = band.p.m_SubBlocks;
    CSubBlockOutl* b1 = band.bloecke[1];
    auto* gw = new CSubBlockWeg;
    gw->m_Weg.Add(CAnfahrPunkt(b1, 0, 2, 2, 0));
    l.m_GespeicherteWege.AddTail(gw);
    l.m_bWegeGespeichert = 1;
    l.m_pDurchgangEnde = band.bloecke[0];
    l.m_DurchgangEndeEcke = 0;
    l.BildeKette(0);
    EXPECT_EQ(gw->m_bBenutzt, 1);
    // Without the stored path b1 would follow here, as in the straight band. Now its crossing is
    // only a step in the approach path of the sub-block chained after it.
    CSubBlockOutl* nach = band.bloecke[0]->m_pNaechster;
    ASSERT_NE(nach, nullptr);
    EXPECT_NE(nach, b1) << "the successor was replaced";
    ASSERT_GT(nach->m_AnfahrWeg.GetSize(), 0);
    EXPECT_EQ(nach->m_AnfahrWeg[0].m_pBlock, b1) << "the prepared steps come first";
    EXPECT_EQ(nach->m_AnfahrWeg[0].m_ZuEcke, 2);
}

// ---- Benchmark shapes ----

namespace {

struct Form {
    explicit Form(std::unique_ptr<CxOutlineStruct> record) {
        cxtest::LadeForm(p, *record);
        // EXPECT, since the fatal ASSERT macros can't be used in a constructor. The sub-blocks
        // have to be prepared before their areas are numbered.
        EXPECT_TRUE(p.BereiteSubBlocksVor());
        p.m_SubBlocks.NummeriereGebiete();
    }
    CCxOutlineParameter p;
};

// Chains as the driver does: each time from the first unchained sub-block
// at its corner 0, at most once per sub-block. Returns the chain heads.
std::vector<CSubBlockOutl*> KetteAlle(CSubBlockListOutl& l) {
    std::vector<CSubBlockOutl*> koepfe;
    // The count bounds the loop: if a call chained nothing, ErsterFreier would return the same
    // sub-block again and again.
    for (INT_PTR i = 0; i < l.GetCount(); ++i) {
        CSubBlockOutl* frei = ErsterFreier(l);
        if (frei == nullptr) {
            break;
        }
        l.m_pDurchgangEnde = frei;
        l.m_DurchgangEndeEcke = 0;
        l.BildeKette(0);
        koepfe.push_back(l.m_pNaechsterBlock);
    }
    return koepfe;
}

// The sub-blocks met around the corner points of b's exit edge and around
// the corners of the neighbours across it.
std::set<const CSubBlockOutl*> Umgebung(CSubBlockOutl* b, int16_t x) {
    std::set<const CSubBlockOutl*> um;
    CSubBlockEckenListe liste;
    // Gathers what meets corner c, asked once for its pair edge and once for its cross edge. The
    // set absorbs sub-blocks met more than once.
    auto sammle = [&](CSubBlockOutl* y, int16_t c) {
        for (int16_t k : {GetGegenKantenPaar(c), GetQuerKante(c)}) {
            y->GetUmgebung(c, k, liste);
            for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
                um.insert(liste.GetNext(pos)->m_pBlock);
            }
        }
    };
    // The two ends of the exit edge: corners 3 and 2 for x = 0, corners 1 and 0 for x = 2. Where
    // no neighbour adjoins, only the corner's own surroundings are gathered.
    for (int16_t d : {GetEckeAusKanten(x, 1), GetEckeAusKanten(x, 3)}) {
        sammle(b, d);
        if (CSubBlockOutl* n = b->GetNachbar(d, x)) {
            um.insert(n);
            for (int16_t c = 0; c < 4; ++c) {
                sammle(n, c);
            }
        }
    }
    return um;
}

}  // namespace

TEST(Kette, BenchmarkShapesChainEverySubBlockOnce) {
    for (auto form : {cxshapes::KleineForm, cxshapes::GrosseForm}) {
        Form f(form());
        CSubBlockListOutl& l = f.p.m_SubBlocks;
        const std::vector<CSubBlockOutl*> koepfe = KetteAlle(l);
        ASSERT_FALSE(koepfe.empty());
        // Kept across all chains of the shape, so a sub-block that turns up in two different
        // chains is caught as well.
        std::set<const CSubBlockOutl*> gesehen;
        for (CSubBlockOutl* k : koepfe) {
            ASSERT_NE(k, nullptr);
            int schritte = 0;
            for (CSubBlockOutl* b = k; b != nullptr; b = b->m_pNaechster) {
                // Ends the test if the links form a ring, where the walk would otherwise never
                // reach nullptr.
                ASSERT_LT(schritte++, l.GetCount());
                EXPECT_TRUE(b->IsVerkettet());
                EXPECT_TRUE(gesehen.insert(b).second) << "chained twice: " << b->m_Nummer;
                // Direction 1 goes with both of the lowest two flag bits set, direction -1 with
                // any other combination.
                EXPECT_EQ(b->m_ZeilenRichtung == 1, (b->m_Flags & 3) == 3) << b->m_Nummer;
                CSubBlockOutl* n = b->m_pNaechster;
                if (n == nullptr) {
                    continue;
                }
                // The exit edge follows from the direction: rows running in direction 1 leave at
                // pair edge 0, the others at pair edge 2.
                const int16_t x = b->m_ZeilenRichtung == 1 ? 0 : 2;
                if (n->m_AnfahrWeg.GetSize() == 0) {
                    EXPECT_TRUE(Umgebung(b, x).count(n))
                        << "successor " << n->m_Nummer << " of " << b->m_Nummer;
                } else {
                    const CAnfahrPunkt& s = n->m_AnfahrWeg[n->m_AnfahrWeg.GetSize() - 1];
                    // With an approach path it is the path's last step, not the predecessor, that
                    // must lie beside the successor. Either pair edge of that step's sub-block
                    // will do, and the path may also end in the successor itself.
                    EXPECT_TRUE(s.m_pBlock == n || Umgebung(s.m_pBlock, 0).count(n) ||
                                Umgebung(s.m_pBlock, 2).count(n))
                        << "path of " << n->m_Nummer << " ends beside it";
                }
            }
        }
        // Duplicates are ruled out above, so equal counts mean that no sub-block was left out.
        EXPECT_EQ(gesehen.size(), size_t(l.GetCount()));

        // The same input gives the same chains.
        Form g(form());
        // This call also builds the links in g that are compared below.
        EXPECT_EQ(KetteAlle(g.p.m_SubBlocks).size(), koepfe.size());
        std::vector<CSubBlockOutl*> alle = Bloecke(g.p.m_SubBlocks);
        std::vector<CSubBlockOutl*> erste = Bloecke(l);
        ASSERT_EQ(alle.size(), erste.size());
        for (size_t i = 0; i < alle.size(); ++i) {
            const CSubBlockOutl* a = erste[i]->m_pNaechster;
            const CSubBlockOutl* b = alle[i]->m_pNaechster;
            // The two forms hold separate sub-blocks, so pointers can't be compared. The numbers
            // are, with -1 for the end of a chain.
            EXPECT_EQ(a == nullptr ? -1 : a->m_Nummer, b == nullptr ? -1 : b->m_Nummer) << i;
            EXPECT_EQ(erste[i]->m_ZeilenRichtung, alle[i]->m_ZeilenRichtung) << i;
        }
    }
}
