#include "plenmora/running/RunningRoute.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "plenmora/running/Graph.h"
#include "plenmora/running/GraphenAlgorithmen.h"

namespace {

// Every connection counts the same, so the shortest path is the one with the
// fewest connection points.
constexpr double kKantenGewicht = 1.0;

// What a graph node stands for: a point of the network.
struct NetzIndex {
    int32_t m_nListe;
    int32_t m_nPunkt;
};

const CNetzPunkt& NetzPunktOf(const Graph::Graph& graph, const CNetzArray& network, int32_t node) {
    const auto* index = reinterpret_cast<const NetzIndex*>(graph.GetNodeData(node).m_nDaten);
    return network[index->m_nListe][index->m_nPunkt];
}

void RemoveFirst(std::vector<int32_t>& nodes, int32_t node) {
    const auto it = std::find(nodes.begin(), nodes.end(), node);
    if (it != nodes.end()) {
        nodes.erase(it);
    }
}

// Pieces are walked out and back, so every connection is an edge each way.
void AddBothWays(Graph::Graph& graph, int32_t a, int32_t b) {
    graph.AddWeightedEdge(a, b, kKantenGewicht);
    graph.AddWeightedEdge(b, a, kKantenGewicht);
}

void ExtendBranchWith(const Graph::Graph& graph, std::vector<int32_t>& path, int32_t root,
                      std::vector<int32_t>& successors) {
    if (path.empty()) {
        return;
    }
    const size_t limit = size_t(graph.GetNodeCount());
    while (path.size() < limit) {
        graph.GetSuccessors(path.back(), successors);
        RemoveFirst(successors, root);
        if (path.size() > 1) {
            RemoveFirst(successors, path[path.size() - 2]);
        }
        if (successors.empty()) {
            return;
        }
        path.push_back(successors.front());
    }
}

}  // namespace

void BuildRoute(CNetzArray& network, CNetzArray& route) {
    route.RemoveAll();
    if (network.GetSize() == 0 || network[0].GetSize() == 0) {
        route.AddListe();
        return;
    }

    Graph::Graph graph;
    graph.SetDirected(true);

    // One node per point, each piece a chain of nodes.
    size_t pointCount = 0;
    for (int i = 0; i < network.GetSize(); ++i) {
        pointCount += size_t(network[i].GetSize());
    }
    std::vector<NetzIndex> records(pointCount);
    for (int i = 0; i < network.GetSize(); ++i) {
        CNetzPunktArray& list = network[i];
        for (int j = 0; j < list.GetSize(); ++j) {
            const int32_t node = graph.AddNode();
            NetzIndex& record = records[size_t(node - 1)];
            record = {i, j};
            graph.SetNodeData(node, reinterpret_cast<intptr_t>(&record));
            list[j].m_nKnoten = node;
            if (j > 0) {
                AddBothWays(graph, list[j - 1].m_nKnoten, node);
            }
        }
    }

    // The attachments; the last marked points are the route's ends.
    int32_t start = network[0][0].m_nKnoten;
    int32_t end = network[0][network[0].GetUpperBound()].m_nKnoten;
    for (int i = 0; i < network.GetSize(); ++i) {
        const CNetzPunktArray& list = network[i];
        for (int j = 0; j < list.GetSize(); ++j) {
            const CNetzPunkt& point = list[j];
            const int link = point.m_nAnschluss;
            if (link >= 0 && link < network.GetSize() && network[link].GetSize() > 0) {
                AddBothWays(graph, point.m_nKnoten, network[link][0].m_nKnoten);
            }
            if (point.m_bStart) {
                start = point.m_nKnoten;
            }
            if (point.m_bEnde) {
                end = point.m_nKnoten;
            }
        }
    }

    const std::vector<int32_t> path =
        start == end ? std::vector<int32_t>{start} : Graph::ShortestPath(graph, start, end);
    route.AddListe();
    WalkBranches(graph, route, path, 0, network);
    MergeRoute(route);
}

void WalkBranches(const Graph::Graph& graph, CNetzArray& route, const std::vector<int32_t>& path,
                  int32_t from, const CNetzArray& network) {
    // One walk state per path being walked: the innermost branch is on top. A
    // point's copies go into its list as soon as its branches are opened;
    // a branch only fills lists opened after it, so the lists come out as a
    // recursive walk would leave them.
    struct PfadLauf {
        std::vector<int32_t> m_Path;
        int32_t m_nFrom = 0;
        int m_nListe = 0;  // the route list this path fills
        size_t m_nIndex = 0;
        bool m_bAtPoint = false;  // the point at m_nIndex is being worked on
        CNetzPunkt m_Punkt;
        std::vector<int32_t> m_Successors;  // its branches
        size_t m_nNext = 0;
    };
    if (route.GetSize() == 0) {
        route.AddListe();
    }
    std::vector<PfadLauf> stack;
    PfadLauf root;
    root.m_Path = path;
    root.m_nFrom = from;
    root.m_nListe = route.GetSize() - 1;
    stack.push_back(std::move(root));
    std::vector<int32_t> scratch;
    int32_t branches = 0;

    while (!stack.empty()) {
        PfadLauf& top = stack.back();
        if (!top.m_bAtPoint) {
            if (top.m_nIndex >= top.m_Path.size()) {
                stack.pop_back();
                continue;
            }
            const size_t i = top.m_nIndex;
            const int32_t node = top.m_Path[i];
            top.m_Punkt = NetzPunktOf(graph, network, node);
            graph.GetSuccessors(node, top.m_Successors);
            if (i > 0) {
                RemoveFirst(top.m_Successors, top.m_Path[i - 1]);
            }
            if (i + 1 < top.m_Path.size()) {
                RemoveFirst(top.m_Successors, top.m_Path[i + 1]);
            }
            RemoveFirst(top.m_Successors, top.m_nFrom);
            top.m_nNext = 0;
            top.m_bAtPoint = true;
        }

        CNetzPunkt point = top.m_Punkt;
        if (top.m_Successors.empty()) {
            point.m_nAnschluss = -1;
            route[top.m_nListe].Add(point);
            ++top.m_nIndex;
            top.m_bAtPoint = false;
            continue;
        }

        // In a tree every branch leaves over an edge of its own.
        if (++branches > graph.GetEdgeCount()) {
            throw Graph::GraphenAlgorithmenAusnahme();
        }
        const int32_t junction = top.m_Path[top.m_nIndex];
        const int32_t first = top.m_Successors[top.m_nNext];
        const int branch = route.AddListe();
        if (NetzPunktOf(graph, network, first).GetKurve() == point.GetKurve()) {
            CNetzPunkt lead = point;
            lead.m_nAnschluss = -1;
            route[branch].Add(lead);
        }
        point.m_nAnschluss = branch;
        route[top.m_nListe].Add(point);
        if (++top.m_nNext == top.m_Successors.size()) {
            ++top.m_nIndex;
            top.m_bAtPoint = false;
        }

        std::vector<int32_t> branchPath{first};
        ExtendBranchWith(graph, branchPath, junction, scratch);
        PfadLauf child;
        child.m_Path = std::move(branchPath);
        child.m_nFrom = junction;
        child.m_nListe = branch;
        stack.push_back(std::move(child));  // top is not used after this
    }
}

void ExtendBranch(const Graph::Graph& graph, std::vector<int32_t>& path, int32_t root) {
    std::vector<int32_t> successors;
    ExtendBranchWith(graph, path, root, successors);
}

void MergeRoute(CNetzArray& route) {
    for (int i = 0; i < route.GetSize(); ++i) {
        CNetzPunktArray& list = route[i];
        if (list.GetSize() < 2) {
            continue;
        }
        // Compacts in place: each point either merges into the last kept one
        // or is kept after it.
        int kept = 0;
        for (int j = 1; j < list.GetSize(); ++j) {
            if (list[kept].CanMergeWith(list[j])) {
                list[kept].MergeFrom(list[j]);
            } else {
                ++kept;
                if (kept != j) {
                    list[kept] = list[j];
                }
            }
        }
        list.SetSize(kept + 1);
    }
}
