// The inset curves of the outline fill's fixture plates, taken through the
// contour set-up: 150 x 100 mm with three round holes and 300 x 300 mm with
// 16, at the run distance 10, once with holes far apart and once with every
// neighbour close enough to pull the insets back (the 16 holes grown to leave
// gaps below twice the distance).

#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/plenmora/outline/InsetFixture.h"
#include "../tests/plenmora/outline/OutlineFixtures.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

using namespace outline_fixtures;

constexpr uint16_t kRunAbst = 10;

// 300 x 300 mm with 16 holes of radius 290 on a 600 grid from (300, 300): the
// holes are 20 apart and 10 from the left and bottom edges.
void SechzehnNaheLoecher(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0.0, 0.0, 3000.0, 3000.0));
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            record.m_Loecher.AddTail(Kreis(300.0 + 600.0 * i, 300.0 + 600.0 * j, 290.0));
        }
    }
}

void BM_Innenkonturen(benchmark::State& state, void (*build)(Outlinestruct&)) {
    inset_fixture::VorbereitetePlatte platte(build);
    if (!platte.m_bVorbereitet) {
        state.SkipWithError("the contour set-up refused the plate");
        return;
    }
    COutlineParameter& p = platte.m_Parameter;
    p.m_RunAbst = kRunAbst;
    for (auto _ : state) {
        p.BerechneInnenkonturen(p.m_Kurven, COutlineParameter::InnenkonturModus::Schiene);
        benchmark::DoNotOptimize(p.m_Kurven.GetHead()->m_SecondRail.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * p.m_Kurven.GetCount());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Innenkonturen, drei_Loecher, Platte150x100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Innenkonturen, sechzehn_Loecher, Platte300x300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Innenkonturen, sechzehn_nahe_Loecher, SechzehnNaheLoecher)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
