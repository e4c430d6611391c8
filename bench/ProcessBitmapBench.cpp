// The picture reduction on the kinds of picture the digitizing wizard meets:
// a 1-bit drawing (black discs, rings and one-pixel diagonal lines on white)
// and a greyscale one (the same shapes in five grey levels over a gradient
// with noise), both from a fixed seed, at the program's default tolerance and
// cleaning, with dark lines kept and undithering on or off.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "vuzevedur/Vuzevedur.h"

namespace {

constexpr int kToleranz = 4389;       // "Toleranz" 150
constexpr float kSaeubern = 0.0006f;  // "Saeubern" 60

struct Form {
    int cx, cy, r;
    bool ring;
    int grey;
};

// Shapes scaled to the picture: discs and rings of random sizes, and lines.
DI_IMAGE_VUQ_RGBA* Zeichnung(int size, bool greyscale) {
    DI_IMAGE_VUQ_RGBA* image = NewImage_RGBA(size, size);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> position(0, size - 1);
    std::uniform_int_distribution<int> radius(size / 100 + 2, size / 12 + 3);
    const int greys[5] = {0, 60, 110, 160, 200};
    std::vector<Form> forms;
    for (int i = 0; i < 40; ++i) {
        forms.push_back(
            {position(random), position(random), radius(random), i % 2 == 1, greys[i % 5]});
    }
    std::uniform_int_distribution<int> noise(-10, 10);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int value =
                greyscale ? std::clamp(225 + (x * 30) / size - 15 + noise(random), 0, 255) : 255;
            for (const Form& f : forms) {
                const int dx = x - f.cx;
                const int dy = y - f.cy;
                const int d2 = dx * dx + dy * dy;
                const bool inside =
                    f.ring ? d2 < f.r * f.r && d2 > (f.r - 3) * (f.r - 3) : d2 < f.r * f.r;
                if (inside) {
                    value = greyscale ? f.grey : 0;
                }
            }
            // Diagonal lines one pixel wide in both directions.
            if ((x - y) % (size / 5) == 0 || (x + y) % (size / 4) == 0) {
                value = greyscale ? greys[(x / 97) % 5] : 0;
            }
            image->m_Rows[y][x] = PIXEL{uint8_t(value), uint8_t(value), uint8_t(value), 0};
        }
    }
    return image;
}

void BM_ProcessBitmap(benchmark::State& state) {
    const int size = int(state.range(0));
    const bool greyscale = state.range(1) != 0;
    const bool undither = state.range(2) != 0;
    DI_IMAGE_VUQ_RGBA* source = Zeichnung(size, greyscale);
    for (auto _ : state) {
        DI_IMAGE_VUQ_RGBA* result =
            DI_ProcessBitmap(source, nullptr, nullptr, true, undither, kToleranz, kSaeubern);
        benchmark::DoNotOptimize(result);
        FreeImage_RGBA(result);
    }
    FreeImage_RGBA(source);
    state.SetLabel(std::string(greyscale ? "grey" : "1-bit") + (undither ? " undither" : ""));
}

// size, greyscale, undither
BENCHMARK(BM_ProcessBitmap)
    ->ArgsProduct({{1000, 4000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
