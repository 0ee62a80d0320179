// Directed graphs by removing vertices of in-degree zero (Kahn's algorithm):
// the lexicographically smallest topological order, and whether a directed
// cycle exists.
#include <functional>
#include <queue>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/graph_view.hpp"

namespace wy::dm {

namespace {

std::vector<int> in_degrees(const GraphView& g) {
    std::vector<int> in(static_cast<size_t>(g.size()), 0);
    for (const auto& successors : g.next)
        for (int w : successors) ++in[static_cast<size_t>(w)];
    return in;
}

PyResult<GraphView> directed_view_of(const PyValue& edges, PyValue& adj) {
    adj = TRY(parse_graph(edges, true, false));
    return graph_view(adj);
}

}  // namespace

PyValueResult topological_sort(const PyValue& edges) {
    PyValue adj;
    GraphView g = TRY(directed_view_of(edges, adj));
    std::vector<int> in = in_degrees(g);
    // A min-heap of the free vertices by their place in the vertex order.
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> heap;
    for (int v = 0; v < g.size(); ++v)
        if (in[static_cast<size_t>(v)] == 0) heap.push({g.rank[static_cast<size_t>(v)], v});
    std::vector<int> order;
    while (!heap.empty()) {
        int u = heap.top().second;
        heap.pop();
        order.push_back(u);
        for (int w : g.next[static_cast<size_t>(u)])
            if (--in[static_cast<size_t>(w)] == 0) heap.push({g.rank[static_cast<size_t>(w)], w});
    }
    if (static_cast<int>(order.size()) != g.size())
        return value_error("the graph has a directed cycle, so no topological order exists");
    return make_dict({{"order", g.label_list(order)}, {"vertices", PyValue(static_cast<int64_t>(order.size()))}});
}

// Replays the order against the graph without a priority queue: every vertex
// must be, when its turn comes, the smallest of those with no edge left into them.
PyResult<NumberResidual> check_topological_sort(const PyValue& inputs, const PyValue& outputs) {
    return number_residual([&]() -> PyResult<bool> {
        PyValue edges = TRY(item(inputs, "edges"));
        PyValue adj;
        GraphView g = TRY(directed_view_of(edges, adj));
        auto [order, vertices] = TRY(items(outputs, "order", "vertices"));
        std::vector<PyValue> listed = TRY(py_iter_items(order));
        if (!(vertices == PyValue(static_cast<int64_t>(listed.size())))) return false;
        if (static_cast<int>(listed.size()) != g.size()) return false;
        std::vector<int> in = in_degrees(g);
        std::vector<char> placed(static_cast<size_t>(g.size()), 0);
        for (const PyValue& label : listed) {
            int v = vertex_index(adj, label);
            if (v < 0 || placed[static_cast<size_t>(v)] || in[static_cast<size_t>(v)] != 0) return false;
            for (int u = 0; u < g.size(); ++u)
                if (!placed[static_cast<size_t>(u)] && in[static_cast<size_t>(u)] == 0 &&
                    g.rank[static_cast<size_t>(u)] < g.rank[static_cast<size_t>(v)])
                    return false;
            placed[static_cast<size_t>(v)] = 1;
            for (int w : g.next[static_cast<size_t>(v)]) --in[static_cast<size_t>(w)];
        }
        return true;
    }());
}

PyValueResult directed_cycle(const PyValue& edges) {
    PyValue adj;
    GraphView g = TRY(directed_view_of(edges, adj));
    std::vector<int> in = in_degrees(g), stack;
    for (int v = 0; v < g.size(); ++v)
        if (in[static_cast<size_t>(v)] == 0) stack.push_back(v);
    int removed = 0;
    while (!stack.empty()) {
        int u = stack.back();
        stack.pop_back();
        ++removed;
        for (int w : g.next[static_cast<size_t>(u)])
            if (--in[static_cast<size_t>(w)] == 0) stack.push_back(w);
    }
    return make_dict({{"has_cycle", PyValue(removed != g.size())}, {"is_dag", PyValue(removed == g.size())}});
}

// A three-colour depth-first search: an edge into a vertex still on the search
// path closes a directed cycle.
PyValueResult check_directed_cycle(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    PyValue adj;
    GraphView g = TRY(directed_view_of(edges, adj));
    std::vector<int> colour(static_cast<size_t>(g.size()), 0);
    bool found = false;
    std::function<void(int)> visit = [&](int u) {
        colour[static_cast<size_t>(u)] = 1;
        for (int v : g.next[static_cast<size_t>(u)]) {
            if (colour[static_cast<size_t>(v)] == 1) found = true;
            else if (colour[static_cast<size_t>(v)] == 0) visit(v);
        }
        colour[static_cast<size_t>(u)] = 2;
    };
    for (int v = 0; v < g.size(); ++v)
        if (colour[static_cast<size_t>(v)] == 0) visit(v);
    auto [has_cycle, is_dag] = TRY(items(outputs, "has_cycle", "is_dag"));
    return py_is(has_cycle, PyValue(found)) && py_is(is_dag, PyValue(!found));
}

}  // namespace wy::dm
