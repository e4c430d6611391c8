// The ladder order of direction curves, the clean-up that enforces it, and
// the placement of a curve across a tip or along a straight edge.

#include "LagenTestHilfen.h"
#include "geometry/FloatLine.h"

using namespace lagen_test;

namespace {

// On the square 0..100: a runs from (50, 0) up to (50, 100).
struct OrdnungsFall {
    const char* name;
    int bStartSeg;
    double bStartT;
    int bEndSeg;
    double bEndT;
    bool gueltig;
};

class LageOrder : public ::testing::TestWithParam<OrdnungsFall> {};

TEST_P(LageOrder, FollowsTheLadderRule) {
    const OrdnungsFall& f = GetParam();
    std::unique_ptr<CSFloatVectArray> quadrat(outline_test::Quadrat(0, 0, 100));
    const CSpline spline(*quadrat, true);
    std::unique_ptr<CLageOutl> a(Lage(0, 0.5, 2, 0.5));
    std::unique_ptr<CLageOutl> b(Lage(f.bStartSeg, f.bStartT, f.bEndSeg, f.bEndT));
    EXPECT_EQ(COutlineObject::IsLageOrderValid(a.get(), b.get(), spline), f.gueltig);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LageOrder,
    ::testing::Values(OrdnungsFall{"NextRungOnTheLeft", 0, 0.2, 2, 0.8, true},
                      OrdnungsFall{"Identical", 0, 0.5, 2, 0.5, false},
                      OrdnungsFall{"Crossing", 0, 0.2, 2, 0.2, false},
                      OrdnungsFall{"Reversed", 2, 0.8, 0, 0.2, false},
                      OrdnungsFall{"OnTheOtherSide", 0, 0.8, 2, 0.2, false}),
    [](const auto& info) { return info.param.name; });

TEST(LageOrder, MissingCurveIsNoOrder) {
    std::unique_ptr<CSFloatVectArray> quadrat(outline_test::Quadrat(0, 0, 100));
    const CSpline spline(*quadrat, true);
    std::unique_ptr<CLageOutl> a(Lage(0, 0.5, 2, 0.5));
    EXPECT_FALSE(COutlineObject::IsLageOrderValid(a.get(), nullptr, spline));
}

struct CleanupFall {
    const char* name;
    bool dropLater;
    std::vector<double> bleibt;
};

class Cleanup : public ::testing::TestWithParam<CleanupFall> {};

// A list whose second curve crosses the first; a third curve beyond the
// seam cannot be placed on the square at all.
TEST_P(Cleanup, DropsTheLaterOrTheEarlierCurve) {
    std::unique_ptr<CSFloatVectArray> quadrat(outline_test::Quadrat(0, 0, 100));
    const CSpline spline(*quadrat, true);
    ListeMitBesitz l;
    l.liste.AddTail(Lage(0, 0.5, 2, 0.5));
    l.liste.AddTail(Lage(0, 0.2, 2, 0.2));
    l.liste.AddTail(Lage(0, 0.5, 9, 0.5));
    COutlineObject::CleanupLagenListe(&l.liste, spline, GetParam().dropLater, nullptr, nullptr);
    EXPECT_EQ(Enden(l.liste), GetParam().bleibt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Cleanup,
                         ::testing::Values(CleanupFall{"DropLater", true, {0, 0.5, 2, 0.5}},
                                           CleanupFall{"DropEarlier", false, {0, 0.2, 2, 0.2}}),
                         [](const auto& info) { return info.param.name; });

TEST(Cleanup, FromAndToBoundTheWalk) {
    std::unique_ptr<CSFloatVectArray> quadrat(outline_test::Quadrat(0, 0, 100));
    const CSpline spline(*quadrat, true);
    ListeMitBesitz l;
    CLageOutl* a = Lage(0, 0.5, 2, 0.5);
    CLageOutl* b = Lage(0, 0.5, 2, 0.5);  // same chord as a
    CLageOutl* c = Lage(0, 0.5, 2, 0.5);
    CLageOutl* d = Lage(0, 0.5, 2, 0.5);
    for (CLageOutl* x : {a, b, c, d}) {
        l.liste.AddTail(x);
    }
    // From b: a is not compared; b is kept, c dropped, and the walk ends at c.
    COutlineObject::CleanupLagenListe(&l.liste, spline, true, b, c);
    ASSERT_EQ(l.liste.GetCount(), 3);
    EXPECT_EQ(l.liste.GetAt(0), a);
    EXPECT_EQ(l.liste.GetAt(1), b);
    EXPECT_EQ(l.liste.GetAt(2), d);
}

// A slender tip at the origin pointing left, its edges at about 11 degrees.
CSFloatVectArray* Spitze() { return Kontur({{0, 0}, {100, -20}, {100, 20}, {0, 0}}); }

TEST(PlaceLageAtTip, ChordAcrossTheTipBetweenThreeAndTheCeiling) {
    std::unique_ptr<CSFloatVectArray> kontur(Spitze());
    const CSpline spline(*kontur, true);
    CSplinePos first;
    CSplinePos second;
    const CFloatLine linie(CFloatVect(-5, -10), CFloatVect(-5, 10));
    ASSERT_TRUE(COutlineObject::PlaceLageAtTip(spline, 0, linie, {0.0, -1, 0}, {0.0, -1, 0}, first,
                                               second));
    const CFloatVect a = spline.GetPointAtPos(first);
    const CFloatVect b = spline.GetPointAtPos(second);
    const double sehne = (a - b).GetLength();
    EXPECT_GE(sehne, 3.0);
    EXPECT_LE(sehne, 3.3 + 1e-6);
    // The tip lies on the shorter arc from second to first.
    EXPECT_LT(spline.GetDistanceBetweenPos(second, first, 1),
              spline.GetDistanceBetweenPos(first, second, 1));
    // Deterministic.
    CSplinePos first2;
    CSplinePos second2;
    ASSERT_TRUE(COutlineObject::PlaceLageAtTip(spline, 0, linie, {0.0, -1, 0}, {0.0, -1, 0},
                                               first2, second2));
    EXPECT_TRUE(first2.IsEqual(first) && second2.IsEqual(second));
}

struct KantenFall {
    const char* name;
    std::vector<P> punkte;
    int knoten;
    CFloatVect richtung;
    bool gefunden;
    int first;
    int second;
};

class AlongEdge : public ::testing::TestWithParam<KantenFall> {};

TEST_P(AlongEdge, TakesTheNearlyParallelStraightEdge) {
    const KantenFall& f = GetParam();
    auto kontur = std::make_unique<CSFloatVectArray>();
    for (const P& p : f.punkte) {
        kontur->Add(CSFloatVect(p.x, p.y, p.kind));
    }
    const CSpline spline(*kontur, true);
    int first = 0;
    int second = 0;
    EXPECT_EQ(COutlineObject::FindLageAlongEdge(f.knoten, f.richtung, spline, first, second),
              f.gefunden);
    EXPECT_EQ(first, f.first);
    EXPECT_EQ(second, f.second);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AlongEdge,
    ::testing::Values(
        // The edge into node 0 runs down from (0, 60): 0.15 degrees off.
        KantenFall{"IncomingEdge", {{0, 0}, {100, 0}, {0, 60}, {0, 0}}, 0, {-0.1f, -39}, true, 0, 2},
        KantenFall{"OutgoingEdge", {{0, 0}, {100, 0}, {0, 60}, {0, 0}}, 0, {100, 2}, true, 1, 0},
        KantenFall{"FourDegreesOff", {{0, 0}, {100, 0}, {0, 60}, {0, 0}}, 0, {100, 7}, false, -1,
                   -1},
        // A node in the middle of a straight edge is no corner.
        KantenFall{"NoCorner", {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, 1, {1, 0},
                   false, -1, -1},
        KantenFall{"EdgeShorterThanThree", {{0, 0}, {2, 0}, {0, 60}, {0, 0}}, 0, {1, 0}, false, -1,
                   -1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
