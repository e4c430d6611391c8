/*
 * Checks the sub-block geometry and bookkeeping of the complex fill with small hand-computed
 * cases. A sub-block is the area between two chords of an outline: corners 0 and 1 end the first
 * chord, 2 and 3 the last; edge 2 is the first chord, edge 0 the last, and edges 1 and 3 are the
 * sides along the outline. The early cases fix this numbering, and the later ones on neighbours,
 * walks round a corner, row order, approach paths, lists and junctions build on it. The last case
 * covers connecting lines, which go either to an array or to stitches.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The 200 x 100 rectangle (area on the right) with the chords at x = 150
// (first: A end 250, B end 450) and x = 50 (last: A end 150, B end 550).
struct Rechteck {
    // Corner positions are arc lengths along the 600 long outline, which runs up the left side (0
    // to 100), along the top (to 300), down the right (to 400) and back along the bottom. So 250
    // is 150 along the top, the point (150, 100), and 550 is 150 along the bottom from the right,
    // the point (50, 0).
    Rechteck() {
        int32_t counter = 0;
        cxtest::AddRechteck(parameter, 0, 0, 200, 100, {150.0, 50.0}, counter);
        element = parameter.m_LagenKurven.GetHead();
        block.m_pKurve = element;
        block.m_EckLaenge[0] = 250;
        block.m_EckLaenge[1] = 450;
        block.m_EckLaenge[2] = 150;
        block.m_EckLaenge[3] = 550;
        block.m_LetzteKurve = 1;
        // Comes last, once the curve and all four corner lengths are set, because the corner
        // points are derived from them.
        block.BerechneEckpunkte();
    }
    // Holds the curve that element and block.m_pKurve point to. Being declared first, it is
    // destroyed last, so those pointers stay valid for the life of the fixture.
    CCxOutlineParameter parameter;
    CCurveElement* element = nullptr;
    CSubBlockOutl block;
};

// The tolerance is absolute, in outline units. A failure is reported at the lines in here, not at
// the calling line, so compare the printed values to find the call.
void ExpectPoint(const CFloatVect& actual, double x, double y) {
    EXPECT_NEAR(actual.x, x, 1e-3);
    EXPECT_NEAR(actual.y, y, 1e-3);
}

}  // namespace

TEST(SubBlock, EdgeIndexFunctions) {
    for (int16_t c = 0; c < 4; ++c) {
        // Each corner lies on exactly two edges. The loop checks that the pair leads back to the
        // corner and that either edge yields the other.
        const int16_t paar = GetGegenKantenPaar(c);
        const int16_t quer = GetQuerKante(c);
        EXPECT_EQ(GetEckeAusKanten(paar, quer), c);
        EXPECT_EQ(GetAndereKante(c, paar), quer);
        EXPECT_EQ(GetAndereKante(c, quer), paar);
        // Each edge has the corner once as its start or its end.
        EXPECT_TRUE(IsKantenAnfang(c, paar) != IsKantenEnde(c, paar));
    }
    EXPECT_EQ(GetKanteZwischenEcken(1, 0), 2);
    EXPECT_EQ(GetKanteZwischenEcken(2, 0), 3);
    EXPECT_EQ(GetKanteZwischenEcken(3, 1), 1);
    EXPECT_EQ(GetKanteZwischenEcken(2, 3), 0);
    // Corners 0 and 3 are diagonal and share no edge, hence -1.
    EXPECT_EQ(GetKanteZwischenEcken(0, 3), -1);
    // The first argument picks the chord and the second the side: 0 takes the corner on edge 0, 1
    // the corner on edge 2. Side 3 joins corners 0 and 2, so the results are 2 and then 0.
    EXPECT_EQ(GetEckeAnSeite(0, 3), 2);
    EXPECT_EQ(GetEckeAnSeite(1, 3), 0);
    EXPECT_EQ(GetEckeAnSeite(0, 1), 3);
    EXPECT_EQ(GetEckeAnSeite(1, 1), 1);
    EXPECT_EQ(IsGeradeKante(2), 1);
    EXPECT_EQ(IsUngeradeKante(2), 0);
    EXPECT_EQ(GetCxToleranz(), 2.0);
}

TEST(SubBlock, NeighbourSlots) {
    CSubBlockOutl block;
    CSubBlockOutl other;
    // Starting from 7 shows that a lookup in an empty slot writes -1 to both outputs instead of
    // leaving them untouched.
    int16_t c = 7;
    int16_t e = 7;
    EXPECT_EQ(block.GetEckenData(0, 2, c, e), nullptr) << "empty slot";
    EXPECT_EQ(c, -1);
    EXPECT_EQ(e, -1);

    // Which slot each (corner, edge) uses.
    struct Case {
        int16_t ecke, kante;
        int slot;
    };
    // Slot 0 belongs to the corner where the edge starts and slot 1 to the one where it ends. Edge
    // 0 runs from corner 3 to corner 2, edge 2 from 1 to 0, edge 1 from 1 to 3 and edge 3 from 0
    // to 2.
    const Case cases[] = {{3, 0, 0}, {2, 0, 1}, {1, 1, 0}, {3, 1, 1},
                          {1, 2, 0}, {0, 2, 1}, {0, 3, 0}, {2, 3, 1}};
    for (const Case& k : cases) {
        CSubBlockOutl b;
        b.SetEckenData(k.ecke, k.kante, &other, 2, 0);
        EXPECT_EQ(b.m_Nachbarn[k.kante][k.slot].m_pBlock, &other) << k.ecke << "/" << k.kante;
        EXPECT_EQ(b.GetNachbar(k.ecke, k.kante), &other);
    }

    block.SetEckenData(0, 2, &other, 2, 0);
    EXPECT_EQ(block.GetEckenData(0, 2, c, e), &other);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(e, 0);
    // The corner and edge passed along with a null neighbour are dropped: the slot goes back to -1
    // and does not keep the 3.
    block.SetEckenData(0, 2, nullptr, 3, 3);
    EXPECT_EQ(block.GetEckenData(0, 2, c, e), nullptr) << "a null neighbour clears";
    EXPECT_EQ(c, -1);
    EXPECT_EQ(block.m_Nachbarn[2][1].m_Kante, -1);
    // Corner 4 is outside 0 to 3 and yields no neighbour.
    EXPECT_EQ(block.GetNachbar(4, 2), nullptr);
}

TEST(SubBlock, CornerGeometry) {
    Rechteck r;
    const CSubBlockOutl& b = r.block;
    ExpectPoint(b.GetEckPunkt(0), 150, 100);
    ExpectPoint(b.GetEckPunkt(1), 150, 0);
    ExpectPoint(b.GetEckPunkt(2), 50, 100);
    ExpectPoint(b.GetEckPunkt(3), 50, 0);
    ExpectPoint(b.GetEckPunkt(9), 150, 100);  // any other corner counts as 0

    // The vector runs from the start corner to the end corner: edge 0 from (50, 0) to (50, 100),
    // edge 1 from (150, 0) to (50, 0). Opposite edges therefore point the same way here.
    ExpectPoint(b.GetKantenVektor(0), 0, 100);
    ExpectPoint(b.GetKantenVektor(1), -100, 0);
    ExpectPoint(b.GetKantenVektor(2), 0, 100);
    ExpectPoint(b.GetKantenVektor(3), -100, 0);
    for (int16_t kante : {-1, 4}) {
        ExpectPoint(b.GetKantenVektor(kante), 0, 0);
    }
    EXPECT_NEAR(b.GetSeitenLaenge(1), 100.0, 1e-9);
    EXPECT_NEAR(b.GetSeitenLaenge(3), 100.0, 1e-9);
    // Edges 0 and 2 are chords, not stretches of the outline, so a chord number gives 0.
    // GetKantenLaenge below does measure a chord.
    EXPECT_EQ(b.GetSeitenLaenge(0), 0.0);
    EXPECT_NEAR(b.GetKantenLaenge(2), 100.0, 1e-3);

    // Fraction 0 is the corner itself, 1 the opposite corner on its side.
    for (int16_t c = 0; c < 4; ++c) {
        EXPECT_NEAR(b.GetPosZwischenEcken(c, 0.0), b.m_EckLaenge[c], 1e-9);
        // Flipping bit 1 of the corner number gives the other end of the same side: 0 and 2 on
        // edge 3, 1 and 3 on edge 1.
        EXPECT_NEAR(b.GetPosZwischenEcken(c, 1.0), b.m_EckLaenge[c ^ 2], 1e-9);
    }
    // Corner 1 is at 450 and corner 3 at 550, so halfway is 450 + 0.5 * 100 = 500.
    EXPECT_NEAR(b.GetPosZwischenEcken(1, 0.5), 500.0, 1e-9);

    // Side directions point away from their corner along the side.
    ExpectPoint(b.GetSeitenRichtung(1), -1, 0);
    ExpectPoint(b.GetSeitenRichtung(3), 1, 0);
    ExpectPoint(b.GetSeitenRichtung(0), -1, 0);
    ExpectPoint(b.GetSeitenRichtung(2), 1, 0);

    EXPECT_EQ(b.GetNaechsteEcke(460), 1);
    // 200 is 50 away from corner 0 at 250 and also 50 away from corner 2 at 150.
    EXPECT_EQ(b.GetNaechsteEcke(200), 0) << "a tie goes to the lower corner";
    EXPECT_EQ(b.GetNaechsteEcke(599), 3);
    const CSplinePos pos = b.GetEckPos(3);
    // Corner 3 at 550 lies on the bottom segment, index 3 counted from 0, which covers 400 to 600:
    // (550 - 400) / 200 = 0.75.
    EXPECT_EQ(pos.segment, 3);
    EXPECT_NEAR(pos.t, 0.75, 1e-9);
    EXPECT_EQ(b.GetKurvenNr(), 0);
}

TEST(SubBlock, WalkAroundACornerStopsAfterAHundredSteps) {
    // A ring of 150 sub-blocks, each joined to the next across edge 3 at
    // corner 0 and entered there on edge 2.
    std::vector<std::unique_ptr<CSubBlockOutl>> ring;
    for (int i = 0; i < 150; ++i) {
        ring.push_back(std::make_unique<CSubBlockOutl>());
    }
    for (int i = 0; i < 150; ++i) {
        // Entering on edge 2 at corner 0 leaves edge 3 as the other edge there, so the walk goes
        // on to the next block in the same way each time.
        ring[i]->SetEckenData(0, 3, ring[(i + 1) % 150].get(), 0, 2);
    }
    CSubBlockEckenListe liste;
    ring[0]->GetUmgebung(0, 3, liste);
    // The ring is longer than the limit, so the step count ends the walk before it can return to
    // its start. The limit also bounds reachability: block 50 is found, while block 120 is not,
    // although it is linked.
    EXPECT_EQ(liste.GetCount(), CSubBlockOutl::kMaxUmlaufSchritte);
    EXPECT_TRUE(ring[0]->IsErreichbar(0, 3, ring[50].get(), nullptr, nullptr));
    EXPECT_FALSE(ring[0]->IsErreichbar(0, 3, ring[120].get(), nullptr, nullptr));

    // A short ring ends back at its start.
    std::vector<std::unique_ptr<CSubBlockOutl>> klein;
    for (int i = 0; i < 4; ++i) {
        klein.push_back(std::make_unique<CSubBlockOutl>());
    }
    for (int i = 0; i < 4; ++i) {
        klein[i]->SetEckenData(0, 3, klein[(i + 1) % 4].get(), 0, 2);
    }
    klein[2]->m_Flags |= CSubBlockOutl::Verkettet;
    klein[0]->GetUmgebung(0, 3, liste);
    // The start block itself is not listed, so a ring of four gives three entries.
    EXPECT_EQ(liste.GetCount(), 3);
    // Both outputs start with the opposite of the expected result, so the call has to write each
    // of them. The chained flag comes from klein[2], which is passed on the way; the target
    // klein[3] is not chained.
    bool verkettet = false;
    bool gefuellt = true;
    EXPECT_TRUE(klein[0]->IsErreichbar(0, 3, klein[3].get(), &verkettet, &gefuellt));
    EXPECT_TRUE(verkettet);
    EXPECT_FALSE(gefuellt);
    int16_t c = -1;
    int16_t e = -1;
    EXPECT_EQ(klein[0]->SucheUmEcke(0, 3, c, e), klein[3].get()) << "the last free one";
    EXPECT_EQ(c, 0);
    // The outputs describe how the found block is entered: at corner 0 on its edge 2.
    EXPECT_EQ(e, 2);
}

TEST(SubBlock, WholeEdgeNeighboursAndContinuation) {
    Rechteck r;
    CSubBlockOutl vorher;
    vorher.m_pKurve = r.element;
    // These lengths equal corners 0 and 1 of the block, so both sub-blocks share one chord. A
    // continuation needs this match as well as the neighbour links.
    vorher.m_EckLaenge[2] = 250;
    vorher.m_EckLaenge[3] = 450;
    // vorher lies across edge 2 of the block, sharing its edge 0.
    r.block.SetEckenData(0, 2, &vorher, 2, 0);
    r.block.SetEckenData(1, 2, &vorher, 3, 0);
    int16_t kante = -1;
    EXPECT_EQ(r.block.GetNachbarUeberKante(2, &kante), &vorher);
    EXPECT_EQ(kante, 0);
    int16_t ecke = -1;
    EXPECT_EQ(r.block.GetNachbarEcke(2, 0, ecke), &vorher);
    EXPECT_EQ(ecke, 2);
    EXPECT_EQ(r.block.GetFortsetzung(2), &vorher);
    EXPECT_TRUE(r.block.IsFortsetzungBis(2, &vorher));
    EXPECT_FALSE(r.block.IsKanteOffen(2));
    EXPECT_TRUE(r.block.IsKanteOffen(0));
    EXPECT_TRUE(r.block.IsKanteOffen(1));
    EXPECT_TRUE(r.block.IsKanteZusammenhaengend(2, false, false));
    vorher.m_Flags |= CSubBlockOutl::Gefuellt;
    EXPECT_FALSE(r.block.IsKanteZusammenhaengend(2, false, true));

    // The links stay as they are; a shift of 1 at one corner is enough to end the continuation.
    vorher.m_EckLaenge[3] = 451;
    EXPECT_EQ(r.block.GetFortsetzung(2), nullptr) << "corners no longer meet";
    // Corner 0 still leads to vorher while corner 1 now leads to the block itself, so the edge has
    // no single neighbour.
    r.block.SetEckenData(1, 2, &r.block, 3, 0);
    EXPECT_EQ(r.block.GetNachbarUeberKante(2, nullptr), nullptr) << "two different neighbours";

    // Side 1 covers 450 to 550, and with d = 10 the range becomes 440 to 560. So 445 still counts
    // and 300 does not.
    EXPECT_TRUE(r.block.IsLaengeAnKante(455, 1, 10.0));
    EXPECT_TRUE(r.block.IsLaengeAnKante(445, 1, 10.0)) << "widened by d";
    EXPECT_FALSE(r.block.IsLaengeAnKante(300, 1, 10.0));
}

TEST(SubBlock, RowOrderFlagsAndRank) {
    CSubBlockOutl b;
    // The order follows the chord on which the rows start: corner 1 is on edge 2 and gives 2,
    // corner 2 is on edge 0 and gives 3. Passing true fixes the order against a later call with
    // false.
    b.SetZeilenStart(1, false);
    EXPECT_EQ(b.GetZeilenFolge(), 2);
    b.SetZeilenStart(2, true);
    EXPECT_EQ(b.GetZeilenFolge(), 3);
    b.SetZeilenStart(0, false);
    EXPECT_EQ(b.GetZeilenFolge(), 3) << "fixed";
    EXPECT_TRUE(b.IstGegenRichtung(2));
    EXPECT_TRUE(b.IstMitRichtung(0));
    EXPECT_FALSE(b.IsSeiteOben(1));
    EXPECT_TRUE(b.IsSeiteUnten(1));
    EXPECT_TRUE(b.IsSeiteOben(2));
    b.SetEintrittsKante(0, true);
    EXPECT_EQ(b.GetZeilenFolge(), 3);
    // A call with true does replace an order that was fixed before.
    b.SetEintrittsKante(2, true);
    EXPECT_EQ(b.GetZeilenFolge(), 2);

    CSubBlockOutl leer;
    // Without a row order neither question is answered with true, so one must not be written as
    // the negation of the other.
    EXPECT_FALSE(leer.IsSeiteOben(0));
    EXPECT_FALSE(leer.IsSeiteUnten(3));
    EXPECT_FALSE(leer.IsRangAusserhalb(5));
    // With the stamp at 3, the equal rank 3 is neither outside nor under. The reset stamp -1 above
    // does not count as outside.
    leer.m_Stempel = 3;
    EXPECT_TRUE(leer.IsRangAusserhalb(4));
    EXPECT_FALSE(leer.IsRangAusserhalb(3));
    EXPECT_TRUE(leer.IsRangUnter(2));
    EXPECT_FALSE(leer.IsRangUnter(3));

    // The corner number sits in the flag word from bit 4 up. Corner 2 lies on edges 0 and 3, which
    // is the pair read back below.
    leer.m_Flags = CSubBlockOutl::EndBlock | (2u << 4);
    EXPECT_TRUE(leer.IsStartEcke(2));
    EXPECT_FALSE(leer.IsStartEcke(1));
    int16_t paar = 0;
    int16_t quer = 0;
    leer.GetKantenPaar(paar, quer);
    EXPECT_EQ(paar, 0);
    EXPECT_EQ(quer, 3);
    leer.m_Flags = CSubBlockOutl::KantenPaar | CSubBlockOutl::KantenPaarGerade;
    EXPECT_EQ(leer.GetMarkierteEcke(), 1);
    leer.m_Flags = 0;
    EXPECT_EQ(leer.GetMarkierteEcke(), -1);
    // Both fixed corners lie on edge 2, so the pair is that edge alone and the cross edge is -1. A
    // fixed corner matches only together with its edge, hence the false for (1, 1).
    leer.SetFestEcken(0, 2, 1, 2);
    EXPECT_TRUE(leer.IsFestEcke(1, 2));
    EXPECT_FALSE(leer.IsFestEcke(1, 1));
    leer.GetKantenPaar(paar, quer);
    EXPECT_EQ(paar, 2);
    EXPECT_EQ(quer, -1);
    leer.ClearFestEcken();
    EXPECT_FALSE(leer.IsFestEcke(0, 2));
}

TEST(SubBlock, ResetValues) {
    CSubBlockOutl b;
    EXPECT_EQ(b.m_Nummer, -1);
    EXPECT_EQ(b.m_Stempel, -1);
    EXPECT_EQ(b.m_RingSeiten, -1);
    EXPECT_EQ(b.m_Umlauf.m_EingangEcke, -1);
    EXPECT_EQ(b.m_Umlauf.m_EckeMarke[3], 0);
    EXPECT_EQ(b.m_Ausgang.m_Ecke, -1);
    EXPECT_EQ(b.m_Ausgang.m_Laenge, -1.0);
    EXPECT_EQ(b.m_DurchlaufAusgangKante, -1);
    // Set to values other than the defaults, so that the reset has something to restore.
    b.m_Umlauf.m_EingangEcke = 2;
    b.m_RingSeiten = 1;
    b.ResetArbeitsdaten();
    EXPECT_EQ(b.m_Umlauf.m_EingangEcke, -1);
    EXPECT_EQ(b.m_RingSeiten, -1);

    CSubBlockZeile zeile;
    EXPECT_EQ(zeile.m_Pos1.segment, -1);
    EXPECT_EQ(zeile.m_LinienIndex, -1);
    EXPECT_EQ(zeile.m_ZeilenNr, -1);
    EXPECT_EQ(zeile.m_Flag2, 0);
}

TEST(SubBlock, ApproachPathRecords) {
    const CAnfahrPunkt leer;
    EXPECT_EQ(leer.m_pBlock, nullptr);
    EXPECT_EQ(leer.m_VonEcke, -1);
    EXPECT_EQ(leer.m_VonKante, -1);
    EXPECT_EQ(leer.m_ZuEcke, -1);
    EXPECT_EQ(leer.m_ZuKante, -1);
    EXPECT_EQ(leer.m_bStartIndexGueltig, 0);
    EXPECT_EQ(leer.m_EndIndex, 0);
    EXPECT_EQ(leer.m_RingStempel, 0);

    CSubBlockOutl a;
    CSubBlockOutl b;
    CAnfahrPunkt p(&a, 0, 2, 3, 1);
    p.m_bStartIndexGueltig = 1;
    p.m_StartIndex = 5;
    // Reversing swaps the from and to sides, and the start index moves to the end together with
    // its valid flag. The vacated start index becomes 0 and invalid.
    const CAnfahrPunkt r = p.Umkehren();
    EXPECT_EQ(r.m_VonEcke, 3);
    EXPECT_EQ(r.m_ZuEcke, 0);
    EXPECT_EQ(r.m_VonKante, 1);
    EXPECT_EQ(r.m_ZuKante, 2);
    EXPECT_EQ(r.m_bEndIndexGueltig, 1);
    EXPECT_EQ(r.m_bStartIndexGueltig, 0);
    EXPECT_EQ(r.m_EndIndex, 5);
    EXPECT_EQ(r.m_StartIndex, 0);

    CAnfahrPunktArray weg;
    weg.Add(p);
    weg.Add(CAnfahrPunkt(&b, 1, 1, 3, 0));
    EXPECT_TRUE(weg.Enthaelt(&b));
    EXPECT_FALSE(weg.HatDoppelteKante());
    // Shares the odd edge 1 with the first step of a, which does not count as a repeat. Edge 0
    // also occurs in the step of b, but that is another block.
    weg.Add(CAnfahrPunkt(&a, 2, 0, 1, 1));
    EXPECT_FALSE(weg.HatDoppelteKante()) << "edge 2 of a meets edge 0";
    weg.Add(CAnfahrPunkt(&a, 1, 2, 3, 1));
    EXPECT_TRUE(weg.HatDoppelteKante()) << "two steps of a on even edge 2";
    CAnfahrPunktArray kopie;
    kopie.Add(CAnfahrPunkt());
    // Replaces the entry added before instead of appending, so the size is 4 and not 5.
    kopie.Kopiere(weg);
    ASSERT_EQ(kopie.GetSize(), 4);
    EXPECT_EQ(kopie[1].m_pBlock, &b);
    // The list is inserted into itself, so its entries must be read correctly while they shift.
    // From a, b, a, a it becomes a, then a, b, a, a, then b, a, a, which puts a at index 1 and b
    // at index 5.
    kopie.InsertListe(1, kopie);
    EXPECT_EQ(kopie.GetSize(), 8);
    EXPECT_EQ(kopie[1].m_pBlock, &a);
    EXPECT_EQ(kopie[5].m_pBlock, &b);
}

TEST(SubBlock, ListOwnsAndFinds) {
    CSubBlockListOutl liste;
    for (int i = 0; i < 3; ++i) {
        // The list takes ownership: the test never deletes these objects, and removing an entry
        // deletes the sub-block.
        auto* b = new CSubBlockOutl;
        b->m_Nummer = 10 + i;
        b->m_Flags = CSubBlockOutl::Besucht | CSubBlockOutl::Verkettet;
        b->m_Gruppen.Add(7);
        liste.AddTail(b);
    }
    POSITION zweite = liste.GetHeadPosition();
    liste.GetNext(zweite);
    EXPECT_EQ(liste.FindNummer(11), liste.GetAt(zweite));
    EXPECT_EQ(liste.FindNummer(5), nullptr);
    liste.ClearBesucht();
    liste.ClearWortListen();
    // ClearBesucht removes its own bit and leaves the chained flag set.
    EXPECT_EQ(liste.GetHead()->m_Flags, uint32_t(CSubBlockOutl::Verkettet));
    EXPECT_TRUE(liste.GetHead()->m_Gruppen.IsEmpty());
    liste.ClearVerkettet();
    EXPECT_FALSE(liste.GetTail()->IsVerkettet());

    // Both pointers refer to the entry about to be removed, so each must be cleared on its own.
    liste.m_pStartBlock = liste.GetHead();
    liste.m_pEndBlock = liste.GetHead();
    liste.RemoveAt(liste.GetHeadPosition());
    EXPECT_EQ(liste.GetCount(), 2);
    EXPECT_EQ(liste.m_pStartBlock, nullptr) << "no pointer into a deleted sub-block";
    EXPECT_EQ(liste.m_pEndBlock, nullptr);

    liste.m_Verzweigungen.AddTail(new CSubBlockVerzweigung);
    liste.m_StartEcke = 2;
    liste.m_DurchgangZielPos = 5.0;
    liste.m_bVerbinden = 1;
    liste.Reset();
    EXPECT_TRUE(liste.IsEmpty());
    EXPECT_TRUE(liste.m_Verzweigungen.IsEmpty());
    EXPECT_EQ(liste.m_StartEcke, -1);
    EXPECT_EQ(liste.m_DurchgangZielPos, -1.0);
    EXPECT_EQ(liste.m_bVerbinden, 0);
}

TEST(SubBlock, Junctions) {
    CSubBlockListOutl liste;
    CSubBlockOutl* b[5];
    for (auto*& p : b) {
        p = new CSubBlockOutl;
        liste.AddTail(p);
    }
    auto* k = new CSubBlockVerzweigung;
    k->m_GeradeA.AddTail(b[0]);
    k->m_ZweigA.AddTail(b[1]);
    k->m_GeradeB.AddTail(b[2]);
    k->m_ZweigB.AddTail(b[3]);
    k->m_ZweigB.AddTail(b[4]);
    k->m_EckeA = 1;
    k->m_EckeB = 2;
    liste.m_Verzweigungen.AddTail(k);
    EXPECT_TRUE(k->IsGueltig());
    // Side 0 is A and side 1 is B. GetSeite also finds blocks in the branch lists, while Enthaelt
    // leaves them out.
    EXPECT_EQ(k->GetSeite(b[3]), 1);
    EXPECT_TRUE(k->Enthaelt(b[0]));
    EXPECT_FALSE(k->Enthaelt(b[1])) << "only the straight parts";
    int seite = -1;
    EXPECT_EQ(liste.FindKnoten(b[1], &seite), k);
    EXPECT_EQ(seite, 0);
    EXPECT_TRUE(liste.IsGleicherKnoten(b[0], b[4]));
    // The answer depends on the side of the block: b[0] is on side A with corner 1, b[2] on side B
    // with corner 2, so the same 1 holds for the first and not for the second.
    EXPECT_TRUE(liste.IsKnotenKante(b[0], 1));
    EXPECT_FALSE(liste.IsKnotenKante(b[2], 1));

    liste.BestimmeDurchgaenge();
    EXPECT_EQ(k->m_Durchgang, -1) << "unchained sub-blocks are left";
    for (auto* p : b) {
        p->m_Flags |= CSubBlockOutl::Verkettet;
    }
    // b[2] is the straight part of side B, and its marked corner 2 is the same as m_EckeB. With
    // all blocks chained, the through side becomes 1.
    b[2]->m_Flags |= CSubBlockOutl::EckeGesetzt | (2u << 4);
    liste.BestimmeDurchgaenge();
    EXPECT_EQ(k->m_Durchgang, 1);
    EXPECT_TRUE(liste.IsDurchgangSeite(b[3]));
    EXPECT_TRUE(liste.IsNichtDurchgangSeite(b[0]));

    // b[2] keeps its corner mark, yet the single unchained block now decides, and the earlier
    // result 1 is overwritten with 0.
    b[0]->m_Flags &= ~uint32_t(CSubBlockOutl::Verkettet);
    liste.BestimmeDurchgang(b[0]);
    EXPECT_EQ(k->m_Durchgang, 0) << "the side of the only unchained one";

    // Corners run from 0 to 3, so 4 makes the junction invalid.
    k->m_EckeB = 4;
    EXPECT_FALSE(k->IsGueltig());
}

TEST(Verbindungslinie, RunsAndEdgeCases) {
    CCxOutlineParameter parameter;
    parameter.m_RunMax = 40;
    parameter.m_RunMin = 10;
    CSFloatVectArray out;
    // A leftover point shows that the call replaces the content of the array instead of appending
    // to it.
    out.Add(CSFloatVect(9, 9, 0));
    parameter.Verbindungslinie(CFloatVect(5, 5), CFloatVect(5, 5), 1, &out, 1);
    ASSERT_EQ(out.GetSize(), 1) << "equal points: the start only";
    EXPECT_EQ(CFloatVect(out[0]), CFloatVect(5, 5));
    parameter.Verbindungslinie(CFloatVect(5, 5), CFloatVect(5, 5), 1, &out, 0);
    EXPECT_EQ(out.GetSize(), 0) << "the start is the last point, and keep-end 0 drops it";

    parameter.Verbindungslinie(CFloatVect(0, 0), CFloatVect(100, 0), 1, &out, 1);
    // With at most 40 per step, a length of 100 needs at least three steps and so four points.
    // ASSERT stops the test here, before the points are accessed.
    ASSERT_GE(out.GetSize(), 4);
    EXPECT_EQ(CFloatVect(out[0]), CFloatVect(0, 0));
    EXPECT_NEAR(out.GetLast().x, 100.0, 1e-3);
    for (int i = 1; i < out.GetSize(); ++i) {
        const double d = (CFloatVect(out[i]) - CFloatVect(out[i - 1])).GetLength();
        EXPECT_LE(d, 40.0 + 1e-3);
    }
    const int n = out.GetSize();
    parameter.Verbindungslinie(CFloatVect(0, 0), CFloatVect(100, 0), 1, &out, 0);
    // Keep-end 0 drops just the last point; the number of the others stays the same.
    EXPECT_EQ(out.GetSize(), n - 1);

    // Without an array the points become stitches.
    parameter.StartFill(0, 0);
    parameter.Verbindungslinie(CFloatVect(0, 0), CFloatVect(100, 0), 0, nullptr, 1);
    // Keep-end is 1 in this call, so the last stitch lies on the end point of the line.
    EXPECT_NEAR(parameter.GetLastStich().x, 100.0, 1e-3);
}
