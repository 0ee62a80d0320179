// The engine's JSON layer: exact number texts, member order, duplicates, errors.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace wy {
namespace {

JsonValue parse_ok(std::string_view text) {
    JsonParseResult r = json_parse(text);
    EXPECT_TRUE(r.ok()) << r.error.describe();
    return r.ok() ? *r.value : JsonValue();
}

TEST(Json, RoundTripKeepsNumberTextsAndOrder) {
    const char* kTexts[] = {
        R"({"n":2.50,"big":1234567890123456789012345678,"neg":-0.0,"e":1E+400})",
        R"([true,false,null,"x",[],{}])",
        R"({"z":1,"a":2,"m":{"y":[1,2.0,3e2]}})",
        R"("tab\there \"q\" back\\slash nul\u0000 \u001f é 😀")",
    };
    for (const char* t : kTexts) EXPECT_EQ(json_write(parse_ok(t)), t);
}

TEST(Json, NumbersOutsideTheDoubleRangeStillRead) {
    // Valid JSON whatever the magnitude: an answer may hold a 4300-digit integer.
    std::string big = "[-" + std::string(4300, '7') + ",1e400,1E-400,123.456e+99999]";
    EXPECT_EQ(json_write(parse_ok(big)), big);
}

TEST(Json, NumbersKeepTheirText) {
    JsonValue v = parse_ok(R"({"price": 2.50, "id": -98765432109876543210987654321})");
    ASSERT_TRUE(v.is_object());
    EXPECT_EQ(v.find("price")->number_text(), "2.50");
    EXPECT_EQ(v.find("id")->number_text(), "-98765432109876543210987654321");
}

TEST(Json, WhiteSpaceAroundAndEscapesInside) {
    JsonValue v = parse_ok(" \n\t{\"k\" : \"a\\u00e9\\ud83d\\ude00\"} \n");
    EXPECT_EQ(v.find("k")->as_string(), "a\xC3\xA9\xF0\x9F\x98\x80");
    // Written back compact, non-ASCII characters raw.
    EXPECT_EQ(json_write(v), "{\"k\":\"a\xC3\xA9\xF0\x9F\x98\x80\"}");
}

TEST(Json, DuplicateKeysAreKeptAndDetectable) {
    JsonValue v = parse_ok(R"({"a":1,"b":2,"a":3})");
    ASSERT_EQ(v.members().size(), 3u);
    EXPECT_EQ(v.find("a")->number_text(), "1");  // find gives the first
    EXPECT_TRUE(v.has_duplicate_keys());
    EXPECT_TRUE(parse_ok(R"([{"x":{"q":1,"q":2}}])").has_duplicate_keys());  // nested
    EXPECT_FALSE(parse_ok(R"({"a":{"a":1},"b":[{"a":2}]})").has_duplicate_keys());
}

TEST(Json, SetReplacesInPlaceOrAppends) {
    JsonValue o = JsonValue::object();
    o.set("b", JsonValue::number(int64_t{1}));
    o.set("a", JsonValue::number(int64_t{2}));
    o.set("b", JsonValue::string("x"));
    EXPECT_EQ(json_write(o), R"({"b":"x","a":2})");
}

// A value holds only what its type uses; asking any value for its items or
// members, even where it may change them, leaves what it holds as it was.
TEST(Json, AValueKeepsItsOwnContentsWhateverIsAskedOfIt) {
    JsonValue v = parse_ok(R"(["text",12.50,{"k":[1]},[{"a":null}],true])");
    for (JsonValue& item : v.items()) {
        const std::string before = json_write(item);
        const size_t items = item.items().size(), members = item.members().size();
        EXPECT_EQ(items, item.is_array() ? 1u : 0u) << before;
        EXPECT_EQ(members, item.is_object() ? 1u : 0u) << before;
        EXPECT_EQ(json_write(item), before);
    }
    EXPECT_EQ(v.items()[0].as_string(), "text");
    EXPECT_EQ(v.items()[1].number_text(), "12.50");
    EXPECT_EQ(v.items()[2].as_string(), "");  // no text but a string's or a number's
    JsonValue moved = std::move(v.items()[2]);
    EXPECT_EQ(json_write(moved), R"({"k":[1]})");
}

TEST(Json, ErrorsDescribeWhatAndWhere) {
    struct Case {
        const char* text;
        const char* message;
        size_t line, column;
    };
    const Case kCases[] = {
        {"[1", "EOF while parsing a list", 1, 3},  // just past the end
        {"{\"a\":1,\n  ]", "key must be a string", 2, 3},
        {"", "EOF while parsing a value", 1, 1},
        {"[1] x", "trailing characters", 1, 5},
        {"{\"a\" 1}", "expected `:`", 1, 6},
        {"nope", "expected ident", 1, 2},
        {"[1,]", "trailing comma", 1, 4},
        {"[1 2]", "expected `,` or `]`", 1, 4},
        {"[NaN]", "expected value", 1, 2},
        {"01", "trailing characters", 1, 2},  // no leading zeros
        {"1.", "EOF while parsing a value", 1, 3},
        {"-x", "invalid number", 1, 2},
        {"\"a\xC3\"", "invalid UTF-8", 1, 3},
        // Plain runs are skipped eight bytes at a time; a bad byte is found wherever it falls.
        {"\"abcdefgh\xFF" "ijklmnop\"", "invalid UTF-8", 1, 10},
        {"\"\xC3\xA9" "abcdefghijklmno\x80\"", "invalid UTF-8", 1, 18},
        {"\"abcdefghijklmnopq\nr\"", "control character (\\u0000-\\u001F) found while parsing a string", 1, 19},
        {"\"a\tb\"", "control character (\\u0000-\\u001F) found while parsing a string", 1, 3},
        {"\"\\q\"", "invalid escape", 1, 2},
        {"\"\\ud800x\"", "lone leading surrogate in hex escape", 1, 2},
        {"\"\\udc00\"", "lone trailing surrogate in hex escape", 1, 2},
        {"\"abc", "EOF while parsing a string", 1, 5},
    };
    for (const auto& c : kCases) {
        JsonParseResult r = json_parse(c.text);
        ASSERT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error.message, c.message) << c.text;
        EXPECT_EQ(r.error.line, c.line) << c.text;
        EXPECT_EQ(r.error.column, c.column) << c.text;
        EXPECT_EQ(r.error.describe(), std::string(c.message) + " at line " + std::to_string(c.line) + " column " +
                                          std::to_string(c.column));
    }
}

TEST(Json, ColumnCountsCharacters) {
    JsonParseResult r = json_parse("[\"\xC3\xA9\xC3\xA9\" x]");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.column, 7u);  // the x is the seventh character
}

TEST(Json, DeepNestingIsRefusedNotACrash) {
    std::string deep(100000, '[');
    JsonParseResult r = json_parse(deep);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error.message, "recursion limit exceeded");
    // 512 levels still read.
    std::string ok = std::string(512, '[') + std::string(512, ']');
    EXPECT_TRUE(json_parse(ok).ok());
}

// Every item of an array, through json_each_item.
std::vector<std::string> item_texts(const JsonValue& array) {
    std::vector<std::string> out;
    json_each_item(array, [&](const JsonValue& item) {
        out.push_back(json_write(item));
        return true;
    });
    return out;
}

TEST(Json, ABudgetOfKeptItemsChangesNothingButMemory) {
    // The same value whatever the budget: written back, compared, walked.
    const char* kTexts[] = {
        "[1,2,3,4,5,6,7,8,9,10]",
        R"([[1,2,3],[4,5,6],[7,8,9]])",
        R"({"key":"k","inputs":{"v":[1,"t\u00e9\n",[true,null],{"a":[5,6,7]}],"w":[8,9]}})",
        R"([{"b":1,"c":{"d":[1,2],"e":"f"},"g":null},{"h":{}}])",
        R"([{"a":1,"a":2}])",  // a duplicate past the budget is still found
        "[]",
    };
    for (const char* t : kTexts) {
        JsonValue whole = parse_ok(t);
        for (size_t budget : {0, 1, 2, 5}) {
            JsonParseResult r = json_parse(t, JsonReadLimits{budget});
            ASSERT_TRUE(r.ok()) << t;
            EXPECT_EQ(json_write(*r.value), json_write(whole)) << t << " budget " << budget;
            EXPECT_TRUE(*r.value == whole) << t << " budget " << budget;
            EXPECT_EQ(r.value->has_duplicate_keys(), whole.has_duplicate_keys()) << t;
        }
    }
}

TEST(Json, ALongArrayKeepsItsFirstItemsAndCountsTheRest) {
    JsonParseResult r = json_parse(R"({"v":[10, 20 ,30,[40,41,42],50]})", JsonReadLimits{2});
    ASSERT_TRUE(r.ok());
    const JsonValue& v = *r.value->find("v");  // objects keep every member
    EXPECT_EQ(v.items().size(), 2u);
    EXPECT_FALSE(v.items_complete());
    EXPECT_EQ(v.item_count(), 5u);
    EXPECT_EQ(item_texts(v), (std::vector<std::string>{"10", "20", "30", "[40,41,42]", "50"}));
    // An item read again has a budget of its own, so a long one is cut short too.
    std::vector<size_t> kept;
    json_each_item(v, [&](const JsonValue& item) {
        if (item.is_array()) kept.push_back(item.items().size());
        return true;
    });
    EXPECT_EQ(kept, (std::vector<size_t>{2}));
    // The walk stops when asked to.
    size_t seen = 0;
    EXPECT_FALSE(json_each_item(v, [&](const JsonValue&) { return ++seen < 3; }));
    EXPECT_EQ(seen, 3u);
    // Without a budget every array is complete.
    JsonValue whole = parse_ok(R"([1,[2,3]])");
    EXPECT_TRUE(whole.items_complete());
    EXPECT_EQ(whole.item_count(), 2u);
}

TEST(Json, ALongObjectKeepsItsFirstMembersButTheOutermostKeepsAll) {
    JsonParseResult r = json_parse(R"({"a":1,"b":{"x":1,"y":[2],"z":3},"c":3})", JsonReadLimits{2});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value->members().size(), 3u);  // find() sees every member of the request
    ASSERT_NE(r.value->find("c"), nullptr);
    const JsonValue& b = *r.value->find("b");
    EXPECT_EQ(b.members().size(), 2u);
    EXPECT_FALSE(b.items_complete());
    EXPECT_EQ(b.item_count(), 3u);
    std::string walked;
    json_each_member(b, [&](const std::string& key, const JsonValue& value) {
        walked += key + "=" + json_write(value) + ";";
        return true;
    });
    EXPECT_EQ(walked, "x=1;y=[2];z=3;");
}

// A reader asked to pack keeps a long array of plain whole numbers as 8 bytes a
// number; everything else, and every text, reads as without it.
TEST(Json, PackedNumbersReadAsTheSameValues) {
    struct Case {
        const char* text;
        bool packed;  // the outermost array (or the first item of it)
    };
    const Case cases[] = {
        {"[1,2,3]", true},
        {"[ -9223372036854775808 , 0,9223372036854775807,-5 ]", true},
        {"[1,2]", false},                     // fewer than asked for
        {"[1,2,3,\"x\"]", false},            // not numbers only
        {"[\"x\",1,2,3]", false},
        {"[1,2,3,-0]", false},                // -0 would come back as 0
        {"[1,2,3.0]", false},                 // a point or an exponent is kept as written
        {"[1,2,1e3]", false},
        {"[1,2,9223372036854775808]", false},  // beyond 64 bits
        {"[1,2,-9223372036854775809]", false},
        {"[[1,2,3],[4,5]]", false},           // the inner one is packed, not the outer
        // Longer runs, measured ahead once three are read: the run ends at
        // space, at another item or at a number that is not plain.
        {"[1,2,3,4, 5 ,\n6,\t-7\r]", true},
        {"[1,2,3,4,5,\"x\",6]", false},
        {"[1,2,3,4,5,[6,7,8,9]]", false},
        {"[1,2,3,4,5.5,6]", false},
        {"[1,2,3,4,5,99999999999999999999]", false},
        {"[]", false},
    };
    for (const Case& c : cases) {
        const JsonValue whole = parse_ok(c.text);
        for (size_t budget : {size_t{0}, size_t{1}, std::numeric_limits<size_t>::max()}) {
            JsonReadLimits limits{budget};
            limits.packed_integers_from = 3;
            JsonParseResult r = json_parse(c.text, limits);
            ASSERT_TRUE(r.ok()) << c.text;
            EXPECT_EQ(r.value->packed_integers() != nullptr, c.packed) << c.text;
            EXPECT_EQ(json_write(*r.value), json_write(whole)) << c.text << " budget " << budget;
            EXPECT_TRUE(*r.value == whole && whole == *r.value) << c.text << " budget " << budget;
            EXPECT_EQ(item_texts(*r.value), item_texts(whole)) << c.text;
            EXPECT_EQ(r.value->item_count(), whole.item_count()) << c.text;
        }
    }
    JsonReadLimits limits;
    limits.packed_integers_from = 3;
    const JsonValue nested = *json_parse("[[1,2,3],[4,5]]", limits).value;
    EXPECT_NE(nested.items()[0].packed_integers(), nullptr);
    EXPECT_EQ(nested.items()[1].packed_integers(), nullptr);
    // A bad text is refused where it is refused without packing.
    for (const char* bad : {"[1,2,3,x]", "[1,2,3,]", "[1,2,3", "[1,2,3 4]", "[1,2,03]", "[1,2,-]"}) {
        JsonParseResult packed = json_parse(bad, limits);
        ASSERT_FALSE(packed.ok()) << bad;
        EXPECT_EQ(packed.error.describe(), json_parse(bad).error.describe()) << bad;
    }
}

TEST(Json, IntegersAreAnArrayOfNumbers) {
    JsonValue v = JsonValue::integers({3, -1, 40});
    EXPECT_TRUE(v.is_array());
    EXPECT_EQ(json_write(v), "[3,-1,40]");
    EXPECT_TRUE(v == parse_ok("[3, -1, 40]"));
    EXPECT_FALSE(v == JsonValue::integers({3, -1, 41}));
    EXPECT_FALSE(v == parse_ok("[3,-1,40.0]"));
    EXPECT_EQ(v.item_count(), 3u);
    EXPECT_TRUE(v.items().empty());
    EXPECT_FALSE(v.items_complete());
    EXPECT_FALSE(v.has_duplicate_keys());
    const JsonValue copy = v;
    // Appending turns the numbers into values first; the copy keeps its own.
    v.push_back(JsonValue::string("x"));
    EXPECT_EQ(v.packed_integers(), nullptr);
    EXPECT_EQ(v.items().size(), 4u);
    EXPECT_EQ(json_write(v), "[3,-1,40,\"x\"]");
    EXPECT_EQ(json_write(copy), "[3,-1,40]");
    EXPECT_EQ(json_write(JsonValue::integers({})), "[]");
}

// The packed text is measured before it is written in place: every width of a
// number, with text before and after it, reads as the same numbers held as values.
TEST(Json, PackedTextIsTheTextOfTheValues) {
    const std::vector<int64_t> numbers = {0,  9,         10,  -9, -10, 99, 100, 1999998, -1000000000000,
                                          INT64_MAX, INT64_MIN, 1,   -1};
    std::vector<JsonValue> values;
    for (int64_t n : numbers) values.push_back(JsonValue::number(n));
    for (size_t count = 0; count <= numbers.size(); ++count) {
        std::vector<int64_t> head(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(count));
        std::vector<JsonValue> head_values(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(count));
        JsonValue packed = JsonValue::array({JsonValue::string("before"), JsonValue::integers(head), JsonValue::number(7)});
        JsonValue held = JsonValue::array({JsonValue::string("before"), JsonValue::array(head_values), JsonValue::number(7)});
        EXPECT_EQ(json_write(packed), json_write(held)) << count;
    }
}

TEST(Json, ErrorsPastTheBudgetAreTheSame) {
    const char* kTexts[] = {"[1,2,3,x]", "[1,2,[3,4,]]", "[1,2,\"\\q\"]", "[1,2,3", "[1,2,{\"a\" 1}]",
                            "{\"a\":{\"b\":1,\"c\":2,3}}", "{\"a\":{\"b\":1,\"c\" 2}}"};
    for (const char* t : kTexts) {
        JsonParseResult whole = json_parse(t);
        JsonParseResult cut = json_parse(t, JsonReadLimits{1});
        ASSERT_FALSE(cut.ok()) << t;
        EXPECT_EQ(cut.error.describe(), whole.error.describe()) << t;
    }
}

TEST(Json, QuoteEscapesControlCharacters) {
    EXPECT_EQ(json_quote(std::string("a\"b\\c\n\r\t\b\f\x01\x7f", 12)), "\"a\\\"b\\\\c\\n\\r\\t\\b\\f\\u0001\x7f\"");
}

// Whatever bytes a text holds, what is written reads back as UTF-8: each byte
// that begins no well-formed character is one U+FFFD, the rest is kept.
TEST(Json, QuoteWritesBadBytesAsReplacementCharacters) {
    const struct {
        std::string text, written;
    } rows[] = {
        {"9\xff" "7", "\"9\uFFFD7\""},
        {"\x80", "\"\uFFFD\""},
        {"\xc0\xaf", "\"\uFFFD\uFFFD\""},          // overlong "/"
        {"\xed\xa0\x80", "\"\uFFFD\uFFFD\uFFFD\""},  // an encoded surrogate
        {"a\xc3", "\"a\uFFFD\""},                  // a cut sequence
        {"\xc3\xa9", "\"\xc3\xa9\""},               // well formed: kept
    };
    for (const auto& row : rows) {
        EXPECT_EQ(json_quote(row.text), row.written) << row.text;
        EXPECT_TRUE(json_parse(json_quote(row.text)).ok()) << row.text;
    }
}

}  // namespace
}  // namespace wy
