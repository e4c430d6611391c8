// The stitch list bar over 500 blocks with 157,000 stitches: one fill at
// the middle of the design, the walk of choosing a line 20 entries on
// (each stitch stepped and the list filled again, as the list's selection
// does), and 1,000 steps of the Down key with the list following each.

#include <QApplication>
#include <benchmark/benchmark.h>

#include "EditViewBenchUmgebung.h"
#include "bars/film/StichanzeigeBar.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/tools/BSModusStichdaten.h"

namespace {

using namespace edit_view_bench;

constexpr int kGesamt = kBloecke * kSticheProBlock;

// The bar docked right of the design, the view in stitch mode at the
// middle stitch.
struct StichanzeigeUmgebung {
    ZeichenUmgebung u;
    CStichanzeigeBar bar;
    StichanzeigeUmgebung() {
        u.view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
        u.rahmen->EnableDocking(CBRS_ALIGN_ANY);
        bar.Create(u.rahmen);
        u.rahmen->DockControlBar(&bar, AFX_IDW_DOCKBAR_RIGHT);
        u.rahmen->RecalcLayout();
        StichanzeigeGeheZu(u.view, kGesamt / 2);
    }
    ~StichanzeigeUmgebung() { bar.DestroyWindow(); }
    CEingabeKontext* Kontext() { return u.view->GetEingabeKontext(); }
};

void BM_FillListMitte157000Stiche(benchmark::State& state) {
    StichanzeigeUmgebung s;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.bar.FillList(s.Kontext()));
    }
    state.counters["Zeilen"] = double(s.bar.GetListe().GetCount());
}
BENCHMARK(BM_FillListMitte157000Stiche)->Unit(benchmark::kMillisecond);

void BM_ZeileZwanzigWeiterGewaehlt(benchmark::State& state) {
    StichanzeigeUmgebung s;
    int start = kGesamt / 2;
    for (auto _ : state) {
        for (int k = start + 1; k <= start + 20; ++k) {
            StichanzeigeGeheZu(s.u.view, k);
            s.bar.FillList(s.Kontext());
        }
        start = start + 20 < kGesamt - 40 ? start + 20 : kGesamt / 2;
    }
    g_nAktion = kAktionKeine;
}
BENCHMARK(BM_ZeileZwanzigWeiterGewaehlt)->Unit(benchmark::kMillisecond);

void BM_TausendMalAbwaerts(benchmark::State& state) {
    StichanzeigeUmgebung s;
    BSModus* werkzeug = StichdatenWerkzeug();
    for (auto _ : state) {
        state.PauseTiming();
        StichanzeigeGeheZu(s.u.view, kGesamt / 4);
        g_nAktion = kAktionKeine;
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            werkzeug->OnKeyDown(s.u.view, 1);
            s.bar.FillList(s.Kontext());
        }
    }
    g_nAktion = kAktionKeine;
}
BENCHMARK(BM_TausendMalAbwaerts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
