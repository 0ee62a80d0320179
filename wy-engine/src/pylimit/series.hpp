#pragma once
// Asymptotic series in t = 1/x, the values of the limit engine: how an
// expression in x behaves as x grows without bound. A Series lists exact terms
// c·t^k (exponents exact rationals, coefficients exact expressions) and, when
// something was cut, the order of the unknown remainder O(t^order):
//
//   sqrt(x**2 + 1) - x  ->  {1: 1/2, 3: -1/8, 5: 1/16} + O(t^7)
//   {1: 0}              ->  never kept: normalisation drops zero coefficients
//
// Every step either gives a value or stops with NotModelled and one of a fixed
// set of reasons; signs of symbolic coefficients are decided only through their
// double value against SIGN_TOLERANCE, never guessed inside that band.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include <gmpxx.h>

#include "sym/kinds.hpp"

namespace wy {

// A symbolic coefficient counts as positive only above this, as negative only
// below its negative.
inline constexpr double SIGN_TOLERANCE = 1e-25;
// A product keeps the exponents below the sum of the leading exponents plus this.
inline constexpr long SERIES_WINDOW = 8;
// A composition takes at most this many powers of its inner series, plus one.
inline constexpr long COMPOSE_MAX_POWER = 64;
// Taylor coefficients (orders 0 to 11) of a function at its argument's constant term.
inline constexpr int TAYLOR_TERMS = 12;

struct Series {
    std::optional<mpq_class> order;      // absent: the terms are the whole value
    std::map<mpq_class, ExprRef> terms;  // ascending exponent

    bool has_terms() const { return !terms.empty(); }
    bool is_exact_zero() const { return terms.empty() && !order; }
    const mpq_class& leading_exponent() const { return terms.begin()->first; }
    const ExprRef& leading_coefficient() const { return terms.begin()->second; }
};

enum class SeriesKind : unsigned char { Terms, ExpSmall, ExpLarge, Oscillating };

struct SeriesValue {
    SeriesKind kind = SeriesKind::Terms;
    Series series;  // Terms
    int sign = 1;   // ExpLarge

    static SeriesValue terms(Series s) { return {SeriesKind::Terms, std::move(s), 1}; }
    static SeriesValue exp_small() { return {SeriesKind::ExpSmall, {}, 1}; }
    static SeriesValue exp_large(int sign) { return {SeriesKind::ExpLarge, {}, sign}; }
    static SeriesValue oscillating() { return {SeriesKind::Oscillating, {}, 1}; }
};

// Where the engine stops; `reason` is one of the fixed texts of the engine.
struct NotModelled {
    std::string_view reason;
};
// NotModelled("a logarithm of a power of t")
std::string not_modelled_text(const NotModelled& n);

// A value or the reason the engine stops; TRY passes the reason on.
template <class T>
class [[nodiscard]] Modelled {
public:
    Modelled(T v) : v_(std::in_place_index<0>, std::move(v)) {}
    Modelled(NotModelled n) : v_(std::in_place_index<1>, n) {}
    bool ok() const { return v_.index() == 0; }
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T value() && { return std::move(std::get<0>(v_)); }
    NotModelled error() const { return std::get<1>(v_); }

private:
    std::variant<T, NotModelled> v_;
};

// ---- values and arithmetic ----

Series series_constant(ExprRef c);  // empty for the Number 0
Series series_exact_one();
Series series_single(mpq_class exponent, ExprRef coefficient);  // dropped when the coefficient is the Number 0
// -1, 0 or +1; a symbolic coefficient by its double value.
Modelled<int> series_coef_sign(const ExprRef& c);
// Terms at or beyond the order cut, zero coefficients dropped, symbolic ones
// checked to be decidably non-zero.
Modelled<Series> series_normalise(Series s);
Series series_neg(const Series& s);
Modelled<Series> series_add(const Series& a, const Series& b);
Modelled<Series> series_mul_terms(const Series& a, const Series& b);
// The sum and the product rules for the four kinds of values.
Modelled<SeriesValue> series_add_value(const SeriesValue& acc, const SeriesValue& term);
Modelled<SeriesValue> series_mul(const SeriesValue& a, const SeriesValue& b);

// ---- compositions and functions ----

// The coefficients a_k of a power series sum a_k u^k.
using CoefficientGenerator = std::function<ExprRef(unsigned long k)>;
ExprRef series_coef_alternating(unsigned long k);                       // 1/(1+u)
ExprRef series_coef_log(unsigned long k);                               // log(1+u)
ExprRef series_coef_exp(unsigned long k);                               // exp(u)
CoefficientGenerator series_coef_binomial(mpq_class p);                 // (1+u)^p
CoefficientGenerator series_coef_from_list(std::vector<ExprRef> list);  // then zeros

// s = c·t^e·(1 + u), u vanishing.
struct LeadingSplit {
    mpq_class e;
    ExprRef c;
    Series u;
};
Modelled<LeadingSplit> series_factor_leading(const Series& s);
// The power series of `gen` at the vanishing series u.
Modelled<Series> series_compose(const CoefficientGenerator& gen, const Series& u);
Modelled<Series> series_reciprocal(const Series& s);
Modelled<SeriesValue> series_pow(const SeriesValue& v, const mpq_class& p);
Modelled<SeriesValue> series_log(const SeriesValue& v);
Modelled<SeriesValue> series_exp(const SeriesValue& v);
Modelled<SeriesValue> series_func(FuncKind f, const SeriesValue& v);
// f(c0 + u) by the Taylor expansion of f (not exp or log) about c0.
Modelled<Series> series_analytic(FuncKind f, const ExprRef& c0, const Series& u);

// ---- limits at infinity ----

enum class LimitKind : unsigned char { Value, Unbounded, Oscillating };
struct LimitAtInfinity {
    LimitKind kind = LimitKind::Value;
    ExprRef value;  // Value: the limit as built, not evaluated further
};

// The expansion of e as `var` grows, where `var_series` is the variable's own series.
Modelled<SeriesValue> series_expand(const ExprRef& e, std::string_view var, const Series& var_series);
Modelled<LimitAtInfinity> series_limit_at_infinity(const ExprRef& e, std::string_view var);

}  // namespace wy
