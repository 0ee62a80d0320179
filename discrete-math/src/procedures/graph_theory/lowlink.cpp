#include "procedures/graph_theory/lowlink.hpp"

#include <algorithm>

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_view.hpp"

namespace wy::dm {

namespace {

struct Lowlink {
    const GraphView& g;
    std::vector<int> disc, low;
    std::vector<char> point;
    std::vector<std::pair<int, int>> bridges;
    int timer = 0;

    explicit Lowlink(const GraphView& graph)
        : g(graph), disc(static_cast<size_t>(graph.size()), -1), low(static_cast<size_t>(graph.size()), 0),
          point(static_cast<size_t>(graph.size()), 0) {}

    void visit(int v, int parent) {
        const size_t sv = static_cast<size_t>(v);
        disc[sv] = low[sv] = timer++;
        int children = 0;
        for (int w : g.sorted_next(v)) {
            const size_t sw = static_cast<size_t>(w);
            if (disc[sw] < 0) {
                ++children;
                visit(w, v);
                low[sv] = std::min(low[sv], low[sw]);
                if (parent >= 0 && disc[sv] <= low[sw]) point[sv] = 1;
                if (disc[sv] < low[sw]) bridges.push_back(g.rank[sv] < g.rank[sw] ? std::pair{v, w} : std::pair{w, v});
            } else if (w != parent) {
                low[sv] = std::min(low[sv], disc[sw]);
            }
        }
        if (parent < 0 && children > 1) point[sv] = 1;
    }
};

}  // namespace

PyValueResult graph_lowlink(const PyValue& adj) {
    GraphView g = TRY(graph_view(adj));
    Lowlink search(g);
    for (int v : g.by_rank)
        if (search.disc[static_cast<size_t>(v)] < 0) search.visit(v, -1);
    std::vector<int> points;
    for (int v : g.by_rank)
        if (search.point[static_cast<size_t>(v)]) points.push_back(v);
    auto& bridges = search.bridges;
    std::stable_sort(bridges.begin(), bridges.end(), [&](const auto& x, const auto& y) {
        auto rank = [&](int v) { return g.rank[static_cast<size_t>(v)]; };
        return std::pair{rank(x.first), rank(x.second)} < std::pair{rank(y.first), rank(y.second)};
    });
    std::vector<PyValue> bridge_list;
    for (const auto& [a, b] : bridges) bridge_list.push_back(g.label_list({a, b}));
    return make_tuple({g.label_list(points), py_list_from_vec(std::move(bridge_list))});
}

int64_t count_components_without(const GraphView& g, int gone, int cut_a, int cut_b) {
    auto cut = [&](int a, int b) { return (a == cut_a && b == cut_b) || (a == cut_b && b == cut_a); };
    std::vector<char> seen(static_cast<size_t>(g.size()), 0);
    int64_t count = 0;
    for (int s = 0; s < g.size(); ++s) {
        if (s == gone || seen[static_cast<size_t>(s)]) continue;
        ++count;
        seen[static_cast<size_t>(s)] = 1;
        std::vector<int> stack{s};
        while (!stack.empty()) {
            int v = stack.back();
            stack.pop_back();
            for (int w : g.next[static_cast<size_t>(v)])
                if (w != gone && !seen[static_cast<size_t>(w)] && !cut(v, w)) {
                    seen[static_cast<size_t>(w)] = 1;
                    stack.push_back(w);
                }
        }
    }
    return count;
}

bool reachable_without_edge(const GraphView& g, int a, int b) {
    std::vector<char> seen(static_cast<size_t>(g.size()), 0);
    std::vector<int> stack{a};
    seen[static_cast<size_t>(a)] = 1;
    while (!stack.empty()) {
        int v = stack.back();
        stack.pop_back();
        for (int w : g.next[static_cast<size_t>(v)]) {
            if (v == a && w == b) continue;  // the edge itself
            if (w == b) return true;
            if (!seen[static_cast<size_t>(w)]) {
                seen[static_cast<size_t>(w)] = 1;
                stack.push_back(w);
            }
        }
    }
    return false;
}

PyResult<int64_t> components_without(const PyValue& adj, const PyValue& vertex, const PyValue& edge) {
    GraphView g = TRY(graph_view(adj));
    int gone = vertex.is_none() ? -1 : vertex_index(adj, vertex);
    int cut_a = -1, cut_b = -1;
    if (py_truthy(edge)) {
        std::vector<PyValue> ends = TRY(py_iter_items(edge));
        if (ends.size() == 2) {
            cut_a = vertex_index(adj, ends[0]);
            cut_b = vertex_index(adj, ends[1]);
        }
    }
    return count_components_without(g, gone, cut_a, cut_b);
}

}  // namespace wy::dm
