#include "pympf/precision.hpp"

#include <mpfr.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace wy {
namespace {

// The thread's precision, and the library's exponent range for this thread:
// mpf exponents are signed 32-bit numbers, wider than the library's default.
struct PrecisionState {
    PrecisionState() {
        mpfr_set_emin(INT32_MIN);
        mpfr_set_emax(INT32_MAX);
    }
    uint64_t bits = FLOAT_MODE_BITS;
};

PrecisionState& state() {
    thread_local PrecisionState s;
    return s;
}

uint64_t clamp_bits(uint64_t bits) { return std::clamp<uint64_t>(bits, 1, MAX_WORKING_PRECISION); }

// a truncated toward zero as a count: negatives and NaN give 0, 2^64 and more saturate.
uint64_t to_count(double a) {
    if (!(a >= 0)) return 0;
    if (a >= 0x1p64) return UINT64_MAX;
    return static_cast<uint64_t>(a);
}

// Bits for `a` decimal digits, counting one digit more as the precision
// arithmetic always has: round((trunc(a) + 1) * log2(10)), at least 1.
uint64_t dps_to_bits(double a) {
    double bits = std::round((std::trunc(a) + 1) * 3.3219280948873626);  // half away from zero
    return std::max<uint64_t>(1, to_count(bits));
}

// old + add - sub within 1 .. 2^64 - 1.
uint64_t clamped_sum(uint64_t old, uint64_t add, uint64_t sub) {
    __int128 v = static_cast<__int128>(old) + add - sub;
    if (v < 1) return 1;
    if (v > static_cast<__int128>(UINT64_MAX)) return UINT64_MAX;
    return static_cast<uint64_t>(v);
}

}  // namespace

uint64_t working_precision() { return state().bits; }

PyResult<uint64_t> mpf_set_precision_by_keyword(std::string_view keyword, const PyValue& amount) {
    double a = TRY(py_to_f64(amount));
    uint64_t old = working_precision();
    uint64_t bits;
    if (keyword == "workdps") bits = dps_to_bits(a);
    else if (keyword == "workprec") bits = std::max<uint64_t>(1, to_count(a));
    else if (keyword == "extradps") bits = clamped_sum(old, dps_to_bits(a), 3);
    else bits = clamped_sum(old, to_count(a), 0);
    if (bits > MAX_WORKING_PRECISION) return value_error("working precision too high");
    state().bits = bits;
    return old;
}

WorkingPrecisionScope::WorkingPrecisionScope() : saved_(working_precision()) {}

WorkingPrecisionScope::WorkingPrecisionScope(uint64_t bits) : WorkingPrecisionScope() { set(bits); }

WorkingPrecisionScope::~WorkingPrecisionScope() { state().bits = saved_; }

void WorkingPrecisionScope::set(uint64_t bits) { state().bits = clamp_bits(bits); }

}  // namespace wy
