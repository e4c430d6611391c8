#include "plenmora/running/GraphenAlgorithmen.h"

#include <algorithm>

namespace Graph {

namespace {

// Order of the open records in the shortest-path search: the smaller record
// first and, where neither is smaller, the lower node id, which is the order
// of a table of open records kept in node order and scanned for its first
// minimum.
bool SettlesBefore(const Entfernung& a, const Entfernung& b) {
    if (a.IsSmallerThan(b)) {
        return true;
    }
    return !b.IsSmallerThan(a) && a.m_nKnoten < b.m_nKnoten;
}

// Heap order for the std heap functions, which keep their largest element on
// top: the record to settle first counts as the largest.
bool SettlesLater(const Entfernung& a, const Entfernung& b) {
    return SettlesBefore(b, a);
}

}  // namespace

bool IsReachable(const Graph& graph, int32_t from, int32_t to) {
    Graph::Suchpuffer& work = graph.m_Suche;
    std::vector<int32_t>& successors = work.m_Successors;
    std::vector<std::pair<size_t, size_t>>& frames = work.m_Frames;
    successors.clear();
    frames.clear();
    const uint32_t visited = work.NewMarks(graph.GetNodeCount());

    // A depth-first search with an explicit stack, in the order of the plain
    // recursive one: opening a node lists its successors at the end of one
    // shared array and reports whether `to` is among them; each frame walks
    // its own stretch of that array.
    auto open = [&](int32_t node) {
        const size_t first = successors.size();
        graph.AppendNeighbours(node, true, successors);
        if (std::find(successors.begin() + ptrdiff_t(first), successors.end(), to) !=
            successors.end()) {
            return true;
        }
        frames.emplace_back(first, first);
        return false;
    };

    if (open(from)) {
        return true;
    }
    while (!frames.empty()) {
        auto& [first, next] = frames.back();
        if (next == successors.size()) {
            successors.resize(first);
            frames.pop_back();
            continue;
        }
        const int32_t node = successors[next++];
        uint32_t& mark = work.m_Marks[size_t(node - 1)];
        if (mark == visited) {
            continue;
        }
        mark = visited;
        if (open(node)) {
            return true;
        }
    }
    return false;
}

std::vector<int32_t> ShortestPath(const Graph& graph, int32_t start, int32_t end) {
    graph.CheckPathPreconditions(start, end);
    graph.ComputeDistances(start);
    return graph.TracePathBack(start, end);
}

void Graph::CheckPathPreconditions(int32_t start, int32_t end) const {
    if (!m_bDirected || m_Weights.size() != m_Edges.size()) {
        throw GraphenAlgorithmenAusnahme();
    }
    for (const KantenGewicht& weight : m_Weights) {
        // Written so that a NaN weight fails as well.
        if (!(weight.m_dGewicht > 0.0)) {
            throw GraphenAlgorithmenAusnahme();
        }
    }
    if (!IsReachable(*this, start, end)) {
        throw GraphenAlgorithmenAusnahme();
    }
}

void Graph::ComputeDistances(int32_t start) const {
    std::vector<Entfernung>& distances = m_Suche.m_Entfernungen;
    std::vector<uint8_t>& closed = m_Suche.m_Closed;
    std::vector<Entfernung>& heap = m_Suche.m_Heap;
    distances.resize(m_Nodes.size());
    for (size_t i = 0; i < distances.size(); ++i) {
        const int32_t node = int32_t(i + 1);
        distances[i] = {node, 0.0, node != start};
    }
    closed.assign(m_Nodes.size(), 0);
    heap.clear();
    heap.push_back(distances[size_t(start - 1)]);

    // Only finite records enter the heap; a node may stand in it several times
    // and its first appearance, the smallest, settles it. Nodes that stay
    // infinite never change anything and need no settling.
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), SettlesLater);
        const int32_t node = heap.back().m_nKnoten;
        heap.pop_back();
        if (closed[size_t(node - 1)] != 0) {
            continue;
        }
        closed[size_t(node - 1)] = 1;
        const double distance = distances[size_t(node - 1)].m_dEntfernung;
        for (const int32_t id : m_Nodes[size_t(node - 1)].GetIncidentEdges()) {
            const Kante& edge = CheckedEdge(id);
            if (edge.GetFirstNode() != node) {
                continue;
            }
            const int32_t successor = edge.GetSecondNode();
            if (closed[size_t(successor - 1)] != 0) {
                continue;
            }
            const Entfernung candidate{successor, distance + WeightOf(id), false};
            Entfernung& record = distances[size_t(successor - 1)];
            if (candidate.IsSmallerThan(record)) {
                record = candidate;
                heap.push_back(candidate);
                std::push_heap(heap.begin(), heap.end(), SettlesLater);
            }
        }
    }
}

std::vector<int32_t> Graph::TracePathBack(int32_t start, int32_t end) const {
    if (!HasNode(end)) {
        throw GraphenAlgorithmenAusnahme();
    }
    const std::vector<Entfernung>& distances = m_Suche.m_Entfernungen;
    const uint32_t visited = m_Suche.NewMarks(GetNodeCount());
    std::vector<int32_t> path{end};
    int32_t current = end;
    for (;;) {
        m_Suche.m_Marks[size_t(current - 1)] = visited;
        // The first predecessor, in the order of the incident edges, whose
        // distance plus the edge's weight is smallest.
        bool found = false;
        Entfernung best;
        for (const int32_t id : m_Nodes[size_t(current - 1)].GetIncidentEdges()) {
            const Kante& edge = CheckedEdge(id);
            if (edge.GetSecondNode() != current) {
                continue;
            }
            const int32_t predecessor = edge.GetFirstNode();
            if (m_Suche.m_Marks[size_t(predecessor - 1)] == visited) {
                continue;
            }
            Entfernung candidate = distances[size_t(predecessor - 1)];
            if (!candidate.m_bUnendlich) {
                candidate.m_dEntfernung += WeightOf(id);
            }
            if (!found || candidate.IsSmallerThan(best)) {
                best = candidate;
                found = true;
            }
        }
        if (!found) {
            break;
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

}  // namespace Graph
