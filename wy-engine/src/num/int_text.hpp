#pragma once
// The one reader of a whole-number text within 64 bits, shared by the JSON
// entry, the pack loader, input coercion, answers and the unit rationals.
#include <cstdint>
#include <optional>
#include <string_view>

namespace wy {

// An optional "+" or "-" and one or more ASCII digits whose value fits a signed
// 64-bit integer; anything else (a point, an exponent, a blank, too many digits)
// gives none.
//   num_parse_int64("-007") -> -7;  num_parse_int64("9223372036854775808") -> none
std::optional<int64_t> num_parse_int64(std::string_view text);

}  // namespace wy
