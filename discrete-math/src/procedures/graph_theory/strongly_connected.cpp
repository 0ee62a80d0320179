// The strongly connected components of a directed graph (vertices that can
// all reach one another), by Tarjan's algorithm.
#include <cstdint>
#include <algorithm>
#include <functional>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/vertex_set.hpp"

namespace wy::dm {

namespace {

// Discovery numbers stay below the vertex count, so this value cannot clash with one.
constexpr size_t kUnvisited = SIZE_MAX;

// One search over the whole graph: the counter and the stack carry on between visits from
// different roots. The stack holds the visited vertices whose component is not yet complete.
struct Tarjan {
    const Graph& g;
    std::vector<size_t> index, low, stack;
    std::vector<char> on_stack;
    std::vector<std::vector<size_t>> components;
    size_t counter = 0;

    explicit Tarjan(const Graph& graph)
        : g(graph), index(graph.size(), kUnvisited), low(graph.size(), 0), on_stack(graph.size(), 0) {}

    // Recursive, one level per vertex on the search path. On the cycle 0 -> 1 -> 2 -> 0 the
    // indices are 0, 1, 2; the edge back to 0 sets low[2] to 0, which passes up to 1, so only 0
    // keeps low equal to index and pops 2, 1, 0 as one component.
    void visit(size_t v) {
        index[v] = low[v] = counter++;
        stack.push_back(v);
        on_stack[v] = 1;
        for (size_t w : g.next[v]) {
            if (index[w] == kUnvisited) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (on_stack[w]) {
                // A visited vertex that is off the stack belongs to a finished component and
                // cannot reach v, so its index must not lower low[v].
                low[v] = std::min(low[v], index[w]);
            }
        }
        // A vertex that reaches an earlier one on the stack stays there, to be popped by the
        // first-visited vertex of its component.
        if (low[v] != index[v]) return;
        std::vector<size_t> component;
        size_t w;
        do {
            w = stack.back();
            stack.pop_back();
            on_stack[w] = 0;
            component.push_back(w);
        } while (w != v);
        components.push_back(std::move(component));
    }
};

// The components as label lists, each in vertex order, ordered by their first
// member; and their sizes, descending.
struct ComponentLists {
    PyValue components, sizes;
};
ComponentLists component_lists(const Graph& g, std::vector<std::vector<size_t>> comps) {
    // The members must be sorted first, because the next sort reads front() as the smallest
    // member. Components are disjoint and not empty, so no two fronts are equal.
    for (auto& c : comps) std::sort(c.begin(), c.end());
    std::sort(comps.begin(), comps.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
    std::vector<PyValue> lists;
    std::vector<int64_t> sizes;
    for (const auto& c : comps) {
        lists.push_back(g.label_list(c));
        sizes.push_back(static_cast<int64_t>(c.size()));
    }
    // Sizes are sorted apart from the lists, so sizes[i] need not belong to components[i]:
    // components {0} and {1, 2} give sizes [2, 1].
    std::stable_sort(sizes.begin(), sizes.end(), std::greater<>());
    return {py_list_from_vec(std::move(lists)), py_list_from_vec(std::vector<PyValue>(sizes.begin(), sizes.end()))};
}

}  // namespace

// Tarjan's search completes a component only after those it leads to, so its raw order depends on
// the edges; component_lists puts the result into a fixed order.
PyValueResult strongly_connected(const Graph& g) {
    Tarjan search(g);
    for (size_t v = 0; v < g.size(); ++v)
        if (search.index[v] == kUnvisited) search.visit(v);
    ComponentLists found = component_lists(g, std::move(search.components));
    return make_dict({{"count", PyValue(static_cast<int64_t>(found.components.list_items().size()))},
                      {"sizes", found.sizes},
                      {"components", found.components}});
}

// Mutual reachability, without Tarjan's algorithm: the component of v is every
// w that v reaches and that reaches v.
PyValueResult check_strongly_connected(const Graph& g, const PyValue&, const PyValue& outputs) {
    const size_t n = g.size();
    const VertexSet every(g, true);
    std::vector<VertexSet> reach;
    reach.reserve(n);
    // All reach sets are built before any grouping, because testing v against a later w needs the
    // set of w too.
    for (size_t s = 0; s < n; ++s) reach.push_back(reach_from(g, s, every));
    std::vector<char> placed(n, 0);
    std::vector<std::vector<size_t>> comps;
    for (size_t v = 0; v < n; ++v) {
        // Mutual reachability is an equivalence, so a vertex already placed would only produce the
        // same component again.
        if (placed[v]) continue;
        std::vector<size_t> c;
        for (size_t w = 0; w < n; ++w)
            if (reach[v].contains(w) && reach[w].contains(v)) {
                c.push_back(w);
                placed[w] = 1;
            }
        comps.push_back(std::move(c));
    }
    ComponentLists expected = component_lists(g, std::move(comps));
    auto [count, components, sizes] = TRY(items(outputs, "count", "components", "sizes"));
    // Both sides went through component_lists, so a plain comparison is enough, and a right
    // grouping listed in another order fails.
    return is_int_value(count) && components == expected.components &&
           count == PyValue(static_cast<int64_t>(expected.components.list_items().size())) && sizes == expected.sizes;
}

}  // namespace wy::dm
