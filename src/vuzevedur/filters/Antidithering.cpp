#include "vuzevedur/filters/Antidithering.h"

#include <limits>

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
    CFarbSumme sum;
    for (const PIXEL* p : quad) {
        sum.Add(*p);
    }
    const PIXEL mean = sum.Mean();
    int64_t spread = 0;
    for (const PIXEL* p : quad) {
        spread += FarbAbstand(*p, mean);
    }
    return {mean, spread};
}

}  // namespace

void Antidithering(const DI_IMAGE_VUQ_RGBA& b, DI_IMAGE_VUQ_RGBA& c, const CRegionMap& lines) {
    constexpr int64_t kFehlt = std::numeric_limits<int64_t>::max();
    const int width = b.m_Width;
    const int height = b.m_Height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (lines.At(x, y) >= 1) {
                continue;
            }
            const bool up = y >= 1;
            const bool down = y + 1 < height;
            const bool left = x >= 1;
            const bool right = x + 1 < width;
            const CBlockMittel none{PIXEL{}, kFehlt};
            const CBlockMittel u = up && left ? Block(b, x - 1, y - 1) : none;
            const CBlockMittel r = up && right ? Block(b, x, y - 1) : none;
            const CBlockMittel l = down && left ? Block(b, x - 1, y) : none;
            const CBlockMittel w = down && right ? Block(b, x, y) : none;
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
            int64_t bestDeviation = std::numeric_limits<int64_t>::max();
            PIXEL best{};
            for (const auto& line : kLinien) {
                const PIXEL& first = PixelAt(source, x + kDx[line[0]], y + kDy[line[0]]);
                const PIXEL& second = PixelAt(source, x + kDx[line[1]], y + kDy[line[1]]);
                CFarbSumme sum;
                sum.Add(first);
                sum.Add(p);
                sum.Add(second);
                const PIXEL mean = sum.Mean();
                const int64_t deviation =
                    FarbAbstand(first, mean) + FarbAbstand(p, mean) + FarbAbstand(second, mean);
                if (deviation < bestDeviation) {
                    bestDeviation = deviation;
                    best = mean;
                }
            }
            PIXEL& out = PixelAt(target, x, y);
            out.m_R = best.m_R;
            out.m_G = best.m_G;
            out.m_B = best.m_B;
        }
    }
}
