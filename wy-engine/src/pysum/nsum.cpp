// The numeric sum of a series: the term is read, the start checked, and the
// path chosen. A term with an alternating part or several geometric ratios is
// summed group by group; any other term by a strategy its sample values pick.
#include "pysum/nsum.hpp"

#include <cmath>

#include "py/math/pymath.hpp"
#include "pycalc/arguments.hpp"
#include "pysum/summation.hpp"
#include "pysym/pysym.hpp"
#include "sym/expr.hpp"

namespace wy {

namespace {

// Ratios this close to 1 make direct summation too slow to trust.
constexpr double DIRECT_RATIO_LIMIT = 0.95;

bool settled(double term, double sum) {
    return std::fabs(term) < std::fmax(std::fabs(sum), SUM_STOP_FLOOR) * SUM_STOP_RELATIVE;
}

// Sum over j >= 0 of r**(N + j)·E(N + j) for |r| < 1.
PyResult<double> geometric_group(double r, const ExprNode& e, double n) {
    double s = 0;
    for (int j = 0;; ++j) {
        const double x = n + j;
        const double t = soft_pow(r, x) * TRY(sum_eval_term(e, x));
        s = s + t;
        if (j <= SUM_ALWAYS_TERMS) continue;
        if (settled(t, s)) return s;
        // A partial sum cut off at the term limit is no value of the series.
        if (j > SUM_MAX_STEPS) return value_error("the sum was cut off at its term limit before it converged");
    }
}

PyResult<double> grouped_sum(const std::vector<SumGroup>& groups, double n, int64_t start) {
    double total = 0;
    for (const SumGroup& g : groups) {
        double v;
        if (g.ratio == -1) {
            TRY(sum_check_terms_vanish(g.e, n));
            v = TRY(sum_cvz_alternating(*g.e, n, false));
            // The acceleration sums (-1)**j from the start, the term (-1)**n.
            if (start % 2 != 0) v = -v;
        } else if (g.ratio == 1) {
            v = TRY(sum_euler_maclaurin_tail(g.e, n));
        } else {
            const double r = sum_rational_to_f64(g.ratio);
            if (std::fabs(r) >= 1) return value_error("the series diverges");
            v = TRY(geometric_group(r, *g.e, n));
        }
        total += v;
    }
    if (!std::isfinite(total)) return value_error("the sum is not finite");
    return total;
}

// Direct summation with compensation, or none when the terms have not
// settled after the term limit.
PyResult<std::optional<double>> direct_sum(const ExprNode& f, double n) {
    CompensatedSum sum;
    for (int j = 0; j < SUM_MAX_STEPS; ++j) {
        const double t = TRY(sum_eval_term(f, n + j));
        sum.add(t);
        if (j > SUM_ALWAYS_TERMS && settled(t, sum.value())) return std::optional<double>(sum.value());
    }
    return std::optional<double>();
}

PyResult<double> generic_sum(const ExprRef& f, double n) {
    double first[4];
    for (int i = 0; i < 4; ++i) first[i] = TRY(sum_eval_term(*f, n + i));
    const double p = TRY(sum_eval_term(*f, n + 60));
    const double q = TRY(sum_eval_term(*f, n + 61));
    const bool no_zero = first[0] != 0 && first[1] != 0 && first[2] != 0 && first[3] != 0;
    if (p != 0 && std::fabs(q / p) < DIRECT_RATIO_LIMIT && no_zero) {
        std::optional<double> s = TRY(direct_sum(*f, n));
        if (s) return *s;
    }
    if (first[0] * first[1] < 0 && first[1] * first[2] < 0 && first[2] * first[3] < 0) {
        TRY(sum_check_terms_vanish(f, n));
        const double v = TRY(sum_cvz_alternating(*f, n, true));
        return first[0] < 0 ? -v : v;
    }
    return sum_euler_maclaurin_tail(f, n);
}

}  // namespace

PyValueResult calc_nsum(const PyValue& term, const PyValue& start) {
    const PyValue read = TRY(calc_expr_arg(term, VariableNames{"n"}));
    if (!read.is(Kind::Expr)) return value_error("the term must be an expression");
    const ExprRef f = TRY(sym_value_to_expr(read));
    const double k = TRY(py_to_f64(start));
    if (!(std::fabs(k) <= SUM_START_LIMIT)) return value_error("the starting index is out of range");
    const double n = std::trunc(k);
    std::optional<std::vector<SumGroup>> groups = sum_decompose(f);
    const bool grouped = groups && (groups->size() >= 2 || (groups->size() == 1 && (*groups)[0].ratio == -1));
    if (grouped) return PyValue(TRY(grouped_sum(*groups, n, static_cast<int64_t>(n))));
    return PyValue(TRY(generic_sum(f, n)));
}

}  // namespace wy
