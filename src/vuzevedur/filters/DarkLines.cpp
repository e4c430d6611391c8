#include "vuzevedur/filters/DarkLines.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "vuzevedur/records/Colour.h"

PIXEL FindeDunkelsteFarbe(const DI_IMAGE_VUQ_RGBA& picture) {
    constexpr int kStart = 255 * 255 * 255;
    const PIXEL black{};
    PIXEL best{};
    int bestDistance = kStart;
    for (int y = 0; y < picture.m_Height; ++y) {
        for (int x = 0; x < picture.m_Width; ++x) {
            const PIXEL& p = PixelAt(picture, x, y);
            const int distance = FarbAbstand(p, black);
            if (distance < bestDistance) {
                bestDistance = distance;
                best = p;
            }
        }
    }
    best.m_A = 0;
    return best;
}

void VerbreiteDunkelFarbe(const DI_IMAGE_VUQ_RGBA& a, DI_IMAGE_VUQ_RGBA& b, const PIXEL& dark,
                          int tolerance) {
    const int width = a.m_Width;
    if (width < 3 || a.m_Height < 3) {
        return;
    }
    // Whether each pixel of the rows above, at and below is near the dark
    // colour, measured once per pixel instead of once per neighbour.
    const auto w = size_t(width);
    std::vector<uint8_t> near(3 * w);
    auto measure = [&](int y, uint8_t* flags) {
        const PIXEL* row = a.m_Rows[y];
        for (size_t x = 0; x < w; ++x) {
            flags[x] = FarbAbstand(row[x], dark) <= tolerance ? 1 : 0;
        }
    };
    uint8_t* above = near.data();
    uint8_t* own = near.data() + w;
    uint8_t* below = near.data() + 2 * w;
    measure(0, own);
    measure(1, below);
    for (int y = 1; y <= a.m_Height - 2; ++y) {
        std::swap(above, own);
        std::swap(own, below);
        measure(y + 1, below);
        const PIXEL* rowAbove = a.m_Rows[y - 1];
        const PIXEL* row = a.m_Rows[y];
        const PIXEL* rowBelow = a.m_Rows[y + 1];
        PIXEL* out = b.m_Rows[y];
        // Self, above, below, left, right: the order of preference.
        for (size_t x = 1; x + 1 < w; ++x) {
            if (own[x] != 0) {
                out[x] = row[x];
            } else if (above[x] != 0) {
                out[x] = rowAbove[x];
            } else if (below[x] != 0) {
                out[x] = rowBelow[x];
            } else if (own[x - 1] != 0) {
                out[x] = row[x - 1];
            } else if (own[x + 1] != 0) {
                out[x] = row[x + 1];
            } else {
                out[x] = row[x];
            }
        }
    }
}

void StelleDunklePixelWiederHer(const DI_IMAGE_VUQ_RGBA& a, DI_IMAGE_VUQ_RGBA& b,
                                const PIXEL& dark) {
    for (int y = 0; y < a.m_Height; ++y) {
        for (int x = 0; x < a.m_Width; ++x) {
            const PIXEL& p = PixelAt(a, x, y);
            if (FarbAbstand(p, dark) < kDunkelWiederherstellen) {
                PixelAt(b, x, y) = p;
            }
        }
    }
}
