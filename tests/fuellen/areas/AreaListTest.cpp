/*
 * Checks the corner arithmetic of fill areas and the questions an area list answers about them:
 * neighbours, start corner, lookups and the cost of entering a candidate. Each list test builds a
 * small list with AddArea, joins corners with Link or sets flags where needed, and then compares
 * the answers with values worked out by hand. Everything rests on one numbering: corners 0 and 1
 * lie at an area's first row, 2 and 3 at its last, and 0 and 3 on the low side. A change to that
 * numbering touches nearly every expectation here.
 */
#include <gtest/gtest.h>

#include "AreaFixtures.h"
#include "fuellen/curves/CurveList.h"
#include "fuellen/rows/HashElement.h"

using namespace area_fixtures;

namespace {

TEST(AreaCorners, ArithmeticFollowsTheNumbering) {
    struct Case {
        int corner, end, side, otherEndFirst;
        bool low;
    };
    // The end corner is the one at the other end of the same side (0 and 3, 1 and 2), the side
    // corner the one across on the same row (0 and 1, 2 and 3).
    const Case cases[] = {
        {0, 3, 1, 2, true}, {1, 2, 0, 2, false}, {2, 1, 3, 0, false}, {3, 0, 2, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EndCornerOf(c.corner), c.end) << c.corner;
        EXPECT_EQ(SideCornerOf(c.corner), c.side) << c.corner;
        EXPECT_EQ(OtherEndFirstCorner(c.corner), c.otherEndFirst) << c.corner;
        EXPECT_EQ(IsLowSideCorner(c.corner), c.low) << c.corner;
    }
    // For a number that is no corner the two functions differ: -1 can be told from a result, but 0
    // is also the proper answer for corner 1.
    EXPECT_EQ(SideCornerOf(4), 0);
    EXPECT_EQ(OtherEndFirstCorner(4), -1);
}

TEST(AreaElement, NeighboursByTouchingCorner) {
    CAreaList list;
    CAreaElement* a = AddArea(list, {0, 0, 2, {0, 0, 0, 0}, {}});
    CAreaElement* above = AddArea(list, {1, 3, 5, {0, 0, 0, 0}, {}});
    CAreaElement* beside = AddArea(list, {2, 0, 2, {0, 0, 0, 0}, {}});
    EXPECT_TRUE(a->IsIsolated());
    // Both links touch corner 0 of the other area, yet they differ in kind: from corner 3 it is
    // the end corner, so the area continues the column; from corner 1 it is the side corner, so
    // the area lies alongside.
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
        // The hop lands on corner 0 of the next area and moves on to that area's far end, so
        // corner is 3 again and the call can be repeated. With no area left it returns null and
        // leaves corner alone.
        area = CAreaList::HopCorner(*area, corner);
        ASSERT_EQ(area, column[i]);
        EXPECT_EQ(corner, 3);
    }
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
    // Upwards the first row counts: an even distance from the reference row gives corner 1, an odd
    // one corner 0, and the flip bit swaps them. With FixedDown the last row counts: 6 - 4 = 2
    // gives corner 2, 7 - 4 = 3 gives corner 3. Row 1 lies at distance -3, whose remainder by 2 is
    // -1 in C++, so a parity test against 1 would miss it.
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
    // An unknown id yields the last area, not null; null comes only from the empty list. A caller
    // that needs an exact match must compare the id itself.
    EXPECT_EQ(list.FindById(9), c);
    // Contour 1 stands at corner 3 of b alone and at corner 2 of a alone, so the flag makes no
    // difference to the result here.
    EXPECT_EQ(list.FindEndArea(true, 1, 3), b);
    EXPECT_EQ(list.FindEndArea(false, 1, 3), b);
    EXPECT_EQ(list.FindEndArea(false, 1, 2), a);
    int16_t corner = -1;
    EXPECT_EQ(list.FindByCornerContour(corner, 1), a);
    EXPECT_EQ(corner, 1);
    // An entered area is passed over, so the same search now ends at b, whose corner 0 has contour
    // 1.
    a->m_nFlags |= CAreaElement::Entered;
    EXPECT_EQ(list.FindByCornerContour(corner, 1), b);
    EXPECT_EQ(corner, 0);

    CHashElement crossing;
    EXPECT_EQ(list.FindByCornerElement(&crossing, corner), nullptr);
    // A failed search also resets corner, which still held 0 from the search before.
    EXPECT_EQ(corner, -1);
    a->m_pCrossing[2] = &crossing;
    b->m_pCrossing[3] = &crossing;
    b->m_pCrossing[1] = &crossing;
    // The entered a holds the crossing too and comes first, but b is found, at the lower of its
    // two matching corners.
    EXPECT_EQ(list.FindByCornerElement(&crossing, corner), b);
    EXPECT_EQ(corner, 1);
}

TEST(AreaList, SetSideKindsTakesTheKindBits) {
    CCurveList curves;
    for (uint16_t nr : {0, 1}) {
        auto curve = new CCurveElement;
        curve->m_nNr = nr;
        curve->m_nKind = uint8_t(nr == 0 ? 0x80 | 0x40 | 2 : 1);
        curves.AddTail(curve);
    }
    CAreaList list;
    CAreaElement* a = AddArea(list, {0, 0, 1, {1, 0, 0, 1}, {}});
    list.SetSideKinds(curves);
    EXPECT_EQ(a->m_nSideKind[0], 1u);
    // The side takes the kind of the curve at its first-row corner: contour 0 at corner 1 has
    // 0xC2, and without the top bit 0x42 remains.
    EXPECT_EQ(a->m_nSideKind[1], 0x42u);
    curves.DeleteAll();
}

// The cost is -1 exactly when a fixed direction disagrees with entering at
// the corner's end row, whatever the rest of the situation.
TEST(AreaList, EntryCostForbidsOnlyAgainstAFixedDirection) {
    const uint32_t directions[] = {0, CAreaElement::Downwards, CAreaElement::FixedUp,
                                   CAreaElement::FixedDown};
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
                    // Entering at corner 2 or 3 means working downwards from the last row. A
                    // candidate fixed upwards is thus refused at corner 2, while an unfixed
                    // Downwards mark refuses nothing; the current area's direction has no say.
                    const bool forbidden = fixed && down != (corner >= 2);
                    EXPECT_EQ(cost == -1, forbidden)
                        << current << " " << candidateDirection << " " << corner;
                    // No other negative cost may occur, since -1 is the mark for a forbidden
                    // entry.
                    EXPECT_GE(cost, -1);
                }
            }
        }
    }
}

TEST(AreaList, EntryCostWeighsRowsAndOpenCorners) {
    CAreaList list;
    list.m_nRowsBefore = 4;
    list.m_nRowsAfter = 5;
    CAreaElement* a = AddArea(list, {0, 20, 30, {0, 0, 0, 0}, {}});
    CAreaElement* b = AddArea(list, {1, 0, 2, {0, 0, 0, 0}, {}});
    CAreaElement* c = AddArea(list, {2, 0, 2, {0, 0, 0, 0}, {}});
    // Three rows of ten, and corners without links.
    EXPECT_EQ(list.EntryCost(*a, *b, 0, 0, false), 3 * 5000 / 10 + 10000);
    for (int corner = 0; corner < 4; ++corner) {
        // Pairing each corner with its side corner uses every corner of c once, so no link
        // overwrites another and b has no open corner left.
        Link(*b, corner, *c, corner ^ 1);
    }
    EXPECT_EQ(list.EntryCost(*a, *b, 0, 0, false), 1500);
    // An entered neighbour beyond the candidate makes the return dear.
    c->m_nFlags |= CAreaElement::Entered;
    // Although c is linked at all four corners of b, it adds 20000 and not 40000, for 21500 in
    // all.
    EXPECT_EQ(list.EntryCost(*a, *b, 0, 0, false), 1500 + 2 * 10000);
}

}  // namespace
