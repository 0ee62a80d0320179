#pragma once
// Union-find over vertex positions, for the checks that recount a graph from
// its edges in input order instead of searching it: each vertex is its own
// root until linked. A find halves the path it walks (each vertex re-hung under
// its grandparent), so long chains of links never make a check slow; which
// vertex is a root does not depend on it.
//
//   parent {0: 1, 1: 2, 2: 2}: root of 0 -> 2
#include <cstddef>
#include <vector>

namespace wy::dm {

class UnionFind {
public:
    explicit UnionFind(size_t n);
    size_t find(size_t x);
    // Hangs the root of the first under the root of the second; false when they
    // already share a root.
    bool link(size_t a, size_t b);

private:
    std::vector<size_t> parent_;
};

}  // namespace wy::dm
