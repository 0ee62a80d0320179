#pragma once
// Module constants shared by the procedures, one copy per thread (runtime values
// never cross threads), built on first use.
#include "py/value.hpp"

namespace wy::dm {

// 10**15: the common upper bound of integer inputs.
PyValue INPUT_LIMIT();
// The tuple of the 12 primes 2..37: trial divisors of primality_test and bases of verify_prime.
PyValue SMALL_PRIMES();
// The tuple of the 7 Miller-Rabin bases that decide every n below 2**64.
PyValue MR_BASES();
// "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ": the digit alphabet of base conversion.
PyValue DIGITS();

// True for an int or a big int; a bool is not one.
bool is_int_value(const PyValue& x);

}  // namespace wy::dm
