// What the program asks of the area records: which contour stretch holds a
// position, and which contact of the neighbour is the same one.

#include <gtest/gtest.h>

#include "ZweiGebieteZone.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"

namespace {

TEST(GebietAbfragen, ContourStretchHoldsPositionsBetweenItsEndsOverTheSeam) {
    const CSplinePos a(10.0, 1);
    const CSplinePos b(5.0, 3);
    struct Fall {
        const char* name;
        int32_t kind;
        CSplinePos from;
        CSplinePos to;
        int16_t direction;
        int32_t contour;
        CSplinePos pos;
        bool expected;
    };
    const Fall faelle[] = {
        {"inside", 0, a, b, 1, 0, CSplinePos(0.0, 2), true},
        {"first end", 0, a, b, 1, 0, a, true},
        {"second end, other tag", 0, a, b, 1, 0, CSplinePos(5.0, 3, 7), true},
        {"before", 0, a, b, 1, 0, CSplinePos(5.0, 0), false},
        {"other contour", 0, a, b, 1, 1, CSplinePos(0.0, 2), false},
        {"not a contour piece", 1, a, b, 1, 0, CSplinePos(0.0, 2), false},
        {"over the seam", 0, b, a, 1, 0, CSplinePos(5.0, 0), true},
        {"outside the seam stretch", 0, b, a, 1, 0, CSplinePos(0.0, 2), false},
        {"backwards: ends swapped", 0, b, a, -1, 0, CSplinePos(0.0, 2), true},
        {"backwards, outside", 0, b, a, -1, 0, CSplinePos(5.0, 0), false},
    };
    for (const Fall& f : faelle) {
        CFarbVerlaufsRandstueck p;
        p.m_nArt = f.kind;
        p.m_KonturNr[0] = 0;
        p.m_KonturNr[1] = 0;
        p.m_KonturVon = f.from;
        p.m_KonturBis = f.to;
        p.m_nRichtung = f.direction;
        EXPECT_EQ(p.EnthaeltPos(f.contour, f.pos), f.expected) << f.name;
    }
}

// Three strips: every contact found from one side is found again, as the
// same contact, in the neighbour's list; and nowhere else.
TEST(GebietAbfragen, EveryContactHasItsCounterpartInTheNeighbour) {
    OutlineFarbverlaufStruct r;
    r.m_AussenKontur.Append(
        *std::unique_ptr<CSFloatVectArray>(outline_fixtures::Rechteck(0, 0, 1500, 600)));
    zwei_gebiete::Streifen(r, 1500, 600, {500.0, 1000.0});
    CFarbVerlaufParameter p;
    p.Laden(0, r);
    for (POSITION pos = p.m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        p.m_Gebiete.GetNext(pos)->NachbarnAufbauen(p.m_Gebiete, p.m_Verzahnungslinien);
    }
    int contacts = 0;
    for (POSITION pos = p.m_Gebiete.GetHeadPosition(); pos != nullptr;) {
        CFarbVerlaufsGebiet* a = p.m_Gebiete.GetNext(pos);
        for (POSITION n = a->m_Nachbarn.GetHeadPosition(); n != nullptr;) {
            const CFarbVerlaufsNachbar* link = a->m_Nachbarn.GetNext(n);
            ASSERT_NE(link->m_pPartner, nullptr);
            const CFarbVerlaufsNachbar* gegen = link->m_pPartner->m_Nachbarn.FindeGegenstueck(*link);
            ASSERT_NE(gegen, nullptr) << a->m_nId;
            EXPECT_EQ(gegen->m_pPartner, a);
            EXPECT_TRUE(gegen->IstGegenstueck(*link));
            EXPECT_EQ(a->m_Nachbarn.FindeGegenstueck(*link), nullptr);
            // The link holds its own run and its contour ends, not the
            // partner's run.
            EXPECT_TRUE(link->EnthaeltStueck(*link->m_pErstes));
            EXPECT_TRUE(link->EnthaeltStueck(*link->GetStartStueck()));
            EXPECT_FALSE(link->EnthaeltStueck(*gegen->m_pErstes));
            EXPECT_EQ(link->GetZweiteKurve(), gegen->GetErsteKurve());
            ++contacts;
        }
    }
    EXPECT_EQ(contacts, 4);
}

}  // namespace
