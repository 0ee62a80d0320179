#pragma once
// Every divisor of a number given by its factorisation {prime: exponent}.
//
//   divisors_from_factorization({2: 2, 7: 1}) -> [1, 2, 4, 7, 14, 28]
//   divisors_from_factorization({})           -> [1]
#include "py/value.hpp"

namespace wy::dm {

// A new list of the divisors, each once, ascending. A pair of the dict's items
// that is not (prime, exponent) fails with Value "unpack".
PyValueResult divisors_from_factorization(const PyValue& factors);

}  // namespace wy::dm
