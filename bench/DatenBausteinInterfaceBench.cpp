// The stitch processor of the data block over 200,000 raw stitches whose
// steps alternate between short and too long, in its three modes.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "geometry/SFloatVectArray.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace {

constexpr int kStiche = 200000;
constexpr int kMaximum = 30;
constexpr int kMinimum = 10;

CSFloatVectArray Stiche() {
    CSFloatVectArray a;
    a.SetSize(kStiche);
    double x = 0.0;
    for (int i = 0; i < kStiche; ++i) {
        a.ElementAt(i) = CSFloatVect(x, (i % 7) * 3.0, 0);
        x += i % 2 == 0 ? 12.0 : 75.0;
    }
    return a;
}

void BM_StitchProcessor(benchmark::State& state) {
    const int mode = int(state.range(0));
    const CSFloatVectArray vorlage = Stiche();
    for (auto _ : state) {
        state.PauseTiming();
        CSFloatVectArray a(vorlage);
        CDatenBaustein::ResetSubdivisionCount();
        std::srand(1);
        state.ResumeTiming();
        CDatenBaustein::ProcessStitchList(a, mode, kMaximum, kMinimum);
        benchmark::DoNotOptimize(a.GetSize());
    }
}
BENCHMARK(BM_StitchProcessor)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
