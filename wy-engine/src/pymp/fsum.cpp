/*
 * Adds the values in order into one accumulator 64 bits wider than the result, stopping at the
 * first value that is no number.
 */
#include "pymp/fsum.hpp"

#include "pympf/kind.hpp"
#include "pympf/mpf_value.hpp"

namespace wy {

PyHookResult mpf_fsum(std::span<const PyValue> values) {
    const uint64_t p = working_precision();
    if (p <= FLOAT_MODE_BITS) return NOT_HANDLED;
    const auto guarded = static_cast<mpfr_prec_t>(p + 64);
    MpNumber acc(guarded);
    // MPFR numbers start as NaN, which would carry through each addition.
    mpfr_set_zero(acc.get(), 1);
    for (const PyValue& v : values) {
        std::optional<MpNumber> x = mpf_from_value(v);
        if (!x) return PyValueResult(type_error("fsum of a non-number"));
        mpfr_add(acc.get(), acc.get(), x->get(), MPFR_RNDN);
    }
    return PyValueResult(mpf_to_value(mpf_round(std::move(acc), static_cast<mpfr_prec_t>(p))));
}

}  // namespace wy
