// Argument reading of the Pattern methods and the re module functions.
#include <gtest/gtest.h>

#include "regex_support.hpp"

namespace wy {
namespace {

using regex_test::re_call;
using regex_test::show;

// Checks which arguments the pattern methods read, and in what order, by comparing the text of
// each outcome with a table. The method helper compiles the pattern without flags and calls
// pyre_pattern_method directly; the second test enters through pyre_builtin_compile, where the
// pattern may be text or an already compiled value. Results and errors both pass through show, so
// a row expects either in the same column. The helper takes value() of the compile unchecked, so a
// row needs a valid pattern; a malformed one goes through re_call instead.
std::string method(std::string_view pattern, std::string_view name, std::vector<PyValue> args) {
    return show(pyre_pattern_method(pyre_compile(pattern, 0).value(), name, args));
}

struct Case {
    const char* pattern;
    const char* name;
    std::vector<PyValue> args;
    const char* result;
};

TEST(RegexPatternMethods, ArgumentsAreReadAndChecked) {
    // None is not one rule for all positions: as a start it is a type error, as an end it counts
    // as absent.
    const PyValue none;
    // This is 2 to the power 64, so it fits no 64-bit integer and the refusal differs from that
    // for a wrong type.
    const PyValue big(mpz_class("18446744073709551616"));
    const Case cases[] = {
        {"b", "match", {"abc", 1}, "<re.Match object; span=(1, 2), match='b'>"},
        {"b", "match", {"abc", true}, "<re.Match object; span=(1, 2), match='b'>"},  // a bool is 0 or 1
        {"b", "match", {"abc", none}, "Type(\"an integer is required\")"},
        {"b", "match", {"abc", 1.0}, "Type(\"an integer is required\")"},
        {"b", "match", {"abc", big}, "Unsupported(\"an integer beyond 64 bits\")"},
        {"abc", "fullmatch", {"abc", 0, none}, "<re.Match object; span=(0, 3), match='abc'>"},  // endpos absent
        {"abc", "fullmatch", {"abc", 0, 1}, "None"},
        {"abc", "fullmatch", {"abc", 0, 1, 5}, "<re.Match object; span=(0, 3), match='abc'>"},  // four: no endpos
        {"abc", "fullmatch", {"abc", 0, "x"}, "Type(\"an integer is required\")"},
        {"b", "search", {}, "Type(\"search()\")"},
        {"b", "search", {5}, "Type(\"a str is required\")"},
        {"b", "search", {5, none}, "Type(\"a str is required\")"},  // the text is checked before pos
        {"b", "findall", {"abcb", 2}, "['b']"},
        {"b", "findall", {"abcb", 0, 2}, "['b']"},
        {"b", "findall", {}, "Type(\"findall()\")"},
        {"b", "split", {"abcb", 1}, "['a', 'cb']"},
        {"b", "split", {"abcb", none}, "Type(\"an integer is required\")"},
        {"b", "sub", {"-"}, "Type(\"sub()\")"},
        {"b", "sub", {"-", 5}, "Type(\"a str is required\")"},
        {"b", "sub", {"-", "abcb", 1}, "'a-cb'"},
        {"b", "sub", {"-", "abcb", 1, 0}, "'a-c-'"},  // four: count not read
        {"b", "sub", {"-", "abcb", big}, "Unsupported(\"an integer beyond 64 bits\")"},
        {"b", "finditer", {"abc"}, "Unsupported(\"re.finditer\")"},
        {"b", "finditer", {}, "Unsupported(\"re.finditer\")"},
    };
    // Rows often share pattern and name, so the argument count is printed to tell a failing one
    // apart.
    for (const auto& c : cases)
        EXPECT_EQ(method(c.pattern, c.name, c.args), c.result) << c.pattern << " ." << c.name << " #" << c.args.size();
}

TEST(RegexModule, CompileAndModuleFunctions) {
    PyValue p = pyre_builtin_compile("compile", PyValue("a+"), {}, RE_IGNORECASE).value();
    ASSERT_TRUE(p.is(Kind::Pattern));
    EXPECT_EQ(py_repr(p), "re.compile('a+')");
    EXPECT_EQ(p.payload<PatternObj>().flags, RE_IGNORECASE);

    // A compiled pattern is used as it is, its own flags kept.
    PyValueResult again = pyre_builtin_compile("compile", p, {}, 0);
    ASSERT_TRUE(again.ok());
    // Sharing the payload is stronger than being equal: the same compiled object comes back, not a
    // second compilation.
    EXPECT_TRUE(again.value().shares_payload(p));
    // The call passes no flags, yet 'Aa' is found, so the ignore-case flag stored in p is what
    // counts.
    EXPECT_EQ(show(pyre_builtin_compile("findall", p, std::vector<PyValue>{PyValue("xAa")}, 0)), "['Aa']");

    // Only the first ten characters are compared, which leaves the rest of the repr open.
    EXPECT_EQ(re_call("compile", "a", {}, 0).substr(0, 10), "re.compile");
    EXPECT_EQ(show(pyre_builtin_compile("compile", PyValue(5), {}, 0)), "Type(\"a str is required\")");
    EXPECT_EQ(show(pyre_builtin_compile("search", PyValue(), std::vector<PyValue>{PyValue("a")}, 0)),
              "Type(\"a str is required\")");
    // The engine's own wording after the prefix is not pinned.
    EXPECT_EQ(re_call("search", "(", {"a"}).substr(0, 17), "Other(\"re.error: ");
    EXPECT_EQ(re_call("search", "A", {"xa"}, RE_IGNORECASE), "<re.Match object; span=(1, 2), match='a'>");
    EXPECT_EQ(re_call("sub", "a", {"-", "banana"}), "'b-n-n-'");
    EXPECT_EQ(re_call("split", ",", {"a,b"}), "['a', 'b']");
    EXPECT_EQ(re_call("purge", "a", {}), "Unsupported(\"re.purge\")");
}

}  // namespace
}  // namespace wy
