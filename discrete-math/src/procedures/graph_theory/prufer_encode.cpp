// The Prüfer code of a tree numbered 1..n or 0..n-1, in the tree's own numbering.
#include <algorithm>
#include <string>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/prufer_code.hpp"

namespace wy::dm {

namespace {

constexpr const char* kNumbering = "the vertices must be numbered 1..n (or 0..n-1)";

// The number a label of digits 0-9 writes, or none when it writes none or one
// too large to number a vertex of any graph read (at most 400 vertices).
std::optional<int64_t> number_of(const PyValue& label) {
    const std::string& s = label.text();
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int64_t n = 0;
    for (char c : s) {
        n = n * 10 + (c - '0');
        if (n > static_cast<int64_t>(kMaxGraphVertices)) return std::nullopt;
    }
    return n;
}

// The graph's vertices numbered 1..n or 0..n-1, and a tree.
PyResult<NumberedTree> tree_of(const Graph& g) {
    std::vector<int64_t> numbers;
    for (const PyValue& label : g.labels) {
        std::optional<int64_t> number = number_of(label);
        if (!number) return value_error(kNumbering);
        numbers.push_back(*number);
    }
    std::vector<int64_t> ascending = numbers;
    std::sort(ascending.begin(), ascending.end());
    const auto n = static_cast<int64_t>(ascending.size());
    const int64_t base = ascending.front();
    for (size_t i = 0; i < ascending.size(); ++i)
        if (ascending[i] != base + static_cast<int64_t>(i) || base > 1) return value_error(kNumbering);
    std::vector<std::pair<int64_t, int64_t>> pairs;
    for (auto [a, b] : g.edges) pairs.emplace_back(std::min(numbers[a], numbers[b]), std::max(numbers[a], numbers[b]));
    std::optional<NumberedTree> tree = numbered_tree(pairs, n, base);
    if (!tree) return value_error("the graph is not a tree");
    return *tree;
}

PyValue int_list(const std::vector<int64_t>& xs) { return py_list_from_vec(std::vector<PyValue>(xs.begin(), xs.end())); }

}  // namespace

PyValueResult prufer_encode(const Graph& g) {
    NumberedTree tree = TRY(tree_of(g));
    return make_dict({{"sequence", int_list(prufer_sequence(tree))},
                      {"vertices", static_cast<int64_t>(tree.neighbours.size())}});
}

// Decodes the sequence again and compares the tree with the input's edges.
PyValueResult check_prufer_encode(const Graph& g, const PyValue&, const PyValue& outputs) {
    NumberedTree tree = TRY(tree_of(g));
    const auto n = static_cast<int64_t>(tree.neighbours.size());
    auto [sequence, vertices] = TRY(items(outputs, "sequence", "vertices"));
    if (vertices != PyValue(n) || !sequence.is(Kind::List) || static_cast<int64_t>(sequence.list_items().size()) != n - 2)
        return false;
    std::vector<int64_t> entries;
    for (const PyValue& x : sequence.list_items()) {
        if (!is_int_value(x) || !x.is(Kind::Int)) return false;
        if (x.int_value() < tree.base || x.int_value() >= tree.base + n) return false;
        entries.push_back(x.int_value());
    }
    std::vector<std::pair<int64_t, int64_t>> want;
    for (auto [a, b] : g.edges) {
        const int64_t u = *number_of(g.labels[a]), v = *number_of(g.labels[b]);
        want.emplace_back(std::min(u, v), std::max(u, v));
    }
    std::sort(want.begin(), want.end());
    std::vector<PyValue> want_lists;
    for (auto [u, v] : want) want_lists.push_back(py_list_from_vec({PyValue(u), PyValue(v)}));
    return prufer_decode_edges(entries, n, tree.base) == py_list_from_vec(std::move(want_lists));
}

}  // namespace wy::dm
