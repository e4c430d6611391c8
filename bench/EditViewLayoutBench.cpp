// The design view's block layout over 500 blocks with 157,000 stitches: a
// copying move of every block (clones appended, the stitch order repaired,
// the copies selected, the region redrawn), and the centring with nothing
// marked (the design split into groups of overlapping blocks, the stitch
// order recalculated).

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "EditViewBenchUmgebung.h"
#include "platform/core/WordArrays.h"
#include "views/undo/BausteinTransformRecord.h"

namespace {

using namespace edit_view_bench;

void WaehleAlle(ZeichenUmgebung& u) {
    u.view->SelectBausteine(&u.doc.GetBausteine(), false);
}

void BM_MoveMarkedKopie500Bloecke(benchmark::State& state) {
    ZeichenUmgebung u;
    u.view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    CDWordArray ids;
    for (auto _ : state) {
        state.PauseTiming();
        WaehleAlle(u);
        state.ResumeTiming();
        const bool ok = u.view->MoveMarked(CFloatVect(0, 0), CFloatVect(30, 20), true, &ids);
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        // The copies are the selection now; they go again.
        u.view->CutDelete(false);
        state.ResumeTiming();
    }
    state.counters["Stiche"] = double(kBloecke) * kSticheProBlock;
    state.SetItemsProcessed(state.iterations() * kBloecke);
}
BENCHMARK(BM_MoveMarkedKopie500Bloecke)->Unit(benchmark::kMillisecond);

void BM_CenterBlocksOhneMarkierung500Bloecke(benchmark::State& state) {
    ZeichenUmgebung u;
    u.view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    u.view->DeselectBaustein(nullptr);
    std::vector<std::unique_ptr<BausteinTransformRecord>> records;
    for (auto _ : state) {
        records.clear();
        const bool ok = u.view->CenterBlocks(0x3300, {10, 10, 10, 10}, records);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations() * kBloecke);
}
BENCHMARK(BM_CenterBlocksOhneMarkierung500Bloecke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
