// Whether an undirected graph is bipartite: two-colouring by a graph search,
// where a conflict exposes an odd cycle.
#include <deque>

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/graph_view.hpp"

namespace wy::dm {

PyValueResult bipartite(const PyValue& edges) {
    PyValue adj = TRY(parse_graph(edges, false, false));
    GraphView g = TRY(graph_view(adj));
    std::vector<int> colour(static_cast<size_t>(g.size()), -1);
    for (int s : g.by_rank) {
        if (colour[static_cast<size_t>(s)] >= 0) continue;
        colour[static_cast<size_t>(s)] = 0;
        std::vector<int> stack{s};
        while (!stack.empty()) {
            int v = stack.back();
            stack.pop_back();
            for (int w : g.next[static_cast<size_t>(v)]) {
                if (colour[static_cast<size_t>(w)] < 0) {
                    colour[static_cast<size_t>(w)] = 1 - colour[static_cast<size_t>(v)];
                    stack.push_back(w);
                } else if (colour[static_cast<size_t>(w)] == colour[static_cast<size_t>(v)]) {
                    return make_dict({{"is_bipartite", PyValue(false)}});
                }
            }
        }
    }
    return make_dict({{"is_bipartite", PyValue(true)}});
}

// A queue search of its own with sides 1 and -1, from the vertices in the
// order of first appearance.
PyValueResult check_bipartite(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    PyValue adj = TRY(parse_graph(edges, false, false));
    GraphView g = TRY(graph_view(adj));
    std::vector<int> side(static_cast<size_t>(g.size()), 0);
    bool ok = true;
    for (int s = 0; s < g.size() && ok; ++s) {
        if (side[static_cast<size_t>(s)] != 0) continue;
        side[static_cast<size_t>(s)] = 1;
        std::deque<int> queue{s};
        while (!queue.empty() && ok) {
            int v = queue.front();
            queue.pop_front();
            for (int w : g.next[static_cast<size_t>(v)]) {
                if (side[static_cast<size_t>(w)] == 0) {
                    side[static_cast<size_t>(w)] = -side[static_cast<size_t>(v)];
                    queue.push_back(w);
                } else if (side[static_cast<size_t>(w)] == side[static_cast<size_t>(v)]) {
                    ok = false;
                }
            }
        }
    }
    PyValue is_bipartite = TRY(item(outputs, "is_bipartite"));
    return py_is(is_bipartite, PyValue(ok));
}

}  // namespace wy::dm
