// The picture reduction on the kinds of picture the digitizing wizard meets:
// a 1-bit drawing (black discs, rings and one-pixel diagonal lines on white)
// and a greyscale one (the same shapes in five grey levels over a gradient
// with noise), both from a fixed seed, at the program's default tolerance and
// cleaning, with dark lines kept and undithering on or off.

#include <benchmark/benchmark.h>

#include <string>

#include "VuzevedurBenchPictures.h"
#include "vuzevedur/Vuzevedur.h"

namespace {

using namespace vuz_bench;

void BM_ProcessBitmap(benchmark::State& state) {
    const int size = int(state.range(0));
    const bool greyscale = state.range(1) != 0;
    const bool undither = state.range(2) != 0;
    DI_IMAGE_VUQ_RGBA* source = Zeichnung(size, greyscale);
    for (auto _ : state) {
        DI_IMAGE_VUQ_RGBA* result =
            DI_ProcessBitmap(source, nullptr, nullptr, true, undither, kToleranz, kSaeubern);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        // Fingerprints of the reduced picture and of its edge list, so that a
        // faster reduction can be shown to give the same contours.
        state.counters["picture"] = double(BildFingerabdruck(*result));
        CEDGE_RGBA_List* edges = DI_MakeEdgelist(result, nullptr, nullptr, kToleranz, kSaeubern,
                                                 false, true, PIXEL{255, 255, 255, 0});
        state.counters["edges"] = double(KantenFingerabdruck(*edges));
        FreeEdgeList(edges);
        state.ResumeTiming();
        FreeImage_RGBA(result);
    }
    FreeImage_RGBA(source);
    state.SetLabel(std::string(greyscale ? "grey" : "1-bit") + (undither ? " undither" : ""));
}

// size, greyscale, undither
BENCHMARK(BM_ProcessBitmap)
    ->ArgsProduct({{1000, 4000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The three calls of a tracing, one after the other, on five filled shapes
// with two holes: the reduction, the edge list and the curve fit at the
// program's defaults (dark lines kept, no undithering).
void BM_DreiAufrufe(benchmark::State& state) {
    const int size = int(state.range(0));
    DI_IMAGE_VUQ_RGBA* source = FuenfFormen(size);
    const float fit = 0.003f * float(size);
    int64_t contours = 0;
    for (auto _ : state) {
        DI_IMAGE_VUQ_RGBA* reduced =
            DI_ProcessBitmap(source, nullptr, nullptr, true, false, kToleranz, kSaeubern);
        CEDGE_RGBA_List* edges = DI_MakeEdgelist(reduced, nullptr, nullptr, kToleranz, kSaeubern,
                                                 false, true, PIXEL{255, 255, 255, 0});
        DI_CurveFitting(edges, fit, fit, 0.02 * size, 50.0);
        contours = edges->GetCount();
        FreeEdgeList(edges);
        FreeImage_RGBA(reduced);
    }
    state.counters["edges"] = double(contours);
    FreeImage_RGBA(source);
}
BENCHMARK(BM_DreiAufrufe)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
