/*
 * Exercises the steps a fill row goes through between being fed in and being stitched: pull
 * compensation, fringed ends, waiting in the ring, and shortening where rows converge. Some tests
 * call one step directly on a hand-made ring; the others feed rows through PlaceZeilenBisEnde,
 * finish with FlushZeilen and look at what a recording subclass took out. Rows leave the ring in
 * the order they were pushed, and decisions about a row depend on rows still waiting behind it.
 * Random fringe draws keep their history in the global state, so each test starts from a reset
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

constexpr double kEps = 1e-4;

// Each message prints the other coordinate, so that a failure tells which point was off.
void ExpectVect(const CFloatVect& actual, double x, double y) {
    EXPECT_NEAR(actual.x, x, kEps) << "y " << actual.y;
    EXPECT_NEAR(actual.y, y, kEps) << "x " << actual.x;
}

// The tag travels in m_dStartPos and lets a test recognise a row after it has left the ring; the
// geometry of a straight row is in m_Line.
CRasterZeile StraightRow(CFloatVect a, CFloatVect b, double tag = 0.0) {
    CRasterZeile row;
    row.m_Line = CFloatLine(a, b);
    row.m_dStartPos = tag;
    return row;
}

// Takes the rows out of the ring as the placement does and records them.
class RecordingParameter : public CFlaechenParameter {
public:
    struct Placed {
        double tag;
        intptr_t link;
        uint32_t flags;
    };

    // Takes out one row per call and makes no stitches, so the list shows the order, link and
    // flags that the feeding decided on. The values are read after the pop, when the link is
    // settled; an empty ring adds nothing.
    int32_t PlaceZeilenStiche(CRasterZeilenRing& ring) override {
        CRasterZeile row;
        if (ring.Pop(row)) {
            placed.push_back({row.m_dStartPos, row.m_nLink, row.m_nFlags});
        }
        return 1;
    }

    std::vector<Placed> placed;
};

class RowFeeding : public ::testing::Test {
protected:
    // The fringe history lives in global state, not in the parameter object, so draws from an
    // earlier test would otherwise influence the next one.
    void SetUp() override { ResetPlenmoraState(); }
};

}  // namespace

TEST_F(RowFeeding, PullAmountByRowLength) {
    struct Case {
        int16_t rel;
        int16_t abs;
        double length;
        double expected;
    };
    // For the third case, -50 % of 11 would be -5.5, but half of 11 - 1 is 5, so the result is
    // -5.0. At length 1 the same limit is 0 and the row keeps its length.
    const Case cases[] = {
        {10, 3, 20.0, 2.0},     // 10 % of the row
        {10, 3, 50.0, 3.0},     // capped by the absolute amount
        {-50, 20, 11.0, -5.0},  // a shortening takes at most half of (length - 1)
        {-50, 20, 1.0, 0.0},   {0, 20, 50.0, 0.0},
    };
    for (const Case& c : cases) {
        CFlaechenParameter p;
        p.m_PullRel = c.rel;
        p.m_PullAbs = c.abs;
        EXPECT_DOUBLE_EQ(p.GetPullWert(c.length), c.expected)
            << c.rel << " / " << c.abs << " on " << c.length;
    }
}

TEST_F(RowFeeding, PullCompensationCarriesEachRowsAmountToTheNextStart) {
    CFlaechenParameter p;
    p.m_PullRel = 10;
    p.m_PullAbs = 3;
    p.StartFill(0.0f, 0.0f);
    CRasterZeilenRing ring(10);

    // The first row lengthens at its end, and at its start through the last
    // stitch, where the row begins.
    ring.Push(StraightRow(CFloatVect(0, 0), CFloatVect(20, 0)));
    // 10 % of 20 is 2, below the cap of 3: B moves to 22. The row's own A stays at 0, because the
    // start is lengthened by moving the last stitch to -2 instead.
    p.PullKompensation(ring);
    ExpectVect(ring.GetZeile(0)->m_Line.B, 22, 0);
    ExpectVect(ring.GetZeile(0)->m_Line.A, 0, 0);
    ExpectVect(p.GetLastStich(), -2, 0);
    ExpectVect(p.GetStartPunkt(), -2, 0);
    CRasterZeile taken;
    // The row has to leave before the next push, since GetZeile(0) is the oldest waiting row and
    // the checks below mean the new one.
    ring.Pop(taken);

    // The next row, running back, starts earlier by that amount and gets its
    // own, capped, at its end.
    ring.Push(StraightRow(CFloatVect(50, 4), CFloatVect(0, 4)));
    p.PullKompensation(ring);
    // The start moves by the 2 carried over from the first row, from 50 to 52. The end moves by
    // this row's own amount, 10 % of 50 capped at 3, which m_ZugVersatz then holds for the row
    // after it.
    ExpectVect(ring.GetZeile(0)->m_Line.A, 52, 4);
    ExpectVect(ring.GetZeile(0)->m_Line.B, -3, 4);
    ExpectVect(p.GetLastStich(), -2, 0);
    EXPECT_DOUBLE_EQ(p.m_ZugVersatz, 3.0);
    ring.Pop(taken);

    // Curved rows move their positions, away from the other end.
    CSpline curve;
    curve.CreateLine(CFloatVect(0, 8), CFloatVect(100, 8));
    CRasterZeile curved;
    // The record merely points at the local spline, so the curve must outlive the row's use in the
    // ring.
    curved.m_pCurve = &curve;
    curved.m_dStartPos = 40.0;
    curved.m_dEndPos = 10.0;
    ring.Push(curved);
    p.PullKompensation(ring);
    // This row runs from position 40 down to 10, so lengthening raises the start by the carried 3
    // and lowers the end by 10 % of 30, also 3.
    EXPECT_DOUBLE_EQ(ring.GetZeile(0)->m_dStartPos, 43.0);
    EXPECT_DOUBLE_EQ(ring.GetZeile(0)->m_dEndPos, 7.0);
}

TEST_F(RowFeeding, NegativePullShortensBothEndsOfAShortRow) {
    CFlaechenParameter p;
    p.m_PullRel = -50;
    p.m_PullAbs = 20;
    p.StartFill(0.0f, 0.0f);
    CRasterZeilenRing ring(10);
    ring.Push(StraightRow(CFloatVect(0, 0), CFloatVect(11, 0)));
    p.PullKompensation(ring);
    // The amount is limited to -5, so both ends move inwards, to 5 and 6, and a length of 1
    // remains. Without the limit, -5.5 at each end would leave nothing of the row.
    ExpectVect(ring.GetZeile(0)->m_Line.B, 6, 0);
    ExpectVect(p.GetLastStich(), 5, 0);

    CFloatVect a(0, 0);
    CFloatVect b(0, 11);
    p.PullBeideEnden(a, b);
    ExpectVect(a, 0, 5);
    ExpectVect(b, 0, 6);
}

TEST_F(RowFeeding, FringeSequenceIsUsedCyclicallyPerSide) {
    CFlaechenParameter p;
    p.m_RandFransenReihe.Add(0.2);
    p.m_RandFransenReihe.Add(0.5);
    p.ResetFransen();
    // The result is 1 minus the sequence value: 0.2 gives 0.8 and 0.5 gives 0.5. After the second
    // value the cursor wraps to the first.
    EXPECT_NEAR(p.GetFransenAnteil(0), 0.8, 1e-12);
    EXPECT_NEAR(p.GetFransenAnteil(0), 0.5, 1e-12);
    EXPECT_NEAR(p.GetFransenAnteil(1), 0.8, 1e-12) << "each side has its own cursor";
    EXPECT_NEAR(p.GetFransenAnteil(0), 0.8, 1e-12);
    EXPECT_NEAR(p.GetFransenAnteil(0), 0.5, 1e-12);
    p.ResetFransen();
    EXPECT_NEAR(p.GetFransenAnteil(0), 0.8, 1e-12) << "a fill start begins the sequence again";
}

TEST_F(RowFeeding, RandomFringeDrawsKeepApartFromTheLastTwo) {
    CFlaechenParameter p;
    p.StartFill(3.0f, 4.0f);
    int last1 = 0;
    int last2 = 0;
    // The sides alternate while one pair of last draws is compared, so the distance holds across
    // both sides together. Both start at 0, which means the first two draws must also be at least
    // 3000.
    for (int i = 0; i < 300; ++i) {
        const double f = p.GetFransenAnteil(i % 2);
        ASSERT_GE(f, 0.0);
        ASSERT_LE(f, 1.0);
        // Multiplying by 32767 brings the fraction back to the whole number drawn, the scale on
        // which the distance of 3000 is kept.
        const int r = int(std::lround(f * 32767));
        EXPECT_GE(std::abs(r - last1), 3000) << i;
        EXPECT_GE(std::abs(r - last2), 3000) << i;
        last2 = last1;
        last1 = r;
    }
}

TEST_F(RowFeeding, FringeShortensTheRowEndOnTheIrregularSide) {
    CFlaechenParameter p;
    p.m_RandArt = 1;  // fringe on side 0 only
    p.m_Rand0Irreg = 80;
    p.m_RandFransenReihe.Add(0.2);
    p.m_RandFransenReihe.Add(0.5);
    p.m_ReferenzZeile = 0;
    p.StartFill(0.0f, 0.0f);

    CHashZeile odd;
    odd.SetNummer(3);
    CHashZeile even;
    even.SetNummer(4);
    CRasterZeilenRing ring(10);
    CRasterZeile row = StraightRow(CFloatVect(0, 0), CFloatVect(100, 0));
    row.m_dStartPos = 0.0;
    row.m_dEndPos = 100.0;

    // Depth 20 % of the row; the fractions 0.8 and 0.5 pull the end back by
    // 16 and 10.
    struct Case {
        CHashZeile* scanRow;
        float last;
        float expected;
    };
    // The cases share one parameter object, so their order matters. The even row takes nothing
    // from side 0's sequence, which is why the third case gets 0.5. The fourth wraps round to 0.8,
    // whose end at 84 lies beyond 70.
    const Case cases[] = {
        {&odd, 100.0f, 84.0f},
        {&even, 100.0f, 100.0f},  // side 1 is regular with edge kind 1
        {&odd, 100.0f, 90.0f},
        {&odd, 70.0f, 70.0f},  // a draw that would lengthen the row is dropped
    };
    for (const Case& c : cases) {
        row.m_pRow = c.scanRow;
        ring.Push(row);
        CRasterZeile taken;
        // The row is handed over as during placement, already popped from the ring that is passed
        // along with it.
        ring.Pop(taken);
        CFloatArray positions;
        positions.SetAtGrow(0, 0.0f);
        positions.SetAtGrow(1, c.last);
        p.FransenEnde(positions, ring, taken);
        EXPECT_FLOAT_EQ(positions.GetAt(1), c.expected) << c.scanRow->GetNummer();
    }
}

TEST_F(RowFeeding, DroppedRandomFringeForgetsTheLastDraws) {
    CFlaechenParameter p;
    p.m_RandArt = 1;
    p.m_Rand0Irreg = 80;
    p.StartFill(0.0f, 0.0f);
    CHashZeile odd;
    odd.SetNummer(1);
    CRasterZeile row = StraightRow(CFloatVect(0, 0), CFloatVect(100, 0));
    row.m_dEndPos = 100.0;
    row.m_pRow = &odd;
    CRasterZeilenRing ring(10);
    ring.Push(row);
    CRasterZeile taken;
    ring.Pop(taken);

    CFloatArray positions;
    positions.SetAtGrow(0, 0.0f);
    positions.SetAtGrow(1, 100.0f);
    p.FransenEnde(positions, ring, taken);
    // The pull-back is the drawn fraction of a depth of 20, so the end stays at 80 or above. It is
    // strictly below 100 because a draw keeps at least 3000 from the initial history of 0.
    EXPECT_LT(positions.GetAt(1), 100.0f);
    EXPECT_GE(positions.GetAt(1), 80.0f);
    EXPECT_NE(GetPlenmoraState().m_FransenLetzter1, 0);

    // The fringe would end at 80 or beyond, past the last position of 10, so the draw is dropped
    // and both remembered draws return to 0.
    positions.SetAt(1, 10.0f);
    p.FransenEnde(positions, ring, taken);
    EXPECT_FLOAT_EQ(positions.GetAt(1), 10.0f);
    EXPECT_EQ(GetPlenmoraState().m_FransenLetzter1, 0);
    EXPECT_EQ(GetPlenmoraState().m_FransenLetzter2, 0);
}

TEST_F(RowFeeding, RowsWaitForTheRingThenLeaveInOrder) {
    RecordingParameter p;
    CRasterZeilenRing ring(10);
    CHashZeile scan;  // type value 0: no shortening
    int pushed = 0;
    auto feed = [&](int count) {
        for (int i = 0; i < count; ++i, ++pushed) {
            CRasterZeile row = StraightRow(CFloatVect(0, pushed), CFloatVect(100, pushed), pushed);
            row.m_pRow = &scan;
            p.PlaceZeilenBisEnde(ring, row);
        }
    };
    feed(9);
    EXPECT_TRUE(p.placed.empty()) << "rows wait until two rows have left the full ring";
    feed(2);
    EXPECT_EQ(p.placed.size(), 10u) << "then every row but the last is placed";
    feed(9);
    p.FlushZeilen(ring);
    ASSERT_EQ(p.placed.size(), 20u);
    EXPECT_EQ(ring.GetCount(), 0);
    for (size_t i = 0; i < p.placed.size(); ++i) {
        EXPECT_EQ(p.placed[i].tag, double(i));
        EXPECT_EQ(p.placed[i].link, 0);
        // The run end flag belongs to the last row alone, which is placed only by the flush.
        EXPECT_EQ((p.placed[i].flags & CRasterZeile::FlagRunEnd) != 0, i + 1 == p.placed.size());
    }
}

TEST_F(RowFeeding, ConvergingRowsAreShortenedInAPattern) {
    // A fan of rows through (200, 0): every row's end lies half as far from
    // the row before as its start, so all rows converge alike.
    RecordingParameter p;
    CRasterZeilenRing ring(10);
    CHashZeile scan;
    scan.SetTyp(200);
    CHashZeile blocked;
    blocked.SetTyp(200);
    const int count = 30;
    const int blockedRow = 20;
    for (int k = 0; k < count; ++k) {
        // Row k starts at height k + 1 and ends at half that, so neighbours are 1 apart at the
        // start and 0.5 at the end.
        CRasterZeile row =
            StraightRow(CFloatVect(0, k + 1), CFloatVect(100, 0.5 * (k + 1)), double(k));
        row.m_pRow = k == blockedRow ? &blocked : &scan;
        if (k == blockedRow) {
            row.m_nFlags |= 0x40;
        }
        p.PlaceZeilenBisEnde(ring, row);
    }
    p.FlushZeilen(ring);
    ASSERT_EQ(p.placed.size(), size_t(count));

    // The first two rows leave before any decision; the rest follow the
    // pattern 2, 1, 0 while the look-ahead reaches four rows.
    EXPECT_EQ(p.placed[0].link, 0);
    EXPECT_EQ(p.placed[1].link, 0);
    // Covers rows 2 to 18, so it stops short of the row directly before the blocked one.
    for (int k = 2; k + 1 < blockedRow; ++k) {
        const intptr_t expected[] = {2, 1, 0};
        EXPECT_EQ(p.placed[size_t(k)].link, expected[(k - 2) % 3]) << k;
    }
    // The plain pattern would give row 20 a link of 2, since (20 - 2) % 3 is 0; the 0 here comes
    // from the flag.
    EXPECT_EQ(p.placed[blockedRow].link, 0) << "flag 0x40 forbids shortening here";
    EXPECT_EQ(p.placed[blockedRow + 2].link, 0) << "and two rows later";
    for (size_t k = 1; k < p.placed.size(); ++k) {
        if (p.placed[k].link != 0) {
            EXPECT_NE(p.placed[k].link, p.placed[k - 1].link) << k;
        }
    }
}

TEST_F(RowFeeding, WithoutAShorteningPercentOnlyRowsOnOneLineAreShortened) {
    // Scan rows of type 0: any convergence above 0 leaves the rows whole,
    // whether the rows run parallel (1) or converge (0.5); rows on one line
    // converge by exactly 0 and still take the pattern 2, 1, 0.
    struct Case {
        const char* name;
        CFloatVect (*start)(int k);
        CFloatVect (*end)(int k);
        bool shortened;
    };
    const Case cases[] = {
        {"parallel", [](int k) { return CFloatVect(0, k); },
         [](int k) { return CFloatVect(100, k); }, false},
        {"converging", [](int k) { return CFloatVect(0, k + 1); },
         [](int k) { return CFloatVect(100, 0.5 * (k + 1)); }, false},
        {"on one line", [](int k) { return CFloatVect(0.5 * k, 0); },
         [](int k) { return CFloatVect(100 + 0.5 * k, 0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, but every case here is a fill of its own and needs fresh
        // state.
        ResetPlenmoraState();
        RecordingParameter p;
        CRasterZeilenRing ring(10);
        CHashZeile scan;
        const int count = 20;
        for (int k = 0; k < count; ++k) {
            CRasterZeile row = StraightRow(c.start(k), c.end(k), double(k));
            row.m_pRow = &scan;
            p.PlaceZeilenBisEnde(ring, row);
        }
        p.FlushZeilen(ring);
        ASSERT_EQ(p.placed.size(), size_t(count));
        // The last four rows leave without the look-ahead's full reach.
        for (int k = 0; k + 4 < count; ++k) {
            const intptr_t expected[] = {2, 1, 0};
            const intptr_t link = c.shortened && k >= 2 ? expected[(k - 2) % 3] : 0;
            EXPECT_EQ(p.placed[size_t(k)].link, link) << k;
        }
    }
}

TEST_F(RowFeeding, ShortenedRowEndsTowardsALaterRow) {
    CFlaechenParameter p;
    p.m_VerkuerzAnteil = 0.8f;
    p.m_VerkuerzAnteil2 = 0.64f;
    p.m_VerschubAnteil = 0.5f;
    CRasterZeilenRing ring(10);
    CRasterZeile row = StraightRow(CFloatVect(0, 0), CFloatVect(100, 0));
    ring.Push(row);
    // Once the first row is popped, this one is next in the ring. Link 1 looks at the row ending
    // at (60, 2) and link 2 at the one ending at (50, 4), both running the same way as the
    // shortened row.
    ring.Push(StraightRow(CFloatVect(100, 1), CFloatVect(0, 1)));
    ring.Push(StraightRow(CFloatVect(0, 2), CFloatVect(60, 2)));
    ring.Push(StraightRow(CFloatVect(100, 3), CFloatVect(0, 3)));
    ring.Push(StraightRow(CFloatVect(0, 4), CFloatVect(50, 4)));

    CRasterZeile taken;
    ring.Pop(taken);
    taken.m_nLink = 1;
    p.VerkuerzeZeile(taken, ring);
    // 80 % of the row, then half the way towards the end of the row two on.
    ExpectVect(taken.m_Line.B, 60, 1);

    // VerkuerzeZeile changes the end in place, so it is restored before each call. Link 2 uses the
    // second fraction: 64 + 0.5 * (50 - 100) = 39.
    taken.m_Line.B = CFloatVect(100, 0);
    taken.m_nLink = 2;
    p.VerkuerzeZeile(taken, ring);
    ExpectVect(taken.m_Line.B, 39, 2);

    // With a negative pull the later row's end counts as pulled in already.
    p.m_PullRel = -10;
    p.m_PullAbs = 20;
    taken.m_Line.B = CFloatVect(100, 0);
    taken.m_nLink = 1;
    p.VerkuerzeZeile(taken, ring);
    // The later row is 60 long, so a pull of -10 % brings its end to 54, and 80 + 0.5 * (54 - 100)
    // = 57.
    ExpectVect(taken.m_Line.B, 57, 1);

    taken.m_Line.B = CFloatVect(100, 0);
    taken.m_nLink = 0;
    p.VerkuerzeZeile(taken, ring);
    ExpectVect(taken.m_Line.B, 100, 0);
}
