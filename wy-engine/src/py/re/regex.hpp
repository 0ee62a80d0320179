#pragma once
// The runtime's `re` module: Python regular expressions run on PCRE2.
//
// A Python pattern is translated into PCRE2's syntax once per thread and per
// (text, flags) and kept in the thread's pattern cache; four anchored forms are
// compiled up front so matching never compiles. The engine works in byte
// offsets of the UTF-8 text; every position a procedure sees counts characters.
//
//   re.sub('a', '-', 'banana')          -> 'b-n-n-'
//   re.compile('a', 256)                -> Unsupported "re flags 256"
//   re.compile('a\\')  (trailing "\")   -> Other "re.error: bad escape (end of pattern)"
//
// Each match attempt runs under a budget of 1,000,000 backtracking steps; a
// pattern that exceeds it fails with Other "re.error: ..." instead of running on.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/kinds/regex.hpp"
#include "py/value.hpp"

struct pcre2_real_code_8;  // PCRE2's compiled pattern (pcre2_code_8)

namespace wy {

// Python's flag values; no others are accepted.
inline constexpr int64_t RE_IGNORECASE = 2;
inline constexpr int64_t RE_MULTILINE = 8;
inline constexpr int64_t RE_DOTALL = 16;
inline constexpr int64_t RE_VERBOSE = 64;

// Byte span of one group in the subject; {-1, -1} when the group took no part.
using ReSpan = std::pair<int64_t, int64_t>;
inline constexpr ReSpan RE_NO_SPAN{-1, -1};

struct ReEngineCodeFree {
    void operator()(pcre2_real_code_8* code) const;
};
using ReEngineCode = std::unique_ptr<pcre2_real_code_8, ReEngineCodeFree>;

// The engine forms a search can run on, in the order they are compiled.
enum class ReForm : unsigned char { Search, Match, Fullmatch, FullmatchFromPos };

// A compiled pattern: immutable once built, shared read-only by every value and
// cache entry that refers to it.
struct CompiledPattern {
    std::string pattern;  // the Python text as compiled
    int64_t flags = 0;
    // prefix + T, prefix + "\A(?:T)", prefix + "\A(?:T)\z", prefix + "(?:T)\z"
    std::array<ReEngineCode, 4> forms;
    size_t group_count = 0;  // capture groups, group 0 not counted
    std::vector<std::pair<std::string, int64_t>> group_names;  // in group-number order

    const pcre2_real_code_8* form(ReForm f) const { return forms[static_cast<size_t>(f)].get(); }
};
using PatternRef = std::shared_ptr<const CompiledPattern>;

// ---- translation and cache ----

// The pattern in PCRE2's syntax (without the flag prefix): "\Z" becomes "\z",
// "$" end-of-text unless `multiline`, "{,n}" "{0,n}", braces that are no counted
// repetition literals, "[" inside a class literal, a first "]" of a class literal.
// A trailing backslash: Other "re.error: bad escape (end of pattern)".
PyResult<std::string> pyre_translate(std::string_view pattern, bool multiline);

// The shared compiled pattern for (pattern, flags), from this thread's cache when
// compiled before. Flags outside 2, 8, 16, 64: Unsupported "re flags {}"; a
// pattern the engine refuses: Other "re.error: {}". Failures are not cached.
PyResult<PatternRef> pyre_compile(std::string_view pattern, int64_t flags);

// A new `re.Pattern` value holding the compiled pattern.
PyValue pyre_pattern_value(PatternRef p);

// ---- matching and match objects ----

// Character positions pos and endpos (endpos none: the text's length), clamped to
// 0 .. length, as byte offsets of `text`.
std::pair<size_t, size_t> pyre_char_range(std::string_view text, int64_t pos, std::optional<int64_t> endpos);

// "search", "match" or "fullmatch" of the str `text` between character positions
// pos and endpos: a `re.Match`, None, or the engine's error. Anchors see the text
// up to endpos, so "^" stands for the start of the text, not for pos.
PyValueResult pyre_match(std::string_view method, const PatternRef& p, const PyValue& text, int64_t pos = 0,
                         std::optional<int64_t> endpos = std::nullopt);

// The group's text as a new str, None when it took no part, Index when `key`
// (a group name or an int number) selects no group.
PyValueResult pyre_group_value(const MatchObj& m, const PyValue& key);

// The methods of a `re.Match`: group, groups, groupdict, start, end, span;
// any other name: Unsupported "Match.{}".
PyValueResult pyre_match_method(const MatchObj& m, std::string_view name, std::span<const PyValue> args);

// ---- successive matches, substitution, splitting ----

// Every match of the whole text, in order and non-overlapping (after an empty
// match the search resumes one character later, and an empty match that ends
// where the previous match ended is skipped), each with its spans of groups
// 0 .. G; the first engine error as Other "re.error: {}".
PyResult<std::vector<std::vector<ReSpan>>> pyre_all_matches(const CompiledPattern& p, std::string_view text);

// Group 0's byte span of every match of pyre_all_matches.
PyResult<std::vector<ReSpan>> pyre_match_spans(const CompiledPattern& p, std::string_view text);

// re.sub: `repl` a str template or a function of the match; count <= 0 replaces
// every match. `text` must be a str.
PyValueResult pyre_sub(const PatternRef& p, const PyValue& repl, const PyValue& text, int64_t count = 0);

// re.split: the pieces between matches, each followed by the groups' texts (None
// for a group that took no part); maxsplit <= 0 splits at every match.
PyValueResult pyre_split(const CompiledPattern& p, std::string_view text, int64_t maxsplit = 0);

// re.findall between character positions pos and endpos: per match group 0's text
// (no groups), group 1's (one group) or a tuple of groups 1 .. G; a group that
// took no part gives the empty text.
PyValueResult pyre_findall(const CompiledPattern& p, std::string_view text, int64_t pos = 0,
                           std::optional<int64_t> endpos = std::nullopt);

// ---- the module and the Pattern methods ----

// p.match/search/fullmatch/findall/split/sub(args): reads and checks the arguments
// (missing text: Type "{}()"; text not a str: Type "a str is required"); any other
// name: Unsupported "re.{}".
PyValueResult pyre_pattern_method(const PatternRef& p, std::string_view name, std::span<const PyValue> args);

// re.<name>(pattern, *args) with the flags: "compile" gives the `re.Pattern`, any
// other name is that Pattern method. A `re.Pattern` argument is used as it is
// (its own flags stay); a pattern of another kind than str: Type "a str is required".
PyValueResult pyre_builtin_compile(std::string_view name, const PyValue& pattern, std::span<const PyValue> args,
                                   int64_t flags = 0);

}  // namespace wy
