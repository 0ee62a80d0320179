// Connected components of an undirected graph, and its cycle rank m - n + c.
#include <algorithm>
#include <functional>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/union_find.hpp"

namespace wy::dm {

namespace {

PyValue sizes_descending(const std::vector<std::vector<size_t>>& comps) {
    std::vector<int64_t> sizes;
    for (const auto& c : comps) sizes.push_back(static_cast<int64_t>(c.size()));
    std::stable_sort(sizes.begin(), sizes.end(), std::greater<>());
    return py_list_from_vec(std::vector<PyValue>(sizes.begin(), sizes.end()));
}

PyValue component_lists(const Graph& g, const std::vector<std::vector<size_t>>& comps) {
    std::vector<PyValue> lists;
    lists.reserve(comps.size());
    for (const auto& c : comps) lists.push_back(g.label_list(c));
    return py_list_from_vec(std::move(lists));
}

}  // namespace

PyValueResult connected_components(const Graph& g) {
    std::vector<std::vector<size_t>> comps = graph_components(g);
    const auto count = static_cast<int64_t>(comps.size());
    return make_dict({{"count", PyValue(count)},
                      {"sizes", sizes_descending(comps)},
                      {"is_connected", PyValue(count == 1)},
                      {"components", component_lists(g, comps)}});
}

// Union-find over the edges in input order (the root of the first end hung
// under the root of the second); the groups of a root, each in vertex order,
// ordered by their first member.
PyValueResult check_connected_components(const Graph& g, const PyValue&, const PyValue& outputs) {
    UnionFind uf(g.size());
    for (auto [a, b] : g.edges) uf.link(a, b);
    std::vector<std::vector<size_t>> groups(g.size());
    for (size_t v = 0; v < g.size(); ++v) groups[uf.find(v)].push_back(v);
    std::erase_if(groups, [](const auto& group) { return group.empty(); });
    std::sort(groups.begin(), groups.end(), [](const auto& x, const auto& y) { return x.front() < y.front(); });
    auto [count, components, is_connected, sizes] = TRY(items(outputs, "count", "components", "is_connected", "sizes"));
    const auto n = static_cast<int64_t>(groups.size());
    return is_int_value(count) && count == PyValue(n) && components == component_lists(g, groups) &&
           py_is(is_connected, PyValue(n == 1)) && sizes == sizes_descending(groups);
}

PyValueResult cycle_rank(const Graph& g) {
    size_t degree_sum = 0;
    for (const auto& neighbours : g.next) degree_sum += neighbours.size();
    const PyValue m(static_cast<int64_t>(degree_sum / 2)), n(static_cast<int64_t>(g.size()));
    const PyValue c(static_cast<int64_t>(graph_components(g).size()));
    PyValue rank = TRY(m - n + c);
    const bool has_cycle = TRY(PyValue(int64_t{0}) < rank);
    return make_dict({{"cyclomatic_number", rank}, {"has_cycle", PyValue(has_cycle)}});
}

// Every edge whose ends already share a root closes one independent cycle.
PyValueResult check_cycle_rank(const Graph& g, const PyValue&, const PyValue& outputs) {
    UnionFind uf(g.size());
    int64_t extra = 0;
    for (auto [a, b] : g.edges) extra += !uf.link(a, b);
    auto [rank, has_cycle] = TRY(items(outputs, "cyclomatic_number", "has_cycle"));
    return is_int_value(rank) && rank == PyValue(extra) && py_is(has_cycle, PyValue(extra > 0));
}

}  // namespace wy::dm
