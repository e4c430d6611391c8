#include <gtest/gtest.h>

#include <vector>

#include "AreaFixtures.h"
#include "plenmora/curves/CurveList.h"

using namespace area_fixtures;

namespace {

constexpr uint32_t kOuter = 0;
constexpr uint32_t kHole = 1;

// A hole whose top ends at row 0: one-row areas s (left of it) and t (right
// of it) below the three rows of a, which continues above the hole.
struct HoleEnd {
    CAreaList list;
    CAreaElement* a = AddArea(list, {0, 1, 3, {kOuter, kOuter, kOuter, kOuter}, {20, 5, 7, 18}});
    CAreaElement* s = AddArea(
        list, {1, 0, 0, {kOuter, kHole, kHole, kOuter}, {21, 1, 1, 21}, CAreaElement::FixedUp});
    CAreaElement* t = AddArea(list, {2, 0, 0, {kHole, kOuter, kOuter, kHole}, {2, 4, 4, 2}});

    HoleEnd() {
        Link(*a, 0, *s, 3);
        Link(*a, 1, *t, 2);
        Link(*s, 2, *t, 3);
        Link(*s, 1, *t, 0);
    }
};

// Everything GrowIntoNeighbours may change, for all areas.
std::vector<int64_t> Snapshot(const CAreaList& list) {
    std::vector<int64_t> values;
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        const CAreaElement* area = list.GetNext(pos);
        values.insert(values.end(), {area->m_nFirstRow, area->m_nLastRow, area->m_nInitialFirstRow,
                                     area->m_nInitialLastRow, area->m_nRowCount});
        for (int c = 0; c < 4; ++c) {
            values.insert(values.end(),
                          {area->m_nOrdinal[c], area->m_nOrdinalCopy[c], area->m_Links[c].m_nId,
                           area->m_Links[c].m_nCorner,
                           int64_t(reinterpret_cast<intptr_t>(area->m_Links[c].m_pArea))});
        }
    }
    return values;
}

TEST(GrowIntoNeighbours, TakesTheEndRowOfBothNeighbours) {
    HoleEnd f;
    ASSERT_TRUE(f.list.GrowIntoNeighbours(*f.a, 0));
    EXPECT_EQ(f.a->m_nFirstRow, 0);
    EXPECT_EQ(f.a->m_nInitialFirstRow, 0);
    EXPECT_EQ(f.a->m_nRowCount, 4);
    EXPECT_EQ(f.s->m_nRowCount, 0);
    EXPECT_EQ(f.t->m_nRowCount, 0);
    // The new first row's crossings are the ones the neighbours had.
    EXPECT_EQ(f.a->m_nOrdinal[0], 21);
    EXPECT_EQ(f.a->m_nOrdinal[1], 4);
    EXPECT_EQ(f.a->m_nOrdinalCopy[0], 21);
    EXPECT_EQ(f.a->m_nOrdinalCopy[1], 4);
    EXPECT_TRUE(NoLinkToEmptiedArea(f.list));
    EXPECT_FALSE(f.a->HasNeighbour(0));
    EXPECT_FALSE(f.a->HasNeighbour(1));
}

TEST(GrowIntoNeighbours, ChangesNothingWhenNotAllowed) {
    struct Case {
        const char* name;
        void (*prepare)(HoleEnd&);
    };
    const Case cases[] = {
        {"start-marked neighbour", [](HoleEnd& f) { f.s->m_nFlags |= CAreaElement::StartMarked; }},
        {"excluded neighbour", [](HoleEnd& f) { f.t->m_nFlags |= CAreaElement::Excluded; }},
        {"one area at both corners", [](HoleEnd& f) { Link(*f.a, 1, *f.s, 2); }},
        {"missing neighbour", [](HoleEnd& f) { f.a->ClearLink(1); }},
        {"end area runs the same way",
         [](HoleEnd& f) { f.a->SetDirection(CAreaElement::FixedUp); }},
        {"end area free", [](HoleEnd& f) { f.s->SetDirection(0); }},
    };
    for (const Case& c : cases) {
        HoleEnd f;
        c.prepare(f);
        const std::vector<int64_t> before = Snapshot(f.list);
        EXPECT_FALSE(f.list.GrowIntoNeighbours(*f.a, 0)) << c.name;
        EXPECT_EQ(Snapshot(f.list), before) << c.name;
        EXPECT_TRUE(NoLinkToEmptiedArea(f.list)) << c.name;
    }
}

TEST(MarkRingDirections, ClosedRingComesBack) {
    HoleRing f;
    f.LinkOuter();
    EXPECT_TRUE(f.list.MarkRingDirections(*f.b, 2));
    // Entered from below and left upwards: provisional; u, passed twice,
    // left downwards the second time: fixed downwards.
    EXPECT_EQ(f.r->GetDirection(), CAreaElement::Downwards);
    EXPECT_EQ(f.u->GetDirection(), CAreaElement::FixedDown);
    EXPECT_EQ(f.l->GetDirection(), CAreaElement::Downwards);
}

TEST(MarkRingDirections, RingWithAGapFails) {
    HoleRing f;
    f.LinkOuter();
    f.u->ClearLink(1);
    f.r->ClearLink(2);
    EXPECT_FALSE(f.list.MarkRingDirections(*f.b, 2));
}

// Two areas linked to each other in a circle that never returns to the
// start circled forever.
TEST(MarkRingDirections, RegressionRingNotThroughTheStartEndsAtItsBound) {
    CAreaList list;
    CAreaElement* start = AddArea(list, {0, 0, 1, {}, {}});
    CAreaElement* n1 = AddArea(list, {1, 2, 3, {}, {}});
    CAreaElement* n2 = AddArea(list, {2, 4, 5, {}, {}});
    start->SetLink(2, n1, 1);
    n1->SetLink(2, n2, 1);
    n2->SetLink(2, n1, 1);
    EXPECT_FALSE(list.MarkRingDirections(*start, 2));
}

TEST(CheckContourRings, ClearsProvisionalMarksAndFindsTheGap) {
    CCurveList curves;
    auto outer = new CCurveElement;
    outer->m_nNr = uint16_t(kOuter);
    outer->m_nSectionStartArea = 0;
    outer->m_nSectionStartCorner = 2;
    curves.AddTail(outer);
    {
        HoleRing f;
        f.LinkOuter();
        // A mark left from before would fix r upwards; cleared, r is only
        // marked again.
        f.r->m_nFlags |= CAreaElement::Downwards;
        EXPECT_TRUE(f.list.CheckContourRings(curves));
        EXPECT_EQ(f.r->GetDirection(), CAreaElement::Downwards);
    }
    {
        HoleRing f;
        f.LinkOuter();
        f.r->ClearLink(2);
        EXPECT_FALSE(f.list.CheckContourRings(curves));
    }
    curves.DeleteAll();
}

// The column of areas reached from a: n1, then n2 through its top corner.
struct Column {
    CAreaList list;
    CAreaElement* a = AddArea(list, {0, 0, 3, {kOuter, kOuter, kHole, kOuter}, {}});
    CAreaElement* n1 = AddArea(list, {1, 0, 3, {kHole, kHole, kHole, kOuter}, {}});
    CAreaElement* n2 = AddArea(list, {2, 4, 7, {kHole, kHole, kHole, kOuter}, {}});

    Column() {
        list.m_nCurrentStartId = -5;
        a->SetLink(2, n1, 1);
        n1->SetLink(3, n2, 0);
    }
};

TEST(PresetColumnDirection, FixesTheColumnUpwards) {
    Column f;
    EXPECT_TRUE(f.list.PresetColumnDirection(*f.a, 3));
    EXPECT_EQ(f.n1->GetDirection(), CAreaElement::FixedUp);
}

TEST(PresetColumnDirection, StopsAtTheCurrentStartArea) {
    Column f;
    f.list.m_nCurrentStartId = 1;
    EXPECT_TRUE(f.list.PresetColumnDirection(*f.a, 3));
    EXPECT_EQ(f.n1->GetDirection(), 0u);
}

// A column that closes into a ring round a hole never met a stop.
TEST(PresetColumnDirection, RegressionColumnRingEndsAtItsBound) {
    Column f;
    f.n2->SetLink(3, f.n1, 0);
    EXPECT_FALSE(f.list.PresetColumnDirection(*f.a, 3));
}

}  // namespace

namespace {

// The mirror of HoleEnd: a hole begins above the three rows of a, with the
// one-row areas s (left) and t (right) at row 3.
TEST(GrowIntoNeighbours, TakesTheFirstRowOfNeighboursAbove) {
    CAreaList list;
    CAreaElement* a = AddArea(list, {0, 0, 2, {kOuter, kOuter, kOuter, kOuter}, {20, 5, 7, 18}});
    CAreaElement* s = AddArea(
        list, {1, 3, 3, {kOuter, kHole, kHole, kOuter}, {17, 1, 1, 17}, CAreaElement::FixedDown});
    CAreaElement* t = AddArea(list, {2, 3, 3, {kHole, kOuter, kOuter, kHole}, {2, 8, 8, 2}});
    Link(*a, 3, *s, 0);
    Link(*a, 2, *t, 1);
    Link(*s, 1, *t, 0);
    Link(*s, 2, *t, 3);
    ASSERT_TRUE(list.GrowIntoNeighbours(*a, 3));
    EXPECT_EQ(a->m_nLastRow, 3);
    EXPECT_EQ(a->m_nInitialLastRow, 3);
    EXPECT_EQ(a->m_nRowCount, 4);
    EXPECT_EQ(a->m_nOrdinal[3], 17);
    EXPECT_EQ(a->m_nOrdinal[2], 8);
    EXPECT_EQ(s->m_nRowCount, 0);
    EXPECT_EQ(t->m_nRowCount, 0);
    EXPECT_TRUE(NoLinkToEmptiedArea(list));
}

}  // namespace
