// The degree census of an undirected simple graph: how many vertices and
// edges, each vertex's degree, the degree sequence and its extremes.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "py/work_limit.hpp"

namespace wy::dm {

PyValueResult graph_degrees(const Graph& g) {
    std::vector<std::pair<PyValue, PyValue>> degrees;
    degrees.reserve(g.size());
    for (size_t v = 0; v < g.size(); ++v) degrees.emplace_back(g.labels[v], PyValue(static_cast<int64_t>(g.next[v].size())));
    PyValue degree_map = py_dict_from_vec(std::move(degrees));
    PyValue values = TRY(method(degree_map, "values"));
    PyValue sequence = TRY(py_sorted(values, true));
    PyValue total = TRY(py_sum(sequence));
    // Handshake lemma: every edge is counted once at each end.
    PyValue edge_count = TRY(floordiv(total, 2));
    const auto& seq = sequence.list_items();
    return make_dict({{"vertices", PyValue(static_cast<int64_t>(g.size()))},
                      {"edges", edge_count},
                      {"degrees", degree_map},
                      {"degree_sequence", sequence},
                      {"max_degree", seq.front()},
                      {"min_degree", seq.back()}});
}

// Recounts the degrees from the edges, one count per end, without the
// neighbour lists. The count stands in for one runtime addition per end, and
// takes their work steps.
PyResult<NumberResidual> check_graph_degrees(const Graph& g, const PyValue&, const PyValue& outputs) {
    return number_residual([&]() -> PyResult<bool> {
        TRY(work_steps_add(2 * g.edges.size()));
        std::vector<int64_t> ends(g.size(), 0);
        for (auto [a, b] : g.edges) {
            ++ends[a];
            ++ends[b];
        }
        std::vector<std::pair<PyValue, PyValue>> counted;
        for (size_t v = 0; v < g.size(); ++v) counted.emplace_back(g.labels[v], PyValue(ends[v]));
        PyValue count = py_dict_from_vec(std::move(counted));
        PyValue values = TRY(method(count, "values"));
        PyValue sequence = TRY(py_sorted(values, true));
        const auto& seq = sequence.list_items();
        if (seq.empty()) return false;
        auto [degrees, degree_sequence, max_degree, min_degree, vertices, edges_out] =
            TRY(items(outputs, "degrees", "degree_sequence", "max_degree", "min_degree", "vertices", "edges"));
        return degrees == count && degree_sequence == sequence && is_int_value(max_degree) && max_degree == seq.front() &&
               min_degree == seq.back() && edges_out == PyValue(static_cast<int64_t>(g.edges.size())) &&
               vertices == PyValue(static_cast<int64_t>(g.size()));
    }());
}

}  // namespace wy::dm
