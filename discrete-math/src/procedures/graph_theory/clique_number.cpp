// The clique number ω(G): the size of a largest set of pairwise adjacent
// vertices, with the maximum clique of smallest vertices.
#include <algorithm>
#include <bit>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/clique_check_search.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/indexed_graph.hpp"
#include "procedures/graph_theory/max_clique.hpp"

namespace wy::dm {

PyValueResult clique_number(const PyValue& edges) {
    IndexedGraph g = TRY(read_small_graph(edges, 60, "at most 60 vertices"));
    const uint64_t clique = max_clique(neighbour_masks(g));
    return make_dict({{"clique_number", std::popcount(clique)}, {"clique", labels_at(g, clique)}});
}

// The reported vertices are distinct and pairwise adjacent, and a branch and
// bound over the vertices by falling degree finds no larger clique.
PyValueResult check_clique_number(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    IndexedGraph g = TRY(read_small_graph(edges, 60, "at most 60 vertices"));
    auto [size, clique] = TRY(items(outputs, "clique_number", "clique"));
    if (!is_int_value(size) || !clique.is(Kind::List)) return false;
    if (size != PyValue(static_cast<int64_t>(clique.list_items().size()))) return false;
    std::vector<int> members;
    for (const PyValue& v : clique.list_items()) members.push_back(g.position(v));
    for (size_t i = 0; i < members.size(); ++i)
        for (size_t j = 0; j < members.size(); ++j) {
            if (members[i] < 0) return false;
            if (i != j && !g.adjacent(members[i], members[j])) return false;
        }
    std::vector<int> order;
    for (int v = 0; v < g.size(); ++v) order.push_back(v);
    std::stable_sort(order.begin(), order.end(), [&g](int a, int b) {
        return g.neighbours[static_cast<size_t>(a)].size() > g.neighbours[static_cast<size_t>(b)].size();
    });
    return size == PyValue(largest_compatible_set(order, neighbour_masks(g)));
}

}  // namespace wy::dm
