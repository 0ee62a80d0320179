// The chromatic number χ(G): the fewest colours with which adjacent vertices
// always differ, by exact search for k = 1, 2, ... colours.
#include <algorithm>
#include <numeric>

#include "procedures/frame/check.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/colour_search.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

constexpr size_t kMaxVertices = 12;
constexpr const char* kLimit = "at most 12 vertices (exact colouring is exponential)";

std::vector<size_t> ascending(const Graph& g) {
    std::vector<size_t> order(g.size());
    std::iota(order.begin(), order.end(), size_t{0});
    return order;
}

PyResult<bool> colouring_is_optimal(const Graph& g, const PyValue& outputs) {
    if (g.size() > kMaxVertices) return value_error(kLimit);
    auto [k, colouring] = TRY(items(outputs, "chromatic_number", "colouring"));
    if (!is_int_value(k) || !colouring.is(Kind::Dict)) return false;
    // Every vertex once, each with a colour from 1 to k, the ends of every edge apart.
    if (colouring.dict_items().size() != g.size()) return false;
    std::vector<PyValue> colour(g.size());
    for (const auto& [v, c] : colouring.dict_items()) {
        std::optional<size_t> at = g.position(v);
        if (!at) return false;
        if (!TRY(1 <= c) || !TRY(c <= k)) return false;
        colour[*at] = c;
    }
    for (size_t u = 0; u < g.size(); ++u)
        for (size_t v : g.next[u])
            if (colour[u] == colour[v]) return false;
    if (k == PyValue(1)) return true;
    // One colour fewer must not do, searched with the vertices of largest degree first.
    std::vector<size_t> order = ascending(g);
    std::stable_sort(order.begin(), order.end(), [&g](size_t a, size_t b) { return g.next[a].size() > g.next[b].size(); });
    const int64_t fewer = TRY(py_to_i64(k)) - 1;
    if (fewer > static_cast<int64_t>(g.size())) return false;
    return !colour_search(order, g, static_cast<int>(fewer));
}

}  // namespace

PyValueResult chromatic_number(const Graph& g) {
    if (g.size() > kMaxVertices) return value_error(kLimit);
    const std::vector<size_t> order = ascending(g);
    // n colours always suffice: every vertex its own.
    for (int k = 1;; ++k)
        if (std::optional<std::vector<int>> colour = colour_search(order, g, k)) {
            std::vector<std::pair<PyValue, PyValue>> colouring;
            for (size_t v : order) colouring.emplace_back(g.labels[v], (*colour)[v]);
            return make_dict({{"chromatic_number", k}, {"colouring", py_dict_from_vec(std::move(colouring))}});
        }
}

// The colouring is proper with colours 1..k, and no proper colouring with k - 1
// colours exists.
double check_chromatic_number(const Graph& g, const PyValue&, const PyValue& outputs) {
    return float_residual(colouring_is_optimal(g, outputs));
}

}  // namespace wy::dm
