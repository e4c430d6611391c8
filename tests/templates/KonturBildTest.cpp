// The contour picture: every point inside the window's margin, the
// proportions kept, the second axis upward, and nothing for contours that
// cannot be drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "templates/KonturBild.h"

namespace {

// Checks CKonturBild::Bildpunkte, which turns a contour into pixel points for a window of a given
// size. Punkte builds the contours from plain coordinate pairs. One test sends shapes of different
// proportions through the conversion and then pins exact pixels for the first of them; the other
// gives it input that has to come back as an empty vector.
CSFloatVectArray Punkte(std::initializer_list<std::pair<float, float>> punkte) {
    CSFloatVectArray k;
    for (const auto& [x, y] : punkte) {
        k.Add(CSFloatVect(x, y, 0));
    }
    return k;
}

TEST(KonturBild, PointsFitTheWindowWithTheProportionsKept) {
    struct Fall {
        const char* name;
        CSFloatVectArray kontur;
        int width, height;
    } const faelle[] = {
        {"wide frame in a square", Punkte({{0, 0}, {400, 0}, {400, 100}, {0, 100}, {0, 0}}), 100,
         100},
        {"tall frame in a wide window", Punkte({{-50, -300}, {50, -300}, {50, 300}, {-50, 300}}),
         160, 60},
        {"a line", Punkte({{10, 10}, {10, 90}}), 80, 80},
        {"a point", Punkte({{5, 5}}), 30, 30},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<POINT> p = CKonturBild::Bildpunkte(fall.kontur, fall.width, fall.height);
        // A wrong count ends the test here, before p[0] and p[2] are read further down.
        ASSERT_EQ(p.size(), size_t(fall.kontur.GetSize()));
        for (const POINT& q : p) {
            EXPECT_GE(q.x, 4);
            EXPECT_LE(q.x, fall.width - 4);
            EXPECT_GE(q.y, 4);
            EXPECT_LE(q.y, fall.height - 4);
        }
    }
    // 400 x 100 in 92 x 92 pixels: 92 x 23, centred, the first point at the
    // bottom left.
    const std::vector<POINT> p = CKonturBild::Bildpunkte(faelle[0].kontur, 100, 100);
    // The 23 pixel rows are centred in 100, from 38.5 to 61.5, which round to 39 and 62. The
    // contour's lower edge gets the larger value because window y runs downward.
    EXPECT_EQ(p[0].x, 4);
    EXPECT_EQ(p[0].y, 62);
    EXPECT_EQ(p[2].x, 96);
    EXPECT_EQ(p[2].y, 39);
}

TEST(KonturBild, NothingToDraw) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(CKonturBild::Bildpunkte(CSFloatVectArray(), 100, 100).empty());
    // Width 8 less the margin of 4 on both sides leaves no pixel to draw in.
    EXPECT_TRUE(CKonturBild::Bildpunkte(Punkte({{0, 0}, {1, 1}}), 8, 100).empty());
    EXPECT_TRUE(CKonturBild::Bildpunkte(Punkte({{nan, 0}, {1, 1}}), 100, 100).empty());
    EXPECT_TRUE(CKonturBild::Bildpunkte(Punkte({{0, 0}, {1, inf}}), 100, 100).empty());
}

}  // namespace
