#pragma once
// The check of prime_factorization, for the tests that feed it wrong answers.
#include "py/value.hpp"

namespace wy::dm {

// True when the listed primes are strictly ascending and prime (by the
// check-side test), the exponents are whole and positive, their product is the
// input n, and the counts and extremes agree with the list; False at the first
// that does not hold. It never factorises. A member of `factorization` that is
// not a pair fails with Value "unpack"; a missing key with the subscript's error.
PyValueResult check_prime_factorization(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
