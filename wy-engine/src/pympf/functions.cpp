/*
 * Evaluates an elementary function, chosen by name, on a runtime value at the thread's working
 * precision. The dispatcher first turns away what it cannot take, then runs the function from the
 * table under a single borrow of the constant cache and wraps the number or the error as a runtime
 * value. The reciprocal functions round their sine or cosine to the result's precision before
 * dividing, so they round more than once.
 */
#include "pympf/functions.hpp"

#include "pympf/const_cache.hpp"
#include "pympf/kernels.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

using Function = PyResult<MpNumber> (*)(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache);

// 1 / d or n / d at p bits; ZeroDivision for an exactly zero divisor.
PyResult<MpNumber> quotient(mpfr_srcptr n, mpfr_srcptr d, mpfr_prec_t p) {
    // This is met by csc and cot at 0. A cosine does not get here by being exactly zero, as no
    // binary number is an odd multiple of π/2.
    if (mpfr_zero_p(d)) return zero_division();
    MpNumber r(p);
    // A null n stands for the numerator 1.
    if (n) mpfr_div(r.get(), n, d, MPFR_RNDN);
    else mpfr_ui_div(r.get(), 1, d, MPFR_RNDN);
    return r;
}

PyResult<MpNumber> exp_of(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) { return mpf_exp(x, p, cache); }

PyResult<MpNumber> log_of(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow&) {
    MpNumber r(p);
    // Zero of either sign is handled before the sign test and gives minus infinity, not an error.
    if (mpfr_zero_p(x)) {
        mpfr_set_inf(r.get(), -1);
        return r;
    }
    if (!mpfr_nan_p(x) && mpfr_sgn(x) < 0) return unsupported("mpc");  // minus infinity included
    mpfr_log(r.get(), x, MPFR_RNDN);
    return r;
}

PyResult<MpNumber> sin_of(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) { return mpf_sin(x, p, cache); }
PyResult<MpNumber> cos_of(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) { return mpf_cos(x, p, cache); }

PyResult<MpNumber> tan_of(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow&) {
    MpNumber r(p);
    mpfr_tan(r.get(), x, MPFR_RNDN);
    return r;
}

PyResult<MpNumber> sec_of(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) {
    return quotient(nullptr, mpf_cos(x, p, cache).get(), p);
}

PyResult<MpNumber> csc_of(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) {
    return quotient(nullptr, mpf_sin(x, p, cache).get(), p);
}

PyResult<MpNumber> cot_of(mpfr_srcptr x, mpfr_prec_t p, const MpConstBorrow& cache) {
    MpNumber s = mpf_sin(x, p, cache);
    // Both pointers stay valid during the call: s is a local, and the temporary cosine lives until
    // the full expression ends.
    return quotient(mpf_cos(x, p, cache).get(), s.get(), p);
}

struct NamedFunction {
    std::string_view name;
    Function fn;
};

constexpr NamedFunction kFunctions[] = {
    {"exp", exp_of}, {"log", log_of}, {"sin", sin_of}, {"cos", cos_of},
    {"tan", tan_of}, {"sec", sec_of}, {"csc", csc_of}, {"cot", cot_of},
};

}  // namespace

PyHookResult mpf_call_function(std::string_view name, const PyValue& x) {
    uint64_t wp = working_precision();
    if (wp <= FLOAT_MODE_BITS) return NOT_HANDLED;
    // The search does not stop at a match, so names in the table must stay unique or the last
    // entry would win.
    const NamedFunction* f = nullptr;
    for (const NamedFunction& candidate : kFunctions)
        if (candidate.name == name) f = &candidate;
    if (!f) return NOT_HANDLED;
    std::optional<MpNumber> v = mpf_from_value(x);
    if (!v) return NOT_HANDLED;
    PyResult<MpNumber> r = [&] {
        MpConstBorrow cache;  // held for the whole evaluation, released before the value is made
        return f->fn(v->get(), static_cast<mpfr_prec_t>(wp), cache);
    }();
    if (!r.ok()) return PyValueResult(std::move(r).error());
    return PyValueResult(mpf_to_value(std::move(r).value()));
}

PyValueResult mpf_exp_value(const PyValue& x) {
    // An error from the function counts as handled and is passed on unchanged; only NOT_HANDLED
    // falls through to the line below.
    if (PyHookResult r = mpf_call_function("exp", x)) return std::move(*r);
    return unsupported("mp exp");
}

}  // namespace wy
