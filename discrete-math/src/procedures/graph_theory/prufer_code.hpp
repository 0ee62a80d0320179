#pragma once
// The Prüfer code of a tree on the vertices base, base + 1, ..., base + n - 1
// (base 0 or 1): encoding removes the smallest leaf n - 2 times and records its
// neighbour; decoding attaches each entry to the smallest current leaf and joins
// the last two. Each capability's check runs the other direction.
//
//   edges 1-4, 2-4, 3-4, 4-5, 5-6  <->  sequence [4, 4, 4, 5]
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "py/value.hpp"

namespace wy::dm {

// A tree whose vertices are numbered: vertex i is numbered base + i, and
// neighbours[i] holds its neighbours as vertices (not numbers).
struct NumberedTree {
    int64_t base = 1;
    std::vector<std::vector<size_t>> neighbours;
};

// The edges (u, v) given as numbers, as a tree on base .. base + n - 1, or none
// when they are no such tree (a number out of range, a loop, a repeated edge,
// not n - 1 edges, or not connected).
std::optional<NumberedTree> numbered_tree(const std::vector<std::pair<int64_t, int64_t>>& edges, int64_t n,
                                          int64_t base);

// The n - 2 entries of the tree's code, in the tree's own numbering.
std::vector<int64_t> prufer_sequence(const NumberedTree& tree);

// The edges of the tree whose code is `sequence` (n - 2 entries, each from base
// to base + n - 1), as a runtime list of [u, v] with u < v, sorted.
PyValue prufer_decode_edges(const std::vector<int64_t>& sequence, int64_t n, int64_t base);

}  // namespace wy::dm
