#pragma once
// Symbolic expressions evaluated in multi-precision arithmetic, each failure
// reported with its reason (sym/eval.hpp) for the caller to word.
//
// mpf_eval_expr gives the value itself: exact numbers are made at the bits the
// caller asks for, everything else at the working precision, every operation
// rounded half to even.
//   x**(1/2) at x = -4 -> NotReal       x**(10**30) at x = 2 -> Overflow
//
// mpf_eval_logmag gives sign and natural logarithm of the magnitude, so that
// terms such as n**n at n = 10**12 are formed and compared without leaving the
// exponent range:
//   n**n at n = 10**12 -> (+1, 10**12 * log(10**12))
#include <functional>
#include <string_view>

#include <gmpxx.h>
#include <mpfr.h>

#include "pympf/convert.hpp"
#include "sym/eval.hpp"
#include "sym/kinds.hpp"

namespace wy {

// A symbol's value, or nullptr when the lookup does not know the name.
using MpLookup = std::function<mpfr_srcptr(std::string_view name)>;

// The value of e. A number p/q is p rounded to `exact_bits`, divided by q at
// exact_bits + 64 bits and rounded to exact_bits again; symbols take the
// lookup's value unchanged. Failures: ZeroDivision for 0 to a negative power
// and csc or cot at a zero sine; Overflow for an integer exponent beyond 64
// bits; Value for an unknown symbol, zoo and NaN; NotReal for a non-integer
// power of a negative number, log of a negative number, asin or acos beyond 1.
EvalResult<MpNumber> mpf_eval_expr(const ExprNode& e, const MpLookup& lookup, mpfr_prec_t exact_bits);

// One function of x at p bits, with the thread's constant cache held for the
// call; log(0) is minus infinity, sec of a zero cosine an infinity.
EvalResult<MpNumber> mpf_eval_func(FuncKind kind, mpfr_srcptr x, mpfr_prec_t p);

// i exactly when it fits 64 bits, else rounded to max(p, 64) bits.
MpNumber mpf_from_bigint(const mpz_class& i, mpfr_prec_t p);

// sign * e**log: sign -1, 0 (the value zero, log a zero) or +1. A NaN value
// has sign +1 and a NaN log; an infinity the log +infinity.
struct LogMagnitude {
    int sign;
    MpNumber log;
};

// The value of e at the point n (the symbol "n", the only one known), all
// arithmetic at c >= 64 bits. Past 64 levels of nesting it fails with
// Overflow, as does a log beyond 100000 that must become a value (the
// argument of a function other than exp, log and Abs, or an exponent).
EvalResult<LogMagnitude> mpf_eval_logmag(const ExprNode& e, mpfr_srcptr n, mpfr_prec_t c);

LogMagnitude mpf_logmag(mpfr_srcptr v, mpfr_prec_t c);
// The value sign * e**log at c bits; Overflow when |log| exceeds 100000.
EvalResult<MpNumber> mpf_from_logmag(const LogMagnitude& v, mpfr_prec_t c);

}  // namespace wy
