// The design view's drawing pass: a full pass of 500 blocks with 157,000
// stitches into a 1920 x 1080 bitmap, the repaint of one changed block of
// it (hint 1), a wheel step of scrolling over the same design, and ten
// zoom steps in and out with their rescale.

#include <algorithm>
#include <chrono>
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

// The wheel's run: its steps each way, and where it starts (scroll space:
// the design's top edge lies 200 pixels below the window).
constexpr int kRadSchritte = 20;
constexpr int kRadAnfangY = 2320;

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

// Wheel steps over the design, 20 down and 20 up, from where it lies just
// below the window to where it has left it at the top: the off-screen
// bitmap's window moves every third step or so, and some of the strips it
// uncovers hold the design. The time is per step; the slowest step of the
// run is a counter of its own.
void RadSchritt500Bloecke(benchmark::State& state) {
    ZeichenUmgebung u;
    const CPoint anfang = u.view->GetDeviceScrollPosition();
    u.view->ScrollToPosition(CPoint(anfang.x, kRadAnfangY));
    u.view->UpdateWindow();
    int schritt = 0;
    double langsamster = 0;
    for (auto _ : state) {
        const short richtung = schritt % (2 * kRadSchritte) < kRadSchritte ? -WHEEL_DELTA : WHEEL_DELTA;
        const auto start = std::chrono::steady_clock::now();
        u.view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(richtung)), MAKELPARAM(960, 540));
        u.view->UpdateWindow();
        langsamster = std::max(
            langsamster, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++schritt;
    }
    if (u.view->GetDeviceScrollPosition().y == kRadAnfangY && schritt % (2 * kRadSchritte) != 0) {
        state.SkipWithError("the wheel did not scroll");
    }
    state.counters["langsamster_ms"] = langsamster;
}
BENCHMARK(RadSchritt500Bloecke)->Unit(benchmark::kMillisecond)->Iterations(10 * 2 * kRadSchritte);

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
