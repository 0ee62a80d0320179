#pragma once
// What the check of cf_sqrt confirms of a claimed period of √d, in machine
// words: every d it is asked about is at most 10**12, so every quantity of the
// expansion (m, q, a below 2·10**6, d - m² below 10**12) fits in 64 bits, while
// the convergent at the period's end may have over half a million digits, too
// many to square within the runtime's integer size.
//
// The terms are read in place from the answer's list, whose members the caller
// has found to be machine ints: a period near the top has millions of them.
//
//   sqrt_period_follows(23, 4, [1, 3, 1, 8]) -> true
//   sqrt_period_follows(23, 4, [1, 3, 2, 8]) -> false (2 is not the floor of (3 + √23)/7)
#include <cstdint>
#include <span>

#include "py/value.hpp"

namespace wy::dm {

// The complete quotients of √d are (m + √d)/q from m = 0, q = 1, each the last
// one's term taken away and inverted: m' = a·q - m, q' = (d - m'²)/q. True when
// each claimed term is the floor of its quotient (a·q - m <= a0 < (a + 1)·q - m,
// a0 = isqrt(d)), every q' comes out whole and positive, and q returns to 1
// (with m = a0) after the last term and not before: then the terms are the
// least period. a0 must be isqrt(d) and d no square.
bool sqrt_period_follows(int64_t d, int64_t a0, std::span<const PyValue> period);

// Whether the convergent p/q of [a0; period without its last term] satisfies
// p² - d·q² = (-1)^L, L the period's length, modulo the prime 2**61 - 1: the
// convergent is carried by its recurrence modulo that prime, never in full.
bool convergent_identity_holds_mod_prime(int64_t d, int64_t a0, std::span<const PyValue> period);

}  // namespace wy::dm
