#include "procedures/graph_theory/graph_searches.hpp"

#include <cstdint>
#include <algorithm>

namespace wy::dm {

std::vector<std::vector<size_t>> graph_components(const Graph& g) {
    std::vector<char> seen(g.size(), 0);
    std::vector<std::vector<size_t>> comps;
    // Starts are taken in vertex order, so the components come ordered by their
    // smallest member; the order of visits inside one never reaches the answer.
    for (size_t s = 0; s < g.size(); ++s) {
        if (seen[s]) continue;
        seen[s] = 1;
        std::vector<size_t> comp, stack{s};
        while (!stack.empty()) {
            const size_t v = stack.back();
            stack.pop_back();
            comp.push_back(v);
            for (size_t w : g.next[v])
                if (!seen[w]) {
                    seen[w] = 1;
                    stack.push_back(w);
                }
        }
        std::sort(comp.begin(), comp.end());
        comps.push_back(std::move(comp));
    }
    return comps;
}

BreadthFirst graph_bfs(const Graph& g, size_t source) {
    constexpr size_t kUnseen = SIZE_MAX;
    std::vector<size_t> dist(g.size(), kUnseen);
    BreadthFirst found;
    found.order.push_back(source);
    dist[source] = 0;
    // The order is the queue: the vertices before `head` have been taken out.
    for (size_t head = 0; head < found.order.size(); ++head) {
        const size_t v = found.order[head];
        for (size_t w : g.next[v])
            if (dist[w] == kUnseen) {
                dist[w] = dist[v] + 1;
                found.order.push_back(w);
            }
    }
    for (size_t v : found.order) found.distance.push_back(dist[v]);
    return found;
}

}  // namespace wy::dm
