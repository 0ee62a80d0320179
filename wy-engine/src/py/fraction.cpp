/*
 * Builds exact rationals in lowest terms from text or from a double. Text is split into sign,
 * digits and exponent, and checked before any big number is built from it. A double has two
 * routes: one unpacks its bits and gives the exact binary value, the other parses its repr text
 * and gives the decimal a reader sees. The parser and the bit route report failure as an error
 * result; the repr route turns any failure into none.
 */
#include "py/fraction.hpp"

#include <cmath>
#include <cstring>

#include "num/number_text.hpp"
#include "py/text.hpp"
#include "text/utf8.hpp"

namespace wy {

namespace {

// True for empty text too, so callers test for emptiness wherever a digit is required.
bool all_digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The exponent part of a decimal literal: optional sign, at least one digit, and
// a value that fits 64 bits.
std::optional<int64_t> read_exponent(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !all_digits(s)) return std::nullopt;
    // Read as a big integer first, so an exponent of any length is range-checked instead of
    // wrapping.
    mpz_class z(std::string(s), 10);
    if (negative) z = -z;
    if (!mpz_fits_slong_p(z.get_mpz_t())) return std::nullopt;
    return static_cast<int64_t>(z.get_si());
}

mpz_class pow10(uint64_t e) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, e);
    return r;
}

}  // namespace

PyResult<mpq_class> pyfrac_parse_decimal(std::string_view text) {
    auto invalid = [&] { return value_error("Invalid literal for Fraction: " + py_str_repr(text)); };
    std::string_view s = trim_white_space(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    mpq_class result;
    if (size_t slash = s.find('/'); slash != std::string_view::npos) {
        std::string_view num = s.substr(0, slash), den = s.substr(slash + 1);
        // The sign was taken off the whole text, so "-3/4" passes while "3/-4" and "3 / 4" are
        // refused.
        if (num.empty() || den.empty() || !all_digits(num) || !all_digits(den)) return invalid();
        mpz_class d(std::string(den), 10);
        // Must precede canonicalize(), which divides by zero on a zero denominator.
        if (d == 0) return zero_division();
        result = mpq_class(mpz_class(std::string(num), 10), d);
        result.canonicalize();
    } else {
        std::string_view mantissa = s, exponent_part;
        bool has_exponent = false;
        if (size_t e = s.find_first_of("eE"); e != std::string_view::npos) {
            mantissa = s.substr(0, e);
            exponent_part = s.substr(e + 1);
            has_exponent = true;
        }
        std::string_view int_part = mantissa, frac_part;
        if (size_t dot = mantissa.find('.'); dot != std::string_view::npos) {
            int_part = mantissa.substr(0, dot);
            frac_part = mantissa.substr(dot + 1);
        }
        // Accepts "1." and ".5", but refuses "." and "e5".
        if (!all_digits(int_part) || !all_digits(frac_part) || (int_part.empty() && frac_part.empty())) return invalid();
        int64_t exp10 = 0;
        if (has_exponent) {
            auto e = read_exponent(exponent_part);
            if (!e) return invalid();
            exp10 = *e;
        }
        // E = exponent - fraction digits, computed without overflow.
        __int128 E = static_cast<__int128>(exp10) - static_cast<__int128>(frac_part.size());
        // Bounds the power of ten before it is computed; a zero mantissa gets no exemption.
        if (E < -100000 || E > 100000) return unsupported("a decimal exponent beyond 100000");
        // "12.50e1" gives digits "1250" and E = 1 - 2 = -1, hence 1250/10 = 125.
        std::string digits = std::string(int_part) + std::string(frac_part);
        size_t nz = digits.find_first_not_of('0');
        mpz_class m = nz == std::string::npos ? mpz_class(0) : mpz_class(digits.substr(nz), 10);
        if (E >= 0) {
            result = mpq_class(m * pow10(static_cast<uint64_t>(E)));
        } else {
            result = mpq_class(m, pow10(static_cast<uint64_t>(-E)));
            result.canonicalize();
        }
    }
    if (negative) result = -result;
    return result;
}

PyResult<mpq_class> py_f64_to_ratio(double x) {
    if (std::isnan(x)) return value_error("cannot convert NaN to integer ratio");
    if (std::isinf(x)) return overflow_error();
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    bool negative = bits >> 63;
    int stored_exp = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t frac = bits & ((uint64_t{1} << 52) - 1);
    // Normal numbers have an implicit leading bit; subnormals lack it and use the fixed exponent
    // -1074. For 1.5, m = 3 * 2^51 and k = 1023 - 1075 = -52, giving 3/2.
    uint64_t m = stored_exp == 0 ? frac : (frac | (uint64_t{1} << 52));
    int k = stored_exp == 0 ? -1074 : stored_exp - 1075;
    mpz_class num(static_cast<unsigned long>(m));
    mpq_class q;
    if (k >= 0) {
        q = mpq_class(num << k);
    } else {
        q = mpq_class(num, mpz_class(1) << -k);
        q.canonicalize();
    }
    if (negative) q = -q;
    return q;
}

// 0.1 becomes 1/10 here, whereas py_f64_to_ratio gives a denominator of 2^55.
std::optional<mpq_class> pyfrac_from_f64(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    auto r = pyfrac_parse_decimal(num_float_repr(x));
    if (!r.ok()) return std::nullopt;
    return std::move(r).value();
}

}  // namespace wy
