// The overlap runs of walked fills: after each visit its planned run goes
// on into the areas beyond, row by row, and stays inside the fill.

#include <gtest/gtest.h>

#include <vector>

#include "StitchFixture.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/areawalk/AreaVisit.h"
#include "plenmora/scanrows/HashZeile.h"

using namespace walk_fixtures;

namespace {

using Form = void (*)(Outlinestruct&);

// The same number goes to PlanOverlapRuns and to the recorder's m_OverlapAbs, so planning and
// stitching work with one overlap.
constexpr int kOverlapRows = 4;
// Stitches may leave the area by this much at the row turns.
constexpr double kAreaSlack = 1.0;

struct ChainCase {
    const char* name;
    Form form;
};

class RunChainInvariants : public ::testing::TestWithParam<ChainCase> {};

// Whether one of records lies on a row of area (its initial rows) inside
// area's piece of that row.
bool OnAreaRow(const CAreaList& list, const CAreaElement& area, const CRasterZeile& r) {
    // A record without a row gets -1, which lies before the first row of an area counted from 0,
    // so it is not matched.
    const int row = r.m_pRow != nullptr ? r.m_pRow->GetNummer() : -1;
    if (row < area.m_nInitialFirstRow || row > area.m_nInitialLastRow) {
        return false;
    }
    CHashElement* left = nullptr;
    CHashElement* right = nullptr;
    // left and right are read only after this succeeds; an area without crossings in the row
    // cannot hold the record.
    if (!list.GetRowCrossings(area, row, left, right)) {
        return false;
    }
    // The middle decides, so ends that lie on or slightly past a crossing do not matter: a record
    // from 10 to 30 has its middle at 20 and counts between crossings at 10 and 25. Min and max
    // make the order of the two crossings irrelevant.
    const double mid = 0.5 * (r.m_dStartPos + r.m_dEndPos);
    return mid > std::min(left->m_fAbstand, right->m_fAbstand) &&
           mid < std::max(left->m_fAbstand, right->m_fAbstand);
}

}  // namespace

TEST_P(RunChainInvariants, EveryPlannedRunStitchesItsChainRowsInside) {
    std::vector<std::vector<CFloatVect>> runs;
    int chains = 0;
    // Each pass builds record, fill and recorder anew, so the comparison at the end shows whether
    // the same outline gives the same stitches again.
    for (int run = 0; run < 2; ++run) {
        Outlinestruct record;
        GetParam().form(record);
        WalkFill fill(record, false);
        RecordingParameter recorder(record);
        ASSERT_TRUE(fill.prepared && recorder.ready && fill.first != nullptr);
        ASSERT_TRUE(fill.BereiteBlockVor());
        CAreaList& list = fill.areas();
        list.BuildVisits(fill.parameter, fill.first, false);
        list.PlanOverlapRuns(kOverlapRows, double(recorder.m_RunMax));
        recorder.m_OverlapAbs = kOverlapRows;

        // One ring serves all visits of a pass, so rows can still be waiting in it when a visit
        // ends; it is flushed before the stitches are read.
        CRasterZeilenRing ring(kRingSlots);
        const CAreaVisit* previous = nullptr;
        chains = 0;
        for (CAreaVisit* visit : Visits(list)) {
            list.StitchVisitRows(*visit, false, false, previous, recorder, ring);
            previous = visit;
            if (!visit->HasChain() || visit->m_Chain.IsEmpty()) {
                EXPECT_FALSE(list.RunChain(*visit, recorder, ring));
                continue;
            }
            // The chain rows each area is to get, read before the run.
            std::vector<std::pair<const CAreaElement*, int>> expected;
            for (POSITION pos = visit->m_Chain.GetHeadPosition(); pos != nullptr;) {
                const CAreaElement* a = visit->m_Chain.GetNext(pos);
                expected.emplace_back(a, a->m_nChainRows);
            }
            // Records from here on belong to this run, which keeps the visit's own rows out of the
            // count.
            const size_t before = recorder.placed.size();
            ASSERT_TRUE(list.RunChain(*visit, recorder, ring));
            ++chains;
            for (const auto& [area, rows] : expected) {
                int found = 0;
                for (size_t i = before; i < recorder.placed.size(); ++i) {
                    found += OnAreaRow(list, *area, recorder.placed[i]) ? 1 : 0;
                }
                // Records are counted, not distinct rows, so the planned number is a lower bound.
                EXPECT_GE(found, rows) << "area " << area->m_nId;
            }
        }
        recorder.FlushZeilen(ring);

        std::vector<CFloatVect> stitches;
        for (int i = 0; i < recorder.GetStichAnzahl(); ++i) {
            const CFloatVect p = recorder.GetStich(i);
            stitches.push_back(p);
            // The distance is positive inside a contour: 0.4 outside the outline gives -0.4 and
            // passes, 1.5 outside fails. For holes the sign turns round, so up to 1.0 into a hole
            // passes.
            EXPECT_GE(InsideDistance(record.m_AussenKontur, p), -kAreaSlack) << i;
            for (POSITION pos = record.m_Loecher.GetHeadPosition(); pos != nullptr;) {
                EXPECT_LE(InsideDistance(*record.m_Loecher.GetNext(pos), p), kAreaSlack) << i;
            }
        }
        runs.push_back(std::move(stitches));
    }
    // Without a single chain the checks in the loop would pass unexercised; the count is that of
    // the second pass.
    EXPECT_GT(chains, 0);
    EXPECT_EQ(runs[0].size(), runs[1].size());
    EXPECT_TRUE(runs[0] == runs[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Formen, RunChainInvariants,
    ::testing::Values(ChainCase{"RechteckMitLoch", outline_fixtures::RechteckMitLoch},
                      ChainCase{"Platte150x100", outline_fixtures::Platte150x100},
                      ChainCase{"Platte300x300", outline_fixtures::Platte300x300}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });
