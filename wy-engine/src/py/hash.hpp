#pragma once
// A hash that agrees with py_eq: values that py_eq calls equal hash equal, so
// a dict or set may find a key through a table instead of a scan. Kinds whose
// equality no hash can follow get none and stay with the scan.
//
// Numbers hash by their value modulo the prime 2**61 - 1, as Python does, with
// one twist: an int meets a float as doubles, so an int beyond 2**53 hashes as
// the double it rounds to, and a Fraction with denominator 1 in the 64-bit
// range hashes as that int:
//   hash(1) == hash(1.0) == hash(True) == hash(Fraction(1))
//   hash(2**53 + 1) == hash(2.0**53)          (2**53 + 1 == 2.0**53 is True)
//   hash(float('nan')), hash([1]), hash(1+0j)  -> none
// Complex numbers with a zero imaginary part meet every real kind through
// doubles while Fractions and bigints meet each other exactly, so they get
// none; so do NaN, lists, dicts, sets, functions, patterns, matches, the
// optional kinds unless their slots give one (Expr, Poly and mpf give none),
// and tuples holding any of these.
#include <cstdint>
#include <optional>

#include "py/value.hpp"

namespace wy {

std::optional<uint64_t> py_hash_any(const PyValue& v);

// True for values that equal no value with a hash: a list, dict, set,
// function, pattern or match, a float NaN, a complex with a NaN part, and a
// value of an optional kind whose slots say so (a Poly).
// A lookup of a key with a hash may pass such members by.
bool py_equals_no_hashable(const PyValue& v);

namespace hash_detail {
inline uint64_t mix(uint64_t h) {
    h ^= h >> 30;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 27;
    h *= 0x94d049bb133111ebULL;
    return h ^ (h >> 31);
}
inline constexpr uint64_t kNumberSeed = 0x6e756d62;
// The residue of a small int modulo 2**61 - 1, mixed as every number's is.
inline uint64_t small_int_hash(int64_t i) {
    uint64_t r = i < 0 ? ((uint64_t{1} << 61) - 1) - (0 - static_cast<uint64_t>(i)) : static_cast<uint64_t>(i);
    return mix(kNumberSeed * 0x100000001b3ULL ^ r);
}
}  // namespace hash_detail

inline std::optional<uint64_t> py_hash(const PyValue& v) {
    // Ints within 2**53 are most keys; their residue needs no division.
    if (v.is_small_integer()) {
        int64_t i = v.small_int();
        if (i >= -(int64_t{1} << 53) && i <= (int64_t{1} << 53)) return hash_detail::small_int_hash(i);
    }
    return py_hash_any(v);
}

}  // namespace wy
