#pragma once
// A small picture with the kinds of content the reduction meets: discs, a
// ring, one-pixel diagonal lines, a gradient and fixed-seed noise.

#include <cstdint>

#include "vuzevedur/support/Pictures.h"

namespace vuz_test {

inline CRgbaImagePtr Motiv(int width, int height, uint32_t seed) {
    return Bild(width, height, [=](int x, int y) {
        uint32_t h = seed ^ (uint32_t(x) * 73856093u) ^ (uint32_t(y) * 19349663u);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        const int noise = int(h % 17) - 8;
        const int dx1 = x - width / 3;
        const int dy1 = y - height / 3;
        const int dx2 = x - 2 * width / 3;
        const int dy2 = y - 2 * height / 3;
        const int r1 = dx1 * dx1 + dy1 * dy1;
        const int r2 = dx2 * dx2 + dy2 * dy2;
        const int radius = std::max(3, width / 8);
        if (r1 < radius * radius) {
            return MakePixel(20, 20, 20);
        }
        if (r2 < radius * radius && r2 > (radius - 2) * (radius - 2)) {
            return MakePixel(90, 10, 10);
        }
        if (x == y || x + 1 == height - y) {
            return MakePixel(10, 10, 120);
        }
        const int grey = std::clamp(150 + x * 80 / std::max(1, width) + noise, 0, 255);
        return MakePixel(grey, grey, grey);
    });
}

}  // namespace vuz_test
