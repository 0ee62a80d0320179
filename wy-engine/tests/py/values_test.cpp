// Runtime values: canonical integer forms, truth, conversions and error texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "py/callable.hpp"
#include "py/result.hpp"
#include "py/value.hpp"

namespace wy {
namespace {

// Checks how values are built from machine integers, GMP numbers and doubles, then how they
// convert back to doubles, integers, text or operand pairs. The cases sit mostly at the edges:
// 2^63 for the inline integer form, 2^1024 for double range, and exact halfway points for
// rounding. Helpers here create powers of two and reduced fractions, which the tests feed to the
// conversion functions before comparing the value or the error's kind and message. The last tests
// cover payload sharing between copies and the debug text of errors.
mpz_class pow2(unsigned long k) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 2, k);
    return z;
}

// The mpq_class constructor does not reduce its arguments, and GMP's comparison and arithmetic
// expect lowest terms with a positive denominator, hence the canonicalize call. The denominator
// must not be zero.
PyValue frac(long n, long d) {
    mpq_class q(n, d);
    q.canonicalize();
    return py_fraction_from_ratio(q);
}

// Both checks are non-fatal, so a wrong kind still lets the message be compared; the debug text is
// printed when the kind differs.
void expect_error(const PyError& e, ErrorKind kind, const std::string& message) {
    EXPECT_EQ(e.kind, kind) << py_error_debug_fmt(e);
    EXPECT_EQ(e.message, message);
}

// A number in int64 range must be Kind::Int and one outside it Kind::BigInt, whichever constructor
// made it. The range is lopsided: -2^63 fits while +2^63 does not, so both sides of each end are
// tried.
TEST(PyValues, IntegersHaveOneFormEach) {
    EXPECT_TRUE(py_int_from_bigint(-pow2(63)).is(Kind::Int));  // -2^63 fits
    EXPECT_EQ(py_int_from_bigint(-pow2(63)).int_value(), INT64_MIN);
    EXPECT_TRUE(py_int_from_bigint(pow2(63)).is(Kind::BigInt));
    EXPECT_TRUE(py_int_from_bigint(pow2(63) - 1).is(Kind::Int));
    EXPECT_TRUE(py_int_from_bigint(-pow2(63) - 1).is(Kind::BigInt));
    EXPECT_TRUE(py_int_from_bigint(mpz_class(0)).is(Kind::Int));
    EXPECT_TRUE(PyValue(uint64_t{1} << 63).is(Kind::BigInt));
    EXPECT_TRUE(PyValue(uint64_t{5}).is(Kind::Int));
    // Small integers stay inline: copying one shares nothing.
    EXPECT_FALSE(PyValue(5).is_shared());

    // INT64_MIN - 1 would overflow in int64 arithmetic; the wide subtraction has to yield the
    // exact -2^63 - 1 as a BigInt.
    EXPECT_TRUE(py_int_sub_wide(INT64_MIN, 1).is(Kind::BigInt));
    EXPECT_EQ(py_int_sub_wide(INT64_MIN, 1).bigint(), mpz_class(-pow2(63) - 1));
    // -1 - INT64_MAX is exactly -2^63, so a result on the very edge must still come back in the
    // small form.
    EXPECT_EQ(py_int_sub_wide(-1, INT64_MAX).int_value(), INT64_MIN);

    // Both doubles are exact powers of two, but 2^63 is one past INT64_MAX, so a range test that
    // let it through to an int64 cast would be undefined behaviour.
    EXPECT_EQ(py_int_from_float(-9223372036854775808.0).int_value(), INT64_MIN);
    EXPECT_EQ(py_int_from_float(9223372036854775808.0).bigint(), pow2(63));
    // 1e20 is exactly representable as a double, since 5^20 fits in 53 bits, so the decimal digits
    // can be compared without rounding.
    EXPECT_EQ(py_int_from_float(1e20).bigint(), mpz_class("100000000000000000000"));
    EXPECT_EQ(py_int_from_float(-3.0).int_value(), -3);
}

TEST(PyValues, IntegerSizeCap) {
    // 2^k needs k + 1 bits, which makes this the largest power of two under the cap. The negative
    // case below shows that the size is measured on the magnitude.
    PyValueResult at_cap = py_int_from_bigint_capped(pow2(4194303));  // 4194304 bits
    ASSERT_TRUE(at_cap.ok());
    EXPECT_TRUE(at_cap.value().is(Kind::BigInt));
    PyValueResult past = py_int_from_bigint_capped(-pow2(4194304));  // 4194305 bits
    ASSERT_FALSE(past.ok());
    expect_error(past.error(), ErrorKind::Unsupported, "an integer beyond 64 bits");
}

TEST(PyValues, TypeNames) {
    // The Int and BigInt split is internal: a BigInt still reports Python's single name for
    // integers.
    EXPECT_EQ(py_type_name(py_int_from_bigint(pow2(70)).kind()), "int");
    EXPECT_EQ(py_type_name(Kind::Pattern), "re.Pattern");
    EXPECT_EQ(py_type_name(Kind::NoneType), "NoneType");
    EXPECT_EQ(py_type_name(Kind::Mpf), "mpf");
}

TEST(PyValues, Truth) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        PyValue v;
        bool truthy;
    };
    // Numbers are false when equal to zero, so -0.0 is false and NaN, which equals nothing, is
    // true; a complex is true as soon as one part is. Containers go by length, so a list holding
    // just None is true.
    const Case kCases[] = {
        {PyValue(), false},
        {PyValue(0), false},
        {PyValue(-1), true},
        {PyValue(0.0), false},
        {PyValue(-0.0), false},
        {PyValue(nan), true},
        {PyValue::make_complex(0.0, nan), true},
        {PyValue::make_complex(0.0, 0.0), false},
        {PyValue::make_complex(-0.0, 0.0), false},
        {PyValue::make_complex(nan, 0.0), true},
        {frac(0, 1), false},
        {frac(1, 3), true},
        {py_int_from_bigint(pow2(64)), true},
        {PyValue(""), false},
        {PyValue("0"), true},
        {py_tuple_from_vec({}), false},
        {py_list_from_vec({PyValue()}), true},
        {py_dict_from_vec({}), false},
        {py_set_from_vec({}), false},
        {make_function([](std::span<const PyValue>) -> PyValueResult { return PyValue(); }), true},
    };
    for (const auto& c : kCases) EXPECT_EQ(py_truthy(c.v), c.truthy) << static_cast<int>(c.v.kind());
}

TEST(PyValues, ToDouble) {
    EXPECT_EQ(py_to_f64(PyValue(true)).value(), 1.0);
    // 2^53 + 1 lies midway between the doubles 2^53 and 2^53 + 2; the tie goes to the even
    // significand, 2^53.
    EXPECT_EQ(py_to_f64(PyValue((int64_t{1} << 53) + 1)).value(), 9007199254740992.0);  // nearest, tie to even
    EXPECT_EQ(py_to_f64(frac(1, 3)).value(), 1.0 / 3.0);
    // The same magnitude gives infinity as a fraction but an Overflow error as an integer, so
    // callers cannot treat the two kinds alike.
    EXPECT_EQ(py_to_f64(py_fraction_from_ratio(mpq_class(pow2(1024)))).value(), std::numeric_limits<double>::infinity());
    PyResult<double> too_big = py_to_f64(py_int_from_bigint(pow2(1024)));
    ASSERT_FALSE(too_big.ok());
    EXPECT_EQ(too_big.error().kind, ErrorKind::Overflow);
    // Just below 2^1024 rounds up into overflow as well.
    EXPECT_FALSE(py_to_f64(py_int_from_bigint(pow2(1024) - pow2(970))).ok());
    // The largest double is 2^1024 - 2^971, and 2^1024 - 2^970 is the midpoint between it and
    // 2^1024. One less than the midpoint therefore rounds down to the largest double.
    EXPECT_EQ(py_to_f64(py_int_from_bigint(pow2(1024) - pow2(970) - 1)).value(), std::numeric_limits<double>::max());
    // A complex with zero imaginary part and a text of digits are refused too: no implicit
    // narrowing or parsing takes place.
    for (const PyValue& v : {PyValue::make_complex(1, 0), PyValue("1"), PyValue(), py_list_from_vec({})}) {
        PyResult<double> r = py_to_f64(v);
        ASSERT_FALSE(r.ok());
        expect_error(r.error(), ErrorKind::Type, "a number is required");
    }
}

TEST(PyValues, BigIntegersRoundToNearestEvenOverEveryBit) {
    struct Case {
        mpz_class z;
        double x;
    };
    const double two64 = 18446744073709551616.0;
    // Doubles just above 2^64 are 2^12 = 4096 apart, so adding 2^11 lands on a midpoint. 3 * 2^11
    // = 6144 is midway between 4096 and 8192 and goes to 8192, the even multiple.
    const Case kCases[] = {
        {pow2(64) + pow2(11), two64},                      // exact tie: to even (down)
        {pow2(64) + pow2(11) + 1, two64 + 4096.0},         // the lowest bit breaks the tie
        {pow2(64) + 3 * pow2(11), two64 + 8192.0},         // tie with an odd last bit: up
        {-(pow2(64) + pow2(11) + 1), -(two64 + 4096.0)},
        {pow2(200) + pow2(147) + 1, std::ldexp(1.0, 200) + std::ldexp(1.0, 148)},  // sticky far below 64 bits
    };
    for (const auto& c : kCases) EXPECT_EQ(py_bigint_to_f64_nearest(c.z), c.x) << c.z.get_str();
}

TEST(PyValues, RatiosRoundToNearestEvenWithSubnormals) {
    const double tiny = std::numeric_limits<double>::denorm_min();
    struct Case {
        mpz_class n, d;
        double x;
    };
    // The smallest subnormal is 2^-1074, so 1/2^1075 is half of it. The row a hair above half
    // guards against rounding twice: cut to 53 bits first, it would become an exact tie and then
    // fall to zero.
    const Case kCases[] = {
        {1, 3, 1.0 / 3.0},
        {-2, 3, -2.0 / 3.0},
        {1, pow2(1075), 0.0},              // half the smallest subnormal: tie to even (zero)
        {3, pow2(1076), tiny},             // 0.75 of it: up
        {3, pow2(1075), 2 * tiny},         // 1.5 of it: tie to even (2)
        {5, pow2(1075), 2 * tiny},         // 2.5 of it: tie to even (2)
        {pow2(1075) + 1, pow2(2150), tiny},  // a hair above half
        {1, pow2(1022), std::numeric_limits<double>::min()},
        {pow2(1024), 1, std::numeric_limits<double>::infinity()},
        {0, 7, 0.0},
    };
    for (const auto& c : kCases) EXPECT_EQ(py_ratio_to_f64(c.n, c.d), c.x) << c.n.get_str() << "/" << c.d.get_str();
}

TEST(PyValues, OtherConversions) {
    EXPECT_EQ(py_to_i64(PyValue(true)).value(), 1);
    // Even a float with an integral value is refused as an integer, with a Type error; an int too
    // wide gets Unsupported instead.
    expect_error(py_to_i64(PyValue(3.0)).error(), ErrorKind::Type, "an integer is required");
    expect_error(py_to_i64(py_int_from_bigint(pow2(64))).error(), ErrorKind::Unsupported, "an integer beyond 64 bits");
    expect_error(py_to_str(PyValue(1)).error(), ErrorKind::Type, "a str is required");
    EXPECT_EQ(py_to_str(PyValue("hé")).value(), "hé");

    EXPECT_EQ(*py_to_bigint(py_int_from_bigint(pow2(70))), pow2(70));
    // These exact conversions report an unsuitable operand by an empty result rather than an
    // error.
    EXPECT_FALSE(py_to_bigint(PyValue(1.0)));
    EXPECT_FALSE(py_to_ratio(PyValue(0.5)));  // a float is not exact here
    EXPECT_EQ(*py_to_ratio(frac(-1, 2)), mpq_class(-1, 2));

    EXPECT_EQ(*py_as_complex(frac(1, 2)), (std::pair{0.5, 0.0}));
    EXPECT_FALSE(py_as_complex(PyValue("1")));
    EXPECT_FALSE(py_as_complex(py_int_from_bigint(pow2(2000))));  // overflow is dropped as none

    // A bool counts as an integer here, while one operand outside int64 makes the whole pair
    // empty.
    EXPECT_EQ(*py_int_pair(PyValue(true), PyValue(-4)), (std::pair<int64_t, int64_t>{1, -4}));
    EXPECT_FALSE(py_int_pair(PyValue(1), py_int_from_bigint(pow2(64))));
}

TEST(PyValues, OperandPairs) {
    EXPECT_FALSE(py_ratio_pair(frac(1, 2), PyValue(0.5)));
    auto ratios = py_ratio_pair(PyValue(3), frac(1, 2));
    ASSERT_TRUE(ratios);
    EXPECT_EQ(ratios->first, 3);
    // The fraction is converted to a float and the operand order is kept, which matters for
    // subtraction and division. An int partner does not qualify.
    auto floats = py_fraction_float_pair(frac(1, 2), PyValue(0.25));
    ASSERT_TRUE(floats);
    EXPECT_EQ(floats->first.float_value(), 0.5);
    EXPECT_EQ(floats->second.float_value(), 0.25);
    EXPECT_FALSE(py_fraction_float_pair(frac(1, 2), PyValue(1)));
    auto complexes = py_complex_pair(PyValue(2), PyValue::make_complex(0, 1));
    ASSERT_TRUE(complexes);
    EXPECT_EQ(complexes->first, (std::pair{2.0, 0.0}));
    EXPECT_FALSE(py_complex_pair(PyValue("a"), PyValue::make_complex(0, 1)));
    // Two plain integers form no complex pair, although each could be converted: one operand must
    // already be complex.
    EXPECT_FALSE(py_complex_pair(PyValue(1), PyValue(2)));
}

// Absent and invalid are kept apart: None in third place, or a list of four, gives an empty
// optional, while a third value of the wrong type or size is an error.
TEST(PyValues, ThirdIntegerArgument) {
    std::vector<PyValue> three{PyValue(1), PyValue(2), PyValue(7)};
    EXPECT_EQ(py_third_int_arg(three).value(), std::optional<int64_t>(7));
    three[2] = PyValue();
    EXPECT_EQ(py_third_int_arg(three).value(), std::nullopt);
    std::vector<PyValue> four{PyValue(1), PyValue(2), PyValue(3), PyValue(4)};
    EXPECT_EQ(py_third_int_arg(four).value(), std::nullopt);
    three[2] = py_int_from_bigint(pow2(64));
    expect_error(py_third_int_arg(three).error(), ErrorKind::Unsupported, "an integer beyond 64 bits");
    three[2] = PyValue(2.0);
    expect_error(py_third_int_arg(three).error(), ErrorKind::Type, "an integer is required");
}

TEST(PyValues, CopiesShareContainers) {
    PyValue a = py_list_from_vec({PyValue(1)});
    PyValue b = a;
    // The push goes through b but is seen through a, because copying a list value copies a
    // reference to one payload.
    b.list_items().push_back(PyValue(2));
    EXPECT_EQ(a.list_items().size(), 2u);
    EXPECT_TRUE(a.shares_payload(b));
    std::vector<PyValue> clones = py_clone_values(a.list_items());
    clones.push_back(PyValue(3));
    EXPECT_EQ(a.list_items().size(), 2u);  // the vector is new, the elements shared
    // Two cloned elements plus the pushed 3 make three, so the appended text ends up at index 3.
    py_extend_clones(clones, std::vector<PyValue>{PyValue("x")});
    EXPECT_EQ(clones.size(), 4u);
    EXPECT_EQ(clones[3].text(), "x");
    EXPECT_EQ(py_list_from_floats(std::vector<double>{1.5, 2}).list_items()[1].float_value(), 2.0);
}

TEST(PyErrors, DebugText) {
    struct Case {
        PyError e;
        const char* text;
    };
    // The kinds without a payload print as a bare name; the others quote and escape their message.
    // The key with a NUL passes its length explicitly, since a plain C string would stop at the
    // NUL.
    const Case kCases[] = {
        {value_error("x\"y"), R"(Value("x\"y"))"},
        {index_error(), "Index"},
        {zero_division(), "ZeroDivision"},
        {overflow_error(), "Overflow"},
        {type_error("a\\b\n\r\t"), R"(Type("a\\b\n\r\t"))"},
        {key_error(std::string("k\0", 2)), R"(Key("k\0"))"},
        {unsupported("\x1b" "é"), "Unsupported(\"\\u{1b}é\")"},
        {value_error("a\u0085b\x7f"), "Value(\"a\\u{85}b\\u{7f}\")"},  // C1 and DEL controls too
        {other_error("NameError"), R"(Other("NameError"))"},
        {unsupported_operand("**"), R"(Type("unsupported operand for **"))"},
    };
    for (const auto& c : kCases) EXPECT_EQ(py_error_debug_fmt(c.e), c.text);
    // The two-argument overload appends to the sink, so text already there has to survive.
    std::string sink = "error: ";
    py_error_debug_fmt(index_error(), sink);
    EXPECT_EQ(sink, "error: Index");
}

}  // namespace
}  // namespace wy
