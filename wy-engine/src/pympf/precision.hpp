#pragma once
// The thread's working precision: how many mantissa bits new mpf values keep.
// Every thread starts at 53 bits, "float mode", in which every multi-precision
// result is a plain float; from 54 bits on results are mpf values.
//
// A computation that needs other bits changes the precision only inside a
// scope that puts the old value back on every way out, failures included:
//   { WorkingPrecisionScope at(200); PyValue x = TRY(f()); ... }  // 53 again here, also when f fails
//   working-precision changes left standing after a failed call    // never: nothing else sets it
//
// The thread's multi-precision library state (its exponent range, the signed
// 32-bit range of mpf exponents) is set up on the thread's first read of the
// precision, which every multi-precision operation makes before it computes.
#include <cstdint>
#include <string_view>

#include "py/result.hpp"
#include "py/value.hpp"

namespace wy {

// The working precision of a new thread; at or below it results are floats.
inline constexpr uint64_t FLOAT_MODE_BITS = 53;
// The largest working precision a keyword may ask for (about five million
// decimal digits). More would only end in an allocation failure, which the
// library answers by aborting the process, or in a computation without end.
inline constexpr uint64_t MAX_WORKING_PRECISION = uint64_t{1} << 24;

// The thread's working precision in bits (at least 1).
uint64_t working_precision();

// Sets the precision from a keyword and an amount: "workdps" (decimal digits),
// "workprec" (bits), "extradps" (digits added), any other keyword (bits added).
// Answers the precision before the call, for the caller to restore. An amount
// that is no number fails as py_to_f64 does; a precision above
// MAX_WORKING_PRECISION fails with Value "working precision too high". A failed
// call leaves the precision as it was.
//   ("workdps", 15) -> 53 bits    ("workdps", 50) -> 169    ("workprec", -5) -> 1
PyResult<uint64_t> mpf_set_precision_by_keyword(std::string_view keyword, const PyValue& amount);

// Keeps the thread's working precision and restores it when the scope ends.
// Scopes nest; each restores what it found.
class WorkingPrecisionScope {
public:
    WorkingPrecisionScope();
    // Also sets `bits` (1 at least, MAX_WORKING_PRECISION at most).
    explicit WorkingPrecisionScope(uint64_t bits);
    ~WorkingPrecisionScope();
    WorkingPrecisionScope(const WorkingPrecisionScope&) = delete;
    WorkingPrecisionScope& operator=(const WorkingPrecisionScope&) = delete;

    // Sets the working precision for the rest of the scope (clamped as above).
    void set(uint64_t bits);
    uint64_t saved() const { return saved_; }

private:
    uint64_t saved_;
};

}  // namespace wy
