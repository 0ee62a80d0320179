#pragma once
// Carmichael's λ from a factorisation, which the multiplicative-order routine shares.
//
//   carmichael_lambda_from_factorization({2: 4, 3: 2, 5: 1}) -> lcm(4, 6, 4) = 12
#include "py/value.hpp"

namespace wy::dm {

// The lcm of λ over the prime powers of {prime: exponent}; 1 for {}.
PyValueResult carmichael_lambda_from_factorization(const PyValue& factors);

}  // namespace wy::dm
