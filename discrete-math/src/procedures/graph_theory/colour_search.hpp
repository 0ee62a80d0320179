#pragma once
// A proper colouring with the colours 1..k, by depth-first backtracking: the
// vertices are coloured in the given order, each with the smallest colour that
// still leads to a complete colouring. The colouring found is therefore the
// first proper one in the lexicographic order of its colour sequence.
//
//   the triangle with a pendant vertex, k = 3  ->  colours 1, 2, 3, 1
#include <optional>
#include <vector>

#include "procedures/graph_theory/graph.hpp"

namespace wy::dm {

// The colour of every position (0 for none), or none when k colours do not suffice.
std::optional<std::vector<int>> colour_search(const std::vector<size_t>& order, const Graph& g, int k);

}  // namespace wy::dm
