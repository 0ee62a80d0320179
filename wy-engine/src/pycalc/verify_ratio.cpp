// The check of a ratio-test answer: |a(n+1)/a(n)| recomputed far out, at
// n = 10**12, in 200-bit arithmetic on the logarithms of the magnitudes so
// that terms such as n**n stay within range.
#include <algorithm>
#include <cmath>

#include "py/containers.hpp"
#include "py/ops.hpp"
#include "pycalc/analysis.hpp"
#include "pycalc/arguments.hpp"
#include "pympf/convert.hpp"
#include "pympf/eval_expr.hpp"
#include "pympf/kernels.hpp"
#include "pympf/precision.hpp"
#include "pysym/lambdify.hpp"
#include "pysym/pysym.hpp"

namespace wy {

namespace {

constexpr mpfr_prec_t VERIFY_PRECISION = 200;
constexpr mpfr_prec_t RATIO_POINT_BITS = 256;

PyResult<LogMagnitude> log_magnitude_at(const ExprNode& term, long increment) {
    MpNumber n(RATIO_POINT_BITS);
    mpfr_set_ui(n.get(), 1000000000000ul, MPFR_RNDN);  // exact at 256 bits
    mpfr_add_si(n.get(), n.get(), increment, MPFR_RNDN);
    EvalResult<LogMagnitude> v = mpf_eval_logmag(term, n.get(), VERIFY_PRECISION);
    if (!v.ok()) return sym_not_defined_error(v.error());
    return std::move(v).value();
}

// |a(n+1)/a(n)| as a double, from the two log-magnitudes.
PyResult<double> ratio_far_out(const ExprNode& term) {
    const LogMagnitude at_n = TRY(log_magnitude_at(term, 0));
    const LogMagnitude at_next = TRY(log_magnitude_at(term, 1));
    if (at_n.sign == 0) return sym_not_defined_error(EvalFailure::ZeroDivision);
    if (at_next.sign == 0) return 0.0;
    MpNumber d(VERIFY_PRECISION);
    mpfr_sub(d.get(), at_next.log.get(), at_n.log.get(), MPFR_RNDN);
    if (mpfr_nan_p(d.get())) return NAN;
    if (mpfr_inf_p(d.get())) return mpfr_sgn(d.get()) > 0 ? INFINITY : 0.0;
    const double dd = mpf_to_f64(d.get());
    if (std::fabs(dd) <= 700) return mpf_to_f64(mpf_exp_cached(d.get(), VERIFY_PRECISION).get());
    return dd > 0 ? INFINITY : 0.0;
}

}  // namespace

PyValueResult calc_verify_ratio(const PyValue& inputs, const PyValue& outputs) {
    const PyValue text = TRY(py_getitem(inputs, PyValue("a")));
    const PyValue term_value = TRY(calc_expr_arg(text, VariableNames{"n"}));
    const ExprRef term = TRY(sym_value_to_expr(term_value));
    const double r = TRY(ratio_far_out(*term));

    const PyValue limit = TRY(py_getitem(outputs, PyValue("ratio_limit")));
    double limit_residual = 1.0;
    if (PyResult<double> v = py_to_f64(limit); v.ok()) {
        const double q = std::fabs(v.value() - r) / std::fmax(std::fabs(r), 1.0);
        // Agreement to 1e-10 counts as exact: 10**12/(10**12 + 1) is a limit of 1.
        if (!std::isnan(q)) limit_residual = std::max(q - 1e-10, 0.0);
    }
    const bool converges = TRY(py_lt(limit, PyValue(1))).bool_value();
    const PyValue verdict = TRY(py_getitem(outputs, PyValue("verdict")));
    const bool verdict_agrees = verdict.is(Kind::Str) && verdict.text() == (converges ? "converges" : "diverges");
    return PyValue(std::max(limit_residual, verdict_agrees ? 0.0 : 1.0));
}

}  // namespace wy
