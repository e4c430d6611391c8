// Making an area's corner meet its neighbour's: the corner takes the
// neighbour's crossing in the shared row, or one row further in, where a
// neighbour with rows left needs a finished area close by.

#include <gtest/gtest.h>

#include "../areas/AreaFixtures.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/scanrows/HashList.h"
#include "plenmora/scanrows/HashZeile.h"

using namespace area_fixtures;

namespace {

constexpr uint32_t kContour = 0;
constexpr int kCrossingCount = 8;

// Rows 0-3 of contour 0's crossings: ordinal k of row r at x = 10 r + k.
// Area a (rows 2-3, corner 0 ordinal ordinalA) has at corner 0 a side
// neighbour n touching with corner 1 (ordinal ordinalA + 1 there).
struct SnapCase {
    explicit SnapCase(int ordinalA) {
        auto* curve = new CCurveElement;
        curve->m_nNr = uint16_t(kContour);
        curve->m_nCrossingCount = kCrossingCount;
        curves.AddTail(curve);
        for (int r = 0; r < 4; ++r) {
            auto* row = new CHashZeile;
            row->SetNummer(r);
            for (int k = 1; k <= kCrossingCount; ++k) {
                auto* e = new CHashElement;
                e->m_nKurve = int16_t(kContour);
                e->m_nWert = k;
                e->m_fAbstand = float(10 * r + k);
                e->m_Punkt = CFloatVect(10 * r + k, 2 * r);
                e->m_nSegment = int16_t(k);
                e->m_fT = float(r);
                row->InsertSorted(e);
            }
            rows.AddTail(row);
        }
        list.m_pRows = &rows;
        list.m_pCurves = &curves;
        list.m_nRunDistance = 2;
        const int ordinalN = ordinalA == kCrossingCount ? 1 : ordinalA + 1;
        a = AddArea(list, {0, 2, 3, {kContour, kContour, kContour, kContour},
                           {ordinalA, 3, 3, ordinalA}});
        n = AddArea(list, {1, 2, 2, {kContour, kContour, kContour, kContour},
                           {4, ordinalN, ordinalN, 4}});
        Link(*a, 0, *n, 1);
        a->m_fPosition[0] = float(20 + ordinalA);
        n->m_fPosition[1] = float(20 + ordinalN);
    }
    CHashElement* Crossing(int row, int ordinal) {
        return CAreaList::CrossingOf(*rows.GetAt(rows.FindIndex(row)), kContour, ordinal);
    }
    CHashList rows;
    CCurveList curves;
    CAreaList list;
    CAreaElement* a = nullptr;
    CAreaElement* n = nullptr;
};

}  // namespace

TEST(SnapCornerToNeighbour, TheCornerTakesTheNeighboursCrossing) {
    SnapCase s(5);
    ASSERT_TRUE(s.list.SnapCornerToNeighbour(*s.a, false, true, 0));
    // Row 2: a's ordinal 5 takes the place of n's ordinal 6.
    EXPECT_EQ(s.Crossing(2, 5)->m_Punkt, CFloatVect(26, 4));
    EXPECT_EQ(s.a->m_fPosition[0], 26.0f);
    EXPECT_EQ(s.a->m_nSegment[0], 6);
    EXPECT_EQ(s.Crossing(2, 6)->m_Punkt, CFloatVect(26, 4));
}

TEST(SnapCornerToNeighbour, SteppingInMovesBothOrdinalsAlongTheirSides) {
    SnapCase s(5);
    ASSERT_TRUE(s.list.SnapCornerToNeighbour(*s.a, true, true, 0));
    // Row 3: corner 0's ordinal falls to 4, the neighbour's corner 1 rises
    // to 7; row 2 stays as it is.
    EXPECT_EQ(s.Crossing(3, 4)->m_Punkt, CFloatVect(37, 6));
    EXPECT_EQ(s.a->m_fPosition[0], 37.0f);
    EXPECT_EQ(s.Crossing(2, 5)->m_Punkt, CFloatVect(25, 4));
}

TEST(SnapCornerToNeighbour, OrdinalsWrapRoundTheContour) {
    // a's corner 0 holds ordinal 1 and n's corner 1 ordinal 2: one row in,
    // 1 falls to the contour's last number.
    SnapCase s(1);
    ASSERT_TRUE(s.list.SnapCornerToNeighbour(*s.a, true, true, 0));
    EXPECT_EQ(s.Crossing(3, kCrossingCount)->m_Punkt, CFloatVect(33, 6));
}

TEST(SnapCornerToNeighbour, ANeighbourWithRowsLeftNeedsAFinishedAreaNearby) {
    struct Case {
        const char* name;
        bool finished;
        int lastRow;
        float from, to;
        bool snaps;
    };
    for (const Case& c : {Case{"none finished", false, 1, 0.0f, 40.0f, false},
                          Case{"finished below, spanning", true, 1, 0.0f, 40.0f, true},
                          Case{"finished, too far below", true, -2, 0.0f, 40.0f, false},
                          Case{"finished above the row", true, 3, 0.0f, 40.0f, false},
                          Case{"finished, beside the corners", true, 1, 30.0f, 40.0f, false}}) {
        SnapCase s(5);
        s.n->m_nRowCount = 2;
        CAreaElement* p = AddArea(s.list, {2, c.lastRow - 1, c.lastRow, {}, {}});
        p->m_nFlags = c.finished ? uint32_t(CAreaElement::AllRowsDone) : 0u;
        p->m_fPosition[2] = c.from;
        p->m_fPosition[3] = c.to;
        EXPECT_EQ(s.list.SnapCornerToNeighbour(*s.a, false, true, 0), c.snaps) << c.name;
        EXPECT_EQ(s.Crossing(2, 5)->m_Punkt, c.snaps ? CFloatVect(26, 4) : CFloatVect(25, 4))
            << c.name;
    }
}

TEST(SnapCornerToNeighbour, NothingWithoutANeighbourOrItsCrossing) {
    SnapCase s(5);
    EXPECT_FALSE(s.list.SnapCornerToNeighbour(*s.a, false, true, 1));
    EXPECT_FALSE(s.list.SnapCornerToNeighbour(*s.a, false, true, 7));
    // A neighbour ordinal no crossing of the row carries.
    s.n->m_nOrdinal[1] = 40;
    EXPECT_FALSE(s.list.SnapCornerToNeighbour(*s.a, false, true, 0));
    EXPECT_EQ(s.Crossing(2, 5)->m_Punkt, CFloatVect(25, 4));
}
