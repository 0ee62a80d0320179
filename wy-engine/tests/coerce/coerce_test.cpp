/*
 * Checks how typed text, JSON values and numbers become the type an input is declared with, and
 * pins the wording of the refusals. Small helpers build a declaration and a value, and most tests
 * then go through coerce_input: one helper reduces its result to a string for comparing refusals,
 * another takes out the typed value where success is expected. The number, whole-number and item
 * readers are also called directly, without a declaration. Expected messages are compared in full,
 * so a change to the wording, the quoting or the shortening of an echoed value shows up here.
 * Tests share no state; within a test a declaration is often tightened step by step, so the order
 * of its lines matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "coerce/coerce.hpp"

namespace wy {
namespace {

// Only the symbol and the type are set; limits, bounds and choices keep their defaults until a
// test sets them. The symbol is what refusals start with, as in "x: ...".
InputDecl decl(std::string symbol, std::string type) {
    InputDecl d;
    d.symbol = std::move(symbol);
    d.type = std::move(type);
    return d;
}

InputValue text(const std::string& t) { return InputValue::text(t); }
// Goes through engine_input_from_json, which keeps a number as it was written: 1e-400 is echoed as
// "1e-400" and 2.50 as "2.50". The parse result is dereferenced unchecked, so the argument must be
// valid JSON.
InputValue json(const char* t) { return engine_input_from_json(*json_parse(t).value); }
// Wraps the parsed value directly, without the engine's conversion. The same 1e-400 is then echoed
// as 0.0, which is why the tests use both helpers.
InputValue raw_json(const std::string& t) { return InputValue::json(*json_parse(t).value); }

// The refusal message, "(mismatch)", or "(ok)".
std::string outcome(const InputDecl& d, const InputValue& v) {
    // A mismatch is kept apart from a failure because it carries no message of its own here: the
    // tests can tell "not this shape at all" from "the right shape with something wrong in it".
    CoerceResult r = coerce_input(d, v);
    switch (r.status) {
        case CoerceResult::Status::Ok: return "(ok)";
        case CoerceResult::Status::Mismatch: return "(mismatch)";
        case CoerceResult::Status::Failed: return r.message;
    }
    return "";
}

// EXPECT_EQ records a failure and goes on, so the status is tested again before std::get. After a
// refusal the caller gets an empty T, and its own comparison runs on that instead of on a value
// that was not produced.
template <class T>
T coerced(const InputDecl& d, const InputValue& v) {
    CoerceResult r = coerce_input(d, v);
    EXPECT_EQ(r.status, CoerceResult::Status::Ok) << r.message;
    return r.status == CoerceResult::Status::Ok ? std::get<T>(r.value.v) : T{};
}

TEST(CoerceNumber, ReadsAndRefuses) {
    EXPECT_EQ(coerce_number(text("\u22123.5"), "x").value(), -3.5);
    // Commas are dropped wherever they stand, with no check for groups of three: "1,00.5" is
    // 100.5. For the same reason "1,5" below is 15 and not one and a half.
    EXPECT_EQ(coerce_number(text("1,00.5"), "x").value(), 100.5);
    EXPECT_EQ(coerce_number(text("1,5"), "x").value(), 15);
    EXPECT_EQ(coerce_number(raw_json("2.5"), "x").value(), 2.5);
    // Text that spells nan is recognised and refused as not finite, unlike "12 000" below, which
    // is no number at all because a blank inside the digits is not a separator.
    EXPECT_EQ(coerce_number(text("nan"), "x").error().message, "x: 'nan' is not a finite number");
    EXPECT_EQ(coerce_number(InputValue::floating(INFINITY), "x").error().message, "x: inf is not a finite number");
    // A JSON number too large for a double takes another path than a floating infinity: it is
    // reported as nan and "not a number", where the line above says inf and "not a finite number".
    EXPECT_EQ(coerce_number(InputValue::json(JsonValue::number("1e999")), "x").error().message, "x: nan is not a number");
    // A boolean is not read as 1 or 0, here or for whole numbers. Echoes show true as True and
    // null as None.
    EXPECT_EQ(coerce_number(raw_json("true"), "x").error().message, "x: expected a number, got True");
    EXPECT_EQ(coerce_number(raw_json("null"), "x").error().message, "x: None is not a number");
    EXPECT_EQ(coerce_number(text("12 000"), "x").error().message, "x: '12 000' is not a number");
}

TEST(CoerceWholeNumber, ReadsAndRefuses) {
    // A case with no whole value expects a refusal, and only then is its message compared.
    struct Case {
        InputValue value;
        std::optional<int64_t> whole;
        const char* message;
    };
    // A bare double is taken as whole only up to 2^53 = 9007199254740992. The next one,
    // 9007199254740994.0, is refused although it is whole, since beyond that point several
    // integers round to one double. Digits as written have no such limit and need only fit 64
    // bits: 9007199254740993.0 passes as JSON, while 1e19 is past the largest int64, about
    // 9.22e18.
    const Case cases[] = {
        {text("1,000"), 1000, ""},
        {text("1_000"), 1000, ""},
        {text("1,0,0,0"), 1000, ""},
        {text("\u22127"), -7, ""},
        {text(" +12 "), 12, ""},
        {text("2.0"), 2, ""},
        {InputValue::floating(2.0), 2, ""},
        {raw_json("2.0"), 2, ""},
        {text("1e3"), 1000, ""},
        {InputValue::floating(9007199254740992.0), 9007199254740992, ""},
        {InputValue::floating(9007199254740994.0), std::nullopt, "n: expected a whole number written exactly, got 9007199254740994.0"},
        {text("2.5"), std::nullopt, "n: expected a whole number written exactly, got '2.5'"},
        {text("12345678901234567890"), std::nullopt, "n: expected a whole number written exactly, got '12345678901234567890'"},
        {raw_json("false"), std::nullopt, "n: expected a whole number, got False"},
        {text("12 000"), std::nullopt, "n: '12 000' is not a number"},
        // Whole as written: the digits decide, never the double they round to.
        {text("96.99999999999999999"), std::nullopt, "n: expected a whole number written exactly, got '96.99999999999999999'"},
        {json("96.99999999999999999"), std::nullopt, "n: expected a whole number written exactly, got 96.99999999999999999"},
        {text("999999999999999.99999"), std::nullopt,
         "n: expected a whole number written exactly, got '999999999999999.99999'"},
        {json("1e-400"), std::nullopt, "n: expected a whole number written exactly, got 1e-400"},
        {raw_json("1e-400"), std::nullopt, "n: expected a whole number written exactly, got 0.0"},
        {text("-1e-400"), std::nullopt, "n: expected a whole number written exactly, got '-1e-400'"},
        {json("2.50"), std::nullopt, "n: expected a whole number written exactly, got 2.50"},
        {text("1e19"), std::nullopt, "n: expected a whole number written exactly, got '1e19'"},
        {json("1e400"), std::nullopt, "n: 1e400 is not a finite number"},
        {json("9007199254740993.0"), 9007199254740993, ""},  // exact though no double holds it
        {json("1e3"), 1000, ""},
        {json("-0.0"), 0, ""},
        {text("1_000.000"), 1000, ""},
        {text("2.9999999999999999999 ,"), std::nullopt, "n: expected a whole number written exactly, got '2.9999999999999999999 ,'"},
        {text("\u22122.0e1"), -20, ""},
    };
    for (const Case& c : cases) {
        auto r = coerce_whole_number(c.value, "n");
        // ASSERT leaves the test at once, so value() is not read from a refusal nor error() from a
        // success. The streamed message is evaluated only when the assertion fails, so r.error()
        // there is not reached on success.
        if (c.whole) {
            ASSERT_TRUE(r.ok()) << input_value_text(c.value) << ": " << r.error().message;
            EXPECT_EQ(r.value(), *c.whole);
        } else {
            ASSERT_FALSE(r.ok()) << input_value_text(c.value);
            EXPECT_EQ(r.error().message, c.message);
        }
    }
}

std::string repeat(std::string_view piece, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += piece;
    return out;
}

TEST(InputValueText, ShowsALongValueByItsFirstSixtyCharacters) {
    // One character, but three bytes in UTF-8; it comes after the sixty kept characters and is not
    // counted among them.
    const std::string cut = "\u2026";
    struct Case {
        InputValue value;
        std::string shown;
    };
    // The opening quote counts towards the sixty, so a cut text shows 59 of its characters and no
    // closing quote. With newlines the count is 1 + 29 * 2 = 59, and the sixtieth is the backslash
    // of the next escape, which is cut in half. A floating value given its written text is shown
    // by that text, not by its double.
    const Case cases[] = {
        {InputValue::text(repeat("a", 58)), "'" + repeat("a", 58) + "'"},  // 60 characters: whole
        {InputValue::text(repeat("a", 59)), "'" + repeat("a", 59) + cut},  // 61: cut
        {InputValue::text(repeat("\u00e9", 70)), "'" + repeat("\u00e9", 59) + cut},  // characters, not bytes
        {InputValue::text(repeat("\n", 70)), "'" + repeat("\\n", 29) + "\\" + cut},   // escapes count as shown
        // The quote is chosen by the whole text: a '"' past the cut still makes it "'".
        {InputValue::text(repeat("'", 70) + "\""), "'" + repeat("\\'", 29) + "\\" + cut},
        {InputValue::floating(1, "1." + repeat("0", 80)), "1." + repeat("0", 58) + cut},
        {raw_json(("[" + repeat("1, ", 40) + "\"b\"]").c_str()), ("[" + repeat("1, ", 40)).substr(0, 60) + cut},
    };
    for (const Case& c : cases) EXPECT_EQ(input_value_text(c.value), c.shown);
    // The items text is cut the same way, however long the items.
    std::vector<InputValue> items{InputValue::text(repeat("x", 100)), InputValue::integer(1)};
    // The limit holds for the whole list and not for each item: "['" and 58 letters make sixty, so
    // the second item does not appear.
    EXPECT_EQ(coerce_items_text(items), "['" + repeat("x", 58) + cut);
}

TEST(CoerceValueItems, ArraysAndObjectKeys) {
    // An object counts as a list of its keys and its values are dropped. A plain number gives no
    // list, and neither does text that looks like an array, since text is not parsed as JSON here.
    auto keys = coerce_value_items(raw_json(R"({"a": 1, "b": 2})"));
    ASSERT_TRUE(keys);
    EXPECT_EQ(coerce_items_text(*keys), "['a', 'b']");
    EXPECT_FALSE(coerce_value_items(raw_json("5")));
    EXPECT_FALSE(coerce_value_items(text("[1, 2]")));
    EXPECT_EQ(coerce_items_text(*coerce_value_items(raw_json(R"([1, 2.5, "x", null])"))), "[1, 2.5, 'x', None]");
}

TEST(CoerceText, CountsCharactersWhicheverWayTheTextArrived) {
    InputDecl d = decl("x", "text");
    d.max_length = 3;
    EXPECT_EQ(outcome(d, text("h\u00e9llo")), "x: allows at most 3 entries, got 5");
    EXPECT_EQ(outcome(d, InputValue::json(JsonValue::string("hello"))), "x: allows at most 3 entries, got 5");
    EXPECT_EQ(coerced<CoercedInput::Text>(d, text(" ab")).text, " ab");  // not trimmed
    d.min_length = 2;
    // One character of two bytes: a count in bytes would meet the minimum of 2 and let it through.
    EXPECT_EQ(outcome(d, text("\u00e9")), "x: needs at least 2 entries, got 1");
    EXPECT_EQ(outcome(d, InputValue::integer(5)), "x: expected text, got 5");
}

TEST(CoerceChoice, MatchesInAnyCaseAndKeepsTheDeclaredSpelling) {
    InputDecl d = decl("mode", "choice");
    d.choices = {"encrypt", "Decrypt"};
    // Blanks around the text are dropped and case is ignored, but the result is the choice as
    // declared, so later code can compare it with the declaration exactly. A mere beginning such
    // as "dec" does not match.
    EXPECT_EQ(coerced<CoercedInput::Text>(d, text("  dECRYPT ")).text, "Decrypt");
    EXPECT_EQ(outcome(d, text("dec")), "mode: one of encrypt, Decrypt; got 'dec'");
    d.choices = {"\u00c9t\u00e9"};
    EXPECT_EQ(coerced<CoercedInput::Text>(d, text("\u00e9T\u00c9")).text, "\u00c9t\u00e9");  // full Unicode case
}

// A text longer than every choice is refused as any other text that matches
// none, its echo shortened, however long it is; the blanks around a choice and
// a lower case longer than the choice as written still count as before.
TEST(CoerceChoice, ALongTextMatchesNoChoice) {
    InputDecl d = decl("mode", "choice");
    d.choices = {"encrypt", "decrypt"};
    // One character longer than either choice, the nearest a text can come to being ruled out by
    // its length alone.
    EXPECT_EQ(outcome(d, text("encrypts")), "mode: one of encrypt, decrypt; got 'encrypts'");
    EXPECT_EQ(outcome(d, text(std::string(10'000'000, 'e'))),
              "mode: one of encrypt, decrypt; got '" + std::string(59, 'e') + "\u2026");
    // The length has to be judged after the blanks are dropped: this text is over a thousand
    // characters long, yet seven remain and match.
    EXPECT_EQ(coerced<CoercedInput::Text>(d, text(std::string(1000, ' ') + "ENCRYPT\t")).text, "encrypt");
    d.choices = {"\u0130x"};  // U+0130 lower-cases to two characters: "i̇x" has three
    EXPECT_EQ(coerced<CoercedInput::Text>(d, text("i\u0307X")).text, "\u0130x");
}

TEST(CoerceBoolean, Spellings) {
    InputDecl d = decl("b", "boolean");
    // The integer 1 counts as true, but the floating 1.0 further down is refused, and so is the
    // short spelling "y".
    for (InputValue v : {text("YES"), text("1"), text("true"), raw_json("true"), InputValue::integer(1)})
        EXPECT_TRUE(coerced<CoercedInput::Boolean>(d, v).value) << input_value_text(v);
    for (InputValue v : {text(" No "), text("0"), raw_json("false")})
        EXPECT_FALSE(coerced<CoercedInput::Boolean>(d, v).value) << input_value_text(v);
    EXPECT_EQ(outcome(d, text("y")), "b: expected true or false, got 'y'");
    EXPECT_EQ(outcome(d, InputValue::floating(1.0)), "b: expected true or false, got 1.0");
}

// A range refusal quotes the number as the user wrote it (shortened as every
// echo is), so the digit that broke the bound stays visible; a whole number past
// 64 bits is past the bound on its side, not inexact.
TEST(CoerceInteger, RangeRefusalsQuoteTheNumberAsWritten) {
    InputDecl d = decl("n", "integer");
    // A bound holds the number to compare with and the text to show. Messages use the text, so the
    // limit reads 1000000000000000 rather than 1e+15.
    d.max = InputBound{1e15, "1000000000000000"};
    d.min = InputBound{-5, "-5"};
    const std::string digits401 = "1" + std::string(400, '0');
    // The echo of a number has no quotes, so all sixty characters are digits: the 1 and 59 zeros,
    // then the ellipsis.
    const std::string shown401 = "1" + std::string(59, '0') + "\u2026";
    struct Case {
        InputValue value;
        std::string message;
    };
    // Blanks around the number are dropped from the echo, but its commas and its minus sign stay
    // as typed. For the negative 401 digits the sign takes one of the sixty places: removing four
    // bytes from shown401 removes the three-byte ellipsis and one zero, then the ellipsis is put
    // back. A number that is not whole is refused as inexact before any bound is looked at, as 2.5
    // shows.
    const Case cases[] = {
        {raw_json("1000000000000001"), "n: must be at most 1000000000000000, got 1000000000000001"},
        {InputValue::integer(1000000000000001), "n: must be at most 1000000000000000, got 1000000000000001"},
        {text(" 1,000,000,000,000,001 "), "n: must be at most 1000000000000000, got 1,000,000,000,000,001"},
        {text("\u22126"), "n: must be at least -5, got \u22126"},
        {text(digits401), "n: must be at most 1000000000000000, got " + shown401},
        {raw_json(digits401), "n: must be at most 1000000000000000, got " + shown401},
        {text("-" + digits401), "n: must be at least -5, got -" + shown401.substr(0, shown401.size() - 4) + "\u2026"},
        {text("1e19"), "n: must be at most 1000000000000000, got 1e19"},
        {text("2.5"), "n: expected a whole number written exactly, got '2.5'"},
        {InputValue::floating(1e300), "n: expected a whole number written exactly, got 1e+300"},  // a double: not exact
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(d, c.value), c.message) << input_value_text(c.value);
    EXPECT_EQ(coerced<CoercedInput::Integer>(d, text("1,000")).value, 1000);
    // Without a bound on its side a number past 64 bits cannot be held: it stays refused as inexact.
    InputDecl unbounded = decl("n", "integer");
    // The opening quote takes one place here, so one zero fewer is shown; the same four bytes are
    // removed as for the minus sign above.
    EXPECT_EQ(outcome(unbounded, text(digits401)), "n: expected a whole number written exactly, got '" + shown401.substr(0, shown401.size() - 4) + "\u2026");
}

TEST(CoerceVector, TextAndArrays) {
    InputDecl d = decl("v", "vector");
    // Commas, semicolons and blanks all separate entries, and may be mixed. Outer brackets are
    // optional, and an empty place between two commas adds no entry, so "3,,4" has two.
    EXPECT_EQ(coerced<CoercedInput::Vector>(d, text("3, 4; 5")).values, (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(coerced<CoercedInput::Vector>(d, text("[3 4 5]")).values, (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(coerced<CoercedInput::Vector>(d, text("3,,4")).values, (std::vector<double>{3, 4}));
    EXPECT_EQ(coerced<CoercedInput::Vector>(d, json("[1, 2.5]")).values, (std::vector<double>{1, 2.5}));
    EXPECT_EQ(outcome(d, text("[1, 2, x]")), "v: 'x' is not a number");
    // A lone JSON number is not a list, so it is a mismatch and not a list of one.
    EXPECT_EQ(outcome(d, json("5")), "(mismatch)");
    d.min_length = 1;
    // Empty text is a list of no entries; it is the minimum that refuses it, not the reading. The
    // message says "entry" for 1 and "entries" otherwise.
    EXPECT_EQ(outcome(d, text("")), "v: needs at least 1 entry, got 0");
    d.max_length = 2;
    EXPECT_EQ(outcome(d, json("[1, 2, 3]")), "v: allows at most 2 entries, got 3");
}

// A JSON value read as the compute entry reads requests: long arrays keep only
// their first items in memory.
InputValue long_json(const std::string& t) {
    // The parse result stays in a local because find returns a pointer into it, which is read on
    // the next line.
    JsonParseResult request = json_parse(R"({"v": )" + t + "}", JsonReadLimits{4});
    return engine_input_from_json(*request.value->find("v"));
}

// Writes the array 1 to n, with an optional last item taken as raw JSON: numbers_json(2, "\"x\"")
// is [1, 2, "x"]. With a last item n must be at least 1, or the array would start with a comma.
std::string numbers_json(size_t n, std::string_view last = "") {
    std::string out = "[";
    for (size_t i = 1; i <= n; ++i) out += (i > 1 ? ", " : "") + std::to_string(i);
    if (!last.empty()) out += ", " + std::string(last);
    return out + "]";
}

TEST(CoerceVector, AListPastItsMaximumIsReadToTheEndButNotKept) {
    InputDecl d = decl("v", "vector");
    d.max_length = 3;
    // Every entry is still read, so an unreadable one past the maximum is the refusal.
    EXPECT_EQ(outcome(d, json(R"([1, 2, 3, 4, "x"])")), "v: 'x' is not a number");
    EXPECT_EQ(outcome(d, text("1 2 3 4 x")), "v: 'x' is not a number");
    EXPECT_EQ(outcome(d, long_json(numbers_json(100, "\"x\""))), "v: 'x' is not a number");
    // The count reported is that of the whole list, including the entries not kept in memory.
    EXPECT_EQ(outcome(d, long_json(numbers_json(100))), "v: allows at most 3 entries, got 100");
    EXPECT_EQ(outcome(d, text(numbers_json(100).c_str())), "v: allows at most 3 entries, got 100");
    std::string keys = "{";  // an object's keys are its entries
    // The object is left open so that each use can close it, the second after one more key. That
    // key is "x" with the value 0: the refusal names 'x', which shows that keys are read and
    // values are not.
    for (int i = 1; i <= 100; ++i) keys += (i > 1 ? ", \"" : "\"") + std::to_string(i) + "\": null";
    EXPECT_EQ(outcome(d, long_json(keys + "}")), "v: allows at most 3 entries, got 100");
    EXPECT_EQ(outcome(d, long_json(keys + ", \"x\": 0}")), "v: 'x' is not a number");
    // Without a maximum, the entries the reader did not keep still arrive.
    std::vector<double> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(coerced<CoercedInput::Vector>(decl("v", "vector"), long_json(numbers_json(10))).values, ten);
}

TEST(CoerceNumber, AFractionARoundedDoubleWouldLoseIsKept) {
    // The other double around the written value, so that it does not pass for whole.
    InputDecl d = decl("v", "vector");
    // 96.99999999999999999 rounds to 97.0, which would pass for a whole number, so the double just
    // below 97 is taken instead; 97.00000000000000001 gets the one just above. 1e-400 would round
    // to zero and becomes 5e-324, the smallest positive double. 2.000 and 1e15 are exact and stay
    // as they are.
    const std::vector<double> kept{std::nextafter(97.0, 0.0), std::nextafter(97.0, INFINITY), 5e-324, -5e-324, 2.0, 1e15};
    EXPECT_EQ(coerced<CoercedInput::Vector>(
                  d, json("[96.99999999999999999, 97.00000000000000001, 1e-400, -1e-400, 2.000, 1e15]")).values, kept);
    EXPECT_EQ(coerced<CoercedInput::Vector>(d, text("96.99999999999999999; 97.00000000000000001 1e-400 \u22121e-400 2.0 1e15"))
                  .values, kept);
    EXPECT_EQ(coerce_number(text("0.99999999999999999999"), "x").value(), std::nextafter(1.0, 0.0));
    // Past 2^52 every double is whole: nothing to keep.
    EXPECT_EQ(coerce_number(text("4503599627370496.5"), "x").value(), 4503599627370496.0);
}

TEST(CoerceMatrix, RowsOfEqualLength) {
    InputDecl d = decl("m", "matrix");
    const std::vector<std::vector<double>> two_by_two{{1, 2}, {3, 4}};
    // Rows may be split by semicolons or by brackets, with or without a comma between the
    // brackets, and a semicolon at the end adds no empty row.
    for (const char* t : {"1 2; 3 4", "1,2;3,4", "[[1, 2], [3, 4]]", "[[1,2][3,4]]", "1 2; 3 4;"})
        EXPECT_EQ(coerced<CoercedInput::Matrix>(d, text(t)).rows, two_by_two) << t;
    EXPECT_EQ(coerced<CoercedInput::Matrix>(d, json("[[1, 2], [3, 4]]")).rows, two_by_two);
    // A row given as JSON text is read character by character, so "12" is the row 1, 2 and not the
    // single number 12.
    EXPECT_EQ(coerced<CoercedInput::Matrix>(d, json(R"(["12", "34"])")).rows, two_by_two);
    EXPECT_EQ(outcome(d, text("1 2; 3")), "m: expected a rectangular matrix (rows of equal length)");
    // No rows at all is refused as not rectangular, rather than taken as an empty matrix.
    EXPECT_EQ(outcome(d, text("")), "m: expected a rectangular matrix (rows of equal length)");
    // Rows in brackets need the outer pair as well. Without it a bracket stays on the second
    // entry, and the refusal quotes '2]'.
    EXPECT_EQ(outcome(d, text("[1, 2], [3, 4]")), "m: '2]' is not a number");
    EXPECT_EQ(outcome(d, json("[[1, \"a\"]]")), "m: 'a' is not a number");
    // A JSON array whose items are plain numbers has no rows, which is a mismatch; a bad entry
    // inside a real row, as above, is a refusal with a message.
    EXPECT_EQ(outcome(d, json("[1, 2]")), "(mismatch)");
    EXPECT_EQ(outcome(d, json("7")), "(mismatch)");
}

TEST(CoerceEdges, TextForms) {
    InputDecl d = decl("e", "edges");
    auto edges = coerced<CoercedInput::Edges>(d, text("A-B, B-C,"));
    // The size is asserted before indexing, since a refused input comes back from coerced as an
    // empty list. Where only one edge is looked at, at() does this job by throwing.
    ASSERT_EQ(edges.edges.size(), 2u);
    EXPECT_EQ(edges.edges[1].u, "B");
    EXPECT_EQ(edges.edges[1].v, "C");
    EXPECT_FALSE(edges.edges[0].weight);

    EXPECT_EQ(coerced<CoercedInput::Edges>(d, text("A\u2013B 2.5")).edges.at(0).weight, 2.5);  // en dash
    // An em dash, as pasted from a document, separates the names too.
    auto pasted = coerced<CoercedInput::Edges>(d, text("A\u2014B 3, B \u2014 C 2, C\u2014>D 1"));
    ASSERT_EQ(pasted.edges.size(), 3u);
    EXPECT_EQ(pasted.edges[0].u + "|" + pasted.edges[0].v, "A|B");
    EXPECT_EQ(pasted.edges[1].u + "|" + pasted.edges[1].v, "B|C");
    EXPECT_EQ(pasted.edges[2].v, "D");
    // After two names set apart by a blank, the minus belongs to the weight and is not read as a
    // separator.
    EXPECT_EQ(coerced<CoercedInput::Edges>(d, text("A B -3")).edges.at(0).weight, -3);
    auto arrows = coerced<CoercedInput::Edges>(d, text("1->2 1, B -> C 4"));  // directed edges keep their names
    EXPECT_EQ(arrows.edges.at(0).v, "2");
    EXPECT_EQ(arrows.edges.at(1).v, "C");
    EXPECT_EQ(arrows.edges.at(1).weight, 4);
    EXPECT_EQ(coerced<CoercedInput::Edges>(d, text("A - B \u22121e2; C D 4")).edges.at(0).weight, -100);
    EXPECT_EQ(outcome(d, text("A-B 1, B-C")), "e: give a weight for every edge or for none");
    // A name cannot hold a hyphen in this form: "A-B-C" could be split in two ways and is refused,
    // not guessed.
    EXPECT_EQ(outcome(d, text("A-B-C")), "e: cannot read the edge 'A-B-C'; write 'A-B' or 'A B'");
    EXPECT_EQ(outcome(d, text("A B C D")), "e: cannot read the edge 'A B C D'; write 'A-B' or 'A B'");
    // The edge itself can be read here and only its weight is bad, so the message is about the
    // number and not about the edge.
    EXPECT_EQ(outcome(d, text("A-B 2.5.1")), "e: '2.5.1' is not a number");
    d.max_length = 1;
    EXPECT_EQ(outcome(d, text("A-B; B-C")), "e: allows at most 1 entry, got 2");
}

TEST(CoerceEdges, ArrayForms) {
    InputDecl d = decl("e", "edges");
    // A text edge is its characters: "CD7" is C to D with weight 7.
    auto edges = coerced<CoercedInput::Edges>(d, json(R"([["A", "B", 2], "CD7"])"));
    ASSERT_EQ(edges.edges.size(), 2u);
    EXPECT_EQ(edges.edges[1].u, "C");
    EXPECT_EQ(edges.edges[1].weight, 7);
    EXPECT_EQ(outcome(d, json(R"([["A", "B"], ["B", "C", 2]])")), "e: give a weight for every edge or for none");
    // An item with the right count but an empty name has its own message, apart from one with too
    // few or too many parts.
    EXPECT_EQ(outcome(d, json(R"([["A", ""]])")), "e: an edge needs two node names; got ['A', '']");
    EXPECT_EQ(outcome(d, json(R"([["A", "B", 1, 2]])")), "e: each edge is (u, v) or (u, v, weight); got ['A', 'B', 1, 2]");
    EXPECT_EQ(outcome(d, json("[1, 2]")), "(mismatch)");
    // The object gives its key "A" as a text edge, and one character makes only one part, hence
    // the echo ['A'].
    EXPECT_EQ(outcome(d, json(R"({"A": 1})")), "e: each edge is (u, v) or (u, v, weight); got ['A']");
    EXPECT_EQ(coerced<CoercedInput::Edges>(d, json(R"([[1, 2]])")).edges.at(0).u, "1");
    // A number names a node by the text it is written with: past double
    // precision, past double range, or with a trailing zero.
    auto numbers = coerced<CoercedInput::Edges>(d, json(R"([[100000000000000000000001, 100000000000000000000002], [1e400, 2.50]])"));
    EXPECT_EQ(numbers.edges.at(0).u, "100000000000000000000001");
    EXPECT_EQ(numbers.edges.at(0).v, "100000000000000000000002");
    EXPECT_EQ(numbers.edges.at(1).u, "1e400");
    EXPECT_EQ(numbers.edges.at(1).v, "2.50");
}

// A node name is a label of at most 100 characters (trimmed, counted in
// characters): a longer one makes its edge invalid, and is never echoed.
TEST(CoerceEdges, ANodeNameHasAtMostAHundredCharacters) {
    InputDecl d = decl("e", "edges");
    const std::string longest(COERCE_MAX_NODE_NAME_CHARS, 'A');
    const std::string wide = repeat("\u00e9", COERCE_MAX_NODE_NAME_CHARS);  // 200 bytes
    // The blanks around the first name are not counted, or its 100 characters would be over the
    // limit. The second name is 200 bytes long and still allowed.
    EXPECT_EQ(coerced<CoercedInput::Edges>(d, text(" " + longest + " - B, B-" + wide)).edges.at(1).v, wide);
    EXPECT_EQ(coerced<CoercedInput::Edges>(d, long_json("[[\"" + longest + "\", \"B\"]]")).edges.at(0).u, longest);
    const std::string refusal = "e: a node name allows at most 100 characters, got 101";
    EXPECT_EQ(outcome(d, text("A-B, B-" + longest + "A")), refusal);
    // 100 letters and one two-byte character are 101 characters but 102 bytes; the refusal must
    // say 101.
    EXPECT_EQ(outcome(d, text("A " + longest + "\u00e9 4, B C 1")), refusal);  // read by the blank pattern
    EXPECT_EQ(outcome(d, long_json("[[\"" + longest + "A\", \"B\"]]")), refusal);
    EXPECT_EQ(outcome(d, text("A-" + std::string(1'000'000, 'B'))), "e: a node name allows at most 100 characters, got 1000000");
    // The first invalid edge is the one named, as for every other fault of an edge.
    EXPECT_EQ(outcome(d, text("A-B, C-" + longest + "C, D-" + longest + "DD")), refusal);
}

TEST(CoerceEdges, AllEdgesAreReadBeforeAnInvalidOneRefuses) {
    InputDecl d = decl("e", "edges");
    // An edge that cannot be read, or one that is no list, wins over an earlier invalid edge.
    EXPECT_EQ(outcome(d, json(R"([["A", ""], 5])")), "(mismatch)");
    // The first edge has a bad weight, but the second cannot be split into names at all, and that
    // is reported first. Between two edges that are both merely invalid, as on the next line, the
    // earlier one is named.
    EXPECT_EQ(outcome(d, text("A-B 2.5.1, A-B-C")), "e: cannot read the edge 'A-B-C'; write 'A-B' or 'A B'");
    EXPECT_EQ(outcome(d, json(R"([["A", ""], ["B"]])")), "e: an edge needs two node names; got ['A', '']");
    // An edge of many items shows its first ones.
    EXPECT_EQ(outcome(d, long_json("[" + numbers_json(100) + "]")),
              "e: each edge is (u, v) or (u, v, weight); got " + numbers_json(100).substr(0, 60) + "\u2026");
    // 49 edges each followed by a comma and a last one without, so 50 in all. The text form below
    // ends in a comma instead, which adds no edge, and counts 50 too.
    std::string many = "[" + repeat("[\"A\", \"B\"], ", 49) + "[\"A\", \"B\"]]";
    EXPECT_EQ(coerced<CoercedInput::Edges>(d, long_json(many)).edges.size(), 50u);
    d.max_length = 2;
    EXPECT_EQ(outcome(d, long_json(many)), "e: allows at most 2 entries, got 50");
    EXPECT_EQ(outcome(d, text(repeat("A-B, ", 50).c_str())), "e: allows at most 2 entries, got 50");
}

TEST(CoerceInput, UnknownType) {
    // Reading numbers has a function of its own, yet "number" is not a type a declaration can
    // name; an unknown type is refused with a message even when the value would be readable.
    EXPECT_EQ(outcome(decl("x", "number"), text("1")), "x: unknown input type 'number'");
    EXPECT_EQ(outcome(decl("x", ""), text("1")), "x: unknown input type ''");
}

TEST(AnswerUnitUnreadable, NamesTheKindWithSpaces) {
    Answer a;
    QuantityKind k;
    k.name = "angular_velocity";
    k.unit = "rad/s";
    // Fills in both the outcome and the message of the answer passed to it. The underscore in the
    // kind's name becomes a blank, and the kind's unit supplies the example, "3 rad/s".
    answer_unit_unreadable(a, "w", text("fast"), k);
    EXPECT_EQ(a.outcome, INVALID_INPUT);
    EXPECT_EQ(a.message, "cannot read w='fast': give a number and a unit of angular velocity (e.g. '3 rad/s').");
}

}  // namespace
}  // namespace wy
