/*
 * Fills the area between two rails of points and reads single pixels inside and outside it.
 * FillSpline gets no colour, so the fixture selects a brush first and the band appears in that
 * brush's colour. The tests cover offset and transform, rails with too few points, a mirrored
 * mapping and very long rails.
 */
#include "model/darstellung/FillSpline.h"

#include <chrono>
#include <cmath>

#include <gtest/gtest.h>

#include "DarstellungsBild.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Transform2D.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/GdiTypes.h"

namespace {

constexpr COLORREF kBand = RGB(0, 0, 200);

CSFloatVectArray Schiene(std::initializer_list<CFloatVect> punkte) {
    CSFloatVectArray a;
    // Straight points keep the band's edges on the given coordinates, so the expected pixels can
    // be read off the rails.
    for (CFloatVect p : punkte) {
        a.Add(CSFloatVect(p, PointKind::Straight));
    }
    return a;
}

class FillSplineBild : public ::testing::Test {
protected:
    void SetUp() override { m_alt = bild.dc.SelectObject(&m_pinsel); }
    // The old brush has to go back before the members are destroyed: m_pinsel is declared after
    // bild and so goes first, while it would still be selected.
    void TearDown() override { bild.dc.SelectObject(m_alt); }

    DarstellungsBild bild{64, 64};
    CBrush m_pinsel{kBand};
    CBrush* m_alt = nullptr;
};

TEST_F(FillSplineBild, FillsTheBandBetweenTheRails) {
    const CSFloatVectArray eins = Schiene({{10, 10}, {50, 10}});
    const CSFloatVectArray zwei = Schiene({{10, 30}, {50, 30}});
    FillSpline(&bild.dc, CFloatVect(0, 0), &eins, &zwei, nullptr);
    EXPECT_EQ(bild.At(30, 20), kBand);
    EXPECT_EQ(bild.At(30, 5), kWeiss);
    EXPECT_EQ(bild.At(5, 20), kWeiss);
    EXPECT_EQ(bild.At(55, 20), kWeiss);
    // Offset and transform move it; the mapping stays as it was.
    bild.Leeren();
    const CTransform2D nachUnten(1, 0, 0, 1, 0, 20);
    // The offset moves the band 2 to the right and the transform 20 down, to 12..52 by 30..50. So
    // (30, 15), inside the band before, is now white.
    FillSpline(&bild.dc, CFloatVect(2, 0), &eins, &zwei, &nachUnten);
    EXPECT_EQ(bild.At(30, 15), kWeiss);
    EXPECT_EQ(bild.At(30, 40), kBand);
    EXPECT_EQ(bild.At(11, 40), kWeiss);  // left edge at 12
    EXPECT_EQ(bild.dc.GetMapMode(), MM_TEXT);
}

TEST_F(FillSplineBild, NothingWithoutTwoPointsOnTheFirstRail) {
    const CSFloatVectArray einzeln = Schiene({{10, 10}});
    const CSFloatVectArray leer;
    const CSFloatVectArray zwei = Schiene({{10, 30}, {50, 30}});
    // Three calls that draw nothing: one point on the first rail, an empty second rail, and no
    // first rail.
    FillSpline(&bild.dc, CFloatVect(0, 0), &einzeln, &zwei, nullptr);
    FillSpline(&bild.dc, CFloatVect(0, 0), &zwei, &leer, nullptr);
    FillSpline(&bild.dc, CFloatVect(0, 0), nullptr, &zwei, nullptr);
    EXPECT_EQ(bild.Gesetzt(), 0);
    // A second rail of one point makes a triangle.
    FillSpline(&bild.dc, CFloatVect(0, 0), &zwei, &einzeln, nullptr);
    // The slanted edge runs from (10, 10) to (50, 30). It is at y = 15 for x = 20, so row 25 is
    // inside, and at y = 25 for x = 40, so row 15 is outside.
    EXPECT_EQ(bild.At(20, 25), kBand);
    EXPECT_EQ(bild.At(40, 15), kWeiss);
}

TEST_F(FillSplineBild, AMirroredMappingSamplesForwards) {
    // The step from the extents is negative here; it must be taken as its
    // size, or the sampling never ends.
    bild.dc.SetMapMode(MM_ANISOTROPIC);
    bild.dc.SetWindowExt(64, 64);
    bild.dc.SetViewportExt(-64, 64);
    // With this origin x maps to 63 - x, which keeps the mirrored picture inside columns 0 to 63.
    bild.dc.SetViewportOrg(63, 0);
    const CSFloatVectArray eins = Schiene({{10, 10}, {50, 10}});
    const CSFloatVectArray zwei = Schiene({{10, 30}, {50, 30}});
    const auto start = std::chrono::steady_clock::now();
    FillSpline(&bild.dc, CFloatVect(0, 0), &eins, &zwei, nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(bild.At(63 - 30, 20), kBand);
    EXPECT_EQ(bild.At(63 - 5, 20), kWeiss);
}

TEST_F(FillSplineBild, LongRailsNeedNoMessageBox) {
    // Rails of 20,000 points on a fine grid: the outline is sized to what it
    // needs and capped at 10,000 steps.
    bild.dc.SetMapMode(MM_ANISOTROPIC);
    bild.dc.SetWindowExt(20000, 20000);
    bild.dc.SetViewportExt(64, 64);
    CSFloatVectArray eins, zwei;
    for (int i = 0; i < 20000; ++i) {
        // One pixel is 312.5 units. The rails swing around rows 9.6 and 38.4 by 1.6 rows, so row
        // 24 is always inside the band and row 50 always below it.
        const double x = 1000 + i * 0.9;
        eins.Add(CSFloatVect(x, 3000 + 500 * std::sin(i * 0.001), PointKind::Straight));
        zwei.Add(CSFloatVect(x, 12000 + 500 * std::sin(i * 0.001), PointKind::Straight));
    }
    FillSpline(&bild.dc, CFloatVect(0, 0), &eins, &zwei, nullptr);
    EXPECT_EQ(bild.At(32, 24), kBand);
    EXPECT_EQ(bild.At(32, 50), kWeiss);
}

}  // namespace
