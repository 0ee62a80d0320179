/*
 * Does exact fraction arithmetic by forming results in 128 bits, reducing them and only then
 * narrowing to 64. There are two ways to finish: rational_normalised gives none when the reduced
 * value does not fit, which the text reader passes on, while clamped saturates so that sums and
 * products have a result.
 */
#include "num/int_text.hpp"
#include "units/rational.hpp"

#include <limits>
#include <string>

#include "text/utf8.hpp"

namespace wy {

namespace {

// Euclid's algorithm on absolute values. gcd(0, d) is |d|, so 0/5 reduces to 0/1 and zero has one
// form.
__int128 gcd128(__int128 a, __int128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        __int128 t = a % b;
        a = b;
        b = t;
    }
    return a;
}

bool fits64(__int128 v) {
    return v >= std::numeric_limits<int64_t>::min() && v <= std::numeric_limits<int64_t>::max();
}

// Like rational_normalised, but an out-of-range result saturates instead of vanishing.
Rational clamped(__int128 n, __int128 d) {
    if (auto r = rational_normalised(n, d)) return *r;
    __int128 g = gcd128(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const __int128 lo = std::numeric_limits<int64_t>::min(), hi = std::numeric_limits<int64_t>::max();
    // Numerator and denominator are limited separately: 2^70/3 becomes the largest 64-bit integer
    // over 3. The denominator is positive by now, so it needs only the upper limit.
    return {static_cast<int64_t>(n < lo ? lo : n > hi ? hi : n), static_cast<int64_t>(d > hi ? hi : d)};
}

}  // namespace

std::optional<Rational> rational_normalised(__int128 n, __int128 d) {
    if (d == 0) return std::nullopt;
    __int128 g = gcd128(n, d);
    if (g > 1) {
        n /= g;
        d /= g;
    }
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // The range test comes after the reduction, so a large intermediate such as 2^80/2^79 still
    // gives 2/1.
    if (!fits64(n) || !fits64(d)) return std::nullopt;
    return Rational{static_cast<int64_t>(n), static_cast<int64_t>(d)};
}

Rational rational_add(Rational a, Rational b) {
    // Widening before multiplying keeps the 64-bit products from overflowing. 1/2 + 1/3 becomes (3
    // + 2)/6 = 5/6.
    return clamped(static_cast<__int128>(a.num) * b.den + static_cast<__int128>(b.num) * a.den,
                   static_cast<__int128>(a.den) * b.den);
}

Rational rational_sub(Rational a, Rational b) { return rational_add(a, Rational{-b.num, b.den}); }

Rational rational_mul(Rational a, Rational b) {
    return clamped(static_cast<__int128>(a.num) * b.num, static_cast<__int128>(a.den) * b.den);
}

std::optional<Rational> units_parse_rational(std::string_view text) {
    std::string_view t = trim_white_space(text);
    if (size_t slash = t.find('/'); slash != std::string_view::npos) {
        // Each side is trimmed on its own, so "1 / 2" reads like "1/2".
        auto n = num_parse_int64(trim_white_space(t.substr(0, slash)));
        auto d = num_parse_int64(trim_white_space(t.substr(slash + 1)));
        if (!n || !d) return std::nullopt;
        return rational_normalised(*n, *d);
    }
    if (size_t point = t.find('.'); point != std::string_view::npos) {
        std::string_view whole = t.substr(0, point), fraction = t.substr(point + 1);
        bool negative = false;
        // The sign is held apart because the whole part may be empty or zero: "-.5" leaves the
        // digits "5" over 10, and negating at the end gives -1/2.
        if (!whole.empty() && (whole[0] == '+' || whole[0] == '-')) {
            negative = whole[0] == '-';
            whole.remove_prefix(1);
        }
        // 10^k must fit in 64 bits.
        if (fraction.size() > 18) return std::nullopt;
        // Joining both parts drops the point: "1.25" becomes 125 over 100, reduced to 5/4.
        std::string digits = std::string(whole) + std::string(fraction);
        // A sign still in front is a second one, as in "--1.5", or follows a bare point, as in
        // ".-5".
        if (digits.empty() || digits[0] == '+' || digits[0] == '-') return std::nullopt;
        auto n = num_parse_int64(digits);
        if (!n) return std::nullopt;
        int64_t scale = 1;
        for (size_t i = 0; i < fraction.size(); ++i) scale *= 10;
        return rational_normalised(negative ? -static_cast<__int128>(*n) : *n, scale);
    }
    auto n = num_parse_int64(t);
    if (!n) return std::nullopt;
    return Rational{*n, 1};
}

}  // namespace wy
