#include "procedures/graph_theory/prufer_code.hpp"

#include <algorithm>
#include <functional>
#include <queue>

namespace wy::dm {

namespace {

using MinHeap = std::priority_queue<int64_t, std::vector<int64_t>, std::greater<int64_t>>;

}  // namespace

std::optional<NumberedTree> numbered_tree(const std::vector<std::pair<int64_t, int64_t>>& edges, int64_t n,
                                          int64_t base) {
    if (n < 2 || static_cast<int64_t>(edges.size()) != n - 1) return std::nullopt;
    NumberedTree tree{base, std::vector<std::vector<int64_t>>(static_cast<size_t>(n))};
    for (auto [u, v] : edges) {
        if (u == v || u < base || v < base || u >= base + n || v >= base + n) return std::nullopt;
        auto& at_u = tree.neighbours[static_cast<size_t>(u - base)];
        if (std::find(at_u.begin(), at_u.end(), v) != at_u.end()) return std::nullopt;
        at_u.push_back(v);
        tree.neighbours[static_cast<size_t>(v - base)].push_back(u);
    }
    // n - 1 distinct edges make a tree exactly when they connect every vertex.
    std::vector<bool> seen(static_cast<size_t>(n), false);
    std::vector<int64_t> stack{base};
    seen[0] = true;
    int64_t reached = 0;
    while (!stack.empty()) {
        int64_t v = stack.back();
        stack.pop_back();
        ++reached;
        for (int64_t w : tree.neighbours[static_cast<size_t>(v - base)])
            if (!seen[static_cast<size_t>(w - base)]) {
                seen[static_cast<size_t>(w - base)] = true;
                stack.push_back(w);
            }
    }
    if (reached != n) return std::nullopt;
    return tree;
}

std::vector<int64_t> prufer_sequence(const NumberedTree& tree) {
    const int64_t n = static_cast<int64_t>(tree.neighbours.size());
    std::vector<int64_t> degree(static_cast<size_t>(n));
    MinHeap leaves;
    for (int64_t i = 0; i < n; ++i) {
        degree[static_cast<size_t>(i)] = static_cast<int64_t>(tree.neighbours[static_cast<size_t>(i)].size());
        if (degree[static_cast<size_t>(i)] == 1) leaves.push(tree.base + i);
    }
    std::vector<bool> removed(static_cast<size_t>(n), false);
    std::vector<int64_t> sequence;
    for (int64_t step = 0; step + 2 < n; ++step) {
        int64_t leaf = leaves.top();
        leaves.pop();
        removed[static_cast<size_t>(leaf - tree.base)] = true;
        // The leaf's one neighbour still in the tree.
        int64_t next = 0;
        for (int64_t w : tree.neighbours[static_cast<size_t>(leaf - tree.base)])
            if (!removed[static_cast<size_t>(w - tree.base)]) next = w;
        sequence.push_back(next);
        if (--degree[static_cast<size_t>(next - tree.base)] == 1) leaves.push(next);
    }
    return sequence;
}

PyValue prufer_decode_edges(const std::vector<int64_t>& sequence, int64_t n, int64_t base) {
    std::vector<int64_t> degree(static_cast<size_t>(n), 1);
    for (int64_t x : sequence) ++degree[static_cast<size_t>(x - base)];
    MinHeap leaves;
    for (int64_t i = 0; i < n; ++i)
        if (degree[static_cast<size_t>(i)] == 1) leaves.push(base + i);
    std::vector<std::pair<int64_t, int64_t>> edges;
    for (int64_t x : sequence) {
        int64_t leaf = leaves.top();
        leaves.pop();
        edges.emplace_back(std::min(leaf, x), std::max(leaf, x));
        if (--degree[static_cast<size_t>(x - base)] == 1) leaves.push(x);
    }
    int64_t a = leaves.top();
    leaves.pop();
    int64_t b = leaves.top();
    edges.emplace_back(std::min(a, b), std::max(a, b));
    std::sort(edges.begin(), edges.end());
    std::vector<PyValue> out;
    out.reserve(edges.size());
    for (auto [u, v] : edges) out.push_back(py_list_from_vec({PyValue(u), PyValue(v)}));
    return py_list_from_vec(std::move(out));
}

}  // namespace wy::dm
