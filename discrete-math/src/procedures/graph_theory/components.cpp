// Connected components of an undirected graph, and its cycle rank m - n + c.
#include <map>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/union_find.hpp"
#include "procedures/graph_theory/vertex_order.hpp"

namespace wy::dm {

namespace {

PyValue sizes_descending(const std::vector<PyValue>& comps) {
    std::vector<int64_t> sizes;
    for (const PyValue& c : comps) sizes.push_back(static_cast<int64_t>(c.list_items().size()));
    std::stable_sort(sizes.begin(), sizes.end(), std::greater<>());
    std::vector<PyValue> out(sizes.begin(), sizes.end());
    return py_list_from_vec(std::move(out));
}

// The raw edges' two labels each, as texts.
PyResult<std::vector<std::pair<std::string, std::string>>> edge_labels(const PyValue& inputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    std::vector<std::pair<std::string, std::string>> out;
    for (const PyValue& e : TRY(py_iter_items(edges))) {
        PyValue a = TRY(py_getitem(e, PyValue(int64_t{0})));
        PyValue b = TRY(py_getitem(e, PyValue(int64_t{1})));
        out.emplace_back(py_str(a), py_str(b));
    }
    return out;
}

}  // namespace

PyValueResult connected_components(const PyValue& edges) {
    PyValue adj = TRY(parse_graph(edges, false, false));
    PyValue found = TRY(graph_components(adj));
    PyValue comps = TRY(sorted_components(found));
    int64_t count = static_cast<int64_t>(comps.list_items().size());
    return make_dict({{"count", PyValue(count)},
                      {"sizes", sizes_descending(comps.list_items())},
                      {"is_connected", PyValue(count == 1)},
                      {"components", comps}});
}

// Union-find over the raw edges (the root of the first end hung under the
// root of the second); the groups of a root, each in
// vertex order, ordered by their first member.
PyValueResult check_connected_components(const PyValue& inputs, const PyValue& outputs) {
    LabelUnionFind uf;
    for (const auto& [a, b] : TRY(edge_labels(inputs))) uf.link(a, b);
    std::vector<std::string> roots;
    std::map<std::string, std::vector<PyValue>> groups;
    for (const std::string& x : uf.labels()) {
        std::string r = uf.find(x);
        if (!groups.count(r)) roots.push_back(r);
        groups[r].push_back(make_str(x));
    }
    std::vector<PyValue> comps;
    for (const std::string& r : roots) comps.push_back(py_list_from_vec(TRY(sorted_labels(groups[r]))));
    PyValue expected = TRY(sorted_components(py_list_from_vec(comps)));
    auto [count, components, is_connected, sizes] = TRY(items(outputs, "count", "components", "is_connected", "sizes"));
    int64_t n = static_cast<int64_t>(comps.size());
    return is_int_value(count) && count == PyValue(n) && components == expected && py_is(is_connected, PyValue(n == 1)) &&
           sizes == sizes_descending(comps);
}

PyValueResult cycle_rank(const PyValue& edges) {
    PyValue adj = TRY(parse_graph(edges, false, false));
    PyValue comps = TRY(graph_components(adj));
    int64_t degree_sum = 0;
    for (const auto& [v, neighbours] : adj.dict_items()) degree_sum += static_cast<int64_t>(neighbours.dict_items().size());
    PyValue m = PyValue(degree_sum / 2), n = PyValue(static_cast<int64_t>(adj.dict_items().size()));
    PyValue c = PyValue(static_cast<int64_t>(comps.list_items().size()));
    PyValue rank = TRY(m - n + c);
    bool has_cycle = TRY(PyValue(int64_t{0}) < rank);
    return make_dict({{"cyclomatic_number", rank}, {"has_cycle", PyValue(has_cycle)}});
}

// Every edge whose ends already share a root closes one independent cycle.
PyValueResult check_cycle_rank(const PyValue& inputs, const PyValue& outputs) {
    LabelUnionFind uf;
    int64_t extra = 0;
    for (const auto& [a, b] : TRY(edge_labels(inputs))) extra += !uf.link(a, b);
    auto [rank, has_cycle] = TRY(items(outputs, "cyclomatic_number", "has_cycle"));
    return is_int_value(rank) && rank == PyValue(extra) && py_is(has_cycle, PyValue(extra > 0));
}

}  // namespace wy::dm
