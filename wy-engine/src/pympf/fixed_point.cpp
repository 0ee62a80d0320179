#include "pympf/fixed_point.hpp"

#include <cmath>
#include <cstdlib>

namespace wy {

std::optional<mpz_class> mpf_to_fixed(mpfr_srcptr x, uint64_t f) {
    if (!mpfr_number_p(x)) return std::nullopt;
    mpz_class v;
    if (mpfr_zero_p(x)) return v;
    // x = v * 2^e exactly, v the mantissa as a signed integer.
    int64_t shift = static_cast<int64_t>(mpfr_get_z_2exp(v.get_mpz_t(), x)) + static_cast<int64_t>(f);
    if (shift >= 0) mpz_mul_2exp(v.get_mpz_t(), v.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
    else mpz_tdiv_q_2exp(v.get_mpz_t(), v.get_mpz_t(), static_cast<mp_bitcnt_t>(-shift));
    return v;
}

std::optional<MpNumber> mpf_from_fixed(const mpz_class& v, uint64_t f, int64_t k, mpfr_prec_t p) {
    MpNumber r(p);
    if (v == 0) {
        mpfr_set_zero(r.get(), 1);
        return r;
    }
    // The exponent of |v| read as a mantissa of whole 64-bit words.
    int64_t words = static_cast<int64_t>(mpz_size(v.get_mpz_t()));
    int64_t exponent = 64 * words - static_cast<int64_t>(f) + k;
    if (std::llabs(exponent) > (int64_t{1} << 28)) return std::nullopt;
    mpfr_set_z_2exp(r.get(), v.get_mpz_t(), k - static_cast<int64_t>(f), MPFR_RNDN);  // one rounding
    return r;
}

int64_t round_to_i64(double d) {
    if (std::isnan(d)) return 0;
    double r = std::round(d);
    if (r >= 0x1p63) return INT64_MAX;
    if (r <= -0x1p63) return INT64_MIN;
    return static_cast<int64_t>(r);
}

}  // namespace wy
