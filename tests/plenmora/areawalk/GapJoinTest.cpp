// Joining side-by-side areas across a narrow gap: two areas end on one row
// on either side of a notch of the contour that reaches down through the
// row; the notch's width and depth decide whether the corners become one:
// only where the joined row would not sew into the notch.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "../areas/AreaFixtures.h"
#include "StitchFixture.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/areawalk/AreaVisit.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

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
    Notch(double width, double depth, bool curvedRow = false) {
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
                // t is the length along the segment: segment 3 runs down
                // the notch's right side from y = 20, segment 5 up its left
                // side from the notch's bottom.
                right = Crossing(*row, CFloatVect(r, kRowY), 3, 20.0 - kRowY);
                left = Crossing(*row, CFloatVect(l, kRowY), 5, depth);
                if (curvedRow) {
                    CSFloatVectArray line;
                    line.Add(CSFloatVect(CFloatVect(0, kRowY), PointKind::Straight));
                    line.Add(CSFloatVect(CFloatVect(100, kRowY), PointKind::Straight));
                    CSpline curve;
                    curve.Create(line, CSpline::OptionPolyline, -1, -1);
                    row->SetKurve(curve);
                    row->SetLinienIndex(0, 1);
                }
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
    bool curvedRow;
    bool joined;
};

class ConnectAcrossGap : public ::testing::TestWithParam<GapCase> {};

}  // namespace

TEST_P(ConnectAcrossGap, JoinsOnlyNarrowOrFlatGaps) {
    const GapCase& c = GetParam();
    Notch notch(c.widthSpacings * kSpacing, c.depthSpacings * kSpacing, c.curvedRow);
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
    Notch underlay(c.widthSpacings * kSpacing, c.depthSpacings * kSpacing, c.curvedRow);
    underlay.parameter.m_AbschnittRecord = 1;
    CAreaVisit again(underlay.a, CAreaVisit::Upwards, false, 2);
    EXPECT_FALSE(underlay.list.ConnectAcrossGap(underlay.parameter, again, underlay.n, false));
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, ConnectAcrossGap,
    // The joined row sews across the notch with needle positions in it: a
    // notch it would cut into by more than 0.05 is never joined, however
    // narrow or flat in row spacings (a 2.8 wide notch, a 0.5 deep one).
    ::testing::Values(GapCase{"NarrowDeep", 1.4, 3.0, false, false},
                      GapCase{"VeryNarrowDeep", 0.04, 3.0, false, true},
                      GapCase{"WideDeep", 1.5, 0.625, false, false},
                      GapCase{"VeryWideDeep", 4.0, 3.0, false, false},
                      GapCase{"WideFlat", 4.0, 0.25, false, false},
                      GapCase{"WideLevel", 4.0, 0.02, false, true},
                      GapCase{"WideJustTooDeep", 4.0, 0.7, false, false},
                      GapCase{"CurvedRowNarrowDeep", 1.4, 3.0, true, false},
                      GapCase{"CurvedRowVeryNarrowDeep", 0.04, 3.0, true, true},
                      GapCase{"CurvedRowWideFlat", 4.0, 0.25, true, false},
                      GapCase{"CurvedRowWideDeep", 4.0, 0.7, true, false}),
    [](const ::testing::TestParamInfo<GapCase>& info) { return info.param.name; });

// ---- Where a corner's contour meets another row ----

namespace {

// A 100 x 100 square walked down its left side (segment 3 from (0, 100) to
// (0, 0)) with its travel rail 5 inside, and a row at y = 50.
struct Square {
    Square() {
        element.m_nNr = 0;
        element.m_FirstRail.Create(Closed({CFloatVect(0, 0), CFloatVect(100, 0),
                                           CFloatVect(100, 100), CFloatVect(0, 100)}),
                                   CSpline::OptionPolyline, -1, -1);
        element.m_SecondRail.Create(Closed({CFloatVect(5, 5), CFloatVect(95, 5),
                                            CFloatVect(95, 95), CFloatVect(5, 95)}),
                                    CSpline::OptionPolyline, -1, -1);
        row.SetNummer(0);
        Notch::Crossing(row, CFloatVect(0, 50), 3, 50.0);
        Notch::Crossing(row, CFloatVect(100, 50), 1, 50.0);
        parameter.m_RunAbst = 5;
    }
    static CSFloatVectArray Closed(std::initializer_list<CFloatVect> corners) {
        CSFloatVectArray points;
        for (const CFloatVect& p : corners) {
            points.Add(CSFloatVect(p, PointKind::Straight | PointKind::Closed | PointKind::Corner));
        }
        points.Add(points.GetAt(0));
        return points;
    }
    // Makes the row a curve from (fromX, 50) to (110, 50).
    void Bend(double fromX) {
        CSFloatVectArray line;
        line.Add(CSFloatVect(CFloatVect(fromX, 50), PointKind::Straight));
        line.Add(CSFloatVect(CFloatVect(110, 50), PointKind::Straight));
        CSpline curve;
        curve.Create(line, CSpline::OptionPolyline, -1, -1);
        row.SetKurve(curve);
    }
    CCurveElement element;
    CHashZeile row;
    CAreaList list;
    CFlaechenParameter parameter;
};

}  // namespace

TEST(NearestRowCrossingPos, TakesTheNearestRailHitBehindThePosition) {
    Square sq;
    CSplinePos out;
    // (0, 40) lies below the row; the contour runs down, so the row lies
    // behind it: the rail's hit at (5, 50) is the nearer of the two.
    ASSERT_TRUE(sq.list.NearestRowCrossingPos(sq.parameter, sq.element, CSplinePos(60.0, 3, 7),
                                              sq.row, out));
    const CFloatVect p = sq.element.m_SecondRail.GetPointAtPos(out);
    EXPECT_NEAR(p.x, 5.0, 1e-3);
    EXPECT_NEAR(p.y, 50.0, 1e-3);
    EXPECT_EQ(out.tag, 7);
    // From (0, 60) both hits lie ahead along the contour.
    EXPECT_FALSE(sq.list.NearestRowCrossingPos(sq.parameter, sq.element, CSplinePos(40.0, 3),
                                               sq.row, out));
    EXPECT_LT(out.segment, 0);
}

TEST(NearestRowCrossingPos, RunDistanceZeroKeepsThePosition) {
    Square sq;
    sq.parameter.m_RunAbst = 0;
    CSplinePos out;
    ASSERT_TRUE(sq.list.NearestRowCrossingPos(sq.parameter, sq.element, CSplinePos(40.0, 3, 2),
                                              sq.row, out));
    EXPECT_EQ(out.segment, 3);
    EXPECT_EQ(out.t, 40.0);
    EXPECT_EQ(out.tag, 2);
}

TEST(NearestRowCrossingPos, ACurvedRowMeetingTheContourFirstGivesNothing) {
    Square inside;
    inside.Bend(3.0);
    CSplinePos out;
    EXPECT_TRUE(inside.list.NearestRowCrossingPos(inside.parameter, inside.element,
                                                  CSplinePos(60.0, 3), inside.row, out));
    // A row curve that starts outside meets the drawn contour at (0, 50),
    // nearer to (0, 40) than the rail.
    Square across;
    across.Bend(-10.0);
    EXPECT_FALSE(across.list.NearestRowCrossingPos(across.parameter, across.element,
                                                   CSplinePos(60.0, 3), across.row, out));
    EXPECT_LT(out.segment, 0);
}

// ---- Travelling round a wide gap ----

namespace {

// A 100 x 20 contour with a tongue from its bottom edge, x 30 to 70, up to
// y = 11.5: row 3 (y = 10) is cut into the area a left of it (corners 3, 2
// at x 0, 30) and its side neighbour n right of it (x 70, 100); row 4
// (y = 12) passes over the tongue in the area h. Run distance 0: corners
// reach row 4 where they are.
struct Tongue {
    Tongue() {
        auto* element = new CCurveElement;
        element->m_nNr = 0;
        CSFloatVectArray points;
        for (const CFloatVect& p :
             {CFloatVect(0, 0), CFloatVect(30, 0), CFloatVect(30, 11.5), CFloatVect(70, 11.5),
              CFloatVect(70, 0), CFloatVect(100, 0), CFloatVect(100, 20), CFloatVect(0, 20),
              CFloatVect(0, 0)}) {
            points.Add(CSFloatVect(p, PointKind::Straight | PointKind::Closed | PointKind::Corner));
        }
        element->m_FirstRail.Create(points, CSpline::OptionPolyline, -1, -1);
        curves.AddTail(element);
        for (int i = 0; i <= 4; ++i) {
            auto* row = new CHashZeile;
            row->SetNummer(i);
            row->SetPunkt(CFloatVect(0, 2.0 * i + 4.0));
            rows.AddTail(row);
        }
        CHashZeile& row3 = *rows.GetAt(rows.FindIndex(3));
        CHashZeile& row4 = *rows.GetAt(rows.FindIndex(4));
        CHashElement* a0 = Notch::Crossing(row3, CFloatVect(0, 10), 7, 10.0);
        CHashElement* a1 = Notch::Crossing(row3, CFloatVect(30, 10), 1, 10.0);
        CHashElement* n0 = Notch::Crossing(row3, CFloatVect(70, 10), 3, 1.5);
        CHashElement* n1 = Notch::Crossing(row3, CFloatVect(100, 10), 5, 10.0);
        CHashElement* h0 = Notch::Crossing(row4, CFloatVect(0, 12), 7, 8.0);
        CHashElement* h1 = Notch::Crossing(row4, CFloatVect(100, 12), 5, 12.0);
        list.m_pRows = &rows;
        list.m_pCurves = &curves;
        a = Area(3, {a0, a1, a1, a0}, {3, 4, 4, 3});
        n = Area(3, {n0, n1, n1, n0}, {5, 6, 6, 5});
        h = Area(4, {h0, h1, h1, h0}, {1, 2, 2, 1});
        Link(*a, 2, *n, 3);
        Link(*a, 3, *h, 0);
        Link(*n, 2, *h, 1);
        parameter.m_Dichte = kDensity;
        parameter.m_RunAbst = 0;
        parameter.m_RandArt = uint8_t(RandArt::Kontur);
        // Stitches small enough for the fixture's short rows.
        parameter.m_Stichlaenge = 8;
        parameter.SetMinStichlaenge(1);
    }
    CAreaElement* Area(int row, std::array<CHashElement*, 4> corners,
                       std::array<int32_t, 4> ordinals) {
        CAreaElement* area = AddArea(list, {int32_t(list.GetCount()), row, row, {}, ordinals});
        for (int c = 0; c < 4; ++c) {
            corners[size_t(c)]->m_nWert = ordinals[size_t(c)];
            area->m_pCrossing[c] = corners[size_t(c)];
            area->m_fPosition[c] = corners[size_t(c)]->m_fAbstand;
            area->m_nSegment[c] = corners[size_t(c)]->m_nSegment;
            area->m_fT[c] = corners[size_t(c)]->m_fT;
        }
        return area;
    }
    CHashList rows;
    CCurveList curves;
    CAreaList list;
    CAreaElement* a = nullptr;
    CAreaElement* n = nullptr;
    CAreaElement* h = nullptr;
    CFlaechenParameter parameter;
};

}  // namespace

TEST(ConnectAcrossGap, TravelsRoundAWideGapAlongTheRowBeyond) {
    Tongue t;
    t.parameter.AddStich(CFloatVect(30, 10), 0, false);
    const int before = t.parameter.GetStichAnzahl();
    CAreaVisit visit(t.a, CAreaVisit::Upwards, false, 2);
    // The tongue rises 1.5 above the row: 0.75 spacings, too much to join.
    ASSERT_TRUE(t.list.ConnectAcrossGap(t.parameter, visit, t.n, false));
    const CSFloatVect last = t.parameter.GetLastStich();
    EXPECT_EQ(CFloatVect(last.x, last.y), CFloatVect(70, 10));
    // The corners stay apart; the walk goes on from n's corner.
    EXPECT_EQ(t.n->GetCornerPoint(3), CFloatVect(70, 10));
    EXPECT_EQ(t.n->m_pPending, nullptr);
    EXPECT_EQ(visit.m_pCurrentArea, t.n);
    EXPECT_EQ(visit.m_nExitCorner, 3);
    EXPECT_EQ(visit.m_nStartRow, 3);
    EXPECT_EQ(visit.m_EntryPos.segment, 3);
    EXPECT_NE(t.a->m_nFlags & CAreaElement::CornerConnected, 0u);
    // On the way it runs along row 4 over the tongue, forward only.
    ASSERT_GT(t.parameter.GetStichAnzahl(), before + 2);
    double x = 29.9;
    for (int i = before; i < t.parameter.GetStichAnzahl() - 1; ++i) {
        const CSFloatVect p = t.parameter.GetStich(i);
        EXPECT_NEAR(p.y, 12.0, 1e-3) << i;
        EXPECT_GT(p.x, x) << i;
        x = p.x;
    }
    EXPECT_LE(x, 70.0);
}

TEST(ConnectAcrossGap, NoTravelRoundAGapWithASimpleEdgeOrWithoutTheAreaBeyond) {
    for (const bool simpleEdge : {true, false}) {
        Tongue t;
        if (simpleEdge) {
            t.parameter.m_RandArt = uint8_t(RandArt::Einfach);
        } else {
            t.h->m_pCrossing[0] = nullptr;
        }
        t.parameter.AddStich(CFloatVect(30, 10), 0, false);
        const int before = t.parameter.GetStichAnzahl();
        CAreaVisit visit(t.a, CAreaVisit::Upwards, false, 2);
        EXPECT_FALSE(t.list.ConnectAcrossGap(t.parameter, visit, t.n, false)) << simpleEdge;
        EXPECT_EQ(t.parameter.GetStichAnzahl(), before);
        EXPECT_EQ(t.a->m_nFlags & CAreaElement::CornerConnected, 0u);
        EXPECT_EQ(visit.m_pCurrentArea, t.a);
    }
}

// Both ends of a short travel nearest to one stitch of the row: the travel
// is the two approach points, and reads no stitch beyond the row's.
TEST(TravelTo, BothEndsNearestToOneRowStitch) {
    Tongue t;
    t.parameter.AddStich(CFloatVect(30, 10), 0, false);
    const int before = t.parameter.GetStichAnzahl();
    EXPECT_TRUE(t.list.TravelTo(CFloatVect(33, 10), *t.h, 4, false, t.parameter, nullptr));
    ASSERT_EQ(t.parameter.GetStichAnzahl(), before + 2);
    EXPECT_EQ(CFloatVect(t.parameter.GetStich(before)), CFloatVect(30, 12));
    EXPECT_EQ(CFloatVect(t.parameter.GetStich(before + 1)), CFloatVect(33, 12));
}
