// abs, int, float, chr, bin, Fraction, numerator/denominator and hw_int_arg:
// the kinds each accepts, the text grammars and the exact messages.
#include <cmath>
#include <limits>
#include <variant>

#include "arith_test_support.hpp"
#include "py/builtins_numeric.hpp"

namespace wy {
namespace {

using namespace testing_arith;

// Table tests for the numeric builtins. The one-argument ones go through check_unary, which feeds
// each input to the builtin and matches the result against a Want: a value, an error kind, or a
// kind with its exact message. The digit limit, Fraction construction and hw_int_arg have their
// own checks, because they need built-up texts, one or two arguments, or bounds. Several inputs
// sit at the edge of the 64-bit range, where a result has to turn into a big integer.
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

using Unary = PyValueResult (*)(const PyValue&);
// Uses EXPECT rather than ASSERT, so one bad row does not hide the rows after it. The failing
// input is printed with py_repr, as the rows carry no names.
void check_unary(Unary f, const std::vector<std::pair<PyValue, Want>>& cases) {
    for (const auto& [x, want] : cases) EXPECT_TRUE(meets(f(x), want)) << py_repr(x);
}

std::string nines(size_t n) { return std::string(n, '9'); }

// INT64_MIN is the row to keep in mind: its magnitude, 2**63, is one more than INT64_MAX, so the
// answer must be a big integer and cannot come from a plain negation. For complex numbers the
// result is the modulus, 5.0 for 3+4j, and an infinite part wins over a NaN part.
TEST(BuiltinAbs, EveryKind) {
    check_unary(py_abs, {
        {true, 1},  // an int
        {-5, 5},
        {INT64_MIN, pow2(63)},
        {pow2(70, 0, -1), pow2(70)},
        {-0.0, 0.0},
        {-kInf, kInf},
        {cplx(3, 4), 5.0},
        {cplx(1.7e308, 1.7e308), ErrorKind::Overflow},  // finite parts, infinite modulus
        {cplx(kInf, kNaN), kInf},
        {frac(-1, 2), frac(1, 2)},
        {"a", {ErrorKind::Type, "unsupported operand for abs"}},
    });
}

// Floats and fractions are cut toward zero, so -7/2 gives -3 where flooring would give -4. Texts
// may have outer white space, one sign and single underscores between digits. The two texts around
// 2**63 show that parsing carries on into big integers instead of overflowing.
TEST(BuiltinInt, NumbersAndTexts) {
    check_unary(py_int, {
        {true, 1},
        {pow2(70), pow2(70)},
        {-2.7, -2},
        {2.7, 2},
        {1e20, big("100000000000000000000")},
        {kNaN, {ErrorKind::Value, "cannot convert float NaN to integer"}},
        {kInf, ErrorKind::Overflow},
        {frac(-7, 2), -3},  // toward zero
        {cplx(1, 0), {ErrorKind::Type, "unsupported operand for int"}},
        {list({}), {ErrorKind::Type, "unsupported operand for int"}},
        {" -1_000 ", -1000},
        {"\u3000+42\n", 42},  // Unicode white space is trimmed
        {"007", 7},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", pow2(63)},
        {"1__0", {ErrorKind::Value, "invalid literal for int() with base 10: '1__0'"}},
        {"_1", {ErrorKind::Value, "invalid literal for int() with base 10: '_1'"}},
        {"1_", {ErrorKind::Value, "invalid literal for int() with base 10: '1_'"}},
        {"+", {ErrorKind::Value, "invalid literal for int() with base 10: '+'"}},
        {"0x10", {ErrorKind::Value, "invalid literal for int() with base 10: '0x10'"}},
        {"", {ErrorKind::Value, "invalid literal for int() with base 10: ''"}},
        {" 1 2 ", {ErrorKind::Value, "invalid literal for int() with base 10: ' 1 2 '"}},  // untrimmed text
        {"--1", {ErrorKind::Value, "invalid literal for int() with base 10: '--1'"}},
        {"1.0", {ErrorKind::Value, "invalid literal for int() with base 10: '1.0'"}},
        {"١", {ErrorKind::Value, "invalid literal for int() with base 10: '١'"}},  // ASCII digits only
    });
}

// The limit applies to the digits written in the text, not to the size of the value, and the
// boundary is tested from both sides: 4300 digits pass and 4301 fail.
TEST(BuiltinInt, DigitLimit) {
    PyValue ok = py_int(PyValue(nines(4300))).value();
    ASSERT_TRUE(ok.is(Kind::BigInt));
    // Comparing the decimal text proves that no digit was lost on the way through the big integer.
    EXPECT_EQ(ok.bigint().get_str(), nines(4300));
    EXPECT_TRUE(fails(py_int(PyValue(nines(4301))), ErrorKind::Value,
                      "Exceeds the limit (4300 digits) for integer string conversion: value has 4301 digits; use "
                      "sys.set_int_max_str_digits() to increase the limit"));
    // Underscores do not count; leading zeros do.
    EXPECT_TRUE(py_int(PyValue("9_" + nines(4299))).ok());
    // The value has only 4300 significant digits, but the leading zero makes 4301 written ones, so
    // it is refused.
    EXPECT_TRUE(fails(py_int(PyValue("0" + nines(4300))), ErrorKind::Value));
}

// The 0b prefix is optional, and one underscore may follow it, yet an underscore may not open a
// text that has no prefix. At least one digit must come after the prefix. Messages quote the text
// as given, prefix included.
TEST(BuiltinIntBase2, Grammar) {
    check_unary(py_int_base2, {
        {"-0b_101", -5},
        {"0B11", 3},
        {" 1_0 ", 2},
        {"+0b0", 0},
        {"000", 0},
        {"0b", {ErrorKind::Value, "invalid literal for int() with base 2: '0b'"}},
        {"0b_", {ErrorKind::Value, "invalid literal for int() with base 2: '0b_'"}},
        {"0b__1", {ErrorKind::Value, "invalid literal for int() with base 2: '0b__1'"}},
        {"_101", {ErrorKind::Value, "invalid literal for int() with base 2: '_101'"}},
        {"2", {ErrorKind::Value, "invalid literal for int() with base 2: '2'"}},
        {"0x1", {ErrorKind::Value, "invalid literal for int() with base 2: '0x1'"}},
        {5, {ErrorKind::Type, "int() can't convert non-string with explicit base"}},
    });
    // No digit limit, but the size limit: 4194304 binary digits are the most.
    std::string top = "1" + std::string(MAX_INT_BITS - 1, '0');
    // The three zeros after the prefix add nothing to the bit length: a 1 followed by MAX_INT_BITS
    // - 1 zeros is exactly MAX_INT_BITS bits.
    EXPECT_EQ(py_bit_length(py_int_base2(PyValue("0b000" + top)).value().bigint()), MAX_INT_BITS);
    // One more zero doubles the value and makes it one bit too long.
    EXPECT_TRUE(fails(py_int_base2(PyValue(top + "0")), ErrorKind::Unsupported, "an integer beyond 64 bits"));
}

// The "nan" row can only pass if meets treats two NaNs as a match, since NaN never equals itself
// under ==. 2**2000 is far above the largest double, about 2**1024, so it must fail rather than
// become infinity.
TEST(BuiltinFloat, TextsAndNumbers) {
    check_unary(py_float, {
        {" 1.5 ", 1.5},
        {"nan", kNaN},
        {"abc", {ErrorKind::Value, "could not convert string to float: 'abc'"}},
        {3, 3.0},
        {frac(1, 3), 1.0 / 3.0},
        {pow2(2000), ErrorKind::Overflow},
        {list({}), {ErrorKind::Type, "a number is required"}},
    });
}

TEST(BuiltinChrBin, Table) {
    // 0xD800 is a surrogate, which has no valid UTF-8 form; it gets the same range message as
    // values outside 0 to 0x10FFFF. An integer too big for 64 bits fails earlier, with a different
    // kind of error.
    check_unary(py_chr, {
        {65, "A"},
        {true, "\x01"},
        {0xE9, "é"},
        {0x10FFFF, "\U0010FFFF"},
        {0xD800, {ErrorKind::Value, "chr() arg not in range(0x110000)"}},
        {0x110000, {ErrorKind::Value, "chr() arg not in range(0x110000)"}},
        {-1, {ErrorKind::Value, "chr() arg not in range(0x110000)"}},
        {pow2(64), {ErrorKind::Unsupported, "an integer beyond 64 bits"}},
        {65.0, {ErrorKind::Type, "an integer is required"}},
    });
    // The sign is written before the prefix and followed by the magnitude, not by two's complement
    // bits. For INT64_MIN that magnitude is 2**63, a 1 and 63 zeros, which does not fit in
    // int64_t.
    check_unary(py_bin, {
        {-5, "-0b101"},
        {0, "0b0"},
        {true, "0b1"},
        {INT64_MIN, "-0b1" + std::string(63, '0')},
        {pow2(64), "0b1" + std::string(64, '0')},
        {2.0, {ErrorKind::Type, "'float' object cannot be interpreted as an integer"}},
        {frac(1, 2), {ErrorKind::Type, "'Fraction' object cannot be interpreted as an integer"}},
    });
}

TEST(BuiltinFraction, OneAndTwoArguments) {
    // The span points at the lambda's own parameter, which stays alive until the call has
    // returned.
    auto one = [](PyValue x) { return py_fraction(std::span<const PyValue>(&x, 1)); };
    auto two = [](PyValue n, PyValue d) {
        PyValue args[] = {n, d};
        return py_fraction(args);
    };
    // A float is converted exactly: the double nearest to 0.1 is 3602879701896397 / 2**55. The
    // numerator is odd, so the ratio is already in lowest terms.
    EXPECT_TRUE(same(one(0.1), py_fraction_from_ratio(mpq_class(mpz_class(3602879701896397),
                                                                 mpz_class(1) << 55))));  // not one tenth
    EXPECT_TRUE(same(one(5), frac(5, 1)));
    EXPECT_TRUE(same(one(" -6/8 "), frac(-3, 4)));
    EXPECT_TRUE(same(one(frac(1, 3)), frac(1, 3)));
    EXPECT_TRUE(fails(one(kNaN), ErrorKind::Value, "cannot convert NaN to integer ratio"));
    EXPECT_TRUE(fails(one(kInf), ErrorKind::Overflow));
    EXPECT_TRUE(fails(one("x"), ErrorKind::Value, "Invalid literal for Fraction: 'x'"));
    EXPECT_TRUE(fails(one(list({})), ErrorKind::Type, "argument should be a string or a Rational instance"));
    EXPECT_TRUE(same(two(6, -4), frac(-3, 2)));  // lowest terms, positive denominator
    // Fractions are accepted in both places and divided: (1/2) / (1/3) = 3/2.
    EXPECT_TRUE(same(two(frac(1, 2), frac(1, 3)), frac(3, 2)));
    EXPECT_TRUE(same(two(true, 2), frac(1, 2)));
    EXPECT_TRUE(fails(two(1, 0), ErrorKind::ZeroDivision));
    // With two arguments, floats and texts are refused, although the one-argument form takes both.
    EXPECT_TRUE(fails(two(1.5, 2), ErrorKind::Type, "unsupported operand for Fraction"));
    EXPECT_TRUE(fails(two(1, "2"), ErrorKind::Type, "unsupported operand for Fraction"));
}

// Both read the reduced form: -6/4 is held as -3/2, giving -3 and 2. Integers and bools count as
// fractions over 1.
TEST(BuiltinFraction, NumeratorDenominator) {
    check_unary(py_numerator, {
        {true, 1},
        {-4, -4},
        {pow2(70), pow2(70)},
        {frac(-6, 4), -3},
        {1.5, {ErrorKind::Type, "object has no attribute 'numerator'"}},
    });
    check_unary(py_denominator, {
        {false, 1},
        {pow2(70), 1},
        {frac(-6, 4), 2},
        {"a", {ErrorKind::Type, "object has no attribute 'denominator'"}},
    });
}

TEST(BuiltinHwIntArg, ReadsAndBounds) {
    struct Case {
        PyValue v;
        int64_t lo, hi;
        // Holds the expected number, or else the full message of the expected Value error.
        std::variant<int64_t, std::string> want;
    };
    // Two kinds of failure are kept apart. Input that is no whole number gets one message, while a
    // whole number too large even for int64_t, such as 1e19 or 2**70, gets the size message with
    // the upper bound in it. A negative number that does fit, such as -1, is measured against the
    // lower bound instead. The last row accepts INT64_MIN, whose size cannot be computed by
    // negating it in 64 bits.
    const std::vector<Case> cases = {
        {3.0, 0, 10, int64_t{3}},
        {3.5, 0, 10, "x must be a whole number"},
        {kInf, 0, 10, "x must be a whole number"},
        {1e19, 0, 10, "x must be at most 10 in size"},
        {-1e19, 0, 10, "x must be at most 10 in size"},  // the size, whatever the sign
        {"1_000", 0, 5000000, int64_t{1000}},
        {" -7 ", -10, 10, int64_t{-7}},
        {"1__0", 0, 5000000, "x must be a whole number"},
        {"12a", 0, 5000000, "x must be a whole number"},
        {"99999999999999999999", 0, 5000000, "x must be at most 5000000 in size"},
        {frac(6, 2), 0, 10, int64_t{3}},  // read through its text "3"
        {frac(1, 2), 0, 10, "x must be a whole number"},
        {PyValue(), 0, 10, "x must be a whole number"},
        {true, 0, 10, "x must be a whole number"},
        {pow2(70), 0, 5000000, "x must be at most 5000000 in size"},
        {pow2(70, 0, -1), 0, 5000000, "x must be at most 5000000 in size"},
        {-1, 0, 10, "x must be at least 0"},
        {11, 0, 10, "x must be at most 10 in size"},
        {INT64_MIN, INT64_MIN, INT64_MAX, INT64_MIN},
    };
    for (const auto& c : cases) {
        auto got = hw_int_arg(c.v, "x", c.lo, c.hi);
        if (const int64_t* n = std::get_if<int64_t>(&c.want)) {
            // ASSERT ends the test here, because the next line reads a value that a failed result
            // does not have.
            ASSERT_TRUE(got.ok()) << py_repr(c.v) << ": " << py_error_debug_fmt(got.error());
            EXPECT_EQ(got.value(), *n) << py_repr(c.v);
        } else {
            EXPECT_TRUE(fails(got, ErrorKind::Value, std::get<std::string>(c.want))) << py_repr(c.v);
        }
    }
}

}  // namespace
}  // namespace wy
