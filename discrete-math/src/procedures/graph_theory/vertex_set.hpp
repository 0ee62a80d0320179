#pragma once
// A set of a graph's vertices as bits, and the search that grows one along the
// graph's bit rows: a vertex's neighbours join a set in one word operation per
// 64 vertices, so the checks that search a graph of 400 vertices once per
// vertex or per edge cost a few hundred thousand word operations, not a pass
// over every edge each time.
//
//   reach_from(path 1-2-3, 1)                   -> {1, 2, 3}
//   reach_from(path 1-2-3, 1, without 1-2)      -> {1}
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "procedures/graph_theory/graph.hpp"

namespace wy::dm {

class VertexSet {
public:
    // No vertex of g, or every one.
    explicit VertexSet(const Graph& g, bool every = false);

    bool contains(size_t v) const { return words_[v / 64] >> (v % 64) & 1; }
    void insert(size_t v) { words_[v / 64] |= uint64_t{1} << (v % 64); }
    void erase(size_t v) { words_[v / 64] &= ~(uint64_t{1} << (v % 64)); }
    bool empty() const;
    // The smallest member; the set is not empty.
    size_t first() const;
    void remove_all(const VertexSet& other);
    // f(v) for every member v, ascending.
    template <class F>
    void for_each(F f) const {
        for (size_t i = 0; i < words_.size(); ++i)
            for (uint64_t w = words_[i]; w != 0; w &= w - 1) f(i * 64 + static_cast<size_t>(std::countr_zero(w)));
    }
    // The members of `row` (a bit row of g) that are in `within` and not here yet,
    // added; the added ones are also put into `fresh`.
    void add_new(std::span<const uint64_t> row, const VertexSet& within, VertexSet& fresh);

private:
    std::vector<uint64_t> words_;
};

// The vertices reachable from `source` along the graph's edges (successors in a
// directed graph) without leaving `within` (which holds the source), and, when
// given, without using the edge between the two ends of `without`.
VertexSet reach_from(const Graph& g, size_t source, const VertexSet& within,
                     std::optional<std::pair<size_t, size_t>> without = std::nullopt);

}  // namespace wy::dm
