// The weak spots of an undirected graph: its bridges (cut edges) and its
// articulation points (cut vertices), both from one lowlink search.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/lowlink.hpp"
#include "procedures/graph_theory/union_find.hpp"
#include "procedures/graph_theory/vertex_order.hpp"

namespace wy::dm {

PyValueResult bridges(const PyValue& edges) {
    PyValue adj = TRY(parse_graph(edges, false, false));
    PyValue found = TRY(graph_lowlink(adj));
    PyValue list = found.tuple_items()[1];
    return make_dict({{"count", PyValue(static_cast<int64_t>(list.list_items().size()))}, {"bridges", list}});
}

// An edge is a bridge exactly when its ends fall apart without it. An edge
// that closes a cycle over a spanning forest never does, so only the forest's
// edges (those that join two union-find roots, in input order) are tried: at
// most 399 searches however dense the graph.
PyResult<NumberResidual> check_bridges(const PyValue& inputs, const PyValue& outputs) {
    return number_residual([&]() -> PyResult<bool> {
        PyValue edges = TRY(item(inputs, "edges"));
        PyValue adj = TRY(parse_graph(edges, false, false));
        GraphView g = TRY(graph_view(adj));
        LabelUnionFind forest;
        std::vector<PyValue> found;
        for (const PyValue& e : TRY(py_iter_items(edges))) {
            PyValue a = TRY(py_getitem(e, PyValue(int64_t{0})));
            PyValue b = TRY(py_getitem(e, PyValue(int64_t{1})));
            PyValue sa = make_str(py_str(a)), sb = make_str(py_str(b));
            if (!forest.link(sa.text(), sb.text())) continue;
            int ia = vertex_index(adj, sa), ib = vertex_index(adj, sb);
            if (ia < 0 || ib < 0) return key_error(py_repr(ia < 0 ? sa : sb));
            if (reachable_without_edge(g, ia, ib)) continue;
            found.push_back(py_list_from_vec(TRY(sorted_labels({sa, sb}))));
        }
        PyValue expected = TRY(sorted_edges(py_list_from_vec(std::move(found))));
        auto [count, list] = TRY(items(outputs, "count", "bridges"));
        return is_int_value(count) && list == expected &&
               count == PyValue(static_cast<int64_t>(expected.list_items().size()));
    }());
}

PyValueResult articulation_points(const PyValue& edges) {
    PyValue adj = TRY(parse_graph(edges, false, false));
    PyValue found = TRY(graph_lowlink(adj));
    PyValue points = found.tuple_items()[0];
    return make_dict({{"count", PyValue(static_cast<int64_t>(points.list_items().size()))}, {"points", points}});
}

// A vertex is a cut vertex exactly when leaving it out raises the number of
// components: counted for every vertex, without the lowlink search.
PyValueResult check_articulation_points(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    PyValue adj = TRY(parse_graph(edges, false, false));
    GraphView g = TRY(graph_view(adj));
    int64_t base = count_components_without(g, -1, -1, -1);
    std::vector<PyValue> found;
    for (int v = 0; v < g.size(); ++v)
        if (base < count_components_without(g, v, -1, -1)) found.push_back(g.labels[static_cast<size_t>(v)]);
    PyValue expected = py_list_from_vec(TRY(sorted_labels(std::move(found))));
    auto [count, points] = TRY(items(outputs, "count", "points"));
    return is_int_value(count) && points == expected && count == PyValue(static_cast<int64_t>(expected.list_items().size()));
}

}  // namespace wy::dm
