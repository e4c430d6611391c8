// The stitching of the area visits: the row walk of one visit, its rows'
// directions and clamps, the direct continuation of one visit into the
// next, travels along a row, and whole walked fills stitched visit by visit.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "StitchFixture.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/areawalk/AreaVisit.h"
#include "plenmora/scanrows/HashElement.h"

using namespace walk_fixtures;

namespace {

using Form = void (*)(Outlinestruct&);

// A stitch may leave the area by this much: contour crossings lie on the
// contour curve, and the row turns cut corners between two crossings.
constexpr double kAreaSlack = 1.0;
// Positions along a row are single precision.
constexpr double kOnRow = 0.05;

// Row parity relative to the reference row, flipped by the list's flip bit. The second modulo is
// needed for rows below the reference, where % gives a negative result: row 4 with reference 7
// gives -3, then -1, then 1, and a set flip bit turns that into 0. The ^ binds more loosely than
// %, so it applies to the finished parity.
int Parity(const CAreaList& list, int row) {
    return (((row - list.m_nReferenceRow) % 2) + 2) % 2 ^ (list.m_nFlipBit & 1);
}

// Holds the record in a base class because bases are constructed before members: the fill and the
// recorder in the derived struct both load from a record that is already filled.
struct FormRecord {
    explicit FormRecord(Form form) { form(record); }
    Outlinestruct record;
};

// A fill's areas (not walked) and a recording parameter with its ring.
struct Stitching : FormRecord {
    explicit Stitching(Form form, bool underlay = false)
        : FormRecord(form), fill(record, underlay), recorder(record) {
        // The recorder is told separately whether it works on the underlay; the fill gets the same
        // choice through its constructor.
        recorder.m_AbschnittRecord = underlay ? 1 : 0;
    }
    CAreaList& list() { return fill.areas(); }
    // The first area of the list. Dereferences the head directly, so tests assert ok() before they
    // call it.
    CAreaElement& area() { return *list().GetHead(); }
    bool ok() const { return fill.prepared && fill.first != nullptr && recorder.ready; }

    WalkFill fill;
    RecordingParameter recorder;
    // Records handed over can wait here before they are placed, so tests of whole visits flush the
    // ring before they count the recorder's rows.
    CRasterZeilenRing ring{kRingSlots};
};

// A row of an area: its crossings in row order, the unit direction from
// the first to the second and the piece's length; left null without them.
struct MiddleRow {
    MiddleRow(const CAreaList& list, const CAreaElement& area, int row) {
        CHashElement* right = nullptr;
        if (!list.GetRowCrossings(area, row, left, right)) {
            // Reset explicitly, so that a null left is a reliable sign of a missing row whatever
            // the failed lookup wrote; tests assert on it before using along and length.
            left = nullptr;
            return;
        }
        along = Einheit(right->m_Punkt - left->m_Punkt);
        length = (right->m_Punkt - left->m_Punkt).GetLength();
    }
    CHashElement* left = nullptr;
    CFloatVect along;
    double length = 0.0;
};

// The direction of a record along its row: +1 with growing positions.
int RecordDirection(const CRasterZeile& r) {
    // Equal start and end positions count as +1.
    return r.m_dEndPos >= r.m_dStartPos ? 1 : -1;
}

}  // namespace

// ---- The rows of one visit ----

namespace {
struct LeaveCase {
    const char* name;
    int32_t direction;
    bool leaveLastRow;
};
class LeaveLastRow : public ::testing::TestWithParam<LeaveCase> {};
}  // namespace

// Traces a visit's effect on its area. With rows 5 to 14, an upward visit that leaves the last row
// places 9 records, keeps row 14 as both first and last row, and reports 13 as its start row.
// Downwards the kept row is 5 and the reported one 6. A whole visit places all 10 and reports the
// far row itself.
TEST_P(LeaveLastRow, StitchesOneRowFewerAndKeepsTheFarRow) {
    const LeaveCase& c = GetParam();
    Stitching s(outline_fixtures::RechteckFlaeche);
    ASSERT_TRUE(s.ok());
    CAreaElement& a = s.area();
    const int rows = a.m_nInitialLastRow - a.m_nInitialFirstRow + 1;
    ASSERT_GT(rows, 3);
    const bool down = c.direction == CAreaVisit::Downwards;
    // The row at which the visit arrives last: the lowest for a downward visit, the highest for an
    // upward one.
    const int farRow = down ? a.m_nInitialFirstRow : a.m_nInitialLastRow;
    CAreaVisit visit(&a, c.direction, c.leaveLastRow, down ? 2 : 0);
    s.list().StitchVisitRows(visit, false, false, nullptr, s.recorder, s.ring);
    // Without the flush, the last records could still sit in the ring and the count below would
    // come out short.
    s.recorder.FlushZeilen(s.ring);
    const int leave = c.leaveLastRow ? 1 : 0;
    ASSERT_EQ(int(s.recorder.placed.size()), rows - leave);
    // The area's row count holds what is still to be stitched, so it is 1 or 0 here, not the
    // number of rows handed over.
    EXPECT_EQ(a.m_nRowCount, leave);
    EXPECT_EQ(a.m_nFirstRow, farRow);
    EXPECT_EQ(a.m_nLastRow, farRow);
    EXPECT_EQ((a.m_nFlags & CAreaElement::AllRowsDone) != 0, !c.leaveLastRow);
    EXPECT_NE(a.m_nFlags & CAreaElement::Entered, 0u);
    // The visit reports the start of the last row it handed over.
    EXPECT_EQ(visit.m_nStartRow, down ? farRow + leave : farRow - leave);

    // The far row is left for a later single-row visit, which takes it.
    CAreaVisit rest(&a, c.direction, false, down ? 2 : 0);
    rest.m_bSingleRow = 1;
    s.list().StitchVisitRows(rest, false, false, nullptr, s.recorder, s.ring);
    s.recorder.FlushZeilen(s.ring);
    // In the leaving cases the extra visit adds the one missing row; in the whole cases it finds
    // nothing and the total is already reached.
    ASSERT_EQ(int(s.recorder.placed.size()), rows);
    EXPECT_EQ(s.recorder.placed.back().m_pRow->GetNummer(),
              s.list().m_pRows->FindZeile(s.recorder.placed.back().m_pRow->GetNummer())
                  ->GetNummer());
    EXPECT_EQ(a.m_nRowCount, 0);
    EXPECT_NE(a.m_nFlags & CAreaElement::AllRowsDone, 0u);
    // Nothing is left to stitch: a further visit hands nothing over.
    s.list().StitchVisitRows(rest, false, false, nullptr, s.recorder, s.ring);
    s.recorder.FlushZeilen(s.ring);
    EXPECT_EQ(int(s.recorder.placed.size()), rows);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, LeaveLastRow,
    ::testing::Values(LeaveCase{"UpLeaving", CAreaVisit::Upwards, true},
                      LeaveCase{"DownLeaving", CAreaVisit::Downwards, true},
                      LeaveCase{"UpWhole", CAreaVisit::Upwards, false},
                      LeaveCase{"DownWhole", CAreaVisit::Downwards, false}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return info.param.name; });

TEST(StitchRows, ParityZeroRunsFromTheLargerPositionAgainstTheRow) {
    Stitching s(outline_fixtures::RechteckFlaeche);
    ASSERT_TRUE(s.ok());
    CAreaElement& a = s.area();
    const int first = a.m_nFirstRow + 1;
    // Both row bounds are inclusive, so first to first + 3 makes four rows. Parity alternates from
    // row to row, so the range covers two rows in either direction.
    const int n = s.list().StitchRows(a, first, first + 3, false, false, true, s.recorder, s.ring,
                                      nullptr, false, false, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(n, 4);
    ASSERT_EQ(s.recorder.placed.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const CRasterZeile& r = s.recorder.placed[size_t(k)];
        // With reference row 10 and no flip, row 12 has parity 0 and runs from the larger position
        // to the smaller, while row 13 has parity 1 and runs with the row.
        const bool against = Parity(s.list(), first + k) == 0;
        EXPECT_EQ(r.m_dStartPos > r.m_dEndPos, against) << "row " << first + k;
        EXPECT_EQ(r.m_pRow->GetListe(), against ? CHashZeile::ListeRueckwaerts : 1);
        // Only the first record starts a new run.
        EXPECT_EQ((r.m_nFlags & CRasterZeile::FlagNoConnection) != 0, k == 0);
    }
}

// Asks for more rows than exist and checks that the walk ends at the first missing one, with the
// count, the row index and the curve position all describing the last row really stitched.
TEST(StitchRows, ReportsTheStartOfTheLatestRowAndStopsAtAMissingRow) {
    Stitching s(outline_fixtures::RechteckFlaeche);
    ASSERT_TRUE(s.ok());
    // The area that reaches the fill's last scan row.
    CAreaElement* top = nullptr;
    for (CAreaElement* candidate : Areas(s.list())) {
        if (top == nullptr || candidate->m_nLastRow > top->m_nLastRow) {
            top = candidate;
        }
    }
    CAreaElement& a = *top;
    CSplinePos pos;
    int32_t row = 99;
    const int from = a.m_nLastRow - 1;
    // Past the end of the row list there is no row at all.
    const int to = int(s.fill.rows.GetCount()) + 1;
    int expected = 0;
    CHashElement* l = nullptr;
    CHashElement* r = nullptr;
    // Counts the rows with crossings from the start row on, independently of StitchRows. Starting
    // at row 20 with crossings on 20 and 21 only, the count is 2 and the last row is 21.
    while (s.list().GetRowCrossings(a, from + expected, l, r)) {
        ++expected;
    }
    ASSERT_GE(expected, 2);
    // Makes sure the first missing row lies within the requested range; otherwise the walk could
    // end at its bound and the stop would go untested.
    ASSERT_LT(from + expected, to);
    const int n = s.list().StitchRows(a, from, to, false, true, true, s.recorder, s.ring, nullptr,
                                      false, false, nullptr, nullptr, &pos, &row);
    EXPECT_EQ(n, expected);
    EXPECT_EQ(row, from + expected - 1);
    ASSERT_FALSE(s.recorder.placed.empty());
    EXPECT_TRUE(pos.IsEqual(s.recorder.placed.back().m_StartCurvePos));
    // The second flag of this call is true, and the first record then stays connected; in the
    // parity test it is false and the first record starts a new run.
    EXPECT_EQ(s.recorder.placed.front().m_nFlags & CRasterZeile::FlagNoConnection, 0u);
}

TEST(StitchRows, AClampOutsideTheRowPieceChangesNothing) {
    Stitching s(outline_fixtures::RechteckFlaeche);
    ASSERT_TRUE(s.ok());
    CAreaElement& a = s.area();
    const int row = a.m_nFirstRow + 5;
    // Clears the recorder first, so the record at index 0 belongs to this call. The at() throws if
    // nothing was placed, where an index operator would read past the end.
    const auto stitchOnce = [&](const CFloatVect* clampStart, const CFloatVect* clampEnd) {
        s.recorder.placed.clear();
        s.list().StitchRows(a, row, row, false, false, true, s.recorder, s.ring, nullptr, false,
                            false, clampStart, clampEnd, nullptr, nullptr);
        return s.recorder.placed.at(0);
    };
    const CRasterZeile plain = stitchOnce(nullptr, nullptr);
    const CFloatVect along = Einheit(plain.m_Line.B - plain.m_Line.A);
    // Beyond either end of the piece, a little off the row.
    const CFloatVect before = plain.m_Line.A - along * 50.0 + CFloatVect(-along.y, along.x) * 3.0;
    const CFloatVect after = plain.m_Line.B + along * 50.0;
    const CRasterZeile outside = stitchOnce(&before, &after);
    // Compared exactly rather than within a tolerance: a clamp that has no effect has to leave the
    // positions as they were, not compute them again.
    EXPECT_EQ(outside.m_dStartPos, plain.m_dStartPos);
    EXPECT_EQ(outside.m_dEndPos, plain.m_dEndPos);
    EXPECT_TRUE(outside.m_StartCurvePos.IsEqual(plain.m_StartCurvePos));
    EXPECT_TRUE(outside.m_EndCurvePos.IsEqual(plain.m_EndCurvePos));
    // Inside the piece the clamps cut the row and leave the contour.
    const CFloatVect quarter = plain.m_Line.A + (plain.m_Line.B - plain.m_Line.A) * 0.25;
    const CFloatVect threeQuarters = plain.m_Line.A + (plain.m_Line.B - plain.m_Line.A) * 0.75;
    const CRasterZeile cut = stitchOnce(&quarter, &threeQuarters);
    const double length = std::fabs(plain.m_dEndPos - plain.m_dStartPos);
    // The clamps sit at 25% and 75% of the piece, so a piece 100 long keeps 50.
    EXPECT_NEAR(std::fabs(cut.m_dEndPos - cut.m_dStartPos), 0.5 * length, kOnRow);
    EXPECT_LT((cut.m_Line.A - quarter).GetLength(), kOnRow);
    // An end cut by a clamp no longer lies on a contour crossing, and segment -1 in its curve
    // position says so.
    EXPECT_EQ(cut.m_StartCurvePos.segment, -1);
    EXPECT_EQ(cut.m_EndCurvePos.segment, -1);
}

// ---- Visits that continue one another ----

TEST(StitchVisitRows, ADirectContinuationKeepsTheRunConnected) {
    // Used just to find a suitable pair of areas. The stitching itself runs on a fresh fill per
    // pass, because a visit changes its area's remaining rows and flags and the second pass would
    // otherwise find them used up.
    Stitching s(outline_fixtures::RechteckMitLoch);
    ASSERT_TRUE(s.ok());
    // An area whose neighbour beyond its last row, reached at a corner of
    // that row, starts on the next row.
    CAreaElement* a = nullptr;
    CAreaElement* b = nullptr;
    int corner = -1;
    for (CAreaElement* candidate : Areas(s.list())) {
        for (const int c : {2, 3}) {
            CAreaElement* next = candidate->GetEndNeighbour(c);
            // The check for a null a keeps the first pair found, so a, b and corner belong
            // together.
            if (a == nullptr && next != nullptr &&
                next->m_nInitialFirstRow == candidate->m_nInitialLastRow + 1) {
                a = candidate;
                b = next;
                corner = c;
            }
        }
    }
    ASSERT_NE(a, nullptr);
    for (const bool noLink : {false, true}) {
        Stitching t(outline_fixtures::RechteckMitLoch);
        // Carries the pair over to the new fill by using the id as a position in the area list.
        // This relies on ids matching list positions and on the same form giving the same areas
        // again.
        CAreaElement* ta = Areas(t.list())[size_t(a->m_nId)];
        CAreaElement* tb = Areas(t.list())[size_t(b->m_nId)];
        CAreaVisit first(ta, CAreaVisit::Upwards, false, corner);
        // The xor maps a corner to the one facing it in the neighbour: 2 becomes 1 and 3 becomes
        // 0.
        CAreaVisit second(tb, CAreaVisit::Upwards, false, corner ^ 3);
        EXPECT_TRUE(CAreaList::IsDirectContinuation(&first, second));
        // Without a previous visit, or with the two visits swapped, there is no continuation.
        EXPECT_FALSE(CAreaList::IsDirectContinuation(nullptr, second));
        EXPECT_FALSE(CAreaList::IsDirectContinuation(&second, first));
        t.list().StitchVisitRows(first, false, false, nullptr, t.recorder, t.ring);
        // Counts the first visit's records wherever they are at this moment. With 18 placed and 2
        // in the ring it is 20, so after the flush index 20 is the second visit's first record and
        // 19 the first visit's last.
        const size_t before = t.ring.GetCount() + t.recorder.placed.size();
        t.list().StitchVisitRows(second, noLink, false, &first, t.recorder, t.ring);
        t.recorder.FlushZeilen(t.ring);
        ASSERT_GT(t.recorder.placed.size(), before);
        const CRasterZeile& joined = t.recorder.placed[before];
        EXPECT_EQ((joined.m_nFlags & CRasterZeile::FlagNoConnection) != 0, noLink);
        // Without the join the first visit's run was closed before the second.
        EXPECT_EQ((t.recorder.placed[before - 1].m_nFlags & CRasterZeile::FlagRunEnd) != 0,
                  noLink);
    }
}

TEST(NextRowAcrossVisits, FollowsTheRowsIntoTheContinuingVisit) {
    Stitching s(outline_fixtures::RechteckFlaeche);
    ASSERT_TRUE(s.ok());
    CAreaElement& a = s.area();
    auto* visit = new CAreaVisit(&a, CAreaVisit::Upwards, false, 0);
    // Added to the list's visits because the walk looks for a continuing visit there; as the sole
    // entry it has no neighbour on either side.
    s.list().m_Visits.AddTail(visit);
    CAreaVisit* out = nullptr;
    int row = -1;
    CHashElement* left = nullptr;
    CHashElement* right = nullptr;
    ASSERT_TRUE(s.list().NextRowAcrossVisits(*visit, a.m_nFirstRow, out, row, left, right));
    EXPECT_EQ(out, visit);
    EXPECT_EQ(row, a.m_nFirstRow + 1);
    ASSERT_TRUE(s.list().PrevRowAcrossVisits(*visit, a.m_nLastRow, out, row, left, right));
    EXPECT_EQ(row, a.m_nLastRow - 1);
    // Past the visit's ends there is no visit to go on in.
    row = -7;
    EXPECT_FALSE(s.list().NextRowAcrossVisits(*visit, a.m_nLastRow, out, row, left, right));
    EXPECT_FALSE(s.list().PrevRowAcrossVisits(*visit, a.m_nFirstRow, out, row, left, right));
    EXPECT_EQ(row, -7);
}

// ---- Travels along a row ----

TEST(GetRowApproachPoints, KeepsAClampedFootClearOfItsPoint) {
    Stitching s(outline_fixtures::RechteckFlaeche);
    ASSERT_TRUE(s.ok());
    CAreaElement& a = s.area();
    // A row from the middle of the area, away from its first and last rows.
    const int row = (a.m_nFirstRow + a.m_nLastRow) / 2;
    const MiddleRow m(s.list(), a, row);
    ASSERT_NE(m.left, nullptr);
    CHashElement* left = m.left;
    const CFloatVect along = m.along;
    const CFloatVect normal(-along.y, along.x);
    const double length = m.length;
    // Leaves room for the shift: the two points are 60% of the length apart, which is over 60
    // units here, while the foot moves by about 5.
    ASSERT_GT(length, 100.0);
    const CFloatVect a0 = left->m_Punkt + along * (0.2 * length) + normal * 2.0;
    const CFloatVect b0 = left->m_Punkt + along * (0.8 * length);
    constexpr double kMin = 5.0;
    CFloatVect pa;
    CFloatVect pb;
    ASSERT_TRUE(s.list().GetRowApproachPoints(a0, b0, true, false, a, row, kMin, false, pa, pb));
    // The foot of a0 is 2 away, less than the minimum of 5, so it is pushed along the row until it
    // is 5.5 away. With the 2 units of side offset that takes a shift of about 5.12, the root of
    // 30.25 - 4.
    EXPECT_NEAR((a0 - pa).GetLength(), kMin + 0.5, kOnRow);
    // Moved towards the other point, along the row.
    EXPECT_GT((pa - left->m_Punkt).Dot(along), 0.2 * length);
    // Since along has length 1, the cross product is the distance from the row's line.
    EXPECT_NEAR((pa - left->m_Punkt).Cross(along), 0.0, kOnRow);
    // Clamping is requested for the first point alone, and b0 already lies on the row, so its foot
    // is the point itself.
    EXPECT_LT((pb - b0).GetLength(), kOnRow);
    // Unclamped, the feet themselves.
    ASSERT_TRUE(s.list().GetRowApproachPoints(a0, b0, false, false, a, row, kMin, false, pa, pb));
    EXPECT_NEAR((a0 - pa).GetLength(), 2.0, kOnRow);
    // A row outside the area's rows has none.
    EXPECT_FALSE(s.list().GetRowApproachPoints(a0, b0, true, false, a, a.m_nInitialLastRow + 1,
                                               kMin, false, pa, pb));
}

TEST(TravelTo, RunsAlongTheRowAndRestoresTheEdgeKind) {
    Stitching s(outline_fixtures::RechteckFlaeche);
    ASSERT_TRUE(s.ok());
    CAreaElement& a = s.area();
    const int row = (a.m_nFirstRow + a.m_nLastRow) / 2;
    const MiddleRow m(s.list(), a, row);
    ASSERT_NE(m.left, nullptr);
    CHashElement* left = m.left;
    const CFloatVect along = m.along;
    const CFloatVect normal(-along.y, along.x);
    const double length = m.length;
    // The start lies 8 units off the row, so the travel first has to come onto the row before it
    // can follow it to the target.
    const CFloatVect start = left->m_Punkt + along * (0.1 * length) + normal * 8.0;
    const CFloatVect target = left->m_Punkt + along * (0.9 * length);
    for (const bool intoOutput : {false, true}) {
        s.recorder.ClearStiche();
        // Gives the travel its starting point; the edge kind set next is a known value that must
        // be back in place afterwards.
        s.recorder.AddStich(start, 0, true);
        s.recorder.SetRandArt(1);
        const int before = s.recorder.GetStichAnzahl();
        CSFloatVectArray output;
        EXPECT_TRUE(s.list().TravelTo(target, a, row, false, s.recorder,
                                      intoOutput ? &output : nullptr));
        EXPECT_EQ(int(s.recorder.GetRandArt()), 1);
        std::vector<CFloatVect> travel;
        if (intoOutput) {
            // With an output array the travel goes there and the recorder's own stitches stay
            // untouched; without one it is appended behind the start stitch.
            EXPECT_EQ(s.recorder.GetStichAnzahl(), before);
            for (int i = 0; i < output.GetSize(); ++i) {
                travel.push_back(output.GetAt(i));
            }
        } else {
            for (int i = before; i < s.recorder.GetStichAnzahl(); ++i) {
                travel.push_back(s.recorder.GetStich(i));
            }
        }
        ASSERT_GE(travel.size(), 2u) << (intoOutput ? "output" : "working stitches");
        for (const CFloatVect& p : travel) {
            EXPECT_NEAR((p - left->m_Punkt).Cross(along), 0.0, kOnRow);
        }
        EXPECT_LT((travel.back() - target).GetLength(), kOnRow);
        // Forward along the row, never back.
        for (size_t i = 1; i < travel.size(); ++i) {
            // Strictly greater than zero, so a repeated point fails as well as a step backwards.
            EXPECT_GT((travel[i] - travel[i - 1]).Dot(along), 0.0) << i;
        }
    }
}

TEST(RunChain, NothingWithoutOverlapRowsOrAChain) {
    Stitching s(outline_fixtures::RechteckFlaeche);
    ASSERT_TRUE(s.ok());
    CAreaElement& a = s.area();
    CAreaVisit visit(&a, CAreaVisit::Upwards, false, 0);
    // The two calls each lack one condition: here there are overlap rows but the chain is empty,
    // below there is a chain of a known kind but the overlap is 0.
    s.recorder.m_OverlapAbs = 4;
    EXPECT_FALSE(s.list().RunChain(visit, s.recorder, s.ring));
    visit.m_nChainKind = CAreaVisit::SameCorner;
    s.recorder.m_OverlapAbs = 0;
    visit.m_Chain.AddTail(&a);
    EXPECT_FALSE(s.list().RunChain(visit, s.recorder, s.ring));
    EXPECT_TRUE(s.recorder.placed.empty());
}

// ---- Whole fills ----

namespace {

struct FillCase {
    const char* name;
    Form form;
    bool underlay;
};

struct StitchedFill {
    std::vector<CFloatVect> stitches;
    std::vector<CRasterZeile> placed;
};

class StitchInvariants : public ::testing::TestWithParam<FillCase> {};

}  // namespace

// Stitches a whole fill and checks it against a prediction. The visits name the area rows they
// will stitch, the placed records are traced back to the same kind of key, and both counts must
// agree. The fill is then built a second time to show that the stitches come out identical.
TEST_P(StitchInvariants, EveryVisitedRowOnceAlternatingAndInside) {
    const FillCase& c = GetParam();
    std::vector<StitchedFill> runs;
    for (int run = 0; run < 2; ++run) {
        Stitching s(c.form, c.underlay);
        ASSERT_TRUE(s.ok());
        CAreaList& list = s.list();
        list.BuildVisits(s.fill.parameter, s.fill.first, false);
        ASSERT_GT(list.m_Visits.GetCount(), 0);

        // The pieces of the visited areas' rows, before the stitching
        // shrinks them, and the rows the visits name.
        std::map<const CHashZeile*, int> rowIndex;
        int index = 0;
        for (POSITION pos = s.fill.rows.GetHeadPosition(); pos != nullptr; ++index) {
            // Records refer to their row by pointer while visits use indices, so this map
            // translates between the two.
            rowIndex[s.fill.rows.GetNext(pos)] = index;
        }
        struct Piece {
            double lo;
            double hi;
        };
        std::map<std::pair<const CAreaElement*, int>, Piece> pieces;
        std::map<std::pair<const CAreaElement*, int>, int> named;
        for (const CAreaVisit* v : Visits(list)) {
            // Placeholders and visits with a negative last row name no rows and are left out of
            // the prediction.
            if (v->m_bPlaceholder != 0 || v->LastRow() < 0) {
                continue;
            }
            const CAreaElement* a = v->m_pArea;
            for (int row = a->m_nInitialFirstRow; row <= a->m_nInitialLastRow; ++row) {
                CHashElement* l = nullptr;
                CHashElement* r = nullptr;
                ASSERT_TRUE(list.GetRowCrossings(*a, row, l, r));
                // Ordered explicitly, so that the span test below works whichever crossing has the
                // larger position.
                pieces[{a, row}] = {std::min(l->m_fAbstand, r->m_fAbstand),
                                    std::max(l->m_fAbstand, r->m_fAbstand)};
            }
            const int step = v->FirstRow() <= v->LastRow() ? 1 : -1;
            // Walks both ends inclusively in either direction: a visit from 7 to 5 names 7, 6 and
            // 5, and one whose first and last row are equal names that row once. The test for the
            // end sits inside the loop because the step's sign varies.
            for (int row = v->FirstRow();; row += step) {
                ++named[{a, row}];
                if (row == v->LastRow()) {
                    break;
                }
            }
        }

        StitchAllVisits(list, s.recorder);

        std::map<std::pair<const CAreaElement*, int>, int> handed;
        const CAreaElement* previousArea = nullptr;
        // Far enough below 0 that no real row counts as its neighbour, so the first record is not
        // checked for alternation.
        int previousRow = -10;
        int previousDirection = 0;
        for (const CRasterZeile& r : s.recorder.placed) {
            const int row = rowIndex.at(r.m_pRow);
            // The middle decides which area a record belongs to, since one row can cross several
            // areas, for instance on both sides of a hole. A record from 40 to 10 has its middle
            // at 25 and matches a piece from 10 to 40, whichever way it runs.
            const double mid = 0.5 * (r.m_dStartPos + r.m_dEndPos);
            const CAreaElement* owner = nullptr;
            for (const auto& [key, piece] : pieces) {
                if (key.second == row && mid > piece.lo && mid < piece.hi) {
                    // The search goes on after a match, so that overlapping pieces are noticed.
                    EXPECT_EQ(owner, nullptr) << "row " << row << " in two areas";
                    owner = key.first;
                }
            }
            ASSERT_NE(owner, nullptr) << "row " << row << " outside the visited areas";
            ++handed[{owner, row}];
            const int direction = RecordDirection(r);
            // Directions are compared between adjacent rows of the same area; after a jump to
            // another area or a distant row either direction is accepted.
            if (owner == previousArea && std::abs(row - previousRow) == 1) {
                EXPECT_NE(direction, previousDirection) << "area " << owner->m_nId << " row "
                                                        << row;
            }
            previousArea = owner;
            previousRow = row;
            previousDirection = direction;
        }
        // Comparing the maps as a whole catches a skipped row, an extra row and a row stitched
        // twice.
        EXPECT_EQ(handed, named);

        // No stitch outside the outer contour or inside a hole.
        StitchedFill out;
        for (int i = 0; i < s.recorder.GetStichAnzahl(); ++i) {
            const CFloatVect p = s.recorder.GetStich(i);
            out.stitches.push_back(p);
            // The distance is positive inside, so a stitch may lie up to kAreaSlack outside the
            // outer contour; for holes the sign turns round and it may lie that far inside.
            EXPECT_GE(InsideDistance(s.record.m_AussenKontur, p), -kAreaSlack)
                << "stitch " << i << " at " << p.x << ", " << p.y;
            for (POSITION pos = s.record.m_Loecher.GetHeadPosition(); pos != nullptr;) {
                const CSFloatVectArray& hole = *s.record.m_Loecher.GetNext(pos);
                EXPECT_LE(InsideDistance(hole, p), kAreaSlack)
                    << "stitch " << i << " at " << p.x << ", " << p.y;
            }
        }
        EXPECT_GT(out.stitches.size(), s.recorder.placed.size());
        out.placed = s.recorder.placed;
        runs.push_back(std::move(out));
    }
    // Asserted rather than expected, because the loop below uses the first run's size to index the
    // second.
    ASSERT_EQ(runs[0].stitches.size(), runs[1].stitches.size());
    for (size_t i = 0; i < runs[0].stitches.size(); ++i) {
        // Exact equality without a tolerance: the same input has to give the same stitches.
        EXPECT_EQ(runs[0].stitches[i].x, runs[1].stitches[i].x) << i;
        EXPECT_EQ(runs[0].stitches[i].y, runs[1].stitches[i].y) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formen, StitchInvariants,
    ::testing::Values(FillCase{"Rechteck", outline_fixtures::RechteckFlaeche, false},
                      FillCase{"RechteckUnterleger", outline_fixtures::RechteckFlaeche, true},
                      FillCase{"RechteckMitLoch", outline_fixtures::RechteckMitLoch, false},
                      FillCase{"RechteckMitLochUnterleger", outline_fixtures::RechteckMitLoch,
                               true},
                      FillCase{"UForm", outline_fixtures::UForm, false},
                      FillCase{"UFormUnterleger", outline_fixtures::UForm, true},
                      FillCase{"Platte150x100", outline_fixtures::Platte150x100, false},
                      FillCase{"Platte150x100Unterleger", outline_fixtures::Platte150x100, true}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });
