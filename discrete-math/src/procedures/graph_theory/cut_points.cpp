// The weak spots of an undirected graph: its bridges (cut edges) and its
// articulation points (cut vertices), both from one lowlink search.
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/lowlink.hpp"
#include "procedures/graph_theory/union_find.hpp"

namespace wy::dm {

namespace {

PyValue bridge_lists(const Graph& g, const std::vector<std::pair<size_t, size_t>>& bridges) {
    std::vector<PyValue> lists;
    lists.reserve(bridges.size());
    for (auto [a, b] : bridges) lists.push_back(g.label_list(std::vector<size_t>{a, b}));
    return py_list_from_vec(std::move(lists));
}

PyValue count_of(size_t n) { return PyValue(static_cast<int64_t>(n)); }

}  // namespace

PyValueResult bridges(const Graph& g) {
    CutPoints found = graph_lowlink(g);
    return make_dict({{"count", count_of(found.bridges.size())}, {"bridges", bridge_lists(g, found.bridges)}});
}

// An edge is a bridge exactly when its ends fall apart without it. An edge
// that closes a cycle over a spanning forest never does, so only the forest's
// edges (those that join two union-find roots, in input order) are tried: at
// most 399 searches however dense the graph.
PyResult<NumberResidual> check_bridges(const Graph& g, const PyValue&, const PyValue& outputs) {
    return number_residual([&]() -> PyResult<bool> {
        UnionFind forest(g.size());
        std::vector<std::pair<size_t, size_t>> found;
        for (auto [a, b] : g.edges) {
            if (!forest.link(a, b) || reachable_without_edge(g, a, b)) continue;
            found.emplace_back(std::min(a, b), std::max(a, b));
        }
        std::sort(found.begin(), found.end());
        auto [count, list] = TRY(items(outputs, "count", "bridges"));
        return is_int_value(count) && list == bridge_lists(g, found) && count == count_of(found.size());
    }());
}

PyValueResult articulation_points(const Graph& g) {
    CutPoints found = graph_lowlink(g);
    return make_dict({{"count", count_of(found.points.size())}, {"points", g.label_list(found.points)}});
}

// A vertex is a cut vertex exactly when leaving it out raises the number of
// components: counted for every vertex, without the lowlink search.
PyValueResult check_articulation_points(const Graph& g, const PyValue&, const PyValue& outputs) {
    const size_t base = components_without(g, std::nullopt, std::nullopt);
    std::vector<size_t> found;
    for (size_t v = 0; v < g.size(); ++v)
        if (base < components_without(g, v, std::nullopt)) found.push_back(v);
    auto [count, points] = TRY(items(outputs, "count", "points"));
    return is_int_value(count) && points == g.label_list(found) && count == count_of(found.size());
}

}  // namespace wy::dm
