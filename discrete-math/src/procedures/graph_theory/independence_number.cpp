// The independence number α(G): the size of a largest set of pairwise
// non-adjacent vertices, found as a maximum clique of the complement graph,
// with the maximum independent set of smallest vertices.
#include <algorithm>
#include <bit>
#include <numeric>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/clique_check_search.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/mask_components.hpp"
#include "procedures/graph_theory/max_clique.hpp"

namespace wy::dm {

PyValueResult independence_number(const Graph& g) {
    if (g.size() > kMaxCliqueVertices) return value_error(kCliqueLimit);
    const uint64_t independent = max_clique(complement_masks(neighbour_masks(g)));
    return make_dict({{"independence_number", std::popcount(independent)}, {"independent_set", g.labels_in(independent)}});
}

// The reported vertices are distinct vertices of the graph, no two adjacent, and
// a branch and bound over the vertices by rising degree finds no larger set.
PyValueResult check_independence_number(const Graph& g, const PyValue&, const PyValue& outputs) {
    if (g.size() > kMaxCliqueVertices) return value_error(kCliqueLimit);
    auto [size, set] = TRY(items(outputs, "independence_number", "independent_set"));
    if (!is_int_value(size) || !set.is(Kind::List)) return false;
    if (size != PyValue(static_cast<int64_t>(set.list_items().size()))) return false;
    std::vector<size_t> members;
    for (const PyValue& v : set.list_items()) {
        std::optional<size_t> at = g.position(v);
        if (!at) return false;
        for (size_t w : members)
            if (w == *at || g.adjacent(w, *at)) return false;
        members.push_back(*at);
    }
    std::vector<size_t> order(g.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&g](size_t a, size_t b) { return g.next[a].size() < g.next[b].size(); });
    return size == PyValue(largest_compatible_set(order, complement_masks(neighbour_masks(g))));
}

}  // namespace wy::dm
