/*
 * Links join only roots, so parent chains never form a cycle.
 */
#include "procedures/graph_theory/union_find.hpp"

#include <numeric>

namespace wy::dm {

UnionFind::UnionFind(size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), size_t{0}); }

// With parents 0→1→2→3, find(0) re-hangs 0 under 2, then reaches 3.
size_t UnionFind::find(size_t x) {
    while (parent_[x] != x) x = parent_[x] = parent_[parent_[x]];
    return x;
}

bool UnionFind::link(size_t a, size_t b) {
    const size_t ra = find(a), rb = find(b);
    if (ra == rb) return false;
    parent_[ra] = rb;
    return true;
}

}  // namespace wy::dm
