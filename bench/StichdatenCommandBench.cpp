// "rückwärts sticken" over a whole design of 500 data blocks holding 157,000
// stitches: do (snapshots of every block, each reversed, the stitch order
// normalised), undo and redo (the snapshots exchanged under their ids),
// then undo again so that every pass starts from the same design.

#include <benchmark/benchmark.h>

#include "../tests/document/undo/FakeEditView.h"
#include "document/undo/UndoManager.h"
#include "document/undo/stichdaten/StichdatenBlockCommands.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"

namespace {

constexpr int kBloecke = 500;
constexpr int kSticheJeBlock = 314;

CDatenBaustein* StichBlock(int nummer) {
    auto* object = new CStichObject(kObjektStich);
    object->SetStartpunkt(CFloatVect(0, 0));
    object->GetStiche().SetSize(0, kSticheJeBlock);
    for (int i = 0; i < kSticheJeBlock; ++i) {
        object->GetStiche().Add(CSFloatVect(float((i * 37) % 400), float((i * 53) % 60), 0));
    }
    object->UpdateExtent(0);
    auto* block = new CDatenBaustein(object, CFloatVect(float(nummer * 10), 0));
    block->RecalcExtents();
    return block;
}

void BM_RueckwaertsSticken(benchmark::State& state) {
    undo_test::FakeDesign design;
    undo_test::FakeEditView& view = design.view;
    for (int i = 0; i < kBloecke; ++i) {
        view.Einsetzen(StichBlock(i));
    }
    view.RenumberLists();
    CUndoManager& manager = design.doc.GetUndoManager();
    for (auto _ : state) {
        view.DeselectBaustein(nullptr);
        for (POSITION pos = design.doc.GetBausteine().GetHeadPosition(); pos != nullptr;) {
            view.SelectBaustein(design.doc.GetBausteine().GetNextBaustein(pos), true);
        }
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
