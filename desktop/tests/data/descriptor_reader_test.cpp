// The strict reading of a model descriptor: the record rules, and the empty
// ModelData that a descriptor which does not read gives.
#include <gtest/gtest.h>

#include <string>

#include "data/data.hpp"

namespace velmor {
namespace {

// A descriptor around one capability object (and optionally more top-level members).
std::string with_cap(const std::string& cap, const std::string& more = "") {
    // The capability always sits under the key "c", which the tests look up. `more` is pasted
    // straight after the caps object, so it must bring its own leading comma, as in `, "explain":
    // null`.
    return R"({"id": "m", "display": "M", "caps": {"c": )" + cap + "}" + more + "}";
}

TEST(DescriptorReader, ReadsEveryFieldOfACapability) {
    // Each declared member holds a value that differs from its default, so a field the reader
    // dropped would show up in the checks below.
    DataRead<ModelData> read = data_read_model(R"({
        "id": "m", "dist": "d", "display": "M", "version": "1.0", "field": "x", "summary": "y",
        "topics": [{"name": "T", "caps": ["c"]}],
        "caps": {"c": {
            "name": "N", "kind": "procedure", "purpose": "P",
            "eq": [["B", 0], ["n+1", 2], ["k", 1]],
            "math": {"t": "x", "b": 2.50},
            "conditions": ["n ≥ 0", {"any": "value"}],
            "cond_math": [null, {"t": "y"}],
            "outputs": [{"symbol": "B", "meaning": "it"}, {}],
            "question": "Q?", "target": "B",
            "example": {"n": ["5", ""], "k": ["2", "m"]}}},
        "explain": {"c": {"short": "s"}}})");
    // A failed read has to stop the test here, because the next line dereferences the value.
    ASSERT_TRUE(read.ok()) << read.error;
    const ModelData& m = *read.value;
    EXPECT_EQ(m.id, "m");
    EXPECT_EQ(m.dist, "d");
    EXPECT_EQ(m.version, "1.0");
    ASSERT_EQ(m.caps.count("c"), 1u);
    const CapData& c = m.caps.at("c");
    EXPECT_EQ(c.purpose, "P");
    ASSERT_EQ(c.eq.size(), 3u);
    EXPECT_EQ(c.eq[1].text, "n+1");
    EXPECT_EQ(c.eq[1].style, 2);  // lowered
    EXPECT_EQ(c.eq[2].style, 1);  // raised
    ASSERT_TRUE(c.math);
    // The tree is written back without spaces, and 2.50 keeps its last zero; going through a
    // floating-point number would give 2.5.
    EXPECT_EQ(wy::json_write(*c.math), R"({"t":"x","b":2.50})");  // number text kept
    // The second condition is an object, not a string, and still counts: the elements are not held
    // to one type.
    EXPECT_EQ(c.conditions.size(), 2u);
    ASSERT_EQ(c.cond_math.size(), 2u);
    EXPECT_FALSE(c.cond_math[0]);  // a condition without a tree keeps its place
    EXPECT_TRUE(c.cond_math[1]);
    ASSERT_EQ(c.outputs.size(), 2u);
    EXPECT_EQ(c.outputs[0].meaning, "it");
    EXPECT_EQ(c.outputs[1].symbol, "");  // every Output field has a default
    EXPECT_EQ(c.target, "B");
    // An example entry is a pair of value and unit, so ["2", "m"] gives the unit "m".
    EXPECT_EQ(c.example.at("k").unit, "m");
    ASSERT_EQ(m.explain.count("c"), 1u);
    EXPECT_EQ(m.explain.at("c").short_, "s");
    // `standard` is absent from the JSON, and that must stay distinguishable from an empty text,
    // hence an optional.
    EXPECT_FALSE(m.explain.at("c").standard);
}

TEST(DescriptorReader, DefaultsAndOptionals) {
    // Only `name` is required in a capability. Null is accepted for `target` and `math`, while the
    // refusal table below shows that it fails for plain strings and sequences such as `purpose`
    // and `conditions`.
    DataRead<ModelData> read = data_read_model(with_cap(R"({"name": "N", "target": null, "math": null})"));
    ASSERT_TRUE(read.ok()) << read.error;
    const ModelData& m = *read.value;
    EXPECT_EQ(m.dist, "");
    EXPECT_EQ(m.version, "");
    EXPECT_TRUE(m.explain.empty());  // no "explain": the caps stay, no explanation is found
    const CapData& c = m.caps.at("c");
    EXPECT_EQ(c.kind, "");
    EXPECT_TRUE(c.eq.empty());
    EXPECT_TRUE(c.example.empty());
    EXPECT_FALSE(c.target);  // null and absent are both none
    EXPECT_FALSE(c.math);
}

TEST(DescriptorReader, SkipsUndeclaredMembersWhateverTheyHold) {
    // An undeclared key may even repeat, and its value may break every record
    // rule: it is never read.
    DataRead<ModelData> read = data_read_model(with_cap(
        R"({"extra": {"name": 1, "name": 2}, "name": "N", "extra": [null, {"eq": 5}], "Name": 3})",
        R"(, "topics": "anything", "summary": null)"));
    ASSERT_TRUE(read.ok()) << read.error;
    // `Name` differs in case from the declared `name`, so it counts as undeclared and its 3
    // neither replaces "N" nor raises a type error.
    EXPECT_EQ(read.value->caps.at("c").name, "N");
}

TEST(DescriptorReader, ARepeatedMapKeyReplacesTheEarlierEntry) {
    // Keys of `caps` and `explain` are data, so a repeat is allowed and the last one wins, whereas
    // a repeated record field such as `name` is refused as a duplicate.
    DataRead<ModelData> read = data_read_model(
        R"({"id": "m", "display": "M", "caps": {"c": {"name": "first"}, "c": {"name": "second"}},
            "explain": {"c": {"short": "a"}, "c": {"standard": "b"}}})");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value->caps.at("c").name, "second");
    // The later entry replaces the earlier one whole. Merging the two would leave "a" here beside
    // the "b" of `standard`.
    EXPECT_FALSE(read.value->explain.at("c").short_);
    EXPECT_EQ(read.value->explain.at("c").standard, "b");
}

TEST(DescriptorReader, RefusesWhatBreaksARecordRule) {
    // The style of a run must be written as a plain integer from 0 to 255. So 256 and -1 fail by
    // range, and 1e0 fails although it equals 1, because the spelling counts. Duplicates are tried
    // at the top level, in a capability and in an output, to show that the rule holds at each
    // depth.
    const struct {
        std::string text;
        std::string error;  // the start of the reader's message
    } cases[] = {
        {with_cap(R"({"name": "N", "name": "N"})"), "duplicate field `name`"},
        {with_cap(R"({"name": "N", "outputs": [{"unit": "", "unit": ""}]})"), "duplicate field `unit`"},
        {R"({"id": "m", "id": "m", "display": "M", "caps": {}})", "duplicate field `id`"},
        {with_cap(R"({"kind": "procedure"})"), "missing field `name`"},
        {R"({"id": "m", "caps": {}})", "missing field `display`"},
        {R"({"id": "m", "display": "M"})", "missing field `caps`"},
        {with_cap(R"({"name": "N", "eq": [["x", 256]]})"), "invalid value: number `256`"},
        {with_cap(R"({"name": "N", "eq": [["x", -1]]})"), "invalid value: number `-1`"},
        {with_cap(R"({"name": "N", "eq": [["x", 1.5]]})"), "invalid value: number `1.5`"},
        {with_cap(R"({"name": "N", "eq": [["x", 1e0]]})"), "invalid value: number `1e0`"},
        {with_cap(R"({"name": "N", "eq": [["x", "1"]]})"), "invalid type: string \"1\""},
        {with_cap(R"({"name": "N", "eq": [["x"]]})"), "invalid length 1"},
        {with_cap(R"({"name": "N", "purpose": null})"), "invalid type: null, expected a string"},
        {with_cap(R"({"name": "N", "conditions": null})"), "invalid type: null, expected a sequence"},
        {with_cap(R"({"name": "N", "question": 7})"), "invalid type: number `7`, expected a string"},
        {with_cap(R"({"name": "N", "example": {"n": ["5"]}})"), "invalid length 1"},
        {with_cap(R"({"name": "N", "example": {"n": ["5", null]}})"), "invalid type: null"},
        {with_cap(R"({"name": "N", "example": []})"), "invalid type: sequence, expected a map"},
        {with_cap(R"({"name": "N", "target": 3})"), "invalid type: number `3`"},
        {with_cap(R"({"name": "N"})", R"(, "explain": {"c": {"short": false}})"), "invalid type: boolean `false`"},
        {with_cap(R"({"name": "N"})", R"(, "explain": null)"), "invalid type: null, expected a map"},
        {R"(["not", "an", "object"])", "invalid type: sequence, expected a model descriptor"},
        {with_cap(R"({"name": "N"})") + " x", "trailing characters at line 1 column"},
        {R"({"id": "m", "display": "M", "caps": {)", "EOF while parsing"},
    };
    for (const auto& c : cases) {
        DataRead<ModelData> read = data_read_model(c.text);
        EXPECT_FALSE(read.ok()) << c.text;
        EXPECT_EQ(read.error.substr(0, c.error.size()), c.error) << c.text << "\n got: " << read.error;
    }
}

TEST(DescriptorReader, StylesAtTheEndsOfTheRangeRead) {
    // These are the last accepted values on either side: the table above refuses -1 and 256.
    // Reading 255 back also shows that the field holds it without wrapping to a negative number.
    DataRead<ModelData> read = data_read_model(with_cap(R"({"name": "N", "eq": [["a", 0], ["b", 255]]})"));
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value->caps.at("c").eq[1].style, 255);
}

TEST(DescriptorParse, ADescriptorThatDoesNotReadIsEmpty) {
    // Each text but the empty one has a good `id` and `display` ahead of its fault, so a reader
    // that filled the result as it went would leave "m" behind. In the third the capability itself
    // is sound and the fault lies in `explain`, yet `caps` must come back empty too.
    const std::string broken[] = {
        with_cap(R"({"kind": "procedure"})"),               // a capability without a name
        with_cap(R"({"name": "N", "eq": [["x", 256]]})"),   // one bad run spoils everything
        with_cap(R"({"name": "N"})", R"(, "explain": {"c": {"short": "a", "short": "b"}})"),
        "",
    };
    for (const std::string& text : broken) {
        // Unlike `data_read_model`, this call returns a bare ModelData with no error text, so
        // emptiness is the one sign of failure a caller gets.
        ModelData m = data_model_parse(text);
        EXPECT_TRUE(m.id.empty() && m.dist.empty() && m.display.empty() && m.version.empty()) << text;
        EXPECT_TRUE(m.caps.empty()) << text;
        EXPECT_TRUE(m.explain.empty()) << text;
    }
    // The counter-check: a sound descriptor from the same helper keeps its capability, so the
    // empty results above come from the faults and not from the way the text is built.
    EXPECT_EQ(data_model_parse(with_cap(R"({"name": "N"})")).caps.size(), 1u);
}

}  // namespace
}  // namespace velmor
