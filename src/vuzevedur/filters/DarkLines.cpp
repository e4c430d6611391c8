#include "vuzevedur/filters/DarkLines.h"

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
    // Self, above, below, left, right: the order of preference.
    constexpr int kDx[] = {0, 0, 0, -1, 1};
    constexpr int kDy[] = {0, -1, 1, 0, 0};
    for (int y = 1; y <= a.m_Height - 2; ++y) {
        for (int x = 1; x <= a.m_Width - 2; ++x) {
            PIXEL chosen = PixelAt(a, x, y);
            for (int k = 0; k < 5; ++k) {
                const PIXEL& p = PixelAt(a, x + kDx[k], y + kDy[k]);
                if (FarbAbstand(p, dark) <= tolerance) {
                    chosen = p;
                    break;
                }
            }
            PixelAt(b, x, y) = chosen;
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
