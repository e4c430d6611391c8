// Joining side-by-side areas across a narrow gap: two areas end on one row
// on either side of a notch of the contour that reaches down through the
// row; the notch's width and depth decide whether the corners become one.

#include <gtest/gtest.h>

#include <memory>

#include "../areas/AreaFixtures.h"
#include "fuellen/areawalk/AreaVisit.h"
#include "fuellen/curves/CurveElement.h"
#include "fuellen/curves/CurveList.h"
#include "fuellen/parameters/FlaechenParameter.h"
#include "fuellen/scanrows/HashList.h"
#include "fuellen/scanrows/HashZeile.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

using namespace area_fixtures;

namespace {

// Density 400: row spacing 2.0.
constexpr double kDensity = 400.0;
constexpr double kSpacing = 2.0;
constexpr double kRowY = 10.0;
constexpr int kRow = 3;

// A 100 x 20 contour with a notch of width `width` and depth `depth` below
// the row from above, centred at x = 50; the left area A ends at the notch's
// left side (corner 2), its side neighbour N at the right side (corner 3).
struct Notch {
    Notch(double width, double depth) {
        const double l = 50.0 - width / 2;
        const double r = 50.0 + width / 2;
        const double bottom = kRowY - depth;
        auto* element = new CCurveElement;
        element->m_nNr = 0;
        CSFloatVectArray points;
        for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 20),
                                    CFloatVect(r, 20), CFloatVect(r, bottom), CFloatVect(l, bottom),
                                    CFloatVect(l, 20), CFloatVect(0, 20), CFloatVect(0, 0)}) {
            points.Add(CSFloatVect(p, PointKind::Straight | PointKind::Closed | PointKind::Corner));
        }
        element->m_FirstRail.Create(points, CSpline::OptionPolyline, -1, -1);
        curves.AddTail(element);
        for (int i = 0; i <= kRow; ++i) {
            auto* row = new CHashZeile;
            row->SetNummer(i);
            rows.AddTail(row);
            if (i == kRow) {
                right = Crossing(*row, CFloatVect(r, kRowY), 3, 10.0 / (10.0 + depth));
                left = Crossing(*row, CFloatVect(l, kRowY), 5, depth / (10.0 + depth));
            }
        }
        list.m_pRows = &rows;
        list.m_pCurves = &curves;
        a = AddArea(list, {0, 0, kRow, {0, 0, 0, 0}, {4, 1, 1, 4}});
        n = AddArea(list, {1, 0, kRow, {0, 0, 0, 0}, {4, 1, 1, 4}});
        Link(*a, 2, *n, 3);
        a->m_pCrossing[2] = left;
        a->m_fPosition[2] = left->m_fAbstand;
        a->m_nSegment[2] = left->m_nSegment;
        a->m_fT[2] = left->m_fT;
        n->m_pCrossing[3] = right;
        n->m_fPosition[3] = right->m_fAbstand;
        n->m_nSegment[3] = right->m_nSegment;
        n->m_fT[3] = right->m_fT;
        parameter.m_Dichte = kDensity;
    }
    static CHashElement* Crossing(CHashZeile& row, const CFloatVect& p, int segment, double t) {
        auto* e = new CHashElement;
        e->m_fAbstand = float(p.x);
        e->m_Punkt = p;
        e->m_nSegment = int16_t(segment);
        e->m_fT = float(t);
        e->m_nKurve = 0;
        row.InsertSorted(e);
        return e;
    }

    CHashList rows;
    CCurveList curves;
    CAreaList list;
    CAreaElement* a = nullptr;
    CAreaElement* n = nullptr;
    CHashElement* left = nullptr;
    CHashElement* right = nullptr;
    CFlaechenParameter parameter;
};

struct GapCase {
    const char* name;
    double widthSpacings;
    double depthSpacings;
    bool joined;
};

class ConnectAcrossGap : public ::testing::TestWithParam<GapCase> {};

}  // namespace

TEST_P(ConnectAcrossGap, JoinsOnlyNarrowOrFlatGaps) {
    const GapCase& c = GetParam();
    Notch notch(c.widthSpacings * kSpacing, c.depthSpacings * kSpacing);
    CAreaVisit visit(notch.a, CAreaVisit::Upwards, false, 2);
    const CFloatVect before = notch.right->m_Punkt;
    EXPECT_EQ(notch.list.ConnectAcrossGap(notch.parameter, visit, notch.n, false), c.joined);
    if (c.joined) {
        EXPECT_EQ(double(notch.right->m_Punkt.x), double(notch.left->m_Punkt.x));
        EXPECT_EQ(double(notch.n->m_fPosition[3]), double(notch.a->m_fPosition[2]));
        // The neighbour's own corner comes back when it is stitched.
        ASSERT_NE(notch.n->m_pPending, nullptr);
        notch.n->ApplyPendingCorner();
        EXPECT_EQ(double(notch.right->m_Punkt.x), double(before.x));
    } else {
        EXPECT_EQ(double(notch.right->m_Punkt.x), double(before.x));
        EXPECT_EQ(notch.n->m_pPending, nullptr);
    }
    // In an underlay course nothing is joined.
    Notch underlay(c.widthSpacings * kSpacing, c.depthSpacings * kSpacing);
    underlay.parameter.m_AbschnittRecord = 1;
    CAreaVisit again(underlay.a, CAreaVisit::Upwards, false, 2);
    EXPECT_FALSE(underlay.list.ConnectAcrossGap(underlay.parameter, again, underlay.n, false));
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, ConnectAcrossGap,
    ::testing::Values(GapCase{"NarrowDeep", 1.4, 3.0, true},
                      GapCase{"WideDeep", 1.5, 0.6, false},
                      GapCase{"VeryWideDeep", 4.0, 3.0, false}),
    [](const ::testing::TestParamInfo<GapCase>& info) { return info.param.name; });
