/*
 * Checks how a fill turns its scan rows into stitches, from the stitch list itself up to whole
 * rows taken from a ring. The early tests add, read, overwrite and hand out stitches directly on a
 * parameter object; the later ones start a fill, push rows into a ring and let the placement take
 * one row per call. A placement reads the current point the previous one left, so rows must go in
 * sewing order and the last must be marked as the run's end before it is placed. Expected stitch
 * counts are derived from the rows' geometry, and the stitches are then tested for lying on their
 * row or on the turn before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "platform/core/CrtRand.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/RasterlinienAbschnitt.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

// A stitch in plain doubles, so that expected lists can be written as brace lists; kind is the
// stitch's marking and is compared exactly.
struct Stitch {
    double x;
    double y;
    uint16_t kind;
};

std::vector<Stitch> StitchesOf(const CSFloatVectArray& array) {
    std::vector<Stitch> out;
    for (int i = 0; i < array.GetSize(); ++i) {
        const CSFloatVect p = array.GetAt(i);
        out.push_back({p.x, p.y, p.kind});
    }
    return out;
}

// Compares position by position with a tolerance of 1e-5, since a double literal such as 0.99 has
// no exact float. The size check comes first because the loop indexes both lists; when it fails it
// leaves this helper only, and the calling test goes on.
void ExpectStitches(const CSFloatVectArray& array, const std::vector<Stitch>& expected,
                    const std::string& what) {
    const std::vector<Stitch> actual = StitchesOf(array);
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5) << what << " stitch " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5) << what << " stitch " << i;
        EXPECT_EQ(actual[i].kind, expected[i].kind) << what << " stitch " << i;
    }
}

class RowPlacementTest : public ::testing::Test {
protected:
    // The fill state is shared by the parameter objects and outlives them, so it is reset before
    // each test; otherwise a result would depend on which test ran earlier.
    void SetUp() override { ResetPlenmoraState(); }
};

}  // namespace

TEST_F(RowPlacementTest, StartFillSeedsWithTheTruncatedCoordinateSum) {
    // The seed is 2 + -1 = 1. The three expected values are drawn before StartFill, because
    // StartFill seeds the same generator again and the loop below then has to meet the sequence
    // from its beginning. No other draw may come between StartFill and that loop.
    CrtSrand(1);
    const int expected[3] = {CrtRand(), CrtRand(), CrtRand()};

    CFlaechenParameter parameter;
    parameter.StartFill(2.7f, -1.2f);  // 2 + -1: truncation, not rounding (3 + -1)
    for (int value : expected) {
        EXPECT_EQ(CrtRand(), value);
    }
    ExpectStitches(parameter.m_Stiche, {{2.7f, -1.2f, 0}}, "the fill starts at its point");
    // The index stands just behind the start stitch, which is already in the array at 0.
    EXPECT_EQ(parameter.m_ErsterStich, 1);
    EXPECT_EQ(parameter.GetStartPunkt(), CFloatVect(2.7f, -1.2f));
}

// Walks the decisions of AddStich in a table, with a fresh parameter per case so that no stitch
// carries over. The bit 0x0800 matters for short stitches: alone it lets an unforced one be
// dropped, while 0x0801 is stored as kind 1, without the bit. Forced, long and first stitches keep
// their kind unchanged.
TEST_F(RowPlacementTest, AddStichFiltersByNearnessAndMinimalLength) {
    struct Case {
        const char* name;
        bool hasLast;
        uint16_t lastKind;
        CFloatVect point;
        int32_t kind;
        bool forced;
        // The return value does not tell whether the point was stored: a point within 1.0 of the
        // last stitch gives 1 and leaves the array as it was, while a dropped short stitch gives
        // 0.
        int32_t result;
        std::vector<Stitch> stitches;
    };
    // The last stitch, when there is one, is (0, 0); the minimal length is 5.
    const Case cases[] = {
        {"first stitch of an empty array", false, 0, {4, 0}, 0x0800, false, 1, {{4, 0, 0x0800}}},
        {"within 1.0 in both coordinates", true, 0, {0.99, 0.5}, 7, false, 1, {{0, 0, 0}}},
        {"exactly 1.0 in x is short: dropped", true, 0, {1.0, 0}, 0x0800, false, 0, {{0, 0, 0}}},
        {"short detached-straight end dropped", true, 0, {4, 0}, 0x0800, false, 0, {{0, 0, 0}}},
        {"short stitch replaces a plain last", true, 0, {4, 0}, 0x0801, false, 1, {{4, 0, 1}}},
        {"short stitch after a marked last",
         true,
         5,
         {4, 0},
         0x0801,
         false,
         1,
         {{0, 0, 5}, {4, 0, 1}}},
        {"forced short stitch appended",
         true,
         0,
         {2, 0},
         0x0800,
         true,
         1,
         {{0, 0, 0}, {2, 0, 0x0800}}},
        {"long stitch appended as it is",
         true,
         0,
         {5, 0},
         0x0800,
         false,
         1,
         {{0, 0, 0}, {5, 0, 0x0800}}},
    };
    for (const Case& c : cases) {
        CFlaechenParameter parameter;
        parameter.SetMinStichlaenge(5);
        // With true as its third argument AddStichDirekt also moves the current point, here to (0,
        // 0). The marker values below must therefore be set after this call, not before it.
        if (c.hasLast) {
            parameter.AddStichDirekt(CFloatVect(0, 0), c.lastKind, true);
        }
        // Marker values that no case uses as its point, so that a change to the current point or
        // to the working position shows up.
        parameter.m_AktPunkt = CFloatVect(-9, -9);
        parameter.m_ArbeitsPos = CSplinePos(3.0, 2, 1);

        EXPECT_EQ(parameter.AddStich(c.point, c.kind, c.forced), c.result) << c.name;
        ExpectStitches(parameter.m_Stiche, c.stitches, c.name);
        // Storing is recognised by the result and the last stitch together. In the case (0.99,
        // 0.5) the result is 1, but the last stitch is still (0, 0), so the markers must survive.
        const bool stored = c.result == 1 && parameter.GetLastStich() == c.point;
        EXPECT_EQ(parameter.GetStartPunkt(), stored ? c.point : CFloatVect(-9, -9))
            << c.name << ": only a stored stitch moves the current point";
        // A stored stitch invalidates the working position, seen as segment -1; otherwise the 2
        // set above has to remain.
        EXPECT_EQ(parameter.m_ArbeitsPos.segment, stored ? -1 : 2) << c.name;
    }
}

// One array is taken from empty over one stitch to three, and each step relies on what the steps
// before it left behind.
TEST_F(RowPlacementTest, StitchAccessorsAtTheEndsOfTheArray) {
    CFlaechenParameter parameter;
    EXPECT_EQ(parameter.GetLastStich().kind, 0) << "no stitch reads as (0, 0) kind 0";
    EXPECT_EQ(parameter.GetVorletztenStich().kind, 0);
    EXPECT_EQ(parameter.GetStich(3).kind, 0);

    parameter.AddStichDirekt(CFloatVect(1, 1), 3, false);
    EXPECT_EQ(parameter.GetVorletztenStich(), CFloatVect(1, 1)) << "one stitch: the last";
    // The array never shrinks below one stitch this way. The add above passed false and left the
    // current point alone, so it is this call that puts it on the remaining stitch (1, 1).
    parameter.RemoveLastStich();
    ExpectStitches(parameter.m_Stiche, {{1, 1, 3}}, "the only stitch stays");
    EXPECT_EQ(parameter.GetStartPunkt(), CFloatVect(1, 1));

    // Both adds pass false, so the current point stays at (1, 1) although the last stitch becomes
    // (3, 3). The check after SetStich on index 1 depends on that.
    parameter.AddStichDirekt(CFloatVect(2, 2), 0, false);
    parameter.AddStichDirekt(CFloatVect(3, 3), 0, false);
    EXPECT_EQ(parameter.GetStich(-4), CFloatVect(1, 1)) << "clamped to the first";
    EXPECT_EQ(parameter.GetStich(9), CFloatVect(3, 3)) << "clamped to the last";
    EXPECT_EQ(parameter.GetVorletztenStich(), CFloatVect(2, 2));

    // Reading clamps an index but writing does not: index 7 in an array of three changes nothing,
    // and (9, 9) appears nowhere in the final list.
    parameter.SetStich(7, CFloatVect(9, 9), 0, true);
    parameter.SetStich(1, CFloatVect(5, 5), 4, true);
    EXPECT_EQ(parameter.GetStartPunkt(), CFloatVect(1, 1)) << "not the last: current stays";
    // Index 2 is the last stitch, so the flag takes effect here and the current point follows to
    // (6, 6).
    parameter.SetStich(2, CFloatVect(6, 6), 0, true);
    EXPECT_EQ(parameter.GetStartPunkt(), CFloatVect(6, 6));
    ExpectStitches(parameter.m_Stiche, {{1, 1, 3}, {5, 5, 4}, {6, 6, 0}}, "overwritten in place");
}

TEST_F(RowPlacementTest, OutputSticheReplacesTheCallersArrayAndEndsTheFill) {
    CSFloatVectArray macro;
    macro.Add(CSFloatVect(0, 0, 0));
    CFlaechenParameter parameter;
    // The macro curve is a local of the test and is attached by address. The output may empty it
    // but must not free it.
    parameter.m_pMakroKurve = &macro;
    parameter.StartFill(10, 20);
    parameter.AddStichDirekt(CFloatVect(30, 20), 0x0800, true);
    auto curve = std::make_unique<CSpline>();
    curve->CreateLine(CFloatVect(0, 0), CFloatVect(0, 50));
    // release() hands the pointer to the list, so from here on the test no longer frees the curve.
    parameter.m_TeilungsKurven.AddTail(curve.release());

    CSFloatVectArray output;
    output.Add(CSFloatVect(-1, -1, 9));
    output.Add(CSFloatVect(-2, -2, 9));
    // The point passed in becomes the current point for what follows; it is not added to the
    // stitches that are handed out.
    EXPECT_EQ(parameter.OutputStiche(CFloatVect(7, 8), output), 1);

    ExpectStitches(output, {{10, 20, 0}, {30, 20, 0x0800}}, "the caller's earlier points go");
    EXPECT_EQ(parameter.m_Stiche.GetSize(), 0);
    EXPECT_EQ(parameter.m_ErsterStich, 0);
    EXPECT_EQ(parameter.m_TeilungsKurven.GetCount(), 0);
    EXPECT_EQ(macro.GetSize(), 0) << "a macro serves one output";
    EXPECT_EQ(parameter.GetStartPunkt(), CFloatVect(7, 8));

    // The same object takes a new fill after its output. Clearing differs from the output in that
    // it hands nothing out and leaves the current point at the last stitch, (4, 4).
    parameter.StartFill(1, 1);
    parameter.AddStichDirekt(CFloatVect(4, 4), 0, true);
    EXPECT_EQ(parameter.ClearStiche(), 1);
    EXPECT_EQ(parameter.m_Stiche.GetSize(), 0);
    EXPECT_EQ(parameter.GetStartPunkt(), CFloatVect(4, 4)) << "clearing keeps the current point";
}

namespace {

// Rows across the rectangle (0, 0)-(100, 40), 4 apart, alternating in
// direction; curved rows lie on a left-to-right curve and run backward on it
// on every second row.
std::vector<CRasterZeile> RectangleRows(bool curved,
                                        std::vector<std::unique_ptr<CSpline>>& curves) {
    std::vector<CRasterZeile> rows;
    // Eleven rows, y from 0 to 40. Even rows run to the right and odd ones to the left, so k = 1
    // goes from (100, 4) to (0, 4) and starts right above the end of row 0.
    for (int k = 0; k <= 10; ++k) {
        const double y = 4.0 * k;
        const bool forward = k % 2 == 0;
        CRasterZeile row;
        row.m_Line = forward ? CFloatLine(CFloatVect(0, y), CFloatVect(100, y))
                             : CFloatLine(CFloatVect(100, y), CFloatVect(0, y));
        if (curved) {
            // The caller's vector owns the curves and the rows hold bare pointers, so it must
            // outlive the rows. Each curve has its own allocation and keeps its address while the
            // vector grows.
            curves.push_back(std::make_unique<CSpline>());
            curves.back()->CreateLine(CFloatVect(0, y), CFloatVect(100, y));
            row.m_pCurve = curves.back().get();
            // Positions are lengths along the curve, which runs left to right even under a
            // backward row. Row 1 therefore goes from 100 down to 0, in agreement with its line.
            row.m_dStartPos = forward ? 0.0 : 100.0;
            row.m_dEndPos = forward ? 100.0 : 0.0;
        }
        rows.push_back(row);
    }
    return rows;
}

double DistanceToRow(const CRasterZeile& row, const CFloatVect& p) {
    // Measures to the segment and not to the endless line, so a stitch that overshoots a row's end
    // also counts as off the row.
    return row.m_Line.GetDistanceToSegment(p);
}

// Pushes the rows through the ring, placing one (placeOne) whenever two
// wait, then marks the last as its run's end and places what is left.
template <class Place>
void PlaceAllRows(CRasterZeilenRing& ring, const std::vector<CRasterZeile>& rows, Place& placeOne) {
    // Placing starts once two rows wait, so a row that is not the last is placed while its
    // successor is already in the ring. Of eleven rows ten are placed in this loop and one is left
    // over. The list must hold at least one row, since the newest waiting row is marked
    // afterwards.
    for (const CRasterZeile& row : rows) {
        ASSERT_TRUE(ring.Push(row));
        if (ring.GetCount() >= 2) {
            placeOne();
        }
    }
    // Index 0 is the next row to place and count - 1 the newest one. The flag has to be set before
    // that row is placed, because its end position depends on it under edge kind 4.
    ring.GetZeile(ring.GetCount() - 1)->m_nFlags |= CRasterZeile::FlagRunEnd;
    // Ends because a placement takes one row off the ring; a placeOne that did not would loop
    // forever.
    while (ring.GetCount() > 0) {
        placeOne();
    }
}

}  // namespace

TEST_F(RowPlacementTest, RowsThroughARectangleStitchOnTheirRowsOrTurns) {
    struct Case {
        const char* name;
        uint8_t randArt;
        bool curved;
        int stitches;  // the start plus what the rows and turns add
        int turns;     // of them, turn stitches off the rows
    };
    // Kind 0: the row ends (the first position is the current point or too
    // near the last stitch); kind 3: both ends of every row; kind 4: the
    // last positions are left to the corner turns, which stitch halfway
    // between a row's end and the next row's start (rows level with each
    // other), and only the run's last row places its end.
    const Case cases[] = {
        {"edge kind 0, straight rows", 0, false, 12, 0},
        {"edge kind 0, curved rows", 0, true, 12, 0},
        {"edge kind 3, straight rows", 3, false, 22, 0},
        {"edge kind 3, curved rows", 3, true, 22, 0},
        {"edge kind 4, straight rows", 4, false, 12, 10},
    };
    // The totals follow from eleven rows. Kind 0 gives the start and 11 row ends, 12. Kind 3 gives
    // the start and 22 row positions, less the first, which falls on the start: 22. Kind 4 gives
    // the start, 10 turns and the last row's end: 12.
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CSpline>> curves;
        const std::vector<CRasterZeile> rows = RectangleRows(c.curved, curves);
        CFlaechenParameter parameter;
        parameter.m_RandArt = c.randArt;
        CSFloatVectArrayList rasterLines;
        CRasterlinienAbschnListe sections;
        // The lists belong to the test and are attached by address; the placement adds to them,
        // and DeleteAll at the end of the case frees what it added.
        parameter.m_pRasterlinien = &rasterLines;
        parameter.m_pAbschnitte = &sections;
        parameter.StartFill(0, 0);

        CRasterZeilenRing ring(10);
        size_t placed = 0;
        int turnStitches = 0;
        auto placeOne = [&] {
            // The count and the current point are taken before the call, because placing changes
            // both. The stitches from before onward are those of this row.
            const int before = parameter.m_Stiche.GetSize();
            const CFloatVect entry = parameter.GetStartPunkt();
            parameter.PlaceZeilenStiche(ring);
            // After the increment, placed - 1 is this row and placed - 2 the one before it, which
            // is why a turn needs placed to be at least 2.
            const CRasterZeile& row = rows[placed++];
            for (int i = before; i < parameter.m_Stiche.GetSize(); ++i) {
                const CSFloatVect stitch = parameter.m_Stiche.GetAt(i);
                const bool onRow = DistanceToRow(row, stitch) < 1e-3;
                bool onTurn = false;
                if (placed >= 2) {
                    // The turn runs from the previous row's end to this row's start, for example
                    // (100, 0) to (100, 4). Its stitch halfway at (100, 2) is 2 away from both
                    // rows and cannot pass for a row stitch.
                    const CFloatLine turn(rows[placed - 2].m_Line.B, row.m_Line.A);
                    onTurn = turn.GetDistanceToSegment(stitch) < 1e-3;
                }
                EXPECT_TRUE(onRow || (c.turns > 0 && onTurn))
                    << c.name << ": stitch " << i << " of row " << placed - 1;
                turnStitches += onRow ? 0 : 1;
            }
            const int link = parameter.m_Verbindung.GetSize();
            // For edge kinds up to 2 the link begins with the point the row was entered from,
            // hence one more than the new stitches: a kind 0 row adds one stitch and leaves a link
            // of two. The other kinds here hold the stitches alone.
            EXPECT_EQ(link, parameter.m_Stiche.GetSize() - before + (c.randArt <= 2 ? 1 : 0))
                << c.name << ": the link holds the row's stitches";
            if (c.randArt <= 2 && link > 0) {
                EXPECT_EQ(parameter.m_Verbindung.GetAt(0), entry) << c.name;
            }
        };
        PlaceAllRows(ring, rows, placeOne);

        EXPECT_EQ(parameter.m_Stiche.GetSize(), c.stitches) << c.name;
        EXPECT_EQ(turnStitches, c.turns) << c.name;
        // Row 10 has an even number and runs forward, so the run must end at (100, 40).
        EXPECT_EQ(parameter.GetLastStich(), rows.back().m_Line.B) << c.name << ": the run ends";
        EXPECT_EQ(rasterLines.GetCount(), int(rows.size())) << c.name;
        EXPECT_EQ(sections.GetCount(), int(rows.size())) << c.name;
        int rasterPoints = 0;
        // The loop header has no step of its own because GetNext moves pos on.
        for (POSITION pos = rasterLines.GetHeadPosition(); pos != nullptr;) {
            const CSFloatVectArray* line = rasterLines.GetNext(pos);
            rasterPoints += line->GetSize();
            for (int i = 0; i < line->GetSize(); ++i) {
                EXPECT_EQ(line->GetAt(i).kind, 2) << c.name;
            }
        }
        // For kind 3 this is 22 - 1 = 21 points; for kind 4 it is 12 - 1 - 10 = 1, the end of the
        // last row, since turns are not recorded.
        EXPECT_EQ(rasterPoints, c.stitches - 1 - c.turns)
            << c.name << ": every row stitch, no start, no turn";
        rasterLines.DeleteAll();
        sections.DeleteAll();
    }
}

// The simple edge kinds start a straight row where the current point
// projects onto it, and stitch from the current point itself.
TEST_F(RowPlacementTest, ProjectedStraightRowStartsAtTheCurrentPoint) {
    struct Case {
        const char* name;
        CFloatVect start;
        std::vector<Stitch> stitches;
    };
    // From (3, 6) the foot on the row is (3, 0), which gets no stitch, so the thread goes straight
    // to (20, 0). The point (20, 5) projects onto the row's own end and leaves a stretch of no
    // length. The placement returns 1 in both cases.
    const Case cases[] = {
        {"off the row: no stitch at the foot", {3, 6}, {{3, 6, 0}, {20, 0, 0}}},
        {"projecting onto the row end: nothing to place", {20, 5}, {{20, 5, 0}}},
    };
    for (const Case& c : cases) {
        CFlaechenParameter parameter;
        parameter.StartFill(c.start.x, c.start.y);
        CRasterZeilenRing ring(4);
        CRasterZeile row;
        row.m_Line = CFloatLine(CFloatVect(0, 0), CFloatVect(20, 0));
        row.m_nFlags = CRasterZeile::FlagNoConnection;  // the first position is not skipped
        ASSERT_TRUE(ring.Push(row));

        EXPECT_EQ(parameter.PlaceZeilenStiche(ring), 1) << c.name;
        ExpectStitches(parameter.m_Stiche, c.stitches, c.name);
        // Index -1 is the row just taken off the ring. Its m_Vector holds the last stitch, which
        // in the second case is the start (20, 5) and not the line's end (20, 0).
        const CFloatVect last(c.stitches.back().x, c.stitches.back().y);
        EXPECT_EQ(ring.GetZeile(-1)->m_Vector, last) << c.name << ": the row's end reached";
    }
}

// A straight grid-divided row stitches every grid point whose rounding moves
// from the point before; a point is passed over only where a grid step is
// under one unit in both coordinates. Steps of one unit and more take the
// stitch loop's quick pass, shorter ones its rounding pass; so do rows that
// run across the size up to which the quick pass trusts its points.
TEST_F(RowPlacementTest, GridRowStitchesWhereTheRoundingMoves) {
    const double angles[] = {0.0, 10.0, 45.0, 80.0};
    const uint16_t steps[] = {1, 2, 30};
    // The second start puts the coordinates near 16000; the level row then runs from 15970.3 to
    // 16031.3 and crosses that value on its way.
    const CFloatVect starts[] = {CFloatVect(0.3, 0.2), CFloatVect(15970.3, -15990.2)};
    for (const CFloatVect& start : starts) {
        // Floats near 16000 lie a thousandth apart.
        const double tolerance = start.GetLength() > 1000.0 ? 5e-3 : 1e-3;
        // The needle position a stitch is sewn at.
        const auto rounded = [](const CSFloatVect& p) {
            CIntVect v;
            v.SetRounded(p);
            return std::pair<int, int>(v.x, v.y);
        };
        for (double angle : angles) {
            for (uint16_t step : steps) {
                const std::string name = "start x " + std::to_string(start.x) + ", angle " +
                                         std::to_string(angle) + ", step " + std::to_string(step);
                const double r = angle * 3.14159265358979 / 180.0;
                const CFloatVect unit(std::cos(r), std::sin(r));
                // A length of 61 is no multiple of 2 or 30, so for those steps the row's end lies
                // off the grid. That is why the last stitch is exempt from the grid check below.
                const CFloatVect end = start + unit * 61.0;
                CFlaechenParameter parameter;
                parameter.m_Teilung = uint8_t(TeilungsArt::RasterVerschiebung);
                parameter.m_Stichlaenge = step;
                parameter.m_MinStichlaenge = 0;
                parameter.StartFill(start.x, start.y);
                CRasterZeilenRing ring(4);
                CRasterZeile row;
                row.m_Line = CFloatLine(start, end);
                row.m_nFlags = CRasterZeile::FlagNoConnection;
                ASSERT_TRUE(ring.Push(row)) << name;
                ASSERT_EQ(parameter.PlaceZeilenStiche(ring), 1) << name;

                const CSFloatVectArray& stitches = parameter.m_Stiche;
                ASSERT_GE(stitches.GetSize(), 2) << name;
                // Points more than one unit apart in a coordinate cannot round to the same
                // integer, so none may be missing then. Step 2 at 45 degrees moves 1.41 per
                // coordinate and qualifies; step 1 moves at most 1.0 and does not. The 0.01 is a
                // margin for float error.
                const bool everyPoint =
                    step * std::max(std::fabs(unit.x), std::fabs(unit.y)) > 1.01;
                for (int i = 1; i < stitches.GetSize(); ++i) {
                    const CSFloatVect p = stitches.GetAt(i);
                    EXPECT_LT(DistanceToRow(row, p), tolerance) << name << " stitch " << i;
                    EXPECT_NE(rounded(p), rounded(stitches.GetAt(i - 1)))
                        << name << ": stitch " << i << " rounds like the one before";
                    // The distance from the start along the row. The grid check compares it in
                    // steps, not units, so for step 30 a tolerance of 1e-3 allows 0.03 units.
                    const double along = (p - start).Dot(unit);
                    const double gridSteps = along / step;
                    const bool onGrid = std::fabs(gridSteps - std::round(gridSteps)) < tolerance;
                    EXPECT_TRUE(onGrid || i == stitches.GetSize() - 1)
                        << name << ": stitch " << i << " off the grid at " << along;
                    // Looks at the gap to the stitch before, starting with the second one after
                    // the start. A row end off the grid is left out, since its gap may be shorter
                    // than a step.
                    if (everyPoint && onGrid && i >= 2) {
                        const double before = (stitches.GetAt(i - 1) - start).Dot(unit);
                        EXPECT_NEAR(along - before, step, tolerance)
                            << name << ": a grid point before stitch " << i << " was dropped";
                    }
                }
                // The end may go without a stitch when it rounds like the stitch before it. Two
                // such points differ by less than 1 in both coordinates, so by less than 1.42 in
                // distance, which 1.5 covers.
                EXPECT_LT((CFloatVect(stitches.GetAt(stitches.GetUpperBound())) - end).GetLength(),
                          1.5)
                    << name << ": the row reaches its end";
            }
        }
    }
}

// A straight row placed without swing, raster line or short-long rule notes
// the line its stitches keep to for the link it leaves: every link point from
// the noted one on lies on that line, and the points before it are the entry
// point and the turn. Curved rows and rows that record a raster line note
// none.
TEST_F(RowPlacementTest, StraightRowsNoteTheLineTheirLinkEndsIn) {
    struct Case {
        const char* name;
        uint8_t randArt;
        double angle;
        bool curved;
        bool rasterLine;
        // Whether the rows of the case must all note a line; otherwise none of them may.
        bool noted;
    };
    const Case cases[] = {
        {"edge kind 0, level rows", 0, 0.0, false, false, true},
        {"edge kind 0, rows at 30 degrees", 0, 30.0, false, false, true},
        {"edge kind 3, rows at 75 degrees", 3, 75.0, false, false, true},
        {"edge kind 4, rows at 30 degrees", 4, 30.0, false, false, true},
        {"edge kind 2, rows at 60 degrees", 2, 60.0, false, false, true},
        {"edge kind 0, curved rows", 0, 0.0, true, false, false},
        {"edge kind 0, with raster lines", 0, 30.0, false, true, false},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CSpline>> curves;
        std::vector<CRasterZeile> rows = RectangleRows(c.curved, curves);
        // Rows turned about the origin; the rectangle lies far from it, where
        // the floats' rounding is coarse.
        const double r = c.angle * 3.14159265358979 / 180.0;
        // A rotation about the origin followed by a shift. At 30 degrees the point (100, 0)
        // becomes about (3086.6, -1950).
        const auto turn = [r](const CFloatVect& v) {
            return CFloatVect(3000.0 + v.x * std::cos(r) - v.y * std::sin(r),
                              -2000.0 + v.x * std::sin(r) + v.y * std::cos(r));
        };
        // Curved rows stay where they are: only the lines would be turned, and they would no
        // longer agree with the curves the rows point to. Their fill starts at (0, 0) for the same
        // reason.
        if (!c.curved) {
            for (CRasterZeile& row : rows) {
                row.m_Line = CFloatLine(turn(row.m_Line.A), turn(row.m_Line.B));
            }
        }
        CFlaechenParameter parameter;
        parameter.m_RandArt = c.randArt;
        parameter.m_Teilung = uint8_t(TeilungsArt::RasterVerschiebung);
        parameter.m_Stichlaenge = 7;
        CSFloatVectArrayList rasterLines;
        // The list is attached only where the case asks for it, because its mere presence keeps a
        // row from noting its line.
        if (c.rasterLine) {
            parameter.m_pRasterlinien = &rasterLines;
        }
        const CFloatVect start = c.curved ? CFloatVect(0, 0) : turn(CFloatVect(0, 0));
        parameter.StartFill(start.x, start.y);

        CRasterZeilenRing ring(10);
        int noted = 0;
        auto placeOne = [&] {
            parameter.PlaceZeilenStiche(ring);
            const ZeilenStichGerade& line = parameter.m_VerbindungsGerade;
            const CZeilenVerbindung& link = parameter.m_Verbindung;
            // A negative first index means that the row noted no line; such a row is not counted.
            if (line.m_Erster < 0) {
                return;
            }
            ++noted;
            // The noted count must match the link as it is now, which shows that the line was
            // noted for this link and not left from an earlier row.
            EXPECT_EQ(line.m_Anzahl, link.GetSize()) << c.name;
            EXPECT_LT(line.m_Erster, link.GetSize()) << c.name;
            const double length = std::hypot(double(line.m_Weg.x), double(line.m_Weg.y));
            // The cross product divided by the length of m_Weg is the distance from the line, so
            // m_Weg need not have length 1. With m_Weg (10, 0) and a point (3, 0.02) from the base
            // it is 0.2 / 10 = 0.02, which would fail.
            for (int i = std::max(line.m_Erster, 0); i < link.GetSize(); ++i) {
                const CFloatVect d = CFloatVect(link.GetAt(i)) - line.m_Basis;
                const double off =
                    std::fabs(double(line.m_Weg.x) * d.y - double(line.m_Weg.y) * d.x);
                EXPECT_LT(off / length, 0.005) << c.name << ": link point " << i;
            }
        };
        PlaceAllRows(ring, rows, placeOne);
        // All or nothing: eleven rows noted, or none. A count in between would mean that the
        // choice depends on a row's place in the run.
        if (c.noted) {
            EXPECT_EQ(noted, int(rows.size())) << c.name;
        } else {
            EXPECT_EQ(noted, 0) << c.name;
        }
        rasterLines.DeleteAll();
    }
}
