#pragma once
// The runtime's math module and the engine's own floating-point functions.
//
// exp, log, pow and their relatives never come from the system math library:
// they are table-driven and fdlibm-style routines whose fused multiply-adds
// are evaluated by soft_fma, a correctly rounded software routine, so every
// machine gives the same bits for the same argument:
//   soft_exp(1.0)  == 0x1.5bf0a8b145769p+1 on every machine   (what we keep)
//   std::exp(1.0)  may differ by an ulp between libraries     (what we avoid)
// The software functions never fail: they answer IEEE special values.
// sin, cos, atan2, asinh, acosh, atanh and fmod still come from the elementary
// math library.
#include <string_view>

#include "py/value.hpp"

namespace wy {

// math.name(x) by name: floor, trunc, log10, log1p, expm1, asinh, acosh, atanh,
// isnan, isinf, isfinite, gamma, lgamma, radians, degrees. Exact floor/trunc of
// Fractions and big integers; log10 of integers beyond the double range.
// Any other name is Unsupported "math.{name}".
PyValueResult pymath_call(std::string_view name, const PyValue& x);

// |re + im·j| without spurious overflow or underflow, to within an ulp; an
// infinite part gives +inf even beside a NaN.
double py_complex_abs(double re, double im);

// a·b + c with a single rounding to nearest (ties to even), subnormals,
// overflow and signed zeros as IEEE 754 has them.
double soft_fma(double a, double b, double c);

double soft_exp(double x);
double soft_log(double x);
double soft_pow(double x, double y);
double soft_expm1(double x);   // exp(x) - 1, accurate near 0
double soft_log1p(double x);   // log(1 + x), accurate near 0
double soft_log10(double x);
double soft_sinh(double x);
double soft_cosh(double x);
double soft_tanh(double x);

// log2 x by the table-driven routine of ARM's optimized-routines (below 0.55
// ulp): 0 gives -inf, negatives and NaN give NaN.
double math_log2_dd(double x);

}  // namespace wy
