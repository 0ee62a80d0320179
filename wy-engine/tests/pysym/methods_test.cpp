// The methods of Expr and Poly values and the symbolic module functions, with
// the messages of their refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "py/methods.hpp"
#include "py/ops.hpp"
#include "values.hpp"

namespace wy::test {
namespace {

// An empty args list is passed on as it stands, so a row without arguments tests the method's own
// check for a missing one. The result comes back unopened because many rows expect an error.
PyValueResult call(const PyValue& receiver, const char* name, std::vector<PyValue> args = {}) {
    return py_call_method(receiver, name, args);
}
// Takes the bare function name; the "sympy." prefix seen in some refusals is added by the call
// itself.
PyValueResult sympy(const char* name, std::vector<PyValue> args = {}) { return sym_module_call(name, args); }
PyValue tuple(std::vector<PyValue> items) { return py_tuple_from_vec(std::move(items)); }
PyValue dict(std::vector<std::pair<PyValue, PyValue>> items) { return py_dict_from_vec(std::move(items)); }

// The result is computed while the table is being built, so every call in a table has run before
// the first row is compared. A row that opens an intermediate result with value() therefore needs
// that step to succeed.
struct Case {
    const char* why;
    PyValueResult result;
    const char* shown;
};

// EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row, and the why
// text tells which row it was.
void expect_shown(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(shown(c.result), c.shown) << c.why;
}

TEST(ExprMethods, ByName) {
    PyValue x = S("x"), y = S("y"), xy = S("x + y");
    // Substitution from a dict is simultaneous: swapping x and y in x + y gives x + y again, while
    // one after the other would give 2*y and then 2*x. With two bad arguments the variable is
    // reported before the value. Integrating x*y by x gives x**2*y/2, and then by y gives
    // x**2*y**2/4; the tuple form takes x**2 from 0 to 3, which is 9. A power above 64 comes back
    // unexpanded instead of as an error.
    expect_shown({
        {"has itself", call(x, "has", {x}), "bool True"},
        {"has a symbol", call(S("x + 1"), "has", {x}), "bool True"},
        {"has a number", call(S("x + 1"), "has", {PyValue(2)}), "bool False"},  // 2 is no Expr
        {"has a str", call(S("x + 1"), "has", {PyValue("x")}), "bool False"},
        {"has nothing", call(x, "has"), "bool False"},
        {"subs a pair", call(xy, "subs", {x, PyValue(1)}), "Expr y + 1"},
        {"subs a dict, all at once", call(xy, "subs", {dict({{x, y}, {y, x}})}), "Expr x + y"},
        {"subs by name", call(S("x + 1"), "subs", {dict({{PyValue("x"), PyValue(2)}})}), "Expr 3"},
        {"subs one non-dict", call(x, "subs", {x}), "error Type: subs() arguments"},
        {"subs nothing", call(x, "subs"), "error Type: .subs() missing an argument"},
        {"subs a bad variable first", call(x, "subs", {PyValue(1), PyValue("a")}), "error Type: a variable is expected"},
        {"subs a bad value", call(x, "subs", {x, PyValue("a")}), "error Type: cannot use str as an expression"},
        {"evalf of a symbol", call(x, "evalf"), "float nan"},
        {"evalf of a number", call(sympy("S", {PyValue(2)}).value(), "evalf"), "float 2.0"},
        {"diff", call(S("x**3"), "diff", {x, PyValue(2)}), "Expr 6*x"},
        {"expand", call(S("(x + 1)**2"), "expand"), "Expr x**2 + 2*x + 1"},
        {"expand above 64", call(py_pow(S("x + 1"), PyValue(65)).value(), "expand"), "Expr (x + 1)**65"},
        {"expand a product", call(S("x*(x + 1)"), "expand"), "Expr x**2 + x"},
        {"expand inside a function", call(S("sin((x + 1)**2)"), "expand"), "Expr sin(x**2 + 2*x + 1)"},
        {"as_expr", call(xy, "as_expr"), "Expr x + y"},
        {"integrate", call(S("2*x"), "integrate", {x}), "Expr x**2"},
        {"integrate definitely", call(S("2*x"), "integrate", {tuple({x, PyValue(0), PyValue(3)})}), "Expr 9"},
        {"integrate twice", call(S("x*y"), "integrate", {x, y}), "Expr x**2*y**2/4"},
        {"integrate without a variable", call(x, "integrate"), "error Unsupported: integrate without a variable"},
        {"integrate 1/x", call(S("1/x"), "integrate", {x}), "error Unsupported: integrate of a non-polynomial"},
        {"unknown", call(x, "monic"), "error Unsupported: expression method .monic"},
    });
}

TEST(PolyMethods, ByName) {
    // The coefficient sqrt(2) is not rational, so this value tells the methods that can work with
    // any coefficient from those that need rational ones.
    PyValue p = poly("x**2 - 1"), zero = poly("0"), irrational = poly("sqrt(2)*x");
    // The kind of a result can depend on the input: the zero polynomial has the float -inf as its
    // degree, and eval answers an exact point with an Expr but a float with a float. At 1/2, x**2
    // - 1 gives 1/4 - 1 = -3/4. Coefficients run from the highest power down, with zeros kept. For
    // the square-free rows, x**3 - x**2 is x**2*(x - 1), which reduces to x*(x - 1), and 2*x**2 +
    // 4*x + 2 is 2*(x + 1)**2, hence the content 2 and the multiplicity 2.
    expect_shown({
        {"degree", call(p, "degree"), "int 2"},
        {"degree of zero", call(zero, "degree"), "float -inf"},
        {"all_coeffs", call(p, "all_coeffs"), "list [1, 0, -1]"},
        {"all_coeffs of zero", call(zero, "all_coeffs"), "list [0]"},
        {"eval exactly", call(p, "eval", {PyValue(2)}), "Expr 3"},
        {"eval a float", call(p, "eval", {PyValue(2.0)}), "float 3.0"},
        {"eval at 0.5", call(poly("x**2"), "eval", {PyValue(0.5)}), "float 0.25"},
        {"eval a Fraction", call(p, "eval", {S("1/2")}), "Expr -3/4"},
        {"eval without a point", call(p, "eval"), "error Type: eval() needs a point"},
        {"eval a str", call(p, "eval", {PyValue("a")}), "error Type: a number is required"},
        {"diff", call(p, "diff"), "Poly Poly(2*x, x, domain='QQ')"},
        {"integrate", call(p, "integrate"), "Poly Poly(x**3/3 - x, x, domain='QQ')"},
        {"monic", call(poly("3*x + 6"), "monic"), "Poly Poly(x + 2, x, domain='QQ')"},
        {"sqf_part", call(poly("x**3 - x**2"), "sqf_part"), "Poly Poly(x**2 - x, x, domain='QQ')"},
        {"sqf_list", call(poly("2*x**2 + 4*x + 2"), "sqf_list"), "tuple (2, [(Poly(x + 1, x, domain='QQ'), 2)])"},
        {"as_expr", call(p, "as_expr"), "Expr x**2 - 1"},
        {"unknown", call(p, "roots"), "error Unsupported: polynomial method .roots"},
        {"irrational degree", call(irrational, "degree"), "int 1"},
        {"irrational all_coeffs", call(irrational, "all_coeffs"), "list [sqrt(2), 0]"},
        {"irrational as_expr", call(irrational, "as_expr"), "Expr x*sqrt(2)"},
        {"irrational monic",
         call(irrational, "monic"), "error Unsupported: method .monic of a polynomial with irrational coefficients"},
        {"an irrational polynomial shows its terms", PyValueResult(irrational), "Poly Poly(x*sqrt(2), x, domain='QQ')"},
    });
}

TEST(ModuleFunctions, ByName) {
    PyValue x = S("x"), y = S("y");
    // A number after a variable in diff is a repeat count: 2.9 is cut to 2, and a negative count
    // acts as 0. So x, 2, y takes x**3*y**2 to 6*x*y**2 and then to 12*x*y. A number in first
    // place has no variable to repeat and is refused. N answers nan for a free symbol, where sign
    // refuses one because its sign is unknown. An empty product is 1, and one Poly factor makes
    // the whole product a Poly. Function names are case-sensitive.
    expect_shown({
        {"N of an int", sympy("N", {PyValue(3)}), "float 3.0"},
        {"N of pi", sympy("N", {S("pi")}), "float 3.141592653589793"},
        {"N not real", sympy("N", {S("sqrt(-4)")}), "complex (nan+nanj)"},
        {"N undefined", sympy("N", {S("x")}), "float nan"},
        {"N of a str", sympy("N", {PyValue("a")}), "error Type: cannot use str as an expression"},
        {"S of a str", sympy("S", {PyValue("2xy")}), "Expr 2*x*y"},
        {"S of an unknown name", sympy("S", {PyValue("w")}), "error Value: unknown name 'w' (this capability uses x, y, z, t)"},
        {"S of a Poly", sympy("S", {poly("x")}), "Poly Poly(x, x, domain='QQ')"},
        {"S of a float", sympy("S", {PyValue(0.5)}), "Expr 1/2"},
        {"sqrt", sympy("sqrt", {PyValue(12)}), "Expr 2*sqrt(3)"},
        {"sin", sympy("sin", {S("pi/6")}), "Expr 1/2"},
        {"Abs", sympy("Abs", {PyValue(-3)}), "Expr 3"},
        {"a function of a str", sympy("exp", {PyValue("a")}), "error Type: cannot use str as an expression"},
        {"diff twice", sympy("diff", {S("x**3"), x, PyValue(2)}), "Expr 6*x"},
        {"diff zero times", sympy("diff", {S("x**3"), x, PyValue(0)}), "Expr x**3"},
        {"diff a negative count", sympy("diff", {S("x**3"), x, PyValue(-2)}), "Expr x**3"},
        {"diff a float count", sympy("diff", {S("x**3"), x, PyValue(2.9)}), "Expr 6*x"},
        {"diff by two variables", sympy("diff", {S("x*y"), x, y}), "Expr 1"},
        {"diff x, 2, then y", sympy("diff", {S("x**3*y**2"), x, PyValue(2), y}), "Expr 12*x*y"},
        {"diff without a variable", sympy("diff", {S("x**3")}), "error Type: diff() needs a variable"},
        {"diff by a number", sympy("diff", {S("x**3"), PyValue(2)}), "error Type: a variable is expected"},
        {"Poly degree", call(sympy("Poly", {S("x**2 + 1"), x}).value(), "degree"), "int 2"},
        {"Poly of a Poly in a new generator", sympy("Poly", {poly("x**2 + 1"), PyValue("t")}), "Poly Poly(t**2 + 1, t, domain='QQ')"},
        {"Poly of sin", sympy("Poly", {S("sin(x)"), x}), "error Other: PolynomialError"},
        {"Poly without a generator", sympy("Poly", {S("x**2")}), "error Unsupported: Poly without a generator"},
        {"sign of -3", sympy("sign", {PyValue(-3)}), "Expr -1"},
        {"sign of 0", sympy("sign", {PyValue(0)}), "Expr 0"},
        {"sign of pi", sympy("sign", {S("pi")}), "Expr 1"},
        {"sign of x", sympy("sign", {x}), "error Unsupported: sign"},
        {"sign of a str", sympy("sign", {PyValue("a")}), "error Type: sign() of this value"},
        {"prod", sympy("prod", {py_list_from_vec({PyValue(2), PyValue(3)})}), "Expr 6"},
        {"prod of nothing", sympy("prod", {py_list_from_vec({})}), "Expr 1"},
        {"prod with a Poly", sympy("prod", {py_list_from_vec({poly("x + 1"), PyValue(2)})}), "Poly Poly(2*x + 2, x, domain='QQ')"},
        {"prod of a non-iterable", sympy("prod", {PyValue(3)}), "error Type: object is not iterable"},
        {"no argument", sympy("sin"), "error Type: sympy.sin() missing an argument"},
        {"another case", sympy("SIN", {x}), "error Unsupported: sympy.SIN"},
        {"Sqrt", sympy("Sqrt", {x}), "error Unsupported: sympy.Sqrt"},
    });
}

TEST(Conversions, ArgumentsOfTheRegistryRoutines) {
    // A variable may be given as a str or as a symbol expression, and both kinds may be mixed in
    // one list.
    auto names = sym_variable_names_from_value(py_list_from_vec({PyValue("x"), S("y")}));
    EXPECT_EQ(names.value(), (std::vector<std::string>{"x", "y"}));
    // One bad element fails the whole list; no partial list of names is returned.
    EXPECT_EQ(sym_variable_names_from_value(py_list_from_vec({PyValue("x"), PyValue(2)})).error(),
              type_error("a variable is expected"));
    EXPECT_EQ(sym_variable_names_from_value(PyValue(2)).error(), type_error("object is not iterable"));
    // One coefficient for x and one for the constant.
    EXPECT_EQ(sym_value_to_poly(poly("x + 1")).value().coeffs.size(), 2u);
    EXPECT_EQ(sym_value_to_poly(py_list_from_vec({})).error(), type_error("a polynomial is expected"));
    EXPECT_EQ(sym_value_to_expr(py_list_from_vec({})).error(), type_error("cannot use list as an expression"));
    // The message names the type, yet it is the value that is refused: a finite float such as 0.5
    // converts to the exact 1/2, but NaN has no exact value.
    EXPECT_EQ(sym_value_to_expr(PyValue(std::nan(""))).error(), type_error("cannot use float as an expression"));
}

TEST(ModuleFunctions, RepeatedDifferentiationNeverRunsAway) {
    PyValue x = S("x");
    // The count is a PyValue so that ints, floats and integers wider than 64 bits all go through
    // the same call.
    auto diff = [&](const char* e, PyValue count) { return shown(sympy("diff", {S(e), x, count})); };
    // The derivatives are 3*x**2, 6*x, 6 and 0, so four steps settle a count of 2**62.
    EXPECT_EQ(diff("x**3", PyValue(int64_t{1} << 62)), "Expr 0");              // stops once it is 0
    // The count leaves remainder 1 when divided by 4, so the answer is the first derivative.
    EXPECT_EQ(diff("sin(x)", PyValue(int64_t{1000000000000001})), "Expr cos(x)");  // round the cycle of four
    // Each order brings another factor of 2, so no earlier expression ever comes back to close a
    // cycle.
    EXPECT_EQ(diff("exp(2*x)", PyValue(1e300)), "error Unsupported: a derivative order beyond 1000");  // never repeats
    // Order n gives x*exp(x) + n*exp(x), which also never repeats. Orders 1000 and 1001 pin the
    // limit from both sides.
    EXPECT_EQ(diff("x*exp(x)", PyValue(1000)), "Expr x*exp(x) + 1000*exp(x)");
    EXPECT_EQ(diff("x*exp(x)", PyValue(1001)), "error Unsupported: a derivative order beyond 1000");
    // A count of 2**100 does not fit in 64 bits; exp(x) is its own derivative, so the cycle has
    // length one and the size of the count does not matter.
    EXPECT_EQ(diff("exp(x)", PyValue(py_int_from_bigint(mpz_class(1) << 100))), "Expr exp(x)");
}

// Derivatives that grow without end are refused once their work passes a
// bound, long before the order limit: the size of x**x's derivatives doubles
// with each order, those of exp(sin(x)) and tan(x) grow without a cycle.
TEST(ModuleFunctions, DerivativesThatGrowAreRefused) {
    PyValue x = S("x");
    auto diff = [&](const char* e, PyValue count) { return shown(sympy("diff", {S(e), x, count})); };
    // This text differs from the one for the order limit, so these rows prove which of the two
    // bounds stopped the work.
    const char* refused = "error Unsupported: a derivative too large to compute";
    // Order 20 is far below 1000, so the order limit cannot be what refuses it.
    EXPECT_EQ(diff("x**x", PyValue(20)), refused);
    EXPECT_EQ(diff("exp(sin(x))", PyValue(1000000)), refused);
    EXPECT_EQ(diff("tan(x)", PyValue(1000000)), refused);
    // A low order of the same function still succeeds: the derivative of tan(x)**2 + 1 is 2*tan(x)
    // times the derivative of tan(x). The refusal depends on the work done, not on the function.
    EXPECT_EQ(diff("tan(x)", PyValue(2)), "Expr 2*(tan(x)**2 + 1)*tan(x)");
    // Only the kind is compared, as the point is that an answer is made at all. Together with the
    // refusal at order 20, this keeps the bound for x**x between orders 12 and 20; lowering it too
    // far breaks this line.
    EXPECT_EQ(sympy("diff", {S("x**x"), x, PyValue(12)}).value().kind(), Kind::Expr);  // still within the bound
    EXPECT_EQ(sympy("diff", {S("exp(sin(x))"), x, PyValue(30)}).value().kind(), Kind::Expr);
}

}  // namespace
}  // namespace wy::test
