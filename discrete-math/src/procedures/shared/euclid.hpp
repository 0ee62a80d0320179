#pragma once
// The extended Euclidean algorithm and the modular inverse built on it.
//
//   egcd(240, 46)     -> (2, -9, 47): 240·(-9) + 46·47 = 2
//   inverse_mod(4, 6) -> Value "4 has no inverse modulo 6 (gcd is 2)"
#include "py/value.hpp"

namespace wy::dm {

// The tuple (g, x, y) with a·x + b·y = g, by floor-division steps; g can be
// negative for negative arguments ((4, -6) gives g = -2).
PyValueResult egcd(const PyValue& a, const PyValue& b);
// x with a·x ≡ 1 (mod m), 0 <= x < m for m > 0.
PyValueResult inverse_mod(const PyValue& a, const PyValue& m);

}  // namespace wy::dm
