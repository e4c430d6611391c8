#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningNetzFixture.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/running/RunningNetwork.h"

using running_fixture::Kurven;

namespace {

// Points are compared by place: a node may be named by the end of one
// segment or the start of the next.
constexpr double kPlaceTolerance = 0.05;

CNetzPunkt Punkt(double t, int segment = 0, int curve = 0, int link = -1, bool start = false,
                 bool ende = false) {
    return CNetzPunkt(CSplinePos(t, segment, curve), link, start, ende);
}

CNetzPunktArray Liste(const std::vector<CNetzPunkt>& points) {
    CNetzPunktArray list;
    for (const CNetzPunkt& p : points) {
        list.Add(p);
    }
    return list;
}

std::vector<double> Ts(const CNetzPunktArray& list) {
    std::vector<double> out;
    for (int i = 0; i < list.GetSize(); ++i) {
        out.push_back(list[i].m_Pos.t);
    }
    return out;
}

// One expected network point: its curve, its place and its link.
struct Erwartet {
    int curve;
    CFloatVect place;
    int link;
};

void ExpectListe(const Kurven& kurven, const CNetzPunktArray& list,
                 const std::vector<Erwartet>& expected, const std::string& name) {
    ASSERT_EQ(list.GetSize(), int(expected.size())) << name;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CNetzPunkt& p = list[i];
        const CFloatVect at = kurven.PointAt(p);
        EXPECT_EQ(p.GetKurve(), expected[size_t(i)].curve) << name << " point " << i;
        EXPECT_NEAR(at.x, expected[size_t(i)].place.x, kPlaceTolerance) << name << " point " << i;
        EXPECT_NEAR(at.y, expected[size_t(i)].place.y, kPlaceTolerance) << name << " point " << i;
        EXPECT_EQ(p.m_nAnschluss, expected[size_t(i)].link) << name << " point " << i;
    }
}

// What every network holds: list 0 lies on the main line; every list lies on
// one curve and every other list is entered by exactly one link of an earlier
// list (the link may bridge a gap: the route jumps there).
void ExpectNetzInvariants(const CNetzArray& network) {
    ASSERT_GT(network.GetSize(), 0);
    std::vector<int> linkedFrom(size_t(network.GetSize()), 0);
    for (int i = 0; i < network.GetSize(); ++i) {
        const CNetzPunktArray& list = network[i];
        ASSERT_GE(list.GetSize(), 2) << "list " << i;
        for (int j = 0; j < list.GetSize(); ++j) {
            const CNetzPunkt& p = list[j];
            EXPECT_EQ(p.GetKurve(), list[0].GetKurve()) << "list " << i << " point " << j;
            if (p.HasAnschluss()) {
                ASSERT_GT(p.m_nAnschluss, i) << "list " << i << " point " << j;
                ASSERT_LT(p.m_nAnschluss, network.GetSize());
                ++linkedFrom[size_t(p.m_nAnschluss)];
            }
        }
    }
    EXPECT_EQ(network[0][0].GetKurve(), 0);
    EXPECT_EQ(linkedFrom[0], 0);
    for (int i = 1; i < network.GetSize(); ++i) {
        EXPECT_EQ(linkedFrom[size_t(i)], 1) << "list " << i;
    }
}

}  // namespace

// Insertion keeps a list's direction; equal places merge unless that would
// join two links, two start marks or two end marks.
TEST(RunningNetwork, InsertSortedKeepsOrderAndMergesEqualPlaces) {
    CNetzPunktArray up = Liste({Punkt(0), Punkt(50), Punkt(5, 1)});
    up.InsertSorted(Punkt(30));
    up.InsertSorted(Punkt(90));  // segment 0 lies before segment 1
    EXPECT_EQ(Ts(up), (std::vector<double>{0, 30, 50, 90, 5}));

    up.InsertSorted(Punkt(50.005, 0, 0, 7));  // merges, bringing its link
    ASSERT_EQ(up.GetSize(), 5);
    EXPECT_EQ(up[2].m_nAnschluss, 7);
    up.InsertSorted(Punkt(50, 0, 0, 9));  // both linked: a point of its own
    ASSERT_EQ(up.GetSize(), 6);
    EXPECT_EQ(up[2].m_nAnschluss, 7);
    EXPECT_EQ(up[3].m_nAnschluss, 9);

    up.InsertSorted(Punkt(30, 0, 0, -1, true));
    EXPECT_EQ(up.GetSize(), 6);
    EXPECT_TRUE(up[1].m_bStart);
    up.InsertSorted(Punkt(30, 0, 0, -1, true));  // a second start mark stays apart
    EXPECT_EQ(up.GetSize(), 7);
    up.InsertSorted(Punkt(30, 0, 1));  // the same t on another curve is another place
    EXPECT_EQ(up.GetSize(), 8);

    CNetzPunktArray down = Liste({Punkt(100), Punkt(50), Punkt(0)});
    down.InsertSorted(Punkt(70));
    down.InsertSorted(Punkt(200));
    down.InsertSorted(Punkt(-1));
    EXPECT_EQ(Ts(down), (std::vector<double>{200, 100, 70, 50, 0, -1}));
}

TEST(RunningNetwork, FindPosIndex) {
    const CNetzPunktArray up = Liste({Punkt(10), Punkt(50), Punkt(100)});
    const CNetzPunktArray down = Liste({Punkt(100), Punkt(50), Punkt(10)});
    struct Case {
        const char* name;
        const CNetzPunktArray& list;
        double t;
        int expected;
    } const cases[] = {
        {"before the first", up, 5, -1},
        {"on the first", up, 10, 0},
        {"between", up, 60, 1},
        {"on the last", up, 100, 2},
        {"beyond the last", up, 120, 2},
        {"descending before", down, 150, -1},
        {"descending between", down, 70, 0},
        {"descending beyond", down, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.list.FindPosIndex(CSplinePos(c.t, 0)), c.expected) << c.name;
    }
    EXPECT_EQ(CNetzPunktArray().FindPosIndex(CSplinePos(1, 0)), -1);
}

// A place snaps onto the nearer neighbour within the tolerance (ties to the
// later one), keeping its own curve.
TEST(RunningNetwork, SnapNetzPunkt) {
    Kurven kurven;
    kurven.Add({{0, 0}, {100, 0}});
    const CNetzPunktArray list = Liste({Punkt(0), Punkt(50, 0, 0, 4), Punkt(100)});
    struct Case {
        const char* name;
        double t;
        double snappedT;
        int link;
    } const cases[] = {
        {"just after a point", 53, 50, 4},
        {"just before a point", 48, 50, 4},
        {"too far from both", 25, 25, -1},
        {"near the last", 97, 100, -1},
    };
    for (const Case& c : cases) {
        CNetzPunkt p = Punkt(c.t, 0, 3);
        const CNetzPunkt s = SnapNetzPunkt(list, kurven.Spline(0), p, 5.0);
        EXPECT_DOUBLE_EQ(p.m_Pos.t, c.snappedT) << c.name;
        EXPECT_EQ(p.GetKurve(), 3) << c.name;
        EXPECT_EQ(s.m_nAnschluss, c.link) << c.name;
    }

    const CNetzPunktArray even = Liste({Punkt(0), Punkt(10), Punkt(20)});
    CNetzPunkt tie = Punkt(15);
    SnapNetzPunkt(even, kurven.Spline(0), tie, 6.0);
    EXPECT_DOUBLE_EQ(tie.m_Pos.t, 20.0);

    CNetzPunkt alone = Punkt(15);
    EXPECT_EQ(SnapNetzPunkt(CNetzPunktArray(), kurven.Spline(0), alone, 6.0).m_nAnschluss, -1);
    EXPECT_DOUBLE_EQ(alone.m_Pos.t, 15.0);
}

// The list whose stretch holds the place; a place beyond every stretch of its
// curve is moved onto the nearest end of them.
TEST(RunningNetwork, FindNetzListe) {
    CNetzArray network;
    network.Add(Liste({Punkt(0), Punkt(100)}));
    network.Add(Liste({Punkt(30, 0, 1), Punkt(0, 0, 1)}));
    network.Add(Liste({Punkt(30, 0, 1), Punkt(80, 0, 1)}));
    struct Case {
        const char* name;
        CNetzPunkt p;
        int list;
        double t;
    } const cases[] = {
        {"main line", Punkt(50), 0, 50},
        {"descending piece", Punkt(10, 0, 1), 1, 10},
        {"ascending piece", Punkt(60, 0, 1), 2, 60},
        {"beyond every piece", Punkt(90, 0, 1), 2, 80},
        {"curve without piece", Punkt(10, 0, 5), -1, 10},
    };
    for (const Case& c : cases) {
        CNetzPunkt p = c.p;
        EXPECT_EQ(FindNetzListe(network, p), c.list) << c.name;
        EXPECT_DOUBLE_EQ(p.m_Pos.t, c.t) << c.name;
    }
}

// The end of a curve is carried along its own direction onto the target when
// the line meets it within 1.5 stitch lengths, and the curve is lengthened
// to the hit when the gap is shorter than a stitch; else the target's nearest
// point is taken.
TEST(RunningNetwork, ProjectEnde) {
    struct Case {
        const char* name;
        std::vector<CFloatVect> moving;
        int kind;
        CFloatVect hit;
        bool atStart;
        int pointsAfter;
    } const cases[] = {
        {"start gap below a stitch", {{100, 20}, {100, 120}}, 5, {100, 0}, true, 3},
        {"end gap below a stitch", {{100, 120}, {100, 15}}, 6, {100, 0}, false, 3},
        {"gap within reach, not lengthened", {{100, 100}, {100, 50}}, 6, {100, 0}, false, 2},
        {"gap beyond reach: nearest point", {{20, 130}, {100, 70}}, 6, {100, 0}, false, 2},
        {"either end: the nearer", {{60, 100}, {60, 30}}, 0, {60, 0}, false, 3},
        {"line misses: nearest point", {{130, 30}, {250, 30}}, 5, {130, 0}, true, 2},
    };
    for (const Case& c : cases) {
        Kurven kurven;
        kurven.Add({{0, 0}, {200, 0}});
        kurven.Add(c.moving);
        const ProjektionsErgebnis result =
            ProjectEnde(kurven.Spline(0), kurven.Spline(1), &kurven.Points(1), c.kind, 40.0);
        const CFloatVect at = kurven.Spline(0).GetPointAtPos(result.m_Pos);
        EXPECT_NEAR(at.x, c.hit.x, kPlaceTolerance) << c.name;
        EXPECT_NEAR(at.y, c.hit.y, kPlaceTolerance) << c.name;
        EXPECT_EQ(result.m_bStart, c.atStart) << c.name;
        const CSFloatVectArray& points = kurven.Points(1);
        ASSERT_EQ(points.GetSize(), c.pointsAfter) << c.name;
        if (c.pointsAfter > 2) {
            const CSpline& moved = kurven.Spline(1);
            const CFloatVect end =
                c.atStart ? moved.GetPoint(0.0, 0) : moved.GetPointAtPos(moved.GetEndPos());
            EXPECT_NEAR((end - c.hit).GetLength(), 0.0, kPlaceTolerance) << c.name;
            const CSFloatVect added = c.atStart ? points[0] : points[points.GetSize() - 1];
            EXPECT_EQ(added.kind, PointKind::Straight) << c.name;
            EXPECT_EQ(points[1].kind & PointKind::SegmentBits, PointKind::Straight) << c.name;
        }
    }
}

// Curve fixtures and the network each gives: lists of (curve, place, link).
TEST(RunningNetwork, BuildNetzJoinsCurves) {
    struct Case {
        const char* name;
        std::vector<std::vector<CFloatVect>> curves;
        std::vector<std::vector<Erwartet>> lists;
    } const cases[] = {
        {"a single curve",
         {{{0, 0}, {100, 0}, {100, 50}}},
         {{{0, {0, 0}, -1}, {0, {100, 50}, -1}}}},
        {"a crossing in the middle: two pieces",
         {{{0, 0}, {200, 0}}, {{100, -50}, {100, 80}}},
         {{{0, {0, 0}, -1}, {0, {100, 0}, 1}, {0, {200, 0}, -1}},
          {{1, {100, 0}, 2}, {1, {100, -50}, -1}},
          {{1, {100, 0}, -1}, {1, {100, 80}, -1}}}},
        {"a crossing near an end: one piece",
         {{{0, 0}, {200, 0}}, {{100, -3}, {100, 80}}},
         {{{0, {0, 0}, -1}, {0, {100, 0}, 1}, {0, {200, 0}, -1}},
          {{1, {100, 0}, -1}, {1, {100, 80}, -1}}}},
        {"a start in line before the curve is lengthened onto it",
         {{{0, 0}, {200, 0}}, {{100, 20}, {100, 120}}},
         {{{0, {0, 0}, -1}, {0, {100, 0}, 1}, {0, {200, 0}, -1}},
          {{1, {100, 0}, -1}, {1, {100, 120}, -1}}}},
        {"a far curve joins in a forced pass at its nearest place",
         {{{0, 0}, {200, 0}}, {{50, 120}, {150, 120}}},
         {{{0, {0, 0}, -1}, {0, {50, 0}, 1}, {0, {200, 0}, -1}},
          {{1, {50, 120}, -1}, {1, {150, 120}, -1}}}},
        {"a curve near a later curve waits for it",
         {{{0, 0}, {200, 0}}, {{50, 120}, {150, 120}}, {{150, 10}, {150, 110}}},
         {{{0, {0, 0}, -1}, {0, {150, 0}, 1}, {0, {200, 0}, -1}},
          {{2, {150, 0}, -1}, {2, {150, 110}, 2}},
          {{1, {150, 120}, -1}, {1, {50, 120}, -1}}}},
        {"two curves at one place are chained",
         {{{0, 0}, {200, 0}}, {{100, 10}, {100, 100}}, {{102, -10}, {102, -100}}},
         {{{0, {0, 0}, -1}, {0, {100, 0}, 1}, {0, {200, 0}, -1}},
          {{1, {100, 0}, 2}, {1, {100, 100}, -1}},
          {{2, {102, 0}, -1}, {2, {102, -100}, -1}}}},
        {"a closed ring: the second piece hangs on the first's last point",
         {{{0, 0}, {200, 0}}, {{80, -20}, {120, -20}, {120, 20}, {80, 20}, {80, -20}}},
         {{{0, {0, 0}, -1}, {0, {80, 0}, 1}, {0, {200, 0}, -1}},
          {{1, {80, 0}, -1}, {1, {80, -20}, 2}},
          {{1, {80, -20}, -1}, {1, {80, 0}, -1}}}},
    };
    for (const Case& c : cases) {
        Kurven kurven;
        for (const auto& curve : c.curves) {
            kurven.Add(curve);
        }
        CRunningParameter param;
        CNetzArray network;
        ASSERT_EQ(param.BuildNetz(kurven.m_Curves, kurven.m_Splines, network), 1) << c.name;
        ExpectNetzInvariants(network);
        ASSERT_EQ(network.GetSize(), int(c.lists.size())) << c.name;
        for (int i = 0; i < network.GetSize(); ++i) {
            ExpectListe(kurven, network[i], c.lists[size_t(i)],
                        std::string(c.name) + ", list " + std::to_string(i));
        }
    }

    Kurven none;
    CNetzArray network;
    network.AddListe();
    EXPECT_EQ(CRunningParameter().BuildNetz(none.m_Curves, none.m_Splines, network), 0);
    EXPECT_EQ(network.GetSize(), 0);
}

// A curve whose spline has no length cannot be measured against anything; the
// network is built without it instead of searching for ever.
TEST(RunningNetwork, BuildNetzDropsCurveWithoutSegments) {
    Kurven kurven;
    kurven.Add({{0, 0}, {200, 0}});
    kurven.Add({{50, 50}});
    CNetzArray network;
    ASSERT_EQ(CRunningParameter().BuildNetz(kurven.m_Curves, kurven.m_Splines, network), 1);
    EXPECT_EQ(network.GetSize(), 1);
}

// Start and end marks snap onto a connection point within the minimal stitch
// length and merge into it; elsewhere they become points of their own.
TEST(RunningNetwork, InsertStartEnde) {
    Kurven kurven;
    kurven.Add({{0, 0}, {200, 0}});
    kurven.Add({{100, -50}, {100, 80}});
    CRunningParameter param;
    CNetzArray network;
    ASSERT_EQ(param.BuildNetz(kurven.m_Curves, kurven.m_Splines, network), 1);

    param.InsertStartEnde(network, kurven.m_Splines, Punkt(98, 0, 0, -1, true));
    param.InsertStartEnde(network, kurven.m_Splines, Punkt(150, 0, 0, -1, false, true));
    param.InsertStartEnde(network, kurven.m_Splines, Punkt(20, 0, 1, -1, false, true));

    ExpectListe(kurven, network[0],
                {{0, {0, 0}, -1}, {0, {100, 0}, 1}, {0, {150, 0}, -1}, {0, {200, 0}, -1}},
                "main line");
    EXPECT_TRUE(network[0][1].m_bStart);
    EXPECT_TRUE(network[0][2].m_bEnde);
    ExpectListe(kurven, network[1], {{1, {100, 0}, 2}, {1, {100, -30}, -1}, {1, {100, -50}, -1}},
                "first piece");
    EXPECT_TRUE(network[1][1].m_bEnde);
}
