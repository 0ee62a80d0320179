#pragma once
// Primality, decided exactly for every n below 2**64: trial division, then
// strong-probable-prime tests to fixed bases. Two tests written apart, so a
// check never re-uses the body's own test.
#include <string_view>

#include "py/value.hpp"

namespace wy::dm {

// The test bodies use: the 12 small primes, then the 7 bases of MR_BASES.
PyResult<bool> primality_test(const PyValue& n);
// The test checks use: 15 trial primes, then the 12 small primes as bases.
PyResult<bool> verify_prime(const PyValue& n);
// None when n is prime, else Value "{name} must be prime".
PyValueResult require_prime(const PyValue& n, std::string_view name);

}  // namespace wy::dm
