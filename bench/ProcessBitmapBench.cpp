// The picture reduction on the kinds of picture the digitizing wizard meets:
// a 1-bit drawing (black discs, rings and one-pixel diagonal lines on white)
// and a greyscale one (the same shapes in five grey levels over a gradient
// with noise), both from a fixed seed, at the program's default tolerance and
// cleaning, with dark lines kept and undithering on or off.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

// One whole tracing at the program's defaults (dark lines kept, no
// undithering): the reduction, the edge list and the curve fit as the wizard
// fits it. The caller frees the list.
CEDGE_RGBA_List* Nachzeichnen(DI_IMAGE_VUQ_RGBA* source, int size) {
    DI_IMAGE_VUQ_RGBA* reduced =
        DI_ProcessBitmap(source, nullptr, nullptr, true, false, kToleranz, kSaeubern);
    CEDGE_RGBA_List* edges = DI_MakeEdgelist(reduced, nullptr, nullptr, kToleranz, kSaeubern,
                                             false, true, PIXEL{255, 255, 255, 0});
    const float fit = 0.003f * float(size);
    DI_CurveFitting(edges, fit, fit, 0.02 * size, 50.0);
    FreeImage_RGBA(reduced);
    return edges;
}

// The three calls of a tracing, one after the other, on five filled shapes
// with two holes.
void BM_DreiAufrufe(benchmark::State& state) {
    const int size = int(state.range(0));
    DI_IMAGE_VUQ_RGBA* source = FuenfFormen(size);
    int64_t contours = 0;
    for (auto _ : state) {
        CEDGE_RGBA_List* edges = Nachzeichnen(source, size);
        contours = edges->GetCount();
        FreeEdgeList(edges);
    }
    state.counters["edges"] = double(contours);
    FreeImage_RGBA(source);
}
BENCHMARK(BM_DreiAufrufe)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole tracing of the 1-bit drawing, with the fingerprint of the fitted
// contours.
void BM_Nachzeichnen1Bit(benchmark::State& state) {
    const int size = int(state.range(0));
    DI_IMAGE_VUQ_RGBA* source = Zeichnung(size, false);
    uint32_t fingerprint = 0;
    for (auto _ : state) {
        CEDGE_RGBA_List* edges = Nachzeichnen(source, size);
        state.PauseTiming();
        fingerprint = KantenFingerabdruck(*edges);
        state.ResumeTiming();
        FreeEdgeList(edges);
    }
    state.counters["edges"] = double(fingerprint);
    FreeImage_RGBA(source);
}
BENCHMARK(BM_Nachzeichnen1Bit)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 1-bit drawing traced by potrace (its program, reading the picture
// from a PBM file and writing SVG), as the measure a tracing should keep up
// with; its time is the whole run of the program. Skipped where potrace is
// not installed.
void BM_Potrace1Bit(benchmark::State& state) {
    if (std::system("command -v potrace >/dev/null 2>&1") != 0) {
        state.SkipWithError("potrace is not installed");
        return;
    }
    const int size = int(state.range(0));
    const std::string path = "/tmp/quillet-bench-zeichnung-" + std::to_string(getpid()) + "-" +
                             std::to_string(size) + ".pbm";
    DI_IMAGE_VUQ_RGBA* source = Zeichnung(size, false);
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fprintf(file, "P4\n%d %d\n", size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; x += 8) {
                unsigned byte = 0;
                for (int bit = 0; bit < 8 && x + bit < size; ++bit) {
                    if (source->m_Rows[y][x + bit].m_R < 128) {
                        byte |= 0x80u >> bit;
                    }
                }
                std::fputc(int(byte), file);
            }
        }
        std::fclose(file);
    }
    FreeImage_RGBA(source);
    const std::string command = "potrace -b svg -o /dev/null " + path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::system(command.c_str()));
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_Potrace1Bit)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
