/*
 * Checks how overlap runs are planned over a fill's areas. The PlanOverlapRuns tests work on real
 * outlines: visits are built first, then runs are planned on top of them and the chains hanging
 * from the visits are inspected. The AssignChainRowsFrom tests build a few areas by hand and pass
 * in an empty chain, so the row counts can be worked out on paper. Results are read from two
 * places, the chain list and the row count and barrier mark kept in the areas themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "../areas/AreaFixtures.h"
#include "WalkFixture.h"

using namespace area_fixtures;
using namespace walk_fixtures;

namespace {

// Adds up the rows the chain's areas give to the run; an empty chain yields 0. GetNext returns the
// current area and moves pos on, so the loop header has no step of its own.
int ChainRows(const CAreaVisit& visit) {
    int rows = 0;
    for (POSITION pos = visit.m_Chain.GetHeadPosition(); pos != nullptr;) {
        rows += visit.m_Chain.GetNext(pos)->m_nChainRows;
    }
    return rows;
}

}  // namespace

TEST(PlanOverlapRuns, NoOverlapRowsPlanNothing) {
    Outlinestruct record;
    outline_fixtures::Platte300x300(record);
    WalkFill fill(record, false);
    ASSERT_TRUE(fill.prepared);
    CAreaList& list = fill.areas();
    list.BuildVisits(fill.parameter, fill.first, false);
    // Taken after BuildVisits and before the planning, so a visit added for a run would show up as
    // a difference.
    const INT_PTR count = list.m_Visits.GetCount();
    list.PlanOverlapRuns(0, 40.0);
    EXPECT_EQ(list.m_Visits.GetCount(), count);
    for (const CAreaVisit* v : Visits(list)) {
        EXPECT_FALSE(v->HasChain());
        EXPECT_EQ(v->m_bBridge, 0);
        EXPECT_TRUE(v->m_Chain.IsEmpty());
    }
    for (const CAreaElement* a : Areas(list)) {
        EXPECT_EQ(a->m_bChainBarrier, 0);
    }
}

// Whatever the shape, a planned run hands out an even number of rows, within
// the overlap, to areas it marks, and never runs through an area twice.
TEST(PlanOverlapRuns, RunsAreEvenAndMarked) {
    // Counted over all three forms together, so a single form without any run does not fail the
    // test.
    int runs = 0;
    for (const auto form : {outline_fixtures::RechteckMitLoch, outline_fixtures::Platte150x100,
                            outline_fixtures::Platte300x300}) {
        Outlinestruct record;
        form(record);
        WalkFill fill(record, false);
        ASSERT_TRUE(fill.prepared);
        CAreaList& list = fill.areas();
        list.BuildVisits(fill.parameter, fill.first, false);
        constexpr int kOverlap = 5;
        list.PlanOverlapRuns(kOverlap, double(fill.parameter.m_RunMax));
        for (const CAreaVisit* v : Visits(list)) {
            runs += v->HasChain() ? 1 : 0;
            if (!v->HasChain()) {
                EXPECT_TRUE(v->m_Chain.IsEmpty());
                continue;
            }
            const int rows = ChainRows(*v);
            EXPECT_EQ(rows % 2, 0);
            EXPECT_LE(rows, kOverlap);
            for (POSITION pos = v->m_Chain.GetHeadPosition(); pos != nullptr;) {
                const CAreaElement* a = v->m_Chain.GetNext(pos);
                EXPECT_EQ(a->m_bChainBarrier, 1);
                EXPECT_GT(a->m_nChainRows, 0);
                EXPECT_TRUE(pos == nullptr || v->m_Chain.Find(a, pos) == nullptr);
            }
            if (v->IsPartnerChain()) {
                EXPECT_NE(v->m_pPartner, nullptr);
            }
        }
    }
    // The plates with holes have seams to cover.
    EXPECT_GT(runs, 0);
}

namespace {

// One hand-computed cut: the first area offers firstRows rows, the run asks for overlap rows, and
// the smaller of the two is rounded down to an even number.
struct OddCase {
    const char* name;
    int firstRows;
    int overlap;
    int chainRows;  // left in the first area
    int chainLength;
};

class OddOverlap : public ::testing::TestWithParam<OddCase> {};

}  // namespace

TEST_P(OddOverlap, IsCutByOneRow) {
    const OddCase& c = GetParam();
    CAreaList list;
    CAreaElement* reference = AddArea(list, {0, 0, 9, {0, 0, 0, 0}, {30, 1, 10, 21}});
    CAreaElement* first =
        AddArea(list, {1, 10, 10 + c.firstRows - 1, {0, 0, 0, 0}, {20, 11, 12, 19}});
    CTypedObList<CAreaElement> chain;
    list.AssignChainRowsFrom(*first, CAreaVisit::Upwards, *reference, false, c.overlap, chain);
    EXPECT_EQ(first->m_nChainRows, c.chainRows);
    EXPECT_EQ(chain.GetCount(), c.chainLength);
    // Holds in the one-row case too: the area ends with 0 rows and outside the chain, yet keeps
    // its barrier mark.
    EXPECT_EQ(first->m_bChainBarrier, 1);
    chain.RemoveAll();
}

// Worked through: 8 rows with overlap 3 take 3 and drop to 2; 3 rows with overlap 6 take 3 and
// drop to 2; 1 row with overlap 1 drops to 0, which leaves the chain empty.
INSTANTIATE_TEST_SUITE_P(Cases, OddOverlap,
                         ::testing::Values(OddCase{"EvenStays", 8, 4, 4, 1},
                                           OddCase{"OddLosesOne", 8, 3, 2, 1},
                                           OddCase{"ShortAreaTakesWhatItHas", 3, 6, 2, 1},
                                           OddCase{"OneRowLeavesTheChain", 1, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AssignChainRowsFrom, GoesOnIntoAreasStitchedTheOtherWayLater) {
    CAreaList list;
    CAreaElement* reference = AddArea(list, {0, 0, 9, {0, 0, 0, 0}, {30, 1, 10, 21}});
    CAreaElement* first = AddArea(list, {1, 10, 11, {0, 0, 0, 0}, {20, 11, 12, 19}});
    CAreaElement* beyond = AddArea(list, {2, 12, 20, {0, 0, 0, 0}, {18, 13, 21, 10}});
    Link(*first, 2, *beyond, 1);
    Link(*first, 3, *beyond, 0);
    // The order of the two visits matters: the area beyond comes after the reference and runs the
    // other way, which is the condition for the run to go on into it.
    list.m_Visits.AddTail(new CAreaVisit(reference, CAreaVisit::Upwards, false, 2));
    list.m_Visits.AddTail(new CAreaVisit(beyond, CAreaVisit::Downwards, false, 0));
    CTypedObList<CAreaElement> chain;
    // 2 rows in the first area, 3 beyond: 5 is odd, the last area gives one.
    list.AssignChainRowsFrom(*first, CAreaVisit::Upwards, *reference, false, 5, chain);
    ASSERT_EQ(chain.GetCount(), 2);
    EXPECT_EQ(first->m_nChainRows, 2);
    EXPECT_EQ(beyond->m_nChainRows, 2);
    chain.RemoveAll();
    // Stitched the same way, the area beyond is not run into.
    list.m_Visits.GetTail();
    static_cast<CAreaVisit*>(list.m_Visits.GetTail())->m_nDirection = CAreaVisit::Upwards;
    // The first call marked both areas. Clearing the marks leaves the changed visit direction as
    // the reason why the second run ends in the first area, whose 2 rows are already even.
    first->m_bChainBarrier = 0;
    beyond->m_bChainBarrier = 0;
    list.AssignChainRowsFrom(*first, CAreaVisit::Upwards, *reference, false, 5, chain);
    EXPECT_EQ(chain.GetCount(), 1);
    chain.RemoveAll();
}
