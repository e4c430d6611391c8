// The font catalogue of a font folder holding 2,000 font files and some other
// files: the font combo boxes build it whenever the catalogue has changed.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lettering/katalog/FontKatalog.h"
#include "platform/core/StringList.h"

namespace {

constexpr int kFonts = 2000;

void BM_GetFontList(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillet_fontbench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const char* endungen[] = {".VFont", ".PFont", ".TFont", ".RFont", ".SFont", ".TFontDBCS", ".txt"};
    for (int i = 0; i < kFonts; ++i) {
        std::ofstream(folder / ("Schrift" + std::to_string(i) + endungen[i % 6])) << "x";
        if (i % 10 == 0) {
            std::ofstream(folder / ("Notiz" + std::to_string(i) + endungen[6])) << "x";
        }
    }
    const CString path(folder.string().c_str());
    CStringList list;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetFontList(path, list));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GetFontList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
