// A copying "Verschieben" over 500 selected data blocks holding 157,000
// stitches: the command is added (the view clones and moves every block),
// undone (snapshots taken, copies removed) and redone (the snapshots put
// back at their list and stitch-order places), then undone again so that
// every pass starts from the same design.

#include <benchmark/benchmark.h>

#include "StichBloeckeBench.h"
#include "document/undo/UndoManager.h"
#include "views/undo/VerschiebenCommand.h"

namespace {

using bench_bloecke::kBloecke;

void BM_VerschiebenKopie(benchmark::State& state) {
    undo_test::FakeDesign design;
    undo_test::FakeEditView& view = design.view;
    bench_bloecke::FuelleDesign(view);
    CUndoManager& manager = design.doc.GetUndoManager();
    for (auto _ : state) {
        bench_bloecke::WaehleAlle(design);
        bool ok = view.ExecuteCommand(
            new VerschiebenCommand(CFloatVect(0, 0), CFloatVect(50, 20), 1));
        ok = manager.Undo(&view) && ok;
        ok = manager.Redo(&view) && ok;
        ok = manager.Undo(&view) && ok;
        benchmark::DoNotOptimize(ok);
        manager.Clear();
    }
    view.DeselectBaustein(nullptr);
    state.SetItemsProcessed(state.iterations() * kBloecke);
}
BENCHMARK(BM_VerschiebenKopie)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
