#pragma once
// The check of divisor_functions, for the tests that feed it wrong answers.
#include "py/value.hpp"

namespace wy::dm {

// True when `count` is a whole number equal to the divisor count recomputed
// from a factorisation of n (trial division up to 10**10) and to the length of
// `divisors`; `divisors` is strictly ascending and divides n; `sum`,
// `proper_sum` and `classification` agree with it. False otherwise; a missing
// key or a failing operation is the result as its error.
PyValueResult check_divisor_functions(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
