// Triangles (3-cycles) of a simple graph. Every triangle has three edges, and
// each edge uv sees it as one of the common neighbours of u and v; so the sum
// over the edges of |N(u) ∩ N(v)| counts every triangle three times.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

// |N(u) ∩ N(v)|
int64_t common_neighbours(const Graph& g, size_t u, size_t v) {
    int64_t count = 0;
    for (size_t w : g.next[u]) count += g.adjacent(v, w);
    return count;
}

}  // namespace

PyValueResult graph_triangles(const Graph& g) {
    // Each edge once, from its smaller end.
    int64_t total = 0;
    for (size_t u = 0; u < g.size(); ++u)
        for (size_t v : g.next[u])
            if (u < v) total += common_neighbours(g, u, v);
    return make_dict({{"triangles", PyValue(total / 3)}});
}

// Counts the triples of pairwise adjacent vertices directly.
PyValueResult check_graph_triangles(const Graph& g, const PyValue&, const PyValue& outputs) {
    PyValue t = TRY(item(outputs, "triangles"));
    if (!is_int_value(t)) return false;
    int64_t count = 0;
    const size_t n = g.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b) {
            if (!g.adjacent(a, b)) continue;
            for (size_t c = b + 1; c < n; ++c) count += g.adjacent(a, c) && g.adjacent(b, c);
        }
    return t == PyValue(count);
}

}  // namespace wy::dm
