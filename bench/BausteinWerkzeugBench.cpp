// The block tool dragging 500 marked blocks with 157,000 stitches in a
// 1920 x 1080 design window: 200 mouse moves, each followed by the 50 ms
// tick's repaint with the preview of every block where the drag puts it,
// and the release's move command.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "EditViewBenchUmgebung.h"
#include "document/undo/UndoManager.h"
#include "model/WerkzeugZustand.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "views/tools/BSModus.h"

namespace {

using namespace edit_view_bench;

constexpr int kZugSchritte = 200;

void BM_BlockZug200Schritte500Bloecke(benchmark::State& state) {
    ZeichenUmgebung u;
    u.view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    CMausWerkzeug* werkzeug = BSModus::GetTool(kWerkzeugBaustein);
    for (auto _ : state) {
        state.PauseTiming();
        u.view->SelectBausteine(&u.doc.GetBausteine(), false);
        ResetWerkzeugZustand();
        state.ResumeTiming();
        u.view->SetCapture();
        const CFloatVect start(30, 20);
        werkzeug->OnLButtonDown(u.view, MK_LBUTTON, &start);
        CFloatVect p = start;
        for (int i = 1; i <= kZugSchritte; ++i) {
            p = CFloatVect(start.x + float(i), start.y + float(i) * 0.5F);
            werkzeug->OnMouseMove(u.view, MK_LBUTTON, &p);
            werkzeug->OnToolTimer(u.view);
            u.view->UpdateWindow();
        }
        werkzeug->OnLButtonUp(u.view, 0, &p);
        ::ReleaseCapture();
        state.PauseTiming();
        u.view->Undo();
        state.ResumeTiming();
    }
    state.counters["Stiche"] = double(kBloecke) * kSticheProBlock;
    state.SetItemsProcessed(state.iterations() * kZugSchritte);
}
BENCHMARK(BM_BlockZug200Schritte500Bloecke)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return FensterBenchMain(argc, argv);
}
