#pragma once
// The picture of five filled shapes that the reduction's fingerprint test and
// the tracing benchmark share; built in code, without the test framework.

#include <cstdint>

#include "vuzevedur/Vuzevedur.h"

namespace vuz_test {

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

}  // namespace vuz_test
