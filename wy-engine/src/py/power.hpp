#pragma once
// The pieces of the "**" operator (py_pow itself is declared in py/ops.hpp).
// Integer powers stay exact but are refused before they grow past a fixed
// size; Fraction powers stay exact up to an exponent of 100000; float powers
// use soft_pow, and a negative float to a non-integral power is complex:
//   3 ** 4194304         an exact int of about 6.6 million bits
//   3 ** 4194305         Unsupported "an integer beyond 64 bits", nothing allocated
#include <cstdint>
#include <utility>

#include "py/value.hpp"

namespace wy {

using PyComplexPair = std::pair<double, double>;  // (real, imaginary)

// x ** y on floats: a float, a complex (negative x, non-integral y), or
// ZeroDivision (0.0 to a negative power) or Overflow (finite operands, infinite result).
PyValueResult py_pow_float(double x, double y);
// z ** w with Python's complex rule: repeated squaring for integral w up to 100
// in magnitude, the polar form otherwise. ZeroDivision for 0 to a negative or
// complex power; Overflow for finite operands with a non-finite result.
PyResult<PyComplexPair> py_complex_pow(PyComplexPair z, PyComplexPair w);
// base ** e exactly, normalised; Unsupported "an integer beyond 64 bits" when
// (bit length of |base| - 1)·e exceeds 2^22.
PyValueResult py_bigint_pow(const mpz_class& base, uint32_t e);
// q ** e as an exact Fraction; Unsupported "an exact power beyond 100000" when
// |e| > 100000, ZeroDivision for 0 to a negative power.
PyValueResult py_fraction_pow(const mpq_class& q, int64_t e);

}  // namespace wy
