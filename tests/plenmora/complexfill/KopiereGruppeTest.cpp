// The copy of one group of sub-blocks into a work list: what a copy takes
// over, rows in stitch order, links re-pointed to the copies or cut at the
// group's border, junctions copied only whole, and the chain state.

#include <gtest/gtest.h>

#include <vector>

#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Two rectangles, groups 0 and 1: sub-blocks a0, a1 (group 0) and b0
// (group 1), linked a0 - a1 and a1 - b0 at corner 1 across edge 2.
struct Gruppen {
    // The group number sits in m_nLinkB of a contour element: e0 gets 0 and e1 gets 1 before any
    // sub-block is made from them. a0 and a1 come from the same element, so a call for group 0 has
    // to find both and leave b0 out.
    Gruppen() {
        int32_t counter = 0;
        cxtest::AddRechteck(p, 0, 0, 200, 100, {170, 100, 30}, counter);
        cxtest::AddRechteck(p, 300, 0, 200, 100, {470, 330}, counter);
        CCurveElement* e0 = p.m_LagenKurven.GetHead();
        CCurveElement* e1 = p.m_LagenKurven.GetTail();
        e0->m_nLinkB = 0;
        e1->m_nLinkB = 1;
        a0 = cxtest::ErzeugeEinfach(p, e0);
        a1 = cxtest::ErzeugeEinfach(p, e0);
        b0 = cxtest::ErzeugeEinfach(p, e1);
        // The links are set in one direction only: corner 1, edge 2 of a0 leads to corner 0, edge
        // 0 of a1, and the same place on a1 leads to b0. One link thus stays inside group 0 and
        // one crosses its border, and m_pPartner below repeats that pattern.
        a0->SetEckenData(1, 2, a1, 0, 0);
        a1->SetEckenData(1, 2, b0, 0, 0);
        a0->m_pPartner = a1;
        a1->m_pPartner = b0;
    }
    // Appends rows 1, 2, 3 in this list order whatever the direction. The direction is only
    // stored, so with -1 the stitch order is 3, 2, 1 while the list still reads 1, 2, 3.
    CSubBlockOutl* Zeilen(CSubBlockOutl* b, int16_t richtung) {
        for (int32_t nr : {1, 2, 3}) {
            auto* z = new CSubBlockZeile;
            z->m_ZeilenNr = nr;
            z->m_Punkt1 = CFloatVect(nr, 0);
            b->m_Zeilen.AddTail(z);
        }
        b->m_ZeilenRichtung = richtung;
        return b;
    }
    CCxOutlineParameter p;
    CSubBlockOutl *a0, *a1, *b0;
};

// Reads the numbers from head to tail and ignores m_ZeilenRichtung, so the result shows the list
// order and not the stitch order.
std::vector<int32_t> ZeilenNummern(const CSubBlockOutl* b) {
    std::vector<int32_t> v;
    for (POSITION pos = b->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
        v.push_back(b->m_Zeilen.GetNext(pos)->m_ZeilenNr);
    }
    return v;
}

TEST(KopiereGruppe, CopiesAreNewSubBlocksLinkedAmongThemselves) {
    Gruppen g;
    g.a0->m_Flags = 0x0E00 | 0x0070 | CSubBlockOutl::Verkettet | CSubBlockOutl::Gefuellt;
    // Both rounds copy into the same target. The count of 2 in the second round holds only because
    // each call empties the target first; otherwise four sub-blocks would stand there.
    for (uint8_t kette : {uint8_t(0), uint8_t(1)}) {
        CSubBlockListOutl& ziel = g.p.m_SubBlocks3;
        g.p.KopiereGruppe(0, 0, 0, kette, ziel);
        const std::vector<CSubBlockOutl*> k = cxtest::Bloecke(ziel);
        ASSERT_EQ(k.size(), 2u);
        EXPECT_NE(k[0], g.a0);
        EXPECT_EQ(k[0]->m_Nummer, g.a0->m_Nummer);
        EXPECT_EQ(k[0]->m_pKurve, g.a0->m_pKurve);
        EXPECT_EQ(k[0]->m_EckLaenge[2], g.a0->m_EckLaenge[2]);
        EXPECT_EQ(k[0]->m_EckPunkt[3], g.a0->m_EckPunkt[3]);
        EXPECT_EQ(k[0]->m_LetzteKurve, g.a0->m_LetzteKurve);
        // Of the bits set on a0, 0x0E00 comes over in both rounds and 0x0070 only with the chain
        // option. Flags outside these two masks are left behind, so a copy does not start out as
        // chained or filled.
        EXPECT_EQ(k[0]->m_Flags, kette ? 0x0E70u : 0x0E00u);
        // A neighbour in the group is its copy, one outside it is cut.
        int16_t ecke = -1, kante = -1;
        EXPECT_EQ(k[0]->GetEckenData(1, 2, ecke, kante), k[1]);
        EXPECT_EQ(ecke, 0);
        EXPECT_EQ(k[1]->GetNachbar(1, 2), nullptr);
        EXPECT_EQ(k[0]->m_pPartner, k[1]);
        EXPECT_EQ(k[1]->m_pPartner, nullptr);
        // Without the row option no rows and a fresh row direction.
        EXPECT_TRUE(k[0]->m_Zeilen.IsEmpty());
    }
    // The first list is untouched.
    EXPECT_EQ(g.a0->GetNachbar(1, 2), g.a1);
    EXPECT_EQ(g.a1->m_pPartner, g.b0);
}

TEST(KopiereGruppe, RowsAreCopiedInStitchOrder) {
    struct Fall {
        int16_t richtung;
        std::vector<int32_t> zeilen;
    };
    // The rows option is the second argument. A source with direction -1 is copied back to front
    // and the copy gets direction 1, so reading the copy from its head gives the order in which
    // the source is stitched. The source list itself keeps 1, 2, 3.
    for (const Fall& c : {Fall{1, {1, 2, 3}}, Fall{-1, {3, 2, 1}}}) {
        Gruppen g;
        g.Zeilen(g.a0, c.richtung);
        g.p.KopiereGruppe(0, 1, 0, 0, g.p.m_SubBlocks3);
        const std::vector<CSubBlockOutl*> k = cxtest::Bloecke(g.p.m_SubBlocks3);
        ASSERT_EQ(k.size(), 2u);
        EXPECT_EQ(ZeilenNummern(k[0]), c.zeilen);
        EXPECT_EQ(k[0]->m_ZeilenRichtung, 1);
        EXPECT_EQ(k[1]->m_ZeilenRichtung, 1);  // also without rows
        EXPECT_NE(k[0]->m_Zeilen.GetHead(), g.a0->m_Zeilen.GetHead());
        EXPECT_EQ(ZeilenNummern(g.a0), (std::vector<int32_t>{1, 2, 3}));
    }
}

// A junction names sub-blocks in four lists. It is copied only if each list has an entry and every
// entry belongs to the group; a partly mapped junction would leave an empty arm or a pointer into
// the source list.
TEST(KopiereGruppe, JunctionsAreCopiedOnlyWhenWholeAndInsideTheGroup) {
    struct Fall {
        const char* name;
        bool leereListe;
        bool fremderBlock;
        bool kopiert;
    };
    for (const Fall& c : {Fall{"whole", false, false, true}, Fall{"an empty list", true, false, false},
                          Fall{"a sub-block of another group", false, true, false}}) {
        Gruppen g;
        auto* j = new CSubBlockVerzweigung;
        j->m_GeradeA.AddTail(g.a0);
        j->m_GeradeB.AddTail(g.a1);
        j->m_ZweigA.AddTail(g.a0);
        if (!c.leereListe) {
            j->m_ZweigB.AddTail(c.fremderBlock ? g.b0 : g.a1);
        }
        j->m_EckeA = 2;
        j->m_EckeB = 3;
        g.p.m_SubBlocks.m_Verzweigungen.AddTail(j);
        g.p.KopiereGruppe(0, 0, 1, 0, g.p.m_SubBlocks3);
        const CTypedObList<CSubBlockVerzweigung>& v = g.p.m_SubBlocks3.m_Verzweigungen;
        // The assertion ends the test on a wrong count, so GetHead below is not reached with an
        // empty list.
        ASSERT_EQ(v.GetCount(), c.kopiert ? 1 : 0) << c.name;
        if (c.kopiert) {
            const std::vector<CSubBlockOutl*> k = cxtest::Bloecke(g.p.m_SubBlocks3);
            const CSubBlockVerzweigung* kj = v.GetHead();
            EXPECT_NE(kj, j);
            EXPECT_EQ(kj->m_GeradeA.GetHead(), k[0]);
            EXPECT_EQ(kj->m_ZweigB.GetHead(), k[1]);
            EXPECT_EQ(kj->m_EckeA, 2);
            EXPECT_EQ(kj->m_EckeB, 3);
        }
    }
}

TEST(KopiereGruppe, AnUnknownGroupLeavesTheTargetEmptyAndTheChainStateIsMapped) {
    Gruppen g;
    auto* j = new CSubBlockVerzweigung;
    // The same sub-block stands in all four lists. That still counts as a whole junction and gives
    // one copy.
    for (auto* l : {&j->m_GeradeA, &j->m_GeradeB, &j->m_ZweigA, &j->m_ZweigB}) {
        l->AddTail(g.a0);
    }
    g.p.m_SubBlocks.m_Verzweigungen.AddTail(j);
    // The chain state lies in the source list, not in the sub-blocks. Its pointers are mapped like
    // links: a1 becomes the second copy, and b0, outside the group, becomes null.
    g.p.m_SubBlocks.m_pDurchgangEnde = g.a1;
    g.p.m_SubBlocks.m_DurchgangEndeEcke = 2;
    g.p.m_SubBlocks.m_pDurchgangZiel = g.b0;
    g.p.m_SubBlocks.m_pNaechsterBlock = g.a0;
    g.p.KopiereGruppe(0, 1, 1, 1, g.p.m_SubBlocks3);
    CSubBlockListOutl& ziel = g.p.m_SubBlocks3;
    const std::vector<CSubBlockOutl*> k = cxtest::Bloecke(ziel);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(ziel.m_pDurchgangEnde, k[1]);
    EXPECT_EQ(ziel.m_DurchgangEndeEcke, 2);
    EXPECT_EQ(ziel.m_pDurchgangZiel, nullptr);  // outside the group
    EXPECT_EQ(ziel.m_pNaechsterBlock, k[0]);
    EXPECT_EQ(ziel.m_Verzweigungen.GetCount(), 1);

    // No sub-block has group 7, so the call clears the earlier copies and junctions and finds no
    // copy for any pointer of the chain state. The corner is a plain number with nothing to map
    // and stays 2.
    g.p.KopiereGruppe(7, 1, 1, 1, ziel);
    EXPECT_TRUE(ziel.IsEmpty());
    EXPECT_TRUE(ziel.m_Verzweigungen.IsEmpty());
    EXPECT_EQ(ziel.m_pDurchgangEnde, nullptr);
    EXPECT_EQ(ziel.m_DurchgangEndeEcke, 2);  // copied unchanged
}

}  // namespace
