// Elementary functions of series values: the logarithm and the exponential by
// composition with their power series, growing and exponential arguments by
// fixed tables of outcomes, everything else by a Taylor expansion about the
// argument's constant term.
#include "pylimit/series.hpp"
#include "sym/calculus.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

constexpr NotModelled kSeriesUndecidableSign{"the sign of a coefficient is not decidable"};

// The sign of a coefficient that must not be zero: a Number exactly, anything
// else by its double value outside the tolerance band.
Modelled<int> strict_sign(const ExprRef& c) {
    if (node::is_number(*c)) return sgn(c->number);
    SymF64<EvalFailure> v = sym_const_f64(*c, sym_no_symbols);
    if (v.ok() && v.value > SIGN_TOLERANCE) return 1;
    if (v.ok() && v.value < -SIGN_TOLERANCE) return -1;
    return kSeriesUndecidableSign;
}

// The series without its constant term, and that term (the Number 0 when absent).
std::pair<ExprRef, Series> split_constant(const Series& s) {
    // The copy keeps the order of s. Callers turn away growing series first, so once the constant
    // is removed the remaining exponents are positive and u can go to series_compose.
    Series u = s;
    ExprRef c0 = sym_integer(0);
    if (auto it = u.terms.find(mpq_class(0)); it != u.terms.end()) {
        c0 = it->second;
        u.terms.erase(it);
    }
    return {c0, std::move(u)};
}

// Such a series might hide a nonzero constant or growth, so there is no point to expand about. An
// exact zero has no order and is not caught here.
bool known_only_to_non_positive_order(const Series& s) { return !s.has_terms() && s.order && *s.order <= 0; }

// g·π/2
Series signed_half_pi(int g) { return series_constant(sym_mul2(sym_number(mpq_class(g, 2)), sym_pi())); }

// f of an exponentially large value (growing true: of a growing series S with sign g).
Modelled<SeriesValue> func_of_large(FuncKind f, int g, const Series* growing) {
    switch (f) {
        case FuncKind::Sin:
        case FuncKind::Cos: return SeriesValue::oscillating();
        case FuncKind::Tan:
        case FuncKind::Sec:
        case FuncKind::Csc:
        case FuncKind::Cot:
        case FuncKind::Asin:
        case FuncKind::Acos:
            if (growing) return NotModelled{"this function of a growing argument"};
            return NotModelled{"this function of an exponentially large argument"};
        case FuncKind::Atan: {
            // The distance to the limit is exponentially small here, below every power of t, so
            // the constant alone represents the value.
            if (!growing) return SeriesValue::terms(signed_half_pi(g));
            // atan(S) = g·π/2 - atan(1/S)
            Series reciprocal = TRY(series_reciprocal(*growing));
            Series tail = TRY(series_analytic(FuncKind::Atan, sym_integer(0), reciprocal));
            return SeriesValue::terms(TRY(series_add(signed_half_pi(g), series_neg(tail))));
        }
        case FuncKind::Sinh: return SeriesValue::exp_large(g);
        case FuncKind::Cosh: return SeriesValue::exp_large(1);
        // tanh approaches its limit exponentially fast, so no power of t appears beside the
        // constant g.
        case FuncKind::Tanh: return SeriesValue::terms(series_constant(sym_integer(g)));
        case FuncKind::Abs:
            if (!growing) return SeriesValue::exp_large(1);
            // The sign of the leading term holds for large x, so the whole series is kept or
            // negated and its lower terms survive.
            return SeriesValue::terms(g > 0 ? *growing : series_neg(*growing));
        // series_func sends both of these to their own functions before it calls this one.
        case FuncKind::Exp:
        case FuncKind::Log: break;  // handled before
    }
    return NotModelled{"an undefined value"};
}

mpq_class inverse_factorial(unsigned long k) {
    mpz_class f;
    mpz_fac_ui(f.get_mpz_t(), k);
    return mpq_class(mpz_class(1), f);
}

}  // namespace

Modelled<SeriesValue> series_log(const SeriesValue& v) {
    switch (v.kind) {
        case SeriesKind::ExpLarge:
            // Only the reason differs: a large positive value gets its own text, and a negative
            // one shares the text of the kinds below.
            if (v.sign > 0) return NotModelled{"a logarithm of an exponentially large value"};
            [[fallthrough]];
        case SeriesKind::ExpSmall:
        case SeriesKind::Oscillating: return NotModelled{"a logarithm of this value"};
        case SeriesKind::Terms: break;
    }
    LeadingSplit split = TRY(series_factor_leading(v.series));
    // log(c·t^e) contains e·log t, which no sum of powers of t can express. Thus log(x) stops
    // here, while log(2 + 1/x) goes on.
    if (split.e != 0) return NotModelled{"a logarithm of a power of t"};
    constexpr NotModelled kNonPositive{"a logarithm of a non-positive value"};
    if (node::is_number(*split.c)) {
        if (split.c->number <= 0) return kNonPositive;
    } else if (TRY(strict_sign(split.c)) < 0) {
        return kNonPositive;
    }
    Series w = TRY(series_compose(series_coef_log, split.u));
    // Uses log(c·(1 + u)) = log c + log(1 + u). For 2 + t, c = 2 and u = t/2, which gives log 2 +
    // t/2 - t^2/8 and further terms.
    return SeriesValue::terms(TRY(series_add(w, series_constant(sym_func(FuncKind::Log, split.c)))));
}

Modelled<SeriesValue> series_exp(const SeriesValue& v) {
    switch (v.kind) {
        // The deviation from 1 is itself exponentially small, so it is dropped and the result is
        // exactly one.
        case SeriesKind::ExpSmall: return SeriesValue::terms(series_exact_one());
        case SeriesKind::ExpLarge:
            if (v.sign < 0) return SeriesValue::exp_small();
            return NotModelled{"an exponential of an exponentially large value"};
        case SeriesKind::Oscillating: return v;
        case SeriesKind::Terms: break;
    }
    const Series& s = v.series;
    // The most negative exponent decides alone: exp of a growing part.
    if (s.has_terms() && s.leading_exponent() < 0)
        return TRY(strict_sign(s.leading_coefficient())) > 0 ? SeriesValue::exp_large(1) : SeriesValue::exp_small();
    if (known_only_to_non_positive_order(s)) return NotModelled{"an exponent known only to a non-positive order"};
    // series_compose accepts only a vanishing series, so the constant leaves the exponent and
    // returns as a factor: exp(3 + t) becomes exp(3)·(1 + t + t^2/2 + ...).
    auto [c0, u] = split_constant(s);
    Series w = TRY(series_compose(series_coef_exp, u));
    return SeriesValue::terms(TRY(series_mul_terms(w, series_constant(sym_func(FuncKind::Exp, c0)))));
}

Modelled<SeriesValue> series_func(FuncKind f, const SeriesValue& v) {
    // These two must branch off before the switch, because neither func_of_large nor
    // series_analytic is meant to handle them.
    if (f == FuncKind::Exp) return series_exp(v);
    if (f == FuncKind::Log) return series_log(v);
    switch (v.kind) {
        // The argument is replaced by an exact 0, so the result is the constant f(0). It fails if
        // f or one of the derivatives taken is undefined there.
        case SeriesKind::ExpSmall: return SeriesValue::terms(TRY(series_analytic(f, sym_integer(0), Series{})));
        case SeriesKind::Oscillating:
            if (f == FuncKind::Abs) return v;
            return NotModelled{"a function of an oscillating value"};
        case SeriesKind::ExpLarge: return func_of_large(f, v.sign, nullptr);
        case SeriesKind::Terms: break;
    }
    const Series& s = v.series;
    // Growth has to be ruled out first, since the Taylor route below works only when the terms
    // besides the constant vanish.
    if (s.has_terms() && s.leading_exponent() < 0)
        return func_of_large(f, TRY(strict_sign(s.leading_coefficient())), &s);
    if (known_only_to_non_positive_order(s)) return NotModelled{"an argument known only to a non-positive order"};
    if (f == FuncKind::Abs) {
        // Without a leading term there is no sign to choose between s and its negative.
        if (!s.has_terms()) return NotModelled{"Abs of a vanishing value"};
        // The leading term fixes the sign for large x, even for a vanishing argument: -t + t^2
        // becomes t - t^2.
        return SeriesValue::terms(TRY(series_coef_sign(s.leading_coefficient())) > 0 ? s : series_neg(s));
    }
    auto [c0, u] = split_constant(s);
    return SeriesValue::terms(TRY(series_analytic(f, c0, u)));
}

// Differentiates f symbolically in a placeholder variable, evaluates each derivative at c0 and
// hands the scaled values to series_compose. u must be free of constant and growing terms, or the
// composition refuses it.
Modelled<Series> series_analytic(FuncKind f, const ExprRef& c0, const Series& u) {
    const std::string w = "_w";
    ExprRef g = sym_func(f, sym_symbol(w));
    std::vector<ExprRef> coefficients;
    // All twelve first, so an undefined derivative fails even when u is zero.
    for (int k = 0; k < TAYLOR_TERMS; ++k) {
        // g is carried from one pass to the next, so pass k holds the k-th derivative and needs
        // one more differentiation, not k.
        if (k > 0) g = sym_diff(g, w);
        ExprRef value = sym_subs(g, {{w, c0}});
        // Csc at 0 is such a point: the value is undefined, so no expansion in powers of u exists
        // there.
        if (sym_has_undefined(*value)) return NotModelled{"a function evaluated where it is not analytic"};
        // The coefficient is the k-th derivative at c0 divided by k!. For Sin at 0 the list starts
        // 0, 1, 0, -1/6.
        coefficients.push_back(sym_mul({value, sym_number(inverse_factorial(static_cast<unsigned long>(k)))}));
    }
    return series_compose(series_coef_from_list(std::move(coefficients)), u);
}

}  // namespace wy
