#pragma once
// The sum of runtime numbers at the working precision, each addition kept to 64
// guard bits and the total rounded once, half to even. In float mode it answers
// NOT_HANDLED and the caller sums in doubles.
//   at 200 bits: mpf_fsum([1, 1e-30, -1]) -> mpf equal to the double 1e-30
//   a str among the values                -> Type "fsum of a non-number"
#include <span>

#include "py/value.hpp"

namespace wy {

PyHookResult mpf_fsum(std::span<const PyValue> values);

}  // namespace wy
