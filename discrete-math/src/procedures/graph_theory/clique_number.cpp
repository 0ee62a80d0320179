// The clique number ω(G): the size of a largest set of pairwise adjacent
// vertices, with the maximum clique of smallest vertices.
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

PyValueResult clique_number(const Graph& g) {
    if (g.size() > kMaxCliqueVertices) return value_error(kCliqueLimit);
    const uint64_t clique = max_clique(neighbour_masks(g));
    return make_dict({{"clique_number", std::popcount(clique)}, {"clique", g.labels_in(clique)}});
}

// The reported vertices are distinct and pairwise adjacent, and a branch and
// bound over the vertices by falling degree finds no larger clique.
PyValueResult check_clique_number(const Graph& g, const PyValue&, const PyValue& outputs) {
    if (g.size() > kMaxCliqueVertices) return value_error(kCliqueLimit);
    auto [size, clique] = TRY(items(outputs, "clique_number", "clique"));
    if (!is_int_value(size) || !clique.is(Kind::List)) return false;
    if (size != PyValue(static_cast<int64_t>(clique.list_items().size()))) return false;
    std::vector<size_t> members;
    for (const PyValue& v : clique.list_items()) {
        std::optional<size_t> at = g.position(v);
        if (!at) return false;
        members.push_back(*at);
    }
    for (size_t i = 0; i < members.size(); ++i)
        for (size_t j = 0; j < members.size(); ++j)
            if (i != j && !g.adjacent(members[i], members[j])) return false;
    std::vector<size_t> order(g.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&g](size_t a, size_t b) { return g.next[a].size() > g.next[b].size(); });
    return size == PyValue(largest_compatible_set(order, neighbour_masks(g)));
}

}  // namespace wy::dm
