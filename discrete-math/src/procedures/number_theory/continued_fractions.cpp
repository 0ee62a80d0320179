// Simple continued fractions in exact integers: the finite expansion of p/q by
// Euclid's quotients, and the periodic expansion of sqrt(d) by the recurrence
// m = den*a - m, den = (d - m*m)/den, a = (a0 + m)//den, which closes its
// period at the first term equal to 2*a0.
#include <cmath>
#include <cstdlib>
#include <unistd.h>

#include "procedures/frame/constants.hpp"
#include "procedures/frame/finish.hpp"
#include "procedures/frame/prelude.hpp"
#include "procedures/frame/validate.hpp"
#include "procedures/number_theory/euclid_family.hpp"
#include "procedures/procedures.hpp"

namespace wy::dm {

namespace {

// The canonical shape: int terms, later terms >= 1, a last term >= 2 when there
// are two or more, and a length that counts them.
PyResult<bool> canonical_terms(const PyValue& result, const PyValue& terms) {
    if (!py_truthy(terms)) return false;
    std::vector<PyValue> items = TRY(py_iter_items(terms));
    for (const PyValue& t : items)
        if (!is_int_value(t)) return false;
    for (size_t i = 1; i < items.size(); ++i)
        if (TRY(items[i] < 1)) return false;
    if (items.size() > 1 && TRY(items.back() < 2)) return false;
    return TRY(item(result, "length")) == TRY(py_len(terms));
}

// Folds the terms back into one exact rational, from the last term outwards.
PyResult<bool> cf_rational_verdict(const PyValue& inputs, const PyValue& result) {
    PyValue terms = TRY(item(result, "terms"));
    if (!TRY(canonical_terms(result, terms))) return false;
    std::vector<PyValue> items = TRY(py_iter_items(terms));
    PyValue x = TRY(py_fraction(std::span<const PyValue>(&items.back(), 1)));
    for (size_t i = items.size() - 1; i-- > 0;) x = TRY(items[i] + PyValue(1) / x);
    PyValue num = TRY(py_int(TRY(item(inputs, "numerator"))));
    PyValue den = TRY(py_int(TRY(item(inputs, "denominator"))));
    return x == TRY(py_fraction(std::vector<PyValue>{num, den}));
}

// a0 = isqrt(d), a period closed by 2*a0 and palindromic before it, and the
// convergent before the close solving x*x - d*y*y = (-1)**period_length.
PyResult<bool> cf_sqrt_verdict(const PyValue& inputs, const PyValue& outputs) {
    PyValue d = TRY(py_int(TRY(item(inputs, "d"))));
    PyValue a0 = TRY(item(outputs, "a0"));
    PyValue period = TRY(item(outputs, "period"));
    if (!is_int_value(a0)) return false;
    if (!(TRY(py_isqrt(d)) == a0)) return false;
    if (!py_truthy(period)) return false;
    if (!(TRY(py_getitem(period, -1)) == TRY(PyValue(2) * a0))) return false;
    PyValue length = TRY(py_len(period));
    if (!(TRY(item(outputs, "period_length")) == length)) return false;
    PyValue inner = TRY(py_slice(period, std::nullopt, -1, std::nullopt));
    if (!(inner == TRY(py_slice(inner, std::nullopt, std::nullopt, -1)))) return false;
    PyValue h_k = TRY(cf_convergent(TRY(make_list({a0}) + inner)));
    const PyValue& h = h_k.tuple_items()[0];
    const PyValue& k = h_k.tuple_items()[1];
    PyValue hh = TRY(h * h);
    PyValue dkk = TRY(TRY(d * k) * k);
    return TRY(hh - dkk) == TRY(pow(-1, length));
}

void debug_check_error(const PyError& e) {
    if (std::getenv("WY_DEBUG") == nullptr) return;
    std::string line = "check error: " + py_error_debug_fmt(e) + "\n";
    ssize_t ignored = ::write(2, line.data(), line.size());
    (void)ignored;
}

}  // namespace

PyValueResult cf_rational(const PyValue& numerator, const PyValue& denominator) {
    PyValue p = TRY(require_int(numerator, "numerator", PyValue(), INPUT_LIMIT()));
    PyValue q = TRY(require_int(denominator, "denominator", 1, INPUT_LIMIT()));
    std::vector<PyValue> terms;
    // The remainder p - a*q lies in 0 .. q-1, so the loop ends (at most 72 rounds
    // within the bounds: consecutive Fibonacci numbers are the longest case).
    while (!(q == 0)) {
        PyValue a = TRY(floordiv(p, q));  // floor: a negative p gives a0 = floor(p/q)
        terms.push_back(a);
        PyValue r = TRY(p - a * q);
        p = std::exchange(q, r);
    }
    PyValue length(static_cast<int64_t>(terms.size()));
    return make_dict({{"terms", py_list_from_vec(std::move(terms))}, {"length", length}});
}

double check_cf_rational(const PyValue& inputs, const PyValue& outputs) {
    PyResult<bool> verdict = cf_rational_verdict(inputs, outputs);
    if (verdict.ok()) return verdict.value() ? 0.0 : 1.0;
    if (verdict.error().kind != ErrorKind::Unsupported) return 1.0;
    debug_check_error(verdict.error());
    return NAN;
}

PyValueResult cf_sqrt(const PyValue& d_in) {
    PyValue d = TRY(require_int(d_in, "d", 2, TRY(py_pow(10, 12))));
    PyValue a0 = TRY(py_isqrt(d));
    if (TRY(a0 * a0) == d) return value_error("d must not be a perfect square (its square root is an integer)");
    PyValue m = 0, den = 1, a = a0;
    std::vector<PyValue> period;
    // a starts at a0, never 2*a0, so at least one term is made; the term that
    // equals 2*a0 closes the period and is kept.
    while (!(a == TRY(PyValue(2) * a0))) {
        m = TRY(den * a - m);
        den = TRY(floordiv(d - m * m, den));  // exact
        a = TRY(floordiv(a0 + m, den));
        period.push_back(a);
    }
    PyValue length(static_cast<int64_t>(period.size()));
    return make_dict({{"a0", a0}, {"period", py_list_from_vec(std::move(period))}, {"period_length", length}});
}

PyValueResult check_cf_sqrt(const PyValue& inputs, const PyValue& outputs) {
    return verdict_residual(cf_sqrt_verdict(inputs, outputs));
}

void finish_cf_rational(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_float_check(out, std::move(result), inputs, check_cf_rational);
}

void finish_cf_sqrt(RunOutcome& out, PyValueResult result, const InputMap& inputs) {
    finish_with_number_check(out, std::move(result), inputs, check_cf_sqrt);
}

}  // namespace wy::dm
