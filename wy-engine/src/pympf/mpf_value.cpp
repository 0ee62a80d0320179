#include "pympf/mpf_value.hpp"

#include "py/text.hpp"
#include "pympf/kind.hpp"
#include "text/utf8.hpp"

namespace wy {

MpNumber mpf_round(MpNumber v, mpfr_prec_t p) {
    // The library rounds half to even and reports an exponent past its range
    // (set to the mpf range for the thread) as an infinity.
    if (p > 0 && p < mpfr_get_prec(v.get())) mpfr_prec_round(v.get(), p, MPFR_RNDN);
    return v;
}

PyValue mpf_to_value(MpNumber v) {
    uint64_t wp = working_precision();
    if (wp <= FLOAT_MODE_BITS) return PyValue(mpf_to_f64(v.get()));
    mpfr_prec_t p = static_cast<mpfr_prec_t>(wp);
    MpNumber r = mpf_round(std::move(v), p);
    return make_mpf_at(r.get(), p);  // exact: r has at most p bits
}

PyValueResult mpf_new(const PyValue& x) {
    uint64_t wp = working_precision();
    if (wp <= FLOAT_MODE_BITS) return PyValue(TRY(py_to_f64(x)));
    if (x.is(Kind::Str)) {
        MpNumber v = mpf_parse_decimal(trim_white_space(x.text()), static_cast<mpfr_prec_t>(wp));
        if (mpfr_nan_p(v.get())) return value_error("cannot create mpf from " + py_repr(x));
        return mpf_to_value(std::move(v));
    }
    std::optional<MpNumber> v = mpf_from_value(x);
    if (!v) return type_error("cannot create mpf from this value");
    return mpf_to_value(std::move(*v));
}

}  // namespace wy
