#pragma once
// The numeric analysis behind the registry's routines of the default model:
// real roots in an interval, values at 30 digits, definite and improper
// integrals, and the check of ratio-test answers. Each answers a runtime value
// or an error value; a routine that raises the working precision puts it back
// on every way out.
//
//   calc_real_roots_in(x**2 - 1, -2, 2)          -> [-1, 1] (exact roots as Expr numbers)
//   calc_integrate_numeric(x**2, 0, 1)           -> 0.3333333333333333
//   calc_improper_integral("1/x", 1)             -> Value "convergence cannot be established (...)"
#include <vector>

#include "py/value.hpp"
#include "pycalc/domain.hpp"
#include "symparse/readers.hpp"

namespace wy {

// The roots strictly between a and b (not reordered), ascending: an exact root
// as an Expr number, an irrational one as a float. Value "the polynomial is
// identically zero", "the polynomial needs rational coefficients"; Value "not
// a finite number" for an infinite or NaN bound.
PyValueResult calc_real_roots_in(const Poly& p, double a, double b);

// The value at 103 bits (30 digits) of e over the names, the point's values
// bound to the names by position, as a float. Value "the expression is
// undefined there" for zoo or NaN in e; Value "the result is not finite".
PyValueResult calc_eval_at_point_mp(const ExprRef& e, const VariableNames& names, std::span<const PyValue> point);

// The integral of the function value f over [a, b] as a float: tanh-sinh at 20
// digits for finite ends, Gauss-Kronrod in doubles for an infinite end.
// Value "the integral did not converge numerically", "the integral is not
// finite", "the expression is not real there"; a NaN end is Value "not a finite number".
PyValueResult calc_integrate_numeric(const PyValue& f, double a, double b);

// The residual of a ratio-test answer: 0.0 when the outputs' "ratio_limit" and
// "verdict" agree with |a(n+1)/a(n)| at n = 10**12 for the inputs' term "a".
PyValueResult calc_verify_ratio(const PyValue& inputs, const PyValue& outputs);

// {"integral": value} of the text f over [a, infinity), once the integrand is
// continuous there and decays faster than 1/x**1.01.
PyValueResult calc_improper_integral(const PyValue& f, double a);

enum class HalfLineVerdict : unsigned char { Holds, Fails, Undecidable };
// The condition on [A, infinity), exactly for rational polynomials; anything
// else is undecidable. Fails only where a polynomial's real roots would take
// more work than a search may.
PyResult<HalfLineVerdict> calc_condition_holds_on_half_line(const DomainCondition& c, const std::string& var,
                                                            const mpq_class& a);

}  // namespace wy
