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

// A sentence written once per case: the part for a value that holds, the part
// for one that does not, and nothing filled inside the part left out.
TEST(ExplainFill, ConditionalPartsFollowTheValue) {
    const char* context = R"({
        "inputs": {"directed": {"value": false}, "n": {"value": 7}, "k": {"value": 1}},
        "outputs": {"yes": {"value": true}, "no": {"value": false}, "none": {"value": null},
                    "zero": {"value": 0}, "zero_point": {"value": 0.0}, "small": {"value": 1e-3},
                    "empty": {"value": []}, "list": {"value": [1, 2]}, "text": {"value": ""},
                    "dict": {"value": {}}, "row": {"value": {"p": true}}, "one": {"value": 1},
                    "one_point": {"value": 1.0}, "ten": {"value": 10}, "minus_one": {"value": -1},
                    "one_text": {"value": "1"}}
    })";
    struct Case {
        const char* tmpl;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"a {if:yes}tree{else:yes}forest{end:yes}.", "a tree."},
        {"a {if:no}tree{else:no}forest{end:no}.", "a forest."},
        {"{if:no}only when it holds{end:no}done", "done"},  // no else part
        {"{if:none}{out:none}{else:none}no value{end:none}", "no value"},  // the null is never filled
        {"{if:yes}{out:none}{end:yes}", std::nullopt},                      // but it is where it is written
        {"{if:zero}x{else:zero}0{end:zero} {if:zero_point}x{else:zero_point}0.0{end:zero_point} "
         "{if:small}1e-3{end:small}",
         "0 0.0 1e-3"},
        {"{if:empty}x{else:empty}[]{end:empty} {if:list}{out:list}{end:list} {if:text}x{else:text}''{end:text} "
         "{if:dict}x{else:dict}{}{end:dict} {if:row}{out:row}{end:row}",
         "[] [1, 2] '' {} {p: true}"},
        {"{if:directed}one way{else:directed}both ways{end:directed}", "both ways"},  // an input
        {"{if:yes}{if:no}a{else:no}b{if:list}c{end:list}{end:no}{else:yes}{if:missing}d{end:missing}{end:yes}",
         "bc"},  // nested; the missing name stands in a part not written
        {"{if:missing}a{else:missing}b{end:missing}", "b"},  // a name the context lacks: an input left empty
        {"{if:missing}{in:missing}{end:missing}", ""},      // so its value is never written
        {"{in:missing}", std::nullopt},
        {"{if:yes}a", std::nullopt},                                   // left open
        {"a{end:yes}", std::nullopt},                                   // closed without opening
        {"{if:yes}a{end:no}", std::nullopt},                            // closed under another name
        {"{if:yes}a{else:yes}b{else:yes}c{end:yes}", std::nullopt},     // two else parts
        {"{if:yes}{if:no}a{end:yes}{end:no}", std::nullopt},            // crossed
        {"{If:yes}a{end}", "{If:yes}a{end}"},                           // no slots: text as written
        // A count agrees with its noun: one only for the number 1.
        {"{out:one} {one:one}edge{else:one}edges{end:one}, {out:ten} {one:ten}edge{else:ten}edges{end:ten}",
         "1 edge, 10 edges"},
        {"{one:one_point}a{else:one_point}b{end:one_point}{one:zero}a{else:zero}b{end:zero}"
         "{one:minus_one}a{else:minus_one}b{end:minus_one}{one:one_text}a{else:one_text}b{end:one_text}",
         "abbb"},
        {"{one:k}is 1 item{else:k}are {in:k} items{end:k}", "is 1 item"},  // an input
        {"{one:missing}a{else:missing}b{end:missing}", "b"},
        {"{one:one}a{end:if}", std::nullopt},
        // Given at all, a 0 or a false included: an upper bound of 0 is a bound.
        {"{given:zero}at most {out:zero}{else:zero}no bound{end:zero} {given:directed}a{end:directed}"
         "{given:missing}{in:missing}{else:missing}, none{end:missing}",
         "at most 0 a, none"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill(c.tmpl, context), c.text) << c.tmpl;
}

TEST(ExplainParseSlot, ReadsKindNameAndLength) {
    auto slot = explain_parse_slot("val:x_1} rest");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->kind, "val");
    EXPECT_EQ(slot->name, "x_1");
    EXPECT_EQ(slot->length, 8u);
    EXPECT_FALSE(explain_parse_slot("in:n"));
    EXPECT_FALSE(explain_parse_slot("in:\u00e9}"));
    for (const char* kind : {"if", "else", "end"}) {
        auto conditional = explain_parse_slot(std::string(kind) + ":is_tree}.");
        ASSERT_TRUE(conditional) << kind;
        EXPECT_EQ(conditional->kind, kind);
        EXPECT_EQ(conditional->name, "is_tree");
    }
    EXPECT_FALSE(explain_parse_slot("else}"));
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
        {R"({"p": true, "q": false})", "{p: true, q: false}"},  // inside, a truth value among others
        {"[true, [false]]", "[true, [false]]"},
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

// Whether every bracket a text opens is closed, in order.
bool balanced(const std::string& text) {
    std::string open;
    for (char c : text) {
        if (c == '[' || c == '{') open.push_back(c);
        if (c == ']' || c == '}') {
            if (open.empty() || open.back() != (c == ']' ? '[' : '{')) return false;
            open.pop_back();
        }
    }
    return open.empty();
}

// A long value is shown as a value line shows it: a list or an object cut
// between its entries, closed, with the count of all its entries; a number
// never cut inside a list; a text cut with " …". A part without text anywhere,
// even past the cut, still gives none.
TEST(ExplainRenderValue, LongValuesAreShownShortenedAndClosed) {
    struct Case {
        const char* json;
        size_t most;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
        {"[10, 200, 3000]", 15, "[10, 200, 3000]"},                          // fits whole
        {"[10, 200, 3000, 4]", 12, "[10, 200, \u2026] (4 entries)"},          // 3000 is left out, not cut
        {"[[1, 2, 3], [4, 5, 6]]", 10, "[[1, 2, 3], \u2026] (2 entries)"},
        {"[[1, 2, 3, 4, 5, 6]]", 8, "[[1, 2, \u2026] (6 entries)]"},           // the inner list cut and closed
        {"[[1, 2, 3, 4, 5, 6], [7]]", 8, "[[1, 2, \u2026] (6 entries), \u2026] (2 entries)"},
        {R"({"a": 1, "b": 2, "c": 3})", 9, "{a: 1, \u2026} (3 entries)"},
        {R"({"a": [1, 2, 3, 4], "b": 2})", 9, "{a: [1, 2, \u2026] (4 entries), \u2026} (2 entries)"},
        {"[1, 2]", 0, "[\u2026] (2 entries)"},
        {"12345678901234567890", 5, "12345\u2026 (20 digits)"},                // alone, a number says its digits
        {"[-12345678901234567890, 1]", 5, "[-123\u2026 (20 digits), \u2026] (2 entries)"},
        {R"(["abcdefghij", "k"])", 6, "[abcde \u2026, \u2026] (2 entries)"},
        {R"(["ab", "cdefghij"])", 6, "[ab, \u2026] (2 entries)"},
        {R"([1, 2, 3, 4, null])", 3, std::nullopt},                            // the null past the cut
    };
    for (const Case& c : cases) {
        const std::optional<std::string> shown = explain_render_value_shown(parse(c.json), c.most);
        EXPECT_EQ(shown, c.shown) << c.json;
        if (shown) {
            EXPECT_TRUE(balanced(*shown)) << *shown;
        }
    }

    // A period of a hundred thousand terms, held as values and packed: the same text.
    std::vector<int64_t> numbers(100000);
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int64_t>(i) - 7;
    const JsonValue packed = JsonValue::integers(numbers);
    std::string listed = "[";
    for (int64_t n : numbers) listed += std::to_string(n) + ",";
    listed.back() = ']';
    const JsonValue as_values = parse(listed.c_str());
    const std::string whole = *explain_render_value(as_values);
    // The numbers that fit whole in the first 1500 characters.
    const size_t end = whole[EXPLAIN_SHOWN_CHARACTERS] == ',' ? EXPLAIN_SHOWN_CHARACTERS
                                                               : whole.rfind(',', EXPLAIN_SHOWN_CHARACTERS);
    const std::string cut = whole.substr(0, end) + ", \u2026] (100000 entries)";
    EXPECT_EQ(explain_render_value_shown(as_values), cut);
    EXPECT_EQ(explain_render_value_shown(packed), cut);
    EXPECT_EQ(explain_render_value(packed), whole);  // unshortened, the packed list reads as its values
    listed.back() = ',';
    EXPECT_EQ(explain_render_value_shown(parse((listed + "null]").c_str())), std::nullopt);

    // A text is cut after its first 1500 characters, however many bytes they take.
    const std::string accents(1500, 'a');
    std::string accented;
    for (int i = 0; i < 1500; ++i) accented += "\u00e9";
    EXPECT_EQ(explain_render_value_shown(JsonValue::string(accents)), accents);
    EXPECT_EQ(explain_render_value_shown(JsonValue::string(accents + "b")), accents + " \u2026");
    EXPECT_EQ(explain_render_value_shown(JsonValue::string(accented)), accented);
    EXPECT_EQ(explain_render_value_shown(JsonValue::string(accented + "\u00e9")), accented + " \u2026");

    // In an explanation, the slot is shortened and the rest of the text stays.
    JsonValue context = JsonValue::object(
        {{"outputs", JsonValue::object({{"period", JsonValue::object({{"value", packed}, {"unit", JsonValue::string("")}})}})}});
    EXPECT_EQ(explain_fill("The period is {out:period}.", context), "The period is " + cut + ".");
}

}  // namespace
}  // namespace wy
