// The line walks' candidate steps, looked up for a pixel's whole 3 x 3
// neighbourhood at once, against the rule asked candidate by candidate: for
// every direction, every pattern of near neighbours, free and taken marks,
// and pixels inside the picture and on its border. And the small area counts,
// which keep the pixels they reached in a list instead of the scratch map,
// against a count written out here.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "vuzevedur/edges/EdgePointPool.h"
#include "vuzevedur/lines/LinePolicies.h"
#include "vuzevedur/support/Pictures.h"

using namespace vuz_test;

namespace {

constexpr CPixelPos kRichtungen[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                     {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// The rule as the walks state it: the similar candidates, in table order,
// that pass the thin-step rule.
template <class Politik>
std::vector<CPixelPos> Einzeln(Politik& politik, CPixelPos p, CPixelPos direction) {
    std::vector<CPixelPos> accepted;
    for (int k = 0; k < kKandidaten; ++k) {
        const CPixelPos q = p + Kandidat(direction, k);
        if (politik.Aehnlich(p, q) && IstDuennerSchritt(politik, p, q)) {
            accepted.push_back(q);
        }
    }
    return accepted;
}

template <class Politik>
std::vector<CPixelPos> Nachgeschlagen(Politik& politik, CPixelPos p, CPixelPos direction) {
    CPixelPos out[kKandidaten];
    const int count = AkzeptierteKandidaten(politik, p, direction, out);
    return std::vector<CPixelPos>(out, out + count);
}

// The pixels of the neighbourhood a case places its pattern on: inside the
// picture, at a corner and on an edge.
constexpr CPixelPos kOrte[] = {{2, 2}, {0, 0}, {4, 2}, {2, 0}};

// Neighbour n of the eight (row order, middle skipped) as an offset.
CPixelPos Nachbar(int n) {
    const int cell = n < 4 ? n : n + 1;
    return {cell % 3 - 1, cell / 3 - 1};
}

TEST(LineSteps, RegionLineCandidatesMatchTheRuleForEveryNeighbourhood) {
    std::mt19937 random(7);
    int compared = 0;
    int acceptedSome = 0;
    for (const CPixelPos& at : kOrte) {
        for (unsigned pattern = 0; pattern < 256; ++pattern) {
            // Region 1 on the pattern's neighbours and the middle, 2 elsewhere.
            CRegionMap regions(5, 5);
            CRegionMap marks(5, 5);
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 5; ++x) {
                    regions.At(x, y) = 2;
                }
            }
            regions.At(at.x, at.y) = 1;
            for (int n = 0; n < 8; ++n) {
                const CPixelPos q = at + Nachbar(n);
                if ((pattern >> n & 1u) != 0 && regions.Inside(q.x, q.y)) {
                    regions.At(q.x, q.y) = 1;
                }
                // Some neighbours are taken by another line already.
                if (regions.Inside(q.x, q.y) && random() % 4 == 0) {
                    marks.At(q.x, q.y) = 1;
                }
            }
            CRegionsLinie politik(regions, marks, 1);
            for (const CPixelPos& direction : kRichtungen) {
                const std::vector<CPixelPos> expected = Einzeln(politik, at, direction);
                EXPECT_EQ(Nachgeschlagen(politik, at, direction), expected)
                    << "at " << at.x << "," << at.y << " pattern " << pattern << " direction "
                    << direction.x << "," << direction.y;
                acceptedSome += expected.empty() ? 0 : 1;
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 4 * 256 * 8);
    EXPECT_GT(acceptedSome, compared / 10) << "the cases reach accepted steps too";
}

TEST(LineSteps, ColourLineCandidatesMatchTheRuleIncludingTheStartColour) {
    constexpr int kT = 100;
    const PIXEL middle = MakePixel(100, 100, 100);
    // Near the middle and near the line's start; near the middle but more
    // than twice the tolerance from the start; far from the middle.
    const PIXEL nearBoth = MakePixel(105, 100, 100);
    const PIXEL nearOnly = MakePixel(100, 100, 109);
    const PIXEL far = MakePixel(200, 200, 200);
    const PIXEL start = MakePixel(100, 100, 91);
    ASSERT_LE(FarbAbstand(middle, nearOnly), kT);
    ASSERT_GT(FarbAbstand(start, nearOnly), 2 * kT);
    ASSERT_LE(FarbAbstand(start, nearBoth), 2 * kT);
    std::mt19937 random(11);
    for (const CPixelPos& at : kOrte) {
        for (int round = 0; round < 300; ++round) {
            CRgbaImagePtr picture = Bild(5, 5, far);
            CRegionMap marks(5, 5);
            PixelAt(*picture, at.x, at.y) = middle;
            for (int n = 0; n < 8; ++n) {
                const CPixelPos q = at + Nachbar(n);
                if (!marks.Inside(q.x, q.y)) {
                    continue;
                }
                const PIXEL choice[] = {nearBoth, nearOnly, far, nearBoth};
                PixelAt(*picture, q.x, q.y) = choice[random() % 4];
                marks.At(q.x, q.y) = random() % 5 == 0 ? 3 : 0;
            }
            CFarbLinie politik(*picture, marks, kT, start, 1);
            for (const CPixelPos& direction : kRichtungen) {
                EXPECT_EQ(Nachgeschlagen(politik, at, direction), Einzeln(politik, at, direction))
                    << "at " << at.x << "," << at.y << " round " << round;
            }
        }
    }
}

// The area count as its rule says: eight neighbours in the order below,
// right, above, left and the diagonals; each pixel within the tolerance of
// the one it is reached from and within twice of the start; never a pixel
// blocked, marked, excluded or reached before; at most `limit` pixels.
CFlaechenZaehlung Nachgezaehlt(const DI_IMAGE_VUQ_RGBA& picture, const CRegionMap& blocked,
                               const CRegionMap& marks, int tolerance, CPixelPos start, int limit,
                               CPixelPos excluded) {
    constexpr CPixelPos kAcht[] = {{0, 1}, {1, 0},  {0, -1}, {-1, 0},
                                   {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    CFlaechenZaehlung result;
    if (start == excluded || limit <= 0) {
        return result;
    }
    std::vector<CPixelPos> reached{start};
    const PIXEL seed = PixelAt(picture, start.x, start.y);
    for (size_t read = 0; read < reached.size() && int(reached.size()) < limit; ++read) {
        const CPixelPos p = reached[read];
        for (const CPixelPos& step : kAcht) {
            const CPixelPos q = p + step;
            if (!marks.Inside(q.x, q.y) || marks.At(q.x, q.y) != 0 || blocked.At(q.x, q.y) != 0 ||
                q == excluded || std::find(reached.begin(), reached.end(), q) != reached.end()) {
                continue;
            }
            const PIXEL& colour = PixelAt(picture, q.x, q.y);
            if (FarbAbstand(PixelAt(picture, p.x, p.y), colour) <= tolerance &&
                FarbAbstand(seed, colour) <= 2 * tolerance) {
                reached.push_back(q);
                if (int(reached.size()) >= limit) {
                    break;
                }
            }
        }
    }
    CFarbSumme sum;
    for (const CPixelPos& p : reached) {
        sum.Add(PixelAt(picture, p.x, p.y));
    }
    result.count = int(reached.size());
    result.mean = sum.Mean();
    return result;
}

TEST(LineSteps, AreaCountsOfEverySizeFollowTheirRuleAndLeaveTheMarksAsTheyWere) {
    constexpr int kT = 300;
    std::mt19937 random(3);
    // Grey levels in steps that sometimes lie within the tolerance of each
    // other and sometimes not, so that counts stop at every size.
    CRgbaImagePtr picture = Bild(40, 30, [&](int, int) {
        const int grey = 100 + int(random() % 6) * 9;
        return MakePixel(grey, grey, grey);
    });
    CRegionMap blocked(40, 30);
    CRegionMap marks(40, 30);
    for (int i = 0; i < 60; ++i) {
        blocked.At(int(random() % 40), int(random() % 30)) = 1;
    }
    // A few marks the map holds already: no count enters them.
    const std::vector<CPixelPos> heldMarks = {{5, 5}, {6, 5}, {20, 10}, {21, 11}, {30, 20}};
    for (const CPixelPos& p : heldMarks) {
        marks.At(p.x, p.y) = 7;
    }
    int counted = 0;
    for (const int limit : {1, 2, 8, 12, 63, 64, 65, 200, 1200}) {
        for (const CPixelPos& start : {CPixelPos{0, 0}, CPixelPos{7, 6}, CPixelPos{19, 11},
                                       CPixelPos{39, 29}, CPixelPos{25, 3}}) {
            for (const CPixelPos& excluded : {CPixelPos{-1, -1}, CPixelPos{start.x + 1, start.y}}) {
                const CFlaechenZaehlung expected =
                    Nachgezaehlt(*picture, blocked, marks, kT, start, limit, excluded);
                const CFlaechenZaehlung got =
                    ZaehleFlaeche(*picture, &blocked, marks, kT, start, limit, excluded);
                EXPECT_EQ(got.count, expected.count) << "limit " << limit;
                EXPECT_EQ(got.mean, expected.mean) << "limit " << limit;
                counted += got.count;
            }
        }
    }
    EXPECT_GT(counted, 1000) << "the counts reach far";
    // Only the marks held before are left.
    int left = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            left += marks.At(x, y) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(left, int(heldMarks.size()));
}

TEST(LineSteps, ThePointPoolKeepsItsFirstBlocksForTheNextEdgeList) {
    CEdgePointPool& pool = CEdgePointPool::Instance();
    ASSERT_EQ(pool.Live(), 0u) << "no points are left over from other tests";
    const size_t many = (CEdgePointPool::kKeptBlocks + 3) * CEdgePointPool::kSlotsPerBlock;
    std::vector<CEDGE_POINT*> points;
    points.reserve(many);
    for (size_t i = 0; i < many; ++i) {
        points.push_back(new CEDGE_POINT);
        points.back()->m_X = float(i);
    }
    EXPECT_EQ(pool.Blocks(), CEdgePointPool::kKeptBlocks + 3);
    for (CEDGE_POINT* point : points) {
        delete point;
    }
    EXPECT_EQ(pool.Live(), 0u);
    EXPECT_EQ(pool.Blocks(), CEdgePointPool::kKeptBlocks) << "the blocks beyond are given back";
    // The next points come from the kept blocks, each slot once.
    points.clear();
    const size_t fewer = 2 * CEdgePointPool::kSlotsPerBlock + 5;
    for (size_t i = 0; i < fewer; ++i) {
        points.push_back(new CEDGE_POINT);
        points.back()->m_X = float(i);
    }
    EXPECT_EQ(pool.Blocks(), CEdgePointPool::kKeptBlocks);
    std::vector<CEDGE_POINT*> sorted = points;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    for (size_t i = 0; i < fewer; ++i) {
        EXPECT_EQ(points[i]->m_X, float(i));
    }
    for (CEDGE_POINT* point : points) {
        delete point;
    }
    EXPECT_EQ(pool.Live(), 0u);
}

}  // namespace
