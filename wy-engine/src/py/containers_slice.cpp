// Slices and the `in` test.
#include <algorithm>

#include "py/containers.hpp"
#include "py/iter.hpp"
#include "py/scan.hpp"

namespace wy {

namespace {

// The positions a slice takes from n items, as Python computes them. Steps
// are added only while the next position stays within range, so no bound or
// step near the 64-bit limits can overflow.
std::vector<size_t> slice_positions(int64_t n, std::optional<int64_t> start, std::optional<int64_t> stop,
                                    int64_t step) {
    auto from_end = [n](int64_t x) { return x < 0 ? x + n : x; };  // x >= INT64_MIN, n >= 0: no overflow
    std::vector<size_t> out;
    if (step > 0) {
        int64_t lo = start ? std::clamp<int64_t>(from_end(*start), 0, n) : 0;
        int64_t hi = stop ? std::clamp<int64_t>(from_end(*stop), 0, n) : n;
        for (int64_t p = lo; p < hi;) {
            out.push_back(static_cast<size_t>(p));
            if (step >= hi - p) break;
            p += step;
        }
    } else {
        int64_t lo = start ? std::clamp<int64_t>(from_end(*start), -1, n - 1) : n - 1;
        int64_t hi = stop ? std::clamp<int64_t>(from_end(*stop), -1, n - 1) : -1;
        for (int64_t p = lo; p > hi;) {
            out.push_back(static_cast<size_t>(p));
            if (step <= hi - p) break;  // hi - p is negative and at least -n
            p += step;
        }
    }
    return out;
}

}  // namespace

PyValueResult py_slice(const PyValue& seq, std::optional<int64_t> start, std::optional<int64_t> stop,
                       std::optional<int64_t> step) {
    std::vector<PyValue> items = TRY(py_iter_items(seq));
    int64_t by = step.value_or(1);
    if (by == 0) return value_error("slice step cannot be zero");
    std::vector<size_t> picks = slice_positions(static_cast<int64_t>(items.size()), start, stop, by);
    if (seq.is(Kind::Str)) {
        std::string text;
        for (size_t p : picks) text += items[p].text();
        return make_str(std::move(text));
    }
    std::vector<PyValue> out;
    out.reserve(picks.size());
    for (size_t p : picks) out.push_back(items[p]);
    if (seq.is(Kind::Tuple)) return py_tuple_from_vec(std::move(out));
    return py_list_from_vec(std::move(out));
}

PyResult<bool> py_contains(const PyValue& container, const PyValue& item) {
    switch (container.kind()) {
        case Kind::Str:
            if (!item.is(Kind::Str)) return type_error("a str is required");
            // Byte search is character search: UTF-8 never matches inside a character.
            return container.text().find(item.text()) != std::string::npos;
        case Kind::Dict: return container.dict_obj().find(item).has_value();
        case Kind::List:
        case Kind::Tuple: return py_has_equal(container.seq_items(), item);
        case Kind::Set: return container.set_obj().find(item).has_value();
        default: {
            std::vector<PyValue> items = TRY(py_iter_items(container));  // its refusal is the answer
            return py_has_equal(items, item);
        }
    }
}

}  // namespace wy
