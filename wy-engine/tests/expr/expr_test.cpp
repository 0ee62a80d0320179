/*
 * Checks relation expressions from JSON text to number: the text is parsed, read into an
 * expression tree, then evaluated as a complex value or examined for error, size and sign. The
 * helpers chain these stages, so a test of evaluation also depends on parsing and reading.
 * Refusals are compared by their exact message, which makes the wording part of what is tested.
 * Tolerances are chosen per case, and a plain equality demands the exact double.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "expr/bounds.hpp"
#include "expr/rel_expr.hpp"

namespace wy {
namespace {

// The text has to be valid JSON even where a node is meant to be refused, since the value is
// dereferenced whatever the expectation found.
JsonValue parse(const char* text) {
    auto r = json_parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return *r.value;
}

// A failed read is recorded but does not stop the test: a default expression stands in so that the
// remaining checks still run.
RelExpr read(const char* text) {
    auto r = expr_read(parse(text));
    EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error().message);
    return r.ok() ? r.value() : RelExpr{};
}

// On failure both parts are NaN, which equals nothing, so the caller's own comparison fails too.
Complex eval(const char* text, const RelEnv& env = {}) {
    auto r = expr_eval(read(text), env);
    EXPECT_TRUE(r.ok()) << text << ": " << (r.ok() ? "" : r.error().message);
    return r.ok() ? r.value() : Complex{NAN, NAN};
}

// A text that reads without error gives "(read)", so an unexpected success shows up as a mismatch
// of messages.
std::string read_error(const char* text) {
    auto r = expr_read(parse(text));
    return r.ok() ? "(read)" : r.error().message;
}

// Only errors of evaluation come back from here; the text must read cleanly, or read() fails the
// test first.
std::string eval_error(const char* text, const RelEnv& env = {}) {
    auto r = expr_eval(read(text), env);
    return r.ok() ? "(evaluated)" : r.error().message;
}

TEST(ExprRead, RefusesMalformedNodes) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The branch of LambertW is settled while reading, so it must be a literal number: the symbol
    // "b" is refused before any environment exists. An "f" without "a" counts as an unknown node,
    // while an empty "a" is recognised as a call lacking its argument.
    const Case cases[] = {
        {"5", "an expression node must be an object"},
        {R"({"n": "2"})", "bad number"},
        {R"({"k": "tau"})", "unknown constant tau"},
        {R"({"c": [1]})", "bad complex"},
        {R"({"c": 1})", "bad complex"},
        {R"({"s": 3})", "bad symbol"},
        {R"({"+": 3})", "bad list"},
        {R"({"*": [{"n": 1}, 7]})", "an expression node must be an object"},
        {R"({"^": [{"n": 2}]})", "bad power"},
        {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 1}]})", "unsupported LambertW branch 1"},
        {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 0.5}]})", "unsupported LambertW branch 0.5"},
        {R"({"f": "LambertW", "a": [{"n": 1}, {"s": "b"}]})", "bad LambertW branch"},
        {R"({"f": "LambertW", "a": []})", "bad LambertW arguments"},
        {R"({"f": "Sin", "a": [{"n": 1}]})", "unsupported function Sin"},
        {R"({"f": "sin", "a": []})", "a function call needs an argument"},
        {R"({"f": "sin"})", "unknown expression node"},
        {R"({"x": 1})", "unknown expression node"},
    };
    for (const Case& c : cases) EXPECT_EQ(read_error(c.json), c.message) << c.json;
}

TEST(ExprRead, KeysDecideInOrder) {
    EXPECT_EQ(read(R"({"k": 5, "s": "x"})").form, RelExpr::Form::Symbol);  // a non-text "k" is skipped
    // A "q" that is not a list is passed over in the same way, and "n" decides.
    EXPECT_EQ(read(R"({"q": 5, "n": 1})").form, RelExpr::Form::Number);
    EXPECT_EQ(eval(R"({"q": ["a", "b"]})").re, 0);                          // 0 / 1
    // The branch argument -1 becomes a function kind of its own in the tree.
    EXPECT_EQ(read(R"({"f": "LambertW", "a": [{"n": 1}, {"n": -1}]})").func, RelFuncKind::LambertWLower);
    EXPECT_EQ(eval(R"({"k": "pi"})").re, 3.141592653589793);
}

TEST(ExprEval, Arithmetic) {
    EXPECT_EQ(eval(R"({"n": 2})").re, 2);
    // A tolerance of 0 asks for the same double as 1.0 / 3.0.
    EXPECT_NEAR(eval(R"({"q": [1, 3]})").re, 1.0 / 3.0, 0);
    EXPECT_EQ(eval(R"({"^": [{"n": 1}, {"n": 2}, {"n": 3}]})").re, 8);  // the last two elements
    EXPECT_EQ(eval(R"({"+": []})").re, 0);
    EXPECT_EQ(eval(R"({"*": []})").re, 1);
    // 3 · (4 + 1) = 15, with both symbols looked up in the environment.
    EXPECT_EQ(eval(R"({"*": [{"s": "x"}, {"+": [{"s": "y"}, {"n": 1}]}]})", {{"x", 3}, {"y", 4}}).re, 15);
    EXPECT_EQ(eval_error(R"({"s": "y"})"), "no value for y");
    // A real product stays real: no 0 · inf in a zero imaginary part.
    Complex p = eval(R"({"*": [{"n": 1e308}, {"n": 1e308}]})");
    EXPECT_TRUE(std::isinf(p.re));
    EXPECT_EQ(p.im, 0);
}

TEST(ExprEval, PowersAndRoots) {
    // The angle π of -8 is divided by 3: 2 · (cos 60° + i sin 60°) = 1 + i√3.
    Complex root = eval(R"({"^": [{"n": -8}, {"q": [1, 3]}]})");  // principal complex root, not -2
    EXPECT_NEAR(root.re, 1, 1e-15);
    EXPECT_NEAR(root.im, std::sqrt(3.0), 1e-15);
    EXPECT_EQ(eval(R"({"^": [{"n": 8}, {"q": [1, 3]}]})").re, 2);
    EXPECT_EQ(eval(R"({"^": [{"n": 8}, {"q": [-1, 3]}]})").re, 0.5);
    EXPECT_EQ(eval(R"({"^": [{"n": 0}, {"n": -0.5}]})").re, INFINITY);
    Complex i = eval(R"({"^": [{"n": -1}, {"n": 0.5}]})");
    // The cosine of the double nearest π/2 is about 6e-17, not 0, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(i.re, 0, 1e-16);
    EXPECT_NEAR(i.im, 1, 1e-16);
    // log of a power beyond the double range still has a value.
    EXPECT_NEAR(eval(R"({"f": "log", "a": [{"^": [{"n": 10}, {"n": 400}]}]})").re, 400 * std::log(10.0), 1e-12);
}

TEST(ExprEval, Functions) {
    EXPECT_EQ(eval_error(R"({"f": "atan", "a": [{"c": [1, 1]}]})"), "complex atan");
    // The full complex sinh would have the real part sinh(1) · cos(5), about 0.33; dropping the
    // imaginary 5 gives about 1.18.
    EXPECT_NEAR(eval(R"({"f": "sinh", "a": [{"c": [1, 5]}]})").re, std::sinh(1.0), 1e-15);  // real part only
    EXPECT_EQ(eval(R"({"f": "Abs", "a": [{"c": [3, 4]}]})").re, 5);
    Complex a = eval(R"({"f": "asin", "a": [{"n": 2}]})");
    EXPECT_NEAR(a.re, 1.5707963267948966, 1e-15);
    // The size is ln(2 + √3). Its sign depends on the side of the branch cut, so only the absolute
    // value is checked.
    EXPECT_NEAR(std::fabs(a.im), 1.3169578969248166, 1e-15);
    // 1 + 1e-20 rounds to 1, so computing log(1 + x) directly would give 0 and miss by far more
    // than 1e-35.
    EXPECT_NEAR(eval(R"({"f": "log1p", "a": [{"n": 1e-20}]})").re, 1e-20, 1e-35);
    EXPECT_NEAR(eval(R"({"f": "tan", "a": [{"n": 0.5}]})").re, std::tan(0.5), 1e-15);
}

TEST(ExprLambertW, BranchesAndDomain) {
    EXPECT_NEAR(expr_lambert_w(1, false).value(), 0.567143290409784, 1e-15);
    // The second argument selects the lower branch, where w lies below -1 for x between -1/e and
    // 0.
    EXPECT_NEAR(expr_lambert_w(-0.1, true).value(), -3.577152063957297, 4e-15);
    EXPECT_EQ(expr_lambert_w(0, false).value(), 0);
    EXPECT_EQ(expr_lambert_w(-0.36787944117144233, false).value(), -1);  // -1/e within 2^-49
    EXPECT_EQ(expr_lambert_w(-0.5, false).error().message, "LambertW below -1/e has no real value");
    EXPECT_EQ(expr_lambert_w(0.1, true).error().message, "the lower branch of LambertW is real only for -1/e <= x < 0");
    EXPECT_EQ(expr_lambert_w(NAN, false).error().message, "LambertW of NaN");
    // Checks the defining equation w · e^w = x instead of stored values. For x = 1e300, w is about
    // 684, where neighbouring doubles lie 1.1e-13 apart; such a step in w changes e^w by the same
    // relative amount, so the tolerance cannot be much tighter.
    for (double x : {1e-8, 0.3, 2.0, 10.0, 1e6, 1e300}) {
        double w = expr_lambert_w(x, false).value();
        EXPECT_NEAR(w * std::exp(w), x, std::fabs(x) * 1e-13) << x;
    }
    EXPECT_EQ(eval_error(R"({"f": "LambertW", "a": [{"c": [1, 1]}]})"), "LambertW of a complex number");
}

TEST(ExprHypot, AvoidsOverflowAndUnderflow) {
    EXPECT_EQ(expr_hypot(3, 4), 5);
    // Squaring 1e300 directly would overflow to infinity, and squaring 1e-300 would underflow to
    // 0.
    EXPECT_NEAR(expr_hypot(1e300, 1e300), 1.4142135623730951e300, 1e285);
    EXPECT_NEAR(expr_hypot(1e-300, 1e-300), 1.4142135623730951e-300, 1e-315);
    // An infinite side decides the length even when the other is NaN.
    EXPECT_EQ(expr_hypot(INFINITY, NAN), INFINITY);
    EXPECT_EQ(expr_hypot(0, -2), 2);
}

TEST(ExprBounds, ErrorEstimates) {
    const double ulp = std::ldexp(1.0, -52);
    // The literal 1 carries an error of one ulp, while 0 is taken as exact and therefore counts as
    // determined.
    auto one = expr_eval_bounded(read(R"({"n": 1})"), {}).value();
    EXPECT_EQ(one.err, ulp);
    RelExpr zero = read(R"({"n": 0})");
    EXPECT_EQ(expr_eval_bounded(zero, {}).value().err, 0);
    EXPECT_TRUE(expr_bounded_is_determined(zero, {}));

    RelExpr cancel = read(R"({"+": [{"n": 1}, {"n": -1}]})");
    auto c = expr_eval_bounded(cancel, {}).value();
    EXPECT_EQ(c.value.re, 0);
    // 2^-50 is four times the error of the 1 alone. The computed 0 lies within it, so the true
    // value could have either sign and is neither determined nor reliable.
    EXPECT_EQ(c.err, std::ldexp(1.0, -50));
    EXPECT_FALSE(expr_bounded_is_determined(cancel, {}));
    EXPECT_FALSE(expr_is_reliable(cancel, {}));

    // A negative power of a base within its error of zero.
    RelExpr pole = read(R"({"^": [{"+": [{"n": 1}, {"n": -1}]}, {"n": -1}]})");
    EXPECT_EQ(expr_eval_bounded(pole, {}).value().err, INFINITY);
}

TEST(ExprBounds, MagnitudesAndSigns) {
    RelExpr huge = read(R"({"^": [{"n": 10}, {"n": 400}]})");
    // 10^400 does not fit in a double, so size and sign have to be found without forming the
    // value.
    EXPECT_NEAR(*expr_log10_magnitude(huge, {}), 400, 1e-12);
    EXPECT_EQ(expr_sign(huge, {}), 1);
    EXPECT_TRUE(expr_is_reliable(huge, {}));

    RelExpr exp_plus_one = read(R"({"+": [{"f": "exp", "a": [{"s": "x"}]}, {"n": 1}]})");
    RelEnv env{{"x", 1000}};
    // e^1000 overflows as well; the added 1 is too small to show, leaving 1000 / ln 10, about
    // 434.3.
    EXPECT_NEAR(*expr_log10_magnitude(exp_plus_one, env), 1000 / 2.302585092994046, 1e-12);
    EXPECT_EQ(expr_sign(exp_plus_one, env), 1);

    // For a negative base the parity of a whole exponent gives the sign: -8, then 16. With
    // exponent 0.5 the result is not real and has no sign.
    EXPECT_EQ(expr_sign(read(R"({"^": [{"n": -2}, {"n": 3}]})"), {}), -1);
    EXPECT_EQ(expr_sign(read(R"({"^": [{"n": -2}, {"n": 4}]})"), {}), 1);
    EXPECT_EQ(expr_sign(read(R"({"^": [{"n": -2}, {"n": 0.5}]})"), {}), std::nullopt);
    EXPECT_EQ(expr_log10_magnitude(read(R"({"+": [{"n": 1}, {"n": -1}]})"), {}), std::nullopt);
}

TEST(ExprBounds, ResidualSumAndLog1p) {
    std::vector<RelExpr> none;
    EXPECT_EQ(expr_residual_sum(none, {}, "x", 1), (std::pair<double, double>{0, 0}));
    std::vector<RelExpr> terms{read(R"({"s": "x"})"), read(R"({"n": -2})")};
    auto r = expr_residual_sum(terms, {{"x", 5}}, "x", 2);  // the trial value replaces the given one
    ASSERT_TRUE(r);
    // 2 + (-2) = 0, whereas the given x = 5 would have left 3.
    EXPECT_EQ(r->first, 0);
    std::vector<RelExpr> complex_term{read(R"({"c": [1, 1]})")};
    EXPECT_EQ(expr_residual_sum(complex_term, {}, "x", 1), std::nullopt);
    // The search has to descend through the product and into the base of the power to find log1p.
    EXPECT_TRUE(expr_has_log1p(read(R"({"*": [{"n": 2}, {"^": [{"f": "log1p", "a": [{"s": "x"}]}, {"n": 2}]}]})")));
    EXPECT_FALSE(expr_has_log1p(read(R"({"f": "log", "a": [{"s": "x"}]})")));
}

}  // namespace
}  // namespace wy
