// The chain of a pass after the underlay's own chain: which underlay bits
// take that route, the reversible-start byte, the prepared paths taken over
// into the main list, and the whole step on the small benchmark shape.

#include <gtest/gtest.h>

#include <vector>

#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/MittelTestHilfen.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

TEST(BildeKetteMitUnterleger, UnderlayBitsChooseTheRouteAndTheReversibleStart) {
    struct Fall {
        uint16_t bits, anzahl;
        bool route;
        uint8_t umkehrbar;
    };
    // The two answers are separate. 0x61 takes the route with a count of 3 but not 2, while 0x68
    // takes it with 1. 0x41 differs from 0x61 only by 0x20, and the start byte changes from 0 to
    // 1.
    for (const Fall c : {Fall{0x61, 3, true, 0}, Fall{0x61, 2, false, 0}, Fall{0x21, 1, false, 0},
                         Fall{0x68, 1, true, 0}, Fall{0x41, 1, false, 1}, Fall{0x08, 1, false, 1},
                         Fall{0x07, 1, false, 0}, Fall{0x01, 1, false, 1}, Fall{0x60, 1, false, 0}}) {
        EXPECT_EQ(CCxOutlineParameter::IsUnterlegerRoute(c.bits, c.anzahl), c.route)
            << std::hex << c.bits << " " << c.anzahl;
        EXPECT_EQ(CCxOutlineParameter::GetUmkehrbarerStart(c.bits), c.umkehrbar) << std::hex << c.bits;
    }
}

TEST(BildeKetteMitUnterleger, PreparedPathsAreMappedByNumberAndDroppedWhenABlockIsMissing) {
    CCxOutlineParameter p;
    CSubBlockListOutl temp;
    for (int32_t nr : {0, 1, 2}) {
        auto* b = new CSubBlockOutl;
        b->m_Nummer = nr;
        p.m_SubBlocks.AddTail(b);
        auto* t = new CSubBlockOutl;
        t->m_Nummer = nr == 2 ? 7 : nr;  // 7 has no counterpart
        temp.AddTail(t);
    }
    const std::vector<CSubBlockOutl*> t = cxtest::Bloecke(temp);
    auto* ganz = new CSubBlockWeg;
    // The prepared paths point at the blocks of the temporary list, so taking them over means
    // replacing each pointer by the main list's block with the same number.
    ganz->m_Weg.Add(CAnfahrPunkt(t[0], 3, 0, 1, 2));
    ganz->m_Weg.Add(CAnfahrPunkt(t[1], 3, 0, 1, 1));
    auto* luecke = new CSubBlockWeg;
    // The first block of this path does have a counterpart; the missing second one must still
    // discard the path as a whole rather than shorten it.
    luecke->m_Weg.Add(CAnfahrPunkt(t[1], 3, 0, 1, 2));
    luecke->m_Weg.Add(CAnfahrPunkt(t[2], 3, 0, 1, 2));
    temp.m_GespeicherteWege.AddTail(ganz);
    temp.m_GespeicherteWege.AddTail(luecke);
    p.m_SubBlocks.m_GespeicherteWege.AddTail(new CSubBlockWeg);  // an old path goes
    p.UebernimmUnterlegerWege(temp);
    const CObList& wege = p.m_SubBlocks.m_GespeicherteWege;
    // Of three candidates, the old path, the complete one and the one with the gap, only the
    // complete one remains.
    ASSERT_EQ(wege.GetCount(), 1);
    const auto* w = static_cast<const CSubBlockWeg*>(wege.GetHead());
    ASSERT_EQ(w->m_Weg.GetSize(), 2);
    EXPECT_EQ(w->m_Weg.GetAt(0).m_pBlock, p.m_SubBlocks.FindNummer(0));
    EXPECT_EQ(w->m_Weg.GetAt(1).m_pBlock, p.m_SubBlocks.FindNummer(1));
    EXPECT_EQ(w->m_Weg.GetAt(1).m_ZuKante, 1);
    // A path taken over starts out as not yet used.
    EXPECT_EQ(w->m_bBenutzt, 0);
}

// The small shape's first chain, with or without the underlay route; the
// chain in fill order as sub-block numbers.
std::vector<int32_t> Kette(uint16_t bits, uint16_t anzahl, INT_PTR* wege) {
    CCxOutlineParameter p;
    const auto record = cxtest::ZerlegeKleineForm(p);
    // Both values must be set before the chain is built, since they decide whether the underlay
    // route is taken.
    p.m_UnterlegerArt = bits;
    p.m_ULKonturAnzahl = anzahl;
    p.BildeKetteMitUnterleger();
    *wege = p.m_SubBlocks.m_GespeicherteWege.GetCount();
    std::vector<int32_t> v;
    INT_PTR n = 0;
    // The count bounds the walk, so a chain that closes into a ring still ends.
    for (CSubBlockOutl* b = p.m_SubBlocks.m_pNaechsterBlock; b != nullptr && n < p.m_SubBlocks.GetCount();
         b = b->m_pNaechster, ++n) {
        // Every call builds its own blocks, so pointers could not be compared between two runs;
        // numbers can.
        v.push_back(b->m_Nummer);
    }
    return v;
}

TEST(BildeKetteMitUnterleger, TheUnderlayRouteChainsTheSmallShapeDeterministically) {
    // Starting at -1 shows that a later 0 was really written by the call.
    INT_PTR ohneWege = -1, mitWege = -1, nochmal = -1;
    const std::vector<int32_t> ohne = Kette(0x21, 3, &ohneWege);
    EXPECT_FALSE(ohne.empty());
    EXPECT_EQ(ohneWege, 0);
    const std::vector<int32_t> mit = Kette(0x61, 3, &mitWege);
    EXPECT_FALSE(mit.empty());
    EXPECT_EQ(mit, Kette(0x61, 3, &nochmal));
    EXPECT_EQ(mitWege, nochmal);
}

}  // namespace
