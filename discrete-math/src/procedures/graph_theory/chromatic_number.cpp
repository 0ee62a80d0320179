// The chromatic number χ(G): the fewest colours with which adjacent vertices
// always differ, by exact search for k = 1, 2, ... colours.
#include <algorithm>

#include "procedures/frame/check.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/colour_search.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/indexed_graph.hpp"

namespace wy::dm {

namespace {

constexpr const char* kLimit = "at most 12 vertices (exact colouring is exponential)";

PyResult<bool> colouring_is_optimal(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    IndexedGraph g = TRY(read_small_graph(edges, 12, kLimit));
    auto [k, colouring] = TRY(items(outputs, "chromatic_number", "colouring"));
    if (!is_int_value(k) || !colouring.is(Kind::Dict)) return false;
    // Every vertex once, each with a colour from 1 to k, the ends of every edge apart.
    if (colouring.dict_items().size() != static_cast<size_t>(g.size())) return false;
    std::vector<PyValue> colour(static_cast<size_t>(g.size()));
    for (const auto& [v, c] : colouring.dict_items()) {
        const int at = g.position(v);
        if (at < 0) return false;
        if (!TRY(1 <= c) || !TRY(c <= k)) return false;
        colour[static_cast<size_t>(at)] = c;
    }
    for (int u = 0; u < g.size(); ++u)
        for (int v : g.neighbours[static_cast<size_t>(u)])
            if (colour[static_cast<size_t>(u)] == colour[static_cast<size_t>(v)]) return false;
    if (k == PyValue(1)) return true;
    // One colour fewer must not do, searched with the vertices of largest degree first.
    std::vector<int> order;
    for (int v = 0; v < g.size(); ++v) order.push_back(v);
    std::stable_sort(order.begin(), order.end(), [&g](int a, int b) {
        return g.neighbours[static_cast<size_t>(a)].size() > g.neighbours[static_cast<size_t>(b)].size();
    });
    int64_t fewer = TRY(py_to_i64(k)) - 1;
    if (fewer > g.size()) return false;
    return !colour_search(order, g, static_cast<int>(fewer));
}

}  // namespace

PyValueResult chromatic_number(const PyValue& edges) {
    IndexedGraph g = TRY(read_small_graph(edges, 12, kLimit));
    std::vector<int> order;
    for (int v = 0; v < g.size(); ++v) order.push_back(v);
    // n colours always suffice: every vertex its own.
    for (int k = 1;; ++k)
        if (std::optional<std::vector<int>> colour = colour_search(order, g, k)) {
            std::vector<std::pair<PyValue, PyValue>> colouring;
            for (int v : order) colouring.emplace_back(g.labels[static_cast<size_t>(v)], (*colour)[static_cast<size_t>(v)]);
            return make_dict({{"chromatic_number", k}, {"colouring", py_dict_from_vec(std::move(colouring))}});
        }
}

// The colouring is proper with colours 1..k, and no proper colouring with k - 1
// colours exists.
double check_chromatic_number(const PyValue& inputs, const PyValue& outputs) {
    return float_residual(colouring_is_optimal(inputs, outputs));
}

}  // namespace wy::dm
