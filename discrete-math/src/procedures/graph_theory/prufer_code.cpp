/*
 * Validates numbered trees and converts them to and from their codes. Inside, vertices are indices
 * from 0, and base is added or subtracted only where numbers enter or leave. Both directions keep
 * a degree per vertex and a min-heap of leaves, and a vertex joins the heap when its degree starts
 * at or drops to 1. Because both always take the smallest leaf, one undoes the other.
 */
#include "procedures/graph_theory/prufer_code.hpp"

#include <algorithm>
#include <functional>
#include <queue>

namespace wy::dm {

namespace {

// Leaves by their vertex: the smallest vertex is the smallest number.
using MinHeap = std::priority_queue<size_t, std::vector<size_t>, std::greater<>>;

}  // namespace

std::optional<NumberedTree> numbered_tree(const std::vector<std::pair<int64_t, int64_t>>& edges, int64_t n,
                                          int64_t base) {
    // The edge count is compared before anything is allocated, so a large n with few edges costs
    // nothing. A single vertex is refused as well.
    if (n < 2 || static_cast<int64_t>(edges.size()) != n - 1) return std::nullopt;
    const auto count = static_cast<size_t>(n);
    NumberedTree tree{base, std::vector<std::vector<size_t>>(count)};
    for (auto [u_number, v_number] : edges) {
        if (u_number == v_number || u_number < base || v_number < base || u_number >= base + n || v_number >= base + n)
            return std::nullopt;
        // The range test above makes both differences lie in 0..n-1, so the casts to an unsigned
        // type cannot wrap.
        const auto u = static_cast<size_t>(u_number - base), v = static_cast<size_t>(v_number - base);
        auto& at_u = tree.neighbours[u];
        // Each edge is stored at both ends, so looking at u alone also finds a repeat written the
        // other way round, such as 1-2 and then 2-1.
        if (std::find(at_u.begin(), at_u.end(), v) != at_u.end()) return std::nullopt;
        at_u.push_back(v);
        tree.neighbours[v].push_back(u);
    }
    // n - 1 distinct edges make a tree exactly when they connect every vertex.
    std::vector<bool> seen(count, false);
    std::vector<size_t> stack{0};
    seen[0] = true;
    size_t reached = 0;
    while (!stack.empty()) {
        const size_t v = stack.back();
        stack.pop_back();
        ++reached;
        for (size_t w : tree.neighbours[v])
            if (!seen[w]) {
                seen[w] = true;
                stack.push_back(w);
            }
    }
    if (reached != count) return std::nullopt;
    return tree;
}

std::vector<int64_t> prufer_sequence(const NumberedTree& tree) {
    const size_t n = tree.neighbours.size();
    std::vector<size_t> degree(n);
    MinHeap leaves;
    for (size_t i = 0; i < n; ++i) {
        degree[i] = tree.neighbours[i].size();
        if (degree[i] == 1) leaves.push(i);
    }
    std::vector<bool> removed(n, false);
    std::vector<int64_t> sequence;
    // Written as step + 2 < n because n - 2 would wrap for unsigned n below 2. Two vertices remain
    // at the end and add no entry.
    for (size_t step = 0; step + 2 < n; ++step) {
        const size_t leaf = leaves.top();
        leaves.pop();
        removed[leaf] = true;
        // The leaf's one neighbour still in the tree.
        size_t next = 0;
        // The neighbour lists are never shortened, so removed vertices are skipped here. A leaf
        // has degree 1, so exactly one neighbour passes the test.
        for (size_t w : tree.neighbours[leaf])
            if (!removed[w]) next = w;
        sequence.push_back(tree.base + static_cast<int64_t>(next));
        if (--degree[next] == 1) leaves.push(next);
    }
    return sequence;
}

PyValue prufer_decode_edges(const std::vector<int64_t>& sequence, int64_t n, int64_t base) {
    auto vertex = [base](int64_t number) { return static_cast<size_t>(number - base); };
    auto number = [base](size_t v) { return base + static_cast<int64_t>(v); };
    // A vertex appears in the code once less often than its degree, so degrees start at 1 and gain
    // one per appearance. For [4, 4, 4, 5] with n = 6 and base 1, vertices 1 to 6 get degrees 1,
    // 1, 1, 4, 2, 1.
    std::vector<size_t> degree(static_cast<size_t>(n), 1);
    for (int64_t x : sequence) ++degree[vertex(x)];
    MinHeap leaves;
    for (size_t i = 0; i < degree.size(); ++i)
        if (degree[i] == 1) leaves.push(i);
    std::vector<std::pair<int64_t, int64_t>> edges;
    for (int64_t x : sequence) {
        const size_t leaf = leaves.top();
        leaves.pop();
        edges.emplace_back(std::min(number(leaf), x), std::max(number(leaf), x));
        // In that example 4 becomes a leaf after the edges 1-4, 2-4 and 3-4, and is then the
        // smallest leaf, giving 4-5.
        if (--degree[vertex(x)] == 1) leaves.push(vertex(x));
    }
    // Each round pops one leaf and uses up one entry, which leaves exactly two vertices in the
    // heap; their edge is the last one, 5-6 in the example.
    const size_t a = leaves.top();
    leaves.pop();
    const size_t b = leaves.top();
    edges.emplace_back(number(std::min(a, b)), number(std::max(a, b)));
    std::sort(edges.begin(), edges.end());
    std::vector<PyValue> out;
    out.reserve(edges.size());
    for (auto [u, v] : edges) out.push_back(py_list_from_vec({PyValue(u), PyValue(v)}));
    return py_list_from_vec(std::move(out));
}

}  // namespace wy::dm
