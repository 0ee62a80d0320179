// reversed, enumerate, zip, combinations, Counter and reduce.
#include <algorithm>

#include "py/callable.hpp"
#include "py/collections.hpp"
#include "py/iter.hpp"
#include "py/methods.hpp"

namespace wy {

namespace {

// More combinations than this are refused: the bound on what one call may build.
constexpr uint64_t kMaxCombinations = 10'000'000;

// C(n, r) when it is at most the limit, none above it. Walks C(n-k+i, i) for
// i = 1..k with k = min(r, n-r): each step is exact and the values never
// decrease, so the walk may stop as soon as one passes the limit.
std::optional<uint64_t> capped_binomial(uint64_t n, uint64_t r) {
    uint64_t k = std::min(r, n - r);
    unsigned __int128 c = 1;
    for (uint64_t i = 1; i <= k; ++i) {
        c = c * (n - k + i) / i;
        if (c > kMaxCombinations) return std::nullopt;
    }
    return static_cast<uint64_t>(c);
}

}  // namespace

PyValueResult py_reversed(const PyValue& iterable) {
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    std::reverse(items.begin(), items.end());
    return py_list_from_vec(std::move(items));
}

PyValueResult py_enumerate(const PyValue& iterable) {
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    std::vector<PyValue> out;
    out.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        out.push_back(py_tuple_from_vec({static_cast<int64_t>(i), std::move(items[i])}));
    return py_list_from_vec(std::move(out));
}

PyValueResult py_zip2(const PyValue* two) {
    auto rows = TRY(py_rows_collect(std::span<const PyValue>(two, 2)));
    size_t n = std::min(rows[0].size(), rows[1].size());
    std::vector<PyValue> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(py_tuple_from_vec({std::move(rows[0][i]), std::move(rows[1][i])}));
    return py_list_from_vec(std::move(out));
}

PyValueResult py_combinations(const PyValue* two) {
    std::vector<PyValue> items = TRY(py_iter_items(two[0]));
    const PyValue& r_value = two[1];
    if (r_value.is_none()) return unsupported_operand("combinations");
    int64_t r_signed = TRY(py_to_i64(r_value));
    if (r_signed < 0) return value_error("r must be non-negative");
    uint64_t n = items.size(), r = static_cast<uint64_t>(r_signed);
    if (r > n) return py_list_from_vec({});
    auto count = capped_binomial(n, r);
    if (!count) return unsupported("an integer beyond 64 bits");  // refused before anything is built

    std::vector<PyValue> out;
    out.reserve(*count);
    std::vector<size_t> idx(r);
    for (size_t i = 0; i < r; ++i) idx[i] = i;
    while (true) {
        std::vector<PyValue> combo;
        combo.reserve(r);
        for (size_t i : idx) combo.push_back(items[i]);
        out.push_back(py_tuple_from_vec(std::move(combo)));
        // The rightmost position that can still grow; none ends the walk.
        size_t i = r;
        while (i > 0 && idx[i - 1] == i - 1 + n - r) --i;
        if (i == 0) break;
        ++idx[i - 1];
        for (size_t j = i; j < r; ++j) idx[j] = idx[j - 1] + 1;
    }
    return py_list_from_vec(std::move(out));
}

PyValueResult py_counter(const PyValue& iterable) {
    if (iterable.is(Kind::Dict)) return unsupported("Counter of a mapping");
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    PyValue counts = py_dict_from_vec({});
    DictObj& dict = counts.dict_obj();
    for (PyValue& x : items) {
        if (auto i = dict.find(x))
            dict.value_at(*i) = dict.value_at(*i).int_value() + 1;
        else
            dict.append(std::move(x), PyValue(1));
    }
    return counts;
}

PyValueResult py_reduce(const PyValue& fn, const PyValue& iterable, std::optional<PyValue> initial) {
    std::vector<PyValue> items = TRY(py_iter_items(iterable));
    size_t next = 0;
    PyValue acc;
    if (initial) {
        acc = std::move(*initial);
    } else {
        if (items.empty()) return type_error("reduce() of empty iterable with no initial value");
        acc = items[next++];
    }
    for (; next < items.size(); ++next) acc = TRY(py_call(fn, {acc, items[next]}));
    return acc;
}

}  // namespace wy
