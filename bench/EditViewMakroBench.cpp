// The design view's "Speichern als Makro" over 500 marked blocks with
// 157,000 stitches: the data blocks numbered and sorted into stitch order,
// their stitches collected, then normalised (moved to the origin, scaled
// and turned so that the end lies at (100, 0)) and handed to the dialog,
// which here takes them without showing anything.

#include <benchmark/benchmark.h>
#include <QApplication>

#include "EditViewBenchUmgebung.h"
#include "geometry/SFloatVectArray.h"
#include "views/edit/EditViewBearbeitung.h"

namespace {

using namespace edit_view_bench;

int g_nMakroPunkte = 0;

void NimmMakro(CWnd*, const CSFloatVectArray& punkte, CFloatVect, CFloatVect, double) {
    g_nMakroPunkte = punkte.GetSize();
}

void BM_MakroSpeichern500Bloecke(benchmark::State& state) {
    ZeichenUmgebung u;
    const EditBearbeitungsDialoge vorher = GetEditBearbeitungsDialoge();
    EditBearbeitungsDialoge dialoge;
    dialoge.makroSpeichern = &NimmMakro;
    SetEditBearbeitungsDialoge(dialoge);
    u.view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    u.view->SelectBausteine(&u.doc.GetBausteine(), false);
    for (auto _ : state) {
        u.view->OnCmdMsg(kCmdMakroSpeichern, CN_COMMAND, nullptr, nullptr);
        benchmark::DoNotOptimize(g_nMakroPunkte);
    }
    SetEditBearbeitungsDialoge(vorher);
    state.counters["Punkte"] = double(g_nMakroPunkte);
    state.SetItemsProcessed(state.iterations() * kBloecke);
}
BENCHMARK(BM_MakroSpeichern500Bloecke)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
