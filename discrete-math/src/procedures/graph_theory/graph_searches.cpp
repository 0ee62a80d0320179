#include "procedures/graph_theory/graph_searches.hpp"

#include <algorithm>
#include <deque>

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_view.hpp"

namespace wy::dm {

PyValueResult graph_components(const PyValue& adj) {
    GraphView g = TRY(graph_view(adj));
    std::vector<char> seen(static_cast<size_t>(g.size()), 0);
    std::vector<PyValue> comps;
    // Starts are taken in vertex order, so the components come ordered by their
    // smallest member; the order of visits inside one never reaches the answer.
    for (int s : g.by_rank) {
        if (seen[static_cast<size_t>(s)]) continue;
        seen[static_cast<size_t>(s)] = 1;
        std::vector<int> comp, stack{s};
        while (!stack.empty()) {
            int v = stack.back();
            stack.pop_back();
            comp.push_back(v);
            for (int w : g.next[static_cast<size_t>(v)])
                if (!seen[static_cast<size_t>(w)]) {
                    seen[static_cast<size_t>(w)] = 1;
                    stack.push_back(w);
                }
        }
        std::sort(comp.begin(), comp.end(), [&](int a, int b) { return g.rank[static_cast<size_t>(a)] < g.rank[static_cast<size_t>(b)]; });
        comps.push_back(g.label_list(comp));
    }
    return py_list_from_vec(std::move(comps));
}

PyValueResult graph_bfs(const PyValue& adj, const PyValue& source, bool reverse) {
    GraphView g = TRY(graph_view(adj));
    int s = vertex_index(adj, source);
    if (s < 0) return key_error(py_repr(source));
    std::vector<int> dist(static_cast<size_t>(g.size()), -1), order{s};
    std::deque<int> queue{s};
    dist[static_cast<size_t>(s)] = 0;
    while (!queue.empty()) {
        int v = queue.front();
        queue.pop_front();
        std::vector<int> next = g.sorted_next(v);
        if (reverse) std::reverse(next.begin(), next.end());
        for (int w : next) {
            if (dist[static_cast<size_t>(w)] >= 0) continue;
            dist[static_cast<size_t>(w)] = dist[static_cast<size_t>(v)] + 1;
            order.push_back(w);
            queue.push_back(w);
        }
    }
    std::vector<std::pair<PyValue, PyValue>> distances;
    distances.reserve(order.size());
    for (int v : order) distances.emplace_back(g.labels[static_cast<size_t>(v)], PyValue(int64_t{dist[static_cast<size_t>(v)]}));
    return make_tuple({g.label_list(order), py_dict_from_vec(std::move(distances))});
}

}  // namespace wy::dm
