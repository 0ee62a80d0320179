// Exact polynomial algebra and the reading of expressions as polynomials.
#include <gtest/gtest.h>

#include <cmath>

#include "expr_builder.hpp"
#include "sym/poly.hpp"

namespace wy::test {
namespace {

// Builds polynomials in x from integer coefficients listed lowest degree first, so {-1, 0, 1} is
// x**2 - 1, and checks exact rational arithmetic on them. Results are compared as rendered text,
// or by an empty coefficient list where the answer is the zero polynomial. The last test goes the
// other way, from expressions to coefficient lists, and separates the ways such a reading can
// fail.
Poly P(std::vector<long> c) {
    Coeffs q;
    for (long v : c) q.emplace_back(v);
    return sym_poly_from_coeffs("x", std::move(q));
}
std::string show(const Poly& p) { return text(sym_poly_as_expr(p)); }

TEST(PolyAlgebra, RingOperationsAndDivision) {
    Poly x2m1 = P({-1, 0, 1}), xm1 = P({-1, 1});
    // The x**2 terms cancel and the zeros left at the top are dropped, so one coefficient remains
    // instead of three.
    EXPECT_EQ(sym_poly_add(P({1, 0, 1}), P({0, 0, -1}).coeffs).coeffs.size(), 1u);  // x**2 + 1 - x**2
    EXPECT_TRUE(sym_poly_add(x2m1, sym_poly_neg(x2m1).coeffs).coeffs.empty());
    // The second operand is a bare coefficient list, so the generator of the result has to come
    // from the first, even when the product is zero.
    Poly zero_product = sym_poly_mul(P({1, 1}), {});
    EXPECT_TRUE(zero_product.coeffs.empty());
    EXPECT_EQ(zero_product.generator, "x");
    EXPECT_EQ(show(sym_poly_pow(P({}), 0)), "1");
    EXPECT_EQ(show(sym_poly_pow(P({1, 1}), 5)), "x**5 + 5*x**4 + 10*x**3 + 10*x**2 + 5*x + 1");

    auto [q1, r1] = sym_poly_divmod(x2m1, xm1.coeffs);
    EXPECT_EQ(show(q1), "x + 1");
    EXPECT_TRUE(r1.coeffs.empty());
    // A dividend of lower degree than the divisor comes back whole as the remainder, with a zero
    // quotient.
    auto [q2, r2] = sym_poly_divmod(P({0, 1}), P({0, 0, 1}).coeffs);
    EXPECT_TRUE(q2.coeffs.empty());
    EXPECT_EQ(show(r2), "x");
    auto [q3, r3] = sym_poly_divmod(P({1, 0, 2}), P({0, 2}).coeffs);  // exact rational quotients
    EXPECT_EQ(show(q3), "x");
    EXPECT_EQ(show(r3), "1");

    EXPECT_EQ(show(sym_poly_gcd(x2m1, P({1, -2, 1}))), "x - 1");
    // The gcd with zero is the other operand made monic: 2*x + 2 becomes x + 1.
    EXPECT_EQ(show(sym_poly_gcd(P({2, 2}), P({}))), "x + 1");
    EXPECT_EQ(show(sym_poly_monic(P({6, 3}))), "x + 2");
    // Zero has no leading coefficient to divide by, so it must come back unchanged.
    EXPECT_TRUE(sym_poly_monic(P({})).coeffs.empty());
    EXPECT_TRUE(sym_poly_derivative(P({5})).coeffs.empty());
    EXPECT_EQ(show(sym_poly_integrate(P({0, 0, 3}))), "x**3");
    EXPECT_TRUE(sym_poly_integrate(P({})).coeffs.empty());
}

TEST(PolyAlgebra, SquareFreeDecomposition) {
    // Writes the leading coefficient, then each factor with its multiplicity in list order, so the
    // expected strings also fix the order: lower multiplicities first.
    auto sqf = [](const Poly& p) {
        SqfDecomposition d = sym_poly_sqf_list(p);
        std::string out = d.leading.get_str() + ":";
        for (const auto& [f, m] : d.factors) out += " (" + show(f) + ")^" + std::to_string(m);
        return out;
    };
    EXPECT_EQ(sqf(P({})), "0:");
    EXPECT_EQ(sqf(P({5})), "5:");
    EXPECT_EQ(sqf(P({0, 0, 1})), "1: (x)^2");
    EXPECT_EQ(sqf(P({2, 4, 2})), "2: (x + 1)^2");
    EXPECT_EQ(sqf(P({0, 0, -1, 1})), "1: (x - 1)^1 (x)^2");
    // (x - 1)(x + 2)**3 (x - 3)**3: equal multiplicities share one factor.
    Poly p = sym_poly_mul(sym_poly_mul(P({-1, 1}), sym_poly_pow(P({2, 1}), 3).coeffs), sym_poly_pow(P({-3, 1}), 3).coeffs);
    // (x + 2)(x - 3) = x**2 - x - 6 is the single factor of multiplicity 3.
    EXPECT_EQ(sqf(p), "1: (x - 1)^1 (x**2 - x - 6)^3");
    EXPECT_EQ(show(sym_poly_sqf_part(P({0, 0, -1, 1}))), "x**2 - x");
    EXPECT_EQ(show(sym_poly_sqf_part(p)), "x**3 - 2*x**2 - 5*x + 6");
    EXPECT_EQ(show(sym_poly_sqf_part(P({-6, 0, 2}))), "x**2 - 3");  // square-free already: only made monic
    EXPECT_EQ(show(sym_poly_sqf_part(P({4}))), "1");
    EXPECT_TRUE(sym_poly_sqf_part(P({})).coeffs.empty());
}

TEST(PolyAlgebra, ValuesAndRoots) {
    EXPECT_EQ(poly_eval_rational({}, mpq_class(3)), 0);
    EXPECT_EQ(poly_eval_rational(P({1, 0, 1}).coeffs, mpq_class(1, 2)), mpq_class(5, 4));
    Coeffs x2m2 = P({-2, 0, 1}).coeffs;
    // Bisection stops once the ends are neighbouring doubles; their exact
    // midpoint rounds to the lower one, an ulp below the nearest double.
    EXPECT_EQ(sym_root_to_f64({mpq_class(1), mpq_class(2)}, x2m2), 0x1.6a09e667f3bccp+0);
    EXPECT_EQ(sym_root_to_f64({mpq_class(0), mpq_class(2)}, P({-1, 1}).coeffs), 1.0);  // the midpoint is the root
    // 3/4 is no root of x**2 - 2: an interval whose ends are equal is converted as it stands.
    EXPECT_EQ(sym_root_to_f64({mpq_class(3, 4), mpq_class(3, 4)}, x2m2), 0.75);
}

TEST(PolyReading, CoefficientsOfExpressions) {
    Ex x = sym("x"), y = sym("y");
    auto coeffs = [](Ex e) -> std::string {
        auto c = sym_poly_coeffs_expr(e.e, "x");
        if (!c) return "none";
        std::string out;
        for (const ExprRef& t : *c) out += (out.empty() ? "" : ", ") + text(t);
        return "[" + out + "]";
    };
    // A coefficient may be any expression free of x, such as y, pi or sin(y); x in an exponent,
    // under a root or inside a function gives "none".
    struct Case {
        Ex e;
        const char* coeffs;
    } cases[] = {
        {7, "[7]"},
        {y, "[y]"},
        {pi() * x, "[0, pi]"},
        {x, "[0, 1]"},
        {power(x, 3), "[0, 0, 0, 1]"},
        {power(x, 2) / 2 + 3, "[3, 0, 1/2]"},
        {power(x + 1, 2), "[1, 2, 1]"},
        {(x + 1) * (x - 1), "[-1, 0, 1]"},
        {power(x, 513), "none"},
        {power(x, -1), "none"},
        {root(x), "none"},
        {power(x, y), "none"},
        {power(y, x), "none"},
        {fn(FuncKind::Sin, x), "none"},
        {fn(FuncKind::Exp, x), "none"},
        {root(2) * x + 1, "[1, sqrt(2)]"},
        {fn(FuncKind::Sin, y) * x, "[0, sin(y)]"},
    };
    for (const Case& c : cases) EXPECT_EQ(coeffs(c.e), c.coeffs) << text(c.e);
    // Degree 512 is the highest accepted, with 513 coefficients counting the constant; x**513
    // above is refused.
    EXPECT_EQ(sym_poly_coeffs_expr(power(x, 512).e, "x")->size(), 513u);

    // sqrt(2)*x + 1 is a polynomial whose coefficients are not all rational, so there is no
    // result, yet not_polynomial stays false. For sin(x) below it is true.
    PolyReading irrational = sym_poly_coeffs_rational((root(2) * x + 1).e, "x");
    EXPECT_FALSE(irrational.poly);
    EXPECT_FALSE(irrational.not_polynomial);
    PolyReading not_poly = sym_poly_coeffs_rational(fn(FuncKind::Sin, x).e, "x");
    EXPECT_FALSE(not_poly.poly);
    EXPECT_TRUE(not_poly.not_polynomial);
    // The coefficient of x is (y + 1) - y - 1 = 0, so y disappears and the reading succeeds as the
    // zero polynomial.
    PolyReading cancelled = sym_poly_coeffs_rational((x * (y + 1) - x * y - x).e, "x");
    ASSERT_TRUE(cancelled.poly);
    EXPECT_TRUE(cancelled.poly->coeffs.empty());
    EXPECT_TRUE(sym_poly_coeffs_rational(Ex(0).e, "x").poly->coeffs.empty());
}

}  // namespace
}  // namespace wy::test
