#include <gtest/gtest.h>

#include "../areas/AreaFixtures.h"
#include "plenmora/areas/AreaList.h"

using namespace area_fixtures;

namespace {

// A column of three areas, a at the bottom, c at the top, two rows each;
// the row ends at the bottom of a and the top of c link to the area itself.
// The walk looks ahead from a's top corner 2.
struct Column {
    Column() {
        Link(*a, 0, *a, 1);
        Link(*a, 2, *b, 1);
        Link(*a, 3, *b, 0);
        Link(*b, 2, *c, 1);
        Link(*b, 3, *c, 0);
        Link(*c, 2, *c, 3);
        list.m_nCurrentStartId = 99;
        list.m_nRowsBefore = 0;
        list.m_nRowsAfter = 5;
    }
    // The walk has cut the link at c's top corner 2.
    void CutTop() { c->m_Links[2].m_nId = -1; }

    CAreaList list;
    CAreaElement* a = AddArea(list, {0, 0, 1, {1, 2, 2, 1}, {20, 1, 2, 19}});
    CAreaElement* b = AddArea(list, {1, 2, 3, {1, 2, 2, 1}, {18, 3, 4, 17}});
    CAreaElement* c = AddArea(list, {2, 4, 5, {1, 2, 2, 1}, {16, 5, 6, 15}});
};

}  // namespace

TEST(IsStartEcke, CornersWhereTheReferenceParityStarts) {
    CAreaList list;
    for (int flip : {0, 1}) {
        list.m_nFlipBit = flip;
        for (int corner = 0; corner < 4; ++corner) {
            const bool lowSide = corner == 0 || corner == 3;
            EXPECT_EQ(list.IsStartEcke(corner), lowSide == (flip == 0)) << flip << " " << corner;
        }
    }
}

TEST(SucheInKette, StartAreaReachedAtAStartCornerFirstIsTheResult) {
    Column column;
    column.list.m_nCurrentStartId = 2;
    column.list.m_nFlipBit = 1;
    int corner = -1;
    EXPECT_EQ(column.list.SucheInKette(*column.a, 2, corner, 0), column.c);
    EXPECT_EQ(corner, 2);
}

TEST(SucheInKette, ChainEndingAtAnEnteredAreaOffersNothing) {
    Column column;
    column.CutTop();
    column.c->m_nFlags |= CAreaElement::Entered;
    int corner = -1;
    EXPECT_EQ(column.list.SucheInKette(*column.a, 2, corner, 0), nullptr);
    EXPECT_EQ(corner, -1);
}

// The regression case: a one-row section (no rows before or after the
// reference row) weighed its steps by 500 / 0.
TEST(SucheInKette, FreeEndOfTheChainIsTheCandidateAlsoInAOneRowSection) {
    for (const int rowsAfter : {5, 0}) {
        Column column;
        column.CutTop();
        column.list.m_nRowsAfter = rowsAfter;
        int corner = -1;
        EXPECT_EQ(column.list.SucheInKette(*column.a, 2, corner, 0), column.c) << rowsAfter;
        EXPECT_EQ(corner, 2);
    }
}

// Regression: a chain that circles between two areas without ever coming
// back to where it began searched for ever.
TEST(SucheInKette, CircularChainGivesUp) {
    CAreaList list;
    CAreaElement* p = AddArea(list, {0, 0, 1, {1, 2, 2, 1}, {20, 1, 2, 19}});
    CAreaElement* q = AddArea(list, {1, 2, 3, {1, 2, 2, 1}, {18, 3, 4, 17}});
    CAreaElement* r = AddArea(list, {2, 4, 5, {1, 2, 2, 1}, {16, 5, 6, 15}});
    p->SetLink(2, q, 1);
    q->SetLink(2, r, 1);
    r->SetLink(2, q, 1);
    list.m_nCurrentStartId = 99;
    int corner = -1;
    // Mode 1 goes on past the first neighbour; every area met has a
    // neighbour at its far corner, so there is no candidate.
    EXPECT_EQ(list.SucheInKette(*p, 2, corner, 1), nullptr);
}
