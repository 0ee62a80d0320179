// The degree census of an undirected simple graph: how many vertices and
// edges, each vertex's degree, the degree sequence and its extremes.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/vertex_order.hpp"

namespace wy::dm {

PyValueResult graph_degrees(const PyValue& edges) {
    PyValue adj = TRY(parse_graph(edges, false, false));
    PyValue order = TRY(sorted_vertices(adj));
    std::vector<std::pair<PyValue, PyValue>> degrees;
    for (const PyValue& v : order.list_items()) {
        PyValue neighbours = TRY(py_getitem(adj, v));
        degrees.emplace_back(v, TRY(py_len(neighbours)));
    }
    PyValue degree_map = py_dict_from_vec(std::move(degrees));
    PyValue values = TRY(method(degree_map, "values"));
    PyValue sequence = TRY(py_sorted(values, true));
    PyValue total = TRY(py_sum(sequence));
    // Handshake lemma: every edge is counted once at each end.
    PyValue edge_count = TRY(floordiv(total, 2));
    const auto& seq = sequence.list_items();
    return make_dict({{"vertices", PyValue(static_cast<int64_t>(adj.dict_items().size()))},
                      {"edges", edge_count},
                      {"degrees", degree_map},
                      {"degree_sequence", sequence},
                      {"max_degree", seq.front()},
                      {"min_degree", seq.back()}});
}

// Recounts the degrees from the raw edge list, one count per end, without the
// graph record.
PyResult<NumberResidual> check_graph_degrees(const PyValue& inputs, const PyValue& outputs) {
    return number_residual([&]() -> PyResult<bool> {
        PyValue edges = TRY(item(inputs, "edges"));
        PyValue count = py_dict_from_vec({});
        size_t edge_count = 0;
        for (const PyValue& e : TRY(py_iter_items(edges))) {
            ++edge_count;
            for (int64_t end : {0, 1}) {
                PyValue label = TRY(py_getitem(e, PyValue(end)));
                PyValue x = make_str(py_str(label));
                PyValue seen = TRY(method(count, "get", {x, PyValue(int64_t{0})}));
                PyValue more = TRY(seen + 1);
                TRY(py_setitem(count, x, more));
            }
        }
        PyValue values = TRY(method(count, "values"));
        PyValue sequence = TRY(py_sorted(values, true));
        const auto& seq = sequence.list_items();
        if (seq.empty()) return false;
        auto [degrees, degree_sequence, max_degree, min_degree, vertices, edges_out] =
            TRY(items(outputs, "degrees", "degree_sequence", "max_degree", "min_degree", "vertices", "edges"));
        return degrees == count && degree_sequence == sequence && is_int_value(max_degree) && max_degree == seq.front() &&
               min_degree == seq.back() && edges_out == PyValue(static_cast<int64_t>(edge_count)) &&
               vertices == PyValue(static_cast<int64_t>(count.dict_items().size()));
    }());
}

}  // namespace wy::dm
