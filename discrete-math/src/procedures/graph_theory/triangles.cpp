// Triangles (3-cycles) of a simple graph. Every triangle has three edges, and
// each edge uv sees it as one of the common neighbours of u and v; so the sum
// over the edges of |N(u) ∩ N(v)| counts every triangle three times.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/indexed_graph.hpp"
#include "procedures/graph_theory/graph_input.hpp"

namespace wy::dm {

namespace {

// |N(u) ∩ N(v)|
int64_t common_neighbours(const IndexedGraph& g, int u, int v) {
    int64_t count = 0;
    for (int w : g.neighbours[static_cast<size_t>(u)]) count += g.adjacent(v, w);
    return count;
}

}  // namespace

PyValueResult graph_triangles(const PyValue& edges) {
    PyValue adjacency = TRY(parse_graph(edges, false, false));
    IndexedGraph g = TRY(indexed_graph(adjacency));
    // Each edge once, from its smaller end (positions are distinct even where
    // two labels have equal keys, such as 7 and 007).
    int64_t total = 0;
    for (int u = 0; u < g.size(); ++u)
        for (int v : g.neighbours[static_cast<size_t>(u)])
            if (u < v) total += common_neighbours(g, u, v);
    return make_dict({{"triangles", PyValue(total / 3)}});
}

// Counts the triples of pairwise adjacent vertices directly.
PyValueResult check_graph_triangles(const PyValue& inputs, const PyValue& outputs) {
    PyValue t = TRY(item(outputs, "triangles"));
    if (!is_int_value(t)) return false;
    PyValue edges = TRY(item(inputs, "edges"));
    PyValue adjacency = TRY(parse_graph(edges, false, false));
    IndexedGraph g = TRY(indexed_graph(adjacency));
    int64_t count = 0;
    const int n = g.size();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            if (!g.adjacent(a, b)) continue;
            for (int c = b + 1; c < n; ++c) count += g.adjacent(a, c) && g.adjacent(b, c);
        }
    return t == PyValue(count);
}

}  // namespace wy::dm
