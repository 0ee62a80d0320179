// The normalising constructors: sums, products, powers and exact roots, and
// exact function values. Each case gives the built expression's text.
#include <gtest/gtest.h>

#include "expr_builder.hpp"

namespace wy::test {
namespace {

// Builds expressions through the normalising constructors and compares each one's printed text
// with an expected string. A test fills a table of cases, and since the table is an argument, its
// expressions are all built before expect_texts compares the first of them. Going through the text
// checks the constructors and the printer together, so a change in printing order or spacing fails
// these tests as well. Where the text can't show how a node is stored, the tests read its form and
// arguments directly.
struct Case {
    // Shown only when the comparison fails, to tell the rows apart.
    const char* why;
    Ex built;
    const char* text;
};

// EXPECT_EQ does not stop the loop, so one run reports each row that differs. The left side is a
// std::string, so the characters are compared and not the pointers.
void expect_texts(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(text(c.built), c.text) << c.why;
}

TEST(SumAndProduct, CollectTermsAndFactors) {
    Ex x = sym("x"), y = sym("y");
    // Hands the whole list to sym_add in one call, where operator+ joins just two operands. That
    // is how the empty and one-term sums get tested. Plain integers in a list become expressions
    // through Ex(int).
    auto sum = [](std::vector<Ex> xs) {
        std::vector<ExprRef> v;
        for (Ex& e : xs) v.push_back(e.e);
        return Ex(sym_add(std::move(v)));
    };
    // The same for sym_mul: the factors arrive together, so a rule that depends on the other
    // factors, such as spreading a coefficient over a lone sum, sees them all at once.
    auto product = [](std::vector<Ex> xs) {
        std::vector<ExprRef> v;
        for (Ex& e : xs) v.push_back(e.e);
        return Ex(sym_mul(std::move(v)));
    };
    // The order of precedence shows in the rows: nan beats zoo, and 0 beats a symbol but gives nan
    // with zoo. Equal bases merge by adding exponents, so x*x is x**(1 + 1) and sqrt(2)*sqrt(2) is
    // 2**(1/2 + 1/2) = 2. E counts as exp(1), hence E*exp(x) is exp(x + 1).
    expect_texts({
        {"empty sum", sum({}), "0"},
        {"one term", sum({x}), "x"},
        {"like terms", sum({x, x}), "2*x"},
        {"cancelling", sum({x, -x}), "0"},
        {"numbers", sum({1, 2}), "3"},
        {"sums flatten", sum({x + 1, x - 1}), "2*x"},
        {"coefficients add", sum({2 * x, 3 * x, 1}), "5*x + 1"},
        {"one infinity", sum({x, zoo()}), "zoo"},
        {"two infinities", sum({zoo(), zoo()}), "nan"},
        {"NaN absorbs", sum({x, nan(), zoo()}), "nan"},
        {"empty product", product({}), "1"},
        {"equal bases", product({x, x}), "x**2"},
        {"inverse", product({x, power(x, -1)}), "1"},
        {"numbers multiply", product({2, 3}), "6"},
        {"zero wins", product({0, x}), "0"},
        {"zero times infinity", product({0, zoo()}), "nan"},
        {"infinity", product({x, zoo()}), "zoo"},
        {"coefficient distributed over a lone sum", product({2, x + 1}), "2*x + 2"},
        {"but not beside another factor", product({2, x + 1, y}), "2*y*(x + 1)"},
        {"exponentials merge", product({fn(FuncKind::Exp, x), fn(FuncKind::Exp, y)}), "exp(x + y)"},
        {"E times E", product({E(), E()}), "exp(2)"},
        {"E times exp", product({E(), fn(FuncKind::Exp, x)}), "exp(x + 1)"},
        {"roots of equal bases", product({root(2), root(2)}), "2"},
        {"a coefficient and a root", product({2, root(2)}), "2*sqrt(2)"},
        {"roots of different bases stay", product({root(2), root(3)}), "sqrt(2)*sqrt(3)"},
        {"a symbol before a power", product({x, y, x}), "y*x**2"},
        {"exponents summing to NaN", product({power(x, zoo()), power(x, zoo())}), "nan"},
    });
    // The printer puts the number last, as in 5*x + 1, while the node keeps it first; the text
    // alone would not show this.
    Ex stored = 2 * x + 3 * x + 1;
    // An ASSERT, because the next check reads args[0], which is meaningful only if the node is a
    // sum.
    ASSERT_EQ(stored.e->form, ExprForm::Add);
    EXPECT_EQ(text(stored.e->args[0]), "1");  // the number stands first
}

// Exact roots take out the perfect powers and leave the rest under the root: 72 = 8*9, so its cube
// root is 2*9**(1/3), and 18 = 9*2 gives 3*sqrt(2). With exponent 2/3, 27 becomes 3 and then 3**2
// = 9. Symbols behave as real numbers, which is why sqrt(y**2) is Abs(y) and Abs(y)**2 loses its
// Abs.
TEST(Power, ExactRulesAndRoots) {
    Ex y = sym("y"), x = sym("x");
    // Some pairs of rows fix a form and not just a value: 2**(-1/2) prints as sqrt(2)/2 but
    // (1/2)**(1/2) as 1/sqrt(2), though they are equal. Nested powers merge for integer exponents,
    // (y**2)**3 being y**6, but (y**2)**x stays nested.
    expect_texts({
        {"exponent 0", power(y, 0), "1"},
        {"zoo**0", power(zoo(), 0), "1"},
        {"nan**0", power(nan(), 0), "nan"},
        {"exponent 1", power(y, 1), "y"},
        {"base 1", power(1, y), "1"},
        {"zoo**-1", power(zoo(), -1), "0"},
        {"zoo**2", power(zoo(), 2), "zoo"},
        {"zoo**y", power(zoo(), y), "nan"},
        {"0**2", power(0, 2), "0"},
        {"0**-1", power(0, -1), "zoo"},
        {"0**(1/2)", power(0, q(1, 2)), "0"},
        {"0**y stays", power(0, y), "0**y"},
        {"2**10", power(2, 10), "1024"},
        {"2**-2", power(2, -2), "1/4"},
        {"(-2)**3", power(-2, 3), "-8"},
        {"a negative base to a root stays", power(-4, q(1, 2)), "sqrt(-4)"},
        {"27**(2/3)", power(27, q(2, 3)), "9"},
        {"(8/27)**(1/3)", power(q(8, 27), q(1, 3)), "2/3"},
        {"18**(1/2)", power(18, q(1, 2)), "3*sqrt(2)"},
        {"72**(1/3)", power(72, q(1, 3)), "2*9**(1/3)"},
        {"4**(3/2)", power(4, q(3, 2)), "8"},
        {"4**(-1/2)", power(4, q(-1, 2)), "1/2"},
        {"2**(-1/2)", power(2, q(-1, 2)), "sqrt(2)/2"},
        {"(1/2)**(1/2)", power(q(1, 2), q(1, 2)), "1/sqrt(2)"},
        {"(2/3)**(1/2), numerator root first", power(q(2, 3), q(1, 2)), "sqrt(2)/sqrt(3)"},
        {"nested integer powers", power(power(y, 2), 3), "y**6"},
        {"a root squared", power(power(y, q(1, 2)), 2), "y"},
        {"products distribute", power(2 * y, 2), "4*y**2"},
        {"exp to a power", power(fn(FuncKind::Exp, y), 2), "exp(2*y)"},
        {"E**y", power(E(), y), "exp(y)"},
        {"sqrt(y**2)", power(power(y, 2), q(1, 2)), "Abs(y)"},
        {"sqrt(y**4)", power(power(y, 4), q(1, 2)), "y**2"},
        {"sqrt(pi**2) stays", power(power(pi(), 2), q(1, 2)), "sqrt(pi**2)"},
        {"Abs(y)**2", power(fn(FuncKind::Abs, y), 2), "y**2"},
        {"Abs(y)**3 stays", power(fn(FuncKind::Abs, y), 3), "Abs(y)**3"},
        {"symbolic exponents never merge", power(power(y, 2), x), "(y**2)**x"},
        {"x/x", x / x, "1"},
        {"negation distributes", -(x - 1), "-x + 1"},
        {"1/0", Ex(1) / Ex(0), "zoo"},
        {"0/0", Ex(0) / Ex(0), "nan"},
    });
}

// Covers both ways of growing too large: many small steps, and a single large exponent.
TEST(Power, HugeExactPowersStayUnevaluated) {
    // A few characters of input must not build gigabytes: beyond the runtime's
    // integer bound the power stays a power.
    mpz_class two64 = mpz_class(1) << 64;
    Ex big = sym_number(mpq_class(two64));
    Ex p = big;
    // The first two rounds are computed, giving 2**4096 and 2**262144. The third would need
    // 2**16777216, which is over the bound, so a power with exponent 64 is kept. The last two
    // rounds only multiply that exponent: 64*64*64 = 262144. Fully computed, the result would take
    // 2**36 bits, or 8 GiB.
    for (int i = 0; i < 5; ++i) p = power(p, 64);
    ASSERT_EQ(p.e->form, ExprForm::Pow);
    EXPECT_EQ(text(p.e->args[1]), "262144");
    // 2**262144 has 262145 binary digits, so the base may be no larger than the last value that
    // was computed.
    EXPECT_LE(mpz_sizeinbase(p.e->args[0]->number.get_num_mpz_t(), 2), 262145u);

    // The bound is 2**22 = 4194304. The number of decimal digits stands in for the value, as
    // 4194304*log10(2) is about 1262611.3.
    EXPECT_EQ(text(power(2, 4194304)).size(), 1262612u);  // at the bound: computed
    EXPECT_EQ(text(power(2, 4194305)), "2**4194305");     // beyond it: kept
    // The exponent is 2**70, too large for a 64-bit integer, so the size check must not narrow it
    // first.
    EXPECT_EQ(text(power(2, sym_number(mpq_class(mpz_class(1) << 70)))), "2**1180591620717411303424");
    // A root of huge degree does not build k**d for its trial divisors.
    EXPECT_EQ(text(power(8, q(1, 2147483647))), "8**(1/2147483647)");
}

// Trigonometric values come from the rational multiple of pi in the argument: 7*pi/6 is pi + pi/6,
// so its sine is -1/2. Multiples without a table value, such as pi/5, stay as calls, though a
// minus sign is still moved out of odd functions and dropped from even ones.
TEST(Functions, ExactValues) {
    Ex x = sym("x");
    // These local names hide the C library's sin, cos and tan, so sin(0) below builds an
    // expression and does not compute a double.
    auto sin = [](Ex a) { return fn(FuncKind::Sin, a); };
    auto cos = [](Ex a) { return fn(FuncKind::Cos, a); };
    auto tan = [](Ex a) { return fn(FuncKind::Tan, a); };
    // The inverse functions know fewer values than the direct ones: sin(pi/6) is 1/2, yet
    // asin(1/2) stays. In sin(1 - x) the leading number is skipped when the sign is judged, so -x
    // decides and the result is -sin(x - 1).
    expect_texts({
        {"sin(0)", sin(0), "0"},
        {"cos(0)", cos(0), "1"},
        {"sec(0)", fn(FuncKind::Sec, 0), "1"},
        {"csc(0)", fn(FuncKind::Csc, 0), "zoo"},
        {"cot(0)", fn(FuncKind::Cot, 0), "zoo"},
        {"sin(pi)", sin(pi()), "0"},
        {"cos(pi)", cos(pi()), "-1"},
        {"cos(2*pi)", cos(2 * pi()), "1"},
        {"tan(pi/2)", tan(pi() / 2), "zoo"},
        {"cot(pi/2)", fn(FuncKind::Cot, pi() / 2), "0"},
        {"sec(pi/2)", fn(FuncKind::Sec, pi() / 2), "zoo"},
        {"sin(pi/6)", sin(pi() / 6), "1/2"},
        {"sin(5*pi/6)", sin(5 * pi() / 6), "1/2"},
        {"sin(7*pi/6)", sin(7 * pi() / 6), "-1/2"},
        {"sin(-pi/6)", sin(-pi() / 6), "-1/2"},
        {"cos(pi/3)", cos(pi() / 3), "1/2"},
        {"sin(pi/4)", sin(pi() / 4), "sqrt(2)/2"},
        {"tan(pi/3)", tan(pi() / 3), "sqrt(3)"},
        {"tan(pi/6)", tan(pi() / 6), "sqrt(3)/3"},
        {"cos(3*pi/4)", cos(3 * pi() / 4), "-sqrt(2)/2"},
        {"pi/2 + 2*pi is (5/2)*pi", sin(pi() / 2 + 2 * pi()), "1"},
        {"sin(pi/5) stays", sin(pi() / 5), "sin(pi/5)"},
        {"odd: sin(-pi/5)", sin(-pi() / 5), "-sin(pi/5)"},
        {"odd: sin(-x)", sin(-x), "-sin(x)"},
        {"odd: tan(-x)", tan(-x), "-tan(x)"},
        {"even: cos(-x)", cos(-x), "cos(x)"},
        {"even: sec(-x)", fn(FuncKind::Sec, -x), "sec(x)"},
        {"sin(1 - x)", sin(1 - x), "-sin(x - 1)"},
        {"sin(2) stays", sin(2), "sin(2)"},
        {"sin(-2)", sin(-2), "-sin(2)"},
        {"asin(1)", fn(FuncKind::Asin, 1), "pi/2"},
        {"asin(-1)", fn(FuncKind::Asin, -1), "-pi/2"},
        {"asin(0)", fn(FuncKind::Asin, 0), "0"},
        {"acos(0)", fn(FuncKind::Acos, 0), "pi/2"},
        {"acos(1)", fn(FuncKind::Acos, 1), "0"},
        {"acos(-1)", fn(FuncKind::Acos, -1), "pi"},
        {"atan(1)", fn(FuncKind::Atan, 1), "pi/4"},
        {"atan(-1)", fn(FuncKind::Atan, -1), "-pi/4"},
        {"asin(1/2) stays", fn(FuncKind::Asin, q(1, 2)), "asin(1/2)"},
        {"acos(-x): no symmetry", fn(FuncKind::Acos, -x), "acos(-x)"},
        {"exp(0)", fn(FuncKind::Exp, 0), "1"},
        {"exp(1)", fn(FuncKind::Exp, 1), "E"},
        {"exp(log(x))", fn(FuncKind::Exp, fn(FuncKind::Log, x)), "x"},
        {"log(1)", fn(FuncKind::Log, 1), "0"},
        {"log(0)", fn(FuncKind::Log, 0), "zoo"},
        {"log(E)", fn(FuncKind::Log, E()), "1"},
        {"log(exp(x))", fn(FuncKind::Log, fn(FuncKind::Exp, x)), "x"},
        {"log(-1) stays", fn(FuncKind::Log, -1), "log(-1)"},
        {"cosh(0)", fn(FuncKind::Cosh, 0), "1"},
        {"cosh(-x)", fn(FuncKind::Cosh, -x), "cosh(x)"},
        {"sinh(-x)", fn(FuncKind::Sinh, -x), "-sinh(x)"},
        {"tanh(0)", fn(FuncKind::Tanh, 0), "0"},
        {"Abs(-3)", fn(FuncKind::Abs, -3), "3"},
        {"Abs(-x)", fn(FuncKind::Abs, -x), "Abs(x)"},
        {"Abs(Abs(x))", fn(FuncKind::Abs, fn(FuncKind::Abs, x)), "Abs(x)"},
        {"Abs(x**2)", fn(FuncKind::Abs, power(x, 2)), "x**2"},
        {"Abs(x**3) stays", fn(FuncKind::Abs, power(x, 3)), "Abs(x**3)"},
        {"Abs(pi) stays", fn(FuncKind::Abs, pi()), "Abs(pi)"},
        {"sin(zoo)", sin(zoo()), "nan"},
        {"exp(zoo)", fn(FuncKind::Exp, zoo()), "nan"},
        {"log(zoo)", fn(FuncKind::Log, zoo()), "zoo"},
        {"Abs(zoo)", fn(FuncKind::Abs, zoo()), "zoo"},
        {"cos(nan)", cos(nan()), "nan"},
    });
}

}  // namespace
}  // namespace wy::test
