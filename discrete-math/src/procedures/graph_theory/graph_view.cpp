/*
 * Turns a graph held as a runtime dict into vectors of integer positions, and turns positions back
 * into labels. graph_view makes one pass over the dict to resolve neighbours to positions, then
 * sorts to fill by_rank and rank. sorted_next relies on that rank and label_list on labels, so
 * both need a view that graph_view has filled.
 */
#include "procedures/graph_theory/graph_view.hpp"

#include <algorithm>
#include <numeric>

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/vertex_order.hpp"

namespace wy::dm {

std::vector<int> GraphView::sorted_next(int v) const {
    std::vector<int> out = next[static_cast<size_t>(v)];
    std::sort(out.begin(), out.end(), [&](int a, int b) { return rank[static_cast<size_t>(a)] < rank[static_cast<size_t>(b)]; });
    return out;
}

PyValue GraphView::label_list(const std::vector<int>& vertices) const {
    std::vector<PyValue> out;
    out.reserve(vertices.size());
    for (int v : vertices) out.push_back(labels[static_cast<size_t>(v)]);
    return py_list_from_vec(std::move(out));
}

int vertex_index(const PyValue& adj, const PyValue& label) {
    auto at = adj.dict_obj().find(label);
    return at ? static_cast<int>(*at) : -1;
}

PyResult<GraphView> graph_view(const PyValue& adj) {
    if (!adj.is(Kind::Dict)) return type_error("a graph record is a dict");
    GraphView g;
    const auto& pairs = adj.dict_items();
    size_t n = pairs.size();
    g.labels.reserve(n);
    g.next.resize(n);
    std::vector<VertexKey> keys;
    keys.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        g.labels.push_back(pairs[i].first);
        keys.push_back(TRY(vertex_key_of(pairs[i].first)));
        std::vector<PyValue> neighbours;
        if (pairs[i].second.is(Kind::Dict)) {
            for (const auto& [w, weight] : pairs[i].second.dict_items()) neighbours.push_back(w);
        } else {
            neighbours = TRY(py_iter_items(pairs[i].second));
        }
        g.next[i].reserve(neighbours.size());
        for (const PyValue& w : neighbours) {
            // Looked up in the dict itself, not in the labels gathered so far, so a neighbour
            // whose own key comes later still resolves.
            int j = vertex_index(adj, w);
            if (j < 0) return key_error(py_repr(w));
            g.next[i].push_back(j);
        }
    }
    g.by_rank.resize(n);
    std::iota(g.by_rank.begin(), g.by_rank.end(), 0);
    // Keys that compare equal keep their record order.
    std::stable_sort(g.by_rank.begin(), g.by_rank.end(), [&](int a, int b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
    g.rank.resize(n);
    // rank is the inverse of by_rank: a record keyed C, A, B gives by_rank [1, 2, 0] and rank [2,
    // 0, 1].
    for (size_t r = 0; r < n; ++r) g.rank[static_cast<size_t>(g.by_rank[r])] = static_cast<int>(r);
    return g;
}

}  // namespace wy::dm
