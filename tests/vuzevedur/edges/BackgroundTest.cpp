#include <gtest/gtest.h>

#include <vector>

#include "vuzevedur/edges/Background.h"
#include "vuzevedur/support/Pictures.h"

namespace {

using namespace vuz_test;

const PIXEL kA = MakePixel(10, 200, 10);
const PIXEL kB = MakePixel(200, 10, 10);
const PIXEL kC = MakePixel(10, 10, 200);
constexpr int kToleranz = 300;

// A 10 x 10 picture (64 margin samples) whose samples, in the order the
// detection takes them, are `a` times kA, `b` times kB and the rest kC; the
// inside is kA throughout and must not count.
CRgbaImagePtr Rand(int a, int b) {
    const int w = 10;
    const int h = 10;
    auto picture = Bild(w, h, kA);
    std::vector<std::pair<int, int>> order;
    for (int x = 0; x < w; ++x) {
        for (const int y : {0, 1, h - 2, h - 1}) {
            order.push_back({x, y});
        }
    }
    for (int y = 2; y < h - 2; ++y) {
        for (const int x : {0, 1, w - 2, w - 1}) {
            order.push_back({x, y});
        }
    }
    EXPECT_EQ(order.size(), 64u);
    for (size_t i = 0; i < order.size(); ++i) {
        const int k = int(i);
        PixelAt(*picture, order[i].first, order[i].second) = k < a ? kA : (k < a + b ? kB : kC);
    }
    return picture;
}

TEST(Background, ThresholdsOfTheLargestCluster) {
    struct CFall {
        const char* name;
        int a;
        int b;
        bool found;
    };
    // 64 samples. A share above 70 % always has more than twice the rest, so
    // the majority rule decides: more than 32 and more than twice the second.
    for (const CFall& c : std::vector<CFall>{{"clear share", 46, 18, true},
                                             {"majority just twice the second", 43, 21, true},
                                             {"majority but only twice the second", 42, 21, false},
                                             {"just above half", 33, 16, true},
                                             {"half is not a majority", 32, 10, false}}) {
        const auto found = FindeHintergrund(*Rand(c.a, c.b), kToleranz);
        EXPECT_EQ(found.has_value(), c.found) << c.name;
        if (found && c.found) {
            EXPECT_EQ(*found, kA) << c.name;
        }
    }
}

TEST(Background, ColourIsTheTruncatedMeanOfTheCluster) {
    // Two shades within the tolerance join the first one's cluster.
    auto picture = Bild(8, 6, [](int x, int) { return x % 2 ? MakePixel(11, 21, 31) : MakePixel(10, 20, 30); });
    const auto found = FindeHintergrund(*picture, 3);
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, MakePixel(10, 20, 30));
}

TEST(Background, PicturesOfFourPixelsOrLessFail) {
    EXPECT_FALSE(FindeHintergrund(*Bild(4, 30, kA), kToleranz));
    EXPECT_FALSE(FindeHintergrund(*Bild(30, 4, kA), kToleranz));
    EXPECT_TRUE(FindeHintergrund(*Bild(5, 5, kA), kToleranz));
}

}  // namespace
