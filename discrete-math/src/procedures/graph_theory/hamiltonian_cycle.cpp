// A Hamiltonian cycle: a cycle through every vertex exactly once. The search
// starts at the smallest vertex and extends a path through the neighbours of
// its last vertex in ascending order, so the cycle it finds is the first in
// lexicographic order (of its two directions, the one with the smaller second
// vertex).
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/indexed_graph.hpp"

namespace wy::dm {

namespace {

constexpr const char* kLimit = "at most 12 vertices (the search is exponential)";

struct PathSearch {
    const IndexedGraph& g;
    std::vector<std::vector<int>> ascending;  // each vertex's neighbours, ascending
    std::vector<int> path{0};
    uint64_t visited = 1;

    bool extend() {
        const int last = path.back();
        if (static_cast<int>(path.size()) == g.size()) return g.adjacent(last, 0);
        for (int u : ascending[static_cast<size_t>(last)]) {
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
bool has_hamiltonian_cycle(const IndexedGraph& g) {
    const int n = g.size();
    std::vector<uint32_t> ends(size_t{1} << n, 0);
    ends[1] = 1;
    for (size_t mask = 1; mask < ends.size(); ++mask) {
        if (ends[mask] == 0 || !(mask & 1)) continue;
        for (int i = 0; i < n; ++i) {
            if (!(ends[mask] >> i & 1)) continue;
            for (int w : g.neighbours[static_cast<size_t>(i)])
                if (!(mask >> w & 1)) ends[mask | size_t{1} << w] |= uint32_t{1} << w;
        }
    }
    const uint32_t full = ends.back();
    for (int j = 1; j < n; ++j)
        if ((full >> j & 1) && g.adjacent(j, 0)) return true;
    return false;
}

}  // namespace

PyValueResult hamiltonian_cycle(const PyValue& edges) {
    IndexedGraph g = TRY(read_small_graph(edges, 12, kLimit));
    // A single edge is no cycle.
    if (g.size() < 3) return make_dict({{"exists", false}, {"cycle", None()}});
    PathSearch search{g, g.neighbours};
    for (auto& list : search.ascending) std::sort(list.begin(), list.end());
    if (!search.extend()) return make_dict({{"exists", false}, {"cycle", None()}});
    search.path.push_back(0);
    return make_dict({{"exists", true}, {"cycle", labels_at(g, search.path)}});
}

// A reported cycle is checked step by step against the graph; a negative answer
// by the path table, which needs no search.
PyValueResult check_hamiltonian_cycle(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    IndexedGraph g = TRY(read_small_graph(edges, 12, kLimit));
    const int n = g.size();
    auto [exists, cycle] = TRY(items(outputs, "exists", "cycle"));
    if (exists.is(Kind::Bool) && exists.bool_value()) {
        if (!cycle.is(Kind::List) || cycle.list_items().size() != static_cast<size_t>(n) + 1) return false;
        std::vector<int> at;
        for (const PyValue& v : cycle.list_items()) at.push_back(g.position(v));
        if (at.front() != 0 || at.back() != 0) return false;
        uint64_t seen = 0;
        for (int i = 0; i < n; ++i) {
            if (at[static_cast<size_t>(i)] < 0 || (seen & bit(at[static_cast<size_t>(i)]))) return false;
            seen |= bit(at[static_cast<size_t>(i)]);
            if (!g.adjacent(at[static_cast<size_t>(i)], at[static_cast<size_t>(i) + 1])) return false;
        }
        return true;
    }
    if (!exists.is(Kind::Bool) || !cycle.is_none()) return false;
    return n < 3 || !has_hamiltonian_cycle(g);
}

}  // namespace wy::dm
