/*
 * Runs two readers of number text over tables of cases and compares the results exactly. The first
 * either gives an int64 or nothing; the second also understands points and exponents, returns a
 * kind, and passes its number back through a reference. Many rows sit at the ends of the 64-bit
 * range or beyond what a double can tell apart, so a reader that went through floating point would
 * fail them.
 */
#include <gtest/gtest.h>

#include "num/int_text.hpp"

using namespace wy;

TEST(NumParseInt64, WholeNumbersWithin64Bits) {
    struct Case {
        const char* text;
        // An empty optional means the text is refused, which keeps a refusal distinct from the
        // valid result 0.
        std::optional<int64_t> value;
    };
    const Case kCases[] = {
        {"0", 0},
        {"-007", -7},
        {"+42", 42},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},   // one past the top
        {"-9223372036854775809", std::nullopt},
        {"184467440737095516160", std::nullopt}, // stops before overflowing the accumulator
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {" 1", std::nullopt},
        {"١", std::nullopt},                     // non-ASCII digit
    };
    for (const auto& c : kCases) EXPECT_EQ(num_parse_int64(c.text), c.value) << c.text;
}

TEST(NumExactWhole, DecidedOnTheDigitsAsWritten) {
    // Wholeness depends on the digits left after the exponent moves the point: 12.50e1 becomes
    // 125.0 and fits as 125, while 1.55e1 becomes 15.5 and is not whole.
    struct Case {
        const char* text;
        ExactWhole kind;
        // Compared only for Fits and NotWhole; the 0 in the other rows is a filler.
        int64_t value;
    };
    const Case kCases[] = {
        {"12", ExactWhole::Fits, 12},
        {"-7", ExactWhole::Fits, -7},
        {"+0.0", ExactWhole::Fits, 0},
        {"1e3", ExactWhole::Fits, 1000},
        {"12.50e1", ExactWhole::Fits, 125},
        {"100e-2", ExactWhole::Fits, 1},
        {"0.050e2", ExactWhole::Fits, 5},
        {"5.", ExactWhole::Fits, 5},
        {"0e-99999999999", ExactWhole::Fits, 0},
        {"9007199254740993", ExactWhole::Fits, 9007199254740993},  // beyond doubles, exact here
        {"9007199254740993.0", ExactWhole::Fits, 9007199254740993},
        {"9223372036854775807", ExactWhole::Fits, INT64_MAX},
        {"-9223372036854775808", ExactWhole::Fits, INT64_MIN},
        // Not whole: the value truncated toward zero comes with it.
        {"2.5", ExactWhole::NotWhole, 2},
        {"-2.5", ExactWhole::NotWhole, -2},
        {".5", ExactWhole::NotWhole, 0},
        {"96.99999999999999999", ExactWhole::NotWhole, 96},   // a double rounds it to 97
        {"999999999999999.99999", ExactWhole::NotWhole, 999999999999999},  // and this to 10**15
        {"1e-400", ExactWhole::NotWhole, 0},                  // and this to 0
        {"4.0000000000000000001", ExactWhole::NotWhole, 4},
        {"1.55e1", ExactWhole::NotWhole, 15},
        {"1e-99999999999", ExactWhole::NotWhole, 0},          // the exponent saturates, still exact
        {"-123456789012345678901.5", ExactWhole::NotWhole, INT64_MIN},  // saturated
        {"9223372036854775808", ExactWhole::TooLarge, 0},
        {"1e19", ExactWhole::TooLarge, 0},
        {"1e99999999999", ExactWhole::TooLarge, 0},
        {"", ExactWhole::NotDecimal, 0},
        {"-", ExactWhole::NotDecimal, 0},
        {".", ExactWhole::NotDecimal, 0},
        {"1e", ExactWhole::NotDecimal, 0},
        {"1_000", ExactWhole::NotDecimal, 0},
        {" 1", ExactWhole::NotDecimal, 0},
        {"inf", ExactWhole::NotDecimal, 0},
    };
    for (const Case& c : kCases) {
        // No row expects -1, so a call that returns the right kind without writing its result
        // still fails.
        int64_t v = -1;
        EXPECT_EQ(num_exact_whole(c.text, v), c.kind) << c.text;
        if (c.kind == ExactWhole::Fits || c.kind == ExactWhole::NotWhole) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}
