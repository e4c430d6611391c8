#include "vuzevedur/filters/Antidithering.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "vuzevedur/records/Colour.h"

// The row loops below are built twice where the compiler and loader allow:
// once for processors with AVX2, which take twice as many channel values per
// step, and once for every other; the first call picks one by the processor. The
// arithmetic is whole numbers only, so both give the same bytes.
#if defined(__GNUC__) && defined(__x86_64__)
#define VUZ_ANTIDITHERING_AVX2 1
#endif

namespace {

// The truncated third of a sum of three bytes (0 to 765), in 16 bits so
// that many pixels go at once: the factor's error stays below a third over
// that range, so the quotient is exact.
inline uint16_t DrittelVon(uint16_t sum) {
    return uint16_t((uint32_t(sum) * 21846u) >> 16);
}

// The squared difference of a channel value and a mean (both bytes): at most
// 255^2, which 16 bits hold.
inline int32_t Abweichung(uint16_t value, uint16_t mean) {
    const uint16_t d = value > mean ? uint16_t(value - mean) : uint16_t(mean - value);
    return int32_t(uint16_t(d * d));
}

// The 2 x 2 blocks of one row of block positions: element x is the block
// whose upper-left pixel is (x, y), with its truncated mean (red, green and
// blue, one byte each) and its spread (the sum of the four pixels' distances
// to the mean). Every pixel chooses among four blocks that its neighbours
// share, so each block is measured once, and a whole row at a time on the
// channels laid out one after the other.
class CBlockZeile {
public:
    explicit CBlockZeile(size_t width)
        : m_Width(width), m_Planes(6 * width), m_Mean(width), m_Spread(width) {}

    void Miss(const DI_IMAGE_VUQ_RGBA& b, int y) {
        for (size_t row = 0; row < 2; ++row) {
            const PIXEL* pixels = b.m_Rows[y + int(row)];
            uint16_t* r = Plane(row, 0);
            uint16_t* g = Plane(row, 1);
            uint16_t* bl = Plane(row, 2);
            for (size_t x = 0; x < m_Width; ++x) {
                r[x] = pixels[x].m_R;
                g[x] = pixels[x].m_G;
                bl[x] = pixels[x].m_B;
            }
        }
        for (size_t x = 0; x + 1 < m_Width; ++x) {
            m_Spread[x] = 0;
        }
        for (size_t channel = 0; channel < 3; ++channel) {
            const uint16_t* top = Plane(0, channel);
            const uint16_t* bottom = Plane(1, channel);
            for (size_t x = 0; x + 1 < m_Width; ++x) {
                // Four non-negative values: the truncated mean is a shift.
                const auto mean =
                    uint16_t(uint16_t(top[x] + top[x + 1] + bottom[x] + bottom[x + 1]) >> 2);
                m_Spread[x] += Abweichung(top[x], mean) + Abweichung(top[x + 1], mean) +
                               Abweichung(bottom[x], mean) + Abweichung(bottom[x + 1], mean);
                m_Mean[x] =
                    channel == 0 ? int32_t(mean) : m_Mean[x] | int32_t(mean) << (8 * channel);
            }
        }
    }

    int32_t Spread(size_t x) const { return m_Spread[x]; }
    int32_t Mean(size_t x) const { return m_Mean[x]; }

private:
    uint16_t* Plane(size_t row, size_t channel) {
        return m_Planes.data() + (row * 3 + channel) * m_Width;
    }

    size_t m_Width;
    std::vector<uint16_t> m_Planes;
    std::vector<int32_t> m_Mean;
    std::vector<int32_t> m_Spread;
};

}  // namespace

namespace {

[[gnu::always_inline]] inline void AntiditheringRumpf(const DI_IMAGE_VUQ_RGBA& b, DI_IMAGE_VUQ_RGBA& c,
                                                      const CRegionMap& lines) {
    // Above every real spread (at most 3 * 4 * 128^2).
    constexpr int32_t kFehlt = std::numeric_limits<int32_t>::max();
    const int width = b.m_Width;
    const int height = b.m_Height;
    if (width <= 0 || height <= 0) {
        return;
    }
    // Blocks of the row above the pixel's row and of its own row.
    CBlockZeile above(static_cast<size_t>(width));
    CBlockZeile own(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::swap(above, own);
        if (y + 1 < height) {
            own.Miss(b, y);
        }
        const bool up = y >= 1;
        const bool down = y + 1 < height;
        for (int x = 0; x < width; ++x) {
            if (lines.At(x, y) >= 1) {
                continue;
            }
            const bool left = x >= 1;
            const bool right = x + 1 < width;
            const auto i = size_t(x);
            const int32_t u = up && left ? above.Spread(i - 1) : kFehlt;
            const int32_t r = up && right ? above.Spread(i) : kFehlt;
            const int32_t l = down && left ? own.Spread(i - 1) : kFehlt;
            const int32_t w = down && right ? own.Spread(i) : kFehlt;
            int32_t spread = r;
            int32_t mean = r != kFehlt ? above.Mean(i) : 0;
            if (u <= r && u <= l && u <= w) {
                spread = u;
                mean = u != kFehlt ? above.Mean(i - 1) : 0;
            } else if (l < r || w < r) {
                spread = w < l ? w : l;
                mean = w < l ? own.Mean(i) : own.Mean(i - 1);
            }
            if (spread == kFehlt) {
                continue;  // a picture one pixel wide or high has no block at all
            }
            PIXEL& target = PixelAt(c, x, y);
            target.m_R = uint8_t(mean);
            target.m_G = uint8_t(mean >> 8);
            target.m_B = uint8_t(mean >> 16);
        }
    }
}

}  // namespace

double Kantenanteil(const DI_IMAGE_VUQ_RGBA& picture) {
    const int width = picture.m_Width;
    const int height = picture.m_Height;
    if (width <= 0 || height <= 0) {
        return 0.0;
    }
    int64_t edges = 0;
    for (int y = 0; y + 1 < height; ++y) {
        for (int x = 0; x + 1 < width; ++x) {
            const PIXEL& p = PixelAt(picture, x, y);
            if (FarbAbstand(p, PixelAt(picture, x + 1, y)) +
                    FarbAbstand(p, PixelAt(picture, x, y + 1)) >=
                kKantenSchwelle) {
                ++edges;
            }
        }
    }
    return double(edges) / (double(width) * double(height));
}

namespace {

[[gnu::always_inline]] inline void LinienAntiditheringRumpf(const DI_IMAGE_VUQ_RGBA& source,
                                                            DI_IMAGE_VUQ_RGBA& target) {
    enum Nachbar { Links, Rechts, Oben, Unten, ObenLinks, ObenRechts, UntenLinks, UntenRechts };
    constexpr int kDx[] = {-1, 1, 0, 0, -1, 1, -1, 1};
    constexpr int kDy[] = {0, 0, -1, 1, -1, -1, 1, 1};
    // The twenty lines of three pixels through P, in the order of preference.
    constexpr int kLinienZahl = 20;
    // Rows with at most one pixel in this many left open go pixel by pixel.
    constexpr size_t kEinzelnAnteil = 8;
    constexpr Nachbar kLinien[kLinienZahl][2] = {{Links, Rechts},
                                                 {UntenLinks, ObenRechts},
                                                 {Unten, Oben},
                                                 {UntenRechts, ObenLinks},
                                                 {UntenLinks, Oben},
                                                 {UntenRechts, Oben},
                                                 {UntenRechts, Links},
                                                 {ObenRechts, Links},
                                                 {ObenRechts, Unten},
                                                 {ObenLinks, Unten},
                                                 {ObenLinks, Rechts},
                                                 {UntenLinks, Rechts},
                                                 {Links, Unten},
                                                 {Links, Oben},
                                                 {Rechts, Unten},
                                                 {Rechts, Oben},
                                                 {UntenLinks, UntenRechts},
                                                 {UntenRechts, ObenRechts},
                                                 {ObenRechts, ObenLinks},
                                                 {ObenLinks, UntenLinks}};
    const int width = source.m_Width;
    if (width < 3 || source.m_Height < 3) {
        return;
    }
    // One row at a time, one line shape at a time over the whole row, on the
    // channels laid out one after the other, so that the inner loop takes
    // several pixels at once; a shape replaces the best so far only when
    // strictly more uniform, which keeps the order of preference.
    const size_t w = size_t(width);
    const size_t inner = w - 2;
    // Red, green and blue of the rows above, at and below the pixel.
    std::vector<uint16_t> planes(9 * w);
    auto plane = [&](int dy, int channel) {
        return planes.data() + (size_t(dy + 1) * 3 + size_t(channel)) * w;
    };
    std::vector<int32_t> bestDeviation(inner);
    std::vector<int32_t> best(inner);  // red, green and blue of the mean, one byte each
    for (int y = 1; y <= source.m_Height - 2; ++y) {
        for (int dy = -1; dy <= 1; ++dy) {
            const PIXEL* row = source.m_Rows[y + dy];
            uint16_t* r = plane(dy, 0);
            uint16_t* g = plane(dy, 1);
            uint16_t* b = plane(dy, 2);
            for (size_t x = 0; x < w; ++x) {
                r[x] = row[x].m_R;
                g[x] = row[x].m_G;
                b[x] = row[x].m_B;
            }
        }
        std::fill(bestDeviation.begin(), bestDeviation.end(), std::numeric_limits<int32_t>::max());
        const uint16_t* pr = plane(0, 0) + 1;
        const uint16_t* pg = plane(0, 1) + 1;
        const uint16_t* pb = plane(0, 2) + 1;
        // One line shape for the pixels from..to - 1 of the row: it replaces
        // the best so far where it is strictly more uniform.
        auto measure = [&](int shape, size_t from, size_t to) {
            const auto& line = kLinien[shape];
            const ptrdiff_t first = kDx[line[0]] + 1;
            const ptrdiff_t second = kDx[line[1]] + 1;
            const uint16_t* fr = plane(kDy[line[0]], 0) + first;
            const uint16_t* fg = plane(kDy[line[0]], 1) + first;
            const uint16_t* fb = plane(kDy[line[0]], 2) + first;
            const uint16_t* sr = plane(kDy[line[1]], 0) + second;
            const uint16_t* sg = plane(kDy[line[1]], 1) + second;
            const uint16_t* sb = plane(kDy[line[1]], 2) + second;
            for (size_t i = from; i < to; ++i) {
                const uint16_t r = DrittelVon(uint16_t(fr[i] + pr[i] + sr[i]));
                const uint16_t g = DrittelVon(uint16_t(fg[i] + pg[i] + sg[i]));
                const uint16_t b = DrittelVon(uint16_t(fb[i] + pb[i] + sb[i]));
                const int32_t deviation =
                    Abweichung(fr[i], r) + Abweichung(pr[i], r) + Abweichung(sr[i], r) +
                    Abweichung(fg[i], g) + Abweichung(pg[i], g) + Abweichung(sg[i], g) +
                    Abweichung(fb[i], b) + Abweichung(pb[i], b) + Abweichung(sb[i], b);
                // Without a branch, so that the compiler can take several
                // pixels at once.
                const bool better = deviation < bestDeviation[i];
                bestDeviation[i] = better ? deviation : bestDeviation[i];
                best[i] = better ? (int32_t(r) | int32_t(g) << 8 | int32_t(b) << 16) : best[i];
            }
        };
        // The first shape settles every pixel whose row neighbours share its
        // colour (no later shape can beat no deviation at all). Where few are
        // left, they go on one by one until one shape is uniform; otherwise
        // the whole row takes every shape.
        measure(0, 0, inner);
        size_t open = 0;
        for (size_t i = 0; i < inner; ++i) {
            open += bestDeviation[i] != 0 ? 1 : 0;
        }
        if (open * kEinzelnAnteil > inner) {
            for (int shape = 1; shape < kLinienZahl; ++shape) {
                measure(shape, 0, inner);
            }
        } else {
            for (size_t i = 0; i < inner; ++i) {
                for (int shape = 1; shape < kLinienZahl && bestDeviation[i] != 0; ++shape) {
                    measure(shape, i, i + 1);
                }
            }
        }
        PIXEL* out = target.m_Rows[y] + 1;
        for (size_t i = 0; i < inner; ++i) {
            out[i].m_R = uint8_t(best[i]);
            out[i].m_G = uint8_t(best[i] >> 8);
            out[i].m_B = uint8_t(best[i] >> 16);
        }
    }
}

#ifdef VUZ_ANTIDITHERING_AVX2
// The loader's own function multi-versioning would export the resolvers from
// the library, so the choice is made here, once, by the processor's flags.
__attribute__((target("avx2"))) void AntiditheringAvx2(const DI_IMAGE_VUQ_RGBA& b, DI_IMAGE_VUQ_RGBA& c,
                                                      const CRegionMap& lines) {
    AntiditheringRumpf(b, c, lines);
}
void AntiditheringStandard(const DI_IMAGE_VUQ_RGBA& b, DI_IMAGE_VUQ_RGBA& c, const CRegionMap& lines) {
    AntiditheringRumpf(b, c, lines);
}
__attribute__((target("avx2"))) void LinienAntiditheringAvx2(const DI_IMAGE_VUQ_RGBA& source,
                                                            DI_IMAGE_VUQ_RGBA& target) {
    LinienAntiditheringRumpf(source, target);
}
void LinienAntiditheringStandard(const DI_IMAGE_VUQ_RGBA& source, DI_IMAGE_VUQ_RGBA& target) {
    LinienAntiditheringRumpf(source, target);
}
bool AntiditheringMitAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}
#endif

}  // namespace

void Antidithering(const DI_IMAGE_VUQ_RGBA& b, DI_IMAGE_VUQ_RGBA& c, const CRegionMap& lines) {
#ifdef VUZ_ANTIDITHERING_AVX2
    if (AntiditheringMitAvx2()) {
        AntiditheringAvx2(b, c, lines);
        return;
    }
    AntiditheringStandard(b, c, lines);
#else
    AntiditheringRumpf(b, c, lines);
#endif
}

void LinienAntidithering(const DI_IMAGE_VUQ_RGBA& source, DI_IMAGE_VUQ_RGBA& target) {
#ifdef VUZ_ANTIDITHERING_AVX2
    if (AntiditheringMitAvx2()) {
        LinienAntiditheringAvx2(source, target);
        return;
    }
    LinienAntiditheringStandard(source, target);
#else
    LinienAntiditheringRumpf(source, target);
#endif
}
