#pragma once
// Builders and printers of the multi-precision tests: numbers written as
// decimal text at a stated precision, and results shown as their kind, the
// precision of an mpf, and the value (exact when it is a double, else marked
// with "~"), so a table row reads "mpf100 1.5".
#include <mpfr.h>

#include <cmath>
#include <string>

#include "py/text.hpp"
#include "pympf/convert.hpp"
#include "pympf/kind.hpp"

namespace wy::test {

inline MpNumber mp(const char* decimal, mpfr_prec_t p) {
    MpNumber x(p);
    mpfr_set_str(x.get(), decimal, 10, MPFR_RNDN);
    return x;
}

inline PyValue mpf_value(const mpfr_t x) { return make_mpf(x); }

inline std::string show_mp(const PyValue& v) {
    if (v.is(Kind::Float)) return "float " + py_repr(v);
    if (!v.is(Kind::Mpf)) return py_repr(v);
    mpfr_srcptr x = v.payload<MpfObj>().v;
    double d = mpf_to_f64(x);
    bool exact = mpfr_nan_p(x) || mpfr_cmp_d(x, d) == 0;
    return "mpf" + std::to_string(mpfr_get_prec(x)) + (exact ? " " : " ~") + py_repr(PyValue(d));
}

inline std::string show_mp(const PyValueResult& r) { return r.ok() ? show_mp(r.value()) : py_error_debug_fmt(r.error()); }

// x and y hold the same number at the same precision (NaN equal to NaN).
inline bool same_mp(mpfr_srcptr x, mpfr_srcptr y) {
    if (mpfr_get_prec(x) != mpfr_get_prec(y)) return false;
    if (mpfr_nan_p(x) || mpfr_nan_p(y)) return mpfr_nan_p(x) && mpfr_nan_p(y);
    return mpfr_equal_p(x, y) != 0;
}

}  // namespace wy::test
