#pragma once
// The numeric conversion builtins as procedures call them: abs, int (base 10,
// and base 2 with an explicit base), float, chr, bin, Fraction with its
// numerator and denominator, and the integer-argument reader of the
// hand-written routines. None counts a work step. Every integer result is
// normalised (an int when it fits in 64 bits).
//
// int() of a text follows Python's grammar and its 4300-digit limit:
//   py_int(" -1_000 ")           -> -1000
//   py_int("1__0"), py_int("0x10") -> Value "invalid literal for int() with base 10: '1__0'"
#include <cstdint>
#include <span>
#include <string_view>

#include "py/value.hpp"

namespace wy {

// abs(): the int, bigint, float, Fraction or mpf magnitude; a complex gives its
// modulus (Overflow when finite parts give an infinite one).
PyValueResult py_abs(const PyValue& x);
// int(x): integers as they are, floats and Fractions truncated toward zero,
// texts by the base-10 grammar; Type "unsupported operand for int" otherwise.
PyValueResult py_int(const PyValue& x);
// int(text, 2): optional sign, optional "0b" prefix (either case) that may be
// followed by one underscore, then binary digits with single inner underscores.
PyValueResult py_int_base2(const PyValue& x);
// float(x): a text by Python's float grammar, any number by py_to_f64.
PyValueResult py_float(const PyValue& x);
// chr(i): the one-character text of a scalar value (no surrogates).
PyValueResult py_chr(const PyValue& i);
// bin(x): "-0b101", "0b0".
PyValueResult py_bin(const PyValue& x);
// Fraction(x) or Fraction(n, d), always in lowest terms; 1 or 2 arguments.
PyValueResult py_fraction(std::span<const PyValue> args);
PyValueResult py_numerator(const PyValue& x);
PyValueResult py_denominator(const PyValue& x);
// Reads an integer argument of a hand-written routine and checks it against
// [minimum, maximum]; refusals are Value errors naming the argument:
// "{} must be a whole number", "{} must be at least {}", "{} must be at most {} in size".
PyResult<int64_t> hw_int_arg(const PyValue& v, std::string_view name, int64_t minimum, int64_t maximum);

}  // namespace wy
