// The exact fixed-point text of a Fraction: ".Nf" rounds the rational itself,
// half to even, rather than its nearest float, so every digit is exact and a
// Fraction beyond the float range keeps all of them.
#include <charconv>

#include "py/format.hpp"

namespace wy {

namespace {

// N of ".Nf" or ".+Nf": a run of digits that fits 64 bits; none otherwise.
std::optional<uint64_t> fixed_digits(std::string_view spec) {
    if (spec.size() < 3 || !spec.starts_with('.') || !spec.ends_with('f')) return std::nullopt;
    std::string_view n = spec.substr(1, spec.size() - 2);
    if (n.starts_with('+')) n.remove_prefix(1);
    uint64_t digits = 0;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), digits);
    if (ec != std::errc() || end != n.data() + n.size()) return std::nullopt;
    return digits;
}

}  // namespace

std::optional<std::string> pyfmt_fraction_fixed(const mpq_class& value, std::string_view spec) {
    std::optional<uint64_t> n = fixed_digits(spec);
    if (!n || *n > PYFMT_MAX_FIXED_PRECISION) return std::nullopt;
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, *n);
    mpz_class scaled_num = value.get_num() * scale;
    mpz_class q, r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), scaled_num.get_mpz_t(), value.get_den().get_mpz_t());
    // The remainder r/den lies in [0, 1); compare 2r with den for the half.
    int half = cmp(2 * r, value.get_den());
    if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t()))) ++q;
    bool negative = q < 0 || (q == 0 && value < 0);
    std::string digits = mpz_class(abs(q)).get_str(10);
    if (digits.size() < *n + 1) digits = std::string(*n + 1 - digits.size(), '0') + digits;
    std::string text = negative ? "-" : "";
    text.append(digits, 0, digits.size() - *n);
    if (*n > 0) text.append(".").append(digits, digits.size() - *n);
    return text;
}

}  // namespace wy
