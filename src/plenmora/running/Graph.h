#pragma once
// A small graph container of numbered nodes and edges, with a weight per edge
// and a data word per node. The running route builds one per calculation from
// the connection points of its network and asks it for the shortest path from
// the route's start to its end (the searches: GraphenAlgorithmen.h).
//
// Ids: nodes are numbered 1, 2, 3 ... and edges likewise, in the order they
// are added; nothing is ever removed, so an id is also the element's place.
//
// Errors: misuse of the container or of one of its elements, and a failed
// precondition of a search, throw one of the four exception classes below by
// value. All of them derive from Graph::Ausnahme (itself a std::exception);
// nothing is caught inside the module. They must never leave the library: the
// running driver catches them.
//
// A graph is used by one thread at a time: its queries share work buffers
// held by the graph, so that repeated searches do not allocate again.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace Graph {

// Common base of the module's exceptions; the objects carry nothing but their
// class.
class Ausnahme : public std::exception {
public:
    const char* what() const noexcept override { return "Graph::Ausnahme"; }
};

// Misuse of the container: an unknown node or edge, a duplicate edge, a
// missing weight or data record, changing the direction after edges exist.
class GraphAusnahme : public Ausnahme {
public:
    const char* what() const noexcept override { return "Graph::GraphAusnahme"; }
};

// Misuse of an edge element: its id set twice, its id or node pair read
// before being set.
class GraphKanteAusnahme : public Ausnahme {
public:
    const char* what() const noexcept override { return "Graph::GraphKanteAusnahme"; }
};

// Misuse of a node element: its id set twice or read before being set, an
// edge listed twice at the node (which is what a loop from a node to itself
// would need).
class GraphKnotenAusnahme : public Ausnahme {
public:
    const char* what() const noexcept override { return "Graph::GraphKnotenAusnahme"; }
};

// A precondition of a search does not hold.
class GraphenAlgorithmenAusnahme : public Ausnahme {
public:
    const char* what() const noexcept override { return "Graph::GraphenAlgorithmenAusnahme"; }
};

// A node: its id and the ids of its incident edges in the order they were
// added.
class Knoten {
public:
    // The id can be set once; a second setting throws GraphKnotenAusnahme.
    void SetId(int32_t id);
    // GraphKnotenAusnahme while the id is not set.
    int32_t GetId() const;
    bool HasId() const { return m_bIdSet; }

    // Appends an incident edge; GraphKnotenAusnahme, changing nothing, when
    // the edge is already listed.
    void AddIncidentEdge(int32_t edgeId);
    const std::vector<int32_t>& GetIncidentEdges() const { return m_IncidentEdges; }

private:
    int32_t m_nId = 0;
    bool m_bIdSet = false;
    std::vector<int32_t> m_IncidentEdges;
};

// An edge: its id and its node pair (first, second); in a directed graph it
// leads from the first node to the second.
class Kante {
public:
    // The id can be set once; a second setting throws GraphKanteAusnahme.
    void SetId(int32_t id);
    // GraphKanteAusnahme while the id is not set.
    int32_t GetId() const;
    bool HasId() const { return m_bIdSet; }

    void SetNodes(int32_t first, int32_t second);
    // GraphKanteAusnahme while the node pair is not set.
    int32_t GetFirstNode() const;
    int32_t GetSecondNode() const;
    bool HasNodes() const { return m_bNodesSet; }

private:
    int32_t m_nId = 0;
    bool m_bIdSet = false;
    int32_t m_nFirst = 0;
    int32_t m_nSecond = 0;
    bool m_bNodesSet = false;
};

// The weight record of an edge.
struct KantenGewicht {
    int32_t m_nKante;
    double m_dGewicht;
};

// The data record of a node. The data word is pointer-sized so that a caller
// can hang a record of its own on the node; the graph never owns it.
struct KnotenDaten {
    int32_t m_nKnoten;
    intptr_t m_nDaten;
};

// The working record of the shortest-path search: a node's distance from the
// start, or infinite while no way to the node is known.
struct Entfernung {
    int32_t m_nKnoten = 0;
    double m_dEntfernung = 0.0;
    bool m_bUnendlich = false;

    // A finite record is smaller than an infinite one, two finite ones compare
    // by distance, and two infinite ones are not smaller than each other.
    bool IsSmallerThan(const Entfernung& other) const {
        return !m_bUnendlich && (other.m_bUnendlich || m_dEntfernung < other.m_dEntfernung);
    }
};

class Graph {
public:
    // Sets the direction of the edges; always returns 0. GraphAusnahme when
    // an edge exists already: a new graph is undirected.
    int SetDirected(bool directed);
    bool IsDirected() const { return m_bDirected; }

    // Appends a node; returns its id (the node count after the call).
    int32_t AddNode();

    // Appends an edge from a to b and returns its id. GraphAusnahme unless both
    // nodes exist and no edge joins them yet (directed: an edge (a, b);
    // undirected: (a, b) or (b, a)); GraphKnotenAusnahme for a == b. The graph
    // is unchanged when it throws.
    int32_t AddEdge(int32_t a, int32_t b);
    // AddEdge, then SetEdgeWeight.
    int32_t AddWeightedEdge(int32_t a, int32_t b, double weight);

    // GraphAusnahme when the edge does not exist.
    void SetEdgeWeight(int32_t edge, double weight);
    // GraphAusnahme when the edge has no weight.
    KantenGewicht GetEdgeWeight(int32_t edge) const;

    // GraphAusnahme when the node does not exist.
    void SetNodeData(int32_t node, intptr_t data);
    // GraphAusnahme when the node has no data.
    KnotenDaten GetNodeData(int32_t node) const;

    // The nodes reached over the node's incident edges, in the order the edges
    // were added: directed, the second node of every edge the node begins;
    // undirected, the other node of every edge. GraphAusnahme for an unknown
    // node. The second form refills the caller's array, keeping its capacity.
    std::vector<int32_t> GetSuccessors(int32_t node) const;
    void GetSuccessors(int32_t node, std::vector<int32_t>& successors) const;
    // As GetSuccessors, but directed: the first node of every edge the node
    // ends.
    std::vector<int32_t> GetPredecessors(int32_t node) const;
    void GetPredecessors(int32_t node, std::vector<int32_t>& predecessors) const;

    // All node ids in insertion order: 1 .. node count.
    std::vector<int32_t> GetNodes() const;
    int32_t GetNodeCount() const { return int32_t(m_Nodes.size()); }
    int32_t GetEdgeCount() const { return int32_t(m_Edges.size()); }

    // The edge whose nodes are (a, b) (undirected: or (b, a)); GraphAusnahme
    // when there is none.
    int32_t FindEdge(int32_t a, int32_t b) const;

    bool HasNode(int32_t node) const { return node >= 1 && node <= GetNodeCount(); }
    bool HasEdge(int32_t edge) const { return edge >= 1 && edge <= GetEdgeCount(); }
    bool HasEdgeBetween(int32_t a, int32_t b) const;

private:
    friend bool IsReachable(const Graph& graph, int32_t from, int32_t to);
    friend std::vector<int32_t> ShortestPath(const Graph& graph, int32_t start, int32_t end);

    // Work buffers of the searches, kept between queries so that they do not
    // allocate again. Marks are generation stamps, so that a search need not
    // clear a mark per node before it starts.
    struct Suchpuffer {
        std::vector<uint32_t> m_Marks;
        uint32_t m_nMark = 0;
        // Depth-first search: successor lists of the open nodes one after the
        // other, and per open node where its list begins and what comes next.
        std::vector<int32_t> m_Successors;
        std::vector<std::pair<size_t, size_t>> m_Frames;
        // Shortest path: a record per node (index id - 1), the closed flags and
        // the heap of open finite records.
        std::vector<Entfernung> m_Entfernungen;
        std::vector<uint8_t> m_Closed;
        std::vector<Entfernung> m_Heap;

        // Starts a new set of marks over nodeCount nodes; returns its stamp.
        uint32_t NewMarks(int32_t nodeCount);
    };

    // Steps of ShortestPath (GraphenAlgorithmen.cpp). ComputeDistances fills
    // the work records with every node's distance from the start; TracePathBack
    // walks from the end back over the predecessors that explain them.
    void CheckPathPreconditions(int32_t start, int32_t end) const;
    void ComputeDistances(int32_t start) const;
    std::vector<int32_t> TracePathBack(int32_t start, int32_t end) const;

    // GraphAusnahme unless the node exists.
    const Knoten& CheckedNode(int32_t node) const;
    // GraphAusnahme unless the edge exists.
    const Kante& CheckedEdge(int32_t edge) const;
    // Appends the successors (or predecessors) of a node to the array.
    void AppendNeighbours(int32_t node, bool successors, std::vector<int32_t>& array) const;
    // The weight of an existing edge; GraphAusnahme when it has none.
    double WeightOf(int32_t edge) const;
    // The edge whose nodes are (a, b) (undirected: or (b, a)), or 0.
    int32_t EdgeBetween(int32_t a, int32_t b) const;

    std::vector<Knoten> m_Nodes;
    std::vector<Kante> m_Edges;
    // Records in the order first set, and per edge (node) the index of its
    // record or -1, so that a lookup by id needs no scan.
    std::vector<KantenGewicht> m_Weights;
    std::vector<int32_t> m_WeightIndex;
    std::vector<KnotenDaten> m_NodeData;
    std::vector<int32_t> m_NodeDataIndex;
    bool m_bDirected = false;

    mutable Suchpuffer m_Suche;
};

}  // namespace Graph
