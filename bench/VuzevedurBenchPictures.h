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
#include "../tests/vuzevedur/support/ShapesPicture.h"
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

using vuz_test::FuenfFormen;

}  // namespace vuz_bench
