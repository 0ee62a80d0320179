#pragma once
// The small numerics that "inverse_laplace" and "linear_system_solution"
// share. They compute with mpf values at the thread's working precision, all
// through the runtime's operators (so nothing here rounds on its own), and
// answer plain floats that have passed ode_clean_f64.
//
// A complex number is a pair of runtime values. Complex polynomials are
// vectors of pairs, highest degree first:
//   s² + 3s + 2   -> [(1, 0), (3, 0), (2, 0)]
// Every operation returns the first failure of the operators it calls, in the
// order its comment gives (that order fixes which error is reported).
#include <optional>
#include <span>
#include <vector>

#include <gmpxx.h>

#include "py/value.hpp"

namespace wy {

struct ComplexPair {
    PyValue re;
    PyValue im;
};

// (v, an mpf 0).
PyResult<ComplexPair> ode_complex_from_real(PyValue v);
// (0, 0) as two fresh mpf zeros.
PyResult<ComplexPair> ode_complex_zero();

PyResult<ComplexPair> ode_cadd(const ComplexPair& a, const ComplexPair& b);  // re first, then im
PyResult<ComplexPair> ode_csub(const ComplexPair& a, const ComplexPair& b);
// re = a.re·b.re − a.im·b.im, then im = a.re·b.im + a.im·b.re.
PyResult<ComplexPair> ode_cmul(const ComplexPair& a, const ComplexPair& b);
// a / b; none (not an error) when b is exactly (0, 0). A divisor whose squared
// modulus underflows a double but whose parts do not is divided normally.
PyResult<std::optional<ComplexPair>> ode_cdiv(const ComplexPair& a, const ComplexPair& b);
// e^z through the multi-precision exp, cos and sin; Unsupported "mp function"
// when they do not take the operand.
PyResult<ComplexPair> ode_cexp(const ComplexPair& z);
// |z| in doubles: an infinite part gives +inf even beside a NaN.
PyResult<double> ode_cabs(const ComplexPair& z);

// A number entering the computation: rounded to a double first, then an mpf.
//   2⁵³ + 1 -> mpf 2⁵³     "1" -> Type "a number is required"
PyValueResult ode_mpf_from_value(const PyValue& v);
// The rational rounded once at the working precision (numerator / denominator).
PyValueResult ode_mpf_from_rational(const mpq_class& q);

// c_0 … c_{m−1} with p(s) = Σ c_k (s − r)^k, by repeated synthetic division;
// entries past the degree of p are (0, 0). p is not empty, m ≥ 1.
PyResult<std::vector<ComplexPair>> ode_taylor_at(std::span<const ComplexPair> p, const ComplexPair& r, size_t m);

// Every number a routine answers passes here: 12 significant digits (the
// shortest double of x written as "{:.11e}"), −0.0 as +0.0, and Value "the
// result is not finite (it overflows)" for an infinity or NaN.
//   0.1 + 0.2 -> 0.3     2/3 -> 0.666666666667
PyResult<double> ode_clean_f64(double x);

}  // namespace wy
