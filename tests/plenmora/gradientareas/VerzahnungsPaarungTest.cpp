// The pairing of two areas' turns in one zone, the overlap of a match, the
// grooves between neighbouring turns and the extension against a partner
// still to come.

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "plenmora/gradientareas/VerzahnungsPaarung.h"
#include "plenmora/scanrows/HashZeile.h"

namespace {

using Links = std::vector<std::tuple<int, int, bool>>;  // fixed, later, second

// The order of the links is kept, so the comparisons below check the sequence in which links are
// made as well as the pairs.
Links AlsTupel(const std::vector<CWendenPaar>& links) {
    Links out;
    for (const CWendenPaar& l : links) {
        out.emplace_back(l.m_nFest, l.m_nSpaeter, l.m_bZweite);
    }
    return out;
}

// A record of a zone from 0 to tiefe along the row (direction 1), its limit
// at the second crossing, its end at ende.
CVerzahnungsZeile Zone(double ende, double tiefe = 60.0) {
    // The crossings are fixed at 0 and tiefe with direction 1, so in these tests an end reads
    // directly as a depth into the zone.
    CVerzahnungsZeile r;
    r.m_fErste = 0.0;
    r.m_fZweite = tiefe;
    r.m_fGrenze = tiefe;
    r.m_nRichtung = 1;
    r.m_fEnde = ende;
    return r;
}

// The row direction as a unit vector along x: distances along a row are differences in x,
// distances between rows differences in y.
const CFloatVect kRechts(1.0, 0.0);

}  // namespace

TEST(PaareStark, LaterTurnsGoToTheNearestFixedTurnAndUnlinkedFixedTurnsBorrowANeighboursLink) {
    struct Fall {
        const char* name;
        // Both lists hold positions of turns in ascending order; the expected links hold indices
        // into these lists, not positions.
        std::vector<double> fest;
        std::vector<double> spaeter;
        Links erwartet;
    };
    // In the second case the later turn at 1 is as far from 0 as from 2 and stays with fixed turn
    // 0; the one at 3 is tied between 2 and 4 and takes index 1. Fixed turn 2 is then left over
    // and borrows later turn 1. Borrowed links come after the direct ones, as the third case
    // shows: (1, 0) and (3, 1) follow (0, 0) and (4, 1).
    const Fall faelle[] = {
        {"same places", {0, 1, 2}, {0, 1, 2}, {{0, 0, false}, {1, 1, false}, {2, 2, false}}},
        // A tie keeps the cursor; the last fixed turn borrows its neighbour's.
        {"later between fixed", {0, 2, 4}, {1, 3}, {{0, 0, false}, {1, 1, false}, {2, 1, false}}},
        // The middle fixed turn's neighbours got their links only by
        // borrowing: it stays without.
        {"sparse later side",
         {0, 1, 2, 3, 4},
         {0, 4},
         {{0, 0, false}, {4, 1, false}, {1, 0, false}, {3, 1, false}}},
        {"no fixed turn", {}, {1, 2}, {}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(AlsTupel(PaareStark(fall.fest, fall.spaeter)), fall.erwartet) << fall.name;
    }
}

TEST(PaareEinfach, FixedTurnsTakeTheNearestLaterTurnAndTheOneAcrossUnsetLaterTurnsTheNearest) {
    struct Fall {
        const char* name;
        std::vector<double> fest;
        std::vector<double> spaeter;
        // One flag per later turn, true if it already has its end; it decides only what happens to
        // a later turn that no fixed turn took.
        std::vector<bool> gesetzt;
        Links erwartet;
    };
    // The fixed turn at 1 is tied between 0 and 2: it takes the earlier as its first link and the
    // one across as its second, marked true. A fixed turn that meets a later turn exactly gets no
    // second link. In the third case the turn at 4 is left over; it lies 4 from the fixed turn at
    // 0 and 6 from the one at 10, so it goes to index 0.
    const Fall faelle[] = {
        {"same places", {0, 1}, {0, 1}, {false, false}, {{0, 0, false}, {1, 1, false}}},
        {"fixed between later",
         {1, 3},
         {0, 2, 4},
         {false, false, false},
         {{0, 0, false}, {0, 1, true}, {1, 1, false}, {1, 2, true}}},
        {"an unset later turn left over goes to its nearest fixed turn",
         {0, 10},
         {0, 4, 9},
         {false, false, false},
         {{0, 0, false}, {1, 2, false}, {0, 1, false}}},
        {"a set one stays without",
         {0, 10},
         {0, 4, 9},
         {false, true, false},
         {{0, 0, false}, {1, 2, false}}},
        {"no later turn", {1}, {}, {}, {}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(AlsTupel(PaareEinfach(fall.fest, fall.spaeter, fall.gesetzt)), fall.erwartet)
            << fall.name;
    }
}

// The fixed turn's ends seen from the partner's side (direction -1); the
// later ends reach past them by the overlap, only deeper, never past the
// limit.
TEST(Ueberlappe, LaterEndsReachPastTheFixedEndsOnlyDeeperAndNotPastTheLimit) {
    struct Fall {
        const char* name;
        double spaeterEnde;
        double grenze;
        double overlap;
        double erwartet;
    };
    // The fixed end at 30 plus the overlap 15 makes the target 45. An unset end takes it, 10 is
    // pushed to it, 50 is already deeper, and a limit of 40 cuts it to 40. Without overlap the
    // target is the fixed end itself.
    const Fall faelle[] = {
        {"unset end", CVerzahnungsZeile::kUngesetzt, 60, 15, 45},
        {"a shallower end is pushed", 10, 60, 15, 45},
        {"a deeper end keeps it", 50, 60, 15, 50},
        {"the limit stops it", 10, 40, 15, 40},
        {"no overlap", 10, 60, 0, 30},
    };
    for (const Fall& fall : faelle) {
        CVerzahnungsZeile f1 = Zone(30.0);
        CVerzahnungsZeile f2 = Zone(30.0);
        for (CVerzahnungsZeile* f : {&f1, &f2}) {
            f->m_nRichtung = -1;
        }
        CVerzahnungsZeile l1 = Zone(fall.spaeterEnde, 60.0);
        CVerzahnungsZeile l2 = Zone(fall.spaeterEnde, 60.0);
        l1.m_fGrenze = l2.m_fGrenze = fall.grenze;
        // These turns carry no rows, so the fixed end counts on the later record as it stands,
        // with no projection between the two.
        CVerzahnungsWende fixed{nullptr, nullptr, &f1, &f2, 0};
        CVerzahnungsWende later{nullptr, nullptr, &l1, &l2, 0};
        Ueberlappe(later, fixed, fall.overlap, kRechts);
        EXPECT_DOUBLE_EQ(l1.m_fEnde, fall.erwartet) << fall.name;
        EXPECT_DOUBLE_EQ(l2.m_fEnde, fall.erwartet) << fall.name;
    }
}

// On another row the fixed end's point is projected: two rows whose points
// lie 5 apart along the row direction.
TEST(Ueberlappe, TheOppositePointOnAnotherRowIsTheProjectedEnd) {
    CHashZeile fRow;
    fRow.SetPunkt(CFloatVect(0.0, 0.0));
    fRow.SetNummer(0);
    CHashZeile lRow;
    lRow.SetPunkt(CFloatVect(5.0, 2.5));
    lRow.SetNummer(1);
    CVerzahnungsZeile f = Zone(30.0);
    f.m_nRichtung = -1;
    CVerzahnungsZeile l = Zone(CVerzahnungsZeile::kUngesetzt);
    // The fixed end lies at x = 30, and the later row measures from its own point at x = 5, which
    // leaves 25. The 2.5 between the rows runs across the direction and does not count.
    EXPECT_NEAR(GegenueberLiegend(f, &fRow, &lRow, kRechts), 25.0, 1e-9);
    CVerzahnungsWende fixed{&fRow, nullptr, &f, nullptr, 0};
    CVerzahnungsWende later{&lRow, nullptr, &l, nullptr, 0};
    // The turns have one row each, with the second row and record null. The overlap is added to
    // the projected end, 25 + 10 = 35, and not to the 30 of the fixed row.
    Ueberlappe(later, fixed, 10.0, kRechts);
    EXPECT_NEAR(l.m_fEnde, 35.0, 1e-9);
}

// Depths of successive turns on a zone 0..60, minimum difference 5.
TEST(EntferneGraeben, AMiddleTurnTooCloseToTheOneBeforeMovesAwayWithinTheZone) {
    struct Fall {
        const char* name;
        std::vector<double> vorher;
        double minDiff;
        std::vector<double> nachher;
    };
    // Only middle turns move, each measured against the one before it as already moved. In the
    // flat run the second turn goes from 20 to 25, so the third at 20 is 5 away and stays. An
    // equal depth moves deeper first: 58 would go to 63, past 60, so it takes 53 instead. Likewise
    // 1 beside 2 would go to -3 and takes 7. With a minimum of 40 both 70 and -10 fall outside,
    // and the turn keeps its end.
    const Fall faelle[] = {
        {"a flat run alternates", {20, 20, 20, 20}, 5, {20, 25, 20, 20}},
        {"a shallower turn moves shallower", {10, 8, 30}, 5, {10, 5, 30}},
        {"a deeper one deeper", {10, 12, 30}, 5, {10, 15, 30}},
        {"past the limit: the other side", {58, 58, 58}, 5, {58, 53, 58}},
        {"out of the zone: the other side", {2, 1, 30}, 5, {2, 7, 30}},
        {"no room on either side", {30, 30, 30}, 40, {30, 30, 30}},
        {"exactly the difference", {10, 15, 30}, 5, {10, 15, 30}},
        {"minimum 0", {20, 20, 20}, 0, {20, 20, 20}},
        {"two turns have no middle", {20, 20}, 5, {20, 20}},
    };
    for (const Fall& fall : faelle) {
        std::vector<CVerzahnungsZeile> recs;
        recs.reserve(fall.vorher.size());
        for (double d : fall.vorher) {
            recs.push_back(Zone(d));
        }
        std::vector<CVerzahnungsWende> turns;
        // The turns point into recs, so they are built only once recs has its full size; growing
        // the vector afterwards could leave the pointers dangling.
        for (CVerzahnungsZeile& r : recs) {
            turns.push_back(CVerzahnungsWende{nullptr, nullptr, &r, nullptr, 0});
        }
        EntferneGraeben(turns, fall.minDiff, false);
        for (size_t i = 0; i < recs.size(); ++i) {
            EXPECT_DOUBLE_EQ(recs[i].m_fEnde, fall.nachher[i]) << fall.name << " " << i;
        }
    }
}

// With both ends measured the turn's depth is the mean of its rows': the
// middle turn (18, 28) counts as 23, not as 18, and both rows move alike.
TEST(EntferneGraeben, TheExtendedEdgeMeasuresBothEndsOfATurn) {
    for (bool beide : {true, false}) {
        CVerzahnungsZeile a0 = Zone(20), a1 = Zone(20), m0 = Zone(18), m1 = Zone(28);
        CVerzahnungsZeile z0 = Zone(40), z1 = Zone(40);
        std::vector<CVerzahnungsWende> turns = {{nullptr, nullptr, &a0, &a1, 0},
                                                {nullptr, nullptr, &m0, &m1, 0},
                                                {nullptr, nullptr, &z0, &z1, 0}};
        EntferneGraeben(turns, 5.0, beide);
        // With the mean, 23 is deeper than 20 by only 3, so the turn moves to 25 and both rows
        // shift by 2. Measured at the first row alone, 18 is shallower than 20, so the turn moves
        // to 15 and both rows shift by -3. Either way the 10 between the two rows is kept.
        EXPECT_DOUBLE_EQ(m0.m_fEnde, beide ? 20.0 : 15.0) << beide;
        EXPECT_DOUBLE_EQ(m1.m_fEnde, beide ? 30.0 : 25.0) << beide;
    }
}

// Zone 0..10, limit 10, overlap 3.
TEST(VerlaengereGegenPartner, SetEndsReachDeeperAndTheShorterRowMeetsTheOther) {
    const double u = CVerzahnungsZeile::kUngesetzt;
    struct Fall {
        const char* name;
        double a;
        double b;
        bool zweiteZeile;
        double overlap;
        double erwartetA;
        double erwartetB;
    };
    // In the first case the overlap makes 5 and 9 of the ends 2 and 6, and the shorter row is then
    // brought to 9. The ends 8 and 9 would reach 11 and 12 and stop at the limit 10. An unset end
    // is neither extended nor brought to the other row, while the set one still goes from 4 to 7.
    const Fall faelle[] = {
        {"the shorter row meets the other", 2, 6, true, 3, 9, 9},
        {"the other way round", 6, 2, true, 3, 9, 9},
        {"the clamp at the limit", 8, 9, true, 3, 10, 10},
        {"an unset end stays unset", u, 4, true, 3, u, 7},
        {"overlap 0 only meets", 2, 6, true, 0, 6, 6},
        {"a turn of one row", 2, u, false, 3, 5, u},
    };
    for (const Fall& fall : faelle) {
        CVerzahnungsZeile a = Zone(fall.a, 10.0);
        CVerzahnungsZeile b = Zone(fall.b, 10.0);
        std::vector<CVerzahnungsWende> turns = {
            {nullptr, nullptr, &a, fall.zweiteZeile ? &b : nullptr, 0}};
        VerlaengereGegenPartner(turns, fall.overlap, kRechts);
        EXPECT_DOUBLE_EQ(a.m_fEnde, fall.erwartetA) << fall.name;
        // Without a second row b is not part of the turn, so there is nothing to check on it.
        if (fall.zweiteZeile) {
            EXPECT_DOUBLE_EQ(b.m_fEnde, fall.erwartetB) << fall.name;
        }
    }
}

// Rows 2.5 apart: the facing rows of turns (0, 1) and (3, 4) lie 5 apart.
TEST(WeitAuseinander, FacingRowsFartherApartThanTheBound) {
    // Each row has its own allocation, so the raw pointers in the turns stay valid as long as this
    // vector keeps the rows.
    std::vector<std::unique_ptr<CHashZeile>> rows;
    for (int nr = 0; nr < 5; ++nr) {
        rows.push_back(std::make_unique<CHashZeile>());
        rows.back()->SetPunkt(CFloatVect(0.0, 2.5 * nr));
        rows.back()->SetNummer(nr);
    }
    // One record serves all the turns, so they differ only in their rows.
    CVerzahnungsZeile r;
    const CVerzahnungsWende a{rows[0].get(), rows[1].get(), &r, &r, 0};
    const CVerzahnungsWende b{rows[3].get(), rows[4].get(), &r, &r, 0};
    const CVerzahnungsWende c{rows[2].get(), nullptr, &r, nullptr, 0};
    // Rows 1 and 3 face each other at y = 2.5 and 7.5. Their distance of 5 is above 1.15 * 2.5 =
    // 2.875 but below 2.3 * 2.5 = 5.75.
    EXPECT_TRUE(WeitAuseinander(a, b, kRechts, 1.15 * 2.5));
    EXPECT_FALSE(WeitAuseinander(a, b, kRechts, 2.3 * 2.5));
    // The one-row turn c lies at y = 5, only 2.5 from row 1 and so within 2.875.
    EXPECT_FALSE(WeitAuseinander(a, c, kRechts, 1.15 * 2.5));
    // A turn measured against itself is not farther apart than even a bound of 0.
    EXPECT_FALSE(WeitAuseinander(a, a, kRechts, 0.0));
}
