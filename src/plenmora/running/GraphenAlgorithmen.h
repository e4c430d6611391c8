#pragma once
// The searches over a Graph::Graph. Neither recurses, so that a network of any
// size cannot exhaust the stack; their work buffers live in the graph.

#include <cstdint>
#include <vector>

#include "plenmora/running/Graph.h"

namespace Graph {

// Whether `to` can be reached from `from` over at least one edge (so a node
// reaches itself only over a cycle). The search runs depth first over the
// successors in their order and stops at the first node that has `to` among
// its successors. GraphAusnahme when `from` does not exist; false for an
// unknown `to`.
bool IsReachable(const Graph& graph, int32_t from, int32_t to);

// The path of least total weight from start to end, both included, start
// first. GraphenAlgorithmenAusnahme, tested in this order, when the graph is
// undirected, when an edge has no weight, when a weight is not > 0, when the
// end cannot be reached from the start (GraphAusnahme for an unknown start).
//
// Ties are broken deterministically: nodes are settled smallest distance
// first and, at equal distances, smallest id first; the path is traced back
// from the end, taking at each node the first predecessor (in the order of
// its incident edges) that gives the node its distance. With equal weights
// the path therefore has the fewest edges.
//
// start == end is not supported: the caller handles a path of one node.
std::vector<int32_t> ShortestPath(const Graph& graph, int32_t start, int32_t end);

}  // namespace Graph
