#include "vuzevedur/filters/DarkLines.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "vuzevedur/records/Colour.h"

// The row loops below are built twice where the compiler allows: once for
// processors with AVX2, which take twice as many pixels per step, and once for
// every other; the processor's flags pick one at the first call. The
// arithmetic is whole numbers only, so both give the same answers.
#if defined(__GNUC__) && defined(__x86_64__)
#define VUZ_DUNKLE_LINIEN_AVX2 1
#endif

namespace {

// A pixel as one word, alpha included, so that rows go many pixels at once.
inline uint32_t DunkelWort(const PIXEL& p) {
    uint32_t value;
    std::memcpy(&value, &p, sizeof value);
    return value;
}

inline void SetzeDunkelWort(PIXEL& p, uint32_t value) {
    std::memcpy(static_cast<void*>(&p), &value, sizeof value);
}

// distances[x] = FarbAbstand(row[x], colour) for the `width` pixels of a row.
[[gnu::always_inline]] inline void DunkelAbstaendeRumpf(const PIXEL* __restrict row, size_t width,
                                                        PIXEL colour,
                                                        int32_t* __restrict distances) {
    const int32_t r = colour.m_R;
    const int32_t g = colour.m_G;
    const int32_t b = colour.m_B;
    for (size_t x = 0; x < width; ++x) {
        const uint32_t w = DunkelWort(row[x]);
        const int32_t dr = int32_t(w & 0xFFu) - r;
        const int32_t dg = int32_t((w >> 8) & 0xFFu) - g;
        const int32_t db = int32_t((w >> 16) & 0xFFu) - b;
        distances[x] = dr * dr + dg * dg + db * db;
    }
}

// Pixels x in [first, last) of an interior row of the spread (first >= 1,
// last <= width - 1): self, above, below, left, right is the order of
// preference among the near pixels; near[x] is 0 or 1.
[[gnu::always_inline]] inline void DunkelVerbreitenRumpf(
    const PIXEL* __restrict rowAbove, const PIXEL* __restrict row, const PIXEL* __restrict rowBelow,
    const uint8_t* __restrict above, const uint8_t* __restrict own, const uint8_t* __restrict below,
    size_t first, size_t last, PIXEL* __restrict out) {
    for (size_t x = first; x < last; ++x) {
        const uint32_t self = DunkelWort(row[x]);
        uint32_t chosen = own[x + 1] != 0 ? DunkelWort(row[x + 1]) : self;
        chosen = own[x - 1] != 0 ? DunkelWort(row[x - 1]) : chosen;
        chosen = below[x] != 0 ? DunkelWort(rowBelow[x]) : chosen;
        chosen = above[x] != 0 ? DunkelWort(rowAbove[x]) : chosen;
        chosen = own[x] != 0 ? self : chosen;
        SetzeDunkelWort(out[x], chosen);
    }
}

#ifdef VUZ_DUNKLE_LINIEN_AVX2
// The loader's own function multi-versioning would export the resolvers from
// the library, so the choice is made here, once, by the processor's flags.
bool DunkelMitAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
__attribute__((target("avx2"))) void DunkelAbstaendeAvx2(const PIXEL* row, size_t width,
                                                         PIXEL colour, int32_t* distances) {
    DunkelAbstaendeRumpf(row, width, colour, distances);
}
void DunkelAbstaendeStandard(const PIXEL* row, size_t width, PIXEL colour, int32_t* distances) {
    DunkelAbstaendeRumpf(row, width, colour, distances);
}
__attribute__((target("avx2"))) void DunkelVerbreitenAvx2(const PIXEL* rowAbove, const PIXEL* row,
                                                          const PIXEL* rowBelow,
                                                          const uint8_t* above, const uint8_t* own,
                                                          const uint8_t* below, size_t first,
                                                          size_t last, PIXEL* out) {
    DunkelVerbreitenRumpf(rowAbove, row, rowBelow, above, own, below, first, last, out);
}
void DunkelVerbreitenStandard(const PIXEL* rowAbove, const PIXEL* row, const PIXEL* rowBelow,
                              const uint8_t* above, const uint8_t* own, const uint8_t* below,
                              size_t first, size_t last, PIXEL* out) {
    DunkelVerbreitenRumpf(rowAbove, row, rowBelow, above, own, below, first, last, out);
}
#endif

void DunkelAbstaende(const PIXEL* row, size_t width, PIXEL colour, int32_t* distances) {
#ifdef VUZ_DUNKLE_LINIEN_AVX2
    if (DunkelMitAvx2()) {
        DunkelAbstaendeAvx2(row, width, colour, distances);
        return;
    }
    DunkelAbstaendeStandard(row, width, colour, distances);
#else
    DunkelAbstaendeRumpf(row, width, colour, distances);
#endif
}

void DunkelVerbreiten(const PIXEL* rowAbove, const PIXEL* row, const PIXEL* rowBelow,
                      const uint8_t* above, const uint8_t* own, const uint8_t* below, size_t first,
                      size_t last, PIXEL* out) {
#ifdef VUZ_DUNKLE_LINIEN_AVX2
    if (DunkelMitAvx2()) {
        DunkelVerbreitenAvx2(rowAbove, row, rowBelow, above, own, below, first, last, out);
        return;
    }
    DunkelVerbreitenStandard(rowAbove, row, rowBelow, above, own, below, first, last, out);
#else
    DunkelVerbreitenRumpf(rowAbove, row, rowBelow, above, own, below, first, last, out);
#endif
}

// Pixels of a row that the spread looks at together.
constexpr size_t kDunkelStueck = 256;

// Whether one of the `count` flags from `flags` on is set.
bool EinerGesetzt(const uint8_t* flags, size_t count) {
    uint8_t any = 0;
    for (size_t i = 0; i < count; ++i) {
        any |= flags[i];
    }
    return any != 0;
}

}  // namespace

PIXEL FindeDunkelsteFarbe(const DI_IMAGE_VUQ_RGBA& picture) {
    constexpr int kStart = 255 * 255 * 255;
    const PIXEL black{};
    PIXEL best{};
    int bestDistance = kStart;
    const auto width = size_t(std::max(picture.m_Width, 0));
    std::vector<int32_t> distances(width);
    for (int y = 0; y < picture.m_Height && width > 0; ++y) {
        // A row can only hold a new best when its nearest pixel is nearer
        // than the best so far; the first such pixel of the row is it.
        const PIXEL* row = picture.m_Rows[y];
        DunkelAbstaende(row, width, black, distances.data());
        const int32_t nearest = *std::min_element(distances.begin(), distances.end());
        if (nearest < bestDistance) {
            const auto x =
                size_t(std::find(distances.begin(), distances.end(), nearest) - distances.begin());
            bestDistance = nearest;
            best = row[x];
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
    std::vector<int32_t> distances(w);
    auto measure = [&](int y, uint8_t* flags) {
        DunkelAbstaende(a.m_Rows[y], w, dark, distances.data());
        for (size_t x = 0; x < w; ++x) {
            flags[x] = distances[x] <= tolerance ? 1 : 0;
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
        // B holds A's pixels already: only stretches with a near pixel in the
        // three rows can take a neighbour's colour and are written.
        for (size_t first = 1; first + 1 < w; first += kDunkelStueck) {
            const size_t last = std::min(first + kDunkelStueck, w - 1);
            if (EinerGesetzt(above + first, last - first) ||
                EinerGesetzt(below + first, last - first) ||
                EinerGesetzt(own + first - 1, last - first + 2)) {
                DunkelVerbreiten(a.m_Rows[y - 1], a.m_Rows[y], a.m_Rows[y + 1], above, own, below,
                                 first, last, b.m_Rows[y]);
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
