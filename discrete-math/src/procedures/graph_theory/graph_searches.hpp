#pragma once
// The two graph searches many graph capabilities share, on a graph record
// (graph_input.hpp) or the same shape with a list of neighbour labels per vertex.
//
//   graph_components of 3-1, 2-4           -> [["1", "3"], ["2", "4"]]
//   graph_bfs from "A" on A-C, A-B, B-D    -> (["A", "B", "C", "D"], {"A": 0, "B": 1, "C": 1, "D": 2})
#include "py/value.hpp"

namespace wy::dm {

// The connected components of an undirected graph: each a list of labels in
// vertex order, the components ordered by their first (smallest) member. A
// vertex without neighbours is a component of its own. Iterative: no depth limit.
PyValueResult graph_components(const PyValue& adj);

// Breadth-first search from `source`, neighbours tried in vertex order
// (reversed when `reverse`): the tuple (order, dist) of the reached vertices in
// the order first seen, the source first, and each one's number of edges from
// the source, in the same order. A source that is no vertex is a Key error.
PyValueResult graph_bfs(const PyValue& adj, const PyValue& source, bool reverse);

}  // namespace wy::dm
