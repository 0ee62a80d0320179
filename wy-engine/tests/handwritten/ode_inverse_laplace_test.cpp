// The inverse Laplace transform of rational functions: reading F(s), its
// refusals in their order, the poles with their multiplicities, and the
// working precision left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "handwritten/differential_equations/inverse_laplace.hpp"
#include "handwritten/registry.hpp"
#include "py/text.hpp"
#include "pympf/precision.hpp"
#include "sym/expr.hpp"
#include "sym/poly.hpp"
#include "symparse/readers.hpp"

namespace wy {
namespace {

std::string laplace_outcome(const PyValueResult& r) {
    if (r.ok()) return py_repr(r.value());
    return py_error_debug_fmt(r.error());
}

std::string laplace(std::initializer_list<PyValue> args) {
    return laplace_outcome(hw_call("differential_equations:inverse_laplace", args));
}

const std::string kDegree = "Value(\"denominators up to degree 10 are supported\")";
const std::string kForm = "Value(\"F(s) must be a rational function of s\")";
const std::string kFinite = "Value(\"every input must be a finite number\")";

TEST(InverseLaplace, Transforms) {
    const struct {
        const char* F;
        double t;
        std::string expected;
    } cases[] = {
        {"1/(s+1)", 1, "{'f': 0.367879441171, 'poles': [-1.0]}"},
        {"1/(s+1)", 0, "{'f': 1.0, 'poles': [-1.0]}"},
        {"1/(s^2+1)", 1.5707963267948966, "{'f': 1.0, 'poles': [1j, -1j]}"},
        {"1/(s+1)^2", 2, "{'f': 0.270670566473, 'poles': [-1.0]}"},  // t e^{−t}; the pole listed once
        {"(s+1)/((s+1)(s+2))", 1, "{'f': 0.135335283237, 'poles': [-2.0]}"},  // reduced to 1/(s+2)
        {"1/(s^2+1)^2", 1, "{'f': 0.15058433947, 'poles': [1j, -1j]}"},        // (sin t − t cos t)/2
        {"1/(s^3-1)", 1, "{'f': 0.508358159984, 'poles': [1.0, (-0.5+0.866025403784j), (-0.5-0.866025403784j)]}"},
        {"(2s+3)/(s^2+2s+5)", 0.5, "{'f': 0.910608803817, 'poles': [(-1+2j), (-1-2j)]}"},
        {"1/(s(s+1))", 3, "{'f': 0.950212931632, 'poles': [-1.0, 0.0]}"},  // real poles ascending
        {"1/(s+1)", 1e23, "{'f': 0.0, 'poles': [-1.0]}"},                    // e^{−t} below every double
    };
    for (const auto& c : cases) EXPECT_EQ(laplace({PyValue(c.F), PyValue(c.t)}), c.expected) << c.F << " at " << c.t;
}

TEST(InverseLaplace, RefusalsInTheirOrder) {
    const std::pair<const char*, std::string> cases[] = {
        {"s/(s+1)", "Value(\"F(s) must be strictly proper (degree of numerator < degree of denominator)\")"},
        {"0", "Value(\"F(s) is zero\")"},
        {"(s+1)/(s+1) - 1", "Value(\"F(s) is zero\")"},
        {"1/(s^8 s^3)", kDegree},        // strictly proper, but of degree 11
        {"1/((s^8)^5 s)", kDegree},      // s^41: refused while reading
        {"1/((s^8)^5 + 1)", kDegree},    // degree 40 is read, then refused after reduction
        {"sin(s)", kForm},
        {"1/(s+a)", "Value(\"cannot read the expression '1/(s+a)': unknown name: a\")"},
        {"sqrt(s)/(s+1)", kForm},
        {"pi/(s+1)", "Value(\"F(s) needs rational coefficients\")"},
        {"sqrt(2)/(s+1)", "Value(\"F(s) needs rational coefficients\")"},
        {"pi/(s+1) + sin(s)", kForm},    // the form refusal wins over a constant met earlier
        {"", "Value(\"the expression is missing\")"},
    };
    for (const auto& [F, expected] : cases) EXPECT_EQ(laplace({PyValue(F), PyValue(1)}), expected) << F;
}

TEST(InverseLaplace, ArgumentChecksComeFirst) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(laplace({PyValue("1/(s+1)")}), kFinite);  // t missing
    EXPECT_EQ(laplace({PyValue("1/(s+1)"), PyValue(true)}), kFinite);
    EXPECT_EQ(laplace({PyValue("1/(s+1)"), PyValue(inf)}), kFinite);
    EXPECT_EQ(laplace({PyValue("1/(s+1)"), PyValue("1")}), kFinite);
    EXPECT_EQ(laplace({PyValue(7), PyValue(-1)}), "Value(\"t must be >= 0\")");  // before the text
    EXPECT_EQ(laplace({PyValue(7), PyValue(1)}), "Value(\"the expression is missing\")");
    EXPECT_EQ(laplace({PyValue("1/(s+1)"), PyValue(-0.0)}), "{'f': 1.0, 'poles': [-1.0]}");
    EXPECT_EQ(laplace({PyValue("1/(s+1)"), PyValue(mpz_class("1000000000000000000000"))}),
              "{'f': 0.0, 'poles': [-1.0]}");
    EXPECT_EQ(laplace({PyValue("1/(s+1)"), PyValue(mpz_class(mpz_class(1) << 1100))}), "Overflow");
}

TEST(InverseLaplace, ReadingStopsAtDegreeForty) {
    // (s^40 − 1)/((s^40 − 1)(s + 1)) in a form the reader does not cancel: the
    // denominator reaches degree 41 while it is read, before the reduction to
    // 1/(s + 1) could lower it.
    const char* F = "(s^8 s^8 s^4 - 1)(s^8 s^8 s^4 + 1)/((s^8 s^8 s^8 s^8 s^8 - 1)(s+1))";
    EXPECT_EQ(laplace({PyValue(F), PyValue(1)}), kDegree);
    // (s^39 − 1)/((s^39 − 1)(s + 2)) stays within degree 40, and reduces.
    const char* G = "(s^8 s^5 - 1)(s^8 s^8 s^8 s^2 + s^8 s^5 + 1)/((s^8 s^8 s^8 s^8 s^7 - 1)(s+2))";
    EXPECT_EQ(laplace({PyValue(G), PyValue(1)}), "{'f': 0.135335283237, 'poles': [-2.0]}");
}

Poly poly(const char* text) { return sym_poly_coeffs_rational(symparse_expression(text, {"s"}).value(), "s").poly.value(); }

std::vector<std::tuple<double, double, uint32_t>> poles_of(const char* D) {
    WorkingPrecisionScope precision(136);
    std::vector<std::tuple<double, double, uint32_t>> out;
    for (const Pole& p : ode_poles(poly(D)).value())
        out.emplace_back(py_to_f64(p.root.re).value(), py_to_f64(p.root.im).value(), p.multiplicity);
    return out;
}

TEST(Poles, MultiplicityComesFromTheDecomposition) {
    using P = std::tuple<double, double, uint32_t>;
    // Linear factors, solved directly, in the decomposition's order.
    EXPECT_EQ(poles_of("(s + 1)**2*(s + 2)"), (std::vector<P>{{-2, 0, 1}, {-1, 0, 2}}));
    // One square-free factor s² + 1 solved once; both roots carry multiplicity 2.
    // (The iteration settles on −i first; a conjugate pair keeps that order.)
    EXPECT_EQ(poles_of("(s**2 + 1)**2"), (std::vector<P>{{0, -1, 2}, {0, 1, 2}}));
    const auto cube = poles_of("s**3 - 1");
    ASSERT_EQ(cube.size(), 3u);
    EXPECT_EQ(cube[0], P(1, 0, 1));  // real first, its imaginary part tidied to an exact 0
    EXPECT_EQ(std::get<0>(cube[1]), -0.5);
    EXPECT_NEAR(std::fabs(std::get<1>(cube[1])), std::sqrt(3.0) / 2, 1e-16);
    EXPECT_EQ(std::get<1>(cube[2]), -std::get<1>(cube[1]));
    // Roots of a factor that is not linear: a root at zero is answered exactly,
    // and real roots come by increasing real part.
    EXPECT_EQ(poles_of("s**3 - s"), (std::vector<P>{{-1, 0, 1}, {0, 0, 1}, {1, 0, 1}}));
}

TEST(Poles, RootsOfADegreeTenFactor) {
    // s^10 − 1: the tenth roots of unity, accurate to the last bit of a double.
    const auto roots = poles_of("s**10 - 1");
    ASSERT_EQ(roots.size(), 10u);
    for (const auto& [re, im, m] : roots) {
        EXPECT_NEAR(std::hypot(re, im), 1.0, 1e-15);
        const double angle = std::atan2(im, re) * 5 / M_PI;  // a whole number for a tenth root of unity
        EXPECT_NEAR(angle, std::round(angle), 1e-14);
        EXPECT_EQ(m, 1u);
    }
    EXPECT_EQ(std::get<0>(roots[0]), -1.0);
    EXPECT_EQ(std::get<0>(roots[1]), 1.0);
}

TEST(InverseLaplace, WorkingPrecisionIsRestored) {
    WorkingPrecisionScope outer(80);
    for (const char* F : {"1/(s+1)", "1/(s^3-1)", "s/(s+1)", "sin(s)"}) {
        (void)hw_call("differential_equations:inverse_laplace", {PyValue(F), PyValue(1)});
        EXPECT_EQ(working_precision(), 80u) << F;
    }
    (void)poles_of("s**4 + 1");
    EXPECT_EQ(working_precision(), 80u);
}

}  // namespace
}  // namespace wy
