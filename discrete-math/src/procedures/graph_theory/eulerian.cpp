// Euler's theorem: an undirected graph has an Euler circuit when it is
// connected and no vertex has odd degree, an Euler path when 0 or 2 do.
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/union_find.hpp"

namespace wy::dm {

PyValueResult eulerian(const Graph& g) {
    int64_t odd = 0;
    for (const auto& neighbours : g.next) odd += static_cast<int64_t>(neighbours.size() % 2);
    const bool connected = graph_components(g).size() == 1;
    return make_dict({{"odd_vertices", PyValue(odd)},
                      {"connected", PyValue(connected)},
                      {"has_circuit", PyValue(connected && odd == 0)},
                      {"has_path", PyValue(connected && (odd == 0 || odd == 2))}});
}

// Recounts from the edges alone: each vertex's number of edge ends, and
// connectivity by union-find.
PyValueResult check_eulerian(const Graph& g, const PyValue&, const PyValue& outputs) {
    std::vector<int64_t> ends(g.size(), 0);
    UnionFind uf(g.size());
    for (auto [a, b] : g.edges) {
        ++ends[a];
        ++ends[b];
        uf.link(a, b);
    }
    int64_t odd = 0;
    for (int64_t count : ends) odd += count % 2;
    size_t roots = 0;
    for (size_t v = 0; v < g.size(); ++v) roots += uf.find(v) == v;
    const bool connected = roots == 1;
    auto [odd_vertices, connected_out, has_circuit, has_path] =
        TRY(items(outputs, "odd_vertices", "connected", "has_circuit", "has_path"));
    return is_int_value(odd_vertices) && odd_vertices == PyValue(odd) && py_is(connected_out, PyValue(connected)) &&
           py_is(has_circuit, PyValue(connected && odd == 0)) && py_is(has_path, PyValue(connected && (odd == 0 || odd == 2)));
}

}  // namespace wy::dm
