// Numeric sums of series: the paths, their refusals, and the start index.
#include <gtest/gtest.h>

#include <cmath>

#include "py/text.hpp"
#include "pysum/nsum.hpp"
#include "pysum/summation.hpp"
#include "sym/expr.hpp"
#include "symparse/readers.hpp"

namespace wy {
namespace {

std::string sum(const char* term, PyValue start) {
    PyValueResult r = calc_nsum(PyValue(term), start);
    if (!r.ok()) return py_error_debug_fmt(r.error());
    return py_repr(r.value());
}

TEST(Nsum, Paths) {
    const struct {
        const char* term;
        double start;
        const char* expected;
    } cases[] = {
        {"1/2**n", 0, "2.0"},                                     // one group: direct summation
        {"1/n**2", 1, "1.6449340668482264"},                      // 30 terms, the tail integral, Bernoulli corrections
        {"(-1)**n/(n + 1)", 0, "0.6931471805599453"},             // an alternating group, accelerated
        {"(-1)**n/(n + 1)", 1, "-0.3068528194400546"},            // odd start: the accelerated sum negated
        {"1/2**n + 1/3**n", 0, "3.5"},                            // two geometric groups
        {"n/2**n + (-1)**n/(n + 1)**2", 1, "1.822467033424113"},  // 2 + (pi**2/12 - 1): two kinds at once
        {"cos(pi*n)/(n + 1)", 0, "0.6931471805599453"},           // alternating by its values: the generic path
        {"1/(n - 3)", 0, "Value(\"the expression is not defined there\")"},
        {"1/n", 1, "Value(\"the tail integral did not converge\")"},
        {"2**n + 1/2**n", 0, "Value(\"the series diverges\")"},
        {"3**n/4**n + 5**n/4**n", 0, "Value(\"the series diverges\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(sum(c.term, PyValue(c.start)), c.expected) << c.term << " from " << c.start;
}

// Decisions beyond the plain algorithms: a value is never returned for a series
// that has none, or for a partial sum that stopped short.
TEST(Nsum, DivergentOrUnfinishedSeriesHaveNoValue) {
    const struct {
        const char* term;
        int start;
        const char* expected;
    } cases[] = {
        // alternating with terms that grow or tend to a non-zero value
        {"(-1)**n*n", 0, "Value(\"the series diverges\")"},
        {"(-1)**n*n/(n + 1)", 0, "Value(\"the series diverges\")"},
        {"(-1)**n", 0, "Value(\"the series diverges\")"},
        {"(-2)**n", 0, "Value(\"the series diverges\")"},  // alternating by its values, growing
        {"cos(pi*n)*n", 1, "Value(\"the series diverges\")"},
        // a geometric group with a ratio too near 1 to finish within the term limit
        {"(9999/10000)**n + (1/2)**n", 0, "Value(\"the sum was cut off at its term limit before it converged\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(sum(c.term, PyValue(c.start)), c.expected) << c.term;
    // Terms that vanish, however slowly, are still accelerated.
    EXPECT_NEAR(std::stod(sum("(-1)**n/sqrt(n + 1)", PyValue(0))), 0.6048986434216304, 1e-12);
}

TEST(Nsum, StartIndex) {
    EXPECT_EQ(sum("1/2**n", PyValue(2.7)), sum("1/2**n", PyValue(2)));  // truncated toward zero
    EXPECT_EQ(sum("1/(n**2 + 1)", PyValue(-2.7)), sum("1/(n**2 + 1)", PyValue(-2)));
    EXPECT_EQ(sum("1/2**n", PyValue(100000)), "0.0");  // accepted, and negligible
    EXPECT_EQ(sum("1/2**n", PyValue(100000.5)), "Value(\"the starting index is out of range\")");
    EXPECT_EQ(sum("1/2**n", PyValue(NAN)), "Value(\"the starting index is out of range\")");
    EXPECT_EQ(sum("1/2**n", PyValue("0")), "Type(\"a number is required\")");
    EXPECT_EQ(sum("1/k**2", PyValue(1)), "Value(\"unknown name 'k' (this capability uses n)\")");
    PyValueResult r = calc_nsum(PyValue(2), PyValue(0));
    EXPECT_EQ(r.error(), value_error("the expression must be text"));
}

std::string groups(const ExprRef& term) {
    std::optional<std::vector<SumGroup>> g = sum_decompose(term);
    if (!g) return "none";
    std::string out;
    for (const SumGroup& group : *g)
        out += (out.empty() ? "" : "; ") + group.ratio.get_str() + ": " + sym_expr_to_text(*group.e);
    return out;
}

TEST(SumDecompose, GeometricGroups) {
    const std::pair<const char*, const char*> cases[] = {
        {"n*2**(n + 1)*3**n", "6: 2*n"},
        {"1/2**n + 1/3**n + n/2**n", "1/2: n + 1; 1/3: 1"},
        {"(-1)**n/(n + 1)", "-1: 1/(n + 1)"},
        {"(n*2**n)**3", "8: n**3"},
        {"1/n**2", "1: n**(-2)"},
        {"n**n", "none"},       // a base that is not rational
        {"2**(n**2)", "none"},  // an exponent that is not a n + c
        {"2**(65n)", "none"},   // a ratio coefficient beyond 64
        {"pi**n", "none"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(groups(symparse_expression(text, {"n"}).value()), expected) << text;
    std::vector<ExprRef> many;
    for (int i = 1; i <= 65; ++i) many.push_back(sym_div(sym_integer(1), sym_pow(sym_integer(i + 1), sym_symbol("n"))));
    EXPECT_EQ(groups(sym_add(many)), "none");  // 65 summands are not split
    many.pop_back();
    EXPECT_NE(groups(sym_add(many)), "none");
}

TEST(Nsum, TermsThatDoNotSplit) {
    EXPECT_EQ(sum("n**n", PyValue(0)), "Value(\"the expression is not defined there (OverflowError)\")");
    EXPECT_EQ(sum("1/2**(n**2)", PyValue(0)), "1.5644684136059386");
}

}  // namespace
}  // namespace wy
