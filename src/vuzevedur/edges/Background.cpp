#include "vuzevedur/edges/Background.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "vuzevedur/records/Colour.h"

namespace {

// Shares of the samples the largest cluster must exceed.
constexpr double kKlarerAnteil = 0.7;
constexpr double kMehrheitsAnteil = 0.5;
// With a plain majority it must also be this many times the next cluster.
constexpr int64_t kMehrheitsFaktor = 2;
// The sample band is two pixels deep on every side.
constexpr int kRandTiefe = 2;

// One colour of the samples, with how often it occurs. Samples of one colour
// always fall into the same cluster, so clustering the distinct colours in the
// order of their first sample gives the clusters of the samples themselves.
struct CProbenFarbe {
    PIXEL colour;
    int64_t count = 0;
    int cluster = 0;
};

class CProben {
public:
    void Add(const PIXEL& p) {
        m_Keys.push_back(uint32_t(p.m_R) | uint32_t(p.m_G) << 8 | uint32_t(p.m_B) << 16);
    }
    int64_t Total() const { return int64_t(m_Keys.size()); }

    // The distinct colours in the order of their first sample, with counts.
    std::vector<CProbenFarbe> Farben() const {
        std::vector<std::pair<uint32_t, size_t>> sorted;
        sorted.reserve(m_Keys.size());
        for (size_t i = 0; i < m_Keys.size(); ++i) {
            sorted.emplace_back(m_Keys[i], i);
        }
        std::sort(sorted.begin(), sorted.end());
        std::vector<std::pair<size_t, CProbenFarbe>> firsts;
        for (size_t i = 0; i < sorted.size(); ++i) {
            if (i == 0 || sorted[i].first != sorted[i - 1].first) {
                const uint32_t key = sorted[i].first;
                firsts.push_back({sorted[i].second,
                                  CProbenFarbe{MakePixel(int(key & 0xFF), int(key >> 8 & 0xFF),
                                                         int(key >> 16 & 0xFF)),
                                               0, 0}});
            }
            ++firsts.back().second.count;
        }
        std::sort(firsts.begin(), firsts.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<CProbenFarbe> colours;
        colours.reserve(firsts.size());
        for (const auto& f : firsts) {
            colours.push_back(f.second);
        }
        return colours;
    }

private:
    std::vector<uint32_t> m_Keys;
};

// Rows 0, 1, height - 2 and height - 1 for every column, then columns 0, 1,
// width - 2 and width - 1 for the rows between.
void SammleProben(const DI_IMAGE_VUQ_RGBA& picture, CProben& samples) {
    const int width = picture.m_Width;
    const int height = picture.m_Height;
    for (int x = 0; x < width; ++x) {
        samples.Add(PixelAt(picture, x, 0));
        samples.Add(PixelAt(picture, x, 1));
        samples.Add(PixelAt(picture, x, height - 2));
        samples.Add(PixelAt(picture, x, height - 1));
    }
    for (int y = kRandTiefe; y < height - kRandTiefe; ++y) {
        samples.Add(PixelAt(picture, 0, y));
        samples.Add(PixelAt(picture, 1, y));
        samples.Add(PixelAt(picture, width - 2, y));
        samples.Add(PixelAt(picture, width - 1, y));
    }
}

}  // namespace

std::optional<PIXEL> FindeHintergrund(const DI_IMAGE_VUQ_RGBA& picture, int tolerance) {
    constexpr int kMindestGroesse = 5;
    if (picture.m_Width < kMindestGroesse || picture.m_Height < kMindestGroesse) {
        return std::nullopt;
    }
    CProben samples;
    SammleProben(picture, samples);
    std::vector<CProbenFarbe> colours = samples.Farben();
    int largest = 0;
    int64_t largestCount = 0;
    int64_t secondCount = 0;
    int cluster = 0;
    for (size_t seed = 0; seed < colours.size(); ++seed) {
        if (colours[seed].cluster != 0) {
            continue;
        }
        ++cluster;
        int64_t count = 0;
        for (size_t i = seed; i < colours.size(); ++i) {
            if (colours[i].cluster == 0 &&
                FarbAbstand(colours[seed].colour, colours[i].colour) <= tolerance) {
                colours[i].cluster = cluster;
                count += colours[i].count;
            }
        }
        if (count > largestCount) {
            secondCount = largestCount;
            largestCount = count;
            largest = cluster;
        } else if (count > secondCount) {
            secondCount = count;
        }
    }
    const double total = double(samples.Total());
    const bool clear = double(largestCount) > kKlarerAnteil * total;
    const bool majority = double(largestCount) > kMehrheitsAnteil * total &&
                          largestCount > kMehrheitsFaktor * secondCount;
    if (!clear && !majority) {
        return std::nullopt;
    }
    CFarbSumme sum;
    for (const CProbenFarbe& c : colours) {
        if (c.cluster == largest) {
            sum.Add(c.colour, c.count);
        }
    }
    return sum.Mean();
}
