// Continuity of an expression on a closed interval: decided from the tree
// where it can be, by 401 evaluations of the compiled function where not.
#include <cmath>

#include "py/callable.hpp"
#include "py/format.hpp"
#include "pycalc/arguments.hpp"
#include "pycalc/domain.hpp"
#include "pysym/lambdify.hpp"

namespace wy {

namespace {

constexpr int CONTINUITY_STEPS = 400;

}  // namespace

PyStatus calc_continuous_on(const ExprRef& e, const std::string& var, double a, double b) {
    // Both ends are checked before they are ordered, so a NaN end is refused
    // rather than collapsing the interval onto the other end.
    TRY(calc_finite_end(a));
    TRY(calc_finite_end(b));
    const double lo = b < a ? b : a, hi = b < a ? a : b;
    const mpq_class lo_q = TRY(calc_finite_end(lo));
    const mpq_class hi_q = TRY(calc_finite_end(hi));
    const PyError not_continuous = value_error("the function is not continuous (or not real) on the whole interval [" +
                                               pyfmt_float("g", lo) + ", " + pyfmt_float("g", hi) + "]");
    std::vector<DomainCondition> conditions;
    switch (calc_domain_conditions(e, conditions, var)) {
        case DomainVerdict::Discontinuous: return not_continuous;
        case DomainVerdict::Collected:
            for (const DomainCondition& c : conditions) {
                const bool holds = TRY(calc_condition_holds_on(c, var, lo_q, hi_q));
                if (!holds) return not_continuous;
            }
            return {};
        case DomainVerdict::Undecided: break;
    }
    PyValue f = TRY(sym_lambdify(e, {var}, LambdifyMode::Double));
    const double width = hi - lo;
    for (int i = 0; i <= CONTINUITY_STEPS; ++i) TRY(py_call(f, {PyValue((i * width) / CONTINUITY_STEPS + lo)}));
    return {};
}

}  // namespace wy
