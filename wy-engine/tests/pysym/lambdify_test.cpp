// Function values compiled from expressions: the checks at creation, binding
// by position, the double and multi-precision roads of a call and the
// messages of their failures.
#include <gtest/gtest.h>

#include "py/callable.hpp"
#include "py/fraction.hpp"
#include "pympf/convert.hpp"
#include "pympf/kind.hpp"
#include "pympf/precision.hpp"
#include "pysym/lambdify.hpp"
#include "sym/expr.hpp"
#include "values.hpp"

namespace wy::test {
namespace {

// Compiles expressions to function values and calls them with arguments bound by position. Text
// goes through E to an expression, compiled() makes the function, py_call runs it and result()
// turns the outcome into text for comparison. A multi-precision function depends on the working
// precision twice: at creation for its exact numbers and at the call for its result. Where a test
// compiles relative to a WorkingPrecisionScope is therefore part of what it checks.
constexpr LambdifyMode kDouble = LambdifyMode::Double;
constexpr LambdifyMode kMp = LambdifyMode::MultiPrecision;

// The text must parse and use only these four names, because the value is taken without a check.
ExprRef E(const char* text) { return symparse_expression(text, {"x", "y", "z", "t"}).value(); }

// For functions whose creation must succeed; the refusals are tested by calling sym_lambdify
// directly.
PyValue compiled(const char* text, std::vector<std::string> names, LambdifyMode mode) {
    return sym_lambdify(E(text), std::move(names), mode).value();
}

// "mpf100 1.5" for an mpf result, else the shown value or error.
std::string result(const PyValueResult& r) {
    // The precision is exact but the value is printed through a double, so two mpf values that
    // differ only beyond 53 bits give the same text.
    if (r.ok() && r.value().is(Kind::Mpf)) {
        mpfr_srcptr v = r.value().payload<MpfObj>().v;
        return "mpf" + std::to_string(mpfr_get_prec(v)) + " " + py_repr(PyValue(mpf_to_f64(v)));
    }
    return shown(r);
}

TEST(Lambdify, Creation) {
    // Gives text for success and failure alike, so one comparison covers both.
    auto made = [](ExprRef e, std::vector<std::string> names) { return shown(sym_lambdify(e, std::move(names), kMp)); };
    EXPECT_EQ(made(E("x + y"), {"x"}), "error Value: unexpected variable y");
    EXPECT_EQ(made(E("z*y"), {"x", "z"}), "error Value: unexpected variable y");
    EXPECT_EQ(made(E("2"), {}), "function <function>");
    EXPECT_EQ(made(sym_add2(E("x"), sym_nan()), {"x"}), "error Value: cannot evaluate NaN");
    EXPECT_EQ(made(sym_mul2(E("x"), sym_zoo()), {"x"}), "error Value: cannot evaluate ComplexInfinity");
    // This expression has two faults, the unlisted y and the infinity; the answer shows that names
    // are checked before values.
    EXPECT_EQ(made(sym_pow(E("y"), sym_zoo()), {"x"}), "error Value: unexpected variable y");  // checked first
}

TEST(Lambdify, CallsInFloatMode) {
    PyValue half = py_fraction_from_ratio(mpq_class(1, 2));
    // The functions are compiled while the table is built, in float mode. With the names y, x and
    // the arguments 1, 5, x - y is 5 - 1 = 4. A missing argument is an error of the call, not of
    // the creation. exp(1000) is too large for a double and fails in double mode, while in
    // multi-precision mode 1e300 to the 60th power, 1e18000, answers inf.
    struct Case {
        const char* why;
        PyValue f;
        std::vector<PyValue> args;
        const char* expected;
    } cases[] = {
        {"a constant ignores its arguments", compiled("2", {}, kDouble), {PyValue(7)}, "float 2.0"},
        {"but converts them", compiled("2", {}, kDouble), {PyValue("1")}, "error Type: a number is required"},
        {"binding by position", compiled("x - y", {"y", "x"}, kDouble), {PyValue(1), PyValue(5)}, "float 4.0"},
        {"the first of repeated names", compiled("x", {"x", "x"}, kDouble), {PyValue(1), PyValue(2)}, "float 1.0"},
        {"a name without an argument", compiled("x*y", {"x", "y"}, kDouble), {PyValue(1)},
         "error Value: the expression is not defined there (ValueError)"},
        {"a pole", compiled("1/x", {"x"}, kDouble), {PyValue(0)},
         "error Value: the expression is not defined there (ZeroDivisionError)"},
        {"an overflow", compiled("exp(x)", {"x"}, kDouble), {PyValue(1000)},
         "error Value: the expression is not defined there (OverflowError)"},
        {"not real, double mode", compiled("sqrt(x)", {"x"}, kDouble), {PyValue(-1)},
         "error Value: the expression is not defined there (ValueError)"},
        {"not real, multi-precision mode", compiled("sqrt(x)", {"x"}, kMp), {PyValue(-1)},
         "error Value: the expression is not real there"},
        {"a pole, multi-precision mode", compiled("cot(x)", {"x"}, kMp), {PyValue(0)},
         "error Value: the expression is not defined there (ZeroDivisionError)"},
        {"an overflowing power is a value there", compiled("x^60", {"x"}, kMp), {PyValue(1e300)}, "float inf"},
        {"a Fraction argument", compiled("x^2", {"x"}, kMp), {half}, "float 0.25"},
        {"a constant Expr argument", compiled("x + 1", {"x"}, kMp), {S("pi")}, "float 4.141592653589793"},
        {"extra arguments are not used", compiled("x", {"x"}, kDouble), {PyValue(3), PyValue(4)}, "float 3.0"},
    };
    for (const Case& c : cases) EXPECT_EQ(result(py_call(c.f, c.args)), c.expected) << c.why;
}

TEST(Lambdify, MultiPrecisionCalls) {
    PyValue f = compiled("x/3 + 1/3", {"x"}, kMp);  // made at 53 bits: its thirds are made at 53 bits
    EXPECT_EQ(result(py_call(f, {PyValue(1)})), "float 0.6666666666666666");
    {
        WorkingPrecisionScope at(100);
        // The same function now answers with 100 bits, though it was compiled before the scope
        // opened.
        EXPECT_EQ(result(py_call(f, {PyValue(1)})), "mpf100 0.6666666666666666");
        // The same kind of argument is accepted in float mode, where the table above passes pi as
        // an Expr.
        EXPECT_EQ(result(py_call(f, {S("1")})), "error Type: a number is required");  // an Expr is no number here
        EXPECT_EQ(result(py_call(compiled("sqrt(x)", {"x"}, kMp), {PyValue(-1)})),
                  "error Value: the expression is not real there");
        EXPECT_EQ(result(py_call(compiled("x*y", {"x", "y"}, kMp), {PyValue(1)})),
                  "error Value: the expression is not defined there (ValueError)");
        // A double-mode function stays on doubles at any precision.
        EXPECT_EQ(result(py_call(compiled("x/3", {"x"}, kDouble), {PyValue(1)})), "float 0.3333333333333333");
    }
    // Exact numbers are made at the precision of the creation: 1/3 of a
    // function made in float mode is the double 1/3, also in a 100-bit call.
    PyValue made_at_53 = compiled("1/3 + x", {"x"}, kMp);
    // Must stand between the two creations: one function is made at 53 bits and the other at 100,
    // while both calls run at 100. Any difference between the results then comes from the creation
    // alone.
    WorkingPrecisionScope at(100);
    PyValue made_at_100 = compiled("1/3 + x", {"x"}, kMp);
    // Adding 0 leaves the function's own third as the result, and at 100 bits that result is an
    // mpf, which the payload reads below need.
    PyValue low = py_call(made_at_53, {PyValue(0)}).value();
    PyValue high = py_call(made_at_100, {PyValue(0)}).value();
    EXPECT_EQ(mpfr_cmp_d(low.payload<MpfObj>().v, 1.0 / 3), 0);
    // The double nearest to 1/3 is about 1.85e-17 below it. A third made at 100 bits is far
    // closer, so it cannot equal that double.
    EXPECT_NE(mpfr_cmp_d(high.payload<MpfObj>().v, 1.0 / 3), 0);
}

}  // namespace
}  // namespace wy::test
