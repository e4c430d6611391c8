#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "vuzevedur/edges/DistanceMap.h"
#include "vuzevedur/postprocess/DistanceFill.h"
#include "vuzevedur/postprocess/RegionWork.h"
#include "vuzevedur/regions/RegionFill.h"
#include "vuzevedur/support/EdgeLists.h"
#include "vuzevedur/support/Pictures.h"
#include "vuzevedur/support/TestPictures.h"

namespace {

using namespace vuz_test;

const PIXEL kGruen = MakePixel(20, 160, 20);

constexpr int kReferenzGroessterAbstand = 65535;

// The reference filling, pass by pass: fills `map` for region `region` over
// `box` of the region map. The region plane takes the numbers of `regions`,
// the distance plane 1 for pixels on the picture's border or beside another
// region, then 2, 3, ... inwards. `map` covers the picture from `origin` on.
// Returns the largest distance given (1 when only the border exists, 0 for a
// region without pixels in the box).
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
    for (int j = 2; j <= kReferenzGroessterAbstand; ++j) {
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

// Regions whose shapes make the shrinking boxes matter: an L, a ring, a
// U, a comb and a thin diagonal band; all on white.
CRgbaImagePtr Formen(int w, int h) {
    return Bild(w, h, [](int x, int y) {
        const bool l = (x >= 2 && x < 6 && y >= 2 && y < 30) || (x >= 2 && x < 30 && y >= 26 && y < 30);
        const bool ring = x >= 34 && x < 60 && y >= 2 && y < 28 && !(x >= 40 && x < 52 && y >= 8 && y < 22);
        const bool u = (x >= 4 && x < 30 && y >= 34 && y < 38) ||
                       (((x >= 4 && x < 8) || (x >= 26 && x < 30)) && y >= 34 && y < 60);
        const bool comb = x >= 36 && x < 62 && y >= 34 && y < 60 && (y < 40 || x % 5 < 2);
        const bool band = std::abs(x - y) < 3 && x > 62;
        return l || ring || u || comb || band ? kGruen : kWeiss;
    });
}

// The regions of picture with their table, as the edge list builds them.
struct CRegionen {
    CRegionMap map;
    CRegionArray table;
    explicit CRegionen(const DI_IMAGE_VUQ_RGBA& picture, int tolerance)
        : map(picture.m_Width, picture.m_Height) {
        const int count = MakeRegions(picture, map, tolerance);
        CRgbaImagePtr output = MakeRgbaImage(picture.m_Width, picture.m_Height);
        const CArbeitsEinstellungen settings =
            CArbeitsEinstellungen::For(picture.m_Width, picture.m_Height, tolerance, 0.0f);
        CRegionsArbeit work(picture, *output, map, table, settings);
        work.RegionsStatistik(count);
    }
};

// The pass-by-pass filling, region by region, gives the same distances and
// inner distances as the filling driven by each pass's pixels.
void VergleicheMitPassweiserFuellung(const DI_IMAGE_VUQ_RGBA& picture, int tolerance) {
    CRegionen regions(picture, tolerance);
    const int w = picture.m_Width;
    const int h = picture.m_Height;
    CKartePtr fast(NeueAbstaendeMap(w, h));
    FuelleAbstandsKarte(regions.map, regions.table, *fast);
    int deepest = 0;
    for (INT_PTR i = 1; i < regions.table.GetSize(); ++i) {
        const DI_REGION& record = regions.table[i];
        CKartePtr reference(NeueAbstaendeMap(w, h));
        const uint16_t inner =
            FuelleRegionsAbstaende(regions.map, int32_t(i), record.Box(), *reference, 0, 0);
        ASSERT_EQ(record.m_InnerDistance, inner) << "region " << i;
        deepest = std::max(deepest, int(inner));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (regions.map.At(x, y) == i) {
                    ASSERT_EQ(fast->m_Abstaende[y][x], reference->m_Abstaende[y][x])
                        << "region " << i << " at " << x << ", " << y;
                    ASSERT_EQ(fast->m_Regionen[y][x], i);
                }
            }
        }
    }
    EXPECT_GT(deepest, 3);
}

TEST(DistanceMap, EqualsThePassByPassFillingOnShapes) {
    VergleicheMitPassweiserFuellung(*Formen(90, 64), 100);
}

TEST(DistanceMap, EqualsThePassByPassFillingOnAPicture) {
    VergleicheMitPassweiserFuellung(*Motiv(120, 90, 5), 400);
}

TEST(DistanceMap, EveryPixelOfAConcaveRegionGetsItsDistance) {
    // The L's arms are 4 pixels thick (1, 2, 2, 1); its inner corner lies 3
    // steps from the border. The shrinking boxes must not cut it off.
    const auto picture = Formen(90, 64);
    CRegionen regions(*picture, 100);
    CKartePtr map(NeueAbstaendeMap(90, 64));
    FuelleAbstandsKarte(regions.map, regions.table, *map);
    int zeros = 0;
    const int32_t l = regions.map.At(2, 2);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 90; ++x) {
            zeros += regions.map.At(x, y) == l && map->m_Abstaende[y][x] == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(regions.table[l].m_InnerDistance, 3);
    EXPECT_EQ(zeros, 0);
}

// The line-piece test without a map answers as the filling's largest
// distance does, also over a box wider than the region (a table's box only
// grows while regions change).
void VergleicheDickenTest(const DI_IMAGE_VUQ_RGBA& picture, int tolerance) {
    CRegionen regions(picture, tolerance);
    const int w = picture.m_Width;
    const int h = picture.m_Height;
    std::vector<CPixelPos> border;
    std::vector<CPixelPos> second;
    int thin = 0;
    int thick = 0;
    for (INT_PTR i = 1; i < regions.table.GetSize(); ++i) {
        const CPixelBox wide = regions.table[i].Box();
        for (const CPixelBox& box :
             {regions.table[i].Box(),
              CPixelBox{wide.m_Left - 3, wide.m_Right + 2, wide.m_Top - 1, wide.m_Bottom + 4}}) {
            CKartePtr reference(NeueAbstaendeMap(w, h));
            const bool expected =
                FuelleRegionsAbstaende(regions.map, int32_t(i), box, *reference, 0, 0) <= 2;
            EXPECT_EQ(IstHoechstensZweiDick(regions.map, int32_t(i), box, border, second), expected)
                << "region " << i;
            (expected ? thin : thick) += 1;
        }
    }
    EXPECT_GT(thin, 0);
    EXPECT_GT(thick, 0);
}

TEST(DistanceFill, TwoPixelThicknessTestEqualsTheFillingOnShapes) {
    VergleicheDickenTest(*Formen(90, 64), 100);
}

TEST(DistanceFill, TwoPixelThicknessTestEqualsTheFillingOnAPicture) {
    for (const int seed : {1, 5, 9}) {
        VergleicheDickenTest(*Motiv(120, 90, seed), 400);
    }
}

// Bands two and three pixels thick, straight and diagonal, with a bulge: the
// answer changes exactly at the third pixel.
TEST(DistanceFill, TwoPixelThicknessTestOnBands) {
    const auto picture = Bild(60, 40, [](int x, int y) {
        const bool flat = x >= 2 && x < 28 && y >= 3 && y < 5;     // 2 thick
        const bool flat3 = x >= 2 && x < 28 && y >= 8 && y < 11;   // 3 thick
        const bool diagonal = x > 32 && std::abs(x - 32 - y) < 2;  // 3 wide along a row
        const bool bulge = x >= 2 && x < 28 && y >= 14 && y < 16;  // 2 thick ...
        const bool knob = x >= 12 && x < 15 && y >= 16 && y < 19;  // ... with a 3 x 3 knob
        return flat || flat3 || diagonal || bulge || knob ? kGruen : kWeiss;
    });
    VergleicheDickenTest(*picture, 100);
}

}  // namespace
