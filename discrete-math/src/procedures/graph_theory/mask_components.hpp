#pragma once
// The connected components of a graph of at most 64 vertices given by
// neighbour masks, restricted to a set of vertices. The exhaustive searches
// split their graphs with it: a clique lies within one component, and where the
// complement falls apart a clique is a union of cliques, one from each piece.
//
//   vertices {1, 2, 3, 4}, edges 1-2, 3-4  ->  {1, 2}, {3, 4}
#include <cstdint>
#include <vector>

#include "procedures/graph_theory/graph.hpp"

namespace wy::dm {

// Each component as a mask, in the order of their smallest vertices.
std::vector<uint64_t> mask_components(uint64_t vertices, const std::vector<uint64_t>& neighbours);

// Every vertex's neighbours as a mask (Graph::row), for a graph of at most 64 vertices.
std::vector<uint64_t> neighbour_masks(const Graph& g);

// Every vertex's non-neighbours other than itself.
std::vector<uint64_t> complement_masks(const std::vector<uint64_t>& neighbours);

}  // namespace wy::dm
