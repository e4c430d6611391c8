// The block loop (COutlineParameter::FuelleFlaechen) over the two plates with
// circular holes, without underlays and with the contour underlay and one
// area underlay (underlay bits 0x08 | 0x02). The loop builds the areas and
// consumes them, so every run gets freshly built rows, made untimed.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/plenmora/blocks/BlockFixture.h"

namespace {

using namespace block_fixtures;

void FuelleFlaechen(benchmark::State& state, Form form, uint16_t underlay, const char* label) {
    int64_t stitches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto record = Record(form, underlay);
        GanzeFuellung fill(*record);
        if (!fill.vorbereitet) {
            state.SkipWithError("the rows cannot be built");
            break;
        }
        state.ResumeTiming();
        const int32_t result = fill.Fuelle();
        state.PauseTiming();
        if (result != 1) {
            state.SkipWithError("the fill failed");
            break;
        }
        stitches = fill.parameter.m_Stiche.GetSize();
        state.ResumeTiming();
    }
    state.counters["stitches"] = double(stitches);
    state.SetLabel(label);
}

void BM_FuelleFlaechen_Platte150(benchmark::State& state) {
    FuelleFlaechen(state, outline_fixtures::Platte150x100, 0, "150 x 100 mm, 3 holes");
}
void BM_FuelleFlaechen_Platte150_Unterleger(benchmark::State& state) {
    FuelleFlaechen(state, outline_fixtures::Platte150x100, 0x0A,
                   "150 x 100 mm, 3 holes, contour and area underlay");
}
void BM_FuelleFlaechen_Platte300(benchmark::State& state) {
    FuelleFlaechen(state, outline_fixtures::Platte300x300, 0, "300 x 300 mm, 16 holes");
}
void BM_FuelleFlaechen_Platte300_Unterleger(benchmark::State& state) {
    FuelleFlaechen(state, outline_fixtures::Platte300x300, 0x0A,
                   "300 x 300 mm, 16 holes, contour and area underlay");
}

}  // namespace

BENCHMARK(BM_FuelleFlaechen_Platte150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuelleFlaechen_Platte150_Unterleger)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuelleFlaechen_Platte300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FuelleFlaechen_Platte300_Unterleger)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
