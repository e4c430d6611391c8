// Metafiles: playing a picture of 20,000 records (polylines, ellipses, text
// and one 1,000 x 1,000 bitmap) into a 2,000 x 2,000 24-bit DIB section,
// enumerating 200,000 records, and converting a Windows metafile of 100,000
// records.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "../tests/support/MetaFileWriter.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/DibSection.h"
#include "platform/gdi/metafile/MetaFile.h"

using namespace metafile_test;

namespace {

constexpr int kSide = 2000;

std::vector<uint8_t> DrawingPicture() {
    EmfWriter w(SIZE{kSide, kSide}, 4);
    w.CreatePen(1, PS_SOLID, 2, RGB(200, 0, 0));
    w.SelectObject(1);
    w.CreateBrush(2, BS_SOLID, RGB(0, 120, 200));
    w.SelectObject(2);
    LOGFONT lf{};
    lf.lfHeight = -14;
    std::strcpy(lf.lfFaceName, "Arial");
    w.CreateFont(3, lf);
    w.SelectObject(3);
    w.StretchDIBits(500, 500, 1000, 1000, 0, 0, 1000, 1000,
                    PackedDib24(1000, 1000, [](int x, int y) { return RGB(BYTE(x), BYTE(y), 0); }),
                    SRCCOPY);
    std::srand(7);
    for (int i = 0; i < 20000 - 8; ++i) {
        const int x = std::rand() % kSide;
        const int y = std::rand() % kSide;
        switch (i % 3) {
            case 0:
                w.Poly16(EMR_POLYLINE16, {{x, y}, {x + 40, y + 10}, {x + 20, y + 60}, {x, y + 30}});
                break;
            case 1:
                w.Box(EMR_ELLIPSE, RECT{x, y, x + 50, y + 30});
                break;
            default:
                w.ExtTextOutW(x, y, 0, nullptr, "Quillet");
                break;
        }
    }
    return w.Finish();
}

void PlayEnhMetaFileIntoSection(benchmark::State& state) {
    const std::vector<uint8_t> bytes = DrawingPicture();
    HENHMETAFILE emf = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kSide;
    info.bmiHeader.biHeight = kSide;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    CBitmap section;
    section.Attach(CreateDIBSection(dc.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    dc.SelectObject(&section);
    const RECT rect{0, 0, kSide, kSide};
    for (auto _ : state) {
        if (!PlayEnhMetaFile(dc.GetSafeHdc(), emf, &rect)) {
            state.SkipWithError("playing failed");
            break;
        }
    }
    DeleteEnhMetaFile(emf);
}
BENCHMARK(PlayEnhMetaFileIntoSection)->Unit(benchmark::kMillisecond);

int CountRecord(HDC, HANDLETABLE*, const ENHMETARECORD*, int, LPARAM data) {
    ++*reinterpret_cast<int*>(data);
    return 1;
}

void EnumerateEnhMetaFile(benchmark::State& state) {
    EmfWriter w(SIZE{100, 100}, 1);
    for (int i = 0; i < 200000 - 2; ++i) {
        w.LineTo(i % 100, i % 37);
    }
    const std::vector<uint8_t> bytes = w.Finish();
    HENHMETAFILE emf = SetEnhMetaFileBits(UINT(bytes.size()), bytes.data());
    for (auto _ : state) {
        int records = 0;
        EnumEnhMetaFile(nullptr, emf, CountRecord, &records, nullptr);
        benchmark::DoNotOptimize(records);
    }
    DeleteEnhMetaFile(emf);
}
BENCHMARK(EnumerateEnhMetaFile)->Unit(benchmark::kMillisecond);

void ConvertWinMetaFile(benchmark::State& state) {
    WmfWriter w(4);
    for (int i = 0; i < 100000 - 1; ++i) {
        if (i % 2 == 0) {
            w.Poly(META_POLYLINE, {{i % 100, 0}, {50, i % 50}, {0, 70}});
        } else {
            w.Box(META_RECTANGLE, RECT{i % 90, 3, 60, 80});
        }
    }
    const std::vector<uint8_t> bytes = w.Finish();
    const METAFILEPICT picture{MM_ANISOTROPIC, 10000, 10000, nullptr};
    for (auto _ : state) {
        HENHMETAFILE emf = SetWinMetaFileBits(UINT(bytes.size()), bytes.data(), nullptr, &picture);
        if (emf == nullptr) {
            state.SkipWithError("conversion failed");
            break;
        }
        DeleteEnhMetaFile(emf);
    }
}
BENCHMARK(ConvertWinMetaFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
