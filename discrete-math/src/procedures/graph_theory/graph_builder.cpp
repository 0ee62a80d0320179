#include "procedures/graph_theory/graph_builder.hpp"

#include <algorithm>
#include <numeric>

#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/vertex_order.hpp"

namespace wy::dm {

namespace {

constexpr size_t kNearWords = (kMaxGraphVertices + 63) / 64;

uint64_t pair_key(uint32_t a, uint32_t b) { return uint64_t{a} << 32 | b; }

}  // namespace

GraphBuilder::GraphBuilder(bool directed) : directed_(directed), near_(kMaxGraphVertices * kNearWords, 0) {}

PyResult<uint32_t> GraphBuilder::enter(std::string_view label) {
    std::string key(label);
    if (auto at = number_.find(key); at != number_.end()) return at->second;
    if (has_foreign_digit(label)) return value_error(foreign_digit_refusal(label));
    const auto n = static_cast<uint32_t>(labels_.size());
    number_.emplace(key, n);
    labels_.push_back(std::move(key));
    return n;
}

bool GraphBuilder::seen(uint32_t a, uint32_t b) const {
    if (a < kMaxGraphVertices && b < kMaxGraphVertices) return near_[a * kNearWords + b / 64] >> (b % 64) & 1;
    return far_.count(pair_key(a, b)) != 0;
}

void GraphBuilder::mark(uint32_t a, uint32_t b) {
    if (a < kMaxGraphVertices && b < kMaxGraphVertices)
        near_[a * kNearWords + b / 64] |= uint64_t{1} << (b % 64);
    else
        far_.insert(pair_key(a, b));
}

PyStatus GraphBuilder::add(std::string_view u, std::string_view v) {
    if (u == v) return value_error("self-loop at " + std::string(u) + ": simple graphs only");
    const uint32_t a = TRY(enter(u));
    const uint32_t b = TRY(enter(v));
    if (seen(a, b) || (!directed_ && seen(b, a)))
        return value_error("the edge " + std::string(u) + "-" + std::string(v) + " is given twice");
    mark(a, b);
    edges_.emplace_back(a, b);
    return {};
}

PyResult<Graph> GraphBuilder::finish() {
    if (labels_.empty()) return value_error("the graph has no edges");
    if (labels_.size() > kMaxGraphVertices) return value_error("at most 400 vertices");
    const size_t n = labels_.size();
    std::vector<VertexKey> keys;
    keys.reserve(n);
    for (const std::string& label : labels_) keys.push_back(vertex_key(label));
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
    g.words_ = (n + 63) / 64;
    g.rows_.assign(n * g.words_, 0);
    g.next.assign(n, {});
    g.edges.reserve(edges_.size());
    auto join = [&](size_t u, size_t v) {
        g.next[u].push_back(v);
        g.rows_[u * g.words_ + v / 64] |= uint64_t{1} << (v % 64);
    };
    for (auto [a, b] : edges_) {
        const size_t u = rank[a], v = rank[b];
        g.edges.emplace_back(u, v);
        join(u, v);
        if (!directed_) join(v, u);
    }
    for (auto& list : g.next) std::sort(list.begin(), list.end());
    return g;
}

}  // namespace wy::dm
