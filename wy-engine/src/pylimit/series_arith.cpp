// Series values and their arithmetic: normalisation, sums and products of
// series, and the sum and product rules of the four kinds of values.
#include <cmath>

#include "pylimit/series.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

constexpr NotModelled kUndecidableSign{"the sign of a coefficient is not decidable"};

ExprRef number(long n) { return sym_integer(n); }

// The smaller of two optional orders, absent only when both are.
std::optional<mpq_class> smaller_order(const std::optional<mpq_class>& a, const std::optional<mpq_class>& b) {
    // An absent order means an exact value, so it never restricts the other: absent and 3 give 3.
    if (!a) return b;
    if (!b) return a;
    return *a < *b ? a : b;
}

// Adds c·t^k into the map, merging with a term that already has this exponent. The sum may cancel
// to zero and is still stored, so callers pass the finished map through series_normalise.
void add_term(std::map<mpq_class, ExprRef>& terms, const mpq_class& k, ExprRef c) {
    // c is copied here, not moved, because the merge below still needs it when the exponent is
    // already present.
    auto [it, inserted] = terms.try_emplace(k, c);
    if (!inserted) it->second = sym_add({it->second, std::move(c)});
}

// A series times exp(±x)-like growth (rule L of the product table).
Modelled<SeriesValue> times_exp_large(const Series& s, int sign) {
    if (!s.has_terms()) {
        if (s.is_exact_zero()) return SeriesValue::terms(Series{});
        // A bare O(t^3) does not say whether the factor is zero or which sign it has, so the
        // product has no known kind. Only an exact zero can settle it, as the line above does.
        return NotModelled{"an exponentially large factor times a vanishing series"};
    }
    // No power of t can offset the exponential, so the leading coefficient contributes nothing but
    // its sign: -2·x times a positive large value is large and negative.
    int g = TRY(series_coef_sign(s.leading_coefficient()));
    return SeriesValue::exp_large(g * sign);
}

// A series times an oscillating value (rule O): bounded oscillation times a
// vanishing series still vanishes at least like it.
SeriesValue times_oscillating(const Series& s) {
    if (!s.has_terms()) return s.is_exact_zero() ? SeriesValue::terms(Series{}) : SeriesValue::oscillating();
    // Only a bound survives: 3·t^2 times an oscillation becomes a series without terms and with
    // order 2. The limit code reads a positive order as 0, which is how sin(x)/x gets its limit.
    if (s.leading_exponent() > 0) return SeriesValue::terms(Series{s.leading_exponent(), {}});
    return SeriesValue::oscillating();
}

// A growing series outweighs an oscillation; anything else does not.
bool grows(const Series& s) { return s.has_terms() && s.leading_exponent() < 0; }

}  // namespace

std::string not_modelled_text(const NotModelled& n) { return "NotModelled(\"" + std::string(n.reason) + "\")"; }

Series series_constant(ExprRef c) {
    Series s;
    // Only a plain zero is dropped here. A symbolic coefficient is stored unchecked, and its zero
    // test waits until series_normalise sees it.
    if (!node::is_zero(*c)) s.terms.emplace(mpq_class(0), std::move(c));
    return s;
}

Series series_exact_one() { return series_constant(number(1)); }

Series series_single(mpq_class exponent, ExprRef coefficient) {
    Series s;
    if (!node::is_zero(*coefficient)) s.terms.emplace(std::move(exponent), std::move(coefficient));
    return s;
}

// Zero is returned only for a Number. A symbolic coefficient gives -1, +1 or a failure, so a value
// such as 1e-30 is refused, while the same quantity held as a Number has an exact sign.
Modelled<int> series_coef_sign(const ExprRef& c) {
    if (node::is_number(*c)) return sgn(c->number);
    SymF64<EvalFailure> v = sym_const_f64(*c, sym_no_symbols);
    if (!v.ok()) return kUndecidableSign;
    if (v.value > SIGN_TOLERANCE) return 1;
    if (v.value < -SIGN_TOLERANCE) return -1;
    return kUndecidableSign;  // within the band, or NaN
}

// Restores the rules that other code relies on: stored exponents lie below the order and no
// coefficient is zero. leading_exponent() is meaningful only under these rules, since a hidden
// zero in front would change the limit.
Modelled<Series> series_normalise(Series s) {
    Series out;
    out.order = s.order;
    for (auto& [k, c] : s.terms) {
        // A term exactly at the order goes too, because O(t^order) already covers it.
        if (s.order && k >= *s.order) continue;
        if (node::is_number(*c)) {
            // This is where cancellation takes effect: x - x leaves a Number 0 at exponent -1, and
            // dropping it yields an exact zero when neither side had an order.
            if (c->number != 0) out.terms.emplace(k, std::move(c));
            continue;
        }
        SymF64<EvalFailure> v = sym_const_f64(*c, sym_no_symbols);
        if (!v.ok()) return NotModelled{"a coefficient is not decidably zero or nonzero"};
        // NaN needs its own test: the comparison with the tolerance below is false for NaN and
        // would let it through.
        if (std::isnan(v.value)) return NotModelled{"a coefficient is not a number"};
        if (std::fabs(v.value) <= SIGN_TOLERANCE) return NotModelled{"a coefficient is not decidably zero or nonzero"};
        out.terms.emplace(k, std::move(c));
    }
    return out;
}

// No normalisation is needed, since negation moves no exponent and turns no nonzero coefficient
// into zero.
Series series_neg(const Series& s) {
    Series out;
    out.order = s.order;
    for (const auto& [k, c] : s.terms) out.terms.emplace(k, sym_neg(c));
    return out;
}

Modelled<Series> series_add(const Series& a, const Series& b) {
    Series sum;
    sum.terms = a.terms;
    for (const auto& [k, c] : b.terms) add_term(sum.terms, k, c);
    // The less precise operand limits the sum: 1 + O(t^3) plus 2·t^5 is 1 + O(t^3), as
    // normalisation then discards the t^5 term.
    sum.order = smaller_order(a.order, b.order);
    return series_normalise(std::move(sum));
}

Modelled<Series> series_mul_terms(const Series& a, const Series& b) {
    if (!a.has_terms() || !b.has_terms()) {
        // Nothing is known but a bound; an absent order needed here counts as 0.
        auto bound = [](const std::optional<mpq_class>& order, const mpq_class& shift) {
            return order ? mpq_class(*order + shift) : mpq_class(0);
        };
        Series out;
        // The known leading power shifts the other factor's bound: t^2 times O(t^3) is O(t^5).
        if (a.has_terms())
            out.order = bound(b.order, a.leading_exponent());
        else if (b.has_terms())
            out.order = bound(a.order, b.leading_exponent());
        else
            out.order = a.order && b.order ? mpq_class(*a.order + *b.order) : mpq_class(0);
        return out;
    }
    const mpq_class la = a.leading_exponent(), lb = b.leading_exponent();
    std::optional<mpq_class> propagated;
    // The unknown remainder of one factor meets the leading term of the other, which sets the
    // first unreliable exponent: 1 + O(t^3) times x is known only below t^2. The same holds with
    // the roles exchanged, and the smaller result counts.
    if (a.order) propagated = mpq_class(*a.order + lb);
    if (b.order) propagated = smaller_order(propagated, mpq_class(*b.order + la));
    // The window keeps repeated products from growing without limit. With leading exponents -1 and
    // 2 the cut is 9, unless a propagated remainder lies lower.
    mpq_class cut = la + lb + SERIES_WINDOW;
    if (propagated && *propagated < cut) cut = *propagated;

    Series product;
    for (const auto& [ka, ca] : a.terms)
        for (const auto& [kb, cb] : b.terms) {
            mpq_class k = ka + kb;
            // Pairs at or beyond the cut are skipped before a symbolic product is built. Equal
            // exponents merge: in (1 + t)(1 - t) the two t terms sum to zero, and normalisation
            // removes them.
            if (k < cut) add_term(product.terms, k, sym_mul({ca, cb}));
        }
    // The order is set even for exact factors, because the window may have cut terms.
    product.order = cut;
    return series_normalise(std::move(product));
}

Modelled<SeriesValue> series_add_value(const SeriesValue& acc, const SeriesValue& term) {
    using K = SeriesKind;
    switch (acc.kind) {
        case K::Terms:
            switch (term.kind) {
                case K::Terms: return SeriesValue::terms(TRY(series_add(acc.series, term.series)));
                // An exponentially small term is below every power of t, so a nonzero series keeps
                // its value unchanged. Only the exact zero gives way, so that the kind of a lone
                // small term is not lost.
                case K::ExpSmall: return acc.series.is_exact_zero() ? SeriesValue::exp_small() : acc;
                case K::ExpLarge: return term;
                // x + sin(x) keeps the growing series and forgets the oscillation, while 1 +
                // sin(x) counts as oscillating.
                case K::Oscillating: return grows(acc.series) ? acc : SeriesValue::oscillating();
            }
            break;
        case K::ExpSmall:
            switch (term.kind) {
                case K::Terms: return term.series.is_exact_zero() ? SeriesValue::exp_small() : term;
                case K::ExpSmall: return acc;
                case K::ExpLarge: return term;
                case K::Oscillating: return term;
            }
            break;
        case K::ExpLarge:
            // An ExpLarge value stores a sign but no rate of growth, so exp(2·x) - exp(x) cannot
            // be told from exp(x) - exp(2·x). With equal signs the sum keeps that sign, and the
            // other kinds are outweighed.
            if (term.kind == K::ExpLarge && term.sign != acc.sign)
                return NotModelled{"exponentially large terms of opposite sign"};
            return acc;
        case K::Oscillating:
            switch (term.kind) {
                case K::Terms: return grows(term.series) ? term : acc;
                case K::ExpSmall: return acc;
                case K::ExpLarge: return term;
                case K::Oscillating: return acc;
            }
            break;
    }
    return acc;
}

Modelled<SeriesValue> series_mul(const SeriesValue& a, const SeriesValue& b) {
    using K = SeriesKind;
    // No rate is stored for either kind: exp(2·x)·exp(-x) grows and exp(x)·exp(-2·x) vanishes, yet
    // both pairs look the same here.
    constexpr NotModelled kLargeTimesSmall{"exponentially large times exponentially small"};
    switch (a.kind) {
        case K::Terms:
            switch (b.kind) {
                case K::Terms: return SeriesValue::terms(TRY(series_mul_terms(a.series, b.series)));
                // Powers of t cannot stop an exponential decay, so even a growing series leaves
                // the product ExpSmall. An exact zero must win first to stay exact.
                case K::ExpSmall: return a.series.is_exact_zero() ? SeriesValue::terms(Series{}) : b;
                case K::ExpLarge: return times_exp_large(a.series, b.sign);
                case K::Oscillating: return times_oscillating(a.series);
            }
            break;
        case K::ExpSmall:
            switch (b.kind) {
                case K::Terms: return b.series.is_exact_zero() ? SeriesValue::terms(Series{}) : a;
                case K::ExpSmall: return a;
                case K::ExpLarge: return kLargeTimesSmall;
                case K::Oscillating: return a;
            }
            break;
        case K::ExpLarge:
            switch (b.kind) {
                case K::Terms: return times_exp_large(b.series, a.sign);
                case K::ExpSmall: return kLargeTimesSmall;
                // Signs multiply, so two large negative values give a large positive one.
                case K::ExpLarge: return SeriesValue::exp_large(a.sign * b.sign);
                case K::Oscillating: return b;
            }
            break;
        case K::Oscillating:
            switch (b.kind) {
                case K::Terms: return times_oscillating(b.series);
                case K::ExpSmall: return b;
                case K::ExpLarge: return a;
                case K::Oscillating: return a;
            }
            break;
    }
    return a;
}

}  // namespace wy
