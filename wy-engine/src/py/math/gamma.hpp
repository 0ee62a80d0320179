#pragma once
// The gamma and log-gamma functions of the math module (internal to it).
#include "py/result.hpp"

namespace wy {

// sin(π·x) for finite x, with the argument reduced exactly (fmod by 2).
double pymath_sinpi(double x);
// Γ(x): Value "math domain error" at 0, negative integers and -inf;
// Overflow when a finite x gives an infinite result.
PyResult<double> pymath_gamma(double x);
// log|Γ(x)|: Value "math domain error" at integers <= 0; Overflow as gamma.
PyResult<double> pymath_lgamma(double x);

}  // namespace wy
