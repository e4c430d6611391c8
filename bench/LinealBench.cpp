// The rulers and the zoom-level list: 1,000 paints of a top ruler 1,920
// pixels long at factors 0.1, 1 and 10 (calibration 39 pixels per
// centimetre), and 10,000 seeded zoom factors recorded into one list.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <random>

#include "platform/gdi/DC.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/docview/View.h"
#include "views/basis/ZoomList.h"
#include "views/lineal/LinealBar.h"

namespace {

constexpr int kLaenge = 1920;
constexpr int kKalibrierung = 39;

// A view mapped as the design views map, at a zoom factor.
class MassView : public CView {
public:
    double faktor = 1.0;
    void OnDraw(CDC*) override {}
    void OnPrepareDC(CDC* dc, CPrintInfo*) override {
        dc->SetMapMode(MM_ANISOTROPIC);
        const double z = faktor >= 1.0 ? faktor : faktor * 100;
        const int fenster = faktor >= 1.0 ? 100 : 10000;
        dc->SetWindowExt(fenster, -fenster);
        dc->SetViewportExt(int(kKalibrierung * z), int(kKalibrierung * z));
        dc->SetWindowOrg(-2000, 0);
    }
};

void BM_LinealMalen(benchmark::State& state) {
    // The frame and the view delete themselves when destroyed.
    auto* frame = new CFrameWnd();
    frame->CreateEx(0, nullptr, "Rahmen", WS_OVERLAPPEDWINDOW, 0, 0, kLaenge + 40, 400, nullptr, 0);
    auto* view = new MassView();
    view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(21, 21, kLaenge + 21, 380), frame,
                 100);
    view->faktor = double(state.range(0)) / 10.0;
    frame->SetActiveView(view, FALSE);
    CLinealBar lineal(1);
    lineal.Create(CRect(21, 0, kLaenge + 21, 20), frame, 1);
    QImage bild(kLaenge, 20, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&bild);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            lineal.Snapshot();
            lineal.Zeichne(&dc);
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
    dc.DeleteDC();
    lineal.DestroyWindow();
    frame->DestroyWindow();
}
BENCHMARK(BM_LinealMalen)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ZoomListRecord(benchmark::State& state) {
    for (auto _ : state) {
        std::mt19937 zufall(89);
        std::uniform_real_distribution<double> faktoren(0.1, 99.0);
        CZoomList list;
        for (int i = 0; i < 10000; ++i) {
            list.Record(faktoren(zufall));
        }
        benchmark::DoNotOptimize(list.GetCount());
    }
}
BENCHMARK(BM_ZoomListRecord)->Unit(benchmark::kMillisecond);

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
