// Entering a cut line (COutlineObject::SchnittEingeben): the 300 x 300 mm
// fill with 16 square holes, 15 of them already joined into the outer contour
// by cut lines, and the last one joined by a segment drawn from the hole
// below it into it.

#include <benchmark/benchmark.h>

#include "../tests/model/outline/schnitte/SchnittFuellungen.h"
#include "model/outline/OutlineObject.h"

namespace {

using namespace outline_test;

void BM_SchnittEingebenLetztesLoch(benchmark::State& state) {
    COutlineObject vorlage;
    SechzehnLoecher(vorlage);
    for (int i = 0; i < kLochReihen; ++i) {
        for (int j = 0; j < kLochReihen; ++j) {
            if (i != kLochReihen - 1 || j != kLochReihen - 1) {
                VerbindeLoch(vorlage, i, j);
            }
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        COutlineObject fill;
        fill.CopyFrom(&vorlage);
        fill.UpdateSchnittListe();
        state.ResumeTiming();
        benchmark::DoNotOptimize(VerbindeLoch(fill, kLochReihen - 1, kLochReihen - 1));
    }
}
BENCHMARK(BM_SchnittEingebenLetztesLoch);

}  // namespace

BENCHMARK_MAIN();
