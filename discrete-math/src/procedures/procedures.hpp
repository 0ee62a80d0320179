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
PyValueResult base_convert(const PyValue& digits, const PyValue& from_base, const PyValue& to_base);
PyValueResult base_convert_to_digits(const PyValue& n, const PyValue& base);
void finish_base_convert(RunOutcome&, PyValueResult, const InputMap&);

// Number theory
PyValueResult mobius(const PyValue& n);
void finish_mobius(RunOutcome&, PyValueResult, const InputMap&);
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
