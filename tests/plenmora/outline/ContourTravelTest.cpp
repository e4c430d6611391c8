// Travels between contour curves: along the second rails and straight
// between them, never across a hole of the group.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "InsetFixture.h"
#include "SectionFixture.h"
#include "TravelChecks.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/outline/KreuzungArray.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/parameters/PlenmoraState.h"

using namespace outline_fixtures;
using namespace travel_checks;

namespace {

double AbstandZurSchiene(const CCurveElement& curve, const CFloatVect& point) {
    return curve.m_pSecondRail->GetNearestPos(point, nullptr, nullptr);
}

// A parameter whose curves are built straight from polygons, every second
// rail a copy of the first (a run distance of 0), so that the rails are
// exactly the shapes drawn.
struct HandKurven {
    HandKurven() { ResetPlenmoraState(); }

    CCurveElement& Add(std::initializer_list<CFloatVect> corners, uint8_t kind, int nr,
                       int group = 0) {
        CSFloatVectArray points;
        inset_fixture::Polygon(points, corners);
        CCurveElement& curve = inset_fixture::AddKontur(p.m_Kurven, points, kind, nr, group);
        curve.m_SecondRail.CopySegments(curve.m_FirstRail, -1, -1);
        return curve;
    }
    CCurveElement& Rechteck(double x0, double y0, double x1, double y1, uint8_t kind, int nr,
                            int group = 0) {
        return Add({CFloatVect(x0, y0), CFloatVect(x1, y0), CFloatVect(x1, y1), CFloatVect(x0, y1)},
                   kind, nr, group);
    }
    // The position on curve's second rail nearest point.
    static CSplinePos Pos(const CCurveElement& curve, const CFloatVect& point) {
        CSplinePos pos;
        curve.m_pSecondRail->GetNearestPos(point, &pos.t, &pos.segment);
        return pos;
    }

    COutlineParameter p;
};

}  // namespace

TEST(KreuzungArray, SortsAlongTheLineFirstOfEqualFirst) {
    CKreuzungArray crossings;
    const double distances[] = {30.0, 10.0, 20.0, 10.0};
    for (int i = 0; i < 4; ++i) {
        crossings.Add(CKreuzung{CXSplineLine(0.0, 0, distances[i], CFloatVect()), int16_t(i)});
    }
    crossings.SortiereNachAbstand();
    std::vector<int> order;
    for (INT_PTR i = 0; i < crossings.GetSize(); ++i) {
        order.push_back(crossings.GetAt(i).m_nKurve);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0}));
}

// The travel from the left edge to a point straight to the right: what lies
// in the way decides whether it follows a contour or goes straight.
TEST(FahreGeradeOhneKreuzung, FollowsAContourCrossedTwiceElseGoesStraight) {
    struct Case {
        const char* name;
        double endX;       // where the travel ends on the target rail, at y = 200
        bool folgt;        // goes round the obstacle
        bool zweitesLoch;  // a second obstacle overlapping the first
        uint8_t kind;      // of the obstacle
    };
    const Case cases[] = {
        {"crossed twice: round it", 500.0, true, false, 1},
        {"crossed once, the end inside it: straight", 300.0, false, false, 1},
        {"two different contours next to each other: straight", 500.0, false, true, 1},
        {"an island in the way is no obstacle", 500.0, false, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandKurven world;
        const CCurveElement& outer = world.Rechteck(0, 0, 600, 400, 0, 0);
        world.Rechteck(250, 150, 350, 250, c.kind, 1);
        if (c.zweitesLoch) {
            world.Rechteck(300, 100, 450, 300, 1, 2);
        }
        // The target: a small contour around the end point.
        const CCurveElement& target = world.Rechteck(c.endX - 10, 190, c.endX + 10, 210, 1, 3);
        const CSplinePos from = HandKurven::Pos(outer, CFloatVect(0, 200));
        const CSplinePos to = HandKurven::Pos(target, CFloatVect(c.endX - 10, 200));
        world.p.StartFill(0.0f, 200.0f);
        ASSERT_TRUE(world.p.FahreGeradeOhneKreuzung(&outer, from, &target, to, false, false));

        const std::vector<CFloatVect> stitches = Stiche(world.p);
        ASSERT_GE(stitches.size(), 2u);
        const bool offTheLine =
            std::any_of(stitches.begin(), stitches.end(),
                        [](const CFloatVect& s) { return std::fabs(s.y - 200.0) > 1.0; });
        EXPECT_EQ(offTheLine, c.folgt);
        for (const CFloatVect& s : stitches) {
            EXPECT_LE(s.x, c.endX - 10 + kAufSchiene);
        }
    }
}

// Curves of different fill curves are never joined, and jump mode chooses
// without stitching.
TEST(FahreGeradeOhneKreuzung, DifferentGroupsFailAndJumpModeStitchesNothing) {
    HandKurven world;
    const CCurveElement& a = world.Rechteck(0, 0, 100, 100, 0, 0, 0);
    const CCurveElement& b = world.Rechteck(200, 0, 300, 100, 2, 1, 1);
    const CCurveElement& hole = world.Rechteck(20, 40, 40, 60, 1, 2, 0);
    world.p.StartFill(0.0f, 50.0f);
    const int before = world.p.GetStichAnzahl();
    EXPECT_FALSE(world.p.FahreGeradeOhneKreuzung(&a, HandKurven::Pos(a, CFloatVect(100, 50)), &b,
                                                 HandKurven::Pos(b, CFloatVect(200, 50)), true,
                                                 true));
    CSplinePos out;
    EXPECT_FALSE(world.p.FahreZwischenKurven(&a, HandKurven::Pos(a, CFloatVect(100, 50)), &b, out));
    EXPECT_EQ(out.segment, -1);
    EXPECT_EQ(world.p.GetStichAnzahl(), before);

    // In one group the travel from the outer contour's far side to its hole
    // arrives where the two come nearest, with nothing stitched in jump mode.
    world.p.m_UnterlegerArt = COutlineParameter::kSprungBit;
    ASSERT_TRUE(
        world.p.FahreZwischenKurven(&a, HandKurven::Pos(a, CFloatVect(100, 50)), &hole, out));
    EXPECT_LT(AbstandZurSchiene(hole, hole.m_pSecondRail->GetPointAtPos(out)), kAufSchiene);
    EXPECT_EQ(world.p.GetStichAnzahl(), before);
    world.p.m_UnterlegerArt = 0;
    CSplinePos stitched;
    ASSERT_TRUE(
        world.p.FahreZwischenKurven(&a, HandKurven::Pos(a, CFloatVect(100, 50)), &hole, stitched));
    EXPECT_FALSE(stitched.IsDifferent(out));
    EXPECT_GT(world.p.GetStichAnzahl(), before);
}

// The end checks: a rail lying between the travel's end and the other end is
// left along that rail first (or reached along it last).
TEST(FahreGeradeOhneKreuzung, AnEndBehindItsOwnRailRunsAlongIt) {
    HandKurven world;
    const CCurveElement& outer = world.Rechteck(0, 0, 600, 400, 0, 0);
    // A U-shaped hole whose inner bay faces the travel's start.
    const CCurveElement& u = world.Add(
        {CFloatVect(300, 100), CFloatVect(500, 100), CFloatVect(500, 300), CFloatVect(300, 300),
         CFloatVect(300, 250), CFloatVect(450, 250), CFloatVect(450, 150), CFloatVect(300, 150)},
        1, 1);
    // The end on the hole's right edge: the line from the start passes the
    // bay's mouth and meets the hole's rail at the bay's back wall first.
    const CSplinePos from = HandKurven::Pos(outer, CFloatVect(0, 200));
    const CSplinePos to = HandKurven::Pos(u, CFloatVect(500, 200));
    world.p.StartFill(0.0f, 200.0f);
    ASSERT_TRUE(world.p.FahreGeradeOhneKreuzung(&outer, from, &u, to, false, true));
    const std::vector<CFloatVect> stitches = Stiche(world.p);
    ASSERT_GE(stitches.size(), 3u);
    // Straight into the bay, then along the hole's rail round to its right
    // edge: no step passes through the hole.
    for (size_t i = 1; i < stitches.size(); ++i) {
        const CFloatVect mid = (stitches[i - 1] + stitches[i]) * 0.5;
        const bool inArm = mid.x > 301 && mid.x < 499 &&
                           ((mid.y > 101 && mid.y < 149) || (mid.y > 251 && mid.y < 299));
        const bool inBack = mid.x > 451 && mid.x < 499 && mid.y > 101 && mid.y < 299;
        EXPECT_FALSE(inArm || inBack) << "step " << i;
    }
    EXPECT_LT((stitches.back() - CFloatVect(500, 200)).GetLength(), world.p.m_RunMax + 1.0);
}

// On the plates, straight travels between points of the outer contour's
// rail never pass through a hole, every stitch lies on a rail or on the
// straight line, and the same travel gives the same stitches.
TEST(FahreGeradeOhneKreuzung, NeverCrossesAHoleOfThePlate) {
    struct Case {
        const char* name;
        void (*build)(Outlinestruct&);
    };
    const Case cases[] = {{"three holes", Platte150x100}, {"sixteen holes", Platte300x300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPlenmoraState();
        inset_fixture::VorbereitetePlatte platte(c.build);
        ASSERT_TRUE(platte.m_bVorbereitet);
        COutlineParameter& p = platte.m_Parameter;
        p.BerechneInnenkonturen(p.m_Kurven, COutlineParameter::InnenkonturModus::Schiene);
        const CCurveElement& outer = *p.m_Kurven.GetHead();
        const CSpline& rail = *outer.m_pSecondRail;
        const double length = rail.GetLength();
        std::vector<KonturPolygon> holes;
        for (POSITION pos = p.m_Kurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement& curve = *p.m_Kurven.GetNext(pos);
            if (curve.IsHole()) {
                holes.emplace_back(curve);
            }
        }

        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE("travel " + std::to_string(k));
            const CSplinePos from = rail.GetPos(length * (0.03 + 0.083 * k));
            const CSplinePos to = rail.GetPos(length * std::fmod(0.51 + 0.137 * k, 1.0));
            const CFloatVect a = rail.GetPointAtPos(from);
            const CFloatVect b = rail.GetPointAtPos(to);
            std::vector<CFloatVect> runs[2];
            for (std::vector<CFloatVect>& run : runs) {
                p.StartFill(a.x, a.y);
                ASSERT_TRUE(p.FahreGeradeOhneKreuzung(&outer, from, &outer, to, false, false));
                run = Stiche(p);
            }
            EXPECT_EQ(runs[0].size(), runs[1].size());
            EXPECT_TRUE(std::equal(runs[0].begin(), runs[0].end(), runs[1].begin(), runs[1].end()));

            const std::vector<CFloatVect>& stitches = runs[0];
            const CFloatLine straight(a, b);
            for (size_t i = 0; i < stitches.size(); ++i) {
                bool onRail = straight.GetDistanceToSegment(stitches[i]) < kAufSchiene;
                for (POSITION pos = p.m_Kurven.GetHeadPosition(); pos != nullptr && !onRail;) {
                    onRail = AbstandZurSchiene(*p.m_Kurven.GetNext(pos), stitches[i]) < kAufSchiene;
                }
                EXPECT_TRUE(onRail) << "stitch " << i;
                if (i == 0) {
                    continue;
                }
                for (size_t k = 0; k < holes.size(); ++k) {
                    EXPECT_FALSE(holes[k].WirdGekreuzt(stitches[i - 1], stitches[i]))
                        << "step " << i << " through hole " << k + 1;
                }
            }
            // The end point itself is left to the caller.
            EXPECT_LT((stitches.back() - b).GetLength(), 1.5 * (p.m_RunMax + 0.5));
        }
    }
}

// From a hole to its fill curve: along the hole's rail, straight out, and the
// arrival on the fill curve's first rail; a fill curve has no fill curve to
// travel to.
TEST(FahreZurHauptkurve, FromAHoleToTheOuterContour) {
    ResetPlenmoraState();
    Outlinestruct record;
    RechteckMitLoch(record);
    ReiseFill fill(record);
    ASSERT_TRUE(fill.prepared);
    COutlineParameter& p = fill.parameter;
    const CCurveElement& outer = *p.m_Kurven.FindByNr(0, false);
    const CCurveElement& hole = *p.m_Kurven.FindByNr(1, false);

    CSplinePos q;
    EXPECT_FALSE(p.FahreZurHauptkurve(fill.areas(), CSplinePos(1.0, 0, 0), q));
    EXPECT_EQ(q.segment, -1);

    CSplinePos start = hole.m_pFirstRail->GetPos(0.3 * hole.m_pFirstRail->GetLength());
    start.tag = 1;
    const CFloatVect a = hole.m_pSecondRail->GetPointAtPos(hole.MapToSecondRail(start));
    p.StartFill(a.x, a.y);
    ASSERT_TRUE(p.FahreZurHauptkurve(fill.areas(), start, q));
    EXPECT_EQ(q.tag, 0);
    ASSERT_GE(q.segment, 0);
    // q is where the rails come nearest: the outer rail's point there lies
    // the smallest rail gap (the hole at 100 from the bottom edge, less
    // twice the run distance) from the hole's rail.
    const CFloatVect arrival = outer.m_pSecondRail->GetPointAtPos(outer.MapToSecondRail(q));
    EXPECT_NEAR(AbstandZurSchiene(hole, arrival), 100.0 - 2.0 * p.m_RunAbst, 0.5);
    const std::vector<CFloatVect> stitches = Stiche(p);
    const KonturPolygon contour(hole);
    for (size_t i = 1; i < stitches.size(); ++i) {
        EXPECT_FALSE(contour.WirdGekreuzt(stitches[i - 1], stitches[i])) << "step " << i;
    }
}

// The start search's travel to the nearest linked corner: on the same curve
// it runs along that curve only, the shorter way, and jump mode finds the
// same corner without stitching.
TEST(FahreZurNaechstenEcke, OnTheSameCurveTheShorterWayAlongIt) {
    ResetPlenmoraState();
    Outlinestruct record;
    ZweiNebenkonturen(record);
    ReiseFill fill(record);
    ASSERT_TRUE(fill.prepared);
    COutlineParameter& p = fill.parameter;
    // The curve the first corner that leaves for another fill curve lies on.
    const CCurveElement* linked = fill.VerbundeneKurve();
    ASSERT_NE(linked, nullptr);
    const CCurveElement& outer = *linked;
    const CSpline& rail = *outer.m_pSecondRail;

    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("start " + std::to_string(k));
        CSplinePos start = outer.m_pFirstRail->GetPos(outer.m_pFirstRail->GetLength() * k / 4.0);
        start.tag = int16_t(outer.m_nNr);
        const CFloatVect a = rail.GetPointAtPos(outer.MapToSecondRail(start));

        p.m_UnterlegerArt = COutlineParameter::kSprungBit;
        p.StartFill(a.x, a.y);
        CAreaElement* jumpArea = nullptr;
        int16_t jumpCorner = -1;
        CSplinePos jumpPos;
        ASSERT_TRUE(
            p.FahreZurNaechstenEcke(fill.areas(), start, &outer, jumpArea, jumpCorner, jumpPos));
        EXPECT_EQ(p.GetStichAnzahl(), 1);

        p.m_UnterlegerArt = 0;
        p.StartFill(a.x, a.y);
        CAreaElement* area = nullptr;
        int16_t corner = -1;
        CSplinePos position;
        ASSERT_TRUE(p.FahreZurNaechstenEcke(fill.areas(), start, &outer, area, corner, position));
        EXPECT_EQ(area, jumpArea);
        EXPECT_EQ(corner, jumpCorner);
        EXPECT_FALSE(position.IsDifferent(jumpPos));
        EXPECT_EQ(position.tag, int16_t(outer.m_nNr));
        EXPECT_EQ(area->m_nContour[corner], uint32_t(outer.m_nNr));

        // Along the rail only, no longer than the shorter way there.
        const CSplinePos target = outer.MapToSecondRail(position);
        const double shorter =
            rail.GetShortestDistanceBetweenPos(outer.MapToSecondRail(start), target);
        const std::vector<CFloatVect> stitches = Stiche(p);
        double walked = 0.0;
        for (size_t i = 0; i < stitches.size(); ++i) {
            EXPECT_LT(AbstandZurSchiene(outer, stitches[i]), kAufSchiene) << "stitch " << i;
            if (i > 0) {
                walked += (stitches[i] - stitches[i - 1]).GetLength();
            }
        }
        EXPECT_LE(walked, shorter + 1.0);
        EXPECT_LT((stitches.back() - rail.GetPointAtPos(target)).GetLength(), 1.0);
    }

    // No linked corner on the curve: nothing found, nothing stitched.
    for (POSITION pos = fill.areas().GetHeadPosition(); pos != nullptr;) {
        CAreaElement* area = fill.areas().GetNext(pos);
        for (CCornerRun& run : area->m_Runs) {
            run.m_nNumber = -1;
        }
    }
    CAreaElement* area = nullptr;
    int16_t corner = 0;
    CSplinePos position;
    p.StartFill(0.0f, 0.0f);
    EXPECT_FALSE(p.FahreZurNaechstenEcke(fill.areas(), CSplinePos(0.0, 0, outer.m_nNr), &outer,
                                         area, corner, position));
    EXPECT_EQ(area, nullptr);
    EXPECT_EQ(corner, -1);
    EXPECT_EQ(position.segment, -1);
    EXPECT_EQ(p.GetStichAnzahl(), 1);
}
