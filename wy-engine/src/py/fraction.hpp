#pragma once
// Exact rationals meeting texts and doubles.
//
//   pyfrac_parse_decimal(" 3/4 ") -> 3/4;  "1.25e-1" -> 1/8;  "1/-2" -> Value error
//   py_f64_to_ratio(0.1)   -> 3602879701896397/36028797018963968 (exact binary value)
//   pyfrac_from_f64(0.1)   -> 1/10 (the decimal a person wrote)
#include <optional>
#include <string_view>

#include <gmpxx.h>

#include "py/value.hpp"

namespace wy {

// Value "Invalid literal for Fraction: {}" (repr of the text as given),
// ZeroDivision for p/0, Unsupported "a decimal exponent beyond 100000".
PyResult<mpq_class> pyfrac_parse_decimal(std::string_view text);
// Value "cannot convert NaN to integer ratio" for NaN, Overflow for infinities.
PyResult<mpq_class> py_f64_to_ratio(double x);
std::optional<mpq_class> pyfrac_from_f64(double x);

}  // namespace wy
