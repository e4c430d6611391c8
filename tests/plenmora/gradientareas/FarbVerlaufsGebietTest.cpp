// The export that sews one gradient area per call, on two areas that meet
// in one interlock zone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "GebieteNaehen.h"
#include "plenmora/exports/FarbVerlaufsGebietExport.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"
#include "plenmora/parameters/PlenmoraState.h"

namespace {

using zwei_gebiete::kZoneLinks;
using zwei_gebiete::kZoneRechts;

// Sews the areas in order as the program does.
std::vector<CSFloatVectArray> Naehe(zwei_gebiete::Zone& z, std::initializer_list<int> order,
                                    std::vector<int>* results = nullptr) {
    std::vector<CSFloatVectArray> out;
    for (int id : order) {
        CSFloatVectArray stitches;
        const int result = zwei_gebiete::NaeheGebiet(z, id, stitches);
        if (results != nullptr) {
            results->push_back(result);
        }
        out.push_back(stitches);
    }
    return out;
}

}  // namespace

namespace {

// The ends of the first area sewn (the fixed side) lie at the interlock
// sequence's fractions of the zone plus half the overlap, measured from its
// own side of the zone; those of the later side 15 (the overlap) deeper.
constexpr double kTiefe25 = 15.0 + 7.5;  // 0.25 x 60 + half the overlap
constexpr double kTiefe75 = 45.0 + 7.5;
constexpr double kUeberlapp = 15.0;
constexpr double kToleranz = 0.05;
// Row ends one row apart or in the neighbouring row.
constexpr double kZeilenNachbarschaft = 5.1;

struct Zonenpunkt {
    double x;
    double y;
};

// The row ends inside the zone; points on the top and bottom edge belong to
// travels along the contour.
std::vector<Zonenpunkt> ImInnernDerZone(const CSFloatVectArray& s) {
    std::vector<Zonenpunkt> out;
    for (int i = 0; i < s.GetSize(); ++i) {
        const double x = s.GetAt(i).x;
        const double y = s.GetAt(i).y;
        if (x > kZoneLinks + 0.5 && x < kZoneRechts - 0.5 && y > 0.5 && y < 599.5) {
            out.push_back({x, s.GetAt(i).y});
        }
    }
    return out;
}

bool Gleich(double a, double b) {
    return std::abs(a - b) <= kToleranz;
}

}  // namespace

TEST(FarbVerlaufsGebietBerechnen, TwoAreasMeshInTheirZoneInEitherOrder) {
    struct Fall {
        const char* name;
        int erstes;
        int zweites;
    };
    for (const Fall& fall : {Fall{"A then B", 1, 2}, Fall{"B then A", 2, 1}}) {
        ResetPlenmoraState();
        zwei_gebiete::Zone z;
        std::vector<int> results;
        const auto out = Naehe(z, {fall.erstes, fall.zweites}, &results);
        ASSERT_EQ(results, (std::vector<int>{1, 1})) << fall.name;
        // Every stitch inside its area's outline, which reaches over the zone.
        for (size_t k = 0; k < 2; ++k) {
            const bool links = (k == 0 ? fall.erstes : fall.zweites) == 1;
            const CSFloatVectArray& s = out[k];
            ASSERT_GT(s.GetSize(), 200) << fall.name;
            for (int i = 0; i < s.GetSize(); ++i) {
                const double x = s.GetAt(i).x;
                const double y = s.GetAt(i).y;
                EXPECT_TRUE(y >= -kToleranz && y <= 600 + kToleranz) << fall.name << " " << i;
                EXPECT_TRUE(links ? x >= -kToleranz && x <= kZoneRechts + kToleranz
                                  : x >= kZoneLinks - kToleranz && x <= 1000 + kToleranz)
                    << fall.name << " " << i << ": " << x;
            }
        }
        // The fixed side's row ends follow the sequence (0.25, 0.75) turn
        // by turn, seen from its own side of the zone.
        const bool fixLinks = fall.erstes == 1;
        const double anfang = fixLinks ? kZoneLinks : kZoneRechts;
        const double richtung = fixLinks ? 1.0 : -1.0;
        const std::vector<Zonenpunkt> fest = ImInnernDerZone(out[0]);
        ASSERT_GT(fest.size(), 100u) << fall.name;
        for (size_t i = 0; i < fest.size(); ++i) {
            const double tiefe = (fest[i].x - anfang) * richtung;
            EXPECT_TRUE(Gleich(tiefe, kTiefe25) || Gleich(tiefe, kTiefe75))
                << fall.name << " " << fest[i].x << " " << fest[i].y;
            if (i > 0) {
                EXPECT_FALSE(Gleich(fest[i].x, fest[i - 1].x)) << fall.name << " turn " << i;
            }
        }
        // The later side reaches the overlap past the fixed ends beside it.
        const std::vector<Zonenpunkt> spaeter = ImInnernDerZone(out[1]);
        size_t verzahnt = 0;
        for (const Zonenpunkt& p : spaeter) {
            for (const Zonenpunkt& q : fest) {
                if (std::abs(p.y - q.y) <= kZeilenNachbarschaft &&
                    Gleich((q.x - p.x) * richtung, kUeberlapp)) {
                    ++verzahnt;
                    break;
                }
            }
        }
        // The zone's first and last row may have no fixed end beside them.
        EXPECT_GE(verzahnt + 2, spaeter.size()) << fall.name;
        EXPECT_GT(spaeter.size(), 100u) << fall.name;
    }
}

TEST(FarbVerlaufsGebietBerechnen, TheSecondAreaTakesTheEntryOfTheFirstAndRunsRepeat) {
    std::vector<std::vector<CSFloatVectArray>> runs;
    for (int run = 0; run < 2; ++run) {
        ResetPlenmoraState();
        zwei_gebiete::Zone z;
        runs.push_back(Naehe(z, {1, 2}));
        const CFarbVerlaufsGebiet* a = z.r.m_Gebiete.GetHead();
        const CFarbVerlaufsGebiet* b = z.r.m_Gebiete.GetTail();
        ASSERT_EQ(a->m_bHatEintritt, 1);
        ASSERT_EQ(b->m_bHatEintritt, 1);
        EXPECT_EQ(b->m_EintrittsPunkt, a->m_EintrittsPunkt);
        EXPECT_EQ(b->m_nEintrittsSeite,
                  CFarbVerlaufParameter::KonvertiereSeite(a->m_nEintrittsSeite, 0));
    }
    for (size_t k = 0; k < 2; ++k) {
        ASSERT_EQ(runs[0][k].GetSize(), runs[1][k].GetSize());
        for (int i = 0; i < runs[0][k].GetSize(); ++i) {
            ASSERT_EQ(runs[0][k].GetAt(i), runs[1][k].GetAt(i)) << k << " " << i;
        }
    }
}

TEST(FarbVerlaufsGebietBerechnen, AnUnknownAreaOrAFailedRouteGiveNothingButTheEntriesGoBack) {
    struct Fall {
        const char* name;
        int gebiet;
    };
    for (const Fall& fall : {Fall{"unknown area", 7}, Fall{"route along an unknown area", 1}}) {
        zwei_gebiete::Zone z;
        CFarbVerlaufsGebiet* a = z.r.m_Gebiete.GetHead();
        CFarbVerlaufsGebiet* b = z.r.m_Gebiete.GetTail();
        b->m_bHatEintritt = 1;
        b->m_EintrittsPunkt = CFloatVect(500, 300);
        b->m_nEintrittsSeite = 1;
        auto* step = new CFarbVerlaufsWegSchritt;
        step->m_nGebiet = 9;
        step->m_Von = step->m_Bis = CSplinePos(10.0, 0);
        a->m_Weg.AddTail(step);
        z.r.m_AktuellesGebiet = fall.gebiet;
        CSFloatVectArray out;
        out.Add(CSFloatVect(1, 1, 0));
        EXPECT_EQ(FarbVerlaufsGebietBerechnen(z.r, 0, out), 0) << fall.name;
        EXPECT_EQ(out.GetSize(), 0) << fall.name;
        // Area 1 took its partner's entry before the route failed.
        EXPECT_EQ(a->m_bHatEintritt, fall.gebiet == 1 ? 1 : 0) << fall.name;
        EXPECT_EQ(b->m_bHatEintritt, 1) << fall.name;
    }
}

TEST(FarbVerlaufsGebietBerechnen, AGroupWhoseUnderlayIsSewnGetsNoUnderlayAgain) {
    auto stitches = [](uint16_t underlay, bool listed) {
        ResetPlenmoraState();
        zwei_gebiete::Zone z;
        z.r.m_UnterlegerArt = underlay;
        z.r.m_FVUnterlegerUeberGruppe = 1;
        if (listed) {
            z.r.m_GruppenMitUnterleger.Add(0);
        }
        CSFloatVectArray out;
        EXPECT_EQ(FarbVerlaufsGebietBerechnen(z.r, 0, out), 1);
        return out;
    };
    const CSFloatVectArray ohne = stitches(0, false);
    const CSFloatVectArray gelistet = stitches(0x02, true);
    const CSFloatVectArray mit = stitches(0x02, false);
    ASSERT_EQ(gelistet.GetSize(), ohne.GetSize());
    for (int i = 0; i < ohne.GetSize(); ++i) {
        EXPECT_EQ(gelistet.GetAt(i), ohne.GetAt(i)) << i;
    }
    EXPECT_GT(mit.GetSize(), ohne.GetSize());
}

// Area 2 sewn after area 1, its route one step along area 1's stretch of the
// outer contour (the bottom edge, x 200 to 400): the travel runs on the
// contour's inner rail before the area's own stitches and comes out the same
// twice; bit 0x80 of the underlay word drops it and leaves the rest as it
// was.
TEST(FarbVerlaufsGebietBerechnen, ARouteStepRunsAlongTheOuterContourBeforeTheArea) {
    auto zweites = [](bool mitWeg, uint16_t underlay) {
        ResetPlenmoraState();
        zwei_gebiete::Zone z;
        Naehe(z, {1});
        z.r.m_LetzterPunkt = CFloatVect(200.0, 5.0);
        z.r.m_UnterlegerArt = underlay;
        if (mitWeg) {
            auto* step = new CFarbVerlaufsWegSchritt;
            step->m_nGebiet = 1;
            step->m_Von = CSplinePos(200.0, 0, 0);
            step->m_Bis = CSplinePos(400.0, 0, 0);
            step->m_nRichtung = 1;
            z.r.m_Gebiete.GetTail()->m_Weg.AddTail(step);
        }
        return Naehe(z, {2}).front();
    };
    const CSFloatVectArray ohne = zweites(false, 0);
    const CSFloatVectArray mit = zweites(true, 0);
    const CSFloatVectArray unterdrueckt = zweites(true, CFarbVerlaufParameter::kOhneWeg);
    ASSERT_GT(ohne.GetSize(), 0);
    ASSERT_EQ(unterdrueckt.GetSize(), ohne.GetSize());
    for (int i = 0; i < ohne.GetSize(); ++i) {
        ASSERT_EQ(unterdrueckt.GetAt(i), ohne.GetAt(i)) << i;
    }
    ASSERT_GT(mit.GetSize(), ohne.GetSize());
    // The route's stitches come first: from the last point along the bottom
    // edge's inner rail in the step's direction, then the area as without it.
    const int weg = int(mit.GetSize() - ohne.GetSize());
    for (int i = 0; i < weg; ++i) {
        const CSFloatVect p = mit.GetAt(i);
        EXPECT_TRUE(p.y >= 0.0 && p.y < 30.0 && p.x >= 195.0 && p.x <= 405.0) << i;
        if (i > 0) {
            EXPECT_GT(p.x, mit.GetAt(i - 1).x) << i;
        }
    }
    for (int i = 0; i < ohne.GetSize(); ++i) {
        ASSERT_EQ(mit.GetAt(weg + i), ohne.GetAt(i)) << i;
    }
    const CSFloatVectArray nochmal = zweites(true, 0);
    ASSERT_EQ(nochmal.GetSize(), mit.GetSize());
    for (int i = 0; i < mit.GetSize(); ++i) {
        ASSERT_EQ(nochmal.GetAt(i), mit.GetAt(i)) << i;
    }
}

// Area 2 sewn after area 1, its route one step along area 1's side of the
// outer contour from the bottom edge at x 200 round the right-hand corners to
// the top edge at x 200: the stretch passes the ends of area 1's zone, so the
// travel takes the way through area 1 along its outline, across the zone
// (x at most 530), instead of round the far edge at x 1000; it comes out the
// same twice. A step that passes no zone stays on the contour.
TEST(FarbVerlaufsGebietBerechnen, ARouteStepPastAZoneTravelsThroughTheArea) {
    auto weg = [](CSplinePos bis) {
        ResetPlenmoraState();
        zwei_gebiete::Zone z;
        Naehe(z, {1});
        z.r.m_LetzterPunkt = CFloatVect(200.0, 5.0);
        auto* step = new CFarbVerlaufsWegSchritt;
        step->m_nGebiet = 1;
        step->m_Von = CSplinePos(200.0, 0, 0);
        step->m_Bis = bis;
        step->m_nRichtung = 1;
        z.r.m_Gebiete.GetTail()->m_Weg.AddTail(step);
        z.r.m_AktuellesGebiet = 2;
        CFarbVerlaufParameter p;
        p.Laden(0, z.r);
        CSFloatVectArray out;
        EXPECT_TRUE(p.WegBerechnen(out));
        EXPECT_EQ(CFarbVerlaufParameter::FuehrtDurchGebiet(*step, *p.FindeGebiet(1)),
                  bis.segment == 2);
        return out;
    };
    const CSFloatVectArray durch = weg(CSplinePos(800.0, 2, 0));
    ASSERT_GT(durch.GetSize(), 10);
    double maxX = 0.0;
    for (int i = 0; i < durch.GetSize(); ++i) {
        const CSFloatVect p = durch.GetAt(i);
        maxX = std::max(maxX, double(p.x));
        EXPECT_TRUE(p.x >= -kToleranz && p.x <= kZoneRechts + kToleranz && p.y >= -kToleranz &&
                    p.y <= 600 + kToleranz)
            << i << ": " << p.x << " " << p.y;
    }
    // It reaches the zone's far side and comes to the top edge at x 200.
    EXPECT_GT(maxX, kZoneRechts - 40.0);
    const CSFloatVect ende = durch.GetAt(durch.GetSize() - 1);
    EXPECT_NEAR(ende.x, 200.0, 60.0);  // the last stitch dropped
    EXPECT_GT(ende.y, 560.0);
    const CSFloatVectArray nochmal = weg(CSplinePos(800.0, 2, 0));
    ASSERT_EQ(nochmal.GetSize(), durch.GetSize());
    for (int i = 0; i < durch.GetSize(); ++i) {
        ASSERT_EQ(nochmal.GetAt(i), durch.GetAt(i)) << i;
    }
    const CSFloatVectArray entlang = weg(CSplinePos(400.0, 0, 0));
    ASSERT_GT(entlang.GetSize(), 0);
    for (int i = 0; i < entlang.GetSize(); ++i) {
        EXPECT_LT(entlang.GetAt(i).y, 30.0f) << i;
    }
}
