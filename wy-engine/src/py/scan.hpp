#pragma once
// Linear search by equality: the runtime's only lookup in lists, tuples, dicts
// and sets (nothing is hashed). A search stops at the first equal element in
// storage order, which is what gives a dict key or set member its identity:
//
//   find in [1, 2.0, 2] of 2  -> position 1 (2 == 2.0)
//   find in [] of anything    -> none
//
// The scans only call py_eq, which never changes a container, so holding a
// reference into the searched vector while they run is safe.
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "py/equality.hpp"
#include "py/value.hpp"

namespace wy {

inline std::optional<size_t> py_find_equal(std::span<const PyValue> xs, const PyValue& x) {
    for (size_t i = 0; i < xs.size(); ++i)
        if (py_eq(xs[i], x)) return i;
    return std::nullopt;
}

inline bool py_has_equal(std::span<const PyValue> xs, const PyValue& x) { return py_find_equal(xs, x).has_value(); }

inline std::optional<size_t> py_find_key(const std::vector<std::pair<PyValue, PyValue>>& pairs, const PyValue& key) {
    for (size_t i = 0; i < pairs.size(); ++i)
        if (py_eq(pairs[i].first, key)) return i;
    return std::nullopt;
}

}  // namespace wy
