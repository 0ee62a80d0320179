// The numerics the differential-equation routines share: complex pairs of mpf
// values, Taylor coefficients at a point, numbers entering and leaving.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "handwritten/differential_equations/numerics.hpp"
#include "py/text.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

PyValue mp(double x) { return mpf_new(PyValue(x)).value(); }
ComplexPair pair(double re, double im) { return {mp(re), mp(im)}; }
std::pair<double, double> f64(const ComplexPair& z) {
    return {py_to_f64(z.re).value(), py_to_f64(z.im).value()};
}

class OdeNumerics : public testing::Test {
protected:
    WorkingPrecisionScope precision_{136};
};

TEST_F(OdeNumerics, ComplexArithmetic) {
    const ComplexPair a = pair(1, 2), b = pair(3, -4);
    EXPECT_EQ(f64(ode_cadd(a, b).value()), std::make_pair(4.0, -2.0));
    EXPECT_EQ(f64(ode_csub(a, b).value()), std::make_pair(-2.0, 6.0));
    EXPECT_EQ(f64(ode_cmul(a, b).value()), std::make_pair(11.0, 2.0));
    EXPECT_EQ(f64(ode_cdiv(pair(11, 2), b).value().value()), std::make_pair(1.0, 2.0));
    // e^{iπ/2} at 136 bits: the real part is the cosine of the nearest double to π/2.
    const auto [re, im] = f64(ode_cexp(pair(0, M_PI / 2)).value());
    EXPECT_NEAR(re, 6.123233995736766e-17, 1e-32);
    EXPECT_EQ(im, 1.0);
    EXPECT_EQ(ode_cabs(pair(3, 4)).value(), 5.0);
}

TEST_F(OdeNumerics, DivisionByZeroIsNoQuotient) {
    EXPECT_FALSE(ode_cdiv(pair(1, 1), pair(0, 0)).value().has_value());
    // |b|² underflows a double but b is not zero: divided normally.
    const ComplexPair tiny = {mp(1e-200), mp(0)};
    const auto q = ode_cdiv(pair(1e-200, 0), tiny).value();
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(f64(*q), std::make_pair(1.0, 0.0));
}

TEST_F(OdeNumerics, ModulusOfNonFiniteParts) {
    EXPECT_EQ(ode_cabs({PyValue(kInf), PyValue(kNaN)}).value(), kInf);
    EXPECT_TRUE(std::isnan(ode_cabs({PyValue(kNaN), PyValue(1.0)}).value()));
    EXPECT_EQ(ode_cabs({PyValue("x"), PyValue(1.0)}).error(), type_error("a number is required"));
}

TEST_F(OdeNumerics, TaylorCoefficientsAtAPoint) {
    // s² + 3s + 2 = 0 + 1·(s + 1) + 1·(s + 1)² about −1.
    const std::vector<ComplexPair> p = {pair(1, 0), pair(3, 0), pair(2, 0)};
    const std::vector<ComplexPair> c = ode_taylor_at(p, pair(-1, 0), 5).value();
    const std::pair<double, double> expected[] = {{0, 0}, {1, 0}, {1, 0}, {0, 0}, {0, 0}};
    ASSERT_EQ(c.size(), 5u);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(f64(c[k]), expected[k]) << k;
    // At a complex point: (s − i)² + 2i(s − i) − 1 = s² expanded about i.
    const std::vector<ComplexPair> s2 = {pair(1, 0), pair(0, 0), pair(0, 0)};
    const std::vector<ComplexPair> q = ode_taylor_at(s2, pair(0, 1), 3).value();
    EXPECT_EQ(f64(q[0]), std::make_pair(-1.0, 0.0));
    EXPECT_EQ(f64(q[1]), std::make_pair(0.0, 2.0));
    EXPECT_EQ(f64(q[2]), std::make_pair(1.0, 0.0));
}

TEST_F(OdeNumerics, NumbersEnterRoundedToDoubles) {
    const PyValue big = ode_mpf_from_value(PyValue((int64_t{1} << 53) + 1)).value();
    EXPECT_EQ(py_repr(big), py_repr(mpf_new(PyValue(9007199254740992.0)).value()));
    EXPECT_EQ(ode_mpf_from_value(PyValue("1")).error(), type_error("a number is required"));
    EXPECT_EQ(py_to_f64(ode_mpf_from_value(PyValue(true)).value()).value(), 1.0);
    // A rational is rounded once at the working precision, not through a double.
    const PyValue third = ode_mpf_from_rational(mpq_class(1, 3)).value();
    EXPECT_EQ(py_repr(third), py_repr(mpf_new(PyValue("0.33333333333333333333333333333333333333333")).value()));
    const mpq_class huge(mpz_class("123456789012345678901234567890"), 7);
    EXPECT_NEAR(py_to_f64(ode_mpf_from_rational(huge).value()).value(), 1.7636684144620811e28, 1e13);
}

TEST(OdeCleanF64, TwelveSignificantDigits) {
    const std::pair<double, double> cases[] = {
        {0.1 + 0.2, 0.3},
        {2.0 / 3, 0.666666666667},
        {1.0 / 3, 0.333333333333},
        {2.0000000000004, 2.0},
        {-1e-320, -1e-320},  // a subnormal keeps its few digits
        {123456789012345.0, 123456789012000.0},
    };
    for (const auto& [x, expected] : cases) EXPECT_EQ(ode_clean_f64(x).value(), expected) << x;
    EXPECT_FALSE(std::signbit(ode_clean_f64(-0.0).value()));
    const PyError overflow = value_error("the result is not finite (it overflows)");
    for (double x : {1e308 * 10, -kInf, kNaN}) EXPECT_EQ(ode_clean_f64(x).error(), overflow) << x;
}

}  // namespace
}  // namespace wy
