// Distinct arrangements of the letters of a word: n! over the factorials of the
// letter multiplicities, with the letter counts themselves.
#include <string>
#include <vector>

#include "procedures/combinatorics/combinatorics.hpp"
#include "procedures/frame/constants.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"

namespace wy::dm {

namespace {

// The word as the counts see it: trimmed and upper-cased (ß becomes SS).
PyValueResult normalised(const PyValue& word) {
    PyValue trimmed = TRY(method(PyValue(py_str(word)), "strip"));
    return method(trimmed, "upper");
}

}  // namespace

PyValueResult word_arrangements(const PyValue& word) {
    PyValue w = TRY(normalised(word));
    PyValue letters_only = TRY(method(w, "isalpha"));
    PyValue ascii_only = TRY(method(w, "isascii"));
    if (w.text().empty() || !letters_only.bool_value() || !ascii_only.bool_value())
        return value_error("the word must consist of letters A-Z only");
    PyValue length = TRY(py_len(w));
    if (TRY(FACTORIAL_LIMIT() < length)) {
        std::string limit_text = TRY(pyfmt_format(FACTORIAL_LIMIT(), ""));
        return value_error("at most " + limit_text + " letters");
    }
    PyValue counts = make_dict({});
    for (const PyValue& c : TRY(py_iter_items(w))) {
        PyValue seen = TRY(method(counts, "get", {c, PyValue(0)}));
        PyValue one_more = TRY(seen + 1);
        TRY(py_setitem(counts, c, one_more));
    }
    // One letter type at a time: choose its places among those filled so far.
    PyValue arrangements(1), placed(0);
    for (const auto& [letter, c] : counts.dict_items()) {
        placed = TRY(placed + c);
        arrangements = TRY(arrangements * py_comb(placed, c));
    }
    PyValue pairs = TRY(method(counts, "items"));
    PyValue sorted_pairs = TRY(py_sorted(pairs, false));
    PyValue letter_counts = TRY(py_dict_from(&sorted_pairs, {}));
    return make_dict({{"arrangements", arrangements}, {"length", length}, {"letter_counts", letter_counts}});
}

// The counts again by str.count over the distinct letters, and
// arrangements · ∏ count! = n!.
PyValueResult check_word_arrangements(const PyValue& inputs, const PyValue& outputs) {
    PyValue word = TRY(item(inputs, "word"));
    PyValue trimmed = TRY(method(PyValue(py_str(word)), "strip"));
    PyValue w = TRY(method(trimmed, "upper"));
    PyValue distinct = TRY(py_set_from_iterable(w));
    PyValue letters = TRY(py_sorted(distinct, false));
    std::vector<std::pair<PyValue, PyValue>> expected;
    std::vector<PyValue> factorials;
    for (const PyValue& c : letters.list_items()) {
        PyValue count = TRY(method(w, "count", {c}));
        factorials.push_back(TRY(py_factorial(count)));
        expected.emplace_back(c, count);
    }
    auto [arrangements, letter_counts, length] = TRY(items(outputs, "arrangements", "letter_counts", "length"));
    if (!is_int_value(arrangements)) return false;
    if (letter_counts != py_dict_from_vec(std::move(expected))) return false;
    PyValue n = TRY(py_len(w));
    if (length != n) return false;
    PyValue product = TRY(py_prod(py_list_from_vec(std::move(factorials))));
    PyValue all = TRY(py_factorial(n));
    return TRY(arrangements * product) == all;
}

}  // namespace wy::dm
