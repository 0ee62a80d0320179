#pragma once
// The greatest common divisor of two integer polynomials, from its images
// modulo primes: the gcd modulo each prime of 62 bits, scaled to the gcd of
// the two leading coefficients; the images of the least degree joined by
// Chinese remaindering until a further prime changes nothing; the result
// proven by dividing both polynomials by it exactly. Euclid's algorithm over
// the rationals reaches the same polynomial, but its remainders' coefficients
// grow to thousands of digits on the way: for a polynomial of degree 200 and
// its derivative that takes a minute, here a few milliseconds.
//
//   gcd(x**2 - 1, x**2 - 2x + 1)   -> x - 1, cofactors x + 1 and x - 1
//   gcd(4x**2 - 1, 6x + 3)         -> 2x + 1 (the content 3 of the second is dropped)
#include <cstddef>
#include <optional>
#include <vector>

#include <gmpxx.h>

namespace wy {

using IntCoeffs = std::vector<mpz_class>;  // ascending degree, no trailing zero

struct IntPolyGcd {
    IntCoeffs gcd;         // primitive, with a positive leading coefficient
    IntCoeffs cofactor_a;  // a / gcd
    IntCoeffs cofactor_b;  // b / gcd
};

// a and b of degree 1 or more. `budget` as in sym/work_budget.hpp (null:
// unbounded); none, and the budget spent, once it would run out.
std::optional<IntPolyGcd> sym_int_poly_gcd(const IntCoeffs& a, const IntCoeffs& b, size_t* budget);

}  // namespace wy
