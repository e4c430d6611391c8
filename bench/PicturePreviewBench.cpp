// The picture preview's paint: a generated photo4000x3000 (a seeded
// gradient with discs) shown at zoom 4 in an 800 x 600 preview, repainted
// as on every mouse move while the user pans, with the offset moving.

#include "pictures/DibImage.h"
#include "pictures/ui/PicturePreview.h"
#include "platform/ui/Wnd.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QWidget>

#include <random>
#include <vector>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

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

const CDibImage& Photo() {
    static CDibImage* photo = [] {
        auto* picture = new CDibImage;
        std::vector<uint8_t> block(kDibHeaderBlock, 0);
        auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
        info->bmiHeader = {40, kWidth, kHeight, 1, 24, BI_RGB, 0, 2835, 2835, 0, 0};
        const size_t stride = size_t(DibStride(kWidth, 24));
        std::vector<uint8_t> bits(stride * kHeight);
        std::mt19937 random(4000);
        struct Disc {
            int x, y, r;
            uint8_t b, g, red;
        };
        std::vector<Disc> discs;
        for (int i = 0; i < 40; ++i) {
            discs.push_back({int(random() % kWidth), int(random() % kHeight), int(50 + random() % 400),
                             uint8_t(random()), uint8_t(random()), uint8_t(random())});
        }
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                uint8_t* p = bits.data() + size_t(y) * stride + size_t(x) * 3;
                p[0] = uint8_t(x * 255 / kWidth);
                p[1] = uint8_t(y * 255 / kHeight);
                p[2] = uint8_t((x + y) * 255 / (kWidth + kHeight));
                for (const Disc& d : discs) {
                    if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) < d.r * d.r) {
                        p[0] = d.b;
                        p[1] = d.g;
                        p[2] = d.red;
                    }
                }
            }
        }
        picture->LoadInfoAndBits(info, bits.data());
        return picture;
    }();
    return *photo;
}

void BM_PreviewPaintZoom4(benchmark::State& state) {
    Application();
    CDibImage photo(Photo());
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
