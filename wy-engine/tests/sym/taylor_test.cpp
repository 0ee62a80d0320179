// Taylor coefficients by power-series arithmetic: exact small cases, the
// reasons of failure, huge integer powers, and agreement with repeated
// symbolic differentiation.
#include <gtest/gtest.h>

#include <cmath>

#include "expr_builder.hpp"
#include "sym/calculus.hpp"
#include "sym/taylor.hpp"

namespace wy::test {
namespace {

// Checks Taylor coefficients in doubles around a point x0, where asking for order n gives n + 1
// values, lowest order first. This helper turns a result into one string, either the name of the
// failure or the coefficients, so a single table can hold both outcomes. The other tests read the
// numbers directly, against binomial coefficients for a huge power and against values of repeated
// symbolic derivatives.
std::string show(const EvalResult<std::vector<double>>& r) {
    if (!r.ok()) {
        switch (r.error()) {
            case EvalFailure::ZeroDivision: return "ZeroDivision";
            case EvalFailure::Overflow: return "Overflow";
            case EvalFailure::Value: return "Value";
            case EvalFailure::NotReal: return "NotReal";
        }
    }
    std::string out;
    for (double v : r.value()) {
        char buf[40];
        // Seventeen significant digits tell any two different finite doubles apart, so comparing
        // the text is as strict as comparing the values, and it also shows the sign of a zero, as
        // in the cosine case.
        std::snprintf(buf, sizeof buf, "%.17g", v);
        out += (out.empty() ? "" : " ") + std::string(buf);
    }
    return out;
}

TEST(Taylor, CoefficientsAndFailures) {
    Ex x = sym("x"), y = sym("y");
    auto f = [](FuncKind k, Ex a) { return fn(k, a); };
    // n is the highest order wanted: x at 3 with n = 2 gives "3 1 0". A function can have a value
    // at x0 and still fail, as sqrt(x) and Abs(x) do at 0, because the higher coefficients need
    // derivatives that do not exist there. A symbol other than x has no value, so x*y ends in
    // Value.
    struct Case {
        Ex e;
        double x0;
        size_t n;
        const char* expected;
    } cases[] = {
        {x, 3, 0, "3"},
        {x, 3, 2, "3 1 0"},
        {f(FuncKind::Exp, x), 0, 4, "1 1 0.5 0.16666666666666666 0.041666666666666664"},
        {f(FuncKind::Sin, x), 0, 3, "0 1 0 -0.16666666666666666"},
        {f(FuncKind::Cos, x), 0, 3, "1 -0 -0.5 -0"},
        {power(x, 3), 0, 3, "0 0 0 1"},
        {power(x, x), 1, 2, "1 1 1"},  // exp(x log x)
        {power(E(), x), 0, 2, "1 1 0.5"},  // log(E) folds to 1
        {1 / (1 - x), 0, 3, "1 1 1 1"},
        {f(FuncKind::Atan, x), 0, 3, "0 1 0 -0.33333333333333331"},
        {f(FuncKind::Acos, x), 0, 1, "1.5707963267948966 -1"},
        {f(FuncKind::Log, 1 + x), 0, 3, "0 1 -0.5 0.33333333333333331"},
        {f(FuncKind::Abs, x), -2, 1, "2 -1"},
        {f(FuncKind::Tan, x), 1.5707963267948966, 0, "16331239353195370"},  // cos there is not 0
        {1 / x, 0, 2, "ZeroDivision"},
        {f(FuncKind::Log, x), 0, 2, "ZeroDivision"},
        {f(FuncKind::Log, x), -1, 2, "NotReal"},
        {root(x), 0, 2, "ZeroDivision"},
        {root(x), -1, 2, "NotReal"},
        {power(x, y), -1, 1, "NotReal"},  // through log of a negative base
        {f(FuncKind::Asin, x), 1, 2, "NotReal"},
        {f(FuncKind::Abs, x), 0, 2, "Value"},
        {f(FuncKind::Csc, x), 0, 2, "ZeroDivision"},
        {f(FuncKind::Cot, x), 0, 2, "ZeroDivision"},
        {x * y, 1, 2, "Value"},
        {x + zoo(), 1, 2, "Value"},
        {power(x, sym_number(mpq_class(mpz_class(1) << 32))), 1, 2, "Overflow"},
    };
    for (const Case& c : cases) EXPECT_EQ(show(sym_taylor_coeffs(*c.e, "x", c.x0, c.n)), c.expected) << text(c.e);
}

TEST(Taylor, HugeIntegerPowersByRepeatedSquaring) {
    // ((((x^64)^64)^64)^64)^64 is x**(2**30): thirty squarings, not 2**30 products.
    Ex x = sym("x");
    // Each level multiplies the exponent by 64 = 2**6, and five levels give 2**30 = 1073741824.
    Ex e = power(power(power(power(power(x, 64), 64), 64), 64), 64);
    auto r = sym_taylor_coeffs(*e, "x", 1.0, 2);
    ASSERT_TRUE(r.ok());
    // Around 1 the coefficients of x**N are the binomials 1, N and N(N - 1)/2.
    EXPECT_EQ(r.value()[0], 1.0);
    EXPECT_EQ(r.value()[1], 1073741824.0);
    // The value is near 5.8e17, where neighbouring doubles are 64 apart, so the tolerance of 1000
    // allows only a few rounding steps.
    EXPECT_NEAR(r.value()[2], 1073741824.0 * 1073741823.0 / 2, 1e3);
    auto inverse = sym_taylor_coeffs(*(1 / (e + 1)), "x", 0.5, 1);
    ASSERT_TRUE(inverse.ok());
    EXPECT_EQ(inverse.value()[0], 1.0);  // 0.5**(2**30) underflows to 0
}

// c_k * k! against the k-th symbolic derivative's value.
TEST(Taylor, AgreesWithSymbolicDerivatives) {
    Ex x = sym("x");
    auto f = [](FuncKind k, Ex a) { return fn(k, a); };
    // Every case must be smooth at x0 = 0.3: acos(2*x) is taken at 0.6, inside its domain, and the
    // power 7/3 has a positive base.
    Ex cases[] = {
        f(FuncKind::Sin, x) * f(FuncKind::Exp, x), 1 / (1 + power(x, 2)), f(FuncKind::Asin, x),
        f(FuncKind::Acos, 2 * x),  f(FuncKind::Tanh, x),          f(FuncKind::Sec, x),
        f(FuncKind::Cot, x + 1),   power(x, x),                   root(x + 1),
        power(x + 1, -3),          f(FuncKind::Cosh, x) - f(FuncKind::Sinh, power(x, 2)),
        power(x, q(7, 3)),         power(2, x),                   f(FuncKind::Log, f(FuncKind::Cos, x)),
    };
    const double x0 = 0.3;
    const size_t n = 4;
    // Supplies the value of x when a derivative is evaluated; any other name has none.
    auto at = [&](std::string_view name) -> std::optional<double> {
        if (name == "x") return x0;
        return std::nullopt;
    };
    for (const Ex& e : cases) {
        auto r = sym_taylor_coeffs(*e, "x", x0, n);
        ASSERT_TRUE(r.ok()) << text(e);
        ExprRef d = e.e;
        double factorial = 1;
        for (size_t k = 0; k <= n; ++k) {
            // Skipped at k = 0 so that 0! stays 1; the factor then runs 1, 2, 6, 24.
            if (k > 0) factorial *= static_cast<double>(k);
            auto want = sym_const_f64(*d, at);
            ASSERT_TRUE(want.ok()) << text(d);
            // The tolerance is absolute for values up to 1 in size and relative above that: a
            // derivative of 50 may differ by 5e-10.
            EXPECT_NEAR(r.value()[k] * factorial, want.value, 1e-11 * std::max(1.0, std::fabs(want.value)))
                << text(e) << " derivative " << k;
            // Differentiating after the comparison keeps d at the k-th derivative while order k is
            // checked, starting from the expression itself.
            d = sym_diff(d, "x");
        }
    }
}

}  // namespace
}  // namespace wy::test
