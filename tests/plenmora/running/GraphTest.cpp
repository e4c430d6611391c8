/*
 * Checks node and edge bookkeeping, the exception classes, and the two algorithms ShortestPath and
 * IsReachable. The helpers in the unnamed namespace are slow reference searches that read a graph
 * through its public getters. The random test sets the library's answers against them: the
 * breadth-first search for reachability, the exhaustive search for the least weight, and the table
 * search for the exact node sequence. Graphs are built in a fixed order, with the direction set
 * before the first edge, because a later change throws. Ids count up from 1 in order of addition,
 * so the tests can name nodes and edges by plain numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "plenmora/running/Graph.h"
#include "plenmora/running/GraphenAlgorithmen.h"

namespace {

using Ids = std::vector<int32_t>;

// The running driver relies on catching every graph error through one base.
static_assert(std::is_base_of_v<std::exception, Graph::Ausnahme>);
// ThrownClass below catches nothing but this base, so a graph exception outside it would escape
// the helper instead of being compared.
static_assert(std::is_base_of_v<Graph::Ausnahme, Graph::GraphAusnahme>);
static_assert(std::is_base_of_v<Graph::Ausnahme, Graph::GraphKanteAusnahme>);
static_assert(std::is_base_of_v<Graph::Ausnahme, Graph::GraphKnotenAusnahme>);
static_assert(std::is_base_of_v<Graph::Ausnahme, Graph::GraphenAlgorithmenAusnahme>);

// The ids AddNode hands out are dropped: on an empty graph they are 1 to count, and the tests rely
// on that.
void AddNodes(Graph::Graph& graph, int count) {
    for (int i = 0; i < count; ++i) {
        graph.AddNode();
    }
}

// The class of the graph exception the action throws, or "none".
std::string ThrownClass(const std::function<void()>& action) {
    try {
        action();
    } catch (const Graph::Ausnahme& error) {
        // The expected strings in the tables are class names, so the comparison holds only while
        // what() returns the qualified class name and not a message.
        return error.what();
    }
    // Reached only when nothing was thrown. No table expects "none", so a missing exception fails
    // its case.
    return "none";
}

// The search exactly as a table of open records in node order, scanned for its
// first minimum, and a trace back over the closed records of the
// predecessors: slow, but with every tie broken by the rules themselves.
Ids TableSearch(const Graph::Graph& graph, int32_t start, int32_t end) {
    // Precondition: start and end differ and end is reachable. With start equal to end, the trace
    // would mark that node as visited at once and could never arrive at it.
    std::vector<Graph::Entfernung> open;
    for (const int32_t node : graph.GetNodes()) {
        // The third value marks a distance as infinite. The start alone begins finite, at 0.0; for
        // the others the 0.0 means nothing until an edge reaches them.
        open.push_back({node, 0.0, node != start});
    }
    std::vector<Graph::Entfernung> closed;
    while (!open.empty()) {
        size_t u = 0;
        for (size_t i = 1; i < open.size(); ++i) {
            // Only a smaller record takes over, so among equal ones the first in node order is
            // closed first.
            if (open[i].IsSmallerThan(open[u])) {
                u = i;
            }
        }
        const Graph::Entfernung from = open[u];
        for (const int32_t v : graph.GetSuccessors(from.m_nKnoten)) {
            auto it = std::find_if(open.begin(), open.end(),
                                   [v](const Graph::Entfernung& r) { return r.m_nKnoten == v; });
            // A node missing from the open table is already closed, and its distance is final
            // because weights are greater than 0.
            if (it == open.end()) {
                continue;
            }
            const double w = graph.GetEdgeWeight(graph.FindEdge(from.m_nKnoten, v)).m_dGewicht;
            // The infinite flag is handed on with the sum, so an edge out of an unreached node
            // does not make its neighbour count as reached.
            const Graph::Entfernung candidate{v, from.m_dEntfernung + w, from.m_bUnendlich};
            if (candidate.IsSmallerThan(*it)) {
                *it = candidate;
            }
        }
        closed.push_back(from);
        // Erasing keeps the remaining records in node order, which the tie rule of the scan above
        // needs; swapping in the last record would change which of two equal nodes comes first.
        open.erase(open.begin() + ptrdiff_t(u));
    }
    // The path is collected from the end backwards and reversed at the finish. Each step takes the
    // predecessor with the least closed distance plus edge weight, and on a tie the one listed
    // first.
    Ids path{end};
    Ids visited;
    int32_t current = end;
    for (;;) {
        visited.push_back(current);
        std::vector<Graph::Entfernung> collected;
        for (const int32_t p : graph.GetPredecessors(current)) {
            // Visited nodes are left out, so the trace cannot run round a cycle and ends after at
            // most one step per node.
            if (std::find(visited.begin(), visited.end(), p) != visited.end()) {
                continue;
            }
            const double w = graph.GetEdgeWeight(graph.FindEdge(p, current)).m_dGewicht;
            // The record is a copy on purpose: adding w to the closed record itself would falsify
            // the distance for later steps of the trace.
            for (Graph::Entfernung record : closed) {
                if (record.m_nKnoten == p) {
                    record.m_dEntfernung += w;
                    collected.push_back(record);
                }
            }
        }
        // No unvisited predecessor is left, so the path stays incomplete and does not begin at
        // start. This cannot be told from the result except by looking at its first node.
        if (collected.empty()) {
            break;
        }
        Graph::Entfernung best = collected[0];
        for (const Graph::Entfernung& record : collected) {
            if (record.IsSmallerThan(best)) {
                best = record;
            }
        }
        path.push_back(best.m_nKnoten);
        if (best.m_nKnoten == start) {
            break;
        }
        current = best.m_nKnoten;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Least total weight over all simple paths; infinity when there is none.
double BruteForceLeast(const Graph::Graph& graph, int32_t node, int32_t end, Ids& onPath) {
    // The end is tested before the node goes onto onPath, so this return has nothing to take off
    // again.
    if (node == end) {
        return 0.0;
    }
    double best = std::numeric_limits<double>::infinity();
    // onPath holds the nodes of the current branch. The caller passes it empty, and the pop_back
    // below restores it, so sibling branches may use the same node again.
    onPath.push_back(node);
    for (const int32_t next : graph.GetSuccessors(node)) {
        if (std::find(onPath.begin(), onPath.end(), next) != onPath.end()) {
            continue;
        }
        const double w = graph.GetEdgeWeight(graph.FindEdge(node, next)).m_dGewicht;
        // A dead end returns infinity, and infinity plus w stays infinity, so it never beats a
        // real path.
        best = std::min(best, w + BruteForceLeast(graph, next, end, onPath));
    }
    onPath.pop_back();
    return best;
}

// Nodes reachable over at least one edge, breadth first.
bool ReachableByBreadth(const Graph::Graph& graph, int32_t from, int32_t to) {
    // The queue starts with the successors and not with the node itself. A node therefore reaches
    // itself only through a cycle, the same meaning the tests expect of IsReachable.
    Ids queue = graph.GetSuccessors(from);
    Ids seen = queue;
    // The queue grows inside the loop, so the size is read again each round and the access goes by
    // index; push_back could invalidate an iterator.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (queue[i] == to) {
            return true;
        }
        for (const int32_t next : graph.GetSuccessors(queue[i])) {
            if (std::find(seen.begin(), seen.end(), next) == seen.end()) {
                seen.push_back(next);
                queue.push_back(next);
            }
        }
    }
    return false;
}

// FindEdge throws for a pair without an edge in that direction, so summing also proves that each
// step of the path follows a real edge. Fewer than two nodes give 0.
double PathWeight(const Graph::Graph& graph, const Ids& path) {
    double sum = 0.0;
    for (size_t i = 1; i < path.size(); ++i) {
        sum += graph.GetEdgeWeight(graph.FindEdge(path[i - 1], path[i])).m_dGewicht;
    }
    return sum;
}

}  // namespace

TEST(Graph, MisuseThrowsItsClass) {
    struct Case {
        const char* name;
        std::function<void(Graph::Graph&)> action;
        const char* thrown;
    };
    // Every case starts from an undirected graph of three nodes without edges.
    const Case cases[] = {
        {"direction set after the first edge",
         [](Graph::Graph& g) {
             g.AddEdge(1, 2);
             g.SetDirected(true);
         },
         "Graph::GraphAusnahme"},
        {"same edge twice",
         [](Graph::Graph& g) {
             g.AddEdge(1, 2);
             g.AddEdge(1, 2);
         },
         "Graph::GraphAusnahme"},
        {"reversed edge, undirected",
         [](Graph::Graph& g) {
             // Without direction, 2 -> 1 is the same edge as 1 -> 2. In a directed graph it is a
             // separate edge with its own id, as IdsNeighboursAndRecords checks.
             g.AddEdge(1, 2);
             g.AddEdge(2, 1);
         },
         "Graph::GraphAusnahme"},
        {"same edge twice, directed",
         [](Graph::Graph& g) {
             g.SetDirected(true);
             g.AddEdge(1, 2);
             g.AddEdge(1, 2);
         },
         "Graph::GraphAusnahme"},
        {"edge to an unknown node", [](Graph::Graph& g) { g.AddEdge(1, 4); },
         "Graph::GraphAusnahme"},
        {"edge from node 0", [](Graph::Graph& g) { g.AddEdge(0, 1); }, "Graph::GraphAusnahme"},
        {"loop on one node", [](Graph::Graph& g) { g.AddEdge(2, 2); },
         "Graph::GraphKnotenAusnahme"},
        {"weight of an unknown edge", [](Graph::Graph& g) { g.SetEdgeWeight(1, 1.0); },
         "Graph::GraphAusnahme"},
        {"weight never set", [](Graph::Graph& g) { g.GetEdgeWeight(g.AddEdge(1, 2)); },
         "Graph::GraphAusnahme"},
        {"data never set", [](Graph::Graph& g) { g.GetNodeData(1); }, "Graph::GraphAusnahme"},
        {"data of an unknown node", [](Graph::Graph& g) { g.SetNodeData(4, 7); },
         "Graph::GraphAusnahme"},
        {"successors of an unknown node", [](Graph::Graph& g) { g.GetSuccessors(4); },
         "Graph::GraphAusnahme"},
        {"predecessors of node 0", [](Graph::Graph& g) { g.GetPredecessors(0); },
         "Graph::GraphAusnahme"},
        {"edge searched against its direction",
         [](Graph::Graph& g) {
             g.SetDirected(true);
             g.AddEdge(1, 2);
             g.FindEdge(2, 1);
         },
         "Graph::GraphAusnahme"},
        {"node id set twice",
         [](Graph::Graph&) {
             Graph::Knoten node;
             node.SetId(1);
             node.SetId(2);
         },
         "Graph::GraphKnotenAusnahme"},
        {"node id read unset", [](Graph::Graph&) { Graph::Knoten().GetId(); },
         "Graph::GraphKnotenAusnahme"},
        {"edge listed twice at a node",
         [](Graph::Graph&) {
             Graph::Knoten node;
             node.AddIncidentEdge(3);
             node.AddIncidentEdge(3);
         },
         "Graph::GraphKnotenAusnahme"},
        {"edge id set twice",
         [](Graph::Graph&) {
             Graph::Kante edge;
             edge.SetId(1);
             // Setting the same value again is refused too: the rule is that an id is set once,
             // not that it must not change.
             edge.SetId(1);
         },
         "Graph::GraphKanteAusnahme"},
        {"edge id read unset", [](Graph::Graph&) { Graph::Kante().GetId(); },
         "Graph::GraphKanteAusnahme"},
        {"edge nodes read unset", [](Graph::Graph&) { Graph::Kante().GetSecondNode(); },
         "Graph::GraphKanteAusnahme"},
    };
    for (const Case& c : cases) {
        Graph::Graph graph;
        AddNodes(graph, 3);
        EXPECT_EQ(ThrownClass([&] { c.action(graph); }), c.thrown) << c.name;
    }
}

TEST(Graph, RefusedEdgeLeavesGraphUnchanged) {
    Graph::Graph graph;
    AddNodes(graph, 2);
    graph.AddWeightedEdge(1, 2, 1.0);
    EXPECT_THROW(graph.AddEdge(1, 1), Graph::GraphKnotenAusnahme);
    EXPECT_THROW(graph.AddWeightedEdge(2, 1, 1.0), Graph::GraphAusnahme);
    // The count and the neighbour lists of both ends are checked together, because a refused edge
    // entered at only one node would show in just one of them.
    EXPECT_EQ(graph.GetEdgeCount(), 1);
    EXPECT_EQ(graph.GetSuccessors(1), Ids{2});
    EXPECT_EQ(graph.GetSuccessors(2), Ids{1});
}

TEST(Graph, IdsNeighboursAndRecords) {
    Graph::Graph directed;
    directed.SetDirected(true);
    AddNodes(directed, 4);
    EXPECT_EQ(directed.GetNodes(), (Ids{1, 2, 3, 4}));
    EXPECT_EQ(directed.AddEdge(3, 1), 1);
    EXPECT_EQ(directed.AddEdge(1, 2), 2);
    EXPECT_EQ(directed.AddEdge(4, 1), 3);
    EXPECT_EQ(directed.AddEdge(1, 4), 4) << "the reverse of an edge is another edge";
    // Neighbours come in the order their edges were added. The undirected lists below show it more
    // plainly: 3, 2, 4 is edge order, not node order.
    EXPECT_EQ(directed.GetSuccessors(1), (Ids{2, 4}));
    EXPECT_EQ(directed.GetPredecessors(1), (Ids{3, 4}));
    EXPECT_EQ(directed.FindEdge(4, 1), 3);
    EXPECT_EQ(directed.FindEdge(1, 4), 4);
    EXPECT_FALSE(directed.HasEdgeBetween(2, 1));

    Graph::Graph undirected;
    AddNodes(undirected, 4);
    undirected.AddEdge(3, 1);
    undirected.AddEdge(1, 2);
    undirected.AddEdge(4, 1);
    EXPECT_EQ(undirected.GetSuccessors(1), (Ids{3, 2, 4}));
    EXPECT_EQ(undirected.GetPredecessors(1), (Ids{3, 2, 4}));
    EXPECT_EQ(undirected.FindEdge(1, 3), 1);
    EXPECT_TRUE(undirected.HasEdgeBetween(2, 1));

    // Records are replaced, not added again; the data word holds a pointer.
    int record[2] = {5, 6};
    undirected.SetNodeData(2, 1);
    undirected.SetNodeData(2, reinterpret_cast<intptr_t>(record));
    EXPECT_EQ(reinterpret_cast<int*>(undirected.GetNodeData(2).m_nDaten), record);
    EXPECT_EQ(undirected.GetNodeData(2).m_nKnoten, 2);
    undirected.SetEdgeWeight(2, 4.0);
    undirected.SetEdgeWeight(2, 0.5);
    EXPECT_EQ(undirected.GetEdgeWeight(2).m_dGewicht, 0.5);
    EXPECT_EQ(undirected.GetEdgeWeight(2).m_nKante, 2);
}

TEST(Graph, ShortestPathPreconditionsThrow) {
    struct Case {
        const char* name;
        bool directed;
        double weight;  // of the edge 2 -> 3; NaN leaves it without weight
        int32_t end;
    };
    const double none = std::nan("");
    const Case cases[] = {
        {"undirected graph", false, 1.0, 3}, {"edge without weight", true, none, 3},
        {"weight 0", true, 0.0, 3},          {"negative weight", true, -1.0, 3},
        {"unreachable end", true, 1.0, 4},
    };
    for (const Case& c : cases) {
        Graph::Graph graph;
        graph.SetDirected(c.directed);
        AddNodes(graph, 4);
        // This edge is valid in every case and node 4 has no edges, so what is wrong lies in the
        // direction, in the edge 2 -> 3 or in the chosen end.
        graph.AddWeightedEdge(1, 2, 1.0);
        const int32_t edge = graph.AddEdge(2, 3);
        // Since NaN in the table means "no weight set", a weight that really is NaN needs its own
        // check after the loop.
        if (!std::isnan(c.weight)) {
            graph.SetEdgeWeight(edge, c.weight);
        }
        EXPECT_EQ(ThrownClass([&] { Graph::ShortestPath(graph, 1, c.end); }),
                  "Graph::GraphenAlgorithmenAusnahme")
            << c.name;
    }
    Graph::Graph graph;
    graph.SetDirected(true);
    AddNodes(graph, 2);
    graph.AddWeightedEdge(1, 2, 1.0);
    graph.SetEdgeWeight(1, std::nan(""));
    EXPECT_THROW(Graph::ShortestPath(graph, 1, 2), Graph::GraphenAlgorithmenAusnahme)
        << "a NaN weight is not > 0";
    // The weight is made valid again so that the unknown start is the only thing left to refuse.
    // It raises the graph's own class, not the one of the algorithms.
    graph.SetEdgeWeight(1, 1.0);
    EXPECT_THROW(Graph::ShortestPath(graph, 3, 2), Graph::GraphAusnahme) << "unknown start";
}

TEST(Graph, EqualPathsAreChosenByEdgeOrder) {
    // Nodes: start 1, a 2, b 3, end 4; every edge weighs 1.0.
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> edges;
        Ids path;
    };
    // In the third case nodes 2 and 3 both lie at distance 1, so both offer the end 1 + 1 = 2;
    // edge 3 -> 4 was added first, so the path goes over 3. In the last case order does not
    // matter: node 3 offers 2 + 1 = 3, the start 0 + 1 = 1.
    const Case cases[] = {
        {"edges over a first", {{1, 2}, {1, 3}, {2, 4}, {3, 4}}, {1, 2, 4}},
        {"edges over b first", {{1, 3}, {1, 2}, {3, 4}, {2, 4}}, {1, 3, 4}},
        // The trace back from the end decides: its first incoming edge wins.
        {"b's edge into the end first", {{1, 2}, {1, 3}, {3, 4}, {2, 4}}, {1, 3, 4}},
        {"a longer way added first", {{1, 2}, {2, 3}, {3, 4}, {1, 4}}, {1, 4}},
    };
    for (const Case& c : cases) {
        Graph::Graph graph;
        graph.SetDirected(true);
        AddNodes(graph, 4);
        for (const auto& [a, b] : c.edges) {
            graph.AddWeightedEdge(a, b, 1.0);
        }
        EXPECT_EQ(Graph::ShortestPath(graph, 1, 4), c.path) << c.name;
    }
}

TEST(Graph, SearchesAgreeWithSimpleMethodsOnRandomGraphs) {
    // A fixed seed, with plain remainders instead of library distributions, gives the same graphs
    // on every platform, so the round named in a failure can be run again.
    std::mt19937 random(20240611);
    int pathsChecked = 0;
    for (int round = 0; round < 300; ++round) {
        // Two to seven nodes: few enough for BruteForceLeast, whose work grows explosively with
        // the node count.
        const int nodes = 2 + int(random() % 6);
        Graph::Graph graph;
        graph.SetDirected(true);
        AddNodes(graph, nodes);
        // Small integer weights: sums are exact and ties are frequent.
        for (int32_t a = 1; a <= nodes; ++a) {
            for (int32_t b = 1; b <= nodes; ++b) {
                if (a != b && random() % 3 == 0) {
                    graph.AddWeightedEdge(a, b, double(1 + random() % 3));
                }
            }
        }
        // Edges in an order other than by node pair.
        for (int32_t a = 1; a <= nodes; ++a) {
            for (int32_t b = 1; b <= nodes; ++b) {
                // HasEdgeBetween keeps out pairs linked in the first pass, since adding the same
                // edge twice throws. The reverse direction does not count as linked.
                if (a != b && !graph.HasEdgeBetween(a, b) && random() % 8 == 0) {
                    graph.AddWeightedEdge(a, b, 1.0);
                }
            }
        }
        for (int32_t from = 1; from <= nodes; ++from) {
            for (int32_t to = 1; to <= nodes; ++to) {
                const bool reachable = ReachableByBreadth(graph, from, to);
                // Pairs with from equal to to are checked here as well, which covers cycles; only
                // the path checks skip them.
                ASSERT_EQ(Graph::IsReachable(graph, from, to), reachable)
                    << "round " << round << ", " << from << " -> " << to;
                if (from == to) {
                    continue;
                }
                if (!reachable) {
                    EXPECT_THROW(Graph::ShortestPath(graph, from, to),
                                 Graph::GraphenAlgorithmenAusnahme);
                    continue;
                }
                const Ids path = Graph::ShortestPath(graph, from, to);
                Ids onPath;
                // Exact comparison of doubles is sound here because the weights are whole numbers
                // from 1 to 3. The least weight is finite, as the pair is known to be reachable.
                ASSERT_EQ(PathWeight(graph, path), BruteForceLeast(graph, from, to, onPath))
                    << "round " << round << ", " << from << " -> " << to;
                ASSERT_EQ(path.front(), from);
                ASSERT_EQ(path.back(), to);
                // Stricter than the weight check: of several equally light paths, it must be the
                // very one the tie rules select.
                ASSERT_EQ(path, TableSearch(graph, from, to))
                    << "round " << round << ", " << from << " -> " << to;
                ++pathsChecked;
            }
        }
    }
    // Guards against a test that passes because hardly any pair was reachable and the path checks
    // were skipped.
    EXPECT_GT(pathsChecked, 1000);
}

TEST(Graph, LongChainNeedsNoDeepStack) {
    // A recursive search this deep would overflow the stack, above all under
    // the sanitizers.
    constexpr int32_t count = 200000;
    Graph::Graph both;
    Graph::Graph oneWay;
    both.SetDirected(true);
    oneWay.SetDirected(true);
    AddNodes(both, count);
    AddNodes(oneWay, count);
    // Adds 199999 links: the first graph gets each in both directions, the second only forwards,
    // so its far end cannot lead back.
    for (int32_t i = 1; i < count; ++i) {
        both.AddWeightedEdge(i, i + 1, 1.0);
        both.AddWeightedEdge(i + 1, i, 1.0);
        oneWay.AddWeightedEdge(i, i + 1, 1.0);
    }
    EXPECT_TRUE(Graph::IsReachable(both, 1, count));
    EXPECT_TRUE(Graph::IsReachable(both, count, 1));
    EXPECT_TRUE(Graph::IsReachable(both, 1, 1)) << "there and back";
    EXPECT_TRUE(Graph::IsReachable(oneWay, 1, count));
    EXPECT_FALSE(Graph::IsReachable(oneWay, count, 1));
    EXPECT_FALSE(Graph::IsReachable(oneWay, 1, 1)) << "no cycle through the node";

    // The chain has just one path without repeated nodes, so the expected result is simply 1 to
    // count and needs no reference search; TableSearch would make about 20 billion comparisons in
    // its minimum scans alone.
    Ids expected(count);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(Graph::ShortestPath(both, 1, count), expected);
}
