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
// none; so do NaN, lists, dicts, sets, functions, patterns, matches, Expr,
// Poly, mpf and tuples holding any of these.
#include <cstdint>
#include <optional>

#include "py/value.hpp"

namespace wy {

std::optional<uint64_t> py_hash(const PyValue& v);

}  // namespace wy
