#include "vuzevedur/filters/Antidithering.h"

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
inline int DrittelVon(int sum) {
    return sum / 3;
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
    constexpr Nachbar kLinien[20][2] = {{Links, Rechts},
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
    for (int y = 1; y <= source.m_Height - 2; ++y) {
        for (int x = 1; x <= source.m_Width - 2; ++x) {
            const PIXEL& p = PixelAt(source, x, y);
            int bestDeviation = std::numeric_limits<int>::max();
            PIXEL best{};
            for (const auto& line : kLinien) {
                const PIXEL& first = PixelAt(source, x + kDx[line[0]], y + kDy[line[0]]);
                const PIXEL& second = PixelAt(source, x + kDx[line[1]], y + kDy[line[1]]);
                const PIXEL mean = MakePixel(DrittelVon(first.m_R + p.m_R + second.m_R),
                                             DrittelVon(first.m_G + p.m_G + second.m_G),
                                             DrittelVon(first.m_B + p.m_B + second.m_B));
                const int deviation =
                    FarbAbstand(first, mean) + FarbAbstand(p, mean) + FarbAbstand(second, mean);
                if (deviation < bestDeviation) {
                    bestDeviation = deviation;
                    best = mean;
                    if (deviation == 0) {
                        break;  // no later line can be more uniform
                    }
                }
            }
            PIXEL& out = PixelAt(target, x, y);
            out.m_R = best.m_R;
            out.m_G = best.m_G;
            out.m_B = best.m_B;
        }
    }
}
