// From a form to the compute request and the explanation's typed inputs.
#include <gtest/gtest.h>

#include "compute/compute_job.hpp"

namespace velmor {
namespace {

InputRow row(std::string name, std::string value, std::string kind_unit = "1", std::string unit = "1",
             std::string type = "integer") {
    InputRow r;
    r.name = std::move(name);
    r.value = std::move(value);
    r.kind_unit = std::move(kind_unit);
    r.unit = std::move(unit);
    r.type = std::move(type);
    return r;
}

CapabilityForm form_of(std::string key, std::vector<InputRow> rows, std::optional<std::string> target = std::nullopt) {
    CapabilityForm f;
    f.key = std::move(key);
    f.rows = std::move(rows);
    f.target = std::move(target);
    return f;
}

TEST(ComputeTypedInput, TheExplanationReadsNumbersAndBooleans) {
    const struct {
        const char* value;
        const char* type;
        const char* json;
    } cases[] = {
        {"007", "integer", "7"},
        {"+007", "integer", "7"},  // the plus is dropped
        {"-000", "integer", "-0"},
        {"000", "integer", "0"},
        {"123456789012345678901234567890", "integer", "123456789012345678901234567890"},  // digits kept as written
        {"1.50", "number", "1.5"},
        {"1e5", "number", "100000.0"},  // a whole double keeps a fraction part
        {".5", "number", "0.5"},
        {"5.", "number", "5.0"},
        {"-2.5E-3", "number", "-0.0025"},
        {"1e999", "number", "\"1e999\""},  // not finite: stays text
        {"1e", "number", "\"1e\""},
        {"1.2.3", "number", "\"1.2.3\""},
        {"+-5", "number", "\"+-5\""},
        {"e5", "number", "\"e5\""},
        {"abc", "number", "\"abc\""},
        {"true", "boolean", "true"},
        {"TRUE", "boolean", "true"},
        {"fAlSe", "boolean", "false"},
        {"true", "text", "\"true\""},  // only a boolean row reads booleans
        {"1", "boolean", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wy::json_write(compute_typed_input(c.value, c.type)), c.json) << c.value << " (" << c.type << ")";
}

TEST(ComputeRequest, RowsInOrderAsJsonStrings) {
    ComputeRequest r = compute_request(form_of("twos_complement", {row("n", "-5"), row("bits", "8")}));
    EXPECT_EQ(r.text, R"({"key":"twos_complement","inputs":{"n":"-5","bits":"8"},"target":null})");
    EXPECT_EQ(wy::json_write(r.explain_inputs), R"({"n":{"value":-5,"unit":""},"bits":{"value":8,"unit":""}})");
}

// What the user typed stays text inside the request, whatever its characters.
TEST(ComputeRequest, QuotesAndBackslashesStayInsideTheirString) {
    ComputeRequest r = compute_request(
        form_of("base\"convert", {row("digits", R"(1"},"x":"2\)", "", "", "text")}));
    EXPECT_EQ(r.text, R"({"key":"base\"convert","inputs":{"digits":"1\"},\"x\":\"2\\"},"target":null})");
    wy::JsonParseResult back = wy::json_parse(r.text);
    ASSERT_TRUE(back.ok());
    const wy::JsonValue* inputs = back.value->find("inputs");
    ASSERT_TRUE(inputs);
    ASSERT_EQ(inputs->members().size(), 1u);
    EXPECT_EQ(inputs->members()[0].second.as_string(), R"(1"},"x":"2\)");
}

TEST(ComputeRequest, TrimmingEmptyRowsAndTheTarget) {
    ComputeRequest r = compute_request(form_of(
        "orbit", {row("v", "7"), row("a", "  12 \t"), row("b", " \u00a0 "), row("c", "3")}, "v"));
    // v is the target (left out though it holds a value); b is only white space.
    EXPECT_EQ(r.text, R"({"key":"orbit","inputs":{"a":"12","c":"3"},"target":"v"})");
    EXPECT_EQ(wy::json_write(r.explain_inputs), R"({"a":{"value":12,"unit":""},"c":{"value":3,"unit":""}})");
}

TEST(ComputeRequest, UnitsOnlyForKindsThatHaveOne) {
    ComputeRequest r = compute_request(form_of("k", {
        row("plain", "4", "1", "kg"),      // the unit "1": no unit is sent
        row("len", "3", "m", " km "),      // value, one space, trimmed unit
        row("bare", "5", "m", "  "),       // an empty unit text: the value alone
        row("g", "a-b", "", "x", "edges"), // an unknown kind has no unit
    }));
    EXPECT_EQ(r.text, R"({"key":"k","inputs":{"plain":"4","len":"3 km","bare":"5","g":"a-b"},"target":null})");
    EXPECT_EQ(wy::json_write(r.explain_inputs),
              R"({"plain":{"value":4,"unit":""},"len":{"value":3,"unit":"km"},)"
              R"("bare":{"value":5,"unit":""},"g":{"value":"a-b","unit":""}})");
}

TEST(ComputeRequest, ALaterRowOfTheSameNameReplacesTheEarlierInPlace) {
    ComputeRequest r = compute_request(form_of("k", {row("x", "1"), row("y", "2"), row("x", "3")}));
    EXPECT_EQ(r.text, R"({"key":"k","inputs":{"x":"3","y":"2"},"target":null})");
}

}  // namespace
}  // namespace velmor
