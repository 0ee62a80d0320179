#pragma once
// The integer functions of the math module (gcd, lcm, isqrt, comb, factorial),
// pow with a modulus, and the aggregates sum and prod, as procedures call
// them. Results are exact and normalised; every size is bounded before the
// work starts, so no call runs away on a user's numbers:
//
//   factorial(200000), comb(200000, 100000)  -> computed
//   factorial(200001), comb(10**6, 500000)   -> Unsupported "an integer beyond 64 bits"
//   pow(3, -1, 7) -> 5;  pow(2, -1, 4) -> Value "base is not invertible for the given modulus"
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "py/value.hpp"

namespace wy {

// Most factors comb() and factorial() multiply.
inline constexpr int64_t MAX_PRODUCT_FACTORS = 200000;

// math.gcd(a, b) of two exact integers, never negative.
PyValueResult py_gcd2(const PyValue& a, const PyValue& b);
// math.gcd(*args) when `name` starts with "gcd", else math.lcm(*args).
PyValueResult py_gcd_lcm(std::string_view name, std::span<const PyValue> args);
// pow(base, exponent, modulus): the result lies between 0 and the modulus,
// on the modulus's side; a negative exponent inverts the base first.
PyValueResult py_pow_mod(const PyValue& base, const PyValue& exponent, const PyValue& modulus);
// math.isqrt(n): the greatest r with r*r <= n.
PyValueResult py_isqrt(const PyValue& n);
// math.comb(n, k); 0 when k > n.
PyValueResult py_comb(const PyValue& n, const PyValue& k);
// math.factorial(n) of an int (not a bool) from 0 to MAX_PRODUCT_FACTORS.
PyValueResult py_factorial(const PyValue& n);
// The product of the integers a..b (1 when b < a), split in balanced halves.
mpz_class py_range_product(int64_t a, int64_t b);
// sum(iterable[, start]): integers exactly, then any run of plain numbers as a
// compensated double sum, anything else through "+". Takes `start`.
PyValueResult py_sum(const PyValue& iterable, std::optional<PyValue> start = std::nullopt);
// math.prod(iterable): "*" over the items, starting from the int 1.
PyValueResult py_prod(const PyValue& iterable);

}  // namespace wy
