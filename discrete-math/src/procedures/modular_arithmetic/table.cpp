// The Modular arithmetic topic's procedures, in the catalog's order.
#include "procedures/modular_arithmetic/modular_arithmetic.hpp"

namespace wy::dm {

namespace {

// Input names stand in the order of the body's parameters and match the keys its check looks up,
// so renaming one here means changing the check too. discrete_log_stepwise has no row, being only
// a reference for discrete_log.
const ProcedureRow kProcedures[] = {
    {"mod_reduce", {"a", "m"}, body<mod_reduce>, check_mod_reduce},
    {"mod_pow", {"base", "exponent", "modulus"}, body<mod_pow>, check_mod_pow},
    {"mod_inverse", {"a", "m"}, body<mod_inverse>, check_mod_inverse},
    {"multiplicative_order", {"a", "n"}, body<multiplicative_order>, check_multiplicative_order},
    {"linear_congruence", {"a", "b", "m"}, body<linear_congruence>, check_linear_congruence},
    {"crt", {"residues", "moduli"}, body<crt>, check_crt},
    {"discrete_log", {"base", "target", "modulus"}, body<discrete_log>, check_discrete_log},
    {"primitive_root", {"p"}, body<primitive_root>, check_primitive_root},
};

}  // namespace

// The span views the static array without copying it, so it stays valid after the call, and its
// length follows the rows.
std::span<const ProcedureRow> modular_arithmetic_procedures() { return kProcedures; }

}  // namespace wy::dm
