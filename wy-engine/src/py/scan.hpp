#pragma once
// Linear search by equality: the lookup in lists and tuples, and what a
// dict's or set's lookup table (member_index.hpp) must agree with. A search
// stops at the first equal element in storage order, which is what gives a
// dict key or set member its identity:
//
//   find in [1, 2.0, 2] of 2  -> position 1 (2 == 2.0)
//   find in [] of anything    -> none
//
// The scans only call py_eq, which never changes a container, so holding a
// reference into the searched vector while they run is safe.
#include <cstddef>
#include <optional>
#include <span>

#include "py/equality.hpp"
#include "py/value.hpp"

namespace wy {

// py_eq with the two commonest pairs (ints and bools, texts) answered inline;
// every other pair is py_eq's.
inline bool py_eq_fast(const PyValue& a, const PyValue& b) {
    if (a.is_small_integer() && b.is_small_integer()) return a.small_int() == b.small_int();
    if (a.is(Kind::Str) && b.is(Kind::Str)) return a.text() == b.text();
    return py_eq(a, b);
}

inline std::optional<size_t> py_find_equal(std::span<const PyValue> xs, const PyValue& x) {
    for (size_t i = 0; i < xs.size(); ++i)
        if (py_eq_fast(xs[i], x)) return i;
    return std::nullopt;
}

inline bool py_has_equal(std::span<const PyValue> xs, const PyValue& x) { return py_find_equal(xs, x).has_value(); }

}  // namespace wy
