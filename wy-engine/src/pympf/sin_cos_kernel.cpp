// sin x and cos x in fixed point up to 1024 bits: x = n·π/2 + r with |r| about
// π/4 at most, the quadrant n mod 4 choosing the series (sine or cosine) and
// the sign. F = p + 64 fraction bits; when r is so small that fewer than
// F - 24 of them are significant (x near a multiple of π/2, or x itself tiny),
// the reduction is repeated with enough more fraction bits that r keeps about
// p + 72 significant ones.
#include <cmath>

#include "pympf/convert.hpp"
#include "pympf/fixed_const_cache.hpp"
#include "pympf/fixed_point.hpp"
#include "pympf/kernels.hpp"
#include "pympf/series.hpp"

namespace wy {
namespace {

constexpr mpfr_prec_t kMaxFixedBits = 1024;
constexpr uint64_t kGuardBits = 64;
constexpr double kMaxArgument = 1e15;
// From this multiple of π/2 on the constant carries 96 guard bits.
constexpr int64_t kBigMultiple = int64_t{1} << 20;
constexpr uint64_t kMaxExtraBits = 2048;
// Below this many fraction bits every number of the series fits 256 bits.
constexpr uint64_t kFix256Below = 251;

}  // namespace

std::optional<mpz_class> mpf_reduce_half_pi(mpfr_srcptr x, int64_t n, bool big, uint64_t f, const MpConstBorrow& cache) {
    std::optional<mpz_class> xf = mpf_to_fixed(x, f);
    if (!xf) return std::nullopt;
    std::optional<mpz_class> c = mpf_fixed_const(big ? FixedConst::HalfPiWide : FixedConst::HalfPi, f, cache);
    if (!c) return std::nullopt;
    mpz_class m;
    mpz_mul_si(m.get_mpz_t(), c->get_mpz_t(), n);
    mpz_fdiv_q_2exp(m.get_mpz_t(), m.get_mpz_t(), big ? 96 : 32);
    return *xf - m;
}

std::optional<MpNumber> mpf_sin_cos_fixed(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache, bool cosine) {
    if (p > kMaxFixedBits || !mpfr_number_p(x) || mpfr_zero_p(x)) return std::nullopt;
    double d = mpf_to_f64(x);
    if (!(std::fabs(d) < kMaxArgument)) return std::nullopt;
    int64_t n = round_to_i64(d / 1.5707963267948966);
    bool big = n >= kBigMultiple || n <= -kBigMultiple;
    uint64_t f = static_cast<uint64_t>(p) + kGuardBits;
    std::optional<mpz_class> r = mpf_reduce_half_pi(x, n, big, f, cache);
    if (!r) return std::nullopt;
    uint64_t b = py_bit_length(*r);
    if (b + 24 < f) {  // cancellation: too few significant bits left in r
        uint64_t extra = static_cast<uint64_t>(p) + 72 - b;
        if (extra > kMaxExtraBits) return std::nullopt;
        uint64_t wider = (static_cast<uint64_t>(p) + extra + 127) / 64 * 64;
        r = mpf_reduce_half_pi(x, n, big, wider, cache);
        if (!r || *r == 0 || py_bit_length(*r) + 24 < f) return std::nullopt;
        f = wider;
    }
    // sin(n·π/2 + r) is sin r, cos r, -sin r, -cos r for n = 0, 1, 2, 3 (mod 4),
    // and cos x = sin(x + π/2).
    unsigned quadrant = static_cast<unsigned>((static_cast<uint64_t>(n) & 3) + (cosine ? 1 : 0)) & 3;
    bool cos_series = quadrant & 1;

    std::optional<mpz_class> s = series::on_either_road(*r, f, f < kFix256Below, [&](const auto& v, const auto& one) {
        return series::sin_cos(v, one, f, cos_series);
    });
    if (!s) return std::nullopt;
    if (quadrant >= 2) *s = -*s;
    return mpf_from_fixed(*s, f, 0, p);
}

MpNumber mpf_sin(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) {
    if (std::optional<MpNumber> r = mpf_sin_cos_fixed(x, p, cache, false)) return std::move(*r);
    MpNumber r(p);
    mpfr_sin(r.get(), x, MPFR_RNDN);
    return r;
}

MpNumber mpf_cos(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) {
    if (std::optional<MpNumber> r = mpf_sin_cos_fixed(x, p, cache, true)) return std::move(*r);
    MpNumber r(p);
    mpfr_cos(r.get(), x, MPFR_RNDN);
    return r;
}

}  // namespace wy
