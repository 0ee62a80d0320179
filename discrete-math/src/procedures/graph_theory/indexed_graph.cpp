/*
 * Renumbers a graph view so that position order is vertex order, and stores each vertex's
 * neighbours twice: as a list and as a row of bits. indexed_graph builds both; read_small_graph
 * parses an edge list and applies a size limit before calling it. The mask helpers work on a
 * single 64-bit word per vertex.
 */
#include "procedures/graph_theory/indexed_graph.hpp"

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/graph_view.hpp"

namespace wy::dm {

int IndexedGraph::position(const PyValue& label) const {
    if (!label.is(Kind::Str)) return -1;
    for (int i = 0; i < size(); ++i)
        if (labels[static_cast<size_t>(i)].text() == label.text()) return i;
    return -1;
}

PyResult<IndexedGraph> indexed_graph(const PyValue& adjacency) {
    GraphView view = TRY(graph_view(adjacency));
    IndexedGraph g;
    const size_t n = static_cast<size_t>(view.size());
    for (int v : view.by_rank) g.labels.push_back(view.labels[static_cast<size_t>(v)]);
    // Words per row, rounded up: 64 vertices take 1, 65 take 2. It must be set before row_start is
    // used below.
    g.words_ = (n + 63) / 64;
    g.rows_.assign(n * g.words_, 0);
    g.neighbours.assign(n, {});
    for (size_t i = 0; i < n; ++i) {
        const int u = view.rank[i];
        // Both ends go through rank, but the list keeps the view's stored order, so a vertex's
        // neighbours need not ascend.
        for (int j : view.next[i]) {
            const int v = view.rank[static_cast<size_t>(j)];
            g.neighbours[static_cast<size_t>(u)].push_back(v);
            g.rows_[g.row_start(u) + static_cast<size_t>(v) / 64] |= uint64_t{1} << (v % 64);
        }
    }
    return g;
}

PyResult<IndexedGraph> read_small_graph(const PyValue& edges, size_t limit, const char* refusal) {
    PyValue adjacency = TRY(parse_graph(edges, false, false));
    if (adjacency.dict_items().size() > limit) return value_error(refusal);
    return indexed_graph(adjacency);
}

std::vector<uint64_t> neighbour_masks(const IndexedGraph& g) {
    std::vector<uint64_t> masks;
    for (int v = 0; v < g.size(); ++v) masks.push_back(g.row(v));
    return masks;
}

PyValue labels_at(const IndexedGraph& g, uint64_t mask) {
    std::vector<PyValue> out;
    // The v < 64 bound keeps the shift in bit(v) defined on larger graphs.
    for (int v = 0; v < g.size() && v < 64; ++v)
        if (mask & bit(v)) out.push_back(g.labels[static_cast<size_t>(v)]);
    return py_list_from_vec(std::move(out));
}

PyValue labels_at(const IndexedGraph& g, const std::vector<int>& positions) {
    std::vector<PyValue> out;
    out.reserve(positions.size());
    for (int v : positions) out.push_back(g.labels[static_cast<size_t>(v)]);
    return py_list_from_vec(std::move(out));
}

}  // namespace wy::dm
