// The picture preview's paint: the generated photo4000x3000 shown at zoom 4
// in an 800 x 600 preview, repainted as on every mouse move while the user
// pans, with the offset moving.

#include "PhotoPicture.h"
#include "controls/bilder/PicturePreview.h"
#include "pictures/DibImage.h"
#include "platform/ui/Wnd.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QWidget>

namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "bench_picture_preview";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

void BM_PreviewPaintZoom4(benchmark::State& state) {
    Application();
    CDibImage photo(bench_photo::Photo());
    CWnd parent;
    parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, 0, 0, 820, 620, nullptr, 0);
    CPicturePreview preview;
    preview.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 810, 610), &parent, 3);
    preview.SetImage(&photo);
    QApplication::processEvents();
    if (!preview.GetWidget()->isVisible()) {
        state.SkipWithError("the preview is not shown");
        return;
    }
    int step = 0;
    for (auto _ : state) {
        preview.SetView(4.0, CPoint(step % 200 - 100, (step * 3) % 160 - 80));
        preview.GetWidget()->repaint();  // the paint event, at once
        ++step;
    }
    preview.DestroyWindow();
    parent.DestroyWindow();
}
BENCHMARK(BM_PreviewPaintZoom4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
