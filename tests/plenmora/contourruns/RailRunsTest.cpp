// Runs along the travel rails (second rails) of a real fill's contours: the
// way the travels between area visits use them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../outline/InsetFixture.h"
#include "KonturFixture.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/parameters/PlenmoraState.h"

using namespace kontur_fixture;

// On the plate with three holes every kind of contour run along a rail,
// from the last stitch on, puts its stitches on that rail and within the
// walker's bound of each other.
TEST(RailRuns, ContourRunsLieOnTheSecondRail) {
    ResetPlenmoraState();
    inset_fixture::VorbereitetePlatte platte(outline_fixtures::Platte150x100);
    ASSERT_TRUE(platte.m_bVorbereitet);
    COutlineParameter& p = platte.m_Parameter;
    p.BerechneInnenkonturen(p.m_Kurven, COutlineParameter::InnenkonturModus::Schiene);
    ASSERT_EQ(p.m_Kurven.GetCount(), 4);

    POSITION pos = p.m_Kurven.GetHeadPosition();
    while (pos != nullptr) {
        CCurveElement* element = p.m_Kurven.GetNext(pos);
        CSpline* rail = element->m_pSecondRail;
        ASSERT_NE(rail, nullptr);
        ASSERT_GT(rail->GetSegmentCount(), 0);
        // A closed rail: the shorter way may pass its joint.
        EXPECT_TRUE(rail->IsClosed(1.0));
        const double length = rail->GetLength();
        SCOPED_TRACE("contour " + std::to_string(element->m_nNr));

        const CSplinePos a = rail->GetPos(0.1 * length);
        const CSplinePos b = rail->GetPos(0.7 * length);
        const CSplinePos c = rail->GetPos(0.95 * length);
        const CFloatVect start = rail->GetPointAtPos(a);
        p.StartFill(start.x, start.y);
        p.AddKuerzerenKonturLaufPos(rail, a, b);
        const CFloatVect last = Punkt(p.GetLastStich());
        p.AddKonturLaufMitAbstandGeprueft(rail, b, c, -1, true, last, false, CFloatVect(), true,
                                          false);
        p.AddKuerzerenAbgesetztenKonturLaufPos(rail, c, a, Punkt(p.GetLastStich()), true);
        p.AddFreienKonturLauf(rail, 0.1 * length, 0.6 * length, 1, Punkt(p.GetLastStich()),
                              rail->GetPoint(0.6 * length, -1));

        const std::vector<CFloatVect> stitches = Ab(p.m_Stiche, 0);
        EXPECT_GT(stitches.size(), 10u);
        ErwarteLaufAufKurve(stitches, *rail, p.m_RunMax);
        p.ClearStiche();
    }
}
