// The girth: the length of a shortest cycle, counted in edges, over all
// components; a forest has none.
#include <deque>
#include <optional>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/indexed_graph.hpp"
#include "procedures/graph_theory/graph_input.hpp"

namespace wy::dm {

namespace {

PyValue length_or_none(std::optional<int> length) { return length ? PyValue(*length) : None(); }

}  // namespace

// A breadth-first search from every vertex: an edge (u, w) that is not a tree
// edge of the search closes a cycle of length d(u) + d(w) + 1 through the start
// (or a shorter one elsewhere), and the search from a vertex of a shortest cycle
// meets that cycle's length exactly.
PyValueResult girth(const PyValue& edges) {
    PyValue adjacency = TRY(parse_graph(edges, false, false));
    IndexedGraph g = TRY(indexed_graph(adjacency));
    const size_t n = static_cast<size_t>(g.size());
    std::optional<int> best;
    for (int s = 0; s < g.size(); ++s) {
        std::vector<int> dist(n, -1), parent(n, -1);
        std::deque<int> queue{s};
        dist[static_cast<size_t>(s)] = 0;
        while (!queue.empty()) {
            int u = queue.front();
            queue.pop_front();
            for (int w : g.neighbours[static_cast<size_t>(u)]) {
                if (dist[static_cast<size_t>(w)] < 0) {
                    dist[static_cast<size_t>(w)] = dist[static_cast<size_t>(u)] + 1;
                    parent[static_cast<size_t>(w)] = u;
                    queue.push_back(w);
                } else if (parent[static_cast<size_t>(u)] != w) {
                    int length = dist[static_cast<size_t>(u)] + dist[static_cast<size_t>(w)] + 1;
                    if (!best || length < *best) best = length;
                }
            }
        }
    }
    return make_dict({{"girth", length_or_none(best)}});
}

// The shortest cycle through an edge uv is a shortest u-v path that avoids the
// edge, closed by it; so the girth is the least, over the edges, of that
// distance plus one. Each search stops once it cannot beat the best so far.
PyValueResult check_girth(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    PyValue adjacency = TRY(parse_graph(edges, false, false));
    IndexedGraph g = TRY(indexed_graph(adjacency));
    const size_t n = static_cast<size_t>(g.size());
    std::optional<int> best;
    std::vector<int> dist(n);
    for (int u = 0; u < g.size(); ++u)
        for (int v : g.neighbours[static_cast<size_t>(u)]) {
            if (v < u) continue;
            std::fill(dist.begin(), dist.end(), -1);
            std::deque<int> queue{u};
            dist[static_cast<size_t>(u)] = 0;
            while (!queue.empty() && dist[static_cast<size_t>(v)] < 0) {
                int x = queue.front();
                queue.pop_front();
                // A path longer than best - 2 edges closes no shorter cycle.
                if (best && dist[static_cast<size_t>(x)] + 2 >= *best) break;
                for (int y : g.neighbours[static_cast<size_t>(x)]) {
                    if ((x == u && y == v) || dist[static_cast<size_t>(y)] >= 0) continue;
                    dist[static_cast<size_t>(y)] = dist[static_cast<size_t>(x)] + 1;
                    queue.push_back(y);
                }
            }
            if (dist[static_cast<size_t>(v)] >= 0) {
                int length = dist[static_cast<size_t>(v)] + 1;
                if (!best || length < *best) best = length;
            }
        }
    PyValue g_out = TRY(item(outputs, "girth"));
    if (!best) return g_out.is_none();
    return is_int_value(g_out) && g_out == PyValue(*best);
}

}  // namespace wy::dm
