// The stitch-programming bar's slot layouts: 1,000 layout switches through
// every layout kind, with the border and division kinds changing as they
// do while a user works through the flyouts.

#include <benchmark/benchmark.h>

#include <iterator>

#include "bars/ProgParaBarLayout.h"

namespace {

void BM_ProgBarLayoutWechsel(benchmark::State& state) {
    constexpr UINT kArten[] = {32798, 32801, 32820, 32826, 33077, kProgLayoutManuell, kProgLayoutLaser};
    constexpr int kWechsel = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kWechsel; ++i) {
            ProgBarLage lage;
            lage.randArt = i % 7;
            lage.teilung = i % 6;
            lage.verzahnung = (i & 1) != 0;
            lage.kKopf = (i & 2) != 0;
            lage.betriebsart = i % 3;
            ProgBarSlots belegung = ProgBarLayout(kArten[size_t(i) % std::size(kArten)], i % 3, lage);
            benchmark::DoNotOptimize(belegung);
        }
    }
    state.SetItemsProcessed(state.iterations() * kWechsel);
}
BENCHMARK(BM_ProgBarLayoutWechsel);

}  // namespace

BENCHMARK_MAIN();
