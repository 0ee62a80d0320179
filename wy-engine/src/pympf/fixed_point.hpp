#pragma once
// Fixed-point numbers of the multi-precision kernels: an integer V with F
// fraction bits stands for V / 2^F. The kernels sum their series exactly in
// such integers and round once, at the end, to the bits asked for.
//   mpf_to_fixed(-1.75, 1)            -> -3   (the magnitude truncated)
//   mpf_from_fixed(3, 1, 2, 53)       -> 6    (3/2 * 2^2)
#include <cstdint>
#include <optional>

#include <gmpxx.h>
#include <mpfr.h>

#include "pympf/convert.hpp"

namespace wy {

// trunc(x * 2^f) with x's sign; 0 for zero; none for NaN and infinities.
std::optional<mpz_class> mpf_to_fixed(mpfr_srcptr x, uint64_t f);
// v * 2^(k - f) rounded to p bits, half to even; none when the exponent would
// lie beyond 2^28 in magnitude.
std::optional<MpNumber> mpf_from_fixed(const mpz_class& v, uint64_t f, int64_t k, mpfr_prec_t p);

// round(d) half away from zero, saturated to the 64-bit range (NaN gives 0).
int64_t round_to_i64(double d);

}  // namespace wy
