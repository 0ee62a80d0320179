// The order in which breadth-first and depth-first search from a source visit
// the vertices, neighbours tried in vertex order.
#include <functional>

#include "handwritten/registry.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/graph_view.hpp"
#include "procedures/graph_theory/vertex_order.hpp"

namespace wy::dm {

namespace {

// The graph and the source a check reads from its inputs, as the body read them.
struct SearchInputs {
    PyValue adj, source;
    GraphView g;
    int s = -1;
};
PyResult<SearchInputs> search_inputs(const PyValue& inputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    PyValue directed = TRY(method(inputs, "get", {PyValue("directed")}));
    SearchInputs in;
    in.adj = TRY(parse_graph(edges, py_truthy(directed), false));
    PyValue source = TRY(item(inputs, "source"));
    in.source = TRY(method(make_str(py_str(source)), "strip"));
    in.g = TRY(graph_view(in.adj));
    in.s = vertex_index(in.adj, in.source);
    if (in.s < 0) return key_error(py_repr(in.source));
    return in;
}

// The record with every neighbour dict rewritten in vertex order: the depth-first
// routine sorts neighbours stably by its natural key, which ties labels of equal
// value ("7", "007"); given them in vertex order, it keeps them in text order, as
// every other graph procedure lists them.
PyValueResult neighbours_in_vertex_order(const PyValue& adj) {
    std::vector<std::pair<PyValue, PyValue>> out;
    for (const auto& [v, neighbours] : adj.dict_items()) {
        PyValue sorted = TRY(sorted_vertices(neighbours));
        std::vector<std::pair<PyValue, PyValue>> pairs;
        for (const PyValue& w : sorted.list_items()) pairs.emplace_back(w, TRY(py_getitem(neighbours, w)));
        out.emplace_back(v, py_dict_from_vec(std::move(pairs)));
    }
    return py_dict_from_vec(std::move(out));
}

}  // namespace

PyValueResult bfs_order(const PyValue& edges, const PyValue& source, const PyValue& directed) {
    PyValue adj = TRY(parse_graph(edges, py_truthy(directed), false));
    PyValue s = TRY(vertex_of(adj, source));
    PyValue found = TRY(graph_bfs(adj, s, false));
    PyValue order = found.tuple_items()[0], dist = found.tuple_items()[1];
    return make_dict({{"order", order}, {"reached", PyValue(static_cast<int64_t>(order.list_items().size()))}, {"distances", dist}});
}

// Layer by layer: the next layer is the unseen neighbours of the current one,
// each vertex's neighbours in vertex order; distances are the layer numbers.
PyValueResult check_bfs_order(const PyValue& inputs, const PyValue& outputs) {
    SearchInputs in = TRY(search_inputs(inputs));
    std::vector<int> seen(static_cast<size_t>(in.g.size()), -1), order, layer{in.s};
    seen[static_cast<size_t>(in.s)] = 0;
    std::vector<std::pair<PyValue, PyValue>> dist;
    for (int depth = 0; !layer.empty(); ++depth) {
        std::vector<int> next;
        for (int v : layer) {
            order.push_back(v);
            dist.emplace_back(in.g.labels[static_cast<size_t>(v)], PyValue(int64_t{depth}));
            for (int w : in.g.sorted_next(v))
                if (seen[static_cast<size_t>(w)] < 0) {
                    seen[static_cast<size_t>(w)] = depth + 1;
                    next.push_back(w);
                }
        }
        layer = std::move(next);
    }
    auto [got_order, reached, distances] = TRY(items(outputs, "order", "reached", "distances"));
    return got_order == in.g.label_list(order) && is_int_value(reached) &&
           reached == PyValue(static_cast<int64_t>(order.size())) && distances == py_dict_from_vec(std::move(dist));
}

PyValueResult dfs_order(const PyValue& edges, const PyValue& source, const PyValue& directed) {
    PyValue adj = TRY(parse_graph(edges, py_truthy(directed), false));
    PyValue s = TRY(vertex_of(adj, source));
    PyValue ordered = TRY(neighbours_in_vertex_order(adj));
    PyValue order = TRY(hw_call("discrete_math:_dfs", {ordered, s}));
    return make_dict({{"order", order}, {"reached", PyValue(static_cast<int64_t>(order.list_items().size()))}});
}

// A recursive search of its own: enter a vertex, then each unseen neighbour in
// vertex order.
PyValueResult check_dfs_order(const PyValue& inputs, const PyValue& outputs) {
    SearchInputs in = TRY(search_inputs(inputs));
    std::vector<char> seen(static_cast<size_t>(in.g.size()), 0);
    std::vector<int> order;
    std::function<void(int)> visit = [&](int v) {
        seen[static_cast<size_t>(v)] = 1;
        order.push_back(v);
        for (int w : in.g.sorted_next(v))
            if (!seen[static_cast<size_t>(w)]) visit(w);
    };
    visit(in.s);
    auto [got_order, reached] = TRY(items(outputs, "order", "reached"));
    return got_order == in.g.label_list(order) && is_int_value(reached) &&
           reached == PyValue(static_cast<int64_t>(order.size()));
}

}  // namespace wy::dm
