// The end of a freehand stroke of 10,000 points in drawing mode: the stroke
// thinned and smoothed until a pass removes nothing more, then input as a
// new drawing line (the command's step kept out of the timing).

#include <cmath>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "EditViewBenchUmgebung.h"
#include "model/blocks/liste/BausteinList.h"
#include "views/hilfslinie/HelplineEditor.h"

namespace {

using namespace edit_view_bench;

constexpr int kStrichPunkte = 10000;

class FreihandBenchView : public BenchEditView {
public:
    DWORD GetTickZeit() const override { return uhr; }
    DWORD uhr = 100000;
};

void BM_EndeFreihandlinie10000Punkte(benchmark::State& state) {
    ZeichenUmgebung u;
    auto* view = new FreihandBenchView();
    u.doc.AddView(view);
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1920, 1080), u.rahmen, 2);
    view->OnInitialUpdate();
    view->SwitchEditMode(kWerkzeugZeichnung, kEbeneZeichnung);
    view->GetHelplineEditor().SetInsertMode(true);
    for (auto _ : state) {
        state.PauseTiming();
        view->GetHelplineEditor().Clear();
        u.doc.GetUndoManager().Clear();
        u.doc.GetZeichenlinien().DeleteAll();
        view->StartFreihandlinie(CFloatVect(0, 0), false);
        for (int i = 1; i < kStrichPunkte; ++i) {
            // A slow spiral of small steps, as a steady hand draws it.
            const double w = i * 0.01;
            view->AddFreihandpunkt(CFloatVect(float((200 + i * 0.1) * std::cos(w)),
                                              float((200 + i * 0.1) * std::sin(w))));
        }
        view->uhr += 5000;
        state.ResumeTiming();
        benchmark::DoNotOptimize(view->EndeFreihandlinie());
    }
    view->GetHelplineEditor().Clear();
    u.doc.GetUndoManager().Clear();
    u.doc.GetZeichenlinien().DeleteAll();
}
BENCHMARK(BM_EndeFreihandlinie10000Punkte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return FensterBenchMain(argc, argv);
}
