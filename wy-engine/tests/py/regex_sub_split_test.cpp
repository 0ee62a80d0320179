// re.sub with templates and functions, re.split, re.findall and the span lists.
#include <gtest/gtest.h>

#include "py/callable.hpp"
#include "regex_support.hpp"

namespace wy {
namespace {

using regex_test::re_call;
using regex_test::show;

// Checks substitution, splitting and finding through re_call, and below them the walks that yield
// raw spans. Table rows go through run_cases and are compared as repr text. Function replacements
// have their own test because they need callables, one of which counts its calls. The last test
// calls pyre_match_spans and pyre_all_matches directly, whose offsets are bytes, whereas the
// tables show characters.
struct Case {
    const char* fn;
    const char* pattern;
    std::vector<PyValue> args;
    const char* result;
};

// The arguments are printed by repr on a failure, since many rows share a function and a pattern.
void run_cases(std::span<const Case> cases) {
    for (const auto& c : cases) {
        std::string args;
        for (const auto& a : c.args) args += py_repr(a) + " ";
        EXPECT_EQ(re_call(c.fn, c.pattern, c.args), c.result) << c.fn << " " << c.pattern << " " << args;
    }
}

// A count of 0 or -1 sets no limit. An empty match is replaced too: x* over "abc" matches at 0, 1,
// 2 and 3, which gives four dashes around three letters. For (a)(n)? over "ana", the first match
// "an" fills group 2 and the second match "a" leaves it absent, hence [n] then [].
TEST(RegexSub, TemplatesAndCounts) {
    const Case cases[] = {
        {"sub", "a", {"-", "banana"}, "'b-n-n-'"},
        {"sub", "a", {"-", "banana", 2}, "'b-n-na'"},
        {"sub", "a", {"-", "banana", 0}, "'b-n-n-'"},
        {"sub", "a", {"-", "banana", -1}, "'b-n-n-'"},
        {"sub", "a", {"-", "banana", 1, 99}, "'b-n-n-'"},  // four arguments: count not read
        {"sub", "x*", {"-", "abc"}, "'-a-b-c-'"},
        {"sub", "", {"-", "éa"}, "'-é-a-'"},               // empty matches step by characters
        {"sub", "(a)(n)?", {"[\\2]", "ana"}, "'[n][]'"},   // an absent group expands to nothing
        {"sub", "(a)", {"\\g<1>x", "ab"}, "'axb'"},
        {"sub", "(?P<name>a)", {"<\\g<name>>", "ab"}, "'<a>b'"},
        {"sub", "(a)", {"\\gX1>", "ab"}, "'ab'"},           // the character after g is not checked
        {"sub", "(a)", {"\\g<+1>\\g<01>", "ab"}, "'aab'"},
        {"sub", "(a)", {"\\0\\1", "ab"}, "'aab'"},          // \0 is the whole match
        {"sub", "a", {"\\.\\\\\\n\\t|", "a"}, "'\\\\.\\\\\\n\\t|'"},
        {"sub", "a", {"x\\", "a"}, "'x\\\\'"},              // a final backslash stays
        {"sub", "a", {"\\é", "a"}, "'\\\\é'"},
        {"sub", "(a)", {"\\10", "a"}, "Other(\"re.error: invalid group reference 10\")"},  // two digits, one number
        {"sub", "(a)", {"\\2", "a"}, "Other(\"re.error: invalid group reference 2\")"},
        {"sub", "(a)", {"\\g<7>", "a"}, "Other(\"re.error: invalid group reference 7\")"},
        {"sub", "(a)", {"\\g<nope>", "a"}, "Other(\"re.error: unknown group name 'nope'\")"},
        {"sub", "(a)", {"\\g<1", "a"}, "Other(\"re.error: missing >\")"},
        {"sub", "(a)", {"\\g>1>", "a"}, "Other(\"re.error: missing >\")"},
        {"sub", "a", {"\\q", "a"}, "Other(\"re.error: bad escape \\\\q\")"},
        {"sub", "a", {"\\q", "xyz"}, "'xyz'"},              // a template is read only when something matched
        {"sub", "a", {5, "banana"}, "Type(\"repl must be a str or a function\")"},
        {"sub", "z", {5, "banana"}, "'banana'"},
    };
    run_cases(cases);
}

TEST(RegexSub, FunctionReplacement) {
    // Captured by reference, so it must outlive every call made through doubled.
    int calls = 0;
    PyValue doubled = make_function([&calls](std::span<const PyValue> args) -> PyValueResult {
        ++calls;
        // With no arguments, group returns the whole match; TRY passes an error on as the
        // callback's own result.
        PyValue digit = TRY(pyre_match_method(args[0].payload<MatchObj>(), "group", {}));
        return PyValue(2 * (digit.text()[0] - '0'));  // a number: inserted as its text
    });
    EXPECT_EQ(re_call("sub", "\\d", {doubled, "a1b4c"}), "'a2b8c'");
    // One call for each match: 1 becomes 2 and 4 becomes 8.
    EXPECT_EQ(calls, 2);

    // A replacement that runs the re module itself while the outer sub walks on.
    PyValue nested = make_function([](std::span<const PyValue> args) -> PyValueResult {
        PyValue word = TRY(pyre_match_method(args[0].payload<MatchObj>(), "group", {}));
        // The inner call turns "ab" into "a.b." before the outer walk goes on to "cd", so the
        // outer match state must survive a complete inner substitution.
        return pyre_builtin_compile("sub", PyValue("(.)"), std::vector<PyValue>{PyValue("\\1."), word});
    });
    EXPECT_EQ(re_call("sub", "\\w+", {nested, "ab cd"}), "'a.b. c.d.'");

    // The callback's error is returned unchanged in place of any partly built text.
    PyValue failing = make_function([](std::span<const PyValue>) -> PyValueResult { return value_error("no"); });
    EXPECT_EQ(re_call("sub", "a", {failing, "xa"}), "Value(\"no\")");
}

// Captured groups are put between the pieces. A repeated group keeps its last round, so "22" under
// (\d)+ gives '2', and an absent group gives None where findall gives an empty text.
TEST(RegexSplit, PiecesAndGroups) {
    const Case cases[] = {
        {"split", "\\d+", {"a1b22c"}, "['a', 'b', 'c']"},
        {"split", "(\\d)+", {"a1b22c"}, "['a', '1', 'b', '2', 'c']"},
        {"split", "\\d+", {"a1b22c", 1}, "['a', 'b22c']"},
        {"split", "\\d+", {"a1b22c", -1}, "['a', 'b', 'c']"},
        {"split", "x*", {"abc"}, "['', 'a', 'b', 'c', '']"},
        {"split", "(x)?,", {"a,b"}, "['a', None, 'b']"},
        {"split", ",", {""}, "['']"},
        {"split", "\\s+", {"é  ü"}, "['é', 'ü']"},
    };
    run_cases(cases);
}

// The number of groups shapes each item: none gives the whole match, one gives that group, more
// give a tuple. The x* rows over "axb" trace as empty at 0, x at 1, empty at 3; starting from 1
// the empty match at 2 is kept as well. An end limit acts as the end of the text, so $ matches at
// 1 in "ab".
TEST(RegexFindall, ItemsPerGroupCount) {
    const Case cases[] = {
        {"findall", "\\d", {"a1b2"}, "['1', '2']"},
        {"findall", "(\\w)(\\d)", {"a1b2"}, "[('a', '1'), ('b', '2')]"},
        {"findall", "(a)|b", {"ab"}, "['a', '']"},
        {"findall", "(a)|(b)", {"ab"}, "[('a', ''), ('', 'b')]"},
        {"findall", "", {"éa"}, "['', '', '']"},
        {"findall", "\\d", {"a1b2c3", 2}, "['2', '3']"},
        {"findall", "\\d", {"a1b2c3", 0, 4}, "['1', '2']"},
        {"findall", "\\d", {"a1b2c3", 0, PyValue()}, "['1', '2', '3']"},
        {"findall", "\\d", {"a1", 2, 1}, "[]"},
        // over the whole text an empty match touching the previous one is skipped;
        // from a position it is not
        {"findall", "x*", {"axb"}, "['', 'x', '']"},
        {"findall", "x*", {"axb", 1}, "['x', '', '']"},
        {"findall", "$", {"ab", 0, 1}, "['']"},
    };
    run_cases(cases);
}

TEST(RegexWalk, SpansAreBytesOfSuccessiveMatches) {
    PatternRef words = pyre_compile("(?<![\\w.])[A-Za-z_]+", 0).value();
    auto spans = pyre_match_spans(*words, "é x.y sin(z)");
    ASSERT_TRUE(spans.ok());
    // The two bytes of é put x at byte 3, though it is character 2. The y after the dot is left
    // out by the lookbehind.
    EXPECT_EQ(spans.value(), (std::vector<ReSpan>{{3, 4}, {7, 10}, {11, 12}}));

    PatternRef opt = pyre_compile("(a)|(b)", 0).value();
    auto all = pyre_all_matches(*opt, "ba");
    ASSERT_TRUE(all.ok());
    // Each match lists its whole span first, then one span per group, with -1, -1 for a group that
    // took no part.
    EXPECT_EQ(all.value(), (std::vector<std::vector<ReSpan>>{{{0, 1}, {-1, -1}, {0, 1}}, {{1, 2}, {1, 2}, {-1, -1}}}));

    // A run of 40 letters can be divided among the nested repeats in 2 to the power 39 ways, and
    // the final "!" defeats them all. The walk must report the limit as an error, not as an
    // absence of matches.
    PatternRef runaway = pyre_compile("(a+)+$", 0).value();
    auto failed = pyre_match_spans(*runaway, std::string(40, 'a') + "!");
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), other_error("re.error: match limit exceeded"));
}

}  // namespace
}  // namespace wy
