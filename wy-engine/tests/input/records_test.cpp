// Given inputs from JSON, and the float reader shared by coercion and float().
// Texts mirror CPython's float() except where a comment says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "input/records.hpp"

namespace wy {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Uses EXPECT because ASSERT macros need a function returning void. After a failed parse the
// caller goes on with a default JsonValue.
JsonValue parse(std::string_view text) {
    JsonParseResult r = json_parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.ok() ? *r.value : JsonValue();
}

TEST(EngineInputFromJson, IntegersWithin64BitsStayIntegers) {
    struct Case {
        const char* json;
        int64_t value;
    };
    // Both ends of the signed 64-bit range are included. "-0" becomes the integer 0 and loses its
    // sign, unlike "-0.0" in the next test.
    const Case kCases[] = {{"-7", -7}, {"0", 0}, {"-0", 0}, {"9223372036854775807", INT64_MAX},
                           {"-9223372036854775808", INT64_MIN}};
    for (const auto& c : kCases) {
        InputValue in = engine_input_from_json(parse(c.json));
        // Has to stop the test on a mismatch, since std::get throws when the variant holds another
        // alternative.
        ASSERT_TRUE(std::holds_alternative<InputValue::Int>(in.v)) << c.json;
        EXPECT_EQ(std::get<InputValue::Int>(in.v).value, c.value) << c.json;
    }
}

TEST(EngineInputFromJson, OtherNumbersAreFloats) {
    struct Case {
        const char* json;
        double value;  // NaN: refused as a double
    };
    // A point or an exponent makes a number a float even when it is whole, as with "2.0" and
    // "1e3". So does an integer outside 64 bits, which is rounded to the nearest double:
    // -9223372036854775809 becomes -2^63.
    const Case kCases[] = {
        {"2.0", 2.0},
        {"1e3", 1000.0},
        {"9223372036854775808", 9223372036854775808.0},  // one past the 64-bit range
        {"-9223372036854775809", -9223372036854775808.0},
        {"0.1", 0.1},
        {"-0.0", -0.0},
        {"1e-400", 0.0},  // below the smallest subnormal: zero, not a refusal
        {"4.9406564584124654e-324", 4.9406564584124654e-324},
        {"1e400", NAN},   // infinite
        {"-1e400", NAN},
        {"1797693134862315807937289714053034150799341327710524", 1.797693134862316e+51},  // beyond 64 bits, rounded
    };
    for (const auto& c : kCases) {
        InputValue in = engine_input_from_json(parse(c.json));
        ASSERT_TRUE(std::holds_alternative<InputValue::Float>(in.v)) << c.json;
        double got = std::get<InputValue::Float>(in.v).value;
        // A number too large for a double arrives as a Float holding NaN, not infinity. NaN equals
        // nothing, itself included, so it needs its own branch.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(got)) << c.json;
        } else {
            EXPECT_EQ(got, c.value) << c.json;
            // Equality cannot tell -0.0 from 0.0, so the sign is compared separately.
            EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << c.json;
        }
    }
}

TEST(EngineInputFromJson, StringsBecomeTextsAndTheRestStaysJson) {
    // A quoted number stays text at this stage; "5" is not turned into an Int.
    InputValue text = engine_input_from_json(parse(R"("5")"));
    ASSERT_TRUE(std::holds_alternative<InputValue::Text>(text.v));
    EXPECT_EQ(std::get<InputValue::Text>(text.v).text, "5");
    for (const char* j : {"true", "null", "[1, \"a\"]", R"({"b": 1, "a": 2})"}) {
        JsonValue parsed = parse(j);
        InputValue in = engine_input_from_json(parsed);
        ASSERT_TRUE(std::holds_alternative<InputValue::Json>(in.v)) << j;
        EXPECT_EQ(std::get<InputValue::Json>(in.v).value, parsed) << j;
    }
}

struct FloatCase {
    const char* text;
    std::optional<double> value;  // none: the text does not read
};

TEST(PyParseFloat, PythonFloatGrammar) {
    // An underscore is accepted only singly and between two digits, so "1_0.5" reads but "1_.5"
    // and "1__0" do not. The words for infinity ignore case but must be complete. Some literals
    // are split in two because a hex escape would otherwise swallow the 5 that follows it.
    const FloatCase kCases[] = {
        {"1_0.5", 10.5},
        {"1_000e1_0", 1e13},
        {"0_1", 1.0},
        {" 5 ", 5.0},
        {"\xC2\xA0" "5\xE2\x80\x83", 5.0},  // Unicode white space (no-break space, em space) is trimmed
        {"+5", 5.0},
        {"5.", 5.0},
        {".5", 0.5},
        {"1.5e+3", 1500.0},
        {"1e400", kInf},   // too large: infinity, as Python
        {"1e-400", 0.0},
        {"-inf", -kInf},
        {"INFINITY", kInf},
        {"iNf", kInf},
        {"+infinity", kInf},
        {"1__0", std::nullopt},
        {"_1", std::nullopt},
        {"1_", std::nullopt},
        {"1_.5", std::nullopt},
        {"1_e5", std::nullopt},
        {"1e_5", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1e5.0", std::nullopt},
        {"1.2.3", std::nullopt},
        {".", std::nullopt},
        {"-.e1", std::nullopt},
        {"0x10", std::nullopt},
        {"\xD9\xA1\xD9\xA2", std::nullopt},  // Arabic-Indic digits: Python reads 12, this reader refuses
        {"1 000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"infinit", std::nullopt},
        {"5\xC3", std::nullopt},  // a cut-off character at the end is not white space
    };
    for (const auto& c : kCases) {
        std::optional<double> got = py_parse_float(c.text);
        // Checks that both sides agree on whether the text reads at all, and stops before the
        // dereference below if they do not.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << c.text;
        if (got) { EXPECT_EQ(*got, *c.value) << c.text; }
    }
}

TEST(PyParseFloat, SignsOfZeroAndNaN) {
    // Here "-0" keeps its sign, where the JSON path above yields a plain integer 0. The equality
    // check passes for either zero, so signbit is what decides.
    std::optional<double> negative_zero = py_parse_float("-0");
    ASSERT_TRUE(negative_zero);
    EXPECT_EQ(*negative_zero, 0.0);
    EXPECT_TRUE(std::signbit(*negative_zero));
    // A sign before nan is accepted, as are mixed case and surrounding spaces. The sign of the
    // resulting NaN is not checked.
    for (const char* t : {"nan", "-nan", "NaN", " +NAN "}) {
        std::optional<double> x = py_parse_float(t);
        ASSERT_TRUE(x) << t;
        EXPECT_TRUE(std::isnan(*x)) << t;
    }
}

TEST(PyParseFloat, RoundsToNearestIncludingSubnormals) {
    // Exactly halfway between 0 and the smallest subnormal (2^-1075, all its
    // digits) rounds to even, zero; a hair above rounds up. Likewise halfway
    // between 1 and the next double.
    const std::string half_subnormal =
        "2.47032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180817996"
        "1898982823477228588654633283551779698981993873980053909390631503565951557022639229085839244910518443"
        "5931802849936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927"
        "8343384093519780155312465972635795746227664652728272200563740064854999770965994704540208281662262378"
        "5739345073633900796776193057750674017632467360096895134053553745851666113422376667860416215968046191"
        "4467291840300530057530849048765391711386591646239524912623653881879636239373280423891018672348497668"
        "2350898633885879256283027559956575244555072551893136908362547791869486679949683240497058210285131854"
        "51396213837722826145437693412532098591327667236328125";
    EXPECT_EQ(*py_parse_float(half_subnormal + "e-324"), 0.0);
    std::string above = half_subnormal;
    // Turning the final 5 into a 6 lifts the value just over the halfway point. The difference
    // lies in the very last digit, so a reader that dropped the tail of a long text would see a
    // tie and return zero.
    above.back() = '6';
    EXPECT_EQ(*py_parse_float(above + "e-324"), std::numeric_limits<double>::denorm_min());
    // This is 1 + 2^-53, midway between 1 and 1 + 2^-52, and the tie goes to the even neighbour,
    // 1. With a final 6 on the next line the upper neighbour is nearer, and it is written
    // 1.0000000000000002.
    EXPECT_EQ(*py_parse_float("1.00000000000000011102230246251565404236316680908203125"), 1.0);
    EXPECT_EQ(*py_parse_float("1.00000000000000011102230246251565404236316680908203126"), 1.0000000000000002);
}

}  // namespace
}  // namespace wy
