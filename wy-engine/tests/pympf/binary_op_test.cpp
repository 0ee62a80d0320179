// The runtime's arithmetic operators with mpf operands: which operations the
// hook takes, the guard bits, the power rules it settles itself, and errors.
#include <gtest/gtest.h>

#include <vector>

#include "mpf_support.hpp"
#include "py/ops.hpp"
#include "py/power.hpp"
#include "pympf/mpf_value.hpp"
#include "pympf/precision.hpp"

namespace wy {
namespace {

using test::show_mp;

// The tests call this inside a precision scope, with texts that have exact binary values, so the
// operands bring no rounding of their own.
PyValue mpf_of(const char* text) { return mpf_new(text).value(); }

// Any operator other than the four named is taken as a power, so a mistyped one in a table would
// be tested as **.
PyValueResult apply(const PyValue& a, const char* op, const PyValue& b) {
    std::string_view o = op;
    if (o == "+") return py_add(a, b);
    if (o == "-") return py_sub(a, b);
    if (o == "*") return py_mul(a, b);
    if (o == "/") return py_truediv(a, b);
    return py_pow(a, b);
}

// In want, a leading ~ marks a double that only approximates the mpf. So "~inf" is a finite number
// too large for a double, while "inf" is a true infinity.
struct Case {
    const char* what;
    PyValue a;
    const char* op;
    PyValue b;
    const char* want;
};

TEST(MpfOperators, At100Bits) {
    WorkingPrecisionScope at(100);
    const PyValue half = mpf_of("0.5"), zero = mpf_of("0"), minus_two = mpf_of("-2"), two = mpf_of("2");
    const PyValue nan = py_mul(half, NAN).value();
    // Its square has the exponent 1999999998, still below 2^31 = 2147483648; its cube would need
    // 2999999997 and overflows to infinity.
    const PyValue huge = py_pow(two, 999999999).value();  // exponents are 32-bit, wider than the library's default
    // For a zero base the exponent's sign decides: negative divides by zero, 0 gives 1, and
    // anything else, NaN included, gives 0. For a negative base an integer-valued exponent below
    // 1e9 in size is computed as a real power, even when it is a float such as 2.0. Other finite
    // exponents tested count as complex powers and are refused, 2000000000 among them. An exponent
    // of 0 gives 1 even for NaN.
    const std::vector<Case> kCases = {
        {"int + mpf", 1, "+", half, "mpf100 1.5"},
        {"mpf + int", half, "+", 1, "mpf100 1.5"},
        {"mpf - float", half, "-", 0.25, "mpf100 0.25"},
        {"Fraction * mpf", py_fraction_from_ratio(mpq_class(1, 3)), "*", two, "mpf100 ~0.6666666666666666"},
        {"bool * mpf", true, "*", half, "mpf100 0.5"},
        {"bigint + mpf", py_int_from_bigint(mpz_class(1) << 80), "+", half, "mpf100 ~1.2089258196146292e+24"},
        {"division by a zero mpf", half, "/", zero, "ZeroDivision"},
        {"division by the int 0", half, "/", 0, "ZeroDivision"},
        {"mpf with a str", half, "*", "x", "Type(\"unsupported operand type(s) for *\")"},
        {"mpf with None", PyValue(), "+", half, "Type(\"unsupported operand type(s) for +\")"},
        {"mpf ** a list", half, "**", py_list_from_vec({}), "Type(\"unsupported operand type(s) for **\")"},
        {"0 ** -1", zero, "**", -1, "ZeroDivision"},
        {"0 ** 0", zero, "**", 0, "mpf100 1.0"},
        {"0 ** 0.5", zero, "**", 0.5, "mpf100 0.0"},
        {"0 ** -0.5", zero, "**", -0.5, "ZeroDivision"},
        {"0 ** -inf", zero, "**", -INFINITY, "ZeroDivision"},
        {"0 ** inf", zero, "**", INFINITY, "mpf100 0.0"},
        {"0 ** nan", zero, "**", NAN, "mpf100 0.0"},
        {"(-2) ** 3", minus_two, "**", 3, "mpf100 -8.0"},
        {"(-2) ** -2", minus_two, "**", -2, "mpf100 0.25"},
        {"(-2) ** 2.0 (integer-valued float)", minus_two, "**", 2.0, "mpf100 4.0"},
        {"(-2) ** 0.5", minus_two, "**", 0.5, "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
        {"(-2) ** 2000000000: integer, but not below 1e9", minus_two, "**", 2000000000,
         "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
        {"-inf ** 0.5", mpf_of("-inf"), "**", 0.5, "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
        {"nan ** 0", nan, "**", 0, "mpf100 1.0"},
        {"nan ** 0.5", nan, "**", 0.5, "mpf100 nan"},
        {"inf ** -0.5", mpf_of("inf"), "**", -0.5, "mpf100 0.0"},
        {"2 ** 999999999 is finite", two, "**", 999999999, "mpf100 ~inf"},
        {"(2 ** 999999999) ** 2 is finite", huge, "**", 2, "mpf100 ~inf"},
        {"(2 ** 999999999) ** 3 overflows", huge, "**", 3, "mpf100 inf"},
        {"2 ** 2.5", two, "**", 2.5, "mpf100 ~5.656854249492381"},
    };
    for (const auto& c : kCases) EXPECT_EQ(show_mp(apply(c.a, c.op, c.b)), c.want) << c.what;
}

// One mpf operand is not enough for the hook to act: with a complex on either side the result is
// an ordinary complex.
TEST(MpfOperators, ComplexOperandsAreNotTaken) {
    WorkingPrecisionScope at(100);
    PyValue half = mpf_of("0.5"), z = PyValue::make_complex(1, 2);
    // The runtime's complex arithmetic answers, through the mpf's double.
    EXPECT_EQ(py_repr(py_add(half, z).value()), "(1.5+2j)");
    EXPECT_EQ(py_repr(py_mul(z, half).value()), "(0.5+1j)");
}

// The exact result rounded once to `guard` bits and then to the working precision.
MpNumber twice_rounded(void (*op)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr), const MpNumber& a, const MpNumber& b,
                       mpfr_prec_t guard, mpfr_prec_t p) {
    MpNumber g(guard);
    op(g.get(), a.get(), b.get());
    MpNumber r(p);
    // The second rounding is kept because it can differ from rounding the exact result straight to
    // p bits, when the guarded value falls on a tie.
    mpfr_set(r.get(), g.get(), MPFR_RNDN);
    return r;
}

TEST(MpfOperators, ComputedWithSixtyFourGuardBits) {
    WorkingPrecisionScope at(100);
    PyValue third = py_truediv(mpf_of("1"), 3).value();
    auto div = [](mpfr_ptr r, mpfr_srcptr a, mpfr_srcptr b) { mpfr_div(r, a, b, MPFR_RNDN); };
    // 164 is the working 100 bits plus 64. The operands 1 and 3 are exact at 64 bits, so only the
    // two roundings of the quotient shape the expected value.
    EXPECT_TRUE(test::same_mp(third.payload<MpfObj>().v, twice_rounded(div, test::mp("1", 64), test::mp("3", 64), 164, 100).get()));

    // The power 0.5 must match the correctly rounded square root to the last bit, not just
    // closely.
    PyValue root = py_pow(mpf_of("2"), 0.5).value();
    MpNumber want(100);
    mpfr_sqrt_ui(want.get(), 2, MPFR_RNDN);
    EXPECT_TRUE(test::same_mp(root.payload<MpfObj>().v, want.get()));

    // In float mode the guard is 117 bits and the result a float.
    at.set(53);
    // The guard is 53 + 64 = 117 bits. The operand still carries its 100 bits, since changing the
    // precision affects later operations and not existing values.
    EXPECT_EQ(show_mp(py_add(third, 1)), "float 1.3333333333333333");
    at.set(20);
    // A precision of 20 is float mode too and does not shorten the result to 20 bits. The stored
    // third is not exactly 1/3, but three times it lies within 2^-100 of 1 and becomes 1.0 as a
    // double.
    EXPECT_EQ(show_mp(py_mul(third, 3)), "float 1.0");
}

}  // namespace
}  // namespace wy
