/*
 * Declares the function pairs behind the capabilities: a body computes from runtime values and
 * returns a value or an error, and a finishing function takes that result with the original inputs
 * and writes the outcome through its first parameter. The body has to run first, since its result
 * is the other's argument. The finishing functions share the signature of the Finish alias, so a
 * table can hold them as plain pointers.
 */
#pragma once
// Every capability's body and finishing function, as the runner's table names
// them: a body bears its capability's key, its finishing function the prefix
// finish_. Bodies take their inputs in declaration order.
#include "input/records.hpp"
#include "pack/native_runner.hpp"
#include "py/value.hpp"

namespace wy::dm {

using Finish = void (*)(RunOutcome& out, PyValueResult result, const InputMap& inputs);

// Number representations
PyValueResult twos_complement(const PyValue& n, const PyValue& bits);
void finish_twos_complement(RunOutcome&, PyValueResult, const InputMap&);
// Horner's rule turns the source digits into one integer, which base_convert_to_digits then
// rewrites: "ff" from base 16 gives 15, then 15·16 + 15 = 255, which is "11111111" in base 2.
// Empty text, more than 200 digits or a digit not below from_base gives a Value error.
PyValueResult base_convert(const PyValue& digits, const PyValue& from_base, const PyValue& to_base);
// Remainders come out lowest digit first and are reversed at the end: 10 in base 2 leaves 0, 1, 0,
// 1, so "1010". The base is not checked here, and a base of 1 would never bring the quotient to 0.
PyValueResult base_convert_to_digits(const PyValue& n, const PyValue& base);
void finish_base_convert(RunOutcome&, PyValueResult, const InputMap&);

// Number theory
PyValueResult mobius(const PyValue& n);
void finish_mobius(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult is_prime(const PyValue& n);
void finish_is_prime(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult next_prime(const PyValue& n);
void finish_next_prime(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult previous_prime(const PyValue& n);
void finish_previous_prime(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult prime_counting(const PyValue& x);
void finish_prime_counting(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult nth_prime(const PyValue& n);
void finish_nth_prime(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult prime_factorization(const PyValue& n);
void finish_prime_factorization(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult carmichael_lambda(const PyValue& n);
void finish_carmichael_lambda(RunOutcome&, PyValueResult, const InputMap&);
// Also called by the necklace count, which reads the "phi" entry.
PyValueResult euler_phi(const PyValue& n);
void finish_euler_phi(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult divisor_functions(const PyValue& n);
void finish_divisor_functions(RunOutcome&, PyValueResult, const InputMap&);
// The numbers arrive together in one value, so a table row for this body declares a single input.
PyValueResult gcd_lcm(const PyValue& numbers);
void finish_gcd_lcm(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult extended_gcd(const PyValue& a, const PyValue& b);
void finish_extended_gcd(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult linear_diophantine(const PyValue& a, const PyValue& b, const PyValue& c);
void finish_linear_diophantine(RunOutcome&, PyValueResult, const InputMap&);
// Arguments are matched by position and share one type, so a row listing the two symbols in the
// other order would still compile.
PyValueResult cf_rational(const PyValue& numerator, const PyValue& denominator);
void finish_cf_rational(RunOutcome&, PyValueResult, const InputMap&);
// Also called by pell_equation with an int.
PyValueResult cf_sqrt(const PyValue& d);
void finish_cf_sqrt(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult pell_equation(const PyValue& d);
void finish_pell_equation(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult sqrt_mod(const PyValue& a, const PyValue& p);
void finish_sqrt_mod(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult legendre_symbol(const PyValue& a, const PyValue& p);
void finish_legendre_symbol(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult jacobi_symbol(const PyValue& a, const PyValue& n);
void finish_jacobi_symbol(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult two_squares(const PyValue& n);
void finish_two_squares(RunOutcome&, PyValueResult, const InputMap&);
PyValueResult integer_sqrt(const PyValue& n);
void finish_integer_sqrt(RunOutcome&, PyValueResult, const InputMap&);

}  // namespace wy::dm
