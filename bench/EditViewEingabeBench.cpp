// The design view's element operations over 500 blocks with 157,000
// stitches: moving the input context to the design's last stitch, a forward
// search, the design check and the VOMAG check, and one idle pass of every
// update handler of the block, stitch-data and element input commands in
// stitch-data mode.

#include <benchmark/benchmark.h>

#include "EditViewBenchUmgebung.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/bars/StatusBar.h"

namespace {

using namespace edit_view_bench;

void BM_GotoStichLetzter157000(benchmark::State& state) {
    ZeichenUmgebung u;
    u.view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    const int letzter = kBloecke * kSticheProBlock - 1;
    for (auto _ : state) {
        u.view->GotoStich(letzter);
        benchmark::DoNotOptimize(u.view->GetEingabeKontext()->GetBlock());
    }
    state.counters["Stiche"] = double(kBloecke) * kSticheProBlock;
}
BENCHMARK(BM_GotoStichLetzter157000)->Unit(benchmark::kMillisecond);

// A forward search for block boundaries through the design, from its first
// stitch to the next hit, as ">>" of the search window runs it.
void BM_SuchenVorwaerts157000(benchmark::State& state) {
    ZeichenUmgebung u;
    u.view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    CEingabeKontext* kontext = u.view->GetEingabeKontext();
    for (auto _ : state) {
        state.PauseTiming();
        u.view->GotoStich(kBloecke * kSticheProBlock / 2);
        kontext->m_Suche.art = 4;
        state.ResumeTiming();
        u.view->OnSuchenWeiter(32990);
        benchmark::DoNotOptimize(kontext->GetBlock());
    }
    state.counters["Stiche"] = double(kBloecke) * kSticheProBlock;
}
BENCHMARK(BM_SuchenVorwaerts157000)->Unit(benchmark::kMillisecond);

// The design check and the VOMAG check over every record of the design:
// the walk the check command makes before it reports.
void BM_MusterPruefen157000(benchmark::State& state) {
    ZeichenUmgebung u;
    CEdit_Doc* doc = u.view->GetEditDoc();
    const bool vomag = state.range(0) != 0;
    const CEdit_Doc::VomagWerte werte;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vomag ? doc->PruefeVomag(werte) : doc->PruefeMuster());
    }
    state.counters["Stiche"] = double(kBloecke) * kSticheProBlock;
}
BENCHMARK(BM_MusterPruefen157000)->ArgName("vomag")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the idle update answers, kept so the calls are not optimised away.
struct BenchCmdUI : CCmdUI {
    int antworten = 0;
    void Enable(BOOL on) override { antworten += on ? 1 : 0; }
    void SetCheck(int c) override { antworten += c; }
    void SetText(LPCTSTR) override { ++antworten; }
};

void BM_UpdateHandlerLeerlauf157000(benchmark::State& state) {
    ZeichenUmgebung u;
    u.view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    u.view->GotoStich(kBloecke * kSticheProBlock / 2);
    static const UINT ids[] = {
        32958, 32963, 32957, 32922, 32921, 32948, 32946, 32972, 33141, 32803, 32802, 32947, 32778,
        32949, 33002, 32813, 33028, 33029, 33078, 32798, 32801, 33077, 32820, 32826, 32865, 32827,
        32928, 33306, 33086, 32929, 33069, 32930, 32931, 33111, 32782, 32932, 33071, 33350, 32812,
        33025, 33140, 33147, 33363, ID_INDICATOR_OVR};
    BenchCmdUI ui;
    for (auto _ : state) {
        for (UINT id : ids) {
            ui.m_nID = id;
            u.view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        }
    }
    benchmark::DoNotOptimize(ui.antworten);
    state.SetItemsProcessed(state.iterations() * int64_t(std::size(ids)));
}
BENCHMARK(BM_UpdateHandlerLeerlauf157000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
