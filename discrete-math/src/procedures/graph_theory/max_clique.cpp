#include "procedures/graph_theory/max_clique.hpp"

#include <bit>
#include <cstddef>

#include "procedures/graph_theory/mask_components.hpp"

namespace wy::dm {

namespace {

struct CliqueSearch {
    const std::vector<uint64_t>& adjacency;
    uint64_t best = 0;

    // Of two cliques of one size, the one holding the smallest position in
    // which they differ has the smaller ascending sequence.
    static bool smaller(uint64_t a, uint64_t b) { return (a ^ b) != 0 && (a & (a ^ b) & -(a ^ b)) != 0; }

    // At most how many vertices of p a clique can take: p coloured greedily,
    // each colour class a set of pairwise non-adjacent vertices, of which a
    // clique holds one at most.
    int colour_bound(uint64_t p) const {
        int classes = 0;
        while (p != 0) {
            ++classes;
            for (uint64_t q = p; q != 0;) {
                const auto v = std::countr_zero(q);
                p &= ~(uint64_t{1} << v);
                q &= ~(uint64_t{1} << v) & ~adjacency[v];
            }
        }
        return classes;
    }

    // Bron-Kerbosch with pivoting for the clique number. r: the clique so far;
    // p: vertices that may extend it; x: vertices that could, but whose
    // extensions were already searched. A branch that cannot beat the best
    // clique so far stops.
    void search(uint64_t r, uint64_t p, uint64_t x) {
        if (p == 0 && x == 0) {
            if (std::popcount(r) > std::popcount(best)) best = r;
            return;
        }
        if (std::popcount(r) + colour_bound(p) <= std::popcount(best)) return;
        // The pivot with the most candidates among its neighbours; only its
        // non-neighbours need to be branched on.
        int pivot = -1, most = -1;
        for (uint64_t px = p | x; px != 0; px &= px - 1) {
            int u = std::countr_zero(px);
            int count = std::popcount(p & adjacency[u]);
            if (count > most) most = count, pivot = u;
        }
        for (uint64_t candidates = p & ~adjacency[pivot]; candidates != 0; candidates &= candidates - 1) {
            const int v = std::countr_zero(candidates);
            const uint64_t nv = adjacency[v], vb = uint64_t{1} << v;
            search(r | vb, p & nv, x & nv);
            p &= ~vb;
            x |= vb;
        }
    }

    // Whether p holds a clique of `size` vertices.
    bool has_clique(uint64_t p, int size) const {
        if (size <= 0) return true;
        while (std::popcount(p) >= size && colour_bound(p) >= size) {
            const int v = std::countr_zero(p);
            if (has_clique(p & adjacency[v], size - 1)) return true;
            p &= ~(uint64_t{1} << v);
        }
        return false;
    }

    // The maximum clique with the smallest vertices, of the given size: the
    // vertices taken in ascending order, each kept when the ones kept so far
    // and it still lie in a clique of that size. A vertex passed over lies in
    // no such clique with those before it, so every later choice is the
    // smallest possible.
    uint64_t smallest_of_size(uint64_t vertices, int size) const {
        uint64_t chosen = 0, candidates = vertices;
        for (int kept = 0; kept < size && candidates != 0;) {
            const int v = std::countr_zero(candidates);
            const uint64_t vb = uint64_t{1} << v, with_v = candidates & adjacency[v];
            candidates &= ~vb;
            if (has_clique(with_v, size - kept - 1)) {
                chosen |= vb;
                candidates = with_v;
                ++kept;
            }
        }
        return chosen;
    }
};

// The graph splits where it can before any search: a clique lies within one
// connected component, and where the complement falls apart a clique is a
// union of cliques, one from each of its components. Both keep the smallest
// vertices among the largest cliques: of two cliques that differ in one piece
// only, the smaller there is the smaller overall.
uint64_t clique_within(uint64_t vertices, const std::vector<uint64_t>& adjacency,
                       const std::vector<uint64_t>& non_adjacency) {
    std::vector<uint64_t> components = mask_components(vertices, adjacency);
    if (components.size() > 1) {
        uint64_t best = 0;
        for (uint64_t c : components) {
            const uint64_t k = clique_within(c, adjacency, non_adjacency);
            const int size = std::popcount(k), best_size = std::popcount(best);
            if (size > best_size || (size == best_size && CliqueSearch::smaller(k, best))) best = k;
        }
        return best;
    }
    std::vector<uint64_t> co_components = mask_components(vertices, non_adjacency);
    if (co_components.size() > 1) {
        uint64_t clique = 0;
        for (uint64_t c : co_components) clique |= clique_within(c, adjacency, non_adjacency);
        return clique;
    }
    CliqueSearch s{adjacency};
    s.search(0, vertices, 0);
    return s.smallest_of_size(vertices, std::popcount(s.best));
}

}  // namespace

uint64_t max_clique(const std::vector<uint64_t>& adjacency) {
    const size_t n = adjacency.size();
    const uint64_t all = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
    return clique_within(all, adjacency, complement_masks(adjacency));
}

}  // namespace wy::dm
