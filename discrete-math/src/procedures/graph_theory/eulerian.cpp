// Euler's theorem: an undirected graph has an Euler circuit when it is
// connected and no vertex has odd degree, an Euler path when 0 or 2 do.
#include <map>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/union_find.hpp"

namespace wy::dm {

PyValueResult eulerian(const PyValue& edges) {
    PyValue adj = TRY(parse_graph(edges, false, false));
    int64_t odd = 0;
    for (const auto& [v, neighbours] : adj.dict_items()) odd += neighbours.dict_items().size() % 2;
    PyValue comps = TRY(graph_components(adj));
    bool connected = comps.list_items().size() == 1;
    return make_dict({{"odd_vertices", PyValue(odd)},
                      {"connected", PyValue(connected)},
                      {"has_circuit", PyValue(connected && odd == 0)},
                      {"has_path", PyValue(connected && (odd == 0 || odd == 2))}});
}

// Recounts from the raw edge list alone: each label's number of edge ends, and
// connectivity by union-find.
PyValueResult check_eulerian(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    std::map<std::string, int64_t> ends;
    LabelUnionFind uf;
    for (const PyValue& e : TRY(py_iter_items(edges))) {
        PyValue a = TRY(py_getitem(e, PyValue(int64_t{0})));
        PyValue b = TRY(py_getitem(e, PyValue(int64_t{1})));
        ++ends[py_str(a)];
        ++ends[py_str(b)];
        uf.link(py_str(a), py_str(b));
    }
    int64_t odd = 0;
    for (const auto& [label, count] : ends) odd += count % 2;
    size_t roots = 0;
    for (const std::string& x : uf.labels()) roots += uf.find(x) == x;
    bool connected = roots == 1;
    auto [odd_vertices, connected_out, has_circuit, has_path] =
        TRY(items(outputs, "odd_vertices", "connected", "has_circuit", "has_path"));
    return is_int_value(odd_vertices) && odd_vertices == PyValue(odd) && py_is(connected_out, PyValue(connected)) &&
           py_is(has_circuit, PyValue(connected && odd == 0)) && py_is(has_path, PyValue(connected && (odd == 0 || odd == 2)));
}

}  // namespace wy::dm
