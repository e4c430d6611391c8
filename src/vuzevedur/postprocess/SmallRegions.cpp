// Removing regions below the minimum size, merging touching regions of nearly
// equal colour, and the diagonal merge check both of them use.
#include <algorithm>
#include <cstdlib>

#include "geometry/GeoMath.h"
#include "vuzevedur/lines/LinePolicies.h"
#include "vuzevedur/postprocess/RegionWork.h"
#include "vuzevedur/records/Colour.h"

namespace {

// Arms of a crossing are followed this far.
constexpr size_t kArmGrenze = 30;
// An area beside an arm's start counts from this many pixels.
constexpr int kArmFlaeche = 8;
// Lines of this many points count as long arms.
constexpr size_t kLangerArm = 5;
// Blocks nearer to the picture's border than this are not weighed.
constexpr int kRandAbstand = 3;
// Side of the squares whose own-region pixels are weighed.
constexpr int kGewichtsQuadrat = 4;

int Dot(CPixelPos a, CPixelPos b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

CRegionsArbeit::CArm CRegionsArbeit::Arm(CPixelPos start, CPixelPos away, size_t limit) {
    CArm arm;
    const CKette line = FolgeFarbLinie(m_B, m_S2, m_T, start, away, limit);
    if (line.size() <= 1) {
        arm.code =
            ZaehleFlaeche(m_B, nullptr, m_S2, m_T, start, kArmFlaeche).count >= kArmFlaeche ? 2 : 0;
        return arm;
    }
    arm.length = int(line.size());
    if (Dot(line[1] - line[0], away) == 0 ||
        (line.size() > 2 && Dot(line[2] - line[1], away) == 0)) {
        arm.code = 1;
    } else if (line.size() >= kLangerArm) {
        arm.code = 5;
    } else if (ZaehleFlaeche(m_B, nullptr, m_S2, m_T, line[1], kArmFlaeche, start).count >=
               kArmFlaeche) {
        arm.code = 4;
    } else {
        arm.code = line.size() < 3 ? 1 : 3;
    }
    return arm;
}

bool CRegionsArbeit::DiagonalErlaubt(int bound, CPixelPos p, CPixelPos q) {
    if (!IsDiagonal(q - p)) {
        return true;
    }
    const CPixelPos e{p.x, q.y};
    const CPixelPos f{q.x, p.y};
    const int32_t rp = Region(p);
    const int32_t rq = Region(q);
    const int32_t re = Region(e);
    const int32_t rf = Region(f);
    if (re <= 0 || rf <= 0 || re == rp || re == rq || rf == rp || rf == rq) {
        return true;
    }
    if (Abstand(re, rf) > bound || Abstand(re, rp) <= bound || Abstand(re, rq) <= bound ||
        Abstand(rf, rp) <= bound || Abstand(rf, rq) <= bound) {
        return true;
    }
    // A crossing of two thin diagonal lines: weigh the arms of both.
    const CArm armP = Arm(p, p - q, kArmGrenze);
    const CArm armQ = Arm(q, q - p, kArmGrenze);
    const CArm armE = Arm(e, e - f, kArmGrenze);
    const CArm armF = Arm(f, f - e, kArmGrenze);
    const int a = armP.code + armQ.code;
    const int b = armE.code + armF.code;
    const int lengthPQ = armP.length + armQ.length;
    const int lengthEF = armE.length + armF.length;
    if (re == rf && lengthEF > 0) {
        return false;
    }
    if (a == 0) {
        return false;
    }
    if (armE.code == 0 || armF.code == 0 || b < a) {
        return true;
    }
    if (a == b) {
        if (armP.code == 0 || armQ.code == 0) {
            return false;
        }
        if (lengthPQ > 0 && lengthPQ >= lengthEF) {
            return true;
        }
    }
    if (armP.length > 1 || armQ.length > 1 || armE.length > 1 || armF.length > 1) {
        return false;
    }
    const int width = m_M.Width();
    const int height = m_M.Height();
    if (std::min({p.x, q.x, p.y, q.y}) < kRandAbstand || std::max(p.x, q.x) > width - 4 ||
        std::max(p.y, q.y) > height - 4) {
        return false;
    }
    // Own-region pixels in the square that reaches from each block pixel away
    // from the block.
    auto own = [&](CPixelPos start, CPixelPos away) {
        const int32_t region = Region(start);
        int count = 0;
        for (int j = 0; j < kGewichtsQuadrat; ++j) {
            for (int i = 0; i < kGewichtsQuadrat; ++i) {
                if (Region({start.x + i * away.x, start.y + j * away.y}) == region) {
                    ++count;
                }
            }
        }
        return count;
    };
    const int countPQ = own(p, p - q) + own(q, q - p);
    const int countE = own(e, e - f);
    const int countF = own(f, f - e);
    return !(countPQ >= countE + countF && m_Table[re].m_PixelCount > countE &&
             m_Table[rf].m_PixelCount > countF);
}

void CRegionsArbeit::EntferneZuKleineRegionen() {
    // Sides first (above, right, left, below), then the diagonals.
    constexpr CPixelPos kNachbarn[] = {{0, -1}, {1, 0},  {-1, 0}, {0, 1},
                                       {1, 1},  {1, -1}, {-1, 1}, {-1, -1}};
    LeereS1();
    for (INT_PTR index = 1; index < m_Table.GetSize(); ++index) {
        const int32_t i = int32_t(index);
        const DI_REGION region = m_Table[i];
        if (region.IsEmpty() || region.m_PixelCount >= m_Settings.m_MinRegionGroesse) {
            continue;
        }
        int32_t best = 0;
        int bestDistance = 0;
        if (!region.BoxIsEmpty()) {
            // The search for the neighbour changes nothing in the map.
            JedeStrecke(region.Box(), i, [&](int y, int from, int to) {
                for (int x = from; x < to; ++x) {
                    for (const CPixelPos& step : kNachbarn) {
                        const CPixelPos n{x + step.x, y + step.y};
                        const int32_t j = Region(n);
                        if (j <= 0 || j == i || j == best || m_Table[j].IsEmpty()) {
                            continue;
                        }
                        const int distance = Abstand(i, j);
                        if (best != 0 && distance >= bestDistance) {
                            continue;
                        }
                        if (!DiagonalErlaubt(m_T, {x, y}, n)) {
                            continue;
                        }
                        best = j;
                        bestDistance = distance;
                    }
                }
            });
        }
        if (best != 0) {
            Verschmelze(best, i);
            continue;
        }
        // No usable neighbour: the pixels are handed out one by one later.
        if (!region.BoxIsEmpty()) {
            ++m_Aenderungen;
            JedeStrecke(region.Box(), i, [&](int y, int from, int to) {
                std::fill(&m_M.At(from, y), &m_M.At(to - 1, y) + 1, 0);
            });
        }
        m_Table[i].Reset();
    }
}

void CRegionsArbeit::VerschmelzeRegionenMitGleicherFarbe() {
    const int bound = std::max(1, RoundToInt(m_T * 0.5));
    LeereS1();
    // Along a border the same two regions meet pixel after pixel: the answer
    // for the last pair is kept until a merge changes the colours.
    int32_t lastD = 0;
    int32_t lastF = 0;
    bool lastFar = true;
    auto far = [&](int32_t d, int32_t f) {
        if (d != lastD || f != lastF) {
            lastD = d;
            lastF = f;
            lastFar = Abstand(d, f) > bound;
        }
        return lastFar;
    };
    const int width = m_M.Width();
    const int height = m_M.Height();
    JederPixelAmRand([&](int x, int y) {
        const int32_t d = m_M.At(x, y);
        if (d <= 0) {
            return;
        }
        // Off the border the eight neighbours are read straight from the
        // rows; most pixels beside a border have no neighbour near enough in
        // colour, and nothing is merged there.
        if (x >= 1 && y >= 1 && x + 1 < width && y + 1 < height) {
            bool near = false;
            for (int ny = y - 1; ny <= y + 1 && !near; ++ny) {
                const int32_t* row = m_M.Row(ny) + x - 1;
                for (int i = 0; i < 3; ++i) {
                    const int32_t f = row[i];
                    if (f > 0 && f != d && !far(d, f)) {
                        near = true;
                        break;
                    }
                }
            }
            if (!near) {
                return;
            }
        }
        for (int ny = y - 1; ny <= y + 1; ++ny) {
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                const CPixelPos n{nx, ny};
                const int32_t f = Region(n);
                // Pixels without a region (0) are no region to merge.
                if (f <= 0 || f == d) {
                    continue;
                }
                if (far(d, f) || !DiagonalErlaubt(bound, {x, y}, n)) {
                    continue;
                }
                Verschmelze(d, f);
                lastD = 0;
                const CPixelPos step{nx - x, ny - y};
                if (IsDiagonal(step) && Region({x, ny}) != d && Region({nx, y}) != d) {
                    MacheKontaktVierfach(n, step, d);
                }
            }
        }
    });
}
