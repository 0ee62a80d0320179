/*
 * Builds series from brace lists and flattens results into one string, so that a table can hold
 * successes and refusals side by side as plain literals. S makes a bare series and T wraps the
 * same thing as a series value. The text overloads nest: the template prints the reason of a
 * failed result or passes the value on, and a value made of terms ends in the overload for a bare
 * series.
 */
#pragma once
// Series written in test tables, and series values printed in one line:
//   S({{-1, 1}, {0, 2}})      -> the series x + 2 (exponents of t = 1/x)
//   text(value)               -> "{-2: 1} O(6)", "ExpLarge(-1)", "NotModelled(\"...\")"
#include <initializer_list>
#include <string>
#include <utility>

#include "pylimit/series.hpp"
#include "sym/expr.hpp"
#include "symparse/readers.hpp"

namespace wy::test {

// Two plain integers select the first constructor; a fractional exponent or a symbolic coefficient
// needs the second, spelled out as Term(mpq_class(0), expr("a")).
struct Term {
    mpq_class k;
    ExprRef c;
    Term(long k, long c) : k(k), c(sym_integer(c)) {}
    Term(mpq_class k, ExprRef c) : k(std::move(k)), c(std::move(c)) {}
};

inline Series S(std::initializer_list<Term> terms, std::optional<long> order = std::nullopt) {
    Series s;
    for (const Term& t : terms) s.terms.emplace(t.k, t.c);
    // Tests whether an order was given, not its value, so an order of 0 is kept and prints as
    // O(0), while no order means an exact series.
    if (order) s.order = mpq_class(*order);
    return s;
}

inline SeriesValue T(std::initializer_list<Term> terms, std::optional<long> order = std::nullopt) {
    return SeriesValue::terms(S(terms, order));
}

inline ExprRef expr(const char* text) { return symparse_expression(text, {"x", "a"}).value(); }

inline std::string text(const Series& s) {
    std::string out = "{";
    for (const auto& [k, c] : s.terms) {
        if (out.size() > 1) out += ", ";
        out += k.get_str() + ": " + sym_expr_to_text(*c);
    }
    out += "}";
    if (s.order) out += " O(" + s.order->get_str() + ")";
    return out;
}

inline std::string text(const SeriesValue& v) {
    switch (v.kind) {
        case SeriesKind::Terms: return text(v.series);
        case SeriesKind::ExpSmall: return "ExpSmall";
        case SeriesKind::ExpLarge: return v.sign > 0 ? "ExpLarge(+1)" : "ExpLarge(-1)";
        case SeriesKind::Oscillating: return "Oscillating";
    }
    return "?";
}

template <class T>
std::string text(const Modelled<T>& r) {
    if (!r.ok()) return not_modelled_text(r.error());
    return text(r.value());
}

}  // namespace wy::test
