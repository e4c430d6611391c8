/*
 * Checks how satin rows are counted, spaced and laid between two rails, from single helpers up to
 * whole calls of SatinZeilen. Most row tests build a straight band, put it in a record, load a
 * CSegmentParameter from it, change single settings there and then read back the rows. Rows are
 * judged by the x of their first-rail end, which on such a band gives the spacing directly. The
 * underlay tests also need a piece over the record's arrays, and it must let go of those arrays
 * before it is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/PtrArray.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/satin/SatinFixtures.h"
#include "plenmora/satin/SubBlock.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/RasterZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

using namespace satin_test;

namespace {

// The x of every row's first-rail end, in laying order.
std::vector<double> RowXs(const CHashList& rows) {
    std::vector<double> xs;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        // GetNext returns the current row and moves pos on, which is why the loop header has no
        // step of its own.
        const CHashZeile* row = rows.GetNext(pos);
        xs.push_back(row->GetLastElement()->m_Punkt.x);
    }
    return xs;
}

struct Satin {
    SegmentStruct record;
    CSegmentParameter parameter;

    explicit Satin(const std::vector<Paar>& pairs, int16_t density = 400) {
        // The state is shared between tests, so it is reset before the record is filled. The
        // parameter stays empty until Load is called, and the tests change its settings after that
        // call.
        ResetPlenmoraState();
        SetRails(record, pairs, density);
    }
    void Load() { parameter.Load(record); }
    // The rows of the whole satin with a ring, as the single-piece path lays
    // them; flags as given.
    int Rows(CHashList& rows, int flags = 1) {
        CRasterZeilenRing ring(10);
        // A ring and no record list are passed here. The underlay test does the reverse, and its
        // rows then arrive in the record list.
        return parameter.SatinZeilen(rows, flags, nullptr, &ring, 0, -1, 0.0, 0.0, -1.0, -1.0);
    }
};

}  // namespace

TEST(SatinRamp, FactorOverTheColumnWidth) {
    CSegmentParameter p;
    // Entries 0, 2 and 3 are widths, entries 1 and 4 are percentages. Up to width 30 the factor is
    // 1.1, it falls to 1.0 at 50 and on to 0.9 at 90, then stays there. Width 40 is halfway down
    // the first slope and gives 1.05, width 70 halfway down the second and gives 0.95.
    const int32_t ramp[5] = {30, 10, 50, 90, 10};
    std::copy(ramp, ramp + 5, p.m_Rampe);
    EXPECT_DOUBLE_EQ(p.GetRampenFaktor(20), 1.1);
    EXPECT_DOUBLE_EQ(p.GetRampenFaktor(40), 1.05);
    EXPECT_DOUBLE_EQ(p.GetRampenFaktor(50), 1.0);
    EXPECT_DOUBLE_EQ(p.GetRampenFaktor(70), 0.95);
    EXPECT_DOUBLE_EQ(p.GetRampenFaktor(120), 0.9);
    // With three equal widths both slopes have no length, so the factor has to jump from 1.1 to
    // 0.9 without dividing by zero.
    const int32_t flat[5] = {30, 10, 30, 30, 10};
    std::copy(flat, flat + 5, p.m_Rampe);
    EXPECT_DOUBLE_EQ(p.GetRampenFaktor(30), 1.1) << "at r0 itself";
    EXPECT_DOUBLE_EQ(p.GetRampenFaktor(30.5), 0.9) << "beyond r3 = r2 = r0";
    // A ramp of zeros leaves the spacing alone at every width tried, negative ones included.
    std::fill(p.m_Rampe, p.m_Rampe + 5, 0);
    for (double x : {-5.0, 0.0, 10.0, 1000.0}) {
        EXPECT_DOUBLE_EQ(p.GetRampenFaktor(x), 1.0) << x;
    }
}

TEST(SatinSubBlock, StateAndAngleHelpers) {
    CSubBlockElement s;
    for (uint32_t state = 0; state < 4; ++state) {
        // The high bits are set to show that HasState looks at the lowest two bits only. State 0
        // is reported for the value 3, state 2 for the value 2, and state 1 for none of the four.
        s.m_nFlags = 0xF0 | state;
        EXPECT_EQ(s.HasState(0), state == 3) << state;
        EXPECT_EQ(s.HasState(2), state == 2) << state;
        EXPECT_FALSE(s.HasState(1)) << state;
    }
    EXPECT_DOUBLE_EQ(FoldAngle(270), 90);
    EXPECT_DOUBLE_EQ(FoldAngle(-30), 30);
    EXPECT_EQ(IsEvenByte(4), 1);
    EXPECT_EQ(IsOddByte(5), 1);
    // Parallel lines meet far along the first line.
    const CFloatVect far = Drehpunkt(CFloatVect(0, 0), CFloatVect(0, 10), CFloatVect(10, 0),
                                     CFloatVect(10, 10));
    // Parallel lines still yield a finite point, midway between the two in x and about a million
    // away in y. The pivot radii of straight bands rely on this.
    EXPECT_NEAR(far.x, 5.0, 1e-3);
    EXPECT_NEAR(far.y, 1000000.0, 1.0);
    // The second line loses 5 in x for each 10 in y, so from x = 10 it reaches the first line at y
    // = 20.
    const CFloatVect meet = Drehpunkt(CFloatVect(0, 0), CFloatVect(0, 10), CFloatVect(10, 0),
                                      CFloatVect(5, 10));
    EXPECT_NEAR(meet.x, 0.0, 1e-4);
    EXPECT_NEAR(meet.y, 20.0, 1e-3);
}

TEST(SatinRowCounts, ParallelRailsAndShortSpans) {
    CSFloatVectArray a;
    CSFloatVectArray b;
    a.Add(CSFloatVect(0, 0, 0));
    a.Add(CSFloatVect(50, 0, 0));
    b.Add(CSFloatVect(0, 30, 0));
    b.Add(CSFloatVect(50, 30, 0));
    CSpline ra(a, false);
    CSpline rb(b, false);
    // The count is length over spacing and need not be whole: 50 / 2 = 25, and (30 - 10) / 4 = 5.
    EXPECT_NEAR(CCurveElement::RowsOnSegment(ra, rb, 0, 50, 0, 50, 2.0, 0, false), 25.0, 1e-6);
    EXPECT_NEAR(CCurveElement::RowsOnSegment(ra, rb, 10, 30, 10, 30, 4.0, 0, false), 5.0, 1e-6);
    // The span on the second rail is only 0.9 long. The result is then -1, a marker and not a
    // count, although the first rail spans 50.
    EXPECT_EQ(CCurveElement::RowsOnSegment(ra, rb, 0, 50, 10, 10.9, 2.0, 0, false), -1.0);
}

TEST(SatinRows, StraightBandRowsTwoApartAlternating) {
    Satin satin(Band(10, 100, 30, 10));
    satin.Load();
    CHashList rows;
    const int result = satin.Rows(rows);
    const std::vector<double> xs = RowXs(rows);
    // The return value counts two for each row, one per end.
    ASSERT_EQ(result, 2 * int(xs.size()));
    ASSERT_GE(xs.size(), 50u);
    EXPECT_EQ(rows.m_nLetzteZeile, int(xs.size()) - 1);
    // The last rows before the end bend their count so that the zig-zag
    // ends on a rail; before them the rows keep the spacing.
    for (size_t i = 1; i < xs.size(); ++i) {
        // The last 20 rows are left out of the tight check, and the wider bounds below hold for
        // them too.
        if (i + 20 < xs.size()) {
            EXPECT_NEAR(xs[i] - xs[i - 1], 2.0, 0.05) << "row " << i;
        }
        EXPECT_GT(xs[i] - xs[i - 1], 1.0) << "row " << i;
        EXPECT_LT(xs[i] - xs[i - 1], 2.5) << "row " << i;
    }
    EXPECT_NEAR(xs.front(), 10.0, 1e-4);
    EXPECT_NEAR(xs.back(), 110.0, 1e-4);
    int number = 0;
    // No row has direction 0, so the first row passes the comparison whichever way it runs.
    int32_t last = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr; ++number) {
        const CHashZeile* row = rows.GetNext(pos);
        EXPECT_EQ(row->GetNummer(), number);
        EXPECT_EQ(std::abs(row->m_nWert), 1);
        EXPECT_NE(row->m_nWert, last) << "directions alternate";
        last = row->m_nWert;
    }
}

TEST(SatinRows, RampScalesTheSpacingOnlyWithR2) {
    struct Case {
        const char* name;
        int32_t ramp[5];
        double spacing;
    };
    const Case cases[] = {
        {"third value 0 switches the ramp off", {30, 10, 0, 90, 10}, 2.0},
        {"narrow column rows further apart", {30, 10, 50, 90, 10}, 2.2},
    };
    for (const Case& c : cases) {
        // The column is 20 wide, below the ramp's first width of 30, so the full 10 percent
        // applies: 2.0 * 1.1 = 2.2.
        Satin satin(Band(10, 100, 20, 10));
        satin.Load();
        std::copy(c.ramp, c.ramp + 5, satin.parameter.m_Rampe);
        CHashList rows;
        satin.Rows(rows);
        const std::vector<double> xs = RowXs(rows);
        ASSERT_GE(xs.size(), 10u) << c.name;
        // Rows 4 and 5 lie near x = 20, well away from the end of the band where the spacing is
        // adjusted.
        EXPECT_NEAR(xs[5] - xs[4], c.spacing, 0.05) << c.name;
    }
}

TEST(SatinRows, FewRowsBeforeACornerEndOnTheCornersRail) {
    struct Case {
        const char* name;
        bool cornerOnFirst;
        uint8_t randArt;
        int rowsBefore;
    };
    const Case cases[] = {
        {"corner of the first rail, parity 1: even", true, 0, 4},
        {"corner of the second rail: odd", false, 0, 3},
        {"RandArt 3 flips the choice", true, 3, 3},
    };
    for (const Case& c : cases) {
        // 3.4 rows of 2.0 up to the corner at x = 16.8.
        std::vector<Paar> pairs = {{CSFloatVect(10, 0, 0), CSFloatVect(10, 20, 0)},
                                   {CSFloatVect(16.8, 0, 0), CSFloatVect(16.8, 20, 0)},
                                   {CSFloatVect(40, 0, 0), CSFloatVect(40, 20, 0)}};
        (c.cornerOnFirst ? pairs[1].a : pairs[1].b).kind = PointKind::Corner;
        // The constructor reads the pairs into the record, so the corner mark must be set before
        // this line.
        Satin satin(pairs);
        satin.Load();
        satin.parameter.m_RandArt = c.randArt;
        CHashList rows;
        satin.Rows(rows, 1 | 4);  // keep the starting rail: parity 1
        int before = 0;
        for (double x : RowXs(rows)) {
            // The margin of 0.01 keeps a row that lies on the corner itself out of the count.
            before += x < 16.8 - 0.01 ? 1 : 0;
        }
        EXPECT_EQ(before, c.rowsBefore) << c.name;
    }
}

TEST(SatinRows, FirstRowAtTheOriginPlacesNoStitches) {
    // The other tests that lay rows start their band at x = 10 and so do not meet this case.
    Satin satin(Band(0, 20, 20, 10));
    satin.Load();
    CHashList rows;
    satin.Rows(rows, 0);
    // Without enough rows the loop below could pass on an empty stitch list.
    ASSERT_GT(rows.GetCount(), 3);
    // The first row ends at (0, 20): no stitch goes there.
    for (int i = 0; i < satin.parameter.m_Stiche.GetSize(); ++i) {
        const CSFloatVect p = satin.parameter.m_Stiche.GetAt(i);
        EXPECT_FALSE(std::fabs(p.x) < 0.01 && std::fabs(p.y - 20) < 0.01) << i;
    }
}

TEST(SatinRows, UnderlayRowsGoToRecordsWithRailLengths) {
    Satin satin(Band(10, 60, 30, 20));
    satin.Load();
    satin.parameter.m_UnterlegerDichte = 400;  // rows 2.83 apart
    satin.parameter.m_RunAbst = 0;
    CCurveElement piece;
    MakePiece(piece, satin.record.m_Schiene1, satin.record.m_Schiene2,
              satin.record.m_DichteProSegment, satin.record.m_VerkuerzungProSegment);
    // The inner rails are built from the piece before the rows are requested. A run distance of 0
    // leaves them at the full width of the band.
    satin.parameter.BildeUnterlegerSchienen(piece);
    CHashList rows;
    CPtrArray records;
    const int result =
        satin.parameter.SatinZeilen(rows, 0, &records, nullptr, 0, -1, 0.0, 0.0, -1.0, -1.0);
    ASSERT_GT(records.GetSize(), 10);
    EXPECT_EQ(result, 2 * int(records.GetSize()));
    EXPECT_EQ(satin.parameter.GetStichAnzahl(), 1) << "nothing placed";
    // Starting below zero lets a first row at position 0 pass the check for rising positions.
    double previous = -1.0;
    for (INT_PTR i = 0; i < records.GetSize(); ++i) {
        auto* rz = static_cast<CRasterZeile*>(records.GetAt(i));
        EXPECT_NEAR(rz->m_dStartPos, rz->m_dEndPos, 1e-3) << "parallel rails";
        EXPECT_GT(rz->m_dStartPos, previous);
        // The first and last rows are exempt from the spacing check. Those between are 400 *
        // 0.00707 = 2.83 apart.
        if (i > 0 && i + 1 < records.GetSize()) {
            EXPECT_NEAR(rz->m_dStartPos - previous, 400 * 0.007072135785007073, 0.2) << i;
        }
        previous = rz->m_dStartPos;
        // The array holds plain pointers, so each row record is freed here after its last use.
        delete rz;
    }
    // The arrays belong to the satin's record, so the piece must give them up before it goes out
    // of scope.
    ReleasePiece(piece);
}

TEST(SatinUnderlayRails, InsetByTheMarginOrJustShortOfTheMiddle) {
    struct Case {
        double width;
        double inset;
    };
    // A width of 45 takes the full margin of 20. At 44 the rule has already changed to half the
    // width less 0.1, which is 21.9, though 20 would still fit. At 0.1 the same rule gives -0.05,
    // so the inner rails lie slightly outside the band, and at width 0 they do not move.
    const Case cases[] = {{45, 20}, {44, 21.9}, {0.1, -0.05}, {0, 0}};
    for (const Case& c : cases) {
        SegmentStruct record;
        SetRails(record, {{CSFloatVect(0, 0, 3), CSFloatVect(0, c.width, 5)},
                          {CSFloatVect(50, 0, 1), CSFloatVect(50, c.width, 1)}});
        CSegmentParameter p;
        p.Load(record);
        p.m_RunAbst = 20;
        CCurveElement piece;
        MakePiece(piece, record.m_Schiene1, record.m_Schiene2, record.m_DichteProSegment,
                  record.m_VerkuerzungProSegment);
        p.BildeUnterlegerSchienen(piece);
        ASSERT_EQ(p.m_InnenSchiene1.GetSize(), 2);
        EXPECT_NEAR(p.m_InnenSchiene1.GetAt(0).y, c.inset, 1e-4) << c.width;
        EXPECT_NEAR(p.m_InnenSchiene2.GetAt(0).y, c.width - c.inset, 1e-4) << c.width;
        // Each inner rail point keeps the kind of the rail point it came from, 3 on the first rail
        // and 5 on the second.
        EXPECT_EQ(p.m_InnenSchiene1.GetAt(0).kind, 3);
        EXPECT_EQ(p.m_InnenSchiene2.GetAt(0).kind, 5);
        ReleasePiece(piece);
    }
}
