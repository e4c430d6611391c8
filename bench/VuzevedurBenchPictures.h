#pragma once
// The pictures of the vectoriser benchmarks: a 1-bit drawing (black discs,
// rings and one-pixel diagonal lines on white) and a greyscale one (the same
// shapes in five grey levels over a gradient with noise), both from a fixed
// seed, with the program's default tolerance and cleaning.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "../tests/vuzevedur/support/Fingerprint.h"
#include "vuzevedur/Vuzevedur.h"

namespace vuz_bench {

using vuz_test::BildFingerabdruck;
using vuz_test::KantenFingerabdruck;

constexpr int kToleranz = 4389;       // "Toleranz" 150
constexpr float kSaeubern = 0.0006f;  // "Saeubern" 60

struct Form {
    int cx, cy, r;
    bool ring;
    int grey;
};

// Shapes scaled to the picture: discs and rings of random sizes, and lines.
inline DI_IMAGE_VUQ_RGBA* Zeichnung(int size, bool greyscale) {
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

// Five filled shapes in flat colours on white, two of them with a hole, and
// one-pixel dark diagonal lines; the shapes scale with the picture (the
// picture of the reduction's fingerprint test).
inline DI_IMAGE_VUQ_RGBA* FuenfFormen(int size) {
    DI_IMAGE_VUQ_RGBA* image = NewImage_RGBA(size, size);
    auto colour = [](int r, int g, int b) { return PIXEL{uint8_t(r), uint8_t(g), uint8_t(b), 0}; };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const auto in = [&](int cx, int cy, int r) {
                const int64_t dx = x - int64_t(cx) * size / 100;
                const int64_t dy = y - int64_t(cy) * size / 100;
                const int64_t rr = int64_t(r) * size / 100;
                return dx * dx + dy * dy < rr * rr;
            };
            const int64_t u = int64_t(x) * 3 + int64_t(y) * 2;
            PIXEL p = colour(255, 255, 255);
            if ((x - y + size) % (size / 3) == 0 && x > size / 10) {
                p = colour(20, 20, 20);
            } else if (in(25, 25, 18) && !in(25, 25, 7)) {
                p = colour(200, 30, 30);
            } else if (in(72, 30, 15)) {
                p = colour(30, 140, 40);
            } else if (u > int64_t(size) * 230 / 100 && u < int64_t(size) * 270 / 100 &&
                       y > size / 2) {
                p = colour(30, 40, 180);
            } else if (x > size * 55 / 100 && x < size * 90 / 100 && y > size * 60 / 100 &&
                       y < size * 92 / 100 && !in(72, 76, 8)) {
                p = colour(0, 0, 0);
            } else if (in(20, 80, 10)) {
                p = colour(230, 200, 20);
            }
            image->m_Rows[y][x] = p;
        }
    }
    return image;
}

}  // namespace vuz_bench
