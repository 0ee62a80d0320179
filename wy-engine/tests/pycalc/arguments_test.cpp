// The argument readers, the double-valued functions of formulas and the
// derivative at a point.
#include <gtest/gtest.h>

#include <cmath>

#include "py/callable.hpp"
#include "pycalc/arguments.hpp"
#include "support.hpp"
#include "sym/expr.hpp"

namespace wy::test {
namespace {

// Turns formula text into expressions, wraps them as callables and compares the rendered outcome
// with expected text. Variable names are checked when the callable is made, whereas domain
// failures such as 1/0 surface when it is called. The later tests cover the defaults and refusals
// of the argument readers, and derivatives taken at a single point.
TEST(F64Closure, CallsBindByPosition) {
    const VariableNames ty{"t", "y"};
    // Arguments pair with t and y in that order. In the last row, adding 1 to 1e16 in doubles
    // gives 1e16 again, so summing term by term would return 0.0 instead of 1.0.
    const struct {
        const char* text;
        std::vector<PyValue> args;
        const char* expected;
    } cases[] = {
        {"t + y", {PyValue(0), PyValue(2)}, "float 2.0"},
        {"t + y", {PyValue(0), PyValue(2), PyValue(7)}, "float 2.0"},  // an extra argument is converted, not used
        {"1/t", {PyValue(0.0)}, "Value(\"the expression is not defined there (ZeroDivisionError)\")"},
        {"log(t)", {PyValue(-1)}, "Value(\"the expression is not defined there (ValueError)\")"},
        {"exp(t)", {PyValue(1000)}, "Value(\"the expression is not defined there (OverflowError)\")"},
        {"t*y", {PyValue(1)}, "Value(\"the expression is not defined there (ValueError)\")"},  // y has no value
        {"2t", {PyValue(1.5)}, "float 3.0"},
        {"t", {PyValue("1")}, "Type(\"a number is required\")"},         // converted before anything is evaluated
        {"1e16*t + y - 1e16*t", {PyValue(1), PyValue(1)}, "float 1.0"},  // sums rounded once
    };
    for (const auto& c : cases) {
        PyValue f = calc_check_expr_vars(expr(c.text, ty), ty).value();
        EXPECT_EQ(outcome(py_call(f, c.args)), c.expected) << c.text;
    }
}

TEST(F64Closure, RefusesWhatItCannotEvaluate) {
    // The text is parsed with w allowed and then checked against t and y, so the refusal comes
    // from the check and not from the parser.
    EXPECT_EQ(outcome(calc_check_expr_vars(expr("t*w", {"t", "w"}), {"t", "y"})), "Value(\"unexpected variable w\")");
    EXPECT_EQ(outcome(calc_check_expr_vars(sym_nan(), {"t", "y"})), "Value(\"cannot evaluate NaN\")");
}

TEST(ExpressionArguments, ReadersAndNames) {
    // A null names pointer falls back to x alone, which is why y is unknown two lines below.
    EXPECT_EQ(outcome(calc_expr_arg(PyValue("2x + 1"), nullptr)), "Expr 2*x + 1");
    EXPECT_EQ(outcome(calc_expr_arg(PyValue(5), nullptr)), "Value(\"the expression must be text\")");
    EXPECT_EQ(outcome(calc_expr_arg(PyValue("y"), nullptr)), "Value(\"unknown name 'y' (this capability uses x)\")");
    PyValue xy("xy");  // a text of names is read character by character
    EXPECT_EQ(outcome(calc_expr_arg(PyValue("x*y"), &xy)), "Expr x*y");
    // A list of names is iterable but its element 1 is no name; the bare number below fails
    // earlier, at iteration.
    PyValue numbers = py_list_from_vec({PyValue(1)});
    EXPECT_EQ(outcome(calc_expr_arg(PyValue("x"), &numbers)), "Type(\"a variable is expected\")");
    PyValue number(1);
    EXPECT_EQ(outcome(calc_expr_arg(PyValue("x"), &number)), "Type(\"object is not iterable\")");

    EXPECT_EQ(calc_names_or_ty(nullptr).value(), (VariableNames{"t", "y"}));
    // None and blank text are treated alike, as a missing expression.
    EXPECT_EQ(calc_formula_arg(PyValue(), {"t"}).error(), value_error("the expression is missing"));
    EXPECT_EQ(calc_formula_arg(PyValue(" "), {"t"}).error(), value_error("the expression is missing"));
}

TEST(NthDerivative, AtAPoint) {
    ExprRef cube = expr("x^3");
    // Order 0 is the value itself, 2^3 = 8; then 3 * 2^2 = 12 and the constant 6.
    EXPECT_EQ(calc_nth_derivative(*cube, "x", 0, 2).value(), 8.0);
    EXPECT_EQ(calc_nth_derivative(*cube, "x", 1, 2).value(), 12.0);
    EXPECT_EQ(calc_nth_derivative(*cube, "x", 3, 2).value(), 6.0);
    // From n = 171 on n! is infinite in doubles.
    EXPECT_TRUE(std::isinf(calc_nth_derivative(*expr("exp(x)"), "x", 171, 0).value()));
    // The cube has no term of order 171, and zero times an infinite factorial is NaN, not 0.
    EXPECT_TRUE(std::isnan(calc_nth_derivative(*cube, "x", 171, 0).value()));
    // The derivative 1/(2*sqrt(x)) divides by zero at 0, although sqrt(x) itself is defined there.
    EXPECT_EQ(calc_nth_derivative(*expr("sqrt(x)"), "x", 1, 0).error(), EvalFailure::ZeroDivision);
}

}  // namespace
}  // namespace wy::test
