/*
 * Exercises the corner arithmetic and the queries of CAreaList on small areas whose fields are set
 * by hand. The early tests need only areas and links; ThreeRows adds scan rows with crossings, and
 * SquareContour adds a curve whose lengths can be worked out by head. Corners 0 and 1 lie at an
 * area's first row, 2 and 3 at its last, and most expected values follow from that numbering.
 * Several queries also return a corner or mode through a reference argument, so the tests check
 * that value along with the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "AreaFixtures.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"

using namespace area_fixtures;

namespace {

TEST(AreaCorners, ArithmeticFollowsTheNumbering) {
    struct Case {
        int corner, end, side, otherEndFirst;
        bool low;
    };
    // The end corner is 3 minus the corner, and the side corner swaps 0 with 1 and 2 with 3. The
    // other end's first corner is 2 for corners 0 and 1, and 0 for corners 2 and 3.
    const Case cases[] = {
        {0, 3, 1, 2, true},
        {1, 2, 0, 2, false},
        {2, 1, 3, 0, false},
        {3, 0, 2, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndCornerOf(c.corner), c.end) << c.corner;
        EXPECT_EQ(SideCornerOf(c.corner), c.side) << c.corner;
        EXPECT_EQ(OtherEndFirstCorner(c.corner), c.otherEndFirst) << c.corner;
        EXPECT_EQ(IsLowSideCorner(c.corner), c.low) << c.corner;
    }
    // Out of range, the two functions differ: one falls back to corner 0, the other answers -1.
    EXPECT_EQ(SideCornerOf(4), 0);
    EXPECT_EQ(OtherEndFirstCorner(4), -1);
}

TEST(AreaElement, NeighboursByTouchingCorner) {
    CAreaList list;
    CAreaElement* a = AddArea(list, {0, 0, 2, {0, 0, 0, 0}, {}});
    CAreaElement* above = AddArea(list, {1, 3, 5, {0, 0, 0, 0}, {}});
    CAreaElement* beside = AddArea(list, {2, 0, 2, {0, 0, 0, 0}, {}});
    EXPECT_TRUE(a->IsIsolated());
    // Corner 3 touching corner 0 joins a last row to a first row, which makes an end neighbour.
    // Corner 1 touching corner 0 joins two first rows, which makes a side neighbour.
    Link(*a, 3, *above, 0);
    Link(*a, 1, *beside, 0);
    EXPECT_EQ(a->GetEndNeighbour(3), above);
    EXPECT_EQ(a->GetSideNeighbour(3), nullptr);
    EXPECT_EQ(a->GetSideNeighbour(1), beside);
    EXPECT_EQ(a->GetEndNeighbour(1), nullptr);
    EXPECT_EQ(a->GetEndNeighbour(4), nullptr);
    EXPECT_FALSE(a->IsIsolated());
    // A link that names the area itself is no neighbour.
    CAreaElement* single = AddArea(list, {3, 0, 0, {0, 0, 0, 0}, {}});
    Link(*single, 0, *single, 1);
    EXPECT_TRUE(single->IsIsolated());
}

TEST(AreaList, HopCornerWalksUpAColumn) {
    CAreaList list;
    CAreaElement* column[3];
    for (int i = 0; i < 3; ++i) {
        column[i] = AddArea(list, {i, 3 * i, 3 * i + 2, {0, 0, 0, 0}, {}});
    }
    Link(*column[0], 3, *column[1], 0);
    Link(*column[1], 3, *column[2], 0);
    int corner = 3;
    const CAreaElement* area = column[0];
    for (int i = 1; i < 3; ++i) {
        // The hop lands on the next area's corner 0 and moves on to that area's other end, 3 - 0 =
        // 3, so the corner comes back unchanged and the loop can go on with it.
        area = CAreaList::HopCorner(*area, corner);
        ASSERT_EQ(area, column[i]);
        EXPECT_EQ(corner, 3);
    }
    // Without a link the hop returns null and leaves the corner as it was.
    EXPECT_EQ(CAreaList::HopCorner(*area, corner), nullptr);
    EXPECT_EQ(corner, 3);
}

TEST(AreaList, StartCornerFollowsRowParity) {
    struct Case {
        const char* name;
        int flip, referenceRow, firstRow, lastRow;
        uint32_t flags;
        int corner;
    };
    // An even distance from the reference row gives corner 1 and an odd one corner 0; the flip bit
    // swaps them. Row 1 lies at 1 - 4 = -3, and since -3 % 2 is -1 in C++, the parity must be
    // taken without regard to sign. A fixed downward direction measures from the last row instead:
    // 6 - 4 is even and gives corner 2, 7 - 4 is odd and gives corner 3.
    const Case cases[] = {
        {"reference row, no flip", 0, 4, 4, 6, 0, 1},
        {"odd distance", 0, 4, 5, 6, 0, 0},
        {"flipped", 1, 4, 4, 6, 0, 0},
        {"below the reference row", 0, 4, 1, 6, 0, 0},
        {"downwards on an even last row", 0, 4, 1, 6, CAreaElement::FixedDown, 2},
        {"downwards on an odd last row", 0, 4, 1, 7, CAreaElement::FixedDown, 3},
        {"provisional mark is not downwards", 0, 4, 4, 7, CAreaElement::Downwards, 1},
    };
    for (const Case& c : cases) {
        CAreaList list;
        list.m_nFlipBit = c.flip;
        list.m_nReferenceRow = c.referenceRow;
        CAreaElement* area = AddArea(list, {0, c.firstRow, c.lastRow, {}, {}, c.flags});
        EXPECT_EQ(list.GetStartCorner(*area), c.corner) << c.name;
    }
}

TEST(AreaList, LookupsWalkFromTheHead) {
    CAreaList list;
    EXPECT_EQ(list.FindById(0), nullptr);
    CAreaElement* a = AddArea(list, {0, 2, 4, {0, 1, 1, 0}, {}});
    CAreaElement* b = AddArea(list, {1, 0, 6, {1, 0, 0, 1}, {}});
    CAreaElement* c = AddArea(list, {2, 0, 3, {2, 2, 2, 2}, {}});
    EXPECT_EQ(list.FindById(1), b);
    // An id that no area has yields the last area, not null; null comes back here only for the
    // empty list. A caller must compare the id of the result.
    EXPECT_EQ(list.FindById(9), c);
    EXPECT_EQ(list.FindEndArea(true, 1, 3), b);
    EXPECT_EQ(list.FindEndArea(false, 1, 3), b);
    EXPECT_EQ(list.FindEndArea(false, 1, 2), a);
    int16_t corner = -1;
    EXPECT_EQ(list.FindByCornerContour(corner, 1), a);
    EXPECT_EQ(corner, 1);
    // An entered area is passed over, so the same search now gets to b, whose corner 0 lies on
    // contour 1.
    a->m_nFlags |= CAreaElement::Entered;
    EXPECT_EQ(list.FindByCornerContour(corner, 1), b);
    EXPECT_EQ(corner, 0);

    CHashElement crossing;
    // A failed search also resets the corner to -1.
    EXPECT_EQ(list.FindByCornerElement(&crossing, corner), nullptr);
    EXPECT_EQ(corner, -1);
    a->m_pCrossing[2] = &crossing;
    // Corner 3 is set before corner 1 to show that the lower corner wins, whatever the order of
    // assignment. Area a is still marked as entered here.
    b->m_pCrossing[3] = &crossing;
    b->m_pCrossing[1] = &crossing;
    EXPECT_EQ(list.FindByCornerElement(&crossing, corner), b);
    EXPECT_EQ(corner, 1);
}

TEST(AreaList, SetSideKindsTakesTheKindBits) {
    CCurveList curves;
    for (uint16_t nr : {0, 1}) {
        auto curve = new CCurveElement;
        curve->m_nNr = nr;
        // Contour 0 gets 0xC2, and the side kind is expected to be 0x42: bit 0x80 is dropped,
        // while 0x40 and the low bits are kept.
        curve->m_nKind = uint8_t(nr == 0 ? 0x80 | 0x40 | 2 : 1);
        curves.AddTail(curve);
    }
    CAreaList list;
    CAreaElement* a = AddArea(list, {0, 0, 1, {1, 0, 0, 1}, {}});
    list.SetSideKinds(curves);
    // Side 0 takes its kind from contour 1 and side 1 from contour 0, as the area's corner
    // contours name them.
    EXPECT_EQ(a->m_nSideKind[0], 1u);
    EXPECT_EQ(a->m_nSideKind[1], 0x42u);
    curves.DeleteAll();
}

// The cost is -1 exactly when a fixed direction disagrees with entering at
// the corner's end row, whatever the rest of the situation.
TEST(AreaList, EntryCostForbidsOnlyAgainstAFixedDirection) {
    const uint32_t directions[] = {0, CAreaElement::Downwards, CAreaElement::FixedUp,
                                   CAreaElement::FixedDown};
    // Goes through all 128 combinations of two directions, corner and bonus. The current area's
    // own direction is varied to show that it never forbids an entry.
    for (uint32_t current : directions) {
        for (uint32_t candidateDirection : directions) {
            for (int corner = 0; corner < 4; ++corner) {
                for (bool bonus : {false, true}) {
                    CAreaList list;
                    list.m_nRowsBefore = 3;
                    list.m_nRowsAfter = 8;
                    CAreaElement* a = AddArea(list, {0, 20, 30, {0, 0, 0, 0}, {}, current});
                    CAreaElement* b =
                        AddArea(list, {1, 0, 40, {0, 0, 0, 0}, {}, candidateDirection});
                    const int cost = list.EntryCost(*a, *b, corner, 2, bonus);
                    const bool fixed = (candidateDirection & CAreaElement::DirectionFixed) != 0;
                    const bool down = (candidateDirection & CAreaElement::Downwards) != 0;
                    // Entering at corner 2 or 3 means starting at the last row and going down, so
                    // a fixed direction must agree with corner >= 2. A direction without the fixed
                    // bit forbids nothing.
                    const bool forbidden = fixed && down != (corner >= 2);
                    EXPECT_EQ(cost == -1, forbidden)
                        << current << " " << candidateDirection << " " << corner;
                    // -1 is reserved for a forbidden entry, so no other sum may turn out negative.
                    EXPECT_GE(cost, -1);
                }
            }
        }
    }
}

TEST(AreaList, EntryCostWeighsRowsAndOpenCorners) {
    CAreaList list;
    // The section has 4 + 5 rows and the reference row itself, which gives the divisor 10 below.
    list.m_nRowsBefore = 4;
    list.m_nRowsAfter = 5;
    CAreaElement* a = AddArea(list, {0, 20, 30, {0, 0, 0, 0}, {}});
    CAreaElement* b = AddArea(list, {1, 0, 2, {0, 0, 0, 0}, {}});
    CAreaElement* c = AddArea(list, {2, 0, 2, {0, 0, 0, 0}, {}});
    // Three rows of ten, and corners without links.
    EXPECT_EQ(list.EntryCost(*a, *b, 0, 0, false), 3 * 5000 / 10 + 10000);
    for (int corner = 0; corner < 4; ++corner) {
        // corner ^ 1 pairs 0 with 1 and 2 with 3, so after the loop all four corners of b and of c
        // are linked. The 10000 for open corners falls away and 3 * 5000 / 10 = 1500 remains.
        Link(*b, corner, *c, corner ^ 1);
    }
    EXPECT_EQ(list.EntryCost(*a, *b, 0, 0, false), 1500);
    // An entered neighbour beyond the candidate makes the return dear.
    c->m_nFlags |= CAreaElement::Entered;
    EXPECT_EQ(list.EntryCost(*a, *b, 0, 0, false), 1500 + 2 * 10000);
}

}  // namespace

namespace {

// Three straight rows along x at y = 0, 1, 2, each crossing contour 0 at
// x = 0 (ordinals falling 10, 9, 8) and at x = 10 (rising 1, 2, 3).
struct ThreeRows {
    // Declared before the list, which points at it through m_pRows, so the rows outlive the list
    // on destruction. A copy of the fixture would still point at the rows of the original.
    CHashList rows;
    CAreaList list;
    CAreaElement* area = AddArea(list, {0, 0, 2, {0, 0, 0, 0}, {10, 1, 3, 8}});

    ThreeRows() {
        for (int r = 0; r < 3; ++r) {
            auto row = new CHashZeile;
            row->SetNummer(r);
            row->SetPunkt(CFloatVect(0, r));
            // Row 1, for example, gets ordinal 9 at x = 0 and 2 at x = 10. Rows 0 and 2 thereby
            // hold the ordinals 10, 1, 3 and 8 given to the area's corners.
            for (const auto& [x, ordinal] : {std::pair{0, 10 - r}, std::pair{10, 1 + r}}) {
                auto crossing = new CHashElement;
                crossing->m_nKurve = 0;
                crossing->m_nWert = ordinal;
                crossing->m_fAbstand = float(x);
                crossing->m_Punkt = CFloatVect(x, r);
                row->InsertSorted(crossing);
            }
            rows.AddTail(row);
        }
        list.m_pRows = &rows;
    }
};

TEST(AreaList, RowCrossingsFollowTheOrdinals) {
    ThreeRows f;
    for (int r = 0; r < 3; ++r) {
        CHashElement* left = nullptr;
        CHashElement* right = nullptr;
        ASSERT_TRUE(f.list.GetRowCrossings(*f.area, r, left, right)) << r;
        EXPECT_EQ(left->m_nWert, 10 - r);
        EXPECT_EQ(right->m_nWert, 1 + r);
        EXPECT_FLOAT_EQ(left->m_Punkt.y, float(r));
    }
    CHashElement* left = nullptr;
    CHashElement* right = nullptr;
    // Row 3 is past the area's last row, so there are no crossings to return.
    EXPECT_FALSE(f.list.GetRowCrossings(*f.area, 3, left, right));
    // Counting up from 5 at corner 1, row 1 would need ordinal 6, which no crossing carries.
    f.area->m_nOrdinal[1] = 5;
    EXPECT_FALSE(f.list.GetRowCrossings(*f.area, 1, left, right));
}

TEST(AreaList, DistanceToRowSpanMeasuresToTheRowOrItsEnds) {
    struct Case {
        const char* name;
        CFloatVect point;
        int row;
        double distance;
    };
    // Past an end, the distance is taken to the end point: (-3, 5) to (0, 1) and (13, 4) to (10,
    // 0) are both 3 across and 4 up, hence 5. A missing row gives -1, which must not be taken for
    // a length.
    const Case cases[] = {
        {"above the span", CFloatVect(4, 3), 1, 2.0},
        {"on the span", CFloatVect(7, 2), 2, 0.0},
        {"beyond the left end", CFloatVect(-3, 5), 1, 5.0},
        {"beyond the right end", CFloatVect(13, 4), 0, 5.0},
        {"no such row", CFloatVect(4, 3), 7, -1.0},
    };
    ThreeRows f;
    for (const Case& c : cases) {
        uint8_t side = 9;
        EXPECT_NEAR(f.list.DistanceToRowSpan(c.point, c.row, *f.area, CFloatVect(1, 0), side),
                    c.distance, 1e-6)
            << c.name;
    }
}

TEST(AreaList, SideReachableThroughAColumn) {
    CAreaList list;
    CAreaElement* a = AddArea(list, {0, 0, 2, {}, {}});
    CAreaElement* mid = AddArea(list, {1, 3, 5, {}, {}});
    CAreaElement* top = AddArea(list, {2, 6, 8, {}, {}});
    CAreaElement* apart = AddArea(list, {3, 0, 8, {}, {}});
    Link(*a, 3, *mid, 0);
    Link(*a, 2, *mid, 1);
    Link(*mid, 3, *top, 0);
    Link(*mid, 2, *top, 1);
    // Up the odd corners from a's corner 3; the even walk starts at corner 0,
    // which leads nowhere.
    EXPECT_EQ(list.IsSideReachable(*a, *top, 3), 2);
    EXPECT_EQ(list.IsSideReachable(*a, *top, 0), 2);
    // Sharing rows is not enough: apart covers rows 0 to 8 but has no links. An area always
    // reaches itself, as the next check shows for a.
    EXPECT_EQ(list.IsSideReachable(*a, *apart, 3), 0);
    EXPECT_EQ(list.IsSideReachable(*a, *a, 0), 2);
    // A run already stitched over blocks the way.
    mid->m_nFlags |= CAreaElement::RunDone;
    EXPECT_EQ(list.IsSideReachable(*a, *top, 3), 0);
    // The mark stops the walk from passing through mid, yet mid can still be the goal.
    EXPECT_EQ(list.IsSideReachable(*a, *mid, 3), 2);
    // An entered area does not turn to its other end first.
    mid->m_nFlags = 0;
    a->m_nFlags |= CAreaElement::Entered;
    EXPECT_EQ(list.IsSideReachable(*a, *top, 0), 0);
}

}  // namespace

namespace {

// A closed square of side 100 from (0, 0), one straight segment per side.
struct SquareContour {
    CCurveElement curve;
    SquareContour() {
        curve.m_nNr = 0;
        CSFloatVectArray points;
        // The first point is repeated at the end to close the square, giving four segments
        // numbered 0 to 3 and a length of 400.
        for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 100),
                                    CFloatVect(0, 100), CFloatVect(0, 0)}) {
            points.Add(CSFloatVect(p, PointKind::Straight));
        }
        EXPECT_EQ(curve.m_FirstRail.Create(points, CSpline::OptionPolyline, -1, -1), 1);
        // The curve points into itself here, so the fixture must not be copied.
        curve.m_pFirstRail = &curve.m_FirstRail;
    }
};

TEST(AreaList, CurveDistanceTakesTheAskedWayRound) {
    SquareContour k;
    const CSplinePos a(10.0, 0), b(20.0, 1);
    struct Case {
        int mode;
        double length;
        int modeAfter;
    };
    // Forward from a to b is 90 to the corner plus 20, so 110; backward is 400 - 110 = 290. The
    // mode is also an output: it comes back as 1 for forward and -1 for backward, which tells a
    // caller of mode 3 which way was taken.
    for (const Case& c : {Case{1, 110.0, 1}, Case{2, 290.0, -1}, Case{3, 110.0, 1}}) {
        int mode = c.mode;
        EXPECT_NEAR(CAreaList::CurveDistance(k.curve, a, b, mode, true), c.length, 1e-6) << c.mode;
        EXPECT_EQ(mode, c.modeAfter) << c.mode;
    }
    // Both ways round make the whole contour, and mode 3 takes the shorter.
    int forward = 1, backward = 2, shorter = 3;
    // From b to a the lengths change places: forward 290, backward 110, so mode 3 ends with -1.
    const double f = CAreaList::CurveDistance(k.curve, b, a, forward, true);
    const double r = CAreaList::CurveDistance(k.curve, b, a, backward, true);
    EXPECT_NEAR(f + r, 400.0, 1e-6);
    EXPECT_NEAR(CAreaList::CurveDistance(k.curve, b, a, shorter, true), std::min(f, r), 1e-9);
    EXPECT_EQ(shorter, -1);
}

TEST(AreaList, NearestCornerAlongTheContour) {
    SquareContour k;
    CAreaList list;
    CAreaElement* low = AddArea(list, {0, 0, 1, {0, 0, 0, 0}, {}});
    CAreaElement* high = AddArea(list, {1, 2, 3, {0, 5, 0, 0}, {}});
    // Measured from the start of the square, low's corners lie at 5, 110, 380 and 60, and high's
    // at 250, 1, 100 and 340.
    const float ts[2][4] = {{5, 10, 80, 60}, {50, 1, 0, 40}};
    const int segments[2][4] = {{0, 1, 3, 0}, {2, 0, 1, 3}};
    for (int c = 0; c < 4; ++c) {
        low->m_fT[c] = ts[0][c];
        low->m_nSegment[c] = segments[0][c];
        high->m_fT[c] = ts[1][c];
        high->m_nSegment[c] = segments[1][c];
    }
    int corner = -1;
    // (seg 0, 98) lies 2 before high's corner 2 and 38 after low's corner 3;
    // high's corner 1 is on another contour.
    EXPECT_EQ(list.FindNearestCorner(k.curve, CSplinePos(98.0, 0), corner), high);
    EXPECT_EQ(corner, 2);
    // Backwards over the start: (seg 3, 95) is 10 from low's corner 0.
    EXPECT_EQ(list.FindNearestCorner(k.curve, CSplinePos(95.0, 3), corner), low);
    EXPECT_EQ(corner, 0);
}

TEST(AreaList, BridgeAreaSpansBothSideNeighbours) {
    ThreeRows f;
    // a and b side by side on row 1 only; the bridge lies on row 0 below.
    CAreaElement* a = AddArea(f.list, {1, 1, 1, {}, {}});
    CAreaElement* b = AddArea(f.list, {2, 1, 1, {}, {}});
    a->m_fPosition[0] = 3.0f;
    b->m_fPosition[1] = 6.0f;
    Link(*a, 0, *b, 1);
    CHashZeile* row0 = f.rows.GetHead();
    // This crossing ties corner 2 of the bridge to row 0, the row next to a and b. Its positions 0
    // and 10 enclose a's 3 and b's 6.
    f.area->m_pCrossing[2] = row0->GetFirstElement();
    f.area->m_fPosition[2] = 0.0f;
    f.area->m_fPosition[3] = 10.0f;
    CAreaElement* bridge = nullptr;
    int first = -1, second = -1;
    ASSERT_TRUE(f.list.FindBridgeArea(*a, 0, *b, 1, bridge, first, second));
    EXPECT_EQ(bridge, f.area);
    // The first corner is the one towards a, the second the one towards b: a at 3 lies nearer to
    // position 0, which corner 2 holds.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);
    // Reversed positions give the corners the other way round.
    f.area->m_fPosition[2] = 10.0f;
    f.area->m_fPosition[3] = 0.0f;
    ASSERT_TRUE(f.list.FindBridgeArea(*a, 0, *b, 1, bridge, first, second));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2);
    // Not side neighbours at that corner pair, or another group: none.
    EXPECT_FALSE(f.list.FindBridgeArea(*a, 1, *b, 0, bridge, first, second));
    f.area->m_nGroup = 4;
    EXPECT_FALSE(f.list.FindBridgeArea(*a, 0, *b, 1, bridge, first, second));
}

TEST(AreaElement, PendingCornerIsWrittenBackOnce) {
    CHashElement crossing;
    crossing.m_fAbstand = 4.5f;
    crossing.m_fT = 2.25f;
    crossing.m_nSegment = 3;
    crossing.m_Punkt = CFloatVect(7, 8);
    CAreaElement area;
    area.m_pCrossing[2] = &crossing;
    // Takes the values from the crossing now. The changes made to it afterwards are overwritten
    // when the pending corner is applied, in the area and in the crossing alike.
    area.SavePendingCorner(2);
    ASSERT_NE(area.m_pPending, nullptr);
    crossing.m_fAbstand = 0.0f;
    crossing.m_Punkt = CFloatVect();
    area.ApplyPendingCorner();
    // Applying clears the pending record, so a second call has nothing left to write.
    EXPECT_EQ(area.m_pPending, nullptr);
    EXPECT_FLOAT_EQ(area.m_fPosition[2], 4.5f);
    EXPECT_EQ(area.m_nSegment[2], 3);
    EXPECT_FLOAT_EQ(area.m_fT[2], 2.25f);
    EXPECT_FLOAT_EQ(crossing.m_fAbstand, 4.5f);
    EXPECT_FLOAT_EQ(area.GetCornerPoint(2).x, 7.0f);
    EXPECT_EQ(area.GetCornerCurvePos(2).segment, 3);
}

}  // namespace

namespace {

// Beyond the candidate the outer contour closes in beside two separate end
// neighbours: the entry costs nothing.
TEST(AreaList, EntryCostIsZeroAgainstTheOuterContour) {
    CAreaList list;
    list.m_nRowsBefore = 4;
    list.m_nRowsAfter = 5;
    CAreaElement* a = AddArea(list, {0, 20, 30, {0, 0, 0, 0}, {}});
    CAreaElement* candidate = AddArea(list, {1, 0, 2, {1, 1, 1, 1}, {}});
    CAreaElement* x = AddArea(list, {2, 3, 5, {0, 1, 1, 1}, {}});
    CAreaElement* y = AddArea(list, {3, 3, 5, {1, 1, 1, 1}, {}});
    // The candidate is entered at corner 0, so corners 2 and 3 are its far end. Next to the
    // touching corner 1 of x is its corner 0, the one on outer contour 0.
    Link(*candidate, 2, *x, 1);
    Link(*candidate, 3, *y, 0);
    EXPECT_EQ(list.EntryCost(*a, *candidate, 0, 0, false), 0);
    // With no outer contour beyond, the usual sum returns: 1500 for three rows of ten, and 10000
    // as the candidate's corners 0 and 1 are unlinked.
    x->m_nContour[0] = 1;
    EXPECT_EQ(list.EntryCost(*a, *candidate, 0, 0, false), 1500 + 10000);
}

}  // namespace
