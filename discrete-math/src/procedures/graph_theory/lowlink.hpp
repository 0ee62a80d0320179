#pragma once
// The depth-first lowlink search that finds the cut vertices and cut edges of
// an undirected graph in one pass, and the component counts with a vertex or
// an edge left out that the checks use instead.
//
//   A-B, B-C, C-A, C-D, D-E  -> points [C, D], bridges [(C, D), (D, E)]
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "procedures/graph_theory/graph.hpp"

namespace wy::dm {

struct CutPoints {
    std::vector<size_t> points;                      // ascending
    std::vector<std::pair<size_t, size_t>> bridges;  // each (a, b) with a < b, sorted by (a, b)
};

// Each search tree starts at the smallest vertex not yet reached; neighbours
// are tried in vertex order. Recursive, as deep as the longest search path
// (at most 400).
CutPoints graph_lowlink(const Graph& g);

// The number of connected components of g without `vertex` and its edges, and
// without the edge between the two ends of `edge`. Every other vertex stays,
// also when it loses all its edges.
size_t components_without(const Graph& g, std::optional<size_t> vertex,
                          std::optional<std::pair<size_t, size_t>> edge);

// Whether b can be reached from a without the edge a-b.
bool reachable_without_edge(const Graph& g, size_t a, size_t b);

}  // namespace wy::dm
