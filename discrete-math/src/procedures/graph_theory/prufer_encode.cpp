// The Prüfer code of a tree numbered 1..n or 0..n-1, in the tree's own numbering.
#include <algorithm>
#include <string>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/graph_input.hpp"
#include "procedures/graph_theory/prufer_code.hpp"

namespace wy::dm {

namespace {

constexpr const char* kNumbering = "the vertices must be numbered 1..n (or 0..n-1)";

bool all_digits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The label's number; the caller has seen that it is digits only.
PyResult<int64_t> number_of(const PyValue& label) {
    PyValue x = TRY(py_int(label));
    return py_to_i64(x);
}

// The edges read as a graph, numbered 1..n or 0..n-1, and a tree.
PyResult<NumberedTree> tree_labels(const PyValue& edges) {
    PyValue adjacency = TRY(parse_graph(edges, false, false));
    std::vector<int64_t> numbers;
    bool numbered = true;
    for (const auto& [label, _] : adjacency.dict_items()) numbered = numbered && all_digits(label.text());
    if (!numbered) return value_error(kNumbering);
    for (const auto& [label, _] : adjacency.dict_items()) numbers.push_back(TRY(number_of(label)));
    std::sort(numbers.begin(), numbers.end());
    const int64_t n = static_cast<int64_t>(numbers.size());
    int64_t base = numbers.front();
    for (int64_t i = 0; i < n; ++i)
        if (numbers[static_cast<size_t>(i)] != base + i || base > 1) return value_error(kNumbering);
    std::vector<std::pair<int64_t, int64_t>> pairs;
    for (const auto& [label, neighbours] : adjacency.dict_items())
        for (const auto& [w, _] : neighbours.dict_items()) {
            int64_t u = TRY(number_of(label));
            int64_t v = TRY(number_of(w));
            if (u < v) pairs.emplace_back(u, v);
        }
    std::optional<NumberedTree> tree = numbered_tree(pairs, n, base);
    if (!tree) return value_error("the graph is not a tree");
    return *tree;
}

PyValue int_list(const std::vector<int64_t>& xs) {
    std::vector<PyValue> out(xs.begin(), xs.end());
    return py_list_from_vec(std::move(out));
}

}  // namespace

PyValueResult prufer_encode(const PyValue& edges) {
    NumberedTree tree = TRY(tree_labels(edges));
    return make_dict({{"sequence", int_list(prufer_sequence(tree))},
                      {"vertices", static_cast<int64_t>(tree.neighbours.size())}});
}

// Decodes the sequence again and compares the tree with the input's edges.
PyValueResult check_prufer_encode(const PyValue& inputs, const PyValue& outputs) {
    PyValue edges = TRY(item(inputs, "edges"));
    NumberedTree tree = TRY(tree_labels(edges));
    const int64_t n = static_cast<int64_t>(tree.neighbours.size());
    auto [sequence, vertices] = TRY(items(outputs, "sequence", "vertices"));
    if (vertices != PyValue(n) || !sequence.is(Kind::List) || static_cast<int64_t>(sequence.list_items().size()) != n - 2)
        return false;
    std::vector<int64_t> entries;
    for (const PyValue& x : sequence.list_items()) {
        if (!is_int_value(x) || !x.is(Kind::Int)) return false;
        if (x.int_value() < tree.base || x.int_value() >= tree.base + n) return false;
        entries.push_back(x.int_value());
    }
    std::vector<PyValue> want;
    for (const PyValue& e : edges.list_items()) {
        int64_t u = TRY(number_of(e.seq_items()[0]));
        int64_t v = TRY(number_of(e.seq_items()[1]));
        want.push_back(py_list_from_vec({PyValue(std::min(u, v)), PyValue(std::max(u, v))}));
    }
    PyValue sorted_want = TRY(py_sorted(py_list_from_vec(std::move(want)), false));
    return prufer_decode_edges(entries, n, tree.base) == sorted_want;
}

}  // namespace wy::dm
