// Reading and writing a repeat pattern's needle sequence of 100 rows (90
// patterns of 20 needles with a repetition after every ninth), 10,000 times
// per iteration: dialog 821 does both on every open and OK.

#include <benchmark/benchmark.h>

#include "dialogs/rapport/RapportFolge.h"

namespace {

constexpr int kDurchlaeufe = 10000;

RapportSaetze HundertSaetze() {
    RapportSaetze saetze;
    for (int i = 0; i < 100; ++i) {
        RapportSatz satz;
        if (i % 10 == 9) {
            satz.art = RapportArt::kWiederholung;
            satz.start = int16_t(i - 8);
            satz.anzahl = 3;
        } else {
            for (int k = 0; k < 20; ++k) {
                satz.nadeln += (k + i) % 3 == 0 ? '1' : '0';
            }
        }
        saetze.push_back(satz);
    }
    ZaehleRapportSaetze(saetze);
    return saetze;
}

void BM_RapportFolgeLesen(benchmark::State& state) {
    const CString text = SchreibeRapportFolge(HundertSaetze());
    for (auto _ : state) {
        for (int i = 0; i < kDurchlaeufe; ++i) {
            benchmark::DoNotOptimize(LiesRapportFolge(text));
        }
    }
}
BENCHMARK(BM_RapportFolgeLesen)->Unit(benchmark::kMillisecond);

void BM_RapportFolgeSchreiben(benchmark::State& state) {
    const RapportSaetze saetze = HundertSaetze();
    for (auto _ : state) {
        for (int i = 0; i < kDurchlaeufe; ++i) {
            benchmark::DoNotOptimize(SchreibeRapportFolge(saetze));
        }
    }
}
BENCHMARK(BM_RapportFolgeSchreiben)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
