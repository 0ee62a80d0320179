#pragma once
// The engine's number texts. Every double shown to a user or written into a
// message goes through one of these, so the same value always reads the same.
//
//   num_float_repr(1e16)               -> "1e+16"   (Python repr layout)
//   num_format_significant(1234567, 6) -> "1.23457e+06" (printf %g layout)
//   num_json_float(1e-5)               -> "0.00001" (JSON layout: wider positional range)
#include <string>

namespace wy {

// Shortest round-trip text in the layout of Python's repr() of a float.
std::string num_float_repr(double x);

// n significant digits (0 counts as 1; n <= 65536) in the layout of printf's %g,
// correctly rounded from the exact binary value, ties to even.
std::string num_format_significant(double x, int n);

// One part of a complex number as repr shows it: num_float_repr without a final ".0".
std::string py_complex_part_repr(double x);

// The JSON number text of a finite double: shortest digits, positional for decimal
// exponents -5..15 with at least one fraction digit, otherwise d.ddde±X with no
// leading exponent zeros. A negative zero is written "-0.0" (callers that want
// 0.0 pass +0.0). Non-finite input is the caller's to handle (JSON null).
std::string num_json_float(double x);

// Shortest round-trip digits of a finite non-zero |x| and the decimal exponent of
// the first digit: x = d.ddd × 10^exponent.
struct ShortestDigits {
    std::string digits;
    int exponent = 0;
};
ShortestDigits num_shortest_digits(double x);

// |x| correctly rounded to p >= 1 significant digits (ties to even on the exact
// binary value), with the decimal exponent of the rounded value's first digit.
ShortestDigits num_round_significant(double x, int p);

}  // namespace wy
