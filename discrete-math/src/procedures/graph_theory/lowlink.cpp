/*
 * Finds cut vertices and bridges by numbering vertices in depth-first order and tracking how far
 * back each subtree can reach. graph_lowlink starts visit at each undiscovered vertex, and those
 * calls share the disc, low, point and timer state. The two functions after it work by plain
 * reachability instead, so their answers do not depend on the lowlink rules.
 */
#include "procedures/graph_theory/lowlink.hpp"

#include <cstdint>
#include <algorithm>

#include "procedures/graph_theory/vertex_set.hpp"

namespace wy::dm {

namespace {

constexpr size_t kUndiscovered = SIZE_MAX;

struct Lowlink {
    const Graph& g;
    std::vector<size_t> disc, low;
    std::vector<char> point;
    std::vector<std::pair<size_t, size_t>> bridges;
    size_t timer = 0;

    explicit Lowlink(const Graph& graph)
        : g(graph), disc(graph.size(), kUndiscovered), low(graph.size(), 0), point(graph.size(), 0) {}

    // On return, low[v] is the smallest disc value reachable from v's subtree by tree edges and
    // then at most one back edge.
    void visit(size_t v, std::optional<size_t> parent) {
        disc[v] = low[v] = timer++;
        int children = 0;
        for (size_t w : g.next[v]) {
            if (disc[w] == kUndiscovered) {
                ++children;
                visit(w, v);
                low[v] = std::min(low[v], low[w]);
                // Equality counts here but not for bridges: in a triangle entered from outside at
                // v, the subtree gets back to v itself, so v cuts it off, yet no triangle edge is
                // a bridge.
                if (parent && disc[v] <= low[w]) point[v] = 1;
                if (disc[v] < low[w]) bridges.emplace_back(std::min(v, w), std::max(v, w));
            } else if (w != parent) {
                low[v] = std::min(low[v], disc[w]);
            }
        }
        // A root has nothing above it, so it is a cut vertex only when separate subtrees hang from
        // it.
        if (!parent && children > 1) point[v] = 1;
    }
};

}  // namespace

CutPoints graph_lowlink(const Graph& g) {
    Lowlink search(g);
    for (size_t v = 0; v < g.size(); ++v)
        if (search.disc[v] == kUndiscovered) search.visit(v, std::nullopt);
    CutPoints found;
    for (size_t v = 0; v < g.size(); ++v)
        if (search.point[v]) found.points.push_back(v);
    found.bridges = std::move(search.bridges);
    std::sort(found.bridges.begin(), found.bridges.end());
    return found;
}

size_t components_without(const Graph& g, std::optional<size_t> gone, std::optional<std::pair<size_t, size_t>> edge) {
    VertexSet left(g, true);
    if (gone) left.erase(*gone);
    size_t count = 0;
    // Each round removes one whole component, so the number of rounds is the count; an empty set
    // gives 0.
    for (; !left.empty(); ++count) left.remove_all(reach_from(g, left.first(), left, edge));
    return count;
}

bool reachable_without_edge(const Graph& g, size_t a, size_t b) {
    return reach_from(g, a, VertexSet(g, true), std::pair{a, b}).contains(b);
}

}  // namespace wy::dm
