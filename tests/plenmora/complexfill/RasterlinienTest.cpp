// The raster lines at the start and the end of the complex fill, the
// continuing sub-block across an even edge, and the fan centres between
// chords.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/ObjectLists.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/ReihenHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// A sub-block with n upright rows at x = x0 + i, entered at edge 2.
CSubBlockOutl* BlockMitZeilen(CCxOutlineParameter& p, int n, double x0) {
    auto* b = new CSubBlockOutl;
    b->m_Nummer = int32_t(p.m_SubBlocks.GetCount());
    b->m_Flags |= 3;
    for (int i = 0; i < n; ++i) {
        auto* z = new CSubBlockZeile;
        z->m_Punkt1 = CFloatVect(x0 + i, 0);
        z->m_Punkt2 = CFloatVect(x0 + i, 50);
        b->m_Zeilen.AddTail(z);
    }
    // An upright box, so that its even edges run the same way.
    b->m_EckPunkt[0] = CFloatVect(x0, 50);
    b->m_EckPunkt[1] = CFloatVect(x0, 0);
    b->m_EckPunkt[2] = CFloatVect(x0 + n, 50);
    b->m_EckPunkt[3] = CFloatVect(x0 + n, 0);
    p.m_SubBlocks.AddTail(b);
    return b;
}

// b continues a across a's edge 0 (b's edge 2), both corners.
void Verbinde(CSubBlockOutl* a, CSubBlockOutl* b) {
    a->SetEckenData(2, 0, b, 0, 2);
    a->SetEckenData(3, 0, b, 1, 2);
    b->SetEckenData(0, 2, a, 2, 0);
    b->SetEckenData(1, 2, a, 3, 0);
}

CFloatVect Punkt(const CSFloatVectArray& a, int i) {
    return CFloatVect(a.GetAt(i).x, a.GetAt(i).y);
}

}  // namespace

TEST(Rasterlinien, MaximumZeroLeavesEveryListEmpty) {
    CCxOutlineParameter p;
    CSubBlockOutl* b = BlockMitZeilen(p, 5, 0);
    p.m_SubBlocks.m_pStartBlock = b;
    p.m_SubBlocks.m_StartEcke = 0;
    p.m_SubBlocks.m_pEndBlock = b;
    RASTERLINIEN_START_ENDE r;
    p.SetRasterlinienStartEnde(r, 0);
    EXPECT_TRUE(r.m_StartLinien.IsEmpty());
    EXPECT_TRUE(r.m_StartBlockLinien.IsEmpty());
    EXPECT_TRUE(r.m_EndeLinien.IsEmpty());
    EXPECT_TRUE(r.m_EndeBlockLinien.IsEmpty());
    EXPECT_EQ(r.m_EndeFlag, 1);
}

TEST(Rasterlinien, OneSubBlockFromBothEnds) {
    CCxOutlineParameter p;
    CSubBlockOutl* b = BlockMitZeilen(p, 5, 0);
    p.m_SubBlocks.m_pStartBlock = b;
    p.m_SubBlocks.m_StartEcke = 0;
    p.m_SubBlocks.m_pEndBlock = b;
    b->SetStartEckeBits(2);
    RASTERLINIEN_START_ENDE r;
    p.SetRasterlinienStartEnde(r, 30);
    ASSERT_EQ(r.m_StartLinien.GetCount(), 5);
    ASSERT_EQ(r.m_EndeLinien.GetCount(), 5);
    EXPECT_TRUE(r.m_StartBlockLinien.IsEmpty());
    EXPECT_TRUE(r.m_EndeBlockLinien.IsEmpty());
    EXPECT_EQ(r.m_EndeFlag, 1);
    // From the start corner's edge on: second end point first, kind 0.
    const CSFloatVectArray& erste = *r.m_StartLinien.GetHead();
    ASSERT_EQ(erste.GetSize(), 2);
    EXPECT_EQ(Punkt(erste, 0), CFloatVect(0, 50));
    EXPECT_EQ(Punkt(erste, 1), CFloatVect(0, 0));
    EXPECT_EQ(erste.GetAt(0).kind, 0);
    // The end corner lies on the other edge: its rows from the last on.
    EXPECT_EQ(Punkt(*r.m_EndeLinien.GetHead(), 0), CFloatVect(4, 50));
}

TEST(Rasterlinien, RowsContinueIntoTheNextSubBlockUpToTheMaximum) {
    CCxOutlineParameter p;
    CSubBlockOutl* a = BlockMitZeilen(p, 12, 0);
    CSubBlockOutl* b = BlockMitZeilen(p, 40, 12);
    Verbinde(a, b);
    a->m_pNaechster = b;
    CSFloatVectArrayList liste;
    p.SammleRasterlinien(a, 0, liste, 30);
    ASSERT_EQ(liste.GetCount(), 30);
    EXPECT_EQ(Punkt(*liste.GetAt(11), 0), CFloatVect(11, 50));
    EXPECT_EQ(Punkt(*liste.GetAt(12), 0), CFloatVect(12, 50));
    EXPECT_EQ(Punkt(*liste.GetAt(29), 0), CFloatVect(29, 50));
    liste.DeleteAll();

    // The end sub-block's continuation is its chain successor: flag 0.
    p.m_SubBlocks.m_pStartBlock = b;
    p.m_SubBlocks.m_StartEcke = 3;
    p.m_SubBlocks.m_pEndBlock = a;
    a->SetStartEckeBits(2);
    RASTERLINIEN_START_ENDE r;
    p.SetRasterlinienStartEnde(r, 30);
    EXPECT_EQ(r.m_EndeBlockLinien.GetCount(), 30);
    EXPECT_EQ(r.m_EndeFlag, 0);
    // b's start corner 3 lies on its edge 0, which has no neighbour.
    EXPECT_TRUE(r.m_StartBlockLinien.IsEmpty());
}

TEST(Rasterlinien, EqualLastLinesLeaveOne) {
    CCxOutlineParameter p;
    CSubBlockOutl* a = BlockMitZeilen(p, 3, 0);
    // The neighbour's first row is a's last row.
    CSubBlockOutl* b = BlockMitZeilen(p, 3, 2);
    Verbinde(a, b);
    CSFloatVectArrayList liste;
    p.SammleRasterlinien(a, 0, liste, 4);
    ASSERT_EQ(liste.GetCount(), 3);
    EXPECT_EQ(Punkt(*liste.GetTail(), 0), CFloatVect(2, 50));
    liste.DeleteAll();
}

TEST(Rasterlinien, ContinuingSubBlockAcrossATurnedEdge) {
    struct Fall {
        double winkel;
        bool gefunden;
    };
    for (const Fall& c : {Fall{0.0, true}, Fall{4.9, true}, Fall{-4.9, true}, Fall{5.1, false},
                          Fall{30.0, false}}) {
        CCxOutlineParameter p;
        CSubBlockOutl* a = BlockMitZeilen(p, 2, 0);
        CSubBlockOutl* b = BlockMitZeilen(p, 2, 2);
        CSubBlockOutl* d = BlockMitZeilen(p, 2, 2);
        // b meets a's edge 0 at corner 2 only; d lies at corner 3.
        a->SetEckenData(2, 0, b, 0, 2);
        a->SetEckenData(3, 0, d, 1, 2);
        const double w = c.winkel * 3.14159265358979323846 / 180.0;
        b->m_EckPunkt[0] = CFloatVect(2, 0);
        b->m_EckPunkt[1] = CFloatVect(2 + 50 * std::sin(w), 50 * std::cos(w));
        // a's edge 0 runs from corner 3 (2, 0) to corner 2 (2, 50); b's edge 2
        // the same way, from corner 1 to corner 0.
        std::swap(b->m_EckPunkt[0], b->m_EckPunkt[1]);
        CSubBlockOutl* n = nullptr;
        int16_t ecke = -1;
        EXPECT_EQ(FindeFolgeBlock(a, 2, n, ecke), c.gefunden) << c.winkel;
        EXPECT_EQ(n, c.gefunden ? b : nullptr);
        EXPECT_EQ(ecke, c.gefunden ? 0 : -1);
    }
}

TEST(Rasterlinien, FollowsInChain) {
    CSubBlockOutl a;
    CSubBlockOutl b;
    CSubBlockOutl c;
    a.m_pNaechster = &b;
    b.m_pNaechster = &c;
    EXPECT_TRUE(IsFolgeInKette(&a, &c));
    EXPECT_FALSE(IsFolgeInKette(&c, &a));
    EXPECT_FALSE(IsFolgeInKette(&a, &a));
}

// ---- Fan centres ----

TEST(Drehzentren, OneEntryPerChordInterval) {
    CCxOutlineParameter p;
    int32_t counter = 0;
    cxtest::AddRechteck(p, 0, 0, 200, 100, {30, 100, 170}, counter);
    CSubBlockOutl* b = cxtest::ErzeugeEinfach(p, p.m_LagenKurven.GetHead());
    p.m_SubBlocks.BerechneDrehzentren(p.m_LagenKurven);
    ASSERT_EQ(b->m_RadienErste.GetSize(), 2);
    ASSERT_EQ(b->m_RadienZweite.GetSize(), 2);
    ASSERT_EQ(b->m_DrehzentrenErste.GetSize(), 2);
    ASSERT_EQ(b->m_ParameterZweite.GetSize(), 2);
    // Parallel chords: the centre lies 1000000 away, the radius as large.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(b->m_RadienErste.GetAt(i), 1000000.0, 1.0);
        EXPECT_NEAR(b->m_RadienZweite.GetAt(i), 1000000.0, 1.0);
    }
    EXPECT_NEAR(b->m_ParameterErste.GetAt(0), 0.0, 0.5);
    // Not cleared: a second call appends.
    p.m_SubBlocks.BerechneDrehzentren(p.m_LagenKurven);
    EXPECT_EQ(b->m_RadienErste.GetSize(), 4);
}

TEST(Drehzentren, NothingWithoutASecondChordOrASubBlock) {
    CCxOutlineParameter p;
    int32_t counter = 0;
    cxtest::AddRechteck(p, 0, 0, 200, 100, {100}, counter);
    cxtest::AddRechteck(p, 300, 0, 200, 100, {350, 450}, counter);
    // Only the first element has a sub-block; it has one chord.
    auto* b = new CSubBlockOutl;
    b->m_pKurve = p.m_LagenKurven.GetHead();
    p.m_SubBlocks.AddTail(b);
    p.m_SubBlocks.BerechneDrehzentren(p.m_LagenKurven);
    EXPECT_EQ(b->m_RadienErste.GetSize(), 0);
    EXPECT_EQ(b->m_DrehzentrenZweite.GetSize(), 0);
}

TEST(Drehzentren, FanCentreLiesWhereTheChordsMeet) {
    const CFloatLine k0(CFloatVect(0, 0), CFloatVect(10, 10));
    const CFloatLine k1(CFloatVect(20, 0), CFloatVect(10, 10));
    const CFloatVect x = SchneideLinien(k0, k1);
    EXPECT_NEAR(x.x, 10.0, 1e-4);
    EXPECT_NEAR(x.y, 10.0, 1e-4);
    const CFloatVect fern = SchneideLinien(k0, CFloatLine(CFloatVect(5, 0), CFloatVect(15, 10)));
    EXPECT_NEAR((fern - CFloatVect(5, 5)).GetLength(), 1000000.0, 1.0);
}
