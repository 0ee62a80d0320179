// base_convert through the engine's JSON entry with the real model.
#include <gtest/gtest.h>

#include "answer.hpp"

namespace wy::dm::testing {
namespace {

// Checks base_convert on solved conversions, on the limits of length and size, and on refusals.
// The helper builds the full request and quotes the digits as JSON, so that text such as a tab
// reaches the engine intact. The tests then compare the outcome with either the two outputs,
// result and decimal, or the exact message. Some refusals start with the capability's title and
// others with the name of an input, and the tests keep the two apart.
std::string request(const std::string& digits, int from, int to) {
    return R"({"key":"base_convert","inputs":{"digits":)" + json_quote(digits) + R"(,"from_base":)" +
           std::to_string(from) + R"(,"to_base":)" + std::to_string(to) + "}}";
}

const std::string kGiveDigits = "Base (radix) conversion: give the number's digits (at most 200).";
const std::string kTooLarge = "Base (radix) conversion: the number is too large.";

// The character is named as it stands after upper-casing, so a caller passes "A" for an input of
// "1a".
std::string digit_refusal(const std::string& ch, int base) {
    return "Base (radix) conversion: '" + ch + "' is not a digit in base " + std::to_string(base) + ".";
}

TEST(BaseConvertCompute, Answers) {
    const struct {
        std::string digits;
        int from, to;
        const char *result, *decimal;
    } cases[] = {
        {"1011", 2, 10, "11", "11"},  // the worked example
        {"255", 10, 16, "FF", "255"},
        {"ff", 16, 2, "11111111", "255"},  // lower case is read
        {"1234", 10, 7, "3412", "1234"},
        {"zz", 36, 10, "1295", "1295"},
        {"35", 10, 36, "Z", "35"},
        {"36", 10, 36, "10", "36"},
        {"-FF", 16, 10, "-255", "-255"},
        {"-0", 10, 2, "0", "0"},  // no negative zero
        {"000", 10, 10, "0", "0"},
        {" 1_000 000 ", 10, 16, "F4240", "1000000"},
        {"1", 2, 2, "1", "1"},
        {"ZZZZZZZZZZZZZZZZ", 36, 2,
         "11010010101010011111110001000011110001111101000000011111111111111111111111111111111", "7958661109946400884391935"},
    };
    for (const auto& c : cases) {
        Answer r = answer_request(request(c.digits, c.from, c.to));
        EXPECT_EQ(r.outcome, "SOLVED") << c.digits << " " << r.message;
        // The result is a quoted string, since it may hold letters, while decimal is a bare JSON
        // number. The row of sixteen Z checks that neither is cut to 64 bits.
        EXPECT_EQ(r.values_json, two_values("result", "\"" + std::string(c.result) + "\"", "decimal", c.decimal))
            << c.digits;
    }
}

TEST(BaseConvertCompute, DigitLimits) {
    // Converting from base 10 to base 10 makes both outputs equal to the input, so no second value
    // has to be worked out.
    std::string nines(200, '9');
    Answer r = answer_request(request(nines, 10, 10));
    EXPECT_EQ(r.outcome, "SOLVED");
    EXPECT_EQ(r.values_json, two_values("result", "\"" + nines + "\"", "decimal", nines));
    // The sign does not count toward the 200 (201 characters reach the body).
    EXPECT_EQ(answer_request(request("-" + nines, 10, 10)).outcome, "SOLVED");
    // 201 digits without a sign pass the declared length of 201 characters and are refused by the
    // capability's own limit of 200 digits.
    EXPECT_EQ(answer_request(request(nines + "9", 10, 10)).message, kGiveDigits);
    // 202 characters are refused by the engine against the declared length.
    EXPECT_EQ(answer_request(request(nines + "99", 10, 10)).message, "digits: allows at most 201 entries, got 202.");

    // 10**300 bounds the magnitude: 31**200 - 1 lies below, 32**200 - 1 above.
    Answer u = answer_request(request(std::string(200, 'U'), 31, 10));
    EXPECT_EQ(u.outcome, "SOLVED");
    auto parsed = json_parse(u.values_json);
    ASSERT_TRUE(parsed.ok());
    // Takes the second output, decimal, and then its value. The length is read from the number's
    // text, because a double could not hold 299 digits exactly: 200 · log10(31) is about 298.3,
    // hence 299 digits.
    EXPECT_EQ(parsed.value->items()[1].items()[1].number_text().size(), 299u);
    EXPECT_EQ(answer_request(request(std::string(200, 'V'), 32, 10)).message, kTooLarge);
    // Also exactly 200 digits long, so the refusal comes from the size of the number and not from
    // the digit count.
    EXPECT_EQ(answer_request(request(std::string(200, 'Z'), 36, 10)).message, kTooLarge);
}

TEST(BaseConvertCompute, Refusals) {
    // The first unreadable character is the one named: "129" in base 2 reports 2 and not 9. One
    // leading minus is taken as the sign, so in "--5" the second is refused as a digit. Input with
    // nothing left after the sign, spaces and underscores are dropped gets the same message as
    // empty input.
    const std::pair<std::string, std::string> cases[] = {
        {request("129", 2, 10), digit_refusal("2", 2)},
        {request("0x1f", 16, 10), digit_refusal("X", 16)},  // upper-cased before it is read
        {request("1a", 10, 2), digit_refusal("A", 10)},
        {request("+5", 10, 2), digit_refusal("+", 10)},  // no plus sign
        {request("--5", 10, 2), digit_refusal("-", 10)},
        {request("1\t0", 2, 10), digit_refusal("\t", 2)},  // only spaces are dropped inside
        {request("1.5", 10, 2), digit_refusal(".", 10)},
        {request("", 10, 2), kGiveDigits},
        {request("-", 10, 2), kGiveDigits},
        {request("_ _", 10, 2), kGiveDigits},
        {request("1", 1, 10), "from_base: must be at least 2, got 1."},
        {request("1", 10, 37), "to_base: must be at most 36, got 37."},
    };
    // The message is compared apart from the outcome, so the expected texts carry no INVALID_INPUT
    // prefix.
    for (const auto& [req, message] : cases) {
        Answer r = answer_request(req);
        EXPECT_EQ(r.outcome, "INVALID_INPUT") << req;
        EXPECT_EQ(r.message, message) << req;
    }
}

}  // namespace
}  // namespace wy::dm::testing
