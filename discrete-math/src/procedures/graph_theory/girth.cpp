// The girth: the length of a shortest cycle, counted in edges, over all
// components; a forest has none.
#include <cstdint>
#include <optional>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

constexpr size_t kUnseen = SIZE_MAX;

PyValue length_or_none(std::optional<size_t> length) {
    return length ? PyValue(static_cast<int64_t>(*length)) : None();
}

}  // namespace

// A breadth-first search from every vertex: an edge (u, w) that is not a tree
// edge of the search closes a cycle of length d(u) + d(w) + 1 through the start
// (or a shorter one elsewhere), and the search from a vertex of a shortest cycle
// meets that cycle's length exactly. Such an edge met at u closes a cycle of at
// least 2 d(u) edges, so a search stops once that cannot beat the best so far;
// and no simple graph has a cycle shorter than 3.
PyValueResult girth(const Graph& g) {
    const size_t n = g.size();
    std::optional<size_t> best;
    for (size_t s = 0; s < n && best != 3u; ++s) {
        std::vector<size_t> dist(n, kUnseen), parent(n, kUnseen), queue{s};
        dist[s] = 0;
        for (size_t head = 0; head < queue.size(); ++head) {
            const size_t u = queue[head];
            if (best && 2 * dist[u] >= *best) break;
            for (size_t w : g.next[u]) {
                if (dist[w] == kUnseen) {
                    dist[w] = dist[u] + 1;
                    parent[w] = u;
                    queue.push_back(w);
                } else if (parent[u] != w) {
                    const size_t length = dist[u] + dist[w] + 1;
                    if (!best || length < *best) best = length;
                }
            }
        }
    }
    return make_dict({{"girth", length_or_none(best)}});
}

// The shortest cycle through an edge uv is a shortest u-v path that avoids the
// edge, closed by it; so the girth is the least, over the edges, of that
// distance plus one. Each search stops once it cannot beat the best so far,
// and none is needed past a triangle.
PyValueResult check_girth(const Graph& g, const PyValue&, const PyValue& outputs) {
    const size_t n = g.size();
    std::optional<size_t> best;
    std::vector<size_t> dist(n);
    for (size_t u = 0; u < n && best != 3u; ++u)
        for (size_t v : g.next[u]) {
            if (v < u) continue;
            if (best == 3u) break;
            std::fill(dist.begin(), dist.end(), kUnseen);
            std::vector<size_t> queue{u};
            dist[u] = 0;
            for (size_t head = 0; head < queue.size() && dist[v] == kUnseen; ++head) {
                const size_t x = queue[head];
                // A path longer than best - 2 edges closes no shorter cycle.
                if (best && dist[x] + 2 >= *best) break;
                for (size_t y : g.next[x]) {
                    if ((x == u && y == v) || dist[y] != kUnseen) continue;
                    dist[y] = dist[x] + 1;
                    queue.push_back(y);
                }
            }
            if (dist[v] != kUnseen) {
                const size_t length = dist[v] + 1;
                if (!best || length < *best) best = length;
            }
        }
    PyValue g_out = TRY(item(outputs, "girth"));
    if (!best) return g_out.is_none();
    return is_int_value(g_out) && g_out == PyValue(static_cast<int64_t>(*best));
}

}  // namespace wy::dm
