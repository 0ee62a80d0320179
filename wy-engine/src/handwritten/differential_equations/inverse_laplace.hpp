#pragma once
// The inverse Laplace transform of a proper rational function F(s) with
// rational coefficients, at one time t >= 0, by residues at the poles:
//   1/(s+1) at t = 1    -> {"f": 0.367879441171, "poles": [-1.0]}
//   s/(s+1)             -> Value "F(s) must be strictly proper (degree of numerator < degree of denominator)"
#include <cstdint>
#include <utility>
#include <vector>

#include "handwritten/differential_equations/numerics.hpp"
#include "sym/kinds.hpp"

namespace wy {

// The body of "inverse_laplace", once t is known finite and not negative.
// Computes at 136 bits and restores the caller's working precision.
PyValueResult ode_inverse_laplace(const ExprRef& F, double t);

// F as numerator and denominator polynomials in s with exact coefficients.
// Refusals: Value "denominators up to degree 10 are supported" (nesting deeper
// than 64, or a degree that would pass 40 while reading), Value "F(s) must be a
// rational function of s" (s under a function, another symbol, a fractional
// power of s). A constant that is not an exact rational (pi, sqrt(2)) sets
// `nonrational` and reads as 1.
struct RationalParts {
    Poly N;
    Poly D;
};
PyResult<RationalParts> ode_rational_parts(const ExprRef& e, bool& nonrational, unsigned depth);

// Every distinct root of D with its multiplicity, at the working precision:
// linear square-free factors solved directly, the others by the Durand–Kerner
// iteration at 300 more bits, each factor's roots real first. Other
// "NoConvergence" when a factor's roots do not settle in 500 sweeps. The working
// precision is as it was on every return.
struct Pole {
    ComplexPair root;
    uint32_t multiplicity = 1;
};
PyResult<std::vector<Pole>> ode_poles(const Poly& D);

// (|im|, re) as doubles, the order of a factor's roots; a part that does not
// convert counts as 0.
std::pair<double, double> pole_sort_key(const ComplexPair& z);

}  // namespace wy
