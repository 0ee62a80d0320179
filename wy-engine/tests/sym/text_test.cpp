// The text of expressions: display order of sum terms, numerators and
// denominators of products, and the parentheses of powers.
#include <gtest/gtest.h>

#include "expr_builder.hpp"

namespace wy::test {
namespace {

TEST(ExprText, WritesTheReadersSyntax) {
    Ex x = sym("x"), y = sym("y"), z = sym("z");
    struct Case {
        Ex e;
        const char* text;
    } cases[] = {
        {7, "7"},
        {q(-1, 2), "-1/2"},
        {pi() + E(), "pi + E"},
        {x * x + 2 * x + 1, "x**2 + 2*x + 1"},
        {1 - x, "-x + 1"},  // degree 1 first
        {x - 1, "x - 1"},
        {x - q(3, 4), "x - 3/4"},
        {x + fn(FuncKind::Sin, x) + 2, "x + sin(x) + 2"},  // a number after the other terms of its degree
        {1 / x + 1, "1 + 1/x"},                           // degree -1 after the number
        {-x, "-x"},
        {-2 * x, "-2*x"},
        {x / 2, "x/2"},
        {-x / 2, "-x/2"},
        {3 * x / 2, "3*x/2"},
        {2 / x, "2/x"},
        {-1 / x, "-1/x"},
        {x / (2 * y), "x/(2*y)"},
        {x / (y + 1), "x/(y + 1)"},
        {2 / power(x, 2), "2/x**2"},
        {x * (y + 1), "x*(y + 1)"},
        {power(x + 1, 2), "(x + 1)**2"},
        {power(2 * x, q(1, 3)), "(2*x)**(1/3)"},
        {root(2) / 2, "sqrt(2)/2"},
        {1 / root(x), "1/sqrt(x)"},
        {1 / (x + 1), "1/(x + 1)"},
        {root(x + 1), "sqrt(x + 1)"},
        {power(x, -2), "x**(-2)"},
        {power(x, q(1, 3)), "x**(1/3)"},
        {power(-2, x), "(-2)**x"},
        {power(q(1, 2), x), "(1/2)**x"},
        {power(2, x), "2**x"},
        {power(x, y + 1), "x**(y + 1)"},
        {power(2, fn(FuncKind::Sin, x)), "2**(sin(x))"},
        {power(x, power(y, z)), "x**(y**z)"},
        {power(x, pi()), "x**pi"},
        {fn(FuncKind::Abs, x + 1), "Abs(x + 1)"},
        {zoo(), "zoo"},
        {nan(), "nan"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(c.e), c.text);
}

TEST(ExprText, LongSumsKeepTheSameOrder) {
    // More than 20 terms go through a different sort; the order must not change.
    Ex sum = 0;
    std::string expected;
    for (int i = 25; i >= 1; --i) {
        std::string name = "a" + std::to_string(100 + i);
        sum = sum + sym(name.c_str());
    }
    sum = sum + 7;
    for (int i = 1; i <= 25; ++i) expected += "a" + std::to_string(100 + i) + " + ";
    EXPECT_EQ(text(sum), expected + "7");
}

}  // namespace
}  // namespace wy::test
