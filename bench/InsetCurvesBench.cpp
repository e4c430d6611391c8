// The inset curves of the outline fill's fixture shapes: 150 x 100 mm with
// three round holes and 300 x 300 mm with 16, at the run distance 10, once
// with holes far apart and once with every neighbour close enough to pull the
// insets back (the 16 holes grown to leave gaps below twice the distance).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/fuellen/outline/InsetFixture.h"
#include "fuellen/parameters/OutlineParameter.h"

namespace {

constexpr uint16_t kRunAbst = 10;

// 300 x 300 mm with 16 holes of radius 290 on a 600 grid from (300, 300): the
// holes are 20 apart and 10 from the left and bottom edges.
void SechzehnNaheLoecher(CCurveList& list) {
    inset_fixture::QuadratMitLochRaster(list, 300, 290);
}

void BM_Innenkonturen(benchmark::State& state, void (*build)(CCurveList&)) {
    COutlineParameter p;
    p.m_RunAbst = kRunAbst;
    build(p.m_Kurven);
    for (auto _ : state) {
        p.BerechneInnenkonturen(p.m_Kurven, COutlineParameter::InnenkonturModus::Schiene);
        benchmark::DoNotOptimize(p.m_Kurven.GetHead()->m_SecondRail.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * p.m_Kurven.GetCount());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Innenkonturen, drei_Loecher, inset_fixture::RechteckMitDreiLoechern)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Innenkonturen, sechzehn_Loecher, inset_fixture::QuadratMitSechzehnLoechern)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Innenkonturen, sechzehn_nahe_Loecher, SechzehnNaheLoecher)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
