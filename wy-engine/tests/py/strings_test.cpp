// str methods called by name. Each case is receiver.method(args) and the
// outcome: the repr of the result, or "Kind: message" of the error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "py/result.hpp"
#include "py/strings.hpp"
#include "py/text.hpp"

namespace wy {
namespace {

// Checks the string methods by calling py_str_method with a name and arguments, and translation by
// calling py_str_translate as well. Each result or error is reduced to one text by outcome, so run
// can compare both kinds against the same column. Several rows differ on purpose from CPython,
// such as a replace count or a split limit that is not read, so CPython's answer is no guide to
// the expected text here.
std::string outcome(const PyValueResult& r) {
    if (r.ok()) return py_repr(r.value());
    std::string s(error_kind_name(r.error().kind));
    // An error without a message is shown by its kind alone, which is why the size refusals read
    // just "Overflow".
    if (r.error().has_message()) s += ": " + r.error().message;
    return s;
}

// Receiver and expected text are C strings and end at the first zero byte, so a row cannot hold a
// text with a zero byte inside.
struct Case {
    const char* text;
    const char* method;
    std::vector<PyValue> args;
    const char* expected;
};

// A mismatch does not stop the loop, so one run reports every failing row of a table.
void run(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(outcome(py_str_method(c.text, c.method, c.args)), c.expected)
            << "'" << c.text << "'." << c.method << " with " << c.args.size() << " argument(s)";
}

PyValue tuple(std::vector<PyValue> items) { return py_tuple_from_vec(std::move(items)); }
PyValue list(std::vector<PyValue> items) { return py_list_from_vec(std::move(items)); }

// Starts and results count characters: x in "é€x" is at 2, although five bytes come before it. A
// negative start counts from the end, so -1 in a text of six begins at 5. An empty needle is
// counted once more than there are characters, giving 4 for "abc" and 3 for "é€".
TEST(StrMethods, Searching) {
    run({
        {"abcabc", "find", {"c"}, "2"},
        {"abcabc", "find", {"c", 3}, "5"},
        {"abcabc", "find", {"c", -1}, "5"},
        {"abcabc", "find", {"c", -100}, "2"},    // clamped to the start
        {"abcabc", "find", {"", 3}, "3"},
        {"abcabc", "find", {"", 6}, "6"},        // the empty part at the end still exists
        {"abcabc", "find", {"", 7}, "-1"},       // past the end: no part at all
        {"abcabc", "find", {"c", PyValue()}, "2"},
        {"abcabc", "find", {"c", true}, "2"},    // a bool start is 0 or 1
        {"é€x", "find", {"x"}, "2"},            // characters, not bytes
        {"é€xé€x", "find", {"x", 3}, "5"},
        {"abcabc", "index", {"z"}, "Value: substring not found"},
        {"abcabc", "index", {"a", 9}, "Value: substring not found"},
        {"abcabc", "index", {"b", 2}, "4"},
        {"aaaa", "count", {"aa"}, "2"},          // non-overlapping
        {"abc", "count", {""}, "4"},
        {"é€", "count", {""}, "3"},
        {"abc", "count", {"a", 10}, "0"},
        {"abcabc", "count", {"bc", 2}, "1"},
    });
}

TEST(StrMethods, SearchArgumentFailures) {
    // The shift is made on an mpz_class, since shifting a plain int by 70 would be undefined.
    mpz_class big = mpz_class(1) << 70;
    run({
        {"abc", "find", {PyValue()}, "Type: a str is required"},
        {"abc", "find", {}, "Type: missing argument"},
        {"abc", "find", {"a", 1.5}, "Type: an integer is required"},
        {"abc", "find", {"a", PyValue(big)}, "Unsupported: an integer beyond 64 bits"},
        {"abc", "count", {5}, "Type: a str is required"},
    });
}

// The start is applied before the prefix is looked at. Start 5 lies past the end of "abc", so even
// the number 5 as prefix gives False, while without a start the same number is a type error. A
// tuple is tried from left to right up to the first hit, so a bad item matters only if it is
// reached.
TEST(StrMethods, StartsAndEnds) {
    run({
        {"abc", "startswith", {"ab"}, "True"},
        {"abc", "startswith", {tuple({"x", "a"})}, "True"},
        {"abc", "startswith", {tuple({"a", 1})}, "True"},  // the bad item is never reached
        {"abc", "startswith", {tuple({1, "a"})}, "Type: a str is required"},
        {"abc", "startswith", {tuple({})}, "False"},
        {"abc", "startswith", {"a", 5}, "False"},
        {"abc", "startswith", {5, 5}, "False"},            // no part: the argument is never read
        {"abc", "startswith", {"b", 1}, "True"},
        {"abc", "startswith", {"bc", -2}, "True"},
        {"abc", "startswith", {}, "Type: missing argument"},
        {"abc", "startswith", {5}, "Type: a str is required"},
        {"abc", "endswith", {""}, "True"},
        {"abc", "endswith", {"bc"}, "True"},
        {"abc", "endswith", {tuple({"x", "c"}), 1}, "True"},
        {"abc", "endswith", {"a", 0}, "False"},
        {"", "endswith", {""}, "True"},
    });
}

// capitalize lowers everything after the first character, so "hELLO wORLD" loses its inner
// capitals. The first character gets its full uppercase form, which makes ß into SS and not Ss. In
// title only a space starts a new word; an apostrophe, a hyphen or a tab does not.
TEST(StrMethods, CaseMapping) {
    run({
        {"abc Déf", "upper", {}, "'ABC DÉF'"},
        {"straße", "upper", {}, "'STRASSE'"},   // one character becomes two
        {"ABC Déf", "lower", {}, "'abc déf'"},
        {"ΑΣ", "lower", {}, "'ας'"},            // final sigma
        {"ΑΣΑ", "lower", {}, "'ασα'"},          // not final: ordinary sigma
        {"ßa", "capitalize", {}, "'SSa'"},
        {"hELLO wORLD", "capitalize", {}, "'Hello world'"},
        {"Σ", "capitalize", {}, "'Σ'"},
        {"", "capitalize", {}, "''"},
        {"hello  world", "title", {}, "'Hello  World'"},  // both spaces kept
        {" a b ", "title", {}, "' A B '"},
        {"o'neil", "title", {}, "\"O'neil\""},
        {"hello-world", "title", {}, "'Hello-world'"},
        {"a\tb", "title", {}, "'A\\tb'"},                // a tab starts no word
        {"ßx", "title", {}, "'SSx'"},
    });
}

// The empty text fails every class here except isascii. isdigit refuses ² and ٣, both of which
// CPython accepts. For isupper a digit does no harm beside capitals, but a text with no letter at
// all is False.
TEST(StrMethods, Classes) {
    run({
        {"", "isdigit", {}, "False"},   {"", "isalpha", {}, "False"},   {"", "isspace", {}, "False"},
        {"", "isupper", {}, "False"},   {"", "islower", {}, "False"},   {"", "isascii", {}, "True"},
        {"0123", "isdigit", {}, "True"}, {"²", "isdigit", {}, "False"}, {"٣", "isdigit", {}, "False"},
        {"abcé", "isalpha", {}, "True"}, {"ab1", "isalpha", {}, "False"},
        {" \t\n\u00a0\u3000", "isspace", {}, "True"},
        {"\x1c", "isspace", {}, "False"},  // file separator: not White_Space here
        {"abc\x7f", "isascii", {}, "True"}, {"é", "isascii", {}, "False"},
        {"ABC1", "isupper", {}, "True"}, {"1", "isupper", {}, "False"}, {"AbC", "isupper", {}, "False"},
        {"abc1", "islower", {}, "True"}, {"ǅ", "islower", {}, "True"},  // titlecase ǅ has neither Uppercase nor Lowercase
    });
}

// The argument is a set of characters, not a prefix or suffix: "yx" strips "xyaxy" from both ends
// in either order. An empty set removes nothing. Passing None is an error, unlike leaving the
// argument out, which trims white space.
TEST(StrMethods, Trimming) {
    run({
        {" \t a b \n\u3000", "strip", {}, "'a b'"},
        {"  a  ", "lstrip", {}, "'a  '"},
        {"  a  ", "rstrip", {}, "'  a'"},
        {"xyaxy", "strip", {"yx"}, "'a'"},
        {"éaé", "strip", {"é"}, "'a'"},
        {"xax", "strip", {""}, "'xax'"},
        {"xax", "rstrip", {"x"}, "'xa'"},
        {"xxx", "strip", {"x"}, "''"},
        {"xax", "strip", {PyValue()}, "Type: a str is required"},
    });
}

// Widths count characters, so é padded to 3 gets two fills. When center has an odd number of
// fills, the width decides the side: "ab" in 5 has three, two of them on the left, while "abc" in
// 6 has three with two on the right. zfill puts its zeros after a sign, and the sign counts
// towards the width: "-42" in 5 gets two zeros.
TEST(StrMethods, Padding) {
    run({
        {"ab", "center", {5}, "'  ab '"},
        {"ab", "center", {6}, "'  ab  '"},
        {"abc", "center", {6}, "' abc  '"},   // odd pad, even width: extra goes right
        {"a", "center", {4, "xy"}, "'xaxx'"},  // only the first fill character counts
        {"a", "center", {4, ""}, "' a  '"},
        {"ab", "ljust", {-3}, "'ab'"},
        {"ab", "zfill", {0}, "'ab'"},
        {"-42", "zfill", {5}, "'-0042'"},
        {"+", "zfill", {3}, "'+00'"},
        {"42", "zfill", {4}, "'0042'"},
        {"é", "ljust", {3}, "'é  '"},
        {"é", "rjust", {3, "€"}, "'€€é'"},
        {"ab", "ljust", {}, "Type: width"},
        {"ab", "rjust", {}, "Type: width"},
        {"ab", "center", {}, "Type: width"},
        {"ab", "zfill", {}, "Type: zfill"},
        {"ab", "ljust", {2.0}, "Type: an integer is required"},
        {"ab", "ljust", {5, 1}, "Type: a str is required"},
    });
}

TEST(StrMethods, AbsurdSizesAreRefusedNotAllocated) {
    // No machine could hold 2 to the power 62 bytes, so the size has to be judged before anything
    // is allocated. The center row goes further: INT64_MAX fills of two bytes each would overflow
    // a plain 64-bit product.
    const int64_t huge = int64_t{1} << 62;
    run({
        {"a", "ljust", {huge}, "Overflow"},
        {"a", "center", {INT64_MAX, "é"}, "Overflow"},
        {"-1", "zfill", {huge}, "Overflow"},
    });
    // A replacement that multiplies the text past the limit.
    std::string big(1 << 20, 'a');
    // Each of the 2 to the power 20 letters would become 2 to the power 11 bytes, 2 to the power
    // 31 in all, though both inputs are small.
    PyValue repl = make_str(std::string(1 << 11, 'b'));
    EXPECT_EQ(outcome(py_str_method(big, "replace", std::vector<PyValue>{"a", repl})), "Overflow");
    // A separator repeated between many items.
    PyValue sep_items = list(std::vector<PyValue>(1 << 12, PyValue("")));
    // The items are empty, so the size comes from the separators alone: 4095 gaps of 524288 bytes,
    // 2146959360 in total.
    std::string sep(1 << 19, ',');
    EXPECT_EQ(outcome(py_str_method(sep, "join", std::vector<PyValue>{sep_items})), "Overflow");
    PyValue wide = make_str(std::string(1 << 11, 'w'));
    // The key 97 is the code point of 'a', so every character of big is widened, again to 2 to the
    // power 31 bytes.
    PyValue table = py_dict_from_vec({{PyValue(97), wide}});
    EXPECT_EQ(outcome(py_str_translate(big, table)), "Overflow");
}

// Without a separator, runs of white space split and no empty piece appears, so a blank text gives
// an empty list. With one, each occurrence splits: "a,,b" has an empty middle and an empty text
// gives one empty piece. splitlines ends a line at a newline, with or without a carriage return
// before it, but not at a lone carriage return, and a final newline adds no further line. The
// literal holding \x1c is broken in two because b would be read as another hex digit.
TEST(StrMethods, Splitting) {
    run({
        {"  a \t b\n", "split", {}, "['a', 'b']"},
        {"", "split", {}, "[]"},
        {" \u3000 ", "split", {}, "[]"},
        {"a\x1c" "b", "split", {}, "['a\\x1cb']"},  // U+001C does not split
        {"a,,b", "split", {","}, "['a', '', 'b']"},
        {",a,", "split", {","}, "['', 'a', '']"},
        {"a b", "split", {" ", 0}, "['a', 'b']"},  // no maxsplit is read
        {"abc", "split", {""}, "['', 'a', 'b', 'c', '']"},
        {"é€", "split", {""}, "['', 'é', '€', '']"},
        {"", "split", {","}, "['']"},
        {"abc", "split", {"x"}, "['abc']"},
        {"a::b::", "split", {"::"}, "['a', 'b', '']"},
        {"a", "split", {PyValue()}, "Type: a str is required"},
        {"a\r\nb\n", "splitlines", {}, "['a', 'b']"},
        {"a\rb", "splitlines", {}, "['a\\rb']"},
        {"\n", "splitlines", {}, "['']"},
        {"", "splitlines", {}, "[]"},
        {"a\n\nb", "splitlines", {}, "['a', '', 'b']"},
        {"\r\n", "splitlines", {}, "['']"},
    });
}

// join takes any iterable shown here, and a str yields its characters. Replacing an empty text
// inserts before each character and at the end, so "ab" gets three dashes and an empty text gets
// one. Matches do not overlap: "aaaa" holds two "aa".
TEST(StrMethods, JoinAndReplace) {
    run({
        {", ", "join", {list({"a", "b", "c"})}, "'a, b, c'"},
        {"-", "join", {tuple({})}, "''"},
        {"-", "join", {"abc"}, "'a-b-c'"},
        {"-", "join", {list({"a", 1})}, "Type: a str is required"},
        {"-", "join", {5}, "Type: object is not iterable"},
        {"-", "join", {}, "Type: join"},
        {"x y", "replace", {" ", ""}, "'xy'"},
        {"ab", "replace", {"", "-"}, "'-a-b-'"},
        {"", "replace", {"", "-"}, "'-'"},
        {"aaa", "replace", {"a", "b", 1}, "'bbb'"},  // no count is read
        {"aaaa", "replace", {"aa", "b"}, "'bb'"},
        {"é€é", "replace", {"€", "e"}, "'éeé'"},
        {"ab", "replace", {"a"}, "Type: missing argument"},
        {"ab", "replace", {1, "a"}, "Type: a str is required"},
    });
}

TEST(StrMethods, Translate) {
    // The table is keyed by code point and shows each kind of entry: a text is inserted, None
    // deletes, and a number is a code point, 8364 being €. The d has no entry and stays.
    PyValue table = py_dict_from_vec({{PyValue(97), PyValue("xy")}, {PyValue(98), PyValue()}, {PyValue(99), 8364}});
    EXPECT_EQ(outcome(py_str_translate("abcd", table)), "'xy€d'");
    // A float key equal to the code point is found, as numeric keys compare by value.
    EXPECT_EQ(outcome(py_str_translate("a", py_dict_from_vec({{PyValue(97.0), PyValue("z")}}))), "'z'");
    EXPECT_EQ(outcome(py_str_translate("a", py_dict_from_vec({{PyValue(97), -1}}))), "Value: chr() arg not in range");
    // 0xD800 is a surrogate, which UTF-8 cannot encode.
    EXPECT_EQ(outcome(py_str_translate("a", py_dict_from_vec({{PyValue(97), 0xD800}}))),
              "Value: chr() arg not in range");
    // A bool is not taken as code point 1 here, although the search methods accept one as a start.
    EXPECT_EQ(outcome(py_str_translate("a", py_dict_from_vec({{PyValue(97), true}}))),
              "Type: character mapping must return integer, None or str");
    EXPECT_EQ(outcome(py_str_translate("b", py_dict_from_vec({{PyValue(97), true}}))), "'b'");  // never looked up
    // With no characters there is no lookup, so a table of the wrong type goes unnoticed; the next
    // line shows that one character is enough to refuse it.
    EXPECT_EQ(outcome(py_str_translate("", PyValue(5))), "''");
    EXPECT_EQ(outcome(py_str_translate("a", PyValue(5))), "Type: unsupported operand for translate");
    // Through the method table too.
    EXPECT_EQ(outcome(py_str_method("ab", "translate", std::vector<PyValue>{table})), "'xy'");
    EXPECT_EQ(outcome(py_str_method("ab", "translate", {})), "Type: translate() missing an argument");
}

// The refusal repeats the name exactly as given, so an empty name leaves just "str." in the
// message.
TEST(StrMethods, UnknownNames) {
    run({
        {"a", "sort", {}, "Unsupported: str.sort"},
        {"a", "bit_length", {}, "Unsupported: str.bit_length"},
        {"a", "Upper", {}, "Unsupported: str.Upper"},  // names are case-sensitive
        {"a", "", {}, "Unsupported: str."},
    });
}

}  // namespace
}  // namespace wy
