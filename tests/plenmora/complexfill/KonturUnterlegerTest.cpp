// The line underlay at the contour: the walk along the edge courses of a
// band of sub-blocks, the start turn, the numbering of connected branches,
// the tests that keep a doubling-back run from being stitched, and the
// stitched underlay.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/KonturUnterleger.h"
#include "plenmora/complexfill/LaufeAnfahrweg.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The band cut into four sub-blocks (b[i]'s pair edge 0 adjoins b[i + 1]'s
// pair edge 2), with their edge courses.
struct KonturBand : cxtest::LaufBand {
    KonturBand() : LaufBand({120, 90, 70}) {}
    CFloatVect ErsterKursPunkt() const {
        return bloecke[0]->m_ULVerlauf.GetVerlauf(1).GetAt(0).m_Punkt;
    }
};

bool AlleQuerkantenEinmal(const std::vector<CSubBlockOutl*>& bloecke) {
    for (const CSubBlockOutl* b : bloecke) {
        if (b->m_ULVerlauf.GetZaehler(1) != 1 || b->m_ULVerlauf.GetZaehler(3) != 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

TEST(SucheRundweg, WalksRoundTheBandAndBackToTheStartCorner) {
    KonturBand band;
    CSubBlockOutl* const* b = band.bloecke.data();
    CAnfahrPunktArray weg;
    ASSERT_TRUE(SucheRundweg(b[0], 1, true, weg));
    // Along the bottom through all four, the turn at the far end, back along
    // the top and the turn into the start corner.
    ASSERT_EQ(weg.GetSize(), 10);
    EXPECT_EQ(weg.GetAt(0).m_pBlock, b[0]);
    EXPECT_EQ(weg.GetAt(0).m_VonEcke, 1);
    EXPECT_EQ(weg.GetAt(0).m_ZuEcke, 3);
    EXPECT_EQ(weg.GetAt(0).m_VonKante, 1);
    EXPECT_TRUE(IsWendung(weg.GetAt(4)));
    EXPECT_EQ(weg.GetAt(4).m_pBlock, b[3]);
    EXPECT_EQ(weg.GetAt(9).m_pBlock, b[0]);
    EXPECT_EQ(weg.GetAt(9).m_ZuEcke, 1);
    EXPECT_TRUE(AlleQuerkantenEinmal(band.bloecke));
    // Every cross edge is walked now: a second walk fails and leaves nothing.
    EXPECT_FALSE(SucheRundweg(b[1], 0, true, weg));
    EXPECT_EQ(weg.GetSize(), 0);
}

TEST(SucheRundweg, SingleSubBlockIsCourseTurnCourseBackToTheStart) {
    cxtest::Band band(100, {150, 50}, {});
    CSubBlockOutl* b = band.bloecke[0];
    CAnfahrPunktArray weg;
    ASSERT_TRUE(SucheRundweg(b, 0, true, weg));
    ASSERT_EQ(weg.GetSize(), 4);
    EXPECT_FALSE(IsWendung(weg.GetAt(0)));
    EXPECT_TRUE(IsWendung(weg.GetAt(1)));
    EXPECT_FALSE(IsWendung(weg.GetAt(2)));
    EXPECT_EQ(weg.GetAt(3).m_ZuEcke, 0);
}

// A record that ends at a pointed corner (the marked corner, whose cross
// edge meets a wedge beside it) is followed by the walk from the wedge: after
// a record along the pair edge the walk starts in the wedge itself, after one
// along the cross edge in the wedge's neighbour across its pair edge. The
// record itself stays.
TEST(ErweitereULVerlauf, AtAPointedCornerTheWalkFromTheWedgeFollowsTheRecord) {
    struct Fall {
        const char* name;
        CAnfahrPunkt (*record)(CSubBlockOutl*);
        int wedgeNachbar;  // 0: the wedge itself, 1: its neighbour across its pair edge
    } faelle[] = {
        {"after a record along the pair edge",
         [](CSubBlockOutl* B) { return CAnfahrPunkt(B, 0, 2, 1, 2); }, 0},
        {"after a record along the cross edge",
         [](CSubBlockOutl* B) { return CAnfahrPunkt(B, 3, 1, 1, 1); }, 1},
    };
    // b[0]'s corner 1 (pair edge 2, cross edge 1) is marked; b[2] meets it
    // at its corner 3 with its cross edge 1.
    const auto spitze = [](KonturBand& band) {
        CSubBlockOutl* B = band.bloecke[0];
        B->SetMarkierteEcke(2, 1);
        B->SetEckenData(1, 1, band.bloecke[2], 3, 1);
    };
    for (const Fall& fall : faelle) {
        KonturBand erwartet;
        spitze(erwartet);
        CSubBlockOutl* start = erwartet.bloecke[2];
        int16_t ecke = 3;
        if (fall.wedgeNachbar == 1) {
            int16_t mc = -1;
            start = start->GetNachbarEcke(GetGegenKantenPaar(ecke), ecke, mc);
            ecke = mc;
            ASSERT_EQ(start, erwartet.bloecke[3]) << fall.name;
        }
        CAnfahrPunktArray W;
        ASSERT_TRUE(SucheRundweg(start, ecke, IsUngeradeKante(GetQuerKante(ecke)) != 0, W))
            << fall.name;

        KonturBand band;
        spitze(band);
        CAnfahrPunktArray weg;
        weg.Add(fall.record(band.bloecke[0]));
        ASSERT_TRUE(ErweitereULVerlauf(weg, 0, band.p.m_SubBlocks)) << fall.name;
        ASSERT_EQ(weg.GetSize(), W.GetSize() + 1) << fall.name;
        EXPECT_EQ(weg.GetAt(0).m_pBlock, band.bloecke[0]) << fall.name;
        for (INT_PTR i = 0; i < W.GetSize(); ++i) {
            const auto nummer = [](const CSubBlockOutl* b) { return b ? b->m_Nummer : -1; };
            EXPECT_EQ(nummer(weg.GetAt(i + 1).m_pBlock), nummer(W.GetAt(i).m_pBlock))
                << fall.name << " " << i;
            EXPECT_EQ(weg.GetAt(i + 1).m_VonEcke, W.GetAt(i).m_VonEcke) << fall.name << " " << i;
            EXPECT_EQ(weg.GetAt(i + 1).m_ZuEcke, W.GetAt(i).m_ZuEcke) << fall.name << " " << i;
        }
    }
}

TEST(PruefeStartWendung, TurnOnlyClearOfTheCoursesOnTheCornerSideOrWhenAskedFor) {
    struct Fall {
        const char* name;
        CFloatVect letzter;  // empty: the first course point
        uint32_t flags;
        bool wendung;
        int16_t ende;
        INT_PTR records;
    };
    const Fall faelle[] = {
        {"on the courses", CFloatVect(-1, -1), 0, false, 1, 0},
        {"at the corner", CFloatVect(150, 0), 0, true, 1, 2},
        {"beyond the course", CFloatVect(140, 30), 0, false, 1, 0},
        {"asked for", CFloatVect(-1, -1), CSubBlockOutl::StartUmgekehrt, true, 0, 1},
        {"asked for and made", CFloatVect(-1, -1),
         CSubBlockOutl::StartUmgekehrt | CSubBlockOutl::StartWendeGemacht, false, 1, 0},
    };
    for (const Fall& f : faelle) {
        KonturBand band;
        CSubBlockOutl* b = band.bloecke[0];
        b->m_Flags |= f.flags;
        const CFloatVect S = f.letzter.x < 0 ? band.ErsterKursPunkt() : f.letzter;
        int16_t c = 1, ende = -1;
        CAnfahrPunktArray weg;
        EXPECT_EQ(PruefeStartWendung(b, c, ende, S, band.p.GetRunAbstand(), weg), f.wendung)
            << f.name;
        EXPECT_EQ(c, f.wendung ? 0 : 1) << f.name;
        EXPECT_EQ(ende, f.ende) << f.name;
        EXPECT_EQ(weg.GetSize(), f.records) << f.name;
        if (f.flags == CSubBlockOutl::StartUmgekehrt) {
            EXPECT_TRUE((b->m_Flags & CSubBlockOutl::StartWendeGemacht) != 0) << f.name;
        }
    }
}

TEST(SucheULVerlaufBeiKante, WalksEveryCrossEdgeOnceAndEndsAtTheStartCorner) {
    KonturBand band;
    int32_t nummer = 41;
    int16_t ende = -1;
    CAnfahrPunktArray weg;
    ASSERT_TRUE(SucheULVerlaufBeiKante(band.p.m_SubBlocks, band.bloecke[0], 1, ende, nullptr,
                                       band.ErsterKursPunkt(), 8.0, nummer, weg));
    EXPECT_EQ(weg.GetSize(), 10);
    EXPECT_EQ(weg.GetAt(weg.GetUpperBound()).m_ZuEcke, 1);
    EXPECT_EQ(ende, 1);
    EXPECT_TRUE(AlleQuerkantenEinmal(band.bloecke));
    // No branch was connected: the number is this search's own, not the
    // value a previous search left.
    EXPECT_EQ(nummer, -1);
}

TEST(SucheULVerlaufBeiKante, StartBlockWithoutWorkListCopyFindsNothing) {
    KonturBand band;
    CSubBlockListOutl leer;
    int32_t nummer = -1;
    int16_t ende = -1;
    CAnfahrPunktArray weg;
    EXPECT_FALSE(SucheULVerlaufBeiKante(leer, band.bloecke[0], 2, ende, nullptr,
                                        CFloatVect(0, 0), 8.0, nummer, weg));
    EXPECT_EQ(ende, 2);
    EXPECT_EQ(weg.GetSize(), 0);
}

TEST(VerbindeAbzweigungen, ConnectionNumberIsTheFillsOwnAndStartsAfreshInEveryFill) {
    // Two fills one after the other stamp the same number into the same
    // connection: nothing is carried over from the first.
    for (int fuellung = 0; fuellung < 2; ++fuellung) {
        KonturBand band;
        CSubBlockOutl* const* b = band.bloecke.data();
        EXPECT_EQ(band.p.m_ULVerbindungsNr, -1);
        b[0]->m_ULVerlauf.ErhoeheZaehler(1);
        CAnfahrPunktArray weg;
        weg.Add(GetVerlaufSchritt(b[0], 1));
        int32_t& nummer = band.p.m_ULVerbindungsNr;
        ASSERT_TRUE(VerbindeAbzweigungen(weg, nummer)) << fuellung;
        EXPECT_EQ(nummer, 0) << fuellung;
        EXPECT_EQ(b[0]->m_ULVerlauf.m_Stempel0, 0) << fuellung;
        EXPECT_EQ(b[1]->m_ULVerlauf.m_Stempel2, 0) << fuellung;
        EXPECT_GT(weg.GetSize(), 1) << fuellung;
        EXPECT_EQ(weg.GetAt(1).m_pBlock, b[1]) << fuellung;
        // Fully walked now: no branch is left to connect.
        EXPECT_FALSE(VerbindeAbzweigungen(weg, nummer)) << fuellung;
    }
}

TEST(StickeULVerlauf, PathEndingWithTwoTurnsInOneSubBlockIsNotStitchedBeforeTheAreaUnderlay) {
    KonturBand band;
    CSubBlockOutl* b = band.bloecke[0];
    CAnfahrPunktArray weg;
    weg.Add(GetVerlaufSchritt(b, 1));
    weg.Add(GetWendung(b, 0));
    weg.Add(GetWendung(b, 1));
    struct Fall {
        uint16_t art;
        bool vorher;
        bool ausgeben;
    };
    for (const Fall& f : {Fall{0x0A, true, false}, Fall{0x0A, false, true}, Fall{0x08, true, true}}) {
        band.p.m_UnterlegerArt = f.art;
        EXPECT_EQ(band.p.IsULVerlaufAusgeben(weg, band.bloecke[1], f.vorher), f.ausgeben)
            << f.art << " " << f.vorher;
    }
}

TEST(StickeULVerlauf, RunsAlongBothCoursesInsideTheBandAndRepeats) {
    std::vector<CFloatVect> laeufe[2];
    for (auto& lauf : laeufe) {
        KonturBand band;
        band.p.m_UnterlegerArt = 0x08;
        band.p.AddStich(CFloatVect(150, 0), 0, false);
        const INT_PTR vorher = band.p.m_Stiche.GetSize();
        int16_t ende = -1;
        band.p.StickeULVerlauf(band.bloecke[0], 1, &ende, band.bloecke[1], true);
        const CSFloatVectArray& s = band.p.m_Stiche;
        ASSERT_GT(s.GetSize(), vorher + 4);
        EXPECT_GE(ende, 0);
        int unten = 0, oben = 0;
        for (INT_PTR i = vorher; i < s.GetSize(); ++i) {
            const CFloatVect q = s.GetAt(i);
            EXPECT_TRUE(q.x >= 50 - 0.01 && q.x <= 150 + 0.01 && q.y >= -0.01 && q.y <= 100.01)
                << q.x << "," << q.y;
            // Between underlay stitches at most RunMax + RunMin (the way in
            // from the last stitch is the caller's).
            if (i > vorher) {
                EXPECT_LE((q - CFloatVect(s.GetAt(i - 1))).GetLength(), 40 + 10 + 1e-3) << i;
            }
            unten += std::abs(q.y - 8.0) < 0.5 ? 1 : 0;
            oben += std::abs(q.y - 92.0) < 0.5 ? 1 : 0;
            lauf.push_back(q);
        }
        EXPECT_GE(unten, 3);
        EXPECT_GE(oben, 3);
    }
    ASSERT_EQ(laeufe[0].size(), laeufe[1].size());
    for (size_t i = 0; i < laeufe[0].size(); ++i) {
        EXPECT_EQ(laeufe[0][i], laeufe[1][i]) << i;
    }
}

TEST(StickeULVerlauf, NoStartBlockAddsNothingAndKeepsTheCorner) {
    KonturBand band;
    band.p.m_UnterlegerArt = 0x08;
    int16_t ende = -1;
    band.p.StickeULVerlauf(nullptr, 3, &ende, band.bloecke[1], true);
    EXPECT_EQ(ende, 3);
    EXPECT_EQ(band.p.m_Stiche.GetSize(), 0);
}

// On the benchmark shapes, from a corner of every group's first sub-block:
// the walk takes every cross edge of the group at least once, and the same
// walk comes out on a second run.
TEST(SucheULVerlaufBeiKante, OnBothShapesEveryCrossEdgeOfTheGroupIsWalked) {
    for (auto form : {cxshapes::KleineForm, cxshapes::GrosseForm}) {
        std::vector<int32_t> laeufe[2];
        for (auto& lauf : laeufe) {
            auto record = form();
            record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
            CCxOutlineParameter p;
            cxtest::LadeRecord(p, *record);
            ASSERT_TRUE(p.BereiteSubBlocksVor());
            p.m_SubBlocks.NummeriereGebiete();
            std::vector<int32_t> gesehen;
            for (CSubBlockOutl* b : cxtest::Bloecke(p.m_SubBlocks)) {
                const int32_t gruppe = b->GetGebiet();
                if (std::find(gesehen.begin(), gesehen.end(), gruppe) != gesehen.end()) {
                    continue;
                }
                gesehen.push_back(gruppe);
                p.KopiereGruppe(gruppe, 1, 1, 0, p.m_SubBlocks2);
                MarkiereVerbindungsBloecke(p.m_SubBlocks2);
                p.BerechneULVerlaeufe(false, -1);
                int16_t ende = -1;
                CAnfahrPunktArray weg;
                ASSERT_TRUE(SucheULVerlaufBeiKante(p.m_SubBlocks2, b, 0, ende, nullptr,
                                                   b->GetEckPunkt(0), p.GetRunAbstand(),
                                                   p.m_ULVerbindungsNr, weg));
                int frei = 0;
                for (CSubBlockOutl* k : cxtest::Bloecke(p.m_SubBlocks2)) {
                    frei += k->m_ULVerlauf.GetZaehler(1) == 0 ? 1 : 0;
                    frei += k->m_ULVerlauf.GetZaehler(3) == 0 ? 1 : 0;
                }
                EXPECT_EQ(frei, 0) << "group " << gruppe;
                lauf.push_back(int32_t(weg.GetSize()));
                for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
                    lauf.push_back(weg.GetAt(i).m_pBlock->m_Nummer * 16 + weg.GetAt(i).m_ZuEcke);
                }
            }
        }
        EXPECT_EQ(laeufe[0], laeufe[1]);
    }
}

// The underlay starts where the next block's approach path begins: in B when
// the path's first record begins on c's pair edge (only the cross edge is
// set), in B's neighbour at c when it begins there on the neighbour's pair
// edge; a leading turn along a pair edge is passed over, and a path of that
// turn alone or beginning elsewhere changes nothing.
TEST(KorrigiereStartEcke, TheUnderlayStartsWhereTheNextApproachPathBegins) {
    KonturBand band;
    CSubBlockOutl* B = band.bloecke[0];
    CSubBlockOutl* N = band.bloecke[3];
    const int16_t c = 2;  // on B's pair edge 0, towards bloecke[1]
    int16_t nc = -1;
    int16_t ne = -1;
    CSubBlockOutl* nachbar = B->GetEckenData(c, GetGegenKantenPaar(c), nc, ne);
    ASSERT_EQ(nachbar, band.bloecke[1]);
    const CAnfahrPunkt wende(N, 2, 0, 3, 0);  // a turn along pair edge 0
    struct Fall {
        const char* name;
        std::vector<CAnfahrPunkt> weg;
        CSubBlockOutl* block;
        int16_t ecke;
        int16_t quer;
    } faelle[] = {
        {"no approach path", {}, nullptr, -1, -1},
        {"only a turn along a pair edge", {wende}, nullptr, -1, -1},
        {"beginning on c's pair edge in B", {CAnfahrPunkt(B, 3, 0, 1, 2)}, nullptr, -1,
         GetQuerKante(c)},
        {"beginning in the neighbour at c",
         {CAnfahrPunkt(nachbar, int16_t(nc ^ 1), GetGegenKantenPaar(nc), 2, 0)}, nachbar, nc,
         GetQuerKante(nc)},
        {"the same after a leading turn",
         {wende, CAnfahrPunkt(nachbar, nc, GetGegenKantenPaar(nc), 2, 0)}, nachbar, nc,
         GetQuerKante(nc)},
        {"beginning on B's other pair edge", {CAnfahrPunkt(B, 0, 2, 2, 0)}, nullptr, -1, -1},
        {"beginning in a sub-block farther on", {CAnfahrPunkt(band.bloecke[2], 0, 2, 2, 0)},
         nullptr, -1, -1},
    };
    for (const Fall& f : faelle) {
        N->m_AnfahrWeg.RemoveAll();
        for (const CAnfahrPunkt& r : f.weg) {
            N->m_AnfahrWeg.Add(r);
        }
        CSubBlockOutl* block = nullptr;
        int16_t ecke = -1;
        int16_t quer = -1;
        KorrigiereStartEcke(N, B, c, band.p.m_SubBlocks, block, ecke, quer);
        EXPECT_EQ(block, f.block) << f.name;
        EXPECT_EQ(ecke, f.ecke) << f.name;
        EXPECT_EQ(quer, f.quer) << f.name;
    }
    N->m_AnfahrWeg.RemoveAll();
}
