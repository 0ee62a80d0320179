// Pattern translation, flags and the per-thread pattern cache.
#include <gtest/gtest.h>

#include <thread>

#include "regex_support.hpp"

namespace wy {
namespace {

using regex_test::re_call;
using regex_test::show;

// The pattern as Python reads it, and the text handed to PCRE2 so that it matches the same.
struct TranslateCase {
    const char* python;
    const char* engine;
};

// A brace stays bare only as part of a complete counted repetition. In "a{1}{2" the first pair
// qualifies and is kept, while the second has no closing brace and becomes a literal. The longer
// form for "$" spells out Python's rule: the very end, or just before one final newline.
TEST(RegexTranslate, RewritesWhatPcreReadsDifferently) {
    const TranslateCase cases[] = {
        {"a{2}", "a{2}"},
        {"a{2,}", "a{2,}"},
        {"a{2,3}", "a{2,3}"},
        {"a{,3}", "a{0,3}"},           // PCRE2 10.42 would take "{,3}" literally
        {"a{}", "a\\{\\}"},            // no counted repetition: both braces literal
        {"a{,}", "a\\{,\\}"},
        {"a{x}", "a\\{x\\}"},
        {"a{2", "a\\{2"},              // no closing brace at all
        {"a}", "a\\}"},
        {"a{1}{2", "a{1}\\{2"},
        {"[]a]", "[\\]a]"},            // a first "]" is a member
        {"[^]]", "[^\\]]"},
        {"[a[]", "[a\\[]"},            // "[" inside a class never opens another
        {"[{]{2}", "[{]{2}"},          // braces inside a class are left alone
        {"a\\Z", "a\\z"},
        {"[\\Z]", "[\\Z]"},            // only outside a class
        {"a$", "a(?:\\z|(?=\\n\\z))"},
        {"[$]", "[$]"},
        {"\\$\\{", "\\$\\{"},          // escapes pass unchanged
        {"é{,2}", "é{0,2}"},
    };
    for (const auto& c : cases) {
        auto r = pyre_translate(c.python, false);
        ASSERT_TRUE(r.ok()) << c.python;
        EXPECT_EQ(r.value(), c.engine) << c.python;
    }
    // With true, as for MULTILINE, the engine's own "$" already stops before each newline and at
    // the end, so no rewrite is needed.
    EXPECT_EQ(pyre_translate("a$", true).value(), "a$");
}

// The backslash has nothing left to escape, inside an open class too. It is caught during
// translation, and the same error comes out of compile.
TEST(RegexTranslate, TrailingBackslashIsABadEscape) {
    for (const char* p : {"\\", "ab\\", "[a\\"}) {
        auto r = pyre_translate(p, false);
        ASSERT_FALSE(r.ok()) << p;
        EXPECT_EQ(r.error(), other_error("re.error: bad escape (end of pattern)")) << p;
    }
    EXPECT_EQ(re_call("compile", "a\\", {}), "Other(\"re.error: bad escape (end of pattern)\")");
    EXPECT_EQ(re_call("compile", "a\\\\", {}), "re.compile('a\\\\\\\\')");  // an escaped backslash is fine
}

struct MatchCase {
    const char* fn;
    const char* pattern;
    const char* text;
    // A sum of RE_ bits; 0 leaves the defaults.
    int64_t flags;
    const char* result;
};

// These rows run translation and matching together, so a wrong rewrite shows up as a wrong match.
// Spans count characters: "élan_2" ends at 6 although it takes 7 bytes in UTF-8. In the verbose
// fullmatch row the comment runs to the end of the pattern, so text appended on the same line
// would be swallowed by it.
TEST(RegexTranslate, TranslatedPatternsBehaveAsPython) {
    const MatchCase cases[] = {
        {"findall", "a{,2}", "aaa", 0, "['aa', 'a']"},  // the empty match at the end touches 'a': skipped
        {"findall", "a{}", "a{}", 0, "['a{}']"},
        {"findall", "a{,}", "a{,}", 0, "['a{,}']"},
        {"findall", "a{2", "aa{2", 0, "['a{2']"},
        {"findall", "[]a]", "]ab", 0, "[']', 'a']"},
        {"findall", "[^]]", "]ab", 0, "['a', 'b']"},
        {"findall", "[a[]", "[ab", 0, "['[', 'a']"},
        // "$": end of text or before one final newline; under MULTILINE before every newline
        {"search", "a$", "a", 0, "<re.Match object; span=(0, 1), match='a'>"},
        {"search", "a$", "a\n", 0, "<re.Match object; span=(0, 1), match='a'>"},
        {"search", "a$", "a\nb", 0, "None"},
        {"findall", "a$", "a\na\n", RE_MULTILINE, "['a', 'a']"},
        {"findall", "^", "a\n", RE_MULTILINE, "['', '']"},  // also after a final newline
        {"search", "a\\Z", "a\n", 0, "None"},
        {"search", "a\\Z", "ba", 0, "<re.Match object; span=(1, 2), match='a'>"},
        // flags 2 + 8: prefix (?im)
        {"search", "^b$", "a\nB\nc", RE_IGNORECASE | RE_MULTILINE, "<re.Match object; span=(2, 3), match='B'>"},
        {"search", "a.b", "a\nb", RE_DOTALL, "<re.Match object; span=(0, 3), match='a\\nb'>"},
        {"search", "a.b", "a\nb", 0, "None"},
        {"findall", "a b # comment {,", "ab", RE_VERBOSE, "['ab']"},
        {"fullmatch", "a b # a comment to the end", "ab", RE_VERBOSE, "<re.Match object; span=(0, 2), match='ab'>"},
        // Unicode classes and case folding
        {"findall", "\\d+", "x٣4", 0, "['٣4']"},
        {"fullmatch", "\\w+", "élan_2", 0, "<re.Match object; span=(0, 6), match='élan_2'>"},
        {"search", "ÉLAN", "élan", RE_IGNORECASE, "<re.Match object; span=(0, 4), match='élan'>"},
        {"findall", "(?<=a)b|(?<!a)c", "abcac", 0, "['b', 'c']"},
        {"findall", "(?P<d>\\d)(?P=d)", "1122", 0, "['1', '2']"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(re_call(c.fn, c.pattern, {PyValue(c.text)}, c.flags), c.result) << c.fn << " " << c.pattern;
}

// Unknown flag bits are Unsupported, while a bad pattern is an Other error with the "re.error: "
// prefix. -2 is refused too: as a bit mask it has every bit set but the lowest. "\C" is valid in
// PCRE2, where it matches one code unit and could split a UTF-8 character, so it has to be turned
// away separately.
TEST(RegexCompile, RefusalsAreValues) {
    EXPECT_EQ(show(pyre_builtin_compile("compile", PyValue("a"), {}, 256)), "Unsupported(\"re flags 256\")");
    EXPECT_EQ(show(pyre_builtin_compile("compile", PyValue("a"), {}, 1)), "Unsupported(\"re flags 1\")");
    EXPECT_EQ(show(pyre_builtin_compile("compile", PyValue("a"), {}, -2)), "Unsupported(\"re flags -2\")");
    for (const char* bad : {"(", "a)", "*a", "[a", "a{3,2}", "(?<=a+)b", "\\C"}) {
        auto r = pyre_compile(bad, 0);
        ASSERT_FALSE(r.ok()) << bad;
        EXPECT_EQ(r.error().kind, ErrorKind::Other) << bad;
        EXPECT_TRUE(r.error().message.starts_with("re.error: ")) << bad << ": " << r.error().message;
        EXPECT_EQ(pyre_compile(bad, 0).error(), r.error()) << "not cached, fails the same way again";
    }
}

TEST(RegexCompile, GroupCountAndNamesInNumberOrder) {
    PatternRef p = pyre_compile("(?P<zeta>x)(y)(?:z)(?P<alpha>w)", 0).value();
    EXPECT_EQ(p->group_count, 3u);
    using Names = std::vector<std::pair<std::string, int64_t>>;
    // The group (?:z) takes no number, so alpha is 3. PCRE2 keeps its name table in alphabetical
    // order, with alpha first, so the names have to be sorted by number; groupdict shows them in
    // this order.
    EXPECT_EQ(p->group_names, (Names{{"zeta", 1}, {"alpha", 3}}));
    EXPECT_EQ(p->pattern, "(?P<zeta>x)(y)(?:z)(?P<alpha>w)");
}

TEST(RegexCache, OneSharedPatternPerTextFlagsAndThread) {
    PatternRef a = pyre_compile("cache-[a-z]+", 0).value();
    // PatternRef compares by identity, so equality here means that the second call returned the
    // cached object and did not compile an equal one.
    EXPECT_EQ(pyre_compile("cache-[a-z]+", 0).value(), a);
    PatternRef i = pyre_compile("cache-[a-z]+", RE_IGNORECASE).value();
    EXPECT_NE(i, a);
    EXPECT_EQ(i->flags, RE_IGNORECASE);
    PatternRef other_thread;
    // The join comes before the comparison, so other_thread is fully written. The pattern outlives
    // the thread that compiled it, because the reference keeps it alive after that thread's cache
    // is gone.
    std::thread([&] { other_thread = pyre_compile("cache-[a-z]+", 0).value(); }).join();
    EXPECT_NE(other_thread, a);  // each thread compiles into its own cache
    EXPECT_EQ(pyre_compile("cache-[a-z]+", 0).value(), a);
}

// The "!" keeps "$" from matching, and a run of n letters can be split among the repeated groups
// in 2^(n-1) ways, so 40 letters give about 2^39 attempts from the first position alone. Reaching
// the limit has to be an error: a plain "no match" would be a claim the engine has not proved.
TEST(RegexBudget, RunawayBacktrackingFailsInsteadOfRunning) {
    std::string text(40, 'a');
    text += '!';
    for (const char* fn : {"search", "match", "fullmatch", "findall", "split"}) {
        auto r = pyre_builtin_compile(fn, PyValue("(a+)+$"), std::vector<PyValue>{PyValue(text)}, 0);
        ASSERT_FALSE(r.ok()) << fn;
        EXPECT_EQ(r.error(), other_error("re.error: match limit exceeded")) << fn;
    }
    // sub stands outside the loop because its replacement comes before the text.
    auto s = pyre_builtin_compile("sub", PyValue("(a+)+$"), std::vector<PyValue>{PyValue("-"), PyValue(text)}, 0);
    EXPECT_EQ(show(s), "Other(\"re.error: match limit exceeded\")");
}

TEST(RegexBudget, DeepButFiniteBacktrackingStillMatches) {
    // Deeper than the machine-code matcher's stack allows: the interpreter finishes it.
    std::string text;
    // 50000 rounds of two letters make the 100000 characters of the expected span, and the group
    // repeats once for each of them.
    for (int i = 0; i < 50000; ++i) text += "ab";
    auto r = pyre_builtin_compile("fullmatch", PyValue("((a)|b)*"), std::vector<PyValue>{PyValue(text)}, 0);
    ASSERT_TRUE(r.ok()) << show(r);
    ASSERT_TRUE(r.value().is(Kind::Match));
    EXPECT_EQ(show(pyre_match_method(r.value().payload<MatchObj>(), "span", {})), "(0, 100000)");
}

}  // namespace
}  // namespace wy
