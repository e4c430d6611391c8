#include "vuzevedur/regions/RegionOutput.h"

#include <algorithm>
#include <vector>

#include "vuzevedur/records/Colour.h"
#include "vuzevedur/records/Directions.h"
#include "vuzevedur/records/Images.h"
#include "vuzevedur/regions/RegionFill.h"

namespace {

// Marks positions off the picture, which never match a region.
constexpr int32_t kAussen = -1;

// The neighbour's number when it is a region that continues along the side
// of P: its own neighbours across the step (the pixels beside it) carry it too.
int32_t Anlieger(const CRegionMap& map, CPixelPos p, CPixelPos step) {
    const CPixelPos n = p + step;
    const int32_t number = map.Get(n.x, n.y, kAussen);
    if (number <= 0) {
        return 0;
    }
    const CPixelPos side{step.y, step.x};  // square to the step
    if (map.Get(n.x + side.x, n.y + side.y, kAussen) == number ||
        map.Get(n.x - side.x, n.y - side.y, kAussen) == number) {
        return number;
    }
    return 0;
}

// Gives P a neighbour's region when one qualifies; false when none does.
bool VerteilePixel(CRegionMap& map, const DI_IMAGE_VUQ_RGBA& colours, DI_IMAGE_VUQ_RGBA& output,
                   CPixelPos p) {
    // Above, right, left, below: a later candidate wins only when strictly nearer.
    constexpr CPixelPos kSchritte[] = {{0, -1}, {1, 0}, {-1, 0}, {0, 1}};
    const PIXEL& own = PixelAt(colours, p.x, p.y);
    int32_t best = 0;
    int bestDistance = 0;
    PIXEL bestColour{};
    for (const CPixelPos& step : kSchritte) {
        const int32_t number = Anlieger(map, p, step);
        if (number == 0) {
            continue;
        }
        const PIXEL& colour = PixelAt(output, p.x + step.x, p.y + step.y);
        const int distance = FarbAbstand(own, colour);
        if (best == 0 || distance < bestDistance) {
            best = number;
            bestDistance = distance;
            bestColour = colour;
        }
    }
    if (best == 0) {
        return false;
    }
    map.At(p.x, p.y) = best;
    PixelAt(output, p.x, p.y) = bestColour;
    return true;
}

}  // namespace

void VerteileRestpixel(CRegionMap& map, const DI_IMAGE_VUQ_RGBA& colours,
                       DI_IMAGE_VUQ_RGBA& output) {
    // Whole passes over the map until one changes nothing, visiting only the
    // pixels still without a region, in scan order: a pixel given out in a
    // pass is seen at once by the pixels after it, as in a full pass.
    std::vector<CPixelPos> rest;
    const int width = map.Width();
    for (int y = 0; y < map.Height(); ++y) {
        const int32_t* row = map.Row(y);
        for (int x = 0; x < width; ++x) {
            x += BelegteZellen(row + x, width - x);
            if (x < width && row[x] == 0) {
                rest.push_back({x, y});
            }
        }
    }
    bool changed = !rest.empty();
    while (changed) {
        changed = false;
        auto kept = rest.begin();
        for (const CPixelPos& p : rest) {
            if (VerteilePixel(map, colours, output, p)) {
                changed = true;
            } else {
                *kept++ = p;
            }
        }
        rest.erase(kept, rest.end());
    }
}

void ZeichneRegionsGrenzen(DI_IMAGE_VUQ_RGBA& borders, const CRegionMap& map,
                           const CRegionArray& regions) {
    FillImage(borders, MakePixel(255, 255, 255));
    const PIXEL black = MakePixel(0, 0, 0);
    const int width = map.Width();
    const int height = map.Height();
    for (INT_PTR i = 1; i < regions.GetSize(); ++i) {
        const DI_REGION& region = regions[i];
        const int top = std::max(region.m_Top, 0);
        const int bottom = std::min(region.m_Bottom, height - 1);
        const int left = std::max(region.m_Left, 0);
        const int right = std::min(region.m_Right, width - 1);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (map.At(x, y) != int32_t(i)) {
                    continue;
                }
                const bool onBorder = x == 0 || y == 0 || x == width - 1 || y == height - 1;
                if (onBorder || map.At(x, y - 1) > i || map.At(x + 1, y) > i ||
                    map.At(x - 1, y) > i || map.At(x, y + 1) > i) {
                    PixelAt(borders, x, y) = black;
                }
            }
        }
    }
}
