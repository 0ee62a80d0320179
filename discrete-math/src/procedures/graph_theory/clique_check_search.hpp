#pragma once
// The check-side search of the clique and independence numbers: the size of the
// largest set of pairwise compatible vertices (compatible[v]: the mask of the
// vertices v may share a set with; symmetric, v not in its own mask), by a
// branch and bound that takes the vertices in a fixed order and knows nothing
// of cliques. A greedy colouring of the candidates, in which every colour class
// holds pairwise incompatible vertices, bounds what a branch can still add: a
// set takes at most one vertex of each class; and the vertices are first split
// where the compatible or the incompatible pairs fall apart. For 60 vertices
// the search ends well within a second.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wy::dm {

int largest_compatible_set(const std::vector<size_t>& order, const std::vector<uint64_t>& compatible);

}  // namespace wy::dm
