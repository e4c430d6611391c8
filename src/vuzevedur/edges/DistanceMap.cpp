#include "vuzevedur/edges/DistanceMap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vuzevedur/records/Directions.h"

namespace {

// Distances are stored in 16 bits.
constexpr int kGroessterAbstand = 65535;

constexpr CPixelPos kSeiten[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The passes of one region. A pass can only reach pixels beside those of the
// pass before (an earlier pixel would have reached them in its own pass, as
// the boxes only shrink), so each pass starts from the previous pass's pixels
// instead of scanning its box: the cost is the region's size, not its size
// times its thickness.
class CAbstandsPaesse {
public:
    CAbstandsPaesse(const CRegionMap& regions, AbstaendeZuGrenzen& map)
        : m_Regions(regions), m_Map(map) {}

    uint16_t Fuelle(int32_t region, const CPixelBox& box) {
        MarkiereRand(region, box);
        if (m_Current.empty()) {
            return 0;
        }
        int last = 1;
        for (int j = 2; j <= kGroessterAbstand; ++j) {
            if (!Pass(region, j)) {
                break;
            }
            last = j;
        }
        return uint16_t(last);
    }

private:
    uint16_t& Distance(int x, int y) { return m_Map.m_Abstaende[y][x]; }

    // Region numbers over the box; distance 1 on the border, 0 inside.
    void MarkiereRand(int32_t region, const CPixelBox& box) {
        const int width = m_Regions.Width();
        const int height = m_Regions.Height();
        m_Current.clear();
        m_Ring = CPixelBox{};
        for (int y = box.m_Top; y <= box.m_Bottom; ++y) {
            for (int x = box.m_Left; x <= box.m_Right; ++x) {
                const int32_t number = m_Regions.At(x, y);
                m_Map.m_Regionen[y][x] = number;
                if (number != region) {
                    continue;
                }
                const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1 ||
                                    m_Regions.At(x - 1, y) != region ||
                                    m_Regions.At(x + 1, y) != region ||
                                    m_Regions.At(x, y - 1) != region ||
                                    m_Regions.At(x, y + 1) != region;
                Distance(x, y) = border ? 1 : 0;
                if (border) {
                    m_Current.push_back({x, y});
                    m_Ring.Widen(x, y);
                }
            }
        }
    }

    // Pass j; false when it gives no pixel.
    bool Pass(int32_t region, int j) {
        m_Next.clear();
        CPixelBox next;
        const CPixelBox ring = m_Ring;
        for (const CPixelPos p : m_Current) {
            for (const CPixelPos side : kSeiten) {
                const CPixelPos q = p + side;
                if (q.x <= ring.m_Left || q.x >= ring.m_Right || q.y <= ring.m_Top ||
                    q.y >= ring.m_Bottom) {
                    continue;
                }
                if (m_Regions.At(q.x, q.y) != region || Distance(q.x, q.y) != 0) {
                    continue;
                }
                Distance(q.x, q.y) = uint16_t(j);
                m_Next.push_back(q);
                next.Widen(q.x, q.y);
            }
        }
        if (m_Next.empty()) {
            return false;
        }
        m_Current.swap(m_Next);
        m_Ring = next;
        return true;
    }

    const CRegionMap& m_Regions;
    AbstaendeZuGrenzen& m_Map;
    std::vector<CPixelPos> m_Current;
    std::vector<CPixelPos> m_Next;
    CPixelBox m_Ring;
};

}  // namespace

void FuelleAbstandsKarte(const CRegionMap& regions, CRegionArray& table, AbstaendeZuGrenzen& map) {
    CAbstandsPaesse passes(regions, map);
    for (INT_PTR index = 1; index < table.GetSize(); ++index) {
        DI_REGION& record = table[index];
        if (record.IsEmpty() || record.BoxIsEmpty()) {
            continue;
        }
        CPixelBox box = record.Box();
        box.m_Left = std::max(box.m_Left, 0);
        box.m_Top = std::max(box.m_Top, 0);
        box.m_Right = std::min(box.m_Right, regions.Width() - 1);
        box.m_Bottom = std::min(box.m_Bottom, regions.Height() - 1);
        record.m_InnerDistance = passes.Fuelle(int32_t(index), box);
    }
}
