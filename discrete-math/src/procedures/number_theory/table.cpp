// The Number theory topic's procedures, in the catalog's order.
#include "procedures/number_theory/number_theory.hpp"

namespace wy::dm {

namespace {

// Each row ties a procedure's name to its input names, its body and its check. The input names
// stand in the order of the body's parameters, and the checks look inputs up by the same names, as
// check_sqrt_mod does with "a" and "p", so a rename has to be made in both places. The check
// column takes check_two_squares too, though it returns a NumberResidual instead of a
// PyValueResult.
const ProcedureRow kProcedures[] = {
    {"is_prime", {"n"}, body<is_prime>, check_is_prime},
    {"next_prime", {"n"}, body<next_prime>, check_next_prime},
    {"previous_prime", {"n"}, body<previous_prime>, check_previous_prime},
    {"prime_counting", {"x"}, body<prime_counting>, check_prime_counting},
    {"nth_prime", {"n"}, body<nth_prime>, check_nth_prime},
    {"prime_factorization", {"n"}, body<prime_factorization>, check_prime_factorization},
    {"gcd_lcm", {"numbers"}, body<gcd_lcm>, check_gcd_lcm},
    {"extended_gcd", {"a", "b"}, body<extended_gcd>, check_extended_gcd},
    {"linear_diophantine", {"a", "b", "c"}, body<linear_diophantine>, check_linear_diophantine},
    {"euler_phi", {"n"}, body<euler_phi>, check_euler_phi},
    {"divisor_functions", {"n"}, body<divisor_functions>, check_divisor_functions},
    {"mobius", {"n"}, body<mobius>, check_mobius},
    {"carmichael_lambda", {"n"}, body<carmichael_lambda>, check_carmichael_lambda},
    {"sqrt_mod", {"a", "p"}, body<sqrt_mod>, check_sqrt_mod},
    {"legendre_symbol", {"a", "p"}, body<legendre_symbol>, check_legendre_symbol},
    {"jacobi_symbol", {"a", "n"}, body<jacobi_symbol>, check_jacobi_symbol},
    {"integer_sqrt", {"n"}, body<integer_sqrt>, check_integer_sqrt},
    {"two_squares", {"n"}, body<two_squares>, check_two_squares},
    {"cf_rational", {"numerator", "denominator"}, body<cf_rational>, check_cf_rational},
    {"cf_sqrt", {"d"}, body<cf_sqrt>, check_cf_sqrt},
    {"pell_equation", {"d"}, body<pell_equation>, check_pell_equation},
};

}  // namespace

// The span views the static array without copying it, so it stays valid after the call, and its
// length follows the rows.
std::span<const ProcedureRow> number_theory_procedures() { return kProcedures; }

}  // namespace wy::dm
