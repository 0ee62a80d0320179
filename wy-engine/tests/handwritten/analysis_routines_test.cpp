// The registry's routes to the analysis routines and to the formula routines
// of the differential-equation model: their tables, the order in which
// arguments are fetched and converted, and what each route hands back.
#include <gtest/gtest.h>

#include <cmath>

#include "handwritten/calculus/routines.hpp"
#include "handwritten/differential_equations/routines.hpp"
#include "py/callable.hpp"
#include "py/text.hpp"
#include "pympf/precision.hpp"
#include "pysym/pysym.hpp"
#include "symparse/readers.hpp"

namespace wy {
namespace {

// Pins what callers of the registry observe: the result or error of each route, and which error
// wins when several arguments are bad. Results are flattened to one string, the error's kind and
// message or the value's type name and repr, so a table row can expect either and 5 is told apart
// from 5.0. Most tests are tables of a routine name, its arguments and that string. The last two
// tests call the functions that routes hand back, and check that the working precision survives
// each call.
std::string outcome(const PyValueResult& r) {
    if (!r.ok()) return py_error_debug_fmt(r.error());
    return std::string(py_type_name(r.value().kind())) + " " + py_repr(r.value());
}

// Reads a text in which x is the only variable. Taking the value unchecked means the text must
// parse.
PyValue expr(const char* text) { return sym_expr_to_value(symparse_expression(text, {"x"}).value()); }
PyValue list(std::initializer_list<PyValue> items) { return py_list_from_vec(items); }

TEST(AnalysisRoutes, TablesAreSortedAndDistinct) {
    // Strict comparison of neighbours covers both properties at once, because two equal names
    // would fail it just as a wrong order does.
    for (std::span<const HwNamedRoutine> table : {hw_calculus_routines(), hw_ode_formula_routines()})
        for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].name, table[i].name);
    // Adding or removing a calculus routine means changing this count as well.
    EXPECT_EQ(hw_calculus_routines().size(), 17u);
}

TEST(AnalysisRoutes, MissingArguments) {
    // Each row stops short of the full argument list, and the error names the first one absent:
    // "at" with nothing misses e, and with e it misses names. The message carries the routine's
    // name without its model prefix. In the quad and _gl rows the function argument is the number
    // 1, yet the missing b is what gets reported, so the function is not examined before then.
    const struct {
        const char* name;
        std::vector<PyValue> args;
        const char* expected;
    } cases[] = {
        {"calculus:_gl", {PyValue(1), PyValue(0)}, "Type(\"_gl() missing argument b\")"},
        {"quad", {PyValue(1), PyValue(0)}, "Type(\"quad() missing argument b\")"},  // no model: the default one
        {"calculus:_nsum", {PyValue("1/n**2")}, "Type(\"_nsum() missing argument k\")"},
        {"calculus:continuous_on",
         {expr("x"), PyValue("x"), PyValue(0)},
         "Type(\"continuous_on() missing argument b\")"},
        {"calculus:improper_integral", {PyValue("exp(-x)")}, "Type(\"improper_integral() missing argument a\")"},
        {"calculus:at", {expr("x")}, "Type(\"at() missing names\")"},
        {"calculus:at", {}, "Type(\"at() missing argument e\")"},
        {"calculus:_parse_cached", {}, "Type(\"_parse_cached() missing argument text\")"},
        {"calculus:_verify_ratio", {PyValue()}, "Type(\"_verify_ratio() missing argument o\")"},
        {"calculus:_compile", {expr("x")}, "Type(\"_compile() missing argument names\")"},
        {"differential_equations:_fn", {}, "Type(\"_fn() missing argument text\")"},
        {"differential_equations:compile_float", {}, "Type(\"compile_float() missing argument e\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(hw_call(c.name, c.args)), c.expected) << c.name;
}

TEST(AnalysisRoutes, EachArgumentConvertedAsItIsFetched) {
    // Most rows hold more than one mistake, and the expected text shows which is met first. For
    // quad, the text "0" is refused as a number although b is absent too. For continuous_on, the
    // bad variable 1 is reported ahead of "e", which is a text and not an expression. The routes
    // differ: given 5 and 7, fx complains about the text, while poly_of and _fn complain about the
    // names. Reordering the fetches inside a route would change these messages.
    const struct {
        const char* name;
        std::vector<PyValue> args;
        const char* expected;
    } cases[] = {
        // "a" is converted before "b" is missed and before f is called
        {"calculus:quad", {PyValue("f"), PyValue("0")}, "Type(\"a number is required\")"},
        {"calculus:continuous_on", {PyValue("e"), PyValue(1)}, "Type(\"a variable is expected\")"},
        // the names of "fx" are fetched first but read after the text is checked
        {"calculus:fx", {PyValue(5), PyValue(7)}, "Value(\"the expression must be text\")"},
        {"calculus:poly_of", {PyValue(5), PyValue(7)}, "Type(\"a variable is expected\")"},
        {"differential_equations:_fn", {PyValue(5), PyValue(7)}, "Type(\"object is not iterable\")"},
        {"calculus:real_roots_in", {PyValue("x")}, "Type(\"a polynomial is expected\")"},
        {"calculus:_gl", {PyValue("F"), PyValue(NAN), PyValue(1)}, "Value(\"not a finite number\")"},
        {"calculus:_gl", {PyValue("F"), PyValue(0), PyValue(INFINITY)}, "Value(\"not a finite number\")"},
        {"calculus:quad", {PyValue("F"), PyValue(0), PyValue(NAN)}, "Value(\"not a finite number\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(hw_call(c.name, c.args)), c.expected) << c.name;
}

TEST(AnalysisRoutes, Answers) {
    // Where an answer is a number it can be checked by hand: the derivative of x^3 at 2 is 3 * 4 =
    // 12, the sum of 1/2**n from n = 0 is 2, and exp(-x) integrates to 1 from 0 on. The slope of
    // sqrt(x) at 0 divides by zero, and that comes back as a value error naming the exception. A
    // continuous function gives None, so the absence of an error is the answer. The roots of x^2 -
    // 1 print as -1 and 1, not as floats.
    const struct {
        const char* name;
        std::vector<PyValue> args;
        const char* expected;
    } cases[] = {
        {"calculus:show", {expr("x^2 + 1")}, "str 'x^2 + 1'"},
        {"calculus:number", {PyValue("2/3")}, "float 0.6666666666666666"},
        {"calculus:number", {PyValue(5)}, "float 5.0"},
        {"calculus:number", {PyValue("exp(1000)")}, "Value(\"'exp(1000)' is not a finite real number\")"},
        {"calculus:number", {PyValue("sqrt(-1)")}, "Value(\"'sqrt(-1)' is not a finite real number\")"},
        {"calculus:poly_of", {PyValue("2t^2 + 1"), PyValue("t")}, "Poly Poly(2*t**2 + 1, t, domain='QQ')"},
        {"calculus:poly_of", {PyValue("sin(x)")}, "Value(\"this capability needs a polynomial\")"},
        {"calculus:poly_of", {PyValue("sqrt(2)x")}, "Value(\"the polynomial needs rational coefficients\")"},
        {"calculus:_mp_diff", {PyValue("x^3"), PyValue(2)}, "float 12.0"},
        {"calculus:_mp_diff",
         {PyValue("sqrt(x)"), PyValue(0)},
         "Value(\"the expression is not defined there (ZeroDivisionError)\")"},
        {"calculus:parse_expr", {PyValue(3)}, "Value(\"the expression must be text\")"},
        {"calculus:_parse_expr", {PyValue("y^2"), PyValue("y")}, "Expr y**2"},
        {"calculus:continuous_on", {expr("1/x"), PyValue("x"), PyValue(1), PyValue(2)}, "NoneType None"},
        {"calculus:real_roots_in",
         {hw_call("calculus:poly_of", {PyValue("x^2 - 1")}).value(), PyValue(-2), PyValue(2)},
         "list [-1, 1]"},
        {"calculus:at", {expr("x^2"), list({PyValue("x")}), PyValue(3)}, "float 9.0"},
        {"calculus:improper_integral", {PyValue("exp(-x)"), PyValue(0)}, "dict {'integral': 1.0}"},
        {"_nsum", {PyValue("1/2**n"), PyValue(0)}, "float 2.0"},
        {"differential_equations:parse_text", {PyValue("2t*y")}, "Expr 2*t*y"},
        {"differential_equations:parse_text", {PyValue()}, "Value(\"the expression is missing\")"},
        {"differential_equations:compile_float", {expr("x")}, "Value(\"unexpected variable x\")"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(hw_call(c.name, c.args)), c.expected) << c.name;
    // A text is read with no variable names, so a name is the reader's refusal.
    PyValueResult named = hw_call("calculus:number", {PyValue("x")});
    // The error may be read only once the call is known to have failed, hence the fatal check.
    ASSERT_FALSE(named.ok());
    EXPECT_EQ(named.error().kind, ErrorKind::Value);
    EXPECT_TRUE(named.error().message.starts_with("unknown name 'x'")) << named.error().message;
}

TEST(AnalysisRoutes, FunctionValues) {
    // The pair holds the expression and a callable for the same text. The callable is then passed
    // back into quad and _gl, which shows that a function made by one route is accepted by
    // another.
    PyValue pair = hw_call("calculus:fx", {PyValue("x^2 + 1")}).value();
    ASSERT_EQ(outcome(pair.tuple_items()[0]), "Expr x**2 + 1");
    EXPECT_EQ(outcome(py_call(pair.tuple_items()[1], {PyValue(2)})), "float 5.0");
    PyValue quad = hw_call("calculus:quad", {pair.tuple_items()[1], PyValue(0), PyValue(3)}).value();
    // The integral of x^2 + 1 from 0 to 3 is 9 + 3 = 12. quad has to print exactly that, while _gl
    // below is given a margin of 1e-14.
    EXPECT_EQ(outcome(quad), "float 12.0");
    PyValue gl = hw_call("calculus:_gl", {pair.tuple_items()[1], PyValue(0), PyValue(3)}).value();
    EXPECT_NEAR(gl.float_value(), 12.0, 1e-14);

    // With no names given, _fn takes two arguments, t and y. The list in the next case replaces
    // them with the single name x.
    PyValue f = hw_call("differential_equations:_fn", {PyValue("t + y")}).value();
    EXPECT_EQ(outcome(py_call(f, {PyValue(0), PyValue(2)})), "float 2.0");
    PyValue g = hw_call("differential_equations:_fn", {PyValue("x^2"), list({PyValue("x")})}).value();
    EXPECT_EQ(outcome(py_call(g, {PyValue(3)})), "float 9.0");
}

TEST(AnalysisRoutes, WorkingPrecisionUnchanged) {
    // Compiled before any precision scope is entered, so the same callable is used in both rounds.
    PyValue f = hw_call("calculus:_compile", {expr("x^2"), list({PyValue("x")})}).value();
    // Failing calls are mixed in on purpose: one quad gets the number 0 in place of a function,
    // and log(x) is taken at -1. A route that raised the precision and left early on an error
    // would show up here.
    const std::vector<std::pair<const char*, std::vector<PyValue>>> calls = {
        {"calculus:quad", {f, PyValue(0), PyValue(1)}},
        {"calculus:quad", {PyValue(0), PyValue(0), PyValue(1)}},
        {"calculus:at", {expr("x"), list({PyValue("x")}), PyValue(1)}},
        {"calculus:at", {expr("log(x)"), list({PyValue("x")}), PyValue(-1)}},
        {"calculus:_verify_ratio",
         {py_dict_from_vec({{PyValue("a"), PyValue("1/2**n")}}),
          py_dict_from_vec({{PyValue("ratio_limit"), PyValue(0.5)}, {PyValue("verdict"), PyValue("converges")}})}},
        {"calculus:improper_integral", {PyValue("1/x^2"), PyValue(1)}},
    };
    // Two settings are needed: a routine that always left 53 bits behind would pass the first
    // round and be caught only at 120.
    for (uint64_t bits : {53u, 120u}) {
        WorkingPrecisionScope at(bits);
        for (const auto& [name, args] : calls) {
            (void)hw_call(name, args);
            // The result of the call is discarded, as only the precision it leaves matters.
            // Nothing resets the precision between calls, so one leak can make later calls fail as
            // well; the first failure of a round is the one to look into.
            EXPECT_EQ(working_precision(), bits) << name;
        }
    }
}

}  // namespace
}  // namespace wy
