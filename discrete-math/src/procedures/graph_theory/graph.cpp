#include "procedures/graph_theory/graph.hpp"

#include <algorithm>
#include <numeric>

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_builder.hpp"
#include "procedures/graph_theory/vertex_order.hpp"
#include "text/echo.hpp"
#include "text/utf8.hpp"

namespace wy::dm {

std::optional<size_t> Graph::position_of_text(std::string_view label) const {
    auto at = position_of_.find(std::string(label));
    if (at == position_of_.end()) return std::nullopt;
    return at->second;
}

std::optional<size_t> Graph::position(const PyValue& label) const {
    if (!label.is(Kind::Str)) return std::nullopt;
    return position_of_text(label.text());
}

PyValue Graph::label_list(std::span<const size_t> positions) const {
    std::vector<PyValue> out;
    out.reserve(positions.size());
    for (size_t v : positions) out.push_back(labels[v]);
    return py_list_from_vec(std::move(out));
}

PyValue Graph::labels_in(uint64_t mask) const {
    std::vector<PyValue> out;
    for (size_t v = 0; v < size() && v < 64; ++v)
        if (mask >> v & 1) out.push_back(labels[v]);
    return py_list_from_vec(std::move(out));
}

namespace {

// A label's text as the reader compares it: str() of the item, trimmed.
PyResult<std::string> label_at(const PyValue& edge, const std::vector<PyValue>* items, size_t i) {
    if (items) return std::string(trim_white_space(py_str((*items)[i])));
    PyValue entry = TRY(py_getitem(edge, PyValue(static_cast<int64_t>(i))));
    return std::string(trim_white_space(py_str(entry)));
}

}  // namespace

PyResult<Graph> read_graph(const PyValue& edges, bool directed) {
    std::vector<PyValue> list = TRY(py_iter_items(edges));
    // Lists and tuples are read directly; any other item through len() and [],
    // whose errors are the runtime's own.
    auto items_of = [](const PyValue& e) -> const std::vector<PyValue>* {
        return e.is(Kind::Tuple) || e.is(Kind::List) ? &e.seq_items() : nullptr;
    };
    bool has_weight = false;
    for (const PyValue& e : list) {
        if (const std::vector<PyValue>* items = items_of(e)) {
            has_weight |= items->size() == 3;
        } else {
            PyValue length = TRY(py_len(e));
            has_weight |= length == PyValue(int64_t{3});
        }
    }
    if (has_weight) return value_error(kWeightRefusal);
    GraphBuilder builder(directed);
    for (const PyValue& e : list) {
        const std::vector<PyValue>* items = items_of(e);
        if (items && items->size() < 2) return index_error();
        std::string u = TRY(label_at(e, items, 0));
        std::string v = TRY(label_at(e, items, 1));
        TRY(builder.add(u, v));
    }
    return builder.finish();
}

namespace {

// The refusal of a list of more than 400 distinct (trimmed) names: the first
// fault the builder would meet edge by edge (a self-loop, a new name with a
// foreign digit, a repeated edge), else the vertex limit. The repeated edges
// are found by sorting the edges by their pair, which costs 4 bytes an edge
// instead of a set of every pair seen.
std::string refusal_of_many_names(const EdgeList& edges, bool directed) {
    auto pair_of = [&](uint32_t i) {
        const EdgeList::Ends e = edges.ends(i);
        const uint64_t a = directed ? e.u : std::min(e.u, e.v), b = directed ? e.v : std::max(e.u, e.v);
        return a << 32 | b;
    };
    std::vector<uint32_t> order(edges.size());
    std::iota(order.begin(), order.end(), uint32_t{0});
    std::sort(order.begin(), order.end(), [&](uint32_t i, uint32_t j) {
        const uint64_t p = pair_of(i), q = pair_of(j);
        return p != q ? p < q : i < j;
    });
    // Within a run of equal pairs the second is the earliest repetition.
    size_t first_repeat = edges.size();
    for (size_t k = 1; k < order.size(); ++k)
        if (pair_of(order[k]) == pair_of(order[k - 1])) first_repeat = std::min<size_t>(first_repeat, order[k]);
    order = {};
    uint32_t named = 0;  // names are numbered in order of first appearance
    for (size_t i = 0; i < edges.size(); ++i) {
        const EdgeList::Ends e = edges.ends(i);
        if (e.u == e.v) return self_loop_refusal(edges.name(e.u));
        for (uint32_t k : {e.u, e.v})
            if (k == named) {
                ++named;
                if (has_foreign_digit(edges.name(k))) return foreign_digit_refusal(edges.name(k));
            }
        if (i == first_repeat) return repeated_edge_refusal(edges.name(e.u), edges.name(e.v));
    }
    return "at most 400 vertices";
}

}  // namespace

PyResult<Graph> read_graph(const EdgeList& edges, bool directed) {
    if (edges.weighted()) return value_error(kWeightRefusal);
    // The engine trims the names it keeps, and then its numbers are the
    // builder's; names given otherwise are trimmed and numbered here.
    bool trimmed = true;
    for (uint32_t k = 0; k < edges.name_count() && trimmed; ++k)
        trimmed = trim_white_space(edges.name(k)).size() == edges.name(k).size();
    if (trimmed && edges.name_count() > kMaxGraphVertices) return value_error(refusal_of_many_names(edges, directed));
    GraphBuilder builder(directed);
    for (size_t i = 0; i < edges.size(); ++i) {
        const EdgeList::Ends e = edges.ends(i);
        if (trimmed)
            TRY(builder.add_numbered(e.u, e.v, edges.name(e.u), edges.name(e.v)));
        else
            TRY(builder.add(trim_white_space(edges.name(e.u)), trim_white_space(edges.name(e.v))));
    }
    return builder.finish();
}

PyResult<size_t> vertex_named(const Graph& g, const PyValue& label) {
    std::string s(trim_white_space(py_str(label)));
    std::optional<size_t> at = g.position_of_text(s);
    if (!at) return value_error(text_echo(s) + " is not a vertex of the graph");
    return *at;
}

}  // namespace wy::dm
