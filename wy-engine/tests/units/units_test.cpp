/*
 * Checks how unit texts, and the numbers written beside them, are read. A unit becomes a scale, an
 * offset and a list of eight exact exponents, or else an error whose wording is compared in full.
 * The larger tests walk a table in one loop and attach the row's text to each check, so a failure
 * names its input. Further tests cover exact fractions, splitting a quantity into number and unit,
 * and plain decimal literals. The tests share only constants and a small helper, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "units/decimal_literal.hpp"
#include "units/units.hpp"

namespace wy {
namespace {

// The rows below show what the places mean: 0 is mass, 1 length, 2 time, 3 electric current, 6
// luminous intensity and 7 angle. The ohm, kg m^2 s^-3 A^-2, is therefore {1, 2, -3, -2, 0, 0, 0,
// 0}.
Dimension dim(std::array<int, 8> e) { return dimension_of(e); }

// Shared by three spellings of the joule, so those rows prove that both product dots and all the
// ways of writing a square lead to one dimension.
const Dimension kJoule = dim({1, 2, -2, 0, 0, 0, 0, 0});

// There is no field for the offset, because the loop demands 0 in every row; units with an offset
// have their own test.
struct UnitCase {
    const char* text;
    double scale;
    Dimension dim;
};

TEST(UnitsParse, ReadsScalesAndDimensions) {
    // Scales are relative to the coherent SI units: rpm is 2*pi/60 radians per second and a degree
    // pi/180 radians. Angle keeps its own exponent, so rpm is not the same dimension as 1/s.
    const UnitCase cases[] = {
        {"km/h", 1000.0 / 3600.0, dim({0, 1, -1, 0, 0, 0, 0, 0})},
        {"m/s^2", 1, dim({0, 1, -2, 0, 0, 0, 0, 0})},  // the power binds to its atom only
        {"m/s/s", 1, dim({0, 1, -2, 0, 0, 0, 0, 0})},  // left to right
        {"kg\u00B7m\u00B2/s\u00B2", 1, kJoule},
        {"kg\u22C5m**2/s^2", 1, kJoule},
        {"J", 1, kJoule},
        {"m\u00B3", 1, dim({0, 3, 0, 0, 0, 0, 0, 0})},
        {"(m/s)^2", 1, dim({0, 2, -2, 0, 0, 0, 0, 0})},
        {"m^-1", 1, dim({0, -1, 0, 0, 0, 0, 0, 0})},
        {"m^\u22121", 1, dim({0, -1, 0, 0, 0, 0, 0, 0})},  // U+2212 minus normalised
        {"1/s", 1, dim({0, 0, -1, 0, 0, 0, 0, 0})},
        {"%", 0.01, Dimension{}},
        {"\u00B5m", 1e-6, dim({0, 1, 0, 0, 0, 0, 0, 0})},  // micro sign
        {"\u03BCm", 1e-6, dim({0, 1, 0, 0, 0, 0, 0, 0})},  // Greek mu
        {"um", 1e-6, dim({0, 1, 0, 0, 0, 0, 0, 0})},
        {"min", 60, dim({0, 0, 1, 0, 0, 0, 0, 0})},      // the minute, not milli-inch
        {"mm", 0.001, dim({0, 1, 0, 0, 0, 0, 0, 0})},
        {"cm", 0.01, dim({0, 1, 0, 0, 0, 0, 0, 0})},
        {"cd", 1, dim({0, 0, 0, 0, 0, 0, 1, 0})},        // the candela, not centi-day
        {"kPa", 1000, dim({1, -1, -2, 0, 0, 0, 0, 0})},
        {"ms", 0.001, dim({0, 0, 1, 0, 0, 0, 0, 0})},
        {"\u03A9", 1, dim({1, 2, -3, -2, 0, 0, 0, 0})},
        {"rpm", 0.10471975511965977, dim({0, 0, -1, 0, 0, 0, 0, 1})},
        {"\u00B0", 0.017453292519943295, dim({0, 0, 0, 0, 0, 0, 0, 1})},
        {"  m  ", 1, dim({0, 1, 0, 0, 0, 0, 0, 0})},
    };
    for (const UnitCase& c : cases) {
        auto u = units_parse(c.text);
        ASSERT_TRUE(u.ok()) << c.text << ": " << u.error().message;
        // Scales come from floating-point products and quotients, so a few units in the last place
        // are tolerated. The dimension below is made of fractions and must match exactly.
        EXPECT_DOUBLE_EQ(u.value().scale, c.scale) << c.text;
        EXPECT_EQ(u.value().dim, c.dim) << c.text;
        EXPECT_EQ(u.value().offset, 0) << c.text;
    }
}

// Exponents are kept as fractions, not doubles: 1.5 must come out as exactly 3/2, and a root must
// not drift.
TEST(UnitsParse, FractionalExponentsStayExact) {
    auto half = units_parse("m^(1/2)");
    ASSERT_TRUE(half.ok());
    EXPECT_EQ(half.value().dim.exponents[1], (Rational{1, 2}));
    EXPECT_EQ(half.value().scale, 1);
    auto three_halves = units_parse("m^1.5");
    ASSERT_TRUE(three_halves.ok());
    EXPECT_EQ(three_halves.value().dim.exponents[1], (Rational{3, 2}));
    auto quarter_km = units_parse("km^( 1 / 2 )");
    ASSERT_TRUE(quarter_km.ok());
    // The prefix is raised together with the unit, so the scale is the square root of 1000, about
    // 31.62. It is irrational, hence the tolerance.
    EXPECT_NEAR(quarter_km.value().scale, std::sqrt(1000.0), 1e-12);
}

// The offset is what must be added to reach kelvin: 25 degrees Celsius is 298.15 K. The kelvin
// itself has none.
TEST(UnitsParse, OffsetUnits) {
    auto c = units_parse("\u00B0C");
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.value().offset, 273.15);
    EXPECT_EQ(units_parse("degC").value().offset, 273.15);
    EXPECT_EQ(units_parse("K").value().offset, 0);
}

struct RefusalCase {
    const char* text;
    const char* message;
};

// The wording tells the stages apart. A text that breaks the grammar is quoted whole as not a
// unit, while a well-formed name that matches nothing is an unknown unit.
TEST(UnitsParse, RefusesWithItsMessage) {
    const RefusalCase cases[] = {
        {"\u00B0C/s", "an offset unit cannot be combined with another unit"},
        {"s*degC", "an offset unit cannot be combined with another unit"},
        {"\u00B0C^2", "an offset unit cannot be raised to a power"},
        {"", "empty or oversized unit"},
        {"   ", "empty or oversized unit"},
        {"m s", "not a unit: m s"},                 // no implicit product
        {"2 m", "not a unit: 2 m"},
        {"m)", "not a unit: m)"},
        {"(m", "unbalanced parenthesis"},
        {"m\u2074", "not a unit: m\u2074"},          // only ² and ³ are normalised
        {"m^x", "not a unit: m^x"},
        {"m^2^3", "not a unit: m^2^3"},              // one power per atom
        {"1m", "not a unit: 1m"},
        {"/s", "not a unit: /s"},
        {"m/", "not a unit: m/"},
        {"kh", "unknown unit: kh"},                  // the hour takes no prefix
        {"mkg", "unknown unit: mkg"},
        {"u", "unknown unit: u"},
        {"\u2126", "not a unit: \u2126"},            // the ohm sign is not the Greek omega
        {"k\u00B0C", "unknown unit: k\u00B0C"},      // special names take no prefix
    };
    for (const RefusalCase& c : cases) {
        auto u = units_parse(c.text);
        ASSERT_FALSE(u.ok()) << c.text;
        EXPECT_EQ(u.error().message, c.message) << c.text;
    }
}

TEST(UnitsParse, SixtyCharactersIsTheLimit) {
    // Inner blanks count; only the ends are trimmed.
    std::string text = "(" + std::string(57, ' ') + "m)";
    ASSERT_EQ(text.size(), 60u);
    EXPECT_TRUE(units_parse(text).ok());
    // One more blank makes 61 characters, and the text is refused before its content matters.
    EXPECT_EQ(units_parse("(" + std::string(58, ' ') + "m)").error().message, "empty or oversized unit");
    // Characters, not bytes: 59 micro signs and "m" are 119 bytes, still 60 characters.
    std::string mus;
    for (int i = 0; i < 59; ++i) mus += "\u00B5";
    // The unknown unit message is the proof here: the text passed the length check and failed only
    // at the lookup.
    EXPECT_EQ(units_parse(mus + "m").error().message, "unknown unit: " + mus + "m");
}

// Results are in lowest terms with the sign on top, so 3/-6 and -3/6 both give -1/2, and 1.25 is
// 125/100 = 5/4. Twenty nines exceed a 64-bit integer and give no value instead of a wrapped one.
TEST(UnitsRational, ReadsExactTexts) {
    struct Case {
        const char* text;
        std::optional<Rational> value;
    };
    const Case cases[] = {
        {"0", Rational{0, 1}},   {" -3/6 ", Rational{-1, 2}}, {"1.25", Rational{5, 4}},
        {"-.5", Rational{-1, 2}}, {"2.", Rational{2, 1}},     {"3/-6", Rational{-1, 2}},
        {"1/0", std::nullopt},    {"1e3", std::nullopt},      {"", std::nullopt},
        {"-", std::nullopt},      {"abc", std::nullopt},      {"99999999999999999999", std::nullopt},
        {"0.1234567890123456789", std::nullopt},  // 19 fraction digits
    };
    for (const Case& c : cases) EXPECT_EQ(units_parse_rational(c.text), c.value) << c.text;
}

// The number takes the longest prefix that is a complete literal. In 2.5e3kg the exponent has
// digits and belongs to it; in 1e it has none, so the e is left over as the unit.
TEST(SplitValueUnit, SeparatesNumberAndUnit) {
    struct Case {
        const char* text;
        std::optional<double> number;
        const char* unit;
    };
    const Case cases[] = {
        {"3 m/s", 3, "m/s"}, {"2.5e3kg", 2500, "kg"}, {"12", 12, "J"},   {"5.", 5, "J"},
        {"1e", 1, "e"},      {"  -.5 s ", -0.5, "s"}, {"12   ", 12, "J"}, {"e5", std::nullopt, ""},
        {"", std::nullopt, ""}, {"   ", std::nullopt, ""}, {"-", std::nullopt, ""}, {".e", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // The second argument is the unit used when the text has none, which is why 12 yields J.
        auto r = engine_split_value_unit(InputValue::text(c.text), "J");
        ASSERT_EQ(r.has_value(), c.number.has_value()) << c.text;
        if (!r) continue;
        EXPECT_EQ(r->number, *c.number) << c.text;
        EXPECT_EQ(r->unit, c.unit) << c.text;
    }
    EXPECT_EQ(engine_split_value_unit(InputValue::integer(7), "m")->unit, "m");
    EXPECT_EQ(engine_split_value_unit(InputValue::floating(0.5), "m")->number, 0.5);
    // A boolean is refused, not counted as 1.
    EXPECT_FALSE(engine_split_value_unit(InputValue::json(JsonValue::boolean(true)), "m"));
}

// The whole text must be the literal: blanks at the ends are refused, and so is 1e, which the
// splitter above would read as 1 with a unit. Values out of range are not errors; they become
// infinity or zero.
TEST(DecimalLiteral, ReadsPlainDecimalsOnly) {
    EXPECT_EQ(decimal_literal_value("2.5e3"), 2500);
    EXPECT_EQ(decimal_literal_value("+.5"), 0.5);
    EXPECT_EQ(decimal_literal_value("1e400"), INFINITY);
    EXPECT_EQ(decimal_literal_value("-1e400"), -INFINITY);
    EXPECT_EQ(decimal_literal_value("1e-400"), 0.0);
    // This is 1e-330, below the smallest subnormal double of about 4.9e-324, so it rounds to zero.
    EXPECT_EQ(decimal_literal_value("0.0000000001e-320"), 0.0);
    // The written exponent alone would mean zero, but the twelve zeros before it lift the value
    // back to 1e-318. Digits and exponent have to be weighed together.
    EXPECT_EQ(decimal_literal_value("1000000000000e-330"), 1e-318);  // subnormal, not zero
    EXPECT_EQ(decimal_literal_value("INFINITY"), INFINITY);
    EXPECT_TRUE(std::isnan(*decimal_literal_value("nan")));
    for (const char* bad : {"", ".", "1_0", "0x10", "1e", " 1", "1 ", "--1", "e5", "1.2.3"})
        EXPECT_FALSE(decimal_literal_value(bad)) << bad;
}

}  // namespace
}  // namespace wy
