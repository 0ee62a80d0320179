// The three readers of typed expressions: the Python-syntax reader, the
// formula reader and the calculator-notation reader, with their limits and
// their messages.
#include <gtest/gtest.h>

#include "sym/expr.hpp"
#include "symparse/readers.hpp"

namespace wy {
namespace {

using Reader = PyResult<ExprRef> (*)(std::string_view, const VariableNames&);

// One row of a reader table. The names travel with each text because the same letters read
// differently under different names: xy is a product when x and y are both known and an unknown
// name when only x is.
struct Case {
    const char* text;
    VariableNames names;
    const char* expected;  // the expression's text, or the failure's message
};

// Runs one reader over a table. Success and failure are folded into one string, so a row that
// fails when an expression was expected shows the reader's message in the test output.
void expect_reads(Reader read, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        auto r = read(c.text, c.names);
        // Only the printed text is compared, so two different trees that print alike pass the same
        // row; where the form matters, a test checks it on its own.
        EXPECT_EQ(r.ok() ? sym_expr_to_text(*r.value()) : r.error().message, c.expected) << c.text;
        // A matching message is not enough: a refusal must also be of the Value kind.
        if (!r.ok()) {
            EXPECT_EQ(r.error().kind, ErrorKind::Value) << c.text;
        }
    }
}

// Here division by zero is a value, zoo or nan, while the other two readers refuse it with a
// message. The exponent limit applies to numbers: 8 and -8 pass, 9 fails, and a symbolic exponent
// such as y is left alone.
TEST(SymparseRead, PythonSyntaxWithinLimits) {
    std::string ones = "1";
    // Gives forty ones joined by 39 plus signs, 79 characters in all. One more term makes 81,
    // still far below the refused length of 401, so it is the complexity limit and not the length
    // that refuses the longer sum.
    for (int i = 1; i < 40; ++i) ones += "+1";
    // A row keeps only a pointer to its text. The temporary string built for the last row lives
    // until the end of this whole call, which is long enough for the loop that reads it.
    expect_reads(symparse_read, {
        {"2*x + 1", {"x"}, "2*x + 1"},
        {"x**(1/2)", {"x"}, "sqrt(x)"},
        {"sqrt(x)", {"x"}, "sqrt(x)"},
        {"x**8", {"x"}, "x**8"},
        {"x**-8", {"x"}, "x**(-8)"},
        {"x**9", {"x"}, "only small rational exponents are allowed"},
        {"2**pi", {}, "only small rational exponents are allowed"},
        {"x**y", {"x", "y"}, "x**y"},
        {"0**-1", {}, "zoo"},
        {"1/0", {"x"}, "zoo"},
        {"x/0", {"x"}, "zoo"},
        {"0/0", {"x"}, "nan"},
        {"0.1", {}, "1/10"},
        {"1e400", {}, "unsupported syntax"},
        {"pi", {}, "pi"},
        {"e", {}, "unknown name: e"},
        {"pi", {"pi"}, "pi"},  // the Symbol pi: names are looked up first
        {"sinh(x)", {"x"}, "unsupported syntax"},
        {"abs(x)", {"x"}, "unsupported syntax"},
        {"f(x)", {"x"}, "unsupported syntax"},
        {"sin(x, 1)", {"x"}, "unsupported syntax"},
        {"'a'", {"x"}, "unsupported syntax"},
        {"x < 1", {"x"}, "unsupported syntax"},
        {"x y", {"x"}, "cannot parse: x y"},
        {"   ", {}, "expression missing or too long"},
        {ones.c_str(), {}, "40"},
        {(ones + "+1").c_str(), {}, "expression too complex"},
    });
    EXPECT_EQ(symparse_read(std::string(401, '1'), {}).error().message, "expression missing or too long");
    // The constant and the Symbol both print as pi, so the table row cannot tell them apart; the
    // form can.
    EXPECT_EQ(symparse_read("pi", {"pi"}).value()->form, ExprForm::Symbol);
}

TEST(SymparseFormula, NotationPeopleType) {
    // A run of letters is split into a product only if known names cover it: with x and y, xyz is
    // reported whole. An e between digits belongs to the number, so 2.5E-3 is exactly 25/10000 =
    // 1/400, while 2e is twice the constant.
    expect_reads(symparse_formula, {
        {"2x^2 - 3x + 1", {"x"}, "2*x**2 - 3*x + 1"},
        {"2(x+1)", {"x"}, "2*x + 2"},
        {"(x+1)(x-1)", {"x"}, "(x - 1)*(x + 1)"},
        {"[x+1]*2", {"x"}, "2*x + 2"},
        {"e", {"x"}, "E"},
        {"e^x", {"x"}, "exp(x)"},
        {"2e", {"x"}, "2*E"},
        {"1e5", {}, "100000"},
        {"2.5E-3", {}, "1/400"},
        {"ln(x)", {"x"}, "log(x)"},
        {"\u03c0\u00b7x", {"x"}, "pi*x"},
        {"x\u00b2 \u2212 x\u00b3", {"x"}, "-x**3 + x**2"},
        {"xy", {"x", "y"}, "x*y"},
        {"x(y+1)", {"x", "y"}, "x*(y + 1)"},
        {"xyz", {"x", "y"}, "cannot read the expression 'xyz': unknown name: xyz"},
        {"xy", {"x"}, "cannot read the expression 'xy': unknown name: xy"},
        {"sinh(x)^2", {"x"}, "sinh(x)**2"},
        {"cosh(x) + tanh(2x)", {"x"}, "cosh(x) + tanh(2*x)"},
        {"sinh(x", {"x"}, "cannot read the expression 'sinh(x': unbalanced parentheses"},
        {"sinh(cosh(x))", {"x"}, "cannot read the expression 'sinh(cosh(x))': unsupported syntax"},
        {"H0 + sinh(x)", {"x"}, "2*sinh(x)"},  // a typed H0 is the first hyperbolic value
        {"sin x", {"x"}, "cannot read the expression 'sin x': cannot parse: sin x"},
        {"1/0", {}, "the expression is undefined"},
        {"0^-1", {}, "the expression is undefined"},
        {"x^9", {"x"}, "cannot read the expression 'x^9': only small rational exponents are allowed"},
        {"x^y", {"x", "y"}, "x**y"},
        {"x^(1/2)", {"x"}, "sqrt(x)"},
        {"  ", {"x"}, "the expression is missing"},
        {" y ", {"x"}, "cannot read the expression ' y ': unknown name: y"},  // the caller's text, quoted
    });
    std::string grows(200, 'x');  // 200 characters, 399 once every x is multiplied out
    // With the y added, 201 typed letters become 401 characters once 200 product signs stand
    // between them. The message still quotes the text as typed, not the longer one.
    EXPECT_EQ(symparse_formula(grows + "y", {"x", "y"}).error().message,
              "cannot read the expression '" + grows + "y': expression missing or too long");
}

TEST(SymparseExpression, CalculatorNotation) {
    // The exponent limit looks at the computed value, so 60+5 is refused like 65. Likewise 1/(2-2)
    // is caught although no zero is written in the denominator.
    expect_reads(symparse_expression, {
        {"2xy", {"x", "y"}, "2*x*y"},
        {"xy(x+1)", {"x", "y"}, "x*y*(x + 1)"},
        {"x(x+1)", {"x"}, "x*(x + 1)"},
        {"e(x)", {"x"}, "E*x"},
        {"2pi", {}, "2*pi"},
        {"2\u03c0", {}, "2*pi"},
        {"\u03c0x", {"x", "y"}, "unknown name 'pix' (this capability uses x, y)"},
        {"foo", {"x", "y"}, "unknown name 'foo' (this capability uses x, y)"},
        {"2x", {}, "unknown name 'x' (this capability uses )"},
        {"sin^2(x)", {"x"}, "sin(x)**2"},
        {"2 + sin ** 2 (x+1)", {"x"}, "sin(x + 1)**2 + 2"},
        {"sin**2(x", {"x"}, "cannot read the expression 'sin**2(x'"},
        {"ln(x)", {"x"}, "log(x)"},
        {"arctan(x) - atan(x)", {"x"}, "0"},
        {"\u03b8^2", {"theta"}, "theta**2"},
        {"{x+1}[x-1]", {"x"}, "(x - 1)*(x + 1)"},
        {"sinh(x) + cosh(x)", {"x"}, "sinh(x) + cosh(x)"},
        {"abs(x)", {"x"}, "unsupported syntax in 'abs(x)'"},
        {"log(x, 2)", {"x"}, "unsupported syntax in 'log(x, 2)'"},
        {"sin(x=1)", {"x"}, "unsupported syntax in 'sin(x=1)'"},
        {"e", {"e"}, "e"},  // a variable named e shadows the constant
        {"1/0", {"x"}, "division by zero in the expression"},
        {"1/(2-2)", {"x"}, "division by zero in the expression"},
        {"0**-1", {}, "the expression is undefined"},
        {"x**64 + x**-64", {"x"}, "x**64 + x**(-64)"},
        {"x**65", {"x"}, "exponents are limited to 64 in size"},
        {"x**-65", {"x"}, "exponents are limited to 64 in size"},
        {"x**(60+5)", {"x"}, "exponents are limited to 64 in size"},
        {"2**65", {}, "exponents are limited to 64 in size"},
        {"x**((2**64)**64)", {"x"}, "exponents are limited to 64 in size"},  // no double, still a number
        {"x**y", {"x", "y"}, "x**y"},
        {"-x", {"x"}, "-x"},
        {"+x", {"x"}, "x"},
        {"x @ 2", {"x"}, "unsupported syntax in 'x @ 2'"},
        {" ", {"x"}, "the expression is missing or too long"},
    });
    std::string five;
    for (int i = 0; i < 5; ++i) five += (i ? "+" : "") + std::string("sin**2(x)");
    // One power written before its argument reads well in the table above, but five in one text do
    // not: a sin left without its argument is then looked up as a variable.
    EXPECT_EQ(symparse_expression(five, {"x"}).error().message, "unknown name 'sin' (this capability uses x)");
    // 299 blanks and one letter make exactly 300 characters, the longest text accepted. Blanks
    // count towards the limit, so one more of them refuses the same expression.
    EXPECT_TRUE(symparse_expression(std::string(299, ' ') + "x", {"x"}).ok());
    EXPECT_EQ(symparse_expression(std::string(300, ' ') + "x", {"x"}).error().message, "the expression is missing or too long");
}

// Each exponent is exactly 64, so the size limit lets all six through, yet together they give 64^6
// = 2^36. Written out, that integer would fill about 8 GiB, so the reader must stop multiplying
// out in time.
TEST(SymparseExpression, AstronomicalPowersStayUnevaluated) {
    // Under 40 characters; computed in full this would be an integer of 2**36 bits.
    auto r = symparse_expression("((((((2^64)^64)^64)^64)^64)^64)", {});
    ASSERT_TRUE(r.ok());
    // A Pow at the top shows that the result was not folded into one integer.
    EXPECT_EQ(r.value()->form, ExprForm::Pow);
}

}  // namespace
}  // namespace wy
