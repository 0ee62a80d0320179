// Directed graphs by removing vertices of in-degree zero (Kahn's algorithm):
// the lexicographically smallest topological order, and whether a directed
// cycle exists.
#include <functional>
#include <queue>

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

std::vector<size_t> in_degrees(const Graph& g) {
    std::vector<size_t> in(g.size(), 0);
    for (const auto& successors : g.next)
        for (size_t w : successors) ++in[w];
    return in;
}

}  // namespace

PyValueResult topological_sort(const Graph& g) {
    std::vector<size_t> in = in_degrees(g);
    // A min-heap of the free vertices: the smallest position is the smallest vertex.
    std::priority_queue<size_t, std::vector<size_t>, std::greater<>> free;
    for (size_t v = 0; v < g.size(); ++v)
        if (in[v] == 0) free.push(v);
    std::vector<size_t> order;
    while (!free.empty()) {
        const size_t u = free.top();
        free.pop();
        order.push_back(u);
        for (size_t w : g.next[u])
            if (--in[w] == 0) free.push(w);
    }
    if (order.size() != g.size()) return value_error("the graph has a directed cycle, so no topological order exists");
    return make_dict({{"order", g.label_list(order)}, {"vertices", PyValue(static_cast<int64_t>(order.size()))}});
}

// Replays the order against the graph without a priority queue: every vertex
// must be, when its turn comes, the smallest of those with no edge left into them.
PyResult<NumberResidual> check_topological_sort(const Graph& g, const PyValue&, const PyValue& outputs) {
    return number_residual([&]() -> PyResult<bool> {
        auto [order, vertices] = TRY(items(outputs, "order", "vertices"));
        std::vector<PyValue> listed = TRY(py_iter_items(order));
        if (!(vertices == PyValue(static_cast<int64_t>(listed.size())))) return false;
        if (listed.size() != g.size()) return false;
        std::vector<size_t> in = in_degrees(g);
        std::vector<char> placed(g.size(), 0);
        for (const PyValue& label : listed) {
            std::optional<size_t> v = g.position(label);
            if (!v || placed[*v] || in[*v] != 0) return false;
            for (size_t u = 0; u < *v; ++u)
                if (!placed[u] && in[u] == 0) return false;
            placed[*v] = 1;
            for (size_t w : g.next[*v]) --in[w];
        }
        return true;
    }());
}

PyValueResult directed_cycle(const Graph& g) {
    std::vector<size_t> in = in_degrees(g), stack;
    for (size_t v = 0; v < g.size(); ++v)
        if (in[v] == 0) stack.push_back(v);
    size_t removed = 0;
    while (!stack.empty()) {
        const size_t u = stack.back();
        stack.pop_back();
        ++removed;
        for (size_t w : g.next[u])
            if (--in[w] == 0) stack.push_back(w);
    }
    return make_dict({{"has_cycle", PyValue(removed != g.size())}, {"is_dag", PyValue(removed == g.size())}});
}

// A three-colour depth-first search: an edge into a vertex still on the search
// path closes a directed cycle.
PyValueResult check_directed_cycle(const Graph& g, const PyValue&, const PyValue& outputs) {
    std::vector<int> colour(g.size(), 0);
    bool found = false;
    std::function<void(size_t)> visit = [&](size_t u) {
        colour[u] = 1;
        for (size_t v : g.next[u]) {
            if (colour[v] == 1) found = true;
            else if (colour[v] == 0) visit(v);
        }
        colour[u] = 2;
    };
    for (size_t v = 0; v < g.size(); ++v)
        if (colour[v] == 0) visit(v);
    auto [has_cycle, is_dag] = TRY(items(outputs, "has_cycle", "is_dag"));
    return py_is(has_cycle, PyValue(found)) && py_is(is_dag, PyValue(!found));
}

}  // namespace wy::dm
