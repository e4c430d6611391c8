#include "vuzevedur/postprocess/DistanceFill.h"

#include <algorithm>

namespace {

constexpr int kGroessterAbstand = 65535;

}  // namespace

uint16_t FuelleRegionsAbstaende(const CRegionMap& regions, int32_t region, const CPixelBox& box,
                                AbstaendeZuGrenzen& map, int originX, int originY) {
    const int width = regions.Width();
    const int height = regions.Height();
    const int left = std::max(box.m_Left, 0);
    const int right = std::min(box.m_Right, width - 1);
    const int top = std::max(box.m_Top, 0);
    const int bottom = std::min(box.m_Bottom, height - 1);
    auto distance = [&](int x, int y) -> uint16_t& {
        return map.m_Abstaende[y - originY][x - originX];
    };
    CPixelBox ring;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            map.m_Regionen[y - originY][x - originX] = regions.At(x, y);
            if (regions.At(x, y) != region) {
                continue;
            }
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1 ||
                                regions.At(x - 1, y) != region || regions.At(x + 1, y) != region ||
                                regions.At(x, y - 1) != region || regions.At(x, y + 1) != region;
            distance(x, y) = border ? 1 : 0;
            if (border) {
                ring.Widen(x, y);
            }
        }
    }
    if (ring.IsEmpty()) {
        return 0;
    }
    int last = 1;
    for (int j = 2; j <= kGroessterAbstand; ++j) {
        CPixelBox next;
        for (int y = ring.m_Top + 1; y <= ring.m_Bottom - 1; ++y) {
            for (int x = ring.m_Left + 1; x <= ring.m_Right - 1; ++x) {
                if (regions.At(x, y) != region || distance(x, y) != 0) {
                    continue;
                }
                auto counts = [&](int nx, int ny) {
                    const uint16_t d = distance(nx, ny);
                    return d != 0 && d != j;
                };
                if (counts(x - 1, y) || counts(x + 1, y) || counts(x, y - 1) || counts(x, y + 1)) {
                    distance(x, y) = uint16_t(j);
                    next.Widen(x, y);
                }
            }
        }
        if (next.IsEmpty()) {
            break;
        }
        last = j;
        ring = next;
    }
    return uint16_t(last);
}
