// The text controller: 2,000 caret moves through a text of 2,000 letters
// (to the end and back), "Parameter" of a new size on 500 selected letters
// (one undo step with the relayout, undone again), and 2,000 characters
// typed into one text through "Zeichen einfügen" with relayout, then all
// undone.

#include <benchmark/benchmark.h>

#include "../tests/views/undo/TextEditDesign.h"
#include "document/undo/UndoManager.h"

namespace {

using text_edit_test::TextEditDesign;

// A text of `letters` letters in lines of 100 at the origin, typed without
// an undo step and laid out once.
CTextBaustein* FuelleText(TextEditDesign& d, int letters) {
    CTextController& c = *d.c;
    c.SetCurrent(nullptr, nullptr, nullptr);
    c.m_CaretPoint = CFloatVect(0, 0);
    for (int i = 0; i < letters; ++i) {
        if (i > 0 && i % 100 == 0) {
            c.NeueZeile(false, nullptr);
        }
        c.InsertZeichen(WORD('A' + i % 26), false, nullptr);
    }
    c.Relayout(c.GetCurrentText(), false);
    return c.GetCurrentText();
}

void BM_CaretMoves(benchmark::State& state) {
    TextEditDesign d;
    CTextBaustein* text = FuelleText(d, 2000);
    CTextController& c = *d.c;
    for (auto _ : state) {
        c.SetCurrent(text, text->GetFirstLine(), nullptr);
        bool moved = true;
        for (int i = 0; i < 1000; ++i) {
            moved = c.CaretRight(false) && moved;
        }
        for (int i = 0; i < 1000; ++i) {
            moved = c.CaretLeft(false) && moved;
        }
        benchmark::DoNotOptimize(moved);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_CaretMoves)->Unit(benchmark::kMillisecond);

void BM_SetGroesse500(benchmark::State& state) {
    TextEditDesign d;
    FuelleText(d, 500);
    CTextController& c = *d.c;
    CUndoManager& manager = d.doc.GetUndoManager();
    double mm = 40.0;
    for (auto _ : state) {
        c.SelectAll();
        bool ok = c.SetGroesse(mm);
        ok = manager.Undo(&d.view) && ok;
        benchmark::DoNotOptimize(ok);
        manager.Clear();
        mm = mm == 40.0 ? 45.0 : 40.0;
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_SetGroesse500)->Unit(benchmark::kMillisecond);

void BM_ZeichenEinfuegen2000(benchmark::State& state) {
    SetMaxUndoCount(2100);
    for (auto _ : state) {
        TextEditDesign d;
        d.c->m_CaretPoint = CFloatVect(0, 0);
        bool ok = true;
        for (int i = 0; i < 2000; ++i) {
            ok = d.Fuehre(new ZeichenEinfuegenCommand(DWORD('a' + i % 26), true)) && ok;
        }
        for (int i = 0; i < 2000; ++i) {
            ok = d.Undo() && ok;
        }
        benchmark::DoNotOptimize(ok);
    }
    ResetMaxUndoCount();
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ZeichenEinfuegen2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
