#pragma once
// The two texts of a value (str() and repr()) and the pieces they share.
//
//   py_repr(complex(-0.0, 1)) -> "(-0+1j)"
//   py_repr of 10**4300       -> "<int of 14285 bits>" (more than 4300 digits)
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "py/value.hpp"

namespace wy {

// Most decimal digits (sign not counted) of an integer's text.
inline constexpr int INT_MAX_STR_DIGITS = 4300;

std::string py_str(const PyValue& v);
std::string py_repr(const PyValue& v);
std::vector<std::string> py_repr_items(std::span<const PyValue> xs);
// A text quoted as repr() shows a str.
std::string py_str_repr(std::string_view s);
// The same text, but written only until it passes `max_bytes` bytes (a prefix of
// the whole repr, for messages that show a bounded part of a long text).
std::string py_str_repr(std::string_view s, size_t max_bytes);
// The decimal text of an integer, or none when it has more than 4300 digits.
std::optional<std::string> py_int_decimal_text(const mpz_class& z);
// "Exceeds the limit (4300 digits) for integer string conversion; use
// sys.set_int_max_str_digits() to increase the limit"
std::string py_int_digits_refusal();

}  // namespace wy
