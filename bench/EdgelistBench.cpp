// The edge list and the curve fit on the reduced pictures of the reduction
// benchmark (1-bit and greyscale, undithering off), with a distance map and
// the background found from the margins, at the default cleaning and with
// none. The reduction itself runs once, outside the timing.

#include <benchmark/benchmark.h>

#include <string>

#include "VuzevedurBenchPictures.h"
#include "vuzevedur/Vuzevedur.h"

namespace {

using namespace vuz_bench;

// The program's smoothing default ("Glaettung") and its tolerance for a
// picture's shorter side.
constexpr double kGlaettung = 50.0;
float Fittoleranz(int size) {
    return 0.003f * float(size);
}

DI_IMAGE_VUQ_RGBA* Reduziert(int size, bool greyscale) {
    DI_IMAGE_VUQ_RGBA* source = Zeichnung(size, greyscale);
    DI_IMAGE_VUQ_RGBA* reduced =
        DI_ProcessBitmap(source, nullptr, nullptr, true, false, kToleranz, kSaeubern);
    FreeImage_RGBA(source);
    return reduced;
}

void Label(benchmark::State& state, bool greyscale, float fraction) {
    state.SetLabel(std::string(greyscale ? "grey" : "1-bit") +
                   (fraction > 0 ? " cleaning" : " no cleaning"));
}

void BM_MakeEdgelist(benchmark::State& state) {
    const int size = int(state.range(0));
    const bool greyscale = state.range(1) != 0;
    const float fraction = state.range(2) != 0 ? kSaeubern : 0.0f;
    DI_IMAGE_VUQ_RGBA* picture = Reduziert(size, greyscale);
    AbstaendeZuGrenzen* map = NeueAbstaendeMap(size, size);
    int64_t edges = 0;
    for (auto _ : state) {
        CEDGE_RGBA_List* list = DI_MakeEdgelist(picture, map, nullptr, kToleranz, fraction, false,
                                                true, PIXEL{255, 255, 255, 0});
        benchmark::DoNotOptimize(list);
        edges = list != nullptr ? list->GetCount() : -1;
        FreeEdgeList(list);
    }
    state.counters["edges"] = double(edges);
    FreeAbstaendeMap(map);
    FreeImage_RGBA(picture);
    Label(state, greyscale, fraction);
}

void BM_MakeEdgelistAndCurveFitting(benchmark::State& state) {
    const int size = int(state.range(0));
    const bool greyscale = state.range(1) != 0;
    const float fraction = state.range(2) != 0 ? kSaeubern : 0.0f;
    DI_IMAGE_VUQ_RGBA* picture = Reduziert(size, greyscale);
    AbstaendeZuGrenzen* map = NeueAbstaendeMap(size, size);
    for (auto _ : state) {
        CEDGE_RGBA_List* list = DI_MakeEdgelist(picture, map, nullptr, kToleranz, fraction, false,
                                                true, PIXEL{255, 255, 255, 0});
        DI_CurveFitting(list, Fittoleranz(size), Fittoleranz(size), 0.02 * size, kGlaettung);
        benchmark::DoNotOptimize(list);
        FreeEdgeList(list);
    }
    FreeAbstaendeMap(map);
    FreeImage_RGBA(picture);
    Label(state, greyscale, fraction);
}

// size, greyscale, cleaning
BENCHMARK(BM_MakeEdgelist)
    ->ArgsProduct({{1000, 4000}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_MakeEdgelistAndCurveFitting)
    ->ArgsProduct({{1000, 4000}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
