// A tree is a connected graph with one edge fewer than it has vertices
// (equivalently, connected and without cycles). The vertices are those named
// in the edges.
#include <string>
#include <unordered_map>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_searches.hpp"

namespace wy::dm {

PyValueResult is_tree(const PyValue& edges) {
    PyValue adjacency = TRY(parse_graph(edges, false, false));
    int64_t vertices = static_cast<int64_t>(adjacency.dict_items().size());
    int64_t degree_sum = 0;
    for (const auto& [v, neighbours] : adjacency.dict_items())
        degree_sum += static_cast<int64_t>(neighbours.dict_items().size());
    int64_t edge_count = degree_sum / 2;
    PyValue components = TRY(graph_components(adjacency));
    bool connected = components.list_items().size() == 1;
    bool tree = connected && edge_count == vertices - 1;
    return make_dict({{"is_tree", tree}, {"vertices", vertices}, {"edges", edge_count}, {"connected", connected}});
}

// Finds the components again by union-find over the raw edge list, and recounts
// the vertices and edges from that list.
PyValueResult check_is_tree(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    std::unordered_map<std::string, size_t> number;  // each label met, numbered in order
    std::vector<size_t> parent;
    auto root = [&parent](size_t x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];  // halves the path as it climbs
        return x;
    };
    auto find = [&](const PyValue& label) {
        auto [at, fresh] = number.try_emplace(py_str(label), parent.size());
        if (fresh) parent.push_back(at->second);
        return root(at->second);
    };
    for (const PyValue& e : edges.list_items()) {
        const std::vector<PyValue>& ends = e.seq_items();
        size_t ru = find(ends[0]);
        size_t rv = find(ends[1]);
        parent[ru] = rv;
    }
    size_t roots = 0;
    for (size_t x = 0; x < parent.size(); ++x) roots += parent[x] == x;
    const bool one_component = roots == 1;
    auto [connected, vertices, edge_count, tree] = TRY(items(outputs, "connected", "vertices", "edges", "is_tree"));
    if (!connected.is(Kind::Bool) || connected.bool_value() != one_component) return false;
    if (vertices != PyValue(static_cast<int64_t>(parent.size()))) return false;
    if (edge_count != PyValue(static_cast<int64_t>(edges.list_items().size()))) return false;
    PyValue one_fewer = TRY(vertices - 1);
    bool expected = one_component && edge_count == one_fewer;
    return tree.is(Kind::Bool) && tree.bool_value() == expected;
}

}  // namespace wy::dm
