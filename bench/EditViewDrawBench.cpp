// The design view's drawing pass: a full pass of 500 blocks with 157,000
// stitches into a 1920 x 1080 bitmap, the repaint of one changed block of
// it (hint 1), and ten zoom steps in and out with their rescale.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "document/EditDoc.h"
#include "document/ansicht/EditView.h"
#include "model/StichObject.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Profile.h"
#include "platform/ui/UiState.h"
#include "platform/ui/app/FrameWnd.h"

namespace {

constexpr int kBloecke = 500;
constexpr int kSticheProBlock = 314;

class BenchEditView : public CEdit_View {};

// A block of short zigzag stitches, 20 by 20 blocks of 60 by 40 units.
CDatenBaustein* ZickzackBlock(int i) {
    auto* object = new CStichObject(kObjektStich);
    object->SetStartpunkt(CFloatVect(0, 0));
    for (int k = 0; k < kSticheProBlock; ++k) {
        object->GetStiche().Add(CSFloatVect(float(k % 157) * 0.38F, k % 2 == 0 ? 0.0F : 40.0F, 0));
    }
    object->UpdateExtent(0);
    auto* block = new CDatenBaustein(object, CFloatVect(float(i % 25) * 70, float(i / 25) * 50));
    block->RecalcExtents();
    block->SetNumber(short(i));
    return block;
}

struct ZeichenUmgebung {
    CFrameWnd* rahmen = new CFrameWnd();
    BenchEditView* view = new BenchEditView();
    CEdit_Doc doc;
    ZeichenUmgebung() {
        static const std::string pfad =
            (std::filesystem::temp_directory_path() / ("quillet_bench_" + std::to_string(getpid()) + ".ini"))
                .string();
        SetProgramProfileName(pfad.c_str());
        WriteProfileInt("Virtual Screen", "BitmapWidth", 2400);
        WriteProfileInt("Virtual Screen", "BitmapHeight", 1400);
        CVuqView::SetCalibration(CSize(40, 40));
        doc.m_bAutoDelete = FALSE;
        for (int i = 0; i < kBloecke; ++i) {
            CDatenBaustein* block = ZickzackBlock(i);
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
        }
        rahmen->CreateEx(0, nullptr, "Bench", WS_OVERLAPPEDWINDOW, 0, 0, 2000, 1200, nullptr, 0);
        doc.AddView(view);
        view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1920, 1080), rahmen, 1);
        view->OnInitialUpdate();
        view->UpdateWindow();
    }
    ~ZeichenUmgebung() {
        rahmen->DestroyWindow();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        ui::ResetForTests();
    }
};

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
    // Windows need Qt's widgets; without a display they run off-screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
