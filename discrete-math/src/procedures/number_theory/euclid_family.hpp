#pragma once
// Inner routines and checks of the Euclid family of number-theory capabilities
// (gcd_lcm, extended_gcd, linear_diophantine, cf_rational, cf_sqrt,
// pell_equation). The bodies and finishing functions are in procedures.hpp;
// what is here is shared between their files or reached by their tests.
//
//   cf_convergent([4, 1, 3, 1]) -> (24, 5)
//   check_extended_gcd({a: 3, b: 7}, {gcd: 1, x: -2, y: 1, x_min: 12, y_min: -5}) -> 1.0 (x_min not below 7)
#include "py/value.hpp"

namespace wy::dm {

// Euclid's remainder loop on the signed values, the absolute value taken at
// the end: never negative, and 0 for (0, 0).
PyValueResult gcd_lcm_euclid(const PyValue& a, const PyValue& b);

// The last convergent (p, q) of [a0; a1, ..., an] by p = a*p + p', q = a*q + q'
// from p = a0, p' = 1, q = 1, q' = 0. An empty list is the subscript's Index error.
PyValueResult cf_convergent(const PyValue& terms);
// The same recurrence taken one term at a time on runtime values (what
// cf_convergent does for terms that are not a simple continued fraction of
// whole numbers).
PyValueResult cf_convergent_stepwise(const PyValue& terms);

// Checks of form N: the residual 0.0 or 1.0; an Unsupported error is handed on.
PyValueResult check_gcd_lcm(const PyValue& inputs, const PyValue& outputs);
PyValueResult check_extended_gcd(const PyValue& inputs, const PyValue& outputs);
PyValueResult check_cf_sqrt(const PyValue& inputs, const PyValue& outputs);
// Check of form F: the residual; it never fails (NaN when it cannot decide).
double check_cf_rational(const PyValue& inputs, const PyValue& outputs);
// Checks of form V: the verdict True or False, or the first error of a step.
PyValueResult check_linear_diophantine(const PyValue& inputs, const PyValue& outputs);
PyValueResult check_pell_equation(const PyValue& inputs, const PyValue& outputs);

// The residual rule of the checks that decide by a verdict and return a number:
// True gives 0.0, False 1.0; an error rejects too (1.0), except Unsupported (the
// work limit, a size the runtime refuses), which the check hands on.
inline PyValueResult verdict_residual(PyResult<bool> verdict) {
    if (verdict.ok()) return PyValue(verdict.value() ? 0.0 : 1.0);
    if (verdict.error().kind == ErrorKind::Unsupported) return std::move(verdict).error();
    return PyValue(1.0);
}

}  // namespace wy::dm
