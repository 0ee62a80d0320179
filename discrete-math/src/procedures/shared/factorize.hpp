#pragma once
// Prime factorisation as a dict prime -> exponent, primes ascending ({} for 1).
//
//   factorize(360) -> {2: 3, 3: 2, 5: 1}
#include "py/value.hpp"

namespace wy::dm {

// Trial division by the primes up to 47, then a stack of cofactors that are
// prime, perfect squares, or split by Pollard's rho. n >= 1; 0 is refused
// (Value) rather than divided for ever.
PyValueResult factorize(const PyValue& n);
// Plain trial division (2, then every odd number); {} for n <= 1. For checks
// and small numbers: its cost grows with sqrt(n).
PyValueResult factorize_trial(const PyValue& n);
// The same divisions on runtime values only, whatever n is: the reference for
// factorize_trial's machine-word path, which must match it in result and steps.
PyValueResult factorize_trial_stepwise(const PyValue& n);
// A divisor d of n with 1 < d < n (2 when n is even), by Floyd's cycle finding
// on x -> x² + c. n must be even or composite: 1 and odd primes are refused
// with a Value error rather than searched for ever.
PyValueResult pollard_rho(const PyValue& n);

}  // namespace wy::dm
