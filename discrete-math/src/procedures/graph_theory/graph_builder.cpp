/*
 * Turns edges into a Graph in two stages. As edges arrive, labels carry numbers in order of first
 * appearance, and an edge passes the self-loop test, the entry of its two labels and the
 * repetition test before it is recorded. finish() then ranks the labels by vertex key and rewrites
 * the stored edges from those numbers to ranks. A builder must be fed through add() or through
 * add_numbered(), not both, since only add() fills the label map and its numbers would clash with
 * the caller's.
 */
#include "procedures/graph_theory/graph_builder.hpp"

#include <algorithm>
#include <numeric>

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/vertex_order.hpp"
#include "text/echo.hpp"

namespace wy::dm {

namespace {

// 400 bits round up to (400 + 63) / 64 = 7 words, the length of one row of near_.
constexpr size_t kNearWords = (kMaxGraphVertices + 63) / 64;

uint64_t pair_key(uint32_t a, uint32_t b) { return uint64_t{a} << 32 | b; }

// A well-mixed slot for a pair number (the murmur finaliser).
size_t slot_of(uint64_t key, size_t mask) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    // The mask must be a power of two less one, which table sizes of 1024, 2048 and so on provide.
    return static_cast<size_t>(key) & mask;
}

}  // namespace

std::string self_loop_refusal(std::string_view u) { return "self-loop at " + text_echo(u) + ": simple graphs only"; }

std::string repeated_edge_refusal(std::string_view u, std::string_view v) {
    return "the edge " + text_echo(u) + "-" + text_echo(v) + " is given twice";
}

GraphBuilder::GraphBuilder(bool directed) : directed_(directed), near_(kMaxGraphVertices * kNearWords, 0) {}

// A number below vertices_ is a label met before, so its digits are not tested again; one equal to
// it is the next new label. A larger one would leave a gap in labels_, which is indexed by these
// numbers.
PyResult<uint32_t> GraphBuilder::enter(uint32_t k, std::string_view label) {
    if (k < vertices_) return k;
    if (k != vertices_) return internal_defect("a label numbered out of order");
    if (has_foreign_digit(label)) return value_error(foreign_digit_refusal(label));
    // The count goes on past the limit although labels are no longer kept, because finish()
    // refuses by it.
    ++vertices_;
    if (vertices_ <= kMaxGraphVertices) {
        labels_.emplace_back(label);
    } else {
        // The graph will be refused: only repeated edges still matter.
        labels_ = {};
        edges_ = {};
    }
    return k;
}

bool GraphBuilder::seen(uint32_t a, uint32_t b) const {
    // With 7 words to a row, the pair (2, 70) is bit 6 of word 2 * 7 + 1 = 15.
    if (a < kMaxGraphVertices && b < kMaxGraphVertices) return near_[a * kNearWords + b / 64] >> (b % 64) & 1;
    if (far_.empty()) return false;
    const uint64_t key = pair_key(a, b) + 1;
    for (size_t at = slot_of(key, far_.size() - 1); far_[at] != 0; at = (at + 1) & (far_.size() - 1))
        if (far_[at] == key) return true;
    return false;
}

void GraphBuilder::mark(uint32_t a, uint32_t b) {
    if (a < kMaxGraphVertices && b < kMaxGraphVertices) {
        near_[a * kNearWords + b / 64] |= uint64_t{1} << (b % 64);
        return;
    }
    // At most three slots in four are taken, so a probe always ends at a free one.
    if (4 * (far_count_ + 1) > 3 * far_.size()) {
        std::vector<uint64_t> old = std::move(far_);
        // 1024 slots take 768 pairs; the 769th doubles the table. Old keys are placed afresh,
        // since a slot depends on the mask.
        far_.assign(old.empty() ? 1024 : old.size() * 2, 0);
        for (uint64_t key : old) {
            if (key == 0) continue;
            size_t at = slot_of(key, far_.size() - 1);
            while (far_[at] != 0) at = (at + 1) & (far_.size() - 1);
            far_[at] = key;
        }
    }
    // join() has already found the pair absent, so the probe looks for a free slot without
    // comparing keys.
    const uint64_t key = pair_key(a, b) + 1;
    size_t at = slot_of(key, far_.size() - 1);
    while (far_[at] != 0) at = (at + 1) & (far_.size() - 1);
    far_[at] = key;
    ++far_count_;
}

// An edge is marked only in the direction given, so an undirected graph has to look up both; in a
// directed one u->v and v->u are two edges.
PyStatus GraphBuilder::join(uint32_t a, uint32_t b, std::string_view u, std::string_view v) {
    if (seen(a, b) || (!directed_ && seen(b, a)))
        return value_error(repeated_edge_refusal(u, v));
    mark(a, b);
    if (vertices_ <= kMaxGraphVertices) edges_.emplace_back(a, b);
    return {};
}

PyStatus GraphBuilder::add(std::string_view u, std::string_view v) {
    if (u == v) return value_error(self_loop_refusal(u));
    auto number = [&](std::string_view label) {
        // The size is read before the insertion, so a new label gets the count of labels before
        // it, and a known one keeps its number.
        return number_.try_emplace(std::string(label), static_cast<uint32_t>(number_.size())).first->second;
    };
    // New labels are numbered in order of first appearance, as enter() wants
    // them; a refusal ends the reading.
    const uint32_t a = TRY(enter(number(u), u));
    const uint32_t b = TRY(enter(number(v), v));
    return join(a, b, u, v);
}

PyStatus GraphBuilder::add_numbered(uint32_t a, uint32_t b, std::string_view u, std::string_view v) {
    if (a == b) return value_error(self_loop_refusal(u));
    TRY(enter(a, u));
    TRY(enter(b, v));
    return join(a, b, u, v);
}

PyResult<Graph> GraphBuilder::finish() {
    if (vertices_ == 0) return value_error("the graph has no edges");
    if (vertices_ > kMaxGraphVertices) return value_error("at most 400 vertices");
    const size_t n = labels_.size();
    std::vector<VertexKey> keys;
    keys.reserve(n);
    for (const std::string& label : labels_) keys.push_back(vertex_key(label));
    // The two arrays are inverses. For C-A, B-C the labels arrive as C, A, B, so by_rank is [1, 2,
    // 0] and rank is [2, 0, 1].
    std::vector<size_t> by_rank(n), rank(n);
    std::iota(by_rank.begin(), by_rank.end(), size_t{0});
    std::sort(by_rank.begin(), by_rank.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    for (size_t r = 0; r < n; ++r) rank[by_rank[r]] = r;

    Graph g;
    g.directed = directed_;
    g.labels.reserve(n);
    for (size_t r = 0; r < n; ++r) {
        g.labels.push_back(make_str(labels_[by_rank[r]]));
        g.position_of_.emplace(labels_[by_rank[r]], r);
    }
    // Up to 64 vertices this is one word a row, which Graph::row() relies on.
    g.words_ = (n + 63) / 64;
    g.rows_.assign(n * g.words_, 0);
    g.next.assign(n, {});
    g.edges.reserve(edges_.size());
    auto link = [&](size_t u, size_t v) {
        g.next[u].push_back(v);
        g.rows_[u * g.words_ + v / 64] |= uint64_t{1} << (v % 64);
    };
    for (auto [a, b] : edges_) {
        const size_t u = rank[a], v = rank[b];
        g.edges.emplace_back(u, v);
        link(u, v);
        if (!directed_) link(v, u);
    }
    // Neighbours were added in input order; sorting gives the ascending order that Graph promises.
    for (auto& list : g.next) std::sort(list.begin(), list.end());
    return g;
}

}  // namespace wy::dm
