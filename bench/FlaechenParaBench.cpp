// The sheet's transfers run at every picked stitch type: 1,000 round trips
// of a set into the pages and back.
#include <benchmark/benchmark.h>

#include "bars/sheet/FlaechenParaDlg.h"

static void BM_FlaechenParaRoundTrip(benchmark::State& state) {
    CFlaechenParaDlg dlg(IDS_PARAMETER);
    dlg.SetElementArt(kParaMehrfach);
    CParaSatz satz;
    satz.m_Stichdichte = int16_t(29);
    CParaSatz zurueck;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            dlg.ParaSatzToSeiten(&satz, CFlaechenParaDlg::kAlleSeiten);
            dlg.SeitenToParaSatz(&zurueck);
        }
        benchmark::DoNotOptimize(zurueck);
    }
}
BENCHMARK(BM_FlaechenParaRoundTrip)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
