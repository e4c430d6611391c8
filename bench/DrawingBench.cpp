// The drawing layer's hottest paths: copying a 1920 x 1080 24-bit DIB
// section into a 32-bit image (every view paint does it), drawing 500
// rotated ruler labels, and a polyline of 100 stitches along a sloped row
// with pens of 1, 2, 3 and 9 pixels (a wide pen should cost about its
// stroke's pixels, not the stroke's bounding box of about 2 million).

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"

#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void BitBltDibSectionToImage(benchmark::State& state) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = kHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    CBitmap section;
    section.Attach(CreateDIBSection(memory.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    memory.SelectObject(&section);
    auto* bytes = static_cast<uint8_t*>(bits);
    for (size_t i = 0; i < size_t(kHeight) * 5760; ++i) {
        bytes[i] = uint8_t(i * 7);
    }
    QImage screen(kWidth, kHeight, QImage::Format_RGB32);
    CDC paint;
    paint.AttachImage(&screen);
    for (auto _ : state) {
        paint.BitBlt(0, 0, kWidth, kHeight, &memory, 0, 0, SRCCOPY);
        benchmark::DoNotOptimize(screen.constBits());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}
BENCHMARK(BitBltDibSectionToImage)->Unit(benchmark::kMillisecond);

void SlopedPolyline(benchmark::State& state) {
    const int width = int(state.range(0));
    QImage picture(3000, 3000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&picture);
    CPen pen(PS_SOLID, width, RGB(200, 30, 40));
    dc.SelectObject(&pen);
    // 100 stitches of 22 pixels at 30 degrees, each a pixel off the row.
    std::vector<POINT> points;
    for (int i = 0; i < 100; ++i) {
        points.push_back({LONG(100 + i * 19), LONG(2900 - i * 11 - (i % 2))});
    }
    for (auto _ : state) {
        dc.Polyline(points.data(), int(points.size()));
        benchmark::DoNotOptimize(picture.constBits());
    }
    dc.SelectStockObject(BLACK_PEN);
    state.SetItemsProcessed(state.iterations() * int64_t(points.size() - 1));
}
BENCHMARK(SlopedPolyline)->Arg(1)->Arg(2)->Arg(3)->Arg(9)->Unit(benchmark::kMicrosecond);

void RotatedRulerLabels(benchmark::State& state) {
    QImage ruler(24, kHeight, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&ruler);
    CFont font;
    font.CreateFont(-9, 0, 900, 900, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                    VARIABLE_PITCH | FF_SWISS, "Arial");
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_BOTTOM);
    char label[16];
    for (auto _ : state) {
        for (int i = 0; i < 500; ++i) {
            const int length = std::snprintf(label, sizeof label, "%d", i * 10);
            dc.TextOut(20, kHeight - 2 * i, label, length);
        }
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(RotatedRulerLabels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Text needs Qt's GUI layer; without a display it runs off-screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
