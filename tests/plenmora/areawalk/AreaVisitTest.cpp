/*
 * Checks which rows a visit covers, how it shrinks and restores its area, and how the lookups read
 * the order of visits. A CAreaVisit refers to an area owned by the list and combines it with a
 * direction and a choice to leave one row over. ShrinkArea changes the shared area itself, so
 * later visits see the reduced rows until the visit that saved the state calls RestoreArea. The
 * lookup tests put visits into m_Visits, where position in the list stands for order in time.
 */
#include <gtest/gtest.h>

#include <string>

#include "../areas/AreaFixtures.h"
#include "plenmora/areawalk/AreaVisit.h"

using namespace area_fixtures;

namespace {

struct RowCase {
    const char* name;
    int32_t direction;
    bool leave;
    bool single;
    bool placeholder;
    int firstRow;  // of an area with rows 10 to 14
    int lastRow;
    int count;
};

class VisitRows : public ::testing::TestWithParam<RowCase> {};

}  // namespace

TEST_P(VisitRows, FollowDirectionAndLeftOverRow) {
    const RowCase& c = GetParam();
    CAreaList list;
    CAreaElement* area = AddArea(list, {0, 10, 14, {0, 0, 0, 0}, {20, 1, 5, 16}});
    CAreaVisit visit(area, c.direction, c.leave, 0);
    // These marks are set after construction, so FirstRow, LastRow and RowCount must work from the
    // current fields.
    visit.m_bSingleRow = c.single ? 1 : 0;
    visit.m_bPlaceholder = c.placeholder ? 1 : 0;
    EXPECT_EQ(visit.FirstRow(), c.firstRow);
    EXPECT_EQ(visit.LastRow(), c.lastRow);
    EXPECT_EQ(visit.RowCount(), c.count);
}

// The row left over is the far one in the direction of travel: 14 upwards, 10 downwards. A
// single-row visit covers just that far row, and a placeholder covers none, with -1 for both ends.
// The generator returns plain names because GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisitRows,
    ::testing::Values(RowCase{"Upwards", CAreaVisit::Upwards, false, false, false, 10, 14, 5},
                      RowCase{"Downwards", CAreaVisit::Downwards, false, false, false, 14, 10, 5},
                      RowCase{"UpwardsLeaving", CAreaVisit::Upwards, true, false, false, 10, 13, 4},
                      RowCase{"DownwardsLeaving", CAreaVisit::Downwards, true, false, false, 14,
                              11, 4},
                      RowCase{"SingleUpwards", CAreaVisit::Upwards, false, true, false, 14, 14, 1},
                      RowCase{"SingleDownwards", CAreaVisit::Downwards, false, true, false, 10, 10,
                              1},
                      RowCase{"Placeholder", CAreaVisit::Upwards, false, false, true, -1, -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AreaVisit, LeavingTheOnlyRowOfAnAreaLeavesNothing) {
    CAreaList list;
    CAreaElement* area = AddArea(list, {0, 7, 7, {0, 0, 0, 0}, {3, 4, 4, 3}});
    CAreaVisit visit(area, CAreaVisit::Upwards, true, 2);
    EXPECT_EQ(visit.FirstRow(), 7);
    // FirstRow still gives 7 although nothing is covered, so emptiness has to be read from LastRow
    // or RowCount.
    EXPECT_EQ(visit.LastRow(), -1);
    EXPECT_EQ(visit.RowCount(), 0);
}

TEST(AreaVisit, ShrinkKeepsTheFarRowAndRestoreBringsTheAreaBack) {
    for (const int32_t direction : {CAreaVisit::Upwards, CAreaVisit::Downwards}) {
        CAreaList list;
        CAreaElement* area = AddArea(list, {0, 10, 14, {0, 0, 0, 0}, {20, 1, 5, 16}});
        // Set so that the flag check at the end shows that restoring also clears it.
        area->m_nFlags |= CAreaElement::Entered;
        CAreaVisit visit(area, direction, true, 0);
        visit.ShrinkArea();
        EXPECT_EQ(area->m_nRowCount, 1);
        const int kept = direction == CAreaVisit::Upwards ? 14 : 10;
        EXPECT_EQ(area->m_nFirstRow, kept);
        EXPECT_EQ(area->m_nLastRow, kept);
        // The row left carries the ordinals of its own crossings.
        EXPECT_EQ(area->m_nOrdinal[0], direction == CAreaVisit::Upwards ? 16 : 20);
        EXPECT_EQ(area->m_nOrdinal[1], direction == CAreaVisit::Upwards ? 5 : 1);
        EXPECT_EQ(area->m_nOrdinal[0], area->m_nOrdinal[3]);
        EXPECT_EQ(area->m_nOrdinal[1], area->m_nOrdinal[2]);

        // A second visit of the shrunk area saves nothing: the first restores.
        CAreaVisit again(area, direction, false, 0);
        // This visit leaves no row, so the area is emptied. The state from before the first shrink
        // is already saved, and saving again would replace rows 10 to 14 with the single row.
        again.ShrinkArea();
        EXPECT_EQ(area->m_nRowCount, 0);
        EXPECT_EQ(again.m_bSaved, 0);
        // Without a saved state this changes nothing, so the full area comes back only through the
        // first visit.
        again.RestoreArea();
        EXPECT_EQ(area->m_nFirstRow, kept);

        visit.RestoreArea();
        EXPECT_EQ(area->m_nFirstRow, 10);
        EXPECT_EQ(area->m_nLastRow, 14);
        EXPECT_EQ(area->m_nRowCount, 5);
        EXPECT_EQ(area->m_nFlags & (CAreaElement::Entered | CAreaElement::StateSaved), 0u);
        EXPECT_EQ(area->m_nOrdinal[0], 20);
        EXPECT_EQ(area->m_nOrdinal[1], 1);
        EXPECT_EQ(area->m_nOrdinal[2], 5);
        EXPECT_EQ(area->m_nOrdinal[3], 16);
    }
}

TEST(AreaVisit, DeletingTheVisitKeepsTheAreasOfItsChain) {
    CAreaList list;
    CAreaElement* area = AddArea(list, {0, 0, 3, {0, 0, 0, 0}, {8, 1, 4, 5}});
    auto visit = new CAreaVisit(area, CAreaVisit::Upwards, false, 2);
    // The area is now held by the list, the visit and the visit's chain, but only the list may
    // free it.
    visit->m_Chain.AddTail(area);
    list.m_Visits.AddTail(visit);
    // The list's destructor deletes the visit through its CObject pointer;
    // the sanitizers tell when that frees the area or leaks the chain.
}

TEST(VisitLookups, OrderAndDirectionOfFirstVisits) {
    CAreaList list;
    CAreaElement* p = AddArea(list, {0, 0, 3, {0, 0, 0, 0}, {8, 1, 4, 5}});
    CAreaElement* q = AddArea(list, {1, 4, 7, {0, 0, 0, 0}, {8, 1, 4, 5}});
    CAreaElement* r = AddArea(list, {2, 8, 9, {0, 0, 0, 0}, {8, 1, 4, 5}});
    // p up, q down, p again (its left-over row), r without visit.
    auto* p1 = new CAreaVisit(p, CAreaVisit::Upwards, true, 3);
    auto* q1 = new CAreaVisit(q, CAreaVisit::Downwards, false, 0);
    auto* p2 = new CAreaVisit(p, CAreaVisit::Upwards, false, 2);
    for (CAreaVisit* v : {p1, q1, p2}) {
        list.m_Visits.AddTail(v);
    }
    EXPECT_EQ(FindVisitOfArea(list.m_Visits, p), p1);
    EXPECT_EQ(FindVisitOfArea(list.m_Visits, r), nullptr);

    CAreaVisit* visitP = nullptr;
    CAreaVisit* visitQ = nullptr;
    EXPECT_TRUE(FindVisitPair(p, q, list.m_Visits, visitP, visitQ));
    EXPECT_EQ(visitP, p1);
    EXPECT_EQ(visitQ, q1);
    // The results follow the argument order, so visitQ now holds p's visit. It is p1, the first
    // one: judged by p2, which comes after q1, the answer would have been true.
    EXPECT_FALSE(FindVisitPair(q, p, list.m_Visits, visitP, visitQ));
    EXPECT_EQ(visitQ, p1);
    // An area without a visit makes the pair false and sets its result to null, replacing the
    // pointer from the call before.
    EXPECT_FALSE(FindVisitPair(p, r, list.m_Visits, visitP, visitQ));
    EXPECT_EQ(visitQ, nullptr);

    EXPECT_TRUE(IsVisitedBefore(p, q, list.m_Visits));
    EXPECT_FALSE(IsVisitedBefore(q, p, list.m_Visits));
    EXPECT_FALSE(IsVisitedBefore(p, r, list.m_Visits));

    // True needs all of this: q is visited after p, runs the other way, and carries no chain
    // barrier. The lines below take away one condition at a time.
    EXPECT_TRUE(IsOppositeLater(p, q, list.m_Visits));
    q->m_bChainBarrier = 1;
    EXPECT_FALSE(IsOppositeLater(p, q, list.m_Visits));
    // The barrier is lifted again so that the last check fails on the equal directions alone.
    q->m_bChainBarrier = 0;
    q1->m_nDirection = CAreaVisit::Upwards;
    EXPECT_FALSE(IsOppositeLater(p, q, list.m_Visits));
}
