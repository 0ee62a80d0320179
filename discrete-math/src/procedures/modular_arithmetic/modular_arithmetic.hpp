#pragma once
// The Modular arithmetic topic: each capability's body (named by its key,
// taking its inputs in declaration order) and its check (named check_<key>; its
// return type says how it gives its verdict, see frame/check.hpp). The table of
// the topic's procedures is in table.cpp.
#include <span>

#include "procedures/frame/check.hpp"
#include "procedures/procedure_row.hpp"
#include "py/value.hpp"

namespace wy::dm {

std::span<const ProcedureRow> modular_arithmetic_procedures();

// Residues, powers and inverses
PyValueResult mod_reduce(const PyValue& a, const PyValue& m);
PyValueResult check_mod_reduce(const PyValue& inputs, const PyValue& outputs);
PyValueResult mod_pow(const PyValue& base, const PyValue& exponent, const PyValue& modulus);
PyValueResult check_mod_pow(const PyValue& inputs, const PyValue& outputs);
PyValueResult mod_inverse(const PyValue& a, const PyValue& m);
PyValueResult check_mod_inverse(const PyValue& inputs, const PyValue& outputs);

// Orders, primitive roots and discrete logarithms
PyValueResult multiplicative_order(const PyValue& a, const PyValue& n);
PyValueResult check_multiplicative_order(const PyValue& inputs, const PyValue& outputs);
PyValueResult primitive_root(const PyValue& p);
PyValueResult check_primitive_root(const PyValue& inputs, const PyValue& outputs);
PyValueResult discrete_log(const PyValue& base, const PyValue& target, const PyValue& modulus);
// The same search on runtime values only: the reference for the body's native one.
PyValueResult discrete_log_stepwise(const PyValue& base, const PyValue& target, const PyValue& modulus);
double check_discrete_log(const PyValue& inputs, const PyValue& outputs);

// Congruences
PyValueResult linear_congruence(const PyValue& a, const PyValue& b, const PyValue& m);
PyValueResult check_linear_congruence(const PyValue& inputs, const PyValue& outputs);
PyValueResult crt(const PyValue& residues, const PyValue& moduli);
double check_crt(const PyValue& inputs, const PyValue& outputs);

}  // namespace wy::dm
