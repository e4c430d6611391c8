// The design view's drawing pass: a full pass of 500 blocks with 157,000
// stitches into a 1920 x 1080 bitmap, the repaint of one changed block of
// it (hint 1), and ten zoom steps in and out with their rescale.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "EditViewBenchUmgebung.h"
#include "document/EditDoc.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Profile.h"
#include "platform/ui/UiState.h"
#include "platform/ui/app/FrameWnd.h"
#include "views/edit/EditView.h"

namespace {

using namespace edit_view_bench;

void VollerDurchgang500Bloecke(benchmark::State& state) {
    ZeichenUmgebung u;
    for (auto _ : state) {
        u.view->InvalidateDIB(nullptr);
        u.view->UpdateWindow();
    }
    state.counters["Stiche"] = double(kBloecke) * kSticheProBlock;
}
BENCHMARK(VollerDurchgang500Bloecke)->Unit(benchmark::kMillisecond);

void EinBausteinHinweis1(benchmark::State& state) {
    ZeichenUmgebung u;
    CObject* block = u.doc.GetStichfolgeListe().GetAt(kBloecke / 2);
    for (auto _ : state) {
        u.view->OnUpdate(nullptr, kHinweisEinBaustein, block);
        u.view->UpdateWindow();
    }
}
BENCHMARK(EinBausteinHinweis1)->Unit(benchmark::kMillisecond);

// Ten steps in and ten out, each with its rescale (scroll sizes, origin,
// the whole bitmap invalidated; no pass is painted).
void ZehnmalGroesserUndKleiner(benchmark::State& state) {
    ZeichenUmgebung u;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            u.view->ZoomIn(nullptr);
        }
        for (int i = 0; i < 10; ++i) {
            u.view->ZoomOut(nullptr);
        }
    }
}
BENCHMARK(ZehnmalGroesserUndKleiner)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return edit_view_bench::FensterBenchMain(argc, argv);
}
