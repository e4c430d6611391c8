// The undo manager over a design of 500 data blocks holding 157,000 stitches:
// a command deleting all of them is added, undone, redone and undone again,
// so every pass snapshots, removes and re-inserts every block and puts it
// back at its stitch-order place.

#include <benchmark/benchmark.h>

#include "StichBloeckeBench.h"
#include "../tests/views/undo/TestCommands.h"
#include "document/undo/UndoManager.h"

namespace {

using bench_bloecke::kBloecke;

void BM_UndoRedoDelete(benchmark::State& state) {
    undo_test::FakeDesign design;
    undo_test::FakeEditView& view = design.view;
    bench_bloecke::FuelleDesign(view);
    CUndoManager& manager = design.doc.GetUndoManager();
    for (auto _ : state) {
        bench_bloecke::WaehleAlle(design);
        bool ok = view.ExecuteCommand(new undo_test::LoeschCommand);
        ok = manager.Undo(&view) && ok;
        ok = manager.Redo(&view) && ok;
        ok = manager.Undo(&view) && ok;
        benchmark::DoNotOptimize(ok);
        view.DeselectBaustein(nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kBloecke);
}
BENCHMARK(BM_UndoRedoDelete)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
