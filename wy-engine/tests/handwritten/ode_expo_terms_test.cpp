// Exponential-polynomial terms: the documented expansions, the limits, and the
// defining property that the terms sum back to the function.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>

#include "handwritten/differential_equations/expo_terms.hpp"
#include "handwritten/registry.hpp"
#include "py/text.hpp"
#include "sym/eval.hpp"
#include "sym/expr.hpp"
#include "symparse/readers.hpp"

namespace wy {
namespace {

std::string expo_outcome(const PyValueResult& r) {
    if (r.ok()) return py_repr(r.value());
    return py_error_debug_fmt(r.error());
}

std::string terms_of_text(const char* text) {
    return expo_outcome(hw_call("differential_equations:_expo_terms", {PyValue(text)}));
}

// Expressions the formula reader refuses (exponents above 8) are read by the
// calculator reader, which allows exponents up to 64.
std::string terms_of(const ExprRef& e) { return expo_outcome(ode_expo_terms(e)); }
ExprRef expo_expr(const char* text) { return symparse_expression(text, {"t"}).value(); }

const std::string kUnsupported = py_error_debug_fmt(value_error(EXPO_UNSUPPORTED));
const std::string kNotLinear = py_error_debug_fmt(value_error(EXPO_NOT_LINEAR));
const std::string kTPower = py_error_debug_fmt(value_error(EXPO_T_POWER));

TEST(ExpoTerms, TypedFunctions) {
    const std::pair<const char*, std::string> cases[] = {
        {"t", "[((1+0j), 1, 0j)]"},
        {"5", "[((5+0j), 0, 0j)]"},
        {"exp(2t)", "[((1+0j), 0, (2+0j))]"},
        {"3exp(-t)", "[((3+0j), 0, (-1+0j))]"},
        {"exp(t + 1)", "[((2.718281828459045+0j), 0, (1+0j))]"},
        {"cos(3t)", "[((0.5+0j), 0, 3j), ((0.5+0j), 0, -3j)]"},
        {"sin(3t)", "[(-0.5j, 0, 3j), (0.5j, 0, -3j)]"},
        {"cos(t + pi/2)", "[(0.5j, 0, 1j), (-0.5j, 0, -1j)]"},  // the phase π/2 becomes i exactly
        {"-sin(t)", "[(0.5j, 0, 1j), (-0.5j, 0, -1j)]"},
        {"cosh(t) + sinh(t)", "[((1+0j), 0, (1+0j))]"},
        {"1/(cosh(t) + sinh(t))", "[((1+0j), 0, (-1+0j))]"},
        {"2^t", "[((1+0j), 0, (0.6931471805599453+0j))]"},
        {"t^2 e^(-t) sin(2t)", "[(-0.5j, 2, (-1+2j)), (0.5j, 2, (-1-2j))]"},
        {"(t+1)^2", "[((1+0j), 0, 0j), ((2+0j), 1, 0j), ((1+0j), 2, 0j)]"},
        {"sqrt(2) t", "[((1.4142135623730951+0j), 1, 0j)]"},
        {"0", "Value(\"the function is identically zero\")"},
        {"sin(t)^2 + cos(t)^2 - 1", "Value(\"the function is identically zero\")"},  // cancels in the merge
        {"asin(2)t", "Type(\"can't convert expression to complex\")"},
        {"(-2)^t", kUnsupported},
        {"1/t", kUnsupported},
        {"1/(t + 1)", kUnsupported},
        {"sqrt(t)", kUnsupported},
        {"t^t", kUnsupported},
        {"tan(t)", kUnsupported},
        {"log(t)", kUnsupported},
        {"exp(t^2)", kNotLinear},
        {"sin(exp(t))", kNotLinear},
        {"(t^7 + 1)(t^6 + 1)", kTPower},  // each power passes alone; their product reaches t^13
        {"", "Value(\"the expression is missing\")"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(terms_of_text(text), expected) << text;
}

TEST(ExpoTerms, PowersAtTheirLimits) {
    EXPECT_EQ(terms_of(expo_expr("t^12")), "[((1+0j), 12, 0j)]");
    EXPECT_EQ(terms_of(expo_expr("t^13")), kTPower);
    EXPECT_EQ(terms_of(expo_expr("(t^2 + 1)^7")), kTPower);  // 2·7 > 12, found before multiplying
    // The power limit applies to bases without powers of t.
    const ExprRef base = expo_expr("exp(t) + 1");
    PyValueResult at_limit = ode_expo_terms(sym_pow(base, sym_integer(400)));
    ASSERT_TRUE(at_limit.ok());
    EXPECT_EQ(at_limit.value().list_items().size(), 401u);
    EXPECT_EQ(terms_of(sym_pow(base, sym_integer(401))), kUnsupported);
    // A reciprocal power of a single term, the same limit (the sum merges to e^t).
    const ExprRef e_t = expo_expr("cosh(t) + sinh(t)");
    EXPECT_EQ(terms_of(sym_pow(e_t, sym_integer(-400))), "[((1+0j), 0, (-400+0j))]");
    EXPECT_EQ(terms_of(sym_pow(e_t, sym_integer(-401))), kUnsupported);
    // A constant sum is multiplied out up to the 64th power (its terms differ in
    // their constant factor, so they stay apart); a higher power is one constant.
    const ExprRef one_plus_pi = expo_expr("1 + pi");
    EXPECT_EQ(terms_of(sym_mul2(expo_expr("t"), sym_pow(one_plus_pi, sym_integer(2)))),
              "[((1+0j), 1, 0j), ((6.283185307179586+0j), 1, 0j), ((9.869604401089358+0j), 1, 0j)]");
    PyValueResult kept_whole = ode_expo_terms(sym_mul2(expo_expr("t"), sym_pow(one_plus_pi, sym_integer(65))));
    ASSERT_TRUE(kept_whole.ok());
    EXPECT_EQ(kept_whole.value().list_items().size(), 1u);
}

TEST(ExpoTerms, DeepNestingIsRefused) {
    // 1 + t(1 + t(1 + ...)): each level is a sum and a product.
    auto nested = [](int levels) {
        ExprRef e = expo_expr("t");
        for (int i = 0; i < levels; ++i) e = sym_add2(sym_integer(1), sym_mul2(expo_expr("t"), e));
        return e;
    };
    EXPECT_EQ(terms_of(nested(1)), "[((1+0j), 0, 0j), ((1+0j), 2, 0j)]");
    PyValueResult ten = ode_expo_terms(nested(10));
    ASSERT_TRUE(ten.ok());
    EXPECT_EQ(ten.value().list_items().size(), 11u);
    EXPECT_EQ(terms_of(nested(33)), kUnsupported);  // depth 66, refused before t^34 is reached
}

TEST(ExpoTerms, ExactFlagAndArguments) {
    auto call = [](std::initializer_list<PyValue> args) {
        return expo_outcome(hw_call("differential_equations:_expo_terms", args));
    };
    const std::string exact = "Unsupported(\"_expo_terms(exact=True)\")";
    EXPECT_EQ(call({PyValue("t"), PyValue(1)}), exact);
    EXPECT_EQ(call({PyValue(), PyValue(true)}), exact);  // the flag is tested before the text
    EXPECT_EQ(call({PyValue("t"), PyValue(false)}), "[((1+0j), 1, 0j)]");
    EXPECT_EQ(call({PyValue("t"), PyValue(0)}), "[((1+0j), 1, 0j)]");
    EXPECT_EQ(call({PyValue(5)}), "Value(\"the expression is missing\")");
    EXPECT_EQ(call({}), "Value(\"the expression is missing\")");
}

// Σ C t^n e^{rt} at a point, from the answered tuples.
std::complex<double> sum_of_terms(const PyValue& terms, double t) {
    std::complex<double> sum = 0;
    for (const PyValue& tuple : terms.list_items()) {
        const auto& item = tuple.tuple_items();
        const std::complex<double> C(item[0].real(), item[0].imag()), r(item[2].real(), item[2].imag());
        sum += C * std::pow(t, static_cast<double>(item[1].int_value())) * std::exp(r * t);
    }
    return sum;
}

// Random sums of products of t^n, e^{at}, sin, cos, sinh and cosh: the terms
// must sum back to the function's own value at several points.
TEST(ExpoTerms, TermsSumBackToTheFunction) {
    std::mt19937 rng(20240801);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char* const functions[] = {"sin", "cos", "sinh", "cosh", "exp"};
    for (int trial = 0; trial < 60; ++trial) {
        std::string text;
        for (int k = pick(1, 3); k > 0; --k) {
            if (!text.empty()) text += " + ";
            text += std::to_string(pick(-4, 4)) + "*t**" + std::to_string(pick(0, 3));
            for (int f = pick(0, 2); f > 0; --f)
                text += "*" + std::string(functions[pick(0, 4)]) + "(" + std::to_string(pick(-3, 3)) + "*t/2 + " +
                        std::to_string(pick(-2, 2)) + ")";
        }
        const ExprRef e = expo_expr(text.c_str());
        PyValueResult terms = ode_expo_terms(e);
        if (!terms.ok()) {
            EXPECT_EQ(terms.error(), value_error("the function is identically zero")) << text;
            continue;
        }
        for (double t : {0.0, 0.3, 1.1, 2.5}) {
            const SymF64<F64Failure> f =
                sym_eval_f64_with(*e, [t](std::string_view) { return std::optional<double>(t); });
            ASSERT_TRUE(f.ok()) << text;
            const std::complex<double> s = sum_of_terms(terms.value(), t);
            const double scale = std::fmax(1.0, std::fabs(f.value));
            EXPECT_NEAR(s.real(), f.value, 1e-10 * scale) << text << " at " << t;
            EXPECT_NEAR(s.imag(), 0.0, 1e-10 * scale) << text << " at " << t;
        }
    }
}

}  // namespace
}  // namespace wy
