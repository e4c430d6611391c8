// The area walk (CAreaList::BuildVisits) over the areas of the 300 x 300 mm
// plate with 16 holes. The walk fixes directions and counts entries in the
// areas, so every run gets freshly built areas, made untimed.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/plenmora/areawalk/WalkFixture.h"

namespace {

using namespace walk_fixtures;

void BM_BuildVisits(benchmark::State& state) {
    int64_t visits = 0;
    int64_t areas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Outlinestruct record;
        outline_fixtures::Platte300x300(record);
        WalkFill fill(record, false);
        if (!fill.BereitZumGehen()) {
            state.SkipWithError("the areas cannot be built");
            break;
        }
        state.ResumeTiming();
        fill.areas().BuildVisits(fill.parameter, fill.first, false);
        state.PauseTiming();
        visits = fill.areas().m_Visits.GetCount();
        areas = fill.areas().GetCount();
        state.ResumeTiming();
    }
    state.counters["areas"] = double(areas);
    state.counters["visits"] = double(visits);
    state.SetLabel("300 x 300 mm, 16 holes");
}

}  // namespace

BENCHMARK(BM_BuildVisits)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
