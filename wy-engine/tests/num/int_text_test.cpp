#include <gtest/gtest.h>

#include "num/int_text.hpp"

using namespace wy;

TEST(NumParseInt64, WholeNumbersWithin64Bits) {
    struct Case {
        const char* text;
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
