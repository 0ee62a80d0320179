// The independence number α(G): the size of a largest set of pairwise
// non-adjacent vertices, found as a maximum clique of the complement graph,
// with the maximum independent set of smallest vertices.
#include <algorithm>
#include <bit>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/clique_check_search.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/indexed_graph.hpp"
#include "procedures/graph_theory/mask_components.hpp"
#include "procedures/graph_theory/max_clique.hpp"

namespace wy::dm {

PyValueResult independence_number(const PyValue& edges) {
    IndexedGraph g = TRY(read_small_graph(edges, 60, "at most 60 vertices"));
    const uint64_t independent = max_clique(complement_masks(neighbour_masks(g)));
    return make_dict({{"independence_number", std::popcount(independent)},
                      {"independent_set", labels_at(g, independent)}});
}

// The reported vertices are distinct vertices of the graph, no two adjacent, and
// a branch and bound over the vertices by rising degree finds no larger set.
PyValueResult check_independence_number(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    IndexedGraph g = TRY(read_small_graph(edges, 60, "at most 60 vertices"));
    auto [size, set] = TRY(items(outputs, "independence_number", "independent_set"));
    if (!is_int_value(size) || !set.is(Kind::List)) return false;
    if (size != PyValue(static_cast<int64_t>(set.list_items().size()))) return false;
    std::vector<int> members;
    for (const PyValue& v : set.list_items()) members.push_back(g.position(v));
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i] < 0) return false;
        for (size_t j = 0; j < i; ++j)
            if (members[i] == members[j] || g.adjacent(members[i], members[j])) return false;
    }
    std::vector<int> order;
    for (int v = 0; v < g.size(); ++v) order.push_back(v);
    std::stable_sort(order.begin(), order.end(), [&g](int a, int b) {
        return g.neighbours[static_cast<size_t>(a)].size() < g.neighbours[static_cast<size_t>(b)].size();
    });
    return size == PyValue(largest_compatible_set(order, complement_masks(neighbour_masks(g))));
}

}  // namespace wy::dm
