#pragma once
// A parsed graph seen by vertex position, for the searches that walk or try
// subsets of vertices (distances, cycles, cliques, colourings): the graph view
// renumbered so that positions follow the ascending vertex order. "The smaller
// position" is then "the smaller vertex", and a search that takes positions in
// ascending order takes vertices in that order; only the answer goes back to
// labels.
//
//   A-B, B-C, A-C, C-10  ->  labels ["10", "A", "B", "C"], C at position 3
#include <cstdint>
#include <vector>

#include "py/value.hpp"

namespace wy::dm {

class IndexedGraph {
public:
    std::vector<PyValue> labels;              // ascending vertex order
    std::vector<std::vector<int>> neighbours;  // per position, in the order the adjacency stores them

    int size() const { return static_cast<int>(labels.size()); }
    bool adjacent(int a, int b) const { return (rows_[row_start(a) + b / 64] >> (b % 64)) & 1; }
    // The neighbours of v as one bit mask; the graph has at most 64 vertices.
    uint64_t row(int v) const { return rows_[row_start(v)]; }
    // The position of a label, or -1.
    int position(const PyValue& label) const;

private:
    friend PyResult<IndexedGraph> indexed_graph(const PyValue& adjacency);
    size_t row_start(int v) const { return static_cast<size_t>(v) * words_; }
    size_t words_ = 0;
    std::vector<uint64_t> rows_;
};

// The graph of an adjacency dict (label -> {neighbour: weight}) as parse_graph
// makes it; ordering the labels passes vertex_key's error on.
PyResult<IndexedGraph> indexed_graph(const PyValue& adjacency);

// The edges read by parse_graph (undirected, unweighted) for a search whose cost
// grows exponentially: more than `limit` vertices is the Value error `refusal`.
PyResult<IndexedGraph> read_small_graph(const PyValue& edges, size_t limit, const char* refusal);

// Every vertex's neighbour mask (row), for a graph of at most 64 vertices.
std::vector<uint64_t> neighbour_masks(const IndexedGraph& g);

// The labels at the positions set in `mask`, ascending, as a runtime list.
PyValue labels_at(const IndexedGraph& g, uint64_t mask);
// The labels at the given positions, in that order, as a runtime list.
PyValue labels_at(const IndexedGraph& g, const std::vector<int>& positions);

inline uint64_t bit(int v) { return uint64_t{1} << v; }

}  // namespace wy::dm
