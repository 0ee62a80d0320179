#pragma once
// The two graph searches many graph capabilities share.
//
//   graph_components of 3-1, 2-4           -> [[1, 3], [2, 4]] (as labels)
//   graph_bfs from A on A-C, A-B, B-D      -> order [A, B, C, D], distances [0, 1, 1, 2]
#include <cstddef>
#include <vector>

#include "procedures/graph_theory/graph.hpp"

namespace wy::dm {

// The connected components of an undirected graph: each a list of positions,
// ascending, the components ordered by their first (smallest) member.
// Iterative: no depth limit.
std::vector<std::vector<size_t>> graph_components(const Graph& g);

// The vertices breadth-first search from `source` reaches, neighbours tried in
// vertex order, in the order first seen (the source first), with each one's
// number of edges from the source.
struct BreadthFirst {
    std::vector<size_t> order;
    std::vector<size_t> distance;  // distance[i] belongs to order[i]
};
BreadthFirst graph_bfs(const Graph& g, size_t source);

}  // namespace wy::dm
