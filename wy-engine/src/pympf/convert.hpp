#pragma once
// Runtime numbers meeting multi-precision floats.
#include <memory>
#include <optional>
#include <string_view>

#include <mpfr.h>

#include "py/value.hpp"

namespace wy {

// An owned MPFR number.
class MpNumber {
public:
    explicit MpNumber(mpfr_prec_t precision) { mpfr_init2(v_, precision); }
    MpNumber(const MpNumber& o) {
        mpfr_init2(v_, mpfr_get_prec(o.v_));
        mpfr_set(v_, o.v_, MPFR_RNDN);
    }
    MpNumber(MpNumber&& o) noexcept {
        mpfr_init2(v_, MPFR_PREC_MIN);
        mpfr_swap(v_, o.v_);
    }
    MpNumber& operator=(MpNumber o) noexcept {
        mpfr_swap(v_, o.v_);
        return *this;
    }
    ~MpNumber() { mpfr_clear(v_); }
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

private:
    mpfr_t v_;
};

// The value at max(working precision, 64) bits; none for kinds that are not numbers.
std::optional<MpNumber> mpf_from_value(const PyValue& v);
// The nearest double; never fails.
double mpf_to_f64(mpfr_srcptr v);
// A multi-precision number (taken) as a runtime value: a float below 54 bits of
// working precision, else an mpf rounded to the working precision.
PyValue mpf_to_value(MpNumber v);
// "+", "-", "*", "/", "**" with an mpf operand (and no complex); NOT_HANDLED otherwise.
PyHookResult mpf_binary_op(const PyValue& a, const PyValue& b, std::string_view op);
// A decimal text at `precision` bits, rounded to nearest; NaN when it does not read.
MpNumber mpf_parse_decimal(std::string_view text, mpfr_prec_t precision);

}  // namespace wy
