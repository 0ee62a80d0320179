// The multi-precision value of an expression, by a walk over its tree.
#include "pympf/eval_expr.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pympf/const_cache.hpp"
#include "pympf/convert.hpp"
#include "pympf/kernels.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"

namespace wy {

namespace {

using Result = EvalResult<MpNumber>;

bool is_finite_zero(mpfr_srcptr v) { return mpfr_zero_p(v) != 0; }
// Below zero: a finite negative number or minus infinity.
bool negative(mpfr_srcptr v) { return !mpfr_nan_p(v) && mpfr_sgn(v) < 0; }

// The result is exact for every long when p is 64 or more; below that a large v is rounded.
MpNumber small_integer(long v, mpfr_prec_t p) {
    MpNumber r(p);
    mpfr_set_si(r.get(), v, MPFR_RNDN);
    return r;
}

// b**k at p bits, one rounding; for k < 0 one over b**|k|, rounded again.
MpNumber integer_power(mpfr_srcptr b, int64_t k, mpfr_prec_t p) {
    // Negating in unsigned arithmetic covers k = -2^63, whose magnitude has no int64_t: 0 - 2^63
    // wraps to m = 2^63.
    uint64_t m = k < 0 ? 0 - static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
    MpNumber r(p);
    mpfr_pow_ui(r.get(), b, m, MPFR_RNDN);
    if (k >= 0) return r;
    MpNumber q(p);
    mpfr_ui_div(q.get(), 1, r.get(), MPFR_RNDN);
    return q;
}

// Walks the tree recursively, and the first failure in a subtree ends the whole walk through TRY.
// Exact numbers are rounded to e_ bits, while operations and constants use p_, read once so that
// one walk keeps one precision. The lookup is held by reference and must outlive the evaluator.
class Evaluator {
public:
    Evaluator(const MpLookup& lookup, mpfr_prec_t exact_bits)
        : lookup_(lookup), e_(exact_bits), p_(static_cast<mpfr_prec_t>(working_precision())) {}

    Result eval(const ExprNode& e) {
        switch (e.form) {
            case ExprForm::Number: return number(e.number);
            case ExprForm::Pi: return mpf_const_pi(p_);
            case ExprForm::E: return mpf_const_e(p_);
            case ExprForm::Symbol: {
                mpfr_srcptr v = lookup_(e.name);
                if (!v) return EvalFailure::Value;
                MpNumber r(mpfr_get_prec(v));
                mpfr_set(r.get(), v, MPFR_RNDN);  // unchanged, not rounded to p
                return r;
            }
            case ExprForm::ComplexInfinity:
            case ExprForm::NaN: return EvalFailure::Value;
            case ExprForm::Add:
            case ExprForm::Mul: return fold(e);
            case ExprForm::Pow: return power(e);
            case ExprForm::Func: {
                // The argument is finished before mpf_eval_func borrows the constant cache.
                // Evaluating it under that borrow would stop the program for sin(pi) or
                // sin(exp(x)), since the inner call borrows too.
                MpNumber x = TRY(eval(*e.args[0]));
                return mpf_eval_func(e.func, x.get(), p_);
            }
        }
        return EvalFailure::Value;
    }

private:
    Result number(const mpq_class& q) {
        mpfr_prec_t bits = std::max<mpfr_prec_t>(e_, 1);
        // Only the numerator is rounded to the exact bits before the division; a denominator that
        // fits 64 bits enters exactly. For 1/3 that is 1 divided by 3 at e_ + 64 bits, then one
        // rounding to e_.
        MpNumber a = mpf_round(mpf_from_bigint(q.get_num(), p_), bits);
        if (q.get_den() == 1) return a;
        MpNumber b = mpf_from_bigint(q.get_den(), p_);
        MpNumber r(e_ + 64);
        mpfr_div(r.get(), a.get(), b.get(), MPFR_RNDN);
        return mpf_round(std::move(r), bits);
    }

    // Combines the arguments strictly from left to right, since another order could change the
    // last bits. At least one argument is required, and a single one comes back at its own
    // precision.
    Result fold(const ExprNode& e) {
        bool sum = e.form == ExprForm::Add;
        MpNumber acc = TRY(eval(*e.args[0]));
        for (size_t i = 1; i < e.args.size(); ++i) {
            MpNumber next = TRY(eval(*e.args[i]));
            // The target is a fresh p_-bit number because MPFR rounds to the target's precision,
            // and acc may still have that of a symbol or an exact number.
            MpNumber r(p_);
            if (sum) mpfr_add(r.get(), acc.get(), next.get(), MPFR_RNDN);
            else mpfr_mul(r.get(), acc.get(), next.get(), MPFR_RNDN);
            acc = std::move(r);
        }
        return acc;
    }

    Result power(const ExprNode& e) {
        MpNumber b = TRY(eval(*e.args[0]));
        const ExprNode& x = *e.args[1];
        // An integer exponent is read from the tree rather than evaluated, as eval would round it
        // to e_ bits: at 8 bits, 1025 would become 1024.
        if (x.form == ExprForm::Number && x.number.get_den() == 1) {
            const mpz_class& k = x.number.get_num();
            if (!k.fits_slong_p()) return EvalFailure::Overflow;
            // Without this test 0**-1 would reach 1/0 and come back as an infinity; 0**0 passes
            // and gives 1.
            if (is_finite_zero(b.get()) && k < 0) return EvalFailure::ZeroDivision;
            return integer_power(b.get(), k.get_si(), p_);
        }
        if (x.form == ExprForm::Number && x.number == mpq_class(1, 2)) {
            // Minus infinity fails here as well, while NaN and a zero of either sign go on to the
            // square root.
            if (negative(b.get())) return EvalFailure::NotReal;
            MpNumber r(p_);
            mpfr_sqrt(r.get(), b.get(), MPFR_RNDN);
            return r;
        }
        MpNumber y = TRY(eval(x));
        if (is_finite_zero(b.get())) {
            if (negative(y.get())) return EvalFailure::ZeroDivision;
            return small_integer(is_finite_zero(y.get()) ? 1 : 0, p_);  // NaN and +inf give 0
        }
        if (!negative(b.get())) return mpf_pow_cached(b.get(), y.get(), p_);
        // The base is below zero from here on, so y must be an integer: (-2)**y gives -8 for a
        // symbol y = 3. NaN and infinities are not integers and end as NotReal.
        if (!mpfr_integer_p(y.get())) return EvalFailure::NotReal;
        return integer_power(b.get(), mpfr_get_sj(y.get(), MPFR_RNDZ), p_);  // saturates
    }

    const MpLookup& lookup_;
    mpfr_prec_t e_;
    mpfr_prec_t p_;
};

// 1/d, or n/d when n is given, at p bits; ZeroDivision for a zero d where a
// pole is meant.
Result quotient(mpfr_srcptr n, mpfr_srcptr d, mpfr_prec_t p, bool zero_is_pole) {
    // With zero_is_pole false, a zero d is left to MPFR, which answers 1/0 with an infinity.
    if (zero_is_pole && is_finite_zero(d)) return EvalFailure::ZeroDivision;
    MpNumber r(p);
    if (n) mpfr_div(r.get(), n, d, MPFR_RNDN);
    else mpfr_ui_div(r.get(), 1, d, MPFR_RNDN);
    return r;
}

using LibraryFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// The caller must hold the cache borrow, because functions such as mpfr_tan may use the thread's
// cached constants.
MpNumber library(LibraryFunction f, mpfr_srcptr x, mpfr_prec_t p) {
    MpNumber r(p);
    f(r.get(), x, MPFR_RNDN);
    return r;
}

}  // namespace

MpNumber mpf_from_bigint(const mpz_class& i, mpfr_prec_t p) {
    // Small integers take 64 bits whatever p is, so they stay exact even at a p of 20.
    if (i.fits_slong_p()) return small_integer(i.get_si(), 64);
    MpNumber r(std::max<mpfr_prec_t>(p, 64));
    mpfr_set_z(r.get(), i.get_mpz_t(), MPFR_RNDN);  // the nearest, as reading its decimal text gives
    return r;
}

EvalResult<MpNumber> mpf_eval_expr(const ExprNode& e, const MpLookup& lookup, mpfr_prec_t exact_bits) {
    return Evaluator(lookup, exact_bits).eval(e);
}

EvalResult<MpNumber> mpf_eval_func(FuncKind kind, mpfr_srcptr x, mpfr_prec_t p) {
    // One borrow covers the whole evaluation, so no branch below may call mpf_const_pi,
    // mpf_const_e or mpf_pow_cached, which borrow again and would abort.
    MpConstBorrow cache;
    switch (kind) {
        case FuncKind::Sin: return mpf_sin(x, p, cache);
        case FuncKind::Cos: return mpf_cos(x, p, cache);
        case FuncKind::Tan: return library(mpfr_tan, x, p);
        case FuncKind::Sec: return quotient(nullptr, mpf_cos(x, p, cache).get(), p, false);
        case FuncKind::Csc: return quotient(nullptr, mpf_sin(x, p, cache).get(), p, true);
        case FuncKind::Cot: {
            MpNumber s = mpf_sin(x, p, cache);
            return quotient(mpf_cos(x, p, cache).get(), s.get(), p, true);
        }
        case FuncKind::Asin:
        case FuncKind::Acos:
            if (std::fabs(mpf_to_f64(x)) > 1.0) return EvalFailure::NotReal;
            return library(kind == FuncKind::Asin ? mpfr_asin : mpfr_acos, x, p);
        case FuncKind::Atan: return library(mpfr_atan, x, p);
        case FuncKind::Sinh: return library(mpfr_sinh, x, p);
        case FuncKind::Cosh: return library(mpfr_cosh, x, p);
        case FuncKind::Tanh: return library(mpfr_tanh, x, p);
        case FuncKind::Exp: return mpf_exp(x, p, cache);
        case FuncKind::Log: {
            // Minus zero is not negative here and gives minus infinity like plus zero; minus
            // infinity itself is NotReal.
            if (negative(x)) return EvalFailure::NotReal;
            MpNumber r(p);
            if (is_finite_zero(x)) mpfr_set_inf(r.get(), -1);
            else mpfr_log(r.get(), x, MPFR_RNDN);  // NaN and +infinity stay
            return r;
        }
        case FuncKind::Abs: return library(mpfr_abs, x, p);
    }
    return EvalFailure::Value;
}

}  // namespace wy
