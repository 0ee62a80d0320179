// The strongly connected components of a directed graph (vertices that can
// all reach one another), by Tarjan's algorithm.
#include <algorithm>
#include <map>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/graph_view.hpp"
#include "procedures/graph_theory/vertex_order.hpp"

namespace wy::dm {

namespace {

struct Tarjan {
    const GraphView& g;
    std::vector<int> index, low, stack;
    std::vector<char> on_stack;
    std::vector<std::vector<int>> components;
    int counter = 0;

    explicit Tarjan(const GraphView& graph)
        : g(graph), index(static_cast<size_t>(graph.size()), -1), low(static_cast<size_t>(graph.size()), 0),
          on_stack(static_cast<size_t>(graph.size()), 0) {}

    void visit(int v) {
        const size_t sv = static_cast<size_t>(v);
        index[sv] = low[sv] = counter++;
        stack.push_back(v);
        on_stack[sv] = 1;
        for (int w : g.sorted_next(v)) {
            const size_t sw = static_cast<size_t>(w);
            if (index[sw] < 0) {
                visit(w);
                low[sv] = std::min(low[sv], low[sw]);
            } else if (on_stack[sw]) {
                low[sv] = std::min(low[sv], index[sw]);
            }
        }
        if (low[sv] != index[sv]) return;
        std::vector<int> component;
        int w;
        do {
            w = stack.back();
            stack.pop_back();
            on_stack[static_cast<size_t>(w)] = 0;
            component.push_back(w);
        } while (w != v);
        components.push_back(std::move(component));
    }
};

// Components as label lists, each in vertex order, ordered by their first member,
// with their sizes descending.
std::pair<PyValue, PyValue> component_lists(const GraphView& g, std::vector<std::vector<int>> comps) {
    auto by_rank = [&](int a, int b) { return g.rank[static_cast<size_t>(a)] < g.rank[static_cast<size_t>(b)]; };
    for (auto& c : comps) std::sort(c.begin(), c.end(), by_rank);
    std::sort(comps.begin(), comps.end(), [&](const auto& a, const auto& b) { return by_rank(a.front(), b.front()); });
    std::vector<PyValue> lists;
    std::vector<int64_t> sizes;
    for (const auto& c : comps) {
        lists.push_back(g.label_list(c));
        sizes.push_back(static_cast<int64_t>(c.size()));
    }
    std::stable_sort(sizes.begin(), sizes.end(), std::greater<>());
    return {py_list_from_vec(std::move(lists)), py_list_from_vec(std::vector<PyValue>(sizes.begin(), sizes.end()))};
}

}  // namespace

PyValueResult strongly_connected(const PyValue& edges) {
    PyValue adj = TRY(parse_graph(edges, true, false));
    GraphView g = TRY(graph_view(adj));
    Tarjan search(g);
    for (int v : g.by_rank)
        if (search.index[static_cast<size_t>(v)] < 0) search.visit(v);
    auto [components, sizes] = component_lists(g, std::move(search.components));
    return make_dict({{"count", PyValue(static_cast<int64_t>(components.list_items().size()))},
                      {"sizes", sizes},
                      {"components", components}});
}

// Mutual reachability, without Tarjan's algorithm: the component of v is every
// w that v reaches and that reaches v.
PyValueResult check_strongly_connected(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    PyValue adj = TRY(parse_graph(edges, true, false));
    GraphView g = TRY(graph_view(adj));
    const size_t n = static_cast<size_t>(g.size());
    std::vector<std::vector<char>> reach(n, std::vector<char>(n, 0));
    for (size_t s = 0; s < n; ++s) {
        std::vector<int> stack{static_cast<int>(s)};
        reach[s][s] = 1;
        while (!stack.empty()) {
            int v = stack.back();
            stack.pop_back();
            for (int w : g.next[static_cast<size_t>(v)])
                if (!reach[s][static_cast<size_t>(w)]) {
                    reach[s][static_cast<size_t>(w)] = 1;
                    stack.push_back(w);
                }
        }
    }
    std::vector<char> placed(n, 0);
    std::vector<std::vector<int>> comps;
    for (size_t v = 0; v < n; ++v) {
        if (placed[v]) continue;
        std::vector<int> c;
        for (size_t w = 0; w < n; ++w)
            if (reach[v][w] && reach[w][v]) {
                c.push_back(static_cast<int>(w));
                placed[w] = 1;
            }
        comps.push_back(std::move(c));
    }
    auto [expected, sizes_expected] = component_lists(g, std::move(comps));
    auto [count, components, sizes] = TRY(items(outputs, "count", "components", "sizes"));
    return is_int_value(count) && components == expected &&
           count == PyValue(static_cast<int64_t>(expected.list_items().size())) && sizes == sizes_expected;
}

}  // namespace wy::dm
