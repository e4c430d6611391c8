// The help line's parallel line over a long polyline, as one mouse step of
// the parallel-line drag.

#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"

namespace {

constexpr int kPunkte = 5000;

void BM_HelplineOffsetLine(benchmark::State& state) {
    CSFloatVectArray points;
    points.SetSize(0, kPunkte);
    for (int i = 0; i < kPunkte; ++i) {
        // A gentle wave: no loops, every point curved.
        points.Add(CSFloatVect(i * 4.0, 60.0 * std::sin(i * 0.01), 0x0002));
    }
    CHelplineBaustein line;
    line.SetPolyline(points);
    line.SaveState();
    float distance = 20;
    for (auto _ : state) {
        line.OffsetLine(distance);
        distance = distance == 20 ? 25 : 20;
        benchmark::DoNotOptimize(line.GetPointCount());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPunkte);
}
BENCHMARK(BM_HelplineOffsetLine)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
