#pragma once
// The checks' own prime count: a sieve of odd numbers only, one bit each,
// struck a cache-sized segment at a time. It shares nothing with the byte
// sieve behind prime_counting and nth_prime, so a fault in one cannot hide a
// fault in the other.
//   odd_sieve_count(10) -> 4;  odd_sieve_count(1) -> 0
#include <cstdint>
#include <optional>

namespace wy {

// The number of primes p <= n, or none when its memory cannot be had. The
// caller bounds n; the memory used is a segment of 32 KiB, the odd primes up
// to the square root of n, and the masks of the primes below 64 (made once,
// about 120 KiB).
std::optional<int64_t> odd_sieve_count(uint64_t n);

}  // namespace wy
