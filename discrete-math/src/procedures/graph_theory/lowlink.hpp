#pragma once
// The depth-first lowlink search that finds the cut vertices and cut edges of
// an undirected graph in one pass, and the component count with a vertex or an
// edge left out that the checks use instead.
//
//   A-B, B-C, C-A, C-D, D-E  -> points ["C", "D"], bridges [["C", "D"], ["D", "E"]]
#include "procedures/graph_theory/graph_view.hpp"
#include "py/value.hpp"

namespace wy::dm {

// (points, bridges): the articulation points in vertex order, and the bridges,
// each [a, b] with a before b in vertex order, sorted by (a, b). Each search
// tree starts at the smallest vertex not yet reached; neighbours are tried in
// vertex order. Recursive, as deep as the longest search path (at most 400).
PyValueResult graph_lowlink(const PyValue& adj);

// The number of connected components of adj without `vertex` (a label, or None)
// and its edges, and without the edge whose two ends form the set `edge` (or
// None). Every other vertex stays, also when it loses all its edges.
PyResult<int64_t> components_without(const PyValue& adj, const PyValue& vertex, const PyValue& edge);

// The same count on a graph view, the left-out vertex and edge ends given as
// positions (-1: none), so that a check counting many times reads the graph once.

int64_t count_components_without(const GraphView& g, int vertex, int edge_a, int edge_b);
// Whether b can be reached from a without the edge a-b.
bool reachable_without_edge(const GraphView& g, int a, int b);

}  // namespace wy::dm
