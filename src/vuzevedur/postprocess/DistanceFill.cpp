#include "vuzevedur/postprocess/DistanceFill.h"

#include <algorithm>

#include "vuzevedur/records/RowScan.h"

bool IstHoechstensZweiDick(const CRegionMap& regions, int32_t region, const CPixelBox& box,
                           std::vector<CPixelPos>& border, std::vector<CPixelPos>& second) {
    constexpr CPixelPos kSeiten[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    const int width = regions.Width();
    const int height = regions.Height();
    const CPixelBox onMap{std::max(box.m_Left, 0), std::min(box.m_Right, width - 1),
                          std::max(box.m_Top, 0), std::min(box.m_Bottom, height - 1)};
    auto own = [&](CPixelPos p) { return regions.Get(p.x, p.y, -1) == region; };
    // For a pixel of the region: distance 1 in the filling (off the box the
    // filling gives none).
    auto onBorder = [&](CPixelPos p) {
        return p.x == 0 || p.y == 0 || p.x == width - 1 || p.y == height - 1 ||
               !own({p.x - 1, p.y}) || !own({p.x + 1, p.y}) || !own({p.x, p.y - 1}) ||
               !own({p.x, p.y + 1});
    };
    auto inBox = [&](CPixelPos p) {
        return p.x >= onMap.m_Left && p.x <= onMap.m_Right && p.y >= onMap.m_Top &&
               p.y <= onMap.m_Bottom;
    };
    // A pass fills only the inside of the box of the pass before.
    auto within = [](const CPixelBox& ring, CPixelPos p) {
        return p.x > ring.m_Left && p.x < ring.m_Right && p.y > ring.m_Top && p.y < ring.m_Bottom;
    };
    border.clear();
    CPixelBox ring;
    const int end = onMap.m_Right + 1;
    for (int y = onMap.m_Top; y <= onMap.m_Bottom; ++y) {
        const int32_t* row = regions.Row(y);
        for (int x = row_scan::ErsteMit(row, region, onMap.m_Left, end); x < end;
             x = row_scan::ErsteMit(row, region, x + 1, end)) {
            if (onBorder({x, y})) {
                border.push_back({x, y});
                ring.Widen(x, y);
            }
        }
    }
    if (ring.IsEmpty()) {
        return true;
    }
    // Distance 2: inside the first ring's box, not on the border, beside a
    // border pixel of the box.
    auto distanceTwo = [&](CPixelPos p) {
        if (!within(ring, p) || !own(p) || onBorder(p)) {
            return false;
        }
        for (const CPixelPos side : kSeiten) {
            const CPixelPos q = p + side;
            if (inBox(q) && own(q) && onBorder(q)) {
                return true;
            }
        }
        return false;
    };
    second.clear();
    CPixelBox secondRing;
    for (const CPixelPos q : border) {
        for (const CPixelPos side : kSeiten) {
            const CPixelPos p = q + side;
            if (distanceTwo(p)) {
                second.push_back(p);
                secondRing.Widen(p.x, p.y);
            }
        }
    }
    if (secondRing.IsEmpty()) {
        return true;
    }
    // Distance 3 would go to a pixel inside the second ring's box that has
    // neither distance yet and lies beside one of distance 2.
    for (const CPixelPos q : second) {
        for (const CPixelPos side : kSeiten) {
            const CPixelPos p = q + side;
            if (within(secondRing, p) && own(p) && !onBorder(p) && !distanceTwo(p)) {
                return false;
            }
        }
    }
    return true;
}
