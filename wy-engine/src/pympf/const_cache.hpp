#pragma once
// The thread's constant cache of the multi-precision library (`MpConstCache`):
// π, e and ln 2 to more bits than any earlier call asked for are computed once
// per thread and reused. MPFR keeps these constants per thread itself; the
// cache object here stands for that store. It is created on the thread's first
// borrow and, when the thread ends, hands the library's per-thread constants
// back (worker threads come and go with every computation).
//
// One operation at a time holds the cache, for one library call or one whole
// function evaluation; borrowing it again on the same thread while it is held
// is a programming error that stops the program:
//   { MpConstBorrow cache; MpNumber y = mpf_exp(x, p, cache); }   // fine
//   { MpConstBorrow a; MpConstBorrow b; }                         // stops
#include <optional>

#include <mpfr.h>

#include "py/value.hpp"
#include "pympf/convert.hpp"

namespace wy {

// The exclusive borrow of the thread's constant cache, held for its lifetime.
class MpConstBorrow {
public:
    MpConstBorrow();
    ~MpConstBorrow();
    MpConstBorrow(const MpConstBorrow&) = delete;
    MpConstBorrow& operator=(const MpConstBorrow&) = delete;
};

// π and e at p bits, rounded half to even.
MpNumber mpf_const_pi(mpfr_prec_t p);
MpNumber mpf_const_e(mpfr_prec_t p);
// The library's general power base^exponent at p bits.
MpNumber mpf_pow_cached(mpfr_srcptr base, mpfr_srcptr exponent, mpfr_prec_t p);

// π as an mpf at the working precision, shared between calls at one precision
// (up to 32 precisions per thread); none in float mode, where callers use the float π.
std::optional<PyValue> mpf_pi_value();

}  // namespace wy
