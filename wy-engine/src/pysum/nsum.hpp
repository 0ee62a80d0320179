#pragma once
// Infinite sums of a term typed in the index n, from a starting index, as a
// double. Terms that split into geometric groups r**n·E(n) are summed group by
// group; other terms by a strategy chosen from sample values: direct summation
// when they shrink geometrically, an alternating-series acceleration, or 30
// terms plus an Euler-Maclaurin estimate of the tail.
//
//   calc_nsum("1/n**2", 1)             -> 1.6449340668482264
//   calc_nsum("2**n + 1/2**n", 0)      -> Value "the series diverges"
//   calc_nsum("1/n", 1)                -> Value "the tail integral did not converge"
#include "py/value.hpp"

namespace wy {

PyValueResult calc_nsum(const PyValue& term, const PyValue& start);

}  // namespace wy
