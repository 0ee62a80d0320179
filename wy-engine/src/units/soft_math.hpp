#pragma once
// The engine's deterministic elementary functions. Units, relation expressions
// and relation solving must give the same bits on every machine, so they call
// these (the runtime's software exp/log/pow family), never the C library's.
#if __has_include("py/math/pymath.hpp")
#include "py/math/pymath.hpp"
#else
// Declared here until the runtime's math module header is present.
namespace wy {
double soft_exp(double x);
double soft_log(double x);
double soft_pow(double x, double y);
double soft_expm1(double x);
double soft_log1p(double x);
double soft_log10(double x);
double soft_sinh(double x);
double soft_cosh(double x);
double soft_tanh(double x);
}  // namespace wy
#endif
