/*
 * Implements the numbered nodes and edges and the container that stores them in vectors, where the
 * element with a given id sits at index id - 1. Adding an edge enters its id at both end nodes,
 * and the neighbour and edge lookups walk those lists instead of the whole edge array. Weights and
 * node data lie in separate record arrays, reached through one index per element that stays -1
 * until a record is set. Direction is not stored with an edge but applied when its node pair is
 * read, so it has to be chosen before the first edge is added.
 */
#include "plenmora/running/Graph.h"

#include <algorithm>

namespace Graph {

void Knoten::SetId(int32_t id) {
    if (m_bIdSet) {
        throw GraphKnotenAusnahme();
    }
    m_nId = id;
    m_bIdSet = true;
}

int32_t Knoten::GetId() const {
    if (!m_bIdSet) {
        throw GraphKnotenAusnahme();
    }
    return m_nId;
}

void Knoten::AddIncidentEdge(int32_t edgeId) {
    if (std::find(m_IncidentEdges.begin(), m_IncidentEdges.end(), edgeId) !=
        m_IncidentEdges.end()) {
        throw GraphKnotenAusnahme();
    }
    m_IncidentEdges.push_back(edgeId);
}

void Kante::SetId(int32_t id) {
    if (m_bIdSet) {
        throw GraphKanteAusnahme();
    }
    m_nId = id;
    m_bIdSet = true;
}

int32_t Kante::GetId() const {
    if (!m_bIdSet) {
        throw GraphKanteAusnahme();
    }
    return m_nId;
}

void Kante::SetNodes(int32_t first, int32_t second) {
    m_nFirst = first;
    m_nSecond = second;
    m_bNodesSet = true;
}

int32_t Kante::GetFirstNode() const {
    if (!m_bNodesSet) {
        throw GraphKanteAusnahme();
    }
    return m_nFirst;
}

int32_t Kante::GetSecondNode() const {
    if (!m_bNodesSet) {
        throw GraphKanteAusnahme();
    }
    return m_nSecond;
}

uint32_t Graph::Suchpuffer::NewMarks(int32_t nodeCount) {
    // Index id - 1 as everywhere; a stamp that wrapped round could meet old
    // marks, so the marks are cleared then.
    m_Marks.resize(size_t(nodeCount), 0);
    // A node counts as marked only if its entry equals the current stamp, so raising the stamp
    // from 5 to 6 makes all entries holding 5 unmarked. It also ends the previous search's marks,
    // so one search must be done with them before the next begins. Stamp 0 is skipped because new
    // entries hold 0 and would look marked.
    if (++m_nMark == 0) {
        std::fill(m_Marks.begin(), m_Marks.end(), 0);
        m_nMark = 1;
    }
    return m_nMark;
}

int Graph::SetDirected(bool directed) {
    if (!m_Edges.empty()) {
        throw GraphAusnahme();
    }
    m_bDirected = directed;
    return 0;
}

int32_t Graph::AddNode() {
    Knoten& node = m_Nodes.emplace_back();
    // The node is already in the vector here, so the count is its 1-based id: the first node gets
    // 1.
    node.SetId(GetNodeCount());
    m_NodeDataIndex.push_back(-1);
    return node.GetId();
}

int32_t Graph::AddEdge(int32_t a, int32_t b) {
    // EdgeBetween returns 0 for unknown nodes too, so it cannot replace the two HasNode checks.
    if (!HasNode(a) || !HasNode(b) || EdgeBetween(a, b) != 0) {
        throw GraphAusnahme();
    }
    // The new id would stand twice in the node's incident list; refused before
    // anything is changed.
    if (a == b) {
        throw GraphKnotenAusnahme();
    }
    Kante& edge = m_Edges.emplace_back();
    const int32_t id = GetEdgeCount();
    edge.SetId(id);
    edge.SetNodes(a, b);
    m_WeightIndex.push_back(-1);
    // A new id is larger than every id listed at a node, so neither list can
    // refuse it.
    m_Nodes[size_t(a - 1)].AddIncidentEdge(id);
    // The end node lists the edge in directed graphs as well; predecessor queries and
    // TracePathBack find incoming edges through this list.
    m_Nodes[size_t(b - 1)].AddIncidentEdge(id);
    return id;
}

int32_t Graph::AddWeightedEdge(int32_t a, int32_t b, double weight) {
    const int32_t id = AddEdge(a, b);
    SetEdgeWeight(id, weight);
    return id;
}

// Setting a weight again overwrites its record, so an edge never has two. CheckPathPreconditions
// relies on this when it takes equal weight and edge counts to mean that every edge is weighted.
// Setting edge 3 and then edge 1 of three edges leaves the indices 1, -1, 0.
void Graph::SetEdgeWeight(int32_t edge, double weight) {
    CheckedEdge(edge);
    int32_t& index = m_WeightIndex[size_t(edge - 1)];
    if (index >= 0) {
        m_Weights[size_t(index)].m_dGewicht = weight;
        return;
    }
    index = int32_t(m_Weights.size());
    m_Weights.push_back({edge, weight});
}

KantenGewicht Graph::GetEdgeWeight(int32_t edge) const {
    if (!HasEdge(edge) || m_WeightIndex[size_t(edge - 1)] < 0) {
        throw GraphAusnahme();
    }
    return m_Weights[size_t(m_WeightIndex[size_t(edge - 1)])];
}

void Graph::SetNodeData(int32_t node, intptr_t data) {
    CheckedNode(node);
    int32_t& index = m_NodeDataIndex[size_t(node - 1)];
    if (index >= 0) {
        m_NodeData[size_t(index)].m_nDaten = data;
        return;
    }
    index = int32_t(m_NodeData.size());
    m_NodeData.push_back({node, data});
}

KnotenDaten Graph::GetNodeData(int32_t node) const {
    if (!HasNode(node) || m_NodeDataIndex[size_t(node - 1)] < 0) {
        throw GraphAusnahme();
    }
    return m_NodeData[size_t(m_NodeDataIndex[size_t(node - 1)])];
}

std::vector<int32_t> Graph::GetSuccessors(int32_t node) const {
    std::vector<int32_t> successors;
    AppendNeighbours(node, true, successors);
    return successors;
}

void Graph::GetSuccessors(int32_t node, std::vector<int32_t>& successors) const {
    successors.clear();
    AppendNeighbours(node, true, successors);
}

std::vector<int32_t> Graph::GetPredecessors(int32_t node) const {
    std::vector<int32_t> predecessors;
    AppendNeighbours(node, false, predecessors);
    return predecessors;
}

void Graph::GetPredecessors(int32_t node, std::vector<int32_t>& predecessors) const {
    predecessors.clear();
    AppendNeighbours(node, false, predecessors);
}

std::vector<int32_t> Graph::GetNodes() const {
    std::vector<int32_t> nodes;
    nodes.reserve(m_Nodes.size());
    for (const Knoten& node : m_Nodes) {
        nodes.push_back(node.GetId());
    }
    return nodes;
}

int32_t Graph::FindEdge(int32_t a, int32_t b) const {
    const int32_t edge = EdgeBetween(a, b);
    if (edge == 0) {
        throw GraphAusnahme();
    }
    return edge;
}

bool Graph::HasEdgeBetween(int32_t a, int32_t b) const {
    return EdgeBetween(a, b) != 0;
}

const Knoten& Graph::CheckedNode(int32_t node) const {
    if (!HasNode(node)) {
        throw GraphAusnahme();
    }
    return m_Nodes[size_t(node - 1)];
}

const Kante& Graph::CheckedEdge(int32_t edge) const {
    if (!HasEdge(edge)) {
        throw GraphAusnahme();
    }
    return m_Edges[size_t(edge - 1)];
}

// Appends without clearing, which IsReachable needs to stack several successor lists in one array.
// An undirected graph ignores the successors flag.
void Graph::AppendNeighbours(int32_t node, bool successors, std::vector<int32_t>& array) const {
    for (const int32_t id : CheckedNode(node).GetIncidentEdges()) {
        const Kante& edge = CheckedEdge(id);
        const int32_t first = edge.GetFirstNode();
        const int32_t second = edge.GetSecondNode();
        if (!m_bDirected) {
            array.push_back(first == node ? second : first);
        } else if (successors && first == node) {
            array.push_back(second);
        } else if (!successors && second == node) {
            array.push_back(first);
        }
    }
}

double Graph::WeightOf(int32_t edge) const {
    return GetEdgeWeight(edge).m_dGewicht;
}

// Ids start at 1, so 0 is free to mean no edge. With only the directed edge (1, 2), a query for
// (2, 1) meets it in node 2's list but returns 0, so AddEdge(2, 1) is still accepted.
int32_t Graph::EdgeBetween(int32_t a, int32_t b) const {
    if (!HasNode(a) || !HasNode(b)) {
        return 0;
    }
    // Every edge (a, b) is listed at a, in edge order, and no two edges join
    // the same nodes, so the first match is the first such edge of the graph.
    for (const int32_t id : m_Nodes[size_t(a - 1)].GetIncidentEdges()) {
        const Kante& edge = m_Edges[size_t(id - 1)];
        const int32_t first = edge.GetFirstNode();
        const int32_t second = edge.GetSecondNode();
        if ((first == a && second == b) || (!m_bDirected && first == b && second == a)) {
            return id;
        }
    }
    return 0;
}

}  // namespace Graph
