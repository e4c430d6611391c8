/*
 * Builds the picture as a 24-bit DIB in memory on the first call of Photo() and hands out that
 * same const object afterwards, so a benchmark that changes pixels has to work on its own copy.
 */
#pragma once
// The benchmarks' photo4000x3000: a seeded gradient with 40 discs and noise,
// made once per process.

#include "pictures/DibImage.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace bench_photo {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

inline const CDibImage& Photo() {
    // The object is never deleted, so the reference stays valid even during static destruction at
    // exit.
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
                int b = x * 255 / kWidth, g = y * 255 / kHeight, r = (x + y) * 255 / (kWidth + kHeight);
                // There is no break on a hit: where discs overlap, the last one in the list gives
                // the colour.
                for (const Disc& d : discs) {
                    if ((x - d.x) * (x - d.x) + (y - d.y) * (y - d.y) < d.r * d.r) {
                        b = d.b, g = d.g, r = d.red;
                    }
                }
                // The cast to int comes before the subtraction, so a remainder of 0 gives -4 and
                // not a wrapped unsigned value. The one value shifts all three channels alike.
                const int noise = int(random() % 9) - 4;
                p[0] = uint8_t(std::clamp(b + noise, 0, 255));
                p[1] = uint8_t(std::clamp(g + noise, 0, 255));
                p[2] = uint8_t(std::clamp(r + noise, 0, 255));
            }
        }
        picture->LoadInfoAndBits(info, bits.data());
        return picture;
    }();
    return *photo;
}

}  // namespace bench_photo
