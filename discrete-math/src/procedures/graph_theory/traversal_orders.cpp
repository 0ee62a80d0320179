// The order in which breadth-first and depth-first search from a source visit
// the vertices, neighbours tried in vertex order.
#include <functional>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_searches.hpp"
#include "procedures/graph_theory/graph_theory.hpp"

namespace wy::dm {

namespace {

PyValue count_of(const std::vector<size_t>& order) { return PyValue(static_cast<int64_t>(order.size())); }

// The source a check reads from its inputs, as the body read it.
PyResult<size_t> source_of(const Graph& g, const PyValue& inputs) {
    PyValue source = TRY(item(inputs, "source"));
    return vertex_named(g, source);
}

}  // namespace

PyValueResult bfs_order(const Graph& g, const PyValue& source) {
    const size_t s = TRY(vertex_named(g, source));
    BreadthFirst found = graph_bfs(g, s);
    std::vector<std::pair<PyValue, PyValue>> distances;
    distances.reserve(found.order.size());
    for (size_t i = 0; i < found.order.size(); ++i)
        distances.emplace_back(g.labels[found.order[i]], PyValue(static_cast<int64_t>(found.distance[i])));
    return make_dict({{"order", g.label_list(found.order)},
                      {"reached", count_of(found.order)},
                      {"distances", py_dict_from_vec(std::move(distances))}});
}

// Layer by layer: the next layer is the unseen neighbours of the current one,
// each vertex's neighbours in vertex order; distances are the layer numbers.
PyValueResult check_bfs_order(const Graph& g, const PyValue& inputs, const PyValue& outputs) {
    const size_t s = TRY(source_of(g, inputs));
    std::vector<char> seen(g.size(), 0);
    std::vector<size_t> order, layer{s};
    seen[s] = 1;
    std::vector<std::pair<PyValue, PyValue>> dist;
    for (int64_t depth = 0; !layer.empty(); ++depth) {
        std::vector<size_t> next;
        for (size_t v : layer) {
            order.push_back(v);
            dist.emplace_back(g.labels[v], PyValue(depth));
            for (size_t w : g.next[v])
                if (!seen[w]) {
                    seen[w] = 1;
                    next.push_back(w);
                }
        }
        layer = std::move(next);
    }
    auto [got_order, reached, distances] = TRY(items(outputs, "order", "reached", "distances"));
    return got_order == g.label_list(order) && is_int_value(reached) && reached == count_of(order) &&
           distances == py_dict_from_vec(std::move(dist));
}

// Recursive semantics kept on an explicit stack of neighbour iterators: a path
// of 400 vertices needs no deep call stack.
PyValueResult dfs_order(const Graph& g, const PyValue& source) {
    const size_t s = TRY(vertex_named(g, source));
    std::vector<char> visited(g.size(), 0);
    std::vector<size_t> order{s};
    visited[s] = 1;
    struct Frame {
        size_t vertex, next = 0;  // the neighbour to try next
    };
    std::vector<Frame> stack{{s}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        const std::vector<size_t>& neighbours = g.next[top.vertex];
        while (top.next < neighbours.size() && visited[neighbours[top.next]]) ++top.next;
        if (top.next == neighbours.size()) {
            stack.pop_back();
            continue;
        }
        const size_t w = neighbours[top.next++];
        visited[w] = 1;
        order.push_back(w);
        stack.push_back({w});
    }
    return make_dict({{"order", g.label_list(order)}, {"reached", count_of(order)}});
}

// A recursive search of its own: enter a vertex, then each unseen neighbour in
// vertex order.
PyValueResult check_dfs_order(const Graph& g, const PyValue& inputs, const PyValue& outputs) {
    const size_t s = TRY(source_of(g, inputs));
    std::vector<char> seen(g.size(), 0);
    std::vector<size_t> order;
    std::function<void(size_t)> visit = [&](size_t v) {
        seen[v] = 1;
        order.push_back(v);
        for (size_t w : g.next[v])
            if (!seen[w]) visit(w);
    };
    visit(s);
    auto [got_order, reached] = TRY(items(outputs, "order", "reached"));
    return got_order == g.label_list(order) && is_int_value(reached) && reached == count_of(order);
}

}  // namespace wy::dm
