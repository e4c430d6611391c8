#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../areas/AreaFixtures.h"
#include "WalkFixture.h"
#include "plenmora/parameters/FlaechenParameter.h"

using namespace area_fixtures;
using namespace walk_fixtures;

namespace {

// An area alone: every corner linked to itself, as the area building links it.
struct LoneArea {
    LoneArea() {
        Link(*area, 0, *area, 1);
        Link(*area, 2, *area, 3);
    }
    CAreaList list;
    CAreaElement* area = AddArea(list, {0, 0, 9, {0, 0, 0, 0}, {30, 1, 10, 21}});
    CFlaechenParameter parameter;
};

}  // namespace

TEST(GetExitCode, NamesTheNeighboursOfTheFirstAndLastStitchedRows) {
    HoleRing ring;
    ring.LinkOuter();
    // Below the hole: the first row (0) starts at corner 1, the last (1) at
    // corner 3 and ends at corner 2, where the right area continues.
    uint32_t code = 0;
    int32_t exit = -1;
    ring.list.GetExitCode(code, *ring.b, exit);
    EXPECT_EQ(exit, 2);
    EXPECT_EQ(code, 0x0Cu);
    ring.r->SetDirection(CAreaElement::FixedUp);
    ring.l->SetDirection(CAreaElement::FixedDown);
    ring.list.GetExitCode(code, *ring.b, exit);
    EXPECT_EQ(code, 0x0Cu | (2u << 14) | (3u << 12));
    // Fixed downwards the area ends at its first row, whose corners link to
    // the area itself: no exit bits there.
    ring.b->SetDirection(CAreaElement::FixedDown);
    ring.list.GetExitCode(code, *ring.b, exit);
    EXPECT_EQ(exit, 0);
    EXPECT_EQ(code & 0x0Fu, 0x03u);
}

TEST(BuildVisits, OneAreaIsFilledByOneVisit) {
    for (const int32_t startId : {0, 5}) {
        LoneArea lone;
        lone.list.m_nCurrentStartId = startId;
        lone.list.BuildVisits(lone.parameter, lone.area, false);
        EXPECT_EQ(lone.parameter.GetFehler(), 0);
        const std::vector<CAreaVisit*> visits = Visits(lone.list);
        ASSERT_FALSE(visits.empty());
        EXPECT_EQ(visits.front()->RowCount(), 10) << "start " << startId;
        int handing = 0;
        for (const CAreaVisit* v : visits) {
            handing += v->m_bPlaceholder == 0 && v->m_bReopen == 0 ? 1 : 0;
        }
        EXPECT_EQ(handing, 1) << "start " << startId;
        // As the section's start area the walk closes there.
        if (startId == 0) {
            ASSERT_EQ(visits.size(), 2u);
            EXPECT_EQ(visits.back()->m_bReopen, 1);
            EXPECT_EQ(visits.back()->m_bNoConnection, 1);
        }
        EXPECT_EQ(lone.area->m_nRowCount, 10);
        EXPECT_EQ(lone.area->m_Links[0].m_nId, 0);
    }
}

TEST(WalkStep, AnAreaWithoutRowsGetsAPlaceholder) {
    LoneArea lone;
    lone.list.m_nCurrentStartId = 5;
    lone.area->m_nRowCount = 0;
    CAreaElement* current = lone.area;
    int corner = 2;
    lone.list.WalkStep(lone.parameter, 0, current, *lone.area, corner);
    ASSERT_EQ(lone.list.m_Visits.GetCount(), 1);
    const CAreaVisit& visit = *Visits(lone.list).front();
    EXPECT_EQ(visit.m_bPlaceholder, 1);
    EXPECT_EQ(visit.RowCount(), 0);
    EXPECT_EQ(visit.FirstRow(), -1);
    EXPECT_EQ(lone.area->m_nFlags & CAreaElement::StateSaved, 0u);
}

TEST(UnlinkVisitedCorners, CutsTheWayBackUntilRelinked) {
    HoleRing ring;
    ring.LinkOuter();
    // b leaves at corner 2 keeping its last row: only the row it starts at
    // (corners 0 and 1, linked to each other) is cut off.
    ring.list.UnlinkVisitedCorners(true, *ring.b, 2);
    EXPECT_EQ(ring.b->m_Links[0].m_nId, -1);
    EXPECT_EQ(ring.b->m_Links[1].m_nId, -1);
    EXPECT_EQ(ring.l->m_Links[0].m_nId, 0);
    EXPECT_EQ(ring.r->m_Links[1].m_nId, 0);
    // Filled whole, its last row is cut off too.
    ring.list.UnlinkVisitedCorners(false, *ring.b, 2);
    EXPECT_EQ(ring.l->m_Links[0].m_nId, -1);
    EXPECT_FALSE(ring.r->HasNeighbour(1));
    ring.list.RelinkAll();
    EXPECT_EQ(ring.l->m_Links[0].m_nId, 0);
    EXPECT_EQ(ring.r->m_Links[1].m_nId, 0);
    EXPECT_EQ(ring.b->m_Links[0].m_nId, 0);
}

namespace {

using Form = void (*)(Outlinestruct&);

struct WalkCase {
    const char* name;
    Form form;
    bool underlay;
    // Walks after the block filling's start-ring check and direction presets,
    // as the block filling does; else the raw walk, which without them closes
    // at the start area of the U and stops at the bottom area of the 3-hole
    // plate before every area is in.
    bool blockPrepared;
};

class WalkInvariants : public ::testing::TestWithParam<WalkCase> {};

struct LinkSnapshot {
    const CAreaElement* area;
    int32_t id;
    int32_t corner;
};

}  // namespace

TEST_P(WalkInvariants, RowsHandedOnceAndAreasRestored) {
    const WalkCase& c = GetParam();
    Outlinestruct record;
    c.form(record);
    WalkFill fill(record, c.underlay);
    ASSERT_TRUE(fill.prepared);
    ASSERT_NE(fill.first, nullptr);
    CAreaList& list = fill.areas();
    const std::vector<CAreaElement*> areas = Areas(list);
    std::map<const CAreaElement*, std::vector<LinkSnapshot>> links;
    std::map<const CAreaElement*, std::vector<int32_t>> ordinals;
    for (const CAreaElement* a : areas) {
        for (const CAreaLink& link : a->m_Links) {
            links[a].push_back({link.m_pArea, link.m_nId, link.m_nCorner});
        }
        ordinals[a].assign(a->m_nOrdinal, a->m_nOrdinal + 4);
    }

    if (c.blockPrepared) {
        ASSERT_TRUE(fill.BereiteBlockVor());
    }
    list.BuildVisits(fill.parameter, fill.first, false);
    EXPECT_NE(fill.parameter.GetFehler(), -4);
    ASSERT_GT(list.m_Visits.GetCount(), 0);

    // Every row of every area of the block is handed to the rows at most
    // once, exactly once where the walk gets round.
    std::map<std::pair<const CAreaElement*, int>, int> handed;
    for (const CAreaVisit* v : Visits(list)) {
        if (v->m_bPlaceholder != 0) {
            EXPECT_EQ(v->RowCount(), 0);
            continue;
        }
        if (v->LastRow() < 0) {
            continue;
        }
        const int step = v->FirstRow() <= v->LastRow() ? 1 : -1;
        EXPECT_EQ((v->LastRow() - v->FirstRow()) * step + 1, v->RowCount());
        for (int row = v->FirstRow();; row += step) {
            ++handed[{v->m_pArea, row}];
            if (row == v->LastRow()) {
                break;
            }
        }
    }
    const int32_t group = list.m_pStartArea->m_nGroup;
    for (const CAreaElement* a : areas) {
        for (int row = a->m_nInitialFirstRow; row <= a->m_nInitialLastRow; ++row) {
            const int count = handed[{a, row}];
            if (a->m_nGroup != group) {
                EXPECT_EQ(count, 0) << "area " << a->m_nId << " of another block";
            } else if (c.blockPrepared) {
                EXPECT_EQ(count, 1) << "area " << a->m_nId << " row " << row;
            } else {
                EXPECT_LE(count, 1) << "area " << a->m_nId << " row " << row;
            }
        }
    }

    // The areas describe the whole region again and every link names its
    // area's id.
    for (const CAreaElement* a : areas) {
        EXPECT_EQ(a->m_nFirstRow, a->m_nInitialFirstRow);
        EXPECT_EQ(a->m_nLastRow, a->m_nInitialLastRow);
        EXPECT_EQ(a->m_nRowCount, a->m_nLastRow - a->m_nFirstRow + 1);
        EXPECT_EQ(a->m_nFlags & (CAreaElement::Entered | CAreaElement::StateSaved), 0u);
        for (int corner = 0; corner < 4; ++corner) {
            const CAreaLink& link = a->m_Links[corner];
            if (link.m_pArea != nullptr) {
                EXPECT_EQ(link.m_nId, link.m_pArea->m_nId);
            }
            // No row hand-over in the underlay: the links and ordinals are
            // those the walk found.
            if (c.underlay) {
                EXPECT_EQ(link.m_pArea, links[a][corner].area);
                EXPECT_EQ(link.m_nId, links[a][corner].id);
                EXPECT_EQ(link.m_nCorner, links[a][corner].corner);
                EXPECT_EQ(a->m_nOrdinal[corner], ordinals[a][corner]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formen, WalkInvariants,
    ::testing::Values(
        WalkCase{"Rechteck", outline_fixtures::RechteckFlaeche, false, true},
        WalkCase{"RechteckUnterleger", outline_fixtures::RechteckFlaeche, true, true},
        WalkCase{"RechteckMitLoch", outline_fixtures::RechteckMitLoch, false, true},
        WalkCase{"RechteckMitLochUnterleger", outline_fixtures::RechteckMitLoch, true, true},
        WalkCase{"UForm", outline_fixtures::UForm, false, true},
        WalkCase{"UFormUnterleger", outline_fixtures::UForm, true, true},
        WalkCase{"UFormOhneVorbereitung", outline_fixtures::UForm, false, false},
        WalkCase{"ZweiNebenkonturen", outline_fixtures::ZweiNebenkonturen, false, true},
        WalkCase{"ZweiNebenkonturenUnterleger", outline_fixtures::ZweiNebenkonturen, true, true},
        WalkCase{"Platte150x100", outline_fixtures::Platte150x100, false, true},
        WalkCase{"Platte150x100Unterleger", outline_fixtures::Platte150x100, true, true},
        WalkCase{"Platte150x100OhneVorbereitung", outline_fixtures::Platte150x100, false, false},
        WalkCase{"Platte300x300", outline_fixtures::Platte300x300, false, true},
        WalkCase{"Platte300x300Unterleger", outline_fixtures::Platte300x300, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildVisits, SameVisitsTwice) {
    std::vector<std::pair<int32_t, int32_t>> orders[2];
    for (auto& order : orders) {
        Outlinestruct record;
        outline_fixtures::Platte300x300(record);
        WalkFill fill(record, false);
        ASSERT_TRUE(fill.prepared);
        fill.areas().BuildVisits(fill.parameter, fill.first, false);
        for (const CAreaVisit* v : Visits(fill.areas())) {
            order.emplace_back(v->m_pArea->m_nId, v->m_nEntryCorner);
        }
    }
    EXPECT_EQ(orders[0], orders[1]);
}
