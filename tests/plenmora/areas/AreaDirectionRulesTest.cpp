#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AreaFixtures.h"
#include "plenmora/areas/AreaList.h"

using namespace area_fixtures;

namespace {

// x, then count areas side by side beyond its corner 2 (each touching the
// one before at corner 3), positions rising; the last one, whose corner 2
// leads nowhere further along the row, is fixed upwards above x. RegelLage
// walks the side row and reads the area where it ends.
struct SeitenReihe {
    explicit SeitenReihe(int count) {
        x = AddArea(list, {0, 0, 4, {0, 0, 0, 0}, {}});
        x->m_fPosition[2] = 10.0f;
        x->m_fPosition[3] = 0.0f;
        CAreaElement* previous = x;
        for (int k = 1; k <= count; ++k) {
            CAreaElement* side = AddArea(list, {k, 0, 4, {0, 0, 0, 0}, {}});
            side->m_fPosition[3] = float(10 * k + 5);
            side->m_fPosition[2] = float(10 * k + 10);
            Link(*previous, 2, *side, 3);
            previous = side;
        }
        last = previous;
        last->m_nFirstRow = 8;
        last->m_nLastRow = 9;
        last->SetDirection(CAreaElement::FixedUp);
    }

    CAreaList list;
    CAreaElement* x = nullptr;
    CAreaElement* last = nullptr;
};

}  // namespace

TEST(RegelLage, AFixedAreaBeyondTheSideRowDecidesWithinTheStepLimit) {
    struct Case {
        const char* name;
        int sideAreas;
        bool fixed;
    };
    const Case cases[] = {
        {"a short row reaches the fixed area", 20, true},
        {"a walk of 101 steps reaches it", 102, true},
        {"the walk stops after 101 steps", 150, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeitenReihe reihe(c.sideAreas);
        EXPECT_EQ(reihe.list.RegelLage(*reihe.x), c.fixed);
        EXPECT_EQ(reihe.x->GetDirection(), c.fixed ? CAreaElement::FixedUp : 0u);
    }
}

TEST(RegelEnden, AnAreaWithoutNeighboursAtAnEndRowStartsThere) {
    HoleRing ring;
    ring.LinkOuter();
    // b has no neighbours below; u none above (its links name itself).
    EXPECT_TRUE(ring.list.RegelEnden(*ring.b));
    EXPECT_EQ(ring.b->GetDirection(), CAreaElement::FixedUp);
    EXPECT_TRUE(ring.list.RegelEnden(*ring.u));
    EXPECT_EQ(ring.u->GetDirection(), CAreaElement::FixedDown);
    // l has neighbours at both end rows.
    EXPECT_FALSE(ring.list.RegelEnden(*ring.l));
}

TEST(SetzeRichtungen, FixesEveryAreaButTheCurrentStartArea) {
    HoleRing ring;
    ring.LinkOuter();
    Link(*ring.b, 3, *ring.l, 0);
    ring.list.m_nCurrentStartId = ring.r->m_nId;
    ring.list.m_nReferenceRow = 2;
    ring.list.SetzeRichtungen();
    for (const CAreaElement* a : {ring.b, ring.l, ring.u}) {
        EXPECT_TRUE(a->IsDirectionFixed()) << "area " << a->m_nId;
    }
    EXPECT_EQ(ring.r->GetDirection(), 0u);
}
