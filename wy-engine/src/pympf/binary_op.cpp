// The runtime's "+", "-", "*", "/" and "**" when an operand is an mpf. Each
// library operation runs at 64 guard bits above the working precision (at
// least 117 bits); only the final mpf_to_value rounds to the working precision.
//   at 100 bits: 1 + mpf(0.5) -> mpf('1.5')     mpf(-2) ** 0.5 -> Unsupported
#include <cmath>
#include <string>

#include "pympf/const_cache.hpp"
#include "pympf/convert.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

constexpr uint64_t kGuardBits = 64;
// Integer exponents below this magnitude take the library's integer power.
constexpr double kIntegerPowerLimit = 1e9;

PyError complex_power() { return unsupported("a complex power (mpc) of a negative mpf"); }

bool finite_zero(mpfr_srcptr x) { return mpfr_zero_p(x); }

// b ** y at q bits, with the cases the library would answer otherwise settled here.
PyResult<MpNumber> power(mpfr_srcptr b, mpfr_srcptr y, mpfr_prec_t q) {
    MpNumber r(q);
    if (mpfr_integer_p(y)) {  // finite, no fraction bits; a zero counts
        double yd = mpfr_get_d(y, MPFR_RNDN);
        if (std::fabs(yd) < kIntegerPowerLimit) {
            auto k = static_cast<int64_t>(yd);
            if (finite_zero(b) && k < 0) return zero_division();
            if (k >= 0) {
                mpfr_pow_ui(r.get(), b, static_cast<unsigned long>(k), MPFR_RNDN);  // b^0 = 1, also for zero b
            } else {
                MpNumber d(q);
                mpfr_pow_ui(d.get(), b, static_cast<unsigned long>(-k), MPFR_RNDN);
                mpfr_ui_div(r.get(), 1, d.get(), MPFR_RNDN);
            }
            return r;
        }
    }
    if (mpfr_nan_p(b) || (mpfr_inf_p(b) && mpfr_sgn(b) > 0)) return mpf_pow_cached(b, y, q);
    if (finite_zero(b)) {
        if (mpfr_nan_p(y) || mpfr_sgn(y) > 0) {
            mpfr_set_zero(r.get(), 1);
            return r;
        }
        return zero_division();  // a negative exponent or minus infinity
    }
    if (mpfr_sgn(b) < 0) return complex_power();
    return mpf_pow_cached(b, y, q);
}

}  // namespace

PyHookResult mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op) {
    if (!a.is(Kind::Mpf) && !b.is(Kind::Mpf)) return NOT_HANDLED;
    if (a.is(Kind::Complex) || b.is(Kind::Complex)) return NOT_HANDLED;
    std::optional<MpNumber> x = mpf_from_value(a), y = mpf_from_value(b);
    if (!x || !y) return PyValueResult(type_error("unsupported operand type(s) for " + std::string(op)));
    uint64_t wp = working_precision();
    auto q = static_cast<mpfr_prec_t>(std::max(wp, FLOAT_MODE_BITS) + kGuardBits);
    MpNumber r(q);
    if (op == "+") {
        mpfr_add(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else if (op == "-") {
        mpfr_sub(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else if (op == "*") {
        mpfr_mul(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else if (op == "/") {
        if (finite_zero(y->get())) return PyValueResult(zero_division());
        mpfr_div(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else {
        PyResult<MpNumber> p = power(x->get(), y->get(), q);
        if (!p.ok()) return PyValueResult(std::move(p).error());
        r = std::move(p).value();
    }
    return PyValueResult(mpf_to_value(std::move(r)));
}

}  // namespace wy
