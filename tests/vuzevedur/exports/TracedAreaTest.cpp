// The area a tracing (reduction and edge list at the wizard's settings, the
// edges as traced and as smoothed for the curve fit) gives a filled dark
// shape at 1,000 px: without "keep dark lines" the contours enclose the
// shape's own pixels; with it the shape is traced with the dark colour
// spread by one pixel onto its four-neighbours, as the dark-line step does to
// keep thin lines, and by nothing more.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "vuzevedur/support/EdgeLists.h"
#include "vuzevedur/support/Pictures.h"

// A namespace of its own: the test files share one unity batch.
namespace vuz_traced_area {

using namespace vuz_test;

constexpr int kGroesse = 1000;
constexpr int kToleranz = 4389;       // "Toleranz" 150
constexpr float kSaeubern = 0.0006f;  // "Saeubern" 60
constexpr double kGlaettung = 50.0;  // "Glaettung"
constexpr double kErlaubt = 0.005;  // half a per cent of the pixel count

struct FormFall {
    const char* name;
    std::function<bool(int, int)> inside;
};

int64_t Quadrat(int64_t v) {
    return v * v;
}

// The pixels of the shape, and those the one-pixel spread of the dark colour
// adds: every pixel off the picture's border with a four-neighbour in it.
struct CPixelZahlen {
    int64_t shape = 0;
    int64_t spread = 0;
};

CPixelZahlen ZaehleFormPixel(const FormFall& c) {
    CPixelZahlen counts;
    for (int y = 0; y < kGroesse; ++y) {
        for (int x = 0; x < kGroesse; ++x) {
            const bool own = c.inside(x, y);
            const bool interior = x >= 1 && y >= 1 && x + 1 < kGroesse && y + 1 < kGroesse;
            const bool near = interior && (c.inside(x, y - 1) || c.inside(x, y + 1) ||
                                           c.inside(x - 1, y) || c.inside(x + 1, y));
            counts.shape += own ? 1 : 0;
            counts.spread += own || near ? 1 : 0;
        }
    }
    return counts;
}

// The dark region's pixels and the area its outer contours enclose less that
// of its holes, as traced and as smoothed.
struct CGezeichnet {
    int64_t regionPixels = 0;
    double area = 0;
    double smoothed = 0;
    int outer = 0;
    int holes = 0;
};

// The area within the list's outer contours less that within its holes.
double Innen(const CEDGE_RGBA_List& list) {
    double area = 0;
    for (const CEDGE_RGBA* edge : Kanten(list)) {
        area += (edge->m_Hole != 0 ? -1 : 1) * std::abs(Flaeche(*edge));
    }
    return area;
}

CGezeichnet Zeichne(const FormFall& c, bool keepDark) {
    CRgbaImagePtr source =
        Bild(kGroesse, kGroesse, [&](int x, int y) { return c.inside(x, y) ? kSchwarz : kWeiss; });
    CRgbaImagePtr reduced(
        DI_ProcessBitmap(source.get(), nullptr, nullptr, keepDark, false, kToleranz, kSaeubern));
    EXPECT_TRUE(reduced);
    CGezeichnet traced;
    if (!reduced) {
        return traced;
    }
    CListePtr list(DI_MakeEdgelist(reduced.get(), nullptr, nullptr, kToleranz, kSaeubern, false,
                                   true, kWeiss));
    EXPECT_TRUE(list);
    if (!list) {
        return traced;
    }
    for (const CEDGE_RGBA* edge : Kanten(*list)) {
        EXPECT_EQ(edge->m_Colour, kSchwarz);
        traced.regionPixels = edge->m_RegionPixels;
        ++(edge->m_Hole != 0 ? traced.holes : traced.outer);
    }
    traced.area = Innen(*list);
    DI_SmoothEdges(list.get(), kGlaettung);
    traced.smoothed = Innen(*list);
    return traced;
}

class TracedArea : public testing::TestWithParam<FormFall> {};

TEST_P(TracedArea, WithoutKeepingDarkLinesTheShapeKeepsItsArea) {
    const FormFall& c = GetParam();
    const CPixelZahlen counts = ZaehleFormPixel(c);
    const CGezeichnet traced = Zeichne(c, false);
    EXPECT_EQ(traced.outer, 1);
    EXPECT_EQ(traced.regionPixels, counts.shape);
    EXPECT_NEAR(traced.area, double(counts.shape), kErlaubt * double(counts.shape));
    EXPECT_NEAR(traced.smoothed, double(counts.shape), kErlaubt * double(counts.shape));
}

TEST_P(TracedArea, KeepingDarkLinesWidensTheShapeByItsOnePixelSpreadOnly) {
    const FormFall& c = GetParam();
    const CPixelZahlen counts = ZaehleFormPixel(c);
    const CGezeichnet traced = Zeichne(c, true);
    const CGezeichnet plain = Zeichne(c, false);
    EXPECT_EQ(traced.outer, 1);
    EXPECT_EQ(traced.holes, plain.holes);
    EXPECT_EQ(traced.regionPixels, counts.spread);
    EXPECT_NEAR(traced.area, double(counts.spread), kErlaubt * double(counts.spread));
    EXPECT_NEAR(traced.smoothed, double(counts.spread), kErlaubt * double(counts.spread));
    // The spread is what makes the shape larger: more than half a per cent
    // for these shapes, so a tracing that dropped it would show here.
    EXPECT_GT(traced.smoothed - plain.smoothed, kErlaubt * double(counts.shape));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TracedArea,
    testing::Values(
        FormFall{"Disc",
                 [](int x, int y) { return Quadrat(x - 500) + Quadrat(y - 480) < Quadrat(300); }},
        FormFall{"SquareWithAHole",
                 [](int x, int y) {
                     const bool square = x >= 200 && x < 800 && y >= 220 && y < 820;
                     return square && Quadrat(x - 480) + Quadrat(y - 530) >= Quadrat(130);
                 }}),
    [](const testing::TestParamInfo<FormFall>& info) { return info.param.name; });

}  // namespace vuz_traced_area
