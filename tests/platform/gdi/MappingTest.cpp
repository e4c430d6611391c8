/*
 * Checks how a device context turns logical coordinates into device coordinates and back under the
 * different mapping modes. The tests work on their own fresh CDC objects, so no mapping state
 * passes from one to the next. ToDevice and ToLogical push a single point through the context's
 * conversion, and SetAnisotropic puts a known window and viewport in place first. The expected
 * values pin down rounding, signs and refused settings, and the last test covers the MulDiv
 * arithmetic by itself.
 */
#include "platform/gdi/DC.h"
#include "platform/gdi/Mapping.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>

namespace {

// LPtoDP overwrites its argument, so the conversion runs on a local copy and the caller's
// coordinates stay usable for a round trip.
CPoint ToDevice(const CDC& dc, int x, int y) {
    POINT p{x, y};
    dc.LPtoDP(&p);
    return p;
}

CPoint ToLogical(const CDC& dc, int x, int y) {
    POINT p{x, y};
    dc.DPtoLP(&p);
    return p;
}

// The mode has to come first: a context still in a fixed mode ignores the extents, as
// FixedModesIgnoreExtents shows.
void SetAnisotropic(CDC& dc, SIZE window, SIZE viewport, POINT windowOrg, POINT viewportOrg) {
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(window);
    dc.SetViewportExt(viewport);
    dc.SetWindowOrg(windowOrg);
    dc.SetViewportOrg(viewportOrg);
}

}  // namespace

TEST(Mapping, SettersReturnThePreviousValues) {
    CDC dc;
    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    EXPECT_EQ(dc.SetWindowExt(10, -20), CSize(1, 1));
    EXPECT_EQ(dc.SetWindowExt(30, 40), CSize(10, -20));
    EXPECT_EQ(dc.SetViewportExt(5, 6), CSize(1, 1));
    EXPECT_EQ(dc.SetWindowOrg(7, 8), CPoint(0, 0));
    EXPECT_EQ(dc.SetWindowOrg(CPoint(9, 10)), CPoint(7, 8));
    EXPECT_EQ(dc.SetViewportOrg(-3, 4), CPoint(0, 0));
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(-3, 4));
    EXPECT_EQ(dc.GetWindowExt(), CSize(30, 40));
    EXPECT_EQ(dc.GetViewportExt(), CSize(5, 6));
    // An unknown mode returns 0 and leaves the current mode in force.
    EXPECT_EQ(dc.SetMapMode(99), 0);
    EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
}

TEST(Mapping, FixedModesIgnoreExtents) {
    CDC dc;
    dc.SetWindowExt(10, 10);
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(0, 10);  // a zero extent is refused
    EXPECT_EQ(dc.GetWindowExt(), CSize(1, 1));
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetViewportExt(3, 3);
    EXPECT_EQ(dc.GetViewportExt(), CSize(96, -96));
}

TEST(Mapping, MetricModesAssumeNinetySixDotsPerInchWithYUp) {
    const struct {
        int mode;
        int unitsPerInch;
    } cases[] = {{MM_LOMETRIC, 254},
                 {MM_HIMETRIC, 2540},
                 {MM_LOENGLISH, 100},
                 {MM_HIENGLISH, 1000},
                 {MM_TWIPS, 1440}};
    for (const auto& c : cases) {
        CDC dc;
        dc.SetMapMode(c.mode);
        // One inch right and two inches down: in MM_LOMETRIC (254, -508) becomes (96, 192), the
        // sign of y flipping because logical y points up.
        EXPECT_EQ(ToDevice(dc, c.unitsPerInch, -2 * c.unitsPerInch), CPoint(96, 192))
            << "mode " << c.mode;
    }
}

TEST(Mapping, RoundsToTheNearestDeviceUnitHalvesUp) {
    CDC dc;
    // Two logical units make one device unit, so odd inputs land on halves: 0.5 gives 1, -0.5
    // gives 0, 1.5 gives 2 and -1.5 gives -1.
    SetAnisotropic(dc, {2, 2}, {1, 1}, {0, 0}, {0, 0});
    EXPECT_EQ(ToDevice(dc, 1, -1), CPoint(1, 0));
    EXPECT_EQ(ToDevice(dc, 3, -3), CPoint(2, -1));
    EXPECT_EQ(ToDevice(dc, 2, -2), CPoint(1, -1));
    SetAnisotropic(dc, {3, -3}, {1, 1}, {0, 0}, {0, 0});
    EXPECT_EQ(ToDevice(dc, 1, 2), CPoint(0, -1));  // 1/3 -> 0, -2/3 -> -1
}

TEST(Mapping, RoundTripsWithYUpAndOddExtents) {
    const struct {
        const char* name;
        SIZE window;
        SIZE viewport;
    } cases[] = {
        {"enlarging", {7, -13}, {29, 31}},
        {"enlarging, x mirrored", {-3, 5}, {11, -17}},
        {"reducing", {29, -31}, {7, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDC dc;
        SetAnisotropic(dc, c.window, c.viewport, {-5, 17}, {41, 103});
        const bool enlarging = std::abs(c.viewport.cx) >= std::abs(c.window.cx) &&
                               std::abs(c.viewport.cy) >= std::abs(c.window.cy);
        // Where one logical unit spans at least one device unit every
        // logical point comes back; otherwise every device point does.
        for (int y = -60; y <= 60; ++y) {
            for (int x = -60; x <= 60; ++x) {
                if (enlarging) {
                    const CPoint d = ToDevice(dc, x, y);
                    // Rounding moves the device point by at most half a unit, which is at most
                    // half a logical unit here. With 7 to 29, x = -60 gives -187 and comes back as
                    // -60.
                    ASSERT_EQ(ToLogical(dc, d.x, d.y), CPoint(x, y)) << x << "," << y;
                } else {
                    const CPoint l = ToLogical(dc, x, y);
                    ASSERT_EQ(ToDevice(dc, l.x, l.y), CPoint(x, y)) << x << "," << y;
                }
            }
        }
    }
}

TEST(Mapping, RectanglesAndArraysConvertCornerByCorner) {
    CDC dc;
    // x doubles, while y is multiplied by -2 and shifted by 100, so the corner (1, 2) becomes (2,
    // 96).
    SetAnisotropic(dc, {10, -10}, {20, 20}, {0, 0}, {0, 100});
    CRect rect(1, 2, 3, 4);
    dc.LPtoDP(&rect);
    EXPECT_EQ(rect, CRect(2, 96, 6, 92));  // not normalised
    dc.DPtoLP(&rect);
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));
    POINT points[3] = {{0, 0}, {5, 5}, {-5, 50}};
    dc.LPtoDP(points, 3);
    EXPECT_EQ(CPoint(points[2]), CPoint(-10, 0));
    CSize size(7, -7);
    dc.LPtoDP(&size);
    // A size scales by magnitude only: -7 becomes -14 despite the flipped y axis, and the origin
    // of 100 is not added.
    EXPECT_EQ(size, CSize(14, -14));
}

TEST(Mapping, IsotropicModeKeepsLogicalUnitsSquare) {
    const struct {
        SIZE window;
        SIZE viewport;
        SIZE expected;
    } cases[] = {
        {{1000, 1000}, {200, -100}, {100, -100}},
        {{300, -200}, {90, 90}, {90, 60}},
        {{7, 3}, {-50, 50}, {-50, 21}},
    };
    for (const auto& c : cases) {
        CDC dc;
        dc.SetMapMode(MM_ISOTROPIC);
        // The viewport extent is reduced to fit the window extent, so the window goes in first.
        // For {7, 3} and {-50, 50}, x has the smaller scale, and y shrinks to 3 * 50 / 7 = 21.
        dc.SetWindowExt(c.window);
        dc.SetViewportExt(c.viewport);
        const CSize v = dc.GetViewportExt();
        EXPECT_EQ(v, CSize(c.expected));
        // The scales agree to within the rounding of the reduced extent.
        const double sx = std::abs(double(v.cx) / c.window.cx);
        const double sy = std::abs(double(v.cy) / c.window.cy);
        EXPECT_NEAR(sx, sy, 0.5 / std::min(std::abs(c.window.cx), std::abs(c.window.cy)));
    }
}

TEST(Mapping, IsotropicModeStartsFromTheMetricExtents) {
    CDC dc;
    dc.SetMapMode(MM_LOMETRIC);
    dc.SetMapMode(MM_ISOTROPIC);
    EXPECT_EQ(dc.GetWindowExt(), CSize(254, 254));
    EXPECT_EQ(dc.GetViewportExt(), CSize(96, -96));
}

TEST(Mapping, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(5, 3, 2), 8);
    EXPECT_EQ(MulDiv(-5, 3, 2), -8);
    EXPECT_EQ(MulDiv(7, 1, -2), -4);
    // A zero divisor and a result too large for 32 bits, as in the next line, both give -1.
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(0x40000000, 8, 1), -1);
}
