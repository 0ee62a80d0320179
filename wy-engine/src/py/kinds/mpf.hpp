#pragma once
// The payload of an `mpf` value: a multi-precision binary float (MPFR), with
// the per-thread working precision that the precision arithmetic reads.
#include <mpfr.h>

#include "py/mpf/precision.hpp"
#include "py/value.hpp"

namespace wy {

struct MpfObj final : Obj {
    explicit MpfObj(mpfr_prec_t precision) { mpfr_init2(v, precision); }
    ~MpfObj() override { mpfr_clear(v); }
    mpfr_t v;
};

// A new `mpf` value holding a copy of x at x's own precision.
PyValue make_mpf(const mpfr_t x);

}  // namespace wy
