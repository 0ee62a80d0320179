#pragma once
// The per-thread cache of fixed-point constants of the kernels: ln 2 and π/2
// as integers with b fraction bits plus guard bits (32, or 96 for the π/2 that
// large multiples are taken of). Users multiply an entry by an integer and
// shift the product right by the guard bits. At most 64 entries per thread;
// the cache is emptied whole when another must go in.
//   mpf_fixed_const(FixedConst::Ln2, 10, cache) -> 3048493539143 (ln 2 * 2^42, rounded to nearest)
#include <cstddef>
#include <cstdint>
#include <optional>

#include <gmpxx.h>

#include "pympf/const_cache.hpp"

namespace wy {

enum class FixedConst : uint8_t {
    Ln2 = 0,         // ln 2 with b + 32 fraction bits
    HalfPi = 1,      // π/2 with b + 32 fraction bits
    HalfPiWide = 2,  // π/2 with b + 96 fraction bits
};

// The constant's integer, made on a miss from the library's constant rounded
// to nearest at that many bits; none when it cannot be made an integer.
std::optional<mpz_class> mpf_fixed_const(FixedConst kind, uint64_t b, const MpConstBorrow& cache);

// The number of entries the thread's cache holds (for tests and diagnostics).
size_t mpf_fixed_const_entries();

}  // namespace wy
