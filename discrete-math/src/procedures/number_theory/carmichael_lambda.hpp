#pragma once
// Carmichael's lambda from a factorisation, which the multiplicative-order
// routine shares, and the capability's check, for the tests that feed it wrong answers.
//
//   carmichael_lambda_from_factorization({2: 4, 3: 2, 5: 1}) -> lcm(4, 6, 4) = 12
#include "py/value.hpp"

namespace wy::dm {

// The lcm of lambda over the prime powers of {prime: exponent}; 1 for {}.
PyValueResult carmichael_lambda_from_factorization(const PyValue& factors);

// The residual: 0 when `lambda` is a whole number >= 1, equals the value
// recomputed from a factorisation of n, and a^lambda ≡ 1 (mod n) for every
// a in 2..29 coprime to n; 1 when not (or a step fails); NaN when a step
// hits the work limit. Never fails.
double check_carmichael_lambda(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
