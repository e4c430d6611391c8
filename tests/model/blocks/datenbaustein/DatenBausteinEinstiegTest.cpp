// Entry and exit points between consecutive data blocks, and the nearness
// searches between contours beneath them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "../../ModelUmgebung.h"
#include "DatenBausteinHilfen.h"
#include "geometry/Spline.h"
#include "model/blocks/datenbaustein/KonturNaehe.h"
#include "model/outline/OutlineObject.h"

namespace {

using namespace datenbaustein_test;

struct P {
    float x;
    float y;
};

CSFloatVectArray Polygon(std::initializer_list<P> punkte) {
    CSFloatVectArray out;
    for (const P& p : punkte) {
        out.Add(CSFloatVect(p.x, p.y, PointKind::Straight | PointKind::Corner));
    }
    return out;
}

COutlineObject* Flaeche(const CSFloatVectArray& aussen, CFloatVect start) {
    auto* fill = new COutlineObject();
    fill->GetKontur(0, 0, 0, 0, 0)->Copy(aussen);
    fill->SetStartpunkt(start);
    fill->SetCalculated(TRUE);
    return fill;
}

// The previous fill reaches towards the next one with two teeth: the upper
// one 3.0 away from it, the lower one 3.0 + gap away.
CSFloatVectArray Zaehne(float gap) {
    const float unten = 50.0f - gap;
    return Polygon({{0, 0},
                    {40, 0},
                    {40, 15},
                    {unten, 20},
                    {40, 25},
                    {40, 95},
                    {50, 100},
                    {40, 105},
                    {40, 120},
                    {0, 120},
                    {0, 0}});
}

CSFloatVectArray Rechteck(float x0, float y0, float x1, float y1) {
    return Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}});
}

class DatenBausteinEinstieg : public ModelUmgebung {
protected:
    void Bloecke(const CSFloatVectArray& vorne, const CSFloatVectArray& hinten) {
        p = Flaeche(vorne, CFloatVect(0, 0));
        f = Flaeche(hinten, CFloatVect(0, 0));
        vorher.GetDataList()->AddTail(p);
        vorher.SetConnectionsEnabled(true);
        vorher.SetBlockCalculated(TRUE);
        block.GetDataList()->AddTail(f);
        block.SetConnectionsEnabled(true);
        block.SetBlockCalculated(TRUE);
    }
    CDatenBaustein vorher;
    CDatenBaustein block;
    COutlineObject* p = nullptr;
    COutlineObject* f = nullptr;
};

TEST_F(DatenBausteinEinstieg, TheLowerOfTwoNearlyEqualPlacesWinsAClearlyCloserOneAlways) {
    struct Fall {
        const char* name;
        float gap;
        float y;
    };
    const Fall faelle[] = {{"3.3 below 3.0", 0.3f, 20}, {"3.6 below 3.0", 0.6f, 100}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CDatenBaustein a, b;
        auto* vorne = Flaeche(Zaehne(fall.gap), CFloatVect(0, 0));
        auto* hinten = Flaeche(Rechteck(53, 0, 100, 120), CFloatVect(0, 0));
        a.GetDataList()->AddTail(vorne);
        b.GetDataList()->AddTail(hinten);
        a.SetConnectionsEnabled(true);
        b.SetConnectionsEnabled(true);
        ASSERT_TRUE(b.JoinWithPrevious(&a, CFloatVect(0, 0), false));
        EXPECT_TRUE(b.IsJoined());
        // The exit lies on the tooth, the entry beside the fill's left edge
        // at the same height.
        EXPECT_NEAR(vorne->GetEndOffset().y, fall.y, 0.5);
        EXPECT_NEAR(vorne->GetEndOffset().x, fall.y == 20 ? 50 - fall.gap : 50, 0.5);
        EXPECT_NEAR(hinten->GetStartpunkt().y, fall.y, 0.5);
        EXPECT_GE(hinten->GetStartpunkt().x, 53.0f);
        // The fill's outline stays where it was.
        EXPECT_EQ(CFloatVect(hinten->GetKontur(0, 0, 0, 0, 0)->GetAt(0)) + hinten->GetStartpunkt(),
                  CFloatVect(53, 0));
    }
}

TEST_F(DatenBausteinEinstieg, JoinMarksBothObjectsForCalculationAndRepeatsWithoutMoving) {
    Bloecke(Zaehne(0.3f), Rechteck(53, 0, 100, 120));
    ASSERT_TRUE(block.JoinWithPrevious(&vorher, CFloatVect(0, 0), false));
    EXPECT_FALSE(p->IsCalculated());
    EXPECT_FALSE(f->IsCalculated());
    EXPECT_FALSE(vorher.IsBlockCalculated());
    EXPECT_FALSE(block.IsBlockCalculated());

    // Joined again, the points are already in place: nothing moves, but the
    // entry object is still recalculated.
    const CFloatVect start = f->GetStartpunkt();
    const CFloatVect ende = p->GetEndOffset();
    p->SetCalculated(TRUE);
    f->SetCalculated(TRUE);
    vorher.SetBlockCalculated(TRUE);
    block.SetBlockCalculated(TRUE);
    ASSERT_TRUE(block.JoinWithPrevious(&vorher, CFloatVect(0, 0), false));
    EXPECT_EQ(f->GetStartpunkt(), start);
    EXPECT_EQ(p->GetEndOffset(), ende);
    EXPECT_FALSE(f->IsCalculated());
    EXPECT_FALSE(block.IsBlockCalculated());
    EXPECT_TRUE(p->IsCalculated());
    EXPECT_TRUE(vorher.IsBlockCalculated());
}

TEST_F(DatenBausteinEinstieg, RefusedWithoutTheConnectionSwitchOrWithOtherObjects) {
    Bloecke(Zaehne(0.3f), Rechteck(53, 0, 100, 120));
    block.SetConnectionsEnabled(false);
    EXPECT_FALSE(block.JoinWithPrevious(&vorher, CFloatVect(0, 0), false));
    EXPECT_EQ(f->GetStartpunkt(), CFloatVect(0, 0));
    EXPECT_EQ(p->GetEndOffset(), CFloatVect(0, 0));
    EXPECT_TRUE(f->IsCalculated());

    block.SetConnectionsEnabled(true);
    CDatenBaustein roh;
    roh.SetConnectionsEnabled(true);
    roh.GetDataList()->AddTail(Rohstiche({0, 0}, {{0, 0}, {10, 0}}));
    EXPECT_FALSE(block.JoinWithPrevious(&roh, CFloatVect(0, 0), false));
    EXPECT_FALSE(block.IsJoined());
    EXPECT_FALSE(block.JoinWithPrevious(nullptr, CFloatVect(0, 0), false));
}

TEST_F(DatenBausteinEinstieg, AlongADirectionTheRaysDecide) {
    Bloecke(Rechteck(0, 0, 20, 20), Rechteck(30, 40, 50, 60));
    // Straight up from the first square the rays reach nothing of the
    // second: the join falls back to the closest points.
    ASSERT_TRUE(block.JoinWithPrevious(&vorher, CFloatVect(0, 1), false));
    EXPECT_NEAR(p->GetEndOffset().x, 20, 0.5);
    EXPECT_NEAR(p->GetEndOffset().y, 20, 0.5);
}

TEST_F(DatenBausteinEinstieg, EntryAndExitOnALine) {
    struct Fall {
        const char* name;
        CFloatVect a, b;
        CFloatVect einstieg, ausstieg;
    };
    const Fall faelle[] = {
        {"crossing", {-10, 50}, {110, 50}, {0, 50}, {100, 50}},
        {"missing", {30, 500}, {70, 500}, {30, 100}, {70, 100}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CDatenBaustein b;
        b.SetOrigin(CFloatVect(1000, 0));
        b.SetStartMode(9);  // no inset: the entry lies on the contour
        auto* fill = Flaeche(Rechteck(0, 0, 100, 100), CFloatVect(0, 0));
        b.GetDataList()->AddTail(Funktion(1, {0, 0}));
        b.GetDataList()->AddTail(fill);
        const CFloatVect origin(1000, 0);
        ASSERT_TRUE(b.SetEntryExitOnLine(origin + fall.a, origin + fall.b));
        EXPECT_NEAR(fill->GetStartpunkt().x, fall.einstieg.x, 0.01);
        EXPECT_NEAR(fill->GetStartpunkt().y, fall.einstieg.y, 0.01);
        const CFloatVect ausstieg = fill->GetStartpunkt() + fill->GetEndOffset();
        EXPECT_NEAR(ausstieg.x, fall.ausstieg.x, 0.01);
        EXPECT_NEAR(ausstieg.y, fall.ausstieg.y, 0.01);
        // The head function follows the entry.
        EXPECT_EQ(b.GetDataList()->GetHead()->GetStartpunkt(), fill->GetStartpunkt());
        EXPECT_FALSE(fill->IsCalculated());
    }
}

TEST(KonturNaehe, RayHitsTheNearestCrossingAheadOnly) {
    const CSFloatVectArray quadrat = Rechteck(20, 0, 30, 10);
    const CSpline spline(quadrat, true);
    CFloatVect hit;
    double pos = 0.0;
    EXPECT_NEAR(SplineRayHit(spline, CFloatVect(0, 5), CFloatVect(3, 0), hit, pos), 20.0, 1e-6);
    EXPECT_NEAR(hit.x, 20, 1e-4);
    EXPECT_NEAR(hit.y, 5, 1e-4);
    EXPECT_EQ(SplineRayHit(spline, CFloatVect(0, 5), CFloatVect(-1, 0), hit, pos), -1.0);
    EXPECT_EQ(SplineRayHit(spline, CFloatVect(0, 50), CFloatVect(1, 0), hit, pos), -1.0);
}

TEST(KonturNaehe, ClosestPointsAndClosestAlongADirection) {
    const CSFloatVectArray a = Rechteck(0, 0, 10, 10);
    const CSFloatVectArray b = Rechteck(0, 0, 10, 10);
    double posA = 0, posB = 0, y = 0;
    // b moved to 25..35: 15 apart.
    EXPECT_NEAR(ContourClosestPoints({&a, true}, {&b, true}, CFloatVect(0, 0), CFloatVect(25, 0),
                                     posA, posB, y),
                15.0, 0.01);
    // The lowest of the equally near places.
    EXPECT_NEAR(y, 0.0, 0.01);
    EXPECT_NEAR(ContourClosestPointsAlong({&a, true}, {&b, true}, CFloatVect(0, 0),
                                          CFloatVect(25, 0), CFloatVect(1, 0), posA, posB, y),
                15.0, 0.01);
    EXPECT_EQ(ContourClosestPointsAlong({&a, true}, {&b, true}, CFloatVect(0, 0), CFloatVect(25, 0),
                                        CFloatVect(0, 1), posA, posB, y),
              -1.0);
}

TEST(KonturNaehe, HitsAreOrderedByTheirLineParameter) {
    std::vector<KonturTreffer> hits = {{1, 5, 0, {}}, {2, -3, 1, {}}, {3, 5, 2, {}}, {4, 0, 0, {}}};
    ContourSortHits(hits);
    std::vector<short> reihenfolge;
    for (const KonturTreffer& h : hits) {
        reihenfolge.push_back(h.kontur);
    }
    EXPECT_EQ(reihenfolge, (std::vector<short>{1, 0, 0, 2}));
    EXPECT_EQ(hits[1].splinePos, 4.0);
}

}  // namespace
