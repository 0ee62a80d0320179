// Adaptive Gauss-Kronrod over finite and infinite intervals, composite
// Gauss-Legendre, and exact multi-precision sums.
#include <gtest/gtest.h>

#include <cmath>

#include "py/callable.hpp"
#include "py/math/pymath.hpp"
#include "py/text.hpp"
#include "pymp/fsum.hpp"
#include "pymp/quadrature.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

// A function value of one float argument that counts its calls.
template <class F>
PyValue counted(int& calls, F f) {
    // The counter is held by reference and must outlive the returned value; f is copied in. The
    // argument is read as a float without a check.
    return make_function([&calls, f](std::span<const PyValue> args) -> PyValueResult {
        ++calls;
        return f(args[0].float_value());
    });
}

TEST(QuadIntegrate, InfiniteEnds) {
    int calls = 0;
    PyValue decay = counted(calls, [](double x) { return PyValueResult(soft_exp(-x)); });
    QuadResult r = quad_integrate(decay, 0, INFINITY).value();
    EXPECT_NEAR(r.re, 1.0, 1e-14);
    // Exact equality, because a real integrand must leave no rounding residue in the imaginary
    // part.
    EXPECT_EQ(r.im, 0.0);
    EXPECT_LT(r.error, 1e-14);

    PyValue gauss = counted(calls, [](double x) { return PyValueResult(soft_exp(-x * x)); });
    r = quad_integrate(gauss, -INFINITY, INFINITY).value();
    // The integral of exp(-x^2) over the whole line is sqrt(pi), and by symmetry half of that up
    // to 0, which checks an infinite lower end on its own.
    EXPECT_NEAR(r.re, std::sqrt(M_PI), 1e-14);
    r = quad_integrate(gauss, -INFINITY, 0).value();
    EXPECT_NEAR(r.re, std::sqrt(M_PI) / 2, 1e-14);

    // Divergent, and real all the same: t² underflows near t = 0, and 0/0
    // must not turn the imaginary part into NaN.
    PyValue reciprocal = counted(calls, [](double x) { return PyValueResult(1 / x); });
    r = quad_integrate(reciprocal, 1, INFINITY).value();
    EXPECT_EQ(r.im, 0.0);
    EXPECT_EQ(r.re, INFINITY);
}

TEST(QuadIntegrate, OrientationAndEmptyInterval) {
    int calls = 0;
    PyValue square = counted(calls, [](double x) { return PyValueResult(x * x); });
    QuadResult r = quad_integrate(square, 2, 2).value();
    // Equal ends are answered without calling the function at all.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(r.re, 0.0);
    EXPECT_EQ(r.error, 0.0);
    QuadResult forward = quad_integrate(square, 0, 1).value();
    QuadResult backward = quad_integrate(square, 1, 0).value();
    EXPECT_NEAR(forward.re, 1.0 / 3, 1e-16);
    // Compared exactly, not nearly: swapping the ends may change only the sign of the value, and
    // the error estimate stays as it was.
    EXPECT_EQ(backward.re, -forward.re);
    EXPECT_EQ(backward.error, forward.error);
}

TEST(QuadIntegrate, ComplexValuesAndFailures) {
    PyValue imaginary = make_function(
        [](std::span<const PyValue> a) -> PyValueResult { return PyValue::make_complex(0, a[0].float_value()); });
    QuadResult r = quad_integrate(imaginary, 0, 1).value();
    EXPECT_EQ(r.re, 0.0);
    EXPECT_NEAR(r.im, 0.5, 1e-16);

    EXPECT_EQ(quad_integrate(PyValue("f"), 0, 1).error(), type_error("object is not callable"));

    // A failure in the lower half ends the whole-line integral before the upper half.
    int upper_calls = 0;
    // Fails only for negative arguments, so the counter moves only if the upper half is sampled.
    PyValue negative_fails = make_function([&](std::span<const PyValue> a) -> PyValueResult {
        if (a[0].float_value() < 0) return value_error("below");
        ++upper_calls;
        return PyValue(1.0);
    });
    EXPECT_EQ(quad_integrate(negative_fails, -INFINITY, INFINITY).error(), value_error("below"));
    EXPECT_EQ(upper_calls, 0);
}

TEST(QuadIntegrate, SingularityReturnsItsEstimate) {
    int calls = 0;
    // The integrand is infinite at 0, but Gauss-Kronrod nodes lie strictly inside the interval, so
    // the end itself is never sampled. The exact integral is 2.
    PyValue root = counted(calls, [](double x) { return PyValueResult(1 / std::sqrt(x)); });
    QuadResult r = quad_integrate(root, 0, 1).value();
    EXPECT_NEAR(r.re, 2.0, 1e-6);
    // 15 evaluations for the first interval, then 30 for each split, which replaces one interval
    // by two. Running out of splits yields the estimate reached so far, not an error.
    EXPECT_LE(calls, 15 * (1 + 2 * QUAD_MAX_SPLITS));
}

TEST(GaussLegendre, AgreesAfterTheSecondPanelCount) {
    int calls = 0;
    PyValue square = counted(calls, [](double x) { return PyValueResult(x * x); });
    // 8 and 16 panels agree; the weighted sum is within two ulps of 1/3.
    EXPECT_NEAR(calc_gauss_legendre(square, 8, 0, 1).value(), 1.0 / 3, 2.3e-16);
    // 32 nodes in each panel, for 8 panels and then 16: 768 calls, and none for a further doubling
    // once the two sums agree.
    EXPECT_EQ(calls, 32 * (8 + 16));
    EXPECT_EQ(calc_gauss_legendre(PyValue(1), 8, 0, 1).error(), type_error("object is not callable"));
    // Callable, but its str result is not a number, so the failure comes from the value and not
    // from the call.
    PyValue failing = make_function([](std::span<const PyValue>) -> PyValueResult { return PyValue("x"); });
    EXPECT_EQ(calc_gauss_legendre(failing, 8, 0, 1).error(), type_error("a number is required"));
}

TEST(MpfFsum, ExactSumAtTheWorkingPrecision) {
    const PyValue values[] = {PyValue(1), PyValue(1e-30), PyValue(-1)};
    // Must come before the scope below raises the precision: in float mode the hook declines and
    // returns no result.
    EXPECT_FALSE(mpf_fsum(values).has_value());  // float mode
    WorkingPrecisionScope at(200);
    PyHookResult r = mpf_fsum(values);
    ASSERT_TRUE(r && r->ok());
    EXPECT_EQ(py_type_name(r->value().kind()), "mpf");
    // Plain double addition would lose 1e-30 beside 1 and end at 0. The double nearest 1e-30
    // reaches down to about 2^-152, so 1 + 1e-30 fits in 200 bits and the small term comes back
    // whole.
    EXPECT_EQ(py_to_f64(r->value()).value(), 1e-30);
    const PyValue mixed[] = {PyValue(1), PyValue("2")};
    EXPECT_EQ(mpf_fsum(mixed)->error(), type_error("fsum of a non-number"));
}

}  // namespace
}  // namespace wy
