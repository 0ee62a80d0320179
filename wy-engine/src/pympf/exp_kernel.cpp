// e^x in fixed point up to 1024 bits: x = k·ln 2 + 1024·r with |r| at most
// about ln 2 / 2048, so the series of e^r is short; ten squarings give e^(1024 r)
// and k goes into the exponent. F = p + 48 fraction bits absorb the error the
// squarings multiply by 1024.
#include <cmath>

#include "pympf/convert.hpp"
#include "pympf/fixed_const_cache.hpp"
#include "pympf/fixed_point.hpp"
#include "pympf/kernels.hpp"
#include "pympf/series.hpp"

namespace wy {
namespace {

constexpr mpfr_prec_t kMaxFixedBits = 1024;
constexpr uint64_t kExpGuardBits = 48;
constexpr double kMaxArgument = 1e6;
// Below this precision every number of the series fits 256 bits.
constexpr mpfr_prec_t kFix256Below = 203;

}  // namespace

std::optional<MpNumber> mpf_exp_fixed(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) {
    if (p > kMaxFixedBits || !mpfr_number_p(x) || mpfr_zero_p(x)) return std::nullopt;
    double d = mpf_to_f64(x);
    if (!(std::fabs(d) < kMaxArgument)) return std::nullopt;
    uint64_t f = static_cast<uint64_t>(p) + kExpGuardBits;
    std::optional<mpz_class> xf = mpf_to_fixed(x, f);
    int64_t k = round_to_i64(d / 0.6931471805599453);
    std::optional<mpz_class> ln2 = mpf_fixed_const(FixedConst::Ln2, f, cache);
    if (!xf || !ln2) return std::nullopt;
    mpz_class kln2;
    mpz_mul_si(kln2.get_mpz_t(), ln2->get_mpz_t(), k);
    mpz_fdiv_q_2exp(kln2.get_mpz_t(), kln2.get_mpz_t(), 32);
    mpz_class r = *xf - kln2;
    mpz_fdiv_q_2exp(r.get_mpz_t(), r.get_mpz_t(), 10);

    std::optional<mpz_class> s = series::on_either_road(
        r, f, p < kFix256Below, [f](const auto& v, const auto& one) { return series::exp_squared(v, one, f); });
    if (!s) return std::nullopt;
    return mpf_from_fixed(*s, f, k, p);
}

MpNumber mpf_exp(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) {
    if (std::optional<MpNumber> r = mpf_exp_fixed(x, p, cache)) return std::move(*r);
    MpNumber r(p);
    mpfr_exp(r.get(), x, MPFR_RNDN);  // NaN, ±infinity, zero and large arguments
    return r;
}

MpNumber mpf_exp_cached(mpfr_srcptr x, mpfr_prec_t p) {
    MpConstBorrow cache;
    return mpf_exp(x, p, cache);
}

}  // namespace wy
