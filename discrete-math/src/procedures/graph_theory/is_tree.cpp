// A tree is a connected graph with one edge fewer than it has vertices
// (equivalently, connected and without cycles). The vertices are those named
// in the edges.
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/union_find.hpp"

namespace wy::dm {

PyValueResult is_tree(const Graph& g) {
    const auto vertices = static_cast<int64_t>(g.size());
    size_t degree_sum = 0;
    for (const auto& neighbours : g.next) degree_sum += neighbours.size();
    const auto edge_count = static_cast<int64_t>(degree_sum / 2);
    const bool connected = graph_components(g).size() == 1;
    const bool tree = connected && edge_count == vertices - 1;
    return make_dict({{"is_tree", tree}, {"vertices", vertices}, {"edges", edge_count}, {"connected", connected}});
}

// Finds the components again by union-find over the edges, and recounts the
// vertices and edges from them.
PyValueResult check_is_tree(const Graph& g, const PyValue&, const PyValue& outputs) {
    UnionFind uf(g.size());
    for (auto [a, b] : g.edges) uf.link(a, b);
    size_t roots = 0;
    for (size_t v = 0; v < g.size(); ++v) roots += uf.find(v) == v;
    const bool one_component = roots == 1;
    auto [connected, vertices, edge_count, tree] = TRY(items(outputs, "connected", "vertices", "edges", "is_tree"));
    if (!connected.is(Kind::Bool) || connected.bool_value() != one_component) return false;
    if (vertices != PyValue(static_cast<int64_t>(g.size()))) return false;
    if (edge_count != PyValue(static_cast<int64_t>(g.edges.size()))) return false;
    PyValue one_fewer = TRY(vertices - 1);
    const bool expected = one_component && edge_count == one_fewer;
    return tree.is(Kind::Bool) && tree.bool_value() == expected;
}

}  // namespace wy::dm
