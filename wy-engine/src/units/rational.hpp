#pragma once
// Exact rational exponents of dimensions: a signed 64-bit numerator over a
// positive 64-bit denominator, always in lowest terms, so two equal rationals
// have equal fields (1/2 and 2/4 are both stored as 1/2; -1/2 never as 1/-2).
#include <cstdint>
#include <optional>
#include <string_view>

namespace wy {

struct Rational {
    int64_t num = 0;
    int64_t den = 1;
    friend bool operator==(const Rational&, const Rational&) = default;
};

// The rational n/d in lowest terms with a positive denominator; none when d is 0
// or the reduced value leaves the 64-bit range.
std::optional<Rational> rational_normalised(__int128 n, __int128 d);

// Sum, difference and product, reduced. Exponents past 64 bits only arise from
// absurd exponent texts; the result is then clamped rather than undefined.
Rational rational_add(Rational a, Rational b);
Rational rational_sub(Rational a, Rational b);
Rational rational_mul(Rational a, Rational b);

// Reads "3", "-3/6" (-1/2), "1.25" (5/4), "-.5" (-1/2), "2." (2/1), trimmed of
// white space; none for "", "-", "1/0", "1e3", letters or a value out of range.
std::optional<Rational> units_parse_rational(std::string_view text);

}  // namespace wy
