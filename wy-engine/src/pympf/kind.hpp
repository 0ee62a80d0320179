#pragma once
// The mpf kind: a multi-precision binary float (MPFR) as a runtime value. Its
// operations reach the runtime through the kind's slots (py/kind_slots.hpp),
// which are installed before the first mpf value is made, so a program that
// makes mpf values cannot run without them.
#include <mpfr.h>

#include "py/value.hpp"
#include "pympf/precision.hpp"

namespace wy {

struct MpfObj final : Obj {
    explicit MpfObj(mpfr_prec_t precision) { mpfr_init2(v, precision); }
    ~MpfObj() override { mpfr_clear(v); }
    mpfr_t v;
};

// A new `mpf` value holding a copy of x at x's own precision.
PyValue make_mpf(const mpfr_t x);
// A new `mpf` value of `precision` bits holding x, which must fit them exactly.
PyValue make_mpf_at(const mpfr_t x, mpfr_prec_t precision);

}  // namespace wy
