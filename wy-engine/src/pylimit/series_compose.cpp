// Compositions of series: a vanishing series u substituted into a power series
// sum a_k u^k, and the powers and reciprocals built on it. Each power of u is
// cut by the product window, so a composition is accurate to about
// SERIES_WINDOW units of exponent beyond its constant term.
#include "pylimit/series.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "sym/node.hpp"

namespace wy {

namespace {

ExprRef rational(mpq_class q) {
    // An mpq_class built from a numerator and a denominator is not reduced by itself, and GMP
    // arithmetic and comparison expect lowest terms.
    q.canonicalize();
    return sym_number(std::move(q));
}

// Ceiling of a positive rational.
mpz_class ceiling(const mpq_class& q) {
    mpz_class c;
    // mpz_cdiv_q rounds upwards, so 8/3 gives 3.
    mpz_cdiv_q(c.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return c;
}

}  // namespace

ExprRef series_coef_alternating(unsigned long k) { return sym_integer(k % 2 == 0 ? 1 : -1); }

ExprRef series_coef_log(unsigned long k) {
    // The constant term is log(1) = 0, and it must be handled before the division by k below.
    if (k == 0) return sym_integer(0);
    return rational(mpq_class(k % 2 == 1 ? 1 : -1, k));
}

ExprRef series_coef_exp(unsigned long k) {
    mpz_class factorial;
    mpz_fac_ui(factorial.get_mpz_t(), k);
    return rational(mpq_class(1, factorial));
}

CoefficientGenerator series_coef_binomial(mpq_class p) {
    return [p = std::move(p)](unsigned long k) {
        mpq_class c = 1;
        // For p = 1/2 the coefficients run 1, 1/2, -1/8. For a non-negative integer p a factor
        // becomes zero at i = p + 1, so later coefficients are zero: p = 2 gives 1, 2, 1, 0.
        for (unsigned long i = 1; i <= k; ++i) c = c * (p - (i - 1)) / i;
        return rational(c);
    };
}

CoefficientGenerator series_coef_from_list(std::vector<ExprRef> list) {
    return [list = std::move(list)](unsigned long k) { return k < list.size() ? list[k] : sym_integer(0); };
}

// Divides the series by its leading term: 4·t^-2 + 2·t^-1 + O(t^6) splits into e = -2, c = 4 and u
// = t/2 + O(t^8). Since exponents ascend, those left in u are positive, which series_compose
// requires.
Modelled<LeadingSplit> series_factor_leading(const Series& s) {
    if (!s.has_terms()) return NotModelled{"a leading term that cancels beyond the kept order"};
    LeadingSplit split{s.leading_exponent(), s.leading_coefficient(), {}};
    ExprRef inverse = sym_pow(split.c, sym_integer(-1));
    for (auto it = std::next(s.terms.begin()); it != s.terms.end(); ++it)
        if (ExprRef c = sym_mul({it->second, inverse}); !node::is_zero(*c))
            split.u.terms.emplace(it->first - split.e, c);
    if (s.order) split.u.order = mpq_class(*s.order - split.e);
    return split;
}

Modelled<Series> series_compose(const CoefficientGenerator& gen, const Series& u) {
    Series acc = series_constant(gen(0));
    if (!u.has_terms()) {
        // With no terms in u, only the constant coefficient is known, up to u's own bound. If u is
        // an exact zero, the result is exact as well.
        acc.order = u.order;
        return acc;
    }
    const mpq_class e = u.leading_exponent();
    // Powers of such a u would not move to higher exponents, so leaving out the later ones could
    // not be bounded.
    if (e <= 0) return NotModelled{"a composition with a term that does not vanish"};
    // Powers up to u^(M+1), so the first one left out lies beyond the window.
    mpz_class n = ceiling(mpq_class(SERIES_WINDOW) / e);
    // For e = 1/2, m is 16, so powers up to u^17 are used and the first one left out starts at
    // t^9. For e = 1/10 the cap of 64 applies instead of 80, and the result reaches only t^6.6.
    // get_ui is read only once n is known to be within the cap.
    const unsigned long m = n > COMPOSE_MAX_POWER ? COMPOSE_MAX_POWER : std::max(1ul, n.get_ui());
    Series power = series_exact_one();
    for (unsigned long k = 1; k <= m + 1; ++k) {
        power = TRY(series_mul_terms(power, u));
        ExprRef a = gen(k);
        // A zero coefficient has to be skipped: series_constant would return an empty exact
        // series, series_mul_terms would turn that into O(t^0), and adding it would erase the
        // terms gathered so far. The power has already advanced, so later coefficients still
        // match.
        if (node::is_zero(*a)) continue;
        Series term = TRY(series_mul_terms(power, series_constant(a)));
        acc = TRY(series_add(acc, term));
    }
    mpq_class bound = (m + 2) * e;
    // The remainder starts at the first power left out or at a cut made inside the products,
    // whichever is lower. For e = 1 with a nonzero first coefficient these are 10 and 9, so 9 is
    // kept.
    acc.order = acc.order && *acc.order < bound ? *acc.order : bound;
    return series_normalise(std::move(acc));
}

Modelled<Series> series_reciprocal(const Series& s) {
    LeadingSplit split = TRY(series_factor_leading(s));
    Series w = TRY(series_compose(series_coef_alternating, split.u));
    // Puts back the leading term as t^-e / c. For 2·x, e is -1 and u is empty, which gives t/2 +
    // O(t^9).
    return series_mul_terms(w, series_single(-split.e, sym_pow(split.c, sym_integer(-1))));
}

Modelled<SeriesValue> series_pow(const SeriesValue& v, const mpq_class& p) {
    const bool integer = p.get_den() == 1;
    switch (v.kind) {
        case SeriesKind::Oscillating: return NotModelled{"a power of an oscillating value"};
        case SeriesKind::ExpSmall:
            if (p > 0) return v;
            return NotModelled{"a negative power of an exponentially small value"};
        case SeriesKind::ExpLarge:
            if (p < 0) return SeriesValue::exp_small();
            if (p == 0) return SeriesValue::terms(series_exact_one());
            // An even power loses the sign and an odd one keeps it: a large negative value squared
            // is large and positive, cubed it stays negative.
            if (integer) return SeriesValue::exp_large(mpz_even_p(p.get_num_mpz_t()) ? 1 : v.sign);
            if (v.sign > 0) return v;
            return NotModelled{"a fractional power of a large negative value"};
        case SeriesKind::Terms: break;
    }
    const Series& s = v.series;
    if (!s.has_terms()) {
        if (p <= 0) return NotModelled{"a negative power of a vanishing series"};
        Series out;
        // O(t^3) squared is O(t^6). An exact zero has no order and stays an exact zero.
        if (s.order) out.order = mpq_class(*s.order * p);
        return SeriesValue::terms(std::move(out));
    }
    LeadingSplit split = TRY(series_factor_leading(s));
    // Only fractional powers need a positive leading coefficient to stay real, so integer powers
    // skip the sign test.
    if (!integer) {
        constexpr NotModelled kNegative{"a fractional power of a negative leading coefficient"};
        if (node::is_number(*split.c)) {
            if (split.c->number < 0) return kNegative;
        } else {
            SymF64<EvalFailure> c = sym_const_f64(*split.c, sym_no_symbols);
            if (c.ok() && c.value < -SIGN_TOLERANCE) return kNegative;
            // The negated comparison also catches NaN, which a test for values at or below the
            // tolerance would miss.
            if (!c.ok() || !(c.value > SIGN_TOLERANCE))
                return NotModelled{"the sign of a coefficient is not decidable"};
        }
    }
    Series w = TRY(series_compose(series_coef_binomial(p), split.u));
    // Uses s^p = c^p · t^(e·p) · (1 + u)^p. For sqrt(x**2 + 1), e = -2, c = 1 and u = t^2, so the
    // result begins t^-1 + t/2 - t^3/8.
    return SeriesValue::terms(TRY(series_mul_terms(w, series_single(split.e * p, sym_pow(split.c, sym_number(p))))));
}

}  // namespace wy
