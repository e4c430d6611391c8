#include "vuzevedur/edges/DistanceMap.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "vuzevedur/records/Directions.h"
#include "vuzevedur/records/RowScan.h"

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

// The distances by two sweeps over the picture. A pixel's pass number is one
// more than the fewest steps (four neighbours) to a border pixel of its
// region: the passes are a breadth-first walk inwards, and the box of a pass
// never cuts off a pixel of the next, since the straight way from any pixel
// to the picture's edge meets the pass before in its row and its column.
// Every shortest way to the nearest border pixel stays inside the region (a
// way leaving it would meet a nearer border pixel first), so a sweep down and
// to the right and one up and to the left, each looking at the two
// neighbours already swept, find every distance exactly.
class CAbstandsSweeps {
public:
    CAbstandsSweeps(const CRegionMap& regions, CRegionArray& table, AbstaendeZuGrenzen& map)
        : m_Regions(regions),
          m_Table(table),
          m_Map(map),
          m_Width(regions.Width()),
          m_Height(regions.Height()),
          m_Innen(size_t(table.GetSize()), 0) {}

    void Fuelle() {
        Vorwaerts();
        Rueckwaerts();
        for (INT_PTR index = 1; index < m_Table.GetSize(); ++index) {
            if (m_Innen[size_t(index)] != 0) {
                m_Table[index].m_InnerDistance = m_Innen[size_t(index)];
            }
        }
    }

private:
    // Above every distance of a picture whose sides are shorter than it.
    static constexpr int kOffen = kGroessterAbstand;

    bool Gueltig(int32_t k) const {
        return k >= 1 && k < m_Table.GetSize() && !m_Table[k].IsEmpty();
    }

    // Region plane, 1 on the border, and inside the fewest steps + 1 from the
    // border pixels above and to the left. Row by row in runs of one region:
    // a run's ends lie beside another region (or the picture's side), so its
    // pixels between are border pixels only by the rows above and below.
    void Vorwaerts() {
        for (int y = 0; y < m_Height; ++y) {
            const int32_t* own = m_Regions.Row(y);
            std::copy(own, own + m_Width, m_Map.m_Regionen[y]);
            const bool edgeRow = y == 0 || y == m_Height - 1;
            const int32_t* regionsAbove = edgeRow ? nullptr : m_Regions.Row(y - 1);
            const int32_t* regionsBelow = edgeRow ? nullptr : m_Regions.Row(y + 1);
            uint16_t* distances = m_Map.m_Abstaende[y];
            const uint16_t* above = y > 0 ? m_Map.m_Abstaende[y - 1] : nullptr;
            for (int x = 0; x < m_Width;) {
                const int32_t k = own[x];
                const int start = x;
                x = row_scan::ErsteOhne(own, k, x + 1, m_Width);
                if (!Gueltig(k)) {
                    continue;
                }
                distances[start] = 1;
                distances[x - 1] = 1;
                // The distance to the left is kept at hand rather than read
                // back from the row just written, and all that does not
                // depend on it is worked out first: a border pixel's 1 is
                // below every distance from the left, so d = min(left + 1,
                // own) with own = 1 on the border and the way from above
                // inside (both neighbours lie in the region and were swept).
                int left = 1;
                for (int i = start + 1; i < x - 1; ++i) {
                    const bool border = edgeRow || regionsAbove[i] != k || regionsBelow[i] != k;
                    const int own = border ? 1 : std::min(kOffen, int(above[i]) + 1);
                    left = std::min(left + 1, own);
                    distances[i] = uint16_t(left);
                }
            }
        }
    }

    // The border pixels below and to the right; the inner distances. Each
    // run from its right end, which needs only its own row and the row below.
    void Rueckwaerts() {
        for (int y = m_Height - 1; y >= 0; --y) {
            const int32_t* own = m_Regions.Row(y);
            uint16_t* distances = m_Map.m_Abstaende[y];
            const uint16_t* below = y + 1 < m_Height ? m_Map.m_Abstaende[y + 1] : nullptr;
            for (int x = 0; x < m_Width;) {
                const int32_t k = own[x];
                const int start = x;
                x = row_scan::ErsteOhne(own, k, x + 1, m_Width);
                if (!Gueltig(k)) {
                    continue;
                }
                int deepest = 0;
                int right = 0;  // the distance to the right, once swept
                for (int i = x - 1; i >= start; --i) {
                    // A border pixel keeps its 1 (below right + 1 as well).
                    const int d = distances[i];
                    const int own = d == 1 ? 1 : std::min(d, int(below[i]) + 1);
                    right = std::min(own, right + 1);
                    distances[i] = uint16_t(right);
                    deepest = std::max(deepest, right);
                }
                uint16_t& inner = m_Innen[size_t(k)];
                inner = std::max(inner, uint16_t(deepest));
            }
        }
    }

    const CRegionMap& m_Regions;
    CRegionArray& m_Table;
    AbstaendeZuGrenzen& m_Map;
    int m_Width;
    int m_Height;
    std::vector<uint16_t> m_Innen;  // per region its largest distance, 0 = no pixel seen
};

}  // namespace

void FuelleAbstandsKarte(const CRegionMap& regions, CRegionArray& table, AbstaendeZuGrenzen& map) {
    if (regions.Width() == 0 || regions.Height() == 0) {
        return;  // no pixel to fill, and the map of an empty picture may have no rows
    }
    if (std::max(regions.Width(), regions.Height()) < kGroessterAbstand) {
        CAbstandsSweeps(regions, table, map).Fuelle();
        return;
    }
    // Sides this long could hold distances beyond the 16 bits, where the
    // passes stop: they are walked pass by pass.
    CRandPixel border(regions, table, map);
    border.Sammle();
    CAbstandsPaesse passes(regions, map);
    for (INT_PTR index = 1; index < table.GetSize(); ++index) {
        DI_REGION& record = table[index];
        if (record.IsEmpty() || border.Anzahl(index) == 0) {
            continue;
        }
        record.m_InnerDistance =
            passes.Fuelle(int32_t(index), border.Von(index), border.Anzahl(index));
    }
}
