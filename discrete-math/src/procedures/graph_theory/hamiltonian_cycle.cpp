// A Hamiltonian cycle: a cycle through every vertex exactly once. The search
// starts at the smallest vertex and extends a path through the neighbours of
// its last vertex in ascending order, so the cycle it finds is the first in
// lexicographic order (of its two directions, the one with the smaller second
// vertex).
#include <algorithm>

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

constexpr size_t kMaxVertices = 12;
constexpr const char* kLimit = "at most 12 vertices (the search is exponential)";

uint64_t bit(size_t v) { return uint64_t{1} << v; }

struct PathSearch {
    const Graph& g;
    std::vector<size_t> path{0};
    uint64_t visited = 1;

    // Neighbours are tried in ascending order, so the first cycle found is the
    // first in lexicographic order.
    bool extend() {
        const size_t last = path.back();
        if (path.size() == g.size()) return g.adjacent(last, 0);
        for (size_t u : g.next[last]) {
            if (visited & bit(u)) continue;
            path.push_back(u);
            visited |= bit(u);
            if (extend()) return true;
            path.pop_back();
            visited &= ~bit(u);
        }
        return false;
    }
};

// Whether the graph has a Hamiltonian cycle, by the Held-Karp path table: bit j
// of ends[mask] is set when some path from vertex 0 visits exactly the vertices
// of mask and ends at j.
bool has_hamiltonian_cycle(const Graph& g) {
    const size_t n = g.size();
    std::vector<uint32_t> ends(size_t{1} << n, 0);
    ends[1] = 1;
    for (size_t mask = 1; mask < ends.size(); ++mask) {
        if (ends[mask] == 0 || !(mask & 1)) continue;
        for (size_t i = 0; i < n; ++i) {
            if (!(ends[mask] >> i & 1)) continue;
            for (size_t w : g.next[i])
                if (!(mask >> w & 1)) ends[mask | size_t{1} << w] |= uint32_t{1} << w;
        }
    }
    const uint32_t full = ends.back();
    for (size_t j = 1; j < n; ++j)
        if ((full >> j & 1) && g.adjacent(j, 0)) return true;
    return false;
}

}  // namespace

PyValueResult hamiltonian_cycle(const Graph& g) {
    if (g.size() > kMaxVertices) return value_error(kLimit);
    // A single edge is no cycle.
    if (g.size() < 3) return make_dict({{"exists", false}, {"cycle", None()}});
    PathSearch search{g};
    if (!search.extend()) return make_dict({{"exists", false}, {"cycle", None()}});
    search.path.push_back(0);
    return make_dict({{"exists", true}, {"cycle", g.label_list(search.path)}});
}

// A reported cycle is checked step by step against the graph; a negative answer
// by the path table, which needs no search.
PyValueResult check_hamiltonian_cycle(const Graph& g, const PyValue&, const PyValue& outputs) {
    if (g.size() > kMaxVertices) return value_error(kLimit);
    const size_t n = g.size();
    auto [exists, cycle] = TRY(items(outputs, "exists", "cycle"));
    if (exists.is(Kind::Bool) && exists.bool_value()) {
        if (!cycle.is(Kind::List) || cycle.list_items().size() != n + 1) return false;
        std::vector<size_t> at;
        for (const PyValue& v : cycle.list_items()) {
            std::optional<size_t> p = g.position(v);
            if (!p) return false;
            at.push_back(*p);
        }
        if (at.front() != 0 || at.back() != 0) return false;
        uint64_t seen = 0;
        for (size_t i = 0; i < n; ++i) {
            if (seen & bit(at[i])) return false;
            seen |= bit(at[i]);
            if (!g.adjacent(at[i], at[i + 1])) return false;
        }
        return true;
    }
    if (!exists.is(Kind::Bool) || !cycle.is_none()) return false;
    return n < 3 || !has_hamiltonian_cycle(g);
}

}  // namespace wy::dm
