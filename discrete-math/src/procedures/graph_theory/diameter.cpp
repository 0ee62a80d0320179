// Eccentricities of a connected graph, distances counted in edges: e(v) is the
// distance from v to the vertex farthest from it; the diameter is the largest
// e(v), the radius the smallest, the centre and the periphery the vertices that
// reach them.
#include <algorithm>
#include <deque>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/indexed_graph.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_searches.hpp"

namespace wy::dm {

namespace {

// The distance from `source` to the farthest vertex, by breadth-first search.
int eccentricity(const IndexedGraph& g, int source) {
    std::vector<int> dist(static_cast<size_t>(g.size()), -1);
    std::deque<int> queue{source};
    dist[static_cast<size_t>(source)] = 0;
    int farthest = 0;
    while (!queue.empty()) {
        int v = queue.front();
        queue.pop_front();
        farthest = dist[static_cast<size_t>(v)];
        for (int w : g.neighbours[static_cast<size_t>(v)])
            if (dist[static_cast<size_t>(w)] < 0) {
                dist[static_cast<size_t>(w)] = farthest + 1;
                queue.push_back(w);
            }
    }
    return farthest;
}

// The vertices whose eccentricity is `e`, ascending.
PyValue vertices_with(const IndexedGraph& g, const std::vector<int>& ecc, int e) {
    std::vector<int> at;
    for (int v = 0; v < g.size(); ++v)
        if (ecc[static_cast<size_t>(v)] == e) at.push_back(v);
    return labels_at(g, at);
}

}  // namespace

PyValueResult graph_diameter(const PyValue& edges) {
    PyValue adjacency = TRY(parse_graph(edges, false, false));
    PyValue components = TRY(graph_components(adjacency));
    if (components.list_items().size() != 1) return value_error("the graph is not connected (the diameter is infinite)");
    IndexedGraph g = TRY(indexed_graph(adjacency));
    std::vector<int> ecc;
    for (int v = 0; v < g.size(); ++v) ecc.push_back(eccentricity(g, v));
    const int diameter = *std::max_element(ecc.begin(), ecc.end());
    const int radius = *std::min_element(ecc.begin(), ecc.end());
    return make_dict({{"diameter", diameter},
                      {"radius", radius},
                      {"center", vertices_with(g, ecc, radius)},
                      {"periphery", vertices_with(g, ecc, diameter)}});
}

// All-pairs distances by Floyd-Warshall instead of a search per vertex.
PyValueResult check_graph_diameter(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    PyValue adjacency = TRY(parse_graph(edges, false, false));
    IndexedGraph g = TRY(indexed_graph(adjacency));
    const size_t n = static_cast<size_t>(g.size());
    constexpr int64_t kNoPath = 1000000000;
    std::vector<int64_t> d(n * n, kNoPath);
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            d[i * n + j] = i == j ? 0 : g.adjacent(static_cast<int>(i), static_cast<int>(j)) ? 1 : kNoPath;
    for (size_t k = 0; k < n; ++k)
        for (size_t i = 0; i < n; ++i) {
            if (d[i * n + k] >= kNoPath) continue;
            for (size_t j = 0; j < n; ++j) d[i * n + j] = std::min(d[i * n + j], d[i * n + k] + d[k * n + j]);
        }
    std::vector<int64_t> ecc(n);
    for (size_t i = 0; i < n; ++i) ecc[i] = *std::max_element(d.begin() + i * n, d.begin() + (i + 1) * n);
    const int64_t diameter = *std::max_element(ecc.begin(), ecc.end());
    const int64_t radius = *std::min_element(ecc.begin(), ecc.end());
    auto with = [&](int64_t e) {
        std::vector<int> at;
        for (size_t v = 0; v < n; ++v)
            if (ecc[v] == e) at.push_back(static_cast<int>(v));
        return labels_at(g, at);
    };
    auto [got_diameter, got_radius, center, periphery] = TRY(items(outputs, "diameter", "radius", "center", "periphery"));
    return is_int_value(got_diameter) && got_diameter == PyValue(diameter) && got_radius == PyValue(radius) &&
           center == with(radius) && periphery == with(diameter);
}

}  // namespace wy::dm
