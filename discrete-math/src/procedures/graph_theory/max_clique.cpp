#include "procedures/graph_theory/max_clique.hpp"

#include <bit>
#include <cstddef>

namespace wy::dm {

namespace {

struct CliqueSearch {
    const std::vector<uint64_t>& adjacency;
    uint64_t best = 0;

    // Of two cliques of one size, the one holding the smallest position in
    // which they differ has the smaller ascending sequence.
    bool smaller(uint64_t a, uint64_t b) const { return (a ^ b) != 0 && (a & (a ^ b) & -(a ^ b)) != 0; }

    // r: the clique so far; p: vertices that may extend it; x: vertices that
    // could, but whose extensions were already searched.
    void search(uint64_t r, uint64_t p, uint64_t x) {
        if (p == 0 && x == 0) {
            const int size = std::popcount(r), best_size = std::popcount(best);
            if (size > best_size || (size == best_size && smaller(r, best))) best = r;
            return;
        }
        // Equal sizes go on: a clique of the best size with smaller vertices replaces it.
        if (std::popcount(r) + std::popcount(p) < std::popcount(best)) return;
        // The pivot with the most candidates among its neighbours; only its
        // non-neighbours need to be branched on.
        int pivot = -1, most = -1;
        for (uint64_t px = p | x; px != 0; px &= px - 1) {
            int u = std::countr_zero(px);
            int count = std::popcount(p & adjacency[static_cast<size_t>(u)]);
            if (count > most) most = count, pivot = u;
        }
        for (uint64_t candidates = p & ~adjacency[static_cast<size_t>(pivot)]; candidates != 0; candidates &= candidates - 1) {
            const int v = std::countr_zero(candidates);
            const uint64_t nv = adjacency[static_cast<size_t>(v)], vb = uint64_t{1} << v;
            search(r | vb, p & nv, x & nv);
            p &= ~vb;
            x |= vb;
        }
    }
};

}  // namespace

uint64_t max_clique(const std::vector<uint64_t>& adjacency) {
    CliqueSearch s{adjacency};
    const size_t n = adjacency.size();
    const uint64_t all = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
    s.search(0, all, 0);
    return s.best;
}

}  // namespace wy::dm
