// The math module by name (pymath_call) with its exact paths for Fractions and
// big integers, gamma and lgamma, and the careful complex modulus. Expected
// floats are those of the reference interpreter where it is named.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <random>
#include <string>

#include "py/equality.hpp"
#include "py/math/pymath.hpp"

namespace wy {
namespace {

// Calls math functions by name through pymath_call and compares each outcome with an expected
// value, an expected error or MPFR. The table tests build rows with ok() and fails() and pass them
// to check(). Results that need not match to the last bit are measured by ulp_distance() against a
// reference. The complex modulus is called directly, with plain doubles in and out. Random
// arguments come from fixed seeds, so a failing sample can be run again.
PyValue big(const char* decimal) { return py_int_from_bigint(mpz_class(decimal)); }
PyValue pow10(unsigned long e) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, e);
    return py_int_from_bigint(std::move(z));
}
// mpq_class(n, d) does not reduce its arguments, so pass lowest terms and a positive denominator,
// as in -7/2, 7/1 and 1/100.
PyValue frac(long n, long d) { return py_fraction_from_ratio(mpq_class(n, d)); }

// Measures the error in steps of b, so b must be the reference value; the step is the gap from b
// to the next double towards +infinity. The equality test comes first because two equal infinities
// would otherwise give inf - inf, which is NaN. For b = 400 one step is 2^-44, about 5.7e-14.
double ulp_distance(double a, double b) {
    if (a == b) return 0;
    return std::fabs(a - b) / std::fabs(std::nextafter(b, INFINITY) - b);
}

struct Case {
    std::string name;
    PyValue x;
    PyValue want;           // an exact value (kind checked too), when `error` is not set
    std::optional<PyError> error;
};

Case ok(std::string name, PyValue x, PyValue want) { return {std::move(name), std::move(x), std::move(want), {}}; }
// want stays a default PyValue here; check() returns before reading it when an error is set.
Case fails(std::string name, PyValue x, PyError e) { return {std::move(name), std::move(x), PyValue(), std::move(e)}; }

// An ASSERT that fails in here leaves only this function, so the calling loop still goes on to its
// next row. The trace adds the function's name to the failure message, since the rows share these
// lines.
void check(const Case& c) {
    SCOPED_TRACE("math." + c.name);
    PyValueResult r = pymath_call(c.name, c.x);
    if (c.error) {
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), *c.error) << py_error_debug_fmt(r.error());
        return;
    }
    ASSERT_TRUE(r.ok()) << py_error_debug_fmt(r.error());
    const PyValue& v = r.value();
    // In Python the int 3 equals the float 3.0, so equality alone would not notice floor returning
    // a float.
    EXPECT_EQ(v.kind(), c.want.kind());
    // NaN is unequal to itself, so a wanted NaN has to be tested with isnan.
    if (c.want.is(Kind::Float) && std::isnan(c.want.float_value())) {
        EXPECT_TRUE(std::isnan(v.float_value()));
    } else {
        EXPECT_TRUE(py_eq(v, c.want)) << (v.is(Kind::Float) ? std::to_string(v.float_value()) : "");
        if (v.is(Kind::Float)) {
            // -0.0 == 0.0 holds, so the sign needs its own comparison; the gamma(-250.5) row,
            // which wants -0.0, depends on it.
            EXPECT_EQ(std::signbit(v.float_value()), std::signbit(c.want.float_value()));
        }
    }
}

const PyError kDomain = value_error("math domain error");

TEST(MathModule, FloorAndTruncAreExactForEveryNumberKind) {
    // Negative arguments tell the two functions apart: -7/2 is -3.5, which floor takes down to -4
    // and trunc takes towards zero to -3. 9007199254740993 is 2^53 + 1, the first positive integer
    // a double cannot hold; a detour through double would return 9007199254740992.
    const Case cases[] = {
        ok("floor", -2.5, -3),
        ok("trunc", -2.5, -2),
        ok("floor", 1e20, big("100000000000000000000")),  // a bigint, not a float
        ok("floor", frac(-7, 2), -4),
        ok("trunc", frac(-7, 2), -3),
        ok("floor", frac(7, 1), 7),
        ok("floor", big("123456789012345678901234567890"), big("123456789012345678901234567890")),
        ok("floor", 9007199254740993, 9007199254740993),  // an int is not rounded through a double
        ok("trunc", true, 1),
        fails("floor", NAN, value_error("cannot convert float NaN to integer")),
        fails("trunc", -INFINITY, overflow_error()),
        fails("floor", "2", type_error("a number is required")),
    };
    for (const Case& c : cases) check(c);
}

TEST(MathModule, Log10IncludingIntegersBeyondTheDoubleRange) {
    // The row with -(10 * 2^1400) is negative and also beyond the double range: it must report the
    // domain error, not an overflow from a conversion to double.
    const Case cases[] = {
        ok("log10", 1000, 3.0),
        ok("log10", frac(1, 100), -2.0),
        ok("log10", big("340282366920938463463374607431768211456"), 38.53183944498959),  // 2**128, in range
        // 2**1024 - 1: its top bits round m up to 1.0, so m = 0.5 and k = 1025
        ok("log10", py_int_from_bigint((mpz_class(1) << 1024) - 1), 308.25471555991675),
        ok("log10", NAN, NAN),
        fails("log10", 0, kDomain),
        fails("log10", -1.5, kDomain),
        fails("log10", py_int_from_bigint(-(mpz_class(10) << 1400)), kDomain),
        fails("log10", "x", type_error("a number is required")),
    };
    for (const Case& c : cases) check(c);

    // Beyond the double range: within an ulp of the true value.
    PyValueResult r400 = pymath_call("log10", pow10(400));
    ASSERT_TRUE(r400.ok());
    // One ulp is allowed here, where the rows above must match exactly.
    EXPECT_LE(ulp_distance(r400.value().float_value(), 400.0), 1);
    PyValueResult r2000 = pymath_call("log10", py_int_from_bigint(mpz_class(1) << 2000));
    ASSERT_TRUE(r2000.ok());
    EXPECT_LE(ulp_distance(r2000.value().float_value(), 602.0599913279624), 1);
    PyValueResult huge = pymath_call("log10", py_int_from_bigint(mpz_class(1) << 4000000));
    ASSERT_TRUE(huge.ok());
    // The true value is about 1204119.98, where neighbouring doubles lie 2^-32, about 2.3e-10,
    // apart. The expected product is itself rounded, so the limit of 1e-7 leaves room for some 400
    // such steps.
    EXPECT_NEAR(huge.value().float_value(), 4000000 * 0.30102999566398120, 1e-7);
}

TEST(MathModule, TableOfFunctionsWithDomainsAndOverflow) {
    const double pi = 3.141592653589793;
    // Poles and arguments outside the domain must come back as errors, not as infinities or NaN:
    // log1p(-1), atanh(1) and acosh(0.5) are domain errors, while expm1(1000) is an overflow
    // because e^x leaves the double range just above 709.78. The expm1(1e-10) row rules out
    // computing exp(x) - 1 directly: near 1 doubles are 2.2e-16 apart, which would spoil the
    // result from about the seventh digit.
    const Case cases[] = {
        ok("isfinite", 1e308, true),
        ok("isfinite", INFINITY, false),
        ok("isnan", NAN, true),
        ok("isinf", -INFINITY, true),
        ok("isinf", 5, false),
        fails("isfinite", pow10(400), overflow_error()),  // the conversion to float fails first
        ok("log1p", -0.5, -0.6931471805599453),
        fails("log1p", -1.0, kDomain),
        ok("expm1", 1e-10, 1.00000000005e-10),
        ok("expm1", -INFINITY, -1.0),
        fails("expm1", 1000.0, overflow_error()),
        ok("asinh", 0.0, 0.0),
        ok("acosh", 1.0, 0.0),
        fails("acosh", 0.5, kDomain),
        ok("acosh", NAN, NAN),
        fails("atanh", 1.0, kDomain),
        fails("atanh", -1.5, kDomain),
        ok("atanh", NAN, NAN),
        ok("radians", 180, pi),
        ok("degrees", pi, 180.0),
        fails("sqrt", 4.0, unsupported("math.sqrt")),
        fails("sqrt", "4", type_error("a number is required")),  // the conversion is tried first
    };
    for (const Case& c : cases) check(c);
}

TEST(MathModule, GammaAndLogGamma) {
    // gamma(n) is (n-1)!, so 5 gives 4! = 24 and 23 gives 22!, the largest factorial a double
    // holds exactly. Zero and the negative integers are poles and count as domain errors, whereas
    // 171.7 lies just past the point, near 171.62, where gamma exceeds the largest double.
    const Case cases[] = {
        ok("gamma", 5, 24.0),  // the table of factorials
        ok("gamma", 23, 1124000727777607680000.0),
        ok("gamma", 0.5, 1.7724538509055159),        // sqrt(pi)
        ok("gamma", -1.5, 2.3632718012073544),       // reference interpreter
        ok("gamma", 30.5, 4.8226969334909095e+31),   // reference interpreter
        ok("gamma", 1e-30, 1 / 1e-30),
        ok("gamma", -250.5, -0.0),  // a zero with the sign of gamma
        ok("gamma", INFINITY, INFINITY),
        fails("gamma", 0, kDomain),
        fails("gamma", -1, kDomain),
        fails("gamma", -INFINITY, kDomain),
        fails("gamma", 171.7, overflow_error()),
        fails("gamma", 1e-320, overflow_error()),  // 1/x overflows
        ok("lgamma", 1, 0.0),
        ok("lgamma", 2, 0.0),
        ok("lgamma", 0.5, 0.5723649429247004),   // reference interpreter
        ok("lgamma", -0.5, 1.265512123484645),   // reference interpreter
        ok("lgamma", 100.5, 361.4355404677776),  // reference interpreter
        ok("lgamma", -INFINITY, INFINITY),
        fails("lgamma", 0, kDomain),
        fails("lgamma", -2.0, kDomain),
        fails("lgamma", 1e308, overflow_error()),
    };
    for (const Case& c : cases) check(c);
}

// gamma and lgamma follow the Lanczos approximation: close to, though not
// always at, the correctly rounded value.
TEST(MathModule, GammaIsAccurateAcrossItsRange) {
    mpfr_t x, r;
    // The variadic list ends at a null pointer; the cast makes sure it is passed as a pointer and
    // not as an int.
    mpfr_inits2(53, x, r, static_cast<mpfr_ptr>(nullptr));
    std::mt19937_64 rng(99);
    // Within these bounds gamma stays finite, at most about 170! = 7.3e306, so the ASSERTs below
    // may demand a value for each argument that is not an integer.
    std::uniform_real_distribution<double> arg(-170.0, 171.0);
    double worst_gamma = 0, worst_lgamma = 0;
    for (int i = 0; i < 5000; ++i) {
        double a = arg(rng);
        // Integers at or below zero are poles, where the call returns an error.
        if (a == std::floor(a)) continue;
        mpfr_set_d(x, a, MPFR_RNDN);
        mpfr_gamma(r, x, MPFR_RNDN);
        double want = mpfr_get_d(r, MPFR_RNDN);
        PyValueResult g = pymath_call("gamma", PyValue(a));
        ASSERT_TRUE(g.ok()) << a;
        // Towards -170 gamma gets close to the subnormals (gamma(-169.5) is about 5.6e-306), so
        // results this small need only succeed. The gamma comparison must be finished before r is
        // reused for the logarithm.
        if (std::fabs(want) > 1e-300) worst_gamma = std::max(worst_gamma, ulp_distance(g.value().float_value(), want));
        mpfr_lngamma(r, x, MPFR_RNDN);
        if (a < 0) {  // lngamma is NaN where gamma is negative; compare log|gamma|
            int sign;
            // mpfr_lgamma returns the sign of gamma separately, and it is not needed here. At a =
            // -0.5 gamma is about -3.54 and the value compared is log(3.54), about 1.2655.
            mpfr_lgamma(r, &sign, x, MPFR_RNDN);
        }
        want = mpfr_get_d(r, MPFR_RNDN);
        PyValueResult lg = pymath_call("lgamma", PyValue(a));
        ASSERT_TRUE(lg.ok()) << a;
        if (std::fabs(want) > 1.0)  // near its zeros lgamma's error is absolute, not relative
            worst_lgamma = std::max(worst_lgamma, ulp_distance(lg.value().float_value(), want));
    }
    mpfr_clears(x, r, static_cast<mpfr_ptr>(nullptr));
    // 64 ulps amount to a relative error of at most 64 * 2^-52, about 1.4e-14.
    EXPECT_LE(worst_gamma, 64);
    EXPECT_LE(worst_lgamma, 64);
}

// Squaring the parts directly would fail at both ends of the range: 1e308 squared overflows and
// 1e-310 squared becomes 0, although both moduli fit in a double.
TEST(ComplexAbs, ExactWhereItCanBeAndFreeOfSpuriousOverflowOrUnderflow) {
    EXPECT_EQ(py_complex_abs(3, 4), 5.0);
    EXPECT_EQ(py_complex_abs(-5, 12), 13.0);
    EXPECT_EQ(py_complex_abs(0, -2.5), 2.5);
    EXPECT_EQ(py_complex_abs(0.0, -0.0), 0.0);
    EXPECT_EQ(py_complex_abs(INFINITY, NAN), INFINITY);  // infinite beats NaN
    EXPECT_EQ(py_complex_abs(NAN, -INFINITY), INFINITY);
    EXPECT_TRUE(std::isnan(py_complex_abs(NAN, 1)));
    EXPECT_LE(ulp_distance(py_complex_abs(1e-310, 1e-310), 1.4142135623730951e-310), 1);  // subnormal, not 0
    EXPECT_LE(ulp_distance(py_complex_abs(1e308, 1e308), 1.4142135623730951e308), 1);     // not +inf
    EXPECT_EQ(py_complex_abs(0x1.fffffffffffffp1023, 0), 0x1.fffffffffffffp1023);
    EXPECT_EQ(py_complex_abs(0x1p-1074, 0), 0x1p-1074);

    // Against the correctly rounded hypot over every scale.
    mpfr_t a, b, r;
    mpfr_inits2(53, a, b, r, static_cast<mpfr_ptr>(nullptr));
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-1000, 1000);
    double worst = 0;
    for (int i = 0; i < 20000; ++i) {
        int e = scale(rng);
        // The second exponent differs from the first by at most 29, so that in many samples both
        // parts affect the result. With independent scales the larger part alone would nearly
        // always decide it.
        double x = std::ldexp(unit(rng), e), y = std::ldexp(unit(rng), e + scale(rng) % 30);
        mpfr_set_d(a, x, MPFR_RNDN);
        mpfr_set_d(b, y, MPFR_RNDN);
        mpfr_hypot(r, a, b, MPFR_RNDN);
        double want = mpfr_get_d(r, MPFR_RNDN);
        // Exponents reach 1029, so an argument or the true modulus can exceed the double range;
        // those samples are left out.
        if (std::isfinite(want)) worst = std::max(worst, ulp_distance(py_complex_abs(x, y), want));
    }
    mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
    EXPECT_LE(worst, 1);
}

}  // namespace
}  // namespace wy
