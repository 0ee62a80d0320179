#pragma once
// The one reader of plain decimal number texts in the engine core (unit values,
// JSON number texts, pack bounds and defaults, typed numbers).
//
//   "2.5e3" -> 2500    ".5" -> 0.5    "5." -> 5    "-inf" -> -infinity
//   "1e400" -> +infinity (too large reads as infinity, too small as zero)
//   "1_0", "0x10", "1e", " 1" -> none
#include <optional>
#include <string_view>

namespace wy {

// An optional "+" or "-", decimal digits with at most one "." and at least one
// digit, an optional exponent ("e" or "E", optional sign, digits); or the words
// "inf", "infinity", "nan" in any letter case after the optional sign.
// Correctly rounded.
std::optional<double> decimal_literal_value(std::string_view text);

}  // namespace wy
