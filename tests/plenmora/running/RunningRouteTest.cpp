#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "RunningNetzFixture.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/running/Graph.h"
#include "plenmora/running/GraphenAlgorithmen.h"
#include "plenmora/running/RunningNetwork.h"
#include "plenmora/running/RunningRoute.h"

using running_fixture::Kurven;

namespace {

// A hand-made network point: t along segment 0 of a curve.
struct P {
    int curve;
    double t;
    int link = -1;
    bool start = false;
    bool ende = false;
};

CNetzArray Netz(const std::vector<std::vector<P>>& lists) {
    CNetzArray network;
    for (const auto& points : lists) {
        const int i = network.AddListe();
        for (const P& p : points) {
            network[i].Add(CNetzPunkt(CSplinePos(p.t, 0, p.curve), p.link, p.start, p.ende));
        }
    }
    return network;
}

// A route list as (curve, t, link) triples.
using Eintrag = std::tuple<int, double, int>;

std::vector<Eintrag> Eintraege(const CNetzPunktArray& list) {
    std::vector<Eintrag> out;
    for (int i = 0; i < list.GetSize(); ++i) {
        out.emplace_back(list[i].GetKurve(), list[i].m_Pos.t, list[i].m_nAnschluss);
    }
    return out;
}

std::vector<std::vector<Eintrag>> Eintraege(const CNetzArray& route) {
    std::vector<std::vector<Eintrag>> out;
    for (int i = 0; i < route.GetSize(); ++i) {
        out.push_back(Eintraege(route[i]));
    }
    return out;
}

using Ort = std::tuple<int, int, double>;  // curve, segment, t

Ort OrtOf(const CNetzPunkt& p) {
    return {p.GetKurve(), p.m_Pos.segment, p.m_Pos.t};
}

// What every route of a connected network holds: list 0 runs from the start
// mark (else the main line's first point) to the end mark (else its last
// point); every further list is entered by exactly one link of an earlier
// list; and every stretch between neighbouring points of a network list is
// walked as neighbouring points of some route list.
void ExpectRouteInvariants(const CNetzArray& network, const CNetzArray& route) {
    ASSERT_GT(route.GetSize(), 0);
    ASSERT_GT(route[0].GetSize(), 0);
    bool startMarked = false;
    bool endMarked = false;
    for (int i = 0; i < network.GetSize(); ++i) {
        for (int j = 0; j < network[i].GetSize(); ++j) {
            startMarked = startMarked || network[i][j].m_bStart;
            endMarked = endMarked || network[i][j].m_bEnde;
        }
    }
    const CNetzPunktArray& main = route[0];
    const CNetzPunkt& first = main[0];
    const CNetzPunkt& last = main[main.GetUpperBound()];
    if (startMarked) {
        EXPECT_TRUE(first.m_bStart);
    } else {
        EXPECT_EQ(OrtOf(first), OrtOf(network[0][0]));
    }
    if (endMarked) {
        EXPECT_TRUE(last.m_bEnde);
    } else {
        EXPECT_EQ(OrtOf(last), OrtOf(network[0][network[0].GetUpperBound()]));
    }

    std::vector<int> linkedFrom(size_t(route.GetSize()), 0);
    std::set<std::pair<Ort, Ort>> walked;
    for (int i = 0; i < route.GetSize(); ++i) {
        const CNetzPunktArray& list = route[i];
        for (int j = 0; j < list.GetSize(); ++j) {
            const int link = list[j].m_nAnschluss;
            if (link >= 0) {
                ASSERT_GT(link, i);
                ASSERT_LT(link, route.GetSize());
                ++linkedFrom[size_t(link)];
            }
            if (j > 0) {
                walked.insert({OrtOf(list[j - 1]), OrtOf(list[j])});
                walked.insert({OrtOf(list[j]), OrtOf(list[j - 1])});
            }
        }
    }
    for (int i = 1; i < route.GetSize(); ++i) {
        EXPECT_EQ(linkedFrom[size_t(i)], 1) << "route list " << i;
    }
    for (int i = 0; i < network.GetSize(); ++i) {
        for (int j = 1; j < network[i].GetSize(); ++j) {
            EXPECT_EQ(walked.count({OrtOf(network[i][j - 1]), OrtOf(network[i][j])}), 1u)
                << "network list " << i << " stretch " << j;
        }
    }
}

// The walk as a plain recursion over the same graph, for comparing the
// order of the lists with the walk that keeps its own stack.
struct RekursiverWeg {
    Graph::Graph graph;
    std::vector<std::pair<int, int>> points;  // node id - 1 -> (list, index)
    const CNetzArray& network;
    CNetzArray route;

    explicit RekursiverWeg(CNetzArray& net) : network(net) {
        graph.SetDirected(true);
        for (int i = 0; i < net.GetSize(); ++i) {
            for (int j = 0; j < net[i].GetSize(); ++j) {
                net[i][j].m_nKnoten = graph.AddNode();
                points.emplace_back(i, j);
                if (j > 0) {
                    graph.AddWeightedEdge(net[i][j - 1].m_nKnoten, net[i][j].m_nKnoten, 1.0);
                    graph.AddWeightedEdge(net[i][j].m_nKnoten, net[i][j - 1].m_nKnoten, 1.0);
                }
            }
        }
        int32_t start = net[0][0].m_nKnoten;
        int32_t end = net[0][net[0].GetUpperBound()].m_nKnoten;
        for (int i = 0; i < net.GetSize(); ++i) {
            for (int j = 0; j < net[i].GetSize(); ++j) {
                const CNetzPunkt& p = net[i][j];
                if (p.m_nAnschluss >= 0) {
                    graph.AddWeightedEdge(p.m_nKnoten, net[p.m_nAnschluss][0].m_nKnoten, 1.0);
                    graph.AddWeightedEdge(net[p.m_nAnschluss][0].m_nKnoten, p.m_nKnoten, 1.0);
                }
                start = p.m_bStart ? p.m_nKnoten : start;
                end = p.m_bEnde ? p.m_nKnoten : end;
            }
        }
        const std::vector<int32_t> path =
            start == end ? std::vector<int32_t>{start} : Graph::ShortestPath(graph, start, end);
        route.AddListe();
        Walk(path, 0);
        MergeRoute(route);
    }

    const CNetzPunkt& PointOf(int32_t node) const {
        const auto [i, j] = points[size_t(node - 1)];
        return network[i][j];
    }

    static void RemoveFirst(std::vector<int32_t>& v, int32_t x) {
        const auto it = std::find(v.begin(), v.end(), x);
        if (it != v.end()) {
            v.erase(it);
        }
    }

    void Walk(const std::vector<int32_t>& path, int32_t from) {
        const int cur = route.GetSize() - 1;
        for (size_t i = 0; i < path.size(); ++i) {
            const int32_t f = path[i];
            CNetzPunkt p = PointOf(f);
            std::vector<int32_t> s = graph.GetSuccessors(f);
            if (i > 0) {
                RemoveFirst(s, path[i - 1]);
            }
            if (i + 1 < path.size()) {
                RemoveFirst(s, path[i + 1]);
            }
            RemoveFirst(s, from);
            do {
                int link = -1;
                if (!s.empty()) {
                    CNetzPunktArray list;
                    if (PointOf(s[0]).GetKurve() == p.GetKurve()) {
                        CNetzPunkt lead = p;
                        lead.m_nAnschluss = -1;
                        list.Add(lead);
                    }
                    link = route.GetSize();
                    route.Add(list);
                    std::vector<int32_t> branch{s[0]};
                    ExtendBranch(graph, branch, f);
                    Walk(branch, f);
                    s.erase(s.begin());
                }
                p.m_nAnschluss = link;
                route[cur].Add(p);
            } while (!s.empty());
        }
    }
};

}  // namespace

// On seeded random trees of pieces, with marks anywhere, the walk lists the
// same route as the plain recursion.
TEST(RunningRoute, WalkMatchesRecursion) {
    std::mt19937 rng(20240611);
    for (int trial = 0; trial < 300; ++trial) {
        const int pieces = 1 + int(rng() % 12);
        std::vector<std::vector<P>> lists;
        for (int k = 0; k < pieces; ++k) {
            // Each piece on one of three curves, at places of its own.
            std::vector<P> list;
            const int curve = int(rng() % 3);
            const int n = 2 + int(rng() % 4);
            for (int j = 0; j < n; ++j) {
                list.push_back({curve, 100.0 * k + 10.0 * j});
            }
            if (k > 0) {
                // Hang the piece on a point of an earlier one; a point that
                // carries a piece already gets a neighbour for it.
                auto& host = lists[rng() % lists.size()];
                const size_t at = rng() % host.size();
                if (host[at].link < 0) {
                    host[at].link = k;
                } else {
                    host.push_back({host[at].curve, host.back().t + 5.0, k});
                }
            }
            lists.push_back(list);
        }
        auto& s = lists[rng() % lists.size()];
        s[rng() % s.size()].start = true;
        auto& e = lists[rng() % lists.size()];
        e[rng() % e.size()].ende = true;

        CNetzArray network = Netz(lists);
        CNetzArray expected = network;
        const RekursiverWeg reference(expected);
        CNetzArray route;
        BuildRoute(network, route);
        ASSERT_EQ(Eintraege(route), Eintraege(reference.route)) << "trial " << trial;
        ExpectRouteInvariants(network, route);
    }
}

// Small networks and the routes they give, as (curve, t, link) per list.
TEST(RunningRoute, BuildRouteOrdersBranches) {
    struct Case {
        const char* name;
        std::vector<std::vector<P>> network;
        std::vector<std::vector<Eintrag>> route;
    } const cases[] = {
        {"one curve without marks", {{{0, 0}, {0, 100}}}, {{{0, 0, -1}, {0, 100, -1}}}},
        {"start and end on one point: all else are branches",
         {{{0, 0}, {0, 50, -1, true, true}, {0, 100}}},
         {{{0, 50, 1}, {0, 50, 2}}, {{0, 50, -1}, {0, 0, -1}}, {{0, 50, -1}, {0, 100, -1}}}},
        {"a curve hanging in the middle",
         {{{0, 0}, {0, 50, 1}, {0, 100}}, {{1, 0}, {1, 80}}},
         {{{0, 0, -1}, {0, 50, 1}, {0, 100, -1}}, {{1, 0, -1}, {1, 80, -1}}}},
        {"a start in the middle: the way back is a branch",
         {{{0, 0}, {0, 50, -1, true}, {0, 100}}},
         {{{0, 50, 1}, {0, 100, -1}}, {{0, 50, -1}, {0, 0, -1}}}},
        {"two branches at one junction, in edge order",
         {{{0, 0}, {0, 50, 1, true}, {0, 100}}, {{1, 0}, {1, 80}}},
         {{{0, 50, 1}, {0, 50, 2}, {0, 100, -1}},
          {{0, 50, -1}, {0, 0, -1}},
          {{1, 0, -1}, {1, 80, -1}}}},
        {"a branch of a branch is listed after it",
         {{{0, 0}, {0, 50, 1}, {0, 100}}, {{1, 0}, {1, 30, 2}, {1, 80}}, {{2, 0}, {2, 40}}},
         {{{0, 0, -1}, {0, 50, 1}, {0, 100, -1}},
          {{1, 0, -1}, {1, 30, 2}, {1, 80, -1}},
          {{2, 0, -1}, {2, 40, -1}}}},
        {"equal neighbours merge",
         {{{0, 0}, {0, 50, 1}, {0, 100, -1, false, true}}, {{0, 50}, {0, 20}}},
         {{{0, 0, -1}, {0, 50, 1}, {0, 100, -1}}, {{0, 50, -1}, {0, 20, -1}}}},
    };
    for (const Case& c : cases) {
        CNetzArray network = Netz(c.network);
        CNetzArray route;
        BuildRoute(network, route);
        EXPECT_EQ(Eintraege(route), c.route) << c.name;
        ExpectRouteInvariants(network, route);
        // Every network point got its node, numbered in list order.
        int node = 0;
        for (int i = 0; i < network.GetSize(); ++i) {
            for (int j = 0; j < network[i].GetSize(); ++j) {
                EXPECT_EQ(network[i][j].m_nKnoten, ++node) << c.name;
            }
        }
    }
}

// Networks built from curve fixtures, with start and end marks: the route
// runs from the start to the end, walks every stretch, and comes out the
// same on every run.
TEST(RunningRoute, RouteOfBuiltNetworks) {
    struct Case {
        const char* name;
        std::vector<std::vector<CFloatVect>> curves;
        CNetzPunkt start;
        CNetzPunkt ende;
        int lists;
    } const cases[] = {
        {"an open polyline",
         {{{0, 0}, {100, 0}, {100, 100}}},
         CNetzPunkt(CSplinePos(2, 0, 0), -1, true, false),
         CNetzPunkt(CSplinePos(99, 1, 0), -1, false, true),
         1},
        {"a closed ring",
         {{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}},
         CNetzPunkt(CSplinePos(50, 0, 0), -1, true, false),
         CNetzPunkt(CSplinePos(50, 2, 0), -1, false, true),
         3},
        {"a T-junction",
         {{{0, 0}, {200, 0}}, {{100, 10}, {100, 100}}},
         CNetzPunkt(CSplinePos(0, 0, 0), -1, true, false),
         CNetzPunkt(CSplinePos(200, 0, 0), -1, false, true),
         2},
        {"a side branch off a crossing curve",
         {{{0, 0}, {200, 0}}, {{100, -50}, {100, 80}}, {{105, 40}, {160, 40}}},
         CNetzPunkt(CSplinePos(10, 0, 0), -1, true, false),
         CNetzPunkt(CSplinePos(53, 1, 2), -1, false, true),
         5},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<Eintrag>> first;
        for (int run = 0; run < 2; ++run) {
            Kurven kurven;
            for (const auto& curve : c.curves) {
                kurven.Add(curve);
            }
            CRunningParameter param;
            CNetzArray network;
            ASSERT_EQ(param.BuildNetz(kurven.m_Curves, kurven.m_Splines, network), 1) << c.name;
            param.InsertStartEnde(network, kurven.m_Splines, c.start);
            param.InsertStartEnde(network, kurven.m_Splines, c.ende);
            CNetzArray route;
            BuildRoute(network, route);
            SCOPED_TRACE(c.name);
            ExpectRouteInvariants(network, route);
            EXPECT_EQ(route.GetSize(), c.lists);
            const CNetzPunktArray& main = route[0];
            EXPECT_EQ(main[0].GetKurve(), c.start.GetKurve());
            EXPECT_EQ(main[main.GetUpperBound()].GetKurve(), c.ende.GetKurve());
            if (run == 0) {
                first = Eintraege(route);
            } else {
                EXPECT_EQ(Eintraege(route), first);
            }
        }
    }
}

// A hand-made network that is not a tree, or whose end cannot be reached,
// raises the graph's exception (for the driver to catch) instead of walking
// for ever.
TEST(RunningRoute, BrokenNetworksRaise) {
    // The third piece hangs on the main line and on the second piece: a loop
    // around which the branches would open for ever.
    CNetzArray cycle = Netz({{{0, 0}, {0, 10, 1}, {0, 20, 2}, {0, 30}},
                             {{1, 0}, {1, 10}, {1, 20, 2}},
                             {{2, 0}, {2, 10}, {2, 20}}});
    CNetzArray route;
    EXPECT_THROW(BuildRoute(cycle, route), Graph::Ausnahme);

    CNetzArray apart = Netz({{{0, 0}, {0, 100}}, {{1, 0}, {1, 80, -1, false, true}}});
    EXPECT_THROW(BuildRoute(apart, route), Graph::GraphenAlgorithmenAusnahme);

    CNetzArray empty;
    BuildRoute(empty, route);
    ASSERT_EQ(route.GetSize(), 1);
    EXPECT_EQ(route[0].GetSize(), 0);
}

// Long chains and deeply nested branches are walked without recursion: a main
// line of 50,000 stretches, and 20,000 pieces each hanging on the middle of
// the one before (60,000 connections).
TEST(RunningRoute, LargeNetworksDoNotExhaustTheStack) {
    constexpr int kChain = 50000;
    CNetzArray chain;
    chain.AddListe();
    for (int i = 0; i <= kChain; ++i) {
        chain[0].Add(CNetzPunkt(CSplinePos(i, 0, 0), -1, false, false));
    }
    CNetzArray route;
    BuildRoute(chain, route);
    ASSERT_EQ(route.GetSize(), 1);
    ASSERT_EQ(route[0].GetSize(), kChain + 1);
    EXPECT_EQ(route[0][kChain].m_Pos.t, double(kChain));

    constexpr int kLevels = 20000;
    CNetzArray comb;
    for (int k = 0; k < kLevels; ++k) {
        const int i = comb.AddListe();
        const int link = k + 1 < kLevels ? k + 1 : -1;
        comb[i].Add(CNetzPunkt(CSplinePos(0, 0, k), -1, false, false));
        comb[i].Add(CNetzPunkt(CSplinePos(10, 0, k), link, false, false));
        comb[i].Add(CNetzPunkt(CSplinePos(20, 0, k), -1, false, false));
    }
    BuildRoute(comb, route);
    ASSERT_EQ(route.GetSize(), kLevels);
    for (int k = 0; k < kLevels; ++k) {
        const std::vector<Eintrag> expected = {
            {k, 0, -1}, {k, 10, k + 1 < kLevels ? k + 1 : -1}, {k, 20, -1}};
        ASSERT_EQ(Eintraege(route[k]), expected) << "list " << k;
    }
}
