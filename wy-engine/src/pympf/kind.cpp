// The mpf kind's values and the slots through which the runtime reaches them.
#include "pympf/kind.hpp"

#include <cmath>
#include <string>

#include "num/number_text.hpp"
#include "py/kind_slots.hpp"
#include "pympf/convert.hpp"

namespace wy {

namespace {

const mpfr_t& number_of(const PyValue& v) { return v.payload<MpfObj>().v; }

PyValueResult negative(const PyValue& v) {
    const mpfr_t& x = number_of(v);
    MpNumber n(mpfr_get_prec(x));
    mpfr_neg(n.get(), x, MPFR_RNDN);  // exact at the operand's own precision
    return mpf_to_value(std::move(n));
}

PyValueResult absolute(const PyValue& v) {
    const mpfr_t& x = number_of(v);
    MpNumber a(mpfr_get_prec(x));
    mpfr_abs(a.get(), x, MPFR_RNDN);  // exact; NaN stays NaN, -inf becomes +inf
    return mpf_to_value(std::move(a));
}

Ordering order_of(int c) { return c < 0 ? Ordering::Less : (c > 0 ? Ordering::Greater : Ordering::Equal); }

// Both sides as multi-precision numbers, compared exactly; none when either
// does not convert or is NaN.
std::optional<Ordering> exact_order(const PyValue& a, const PyValue& b) {
    auto x = mpf_from_value(a);
    if (!x) return std::nullopt;
    auto y = mpf_from_value(b);
    if (!y) return std::nullopt;
    if (mpfr_nan_p(x->get()) || mpfr_nan_p(y->get())) return std::nullopt;
    return order_of(mpfr_cmp(x->get(), y->get()));
}

bool equal(const PyValue& a, const PyValue& b) { return exact_order(a, b) == Ordering::Equal; }

PyResult<Ordering> order(const PyValue& a, const PyValue& b) {
    std::optional<Ordering> o = exact_order(a, b);
    if (!o) return unsupported("nan or not a number");
    return *o;
}

std::string repr(const PyValue& v) { return "mpf('" + num_float_repr(mpf_to_f64(number_of(v))) + "')"; }

bool truth(const PyValue& v) {
    const mpfr_t& x = number_of(v);
    return mpfr_nan_p(x) || mpfr_inf_p(x) || !mpfr_zero_p(x);
}

PyResult<double> to_f64(const PyValue& v) { return mpf_to_f64(number_of(v)); }

PyValue json_stand_in(const PyValue& v) { return PyValue(mpf_to_f64(number_of(v))); }

// Constant-initialised: it exists before any code runs.
constexpr PyKindSlots kMpfSlots{
    .binary_op = mpf_binary_op,
    .negative = negative,
    .absolute = absolute,
    .equal = equal,
    .order = order,
    .repr = repr,
    .truth = truth,
    .to_f64 = to_f64,
    .json_stand_in = json_stand_in,
};

}  // namespace

PyValue make_mpf_at(const mpfr_t x, mpfr_prec_t precision) {
    // The first mpf value installs the kind's slots.
    static const bool installed = (py_install_kind_slots(Kind::Mpf, kMpfSlots), true);
    (void)installed;
    auto* o = new MpfObj(precision);
    mpfr_set(o->v, x, MPFR_RNDN);
    return PyValue(Kind::Mpf, o);
}

PyValue make_mpf(const mpfr_t x) { return make_mpf_at(x, mpfr_get_prec(x)); }

}  // namespace wy
