#pragma once
// The system's own exponential, sine and cosine of multi-precision numbers.
// Up to 1024 bits they work in fixed point: the argument is reduced by a
// multiple of ln 2 (then divided by 1024) or of π/2, the Taylor series is summed
// exactly in integers with guard bits, and the result is rounded once to p bits,
// half to even. Arguments they do not take (too large, NaN, infinities, zero,
// more than 1024 bits) go to the library's correctly rounded functions. The
// fixed-point road gives the same bits on every machine, as the library does.
//   mpf_exp(1, 100, cache)   -> e at 100 bits (fixed point)
//   mpf_exp(1e6, 100, cache) -> the library's exp (argument too large)
#include <cstdint>
#include <optional>

#include <gmpxx.h>
#include <mpfr.h>

#include "pympf/const_cache.hpp"
#include "pympf/convert.hpp"

namespace wy {

MpNumber mpf_exp(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache);
// mpf_exp with the thread's constant cache borrowed for the call.
MpNumber mpf_exp_cached(mpfr_srcptr x, mpfr_prec_t p);
MpNumber mpf_sin(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache);
MpNumber mpf_cos(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache);

// The fixed-point roads alone; none where the library must answer.
std::optional<MpNumber> mpf_exp_fixed(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache);
// Sine (cosine false) or cosine.
std::optional<MpNumber> mpf_sin_cos_fixed(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache, bool cosine);
// x - n·π/2 with f fraction bits; `big` takes π/2 with 96 guard bits instead
// of 32, for |n| of 2^20 and more.
std::optional<mpz_class> mpf_reduce_half_pi(mpfr_srcptr x, int64_t n, bool big, uint64_t f, const MpConstBorrow& cache);

}  // namespace wy
