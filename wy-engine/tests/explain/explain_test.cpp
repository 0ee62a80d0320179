#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "explain/explain.hpp"

namespace wy {
namespace {

JsonValue parse(const char* text) {
    auto r = json_parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return *r.value;
}

const char* kContext = R"({
    "inputs": {"n": {"value": 7, "unit": ""}, "m": {"value": 3, "unit": "kg"}, "k": {"value": 2, "unit": "1"},
               "both": {"value": "input"}, "nothing": {"value": null}, "bad": 5},
    "outputs": {"both": {"value": "output", "unit": "m"}, "phi": {"value": 2.50, "unit": "1"}, "w": {"value": 1, "unit": 3}}
})";

std::optional<std::string> fill(const char* t, const char* context = kContext) { return explain_fill(t, parse(context)); }

TEST(ExplainFill, FillsEverySlotOrNothing) {
    struct Case {
        const char* tmpl;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"", ""},
        {"no slots {here} at all }", "no slots {here} at all }"},
        {"n is {in:n}", "n is 7"},
        {"m is {in:m}", "m is 3 kg"},
        {"k is {in:k}", "k is 2"},                                // the unit "1" is no unit
        {"{val:both} and {in:both}", "output m and input"},       // val takes the output first
        {"{unit:both}", "m"},
        {"{unit:n}", std::nullopt},                               // an empty unit
        {"{unit:k}", std::nullopt},
        {"{unit:missing}", std::nullopt},
        {"{out:n}", std::nullopt},                                // n is only an input
        {"{in:nothing}", std::nullopt},                           // a null value
        {"{in:bad}", std::nullopt},                               // an entry that is no object
        {"phi = {out:phi}, w = {out:w}", "phi = 2.5, w = 1 3"},
        {"{{in:n}}", "{7}"},
        {"{In:n} {in:} {in:a b} {in:a:b} {in:1n} { in:n}", "{In:n} {in:} {in:a b} {in:a:b} {in:1n} { in:n}"},
        {"{in:n", "{in:n"},
        {"{in:n} then {out:nope}", std::nullopt},                 // one unresolved slot drops it all
    };
    for (const Case& c : cases) EXPECT_EQ(fill(c.tmpl), c.text) << c.tmpl;
    EXPECT_EQ(fill("plain", "{}"), "plain");
    EXPECT_EQ(fill("{in:n}", "[]"), std::nullopt);
    EXPECT_EQ(fill("{in:n}", R"({"inputs": 3})"), std::nullopt);
}

TEST(ExplainParseSlot, ReadsKindNameAndLength) {
    auto slot = explain_parse_slot("val:x_1} rest");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->kind, "val");
    EXPECT_EQ(slot->name, "x_1");
    EXPECT_EQ(slot->length, 8u);
    EXPECT_FALSE(explain_parse_slot("in:n"));
    EXPECT_FALSE(explain_parse_slot("in:\u00e9}"));
}

TEST(ExplainRenderValue, Texts) {
    struct Case {
        const char* json;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"1234567890123456789012345", "1234567890123456789012345"},
        {"-0", "0"},
        {"2.50", "2.5"},
        {"1e3", "1000"},
        {"3.14159265", "3.14159"},
        {"true", "yes"},
        {"false", "no"},
        {"null", std::nullopt},
        {"[1, [2, 3]]", "[1, [2, 3]]"},
        {"[1, null]", std::nullopt},
        {"[]", "[]"},
        {R"({"a": 1, "b": "x"})", "{a: 1, b: x}"},
        {R"({"re": 1.5, "im": 2})", "1.5 + 2i"},
        {R"({"im": -4, "re": 3})", "3 - 4i"},
        {R"({"re": 1, "im": -0.0})", "1 - 0i"},
        {R"({"re": 1, "im": 2, "x": 3})", "{re: 1, im: 2, x: 3}"},
        {R"({"re": "1", "im": 2})", std::nullopt},
        {"{}", "{}"},
    };
    for (const Case& c : cases) EXPECT_EQ(explain_render_value(parse(c.json)), c.text) << c.json;
}

// A long value is shown as a value line shows it: its first 1500 characters,
// then " …"; a part without text anywhere, even past the cut, still gives none.
TEST(ExplainRenderValue, LongValuesAreShownShortened) {
    std::vector<int64_t> numbers(100000);
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int64_t>(i) - 7;
    const JsonValue packed = JsonValue::integers(numbers);
    std::string listed = "[";
    for (int64_t n : numbers) listed += std::to_string(n) + ",";
    listed.back() = ']';
    const JsonValue as_values = parse(listed.c_str());
    const std::string whole = *explain_render_value(as_values);
    const std::string cut = whole.substr(0, EXPLAIN_SHOWN_CHARACTERS) + " \u2026";
    const std::string accents(1500, 'a');
    std::string accented;  // 1500 two-byte characters: shown whole
    for (int i = 0; i < 1500; ++i) accented += "\u00e9";
    struct Case {
        JsonValue value;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {parse("[1, [2, 3]]"), "[1, [2, 3]]"},
        {as_values, cut},
        {packed, cut},
        {JsonValue::string(accents), accents},
        {JsonValue::string(accents + "b"), accents + " \u2026"},
        {JsonValue::string(accented), accented},
        {JsonValue::string(accented + "\u00e9"), accented + " \u2026"},
        {parse(("[" + listed + ", null]").c_str()), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(explain_render_value_shown(c.value), c.shown) << json_write(c.value).substr(0, 40);
    EXPECT_EQ(explain_render_value(packed), whole);  // unshortened, the packed list reads as its values
    // In an explanation, the slot is shortened and the rest of the text stays.
    JsonValue context = JsonValue::object(
        {{"outputs", JsonValue::object({{"period", JsonValue::object({{"value", packed}, {"unit", JsonValue::string("")}})}})}});
    EXPECT_EQ(explain_fill("The period is {out:period}.", context), "The period is " + cut + ".");
}

}  // namespace
}  // namespace wy
