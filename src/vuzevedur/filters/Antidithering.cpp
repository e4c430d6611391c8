#include "vuzevedur/filters/Antidithering.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "vuzevedur/records/Colour.h"

namespace {

struct CBlockMittel {
    PIXEL mean;
    int64_t spread;
};

// Mean (truncated) and spread of the 2 x 2 block whose upper-left pixel is (x, y).
CBlockMittel Block(const DI_IMAGE_VUQ_RGBA& b, int x, int y) {
    const PIXEL* quad[4] = {&PixelAt(b, x, y), &PixelAt(b, x + 1, y), &PixelAt(b, x, y + 1),
                            &PixelAt(b, x + 1, y + 1)};
    int r = 0;
    int g = 0;
    int bl = 0;
    for (const PIXEL* p : quad) {
        r += p->m_R;
        g += p->m_G;
        bl += p->m_B;
    }
    // Four non-negative values: the truncated mean is a shift.
    const PIXEL mean = MakePixel(r >> 2, g >> 2, bl >> 2);
    int64_t spread = 0;
    for (const PIXEL* p : quad) {
        spread += FarbAbstand(*p, mean);
    }
    return {mean, spread};
}

// The blocks of one row of block positions: element x is the block whose
// upper-left pixel is (x, y). Every pixel chooses among four blocks that its
// neighbours share, so each block is measured once.
void BlockZeile(const DI_IMAGE_VUQ_RGBA& b, int y, std::vector<CBlockMittel>& row) {
    for (int x = 0; x + 1 < b.m_Width; ++x) {
        row[size_t(x)] = Block(b, x, y);
    }
}

// The truncated mean of three channel values, 0 to 765.
// Exact for every sum of three bytes (0 to 765): the error of the factor
// stays below a third over that range.
inline int32_t DrittelVon(int32_t sum) {
    return (sum * 21846) >> 16;
}

inline int Quadrat(int v) {
    return v * v;
}

}  // namespace

void Antidithering(const DI_IMAGE_VUQ_RGBA& b, DI_IMAGE_VUQ_RGBA& c, const CRegionMap& lines) {
    constexpr int64_t kFehlt = std::numeric_limits<int64_t>::max();
    const int width = b.m_Width;
    const int height = b.m_Height;
    if (width <= 0 || height <= 0) {
        return;
    }
    // Blocks of the row above the pixel's row and of its own row.
    std::vector<CBlockMittel> above(static_cast<size_t>(width));
    std::vector<CBlockMittel> own(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        std::swap(above, own);
        if (y + 1 < height) {
            BlockZeile(b, y, own);
        }
        for (int x = 0; x < width; ++x) {
            if (lines.At(x, y) >= 1) {
                continue;
            }
            const bool up = y >= 1;
            const bool down = y + 1 < height;
            const bool left = x >= 1;
            const bool right = x + 1 < width;
            const CBlockMittel none{PIXEL{}, kFehlt};
            const CBlockMittel u = up && left ? above[size_t(x - 1)] : none;
            const CBlockMittel r = up && right ? above[size_t(x)] : none;
            const CBlockMittel l = down && left ? own[size_t(x - 1)] : none;
            const CBlockMittel w = down && right ? own[size_t(x)] : none;
            const CBlockMittel* chosen = &r;
            if (u.spread <= r.spread && u.spread <= l.spread && u.spread <= w.spread) {
                chosen = &u;
            } else if (l.spread < r.spread || w.spread < r.spread) {
                chosen = w.spread < l.spread ? &w : &l;
            }
            if (chosen->spread == kFehlt) {
                continue;  // a picture one pixel wide or high has no block at all
            }
            PIXEL& target = PixelAt(c, x, y);
            target.m_R = chosen->mean.m_R;
            target.m_G = chosen->mean.m_G;
            target.m_B = chosen->mean.m_B;
        }
    }
}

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

void LinienAntidithering(const DI_IMAGE_VUQ_RGBA& source, DI_IMAGE_VUQ_RGBA& target) {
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
    std::vector<int32_t> planes(9 * w);
    auto plane = [&](int dy, int channel) {
        return planes.data() + (size_t(dy + 1) * 3 + size_t(channel)) * w;
    };
    std::vector<int32_t> bestDeviation(inner);
    std::vector<int32_t> best(inner);  // red, green and blue of the mean, one byte each
    for (int y = 1; y <= source.m_Height - 2; ++y) {
        for (int dy = -1; dy <= 1; ++dy) {
            const PIXEL* row = source.m_Rows[y + dy];
            int32_t* r = plane(dy, 0);
            int32_t* g = plane(dy, 1);
            int32_t* b = plane(dy, 2);
            for (size_t x = 0; x < w; ++x) {
                r[x] = row[x].m_R;
                g[x] = row[x].m_G;
                b[x] = row[x].m_B;
            }
        }
        std::fill(bestDeviation.begin(), bestDeviation.end(), std::numeric_limits<int32_t>::max());
        const int32_t* pr = plane(0, 0) + 1;
        const int32_t* pg = plane(0, 1) + 1;
        const int32_t* pb = plane(0, 2) + 1;
        // One line shape for the pixels from..to - 1 of the row: it replaces
        // the best so far where it is strictly more uniform.
        auto measure = [&](int shape, size_t from, size_t to) {
            const auto& line = kLinien[shape];
            const ptrdiff_t first = kDx[line[0]] + 1;
            const ptrdiff_t second = kDx[line[1]] + 1;
            const int32_t* fr = plane(kDy[line[0]], 0) + first;
            const int32_t* fg = plane(kDy[line[0]], 1) + first;
            const int32_t* fb = plane(kDy[line[0]], 2) + first;
            const int32_t* sr = plane(kDy[line[1]], 0) + second;
            const int32_t* sg = plane(kDy[line[1]], 1) + second;
            const int32_t* sb = plane(kDy[line[1]], 2) + second;
            for (size_t i = from; i < to; ++i) {
                const int32_t r = DrittelVon(fr[i] + pr[i] + sr[i]);
                const int32_t g = DrittelVon(fg[i] + pg[i] + sg[i]);
                const int32_t b = DrittelVon(fb[i] + pb[i] + sb[i]);
                const int32_t deviation =
                    Quadrat(fr[i] - r) + Quadrat(pr[i] - r) + Quadrat(sr[i] - r) +
                    Quadrat(fg[i] - g) + Quadrat(pg[i] - g) + Quadrat(sg[i] - g) +
                    Quadrat(fb[i] - b) + Quadrat(pb[i] - b) + Quadrat(sb[i] - b);
                // Without a branch, so that the compiler can take several
                // pixels at once.
                const bool better = deviation < bestDeviation[i];
                bestDeviation[i] = better ? deviation : bestDeviation[i];
                best[i] = better ? (r | g << 8 | b << 16) : best[i];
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
