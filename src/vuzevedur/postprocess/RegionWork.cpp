#include "vuzevedur/postprocess/RegionWork.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "platform/core/Tick.h"
#include "vuzevedur/lines/LinePolicies.h"
#include "vuzevedur/records/Colour.h"
#include "vuzevedur/records/RowScan.h"
#include "vuzevedur/records/Timing.h"

namespace {

// Adds the colours of a run to sum; the channels are summed in 32 bits over
// pieces short enough never to overflow.
void RegionsArbeitAddiereLauf(CFarbSumme& sum, const PIXEL* colours, int count) {
    constexpr int kStueck = 1 << 16;  // 65536 * 255 < 2^32
    for (int start = 0; start < count; start += kStueck) {
        const int end = std::min(count, start + kStueck);
        uint32_t r = 0;
        uint32_t g = 0;
        uint32_t b = 0;
        // The pixels as words, so that the sums run on vectors.
        static_assert(sizeof(PIXEL) == sizeof(uint32_t) && offsetof(PIXEL, m_R) == 0 &&
                      offsetof(PIXEL, m_G) == 1 && offsetof(PIXEL, m_B) == 2);
        const bool little = std::endian::native == std::endian::little;
        const int shiftR = little ? 0 : 24;
        const int shiftG = little ? 8 : 16;
        const int shiftB = little ? 16 : 8;
        for (int i = start; i < end; ++i) {
            uint32_t word;
            std::memcpy(&word, colours + i, sizeof word);
            r += (word >> shiftR) & 0xFFu;
            g += (word >> shiftG) & 0xFFu;
            b += (word >> shiftB) & 0xFFu;
        }
        sum.m_R += r;
        sum.m_G += g;
        sum.m_B += b;
        sum.m_Count += end - start;
    }
}

// uniform[x] for x in [first, width - 1): whether the 3 x 3 entries around x
// in the three rows are one value. A column is one value where its three
// entries are (column[x]), and two columns are the same value where the
// middle row's entries are (right[x] for x and x + 1): the square is one
// value where its three columns are and their middle entries agree. Whole
// numbers only, compared alike at every column, so both passes run on
// vectors.
[[gnu::always_inline]] inline void EinheitlicheZeileRumpf(
    const int32_t* __restrict above, const int32_t* __restrict own, const int32_t* __restrict below,
    int first, int width, uint8_t* __restrict uniform, uint8_t* __restrict column,
    uint8_t* __restrict right) {
    for (int x = first - 1; x + 1 < width; ++x) {
        const int32_t d = own[x];
        column[x] = uint8_t((above[x] == d) & (below[x] == d));
        right[x] = uint8_t(own[x + 1] == d);
    }
    column[width - 1] =
        uint8_t((above[width - 1] == own[width - 1]) & (below[width - 1] == own[width - 1]));
    for (int x = first; x + 1 < width; ++x) {
        uniform[x] = uint8_t(column[x - 1] & column[x] & column[x + 1] & right[x - 1] & right[x]);
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
// Built twice, once for processors with AVX2 and once for every other; the
// processor's flags pick one at the first call (as the thin-line search does).
__attribute__((target("avx2"))) void EinheitlicheZeileAvx2(const int32_t* above, const int32_t* own,
                                                           const int32_t* below, int first,
                                                           int width, uint8_t* uniform,
                                                           uint8_t* column, uint8_t* right) {
    EinheitlicheZeileRumpf(above, own, below, first, width, uniform, column, right);
}
void EinheitlicheZeileStandard(const int32_t* above, const int32_t* own, const int32_t* below,
                               int first, int width, uint8_t* uniform, uint8_t* column,
                               uint8_t* right) {
    EinheitlicheZeileRumpf(above, own, below, first, width, uniform, column, right);
}
#endif

void EinheitlicheZeile(const int32_t* above, const int32_t* own, const int32_t* below, int first,
                       int width, uint8_t* uniform, uint8_t* column, uint8_t* right) {
#if defined(__GNUC__) && defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        EinheitlicheZeileAvx2(above, own, below, first, width, uniform, column, right);
        return;
    }
    EinheitlicheZeileStandard(above, own, below, first, width, uniform, column, right);
#else
    EinheitlicheZeileRumpf(above, own, below, first, width, uniform, column, right);
#endif
}

}  // namespace

CRegionsArbeit::CRegionsArbeit(const DI_IMAGE_VUQ_RGBA& colours, DI_IMAGE_VUQ_RGBA& output,
                               CRegionMap& regions, CRegionArray& table,
                               const CArbeitsEinstellungen& settings)
    : m_A(colours),
      m_B(output),
      m_M(regions),
      m_Table(table),
      m_Settings(settings),
      m_T(settings.m_Toleranz),
      // S1 is read at every pixel by the line searches, so its pages are all
      // made whatever is marked: it is taken whole, in large pages.
      m_S1(regions.Width(), regions.Height(), EBlockNutzung::Ganz),
      m_S2(regions.Width(), regions.Height(), EBlockNutzung::Ganz),
      m_Verbunden(regions.Width(), regions.Height()) {}

void CRegionsArbeit::Run(int regionCount, VuzevedurProgress progress, float start, float end) {
    const DWORD started = GetTickCount();
    auto report = [&](float share) {
        if (progress != nullptr) {
            progress(start + (end - start) * share);  // answers are not tested here
        }
    };
    RegionsStatistik(regionCount);
    RegionenAufEinerLinieVerschmelzen();
    report(0.4f);
    SchreibeZeit("Nach RegionenAufEinerLinieVerschmelzen", started);
    EntferneZuKleineRegionen();
    report(0.5f);
    SchreibeZeit("Nach EntferneZuKleineRegionen", started);
    VerschmelzeRegionenMitGleicherFarbe();
    report(0.6f);
    SchreibeZeit("Nach VerschmelzeRegionenMitGleicherFarbe", started);
    SchliesseLueckenInLinien();
    SchreibeZeit("Nach SchliesseLueckenInLinien", started);
    // S2 is clear between any two steps, S1 when its last step cleared it:
    // their blocks then serve the next call's scratch maps as they are.
    m_S2.SetLeer();
    if (!m_S1Benutzt) {
        m_S1.SetLeer();
    }
}

void CRegionsArbeit::RegionsStatistik(int regionCount) {
    const int width = m_M.Width();
    const int height = m_M.Height();
    m_Table.RemoveAll();
    m_Table.SetSize(INT_PTR(regionCount) + 1);
    for (INT_PTR i = 1; i <= regionCount; ++i) {
        m_Table[i].StartBox(width, height);
    }
    std::vector<CFarbSumme> sums(size_t(regionCount) + 1);
    // By runs of one region in a row: a run adds its length to the count and
    // widens the box by its two ends.
    // A picture without pixels may have no rows at all.
    for (int y = 0; y < height && width > 0; ++y) {
        const PIXEL* colours = m_A.m_Rows[y];
        const int32_t* row = m_M.Row(y);
        for (int x = 0; x < width;) {
            const int32_t k = row[x];
            const int start = x;
            x = row_scan::ErsteOhne(row, k, x + 1, width);
            if (k <= 0 || k > regionCount) {
                continue;
            }
            RegionsArbeitAddiereLauf(sums[size_t(k)], colours + start, x - start);
            DI_REGION& record = m_Table[k];
            record.AddPixel(start, y);
            record.AddPixel(x - 1, y);
            record.m_PixelCount += x - start - 2;
        }
    }
    for (INT_PTR i = 1; i <= regionCount; ++i) {
        m_Table[i].m_Colour = sums[size_t(i)].Mean();
    }
    for (int y = 0; y < height && width > 0; ++y) {
        const int32_t* row = m_M.Row(y);
        PIXEL* painted = m_B.m_Rows[y];
        for (int x = 0; x < width;) {
            const int32_t k = row[x];
            const int start = x;
            x = row_scan::ErsteOhne(row, k, x + 1, width);
            if (k > 0 && k <= regionCount) {
                // A copy: the colour read through the table could alias the row.
                const PIXEL colour = m_Table[k].m_Colour;
                std::fill(painted + start, painted + x, colour);
            }
        }
    }
}

void CRegionsArbeit::MissEinheitlich(int y, int from, uint8_t* uniform) const {
    const int width = m_M.Width();
    std::fill(uniform + from, uniform + width, uint8_t(0));
    if (y < 1 || y + 1 >= m_M.Height() || width < 3) {
        return;
    }
    const int first = std::max(from, 1);
    // Columns first - 1 to width - 2 are read; the scratch rows keep their
    // capacity between the rows.
    m_SpalteGleich.resize(size_t(width));
    m_RechtsGleich.resize(size_t(width));
    EinheitlicheZeile(m_M.Row(y - 1), m_M.Row(y), m_M.Row(y + 1), first, width, uniform,
                      m_SpalteGleich.data(), m_RechtsGleich.data());
}

void CRegionsArbeit::LeereS1() {
    if (m_S1Benutzt) {
        m_S1.Clear();
        m_S1Benutzt = false;
    }
}

int CRegionsArbeit::Abstand(int32_t a, int32_t b) const {
    return FarbAbstand(m_Table[a].m_Colour, m_Table[b].m_Colour);
}

void CRegionsArbeit::Verschmelze(int32_t k, int32_t r) {
    if (k == r || k <= 0 || r <= 0) {
        return;
    }
    ++m_Aenderungen;
    DI_REGION& into = m_Table[k];
    const DI_REGION from = m_Table[r];
    const CPixelBox oldBox = from.Box();
    into.WidenBox(oldBox);
    const PIXEL before = into.m_Colour;
    // A much larger region keeps its colour; one of similar size mixes in.
    if (from.m_PixelCount > 10 * into.m_PixelCount) {
        into.m_Colour = from.m_Colour;
    } else if (into.m_PixelCount < 10 * from.m_PixelCount) {
        CFarbSumme sum;
        sum.Add(from.m_Colour, from.m_PixelCount);
        sum.Add(into.m_Colour, into.m_PixelCount);
        into.m_Colour = sum.Mean();
    }
    into.m_PixelCount += from.m_PixelCount;
    into.m_InnerDistance = std::max(into.m_InnerDistance, from.m_InnerDistance);
    JedeStrecke(oldBox, r, [&](int y, int from, int to) {
        std::fill(&m_M.At(from, y), &m_M.At(to - 1, y) + 1, k);
    });
    const CPixelBox paint = into.m_Colour == before ? oldBox : into.Box();
    const PIXEL colour = into.m_Colour;
    JedeStrecke(paint, k, [&](int y, int from, int to) {
        std::fill(&PixelAt(m_B, from, y), &PixelAt(m_B, to - 1, y) + 1, colour);
    });
    m_Table[r].Reset();
}

void CRegionsArbeit::UebernehmePixel(CPixelPos p, int32_t region) {
    const int32_t old = m_M.At(p.x, p.y);
    if (old == region) {
        return;
    }
    if (old > 0 && m_Table[old].m_PixelCount > 0) {
        --m_Table[old].m_PixelCount;
    }
    SetzeRegion(p, region);
    m_Table[region].AddPixel(p.x, p.y);
    PixelAt(m_B, p.x, p.y) = m_Table[region].m_Colour;
}

void CRegionsArbeit::SetzeRegion(CPixelPos p, int32_t region) {
    ++m_Aenderungen;
    m_Verbunden.PixelWechselt(p);
    m_M.At(p.x, p.y) = region;
}

bool CRegionsArbeit::EckeNutzbar(CPixelPos corner, CPixelPos away, int32_t region) {
    constexpr size_t kEckLinieGrenze = 10;
    constexpr size_t kEckLinieKurz = 4;
    if (!Inside(corner)) {
        return false;
    }
    const int32_t own = m_M.At(corner.x, corner.y);
    if (own == 0 || own == region) {
        return true;
    }
    const CKette line = FolgeRegionsLinie(m_M, m_S2, own, corner, away, kEckLinieGrenze);
    return line.size() <= kEckLinieKurz &&
           (line.empty() || line.front() == corner || line.back() == corner);
}

CPixelPos CRegionsArbeit::MacheKontaktVierfach(CPixelPos q, CPixelPos step, int32_t region) {
    const int dx = step.x;
    const int dy = step.y;
    const CPixelPos c1{q.x - dx, q.y};
    const CPixelPos c2{q.x, q.y - dy};
    const bool use1 = EckeNutzbar(c1, {-dx, dy}, region);
    const bool use2 = EckeNutzbar(c2, {dx, -dy}, region);
    if ((use1 && Region(c1) == region) || (use2 && Region(c2) == region)) {
        return {-1, -1};
    }
    CPixelPos chosen{-1, -1};
    if (use1 && use2) {
        auto own = [&](CPixelPos p) { return Region(p) == region ? 1 : 0; };
        const int a = own({q.x, q.y + dy}) + own({q.x - 2 * dx, q.y - dy});
        const int b = own({q.x - dx, q.y - 2 * dy}) + own({q.x + dx, q.y});
        chosen = a < b ? c2 : c1;
    } else if (use1) {
        chosen = c1;
    } else if (use2) {
        chosen = c2;
    }
    if (chosen.x >= 0) {
        UebernehmePixel(chosen, region);
    }
    return chosen;
}

void CRegionsArbeit::TrenneZerfalleneRegionen(const std::vector<CPixelPos>& taken) {
    constexpr CPixelPos kVier[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (const CPixelPos& p : taken) {
        for (size_t a = 0; a < 4; ++a) {
            for (size_t b = a + 1; b < 4; ++b) {
                const CPixelPos first = p + kVier[a];
                const CPixelPos second = p + kVier[b];
                const int32_t region = Region(first);
                if (region > 0 && region != Region(p) && Region(second) == region) {
                    TrenneAb(first, second);
                }
            }
        }
    }
}

// Whether two pixels of `region` beside one pixel are joined by a short way
// round it: the corner between them, or for opposite pixels a detour of three
// pixels on either side. Joined pixels leave the region whole.
bool CRegionsArbeit::KurzVerbunden(CPixelPos first, CPixelPos second, int32_t region) const {
    const CPixelPos d = second - first;
    if (std::abs(d.x) == 1 && std::abs(d.y) == 1) {
        return Region({first.x + d.x, first.y}) == region ||
               Region({first.x, first.y + d.y}) == region;
    }
    // Opposite pixels: d is (0, +-2) or (+-2, 0); go round on either side.
    const CPixelPos middle{(first.x + second.x) / 2, (first.y + second.y) / 2};
    const CPixelPos side{d.y != 0 ? 1 : 0, d.x != 0 ? 1 : 0};
    for (int sign : {1, -1}) {
        const CPixelPos s{side.x * sign, side.y * sign};
        if (Region(first + s) == region && Region(middle + s) == region &&
            Region(second + s) == region) {
            return true;
        }
    }
    return false;
}

void CRegionsArbeit::TrenneAb(CPixelPos first, CPixelPos second) {
    const int32_t region = Region(first);
    if (KurzVerbunden(first, second, region)) {
        return;  // the fills below would meet and change nothing
    }
    const PIXEL colour = m_Table[region].m_Colour;
    std::vector<int32_t>& setsFirst = m_MengenVomErsten;
    std::vector<int32_t>& setsSecond = m_MengenVomZweiten;
    setsFirst.clear();
    setsSecond.clear();
    // A set reached by one fill that the other has reached too joins them.
    bool met = false;
    auto reach = [&](int32_t set, std::vector<int32_t>& own, const std::vector<int32_t>& other) {
        if (set == 0 || std::find(own.begin(), own.end(), set) != own.end()) {
            return;
        }
        if (std::find(other.begin(), other.end(), set) != other.end()) {
            met = true;
        }
        own.push_back(set);
    };
    reach(m_Verbunden.Menge(first), setsFirst, setsSecond);
    reach(m_Verbunden.Menge(second), setsSecond, setsFirst);
    if (met) {
        return;  // an earlier fill found them connected
    }
    // Fills within the region (four neighbours) from both pixels in turn, a
    // whole run of the region's pixels in a row at a time: they meet when the
    // region still holds together, and the fill of a part that fell off runs
    // dry after that part alone, so a small piece never costs a walk through
    // the whole of a large region. A run is marked in S2 at its first pixel
    // only, since every fill takes whole runs.
    constexpr int32_t kVonErstem = 1;
    constexpr int32_t kVonZweitem = 2;
    const int width = m_M.Width();
    const int height = m_M.Height();
    // The whole run of the region's pixels in row y through column x.
    auto runThrough = [&](int x, int y) {
        const int32_t* row = m_M.Row(y);
        int left = x;
        while (left > 0 && row[left - 1] == region) {
            --left;
        }
        return CFuellLauf{y, left, row_scan::ErsteOhne(row, region, x + 1, width)};
    };
    auto take = [&](const CFuellLauf& run, std::vector<CFuellLauf>& reached, int32_t own,
                    std::vector<int32_t>& ownSets, const std::vector<int32_t>& otherSets) {
        m_S2.At(run.from, run.y) = own;
        reached.push_back(run);
        m_Verbunden.JedeMengeImLauf(run.y, run.from, run.to,
                                    [&](int32_t set) { reach(set, ownSets, otherSets); });
    };
    // Kept between calls: the fills of a large region reach thousands of runs.
    std::vector<CFuellLauf>& fromFirst = m_VomErsten;
    std::vector<CFuellLauf>& fromSecond = m_VomZweiten;
    fromFirst.clear();
    fromSecond.clear();
    take(runThrough(first.x, first.y), fromFirst, kVonErstem, setsFirst, setsSecond);
    const CFuellLauf secondRun = runThrough(second.x, second.y);
    if (m_S2.At(secondRun.from, secondRun.y) != 0) {
        met = true;  // both pixels lie in one run
    } else {
        take(secondRun, fromSecond, kVonZweitem, setsSecond, setsFirst);
    }
    size_t readFirst = 0;
    size_t readSecond = 0;
    // The runs beside one run of one fill; false when that fill has run dry.
    auto grow = [&](std::vector<CFuellLauf>& reached, size_t& read, int32_t own,
                    std::vector<int32_t>& ownSets, const std::vector<int32_t>& otherSets) {
        if (read == reached.size()) {
            return false;
        }
        const CFuellLauf run = reached[read++];  // a copy: taking a run may move the list
        for (const int y : {run.y + 1, run.y - 1}) {
            if (y < 0 || y >= height) {
                continue;
            }
            const int32_t* row = m_M.Row(y);
            for (int x = row_scan::ErsteMit(row, region, run.from, run.to); x < run.to && !met;) {
                const CFuellLauf next = runThrough(x, y);
                const int32_t mark = m_S2.At(next.from, y);
                if (mark == 0) {
                    take(next, reached, own, ownSets, otherSets);
                } else if (mark != own) {
                    met = true;
                }
                x = row_scan::ErsteMit(row, region, std::min(next.to, run.to), run.to);
            }
        }
        return true;
    };
    bool firstDry = false;
    bool secondDry = false;
    while (!met && !firstDry && !secondDry) {
        firstDry = !grow(fromFirst, readFirst, kVonErstem, setsFirst, setsSecond);
        if (!met && !firstDry) {
            secondDry = !grow(fromSecond, readSecond, kVonZweitem, setsSecond, setsFirst);
        }
    }
    if (!met && !secondDry) {
        // The first part is the small one: the second part still has to be
        // found whole, for it is the one that becomes a new region.
        while (grow(fromSecond, readSecond, kVonZweitem, setsSecond, setsFirst)) {
        }
    }
    for (const std::vector<CFuellLauf>* part : {&fromFirst, &fromSecond}) {
        for (const CFuellLauf& run : *part) {
            m_S2.At(run.from, run.y) = 0;
        }
    }
    if (met) {
        // Everything both fills reached hangs together: the next check of
        // two of these pixels is answered without a fill.
        const int32_t set = m_Verbunden.NeueMenge();
        for (const std::vector<CFuellLauf>* part : {&fromFirst, &fromSecond}) {
            for (const CFuellLauf& run : *part) {
                m_Verbunden.NimmLauf(run.y, run.from, run.to, set);
            }
        }
        for (const std::vector<int32_t>* sets : {&setsFirst, &setsSecond}) {
            for (const int32_t older : *sets) {
                m_Verbunden.Verbinde(older, set);
            }
        }
        return;
    }
    ++m_Aenderungen;
    const int32_t fresh = int32_t(m_Table.GetSize());
    DI_REGION created;
    created.m_Colour = colour;
    created.StartBox(width, height);
    int64_t moved = 0;
    for (const CFuellLauf& run : fromSecond) {
        std::fill(&m_M.At(run.from, run.y), &m_M.At(run.to - 1, run.y) + 1, fresh);
        // The two ends widen the box; they count the run's pixels as two.
        created.AddPixel(run.from, run.y);
        created.AddPixel(run.to - 1, run.y);
        created.m_PixelCount += run.to - run.from - 2;
        moved += run.to - run.from;
    }
    m_Table.Add(created);
    m_Table[region].m_PixelCount -= moved;
}
