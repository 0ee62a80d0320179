// search, match and fullmatch with positions, and the methods of a match.
#include <gtest/gtest.h>

#include "regex_support.hpp"

namespace wy {
namespace {

using regex_test::on_match;
using regex_test::re_call;
using regex_test::show;

struct PosCase {
    const char* fn;
    const char* pattern;
    const char* text;
    // Appended after the text in this order. An empty list leaves both positions at their
    // defaults.
    std::vector<PyValue> extra;  // pos, endpos
    const char* result;
};

// The two positions are not symmetric. pos only moves the starting point, and the text before it
// stays visible: at 1 in "xay" the "^" fails and "\B" sees the x. endpos acts as the end of the
// text, so "b$" matches in "abc" with endpos 2. fullmatch has to try further alternatives when one
// stops short: in "a|ab" on "ab" the first ends at 1, so the second is taken.
TEST(RegexMatch, PositionsWindowTheSearch) {
    const PosCase cases[] = {
        {"search", "a", "xay", {2}, "None"},
        {"match", "a", "xay", {1}, "<re.Match object; span=(1, 2), match='a'>"},
        {"match", "^a", "xay", {1}, "None"},       // ^ is the start of the text, not pos
        {"search", "\\Ba", "xay", {1}, "<re.Match object; span=(1, 2), match='a'>"},  // look-behind sees before pos
        {"match", "a", "xay", {}, "None"},
        {"fullmatch", "a", "ab", {0, 1}, "<re.Match object; span=(0, 1), match='a'>"},
        {"fullmatch", "b", "ab", {1}, "<re.Match object; span=(1, 2), match='b'>"},
        {"fullmatch", "a|ab", "ab", {}, "<re.Match object; span=(0, 2), match='ab'>"},  // whole text, not first alternative
        {"fullmatch", "b|bc", "abc", {1}, "<re.Match object; span=(1, 3), match='bc'>"},
        {"fullmatch", "b", "abc", {1}, "None"},
        {"search", "b$", "abc", {0, 2}, "<re.Match object; span=(1, 2), match='b'>"},  // $ sees the end at endpos
        {"search", "a", "ab", {1, 0}, "None"},     // endpos below pos
        {"search", "a", "ab", {-5}, "<re.Match object; span=(0, 1), match='a'>"},  // negative pos counts as 0
        {"search", "b", "ab", {0, 99}, "<re.Match object; span=(1, 2), match='b'>"},
        {"search", "", "ab", {7}, "<re.Match object; span=(2, 2), match=''>"},     // pos beyond the text: its end
        {"search", "a", "éa", {}, "<re.Match object; span=(1, 2), match='a'>"},  // characters, not bytes
        {"match", "a", "éa", {1}, "<re.Match object; span=(1, 2), match='a'>"},
        {"search", "é", "aéé", {2}, "<re.Match object; span=(2, 3), match='é'>"},
        {"fullmatch", "-?\\d+", "-12", {}, "<re.Match object; span=(0, 3), match='-12'>"},
        {"fullmatch", "-?\\d+", "-12 ", {}, "None"},
    };
    for (const auto& c : cases) {
        std::vector<PyValue> args{PyValue(c.text)};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(re_call(c.fn, c.pattern, args), c.result) << c.fn << " " << c.pattern << " on " << c.text;
    }
}

TEST(RegexMatch, MatchKeepsTheWholeSubject) {
    PatternRef p = pyre_compile("b", 0).value();
    PyValue text("abc");
    PyValueResult m = pyre_match("search", p, text, 0, 2);
    ASSERT_TRUE(m.ok());
    const MatchObj& mo = m.value().payload<MatchObj>();
    // Spans refer to positions in the whole text, so the match has to keep all of it even when the
    // search was limited.
    EXPECT_TRUE(mo.subject.shares_payload(text));  // shared, not cut at endpos
    EXPECT_EQ(mo.spans, (std::vector<ReSpan>{{1, 2}}));
    // pyre_match accepts the name as text, so one it does not handle comes back as a refusal
    // value.
    EXPECT_EQ(show(pyre_match("finditer", p, text)), "Unsupported(\"re.finditer\")");
}

struct MethodCase {
    const char* pattern;
    const char* text;
    const char* method;
    std::vector<PyValue> args;
    const char* result;
};

// group gives the whole match without arguments, a single value for one key and a tuple for
// several, and one bad key fails the whole call. A group that took no part differs from one that
// does not exist: the first gives None or -1, the second Index. The default of groups and
// groupdict replaces only the former. Spans are in characters: "éé" after "a" is (1, 3), though
// its bytes run from 1 to 5.
TEST(RegexMatchMethods, GroupsSpansAndDefaults) {
    const PyValue none;
    const MethodCase cases[] = {
        {"(a)(b)?", "xa", "group", {}, "'a'"},
        {"(a)(b)?", "xa", "group", {1}, "'a'"},
        {"(a)(b)?", "xa", "group", {2}, "None"},  // took no part
        {"(a)(b)?", "xa", "group", {0, 2, 1}, "('a', None, 'a')"},
        {"(a)(b)?", "xa", "start", {}, "1"},
        {"(a)(b)?", "xa", "end", {1}, "2"},
        {"(a)(b)?", "xa", "start", {2}, "-1"},
        {"(a)(b)?", "xa", "end", {2}, "-1"},
        {"(a)(b)?", "xa", "span", {2}, "(-1, -1)"},
        {"(a)(b)?", "xa", "span", {1, 99}, "(1, 2)"},   // reads its first argument only
        {"(a)(b)?", "xa", "groups", {}, "('a', None)"},
        {"(a)(b)?", "xa", "groups", {"-"}, "('a', '-')"},
        {"(?P<x>a)(?P<y>b)?", "a", "groupdict", {}, "{'x': 'a', 'y': None}"},
        {"(?P<y>a)(?P<x>b)?", "a", "groupdict", {0}, "{'y': 'a', 'x': 0}"},  // group-number order
        {"(?P<x>a)(?P<y>b)?", "a", "group", {"x"}, "'a'"},
        {"(?P<x>é+)", "aéé", "span", {"x"}, "(1, 3)"},
        {"(?P<x>é+)", "aéé", "end", {}, "3"},
        {"x", "x", "groups", {}, "()"},
        // keys that select no group
        {"(a)", "a", "group", {"nope"}, "Index"},
        {"(a)", "a", "group", {5}, "Index"},
        {"(a)", "a", "group", {-1}, "Index"},
        {"(a)", "a", "group", {true}, "Index"},  // a bool is no group number
        {"(a)", "a", "group", {1.0}, "Index"},
        {"(a)", "a", "group", {0, 5}, "Index"},
        {"(a)", "a", "start", {"nope"}, "Index"},
        {"(a)", "a", "span", {2}, "Index"},
        {"(a)", "a", "lastindex", {}, "Unsupported(\"Match.lastindex\")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(on_match(c.pattern, c.text, c.method, c.args), c.result)
            << c.pattern << " ." << c.method << " #args " << c.args.size();
}

TEST(RegexMatchMethods, GroupValueForSubscripts) {
    PyValue m = pyre_builtin_compile("search", PyValue("(\\d)(x)?"), std::vector<PyValue>{PyValue("a1")}).value();
    // A reference into the payload that m holds, so m has to stay alive and unchanged while mo is
    // used.
    const MatchObj& mo = m.payload<MatchObj>();
    EXPECT_EQ(show(pyre_group_value(mo, 1)), "'1'");
    EXPECT_EQ(show(pyre_group_value(mo, 2)), "None");
    EXPECT_EQ(show(pyre_group_value(mo, 3)), "Index");
    // A number too large for 64 bits is simply no group, so it gives Index like 3 does, not the
    // refusal that pop on a list gives for such a position.
    EXPECT_EQ(show(pyre_group_value(mo, PyValue(mpz_class("100000000000000000000")))), "Index");
    EXPECT_EQ(py_repr(m), "<re.Match object; span=(1, 2), match='1'>");
}

// Character positions go in and byte offsets come out. The text has 3 characters in 4 bytes.
TEST(RegexMatch, CharRangeClampsAndConverts) {
    std::string_view t = "aéb";  // bytes: a=0, é=1..2, b=3
    EXPECT_EQ(pyre_char_range(t, 0, std::nullopt), (std::pair<size_t, size_t>{0, 4}));
    // Character 2 starts after one byte for a and two for é, so at byte 3; equal positions give an
    // empty range.
    EXPECT_EQ(pyre_char_range(t, 2, 2), (std::pair<size_t, size_t>{3, 3}));
    // Negative positions are clamped to 0 and not counted from the end, unlike list positions.
    EXPECT_EQ(pyre_char_range(t, -3, -1), (std::pair<size_t, size_t>{0, 0}));
    // Both positions lie past the last character, so both become the byte length 4.
    EXPECT_EQ(pyre_char_range(t, 9, 99), (std::pair<size_t, size_t>{4, 4}));
}

}  // namespace
}  // namespace wy
