/*
 * Draws small pictures, turns them into edge lists with DI_MakeEdgelist or
 * DI_MakeEdgelistFromPoint, and checks the edges, their points and the distance map against values
 * worked out from the shapes. Most tests go through Liste, which fills in the usual arguments and
 * hands the raw result to an owning pointer; Kanten and Punkte then read it. Pixel centres have
 * whole coordinates, so edge points, the midpoints of pixel sides, have one coordinate ending in
 * .5. The progress test talks to its callback through two globals that must be set before the
 * call. The last test compares counts of live points, so its list must be destroyed before the
 * second count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "vuzevedur/Vuzevedur.h"
#include "vuzevedur/edges/EdgePointPool.h"
#include "vuzevedur/support/EdgeLists.h"
#include "vuzevedur/support/Pictures.h"
#include "vuzevedur/support/TestPictures.h"

namespace {

using namespace vuz_test;

const PIXEL kRot = MakePixel(200, 20, 20);
const PIXEL kBlau = MakePixel(20, 20, 200);
constexpr int kToleranz = 100;

// The right and bottom ends are exclusive: {3, 2, 5, 4} covers columns 3 to 7 and rows 2 to 5, 20
// pixels.
struct CRechteck {
    int left, top, width, height;
    // Must stay const: the lambdas below capture rectangles by value, and such copies are const
    // inside the lambda.
    bool Contains(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
};

// Regions of colour `inside` on white.
CRgbaImagePtr MitRechteck(int w, int h, CRechteck r, PIXEL inside = kRot) {
    return Bild(w, h, [=](int x, int y) { return r.Contains(x, y) ? inside : kWeiss; });
}
// The hole gets the same white as the surroundings, but as the red separates the two it becomes a
// region of its own, as long as the hole lies strictly inside `outer`.
CRgbaImagePtr MitRing(int w, int h, CRechteck outer, CRechteck hole) {
    return Bild(w, h, [=](int x, int y) {
        return outer.Contains(x, y) && !hole.Contains(x, y) ? kRot : kWeiss;
    });
}

// With `findBackground` false the given `background` colour decides what is left out; with true
// the colour is detected from the picture. The returned pointer owns the list and frees it with
// its points. It is null when the call gives no list, so test it before dereferencing.
CListePtr Liste(const CRgbaImagePtr& picture, bool findBackground = true,
                AbstaendeZuGrenzen* map = nullptr, bool outerOnly = false,
                PIXEL background = kWeiss) {
    return CListePtr(DI_MakeEdgelist(picture.get(), map, nullptr, kToleranz, 0.0f, outerOnly,
                                     findBackground, background));
}

TEST(EdgeList, OnePictureOfOneColourGivesOneEdgeAlongTheBorder) {
    const auto picture = Bild(9, 6, kRot);
    // Blue does not occur in the picture, so the red region is not taken for background and stays
    // in the list.
    const CListePtr list = Liste(picture, false, nullptr, false, kBlau);
    ASSERT_TRUE(list);
    const auto edges = Kanten(*list);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0]->m_Hole, 0);
    EXPECT_EQ(edges[0]->m_Colour, kRot);
    // 9 x 6 pixels.
    EXPECT_EQ(edges[0]->m_RegionPixels, 54);
    EXPECT_EQ(edges[0]->m_Flags, 0);
    EXPECT_EQ(edges[0]->m_Reserved, 0);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const CPunkt& p : Punkte(*edges[0])) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        EXPECT_EQ(p.flags, 0);
    }
    // The left side of column 0 lies at x = -0.5 and the right side of column 8 at 8.5; the rows
    // behave alike, from -0.5 to 5.5.
    EXPECT_EQ(minX, -0.5f);
    EXPECT_EQ(maxX, 8.5f);
    EXPECT_EQ(minY, -0.5f);
    EXPECT_EQ(maxY, 5.5f);
}

TEST(EdgeList, DetectedBackgroundOfAOneColourPictureLeavesNothing) {
    const auto picture = Bild(9, 6, kRot);
    // The detected colour is the red itself, not the white that Liste passes. The region also
    // touches the picture's border, so it goes in both modes.
    for (const bool outerOnly : {false, true}) {
        const CListePtr list = Liste(picture, true, nullptr, outerOnly);
        ASSERT_TRUE(list);
        EXPECT_TRUE(list->IsEmpty()) << outerOnly;
    }
}

TEST(EdgeList, RectanglesHaveTwiceTheirSidesAsPointsAndTheirAreaLessHalf) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{2, 2}, {2, 7}, {5, 3}, {6, 6}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const CListePtr list = Liste(MitRechteck(12, 12, {3, 2, w, h}));
        ASSERT_TRUE(list);
        const auto edges = Kanten(*list);
        ASSERT_EQ(edges.size(), 1u);
        // One point for each pixel side on the outline.
        EXPECT_EQ(edges[0]->m_PointCount, 2 * (w + h));
        // Joining midpoints of sides cuts a triangle with two legs of 0.5 off each of the four
        // corners, 4 x 0.125 = 0.5 in all. A 2 x 2 square thus has 8 points and the area 3.5.
        EXPECT_DOUBLE_EQ(Flaeche(*edges[0]), w * h - 0.5);
        EXPECT_EQ(edges[0]->m_RegionPixels, w * h);
    }
}

TEST(EdgeList, ChainsOfFiveOrFewerPointsGiveNoEdge) {
    // A single pixel has four side points; two pixels have six.
    EXPECT_TRUE(Liste(MitRechteck(8, 8, {3, 3, 1, 1}))->IsEmpty());
    // A rectangle's chain has an even number of points, 2 * (w + h), so 4 and 6 are the closest
    // rectangles can come to the limit from both sides.
    EXPECT_EQ(Liste(MitRechteck(8, 8, {3, 3, 2, 1}))->GetCount(), 1);
}

TEST(EdgeList, RingGivesItsOuterEdgeAndOneHoleWithTheRingsPixels) {
    const CRechteck outer{2, 3, 10, 8};
    const CRechteck hole{5, 5, 4, 3};
    // White is the background, but `outerOnly` removes just the white that reaches the picture's
    // border. The white inside the ring stays in the list, which is why the loop below picks the
    // edges by colour.
    const CListePtr list = Liste(MitRing(15, 14, outer, hole), false, nullptr, true);
    ASSERT_TRUE(list);
    std::vector<CEDGE_RGBA*> ring;
    for (CEDGE_RGBA* e : Kanten(*list)) {
        if (e->m_Colour == kRot) {
            ring.push_back(e);
        }
    }
    // An assertion that ends the test, since the lines below index both entries. The outer edge
    // comes first.
    ASSERT_EQ(ring.size(), 2u);
    const int pixels = 10 * 8 - 4 * 3;
    EXPECT_EQ(ring[0]->m_Hole, 0);
    EXPECT_EQ(ring[1]->m_Hole, 1);
    EXPECT_EQ(ring[0]->m_Region, ring[1]->m_Region);
    for (const CEDGE_RGBA* e : ring) {
        EXPECT_EQ(e->m_RegionPixels, pixels);
    }
    // The hole runs the other way round; the areas differ by the ring's pixels.
    EXPECT_GT(Flaeche(*ring[0]), 0.0);
    EXPECT_LT(Flaeche(*ring[1]), 0.0);
    // Each chain loses half a pixel at its corners, and with opposite signs the losses cancel:
    // 79.5 - 11.5 = 68, which is 80 - 12.
    EXPECT_DOUBLE_EQ(Flaeche(*ring[0]) + Flaeche(*ring[1]), pixels);
}

// The white edges of a list.
int Weisse(const CListePtr& list) {
    // Counts edges, not regions: a white region with one hole adds two. The list must not be null,
    // as it is dereferenced unchecked; a temporary from Liste lives until the count is returned.
    int count = 0;
    for (const CEDGE_RGBA* e : Kanten(*list)) {
        count += e->m_Colour == kWeiss ? 1 : 0;
    }
    return count;
}

TEST(EdgeList, BackgroundModesLeaveOutAllOrOnlyOuterBackground) {
    // The white inside the ring has the background colour but does not touch
    // the picture's border.
    const auto picture = MitRing(15, 14, {2, 3, 10, 8}, {5, 5, 4, 3});
    EXPECT_EQ(Weisse(Liste(picture, true, nullptr, false)), 0);
    // The inner white is 4 x 3 pixels, so its single edge has 14 points and is well above the
    // limit for short chains.
    EXPECT_EQ(Weisse(Liste(picture, true, nullptr, true)), 1);
    // Nothing is background when the given colour is far from every region:
    // the outer white with its hole, the ring with its hole, the inner white.
    EXPECT_EQ(Liste(picture, false, nullptr, false, kBlau)->GetCount(), 5);
}

// A white pocket inside a red frame that reaches the picture's border
// through a gap: it runs along the border (and is outer background) only
// where two of its pixels lie side by side on the border row or column.
struct CTaschenFall {
    const char* name;
    bool top;    // the gap opens to the top row, else to the left column
    int width;   // pixels of the gap along the border
    int whites;  // white edges left with outer background only
};

class EdgeListPocket : public testing::TestWithParam<CTaschenFall> {};

TEST_P(EdgeListPocket, RunsAlongTheBorderOnlyWithTwoPixelsSideBySide) {
    const CTaschenFall& c = GetParam();
    // The frame starts at the picture's corner, so its three-pixel-thick top and left walls lie on
    // the border and a gap through them opens there.
    const CRechteck frame{0, 0, 12, 10};
    const CRechteck pocket{3, 3, 5, 4};
    const auto picture = Bild(16, 14, [&](int x, int y) {
        // The gap spans the whole wall, rows or columns 0 to 2, and meets the pocket, which begins
        // at 3. With width 2 at the top, columns 4 and 5 of row 0 are white neighbours and the
        // pocket is dropped; with width 1 just column 4 is white there and the pocket's edge
        // stays.
        const bool gap =
            c.top ? (y < 3 && x >= 4 && x < 4 + c.width) : (x < 3 && y >= 4 && y < 4 + c.width);
        return frame.Contains(x, y) && !pocket.Contains(x, y) && !gap ? kRot : kWeiss;
    });
    // The white right of and below the frame runs along the border and is dropped in every case,
    // so a remaining white edge can come from the pocket alone.
    EXPECT_EQ(Weisse(Liste(picture, false, nullptr, true)), c.whites);
    // When all background goes, the pocket's colour is enough and the gap's width no longer
    // matters.
    EXPECT_EQ(Weisse(Liste(picture, false, nullptr, false)), 0);
}

INSTANTIATE_TEST_SUITE_P(EdgeList, EdgeListPocket,
                         testing::Values(CTaschenFall{"TopOnePixel", true, 1, 1},
                                         CTaschenFall{"TopTwoPixels", true, 2, 0},
                                         CTaschenFall{"SideOnePixel", false, 1, 1},
                                         CTaschenFall{"SideTwoPixels", false, 2, 0}),
                         [](const testing::TestParamInfo<CTaschenFall>& info) {
                             // The name becomes part of the test's name, so it must be unique
                             // within the suite and free of spaces and punctuation.
                             return info.param.name;
                         });

// A picture without pixels may come without rows: it gives an empty list,
// with a distance map of its size as well.
TEST(EdgeList, PicturesWithoutPixelsGiveEmptyLists) {
    for (const auto& [w, h] : {std::pair{0, 5}, std::pair{7, 0}, std::pair{0, 0}}) {
        DI_IMAGE_VUQ_RGBA picture;
        picture.m_Width = w;
        picture.m_Height = h;
        AbstaendeZuGrenzen map;
        // The map needs the picture's size even here, because a map of another size makes the call
        // return null.
        map.m_Width = w;
        map.m_Height = h;
        // The cast gives both entries one type; a bare nullptr beside `&map` would leave the
        // braced list without a common element type.
        for (AbstaendeZuGrenzen* distances : {static_cast<AbstaendeZuGrenzen*>(nullptr), &map}) {
            for (const bool outerOnly : {false, true}) {
                const CListePtr list(DI_MakeEdgelist(&picture, distances, nullptr, kToleranz, 0.0f,
                                                     outerOnly, true, kWeiss));
                // No pixels is a valid input: the answer is an empty list, not the null that
                // stands for failure.
                ASSERT_TRUE(list) << w << " x " << h;
                EXPECT_TRUE(list->IsEmpty());
            }
        }
    }
}

TEST(EdgeList, RegionsAreListedByNumberEachOuterEdgeFirst) {
    const auto picture = Motiv(60, 50, 7);
    const CListePtr list = Liste(picture, false, nullptr, false, kBlau);
    ASSERT_TRUE(list);
    int32_t region = 0;
    for (const CEDGE_RGBA* e : Kanten(*list)) {
        ASSERT_GE(e->m_Region, region);
        // An edge with the same region as the one before it must be a hole, and one with a new
        // region an outer edge: regions 1, 1, 2 need the hole values 0, 1, 0.
        EXPECT_EQ(e->m_Hole, e->m_Region == region ? 1 : 0);
        region = e->m_Region;
        EXPECT_GT(e->m_PointCount, 5);
        // Every point lies on the midpoint of a pixel side of the picture.
        for (const CPunkt& p : Punkte(*e)) {
            // Exact comparison works because halves are exact in float. It also holds on the left
            // border: floor(-0.5) is -1, and -0.5 - (-1) = 0.5.
            const bool onVertical = p.y == std::floor(p.y) && p.x - std::floor(p.x) == 0.5f;
            const bool onHorizontal = p.x == std::floor(p.x) && p.y - std::floor(p.y) == 0.5f;
            EXPECT_TRUE(onVertical || onHorizontal) << p.x << ", " << p.y;
            EXPECT_TRUE(p.x >= -0.5f && p.x <= 59.5f && p.y >= -0.5f && p.y <= 49.5f);
        }
    }
}

TEST(EdgeList, RepeatedCallsGiveIdenticalLists) {
    const auto picture = Motiv(70, 45, 3);
    const CListePtr first = Liste(picture);
    const CListePtr second = Liste(picture);
    ASSERT_TRUE(first && second);
    // Without this, two empty lists would pass the comparison below.
    EXPECT_FALSE(first->IsEmpty());
    EXPECT_EQ(Abbild(*first), Abbild(*second));
}

TEST(EdgeList, DistanceMapGivesTheInnerDistanceOfSquares) {
    for (const int n : {2, 3, 4, 5, 8}) {
        const auto picture = MitRechteck(16, 16, {4, 3, n, n});
        CKartePtr map(NeueAbstaendeMap(16, 16));
        const CListePtr list = Liste(picture, true, map.get());
        ASSERT_TRUE(list);
        ASSERT_EQ(list->GetCount(), 1);
        // Distances count from 1 at the border inwards, so half the side, rounded up, is the
        // deepest: 3 for n = 5, 2 for n = 4.
        EXPECT_EQ(Kanten(*list)[0]->m_InnerDistance, (n + 1) / 2) << n;
        EXPECT_EQ(map->m_Abstaende[3][4], 1);
        // The planes are indexed row first. For n = 8 the offset is 3, a pixel of the innermost 2
        // x 2 block, with the distance 4.
        EXPECT_EQ(map->m_Abstaende[3 + (n - 1) / 2][4 + (n - 1) / 2], (n + 1) / 2);
        EXPECT_EQ(map->m_Regionen[3][4], Kanten(*list)[0]->m_Region);
    }
    // Without a map no distance is measured.
    EXPECT_EQ(Kanten(*Liste(MitRechteck(16, 16, {4, 3, 5, 5})))[0]->m_InnerDistance, 0);
}

TEST(EdgeList, DistanceMapOfAnotherSizeGivesNull) {
    const auto picture = MitRechteck(16, 16, {4, 3, 5, 5});
    // One map too narrow, one too tall and one empty: width and height must both match exactly, a
    // larger map is no help.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{15, 16}, {16, 17}, {0, 0}}) {
        CKartePtr map(NeueAbstaendeMap(w, h));
        EXPECT_EQ(DI_MakeEdgelist(picture.get(), map.get(), nullptr, kToleranz, 0, false, true,
                                  kWeiss),
                  nullptr);
        EXPECT_EQ(DI_MakeEdgelistFromPoint(picture.get(), map.get(), nullptr, 5, 5, kToleranz, 0),
                  nullptr);
    }
    EXPECT_EQ(DI_MakeEdgelist(nullptr, nullptr, nullptr, kToleranz, 0, false, true, kWeiss),
              nullptr);
}

TEST(EdgeList, FromPointGivesTheOuterEdgeOfADisc) {
    // A disc of radius 8 that covers columns 6 to 22 and rows 7 to 23, so white surrounds it
    // completely.
    const auto disc = Bild(30, 30, [](int x, int y) {
        return (x - 14) * (x - 14) + (y - 15) * (y - 15) <= 64 ? kBlau : kWeiss;
    });
    const CListePtr list(
        DI_MakeEdgelistFromPoint(disc.get(), nullptr, nullptr, 14, 15, kToleranz, 0.01f));
    ASSERT_TRUE(list);
    const auto edges = Kanten(*list);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0]->m_Hole, 0);
    EXPECT_EQ(edges[0]->m_Colour, kBlau);
    // The number comes from the whole picture's regions, not from the listed edges, so the only
    // edge here still carries a 2.
    EXPECT_EQ(edges[0]->m_Region, 2);
    // The white around it, chosen by a point, is a region like any other.
    const CListePtr white(
        DI_MakeEdgelistFromPoint(disc.get(), nullptr, nullptr, 0, 0, kToleranz, 0.01f));
    ASSERT_TRUE(white);
    // Its outer edge along the picture's border and the hole around the disc: the white is not
    // dropped as background here.
    EXPECT_EQ(Kanten(*white).size(), 2u);
}

TEST(EdgeList, FromPointOutsideThePictureGivesNull) {
    const auto picture = Bild(10, 8, kRot);
    // Each point lies one step outside one side; the valid columns are 0 to 9 and the valid rows 0
    // to 7.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {10, 0}, {0, 8}}) {
        EXPECT_EQ(DI_MakeEdgelistFromPoint(picture.get(), nullptr, nullptr, x, y, kToleranz, 0),
                  nullptr);
    }
}

// The answer the progress callback gives at one point; true elsewhere.
float g_Stopp = -1;
// Grows over all calls until a test clears it.
std::vector<float> g_Gemeldet;
bool Fortschritt(float fraction) {
    g_Gemeldet.push_back(fraction);
    // Compared exactly, so a stop value has to be the very float that is reported; otherwise the
    // callback agrees throughout and the list is made.
    return fraction != g_Stopp;
}

TEST(EdgeList, FalseProgressAtATestedPointGivesNull) {
    const auto picture = MitRechteck(12, 12, {3, 2, 5, 4});
    struct CFall {
        bool fromPoint;
        float stop;
        bool listed;
    };
    // The two functions stop at different points on the way, 0.3 and 0.6 against 0.1 and 0.5. At
    // 1.0 the answer no longer matters and the list is returned all the same.
    for (const CFall& c : std::vector<CFall>{{false, 0.3f, false},
                                             {false, 0.6f, false},
                                             {false, 0.8f, false},
                                             {false, 1.0f, true},
                                             {true, 0.1f, false},
                                             {true, 0.5f, false},
                                             {true, 0.8f, false},
                                             {true, 1.0f, true}}) {
        g_Stopp = c.stop;
        g_Gemeldet.clear();
        CListePtr list(c.fromPoint ? DI_MakeEdgelistFromPoint(picture.get(), nullptr,
                                                              Fortschritt, 4, 4, kToleranz, 0)
                                   : DI_MakeEdgelist(picture.get(), nullptr, Fortschritt,
                                                     kToleranz, 0, false, true, kWeiss));
        EXPECT_EQ(bool(list), c.listed) << c.fromPoint << " " << c.stop;
        // After a refusal nothing more is reported, so the refused fraction is the last one; in
        // the 1.0 cases it is the final report anyway.
        EXPECT_EQ(g_Gemeldet.back(), c.stop);
    }
}

TEST(EdgeList, FreedListsGiveTheirPointsBack) {
    // The pool is shared by the whole program, so the test measures differences from this count
    // rather than absolute numbers.
    const size_t before = CEdgePointPool::Instance().Live();
    {
        // The inner block destroys the list before the next count is taken.
        const CListePtr list = Liste(Motiv(80, 60, 11));
        ASSERT_TRUE(list);
        EXPECT_GT(CEdgePointPool::Instance().Live(), before + 100);
    }
    EXPECT_EQ(CEdgePointPool::Instance().Live(), before);
    // A point the program deletes itself goes back the same way.
    auto* point = new CEDGE_POINT;
    EXPECT_EQ(CEdgePointPool::Instance().Live(), before + 1);
    delete point;
    EXPECT_EQ(CEdgePointPool::Instance().Live(), before);
}

}  // namespace
