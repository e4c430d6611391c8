#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "OutlineFixtures.h"
#include "RowFillFixture.h"
#include "geometry/Spline.h"
#include "plenmora/outline/KurvenVerbindung.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/scanrows/HashList.h"

using namespace outline_fixtures;

namespace {

// A crossing lies on a vertical or slanted contour edge about one row step
// from the next; the linked one is the nearest free one to the link's place.
constexpr double kNaheAmVerbindungsort = 6.0;

std::vector<CHashElement*> Verknuepfte(const CHashList& rows) {
    std::vector<CHashElement*> out;
    for (CHashElement* e : AlleKreuzungen(rows)) {
        if (e->IsVerknuepft()) {
            out.push_back(e);
        }
    }
    return out;
}

// Every link is mutual: a crossing's second record names a crossing whose
// first record names it back, with both places tagged by curve number.
void PruefeGegenseitig(const CHashList& rows) {
    for (const CHashElement* e : Verknuepfte(rows)) {
        const CHashElement::CLink& out = e->m_Links[1];
        if (out.m_pLink == nullptr) {
            continue;
        }
        const CHashElement* other = out.m_pLink;
        EXPECT_EQ(other->m_Links[0].m_pLink, e);
        EXPECT_EQ(out.m_Pos.tag, e->m_nKurve);
        EXPECT_EQ(out.m_FernPos.tag, other->m_nKurve);
        EXPECT_EQ(other->m_Links[0].m_Pos.tag, other->m_nKurve);
        EXPECT_NE(other->m_nKurve, e->m_nKurve);
    }
}

const CSpline& Kurve(const ZeilenFill& fill, int nr) {
    return *fill.parameter.m_Kurven.FindByNr(nr, false)->m_pFirstRail;
}

std::vector<int> Nummern(const CTypedObList<CCurveElement>& list) {
    std::vector<int> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        out.push_back(list.GetNext(pos)->m_nNr);
    }
    return out;
}

CCurveElement* NeueKurve(COutlineParameter& p, int nr, uint8_t kind, int parent) {
    auto curve = new CCurveElement;
    curve->m_nNr = uint16_t(nr);
    curve->SetKind(kind);
    curve->SetElternNr(parent);
    p.m_Kurven.AddTail(curve);
    return curve;
}

// Two 400 x 400 contours side by side, 200 apart.
void ZweiKonturenNebeneinander(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0, 0, 400, 400));
    record.m_NebenKonturen.AddTail(Rechteck(600, 0, 1000, 400));
}

// A 1000 x 1000 outer contour with a 600 x 600 hole, and in the hole a
// 200 x 200 secondary contour (number 2).
void KonturImLoch(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0, 0, 1000, 1000));
    record.m_Loecher.AddTail(Rechteck(200, 200, 800, 800));
    record.m_NebenKonturen.AddTail(Rechteck(400, 400, 600, 600));
}

constexpr uint8_t kAussen = 0;
constexpr uint8_t kInsel = 5;

}  // namespace

TEST(VerbindeFuellKurven, OneFillCurveGetsNoLink) {
    Outlinestruct record;
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0, 0, 600, 400));
    record.m_Loecher.AddTail(Rechteck(200, 100, 400, 300));
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);

    fill.parameter.VerbindeFuellKurven(fill.rows);
    EXPECT_TRUE(Verknuepfte(fill.rows).empty());
}

TEST(VerbindeFuellKurven, TwoContoursSideBySideGetOneLinkAtTheirNearestPoints) {
    Outlinestruct record;
    ZweiKonturenNebeneinander(record);
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    // The entry lies on the right contour, so the left one is the new end.
    fill.parameter.SetzeEintrittsKreuzung(CFloatVect(1000, 400), fill.rows);
    ASSERT_NE(fill.rows.m_pEintrittsElement, nullptr);
    ASSERT_EQ(fill.rows.m_pEintrittsElement->m_nKurve, 1);

    fill.parameter.VerbindeFuellKurven(fill.rows);
    const auto linked = Verknuepfte(fill.rows);
    ASSERT_EQ(linked.size(), 2u);
    PruefeGegenseitig(fill.rows);
    const CHashElement* neu = linked[0]->m_Links[1].m_pLink != nullptr ? linked[0] : linked[1];
    const CHashElement* erreicht = neu->m_Links[1].m_pLink;
    EXPECT_EQ(neu->m_nKurve, 0);
    EXPECT_EQ(erreicht->m_nKurve, 1);
    const CFloatVect a = Kurve(fill, 0).GetPointAtPos(neu->m_Links[1].m_Pos);
    const CFloatVect b = Kurve(fill, 1).GetPointAtPos(neu->m_Links[1].m_FernPos);
    EXPECT_NEAR((a - b).GetLength(), 200.0, 1e-3) << "the facing sides";
    EXPECT_LT((neu->m_Punkt - a).GetLength(), kNaheAmVerbindungsort);
    EXPECT_LT((erreicht->m_Punkt - b).GetLength(), kNaheAmVerbindungsort);
}

TEST(VerbindeFuellKurven, ContourInsideAHoleIsReachedThroughTheHole) {
    Outlinestruct record;
    KonturImLoch(record);
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    const CCurveElement* inner = fill.parameter.m_Kurven.FindByNr(2, false);
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->GetElternNr(), 1) << "the contour lies in the hole";

    fill.parameter.VerbindeFuellKurven(fill.rows);
    const auto linked = Verknuepfte(fill.rows);
    ASSERT_EQ(linked.size(), 2u);
    PruefeGegenseitig(fill.rows);
    const CHashElement* neu = linked[0]->m_Links[1].m_pLink != nullptr ? linked[0] : linked[1];
    EXPECT_EQ(neu->m_nKurve, 2) << "the contour in the hole is the new end";
    EXPECT_EQ(neu->m_Links[1].m_pLink->m_nKurve, 1) << "reached from the hole";
    const CFloatVect a = Kurve(fill, 2).GetPointAtPos(neu->m_Links[1].m_Pos);
    const CFloatVect b = Kurve(fill, 1).GetPointAtPos(neu->m_Links[1].m_FernPos);
    EXPECT_NEAR((a - b).GetLength(), 200.0, 1e-3);
}

// Only curves that some row crosses take part: the contour in the hole,
// without crossings, is left out, and so no link is made at all.
TEST(VerbindeFuellKurven, AContourNoRowCrossesGetsNoLink) {
    Outlinestruct record;
    KonturImLoch(record);
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    ASSERT_NE(fill.parameter.m_Kurven.FindByNr(2, false), nullptr);
    EntferneKreuzungen(fill.rows, 2);

    fill.parameter.VerbindeFuellKurven(fill.rows);
    EXPECT_TRUE(Verknuepfte(fill.rows).empty());
}

// The links join the fill curves into one tree rooted at the entry's curve:
// every other fill curve is reached by exactly one link, which arrives at
// its crossing's second record.
TEST(VerbindeFuellKurven, EveryFillCurveIsReachedOnceFromTheEntryCurve) {
    Outlinestruct record;
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0, 0, 300, 300));
    record.m_NebenKonturen.AddTail(Rechteck(500, 0, 800, 300));
    record.m_NebenKonturen.AddTail(Rechteck(1000, 0, 1300, 300));
    record.m_NebenKonturen.AddTail(Rechteck(500, 500, 800, 800));
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    fill.parameter.SetzeEintrittsKreuzung(CFloatVect(650, 150), fill.rows);
    ASSERT_NE(fill.rows.m_pEintrittsElement, nullptr);
    const int start = fill.rows.m_pEintrittsElement->m_nKurve;

    fill.parameter.VerbindeFuellKurven(fill.rows);
    PruefeGegenseitig(fill.rows);
    std::vector<int> arrivals(4, 0);
    for (const CHashElement* e : Verknuepfte(fill.rows)) {
        if (e->m_Links[1].m_pLink != nullptr) {
            ASSERT_LT(e->m_nKurve, 4);
            ++arrivals[size_t(e->m_nKurve)];
        }
    }
    for (int nr = 0; nr < 4; ++nr) {
        EXPECT_EQ(arrivals[size_t(nr)], nr == start ? 0 : 1) << "curve " << nr;
    }
}

TEST(VerbindeKreuzungen, ALinkedCrossingIsNeverLinkedTwice) {
    Outlinestruct record;
    ZweiKonturenNebeneinander(record);
    ZeilenFill fill(record);
    ASSERT_TRUE(fill.ok);
    CCurveElement* left = fill.parameter.m_Kurven.FindByNr(0, false);
    CCurveElement* right = fill.parameter.m_Kurven.FindByNr(1, false);
    KurvenVerbindung link(left, right);
    // Facing places on the two contours.
    double t = 0.0;
    int16_t segment = 0;
    left->m_pFirstRail->GetNearestPos(CFloatVect(400, 200), &t, &segment);
    link.m_PosA = CSplinePos(t, segment, 0);
    right->m_pFirstRail->GetNearestPos(CFloatVect(600, 200), &t, &segment);
    link.m_PosB = CSplinePos(t, segment, 0);

    fill.parameter.VerbindeKreuzungen(link, fill.rows, true);
    fill.parameter.VerbindeKreuzungen(link, fill.rows, true);
    const auto linked = Verknuepfte(fill.rows);
    ASSERT_EQ(linked.size(), 4u) << "two pairs of distinct crossings";
    PruefeGegenseitig(fill.rows);
    for (const CHashElement* e : linked) {
        const bool first = e->m_Links[0].m_pLink != nullptr;
        const bool second = e->m_Links[1].m_pLink != nullptr;
        EXPECT_NE(first, second) << "each crossing takes part in one link";
    }
}

TEST(SammleNachkommen, ChildrenThenTheIslandsOfIslands) {
    COutlineParameter p;
    CCurveElement* outer = NeueKurve(p, 0, kAussen, -1);
    NeueKurve(p, 1, CCurveElement::KindHole, 0);
    NeueKurve(p, 0x8000, kInsel, 0);
    NeueKurve(p, 0x8001, kInsel, 1);  // in the hole: not outer's
    NeueKurve(p, 0x8002, kInsel, 0x8000);
    CTypedObList<CCurveElement> out;

    p.SammleKinder(*outer, out);
    EXPECT_EQ(Nummern(out), (std::vector<int>{1, 0x8000}));
    p.SammleNachkommen(*outer, out);
    EXPECT_EQ(Nummern(out), (std::vector<int>{1, 0x8000, 0x8002}));
    p.GetKurvenGruppe(0x8001, out);
    EXPECT_EQ(Nummern(out), (std::vector<int>{0, 1, 0x8000, 0x8002}))
        << "an island in a hole belongs to the hole's fill curve";
    p.GetKurvenGruppe(7, out);
    EXPECT_TRUE(out.IsEmpty());
}

// Islands nested three deep were listed again for every level above them.
TEST(SammleNachkommen, RegressionNestedIslandsAreListedOnce) {
    struct Case {
        const char* name;
        int depth;
        bool cycle;  // the innermost island names the first as its child
    };
    const Case cases[] = {
        {"three levels", 3, false},
        {"deep nesting", 3000, false},
        {"a cycle of parents", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COutlineParameter p;
        CCurveElement* outer = NeueKurve(p, 0, kAussen, -1);
        std::vector<int> expected;
        for (int i = 0; i < c.depth; ++i) {
            const int nr = 0x8000 + i;
            NeueKurve(p, nr, kInsel, i == 0 ? 0 : nr - 1);
            expected.push_back(nr);
        }
        if (c.cycle) {
            // A second parent claim on the first island from the innermost.
            NeueKurve(p, 0x8000, kInsel, 0x8000 + c.depth - 1);
        }
        CTypedObList<CCurveElement> out;
        p.SammleNachkommen(*outer, out);
        const std::vector<int> got = Nummern(out);
        if (!c.cycle) {
            EXPECT_EQ(got, expected);
        } else {
            std::set<const CCurveElement*> distinct;
            for (POSITION pos = out.GetHeadPosition(); pos != nullptr;) {
                EXPECT_TRUE(distinct.insert(out.GetNext(pos)).second) << "listed twice";
            }
            EXPECT_EQ(got.size(), size_t(c.depth + 1));
        }
    }
}
