#include "pympf/convert.hpp"

#include <cmath>
#include <string>

#include "pympf/kind.hpp"

namespace wy {

MpNumber mpf_parse_decimal(std::string_view text, mpfr_prec_t precision) {
    MpNumber x(precision);
    std::string s(text);
    if (s.empty() || mpfr_set_str(x.get(), s.c_str(), 10, MPFR_RNDN) != 0) mpfr_set_nan(x.get());
    return x;
}

std::optional<MpNumber> mpf_from_value(const PyValue& v) {
    mpfr_prec_t p = static_cast<mpfr_prec_t>(std::max<uint64_t>(working_precision(), 64));
    switch (v.kind()) {
        case Kind::Bool:
        case Kind::Int: {
            MpNumber x(p);
            mpfr_set_si(x.get(), v.small_int(), MPFR_RNDN);  // exact: 64 bits fit
            return x;
        }
        case Kind::BigInt: return mpf_parse_decimal(v.bigint().get_str(10), p);
        case Kind::Float: {
            MpNumber x(p);
            mpfr_set_d(x.get(), v.float_value(), MPFR_RNDN);
            return x;
        }
        case Kind::Fraction: {
            MpNumber n = mpf_parse_decimal(v.fraction().get_num().get_str(10), p);
            MpNumber d = mpf_parse_decimal(v.fraction().get_den().get_str(10), p);
            MpNumber x(p);
            mpfr_div(x.get(), n.get(), d.get(), MPFR_RNDN);
            return x;
        }
        case Kind::Mpf: {
            const mpfr_t& src = v.payload<MpfObj>().v;
            MpNumber x(mpfr_get_prec(src));
            mpfr_set(x.get(), src, MPFR_RNDN);  // exact copy, not re-rounded
            return x;
        }
        default: return std::nullopt;
    }
}

double mpf_to_f64(mpfr_srcptr v) {
    if (mpfr_nan_p(v)) return NAN;
    if (mpfr_inf_p(v)) return mpfr_sgn(v) > 0 ? INFINITY : -INFINITY;
    if (mpfr_zero_p(v)) return 0.0;  // also for a negative zero
    // One rounding, to nearest with ties to even, straight to the double grid
    // (fewer significand bits for a subnormal result): rounding to 53 bits first
    // and scaling afterwards would round a subnormal twice.
    return mpfr_get_d(v, MPFR_RNDN);
}

}  // namespace wy
