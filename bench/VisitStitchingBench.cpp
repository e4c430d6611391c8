// The stitching of all area visits (CAreaList::StitchVisitRows) over the
// areas of the 300 x 300 mm plate with 16 holes. Building and walking the
// areas is untimed; the stitching shrinks the areas, so every run gets fresh
// ones.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/plenmora/areawalk/StitchFixture.h"

namespace {

using namespace walk_fixtures;

void BM_StitchVisits(benchmark::State& state) {
    int64_t stitches = 0;
    int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Outlinestruct record;
        outline_fixtures::Platte300x300(record);
        WalkFill fill(record, false);
        if (!fill.BereitZumGehen()) {
            state.SkipWithError("the areas cannot be built");
            break;
        }
        fill.areas().BuildVisits(fill.parameter, fill.first, false);
        fill.parameter.m_Stiche.RemoveAll();
        state.ResumeTiming();
        StitchAllVisits(fill.areas(), fill.parameter);
        state.PauseTiming();
        stitches = fill.parameter.GetStichAnzahl();
        rows = fill.areas().m_nRowsBefore + fill.areas().m_nRowsAfter + 1;
        state.ResumeTiming();
    }
    state.counters["stitches"] = double(stitches);
    state.counters["rows"] = double(rows);
    state.SetLabel("300 x 300 mm, 16 holes");
}

}  // namespace

BENCHMARK(BM_StitchVisits)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
