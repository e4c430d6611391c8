/*
 * Draws small pictures, runs the thin-line search on them through Suche and checks what it leaves
 * behind: the map of lines and the picture, which is repainted in place. The tests expect a
 * positive number on a thin line, a negative one on a line two pixels wide and 0 where no line was
 * found. Where colours must stay, the result is compared byte for byte with an original kept
 * apart; where a line is filled in, a flood fill checks that its pixels join by their sides.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "vuzevedur/lines/ThinLines.h"
#include "vuzevedur/support/Pictures.h"

using namespace vuz_test;

namespace {

constexpr int kT = 4389;  // the program's default tolerance

struct ThinLineRun {
    CRgbaImagePtr picture;
    CRegionMap scratch;
    CRegionMap lines;
};

ThinLineRun Suche(CRgbaImagePtr picture) {
    // The maps start at 0 x 0 and get their size below, read from run.picture, since the parameter
    // has been moved from by then.
    ThinLineRun run{std::move(picture), CRegionMap(0, 0), CRegionMap(0, 0)};
    run.scratch = CRegionMap(run.picture->m_Width, run.picture->m_Height);
    run.lines = CRegionMap(run.picture->m_Width, run.picture->m_Height);
    DuenneLinienSuchenUndVerdicken(*run.picture, run.scratch, run.lines, kT);
    return run;
}

// Whether the pixels of `colour` form one 4-connected set.
bool VierfachVerbunden(const DI_IMAGE_VUQ_RGBA& picture, const PIXEL& colour) {
    std::set<std::pair<int, int>> all;
    for (int y = 0; y < picture.m_Height; ++y) {
        for (int x = 0; x < picture.m_Width; ++x) {
            if (PixelAt(picture, x, y) == colour) {
                all.insert({x, y});
            }
        }
    }
    // A colour that occurs nowhere counts as not connected, so a line that vanished cannot pass;
    // the start pixel taken below also needs a non-empty set.
    if (all.empty()) {
        return false;
    }
    std::set<std::pair<int, int>> reached{*all.begin()};
    std::vector<std::pair<int, int>> queue{*all.begin()};
    while (!queue.empty()) {
        const auto [x, y] = queue.back();
        queue.pop_back();
        for (const auto& n :
             {std::pair{x + 1, y}, std::pair{x - 1, y}, std::pair{x, y + 1}, std::pair{x, y - 1}}) {
            // insert reports true only on the first visit, so a pixel is queued at most once and
            // the loop ends.
            if (all.count(n) != 0 && reached.insert(n).second) {
                queue.push_back(n);
            }
        }
    }
    return reached.size() == all.size();
}

TEST(ThinLines, DiagonalLineIsFoundPaintedAndMadeFourConnected) {
    const PIXEL dark = MakePixel(30, 20, 10);
    ThinLineRun run = Suche(
        Bild(30, 30, [&](int x, int y) { return x == y && x >= 5 && x < 25 ? dark : kWeiss; }));
    const int32_t number = run.lines.At(5, 5);
    EXPECT_GT(number, 0);
    int dark_pixels = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool isDark = PixelAt(*run.picture, x, y) == dark;
            dark_pixels += isDark ? 1 : 0;
            // Checked both ways: the corner pixels painted in must carry the line's number too,
            // and no other pixel may.
            EXPECT_EQ(run.lines.At(x, y) == number, isDark) << x << "," << y;
        }
    }
    // Twenty line pixels and one corner pixel per diagonal step.
    EXPECT_EQ(dark_pixels, 20 + 19);
    EXPECT_TRUE(VierfachVerbunden(*run.picture, dark));
    // The scratch map must come back all zero, 900 cells here.
    EXPECT_EQ(Zaehle(run.scratch, 0), 30 * 30);
}

TEST(ThinLines, TwoDiagonalPointsAreNoLine) {
    CRgbaImagePtr original = Bild(12, 12, [](int x, int y) {
        return (x == 5 && y == 5) || (x == 6 && y == 6) ? kSchwarz : kWeiss;
    });
    CRgbaImagePtr copy = Bild(12, 12);
    CopyImage(*original, *copy);
    ThinLineRun run = Suche(std::move(copy));
    EXPECT_EQ(run.lines.At(5, 5), 0);
    EXPECT_EQ(run.lines.At(6, 6), 0);
    EXPECT_TRUE(GleicheBytes(*run.picture, *original));
}

TEST(ThinLines, LineTwoPixelsWideIsMarkedNegativeAndKeepsItsColours) {
    auto band = [](int x, int y) { return (y == 5 || y == 6) && x >= 3 && x <= 20; };
    CRgbaImagePtr original =
        Bild(30, 12, [&](int x, int y) { return band(x, y) ? kSchwarz : kWeiss; });
    CRgbaImagePtr copy = Bild(30, 12);
    CopyImage(*original, *copy);
    ThinLineRun run = Suche(std::move(copy));
    const int32_t number = run.lines.At(3, 5);
    EXPECT_LT(number, 0);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 30; ++x) {
            if (band(x, y)) {
                EXPECT_EQ(run.lines.At(x, y), number) << x << "," << y;
            }
        }
    }
    EXPECT_TRUE(GleicheBytes(*run.picture, *original));
}

TEST(ThinLines, OnePixelGapIsBridgedAndFilled) {
    // Column 13 stays white, so the diagonal falls into 8 pixels (5 to 12) and 12 pixels (14 to
    // 25), which must end up under one number.
    ThinLineRun run = Suche(Bild(30, 30, [](int x, int y) {
        return x == y && x >= 5 && x <= 25 && x != 13 ? kSchwarz : kWeiss;
    }));
    const int32_t number = run.lines.At(5, 5);
    EXPECT_GT(number, 0);
    EXPECT_EQ(run.lines.At(13, 13), number);
    EXPECT_EQ(run.lines.At(25, 25), number);
    EXPECT_EQ(PixelAt(*run.picture, 13, 13), kSchwarz);
    EXPECT_TRUE(VierfachVerbunden(*run.picture, kSchwarz));
}

// A line with a one-pixel stub at every fourth pixel branches at each stub,
// one branch inside the other: thousands of levels, past the branch budget,
// must neither exhaust the stack nor cut the line.
TEST(ThinLines, LineWithAStubAtEveryFourthPixelStaysOneLine) {
    constexpr int kLaenge = 6000;
    // The line covers columns 2 to 6001, with two white columns at each end; the stubs sit below
    // it at columns 8, 12 and so on up to 5996.
    ThinLineRun run = Suche(Bild(kLaenge + 4, 14, [](int x, int y) {
        const bool line = y == 10 && x >= 2 && x < kLaenge + 2;
        const bool stub = y == 11 && x >= 6 && x < kLaenge && x % 4 == 0;
        return line || stub ? kSchwarz : kWeiss;
    }));
    const int32_t number = run.lines.At(2, 10);
    EXPECT_GT(number, 0);
    for (int x = 2; x < kLaenge + 2; ++x) {
        ASSERT_EQ(run.lines.At(x, 10), number) << x;
    }
}

}  // namespace
