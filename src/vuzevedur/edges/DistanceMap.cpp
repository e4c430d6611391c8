#include "vuzevedur/edges/DistanceMap.h"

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

    // Passes 2, 3, ... from the region's border pixels (distance 1); returns
    // the last distance given.
    uint16_t Fuelle(int32_t region, const CPixelPos* border, size_t count) {
        m_Current.assign(border, border + count);
        m_Ring = CPixelBox{};
        for (const CPixelPos p : m_Current) {
            m_Ring.Widen(p.x, p.y);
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

// The border pixels (distance 1) of all regions, grouped by region: one scan
// of the picture for all regions, since the boxes of large regions (a
// background cut up by lines) each cover most of the picture.
class CRandPixel {
public:
    CRandPixel(const CRegionMap& regions, const CRegionArray& table, AbstaendeZuGrenzen& map)
        : m_Regions(regions), m_Table(table), m_Map(map), m_Start(size_t(table.GetSize()) + 1, 0) {}

    // Region plane, distance 1 on the border and 0 inside, for every pixel of
    // a region of the table; then the border pixels sorted by region.
    void Sammle() {
        const int width = m_Regions.Width();
        const int height = m_Regions.Height();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int32_t k = m_Regions.At(x, y);
                m_Map.m_Regionen[y][x] = k;
                if (!Gueltig(k)) {
                    continue;
                }
                const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1 ||
                                    m_Regions.At(x - 1, y) != k || m_Regions.At(x + 1, y) != k ||
                                    m_Regions.At(x, y - 1) != k || m_Regions.At(x, y + 1) != k;
                m_Map.m_Abstaende[y][x] = border ? 1 : 0;
                m_Start[size_t(k) + 1] += border ? 1 : 0;
            }
        }
        for (size_t k = 1; k < m_Start.size(); ++k) {
            m_Start[k] += m_Start[k - 1];
        }
        m_Pixels.resize(m_Start.back());
        std::vector<size_t> fill(m_Start.begin(), m_Start.end() - 1);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int32_t k = m_Regions.At(x, y);
                if (Gueltig(k) && m_Map.m_Abstaende[y][x] == 1) {
                    m_Pixels[fill[size_t(k)]++] = CPixelPos{x, y};
                }
            }
        }
    }

    const CPixelPos* Von(INT_PTR region) const { return m_Pixels.data() + m_Start[size_t(region)]; }
    size_t Anzahl(INT_PTR region) const {
        return m_Start[size_t(region) + 1] - m_Start[size_t(region)];
    }

private:
    bool Gueltig(int32_t k) const {
        return k >= 1 && k < m_Table.GetSize() && !m_Table[k].IsEmpty();
    }

    const CRegionMap& m_Regions;
    const CRegionArray& m_Table;
    AbstaendeZuGrenzen& m_Map;
    std::vector<size_t> m_Start;  // first border pixel of every region, and the end
    std::vector<CPixelPos> m_Pixels;
};

}  // namespace

void FuelleAbstandsKarte(const CRegionMap& regions, CRegionArray& table, AbstaendeZuGrenzen& map) {
    CRandPixel border(regions, table, map);
    border.Sammle();
    CAbstandsPaesse passes(regions, map);
    for (INT_PTR index = 1; index < table.GetSize(); ++index) {
        DI_REGION& record = table[index];
        if (record.IsEmpty() || border.Anzahl(index) == 0) {
            continue;
        }
        record.m_InnerDistance = passes.Fuelle(int32_t(index), border.Von(index), border.Anzahl(index));
    }
}
