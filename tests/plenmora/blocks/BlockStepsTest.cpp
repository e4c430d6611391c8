// The steps of the block loop and the block filling: the underlays in their
// order, the start ring check, the start search, the first area and jumps.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BlockFixture.h"
#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

namespace {

using namespace block_fixtures;

// Records the direction of every area underlay course as its rows are
// placed, in degrees.
struct KursParameter : COutlineParameter {
    int32_t PlaceZeilenStiche(CRasterZeilenRing& ring) override {
        if (HasAbschnittRecord() && m_pRichtungslinien != nullptr &&
            m_pRichtungslinien->GetCount() == 1) {
            const CSFloatVect v = m_pRichtungslinien->GetAt(0)->GetAt(1);
            const long angle = std::lround(std::atan2(v.y, v.x) * 180.0 / M_PI);
            if (kurse.empty() || kurse.back() != angle) {
                kurse.push_back(angle);
            }
        }
        return COutlineParameter::PlaceZeilenStiche(ring);
    }
    std::vector<long> kurse;
};

TEST(AddUnterleger, AreaCoursesAtTheAngleThenPlus90ThenPlus45) {
    struct Case {
        uint16_t bits;
        std::vector<long> expected;
    };
    // The fixtures' direction line lies at 30 degrees, the underlay angle is
    // 45; the geometry library turns clockwise in these y-up coordinates
    // (counter-clockwise on the y-down screen).
    const Case cases[] = {
        {0x02, {30 - 45}},
        {0x04, {30 - 45, 30 - 135}},
        {0x06, {30 - 45, 30 - 135, 30 - 90}},
    };
    for (const Case& c : cases) {
        auto record = Record(outline_fixtures::RechteckMitLoch, c.bits);
        GanzeFuellungMit<KursParameter> fill(*record);
        ASSERT_TRUE(fill.vorbereitet);
        ASSERT_EQ(fill.Fuelle(), 1);
        EXPECT_EQ(fill.parameter.kurse, c.expected) << "bits " << c.bits;
    }
}

TEST(AddUnterleger, ContourUnderlayBeforeAndAfterTheAreaCourses) {
    // The stitches of the underlays alone, from the start of the outer contour.
    const auto unterleger = [](uint16_t bits) {
        auto record = Record(outline_fixtures::RechteckMitLoch, bits);
        GanzeFuellung fill(*record);
        EXPECT_TRUE(fill.vorbereitet);
        CCurvePosition position;
        position.m_dT = 30.0;
        fill.parameter.AddUnterleger(position);
        std::vector<CFloatVect> out;
        for (int i = 0; i < fill.parameter.m_Stiche.GetSize(); ++i) {
            out.emplace_back(fill.parameter.m_Stiche.GetAt(i));
        }
        return out;
    };
    const std::vector<CFloatVect> before = unterleger(0x08);
    const std::vector<CFloatVect> after = unterleger(0x01);
    const std::vector<CFloatVect> both = unterleger(0x09);
    ASSERT_GT(before.size(), 20u);
    ASSERT_EQ(before.size(), after.size());
    // The second walk starts where the first one ended: at its start.
    ASSERT_GT(both.size(), before.size() + 20);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(both[i].x, before[i].x) << i;
        EXPECT_EQ(both[i].y, before[i].y) << i;
    }
}

// The colour gradient's hook at its start call: it takes every link away,
// so that no ring of areas closes.
bool TrenneAlleVerbindungen(void* context, uint8_t start, uint8_t, CAreaList* areas,
                            COutlineParameter*, CFloatVect, int32_t, int32_t, CFloatVect) {
    ++*static_cast<int*>(context);
    if (start == 1) {
        for (POSITION pos = areas->GetHeadPosition(); pos != nullptr;) {
            CAreaElement* area = areas->GetNext(pos);
            for (int c = 0; c < 4; ++c) {
                area->ClearLink(c);
            }
        }
    }
    return true;
}

TEST(FuelleFlaechen, AnOpenStartRingFailsWithMinus3) {
    auto record = Record(outline_fixtures::RechteckMitLoch, 0);
    GanzeFuellung fill(*record);
    ASSERT_TRUE(fill.vorbereitet);
    int calls = 0;
    EXPECT_EQ(fill.parameter.FuelleFlaechen(fill.rows, &calls, TrenneAlleVerbindungen, nullptr),
              0);
    EXPECT_EQ(fill.parameter.GetFehler(), -3);
    EXPECT_EQ(calls, 1);
}

bool ZaehleAufrufe(void* context, uint8_t start, uint8_t, CAreaList*, COutlineParameter*,
                   CFloatVect, int32_t, int32_t, CFloatVect) {
    auto* calls = static_cast<std::vector<int>*>(context);
    calls->push_back(start);
    // A declined block is not stitched.
    return false;
}

TEST(FuelleFlaechen, TheHookHearsTheStartAndEveryBlockAndMayDeclineIt) {
    auto record = Record(outline_fixtures::ZweiNebenkonturen, 0);
    GanzeFuellung fill(*record);
    ASSERT_TRUE(fill.vorbereitet);
    std::vector<int> calls;
    const int before = fill.parameter.m_Stiche.GetSize();
    EXPECT_EQ(fill.parameter.FuelleFlaechen(fill.rows, &calls, ZaehleAufrufe, nullptr), 1);
    EXPECT_EQ(calls, (std::vector<int>{1, 0, 0, 0}));
    // Only the travels to the three blocks' first stitches remain.
    auto plain = Record(outline_fixtures::ZweiNebenkonturen, 0);
    GanzeFuellung full(*plain);
    ASSERT_EQ(full.Fuelle(), 1);
    EXPECT_LT(fill.parameter.m_Stiche.GetSize() - before, full.parameter.m_Stiche.GetSize() / 10);
}

TEST(SucheStartBereich, WithoutLinkedCornersTheStartStaysOrLeavesAHole) {
    auto record = Record(outline_fixtures::RechteckMitLoch, 0);
    GanzeFuellung fill(*record);
    ASSERT_TRUE(fill.vorbereitet);
    COutlineParameter& p = fill.parameter;
    ASSERT_TRUE(p.BereiteAbschnitteVor(fill.rows, p.m_Bereiche));
    // A single fill curve: no corner run leads anywhere.
    const CSplinePos onOuter(12.5, 2, 0);
    CSplinePos q;
    const int stitches = p.m_Stiche.GetSize();
    p.SucheStartBereich(p.m_Bereiche, onOuter, q);
    EXPECT_EQ(q.t, onOuter.t);
    EXPECT_EQ(q.segment, onOuter.segment);
    EXPECT_EQ(q.tag, onOuter.tag);
    EXPECT_EQ(p.m_Stiche.GetSize(), stitches);

    // From a hole the search travels over to its fill curve.
    p.SucheStartBereich(p.m_Bereiche, CSplinePos(12.5, 2, 1), q);
    EXPECT_EQ(q.tag, 0);
    EXPECT_GE(q.segment, 0);
    EXPECT_GT(p.m_Stiche.GetSize(), stitches);
}

// The block data and section values of the rectangle's only block, as the
// block loop sets them before it fills the block.
struct ErsterBereich : GanzeFuellung {
    explicit ErsterBereich(Outlinestruct& record) : GanzeFuellung(record) {
        COutlineParameter& p = parameter;
        CAreaList& areas = p.m_Bereiche;
        bereit = vorbereitet && p.BereiteAbschnitteVor(rows, areas);
        if (!bereit) {
            return;
        }
        const CCurveElement& c = *p.m_Kurven.GetHead();
        bereit = p.PruefeStartKontur(areas, c);
        areas.m_nCurrentStartId = c.m_nSectionStartArea;
        areas.m_nFlipBit = c.m_nSectionStartCorner == 1 || c.m_nSectionStartCorner == 2 ? 1 : 0;
        areas.m_nReferenceRow = c.m_nReferenceRow;
        areas.m_nRowsBefore = c.m_nReferenceRow - c.m_nFirstRow;
        areas.m_nRowsAfter = c.m_nLastRow - c.m_nReferenceRow;
        // With a macro the choice is made without travel or stitch.
        CCurvePosition any;
        p.WaehleErstenBereich(areas, p.m_Kurven, any, true, erster);
        bereit = bereit && erster != nullptr;
        if (bereit) {
            ecke = areas.GetStartCorner(*erster);
            ziel = erster->GetCornerCurvePos(ecke);
        }
    }
    // A position on the outer contour length away from the start corner.
    CCurvePosition Bei(double length) const {
        const CSpline& rail = *parameter.m_Kurven.GetHead()->m_pFirstRail;
        CCurvePosition position;
        position.SetFromSplinePos(rail.GetPos(rail.GetLengthAtPos(ziel) + length));
        position.m_nCurve = 0;
        return position;
    }
    bool bereit = false;
    CAreaElement* erster = nullptr;
    int ecke = -1;
    CSplinePos ziel;
};

TEST(WaehleErstenBereich, NearTheStartCornerNoTravelJustTheFirstStitch) {
    auto record = Record(outline_fixtures::RechteckFlaeche, 0);
    ErsterBereich fill(*record);
    ASSERT_TRUE(fill.bereit);
    COutlineParameter& p = fill.parameter;
    const CFloatVect w = p.m_Kurven.GetHead()->m_pFirstRail->GetPointAtPos(fill.ziel);

    const int before = p.m_Stiche.GetSize();
    CAreaElement* first = nullptr;
    p.WaehleErstenBereich(p.m_Bereiche, p.m_Kurven, fill.Bei(3.0), false, first);
    EXPECT_EQ(first, fill.erster);
    ASSERT_EQ(p.m_Stiche.GetSize(), before + 1);
    EXPECT_NEAR(CFloatVect(p.GetLastStich()).x, w.x, 1e-3);
    EXPECT_NEAR(CFloatVect(p.GetLastStich()).y, w.y, 1e-3);
}

TEST(WaehleErstenBereich, FarFromItATravelAlongTheRailEndingAtTheCorner) {
    auto record = Record(outline_fixtures::RechteckFlaeche, 0);
    ErsterBereich fill(*record);
    ASSERT_TRUE(fill.bereit);
    COutlineParameter& p = fill.parameter;
    const CFloatVect w = p.m_Kurven.GetHead()->m_pFirstRail->GetPointAtPos(fill.ziel);
    const int before = p.m_Stiche.GetSize();
    CAreaElement* first = nullptr;
    p.WaehleErstenBereich(p.m_Bereiche, p.m_Kurven, fill.Bei(150.0), false, first);
    EXPECT_GT(p.m_Stiche.GetSize(), before + 3);
    EXPECT_NEAR(CFloatVect(p.GetLastStich()).x, w.x, 1e-3);
    EXPECT_NEAR(CFloatVect(p.GetLastStich()).y, w.y, 1e-3);
}

TEST(WaehleErstenBereich, InJumpModeTheFirstStitchIsAJumpWithoutTravel) {
    auto record = Record(outline_fixtures::RechteckFlaeche, COutlineParameter::kSprungBit);
    ErsterBereich fill(*record);
    ASSERT_TRUE(fill.bereit);
    COutlineParameter& p = fill.parameter;
    const int before = p.m_Stiche.GetSize();
    CAreaElement* first = nullptr;
    p.WaehleErstenBereich(p.m_Bereiche, p.m_Kurven, fill.Bei(150.0), false, first);
    ASSERT_EQ(p.m_Stiche.GetSize(), before + 1);
    EXPECT_EQ(p.GetLastStich().kind, COutlineParameter::kSprungStich);
}

TEST(FuelleFlaechen, JumpModeJoinsTheBlocksByJumpStitches) {
    auto record = Record(outline_fixtures::ZweiNebenkonturen, COutlineParameter::kSprungBit);
    GanzeFuellung fill(*record);
    ASSERT_TRUE(fill.vorbereitet);
    ASSERT_EQ(fill.Fuelle(), 1);
    int jumps = 0;
    for (int i = 0; i < fill.parameter.m_Stiche.GetSize(); ++i) {
        jumps += fill.parameter.m_Stiche.GetAt(i).kind == COutlineParameter::kSprungStich;
    }
    // Each of the three blocks begins with one.
    EXPECT_GE(jumps, 3);
}

}  // namespace
