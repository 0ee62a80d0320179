#include "procedures/graph_theory/lowlink.hpp"

#include <cstdint>
#include <algorithm>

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

    void visit(size_t v, std::optional<size_t> parent) {
        disc[v] = low[v] = timer++;
        int children = 0;
        for (size_t w : g.next[v]) {
            if (disc[w] == kUndiscovered) {
                ++children;
                visit(w, v);
                low[v] = std::min(low[v], low[w]);
                if (parent && disc[v] <= low[w]) point[v] = 1;
                if (disc[v] < low[w]) bridges.emplace_back(std::min(v, w), std::max(v, w));
            } else if (w != parent) {
                low[v] = std::min(low[v], disc[w]);
            }
        }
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
    auto cut = [&](size_t a, size_t b) {
        return edge && ((a == edge->first && b == edge->second) || (a == edge->second && b == edge->first));
    };
    std::vector<char> seen(g.size(), 0);
    size_t count = 0;
    for (size_t s = 0; s < g.size(); ++s) {
        if (s == gone || seen[s]) continue;
        ++count;
        seen[s] = 1;
        std::vector<size_t> stack{s};
        while (!stack.empty()) {
            const size_t v = stack.back();
            stack.pop_back();
            for (size_t w : g.next[v])
                if (w != gone && !seen[w] && !cut(v, w)) {
                    seen[w] = 1;
                    stack.push_back(w);
                }
        }
    }
    return count;
}

bool reachable_without_edge(const Graph& g, size_t a, size_t b) {
    std::vector<char> seen(g.size(), 0);
    std::vector<size_t> stack{a};
    seen[a] = 1;
    while (!stack.empty()) {
        const size_t v = stack.back();
        stack.pop_back();
        for (size_t w : g.next[v]) {
            if (v == a && w == b) continue;  // the edge itself
            if (w == b) return true;
            if (!seen[w]) {
                seen[w] = 1;
                stack.push_back(w);
            }
        }
    }
    return false;
}

}  // namespace wy::dm
