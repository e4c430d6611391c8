// The travel at the end of a block along the remembered row link.

#include <gtest/gtest.h>

#include <initializer_list>

#include "../outline/SectionFixture.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

using namespace outline_fixtures;

// The rectangle's areas; its end position lies at the end point (600, 400).
struct EndFill : AbschnittFill {
    explicit EndFill(Outlinestruct& record) : AbschnittFill(record) {}
    // The curve that carries the end position.
    const CCurveElement* EndKurve() {
        return parameter.m_Kurven.FindByNr(rows.m_pEintrittsElement->m_nKurve, false);
    }
    // Remembers line as the link of row number row and stands at c.
    void Merke(std::initializer_list<CFloatVect> line, int row, const CFloatVect& c) {
        parameter.m_BesteZeile.Reset();
        for (const CFloatVect& p : line) {
            parameter.m_BesteZeile.m_Punkte.Add(CSFloatVect(p, 0));
        }
        parameter.m_BesteZeile.m_ZeilenNr = row;
        parameter.m_BesteZeile.m_Abstand = 1.0;
        parameter.StartFill(float(c.x), float(c.y));
    }
    int Fahre(int reference) {
        const int before = parameter.m_Stiche.GetSize();
        parameter.FahreZumEndpunkt(EndKurve()->m_nNr, reference, areas(), nullptr);
        return parameter.m_Stiche.GetSize() - before;
    }
};

constexpr int kZeile = 150;

TEST(FahreZumEndpunkt, FollowsTheLinkFromTheCurrentPointToTheEndPointsFoot) {
    Outlinestruct record;
    RechteckFlaeche(record);
    EndFill fill(record);
    ASSERT_TRUE(fill.prepared);
    const CCurveElement* curve = fill.EndKurve();
    ASSERT_GE(curve->m_SecondPos.segment, 0);
    const CFloatVect e = curve->m_pFirstRail->GetPointAtPos(curve->m_SecondPos);
    ASSERT_NEAR(e.x, 600.0, 1.0);
    ASSERT_NEAR(e.y, 400.0, 1.0);

    fill.Merke({CFloatVect(50, 390), CFloatVect(300, 390), CFloatVect(550, 390),
                CFloatVect(650, 390)},
               kZeile, CFloatVect(100, 380));
    ASSERT_EQ(fill.Fahre(kZeile), 3);
    // The same row: the start on the link is left out, the end is the end
    // point's foot.
    const CSFloatVectArray& s = fill.parameter.m_Stiche;
    EXPECT_FLOAT_EQ(s.GetAt(1).x, 300.0f);
    EXPECT_FLOAT_EQ(s.GetAt(2).x, 550.0f);
    EXPECT_NEAR(s.GetAt(3).x, e.x, 0.01);
    EXPECT_FLOAT_EQ(s.GetAt(3).y, 390.0f);
}

TEST(FahreZumEndpunkt, NoTravelWithoutLinkEndPositionOrWithTheEndBeyondTheLink) {
    Outlinestruct record;
    RechteckFlaeche(record);
    EndFill fill(record);
    ASSERT_TRUE(fill.prepared);

    // No remembered link.
    fill.parameter.m_BesteZeile.Reset();
    fill.parameter.StartFill(100.0f, 380.0f);
    EXPECT_EQ(fill.Fahre(kZeile), 0);

    // The end point lies beyond the last point of the link.
    fill.Merke({CFloatVect(50, 390), CFloatVect(300, 390), CFloatVect(500, 390)}, kZeile,
               CFloatVect(100, 380));
    EXPECT_EQ(fill.Fahre(kZeile), 0);

    // The contour has no end position.
    fill.Merke({CFloatVect(50, 390), CFloatVect(650, 390)}, kZeile, CFloatVect(100, 380));
    CCurveElement* curve = fill.parameter.m_Kurven.FindByNr(fill.EndKurve()->m_nNr, false);
    curve->m_SecondPos.segment = -1;
    EXPECT_EQ(fill.Fahre(kZeile), 0);
}

TEST(FahreZumEndpunkt, FromAnotherRowTheStartMovesOnAlongTheLink) {
    Outlinestruct record;
    RechteckFlaeche(record);
    EndFill fill(record);
    ASSERT_TRUE(fill.prepared);
    // The current point lies 10 off the link: coming from another row, the
    // travel begins 10 farther along it, which keeps it from doubling back.
    fill.Merke({CFloatVect(50, 390), CFloatVect(300, 390), CFloatVect(650, 390)}, kZeile,
               CFloatVect(100, 380));
    ASSERT_EQ(fill.Fahre(kZeile + 1), 3);
    const CSFloatVectArray& s = fill.parameter.m_Stiche;
    EXPECT_FLOAT_EQ(s.GetAt(1).x, 110.0f);
    EXPECT_FLOAT_EQ(s.GetAt(1).y, 390.0f);
    EXPECT_FLOAT_EQ(s.GetAt(2).x, 300.0f);
}

}  // namespace
