#pragma once
// The two inner routines of the quadratic-residue capabilities: the Jacobi
// symbol by reciprocity (no factoring) and one square root modulo a prime by
// Tonelli-Shanks.
//
//   jacobi_by_reciprocity(1001, 9907)  -> -1
//   sqrt_mod_tonelli_shanks(10, 13)    -> 7   (the other root is 13 - 7 = 6)
//   sqrt_mod_tonelli_shanks(0, 13)     -> Value error: no search that cannot end
#include "py/value.hpp"

namespace wy::dm {

// (a/n) as the int -1, 0 or 1, for any int a and an odd n >= 1; a is reduced
// modulo n here. 0 exactly when gcd(a, n) > 1; 1 for n = 1.
PyValueResult jacobi_by_reciprocity(const PyValue& a, const PyValue& n);

// An r in 0..p-1 with r*r ≡ a (mod p), for a prime p and a quadratic residue a
// with a % p != 0. A modulus that is not prime, or a ≡ 0, would make the search
// loop for ever: both are refused with a Value error. A non-residue ends with
// Value "negative shift count".
PyValueResult sqrt_mod_tonelli_shanks(const PyValue& a, const PyValue& p);

}  // namespace wy::dm
