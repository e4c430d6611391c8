// "rückwärts sticken" over a whole design of 500 data blocks holding 157,000
// stitches: do (snapshots of every block, each reversed, the stitch order
// normalised), undo and redo (the snapshots exchanged under their ids),
// then undo again so that every pass starts from the same design.

#include <benchmark/benchmark.h>

#include "StichBloeckeBench.h"
#include "document/undo/UndoManager.h"
#include "views/undo/stichdaten/StichdatenBlockCommands.h"

namespace {

using bench_bloecke::kBloecke;

void BM_RueckwaertsSticken(benchmark::State& state) {
    undo_test::FakeDesign design;
    undo_test::FakeEditView& view = design.view;
    bench_bloecke::FuelleDesign(view);
    CUndoManager& manager = design.doc.GetUndoManager();
    for (auto _ : state) {
        bench_bloecke::WaehleAlle(design);
        bool ok = view.ExecuteCommand(new RueckwaertsStickenCommand());
        ok = manager.Undo(&view) && ok;
        ok = manager.Redo(&view) && ok;
        ok = manager.Undo(&view) && ok;
        benchmark::DoNotOptimize(ok);
        manager.Clear();
    }
    view.DeselectBaustein(nullptr);
    state.SetItemsProcessed(state.iterations() * kBloecke);
}
BENCHMARK(BM_RueckwaertsSticken)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
