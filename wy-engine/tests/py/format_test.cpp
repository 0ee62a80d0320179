// format(value, spec). Each case is a value, a spec and the text it gives, or
// "Kind: message" of the error. Where the runtime's rule differs from CPython's
// the case says so: those texts are intended.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "py/format.hpp"
#include "py/result.hpp"

namespace wy {
namespace {

std::string outcome(const PyResult<std::string>& r) {
    if (r.ok()) return r.value();
    std::string s(error_kind_name(r.error().kind));
    if (r.error().has_message()) s += ": " + r.error().message;
    return s;
}

struct Case {
    PyValue value;
    const char* spec;
    std::string expected;
};

void run(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(outcome(pyfmt_format(c.value, c.spec)), c.expected) << "spec '" << c.spec << "'";
}

PyValue big_pow(unsigned long base, unsigned long exp) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), base, exp);
    return PyValue(z);
}

PyValue fraction(long n, long d) {
    mpq_class q(n, d);
    q.canonicalize();
    return py_fraction_from_ratio(q);
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(Format, Integers) {
    run({
        {true, "", "True"},
        {true, "d", "1"},
        {true, "5", "    1"},
        {true, "f", "1.000000"},          // through the float formatter
        {42, "", "42"},
        {INT64_MIN, "", "-9223372036854775808"},
        {INT64_MIN, "x", "-8000000000000000"},
        {255, "#05x", "0x0ff"},           // zero padding goes after the prefix
        {255, "X", "FF"},
        {255, "#X", "0XFF"},
        {8, "#o", "0o10"},
        {-255, "#b", "-0b11111111"},
        {1234567, ",", "1,234,567"},
        {1234567, "_", "1_234_567"},
        {1234567, ",n", "1,234,567"},
        {65535, "_x", "ffff"},
        {1048575, "_x", "f_ffff"},
        {255, "_b", "1111_1111"},
        {1234, "010,d", "0001,234"},      // the fill is never grouped (CPython: 0,001,234)
        {5, "+d", "+5"},
        {-5, "+d", "-5"},
        {5, " d", " 5"},
        {0, "+", "+0"},
        {42, "*=+6", "+***42"},
        {42, "^6", "  42  "},
        {42, "€^6", "€€42€€"},            // width counts characters
        {42, "<4", "42  "},
        {5, "f", "5.000000"},
        {5, ".2f", "5.00"},
        {5, "s", "5.0"},                  // unknown presentation: the float's repr (CPython: error)
        {5, "<<<", "5.0"},                // type '<': no integer presentation
    });
}

TEST(Format, IntegerRefusals) {
    run({
        {255, ",x", "Value: Cannot specify ',' with 'x'."},
        {5, ",b", "Value: Cannot specify ',' with 'b'."},
        {5, ".2", "Value: Precision not allowed in integer format specifier"},
        {5, ".2d", "Value: Precision not allowed in integer format specifier"},
    });
}

TEST(Format, Characters) {
    run({
        {65, "c", "A"},
        {65, "3c", "A  "},                // left-aligned by default
        {65, ">3c", "  A"},
        {65, "+#,c", "A"},                // sign, '#' and grouping are not consulted
        {0x20AC, "c", "€"},
        {0, "c", std::string(1, '\0')},
        {-1, "c", "Value: %c arg not in range(0x110000)"},
        {0xD800, "c", "Value: %c arg not in range(0x110000)"},
        {0x110000, "c", "Value: %c arg not in range(0x110000)"},
        {big_pow(2, 70), "c", "Value: %c arg not in range(0x110000)"},
    });
}

TEST(Format, BigIntegers) {
    const std::string digits_limit_wide =
        "Value: Exceeds the limit (4300 digits) for integer string conversion; use" + std::string(26, ' ') +
        "sys.set_int_max_str_digits() to increase the limit";
    const std::string digits_limit_plain =
        "Value: Exceeds the limit (4300 digits) for integer string conversion; use "
        "sys.set_int_max_str_digits() to increase the limit";
    run({
        {big_pow(2, 70), "", "1180591620717411303424"},
        {big_pow(2, 70), "d", "1180591620717411303424"},
        {big_pow(2, 70), ",", "1,180,591,620,717,411,303,424"},
        {big_pow(2, 70), ",d", "1,180,591,620,717,411,303,424"},
        {big_pow(2, 70), "_d", "1_180_591_620_717_411_303_424"},
        {big_pow(2, 70), "#x", "0x400000000000000000"},
        {big_pow(2, 70), "+30", "       +1180591620717411303424"},
        {big_pow(2, 70), "e", "1.180592e+21"},
        {big_pow(10, 400), "e", "Overflow"},
        {big_pow(10, 4300), "", digits_limit_plain},  // the str() text and its refusal
        {big_pow(10, 4300), ",", digits_limit_plain},
        {big_pow(10, 4300), "+d", digits_limit_wide},
        {big_pow(10, 4300), "n", digits_limit_wide},
    });
    // 10**4300 - 1 has exactly 4300 digits and 14285 bits: counted, accepted.
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, 4300);
    z -= 1;
    EXPECT_EQ(outcome(pyfmt_format(PyValue(z), "+d")), "+" + std::string(4300, '9'));
    EXPECT_EQ(outcome(pyfmt_format(big_pow(10, 4300), "x")).size(), 3572u);  // hex has no digit limit
}

TEST(Format, Floats) {
    run({
        {2.5, "", "2.5"},
        {1e16, "", "1e+16"},
        {2.5, ".0f", "2"},                // ties to even
        {3.5, ".0f", "4"},
        {0.125, ".2f", "0.12"},
        {-0.001, ".2f", "-0.00"},
        {1.2345678e3, ",.2f", "1,234.57"},
        {0.5, ".1%", "50.0%"},
        {0.5, "%", "50.000000%"},
        {1.23456e5, "e", "1.234560e+05"},
        {1.23456e5, "E", "1.234560e+05"},  // upper-case types give lower-case text
        {1.23456e5, ".0e", "1e+05"},
        {1e-5, "g", "1e-05"},
        {1234567.0, "G", "1.23457e+06"},
        {1234567.0, ",", "1,234,567"},     // general form, 12 digits, then commas
        {0.1, ".3", "0.1"},
        {1.5, "+", "+1.5"},
        {kNan, "+f", "+nan"},
        {kInf, "F", "inf"},
        {-kInf, "%", "-inf%"},
        {kInf, "e", "inf"},
        {-1.5, "07.2f", "-001.50"},
        {1.5, " .2f", " 1.50"},
        {-1.5, " .2f", "-1.50"},
        {1.5, "^9.2f", "  1.50   "},
        {1.5, "*<7", "1.5****"},
        {1.5, "-.2f", "1.500000"},         // the short form reads no precision past '-'
        {1.5, "#.2f", "1.500000"},
        {1.5, ".+2f", "1.50"},             // '+' after the point is ignored
        {1.5, ".2q", "1.5"},               // unknown type: repr
        {1.5, "ff", "1.5"},
        {1234.5, "10_.2f", "1234.500000"},  // '_' hides the precision from the short form
        {1.5, ".70000f", "Value: precision too big"},
        {1.5, ".70000q", "1.5"},           // the precision is never used
        {1.5, ".65536g", "1.5"},
    });
    EXPECT_EQ(outcome(pyfmt_format(1.5, ".65535f")).size(), 65537u);
}

TEST(Format, FloatFormatterNeverFails) {
    EXPECT_EQ(pyfmt_float(".70000f", 1.5).size(), 2 + PYFMT_MAX_FIXED_PRECISION);  // clamped
    EXPECT_EQ(pyfmt_float("", -0.0), "-0.0");
    EXPECT_EQ(pyfmt_float("=", 2.0), "2.0");
    EXPECT_EQ(pyfmt_fixed(1e300, 0, false).size(), 301u);
}

TEST(Format, ComplexNumbers) {
    run({
        {PyValue::make_complex(1, -2), ".1f", "1.0-2.0j"},
        {PyValue::make_complex(1, 2), ".1f", "1.0+2.0j"},
        {PyValue::make_complex(1, 2), "", "(1+2j)"},
        {PyValue::make_complex(1, 2), "5.1f", "  1.0+  2.0j"},  // each part padded on its own
    });
}

TEST(Format, Fractions) {
    mpz_class huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 400);
    run({
        {fraction(1, 8), ".2f", "0.12"},
        {fraction(3, 8), ".2f", "0.38"},
        {fraction(5, 2), ".0f", "2"},
        {fraction(7, 2), ".0f", "4"},
        {fraction(-1, 1000), ".2f", "-0.00"},
        {fraction(-5, 1000), ".2f", "-0.00"},  // -0.5 hundredths: ties to the even 0
        {fraction(-15, 1000), ".2f", "-0.02"},
        {fraction(1, 3), ".30f", "0.333333333333333333333333333333"},  // exact, not the float's digits
        {fraction(1, 3), ".+2f", "0.33"},
        {fraction(1, 3), "10.2f", "      0.33"},  // a width goes through the float
        {fraction(1, 3), "", "1/3"},
        {fraction(1, 3), "e", "3.333333e-01"},
        {py_fraction_from_ratio(mpq_class(5)), ".2f", "5.00"},
        {py_fraction_from_ratio(mpq_class(huge, 3)), "e", "inf"},  // beyond the floats: no Overflow
    });
}

TEST(Format, OtherKinds) {
    run({
        {"ab", "", "ab"},
        {"ab", "<5", "Unsupported: format spec <5 for this value"},
        {PyValue(), "", "None"},
        {PyValue(), "d", "Unsupported: format spec d for this value"},
        {py_list_from_vec({1, "a"}), "", "[1, 'a']"},
        {py_list_from_vec({}), "s", "Unsupported: format spec s for this value"},
    });
}

TEST(Format, SpecGrammar) {
    auto f = pyfmt_parse_spec("x<5");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fill, U'x');
    EXPECT_EQ(f->align, '<');
    EXPECT_EQ(f->width, 5u);

    f = pyfmt_parse_spec("<<5");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fill, U'<');

    f = pyfmt_parse_spec("€^+z#010_.3e");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fill, U'€');
    EXPECT_EQ(f->align, '^');  // an explicit alignment keeps its fill despite the zero flag
    EXPECT_EQ(f->sign, '+');
    EXPECT_TRUE(f->alternate && f->zero);
    EXPECT_EQ(f->width, 10u);
    EXPECT_EQ(f->grouping, '_');
    EXPECT_EQ(f->precision, 3u);
    EXPECT_EQ(f->type, "e");

    f = pyfmt_parse_spec("08");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->fill, U'0');
    EXPECT_EQ(f->align, '=');

    f = pyfmt_parse_spec("");
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->precision);
    EXPECT_EQ(f->type, "");

    EXPECT_TRUE(pyfmt_parse_spec("1048576"));
    for (const char* invalid : {"1048577", "99999999999999999999999", ".", ".f", "ab", "5.2ff",
                                ".99999999999999999999999f"})
        EXPECT_FALSE(pyfmt_parse_spec(invalid)) << invalid;
}

TEST(Format, ThousandsGrouping) {
    EXPECT_EQ(pyfmt_group_thousands("-1234567.891"), "-1,234,567.891");
    EXPECT_EQ(pyfmt_group_thousands("123"), "123");
    EXPECT_EQ(pyfmt_group_thousands("1234"), "1,234");
    EXPECT_EQ(pyfmt_group_thousands("1.23457e+06"), "1.23457e+06");
    EXPECT_EQ(pyfmt_group_thousands("inf"), "inf");
    EXPECT_EQ(pyfmt_group_thousands(""), "");
}

TEST(Format, WidthUpToTheLimit) {
    EXPECT_EQ(outcome(pyfmt_format(42, "1048576")).size(), 1048576u);
    // Past the limit the spec is invalid: an integer falls to the float formatter,
    // whose short form reads "1048577" as no precision and no type: the general
    // form with 12 digits.
    EXPECT_EQ(outcome(pyfmt_format(42, "1048577")), "42");
}

}  // namespace
}  // namespace wy
