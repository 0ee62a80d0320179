// Expressions in n evaluated as sign and log-magnitude: products add logs,
// powers scale them, sums are formed relative to their largest term
// (log-sum-exp), so no intermediate value has to exist as a number.
#include <cmath>

#include "pympf/const_cache.hpp"
#include "pympf/convert.hpp"
#include "pympf/eval_expr.hpp"
#include "pympf/kernels.hpp"
#include "pympf/precision.hpp"

namespace wy {

namespace {

using LogMagResult = EvalResult<LogMagnitude>;

// Levels of operands below the top that one evaluation may go through.
constexpr int kMaxDepth = 64;
// Beyond this |log| a log-magnitude is not turned back into a value.
constexpr double kMaxValueLog = 100000;

// Sign 0 alone marks a zero; the log is only a filler and must not be read as log 1.
LogMagnitude zero(mpfr_prec_t c) {
    MpNumber l(c);
    mpfr_set_zero(l.get(), 1);
    return {0, std::move(l)};
}

LogMagnitude positive(MpNumber log) { return {1, std::move(log)}; }

MpNumber at_bits(long v, mpfr_prec_t c) {
    MpNumber r(c);
    mpfr_set_si(r.get(), v, MPFR_RNDN);
    return r;
}

bool is_integer(const MpNumber& v) { return mpfr_integer_p(v.get()) != 0; }

// Walks the expression recursively, rounding each step to c_ bits. A failure in an operand ends
// the walk and becomes the result of the whole evaluation.
class LogMagEvaluator {
public:
    LogMagEvaluator(mpfr_srcptr n, mpfr_prec_t c) : n_(n), c_(c) {}

    LogMagResult eval(const ExprNode& e, int depth) {
        // The top node has depth 0, so an operand at depth 64 is still evaluated and one at depth
        // 65 fails.
        if (depth > kMaxDepth) return EvalFailure::Overflow;
        switch (e.form) {
            case ExprForm::Number: {
                MpNumber v(c_);
                // Numerator and denominator are each brought to c_ bits before the division, so a
                // long fraction is rounded more than once.
                mpfr_div(v.get(), mpf_from_bigint(e.number.get_num(), c_).get(),
                         mpf_from_bigint(e.number.get_den(), c_).get(), MPFR_RNDN);
                return mpf_logmag(v.get(), c_);
            }
            case ExprForm::Pi: return mpf_logmag(mpf_const_pi(c_).get(), c_);
            case ExprForm::E: return positive(at_bits(1, c_));
            case ExprForm::Symbol:
                // n is the only free symbol with a value here; any other name fails.
                if (e.name != "n") return EvalFailure::Value;
                return mpf_logmag(n_, c_);
            case ExprForm::ComplexInfinity:
            case ExprForm::NaN: return EvalFailure::Value;
            case ExprForm::Mul: return product(e, depth);
            case ExprForm::Add: return sum(e, depth);
            case ExprForm::Pow: return power(e, depth);
            case ExprForm::Func: return function(e, depth);
        }
        return EvalFailure::Value;
    }

private:
    MpNumber add(mpfr_srcptr a, mpfr_srcptr b) const {
        MpNumber r(c_);
        mpfr_add(r.get(), a, b, MPFR_RNDN);
        return r;
    }

    MpNumber mul(mpfr_srcptr a, mpfr_srcptr b) const {
        MpNumber r(c_);
        mpfr_mul(r.get(), a, b, MPFR_RNDN);
        return r;
    }

    LogMagResult product(const ExprNode& e, int depth) {
        // Log 0 stands for 1, so a product without factors is 1.
        LogMagnitude acc = positive(at_bits(0, c_));
        for (const ExprRef& f : e.args) {
            LogMagnitude v = TRY(eval(*f, depth + 1));
            // A factor that would fail does so only if it comes before the zero. An infinite or
            // NaN factor before the zero is dropped too, and the product is 0.
            if (v.sign == 0) return zero(c_);  // the factors after it are not looked at
            acc.log = add(acc.log.get(), v.log.get());
            acc.sign *= v.sign;
        }
        return acc;
    }

    // sign * e**(M + log(sum of ±e**(L_i - M))) with M the largest L_i; terms
    // more than c + 64 below it in log cannot change the sum at c bits.
    LogMagResult sum(const ExprNode& e, int depth) {
        std::vector<LogMagnitude> kept;
        for (const ExprRef& t : e.args) {
            LogMagnitude v = TRY(eval(*t, depth + 1));
            // Zero terms are left out because their filler log would compete in the search for the
            // largest.
            if (v.sign != 0) kept.push_back(std::move(v));
        }
        if (kept.empty()) return zero(c_);
        // The pointer is taken only now, since a further push_back could move the elements of
        // kept.
        const LogMagnitude* largest = &kept[0];
        for (const LogMagnitude& v : kept)
            if (mpfr_greaterequal_p(v.log.get(), largest->log.get())) largest = &v;  // the later of equals
        MpNumber m = largest->log;
        // With c_ = 100 the threshold is -164, and e**-164 is below 2**-236, against 1 for the
        // largest term.
        double threshold = -64.0 - static_cast<double>(c_);
        MpNumber total = at_bits(0, c_);
        for (const LogMagnitude& v : kept) {
            MpNumber d(c_);
            mpfr_sub(d.get(), v.log.get(), m.get(), MPFR_RNDN);
            if ((mpfr_inf_p(d.get()) && mpfr_sgn(d.get()) < 0) || mpf_to_f64(d.get()) < threshold) continue;
            // For ordered logs d is at most 0, so the term lies between 0 and 1 and cannot
            // overflow however large the logs are.
            MpNumber term = mpf_exp_cached(d.get(), c_);
            MpNumber next(c_);
            if (v.sign > 0) mpfr_add(next.get(), total.get(), term.get(), MPFR_RNDN);
            else mpfr_sub(next.get(), total.get(), term.get(), MPFR_RNDN);
            total = std::move(next);
        }
        LogMagnitude s = mpf_logmag(total.get(), c_);
        if (s.sign == 0) return zero(c_);
        // Undoes the scaling by the largest term. For 3 - 5, m is log 5, the scaled terms are 0.6
        // and -1 and total is -0.4; log 0.4 + log 5 = log 2 with sign -1, which is -2.
        s.log = add(s.log.get(), m.get());
        return s;
    }

    // The log of b**y is y times the log of b, so the exponent must exist as a number while the
    // base may be far outside that range. The exponent is evaluated first, so its failure is
    // reported ahead of one in the base.
    LogMagResult power(const ExprNode& e, int depth) {
        LogMagnitude exponent = TRY(eval(*e.args[1], depth + 1));
        MpNumber y = TRY(mpf_from_logmag(exponent, c_));
        LogMagnitude b = TRY(eval(*e.args[0], depth + 1));
        if (b.sign == 0) {
            // A zero base has no log to scale, so its cases are settled here: a negative exponent
            // divides by zero, and 0**0 is 1.
            if (!mpfr_nan_p(y.get()) && mpfr_sgn(y.get()) < 0) return EvalFailure::ZeroDivision;
            if (mpfr_zero_p(y.get())) return positive(at_bits(0, c_));
            return zero(c_);  // positive, +infinity and NaN exponents
        }
        MpNumber log = mul(y.get(), b.log.get());
        if (b.sign > 0) return positive(std::move(log));
        if (!is_integer(y)) return EvalFailure::NotReal;
        // Halving only lowers the binary exponent, so it is exact and tests parity: for (-2)**3
        // half is 1.5 and the sign is -1, for (-2)**4 it is 2 and the sign is 1.
        MpNumber half(c_);
        mpfr_div_2ui(half.get(), y.get(), 1, MPFR_RNDN);
        return LogMagnitude{is_integer(half) ? 1 : -1, std::move(log)};
    }

    LogMagResult function(const ExprNode& e, int depth) {
        LogMagnitude a = TRY(eval(*e.args[0], depth + 1));
        switch (e.func) {
            // The argument's value is itself the log of the result: exp(1000) is sign 1 with log
            // 1000, and the exponential is never formed.
            case FuncKind::Exp: return positive(TRY(mpf_from_logmag(a, c_)));
            case FuncKind::Log:
                if (a.sign == 0) return EvalFailure::ZeroDivision;
                if (a.sign < 0) return EvalFailure::NotReal;
                // a.log is now the value whose sign and log are wanted: for an argument of e**-3
                // it is -3, giving sign -1 and log 3. An argument of 1 has log 0 and gives zero.
                return mpf_logmag(a.log.get(), c_);  // the log of a positive value is its log-magnitude
            case FuncKind::Abs: return LogMagnitude{a.sign < 0 ? 1 : a.sign, std::move(a.log)};
            default: {
                // The remaining functions need the argument as a number, so one outside the range
                // of mpf_from_logmag fails here.
                MpNumber x = TRY(mpf_from_logmag(a, c_));
                MpNumber v = TRY(mpf_eval_func(e.func, x.get(), c_));
                return mpf_logmag(v.get(), c_);
            }
        }
    }

    // Borrowed, not owned: the caller's number must outlive the evaluator.
    mpfr_srcptr n_;
    mpfr_prec_t c_;
};

}  // namespace

LogMagnitude mpf_logmag(mpfr_srcptr v, mpfr_prec_t c) {
    MpNumber l(c);
    // NaN is taken out before the sign test, which would otherwise make it negative. It is carried
    // as sign 1 with a NaN log, so it is not mistaken for a zero.
    if (mpfr_nan_p(v)) {
        mpfr_set_nan(l.get());
        return {1, std::move(l)};
    }
    if (mpfr_zero_p(v)) return zero(c);
    int sign = mpfr_sgn(v) > 0 ? 1 : -1;
    if (mpfr_inf_p(v)) {
        mpfr_set_inf(l.get(), 1);
        return {sign, std::move(l)};
    }
    MpConstBorrow cache;
    MpNumber magnitude(mpfr_get_prec(v));
    mpfr_abs(magnitude.get(), v, MPFR_RNDN);  // exact at v's own precision
    mpfr_log(l.get(), magnitude.get(), MPFR_RNDN);
    return {sign, std::move(l)};
}

EvalResult<MpNumber> mpf_from_logmag(const LogMagnitude& v, mpfr_prec_t c) {
    if (v.sign == 0) return at_bits(0, c);
    // The limit holds on both sides: a value below e**-100000 also fails with Overflow instead of
    // becoming 0. The largest magnitude let through is about 10**43429.
    if (std::fabs(mpf_to_f64(v.log.get())) > kMaxValueLog) return EvalFailure::Overflow;
    MpNumber r = mpf_exp_cached(v.log.get(), c);
    if (v.sign < 0) mpfr_neg(r.get(), r.get(), MPFR_RNDN);
    return r;
}

// c is the precision of the logs, not of the value: an absolute error in the log is a relative
// error in the value. A log near 1000 spends about 10 of its c bits on the integer part, leaving
// the value about c - 10 good bits.
EvalResult<LogMagnitude> mpf_eval_logmag(const ExprNode& e, mpfr_srcptr n, mpfr_prec_t c) {
    (void)working_precision();  // the thread's exponent range is set on its first read
    return LogMagEvaluator(n, c).eval(e, 0);
}

}  // namespace wy
