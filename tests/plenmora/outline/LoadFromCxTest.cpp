// The outline parameter embedded in a complex fill loads the record's
// contours as checked curves with inset curves.

#include <gtest/gtest.h>

#include "OutlineFixtures.h"
#include "geometry/Spline.h"
#include "plenmora/records/FillStructs.h"

using namespace outline_fixtures;

namespace {

// A record with the 1000 x 500 rectangle and the hole given.
void Rechteck1000x500(CxOutlineStruct& record, CSFloatVectArray* hole) {
    record.m_Dichte = kDichte;
    CSFloatVectArray* outer = Rechteck(0, 0, 1000, 500);
    record.m_AussenKontur.Append(*outer);
    delete outer;
    record.m_Loecher.AddTail(hole);
}

}  // namespace

TEST(LoadFromCx, ContoursBecomeNestedCurvesWithInsetRails) {
    CxOutlineStruct record;
    Rechteck1000x500(record, Kreis(300, 250, 100));
    record.m_Loecher.AddTail(Rechteck(2000, 0, 2100, 100));  // outside: bounds nothing
    COutlineParameter p;
    p.LoadFromCx(record);
    EXPECT_EQ(p.GetFehler(), 0);
    ASSERT_EQ(p.m_Kurven.GetCount(), 2);
    const CCurveElement* head = p.m_Kurven.GetHead();
    const CCurveElement* hole = p.m_Kurven.GetTail();
    EXPECT_EQ(head->GetKind(), 0);
    EXPECT_EQ(hole->GetKind(), CCurveElement::KindHole);
    for (const CCurveElement* curve : {head, hole}) {
        ASSERT_NE(curve->m_pSecondRail, nullptr);
        EXPECT_GT(curve->m_pSecondRail->GetSegmentCount(), 1);
    }
    // The inset of the hole lies around it, that of the outer contour inside.
    EXPECT_GT(hole->m_pSecondRail->GetLength(), hole->m_pFirstRail->GetLength());
    EXPECT_LT(head->m_pSecondRail->GetLength(), head->m_pFirstRail->GetLength());
}

TEST(LoadFromCx, CrossingContoursStopWithTheirStatus) {
    CxOutlineStruct record;
    Rechteck1000x500(record, Kreis(1000, 250, 100));
    COutlineParameter p;
    p.LoadFromCx(record);
    EXPECT_EQ(p.GetFehler(), -6);
}
