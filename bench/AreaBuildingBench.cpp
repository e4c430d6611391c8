// The outline fill's area building (COutlineParameter::BereiteAbschnitteVor)
// on the plates of the fill fixtures: the rows, their start and entry
// crossings are made untimed on a fresh copy for every run, since the
// building links and renumbers crossings.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/plenmora/outline/OutlineFixtures.h"
#include "plenmora/scanrows/HashList.h"

namespace {

using namespace outline_fixtures;

// range(0): 0 the 150 x 100 mm plate with 3 holes, 1 the 300 x 300 mm plate
// with 16 holes.
void BM_BereiteAbschnitteVor(benchmark::State& state) {
    Outlinestruct prototype;
    if (state.range(0) == 0) {
        Platte150x100(prototype);
    } else {
        Platte300x300(prototype);
    }
    int64_t areas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Outlinestruct record;
        record = prototype;
        COutlineParameter parameter;
        parameter.LoadOutline(record);
        CHashList rows;
        if (!BereiteKonturenVor(parameter) ||
            parameter.CalcZeilen(rows, &parameter.m_Kurven) != 1) {
            state.SkipWithError("the rows cannot be built");
            break;
        }
        parameter.SetzeStartKreuzung(rows);
        parameter.SetzeEintrittsKreuzung(parameter.m_EndPunkt, rows);
        state.ResumeTiming();
        const bool ok = parameter.BereiteAbschnitteVor(rows, parameter.m_Bereiche);
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError("the areas cannot be built");
            break;
        }
        areas = parameter.m_Bereiche.GetCount();
        rows.DeleteAll();
        state.ResumeTiming();
    }
    state.counters["areas"] = double(areas);
    state.SetLabel(state.range(0) == 0 ? "150 x 100 mm, 3 holes" : "300 x 300 mm, 16 holes");
}

}  // namespace

BENCHMARK(BM_BereiteAbschnitteVor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
