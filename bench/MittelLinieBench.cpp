// The centre line of a contour (search, trace, path choice, end trimming and
// assembly) on the outer contours of the shared punching figures, scaled to
// the worker's 6000-unit box as the punching worker scales them.

#include <benchmark/benchmark.h>

#include "geometry/SFloatVectArray.h"
#include "vaskort/mittellinie/MittelLinie.h"

#include "../tests/vaskort/VaskortFiguren.h"

namespace {

using namespace vaskort_test;

void MittelLinieBench(benchmark::State& state, void (*figur)(Figur&)) {
    Figur f;
    figur(f);
    const CSFloatVectArray kontur = ImArbeitsRahmen(FigurRechts(f.aussen));
    bool gefunden = false;
    INT_PTR punkte = 0;
    for (auto _ : state) {
        CMittelLinie ml(kontur);
        CSFloatVectArray linie;
        gefunden = ml.GetMittelLinie(linie);
        punkte = linie.GetSize();
        benchmark::DoNotOptimize(punkte);
    }
    // A figure whose search fails is fast for the wrong reason: show it.
    state.counters["gefunden"] = gefunden ? 1 : 0;
    state.counters["punkte"] = double(punkte);
}

}  // namespace

BENCHMARK_CAPTURE(MittelLinieBench, s_stroke, SStroke)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MittelLinieBench, star8, Star8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MittelLinieBench, rect150x100_3holes, Rect150x100Holes3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MittelLinieBench, square300_16holes, Square300Holes16)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
