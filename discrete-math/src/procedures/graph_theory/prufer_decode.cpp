// The labelled tree on 1..n, n = length + 2, whose Prüfer code is given.
#include <algorithm>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/graph_theory/graph_theory.hpp"
#include "procedures/graph_theory/prufer_code.hpp"

namespace wy::dm {

namespace {

std::vector<int64_t> small_ints(const PyValue& list) {
    std::vector<int64_t> out;
    for (const PyValue& x : list.list_items()) out.push_back(x.int_value());
    return out;
}

}  // namespace

PyValueResult prufer_decode(const PyValue& sequence_in) {
    PyValue sequence = TRY(require_int_list(sequence_in, "sequence", 1, 10000, 1, 2000));
    std::vector<int64_t> entries = small_ints(sequence);
    const int64_t n = static_cast<int64_t>(entries.size()) + 2;
    if (*std::max_element(entries.begin(), entries.end()) > n)
        return value_error("every entry must be between 1 and n = " + std::to_string(n));
    return make_dict({{"edges", prufer_decode_edges(entries, n, 1)}, {"vertices", n}});
}

// Encodes the produced tree again, on its own numbers and without the graph
// reader's 400-vertex limit (a code of 2000 entries is a tree of 2002
// vertices), and compares the code with the given one.
PyValueResult check_prufer_decode(const PyValue& inputs, const PyValue& outputs) {
    PyValue given = TRY(item(inputs, "sequence"));
    std::vector<PyValue> seq;
    for (const PyValue& x : given.list_items()) seq.push_back(TRY(py_int(x)));
    const int64_t n = static_cast<int64_t>(seq.size()) + 2;
    auto [edges, vertices] = TRY(items(outputs, "edges", "vertices"));
    if (vertices != PyValue(n) || !edges.is(Kind::List) || static_cast<int64_t>(edges.list_items().size()) != n - 1)
        return false;
    PyValue sorted_edges = TRY(py_sorted(edges, false));
    if (sorted_edges != edges) return false;
    std::vector<std::pair<int64_t, int64_t>> pairs;
    for (const PyValue& e : edges.list_items()) {
        auto [u, v] = TRY(unpack_pair(e));
        if (!u.is(Kind::Int) || !v.is(Kind::Int)) return false;
        pairs.emplace_back(u.int_value(), v.int_value());
    }
    std::optional<NumberedTree> tree = numbered_tree(pairs, n, 1);
    if (!tree) return false;
    std::vector<PyValue> code;
    for (int64_t x : prufer_sequence(*tree)) code.emplace_back(x);
    return py_list_from_vec(std::move(code)) == py_list_from_vec(std::move(seq));
}

}  // namespace wy::dm
