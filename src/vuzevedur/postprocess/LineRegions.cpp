// Joining the pieces of a broken thin line: a small region shaped like a line
// looks ahead of its ends for a line of similar colour and takes the pixels
// between them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "geometry/FloatVect.h"
#include "geometry/GeoMath.h"
#include "vuzevedur/lines/LinePolicies.h"
#include "vuzevedur/postprocess/DistanceFill.h"
#include "vuzevedur/postprocess/RegionWork.h"
#include "vuzevedur/records/Colour.h"
#include "vuzevedur/records/RowScan.h"

namespace {

// Regions whose inner distance exceeds this are areas, not line pieces.
constexpr int kLinienDicke = 2;
// The look-ahead beyond a line's end reaches at most this far.
constexpr int kSuchweite = 5;
// A continuation must start within this angle of the line's end direction.
constexpr double kFortsetzungsWinkel = 60.0;
// Lines of more than this many points count as continuations.
constexpr size_t kFortsetzungMindestens = 3;
// Points back from the end that give the end direction.
constexpr size_t kRichtungsPunkte = 4;
// Arms of a crossing inside a gap are followed this far.
constexpr size_t kLueckenArmGrenze = 20;

CPixelPos Zeichen(CPixelPos v) {
    return {v.x < 0 ? -1 : 1, v.y < 0 ? -1 : 1};
}

// The pixels ahead of `end` on the border of the square of half-width g.
std::vector<CPixelPos> Vorausring(CPixelPos end, CPixelPos v, int g) {
    const CPixelPos s = Zeichen(v);
    std::vector<CPixelPos> ring;
    if (std::abs(v.x) == std::abs(v.y)) {
        for (int y = end.y - g; y <= end.y + g; ++y) {
            ring.push_back({end.x + g * s.x, y});
        }
        for (int x = end.x - g; x <= end.x + g; ++x) {
            ring.push_back({x, end.y + g * s.y});
        }
    } else if (std::abs(v.y) < std::abs(v.x)) {
        for (int i = 0; i <= g; ++i) {
            ring.push_back({end.x + i * s.x, end.y - g});
            ring.push_back({end.x + i * s.x, end.y + g});
        }
        for (int y = end.y - g + 1; y <= end.y + g - 1; ++y) {
            ring.push_back({end.x + g * s.x, y});
        }
    } else {
        for (int i = 0; i <= g; ++i) {
            ring.push_back({end.x - g, end.y + i * s.y});
            ring.push_back({end.x + g, end.y + i * s.y});
        }
        for (int x = end.x - g + 1; x <= end.x + g - 1; ++x) {
            ring.push_back({x, end.y + g * s.y});
        }
    }
    return ring;
}

}  // namespace

bool CRegionsArbeit::IstLinienStueck(int32_t region) {
    static_assert(kLinienDicke == 2, "the thickness test answers for two pixels");
    return IstHoechstensZweiDick(m_M, region, m_Table[region].Box(), m_Randpixel, m_ZweiterRing);
}

void CRegionsArbeit::RegionenAufEinerLinieVerschmelzen() {
    m_Verbunden.Vergiss();
    // On a clear scratch map the marks left behind are exactly the lines the
    // search kept (every other mark is released where it is made), so those
    // are cleared instead of the region's box, which for a thin diagonal
    // piece is far larger than the piece.
    const bool marksKnown = !m_S1Benutzt;
    m_LinienMarken.clear();
    for (INT_PTR index = 1; index < m_Table.GetSize(); ++index) {
        const int32_t i = int32_t(index);
        if (m_Table[i].IsEmpty() || m_Table[i].m_PixelCount >= m_Settings.m_MinRegionGroesse ||
            m_Table[i].BoxIsEmpty() || !IstLinienStueck(i)) {
            continue;
        }
        while (VerschmelzeLinie(i) && !m_Table[i].IsEmpty() &&
               m_Table[i].m_PixelCount < m_Settings.m_MinRegionGroesse) {
        }
        if (m_Table[i].BoxIsEmpty()) {
            continue;
        }
        if (marksKnown) {
            LoescheLinienMarken(m_Table[i].Box());
        } else {
            m_S1.ClearBox(m_Table[i].Box());
        }
    }
    if (marksKnown && m_LinienMarken.empty()) {
        m_S1Benutzt = false;  // every mark made here has been cleared again
    }
}

// The kept lines' marks within box are cleared, as clearing the box would;
// those outside stay marked and listed.
void CRegionsArbeit::LoescheLinienMarken(const CPixelBox& box) {
    auto inBox = [&](CPixelPos p) {
        return p.x >= box.m_Left && p.x <= box.m_Right && p.y >= box.m_Top && p.y <= box.m_Bottom;
    };
    for (const CPixelPos p : m_LinienMarken) {
        if (inBox(p)) {
            m_S1.At(p.x, p.y) = 0;
        }
    }
    std::erase_if(m_LinienMarken, inBox);
}

// Scans the region's box for its lines; true after a merge.
bool CRegionsArbeit::VerschmelzeLinie(int32_t region) {
    const CPixelBox box = m_Table[region].Box();
    m_S1Benutzt = true;  // the line search marks in it
    const int end = box.m_Right + 1;
    for (int y = box.m_Top; y <= box.m_Bottom; ++y) {
        // The region's pixels in row order, each found when it is reached: a
        // join that fails may still have changed the map.
        const int32_t* row = m_M.Row(y);
        for (int x = row_scan::ErsteMit(row, region, box.m_Left, end); x < end;
             x = row_scan::ErsteMit(row, region, x + 1, end)) {
            if (m_S1.At(x, y) != 0 || !RegionsLinieGehtWeiter(m_M, m_S1, {x, y}, {0, 1})) {
                continue;
            }
            const CKette first = FolgeRegionsLinie(m_M, m_S1, region, {x, y}, {0, 1}, SIZE_MAX);
            if (first.size() <= 1) {
                continue;
            }
            CRegionsLinie politik(m_M, m_S1, region);
            CLinienVerfolger<CRegionsLinie> verfolger(politik);
            CKette line = verfolger.Verfolge(first[0], first[1] - first[0]);
            m_LinienMarken.insert(m_LinienMarken.end(), line.begin(), line.end());
            CKette continuation;
            if (!SucheFortsetzung(region, line, continuation)) {
                std::reverse(line.begin(), line.end());
                if (!SucheFortsetzung(region, line, continuation)) {
                    continue;
                }
            }
            if (Verbinde(region, line, continuation)) {
                return true;
            }
        }
    }
    return false;
}

bool CRegionsArbeit::SucheFortsetzung(int32_t region, const CKette& line, CKette& continuation) {
    if (line.empty()) {
        return false;
    }
    const CPixelPos end = line.back();
    const CPixelPos from =
        line[line.size() > kRichtungsPunkte ? line.size() - 1 - kRichtungsPunkte : 0];
    CPixelPos v = end - from;
    if (v.x == 0 && v.y == 0) {
        v = {0, 1};
    }
    const PIXEL colour = m_Table[region].m_Colour;
    const int reach = std::min<int>(kSuchweite, int(line.size() / 2));
    for (int g = 1; g <= reach; ++g) {
        CKette best;
        for (const CPixelPos& c : Vorausring(end, v, g)) {
            const int32_t other = Region(c);
            if (other <= 0 || other == region ||
                FarbAbstand(PixelAt(m_B, c.x, c.y), colour) > m_T) {
                continue;
            }
            CKette candidate = FolgeRegionsLinie(m_M, m_S2, other, c, v, SIZE_MAX);
            if (candidate.size() <= kFortsetzungMindestens) {
                continue;
            }
            const CPixelPos towards =
                candidate[std::min<size_t>(4, candidate.size() - 1)] - candidate[0];
            const double angle = CFloatVect(v.x, v.y).GetAngleTo(CFloatVect(towards.x, towards.y));
            if (std::fabs(angle) < kFortsetzungsWinkel && candidate.size() > best.size()) {
                best = std::move(candidate);
            }
        }
        if (!best.empty()) {
            continuation = std::move(best);
            return true;
        }
    }
    return false;
}

bool CRegionsArbeit::Verbinde(int32_t region, const CKette& line, const CKette& continuation) {
    const CPixelPos a = line.back();
    const CPixelPos b = continuation.front();
    const int32_t far = Region(b);
    const PIXEL colourA = PixelAt(m_B, a.x, a.y);
    const PIXEL colourB = PixelAt(m_B, b.x, b.y);
    const size_t limit = std::min(line.size(), continuation.size());
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    auto foreign = [&](const PIXEL& c) {
        return FarbAbstand(c, colourA) > m_T && FarbAbstand(c, colourB) > m_T;
    };
    std::vector<CPixelPos> taken;
    CPixelPos previous = a;
    bool complete = true;
    for (int k = 1; k <= steps; ++k) {
        const CPixelPos p{RoundToInt(a.x + double(k) / steps * (b.x - a.x)),
                          RoundToInt(a.y + double(k) / steps * (b.y - a.y))};
        if (foreign(PixelAt(m_B, p.x, p.y))) {
            // A real line crossing the gap stops the join.
            auto length = [&](CPixelPos direction) {
                return FolgeFarbLinie(m_B, m_S2, m_T, p, direction, limit).size();
            };
            const size_t across = length({1, 0}) + length({-1, 0});
            const size_t down = length({0, 1}) + length({0, -1});
            if (std::max(across, down) >= limit + 1) {
                complete = false;
                break;
            }
        }
        const CPixelPos step = p - previous;
        if (IsDiagonal(step)) {
            const CPixelPos e{previous.x, p.y};
            const CPixelPos f{p.x, previous.y};
            const PIXEL& ce = PixelAt(m_B, e.x, e.y);
            const PIXEL& cf = PixelAt(m_B, f.x, f.y);
            if (FarbAbstand(ce, cf) <= m_T && foreign(ce) && foreign(cf)) {
                const CArm armE = Arm(e, e - f, kLueckenArmGrenze);
                const CArm armF = Arm(f, f - e, kLueckenArmGrenze);
                if (armE.code > 1 && armF.code > 1 && armE.code + armF.code > 4) {
                    complete = false;
                    break;
                }
            }
        }
        const int32_t old = Region(p);
        UebernehmePixel(p, region);
        if (old > 0 && old != region && old != far) {
            taken.push_back(p);
        }
        if (IsDiagonal(step)) {
            const CPixelPos corner = MacheKontaktVierfach(p, step, region);
            if (corner.x >= 0) {
                taken.push_back(corner);
            }
        }
        previous = p;
    }
    if (complete) {
        Verschmelze(region, far);
    }
    TrenneZerfalleneRegionen(taken);
    return complete;
}
