#pragma once
// Pollard's rho in machine words: the same walk as the runtime one (Floyd's
// cycle finding on x -> x² + c from x = y = 2, c = 1, 2, ...), so the same
// divisor, found with Montgomery products in 128-bit words and one gcd per
// batch of rounds instead of one per round.
//
//   rho_in_words(8051)  -> {97, 21}   (c = 1, three rounds of seven steps)
//   rho_in_words(21)    -> {3, ...}   (c = 1 meets modulo 21 itself; c = 2 splits it)
#include <cstdint>

namespace wy::dm {

struct RhoSplit {
    uint64_t divisor;     // 1 < divisor < n
    uint64_t work_steps;  // what the walk on runtime values counts: seven a round, one a new c
};

// For an odd composite n below 2**62. A prime or 1 would be searched for
// ever and must not be passed.
RhoSplit rho_in_words(uint64_t n);

}  // namespace wy::dm
