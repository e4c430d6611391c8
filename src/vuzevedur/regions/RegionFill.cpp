#include "vuzevedur/regions/RegionFill.h"

#include <vector>

#include "vuzevedur/records/Colour.h"

namespace {

constexpr int kNachbarn = 4;
// Below, right, above, left: the order in which a region grows.
constexpr int kNachbarX[kNachbarn] = {0, 1, 0, -1};
constexpr int kNachbarY[kNachbarn] = {1, 0, -1, 0};

// The fill queue of one call; 32-bit positions so that pictures wider or
// higher than 32767 pixels fill correctly. Reused for every region.
class CFillQueue {
public:
    struct Entry {
        int32_t x;
        int32_t y;
        PIXEL colour;
    };

    void Push(int x, int y, const PIXEL& colour) { m_Entries.push_back(Entry{x, y, colour}); }
    bool Empty() const { return m_Read == m_Entries.size(); }
    const Entry& Pop() { return m_Entries[m_Read++]; }
    void Reset() {
        m_Entries.clear();
        m_Read = 0;
    }

private:
    std::vector<Entry> m_Entries;
    size_t m_Read = 0;
};

void FillRegion(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int tolerance, int seedX,
                int seedY, int number, CFillQueue& queue) {
    const PIXEL seed = PixelAt(picture, seedX, seedY);
    const int64_t seedBound = 2 * int64_t(tolerance);
    map.At(seedX, seedY) = number;
    queue.Push(seedX, seedY, seed);
    while (!queue.Empty()) {
        const CFillQueue::Entry entry = queue.Pop();
        for (int n = 0; n < kNachbarn; ++n) {
            const int x = entry.x + kNachbarX[n];
            const int y = entry.y + kNachbarY[n];
            if (!map.Inside(x, y) || map.At(x, y) != 0) {
                continue;
            }
            const PIXEL& colour = PixelAt(picture, x, y);
            if (FarbAbstand(entry.colour, colour) <= tolerance &&
                FarbAbstand(seed, colour) <= seedBound) {
                map.At(x, y) = number;
                queue.Push(x, y, colour);
            }
        }
    }
    queue.Reset();
}

}  // namespace

int MakeRegions(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int tolerance) {
    CFillQueue queue;
    int number = 1;
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            if (map.At(x, y) == 0) {
                FillRegion(picture, map, tolerance, x, y, number, queue);
                ++number;
            }
        }
    }
    return number - 1;
}

int PunktRegion(const DI_IMAGE_VUQ_RGBA& picture, CRegionMap& map, int x, int y, int tolerance) {
    constexpr int kPunktRegion = 2;
    constexpr int kUebrige = 1;
    CFillQueue queue;
    if (map.Inside(x, y)) {
        FillRegion(picture, map, tolerance, x, y, kPunktRegion, queue);
    }
    for (int row = 0; row < map.Height(); ++row) {
        for (int column = 0; column < map.Width(); ++column) {
            if (map.At(column, row) == 0) {
                map.At(column, row) = kUebrige;
            }
        }
    }
    return kPunktRegion;
}
