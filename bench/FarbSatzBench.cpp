// The printer standard colours (16 collections, about 1,700 keys): saving
// into "PrinterStandardColors.ini" and loading it back.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "kalvo/farben/FarbSatz.h"
#include "kalvo/frame/KalvoApp.h"

namespace {

// A folder of its own, and a set whose every entry differs.
CFarbSatz Druckerfarben() {
    static const bool ordner = [] {
        const auto pfad = std::filesystem::temp_directory_path() /
                          ("quillet_farben_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(pfad);
        KalvoApp().SetOrdner(pfad.string().c_str());
        return true;
    }();
    (void)ordner;
    CFarbSatz satz;
    satz.wKollektionen = 0xFFFF;
    for (int c = 0; c < CFarbSatz::kKollektionen; ++c) {
        for (int k = 1; k <= CFarbSatz::kNadeln; ++k) {
            FarbEintrag& e = satz.Nadel(c, k);
            e.r = BYTE(c * 16);
            e.g = BYTE(k);
            e.b = BYTE(c + k);
            e.cTabelle = char('A' + c);
            e.wNummer = WORD(100 * c + k);
        }
    }
    return satz;
}

void BM_DruckerfarbenSpeichern(benchmark::State& state) {
    const CFarbSatz satz = Druckerfarben();
    for (auto _ : state) {
        benchmark::DoNotOptimize(satz.Speichern(99, nullptr));
    }
}
BENCHMARK(BM_DruckerfarbenSpeichern)->Unit(benchmark::kMillisecond);

void BM_DruckerfarbenLaden(benchmark::State& state) {
    Druckerfarben().Speichern(99, nullptr);
    for (auto _ : state) {
        CFarbSatz satz;
        benchmark::DoNotOptimize(satz.Laden(nullptr));
    }
}
BENCHMARK(BM_DruckerfarbenLaden)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
