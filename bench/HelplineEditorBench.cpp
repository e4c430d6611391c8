// The help-line editor over a design of 2,000 drawing lines: a click and a
// rubber band pick, and a Shift drag of 200 selected lines in 200 steps that
// merge into one command, undone and redone.

#include <benchmark/benchmark.h>

#include "../tests/views/undo/FakeEditView.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/hilfslinie/HelplineUndoCommand.h"

namespace {

// 2,000 lines fill the 50 x 40 grid exactly; the drag uses only the first 200, which are its four
// lowest rows of y.
constexpr int kLinien = 2000;
constexpr int kGezogen = 200;
constexpr int kSchritte = 200;

// Lines of four points on a 50 x 40 grid, 200 units apart.
void Fuelle(CBausteinList& zeichnung, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        const float x = float((i % 50) * 200);
        const float y = float((i / 50) * 200);
        CSFloatVectArray punkte;
        punkte.SetSize(0, 4);
        for (int k = 0; k < 4; ++k) {
            // The points zigzag in steps of 40: the line at the origin runs (0, 0), (40, 30), (80,
            // 0), (120, 30), leaving a gap of 80 to the next column.
            punkte.Add(
                CSFloatVect(CFloatVect(x + 40.0f * float(k), y + float((k % 2) * 30)), kArtGerade));
        }
        auto* line = new CHelplineBaustein();
        line->SetPolyline(punkte);
        zeichnung.AddTail(line);
    }
}

void BM_Pick(benchmark::State& state) {
    undo_test::FakeDesign design;
    Fuelle(design.doc.GetZeichenlinien(), kLinien);
    CHelplineEditor& editor = design.view.GetHelplineEditor();
    int i = 0;
    for (auto _ : state) {
        const LONG x = LONG((i * 7 % 50) * 200 + 60);
        const LONG y = LONG((i * 13 % 40) * 200 + 15);
        benchmark::DoNotOptimize(editor.Pick(CRect(x - 8, y - 8, x + 8, y + 8)));
        ++i;
    }
    editor.Clear();
}
BENCHMARK(BM_Pick)->Unit(benchmark::kMicrosecond);

void BM_PickInRect(benchmark::State& state) {
    undo_test::FakeDesign design;
    Fuelle(design.doc.GetZeichenlinien(), kLinien);
    CHelplineEditor& editor = design.view.GetHelplineEditor();
    for (auto _ : state) {
        editor.SetRubberBand(true);
        // Columns and rows 0 to 19 lie wholly inside, which makes 400 lines; column 20 and row 20
        // start exactly on the edge at 4000.
        benchmark::DoNotOptimize(editor.Pick(CRect(-10, -10, 4000, 4000)));
        editor.SetRubberBand(false);
    }
    editor.Clear();
}
BENCHMARK(BM_PickInRect)->Unit(benchmark::kMicrosecond);

void BM_MergedDragUndoRedo(benchmark::State& state) {
    undo_test::FakeDesign design;
    Fuelle(design.doc.GetZeichenlinien(), kGezogen);
    CHelplineEditor& editor = design.view.GetHelplineEditor();
    CUndoManager& manager = design.doc.GetUndoManager();
    for (auto _ : state) {
        editor.Clear();
        CObList alle;
        CBausteinList& zeichnung = design.doc.GetZeichenlinien();
        for (POSITION pos = zeichnung.GetHeadPosition(); pos != nullptr;) {
            alle.AddTail(zeichnung.GetNext(pos));
        }
        editor.SelectList(&alle, false);
        const CFloatVect anker(10, 10);
        editor.SetDragRef(anker);
        for (int s = 1; s <= kSchritte; ++s) {
            // Each command carries the whole offset from the anchor, not the increment since the
            // last step: the final one is (200, 100).
            design.view.ExecuteCommand(
                new LinienVerschiebenCommand(anker, anker + CFloatVect(float(s), 0.5f * s), false));
        }
        editor.DiscardSavedStates();
        bool ok = manager.Undo(&design.view);
        // The manager call stands left of && so that it runs even when an earlier step has failed.
        ok = manager.Redo(&design.view) && ok;
        ok = manager.Undo(&design.view) && ok;
        benchmark::DoNotOptimize(ok);
        // The last undo has put the lines back; dropping the history as well lets the next pass
        // start without commands from this one.
        manager.Clear();
    }
    state.SetItemsProcessed(state.iterations() * kGezogen * kSchritte);
}
BENCHMARK(BM_MergedDragUndoRedo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
