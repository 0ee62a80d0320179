// Whether an undirected graph is bipartite: two-colouring by a graph search,
// where a conflict exposes an odd cycle.
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

PyValueResult bipartite(const Graph& g) {
    std::vector<int> colour(g.size(), -1);
    for (size_t s = 0; s < g.size(); ++s) {
        if (colour[s] >= 0) continue;
        colour[s] = 0;
        std::vector<size_t> stack{s};
        while (!stack.empty()) {
            const size_t v = stack.back();
            stack.pop_back();
            for (size_t w : g.next[v]) {
                if (colour[w] < 0) {
                    colour[w] = 1 - colour[v];
                    stack.push_back(w);
                } else if (colour[w] == colour[v]) {
                    return make_dict({{"is_bipartite", PyValue(false)}});
                }
            }
        }
    }
    return make_dict({{"is_bipartite", PyValue(true)}});
}

// A queue search of its own with sides 1 and -1, every edge judged from both
// ends, from the vertices in the order of their first edge.
PyValueResult check_bipartite(const Graph& g, const PyValue&, const PyValue& outputs) {
    std::vector<int> side(g.size(), 0);
    bool ok = true;
    auto search_from = [&](size_t s) {
        if (side[s] != 0) return;
        side[s] = 1;
        std::vector<size_t> queue{s};
        for (size_t head = 0; head < queue.size() && ok; ++head) {
            const size_t v = queue[head];
            for (size_t w : g.next[v]) {
                if (side[w] == 0) {
                    side[w] = -side[v];
                    queue.push_back(w);
                } else if (side[w] == side[v]) {
                    ok = false;
                }
            }
        }
    };
    for (auto [a, b] : g.edges) {
        search_from(a);
        search_from(b);
    }
    PyValue is_bipartite = TRY(item(outputs, "is_bipartite"));
    return py_is(is_bipartite, PyValue(ok));
}

}  // namespace wy::dm
