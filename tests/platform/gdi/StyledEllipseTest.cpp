// A dotted ellipse outline: every other pixel of the solid outline, all
// round, and nothing inside.

#include "GdiTestSupport.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/Pen.h"

#include <gtest/gtest.h>

namespace {

// The pixels an ellipse outline with the given pen style sets on white.
std::vector<bool> Outline(UINT style, const RECT& box) {
    Canvas canvas(60, 50);
    CPen pen(int(style), 1, RGB(0, 0, 0));
    canvas.dc.SelectObject(&pen);
    canvas.dc.SelectStockObject(NULL_BRUSH);
    canvas.dc.Ellipse(&box);
    std::vector<bool> set;
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 60; ++x) {
            set.push_back(canvas.At(x, y) == RGB(0, 0, 0));
        }
    }
    return set;
}

}  // namespace

TEST(StyledEllipse, DotsTakeEveryOtherPixelOfTheWholeOutline) {
    const RECT box{5, 4, 55, 44};
    const std::vector<bool> solid = Outline(PS_SOLID, box);
    const std::vector<bool> dotted = Outline(PS_DOT, box);
    int solidCount = 0, dottedCount = 0, leftHalf = 0, rightHalf = 0;
    for (size_t i = 0; i < solid.size(); ++i) {
        solidCount += solid[i];
        if (dotted[i]) {
            ASSERT_TRUE(solid[i]) << "dot off the outline at " << i % 60 << "," << i / 60;
            ++dottedCount;
            (i % 60 < 30 ? leftHalf : rightHalf) += 1;
        }
    }
    EXPECT_GT(solidCount, 100);
    EXPECT_NEAR(dottedCount, solidCount / 2, solidCount / 10);
    // Both ends of every row carry dots.
    EXPECT_NEAR(leftHalf, rightHalf, dottedCount / 5);
}
