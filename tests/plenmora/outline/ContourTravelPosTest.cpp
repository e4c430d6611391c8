#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "OutlineFixtures.h"
#include "RowFillFixture.h"
#include "geometry/Spline.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/scanrows/HashList.h"

using namespace outline_fixtures;

namespace {

constexpr double kRunAbst = 8.0;
// The inset rail keeps the run distance along the edges and turns mitred
// corners, up to run distance x sqrt(2) away at the rectangles' corners.
constexpr double kRailTolerance = 0.5;
constexpr double kMaxEckAbstand = kRunAbst * 1.4142135623730951;
// The rows this near the first and last run within the run distance along
// the edge and need not meet the rail.
constexpr int kRandZeilen = 10;
// A straight row's hit is exact up to float storage; a curved row's comes
// from the curve crossing search, accurate to 0.1.
constexpr double kAufGeraderZeile = 0.05;
constexpr double kAufKurvenZeile = 0.1;

void RechteckMitLoch(Outlinestruct& record) {
    SetzeKopf(record);
    SetzeAussenKontur(record, Rechteck(0, 0, 600, 400));
    record.m_Loecher.AddTail(Rechteck(200, 100, 400, 300));
}

// The fill with its travel rails kRunAbst inside the edge.
void BereiteSchienenVor(ZeilenFill& fill) {
    fill.parameter.m_RunAbst = uint16_t(kRunAbst);
    fill.parameter.BerechneInnenkonturen(fill.parameter.m_Kurven,
                                         COutlineParameter::InnenkonturModus::Schiene);
}

}  // namespace

// For every span of every row: the travel position lies on the travel rail,
// on the row, inside the span and nearer its own crossing than the other.
TEST(SucheReiseKonturPosZwischen, OnTheRailWhereItMeetsTheRowNearTheCrossing) {
    struct Case {
        const char* name;
        void (*build)(Outlinestruct&);
        double onRow;
    };
    const Case cases[] = {
        {"straight rows, rectangle with a hole", RechteckMitLoch, kAufGeraderZeile},
        {"curved rows, plate with three holes", Platte150x100ZweiLagelinien, kAufKurvenZeile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outlinestruct record;
        c.build(record);
        ZeilenFill fill(record);
        ASSERT_TRUE(fill.ok);
        BereiteSchienenVor(fill);
        const CFloatVect d = fill.parameter.GetZeilenRichtung();
        int checked = 0;
        for (POSITION pos = fill.rows.GetHeadPosition(); pos != nullptr;) {
            const CHashZeile* row = fill.rows.GetNext(pos);
            if (row->GetNummer() < kRandZeilen ||
                row->GetNummer() > fill.rows.m_nLetzteZeile - kRandZeilen) {
                continue;
            }
            for (POSITION p = row->m_Elemente.GetHeadPosition(); p != nullptr;) {
                const CHashElement* crossing = row->m_Elemente.GetNext(p);
                const CHashElement* other = row->GetPartner(crossing);
                if (other == nullptr) {
                    continue;
                }
                const double span = std::fabs(other->m_fAbstand - crossing->m_fAbstand);
                if (span < 4.0 * kRunAbst) {
                    continue;  // a span that narrow may miss the rail
                }
                const CCurveElement& curve =
                    *fill.parameter.m_Kurven.FindByNr(crossing->m_nKurve, false);
                CSplinePos found;
                ASSERT_TRUE(COutlineParameter::SucheReiseKonturPosZwischen(curve, *row, *crossing,
                                                                           *other, kRunAbst, found))
                    << "row " << row->GetNummer();
                const CFloatVect q = curve.m_pSecondRail->GetPointAtPos(found);
                EXPECT_LT(row->Projiziere(q, d, nullptr, nullptr, nullptr), c.onRow)
                    << "on the row";
                const double inside = curve.m_pFirstRail->GetNearestPos(q, nullptr, nullptr);
                EXPECT_GT(inside, kRunAbst - kRailTolerance) << "the rail's distance inside";
                EXPECT_LT(inside, kMaxEckAbstand + kRailTolerance) << "the rail's distance inside";
                EXPECT_LT((q - crossing->m_Punkt).GetLength(), (q - other->m_Punkt).GetLength())
                    << "at this crossing's end of the span";
                ++checked;
            }
        }
        EXPECT_GT(checked, 100);
    }
}

// The first span of the middle row of the rectangle with a hole, with the
// travel rails made.
class MittlereZeile : public ::testing::Test {
protected:
    void SetUp() override {
        RechteckMitLoch(m_record);
        m_fill = std::make_unique<ZeilenFill>(m_record);
        ASSERT_TRUE(m_fill->ok);
        BereiteSchienenVor(*m_fill);
        m_row = m_fill->rows.FindZeile(m_fill->rows.m_nLetzteZeile / 2);
        ASSERT_NE(m_row, nullptr);
        m_crossing = m_row->GetFirstElement();
        m_curve = m_fill->parameter.m_Kurven.FindByNr(m_crossing->m_nKurve, false);
    }

    Outlinestruct m_record;
    std::unique_ptr<ZeilenFill> m_fill;
    const CHashZeile* m_row = nullptr;
    const CHashElement* m_crossing = nullptr;
    const CCurveElement* m_curve = nullptr;
};

TEST_F(MittlereZeile, RunDistanceZeroGivesTheCrossingsOwnPosition) {
    const CHashElement* other = m_row->GetPartner(m_crossing);
    ASSERT_NE(other, nullptr);
    CSplinePos found;
    ASSERT_TRUE(COutlineParameter::SucheReiseKonturPosZwischen(*m_curve, *m_row, *m_crossing,
                                                               *other, 0.0, found));
    EXPECT_TRUE(found.IsEqual(m_crossing->GetContourPos()));
}

TEST_F(MittlereZeile, ASpanThatDoesNotReachTheRailFindsNothing) {
    // A span end one unit into the area: the rail lies farther in.
    CHashElement near;
    near.m_fAbstand = m_crossing->m_fAbstand + 1.0f;
    near.m_Punkt =
        m_row->GetPunktBeiAbstand(near.m_fAbstand, m_fill->parameter.GetZeilenRichtung());
    CSplinePos found(5.0, 3, 3);
    EXPECT_FALSE(COutlineParameter::SucheReiseKonturPosZwischen(*m_curve, *m_row, *m_crossing, near,
                                                                kRunAbst, found));
    EXPECT_EQ(found.segment, -1);
}

// The search keeps what it learnt of a rail between calls: a rail changed
// in place since must be cut as it is now. Moved up, the rail meets the
// row's span on another side, which the rail as it was lay well clear of.
TEST_F(MittlereZeile, ARailChangedInPlaceIsCutAsItIsNow) {
    const CHashElement* other = m_row->GetPartner(m_crossing);
    ASSERT_NE(other, nullptr);
    CCurveElement& curve = *m_fill->parameter.m_Kurven.FindByNr(m_crossing->m_nKurve, false);
    CSpline& rail = *curve.m_pSecondRail;
    // The rails' boxes are kept only within a scope, as in a fill.
    const COutlineParameter::ReiseSchienenScope scope;
    CSplinePos before;
    ASSERT_TRUE(COutlineParameter::SucheReiseKonturPosZwischen(curve, *m_row, *m_crossing, *other,
                                                               kRunAbst, before));

    CSpline original;
    original.CopySegments(rail, 0, -1);
    rail.Move(CFloatVect(0.0, 100.0));
    CSplinePos moved;
    const bool foundMoved = COutlineParameter::SucheReiseKonturPosZwischen(
        curve, *m_row, *m_crossing, *other, kRunAbst, moved);
    // The same curve at an address the search has not seen.
    CSpline fresh;
    fresh.CopySegments(rail, 0, -1);
    curve.m_pSecondRail = &fresh;
    CSplinePos expected;
    const bool foundFresh = COutlineParameter::SucheReiseKonturPosZwischen(
        curve, *m_row, *m_crossing, *other, kRunAbst, expected);
    curve.m_pSecondRail = &rail;
    rail = std::move(original);

    ASSERT_TRUE(foundFresh);
    EXPECT_FALSE(expected.IsEqual(before)) << "the moved rail must meet the span elsewhere";
    EXPECT_TRUE(foundMoved);
    EXPECT_TRUE(moved.IsEqual(expected));
}

namespace {

// An area over five middle rows of the rectangle with a hole, between the
// outer contour (corner 0 side) and the hole (corner 1 side): the first two
// crossings of each row, numbered so that the ordinals fall along the
// corner-0 side and rise along the corner-1 side.
class BereichNebenLoch : public ::testing::Test {
protected:
    static constexpr int kZeilen = 5;
    static constexpr int kErsteOrdinal0 = 100;
    static constexpr int kErsteOrdinal1 = 200;

    void SetUp() override {
        RechteckMitLoch(m_record);
        m_fill = std::make_unique<ZeilenFill>(m_record);
        ASSERT_TRUE(m_fill->ok);
        BereiteSchienenVor(*m_fill);
        m_first = m_fill->rows.m_nLetzteZeile / 2 - kZeilen / 2;
        for (int k = 0; k < kZeilen; ++k) {
            const CHashZeile* row = m_fill->rows.FindZeile(m_first + k);
            ASSERT_NE(row, nullptr);
            ASSERT_GE(row->m_Elemente.GetCount(), 4);
            POSITION pos = row->m_Elemente.GetHeadPosition();
            CHashElement* left = row->m_Elemente.GetNext(pos);
            CHashElement* right = row->m_Elemente.GetNext(pos);
            left->m_nWert = kErsteOrdinal0 - k;
            right->m_nWert = kErsteOrdinal1 + k;
            if (k == 0) {
                m_area.m_nContour[0] = uint32_t(uint16_t(left->m_nKurve));
                m_area.m_nContour[1] = uint32_t(uint16_t(right->m_nKurve));
            }
        }
        ASSERT_NE(m_area.m_nContour[0], m_area.m_nContour[1]);
        m_area.m_nFirstRow = m_first;
        m_area.m_nLastRow = m_first + kZeilen - 1;
        m_area.m_nOrdinal[0] = kErsteOrdinal0;
        m_area.m_nOrdinal[1] = kErsteOrdinal1;
        m_areas.m_pRows = &m_fill->rows;
    }

    // The area's crossing on row on the chosen side, and the other one.
    void Kreuzungen(int row, bool lowSide, CHashElement*& crossing, CHashElement*& other) {
        ASSERT_TRUE(m_areas.GetRowCrossings(m_area, row, crossing, other));
        if (!lowSide) {
            std::swap(crossing, other);
        }
    }

    bool Suche(int row, bool lowSide, double runDistance, CSplinePos& out) {
        return COutlineParameter::SucheReiseKonturPos(
            m_area, lowSide, row, m_fill->parameter.m_Kurven, m_areas, runDistance, out);
    }

    Outlinestruct m_record;
    std::unique_ptr<ZeilenFill> m_fill;
    CAreaElement m_area;
    CAreaList m_areas;
    int m_first = 0;
};

}  // namespace

// On every row of the area and on both sides: a place on the chosen side's
// travel rail, on the row, inside the area's span at the chosen end.
TEST_F(BereichNebenLoch, TravelPositionAtTheChosenSidesEndOfTheSpan) {
    const CFloatVect d = m_fill->parameter.GetZeilenRichtung();
    for (int k = 0; k < kZeilen; ++k) {
        for (const bool lowSide : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "row " << m_first + k << (lowSide ? " low" : " high"));
            CHashElement* crossing = nullptr;
            CHashElement* other = nullptr;
            Kreuzungen(m_first + k, lowSide, crossing, other);
            CSplinePos found;
            ASSERT_TRUE(Suche(m_first + k, lowSide, kRunAbst, found));
            const CCurveElement& curve =
                *m_fill->parameter.m_Kurven.FindByNr(crossing->m_nKurve, false);
            const CFloatVect q = curve.m_pSecondRail->GetPointAtPos(found);
            const CHashZeile& row = *m_fill->rows.FindZeile(m_first + k);
            EXPECT_LT(row.Projiziere(q, d, nullptr, nullptr, nullptr), kAufGeraderZeile);
            const double inside = curve.m_pFirstRail->GetNearestPos(q, nullptr, nullptr);
            EXPECT_GT(inside, kRunAbst - kRailTolerance);
            const double span = (other->m_Punkt - crossing->m_Punkt).GetLength();
            EXPECT_LT((q - crossing->m_Punkt).GetLength(), (q - other->m_Punkt).GetLength());
            EXPECT_LT((q - other->m_Punkt).GetLength(), span);
        }
    }
}

// With a run distance of 0 the side flag alone decides: the chosen side's
// crossing's own contour position.
TEST_F(BereichNebenLoch, RunDistanceZeroGivesTheChosenSidesCrossing) {
    for (const bool lowSide : {true, false}) {
        CHashElement* crossing = nullptr;
        CHashElement* other = nullptr;
        Kreuzungen(m_first + 1, lowSide, crossing, other);
        CSplinePos found;
        ASSERT_TRUE(Suche(m_first + 1, lowSide, 0.0, found));
        EXPECT_TRUE(found.IsEqual(crossing->GetContourPos())) << lowSide;
    }
}

TEST_F(BereichNebenLoch, NoPositionWithoutTheRowItsCrossingsOrTheContour) {
    struct Case {
        const char* name;
        int row;
        uint32_t lowContour;
    };
    const Case cases[] = {
        {"a row number past the rows", m_fill->rows.m_nLetzteZeile + 5, m_area.m_nContour[0]},
        {"a row the area's ordinals do not reach", m_first + kZeilen, m_area.m_nContour[0]},
        {"no curve has the side's contour number", m_first, 77},
    };
    for (const Case& c : cases) {
        m_area.m_nContour[0] = c.lowContour;
        CSplinePos found(5.0, 3, 3);
        EXPECT_FALSE(Suche(c.row, true, kRunAbst, found)) << c.name;
        EXPECT_EQ(found.segment, -1) << c.name;
    }
}
