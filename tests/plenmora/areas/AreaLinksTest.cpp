/*
 * Runs VerketteBereiche on hand-built areas and checks which corners it links, and how it reports
 * failure. A test fills a Contours, points the area list's m_pCurves at it, adds areas and only
 * then calls VerketteBereiche. The links come from two inputs that must agree: the crossing count
 * of each contour and the contour number and ordinal at each area corner. ExpectLinks compares an
 * area with a table, while ExpectMutual checks that links are answered from the other side.
 */
#include <gtest/gtest.h>

#include "AreaFixtures.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/FlaechenParameter.h"

using namespace area_fixtures;

namespace {

// Owns its curves: Add creates them with new and the destructor frees them with DeleteAll.
struct Contours {
    CCurveList curves;
    ~Contours() { curves.DeleteAll(); }
    void Add(uint16_t nr, int16_t count) {
        auto curve = new CCurveElement;
        curve->m_nNr = nr;
        curve->m_nFirstCrossing = 1;
        curve->m_nCrossingCount = count;
        curves.AddTail(curve);
    }
};

struct LinkCase {
    int corner;
    const CAreaElement* area;
    int touching;
};

// Corners missing from the table are not checked, and a null area skips the id comparison.
void ExpectLinks(const CAreaElement& area, std::initializer_list<LinkCase> cases) {
    for (const LinkCase& c : cases) {
        EXPECT_EQ(area.m_Links[c.corner].m_pArea, c.area) << "corner " << c.corner;
        EXPECT_EQ(area.m_Links[c.corner].m_nCorner, c.touching) << "corner " << c.corner;
        if (c.area != nullptr) {
            EXPECT_EQ(area.m_Links[c.corner].m_nId, c.area->m_nId) << "corner " << c.corner;
        }
    }
}

// Every link made is answered by the linked corner.
void ExpectMutual(const CAreaList& list) {
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        const CAreaElement* area = list.GetNext(pos);
        for (int c = 0; c < 4; ++c) {
            const CAreaLink& link = area->m_Links[c];
            if (link.m_pArea == nullptr) {
                continue;
            }
            // The link's m_nCorner is used as an index here, so it must lie in 0 to 3 whenever
            // m_pArea is set.
            const CAreaLink& back = link.m_pArea->m_Links[link.m_nCorner];
            EXPECT_EQ(back.m_pArea, area) << area->m_nId << " corner " << c;
            EXPECT_EQ(back.m_nCorner, c) << area->m_nId << " corner " << c;
        }
    }
}

TEST(VerketteBereiche, OneAreaOnOneContourIsLinkedInOrderAndClosed) {
    Contours k;
    k.Add(0, 6);
    CAreaList list;
    list.m_pCurves = &k.curves;
    // Three rows: ordinals 1-3 up the corner-1 side, 4-6 down the other.
    CAreaElement* a = AddArea(list, {0, 0, 2, {0, 0, 0, 0}, {6, 1, 3, 4}});
    CFlaechenParameter parameter;
    EXPECT_EQ(parameter.VerketteBereiche(list), 1);
    EXPECT_EQ(parameter.GetFehler(), 0);
    // Ordinal 3 at corner 2 is followed by 4 at corner 3, and after 6 at corner 0 the count wraps
    // to 1 at corner 1.
    ExpectLinks(*a, {{0, a, 1}, {1, a, 0}, {2, a, 3}, {3, a, 2}});
}

TEST(VerketteBereiche, IslandsAndContoursWithoutCrossingsGetNoLinks) {
    Contours k;
    // This contour has crossings, so its number 0x8000 alone must keep it unlinked; contour 3 has
    // an ordinary number but a count of 0.
    k.Add(0x8000, 4);
    k.Add(3, 0);
    CAreaList list;
    list.m_pCurves = &k.curves;
    CAreaElement* island = AddArea(list, {0, 0, 1, {0x8000, 0x8000, 0x8000, 0x8000}, {4, 1, 2, 3}});
    CAreaElement* uncounted = AddArea(list, {1, 0, 1, {3, 3, 3, 3}, {4, 1, 2, 3}});
    CFlaechenParameter parameter;
    EXPECT_EQ(parameter.VerketteBereiche(list), 1);
    EXPECT_TRUE(island->IsIsolated());
    EXPECT_TRUE(uncounted->IsIsolated());
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(island->m_Links[c].m_pArea, nullptr);
        EXPECT_EQ(uncounted->m_Links[c].m_pArea, nullptr);
    }
}

// The ring of areas round a hole with its two contours.
struct ContouredRing : HoleRing {
    Contours k;

    // The counts match the ring's ordinals, and contour 0 goes in first so that GetHead finds it.
    ContouredRing() {
        k.Add(0, 12);
        k.Add(1, 4);
        list.m_pCurves = &k.curves;
    }
};

TEST(VerketteBereiche, CornersAroundAHoleAreLinkedBothWaysAlongEachContour) {
    ContouredRing f;
    CFlaechenParameter parameter;
    EXPECT_EQ(parameter.VerketteBereiche(f.list), 1);
    ExpectMutual(f.list);
    ExpectLinks(*f.b, {{0, f.b, 1}, {1, f.b, 0}, {2, f.r, 1}, {3, f.l, 0}});
    // Along the hole, 2 at l's corner 2 leads to 3 at r's corner 3, and 4 at r's corner 0 wraps to
    // 1 at l's corner 1.
    ExpectLinks(*f.l, {{0, f.b, 3}, {1, f.r, 0}, {2, f.r, 3}, {3, f.u, 0}});
    ExpectLinks(*f.r, {{0, f.l, 1}, {1, f.b, 2}, {2, f.u, 1}, {3, f.l, 2}});
    ExpectLinks(*f.u, {{0, f.l, 3}, {1, f.r, 2}, {2, f.u, 3}, {3, f.u, 2}});
}

TEST(VerketteBereiche, AnOrdinalNoCornerHoldsStopsWithStatusMinus2) {
    ContouredRing f;
    // The outer ordinals end at 12, so 13 is looked for in vain.
    f.k.curves.GetHead()->m_nCrossingCount = 13;
    CFlaechenParameter parameter;
    EXPECT_EQ(parameter.VerketteBereiche(f.list), 0);
    EXPECT_EQ(parameter.GetFehler(), -2);
    // The links made before the walk stuck stay.
    EXPECT_EQ(f.b->m_Links[2].m_pArea, f.r);
}

TEST(VerketteBereiche, TheSectionCountsWhileASectionRecordIsSet) {
    ContouredRing f;
    for (POSITION pos = f.k.curves.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* curve = f.k.curves.GetNext(pos);
        // With the first count cleared, links can come only from m_nCrossingCount2.
        curve->m_nCrossingCount2 = curve->m_nCrossingCount;
        curve->m_nCrossingCount = 0;
    }
    struct SectionParameter : CFlaechenParameter {
        SectionParameter() { m_AbschnittRecord = 1; }
    } parameter;
    EXPECT_EQ(parameter.VerketteBereiche(f.list), 1);
    ExpectMutual(f.list);
    EXPECT_EQ(f.r->m_Links[0].m_pArea, f.l);
}

}  // namespace
