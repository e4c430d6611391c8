// Thickening a complex fill (COutlineObject::Verdicken) by 10: the 300 x 300
// mm fill whose 16 square holes are all joined into the outer contour by cut
// lines, so that the offset reports reach the cut lines and their anchors.

#include <benchmark/benchmark.h>

#include "../tests/model/outline/schnitte/SchnittFuellungen.h"
#include "model/outline/OutlineObject.h"

namespace {

using namespace outline_test;

void BM_VerdickenSechzehnLoecher(benchmark::State& state) {
    COutlineObject vorlage;
    SechzehnLoecher(vorlage);
    for (int i = 0; i < kLochReihen; ++i) {
        for (int j = 0; j < kLochReihen; ++j) {
            VerbindeLoch(vorlage, i, j);
        }
    }
    vorlage.UpdateExtent(0);
    for (auto _ : state) {
        state.PauseTiming();
        COutlineObject fill;
        fill.CopyFrom(&vorlage);
        state.ResumeTiming();
        fill.Verdicken(10.0f);
        benchmark::DoNotOptimize(fill.GetAussenkurve().GetSize());
    }
}
BENCHMARK(BM_VerdickenSechzehnLoecher);

}  // namespace

BENCHMARK_MAIN();
