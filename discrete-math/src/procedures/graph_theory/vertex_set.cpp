/*
 * Bit sets held in 64-bit words, and a worklist search built on them. Every vertex that joins the
 * reached set also joins the waiting one, and only on its first arrival, so the search ends once
 * each has been expanded.
 */
#include "procedures/graph_theory/vertex_set.hpp"

#include <bit>

namespace wy::dm {

// Rounded up, so 65 vertices take two words; inserting one by one leaves the spare high bits zero.
VertexSet::VertexSet(const Graph& g, bool every) : words_((g.size() + 63) / 64, 0) {
    if (!every) return;
    for (size_t v = 0; v < g.size(); ++v) insert(v);
}

bool VertexSet::empty() const {
    for (uint64_t w : words_)
        if (w != 0) return false;
    return true;
}

// Nothing bounds the scan, so callers test empty() beforehand.
size_t VertexSet::first() const {
    size_t i = 0;
    while (words_[i] == 0) ++i;
    return i * 64 + static_cast<size_t>(std::countr_zero(words_[i]));
}

void VertexSet::remove_all(const VertexSet& other) {
    for (size_t i = 0; i < words_.size(); ++i) words_[i] &= ~other.words_[i];
}

void VertexSet::add_new(std::span<const uint64_t> row, const VertexSet& within, VertexSet& fresh) {
    for (size_t i = 0; i < words_.size(); ++i) {
        // With row 0110, within 1110 and 0010 already here, added is 0100.
        const uint64_t added = row[i] & within.words_[i] & ~words_[i];
        words_[i] |= added;
        fresh.words_[i] |= added;
    }
}

VertexSet reach_from(const Graph& g, size_t source, const VertexSet& within, std::optional<std::pair<size_t, size_t>> without) {
    VertexSet reached(g), waiting(g);
    reached.insert(source);
    waiting.insert(source);
    // Each reached vertex waits once to have its neighbours added.
    while (!waiting.empty()) {
        const size_t v = waiting.first();
        waiting.erase(v);
        if (without && (v == without->first || v == without->second)) {
            // The left-out edge does not carry the search from either end.
            const size_t far = v == without->first ? without->second : without->first;
            // The bit is cleared in a copy, leaving the graph's row intact.
            std::vector<uint64_t> row(g.row_words(v).begin(), g.row_words(v).end());
            row[far / 64] &= ~(uint64_t{1} << (far % 64));
            reached.add_new(row, within, waiting);
        } else {
            reached.add_new(g.row_words(v), within, waiting);
        }
    }
    return reached;
}

}  // namespace wy::dm
