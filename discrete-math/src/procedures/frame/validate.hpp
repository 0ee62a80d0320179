#pragma once
// Integer input validation: a value becomes a checked whole number (or list of
// them), or a Value error whose message names the input.
//
//   require_int(7.0, "n", 1, INPUT_LIMIT())   -> 7
//   require_int(-5, "a", None, 3)             -> Value "a must be at most 3 in size"
#include <string_view>

#include "py/value.hpp"

namespace wy::dm {

// lo and hi are ints or None (no bound); hi bounds the magnitude.
PyValueResult require_int(const PyValue& value, std::string_view name, const PyValue& lo, const PyValue& hi);
// A list (or text such as "[3, 3; 2  2,2]") of whole numbers, each checked as
// above, with at least min_count and at most max_count (None: no limit) entries.
PyValueResult require_int_list(const PyValue& value, std::string_view name, const PyValue& lo, const PyValue& hi,
                               const PyValue& min_count, const PyValue& max_count);

}  // namespace wy::dm
