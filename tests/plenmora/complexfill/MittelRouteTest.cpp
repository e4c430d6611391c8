// The route of the line underlay on the centre line through the group copy
// of a band of sub-blocks: the chain walk, its bound on nested
// continuations, and the trimming of there-and-back pairs.

#include <gtest/gtest.h>

#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/MittelDurchgaenge.h"
#include "plenmora/complexfill/MittelRoute.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The band of four sub-blocks copied into the group copy with their centre
// courses; b[i] the copy of the band's i-th sub-block.
struct MittelBand : cxtest::LaufBand {
    MittelBand() : LaufBand({120, 90, 70}) {
        p.KopiereGruppe(bloecke[0]->GetGebiet(), 1, 1, 0, p.m_SubBlocks3);
        p.BerechneULMittelVerlaeufe(p.m_SubBlocks3, -1);
        for (CSubBlockOutl* b : bloecke) {
            kopien.push_back(p.m_SubBlocks3.FindNummer(b->m_Nummer));
        }
    }
    std::vector<CSubBlockOutl*> kopien;
};

}  // namespace

TEST(BaueULMittelRoute, EmptyApproachPathStartsAtTheCornerAndCrossesEveryPairEdge) {
    MittelBand band;
    CSubBlockOutl* const* b = band.kopien.data();
    ASSERT_NE(b[0], nullptr);
    ASSERT_NE(b[3], nullptr);
    CAnfahrPunktArray weg;
    band.p.BaueULMittelRoute(b[0], 0, b[3], 2, CAnfahrPunktArray(), weg);
    ASSERT_GT(weg.GetSize(), 0);
    EXPECT_EQ(weg.GetAt(0).m_pBlock, b[0]);
    EXPECT_EQ(weg.GetAt(0).m_VonEcke, 0);
    for (CSubBlockOutl* k : band.kopien) {
        EXPECT_GE(GetMittelDurchgaenge(k, 2) + GetMittelDurchgaenge(k, 0), 1) << k->m_Nummer;
    }
    const CAnfahrPunkt& letzter = weg.GetAt(weg.GetUpperBound());
    EXPECT_EQ(letzter.m_pBlock, b[3]);
}

// The continuations beyond a chain's last exit nest one level per chain:
// at the group's sub-block count no further level is entered, so the walk
// cannot recurse without end.
TEST(SucheMittelFolge, NestedContinuationsStopAtTheSubBlockCount) {
    for (bool amLimit : {false, true}) {
        MittelBand band;
        CSubBlockOutl* const* b = band.kopien.data();
        // b[1] already has its passes: the walk from b[0] turns there, and
        // only a continuation could go on beyond.
        b[1]->m_MittelVerlauf.m_Durchgaenge2 = 1;
        b[1]->m_MittelVerlauf.m_Durchgaenge0 = 1;
        CAnfahrPunktArray weg;
        CSubBlockOutl* L = nullptr;
        int16_t e = -1;
        const INT_PTR tiefe = amLimit ? INT_PTR(band.p.m_SubBlocks3.GetCount()) : 0;
        band.p.SucheMittelFolge(b[0], 2, 0, weg, L, e, tiefe);
        ASSERT_GT(weg.GetSize(), 0) << amLimit;
        EXPECT_EQ(weg.GetAt(0).m_pBlock, b[0]) << amLimit;
        bool jenseits = false;
        for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
            jenseits = jenseits || weg.GetAt(i).m_pBlock == b[2] || weg.GetAt(i).m_pBlock == b[3];
        }
        if (amLimit) {
            EXPECT_FALSE(jenseits);
        }
    }
}

TEST(BereinigeMittelWeg, ThereAndBackGoesOnlyWithKPlusTwoPassesOnBothPairEdges) {
    for (int16_t durchgaenge : {int16_t(2), int16_t(3)}) {
        MittelBand band;
        CSubBlockOutl* X = band.kopien[1];
        X->m_MittelVerlauf.m_Durchgaenge2 = durchgaenge;
        X->m_MittelVerlauf.m_Durchgaenge0 = durchgaenge;
        CAnfahrPunktArray weg;
        weg.Add(CAnfahrPunkt(X, 0, 2, 2, 0));
        weg.Add(CAnfahrPunkt(X, 2, 0, 0, 2));
        BereinigeMittelWeg(weg, 1);
        EXPECT_EQ(weg.GetSize(), durchgaenge >= 3 ? 0 : 2) << durchgaenge;
        if (durchgaenge >= 3) {
            EXPECT_EQ(X->m_MittelVerlauf.m_Durchgaenge2, 1);
            EXPECT_EQ(X->m_MittelVerlauf.m_Durchgaenge0, 1);
        }
    }
}

namespace {

// Passes on both pair edges of every copy but the given ones: chain walks
// stop before them.
void SperreAlleAusser(MittelBand& band, std::initializer_list<const CSubBlockOutl*> frei) {
    for (CSubBlockOutl* k : band.kopien) {
        if (std::find(frei.begin(), frei.end(), k) == frei.end()) {
            k->m_MittelVerlauf.m_Durchgaenge2 = 1;
            k->m_MittelVerlauf.m_Durchgaenge0 = 1;
        }
    }
}

}  // namespace

// From a cross edge of a sub-block without passes both directions are open
// with the same pass count: direction 2 is taken only when strictly shorter,
// equal lengths take direction 0; with passes on both pair edges only the
// rings remain and the route goes on from the sub-block itself.
TEST(SucheMittelFolge, OfTwoEqualDirectionsTheStrictlyShorterWinsAndATieTakesDirectionZero) {
    struct Fall {
        const char* name;
        bool nachbar0Frei;  // the walk of direction 0 goes on into the neighbour
        bool nachbar2Frei;
        int16_t seite;      // the side the taken direction leaves B by
    } faelle[] = {
        {"equal lengths", false, false, 0},
        {"direction 0 longer", true, false, 2},
        {"direction 2 longer", false, true, 0},
    };
    for (const Fall& f : faelle) {
        MittelBand band;
        CSubBlockOutl* B = band.kopien[1];
        int16_t ns = -1;
        CSubBlockOutl* N0 = B->GetNachbarUeberKante(0, &ns);
        CSubBlockOutl* N2 = B->GetNachbarUeberKante(2, &ns);
        ASSERT_NE(N0, nullptr);
        ASSERT_NE(N2, nullptr);
        SperreAlleAusser(band, {B, f.nachbar0Frei ? N0 : nullptr, f.nachbar2Frei ? N2 : nullptr});
        CAnfahrPunktArray weg;
        CSubBlockOutl* L = nullptr;
        int16_t e = -1;
        band.p.SucheMittelFolge(B, 1, 1, weg, L, e, 0);
        ASSERT_GT(weg.GetSize(), 0) << f.name;
        EXPECT_EQ(weg.GetAt(0).m_pBlock, B) << f.name;
        EXPECT_EQ(weg.GetAt(0).m_VonKante, 1) << f.name;
        EXPECT_EQ(weg.GetAt(0).m_ZuKante, f.seite) << f.name;
    }
    MittelBand band;
    CSubBlockOutl* B = band.kopien[1];
    SperreAlleAusser(band, {});
    CAnfahrPunktArray weg;
    CSubBlockOutl* L = nullptr;
    int16_t e = -1;
    band.p.SucheMittelFolge(B, 1, 1, weg, L, e, 0);
    EXPECT_EQ(weg.GetSize(), 0) << "no rings in the band";
    EXPECT_EQ(L, B);
    EXPECT_EQ(e, 1);
}

// A route that reaches the target's pair edge at the other corner of that
// edge is bent to end at the target corner.
TEST(BaueULMittelRoute, TheLastRecordIsBentOntoTheTargetCorner) {
    for (int16_t ziel : {int16_t(2), int16_t(3)}) {
        MittelBand band;
        CSubBlockOutl* const* b = band.kopien.data();
        CAnfahrPunktArray weg;
        band.p.BaueULMittelRoute(b[0], 0, b[3], ziel, CAnfahrPunktArray(), weg);
        ASSERT_GT(weg.GetSize(), 0) << ziel;
        const CAnfahrPunkt& letzter = weg.GetAt(weg.GetUpperBound());
        EXPECT_EQ(letzter.m_pBlock, b[3]) << ziel;
        ASSERT_EQ(letzter.m_ZuKante, GetGegenKantenPaar(ziel)) << ziel;
        EXPECT_EQ(letzter.m_ZuEcke, ziel) << ziel;
    }
}
