// "autoBlock" over a design of 500 data blocks holding 157,000 stitches,
// each block two runs of raw stitches with a trim between them: the walk
// with the function search splits every block once after its trim (500
// splits; the time includes the copy of the design the command keeps for
// its undo); undo joins them again and gives the design back from that
// copy, so that every pass starts from the same design.

#include <benchmark/benchmark.h>

#include "StichBloeckeBench.h"
#include "document/undo/UndoManager.h"
#include "model/funktionen/FunktionsObjekt.h"
#include "model/funktionen/SonderObject.h"
#include "views/undo/stichdaten/AutoBlockCommand.h"

namespace {

using bench_bloecke::kBloecke;
using bench_bloecke::kSticheJeBlock;

constexpr BYTE kCodeFadenschneiden = 5;

// Two runs of half the block's stitches with a trim between them.
CDatenBaustein* GeteilterBlock(int nummer) {
    auto* block = new CDatenBaustein();
    block->SetOrigin(CFloatVect(float(nummer * 10), 0));
    const int halb = kSticheJeBlock / 2;
    for (int teil = 0; teil < 2; ++teil) {
        auto* stiche = new CStichObject(kObjektStich);
        stiche->SetStartpunkt(CFloatVect(0, float(100 * teil)));
        stiche->GetStiche().SetSize(0, halb);
        for (int i = 0; i < halb; ++i) {
            stiche->GetStiche().Add(CSFloatVect(float((i * 37) % 400), float((i * 53) % 60), 0));
        }
        stiche->UpdateExtent(0);
        block->GetDataList()->AddTail(stiche);
        if (teil == 0) {
            auto* trim = new CSonderObject();
            trim->SetFunktion(kCodeFadenschneiden, 0, 0);
            trim->SetStartpunkt(stiche->GetEndpunkt());
            block->GetDataList()->AddTail(trim);
        }
    }
    block->RecalcExtents();
    return block;
}

void BM_AutoBlock(benchmark::State& state) {
    undo_test::FakeDesign design;
    undo_test::FakeEditView& view = design.view;
    for (int i = 0; i < kBloecke; ++i) {
        view.Einsetzen(GeteilterBlock(i));
    }
    view.RenumberLists();
    SuchKriterien navigation;
    navigation.art = kSucheFunktionen;
    navigation.funktion = -1;
    CUndoManager& manager = design.doc.GetUndoManager();
    int trennungen = 0;
    for (auto _ : state) {
        auto* command = new AutoBlockCommand(navigation);
        bool ok = view.ExecuteCommand(command);
        state.PauseTiming();
        trennungen = ok ? int(command->GetCreatedIds().GetSize()) : 0;
        ok = manager.Undo(&view) && ok;
        manager.Clear();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ok);
    }
    state.counters["splits"] = trennungen;
    state.SetItemsProcessed(state.iterations() * kBloecke * kSticheJeBlock);
}
BENCHMARK(BM_AutoBlock)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
