#pragma once
// The Number theory topic: each capability's body (named by its key, taking
// its inputs in declaration order) and its check (named check_<key>; its
// return type says how it gives its verdict, see frame/check.hpp). The table of
// the topic's procedures is in table.cpp.
#include <span>

#include "procedures/frame/check.hpp"
#include "procedures/procedure_row.hpp"
#include "py/value.hpp"

namespace wy::dm {

std::span<const ProcedureRow> number_theory_procedures();

// Primes
PyValueResult is_prime(const PyValue& n);
PyValueResult check_is_prime(const PyValue& inputs, const PyValue& outputs);
PyValueResult next_prime(const PyValue& n);
PyValueResult check_next_prime(const PyValue& inputs, const PyValue& outputs);
PyValueResult previous_prime(const PyValue& n);
PyValueResult check_previous_prime(const PyValue& inputs, const PyValue& outputs);
PyValueResult prime_counting(const PyValue& x);
PyValueResult check_prime_counting(const PyValue& inputs, const PyValue& outputs);
PyValueResult nth_prime(const PyValue& n);
PyValueResult check_nth_prime(const PyValue& inputs, const PyValue& outputs);
PyValueResult prime_factorization(const PyValue& n);
PyValueResult check_prime_factorization(const PyValue& inputs, const PyValue& outputs);

// Divisibility and linear equations
PyValueResult gcd_lcm(const PyValue& numbers);
PyResult<NumberResidual> check_gcd_lcm(const PyValue& inputs, const PyValue& outputs);
PyValueResult extended_gcd(const PyValue& a, const PyValue& b);
PyResult<NumberResidual> check_extended_gcd(const PyValue& inputs, const PyValue& outputs);
PyValueResult linear_diophantine(const PyValue& a, const PyValue& b, const PyValue& c);
PyValueResult check_linear_diophantine(const PyValue& inputs, const PyValue& outputs);

// Arithmetic functions
// Also called by the necklace count, which reads its "phi" entry.
PyValueResult euler_phi(const PyValue& n);
PyValueResult check_euler_phi(const PyValue& inputs, const PyValue& outputs);
PyValueResult divisor_functions(const PyValue& n);
PyValueResult check_divisor_functions(const PyValue& inputs, const PyValue& outputs);
PyValueResult mobius(const PyValue& n);
PyValueResult check_mobius(const PyValue& inputs, const PyValue& outputs);
PyValueResult carmichael_lambda(const PyValue& n);
double check_carmichael_lambda(const PyValue& inputs, const PyValue& outputs);

// Quadratic residues and squares
PyValueResult sqrt_mod(const PyValue& a, const PyValue& p);
PyValueResult check_sqrt_mod(const PyValue& inputs, const PyValue& outputs);
PyValueResult legendre_symbol(const PyValue& a, const PyValue& p);
PyValueResult check_legendre_symbol(const PyValue& inputs, const PyValue& outputs);
PyValueResult jacobi_symbol(const PyValue& a, const PyValue& n);
PyValueResult check_jacobi_symbol(const PyValue& inputs, const PyValue& outputs);
PyValueResult integer_sqrt(const PyValue& n);
PyValueResult check_integer_sqrt(const PyValue& inputs, const PyValue& outputs);
PyValueResult two_squares(const PyValue& n);
PyResult<NumberResidual> check_two_squares(const PyValue& inputs, const PyValue& outputs);

// Continued fractions and Pell's equation
PyValueResult cf_rational(const PyValue& numerator, const PyValue& denominator);
double check_cf_rational(const PyValue& inputs, const PyValue& outputs);
// Also called by pell_equation with a whole number.
PyValueResult cf_sqrt(const PyValue& d);
// The same expansion as the definition's loop on runtime values, round by round;
// cf_sqrt gives its answer, refusals and counted work steps.
PyValueResult cf_sqrt_stepwise(const PyValue& d);
PyResult<NumberResidual> check_cf_sqrt(const PyValue& inputs, const PyValue& outputs);
PyValueResult pell_equation(const PyValue& d);
PyValueResult check_pell_equation(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
