#pragma once
// The graph every graph capability reads: its `edges` input (pairs of labels)
// read once into plain C++, which the body and the check both work on.
//
// Position i is the i-th vertex in vertex order (vertex_order.hpp), so "the
// smaller position" is "the smaller vertex", a search that takes positions in
// ascending order takes vertices in that order, and only the answer goes back
// to labels. The vertices are the labels named in the edges, trimmed; labels
// compare as text ("1" and "01" are two vertices). An undirected edge makes
// each end a neighbour of the other; a directed edge u->v makes v a successor
// of u (v is still a vertex, maybe with no successors).
//
//   "C-A, B-C"  ->  labels [A, B, C], next [[2], [2], [0, 1]], edges [(2, 0), (1, 2)]
//   "A-B, B-A"  ->  Value "the edge B-A is given twice" (undirected)
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "input/edge_list.hpp"
#include "py/value.hpp"

namespace wy::dm {

// The largest graph a graph capability accepts.
inline constexpr size_t kMaxGraphVertices = 400;

class Graph {
public:
    bool directed = false;
    std::vector<PyValue> labels;                    // str values, in vertex order
    std::vector<std::vector<size_t>> next;          // each vertex's neighbours (successors), ascending
    std::vector<std::pair<size_t, size_t>> edges;   // the edges (u, v) as given, in input order

    size_t size() const { return labels.size(); }
    // An edge u-v (u->v in a directed graph).
    bool adjacent(size_t u, size_t v) const { return (rows_[u * words_ + v / 64] >> (v % 64)) & 1; }
    // The neighbours of v as one bit mask, for a graph of at most 64 vertices.
    uint64_t row(size_t v) const { return rows_[v * words_]; }
    // The neighbours of v as bits of 64-bit words (vertex_set.hpp reads them).
    std::span<const uint64_t> row_words(size_t v) const { return {rows_.data() + v * words_, words_}; }
    // The position of a label, if it is a vertex.
    std::optional<size_t> position_of_text(std::string_view label) const;
    // The same for a runtime value: only a str can name a vertex.
    std::optional<size_t> position(const PyValue& label) const;

    // The labels at the given positions, in that order, as a runtime list.
    PyValue label_list(std::span<const size_t> positions) const;
    // The labels at the positions set in `mask`, ascending (at most 64 vertices).
    PyValue labels_in(uint64_t mask) const;

private:
    friend class GraphBuilder;
    size_t words_ = 0;
    std::vector<uint64_t> rows_;  // row v: bit w set when v-w (v->w) is an edge
    std::unordered_map<std::string, size_t> position_of_;
};

// The graph of `edges` (a runtime list of tuples (u, v) or (u, v, w), as the
// runner hands the edges input to a body), or a Value error, tested in this order:
//   some edge has a weight (the whole list is looked at first):
//       "this capability takes an unweighted graph: give edges without weights"
//   then edge by edge, after trimming both labels:
//       "self-loop at {u}: simple graphs only"
//       "the vertex name {label} uses a digit other than 0-9: ..." (see vertex_order.hpp)
//       "the edge {u}-{v} is given twice" (undirected: in either direction)
//   then "the graph has no edges" and "at most 400 vertices": the vertex count
//   is judged only once every edge has passed the tests above.
// A label a message quotes is shown whole up to 60 characters, else cut short.
// An item that is no sequence of two or three is the runtime's own error.
PyResult<Graph> read_graph(const PyValue& edges, bool directed);

// The same from the engine's edge list, as the runner is given it: the same
// graph, or the same refusal.
PyResult<Graph> read_graph(const EdgeList& edges, bool directed);

// The position of a vertex a user named (a source, a target), trimmed; else
// Value "{label} is not a vertex of the graph", a long label cut short.
PyResult<size_t> vertex_named(const Graph& g, const PyValue& label);

}  // namespace wy::dm
