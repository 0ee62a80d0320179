#pragma once
// Euclid's algorithm: the gcd by remainders, the extended algorithm with its
// Bézout coefficients, and the modular inverse built on it.
//
//   egcd(240, 46)     -> g = 2, x = -9, y = 47: 240·(-9) + 46·47 = 2
//   inverse_mod(4, 6) -> Value "4 has no inverse modulo 6 (gcd is 2)"
#include "py/value.hpp"

namespace wy::dm {

// a·x + b·y = g
struct Bezout {
    PyValue g, x, y;
};

// Euclid's remainder loop on the signed values, the absolute value taken at
// the end: never negative, and 0 for (0, 0).
PyValueResult gcd_lcm_euclid(const PyValue& a, const PyValue& b);
// By floor-division steps; g can be negative for negative arguments ((4, -6) gives g = -2).
PyResult<Bezout> egcd(const PyValue& a, const PyValue& b);
// x with a·x ≡ 1 (mod m), 0 <= x < m for m > 0.
PyValueResult inverse_mod(const PyValue& a, const PyValue& m);

}  // namespace wy::dm
