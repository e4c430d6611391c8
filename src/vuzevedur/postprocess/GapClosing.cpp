// Closing one-pixel gaps in lines: a thin region line looks one pixel beyond
// each end for a line of similar colour and takes the gap pixel.
#include <algorithm>
#include <cstdlib>

#include "vuzevedur/lines/LinePolicies.h"
#include "vuzevedur/postprocess/RegionWork.h"
#include "vuzevedur/records/Colour.h"

namespace {

// Lines shorter than this are neither joined nor extended.
constexpr size_t kLueckenLinieMindestens = 5;
// The crossing line through a gap pixel is followed this far.
constexpr size_t kQuerLinieGrenze = 10;
// A side of the gap counts as an area from this many pixels.
constexpr int kGrosseSeite = 5;
// A third region's line across an extension step is followed this far.
constexpr size_t kDritteLinieGrenze = 5;

}  // namespace

void CRegionsArbeit::SchliesseLueckenInLinien() {
    m_Verbunden.Vergiss();
    LeereS1();
    m_S1Benutzt = true;  // every part of the gap closing marks in it
    JederPixelAmRand([&](int x, int y) {
        const int32_t region = m_M.At(x, y);
        if (m_S1.At(x, y) != 0 || region <= 0 ||
            !RegionsLinieGehtWeiter(m_M, m_S1, {x, y}, {0, 1})) {
            return;
        }
        CRegionsLinie politik(m_M, m_S1, region);
        CLinienVerfolger<CRegionsLinie> verfolger(politik);
        CKette line = verfolger.Verfolge({x, y}, {0, 1});
        if (line.size() < kLueckenLinieMindestens) {
            return;
        }
        SchliesseEnden(line);
        VerlaengereEnden(line);
        for (size_t i = 1; i < line.size(); ++i) {
            const CPixelPos q = line[i];
            const CPixelPos step = q - line[i - 1];
            if (std::abs(step.x) == 1 && std::abs(step.y) == 1 &&
                Region({q.x - step.x, q.y}) != region && Region({q.x, q.y - step.y}) != region) {
                MacheKontaktVierfach(q, step, region);
            }
        }
    });
}

void CRegionsArbeit::SchliesseEnden(CKette& line) {
    for (int end = 0; end < 2; ++end) {
        while (SchliesseEnde(line)) {
        }
        std::reverse(line.begin(), line.end());
    }
}

// One join beyond the line's last point; true when one was made.
bool CRegionsArbeit::SchliesseEnde(CKette& line) {
    const CPixelPos e = line.back();
    const CPixelPos direction = e - line[line.size() - 2];
    const int32_t region = Region(e);
    for (int k = 0; k < kKandidaten; ++k) {
        const CPixelPos c = e + Kandidat(direction, k);
        if (Region(c) == region && m_S1.At(c.x, c.y) == 0) {
            return false;  // the line goes on in its own region
        }
    }
    // The continuation: the longest line from a similar pixel one jump away.
    const PIXEL colour = PixelAt(m_B, e.x, e.y);
    CKette best;
    CPixelPos firstHit{-1, -1};
    for (int j = 0; j < kGenutzteLueckenSpruenge; ++j) {
        const CPixelPos t = e + Lueckensprung(direction, j);
        if (!Inside(t) || m_S1.At(t.x, t.y) != 0 ||
            FarbAbstand(PixelAt(m_B, t.x, t.y), colour) > m_T / 2) {
            continue;
        }
        if (firstHit.x < 0) {
            firstHit = t;
        }
        if (!RegionsLinieGehtWeiter(m_M, m_S1, t, direction)) {
            continue;
        }
        CRegionsLinie politik(m_M, m_S1, Region(t));
        CLinienVerfolger<CRegionsLinie> verfolger(politik);
        CKette candidate = verfolger.Verfolge(t, direction);
        if (candidate.size() > best.size() && candidate.size() > 1) {
            verfolger.GibFrei(best);
            best = std::move(candidate);
        } else {
            verfolger.GibFrei(candidate);
        }
    }
    if (best.empty()) {
        if (firstHit.x < 0) {
            return false;
        }
        best.push_back(firstHit);
        m_S1.At(firstHit.x, firstHit.y) = 1;
    }
    auto release = [&]() {
        for (const CPixelPos& p : best) {
            m_S1.At(p.x, p.y) = 0;
        }
    };
    const CPixelPos f = best.front();
    const CPixelPos jump = f - e;
    if (std::abs(jump.x) != 2 && std::abs(jump.y) != 2) {
        release();
        return false;
    }
    CPixelPos g{e.x + jump.x / 2, e.y + jump.y / 2};
    if (std::abs(jump.x) == 2 && std::abs(jump.y) == 1) {
        g = {e.x + jump.x / 2, f.y};
    } else if (std::abs(jump.y) == 2 && std::abs(jump.x) == 1) {
        g = {f.x, e.y + jump.y / 2};
    }
    const int32_t far = Region(f);
    const size_t longer = std::max(line.size(), best.size());
    const bool significant = (line.size() > 2 && best.size() > 2 && longer > 4) ||
                             (line.size() > 7 && far > 0 && m_Table[far].m_PixelCount >= 5);
    const int32_t s = Region(g);
    const CPixelPos side1{Sign(-jump.y), Sign(jump.x)};
    const CPixelPos side2{Sign(jump.y), Sign(-jump.x)};
    auto sideLine = [&](CPixelPos side) {
        return FolgeRegionsLinie(m_M, m_S2, s, g, side, kQuerLinieGrenze).size();
    };
    auto big = [&](CPixelPos side, size_t u) {
        const CPixelPos n = g + side;
        return u <= 2 && Region(n) == s && RegionErreicht(m_M, m_S2, n, g, kGrosseSeite);
    };
    const size_t u1 = sideLine(side1);
    const size_t u2 = sideLine(side2);
    const bool big1 = big(side1, u1);
    const bool big2 = big(side2, u2);
    const bool made = significant ? ((u1 <= 2 && u2 <= 2 && big1 && big2) || (u1 <= 1 && !big1) ||
                                     (u2 <= 1 && !big2))
                                  : (u1 <= 1 && u2 <= 1 && !big1 && !big2);
    if (!made) {
        release();
        return false;
    }
    if (s > 0 && s != region && m_Table[s].m_PixelCount > 0) {
        --m_Table[s].m_PixelCount;
    }
    SetzeRegion(g, region);
    m_S1.At(g.x, g.y) = 1;
    PixelAt(m_B, g.x, g.y) = colour;
    m_Table[region].AddPixel(g.x, g.y);
    line.push_back(g);
    line.insert(line.end(), best.begin(), best.end());
    if (far > 0 && far != region) {
        Verschmelze(region, far);
    }
    const CPixelPos n1 = g + side1;
    const CPixelPos n2 = g + side2;
    if (s > 0 && Region(n1) == s && Region(n2) == s) {
        TrenneAb(n1, n2);
    }
    // S2 needs no clearing within S's box here: every walk and fill above
    // (the side lines, the region count fills, the split) has removed its
    // marks again, and clearing the box of a large region would make and
    // clear every page of the map.
    return true;
}

void CRegionsArbeit::VerlaengereEnden(CKette& line) {
    for (int end = 0; end < 2; ++end) {
        const size_t n = line.size();
        const CPixelPos e = end == 0 ? line.front() : line.back();
        const CPixelPos direction = end == 0 ? line[0] - line[1] : line[n - 1] - line[n - 2];
        const int32_t own = Region(e);
        const PIXEL& colour = PixelAt(m_B, e.x, e.y);
        for (int k = 0; k < kKandidaten; ++k) {
            const CPixelPos c = e + Kandidat(direction, k);
            if (!Inside(c) || m_S1.At(c.x, c.y) != 0 ||
                FarbAbstand(PixelAt(m_B, c.x, c.y), colour) > m_T) {
                continue;
            }
            const CPixelPos step = c - e;
            if (IsDiagonal(step)) {
                const CPixelPos c1{e.x, c.y};
                const CPixelPos c2{c.x, e.y};
                const int32_t third = Region(c1);
                if (third > 0 && third == Region(c2) && third != own && third != Region(c) &&
                    FolgeRegionsLinie(m_M, m_S2, third, c1, c2 - c1, kDritteLinieGrenze).size() >
                        2) {
                    break;  // a line of a third region runs across the step
                }
            }
            if (end == 0) {
                line.insert(line.begin(), c);
            } else {
                line.push_back(c);
            }
            break;
        }
    }
}
