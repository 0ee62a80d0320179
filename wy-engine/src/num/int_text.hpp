#pragma once
// The readers of whole-number texts within 64 bits: plain digits (shared by the
// JSON entry, the pack loader, input coercion, answers and the unit rationals),
// and any decimal literal judged on its exact value, never on a rounded double.
#include <cstdint>
#include <optional>
#include <string_view>

namespace wy {

// An optional "+" or "-" and one or more ASCII digits whose value fits a signed
// 64-bit integer; anything else (a point, an exponent, a blank, too many digits)
// gives none.
//   num_parse_int64("-007") -> -7;  num_parse_int64("9223372036854775808") -> none
std::optional<int64_t> num_parse_int64(std::string_view text);

// The exact value of a decimal literal (an optional "+" or "-", digits with at
// most one ".", an optional exponent) as a whole number. Wholeness is decided on
// the digits as written, with the exponent applied exactly:
//   "12.50e1" -> Fits 125     "1e3" -> Fits 1000      "-0.0" -> Fits 0
//   "96.99999999999999999" -> NotWhole (a double rounds it to 97)
//   "1e-400" -> NotWhole (a double rounds it to 0)    "1e19" -> TooLarge
//   "1_000", "12 ", "0x10", "inf" -> NotDecimal
// With NotWhole, `out` is the value truncated toward zero, saturated at the
// 64-bit limits ("-2.5" -> -2, "1e-400" -> 0).
enum class ExactWhole : uint8_t { Fits, NotWhole, TooLarge, NotDecimal };
ExactWhole num_exact_whole(std::string_view text, int64_t& out);

}  // namespace wy
