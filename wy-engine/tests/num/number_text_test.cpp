// The engine's number texts. Expected texts are those of CPython 3 (repr(x) and
// "%.*g" % (n, x)) unless a comment says otherwise.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "num/number_text.hpp"

namespace wy {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();
constexpr double kMax = std::numeric_limits<double>::max();

struct ReprCase {
    double x;
    const char* text;
};

TEST(NumFloatRepr, PythonReprLayout) {
    const ReprCase kCases[] = {
        {0.1, "0.1"},
        {1e16, "1e+16"},  // first exponent past the positional range
        {1e15, "1000000000000000.0"},
        {0.0001, "0.0001"},
        {1e-5, "1e-05"},  // exponent padded to two digits
        {1.5e-5, "1.5e-05"},
        {0.000123, "0.000123"},
        {123456789.0, "123456789.0"},
        {123.45, "123.45"},
        {-2.5, "-2.5"},
        {1.0 / 3.0, "0.3333333333333333"},
        {kMinSubnormal, "5e-324"},
        {kMax, "1.7976931348623157e+308"},
        {1e22, "1e+22"},
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {kInf, "inf"},
        {-kInf, "-inf"},
        {kNaN, "nan"},
    };
    for (const auto& c : kCases) EXPECT_EQ(num_float_repr(c.x), c.text) << c.text;
}

TEST(NumFloatRepr, ComplexPartDropsOnlyAFinalPointZero) {
    const ReprCase kCases[] = {
        {3.0, "3"}, {-0.0, "-0"}, {2.5, "2.5"}, {1e16, "1e+16"}, {1e-5, "1e-05"}, {kNaN, "nan"}, {-kInf, "-inf"},
    };
    for (const auto& c : kCases) EXPECT_EQ(py_complex_part_repr(c.x), c.text) << c.text;
}

TEST(NumFloatRepr, ShortestDigitsReadBack) {
    // Shortest digits must read back to the same double, for awkward values too.
    const double kValues[] = {0.1, 1.0 / 3.0, 2.0 / 3.0, 5e-324, 1.7976931348623157e308, 9007199254740993.0,
                              0.30000000000000004, 2.2250738585072014e-308, 123456.789e-300};
    for (double x : kValues) {
        std::string t = num_float_repr(x);
        double back = 0;
        auto r = std::from_chars(t.data(), t.data() + t.size(), back);  // strtod would flag subnormals
        EXPECT_TRUE(r.ec == std::errc() && r.ptr == t.data() + t.size()) << t;
        EXPECT_EQ(back, x) << t;
    }
}

struct SignificantCase {
    double x;
    int n;
    const char* text;
};

TEST(NumFormatSignificant, PrintfGLayout) {
    const SignificantCase kCases[] = {
        {3.14159265, 6, "3.14159"},
        {1234567, 6, "1.23457e+06"},
        {100000, 6, "100000"},
        {0.0001, 6, "0.0001"},
        {0.00001234, 6, "1.234e-05"},
        {2.5, 6, "2.5"},
        {1e-300, 6, "1e-300"},
        {-0.0, 6, "-0"},
        {0.0, 6, "0"},
        {999999.5, 6, "1e+06"},  // an exact tie: 999999 is odd, so it rounds up and the exponent grows
        {12, 4, "12"},
        {0.5, 4, "0.5"},
        {12345, 4, "1.234e+04"},  // an exact tie goes to the even digit
        {7.6, 0, "8"},            // 0 digits behave as 1
        {2.5, 1, "2"},            // tie to even
        {1e100, 3, "1e+100"},
        {123456789012, 12, "123456789012"},
        {0.1, 20, "0.10000000000000000555"},  // the exact binary value's digits
        {kNaN, 6, "nan"},
        {-kInf, 6, "-inf"},
    };
    for (const auto& c : kCases) EXPECT_EQ(num_format_significant(c.x, c.n), c.text) << c.x << " n=" << c.n;
}

TEST(NumFormatSignificant, LargestDigitCountIsExact) {
    std::string t = num_format_significant(kMinSubnormal, 65536);
    // 5e-324 has 751 significant digits exactly; %g drops the trailing zeros.
    EXPECT_EQ(t.substr(0, 6), "4.9406");
    EXPECT_EQ(t.substr(t.size() - 5), "e-324");
    EXPECT_EQ(t.size(), std::string("4.").size() + 750 + std::string("e-324").size());
}

TEST(NumJsonFloat, WiderPositionalRangeAndBareExponent) {
    const ReprCase kCases[] = {
        {0.5, "0.5"},
        {1e-5, "0.00001"},  // positional here, unlike repr
        {1e-6, "1e-6"},
        {1.5e-7, "1.5e-7"},
        {100, "100.0"},
        {1e16, "1e+16"},
        {1e15, "1000000000000000.0"},
        {-2.5, "-2.5"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
    };
    for (const auto& c : kCases) EXPECT_EQ(num_json_float(c.x), c.text) << c.text;
}

}  // namespace
}  // namespace wy
