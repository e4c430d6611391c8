// The drawing layer's two hottest paths: copying a 1920 x 1080 24-bit DIB
// section into a 32-bit image (every view paint does it) and drawing 500
// rotated ruler labels.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/Font.h"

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
