#pragma once
// The order in which the pieces of a running network are stitched. The
// network's connection points become the nodes of a graph (each piece a chain
// of nodes, each attachment an edge from the connection point to the first
// point of the attached piece); the shortest path from the start mark to the
// end mark is the main route, and every part of the network off that path is
// visited as a side branch, depth first, from the point where it leaves the
// path.
//
// A route is a CNetzArray: list 0 is the main route, every further list one
// branch. Its points are copies of network points with m_nKnoten holding the
// point's graph node and m_nAnschluss the index of the route list of the
// branch entered at that point (-1 for none). A point with several branches
// occurs once per branch, one copy after the other, each linking to one
// branch; a branch list is listed after the list it leaves and before the
// branches it opens itself. A branch that continues along the curve of its
// junction begins with a copy of the junction point.
//
// Failures: the graph's exceptions (Graph::Ausnahme and its subclasses) pass
// through to the caller, which must catch them. A network built by
// CRunningParameter::BuildNetz never raises them; a hand-made network that is
// not a tree, or whose end mark cannot be reached from its start, does.

#include <cstdint>
#include <vector>

#include "plenmora/running/RunningNetwork.h"

namespace Graph {
class Graph;
}

// Fills the empty route from the network and writes the graph node of every
// network point into its m_nKnoten. The main route runs from the last point
// marked as start (else the first point of list 0) to the last point marked as
// end (else the last point of list 0). Equal neighbouring points of a route
// list are merged afterwards (MergeRoute). An empty network, or one whose
// list 0 is empty, gives a route of one empty list.
void BuildRoute(CNetzArray& network, CNetzArray& route);

// Appends the points of path to the route list that is last on entry, opening
// a branch list for every successor of a path node that is neither its
// neighbour on the path nor `from` (the junction the path hangs on; 0 for the
// main route). The graph is the one BuildRoute makes: its node data words
// point to records {network list, point index}. The walk keeps its own stack,
// so that a deeply nested network cannot exhaust the call stack; it throws
// Graph::GraphenAlgorithmenAusnahme when the graph is not a tree (more branches
// than edges).
void WalkBranches(const Graph::Graph& graph, CNetzArray& route, const std::vector<int32_t>& path,
                  int32_t from, const CNetzArray& network);

// Lengthens a branch path to its end: from its last node on along the first
// successor that is neither root nor the node before the last. Stops, in a
// graph that is not a tree, once the path holds as many nodes as the graph.
void ExtendBranch(const Graph::Graph& graph, std::vector<int32_t>& path, int32_t root);

// Merges equal neighbouring points of every route list under the rules of
// CNetzPunktArray::InsertSorted: the earlier point keeps its place and gains
// the later one's link and marks.
void MergeRoute(CNetzArray& route);
