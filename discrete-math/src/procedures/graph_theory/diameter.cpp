// Eccentricities of a connected graph, distances counted in edges: e(v) is the
// distance from v to the vertex farthest from it; the diameter is the largest
// e(v), the radius the smallest, the centre and the periphery the vertices that
// reach them.
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/vertex_set.hpp"

namespace wy::dm {

namespace {

// The distance from `source` to the farthest vertex, by breadth-first search
// one layer at a time: the next layer is every neighbour of the current one
// not seen before.
int64_t eccentricity(const Graph& g, size_t source) {
    const VertexSet every(g, true);
    VertexSet seen(g), layer(g);
    seen.insert(source);
    layer.insert(source);
    for (int64_t distance = 0;; ++distance) {
        VertexSet next(g);
        layer.for_each([&](size_t v) { seen.add_new(g.row_words(v), every, next); });
        if (next.empty()) return distance;
        layer = std::move(next);
    }
}

// The vertices whose eccentricity is `e`, ascending.
PyValue vertices_with(const Graph& g, const std::vector<int64_t>& ecc, int64_t e) {
    std::vector<size_t> at;
    for (size_t v = 0; v < g.size(); ++v)
        if (ecc[v] == e) at.push_back(v);
    return g.label_list(at);
}

}  // namespace

PyValueResult graph_diameter(const Graph& g) {
    if (graph_components(g).size() != 1) return value_error("the graph is not connected (the diameter is infinite)");
    std::vector<int64_t> ecc;
    for (size_t v = 0; v < g.size(); ++v) ecc.push_back(eccentricity(g, v));
    const int64_t diameter = *std::max_element(ecc.begin(), ecc.end());
    const int64_t radius = *std::min_element(ecc.begin(), ecc.end());
    return make_dict({{"diameter", diameter},
                      {"radius", radius},
                      {"center", vertices_with(g, ecc, radius)},
                      {"periphery", vertices_with(g, ecc, diameter)}});
}

// All-pairs distances by Floyd-Warshall instead of a search per vertex.
PyValueResult check_graph_diameter(const Graph& g, const PyValue&, const PyValue& outputs) {
    const size_t n = g.size();
    constexpr int32_t kNoPath = 1000000000;  // twice it still fits
    std::vector<int32_t> d(n * n, kNoPath);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) d[i * n + j] = i == j ? 0 : g.adjacent(i, j) ? 1 : kNoPath;
    for (size_t k = 0; k < n; ++k)
        for (size_t i = 0; i < n; ++i) {
            const int32_t via = d[i * n + k];
            if (via >= kNoPath) continue;
            for (size_t j = 0; j < n; ++j) d[i * n + j] = std::min(d[i * n + j], via + d[k * n + j]);
        }
    std::vector<int64_t> ecc(n, 0);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) ecc[i] = std::max<int64_t>(ecc[i], d[i * n + j]);
    const int64_t diameter = *std::max_element(ecc.begin(), ecc.end());
    const int64_t radius = *std::min_element(ecc.begin(), ecc.end());
    auto [got_diameter, got_radius, center, periphery] = TRY(items(outputs, "diameter", "radius", "center", "periphery"));
    return is_int_value(got_diameter) && got_diameter == PyValue(diameter) && got_radius == PyValue(radius) &&
           center == vertices_with(g, ecc, radius) && periphery == vertices_with(g, ecc, diameter);
}

}  // namespace wy::dm
