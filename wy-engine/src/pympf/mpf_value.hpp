#pragma once
// How numbers become mpf values. An mpf value is made only by mpf_to_value
// (pympf/convert.hpp), so it is always rounded to the working precision in
// force when it was made; a later change of precision leaves it alone, and
// operations on it round to the precision of their own time.
//   at 100 bits: mpf(" 2.5 ") -> mpf('2.5')     at 53 bits: mpf("0.1") -> 0.1 (a float)
#include <mpfr.h>

#include "py/result.hpp"
#include "py/value.hpp"
#include "pympf/convert.hpp"

namespace wy {

// The builtin mpf(x). In float mode a float (py_to_f64's errors unchanged);
// else a text (trimmed of Unicode white space) read as a decimal number, Value
// "cannot create mpf from {}" with its repr when it is none, or any number;
// other kinds fail with Type "cannot create mpf from this value".
PyValueResult mpf_new(const PyValue& x);

// v rounded to p bits, ties to even; p = 0 leaves v as it is. An exponent
// carried past the largest mpf exponent gives an infinity of v's sign.
MpNumber mpf_round(MpNumber v, mpfr_prec_t p);

}  // namespace wy
