// Derivatives and antiderivatives, substitution and expansion.
#include <gtest/gtest.h>

#include "expr_builder.hpp"
#include "sym/calculus.hpp"

namespace wy::test {
namespace {

TEST(Diff, RulesOfDifferentiation) {
    Ex x = sym("x"), y = sym("y");
    auto d = [](Ex e) { return text(sym_diff(e.e, "x")); };
    EXPECT_EQ(d(5), "0");
    EXPECT_EQ(d(pi()), "0");
    EXPECT_EQ(d(y), "0");
    EXPECT_EQ(d(x), "1");
    EXPECT_EQ(d(sym("X")), "0");
    EXPECT_EQ(d(power(x, 3)), "3*x**2");
    EXPECT_EQ(d(root(x)), "1/(2*sqrt(x))");
    EXPECT_EQ(d(power(x, x)), "(log(x) + 1)*x**x");
    EXPECT_EQ(d(power(2, x)), "2**x*log(2)");
    EXPECT_EQ(d(fn(FuncKind::Sin, power(x, 2))), "2*x*cos(x**2)");
    EXPECT_EQ(d(fn(FuncKind::Log, x)), "1/x");
    EXPECT_EQ(d(fn(FuncKind::Abs, x)), "x/Abs(x)");
    EXPECT_EQ(d(x * y * fn(FuncKind::Sin, x)), "x*y*cos(x) + y*sin(x)");
    EXPECT_EQ(d(fn(FuncKind::Sin, y)), "0");
    EXPECT_EQ(d(fn(FuncKind::Tan, x)), "tan(x)**2 + 1");
    EXPECT_EQ(d(fn(FuncKind::Acos, x)), "-1/sqrt(-x**2 + 1)");
    EXPECT_EQ(d(fn(FuncKind::Atan, x)), "1/(x**2 + 1)");
    EXPECT_EQ(d(fn(FuncKind::Tanh, x)), "-tanh(x)**2 + 1");
    EXPECT_EQ(d(fn(FuncKind::Csc, x)), "-csc(x)*cot(x)");
    EXPECT_EQ(d(zoo()), "nan");
    EXPECT_EQ(d(nan()), "nan");
}

TEST(Integrate, PolynomialsAndLinearArguments) {
    Ex x = sym("x"), a = sym("a");
    auto in = [](Ex e) -> std::string {
        auto r = sym_integrate_expr(e.e, "x");
        return r.ok() ? text(r.value()) : r.error().message;
    };
    EXPECT_EQ(in(3 * power(x, 2) + 2), "x**3 + 2*x");
    EXPECT_EQ(in(a * x), "a*x**2/2");
    EXPECT_EQ(in(a), "a*x");
    EXPECT_EQ(in(0), "0");
    EXPECT_EQ(in(x * fn(FuncKind::Sin, 2 * x + 1)), "integrate of a non-polynomial");
    EXPECT_EQ(in(5 * fn(FuncKind::Cos, 3 * x)), "5*sin(3*x)/3");
    EXPECT_EQ(in(fn(FuncKind::Exp, -x)), "-exp(-x)");
    EXPECT_EQ(in(fn(FuncKind::Sin, x) + x), "x**2/2 - cos(x)");
    EXPECT_EQ(in(fn(FuncKind::Sin, power(x, 2))), "integrate of a non-polynomial");
    EXPECT_EQ(in(fn(FuncKind::Sin, sym("y"))), "x*sin(y)");
    EXPECT_EQ(in(1 / x), "integrate of a non-polynomial");
}

TEST(Walk, SubstituteSearchAndExpand) {
    Ex x = sym("x"), y = sym("y");
    EXPECT_EQ(text(sym_subs((x + y).e, {{"x", Ex(1).e}})), "y + 1");
    EXPECT_EQ(text(sym_subs((x + y).e, {{"x", y.e}, {"y", x.e}})), "x + y");  // all at once
    EXPECT_EQ(text(sym_subs((x + y).e, {{"y", (-x).e}})), "0");               // renormalised
    EXPECT_EQ(text(sym_subs(fn(FuncKind::Sin, x).e, {{"x", pi().e}})), "0");

    EXPECT_TRUE(sym_has(*(x + 1), *x));
    EXPECT_TRUE(sym_has(*fn(FuncKind::Sin, x + 1), *(x + 1)));
    EXPECT_FALSE(sym_has(*(x + 1), *Ex(2)));
    EXPECT_FALSE(sym_has_undefined(*(1 + x)));
    EXPECT_TRUE(sym_has_undefined(*power(x, zoo())));

    EXPECT_EQ(text(sym_expand(power(x + 1, 2).e)), "x**2 + 2*x + 1");
    EXPECT_EQ(sym_expand(power(x + 1, 65).e)->form, ExprForm::Pow);  // above 64 stays a power
    EXPECT_EQ(sym_expand(power(x + 1, 64).e)->args.size(), 65u);
    EXPECT_EQ(text(sym_expand((x * (x + 1)).e)), "x**2 + x");
    EXPECT_EQ(text(sym_expand(fn(FuncKind::Sin, power(x + 1, 2)).e)), "sin(x**2 + 2*x + 1)");
    EXPECT_EQ(text(sym_expand_product((x + 1).e, (x - 1).e)), "x**2 - 1");
    EXPECT_EQ(text(sym_expand_product(Ex(2).e, y.e)), "2*y");
}

// The general road of an expansion: one product after the other, each
// multiplied out and normalised, as sym_expand_product does it.
ExprRef expanded_step_by_step(const std::vector<Ex>& factors) {
    ExprRef acc = sym_integer(1);
    for (const Ex& f : factors) acc = sym_expand_product(acc, sym_expand(f.e));
    return acc;
}

// Products of polynomials are multiplied out in a sparse form and made an
// expression once; the tree must be exactly the one the general road builds.
TEST(Expand, PolynomialProductsAsTheGeneralRoad) {
    Ex x = sym("x"), y = sym("y"), z = sym("z");
    const std::vector<std::vector<Ex>> cases = {
        {x + y + 1, x + y + 1, x + y + 1, x + y + 1, x + y + 1, x + y + 1},
        {q(2, 3) * x - q(1, 5) * y + q(1, 7), q(2, 3) * x - q(1, 5) * y + q(1, 7), x - 1},  // rational coefficients
        {x + power(x, -1), x + power(x, -1), x - power(x, -1)},                             // negative exponents cancel
        {x - 1, x + 1, power(x, 2) + 1, power(x, 4) + 1},                                   // terms that cancel
        {x * y - z, x * y + z, 3 * x * power(z, 2) - 1},
        {x - y, Ex(0)},                                                                     // a zero factor
    };
    for (const auto& factors : cases) {
        ExprRef general = expanded_step_by_step(factors);
        std::vector<ExprRef> args;
        for (const Ex& f : factors) args.push_back(f.e);
        ExprRef fast = sym_expand(sym_mul(args));
        EXPECT_TRUE(sym_expr_cmp(*fast, *general) == 0) << text(fast) << " vs " << text(general);
        EXPECT_EQ(text(fast), text(general));
    }
}

// An expansion that asks for more work than its budget holds is refused, on
// the polynomial road and on the general one; the same expansion within a
// larger budget is made.
TEST(Expand, WorkBeyondTheBudgetIsRefused) {
    Ex x = sym("x"), y = sym("y"), z = sym("z");
    const struct {
        Ex e;
        size_t terms;
    } cases[] = {
        {power(x + y + z + 1, 12), 455},                                      // C(15, 3)
        {power(fn(FuncKind::Sin, x) + fn(FuncKind::Cos, y) + z + 1, 6), 84},  // C(9, 3), the general road
    };
    for (const auto& c : cases) {
        size_t small = 20'000;
        EXPECT_FALSE(sym_expand_within(c.e.e, small)) << text(c.e);
        EXPECT_EQ(small, 0u);
        size_t ample = SYM_EXPANSION_WORK;
        std::optional<ExprRef> made = sym_expand_within(c.e.e, ample);
        ASSERT_TRUE(made) << text(c.e);
        EXPECT_EQ((*made)->args.size(), c.terms) << text(c.e);
        EXPECT_TRUE(sym_expr_cmp(**made, *sym_expand(c.e.e)) == 0);
    }
}

}  // namespace
}  // namespace wy::test
