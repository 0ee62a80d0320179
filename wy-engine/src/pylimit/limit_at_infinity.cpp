// Limits at infinity: the expression is expanded bottom-up into a series value
// in t = 1/x, and the limit is read off its leading behaviour.
#include <algorithm>

#include "pylimit/series.hpp"
#include "sym/expr.hpp"

namespace wy {

// The recursion goes operand by operand from left to right, and TRY leaves at the first
// NotModelled, so the earliest operand that fails decides the reason reported for the whole
// expression.
Modelled<SeriesValue> series_expand(const ExprRef& e, std::string_view var, const Series& var_series) {
    std::vector<std::string> symbols = sym_free_symbols(*e);
    // A part free of the variable is one exact coefficient, whatever it holds.
    if (std::find(symbols.begin(), symbols.end(), var) == symbols.end()) return SeriesValue::terms(series_constant(e));
    switch (e->form) {
        // Parts without var have already returned as constants, so a symbol that reaches this case
        // is var itself.
        case ExprForm::Symbol: return SeriesValue::terms(var_series);
        case ExprForm::Add: {
            // The exact zero is the neutral start: series_add_value lets an ExpSmall term replace
            // it, while any other series would absorb that term.
            SeriesValue acc = SeriesValue::terms(Series{});
            for (const ExprRef& term : e->args) {
                SeriesValue v = TRY(series_expand(term, var, var_series));
                acc = TRY(series_add_value(acc, v));
            }
            return acc;
        }
        case ExprForm::Mul: {
            // Products are cut even when both factors are exact: one times x gives {-1: 1} +
            // O(t^7), since 0 - 1 + 8 = 7.
            SeriesValue acc = SeriesValue::terms(series_exact_one());
            for (const ExprRef& factor : e->args) {
                SeriesValue v = TRY(series_expand(factor, var, var_series));
                acc = TRY(series_mul(acc, v));
            }
            return acc;
        }
        case ExprForm::Pow: {
            SeriesValue base = TRY(series_expand(e->args[0], var, var_series));
            const ExprRef& p = e->args[1];
            // A numeric exponent must skip the logarithm route, because series_log refuses any
            // base whose leading exponent is not 0. Thus x**2 works here, x**(1/x) stops, and (1 +
            // 1/x)**x passes because its base starts at exponent 0.
            if (p->form == ExprForm::Number) return series_pow(base, p->number);
            // b**p as exp(p·log b); a failing logarithm is reported before p is expanded.
            SeriesValue log_base = TRY(series_log(base));
            SeriesValue exponent = TRY(series_expand(p, var, var_series));
            SeriesValue product = TRY(series_mul(exponent, log_base));
            return series_exp(product);
        }
        case ExprForm::Func: {
            SeriesValue argument = TRY(series_expand(e->args[0], var, var_series));
            return series_func(e->func, argument);
        }
        default: return NotModelled{"an undefined value"};
    }
}

Modelled<LimitAtInfinity> series_limit_at_infinity(const ExprRef& e, std::string_view var) {
    // x = t**-1
    const Series x = series_single(mpq_class(-1), sym_integer(1));
    SeriesValue v = TRY(series_expand(e, var, x));
    switch (v.kind) {
        case SeriesKind::ExpSmall: return LimitAtInfinity{LimitKind::Value, sym_integer(0)};
        // The sign of the large value is dropped: Unbounded covers growth in both directions.
        case SeriesKind::ExpLarge: return LimitAtInfinity{LimitKind::Unbounded, nullptr};
        case SeriesKind::Oscillating: return LimitAtInfinity{LimitKind::Oscillating, nullptr};
        case SeriesKind::Terms: break;
    }
    const Series& s = v.series;
    if (!s.has_terms()) {
        // A bare O(t^0) or O(t^-2) may hide a constant or a growing term, so no limit can be read
        // from it. A bare O(t^3) vanishes, as does an exact zero.
        if (s.order && *s.order <= 0) return NotModelled{"the leading term cancels beyond the kept order"};
        return LimitAtInfinity{LimitKind::Value, sym_integer(0)};
    }
    // Exponents are in t = 1/x, so a negative one means growth: t^-2 is x^2. The map is ascending,
    // so its first term dominates the rest.
    if (s.leading_exponent() < 0) return LimitAtInfinity{LimitKind::Unbounded, nullptr};
    if (s.leading_exponent() == 0) return LimitAtInfinity{LimitKind::Value, s.leading_coefficient()};
    return LimitAtInfinity{LimitKind::Value, sym_integer(0)};
}

}  // namespace wy
