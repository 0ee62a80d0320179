#pragma once
// Double-precision quadrature of runtime function values.
//
// quad_integrate: adaptive Gauss-Kronrod 7/15 over an interval whose ends may
// be infinite (a tail [a, inf) becomes [0, 1] through x = a + (1 - t)/t). The
// integrand may answer complex numbers; both parts are integrated together.
// Not reaching the tolerance is no failure: the error estimate goes back with
// the value for the caller to judge.
//   exp(-x) over [0, inf)  -> (1, 0), error below 1e-14
//   a str as integrand     -> Type "object is not callable"
//
// calc_gauss_legendre: composite 32-point Gauss-Legendre over a finite
// interval, doubling the panels until two counts agree.
#include <cstdint>

#include "py/value.hpp"

namespace wy {

inline constexpr double QUAD_RELATIVE_TOLERANCE = 1e-14;
inline constexpr double QUAD_ABSOLUTE_FLOOR = 1e-300;
inline constexpr int QUAD_MAX_SPLITS = 4000;
inline constexpr int GL_POINTS = 32;

struct QuadComplex {
    double re = 0, im = 0;
};

struct QuadResult {
    double re = 0, im = 0, error = 0;
};

// The integrand's value at x: a complex as its two parts, anything else through
// py_to_f64. Type "object is not callable" for a value that is no function.
PyResult<QuadComplex> quad_eval_callable(const PyValue& integrand, double x);

PyResult<QuadResult> quad_integrate(const PyValue& integrand, double a, double b);

// Gauss-Legendre with m, 2m, ..., 64m panels (m = 0 taken as 1); Value "not a
// finite number" for an infinite or NaN end.
PyResult<double> calc_gauss_legendre(const PyValue& integrand, uint64_t m, double a, double b);

}  // namespace wy
